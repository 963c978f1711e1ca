/*
 * Adds a default extension to a chosen path, and writes text to a file, asking before replacing
 * one that exists and reporting a failed write through the platform's message box.
 */
#include "widgets/text_file_save.h"

#include <QFileInfo>

#include "core/safe_file.h"
#include "widgets/platform.h"

namespace quorvex {

QString WithDefaultExtension(const QString& path, const QString& extension) {
    // suffix looks only at the file name, so "/a.b/loan" has none and becomes "/a.b/loan.csv".
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

bool SaveTextFile(Platform& platform, const QString& path, std::string_view contents,
                  const QString& what) {
    // Any answer but OK, including closing the box, stops here and nothing is written.
    if (QFileInfo::exists(path) &&
        platform.ShowMessage(kOverwriteQuestion, kOverwriteTitle, MessageIcon::Exclamation,
                             MessageButtons::OkCancel) != MessageAnswer::Ok)
        return false;
    const FileResult saved = ReplaceFileSafely(path.toStdString(), contents);
    // The error text from ReplaceFileSafely is shown as the reason, after the name and path.
    if (!saved.ok) {
        platform.ShowMessage(QStringLiteral("%1 could not be saved to %2: %3.")
                                 .arg(what, path, QString::fromStdString(saved.error)),
                             {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace quorvex
