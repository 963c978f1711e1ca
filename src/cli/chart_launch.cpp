/*
 * Runs quorvex-chart from the folder of the running program and relays its outcome. Its argument
 * array holds the chart program's name, the command, the --locale words that chose the line's
 * forms, and then the command's own arguments. The child's standard error goes through a pipe that
 * is read to its end before the child is waited for. Exit status 0 means the file was written,
 * status 2 becomes UsageError, and any other end becomes Failure, each carrying the child's
 * message.
 */
#include "cli/chart_launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "charts/chart_file.h"
#include "cli/calculator.h"

// The child receives this process's environment unchanged.
extern char** environ;

namespace quorvex::cli {

namespace {

// The folder of the running program, from the system's link to it.
std::string OwnFolder() {
    std::array<char, 4096> path{};
    // readlink writes no terminating zero, so one byte is kept back and the returned length marks
    // the end of the text.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        throw Failure("The chart program cannot be found: this program's own path is unknown.");
    std::string own(path.data(), std::size_t(length));
    // Everything before the last slash: "/usr/bin/quorvex-calc" gives "/usr/bin".
    return own.substr(0, own.find_last_of('/'));
}

// This strips trailing line breaks so the child's message fits one error line: "bad\r\n" becomes
// "bad".
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}  // namespace

void CheckChartPath(const std::string& path) {
    if (!charts::ChartFormatOf(path))
        throw UsageError(std::string(kChartOption) + ": \"" + path +
                         "\": " + std::string(charts::kChartExtensionText));
}

std::string RunChartProgram(std::string_view command, std::span<const std::string> args,
                            const LineForms& forms) {
    const std::string program = OwnFolder() + "/" + std::string(kChartProgram);
    std::vector<std::string> words = {std::string(kChartProgram), std::string(command)};
    words.insert(words.end(), forms.words.begin(), forms.words.end());
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings held in `words`, so `words` must stay unchanged until the
    // spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Its standard error comes back through a pipe, to be this program's message.
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw Failure(std::string("The chart program could not be started: ") +
                      std::strerror(errno) + ".");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the read end is closed and the write end is duplicated onto standard error and
    // then closed, so standard error is the child's only open write end.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end at once; otherwise read never sees end of file while
    // this process still holds that end open.
    close(pipeEnds[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw Failure("The chart program could not be started: " + program + ": " +
                      std::strerror(spawned) + ".");
    }
    std::string said;
    std::array<char, 4096> buffer{};
    // The pipe is read to end of file before waitpid, so a child that writes more than the pipe
    // holds is not blocked waiting. An interrupted read is retried, and any other error stops the
    // reading.
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
        if (got > 0)
            said.append(buffer.data(), std::size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Only a normal exit with status 0 counts as success; a child ended by a signal falls through
    // to Failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSuccessStatus)
        return {};
    said = Trimmed(said);
    if (said.empty())
        said = "The chart program failed.";
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUsageStatus)
        throw UsageError(said);
    throw Failure(said);
}

}  // namespace quorvex::cli
