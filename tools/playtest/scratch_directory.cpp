/*
 * Creates a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "playtest/scratch_directory.h"

#include <filesystem>

ScratchDirectory::ScratchDirectory() : path_(std::filesystem::temp_directory_path() / "gritwheel-XXXXXX") {
    // `mkdtemp` overwrites the X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary directory");
}

ScratchDirectory::~ScratchDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
