#include "core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/file_write_calls.h"

namespace quorvex {

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

FileResult Failure(int error) {
    return {false, Reason(error)};
}

// Closes a descriptor when it goes out of scope. The new file of a save is
// closed through the file-writing calls; any other with close(2) itself.
class Descriptor {
public:
    explicit Descriptor(int fd, FileWriteCalls* calls = nullptr) : fd_(fd), calls_(calls) {}
    ~Descriptor() {
        if (fd_ >= 0)
            CloseNow();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports close's own failure (a delayed write error).
    int Close() {
        const int result = CloseNow();
        fd_ = -1;
        return result;
    }

private:
    int CloseNow() { return calls_ != nullptr ? calls_->Close(fd_) : ::close(fd_); }

    int fd_;
    FileWriteCalls* calls_;
};

// Writes all of `data`, going on after a short write; false with errno set
// when a write fails.
bool WriteAll(FileWriteCalls& calls, int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = calls.Write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            // Nothing written and no error: asking again could go on for
            // ever. A device with no room left is what answers so.
            errno = ENOSPC;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a path stands for: a symbolic link's target, so that replacing the
// file keeps the link; the path itself otherwise (and for a dangling link).
std::string FileBehind(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

mode_t NewFileMode() {
    // umask can only be read by setting it; the program writes files from one
    // thread only, so the brief change is not seen elsewhere.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(FileWriteCalls& calls, const std::string& folder) {
    // Makes the rename itself durable. Some file systems refuse to sync a
    // folder; the new file is in place either way, so that is not a failure.
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        calls.Sync(dir.get());
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

FileContents ReadWholeFile(const std::string& path, std::size_t limit) {
    FileContents contents;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT)
            return contents;
        contents.ok = false;
        contents.error = Reason(errno);
        return contents;
    }
    contents.found = true;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            contents.ok = false;
            contents.error = Reason(errno);
            contents.text.clear();
            return contents;
        }
        if (got == 0)
            break;
        contents.text.append(buffer.data(), static_cast<std::size_t>(got));
        if (contents.text.size() > limit) {
            contents.ok = false;
            contents.tooLarge = true;
            contents.error = "File too large";
            contents.text.clear();
            return contents;
        }
    }
    return contents;
}

FileResult ReplaceFileSafely(const std::string& path, std::string_view contents) {
    FileWriteCalls& calls = CurrentFileWriteCalls();
    const std::string target = FileBehind(path);
    std::string tempPath = target + ".tmp-XXXXXX";
    Descriptor temp(calls.CreateTemporary(tempPath.data()), &calls);
    if (!temp.valid())
        return Failure(errno);

    // From here on every failure removes the new file before it reports.
    const auto fail = [&](int error) {
        ::unlink(tempPath.c_str());
        return Failure(error);
    };

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (::fchmod(temp.get(), old.st_mode & 07777) != 0)
            return fail(errno);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only a privileged process may give the file away; otherwise the
            // file becomes the writer's, as any rewrite by this user would.
            [[maybe_unused]] const int ignored = ::fchown(temp.get(), old.st_uid, old.st_gid);
        }
    } else if (::fchmod(temp.get(), NewFileMode()) != 0) {
        return fail(errno);
    }

    if (!WriteAll(calls, temp.get(), contents))
        return fail(errno);
    if (calls.Sync(temp.get()) != 0)
        return fail(errno);
    if (temp.Close() != 0)
        return fail(errno);
    if (calls.Rename(tempPath.c_str(), target.c_str()) != 0)
        return fail(errno);
    SyncFolder(calls, FolderOf(target));
    return {};
}

FileResult MakeFolders(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return {false, error.message()};
    return {};
}

}  // namespace quorvex
