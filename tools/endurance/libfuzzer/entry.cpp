#include "endurance/fuzz_targets.h"

/// tools/endure compiles this once for each FUZZ_TARGET. An exception ends the process as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FUZZ_TARGET({data, size});
    return 0;
}
