#include "engine/storage/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/net/http.h"
#include "engine/platform/log.h"
#include "engine/storage/files.h"

namespace {

/// What the game's own save holds, row by row of the schema: the table, and the index of its key. Another
/// program's file, or one changed by hand, may shadow the table, ignore its writes or refuse its keys.
constexpr std::string_view own_schema =
    "index sqlite_autoindex_prefs_1 prefs \n"
    "table prefs prefs CREATE TABLE prefs(key TEXT PRIMARY KEY, value)\n";

/// As many as SQLite's own checkpoint waits for.
constexpr int pages_worth_a_checkpoint = 1000;

/// What SQLite adds to the database's name for the files that it keeps beside it of its own accord.
constexpr std::array<const char*, 4> file_suffixes{"", "-wal", "-shm", "-journal"};

/// Gives each of the database's files that has other names a copy of its own before anything is written:
/// SQLite writes its files in place, so a hard link there, or a backup made of them, would have the other
/// name's file changed with it. An index copied with the log is rebuilt from it by SQLite if need be.
void make_files_its_own(const std::string& path) {
    for (const char* suffix : file_suffixes) {
        const std::string name = path + suffix;
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0) continue;  // Absent, or out of reach, which SQLite reports.
        if (S_ISLNK(status.st_mode)) throw SaveFile::Linked(name + " is a symbolic link");
        if (S_ISREG(status.st_mode) && status.st_nlink > 1) {
            Files::replace(name, Files::read(name), status.st_mode & 07777);
            Log::info("{} had another name, and has been given a copy of its own", name);
        }
    }
}

std::string uri_of(const std::string& path) { return "file:" + percent_escape(path); }

/// Copies what the log holds into the file, through a connection of its own, without waiting for the
/// connection that writes.
void checkpoint(const std::string& path) {
    sqlite3* opened = nullptr;
    int status =
        sqlite3_open_v2(uri_of(path).c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    // The game's connection may be committing meanwhile, and that holds the others off for a moment.
    constexpr auto pause = std::chrono::milliseconds(10);
    constexpr int most_pauses = 100;
    if (status == SQLITE_OK) {
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(opened, static_cast<int>(most_pauses * pause.count()));
        // A connection finds the log only once it has read something.
        status = sqlite3_exec(opened, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    // The file may have gained another name since the last write, which the next one gives a copy of its own.
    if (status == SQLITE_OK && !SaveFile::owns_its_files(path)) return;
    if (status == SQLITE_OK) {
        const auto copy = [opened] {
            return sqlite3_wal_checkpoint_v2(opened, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        };
        // This kind of checkpoint calls no busy handler.
        status = copy();
        for (int pauses = 0; status == SQLITE_BUSY && pauses < most_pauses; ++pauses) {
            std::this_thread::sleep_for(pause);
            status = copy();
        }
    }
    if (status != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", path, sqlite3_errstr(status)));
}

}  // namespace

class SaveFile::Statement {
public:
    Statement(const SaveFile& file, const char* sql) : file_(file) {
        file.check(sqlite3_prepare_v2(file.database_.get(), sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// True while there is a row.
    bool step() { return file_.check(sqlite3_step(statement_)) == SQLITE_ROW; }
    void reset() { sqlite3_reset(statement_); }

    void bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    void bind(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), nullptr);
    }

    std::string text(int column) const {
        const auto* start = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return start ? std::string(start, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    Prefs::Value value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
            default: return text(column);
        }
    }

private:
    const SaveFile& file_;
    sqlite3_stmt* statement_ = nullptr;
};

SaveFile::SaveFile(std::string path, Access access)
    : path_(std::move(path)), database_(nullptr, sqlite3_close) {
    if (access == Access::read_write) make_files_its_own(path_);
    connect(access);
}

void SaveFile::connect(Access access) {
    // Reading a write-ahead log takes a writable index, so without a log the file is read as it stands.
    const bool as_it_stands =
        access == Access::file_alone || (access == Access::read_only && !Files::exists(path_ + "-shm"));
    const std::string uri = uri_of(path_) + (as_it_stands ? "?immutable=1" : "");
    const int mode = access == Access::read_alone   ? SQLITE_OPEN_READWRITE
                     : access == Access::read_write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                    : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    database_.reset(opened);
    check(status);

    // Until the file is known to be sound, closing it must not write to it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::read_alone) execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=1");
    if (Statement verdict(*this, "PRAGMA quick_check(1)"); !verdict.step() || verdict.text(0) != "ok") {
        throw Damaged(path_ + ": failed its integrity check");
    }
    // Nothing is written, the journal's mode included, before the file is known to be ours.
    if (!is_ours()) throw Damaged(path_ + ": is not laid out as the game's save");
    if (access != Access::read_write) return;
    execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // In place of SQLite's own checkpoint, which would copy the log within a frame.
    sqlite3_wal_hook(
        opened,
        [](void* file, sqlite3*, const char*, int pages) {
            static_cast<SaveFile*>(file)->logged_pages_ = pages;
            return SQLITE_OK;
        },
        this);
    // What a crash left in the log is copied in at once. SQLite also keeps a little memory for good after its
    // first checkpoint connection, which is better taken now than in the middle of a run.
    checkpoint_ = workers().run([path = path_] { checkpoint(path); });
    is_checkpoint_quiet_ = true;
}

SaveFile::~SaveFile() {
    // Before the connection closes, which copies the rest of the log itself.
    finish_checkpoint();
    // A file that has gained another name since it was opened must not be written by the close: the log
    // stays beside it, and is copied in by the next opening, once every file is its own.
    if (database_ && !owns_its_files(path_))
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SaveFile::finish_checkpoint() {
    if (!checkpoint_.valid()) return;
    const bool is_quiet = std::exchange(is_checkpoint_quiet_, false);
    try {
        checkpoint_.get();
    } catch (const std::runtime_error& error) {
        // The log still holds it all, and the next checkpoint tries again. A disk that refuses the one made
        // at opening refuses the save's own writes too, and those say so.
        if (!is_quiet) Log::error("Could not copy the save's log into it: {}", error.what());
    }
}

int SaveFile::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    const std::string message = fmt::format("{}: {}", path_, sqlite3_errmsg(database_.get()));
    // Our statements are fixed, so a plain SQL error means that the table is not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Damaged(message);
    throw std::runtime_error(message);
}

void SaveFile::execute(const char* sql) const {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool SaveFile::is_ours() const {
    Statement marks(*this,
                    "SELECT user_version, application_id FROM pragma_user_version, pragma_application_id");
    if (!marks.step() || marks.text(0) != "0" || marks.text(1) != "0") return false;
    // A fresh file has no schema at all.
    std::string schema;
    Statement rows(*this, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    while (rows.step())
        schema += fmt::format("{} {} {} {}\n", rows.text(0), rows.text(1), rows.text(2), rows.text(3));
    return schema.empty() || schema == own_schema;
}

bool SaveFile::has_table() const {
    return Statement(*this, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").step();
}

Prefs::Values SaveFile::read() const {
    Prefs::Values values;
    if (!has_table()) return values;
    Statement rows(*this, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (rows.step()) values[rows.text(0)] = rows.value(1);
    return values;
}

void SaveFile::write(const Prefs::Values& changes) {
    // A backup made of hard links while the game plays, say, must keep what it took.
    if (!owns_its_files(path_)) {
        finish_checkpoint();
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database_.reset();
        make_files_its_own(path_);
        connect(Access::read_write);
    }
    Statement put(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    execute("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        put.bind(1, key);
        std::visit([&](const auto& held) { put.bind(2, held); }, value);
        put.step();
        put.reset();
    }
    execute("COMMIT");

    const bool is_copying = checkpoint_.valid() && !checkpoint_.is_ready();
    if (logged_pages_ < pages_worth_a_checkpoint || is_copying) return;
    finish_checkpoint();
    logged_pages_ = 0;
    checkpoint_ = workers().run([path = path_] { checkpoint(path); });
}

bool SaveFile::owns_its_files(const std::string& path) {
    return std::ranges::none_of(file_suffixes, [&path](const char* suffix) {
        struct stat status {};
        return lstat((path + suffix).c_str(), &status) == 0 &&
               (S_ISLNK(status.st_mode) || (S_ISREG(status.st_mode) && status.st_nlink > 1));
    });
}

std::string SaveFile::move_aside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int number = 2; Files::exists(target); ++number) target = fmt::format("{}.damaged-{}", path, number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (Files::exists(path + suffix)) std::filesystem::rename(path + suffix, target + suffix);
    }
    return target;
}
