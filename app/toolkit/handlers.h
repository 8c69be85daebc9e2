// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace Toolkit {

// Runs an event handler of a control or a form; an error that escapes it is shown to the player
// and the program goes on.
void runHandler(const std::function<void()> &handler);

// Shows the error being handled to the player; called from inside a catch block.
void showCaughtError();

} // namespace Toolkit
