#pragma once
// Whole-file reading and crash-safe replacing of small text files (POSIX).
//
// Failures come back as values, never as exceptions: the settings are saved from
// a menu handler, which must go on whatever happens. A failure's `error` is the
// system's own wording of the reason, without a final period ("Permission
// denied", "No space left on device"), for the caller to put into a sentence.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace quorvex {

struct FileResult {
    bool ok = true;
    std::string error;  // the reason when !ok
};

struct FileContents {
    bool ok = true;         // false when the file exists but could not be read
    bool found = false;     // false when there is no such file (ok stays true)
    bool tooLarge = false;  // the file holds more than the limit asked for (ok is false)
    std::string text;
    std::string error;  // the reason when !ok
};

// The whole file, byte for byte. A file holding more than `limit` bytes is not
// read further than one byte past it, so an endless one (/dev/zero) or a huge
// one costs no more than the limit: it comes back with tooLarge and no text.
FileContents ReadWholeFile(const std::string& path,
                           std::size_t limit = std::numeric_limits<std::size_t>::max());

// Replaces (or creates) the file with `contents` so that no crash, power loss or
// full disk can leave a half-written file: the text goes to a new file beside
// it ("<name>.tmp-XXXXXX" in the same folder), is flushed to the disk, and is
// then renamed over the old one; the folder is flushed last. On any failure the
// new file is removed and the old one stays as it was. An existing file keeps
// its permission bits (and, where the process may set them, its owner and
// group); a new one gets 0666 less the process's umask, as any new file would.
// A symbolic link to a file is followed: the file it names is replaced.
// Creating, writing, flushing, closing and renaming go through
// CurrentFileWriteCalls() (core/file_write_calls.h), so that tests can make
// any of them fail.
FileResult ReplaceFileSafely(const std::string& path, std::string_view contents);

// Creates the folder and any missing folders above it (mkdir -p); ok when it
// already exists.
FileResult MakeFolders(const std::string& folder);

// The folder part of a path: "/a/b/c.ini" gives "/a/b", "c.ini" gives ".",
// "/c.ini" gives "/".
std::string FolderOf(const std::string& path);

}  // namespace quorvex
