#pragma once
// Reading a small text file the user chose, whatever the path turns out to be:
// a file far larger than any the program writes is refused before any of it is
// read, and so is anything that is not a plain file (a folder, a pipe, a
// device), which could otherwise block or never end.

#include <cstddef>
#include <string>

#include "core/safe_file.h"

namespace quorvex {

// The whole file when it is a regular file of at most `limit` bytes. A missing
// file comes back with found false, as from ReadWholeFile; a larger file, or a
// file that grows past the limit while it is read, fails with tooLarge and the
// reason "the file is larger than 64 KB" (in MB for a whole number of MB; the
// limit is a whole number of KB).
FileContents ReadSmallFile(const std::string& path, std::size_t limit);

}  // namespace quorvex
