// SPDX-License-Identifier: GPL-3.0-or-later
// The interfaces of the window's controls, one class a part: each read from the window's view of
// its board, in the words of words.cpp.
#include "access/control_accessibles.h"

#include "access/view.h"
#include "access/words.h"

#include "toolkit/button.h"
#include "toolkit/handlers.h"
#include "toolkit/label.h"
#include "toolkit/shapes.h"

#include <QAccessibleWidget>

#include <optional>

namespace Brelun {

namespace {

// The part a control plays in the window.
struct Part
{
    enum class Kind { Display, Control, Cell, Ball, Show };

    Kind kind;
    int index = 0; // of a cell or a ball
    const TLabel *caption = nullptr; // a display's caption, or the caption a control shows
};

template <typename Array>
int indexIn(const Array &array, const QWidget *widget)
{
    for (int i = array.first(); i <= array.last(); ++i) {
        if (array[i] == widget)
            return i;
    }
    return 0;
}

// What a control of the window is to a screen reader. Nothing for what a screen reader does not
// read on its own: the bands, rows and layouts that only hold controls, the captions that a
// display or a control already reads out, the texts inside cells and balls, and the templates.
std::optional<Part> partOf(const BoardView &view, const QWidget *widget)
{
    using Kind = Part::Kind;
    if (const int i = indexIn(view.cells, widget); i != 0)
        return Part{Kind::Cell, i};
    if (const int j = indexIn(view.balls, widget); j != 0)
        return Part{Kind::Ball, j};
    for (const DisplayView *display : view.displays()) {
        if (widget == display->value)
            return Part{Kind::Display, 0, display->caption};
    }
    for (const ControlView &control : view.controls) {
        if (widget == control.control)
            return Part{Kind::Control, 0, control.caption};
    }
    if (widget == view.show)
        return Part{Kind::Show};
    return std::nullopt;
}

// The view of the window a control stands in: the factory found it there, and it never leaves.
const BoardView &viewOf(const QWidget *widget)
{
    return readableWindowOf(widget)->boardView();
}

// Looked up when it is read: the window may be asked about a control while it is still being
// built, before the control's caption exists.
const TLabel *captionOf(const QWidget *widget)
{
    const std::optional<Part> part = partOf(viewOf(widget), widget);
    return part ? part->caption : nullptr;
}

// A control whose name already says what its captions say: the captions inside it are not
// read out again as children of their own. The window lists it, in reading order, so the
// window is its parent, not the band or row that holds it on screen.
class LeafAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(widget()->window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

// A control that acts on a press or a click: pressing it through the accessibility bridge
// does exactly what the mouse does, nothing more.
class PressableAccessible : public LeafAccessible
{
public:
    enum class Acts { OnPress, OnClick };

    PressableAccessible(TControl *control, Acts acts)
        : LeafAccessible(control, QAccessible::Button),
          m_acts(acts)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const TLabel *caption = captionOf(widget());
        return caption != nullptr ? caption->text() : QString();
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        auto *control = static_cast<TControl *>(widget());
        if (action != pressAction() || !control->isVisible())
            return;
        const QPointF centre = QRectF(control->rect()).center();
        if (m_acts == Acts::OnPress && control->onMouseDown)
            Toolkit::runHandler([&] { control->onMouseDown(control, Qt::LeftButton, Qt::NoModifier, centre); });
        if (m_acts == Acts::OnClick && control->onClick)
            Toolkit::runHandler([&] { control->onClick(control); });
    }

private:
    Acts m_acts;
};

// A value display of the header: "Win: 0".
class DisplayAccessible : public LeafAccessible
{
public:
    explicit DisplayAccessible(TLabel *value)
        : LeafAccessible(value, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString value = static_cast<const TLabel *>(widget())->text();
        if (t == QAccessible::Name) {
            const TLabel *caption = captionOf(widget());
            return displayWords({caption != nullptr ? caption->text() : QString(), value});
        }
        if (t == QAccessible::Value)
            return value;
        return QAccessibleWidget::text(t);
    }

    // The caption and the value, so that a screen reader's highlight frames what it reads.
    QRect rect() const override
    {
        const QRect value = QAccessibleWidget::rect();
        const TLabel *caption = captionOf(widget());
        if (value.isEmpty() || caption == nullptr)
            return value;
        return value.united({caption->mapToGlobal(QPoint(0, 0)), caption->size()});
    }
};

// A ball is read, not pressed.
class BallAccessible : public LeafAccessible
{
public:
    BallAccessible(TCircle *ball, int j)
        : LeafAccessible(ball, QAccessible::StaticText),
          m_index(j)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? ballName(m_index, ballFace(viewOf(widget()), m_index)) : QAccessibleWidget::text(t);
    }

private:
    int m_index;
};

// The cell's name is worked out when asked, so it always tells what the cell shows now.
class CellAccessible : public PressableAccessible
{
public:
    CellAccessible(TRectangle *cell, int k)
        : PressableAccessible(cell, Acts::OnClick),
          m_index(k)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? cellName(m_index, cellFace(viewOf(widget()), m_index)) : QAccessibleWidget::text(t);
    }

private:
    int m_index;
};

// "Show", the platform's push button. A press through the bridge clicks it at once, as a
// click of the mouse does, and only while it is on screen.
class ShowAccessible : public LeafAccessible
{
public:
    explicit ShowAccessible(TButton *button)
        : LeafAccessible(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? button()->text() : QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (button()->isVisible() && button()->isEnabled())
            button()->click();
    }

private:
    TButton *button() const { return static_cast<TButton *>(widget()); }
};

} // namespace

QAccessibleInterface *controlAccessible(const BoardView &view, QWidget *widget)
{
    const std::optional<Part> part = partOf(view, widget);
    if (!part)
        return nullptr;
    switch (part->kind) {
    case Part::Kind::Display:
        return new DisplayAccessible(static_cast<TLabel *>(widget));
    case Part::Kind::Control:
        return new PressableAccessible(static_cast<TControl *>(widget), PressableAccessible::Acts::OnPress);
    case Part::Kind::Cell:
        return new CellAccessible(static_cast<TRectangle *>(widget), part->index);
    case Part::Kind::Ball:
        return new BallAccessible(static_cast<TCircle *>(widget), part->index);
    case Part::Kind::Show:
        return new ShowAccessible(static_cast<TButton *>(widget));
    }
    return nullptr;
}

} // namespace Brelun
