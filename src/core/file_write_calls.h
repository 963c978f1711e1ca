#pragma once
// The system calls that ReplaceFileSafely writes a file with, behind one small
// interface.
//
// A save has to survive a full disk, an I/O error or a short write at any of
// its steps, leaving the old file as it was and saying so; a real disk cannot
// be made to fail on cue, so these calls can be swapped for ones that fail a
// chosen call. The program itself always uses the real calls: each one below
// is the POSIX call it names, with the same arguments and result (-1 and errno
// on failure).

#include <sys/types.h>

#include <cstddef>

namespace quorvex {

class FileWriteCalls {
public:
    virtual ~FileWriteCalls() = default;

    // mkostemp(pathTemplate, O_CLOEXEC): creates and opens the new file,
    // filling in the template's "XXXXXX".
    virtual int CreateTemporary(char* pathTemplate);
    // write(2): may write fewer bytes than asked for.
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    // fsync(2), of the new file and of its folder.
    virtual int Sync(int fd);
    // close(2), whose failure may be a delayed write error.
    virtual int Close(int fd);
    // rename(2), putting the new file in the old one's place.
    virtual int Rename(const char* from, const char* to);
};

// The calls ReplaceFileSafely uses: the real ones unless others were put in
// their place.
FileWriteCalls& CurrentFileWriteCalls();

// Puts `calls` in place of the current ones (nullptr: the real ones) and
// returns what was in place before, for the caller to put back. The calls
// must outlive their use; the program writes files from one thread only.
FileWriteCalls* UseFileWriteCalls(FileWriteCalls* calls);

}  // namespace quorvex
