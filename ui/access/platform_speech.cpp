// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/platform_speech.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "access/uia_notification.h"
#endif
#ifdef Q_OS_WASM
#include <QString>

#include <emscripten.h>
#endif

#ifdef Q_OS_WASM
// The page's live region, emptied first so that the same words said twice are said again.
EM_JS(void, sayInLiveRegion, (const char *words), {
    const said = document.getElementById("tavix-said");
    if (said) {
        said.textContent = "";
        said.textContent = UTF8ToString(words);
    }
});
#endif

namespace Brelun {

// Qt 6.4 raises no UI Automation notification of its own for a message; on Linux the
// announcer's notification object is what Orca speaks, and nothing more is needed.
Speech platformSpeech(QWidget *window)
{
#ifdef Q_OS_WIN
    return [window](const QString &message) { uia::raiseNotification(window, message); };
#elif defined(Q_OS_WASM)
    // In a browser the page keeps a live region (aria-live) that a screen reader speaks whenever its
    // text changes.
    Q_UNUSED(window);
    return [](const QString &message) { sayInLiveRegion(message.toUtf8().constData()); };
#else
    Q_UNUSED(window);
    return {};
#endif
}

} // namespace Brelun
