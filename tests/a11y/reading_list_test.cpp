// SPDX-License-Identifier: GPL-3.0-or-later
// The window's list for a screen reader is kept, not worked out on every question: once it has
// been read, whatever moves on screen must still be read where it now stands.
#include "ui/tavix.h"

#include "support/tavix_window.h"

#include <QAccessible>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Brelun;

namespace {

// The bet and game controls, the last seven things the window lists while "Show" is down.
std::vector<std::string> controlsAsRead(TTavix *window)
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    std::vector<std::string> names;
    for (int i = 0; i < frame->childCount(); ++i)
        names.push_back(frame->child(i)->text(QAccessible::Name).toStdString());
    return {names.end() - std::min<std::ptrdiff_t>(7, std::ssize(names)), names.end()};
}

const std::vector<std::string> AsLaidOut{"+1", "+10", "x2", "x10", "x0", "Change values", "Start Lotto"};

struct MoveCase
{
    const char *name;
    std::function<void(TTavix &)> move;
    std::vector<std::string> read;

    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
};

class ReadingListTest : public ::testing::TestWithParam<MoveCase>
{
protected:
    tavix_test::GameWindow tavix;
    TTavix *window = tavix.get();
};

TEST_P(ReadingListTest, WhatMovesAfterTheListWasReadIsReadWhereItNowStands)
{
    ASSERT_TRUE(tavix.show());
    ASSERT_EQ(controlsAsRead(window), AsLaidOut);
    GetParam().move(*window);
    EXPECT_EQ(controlsAsRead(window), GetParam().read);
}

// Qt holds back the moves of a hidden window's controls until it shows again.
TEST_P(ReadingListTest, WhatMovesWhileTheWindowIsHiddenIsReadWhereItNowStands)
{
    ASSERT_TRUE(tavix.show());
    ASSERT_EQ(controlsAsRead(window), AsLaidOut);
    window->hide();
    GetParam().move(*window);
    EXPECT_EQ(controlsAsRead(window), GetParam().read) << "while hidden";
    ASSERT_TRUE(tavix.show());
    EXPECT_EQ(controlsAsRead(window), GetParam().read) << "shown again";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ReadingListTest,
    ::testing::Values(
        // Given a left edge past the others', "+1" stacks last in its row.
        MoveCase{"AControlWithinItsRow",
                 [](TTavix &w) { w.Rectangle10->setPosition({1000, w.Rectangle10->bounds().top()}); },
                 {"+10", "x2", "x10", "x0", "+1", "Change values", "Start Lotto"}},
        // The row of bet controls, moved below the game controls, takes its controls with it.
        MoveCase{"ARowThatHoldsControls", [](TTavix &w) { w.Layout4->setPosition({7, 160}); },
                 {"Change values", "Start Lotto", "+1", "+10", "x2", "x10", "x0"}}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

} // namespace
