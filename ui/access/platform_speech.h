// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

class QString;
class QWidget;

namespace Brelun {

// Hands a message of the window to the platform's own way of speaking what an application says,
// where the accessible tree does not already carry it: on Windows, UI Automation's notification
// event, which Narrator and NVDA announce; in a browser, the page's live region. Elsewhere there
// is none, and it is empty.
using Speech = std::function<void(const QString &message)>;

Speech platformSpeech(QWidget *window);

// Whether the platform's speech is the only way a message goes. In a browser the live region
// speaks it; a notification object in the accessible tree as well would leave the last message
// among the window's parts in the page, where a screen reader reads it again as one of them.
#ifdef Q_OS_WASM
inline constexpr bool speechReplacesNotification = true;
#else
inline constexpr bool speechReplacesNotification = false;
#endif

} // namespace Brelun
