#pragma once
// Saving a text the program wrote to a file the user chose: the question before
// replacing a file that exists, the safe replacement (see ReplaceFileSafely),
// and a message naming the file and the reason when it fails.

#include <QString>
#include <string_view>

namespace quorvex {

class Platform;

// The message box title and text of the overwrite question.
inline const QString kOverwriteTitle = QStringLiteral("Please Note");
inline const QString kOverwriteQuestion =
    QStringLiteral("File already exists.  OK to over-write existing file?");

// The save dialog's filter for comma-separated values files.
inline const QString kCsvFileFilter = QStringLiteral("CSV files (*.csv)");

// `path` with `.extension` added when its file name has no extension of its
// own: "/a/loan" gives "/a/loan.csv", "/a/loan.txt" stays.
QString WithDefaultExtension(const QString& path, const QString& extension);

// Writes `contents` to `path`, asking first when the file exists. Returns
// whether the file was written; when the user declined, nothing is shown, and
// when writing failed the message "<what> could not be saved to <path>:
// <reason>." (what: "The table") was shown and any old file is as it was.
bool SaveTextFile(Platform& platform, const QString& path, std::string_view contents,
                  const QString& what);

}  // namespace quorvex
