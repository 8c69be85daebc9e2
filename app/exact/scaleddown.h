// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPainter;
class QWidget;

// Qt 6.4's painter never draws a picture smaller than its logical size: below a display scale of 1
// it paints every widget at full size and at its unscaled offset, so most of a window falls outside
// its smaller device picture (Qt 6.8's painter scales down, but its controls then paint at the
// small scale each, with other antialiasing). Below that scale a form draws its whole tree into a
// picture at scale 1 and shrinks that onto the screen, and its controls paint only into that
// picture. This is the one place that decides it: it holds back every paint event of the form's
// controls, whatever their class, except while it draws them into its picture; but where Qt's
// painter scales below 1 (Qt 6.8), a push button, which the platform style draws, paints itself.
class ScaledDownPainting : public QObject
{
    Q_OBJECT

public:
    explicit ScaledDownPainting(QWidget *form);

    // Whether the form draws its controls' picture itself, at its present scale.
    bool drawsPicture() const;
    // Draws the form's children, shrunk to the form's scale, with the form's painter.
    void drawChildren(QPainter &painter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    bool m_drawing = false;
};
