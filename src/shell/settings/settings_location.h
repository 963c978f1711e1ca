#pragma once
// Where the settings file lives. Its home is beside the program; when the
// program's folder cannot be written, as for a program installed in a system
// folder, the file of the same name in the user's configuration folder stands
// in for it. An empty user path means there is
// no such folder, and the file beside the program is used.

#include <string>

namespace quorvex {

// The file start-up reads: the one SettingsFileToWrite names when it exists,
// so that the next start reads what "Save Settings" wrote last; otherwise the
// other one when it exists (the file installed beside the program before any
// save, or the user's from a time the program's folder could not be written);
// otherwise the one beside the program, which gives the defaults.
std::string SettingsFileToRead(const std::string& besideProgram, const std::string& inUserConfig);

// The file "Save Settings" writes: the one beside the program when its folder
// is a folder this process may write in (and the file, when it exists, a file
// it may write); the user's one otherwise. Permissions are checked with
// access(2), which for root sees only read-only file systems.
std::string SettingsFileToWrite(const std::string& besideProgram, const std::string& inUserConfig);

}  // namespace quorvex
