#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// Whole files. Failures throw std::runtime_error, naming the file.
namespace Files {

/// A file in the player's data directory.
std::string data_path(std::string_view name);
/// A file among the game's assets, which are found from where the executable is.
std::string asset_path(std::string_view name);

bool exists(const std::string& path);
/// Refuses a file longer than `max_size`.
Bytes read(const std::string& path, std::size_t max_size = std::size_t{256} << 20);
/// Writes, syncs and renames, so that the file is always either the old one or the new one.
void replace(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace Files

/// Makes a directory the player's data directory and holds it against other copies of the game.
class DataDirectory {
public:
    /// An empty path means the user's usual place. Throws when another copy is using it.
    explicit DataDirectory(const std::string& path);
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

private:
    int lock_ = -1;
};
