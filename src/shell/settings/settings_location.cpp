#include "shell/settings/settings_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/safe_file.h"

namespace quorvex {

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool IsWritableFolder(const std::string& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string SettingsFileToRead(const std::string& besideProgram, const std::string& inUserConfig) {
    // The file a save would write holds what was saved last.
    const std::string written = SettingsFileToWrite(besideProgram, inUserConfig);
    if (Exists(written)) {
        return written;
    }
    // Nothing saved there yet: the other file when there is one (the one
    // installed beside the program, or the user's from a time the program's
    // folder could not be written), else the defaults.
    const std::string other = written == besideProgram ? inUserConfig : besideProgram;
    if (!other.empty() && Exists(other)) {
        return other;
    }
    return besideProgram;
}

std::string SettingsFileToWrite(const std::string& besideProgram, const std::string& inUserConfig) {
    const bool besideWritable =
        IsWritableFolder(FolderOf(besideProgram)) &&
        (!Exists(besideProgram) || ::access(besideProgram.c_str(), W_OK) == 0);
    if (besideWritable || inUserConfig.empty())
        return besideProgram;
    return inUserConfig;
}

}  // namespace quorvex
