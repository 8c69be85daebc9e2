// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader is told after each press: UI Automation's notification event of
// the window, with the words the notification on Linux carries. The real window on Qt's Windows
// platform, pressed as a screen reader presses it, with the function that raises the event
// replaced by one that keeps each call.
#include "startup.h"
#include "support/tavix_window.h"

#include "access/announcer.h"
#include "ui/tavix.h"
#include "access/uia_notification.h"

#include "game/state.h"

#include <QAccessible>
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <vector>

#include <uiautomationcore.h>

namespace {

using namespace Brelun;

struct Raised
{
    bool onAnElement = false;
    int kind = -1;
    int processing = -1;
    QString text;
    QString activity;

    bool operator==(const Raised &) const = default;
};

void PrintTo(const Raised &raised, std::ostream *os)
{
    *os << "{" << (raised.onAnElement ? "on an element" : "on nothing") << ", kind " << raised.kind << ", processing "
        << raised.processing << ", \"" << raised.text.toStdString() << "\", \"" << raised.activity.toStdString()
        << "\"}";
}

std::vector<Raised> raised;

QString fromBstr(BSTR text)
{
    return text == nullptr ? QString() : QString::fromWCharArray(text, static_cast<int>(SysStringLen(text)));
}

HRESULT WINAPI keepCall(IRawElementProviderSimple *provider, uia::NotificationKind kind,
                        uia::NotificationProcessing processing, BSTR text, BSTR activity)
{
    raised.push_back({provider != nullptr, kind, processing, fromBstr(text), fromBstr(activity)});
    return S_OK;
}

Raised pressNotification(const QString &text)
{
    return {true, uia::NotificationKind_ActionCompleted, uia::NotificationProcessing_ImportantMostRecent, text,
            QStringLiteral("Tavix.press")};
}

class UiaNotification : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resolved = uia::raiseNotificationEvent();
        ASSERT_TRUE(window.show());
        notice = window.get()->findChild<Announcer *>();
        ASSERT_NE(notice, nullptr);
        // What the notification says on Linux, where Orca speaks it.
        QObject::connect(notice, &Announcer::announced, notice, [this](const QString &text) { told.push_back(text); });
        raised.clear();
    }

    void TearDown() override { uia::raiseNotificationEvent() = resolved; }

    // A press as a screen reader makes it: the press action of the window's child of that name.
    void press(const QString &name)
    {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
        for (int i = 0; i < frame->childCount(); ++i) {
            if (frame->child(i)->text(QAccessible::Name) == name) {
                frame->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                return;
            }
        }
        ADD_FAILURE() << "the window has no child named " << name.toStdString();
    }

    uia::RaiseNotificationEvent resolved = nullptr;
    tavix_test::GameWindow window;
    Announcer *notice = nullptr;
    std::vector<QString> told;
};

TEST_F(UiaNotification, EachPressThatChangesTheWindowRaisesItsWordsOnce)
{
    uia::raiseNotificationEvent() = keepCall;

    press(QStringLiteral("+1"));
    ASSERT_EQ(raised, std::vector<Raised>{pressNotification(QStringLiteral("Bet: 1, Chips: 499"))});

    press(QStringLiteral("Row 1, column 1, closed"));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(raised, (std::vector<Raised>{pressNotification(told[0]), pressNotification(told[1])}));
    EXPECT_FALSE(told[1].isEmpty());
}

TEST_F(UiaNotification, APressThatChangesNothingRaisesNothing)
{
    press(QStringLiteral("Row 1, column 1, closed")); // the game is locked from here on
    uia::raiseNotificationEvent() = keepCall;

    press(QStringLiteral("+1"));
    press(QStringLiteral("Change values"));
    EXPECT_EQ(raised, std::vector<Raised>{});
    EXPECT_EQ(GO.Bet, 0);
}

// Where uiautomationcore.dll lacks the function (Wine 8, Windows before 10 1709), the look-up
// gives none and the window plays on, saying it only through its notification object.
TEST_F(UiaNotification, WithoutTheFunctionTheWindowPlaysOn)
{
    std::cout << "UiaRaiseNotificationEvent is " << (resolved == nullptr ? "missing" : "there")
              << " in this uiautomationcore.dll" << std::endl;
    press(QStringLiteral("+1"));
    press(QStringLiteral("+10"));
    EXPECT_EQ(window.get()->Label4->text(), QStringLiteral("11"));
    EXPECT_EQ(told,
              (std::vector<QString>{QStringLiteral("Bet: 1, Chips: 499"), QStringLiteral("Bet: 11, Chips: 489")}));
}

} // namespace

int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    Brelun::prepareWindow();
    return RUN_ALL_TESTS();
}
