// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presented.h"

#include "ui/control_table.h"
#include "ui/tavix.h"

namespace Brelun {

namespace {

// Scans the whole one-based range and returns 0 when the widget is not there; presentedAs reads 0
// as not found.
template <typename Array>
int indexIn(const Array &array, const QWidget *widget)
{
    for (int i = array.first(); i <= array.last(); ++i) {
        if (array[i] == widget)
            return i;
    }
    return 0;
}

// Displays are checked first, then the bet and game controls, then "Show"; anything else, such as
// a band or a caption, is nothing to a screen reader.
std::optional<Presented> fixedControl(const TTavix &window, const QWidget *widget)
{
    using Kind = Presented::Kind;
    for (const DisplayControl &display : DisplayControls) {
        if (widget == window.*display.value)
            return Presented{Kind::Display, 0, window.*display.caption};
    }
    for (const PressableControl &control : PressableControls) {
        if (widget == window.*control.rectangle)
            return Presented{Kind::Control, 0, window.*control.caption};
    }
    if (widget == window.Button1)
        return Presented{Kind::Show};
    return std::nullopt;
}

} // namespace

// A widget outside a TTavix window is nothing; otherwise cells are looked up before balls, and
// balls before the fixed controls.
std::optional<Presented> presentedAs(const QWidget *widget)
{
    const auto *window = qobject_cast<const TTavix *>(widget->window());
    if (window == nullptr)
        return std::nullopt;
    if (const int i = indexIn(RR, widget); i != 0)
        return Presented{Presented::Kind::Cell, i};
    if (const int j = indexIn(WW, widget); j != 0)
        return Presented{Presented::Kind::Ball, j};
    return fixedControl(*window, widget);
}

ShownFace cellFace(const TTavix &window, int k)
{
    return {LL[k]->text(), window.boardFaces().cellMatched(k)};
}

ShownFace ballFace(const TTavix &window, int j)
{
    return {WL[j]->text(), window.boardFaces().ballMatched(j)};
}

// A cell or ball with empty text reads "closed"; text "7" that the rules lit reads "7, matched".
QString shownWords(const ShownFace &face)
{
    if (face.text.isEmpty())
        return QObject::tr("closed");
    return face.matched ? QObject::tr("%1, matched").arg(face.text) : face.text;
}

// Looked up when it is read: the window may be asked about a control while it is still being
// built, before the control's caption exists.
QString captionOf(const QWidget *widget)
{
    const std::optional<Presented> as = presentedAs(widget);
    return as && as->caption != nullptr ? as->caption->text() : QString();
}

// Caption, a space, then the value: "Win:" and "0" give "Win: 0"; with no caption yet, only the
// space precedes the value.
QString displayWords(const TLabel *value)
{
    return captionOf(value) + QLatin1Char(' ') + value->text();
}

} // namespace Brelun
