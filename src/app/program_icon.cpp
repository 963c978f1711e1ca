#include "app/program_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace quorvex {

QIcon ProgramIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    // The folder holds the PNGs alone: a name filter would compile a regular
    // expression, which costs more at start than the whole listing.
    for (const QString& name : folder.entryList(QDir::Files)) {
        QImageReader reader(folder.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace quorvex
