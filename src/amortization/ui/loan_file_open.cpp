/*
 * Sits between the loan file reader and the windows. ReadLoanFileOrTell turns a failed read into
 * an exclamation message and an empty result. IsLoanFile accepts a path by its suffix first, and
 * only otherwise opens a plain file to test its first 32 bytes for the loan marker.
 */
#include "amortization/ui/loan_file_open.h"

#include <QFile>
#include <QFileInfo>

#include "widgets/platform.h"

namespace quorvex {

std::optional<amortization::LoanFile> ReadLoanFileOrTell(Platform& platform, const QString& path) {
    const amortization::LoanFileRead read = amortization::ReadLoanFile(path.toStdString());
    if (!read.ok) {
        platform.ShowMessage(QString::fromStdString(
                                 amortization::LoanReadFailureText(path.toStdString(), read.error)),
                             {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return std::nullopt;
    }
    return read.file;
}

bool IsLoanFile(const QString& path) {
    if (QFileInfo(path).suffix().compare(QStringLiteral("qloan"), Qt::CaseInsensitive) == 0)
        return true;
    QFile file(path);
    // Only a plain file is looked into: a pipe could keep the read waiting.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return amortization::StartsAsLoanFile(file.read(32).toStdString());
}

}  // namespace quorvex
