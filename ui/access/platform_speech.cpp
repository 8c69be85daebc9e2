// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/platform_speech.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "access/uia_notification.h"
#endif

namespace Brelun {

// Qt 6.4 raises no UI Automation notification of its own for a message; on Linux the
// notice's notification object is what Orca speaks, and nothing more is needed.
Speech platformSpeech(QWidget *window)
{
#ifdef Q_OS_WIN
    return [window](const QString &message) { uia::raiseNotification(window, message); };
#else
    Q_UNUSED(window);
    return {};
#endif
}

} // namespace Brelun
