// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed layout, one statement per component, parents before children and siblings in
// their child order; the bet and game controls with their captions come from the control table.
#include "ui/control_table.h"
#include "ui/tavix.h"

using Toolkit::Align;
using Toolkit::BrushKind;
using Toolkit::Corner;
using Toolkit::Fill;
using Toolkit::LinearGradient;
using Toolkit::Margins;
using Toolkit::Stroke;
using Toolkit::StyledSetting;
using Toolkit::StyledSettings;
using Toolkit::TextSettings;

namespace Brelun {

namespace {

// Colours as 32-bit QRgb values with the alpha in the top byte; every one here is fully opaque.
constexpr QRgb claWhite = 0xFFFFFFFF;
constexpr QRgb claDeepskyblue = 0xFF00BFFF;
constexpr QRgb claRoyalblue = 0xFF4169E1;
constexpr QRgb claLinen = 0xFFFAF0E6;
constexpr QRgb claRed = 0xFFFF0000;
constexpr QRgb claBlack = 0xFF000000;
// Colours of the layout's own, used below for the ticket card's fill, the outline of each bet and
// game control, and the ring of the ball circle.
constexpr QRgb TicketCard = 0xFFA1F0FC;
constexpr QRgb ControlOutline = 0xFF028DCB;
constexpr QRgb BallRing = 0xFFAFE8FA;

// A stroke of kind None draws no outline; its colour and thickness only fill the fields.
constexpr Stroke noStroke{.kind = BrushKind::None, .color = claBlack, .thickness = 1};

// Only the colour changes from a default Fill; the brush kind stays what a new Fill starts with.
Fill solid(QRgb color)
{
    Fill fill;
    fill.color = color;
    return fill;
}

// No brush at all, so the shape is see-through and its colour is left at the default.
Fill none()
{
    Fill fill;
    fill.kind = BrushKind::None;
    return fill;
}

Fill gradient(const LinearGradient &gradient)
{
    Fill fill;
    fill.kind = BrushKind::Gradient;
    fill.gradient = gradient;
    return fill;
}

// A solid outline one unit thick unless told otherwise; the ball circle asks for 3.
Stroke outline(QRgb color, qreal thickness = 1)
{
    return {.kind = BrushKind::Solid, .color = color, .thickness = thickness};
}

// What a shape's row of the layout says; unset columns hold what every new shape has.
struct ShapeRow
{
    // Callers fill rows with designated initializers, which C++20 requires in declaration order: a
    // row naming .radius before .stroke does not compile, so new columns must go where callers can
    // keep that order.
    Align align = Align::None;
    QRectF given{0, 0, 50, 50};
    Margins margins{};
    Fill fill{};
    Stroke stroke{};
    qreal radius = 0;
    bool visible = true;
};

// What a label's row says; unset columns are a plain label's: regular, black, leading, wrapped.
struct LabelRow
{
    // The same order rule holds here: a row that sets .horz, .styled and .autoSize must name them
    // in this order.
    Align align = Align::None;
    QRectF given;
    QString text;
    qreal size = 12;
    QFont::Weight weight = QFont::Normal;
    QRgb color = claBlack;
    Qt::Alignment horz = Qt::AlignLeading;
    StyledSettings styled{};
    bool autoSize = false;
};

// The parent control is set before alignment and bounds. The radius only reaches a TRectangle; for
// a TCircle or a TRoundRect it is dropped while compiling.
template <typename Shape>
Shape *shape(QWidget *owner, QWidget *parent, const ShapeRow &row)
{
    auto *s = new Shape(owner);
    s->setParentControl(parent);
    s->setAlign(row.align);
    s->setBounds(row.given);
    s->setMargins(row.margins);
    s->setFill(row.fill);
    s->setStroke(row.stroke);
    if constexpr (std::is_same_v<Shape, TRectangle>)
        s->setRadii(row.radius, row.radius);
    s->setVisible(row.visible);
    return s;
}

TLayout *container(QWidget *owner, QWidget *parent, Align align, const QRectF &given)
{
    auto *l = new TLayout(owner);
    l->setParentControl(parent);
    l->setAlign(align);
    l->setBounds(given);
    return l;
}

// Every label uses the Tahoma family, and its size, weight, colour and alignment come from the
// row.
TLabel *label(QWidget *owner, QWidget *parent, const LabelRow &row)
{
    auto *l = new TLabel(owner);
    l->setParentControl(parent);
    l->setAlign(row.align);
    l->setBounds(row.given);
    l->setStyledSettings(row.styled);
    TextSettings text;
    text.family = QStringLiteral("Tahoma");
    text.size = row.size;
    text.weight = row.weight;
    text.fontColor = row.color;
    text.horzAlign = row.horz;
    l->setTextSettings(text);
    l->setText(row.text);
    l->setAutoSize(row.autoSize);
    return l;
}

// A bet or game control: a blue rounded rectangle stacked from the left, with a white bold
// caption centred on it, its press bound to the handler of its row.
void pressable(TTavix &window, const PressableControl &control)
{
    // Each control is aligned MostLeft with an 8-unit left margin, so the controls of a layout sit
    // one after another. In Layout4 each is 65 wide, so each given left is 73 past the one before:
    // 8, 81, 154, 227, 300.
    auto *rectangle = shape<TRectangle>(&window, window.*control.layout,
                                        {.align = Align::MostLeft,
                                         .given = {QPointF(control.givenLeft, 0), control.size},
                                         .margins = {.left = 8, .right = control.rightMargin},
                                         .fill = solid(claDeepskyblue),
                                         .stroke = outline(ControlOutline),
                                         .radius = 8});
    // Stored through the member pointer so that the handlers and the screen-reader lookups find
    // the very rectangle built here.
    window.*control.rectangle = rectangle;
    window.*control.caption = label(&window, rectangle,
                                    {.align = Align::Center,
                                     .given = {QPointF(0, 0), control.captionSize},
                                     .text = QString::fromUtf8(control.text),
                                     .size = control.fontSize,
                                     .weight = QFont::Bold,
                                     .color = claWhite,
                                     .horz = Qt::AlignHCenter});
    // The member-function pointer is copied into the lambda by value and the window is captured by
    // reference, so a press calls the handler on the window that built the control.
    const PressableControl::Handler handler = control.handler;
    rectangle->onMouseDown = [&window, handler](TControl *s, Qt::MouseButton b, Qt::KeyboardModifiers k, QPointF p) {
        (window.*handler)(s, b, k, p);
    };
}

// The controls of one layout, in the order of the control table.
void pressablesIn(TTavix &window, TLayout *TTavix::*layout)
{
    // Filtering by layout gives Layout4 the five bet controls and Layout5 the two game controls,
    // each created in table order.
    for (const PressableControl &control : PressableControls) {
        if (control.layout == layout)
            pressable(window, control);
    }
}

} // namespace

// The layout reads as a table, one control a line.
// clang-format off
void TTavix::buildMainBands()
{
    // The gradient runs upward from deep sky blue at the bottom edge to white at the top.
    const Fill headerGradient = gradient({.start = {0.5, 1.0}, .stop = {0.49999997, 0.0},
                                          .stops = {{0.0, QColor::fromRgba(claDeepskyblue)}, {1.0, QColor::fromRgba(claWhite)}}});
    // Fills the window's client area, 385 by 650, the size the window is given.
    Rectangle16 = shape<TRectangle>(this, this, {.align = Align::Client, .given = {0, 0, 385, 650}, .fill = solid(claWhite), .stroke = outline(claWhite)});
    Layout1 = container(this, Rectangle16, Align::Client, {0, 0, 385, 650});
    // The bands stacked at the top are 50 + 50 + 295 high, and Layout6 takes the rest from 395,
    // which is 255 of the 650.
    Rectangle5 = shape<TRectangle>(this, Layout1, {.align = Align::Top, .given = {0, 0, 385, 50}, .fill = headerGradient, .stroke = noStroke});
    Rectangle1 = shape<TRectangle>(this, Layout1, {.align = Align::Top, .given = {0, 100, 385, 295}, .fill = solid(claWhite), .stroke = noStroke});
    RoundRect1 = shape<TRoundRect>(this, Layout1, {.align = Align::Top, .given = {0, 50, 385, 50}, .fill = solid(claDeepskyblue), .stroke = noStroke});
    // Only the bottom corners are rounded, so the ball band sits flush under the header.
    RoundRect1->setCorners(Corner::BottomLeft | Corner::BottomRight);
    Layout6 = container(this, Layout1, Align::Client, {0, 395, 385, 255});
}

void TTavix::buildHeader()
{
    // The captions stand at lefts 8, 112 and 218; their values follow at 55, 152 and 278. Only the
    // captions take the Style setting.
    const StyledSettings style = StyledSetting::Style;
    Label3 = label(this, Rectangle5, {.given = {8, 8, 49, 25}, .text = QStringLiteral("Win:"), .size = 22, .color = claRoyalblue, .styled = style});
    Label4 = label(this, Rectangle5, {.given = {152, 9, 65, 25}, .text = QStringLiteral("0"), .size = 18});
    Label5 = label(this, Rectangle5, {.given = {55, 10, 65, 25}, .text = QStringLiteral("0"), .size = 18});
    Label6 = label(this, Rectangle5, {.given = {112, 8, 49, 25}, .text = QStringLiteral("Bet:"), .size = 22, .color = claRoyalblue, .styled = style});
    Label7 = label(this, Rectangle5, {.given = {278, 10, 65, 25}, .text = QStringLiteral("0"), .size = 18});
    Label8 = label(this, Rectangle5, {.given = {218, 8, 65, 25}, .text = QStringLiteral("Chips:"), .size = 22, .color = claRoyalblue, .styled = style});
}

void TTavix::buildBallBand()
{
    // Centred in the band: (385 - 299) / 2 = 43, the given left.
    Layout3 = container(this, RoundRect1, Align::Center, {43, 0, 299, 50});
    // Hidden when built, with its label auto-sized inside it.
    Circle3 = shape<TCircle>(this, Layout3, {.given = {6, 1, 38, 48}, .fill = none(), .stroke = outline(BallRing, 3), .visible = false});
    Label2 = label(this, Circle3, {.align = Align::Center, .given = {0, 0, 49, 25}, .text = QStringLiteral("8"), .size = 20, .horz = Qt::AlignHCenter, .autoSize = true});
}

void TTavix::buildTicketCard()
{
    // Each row is 49 high with 6 of margin above and below, so the rows stand 61 apart at tops 6,
    // 67, 128 and 189.
    const Margins six{6, 6, 6, 6};
    const ShapeRow row{.align = Align::MostTop, .margins = six, .fill = none(), .stroke = noStroke};
    const auto rowAt = [&](qreal top) { ShapeRow r = row; r.given = {6, top, 309, 49}; return r; };

    // Centred in its 385 by 295 band: 28 + 329 + 28 = 385 and 15 + 265 + 15 = 295.
    Rectangle8 = shape<TRectangle>(this, Rectangle1, {.align = Align::Center, .given = {28, 15, 329, 265}, .fill = solid(TicketCard), .stroke = noStroke, .radius = 12});
    // Inset in the card: 4 + 321 + 4 = 329 and 12 + 241 + 12 = 265.
    Layout2 = container(this, Rectangle8, Align::Center, {4, 12, 321, 241});
    Rectangle2 = shape<TRectangle>(this, Layout2, rowAt(6));
    Rectangle4 = shape<TRectangle>(this, Layout2, rowAt(128));
    Rectangle6 = shape<TRectangle>(this, Layout2, rowAt(189));
    Rectangle7 = shape<TRectangle>(this, Layout2, rowAt(67));
    BevelEffect1 = new TBevelEffect(Layout2);
    BevelEffect1->setDirection(45);
    BevelEffect1->setSize(2);
    // Hidden when built; its clicks go to Rectangle3Click, which answers only for cells of the
    // ticket.
    Rectangle3 = shape<TRectangle>(this, Rectangle2, {.align = Align::MostLeft, .given = {4, 0, 49, 49}, .margins = {.left = 4}, .fill = solid(claLinen), .stroke = noStroke, .radius = 4, .visible = false});
    Rectangle3->onClick = [this](QObject *sender) { Rectangle3Click(sender); };
    Label1 = label(this, Rectangle3, {.align = Align::Fit, .given = {0, 0, 49, 40}, .text = QStringLiteral("8"), .size = 33, .horz = Qt::AlignHCenter, .styled = StyledSetting::FontColor, .autoSize = true});
}

void TTavix::buildControlArea()
{
    // 393 wide at left -4, so it reaches 4 past each side of the 385-wide area.
    Rectangle9 = shape<TRectangle>(this, Layout6, {.align = Align::HorzCenter, .given = {-4, 0, 393, 255}, .fill = solid(claWhite), .stroke = outline(claWhite)});
    Layout4 = container(this, Rectangle9, Align::None, {7, 16, 378, 55});
    // Must follow the assignment of Layout4, because each control reads its parent layout through
    // the window's member.
    pressablesIn(*this, &TTavix::Layout4);
    Layout5 = container(this, Rectangle9, Align::None, {8, 82, 377, 63});
    pressablesIn(*this, &TTavix::Layout5);

    // Placed by plain geometry, not by alignment, and hidden until the rules show it.
    Button1 = new TButton(this);
    Button1->setParent(Layout6);
    Button1->setGeometry(264, 192, 80, 41);
    Button1->setText(QStringLiteral("Show"));
    Button1->setFontColor(claRed);
    Button1->setStyledSettings(StyledSetting::Family | StyledSetting::Size | StyledSetting::Style);
    Button1->setVisible(false);
    Button1->onClick = [this](QObject *sender) { Button1Click(sender); };
}

// clang-format on

} // namespace Brelun
