// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window draws comes from the Tahoma it carries and is rasterised the program's
// way, whatever the desktop would choose: the labels, the bold captions among them, and "Show".
#include "window_fixture.h"

#include "toolkit/button.h"
#include "toolkit/label.h"

#include <QFile>
#include <QFontInfo>
#include <QRawFont>

using namespace Brelun;
using tavix_test::TavixWindow;

namespace {

// The embedded faces' own 'head' tables: the face drawn must be one of them, byte for byte, not
// another font of the same name.
QByteArray headOf(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), 12).fontTable("head");
}

::testing::AssertionResult drawnAsPinned(const QFont &font, const std::vector<QByteArray> &embedded)
{
    if (font.hintingPreference() != QFont::PreferVerticalHinting)
        return ::testing::AssertionFailure() << "hinting " << font.hintingPreference() << ", not vertical only";
    if (!(font.styleStrategy() & QFont::NoSubpixelAntialias))
        return ::testing::AssertionFailure() << "subpixel antialiasing left to the desktop";
    if (font.styleStrategy() & QFont::NoAntialias)
        return ::testing::AssertionFailure() << "not antialiased";
    const QString family = QFontInfo(font).family();
    if (family != QStringLiteral("Tahoma"))
        return ::testing::AssertionFailure() << "drawn in " << family.toStdString();
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    if (std::find(embedded.begin(), embedded.end(), head) == embedded.end())
        return ::testing::AssertionFailure() << "a Tahoma other than the program's own";
    return ::testing::AssertionSuccess();
}

TEST_F(TavixWindow, EveryTextIsTheEmbeddedTahomaHintedVerticallyInGrey)
{
    const std::vector<QByteArray> embedded{headOf(QStringLiteral(":/fonts/tahoma.ttf")),
                                           headOf(QStringLiteral(":/fonts/tahomabd.ttf"))};
    ASSERT_FALSE(embedded[0].isEmpty());
    const QList<TLabel *> labels = window->findChildren<TLabel *>();
    ASSERT_GE(labels.size(), 27) << "the board's cell and ball labels at least";
    for (const TLabel *label : labels)
        EXPECT_TRUE(drawnAsPinned(label->effectiveFont(), embedded)) << label->text().toStdString();
    EXPECT_TRUE(drawnAsPinned(window->Button1->font(), embedded)) << "\"Show\"";
}

} // namespace
