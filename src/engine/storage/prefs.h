#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class SaveFile;

/// The player's saved state: a map in memory over save.db. Changed keys go to disk in one transaction on
/// `save`, at the end of each frame and on exit, so changes with no `save` between them are kept or lost
/// together. A key read as another type than it holds gives the fallback.
namespace Prefs {

bool has(std::string_view key);

/// A stored value beyond the range of int reads as the nearest int.
int get_int(std::string_view key, int fallback = 0);
float get_float(std::string_view key, float fallback = 0);
std::string get_string(std::string_view key, std::string_view fallback = {});

void set_int(std::string_view key, int value);
void set_float(std::string_view key, float value);
void set_string(std::string_view key, std::string_view value);

/// A failure is logged, and the changes are written by a later save.
void save();
/// False from a failure to save until a save works, and for good when the save could not be read.
bool is_saving();

using Value = std::variant<std::int64_t, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

const Values& all();
void set(std::string_view key, Value value);
/// Told of each key that is asked for. It is how the endurance tool learns which keys there are.
inline void (*on_read)(std::string_view key) = nullptr;

enum class Opened { normally, after_damage, without_saving };

/// Reads the database; a damaged one is moved aside. Until then the store is memory only, and for good when
/// the database can be neither read nor moved aside.
Opened open(const std::string& path);
/// For the engine's loop: `save`, but not in every frame while saving fails.
void commit_frame();
/// Saves, and forgets everything.
void close();

/// What the store holds. One for each engine.
struct State {
    Values values, unsaved;
    std::string file_path;           ///< Empty while the store is memory only.
    std::unique_ptr<SaveFile> file;  ///< Empty after a failure, to be opened again.
    std::optional<double> failed_at;
    /// The save there could be neither read nor set aside, and fresh values must never replace it.
    bool is_kept_from_disk = false;
};

}  // namespace Prefs
