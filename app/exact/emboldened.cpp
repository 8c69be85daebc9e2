// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/emboldened.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// Tahoma's regular stems are about 0.09 em wide, its bold's about 0.16 em: thickening adds the
// difference to every vertical stem.
constexpr qreal StemGrowth = 0.07;
// Bold faces thicken their horizontal strokes less than their stems; that also keeps the
// lower-case and the capitals close to their regular heights.
constexpr qreal HorizontalShare = 0.5;
// How far a sharp corner may reach out, in widths of the pen (a side grows by half a width): the
// points of x and v stay as short as a bold face's, and a text that starts with x is not drawn
// further left than one that ends with o.
constexpr qreal MiterLimit = 0.75;

QRawFont regularFace(const QFont &font)
{
    QFont regular = font;
    regular.setWeight(QFont::Normal);
    return QRawFont::fromFont(regular);
}

// A face that is the regular face under another name has the regular face's glyphs, and their
// ink is no wider: a real bold face's stems and bowls are far wider.
bool sameOutlines(const QRawFont &face, const QRawFont &regular)
{
    constexpr qreal Tolerance = 1.05;
    const QString probe = QStringLiteral("lo");
    const QList<quint32> glyphs = face.glyphIndexesForString(probe);
    if (glyphs != regular.glyphIndexesForString(probe) || glyphs.contains(0))
        return false;
    return std::all_of(glyphs.cbegin(), glyphs.cend(), [&](quint32 glyph) {
        return face.pathForGlyph(glyph).boundingRect().width() <=
               Tolerance * regular.pathForGlyph(glyph).boundingRect().width();
    });
}

// drawText's vertical place of the block of lines: their heights, whole-pixel tops, leading between.
qreal blockTop(const QTextLayout &layout, const QRectF &box, int flags)
{
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    const qreal height = last.y() + last.height();
    if (flags & Qt::AlignBottom)
        return box.top() + box.height() - height;
    if (flags & Qt::AlignVCenter)
        return box.top() + (box.height() - height) / 2;
    return box.top();
}

// Lays the text out in lines as drawText does: wrapped to the box's width only when asked.
void layOut(QTextLayout &layout, const TextToDraw &text, int flags)
{
    QTextOption option;
    option.setTextDirection(text.direction);
    const bool wrap = flags & Qt::TextWordWrap;
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal lineWidth = wrap ? std::max<qreal>(0, text.box.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(text.font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

// Where drawText puts a line's left end, relative to the box's left edge.
qreal lineLeft(const QTextLine &line, const QRectF &box, int flags)
{
    if (flags & Qt::AlignRight)
        return box.width() - line.horizontalAdvance();
    if (flags & Qt::AlignHCenter)
        return (box.width() - line.horizontalAdvance()) / 2;
    return 0;
}

qreal cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - b.x() * a.y();
}

// Twice the signed area of a path's polygon, its control points taken as corners: its sign says
// which way its contours run, and its size which of two nested contours is the outer one.
qreal signedArea(const QPainterPath &path)
{
    qreal area = 0;
    QPointF start;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        area += cross(last, element.isMoveTo() ? start : QPointF(element));
        if (element.isMoveTo())
            start = element;
        last = element;
    }
    return area + cross(last, start);
}

// Each contour of a path as a path of its own, in the path's order.
std::vector<QPainterPath> contoursOf(const QPainterPath &path)
{
    std::vector<QPainterPath> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo() || contours.empty()) {
            contours.emplace_back().moveTo(element);
        } else if (element.isLineTo()) {
            contours.back().lineTo(element);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            contours.back().cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    return contours;
}

// The band that a pen as wide as the growth draws along the glyph's outline, taken where the
// glyph is stretched upright so that its horizontal strokes grow by their share only. A mitred
// corner is cut where it would reach too far.
QPainterPath strokeOf(const QPainterPath &glyph, qreal growth)
{
    const QTransform upright = QTransform::fromScale(1, 1 / HorizontalShare);
    QPainterPathStroker pen;
    pen.setWidth(growth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(MiterLimit);
    return upright.inverted().map(pen.createStroke(upright.map(glyph)));
}

// Of the two sides that the stroker draws along each closed contour, one after the other in the
// contours' order, the side away from the ink: the larger for an outer contour, the smaller for
// a counter. These sides alone are the grown outline.
QPainterPath outerSides(const std::vector<QPainterPath> &contours, const std::vector<QPainterPath> &sides)
{
    QPainterPath grown;
    grown.setFillRule(Qt::WindingFill);
    qreal inked = 0; // which way outer contours run: they outweigh the counters
    for (const QPainterPath &contour : contours)
        inked += signedArea(contour);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const bool outer = (signedArea(contours[i]) > 0) == (inked > 0);
        const bool firstIsLarger = std::abs(signedArea(sides[2 * i])) > std::abs(signedArea(sides[2 * i + 1]));
        grown.addPath(sides[2 * i + (firstIsLarger == outer ? 0 : 1)]);
    }
    return grown;
}

// The glyph's outline grown outwards by half the growth on each side: across by the stems'
// growth, up and down by the horizontal strokes'. Only the band's outer sides make the outline,
// so that each edge pixel is covered once: the glyph filled together with its band would count
// twice where the glyph's edge and the band's share a pixel, and draw every edge too heavy.
QPainterPath thickened(const QPainterPath &glyph, qreal growth)
{
    if (growth <= 0)
        return glyph;
    const QPainterPath band = strokeOf(glyph, growth);
    const std::vector<QPainterPath> contours = contoursOf(glyph);
    const std::vector<QPainterPath> sides = contoursOf(band);
    if (sides.size() == 2 * contours.size())
        return outerSides(contours, sides);
    // Not two sides to a contour: the glyph and its band in one path, edges a little heavy, the
    // glyph turned to run as the band does so that neither cancels the other where they overlap.
    QPainterPath grown = signedArea(glyph) * signedArea(band) < 0 ? glyph.toReversed() : glyph;
    grown.setFillRule(Qt::WindingFill);
    grown.addPath(band);
    return grown;
}

// A glyph's outline grown by the growth, kept: the same letters come back from text to text (the
// digits of the bets, the t's of "Start Lotto"), and growing an outline is the costly part of
// drawing bold text. A face is one size of one font, so the key holds all that the outline
// depends on. The store is emptied when it grows past what a window's texts need, and when the
// application ends: it holds the faces, which must go while their font engines can still be let go.
struct GlyphKey
{
    QRawFont face;
    quint32 glyph;
    qreal growth;
    bool operator==(const GlyphKey &) const = default;
};

struct GlyphKeyHash
{
    std::size_t operator()(const GlyphKey &key) const { return qHashMulti(0, key.face, key.glyph, key.growth); }
};

// The store and whether the running application will empty it when it ends.
std::unordered_map<GlyphKey, QPainterPath, GlyphKeyHash> grownGlyphs;
bool emptiedWithTheApplication = false;

void emptyGrownGlyphs()
{
    grownGlyphs.clear();
    emptiedWithTheApplication = false;
}

const QPainterPath &thickenedGlyph(const QRawFont &face, quint32 glyph, qreal growth)
{
    constexpr std::size_t MostKept = 1024;
    GlyphKey key{face, glyph, growth};
    if (const auto found = grownGlyphs.find(key); found != grownGlyphs.end())
        return found->second;
    if (grownGlyphs.size() >= MostKept)
        grownGlyphs.clear();
    if (!emptiedWithTheApplication) {
        qAddPostRoutine(emptyGrownGlyphs);
        emptiedWithTheApplication = true;
    }
    return grownGlyphs.emplace(std::move(key), thickened(face.pathForGlyph(glyph), growth)).first->second;
}

// The run's outlines at its place, thickened by the growth. Where they are the regular face's (a
// run may fall back to another family), each glyph moves right by half of what its advance
// gained, so that its ink stands in the middle of the wider advance.
void addRun(QPainterPath &glyphs, const QGlyphRun &run, QPointF origin, const QRawFont &regular, qreal growth)
{
    const QRawFont face = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> wide = face.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    const QList<QPointF> own = regular.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    const bool narrow =
        face.familyName() == regular.familyName() && wide.size() == indexes.size() && own.size() == indexes.size();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const qreal centring = narrow ? (wide[i].x() - own[i].x()) / 2 : 0;
        const QPainterPath &glyph = thickenedGlyph(face, indexes[i], growth);
        glyphs.addPath(glyph.translated(origin + positions[i] + QPointF(centring, 0)));
    }
}

} // namespace

// Regular text asks for nothing its face could lack, and costs no look at the face. A face is
// looked at once, at the first size asked for, and the answer holds for all: a glyph's path is
// its outline as designed, scaled, with no hinting, so the comparison is the same at any size,
// and it is made with the faces that the text is drawn with, so that no other size is loaded.
// The face that a font resolves to is part of the key, as fonts added later may change it.
qreal missingBoldness(const QFont &font)
{
    if (font.weight() <= QFont::Normal)
        return 0;
    static QHash<QString, qreal> known;
    QFont anySize = font;
    anySize.setPixelSize(1);
    const QFontInfo resolved(font);
    const QString key = anySize.key() + QLatin1Char('/') + resolved.family() + QLatin1Char('/') + resolved.styleName();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QRawFont face = QRawFont::fromFont(font);
    const QRawFont regular = regularFace(font);
    qreal missing = 0;
    if (face.isValid() && regular.isValid() && face.weight() > regular.weight() && sameOutlines(face, regular))
        missing = qreal(face.weight() - regular.weight()) / (QFont::Bold - QFont::Normal);
    known.insert(key, missing);
    return missing;
}

void EmboldenedText::draw(QPainter &painter, const TextToDraw &text, qreal boldness, const QColor &colour)
{
    if (!(text == m_text && boldness == m_boldness))
        build(text, boldness);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!(text.flags & Qt::TextDontClip))
        painter.setClipRect(text.box, Qt::IntersectClip);
    painter.fillPath(m_glyphs, colour);
    painter.restore();
}

void EmboldenedText::build(const TextToDraw &text, qreal boldness)
{
    m_text = text;
    m_boldness = boldness;
    m_glyphs = {};
    m_glyphs.setFillRule(Qt::WindingFill); // glyphs that touch stay filled where they overlap
    const int flags = int(QStyle::visualAlignment(text.direction, Qt::Alignment(text.flags)));
    QTextLayout layout(text.text, text.font);
    layOut(layout, text, flags);
    if (layout.lineCount() == 0)
        return;
    const QRawFont regular = regularFace(text.font);
    const qreal growth = StemGrowth * boldness * QFontInfo(text.font).pixelSize();
    const qreal top = blockTop(layout, text.box, flags);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QPointF origin(text.box.left() + lineLeft(line, text.box, flags), top);
        for (const QGlyphRun &run : line.glyphRuns())
            addRun(m_glyphs, run, origin, regular, growth);
    }
}
