// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QString;
class QWidget;

namespace Brelun {

// Hands a message of the window to the platform's own way of speaking what an application says,
// where the accessible tree does not already carry it: on Windows, UI Automation's notification
// event, which Narrator and NVDA announce. Elsewhere there is none, and it is empty.
using Speech = std::function<void(const QString &message)>;

Speech platformSpeech(QWidget *window);

} // namespace Brelun
