// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// How a form's presses reach its controls, in one place and on Qt's public API: each press,
// release and double click lands on the control painted on its device pixel, and a double click
// counts as the second press of a control only when that control took the first.
//
// Qt finds the control under a press in logical units (before Qt 6.8 at the nearest whole point,
// from 6.8 on at the point itself), but a control's painted edges lie where its whole logical edges
// fall in device pixels, rounded: at scale 2 the pixel just left of a control, at half a unit from
// its edge, is rounded into it, and at scale 1.5 a control's last device pixel lies past its last
// whole unit. So the point of each press, release and double click moves onto the whole point of
// the logical unit whose device pixels hold it, and is sent on in place of the window system's.
//
// The press that makes a double click is not handed to any control: Qt only notes the control
// under it, which then gets the double click and the release that follow. Sent on, it would reach
// that control as a press of its own; so it is held back from every control while Qt notes where
// it lands.
//
// Qt pairs the two presses of a double click by time and distance only, so two quick clicks on
// neighbouring controls come as a press on one and a double click on the other: that is a first
// press of its own.
class Presses : public QObject
{
    Q_OBJECT

public:
    // Presses for the form; they start once its window exists (watch).
    explicit Presses(QWidget *form);

    // Takes the window system's mouse events of the form's window, once it has one.
    void watch();

    // The presses of the window that holds owner, if it is a form's; a control takes them once,
    // from the owner it is made with.
    static Presses *of(const QWidget *owner);

    // Notes a left press that the control takes, and says whether it is the second press of a
    // double click on it: a double-click event that follows a left press on the same control.
    bool tookLeftPress(QWidget *control, bool doubleClickEvent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holdsBack(QObject *watched, QEvent *event) const;

    QWidget *m_form;
    QPointer<QWidget> m_lastLeftPress;
    bool m_redelivering = false;
    bool m_holdingBack = false;
};
