#include "engine/storage/prefs.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <optional>

#include "engine/engine_state.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"

namespace Prefs {
namespace {

State& state() { return engine_state().prefs; }

/// Opens the save to be written.
SaveFile& open_file() {
    return *(state().file = std::make_unique<SaveFile>(state().file_path, SaveFile::Access::read_write));
}

const Value* find_value(std::string_view key) {
    if (on_read) on_read(key);
    const auto found = state().values.find(key);
    return found == state().values.end() ? nullptr : &found->second;
}

template <class T>
const T* find(std::string_view key) {
    return std::get_if<T>(find_value(key));
}

void note_failure(const std::exception& error) {
    if (!state().failed_at) Log::error("Cannot save for now; will keep trying. {}", error.what());
    state().failed_at = Time::real_now();
    state().file.reset();
}

/// For a file that cannot be opened to be written: on a full disk a lock of our own does without the log's
/// shared index, and on a read-only one the index is not there or can be read. Where a file has other names
/// and could not be given one of its own, nothing but the database file is read, since the log's index is
/// written even by readers.
Values read_as_it_stands() {
    if (!SaveFile::owns_its_files(state().file_path))
        return SaveFile(state().file_path, SaveFile::Access::file_alone).read();
    try {
        return SaveFile(state().file_path, SaveFile::Access::read_alone).read();
    } catch (const SaveFile::Damaged&) {
        throw;
    } catch (const std::runtime_error&) {
        return SaveFile(state().file_path, SaveFile::Access::read_only).read();
    }
}

/// What the save behind a link holds, read without a byte written anywhere: nothing, where it is no save.
Values read_behind_link() {
    try {
        if (std::filesystem::is_regular_file(state().file_path))
            return SaveFile(state().file_path, SaveFile::Access::file_alone).read();
    } catch (const std::exception& error) {
        Log::error("{}", error.what());
    }
    return {};
}

/// False when the save there can be read in no way, or must not be written.
bool read_file() {
    try {
        state().values = open_file().read();
        return true;
    } catch (const SaveFile::Damaged&) {
        throw;
    } catch (const SaveFile::Linked& link) {
        // The link may be the player's own way of keeping the save elsewhere, or planted to have the game
        // write over somebody's file: only the player can tell, so the save is shown and left as it is.
        state().values = read_behind_link();
        Log::error(
            "{}, which the game never writes through. It plays on without saving; put the file itself "
            "in the link's place to save again.",
            link.what());
        return false;
    } catch (const std::runtime_error& error) {
        try {
            if (Files::exists(state().file_path)) state().values = read_as_it_stands();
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
    state().file.reset();
    state().is_kept_from_disk = true;
    return Opened::without_saving;
}

}  // namespace

bool has(std::string_view key) { return find_value(key) != nullptr; }
const Values& all() { return state().values; }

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
    const auto found = state().values.find(key);
    if (found != state().values.end() && found->second == value) return;
    state().values[std::string(key)] = value;
    state().unsaved[std::string(key)] = std::move(value);
}

void set_int(std::string_view key, int value) { set(key, std::int64_t{value}); }
void set_float(std::string_view key, float value) { set(key, double{value}); }
void set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool is_saving() { return !state().failed_at && !state().is_kept_from_disk; }

void save() {
    if (state().unsaved.empty() || state().file_path.empty() || state().is_kept_from_disk) return;
    try {
        if (!state().file) open_file();
        state().file->write(state().unsaved);
        state().unsaved.clear();
        if (state().failed_at) Log::info("Saving works again.");
        state().failed_at.reset();
    } catch (const std::runtime_error& error) {
        note_failure(error);
    }
}

void commit_frame() {
    constexpr double retry_seconds = 0.5;
    if (!state().failed_at || Time::real_now() - *state().failed_at >= retry_seconds) save();
}

Opened open(const std::string& path) {
    close();
    state().file_path = path;
    try {
        return read_file() ? Opened::normally : keep_from_disk();
    } catch (const SaveFile::Damaged& error) {
        state().file.reset();
        std::string kept_as;
        try {
            kept_as = SaveFile::move_aside(state().file_path);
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
    state() = {};
}

}  // namespace Prefs
