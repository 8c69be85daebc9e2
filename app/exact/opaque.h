// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPainter;

// A control whose picture has a body that covers what lies beneath it: a shape's fill and outline.
// The bevel works its light out from these bodies alone, painted again at the device's pixels;
// text that stands on a body adds no opacity of its own.
class OpaqueBody
{
public:
    // Whether there is a body at all: a fill or an outline.
    virtual bool paints() const = 0;
    // Paints the body on a painter set to the control's own coordinates.
    virtual void paintOn(QPainter &painter) const = 0;

protected:
    ~OpaqueBody() = default;
};

// A Qt interface: a control declares it (Q_INTERFACES), and qobject_cast finds it.
Q_DECLARE_INTERFACE(OpaqueBody, "io.github.tavix.OpaqueBody")
