#pragma once
// The one line that Help, TechInfo shows: the program's name, version and date.

#include <QString>

namespace quorvex {

// The title of the TechInfo message box.
inline const QString kTechInfoTitle = QStringLiteral("TechInfo");

// "Application Quorvex v4.2 (18-Apr-97)" from "Quorvex v4.2" and "(18-Apr-97)".
inline QString TechInfoText(const QString& versionText, const QString& versionDate) {
    return QStringLiteral("Application ") + versionText + QLatin1Char(' ') + versionDate;
}

}  // namespace quorvex
