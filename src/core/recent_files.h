#pragma once
// A list of the files last opened or saved, newest first, kept in a small text
// file of its own in the user's configuration folder: one path a line, UTF-8.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/safe_file.h"

namespace quorvex {

class RecentFiles {
public:
    // How many files the list keeps.
    static constexpr std::size_t kMaxEntries = 8;

    RecentFiles() = default;
    explicit RecentFiles(std::vector<std::string> paths);

    // The list a file's text holds: blank lines skipped, a path listed twice
    // kept once, at most kMaxEntries.
    static RecentFiles FromText(std::string_view text);
    std::string Text() const;

    // The list in `listFile`: empty when there is none or it cannot be read (a
    // list that is lost costs the user nothing but the list).
    static RecentFiles Load(const std::string& listFile);
    // Saves the list safely (ReplaceFileSafely), making its folder first.
    FileResult Save(const std::string& listFile) const;

    // Puts the path first, taking it out where it was before; the oldest goes
    // when the list is full. A path that cannot stand on a line of its own (a
    // line break in it) or an empty one is not listed.
    void Add(const std::string& path);
    void Remove(const std::string& path);

    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

}  // namespace quorvex
