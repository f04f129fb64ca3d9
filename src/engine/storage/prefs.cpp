#include "engine/storage/prefs.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"

namespace Prefs {
namespace {

Values values, unsaved;
std::string file_path;         ///< Empty while the store is memory only.
std::optional<SaveFile> file;  ///< Empty after a failure, to be opened again.
std::optional<double> failed_at;
/// The save there could be neither read nor set aside, and fresh values must never replace it.
bool is_kept_from_disk = false;

const Value* find_value(std::string_view key) {
    if (on_read) on_read(key);
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class T>
const T* find(std::string_view key) {
    return std::get_if<T>(find_value(key));
}

void note_failure(const std::exception& error) {
    if (!failed_at) Log::error("Cannot save for now; will keep trying. {}", error.what());
    failed_at = Time::real_now();
    file.reset();
}

/// For a file that cannot be opened to be written: on a full disk a lock of our own does without the log's
/// shared index, and on a read-only one the index is not there or can be read.
Values read_as_it_stands() {
    try {
        return SaveFile(file_path, SaveFile::Access::read_alone).read();
    } catch (const SaveFile::Damaged&) {
        throw;
    } catch (const std::runtime_error&) {
        return SaveFile(file_path, SaveFile::Access::read_only).read();
    }
}

/// False when the save there can be read in no way.
bool read_file() {
    try {
        values = file.emplace(file_path, SaveFile::Access::read_write).read();
        return true;
    } catch (const SaveFile::Damaged&) {
        throw;
    } catch (const std::runtime_error& error) {
        try {
            if (Files::exists(file_path)) values = read_as_it_stands();
        } catch (const SaveFile::Damaged&) {
            throw;
        } catch (const std::runtime_error& unreadable) {
            Log::error("The save cannot be read ({}). The game plays on without saving.", unreadable.what());
            return false;
        }
        note_failure(error);
        return true;
    }
}

/// Fresh values written there would later replace the real ones.
Opened keep_from_disk() {
    file.reset();
    is_kept_from_disk = true;
    return Opened::without_saving;
}

}  // namespace

bool has(std::string_view key) { return find_value(key) != nullptr; }
const Values& all() { return values; }

int get_int(std::string_view key, int fallback) {
    const auto* value = find<std::int64_t>(key);
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX)) : fallback;
}

float get_float(std::string_view key, float fallback) {
    const auto* value = find<double>(key);
    return value ? static_cast<float>(std::clamp<double>(*value, -FLT_MAX, FLT_MAX)) : fallback;
}

std::string get_string(std::string_view key, std::string_view fallback) {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values[std::string(key)] = value;
    unsaved[std::string(key)] = std::move(value);
}

void set_int(std::string_view key, int value) { set(key, std::int64_t{value}); }
void set_float(std::string_view key, float value) { set(key, double{value}); }
void set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool is_saving() { return !failed_at && !is_kept_from_disk; }

void save() {
    if (unsaved.empty() || file_path.empty() || is_kept_from_disk) return;
    try {
        if (!file) file.emplace(file_path, SaveFile::Access::read_write);
        file->write(unsaved);
        unsaved.clear();
        if (failed_at) Log::info("Saving works again.");
        failed_at.reset();
    } catch (const std::runtime_error& error) {
        note_failure(error);
    }
}

void commit_frame() {
    constexpr double retry_seconds = 0.5;
    if (!failed_at || Time::real_now() - *failed_at >= retry_seconds) save();
}

Opened open(const std::string& path) {
    close();
    file_path = path;
    try {
        return read_file() ? Opened::normally : keep_from_disk();
    } catch (const SaveFile::Damaged& error) {
        file.reset();
        std::string kept_as;
        try {
            kept_as = SaveFile::move_aside(file_path);
        } catch (const std::runtime_error& failure) {
            Log::error(
                "The save is damaged ({}) and cannot be set aside ({}). The game plays on without saving.",
                error.what(), failure.what());
            return keep_from_disk();
        }
        Log::error("The save is damaged ({}). It is kept as {}, and the game starts fresh.", error.what(),
                   kept_as);
        return read_file() ? Opened::after_damage : keep_from_disk();
    }
}

void close() {
    save();
    file.reset();
    file_path.clear();
    is_kept_from_disk = false;
    failed_at.reset();
    values.clear();
    unsaved.clear();
}

}  // namespace Prefs
