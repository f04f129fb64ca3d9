#pragma once

#include <memory>
#include <stdexcept>

#include "engine/platform/workers.h"
#include "engine/storage/prefs.h"

struct sqlite3;

/// The SQLite database behind `Prefs`. Failures throw std::runtime_error.
class SaveFile {
public:
    /// The file is there but is not a save.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// One of the database's files is a symbolic link, which the game never writes through: whose file is
    /// behind it, and what else depends on it, cannot be told.
    class Linked : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// `read_alone` reads with a lock of its own, which needs no shared index beside the file and so works
    /// on a full disk. It writes nothing, and keeps out every other connection while it lasts. `file_alone`
    /// reads the database file as it stands, without its log, the log's index or a lock, and so writes
    /// nothing anywhere, whatever its other names lead to.
    enum class Access { read_write, read_only, read_alone, file_alone };

    /// To be written, each of the database's files that has another name elsewhere (a hard link, or a backup
    /// made of them) is first copied to a file of its own, so that the other name keeps what it held; a
    /// symbolic link throws `Linked`.
    SaveFile(std::string path, Access access);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    Prefs::Values read() const;
    /// In one transaction. Once the log beside the file has grown long, it is copied into the file on another
    /// thread, since that waits for the disk twice.
    void write(const Prefs::Values& changes);
    /// Waits for that copy, if one is under way.
    void finish_checkpoint();

    /// Renames the database and its journal to a name that is not yet taken, and returns that name.
    static std::string move_aside(const std::string& path);
    /// No file that the database keeps, under any of the names that SQLite gives them, is a link or has
    /// another name elsewhere.
    static bool owns_its_files(const std::string& path);

private:
    class Statement;

    void connect(Access access);

    /// Holds nothing, or the table that the game makes and nothing besides.
    bool is_ours() const;
    bool has_table() const;
    void execute(const char* sql) const;
    int check(int status) const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    /// In the log, after the last transaction.
    int logged_pages_ = 0;
    Workers::Job<void> checkpoint_;
    /// The checkpoint in progress is the one made at opening, whose failure goes unsaid.
    bool is_checkpoint_quiet_ = false;
};
