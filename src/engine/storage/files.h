#pragma once

#include <sys/types.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/workers.h"

using Bytes = std::vector<std::uint8_t>;

/// Whole files. Failures throw std::runtime_error, naming the file.
namespace Files {

/// A file in the player's data directory.
std::string data_path(std::string_view name);
/// A file among the game's assets, which are found from where the executable is.
std::string asset_path(std::string_view name);
/// The same file with every link followed, for errors. The build links its data to the source tree, so this
/// names the file that the designer edits; an installed game names its own copy.
std::string asset_origin(std::string_view name);

bool exists(const std::string& path);
/// Refuses a file longer than `max_size`.
Bytes read(const std::string& path, std::size_t max_size = std::size_t{256} << 20);
/// Writes a draft beside it, syncs and renames, so that the file is always either the old one or the new one.
/// The new one is a file of its own: a link planted at either name is replaced, never written through.
/// `mode` is its permissions, less the process's umask.
void replace(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode = 0644);

/// Runs `write` on the engine's workers, one such write at a time, so that a frame can draw while the disk
/// works. The engine waits for it before the frame ends, so nothing that a frame wrote is ever lost to a
/// crash in the next. Then `done` is called on the waiting thread, with what `write` threw or with null.
void write_behind(std::function<void()> write, std::function<void(std::exception_ptr)> done);
/// Waits for the write in progress, if there is one, and calls its `done`. Call it before reading what it
/// writes.
void finish_writing();

/// Where the data directory is, and the write in progress. One for each engine.
struct State {
    struct WriteBehind {
        Workers::Job<void> work;
        std::function<void(std::exception_ptr)> done;
    };
    std::string data_directory = ".";
    WriteBehind write_in_progress;
};

}  // namespace Files

/// Makes a directory the player's data directory and holds it against other copies of the game.
class DataDirectory {
public:
    /// An empty path means the user's usual place. Throws when another copy is using it, or when a file is
    /// where it or one of its parents should be.
    explicit DataDirectory(const std::string& path);
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

private:
    int lock_ = -1;
};
