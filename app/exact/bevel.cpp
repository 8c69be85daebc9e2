// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/bevel.h"

#include "exact/devicepixels.h"
#include "exact/opaque.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// How strongly the steepest edge is lit or shaded, as a share of the way to white or black.
constexpr float Strength = 0.55F;

// A running box average of radius r over a line of values: each value becomes the mean of the 2r
// + 1 values around it, the line's ends standing in for values beyond them. The sum is carried
// from value to value, one added and one taken away, in this order; every pass below does its
// float arithmetic exactly so, whichever way it walks.
struct BoxAverage
{
    int radius;
    float scale = 1.0F / static_cast<float>(2 * radius + 1);
};

// Row y of a picture of width x height values, the first and last rows standing in for the rows
// beyond them.
template <typename Value>
Value *clampedRow(Value *values, int y, int width, int height)
{
    return values + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * width;
}

// Along each row, in place. A row is copied first, since its values are read after being
// replaced, with its end values repeated r + 1 times beyond each end.
void rowPass(std::vector<float> &values, int width, int height, BoxAverage box)
{
    const int r = box.radius;
    std::vector<float> line(static_cast<std::size_t>(width + 2 * (r + 1)));
    const auto padded = line.begin() + (r + 1);
    for (int y = 0; y < height; ++y) {
        float *row = values.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::fill(line.begin(), padded, row[0]);
        std::copy(row, row + width, padded);
        std::fill(padded + width, line.end(), row[width - 1]);
        const float *in = &*padded;
        float sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += in[i];
        for (int i = 0; i < width; ++i) {
            row[i] = sum * box.scale;
            sum += in[i + r + 1];
            sum -= in[i - r];
        }
    }
}

// Down each column, in place, walking the rows top to bottom with a sum for every column, so
// that memory is read in its order and the columns add up side by side. A row is replaced before
// it leaves the sums, so the last r + 1 rows as they were are kept aside.
void columnPass(std::vector<float> &values, int width, int height, BoxAverage box)
{
    const int r = box.radius;
    const auto rowAt = [&](int y) { return clampedRow(values.data(), y, width, height); };
    const int kept = r + 1;
    std::vector<float> before(static_cast<std::size_t>(kept) * static_cast<std::size_t>(width));
    const auto keptRow = [&](int y) { return before.data() + static_cast<std::ptrdiff_t>(y % kept) * width; };
    std::vector<float> sums(static_cast<std::size_t>(width), 0.0F);
    for (int i = -r; i <= r; ++i) {
        const float *in = rowAt(i);
        for (int x = 0; x < width; ++x)
            sums[static_cast<std::size_t>(x)] += in[x];
    }
    for (int y = 0; y < height; ++y) {
        float *row = rowAt(y);
        std::copy(row, row + width, keptRow(y));
        for (int x = 0; x < width; ++x)
            row[x] = sums[static_cast<std::size_t>(x)] * box.scale;
        if (y + 1 == height)
            break;
        const float *entering = rowAt(y + r + 1); // below this row, not yet replaced
        const float *leaving = keptRow(std::max(y - r, 0));
        for (int x = 0; x < width; ++x) {
            sums[static_cast<std::size_t>(x)] += entering[x];
            sums[static_cast<std::size_t>(x)] -= leaving[x];
        }
    }
}

// The picture's opacity, softened by two box passes each way (close to a Gaussian).
std::vector<float> softenedAlpha(const QImage &image, int radius)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (alpha.empty())
        return alpha; // no pixels, and so no rows or columns to soften
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y * w + x)] = static_cast<float>(qAlpha(row[x])) / 255.0F;
    }
    const BoxAverage box{radius};
    for (int pass = 0; pass < 2; ++pass) {
        rowPass(alpha, w, h, box);
        columnPass(alpha, w, h, box);
    }
    return alpha;
}

// The light that falls on the picture's edges, as a layer to lay over it: white where an edge
// faces the light, black where it faces away, as opaque as the edge is steep, clear elsewhere.
// Laid over an opaque pixel it moves the colour toward white or black by that share.
QImage edgeLight(const QImage &image, qreal radiusInPixels, qreal directionDegrees)
{
    const int radius = std::max(1, static_cast<int>(std::lround(radiusInPixels / 2)));
    const int w = image.width();
    const int h = image.height();
    const std::vector<float> alpha = softenedAlpha(image, radius);
    const auto softenedRow = [&](int y) { return clampedRow(alpha.data(), y, w, h); };
    // The light comes from the given direction, counted clockwise from the left, so 45 degrees
    // lights the upper left edges. An edge faces the light where the opacity rises away from it.
    const qreal angle = directionDegrees * std::numbers::pi / 180;
    const float lx = static_cast<float>(std::cos(angle));
    const float ly = static_cast<float>(std::sin(angle));
    const float gain = Strength * static_cast<float>(radiusInPixels);
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(image.devicePixelRatio()); // it must cover the picture pixel for pixel
    layer.fill(Qt::transparent);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(layer.scanLine(y));
        const float *above = softenedRow(y - 1);
        const float *level = softenedRow(y);
        const float *below = softenedRow(y + 1);
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            const float gx = (level[std::min(x + 1, w - 1)] - level[std::max(x - 1, 0)]) / 2;
            const float gy = (below[x] - above[x]) / 2;
            const float light = std::clamp((gx * lx + gy * ly) * gain, -Strength, Strength);
            // Only as much as the picture itself covers the pixel, so clear areas stay clear.
            // Rounded half away from zero, as std::lround does: the float and a half are exact
            // in a double, so the sum is never rounded before it is cut.
            const int share = std::clamp(
                static_cast<int>(static_cast<double>(std::abs(light) * static_cast<float>(a)) + 0.5), 0, 255);
            const int white = light > 0 ? share : 0;
            out[x] = qRgba(white, white, white, share);
        }
    }
    return layer;
}

// Where every child of the widget lies and whether it shows, in the tree's order: the opacity
// of what the children paint follows these outlines.
std::vector<QRect> outlinesOf(const QWidget *widget)
{
    std::vector<QRect> outlines;
    for (const QWidget *child : widget->findChildren<QWidget *>())
        outlines.push_back(child->isHidden() ? QRect() : child->geometry());
    return outlines;
}

// The opacity of what the shapes inside the widget paint, in a picture whose pixels are the
// device's own: pixels in size, starting at the device pixel that holds the widget's top left,
// the shapes drawn that far within it. Qt's picture of a widget starts at a whole logical point,
// which at a fractional scale can lie inside a device pixel; a light worked out from it would
// fall on a side of that pixel that the window's own edges, snapped to device pixels, do not
// take. The shapes paint here as they paint on the window, in the same order; text, which stands
// on them, adds no opacity.
QImage shapesOnDevicePixels(const QWidget *widget, QPointF within, QSize pixels, qreal scale)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    onImage.translate(within / scale);
    for (const QWidget *child : widget->findChildren<const QWidget *>()) {
        const auto *body = qobject_cast<const OpaqueBody *>(child);
        if (body == nullptr || !child->isVisibleTo(widget) || !body->paints())
            continue;
        onImage.save();
        onImage.translate(QPointF(child->mapTo(widget, QPoint(0, 0))));
        body->paintOn(onImage);
        onImage.restore();
    }
    return image;
}

} // namespace

TBevelEffect::TBevelEffect(QWidget *owner)
    : QObject(owner)
{
}

QWidget *TBevelEffect::owner() const
{
    return qobject_cast<QWidget *>(parent());
}

void TBevelEffect::setDirection(qreal degrees)
{
    m_direction = degrees;
    if (QWidget *widget = owner())
        widget->update();
}

void TBevelEffect::setSize(qreal units)
{
    m_size = units;
    if (QWidget *widget = owner())
        widget->update();
}

void TBevelEffect::setEnabled(bool on)
{
    m_enabled = on;
    if (QWidget *widget = owner())
        widget->update();
}

TBevelEffect *TBevelEffect::over(const QWidget *control)
{
    for (const QWidget *holder = control->parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
        if (auto *bevel = holder->findChild<TBevelEffect *>(QString(), Qt::FindDirectChildrenOnly))
            return bevel;
    }
    return nullptr;
}

// The light for the owner whose top left lies that far within its first device pixel.
const QImage &TBevelEffect::light(const QWidget *owner, QPointF within, qreal scale)
{
    Key key{.pixels = QRectF(within, QSizeF(owner->size()) * scale).toAlignedRect().size(),
            .within = within,
            .scale = scale,
            .size = m_size,
            .direction = m_direction,
            .outlines = outlinesOf(owner)};
    if (key != m_key) {
        // The light is in device pixels, so the softening follows the display's scale.
        m_light = edgeLight(shapesOnDevicePixels(owner, within, key.pixels, scale), m_size * scale, m_direction);
        m_key = std::move(key);
    }
    return m_light;
}

void TBevelEffect::lightUp(QPainter &painter, const QWidget *control)
{
    QWidget *holder = owner();
    if (!m_enabled || holder == nullptr)
        return;
    // On a painter that turns or stretches (a picture of the window drawn at another shape) there
    // are no device pixels to keep a light on.
    const QTransform toDevice = Toolkit::toPicturePixels(painter);
    if (toDevice.type() > QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), toDevice.m22()))
        return;
    const QPointF topLeft = toDevice.map(-QPointF(control->mapTo(holder, QPoint(0, 0))));
    const QPointF pixel(Toolkit::pixelHolding(topLeft.x()), Toolkit::pixelHolding(topLeft.y()));
    const QImage &layer = light(holder, topLeft - pixel, toDevice.m11());
    // The layer's pixels are the device's own: laid at the logical point of its first pixel, it
    // covers them one for one.
    painter.drawImage(toDevice.inverted().map(pixel), layer);
}
