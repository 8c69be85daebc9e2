// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bevel.h"

#include "toolkit/scaleddown.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// How strongly the steepest edge is lit or shaded, as a share of the way to white or black.
constexpr float Strength = 0.55F;

// One pass of a running box average along rows (step 1) or columns (step width).
void boxPass(std::vector<float> &values, int width, int height, int radius, bool alongRows)
{
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        float *first = values.data() + (alongRows ? l * width : l);
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = first[i * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
        const float scale = 1.0F / static_cast<float>(2 * radius + 1);
        for (int i = 0; i < length; ++i) {
            first[i * step] = sum * scale;
            sum += line[static_cast<std::size_t>(std::min(i + radius + 1, length - 1))];
            sum -= line[static_cast<std::size_t>(std::max(i - radius, 0))];
        }
    }
}

// The picture's opacity, softened by two box passes each way (close to a Gaussian).
std::vector<float> softenedAlpha(const QImage &image, int radius)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y * w + x)] = static_cast<float>(qAlpha(row[x])) / 255.0F;
    }
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(alpha, w, h, radius, true);
        boxPass(alpha, w, h, radius, false);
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
    const auto at = [&](int x, int y) {
        return alpha[static_cast<std::size_t>(std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1))];
    };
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
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            const float gx = (at(x + 1, y) - at(x - 1, y)) / 2;
            const float gy = (at(x, y + 1) - at(x, y - 1)) / 2;
            const float light = std::clamp((gx * lx + gy * ly) * gain, -Strength, Strength);
            // Only as much as the picture itself covers the pixel, so clear areas stay clear.
            const int share =
                std::clamp(static_cast<int>(std::lround(std::abs(light) * static_cast<float>(a))), 0, 255);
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

// The widget drawn into a picture whose pixels are the device's own: pixels in size, starting at
// the device pixel that holds the widget's top left, the widget drawn that far within it. Qt's
// picture of a widget starts at a whole logical point, which at a fractional scale can lie
// inside a device pixel; a light worked out from it would fall on a side of that pixel that
// the window's own edges, snapped to device pixels, do not take.
QImage onDevicePixels(QWidget *source, QPointF within, QSize pixels, qreal scale)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    onImage.translate(within / scale);
    source->render(&onImage, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Draws pictures whose pixels are the device's own at a logical point, with no world transform.
void layOver(QPainter *painter, QPointF at, std::initializer_list<QImage> pictures)
{
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    for (const QImage &picture : pictures)
        painter->drawImage(at, picture);
    painter->setWorldTransform(restore);
}

// The part of the widget that this paint covers, in its coordinates. What the painter draws is
// clipped to the part of the window being repainted (the engine's system clip, in device
// pixels); the children outside it need no painting. A unit around it spares rounding.
QRect partBeingPainted(QPainter *painter, const QWidget *source)
{
    const QRegion deviceClip = painter->paintEngine()->systemClip();
    if (deviceClip.isEmpty())
        return source->rect();
    const QRectF part = painter->deviceTransform().inverted().mapRect(QRectF(deviceClip.boundingRect()));
    return part.toAlignedRect().adjusted(-1, -1, 1, 1) & source->rect();
}

} // namespace

TBevelEffect::TBevelEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void TBevelEffect::setDirection(qreal degrees)
{
    m_direction = degrees;
    update();
}

void TBevelEffect::setSize(qreal units)
{
    m_size = units;
    update();
}

QWidget *TBevelEffect::sourceWidget()
{
    if (m_source != nullptr && m_source->graphicsEffect() == this)
        return m_source;
    // Qt tells an effect nothing of the widget it draws; it is the one among its owner's that
    // carries this effect.
    m_source = nullptr;
    auto *owner = qobject_cast<QWidget *>(parent());
    if (owner == nullptr)
        return nullptr;
    if (owner->graphicsEffect() == this)
        return m_source = owner;
    const QList<QWidget *> widgets = owner->findChildren<QWidget *>();
    const auto found =
        std::find_if(widgets.begin(), widgets.end(), [this](const QWidget *w) { return w->graphicsEffect() == this; });
    return m_source = found != widgets.end() ? *found : nullptr;
}

// The light for the widget as the painter is about to draw it, and the logical point to lay it
// at with no world transform. The painter only moves: it draws on the device's pixels.
QImage TBevelEffect::lightFor(QPainter *painter, QWidget *source, QPointF &at)
{
    const qreal scale = painter->device()->devicePixelRatioF();
    const QPointF topLeft = painter->worldTransform().map(QPointF(0, 0)) * scale;
    const QPointF pixel(std::floor(topLeft.x() + 1e-6), std::floor(topLeft.y() + 1e-6));
    const QPointF within = topLeft - pixel;
    at = pixel / scale;
    Key key{.pixels = QRectF(within, QSizeF(source->size()) * scale).toAlignedRect().size(),
            .within = within,
            .scale = scale,
            .size = m_size,
            .direction = m_direction,
            .outlines = outlinesOf(source)};
    if (key != m_key) {
        // The light is in device pixels, so the softening follows the display's scale.
        m_light = edgeLight(onDevicePixels(source, within, key.pixels, scale), m_size * scale, m_direction);
        m_key = std::move(key);
    }
    return m_light;
}

void TBevelEffect::draw(QPainter *painter)
{
    if (ScaledDown::leavesPaintingToForm(painter->device()))
        return;
    QWidget *source = sourceWidget();
    if (source == nullptr || painter->worldTransform().type() > QTransform::TxTranslate) {
        // Without the widget, or on a painter that scales or turns (a picture of the window
        // drawn at another size), there are no device pixels to keep a light on: Qt's own
        // picture of the widget is drawn, lit afresh.
        QPoint offset;
        const QImage image = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qreal radius = m_size * painter->device()->devicePixelRatioF();
        layOver(painter, offset, {image, edgeLight(image, radius, m_direction)});
        return;
    }
    QPointF at;
    const QImage light = lightFor(painter, source, at);
    // The widget and its children paint straight onto the device, as they do with no effect.
    // Drawn through this painter, they leave its clip and state as they were for the light.
    const QRect part = partBeingPainted(painter, source);
    if (!part.isEmpty())
        source->render(painter, part.topLeft(), part, QWidget::DrawChildren);
    layOver(painter, at, {light});
}
