#pragma once
// The loan file (.qloan): every input of the Amortization Tables window, saved
// so that the loan can be opened again and shows the same schedule. The texts
// are kept as the window holds them, so opening a file fills the window as if
// the user had typed it. The figures and the date are kept in the United States
// forms whatever the user's forms are: in other forms they are rewritten on the
// way into the file, and back into the window's forms when it is opened.
//
// The format, UTF-8 text with lines ending in LF (CR LF is read too):
//
//   quorvex-loan 1
//   header=Smith mortgage\nFirst National Bank
//   due=end
//   term=monthly
//   rate=6.5
//   principal=250,000
//   payments=360
//   payment=1,580.17
//   first-payment-date=2/1/2027
//   subsequent-1-payments=
//   subsequent-1-rate=
//   subsequent-1-payment=
//   ... and so on to subsequent-6-payment
//
// The first line is the marker with the format's version. Every key appears
// exactly once, in any order; empty lines and lines starting with "#" are
// skipped. A value is the text after the first "=", with "\\" for a backslash,
// "\n" a line break, "\r" a carriage return, "\t" a tab and "\xHH" any other
// control character; only the header may hold line breaks and tabs. `due` is
// "end" or "beginning", `term` one of "monthly", "quarterly", "annual" and
// "biweekly". The figures (rate, principal, payments, payment and the cells of
// the subsequent terms) may be empty or hold the characters of figures
// (digits, ".", ",", "+", "-", "$", "(", ")", "E", "e" and blanks), and must
// not be beyond the range of numbers. A file the reader does not accept opens
// nothing: the reason names the line, or the key that is missing.

#include <cstddef>
#include <string>
#include <string_view>

#include "amortization/loan.h"

namespace quorvex::amortization {

// The first line's words before the version, and the version this build writes
// and reads.
inline constexpr std::string_view kLoanFileMarker = "quorvex-loan";
inline constexpr int kLoanFileVersion = 1;
// The largest loan file read: far above any the window writes (a long header
// is a few KB), far below a file that would strain the memory.
inline constexpr std::size_t kMaxLoanFileBytes = 64 * 1024;

// The window's inputs: the loan the commands read and the report's header.
struct LoanFile {
    std::string header;
    Loan loan;

    bool operator==(const LoanFile& other) const;
};

// The file's text for the loan, byte for byte the same for the same inputs.
// The texts are written in the United States forms: a loan in other forms has
// its figures and date rewritten (LoanInForms), so the file reads the same on
// every machine.
std::string LoanFileText(const LoanFile& file);

struct LoanFileRead {
    bool ok = true;
    std::string error;  // the reason when !ok, without a final period
    LoanFile file;
};

// The loan a file's text holds, in the United States forms; a text the format
// does not allow fails with the reason ("line 5: rate \"abc\" is not a figure").
LoanFileRead ParseLoanFile(std::string_view text);

// Reads and parses the file at `path`; a missing, unreadable, binary or too
// large file is a failure with the reason.
LoanFileRead ReadLoanFile(const std::string& path);

// Whether a file's first bytes are those of a loan file, whatever its name.
bool StartsAsLoanFile(std::string_view firstBytes);

// The message for a loan that could not be opened: "The loan could not be read
// from plan.qloan: line 5: rate \"abc\" is not a figure."
std::string LoanReadFailureText(std::string_view path, std::string_view reason);

}  // namespace quorvex::amortization
