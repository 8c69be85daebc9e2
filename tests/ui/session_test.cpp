// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up guard's hand-over of Qt's messages: what was held comes out in order once the
// platform is up, and from then on every message goes on, repeats included; a lost Wayland
// connection, which Qt reports from two threads at once, ends the program on its first report.
#include "session.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QStringList received;

void record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    received << text;
}

TEST(DesktopSessionGuard, HoldsMessagesUntilReleasedThenPassesEachOn)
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

void toStderr(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::fprintf(stderr, "passed on: %s\n", qPrintable(text));
}

// Either report of a lost Wayland connection goes on and ends the program with code 1, as Qt 6.4
// ends it (Qt 6.8 would end with 255), before the other thread's report or anything else.
TEST(DesktopSessionGuardDeathTest, ALostWaylandConnectionEndsTheProgramWithCode1OnItsFirstReport)
{
    for (const char *report : {"The Wayland connection broke. Did the Wayland compositor die?",
                               "The Wayland connection experienced a fatal error: Broken pipe"}) {
        SCOPED_TRACE(report);
        EXPECT_EXIT(
            {
                qInstallMessageHandler(toStderr);
                DesktopSessionGuard guard;
                guard.release();
                qWarning("%s", report);
                qWarning("%s", report);
                std::fprintf(stderr, "still running\n");
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), "passed on: The Wayland connection");
    }
}

} // namespace
