#pragma once
// File-writing calls that fail on cue, to check that a save meeting a full
// disk, an I/O error or a short write at any of its steps keeps the old file
// byte for byte, leaves no new file beside it, and tells why. Every call not
// chosen to fail is the real one.
//
//     {
//         FileWriteFaults faults({{FileStep::Sync, 1, EIO}});  // the first fsync fails
//         ...save: it must fail with "Input/output error"...
//     }   // the real calls again
//
// And the table of such failures that every save of the program is run
// through (kFailedSaves).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "core/file_write_calls.h"
#include "temp_folder.h"

namespace quorvex::testing {

// The steps of a save, in their order. Sync is the new file's flush to the
// disk, then (as its second call) the folder's.
enum class FileStep { Create, Write, Sync, Close, Rename };

// The `nth` call (1: the first) of `step` fails with `error`; with error 0 it
// is a short write instead, which writes only the first `written` bytes of
// what it was given (none: it takes nothing and gives no reason).
struct FileFault {
    FileStep step;
    int nth;
    int error;
    std::size_t written = 0;
};

// Puts itself in place of the file-writing calls for as long as it lives.
class FileWriteFaults final : public FileWriteCalls {
public:
    explicit FileWriteFaults(std::vector<FileFault> faults)
        : faults_(std::move(faults)), previous_(UseFileWriteCalls(this)) {}
    ~FileWriteFaults() override { UseFileWriteCalls(previous_); }
    FileWriteFaults(const FileWriteFaults&) = delete;
    FileWriteFaults& operator=(const FileWriteFaults&) = delete;

    // How many calls of `step` were made.
    int Calls(FileStep step) const { return calls_[Index(step)]; }

    int CreateTemporary(char* pathTemplate) override {
        if (const FileFault* fault = Due(FileStep::Create))
            return Fail(*fault);
        return FileWriteCalls::CreateTemporary(pathTemplate);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (const FileFault* fault = Due(FileStep::Write)) {
            if (fault->error != 0)
                return Fail(*fault);
            size = std::min(size, fault->written);
            if (size == 0)
                return 0;
        }
        return FileWriteCalls::Write(fd, data, size);
    }
    int Sync(int fd) override {
        if (const FileFault* fault = Due(FileStep::Sync))
            return Fail(*fault);
        return FileWriteCalls::Sync(fd);
    }
    int Close(int fd) override {
        // Closing frees the descriptor even when it reports an error.
        const int closed = FileWriteCalls::Close(fd);
        if (const FileFault* fault = Due(FileStep::Close))
            return Fail(*fault);
        return closed;
    }
    int Rename(const char* from, const char* to) override {
        if (const FileFault* fault = Due(FileStep::Rename))
            return Fail(*fault);
        return FileWriteCalls::Rename(from, to);
    }

private:
    static std::size_t Index(FileStep step) { return static_cast<std::size_t>(step); }

    // Counts the call; the fault chosen for it, if any.
    const FileFault* Due(FileStep step) {
        const int nth = ++calls_[Index(step)];
        for (const FileFault& fault : faults_) {
            if (fault.step == step && fault.nth == nth)
                return &fault;
        }
        return nullptr;
    }
    static int Fail(const FileFault& fault) {
        errno = fault.error;
        return -1;
    }

    std::vector<FileFault> faults_;
    std::array<int, 5> calls_{};
    FileWriteCalls* previous_;
};

// A save that fails: the faults, and the reason the user must be given.
struct FailedSave {
    const char* name;
    std::vector<FileFault> faults;
    const char* reason;
};

inline void PrintTo(const FailedSave& save, std::ostream* out) {
    *out << save.name;
}

// Each step of a save failing in turn, the writes at their first call and
// after a short write.
inline const std::vector<FailedSave> kFailedSaves = {
    {"the new file cannot be created", {{FileStep::Create, 1, ENOSPC}}, "No space left on device"},
    {"the first write finds the disk full",
     {{FileStep::Write, 1, ENOSPC}},
     "No space left on device"},
    {"a later write fails after a short one",
     {{FileStep::Write, 1, 0, 3}, {FileStep::Write, 2, EIO}},
     "Input/output error"},
    {"a write takes nothing after a short one",
     {{FileStep::Write, 1, 0, 3}, {FileStep::Write, 2, 0, 0}},
     "No space left on device"},
    {"the flush to the disk fails", {{FileStep::Sync, 1, EIO}}, "Input/output error"},
    {"closing reports a delayed write error",
     {{FileStep::Close, 1, EDQUOT}},
     "Disk quota exceeded"},
    {"the rename fails", {{FileStep::Rename, 1, EIO}}, "Input/output error"},
};

// The last part of a path: "/a/b/plan.cal" gives "plan.cal".
inline std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// What a failed save must leave: the old file as it was, and nothing beside
// it in its folder.
inline void ExpectOnlyTheOldFile(const TempFolder& folder, const std::string& path,
                                 const std::string& oldText) {
    EXPECT_EQ(FileText(path), oldText);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{FileName(path)});
}

}  // namespace quorvex::testing
