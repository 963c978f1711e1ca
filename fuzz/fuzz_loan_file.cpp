// The loan file's reader and writer over any file text.
//
// Input: the file's text.
//
// Properties: reading answers with a loan or a reason, never throws; a reason
// that names a line names one the text has; what is read, written and read
// again is the same loan, header and subsequent terms included; writing what
// was read again gives the same bytes; the text written is always within the
// size the reader takes for a file that small.

#include <cstdint>
#include <string>
#include <string_view>

#include "amortization/loan_file.h"
#include "fuzz_support.h"

using namespace quorvex::amortization;
using namespace quorvex::fuzz;

namespace {

// The line a reason names ("line 7: ..."), 0 when it names none.
std::size_t NamedLine(std::string_view reason) {
    if (!reason.starts_with("line "))
        return 0;
    std::size_t line = 0;
    for (std::size_t i = 5; i < reason.size() && reason[i] >= '0' && reason[i] <= '9'; ++i)
        line = line * 10 + static_cast<std::size_t>(reason[i] - '0');
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const LoanFileRead read = ParseLoanFile(text);
    if (!read.ok) {
        Require(!read.error.empty(), "a refused file has a reason");
        const std::size_t line = NamedLine(read.error);
        Require(line <= Lines(text).size(), "a reason names a line the file has", read.error);
        return 0;
    }

    const std::string written = LoanFileText(read.file);
    const LoanFileRead again = ParseLoanFile(written);
    Require(again.ok, "a loan written is read back", again.error);
    Require(again.file == read.file, "a loan read, written and read again is the same",
            Quoted(written));
    Require(LoanFileText(again.file) == written, "a loan written again gives the same bytes");
    // Escaping at most quadruples a value ("\x01"), and the reader took the
    // input whole: so the written file of anything small stays readable.
    Require(size > kMaxLoanFileBytes / 4 || written.size() <= kMaxLoanFileBytes,
            "a loan read from a small file is written within the size the reader takes");
    return 0;
}
