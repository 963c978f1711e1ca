/*
 * Reads a file the user chose into memory only after fstat shows a regular file within the limit.
 * It then reads into a buffer one byte larger than the limit, so a file that grew after the check
 * is caught. Failed marks a file as found, so only a missing file comes back with found false.
 * TooLarge adds the tooLarge flag and names the limit. OpenFile closes the descriptor on every
 * return path.
 */
#include "core/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quorvex {

namespace {

FileContents Failed(std::string reason) {
    FileContents contents;
    contents.ok = false;
    contents.found = true;
    contents.error = std::move(reason);
    return contents;
}

// A limit of 65536 is no multiple of 1048576, so it reads "64 KB"; 2097152 reads "2 MB". A limit
// under 1024 would read "0 KB".
FileContents TooLarge(std::size_t limit) {
    constexpr std::size_t kKilobyte = 1024;
    constexpr std::size_t kMegabyte = kKilobyte * kKilobyte;
    FileContents contents =
        Failed("the file is larger than " + (limit % kMegabyte == 0
                                                 ? std::to_string(limit / kMegabyte) + " MB"
                                                 : std::to_string(limit / kKilobyte) + " KB"));
    contents.tooLarge = true;
    return contents;
}

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileContents ReadSmallFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (errno == ENOENT)
            return {};
        return Failed(std::generic_category().message(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return Failed(std::generic_category().message(errno));
    // A folder is named in the system's own wording for EISDIR, as the failures of open and fstat
    // are.
    if (S_ISDIR(info.st_mode))
        return Failed(std::generic_category().message(EISDIR));
    // Pipes, devices and sockets are refused here; because of the non-blocking open, reaching this
    // check never waits.
    if (!S_ISREG(info.st_mode))
        return Failed("it is not a plain file");
    // The size is checked before any byte is read, so a huge file costs no more than the fstat.
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return TooLarge(limit);

    FileContents contents;
    contents.found = true;
    // One byte more than the limit tells a file that grew since fstat.
    contents.text.resize(limit + 1);
    std::size_t have = 0;
    // Reads on after short reads until the buffer is full or read returns 0 at end of file. EINTR
    // retries the same read.
    while (have < contents.text.size()) {
        const ssize_t got =
            ::read(file.get(), contents.text.data() + have, contents.text.size() - have);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failed(std::generic_category().message(errno));
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    // With a limit of 10, a file of 10 bytes at fstat that grew to 12 fills all 11 bytes, so have
    // is 11 and the file is refused.
    if (have > limit)
        return TooLarge(limit);
    contents.text.resize(have);
    return contents;
}

}  // namespace quorvex
