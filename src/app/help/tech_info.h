#pragma once
// The one line that Help, TechInfo shows: the program's name, version and date.

#include <QString>

namespace quorvex {

// The title of the TechInfo message box.
inline const QString kTechInfoTitle = QStringLiteral("TechInfo");

// "Application ", the version text ("Quorvex v" and the build's version,
// app/version.h), a blank and the version date.
inline QString TechInfoText(const QString& versionText, const QString& versionDate) {
    return QStringLiteral("Application ") + versionText + QLatin1Char(' ') + versionDate;
}

}  // namespace quorvex
