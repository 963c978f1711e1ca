/*
 * Keeps the recent-files list newest first. The constructor and FromText feed every path through
 * Add, which drops paths that cannot be listed, moves a repeated path to the front and trims the
 * list to kMaxEntries. Load reads the list file through ReadSmallFile and parses it with FromText.
 * Save makes the folder, then writes Text() through ReplaceFileSafely, so loading a saved list
 * gives back the same paths in the same order.
 */
#include "core/recent_files.h"

#include <algorithm>

#include "core/small_file.h"

namespace quorvex {

namespace {

// Far more than kMaxEntries paths of any length a system allows.
constexpr std::size_t kMaxListBytes = 64 * 1024;

bool Listable(std::string_view path) {
    return !path.empty() && path.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

RecentFiles::RecentFiles(std::vector<std::string> paths) {
    // Added oldest first, so that the first path ends up first.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        Add(*path);
}

RecentFiles RecentFiles::FromText(std::string_view text) {
    std::vector<std::string> paths;
    // Duplicate and unlistable lines do not count here, so reading stops once twice kMaxEntries
    // distinct listable paths are gathered; only the first kMaxEntries of them are kept below.
    while (!text.empty() && paths.size() < kMaxEntries * 2) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // When no line break is left, the rest of the text is the last line and all of it is
        // consumed, so "a\nb" gives "a" and then "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A CR before the LF is dropped, so CRLF line ends read the same as LF ones and match the
        // same path.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (Listable(line) && std::find(paths.begin(), paths.end(), line) == paths.end())
            paths.emplace_back(line);
    }
    if (paths.size() > kMaxEntries)
        paths.resize(kMaxEntries);
    return RecentFiles(std::move(paths));
}

std::string RecentFiles::Text() const {
    std::string text;
    for (const std::string& path : paths_)
        text += path + "\n";
    return text;
}

RecentFiles RecentFiles::Load(const std::string& listFile) {
    const FileContents contents = ReadSmallFile(listFile, kMaxListBytes);
    if (!contents.ok || !contents.found)
        return {};
    return FromText(contents.text);
}

FileResult RecentFiles::Save(const std::string& listFile) const {
    if (const FileResult folder = MakeFolders(FolderOf(listFile)); !folder.ok)
        return folder;
    return ReplaceFileSafely(listFile, Text());
}

void RecentFiles::Add(const std::string& path) {
    if (!Listable(path))
        return;
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kMaxEntries)
        paths_.resize(kMaxEntries);
}

void RecentFiles::Remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

}  // namespace quorvex
