#pragma once
// Checks that need permission bits to bind: a folder that cannot be written,
// a file that cannot be read. Root ignores those bits, and CI runs the suite
// as root; there such a check runs in a child process as the unprivileged
// user "nobody" instead of being skipped, since a skipped check catches
// nothing.
//
//   TEST(Settings, AReadOnlyFolderIsReported) {
//       RunWherePermissionsBind([] {
//           TempFolder folder;  // made inside, so that its owner is the user who runs
//           ...EXPECT_... / ASSERT_...
//       });
//   }

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

namespace quorvex::testing {

// The user and group ids of "nobody" on Debian and most Linux systems.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// Whether permission bits stop this process: it makes a folder in the
// temporary folder, takes away its write permission and tries to create a
// file in it. None when it cannot make the folder at all.
inline std::optional<bool> ProbePermissionBitsBind() {
    std::error_code error;
    std::string folder =
        (std::filesystem::temp_directory_path(error) / "quorvex-probe-XXXXXX").string();
    if (error || ::mkdtemp(folder.data()) == nullptr) {
        return std::nullopt;
    }
    ::chmod(folder.c_str(), 0555);
    const std::string file = folder + "/probe";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(file.c_str());
    }
    ::chmod(folder.c_str(), 0700);
    ::rmdir(folder.c_str());
    return fd < 0;
}

inline void FlushOutput() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// The child's side: gives up root for nobody for good, runs the body and
// returns its exit status: 0 when the body added no failure.
inline int RunBodyAsNobody(const std::function<void()>& body) {
    int status = 0;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyGroup) != 0 || ::setuid(kNobodyUser) != 0) {
        std::fprintf(stderr, "Could not become the user nobody: %s\n", std::strerror(errno));
        status = 2;
    } else if (const std::optional<bool> bind = ProbePermissionBitsBind(); !bind) {
        std::fprintf(stderr, "The user nobody cannot make a folder in %s\n",
                     std::filesystem::temp_directory_path().c_str());
        status = 3;
    } else if (!*bind) {
        std::fprintf(stderr, "Permission bits do not stop the user nobody either\n");
        status = 4;
    } else {
        // Only the failures the body adds count: those of the test before
        // the fork are the parent's.
        const ::testing::TestResult& result =
            *::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int before = result.total_part_count();
        try {
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "Exception as the user nobody: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "Unknown exception as the user nobody";
        }
        for (int i = before; i < result.total_part_count(); ++i) {
            status = result.GetTestPartResult(i).failed() ? 1 : status;
        }
    }
    // _exit skips the stream buffers; the failures printed must reach the log.
    FlushOutput();
    return status;
}

// Runs `body` where permission bits bind: in this process when they already
// do, else (as root) in a child process that has become nobody. The body makes
// its own temporary folder, so that nobody owns it, and reports through the
// EXPECT and ASSERT macros; a failure in the child fails the calling test.
inline void RunWherePermissionsBind(const std::function<void()>& body) {
    static const bool bindHere = ProbePermissionBitsBind().value_or(true);
    if (bindHere) {
        body();
        return;
    }
    FlushOutput();  // or the child would print what is buffered a second time
    const pid_t child = ::fork();
    ASSERT_NE(child, -1) << "fork: " << std::strerror(errno);
    if (child == 0) {
        ::_exit(RunBodyAsNobody(body));
    }
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited == -1 && errno == EINTR);
    ASSERT_EQ(waited, child) << "waitpid: " << std::strerror(errno);
    ASSERT_TRUE(WIFEXITED(status))
        << "The check as the user nobody ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "The check failed as the user nobody (see above)";
}

}  // namespace quorvex::testing
