// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/presses.h"
#include "exact/scaleddown.h"
#include "exact/x11edges.h"

#include <QWidget>

#include <functional>

// A window of the application. Its creation handler runs once, after the window's stored
// layout is built and before it is shown. Its helpers make Qt put the window's pixels and
// presses exactly where its controls' whole-unit geometry says.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    std::function<void(QObject *sender)> onCreate;

    // Runs the creation handler. The application calls it once, right after construction.
    void create();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void keepLogicalSize();

    QSize m_givenSize; // the size the form had when first shown: its logical size
    // Moves each press of the window onto the device pixel it lands on, and pairs the presses
    // of a double click on one control; the form's controls are handed it when they are made.
    Presses m_presses;
    // Below scale 1 holds back the controls' own painting: the form draws them at scale 1 and
    // shrinks the picture onto the screen (an event filter on the application).
    ScaledDownPainting m_scaledDown;
    // On X11 has the server carry the picture into the strip of the window that Qt never
    // paints (a native event filter).
    X11Edges m_x11Edges;
};
