// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace Brelun {

// Presents a readable window to assistive technologies: the window as a frame that lists its
// controls in reading order, the displays with their values, the ticket cells and balls with what
// they show, the controls as buttons that can be pressed, and its announcements. Everything else
// keeps Qt's own interface.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object);

// Registers accessibleFor with Qt. Once a process: Qt asks each factory in turn.
void installAccessibility();

} // namespace Brelun
