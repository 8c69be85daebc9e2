// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/handlers.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace Toolkit {

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        showCaughtError();
    }
}

void showCaughtError()
{
    QString text;
    try {
        // A bare throw rethrows the exception now being handled, so its type can be matched below;
        // it must only run inside a catch block, as in runHandler's catch (...).
        throw;
    } catch (const std::exception &error) {
        text = QString::fromLocal8Bit(error.what());
    } catch (...) {
        text = QCoreApplication::translate("TApplication", "An unknown error occurred.");
    }
    // Any other exception type falls to the translated generic text.
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

} // namespace Toolkit
