// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each press: one notification, in the window's own texts,
// for a press that changed what the window shows, and none for a press that changed nothing.
#include "play_window.h"

#include "access/announcer.h"

#include <QAccessible>
#include <QTest>

#include <functional>
#include <vector>

namespace play {

namespace {

using namespace Brelun;

class Told;

// A press made on a game brought to where it matters, and what the player should then hear,
// worked out from the game's state once the press is made (empty: nothing).
struct Case
{
    const char *name;
    std::function<void(Told &)> before;
    std::function<void(Told &)> press;
    std::function<QString(const Told &)> expected;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class Told : public PlayWindow, public ::testing::WithParamInterface<Case>
{
public:
    // The cases play through the fixture's hands.
    using PlayWindow::cellsWithoutWinningNumbers;
    using PlayWindow::cellsWithWinningNumbers;
    using PlayWindow::clickCell;
    using PlayWindow::clickShow;
    using PlayWindow::openNumbers;
    using PlayWindow::otherLetterCell;
    using PlayWindow::press;
    using PlayWindow::pressTimes;
    using PlayWindow::winningLetterCell;

    void SetUp() override
    {
        PlayWindow::SetUp();
        // Qt hands its accessibility events on only while a screen reader listens, which no
        // one does on the offscreen platform. The announcer says when a message is up; what a
        // client then reads of it is asked of its accessible interface, as a client asks.
        auto *announcer = w->findChild<Announcer *>();
        ASSERT_NE(announcer, nullptr);
        QObject::connect(announcer, &Announcer::announced, announcer, [this, announcer] {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
            if (iface->role() == QAccessible::Notification && !iface->state().invisible)
                heard.push_back(iface->text(QAccessible::Name));
        });
        // What the platform's own speech is handed (on Windows, UI Automation's notification).
        announcer->setSpeech([this](const QString &message) { spoken.push_back(message); });
    }

    // Every notification that came up, as a client reads it when it comes.
    std::vector<QString> heard;
    // Every message handed to the platform's speech.
    std::vector<QString> spoken;

    // The words for a cell as the game holds it: its number or letter, and whether it matched.
    static QString cellWords(int k)
    {
        if (k > 16) {
            const std::int32_t letter = GO.LLine[k - 16];
            const QString text = QString::fromLatin1(Ltr[letter].data(), 1);
            return letter == GO.WLine[7] ? text + ", matched" : text;
        }
        bool winning = false;
        for (int i = 1; i <= 6; ++i)
            winning = winning || GO.WLine[i] == GO.FLine[k];
        const QString number = QString::number(GO.FLine[k]);
        return winning ? number + ", matched" : number;
    }

    static QString letterChoice(int k)
    {
        return QStringLiteral("%1. Win: %2, Chips: %3. Show is up").arg(cellWords(k)).arg(GO.Win).arg(GO.Chips);
    }

    // The cell clicked last by a case, for its expectation.
    int cell = 0;

    void click(int k)
    {
        cell = k;
        clickCell(k);
    }

    // "Show" from the keyboard: the only control that takes the focus, then Space on it.
    void tabToShowAndPressSpace()
    {
        QTest::keyClick(handle(), Qt::Key_Tab);
        ASSERT_TRUE(w->Button1->hasFocus());
        QTest::keyClick(handle(), Qt::Key_Space);
    }

    void letterChoiceWithFourNumbers()
    {
        press(Control::PlusTen);
        openNumbers(4, 2);
        click(winningLetterCell());
    }
};

const auto nothing = [](const Told &) { return QString(); };
const auto noSetUp = [](Told &) {};
const auto saidCell = [](const Told &t) { return Told::cellWords(t.cell); };

const Case cases[] = {
    {"PlusTenTellsStakeAndChips", noSetUp, [](Told &t) { t.press(Control::PlusTen); },
     [](const Told &) { return QStringLiteral("Bet: 10, Chips: 490"); }},
    {"ZeroTellsTheStakeGivenBack", [](Told &t) { t.pressTimes(Control::PlusOne, 3); },
     [](Told &t) { t.press(Control::Zero); }, [](const Told &) { return QStringLiteral("Bet: 0, Chips: 500"); }},
    {"DoublingNoStakeChangesNothingAndSaysNothing", noSetUp, [](Told &t) { t.press(Control::Double); }, nothing},
    {"ABetWhileTheGameIsLockedSaysNothing", [](Told &t) { t.clickCell(1); },
     [](Told &t) { t.press(Control::PlusOne); }, nothing},
    {"ANumberThatMissesTellsItsNumber", noSetUp,
     [](Told &t) { t.click(t.cellsWithoutWinningNumbers().front()); }, saidCell},
    {"ANumberThatMatchesTellsItsMatch", noSetUp, [](Told &t) { t.click(t.cellsWithWinningNumbers().front()); },
     saidCell},
    {"TheFourthMatchTellsTheWin",
     [](Told &t) {
         t.press(Control::PlusTen);
         t.openNumbers(3, 0);
     },
     [](Told &t) { t.click(t.cellsWithWinningNumbers()[3]); },
     [](const Told &t) { return Told::cellWords(t.cell) + ". Win: 20"; }},
    {"AnOpenCellClickedAgainSaysNothing", [](Told &t) { t.clickCell(5); }, [](Told &t) { t.clickCell(5); },
     nothing},
    {"ALetterBeforeTheSixNumbersSaysNothing", noSetUp, [](Told &t) { t.clickCell(18); }, nothing},
    {"TheWinningLetterTellsMatchWinChargedChipsAndShow",
     [](Told &t) {
         t.press(Control::PlusTen);
         t.openNumbers(4, 2);
     },
     [](Told &t) { t.click(t.winningLetterCell()); },
     [](const Told &t) { return Told::letterChoice(t.cell); }},
    {"AMissedLetterTellsTheSame", [](Told &t) { t.openNumbers(0, 6); },
     [](Told &t) { t.click(t.otherLetterCell()); }, [](const Told &t) { return Told::letterChoice(t.cell); }},
    {"ANumberAfterTheSixSaysNothing", [](Told &t) { t.openNumbers(0, 6); },
     [](Told &t) { t.clickCell(t.cellsWithWinningNumbers().front()); }, nothing},
    {"ANumberAfterANewStakeTellsTheNewWin",
     [](Told &t) {
         t.letterChoiceWithFourNumbers();
         t.press(Control::PlusTen);
     },
     [](Told &t) { t.clickCell(t.cellsWithWinningNumbers().front()); },
     [](const Told &) { return QStringLiteral("Win: 100"); }}, // four numbers and the letter: 5 x 20
    {"ShowTellsTheTicketOpen", [](Told &t) { t.letterChoiceWithFourNumbers(); }, [](Told &t) { t.clickShow(); },
     [](const Told &) { return QStringLiteral("Ticket open"); }},
    {"ShowFromTheKeyboardTellsTheSame", [](Told &t) { t.letterChoiceWithFourNumbers(); },
     [](Told &t) { t.tabToShowAndPressSpace(); }, [](const Told &) { return QStringLiteral("Ticket open"); }},
    {"ChangeValuesTellsTheNewBalls", noSetUp, [](Told &t) { t.press(Control::ChangeValues); },
     [](const Told &) {
         QStringList balls;
         for (int i = 1; i <= 6; ++i)
             balls << QString::number(GO.WLine[i]);
         balls << QString::fromLatin1(Ltr[GO.WLine[7]].data(), 1);
         return "New balls: " + balls.join(", ");
     }},
    {"ChangeValuesWhileTheGameIsLockedSaysNothing", [](Told &t) { t.clickCell(2); },
     [](Told &t) { t.press(Control::ChangeValues); }, nothing},
    {"StartLottoTellsTheChipsWithTheWinAndANewTicket", [](Told &t) { t.letterChoiceWithFourNumbers(); },
     [](Told &t) { t.press(Control::StartLotto); },
     [](const Told &) { return QStringLiteral("New ticket. Chips: 530"); }}, // 480 once charged, and five times 10
};

TEST_P(Told, OnePressOneNotificationInTheWindowsWords)
{
    GetParam().before(*this);
    heard.clear();
    spoken.clear();
    GetParam().press(*this);

    const QString expected = GetParam().expected(*this);
    const std::vector<QString> once = expected.isEmpty() ? std::vector<QString>{} : std::vector<QString>{expected};
    EXPECT_EQ(heard, once);
    // The platform is handed the very words of the notification, once, and nothing for a press
    // that says nothing.
    EXPECT_EQ(spoken, once);
}

INSTANTIATE_TEST_SUITE_P(Presses, Told, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// The notification belongs to the window but is not read with it: the window's list, and so a
// screen reader's review of it, stays what it was.
TEST_F(Told, TheNotificationHangsUnderTheWindowButIsNotListed)
{
    const int listed = QAccessible::queryAccessibleInterface(w)->childCount();
    press(Control::PlusOne);
    ASSERT_EQ(heard.size(), 1u);

    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w);
    EXPECT_EQ(frame->childCount(), listed);
    for (int i = 0; i < frame->childCount(); ++i)
        EXPECT_NE(frame->child(i)->role(), QAccessible::Notification) << i;
}

} // namespace

} // namespace play
