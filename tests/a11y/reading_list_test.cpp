// SPDX-License-Identifier: GPL-3.0-or-later
// The window's list for a screen reader is kept, not worked out on every question: once it has
// been read, whatever moves on screen must still be read where it now stands.
#include "ui/tavix.h"

#include "support/screen_table.h"
#include "support/tavix_window.h"

#include <QAccessible>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Brelun;

namespace {

namespace screen = tavix_test::screen;

// The bet and game controls, the last things the window lists while "Show" is down.
std::vector<std::string> controlsAsRead(TTavix *window)
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    std::vector<std::string> names;
    for (int i = 0; i < frame->childCount(); ++i)
        names.push_back(frame->child(i)->text(QAccessible::Name).toStdString());
    return {names.end() - std::min(std::ssize(screen::controls), std::ssize(names)), names.end()};
}

// The captions of the controls of a layout, as they stand on screen.
std::vector<std::string> captionsIn(TLayout *TTavix::*layout)
{
    std::vector<std::string> captions;
    for (const screen::Control &control : screen::controlsOnScreen()) {
        if (control.layout == layout)
            captions.emplace_back(control.caption);
    }
    return captions;
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The bet controls (Layout4) above the game controls (Layout5).
const std::vector<std::string> AsLaidOut = joined(captionsIn(&TTavix::Layout4), captionsIn(&TTavix::Layout5));

// The bet controls with the first of them ("+1") moved to the end of its row.
std::vector<std::string> firstBetLast()
{
    std::vector<std::string> bets = captionsIn(&TTavix::Layout4);
    std::rotate(bets.begin(), bets.begin() + 1, bets.end());
    return joined(bets, captionsIn(&TTavix::Layout5));
}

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
                 firstBetLast()},
        // The row of bet controls, moved below the game controls, takes its controls with it.
        MoveCase{"ARowThatHoldsControls", [](TTavix &w) { w.Layout4->setPosition({7, 160}); },
                 joined(captionsIn(&TTavix::Layout5), captionsIn(&TTavix::Layout4))}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

} // namespace
