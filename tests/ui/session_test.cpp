// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up guard's hand-over of Qt's messages: what was held comes out in order once the
// platform is up, and from then on every message goes on, repeats included, except the lost
// Wayland connection that Qt reports from two threads at once.
#include "session.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

QStringList received;

void record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    received << text;
}

TEST(DesktopSessionGuard, HoldsMessagesUntilReleasedThenPassesEachOnOnceLostConnectionsOnlyOnce)
{
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        DesktopSessionGuard guard;
        qWarning("held while the platform starts");
        qWarning("held while the platform starts");
        EXPECT_TRUE(received.isEmpty()) << "nothing goes out while the guard stands";
        guard.release();
        EXPECT_EQ(received.join(QLatin1String(" | ")).toStdString(),
                  "held while the platform starts | held while the platform starts");
        received.clear();

        struct Case
        {
            const char *message;
            int times;
            int expected;
        };
        const Case cases[] = {
            {"a warning that repeats", 3, 3},
            {"The Wayland connection broke. Did the Wayland compositor die?", 2, 1},
            {"The Wayland connection experienced a fatal error: Broken pipe", 2, 0}, // the loss is told already
            {"a warning that repeats", 2, 2},
        };
        for (const Case &c : cases) {
            received.clear();
            for (int i = 0; i < c.times; ++i)
                qWarning("%s", c.message);
            EXPECT_EQ(received.count(QString::fromLatin1(c.message)), c.expected) << c.message;
        }
    }
    qInstallMessageHandler(before);
}

} // namespace
