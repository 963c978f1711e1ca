#pragma once
// Reading a loan file for a window: the one place where a loan file that
// cannot be read is told to the user, whether it was chosen in the
// Amortization Tables window, given on the command line or dropped on the
// main window.

#include <QString>
#include <optional>

#include "amortization/loan_file.h"

namespace quorvex {

class Platform;

// The file dialogs' filter for loan files.
inline const QString kLoanFileFilter = QStringLiteral("Loan files (*.qloan)");

// The loan in the file; nothing, after a message naming the file and the
// reason, when it cannot be read.
std::optional<amortization::LoanFile> ReadLoanFileOrTell(Platform& platform, const QString& path);

// Whether a file is to be opened as a loan: its name ends in ".qloan" (any
// letter case), or its first line is a loan file's marker.
bool IsLoanFile(const QString& path);

}  // namespace quorvex
