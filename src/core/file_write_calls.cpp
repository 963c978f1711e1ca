/*
 * Each FileWriteCalls method passes straight to the POSIX call it names. A file-scope pointer,
 * starting at a static real instance, picks the calls in use: UseFileWriteCalls swaps it and
 * CurrentFileWriteCalls reads it.
 */
#include "core/file_write_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quorvex {

namespace {

FileWriteCalls realCalls;
FileWriteCalls* currentCalls = &realCalls;

}  // namespace

int FileWriteCalls::CreateTemporary(char* pathTemplate) {
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

ssize_t FileWriteCalls::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileWriteCalls::Sync(int fd) {
    return ::fsync(fd);
}

int FileWriteCalls::Close(int fd) {
    return ::close(fd);
}

int FileWriteCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileWriteCalls& CurrentFileWriteCalls() {
    return *currentCalls;
}

FileWriteCalls* UseFileWriteCalls(FileWriteCalls* calls) {
    // The real calls are reported as nullptr, so handing the result back to UseFileWriteCalls
    // restores whatever was in place before.
    FileWriteCalls* previous = currentCalls == &realCalls ? nullptr : currentCalls;
    currentCalls = calls != nullptr ? calls : &realCalls;
    return previous;
}

}  // namespace quorvex
