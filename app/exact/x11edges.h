// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
class QWidget;

// Under X11 a window can be a device pixel wider or higher than the picture Qt paints for it: Qt
// paints its logical size times the scale, rounded, while the X window takes the size the window
// manager gives it, which Qt takes back to whole logical units (a manager keeps sizes to the
// increment Qt asks for, the scale rounded; and Qt's own first size can round the other way).
// Qt never draws that strip, and the X server leaves it as it found it.
class X11Edges
{
public:
    // From now on, after each frame of the top-level window and each time it is exposed, the X
    // server carries the window's picture on into that strip: its last column to the right and its
    // last row below. Elsewhere than on X11 does nothing.
    explicit X11Edges(QWidget *window);
    X11Edges(const X11Edges &) = delete;
    X11Edges &operator=(const X11Edges &) = delete;

    // Whether the window is mended: only on X11.
    bool isMending() const { return m_mend != nullptr; }

private:
    QObject *m_mend = nullptr; // a child of the window, on X11 only: it goes with the window
};
