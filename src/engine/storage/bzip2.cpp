/*
 * Turns bytes into bzip2 streams and back in memory: compression is one call into a buffer of
 * worst-case size, while decompression goes chunk by chunk so that its output can be capped.
 */
#include "engine/storage/bzip2.h"

#include <bzlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace {

/// The library takes mutable pointers even for its input.
char* as_chars(std::span<const std::uint8_t> bytes) {
    return const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
}

}  // namespace

Bytes Bzip2::compress(std::span<const std::uint8_t> bytes) {
    constexpr int block_size = 9;
    Bytes stream(bytes.size() + bytes.size() / 100 + 600);  // The library's bound for any input.
    auto size = static_cast<unsigned>(stream.size());
    char nothing = 0;
    // The library refuses a null source, which an empty span may have, so empty input points at a
    // spare byte.
    if (BZ2_bzBuffToBuffCompress(as_chars(stream), &size, bytes.empty() ? &nothing : as_chars(bytes),
                                 static_cast<unsigned>(bytes.size()), block_size, 0, 0) != BZ_OK) {
        throw std::runtime_error("bzip2 could not compress");
    }
    stream.resize(size);
    return stream;
}

Bytes Bzip2::decompress(std::span<const std::uint8_t> stream, std::size_t max_size) {
    bz_stream decoder{};
    if (BZ2_bzDecompressInit(&decoder, 0, 0) != BZ_OK) throw std::runtime_error("bzip2 could not start");
    // Frees the decoder's memory on return and on the throws below.
    const std::unique_ptr<bz_stream, int (*)(bz_stream*)> cleanup(&decoder, BZ2_bzDecompressEnd);
    decoder.next_in = as_chars(stream);
    decoder.avail_in = static_cast<unsigned>(stream.size());

    Bytes bytes;
    std::array<char, 16384> chunk{};
    int status = BZ_OK;
    while (status != BZ_STREAM_END && bytes.size() < max_size) {
        decoder.next_out = chunk.data();
        decoder.avail_out = chunk.size();
        status = BZ2_bzDecompress(&decoder);
        if (status != BZ_OK && status != BZ_STREAM_END)
            throw std::runtime_error("the bzip2 stream is corrupt");
        // The whole input was handed over at the start, so a decoder that leaves room in the chunk
        // without reaching the end has run out of stream.
        if (status == BZ_OK && decoder.avail_out > 0) throw std::runtime_error("the bzip2 stream ends early");
        // With a `max_size` of 20000, a full first chunk adds 16384 bytes and the second at most
        // 3616.
        const std::size_t count = std::min(chunk.size() - decoder.avail_out, max_size - bytes.size());
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    }
    return bytes;
}
