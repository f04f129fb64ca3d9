#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/engine_state.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/workers.h"

namespace fs = std::filesystem;

namespace {

using WriteBehind = Files::State::WriteBehind;

std::string& data_directory() { return engine_state().files.data_directory; }

WriteBehind& write_in_progress() { return engine_state().files.write_in_progress; }

/// An open file whose failures throw with its name.
class File {
public:
    File(std::string path, int flags, mode_t mode = 0644)
        : path_(std::move(path)), fd_(open(path_.c_str(), flags | O_CLOEXEC, mode)) {
        check(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(fd_); }

    Bytes read_all(std::size_t max_size) const {
        struct stat status {};
        check(fstat(fd_, &status));
        if (static_cast<std::size_t>(status.st_size) > max_size)
            throw std::runtime_error(path_ + ": too large");
        Bytes bytes(static_cast<std::size_t>(status.st_size));
        for (std::size_t done = 0; done < bytes.size();) {
            const std::size_t count = check(read(fd_, bytes.data() + done, bytes.size() - done));
            if (count == 0) bytes.resize(done);
            done += count;
        }
        return bytes;
    }

    void write_all(std::span<const std::uint8_t> bytes) const {
        while (!bytes.empty()) bytes = bytes.subspan(check(write(fd_, bytes.data(), bytes.size())));
    }

    void sync() const { check(fsync(fd_)); }

private:
    std::size_t check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path_);
        return static_cast<std::size_t>(result);
    }

    std::string path_;
    int fd_;
};

/// Makes each missing folder of the path for the player alone, as the desktop's rules ask of the data
/// directory. What cannot be made is for the caller to find.
void make_private_directories(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) mkdir((made /= part).c_str(), 0700);
}

/// Where the desktop's rules put data: under $XDG_DATA_HOME, or else ~/.local/share. A relative path in
/// either is no place at all, as the rules have it, or the save would follow the current directory.
std::string usual_data_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (data_home && fs::path(data_home).is_absolute()) {
        base = data_home;
    } else if (home && fs::path(home).is_absolute()) {
        if (data_home && *data_home) Log::info("XDG_DATA_HOME is not an absolute path, and is ignored");
        base = fs::path(home) / ".local/share";
    } else {
        const std::string why = !home    ? "HOME is not set"
                                : !*home ? "HOME is empty"
                                         : "HOME is a relative path";
        throw std::runtime_error(fmt::format("No place for the save: {}. Try --data-dir.", why));
    }
    const fs::path directory = base / Application::product_name();
    make_private_directories(directory);
    return directory.string() + "/";
}

fs::path find_assets() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = beside.parent_path() / "share/gritwheel/assets";
    return fs::exists(beside / "assets") || !fs::exists(installed) ? beside / "assets" : installed;
}

}  // namespace

std::string Files::data_path(std::string_view name) { return fs::path(data_directory()) / name; }

std::string Files::asset_path(std::string_view name) {
    static const fs::path assets = find_assets();
    return assets / name;
}

std::string Files::asset_origin(std::string_view name) {
    std::error_code unreadable;
    const fs::path origin = fs::weakly_canonical(asset_path(name), unreadable);
    return unreadable ? asset_path(name) : origin.string();
}

bool Files::exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

Bytes Files::read(const std::string& path, std::size_t max_size) {
    return File(path, O_RDONLY | O_NONBLOCK).read_all(max_size);
}

void Files::replace(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode) {
    const std::string draft = path + ".tmp";
    // Whatever holds the draft's name is removed, not opened: a link there would have the write land on its
    // target, and a hard link would truncate the file it shares. The name is then made new, or not at all.
    if (unlink(draft.c_str()) != 0 && errno != ENOENT) {
        throw std::runtime_error(fmt::format("Cannot write {}: {} is in the way ({})", path, draft,
                                             std::generic_category().message(errno)));
    }
    try {
        const File file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        file.write_all(bytes);
        file.sync();
        fs::rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    try {
        File(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::system_error& error) {
        // A directory that may be written but not read cannot be opened to be synced, and the rename stands.
        if (error.code() != std::errc::permission_denied) throw;
    }
}

void Files::write_behind(std::function<void()> write, std::function<void(std::exception_ptr)> done) {
    finish_writing();
    write_in_progress() = {workers().run(std::move(write)), std::move(done)};
}

void Files::finish_writing() {
    WriteBehind write = std::exchange(write_in_progress(), {});
    if (!write.work.valid()) return;
    std::exception_ptr error;
    try {
        write.work.get();
    } catch (...) {
        error = std::current_exception();
    }
    if (write.done) write.done(error);
}

DataDirectory::DataDirectory(const std::string& path) {
    std::string& directory = data_directory();
    directory = path.empty() ? usual_data_directory() : path;
    std::error_code error;
    fs::create_directories(directory, error);
    // A file on the way can never make way for the directory, while a disk that refuses it may take the save
    // later, or at least the game can be played without one.
    if (error == std::errc::not_a_directory) {
        throw std::runtime_error(
            fmt::format("The save cannot be kept in {}: a file is in the way. Try --data-dir.", directory));
    }
    if (error) Log::error("Cannot make {}: {}", directory, error.message());

    // The directory itself is locked, which works on a read-only disk and leaves nothing behind a crash. One
    // that may be written but not read cannot be opened, and a file in it is locked instead.
    lock_ = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0 && errno == EACCES) {
        const std::string file = fs::path(directory) / "save.lock";
        lock_ = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    }
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error(fmt::format("Another copy of the game is already using {}", directory));
    }
}

DataDirectory::~DataDirectory() {
    if (lock_ >= 0) close(lock_);
}
