// SPDX-License-Identifier: MIT
#include "ui/png_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ui::detail {

namespace {

QByteArray encodePng(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        png.clear();
    }
    return png;
}

// A new or regular file: through a temporary file renamed over it once complete.
QString replaceFile(const QByteArray& png, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(png) != png.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    return file.commit() ? QString() : file.errorString();
}

// A device or a pipe cannot be renamed over: it is written in place, every byte checked.
QString writeInPlace(const QByteArray& png, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (file.write(png) != png.size()) {
        return file.errorString();
    }
    return QString();
}

} // namespace

QString writePngFile(const QImage& image, const QString& path) {
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) {
        return QStringLiteral("the picture cannot be encoded");
    }
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return writeInPlace(png, path);
    }
    return replaceFile(png, path);
}

} // namespace ui::detail
