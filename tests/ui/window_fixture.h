// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

// The real window, built the way the application builds it, on Qt's offscreen platform.
#include "support/screen_table.h" // the places and colours it is expected to show
#include "support/tavix_window.h"

#include "game/state.h"
#include "ui/tavix.h"

#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace tavix_test {

// Where a widget stands in the window's client area, in whole logical units.
inline QRect onScreen(const QWidget *widget, const QWidget *window)
{
    return {widget->mapTo(window, QPoint()), widget->size()};
}

// A control's place in logical units, fractions kept, relative to the window's client area.
inline QRectF boundsOnScreen(const TControl *control, const QWidget *window)
{
    return control->bounds().translated(QPointF(control->parentWidget()->mapTo(window, QPoint())));
}

// The widgets among an object's children, in child order (the order they are painted in).
inline std::vector<const QWidget *> childWidgets(const QObject *parent)
{
    std::vector<const QWidget *> widgets;
    for (const QObject *child : parent->children()) {
        if (const auto *widget = qobject_cast<const QWidget *>(child))
            widgets.push_back(widget);
    }
    return widgets;
}

// A colour written as the layout writes it, for readable failures.
inline std::string argb(QRgb color)
{
    return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper().prepend(QLatin1String("$")).toStdString();
}

// The largest difference in any channel between two colours.
inline int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pixel at (x, y) is the expected colour, within tolerance in every channel.
inline ::testing::AssertionResult pixelIs(const QImage &image, int x, int y, QRgb expected, int tolerance = 0)
{
    const QRgb actual = image.pixel(x, y);
    if (colourDistance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << argb(actual) << ", expected "
                                         << argb(expected) << " within " << tolerance;
}

// A control's painted box in device pixels, read off the picture along a row and a column
// through it: from the first to the last pixel that differs from what lies around it.
inline QRect paintedBox(const QImage &picture, QPointF rowAt, QPointF columnAt, QRectF around, QRgb background,
                        qreal scale)
{
    const auto differs = [&](int x, int y) { return colourDistance(picture.pixel(x, y), background) > 6; };
    const int row = int(rowAt.y() * scale);
    const int column = int(columnAt.x() * scale);
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = int(around.left() * scale); x < int(around.right() * scale); ++x) {
        if (differs(x, row)) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    for (int y = int(around.top() * scale); y < int(around.bottom() * scale); ++y) {
        if (differs(column, y)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The device pixels just inside and just outside each edge of a box, on its middle lines.
struct EdgePress
{
    const char *edge;
    QPoint inside;
    QPoint outside;
};

inline std::array<EdgePress, 4> edgePresses(const QRect &box)
{
    const QPoint middle = box.center();
    return {EdgePress{"left", {box.left(), middle.y()}, {box.left() - 1, middle.y()}},
            EdgePress{"right", {box.right(), middle.y()}, {box.right() + 1, middle.y()}},
            EdgePress{"top", {middle.x() - 4, box.top()}, {middle.x() - 4, box.top() - 1}},
            EdgePress{"bottom", {middle.x() - 4, box.bottom()}, {middle.x() - 4, box.bottom() + 1}}};
}

class TavixWindow : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(tavix.show()); }

    // A left click as the player makes it: through the window, at a point of its client area.
    void clickAt(QPoint point) const
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // Resizes the window as its frame would and waits until the new size has been laid out.
    void resizeTo(int width, int height) const
    {
        window->resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == width && window->height() == height; }));
        QCoreApplication::processEvents();
    }

    QImage picture() const { return window->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    QRect at(const QWidget *widget) const { return onScreen(widget, window); }

    GameWindow tavix;
    Brelun::TTavix *window = tavix.get();
};

} // namespace tavix_test
