// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "tavix_version.h"

#include "toolkit/phases.h"
#include "access/accessibles.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QResource>

#include <array>

namespace Brelun {

namespace {

// The sizes the executable carries (the packaging draws them at build time).
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : std::array{16, 24, 32, 48, 256}) {
        const QString file = QStringLiteral(":/icons/tavix-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

// Adds a face the program carries. Where the resource holds it uncompressed (on Linux), the
// font database reads it in place: given a file name instead, Qt would copy it once for the
// database and once more for each face it renders. The Windows program carries it compressed,
// so there it is inflated once.
void addEmbeddedFont(const QString &path)
{
    const QResource resource(path);
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    } else {
        QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
    }
}

} // namespace

ApplicationIdentity tavixIdentity()
{
    return {QStringLiteral("tavix"), QStringLiteral("Tavix"), QStringLiteral(TAVIX_VERSION), QStringLiteral("tavix"),
            applicationIcon};
}

void prepareWindow()
{
    // The captions are sized for Tahoma's metrics, so the window carries a metric-compatible
    // Tahoma of its own and looks the same on every machine.
    static const bool prepared = [] {
        addEmbeddedFont(QStringLiteral(":/fonts/tahoma.ttf"));
        addEmbeddedFont(QStringLiteral(":/fonts/tahomabd.ttf"));
        // What takes its text from the platform's style ("Show") takes the same face too, at the
        // style's 12 units, where Windows would give Segoe UI and each Linux desktop its own.
        QFont styleFont(QStringLiteral("Tahoma"));
        styleFont.setPixelSize(12);
        QApplication::setFont(styleFont);
        Toolkit::markPhase("fonts");
        installAccessibility();
        Toolkit::markPhase("accessibility");
        return true;
    }();
    (void)prepared;
}

} // namespace Brelun
