// A main for a fuzz target without libFuzzer: runs the target once over every
// file of the folders (or the files) named on the command line, in name order,
// so that the committed seeds, and with them every input that once broke a
// target, are tried by the ordinary test build. A broken property or a crash
// ends the run as it would under libFuzzer, after naming the input.

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being run, for the signal handler; it outlives every run.
std::string gCurrentInput;

// Names the input that stopped the run, then lets the signal end the program
// as it would have. Only write(2) here: nothing else is safe in a handler.
extern "C" void NameTheInput(int signal) {
    constexpr char kPrefix[] = "\nStopped on the input ";
    ssize_t ignored = ::write(STDERR_FILENO, kPrefix, sizeof kPrefix - 1);
    ignored = ::write(STDERR_FILENO, gCurrentInput.data(), gCurrentInput.size());
    ignored = ::write(STDERR_FILENO, "\n", 1);
    static_cast<void>(ignored);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& named) {
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(named)) {
        for (const auto& entry : std::filesystem::directory_iterator(named)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
        std::sort(inputs.begin(), inputs.end());
    } else {
        inputs.push_back(named);
    }
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seed folder or file>...\n", argv[0]);
        return 2;
    }
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, NameTheInput);

    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path named = argv[i];
        if (!std::filesystem::exists(named)) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
        for (const std::filesystem::path& input : InputsOf(named)) {
            std::ifstream file(input, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
            if (!file.good() && !file.eof()) {
                std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
                return 2;
            }
            gCurrentInput = input.string();
            // libFuzzer hands the target a buffer of exactly the input's size;
            // a copy of that size lets a sanitizer see a read past its end.
            std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
            LLVMFuzzerTestOneInput(data.data(), data.size());
            ++runs;
        }
    }
    if (runs == 0) {
        std::fprintf(stderr, "No inputs found.\n");
        return 2;
    }
    std::printf("%zu inputs ran without a broken property.\n", runs);
    return 0;
}
