// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader's library on a window that is not the game's: a few plain controls and the
// view of them that a window gives. What it reads, in which order, and what a press through an
// interface does, with nothing of the game's window linked in.
#include "access/accessibles.h"
#include "access/reading_list.h"
#include "access/view.h"

#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/shapes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brelun;

namespace {

// Lit as matches: cell 2 and ball 3.
struct SomeMatches : Matches
{
    // Only cell 2 and ball 3 report a match, so the first test expects "matched" after ball 3 and
    // after cell 2 and nowhere else.
    bool cellMatched(int k) const override { return k == 2; }
    bool ballMatched(int j) const override { return j == 3; }
};

// Builds a control with the window passed to its constructor, sets its bounds in that window's
// coordinates and makes the window its parent control. Labels placed with a ball, cell or control
// as their window use the box {0, 0, width, height} to fill that shape exactly.
template <typename Control>
Control *placed(QWidget *window, QRectF box)
{
    auto *control = new Control(window);
    control->setBounds(box);
    control->setParentControl(window);
    return control;
}

// Sets the text only after the label is placed, so every label goes through the same placing steps
// as any other control.
TLabel *labelled(QWidget *window, QRectF box, const QString &text)
{
    auto *label = placed<TLabel>(window, box);
    label->setText(text);
    return label;
}

// Displays across the top, the balls below them, the cells in four rows of five, then the seven
// controls in a row, laid out right to left against their order in the view, and "Show" last.
class FakeBoard : public QWidget, public ReadableWindow
{
    Q_OBJECT
    Q_INTERFACES(Brelun::ReadableWindow)

public:
    FakeBoard()
    {
        resize(400, 420);
        winCaption = labelled(this, {0, 0, 40, 20}, QStringLiteral("Win:"));
        win = labelled(this, {40, 0, 60, 20}, QStringLiteral("0"));
        stakeCaption = labelled(this, {130, 0, 40, 20}, QStringLiteral("Bet:"));
        stake = labelled(this, {170, 0, 60, 20}, QStringLiteral("5"));
        chipsCaption = labelled(this, {260, 0, 50, 20}, QStringLiteral("Chips:"));
        chips = labelled(this, {310, 0, 60, 20}, QStringLiteral("495"));
        for (int j = 1; j <= 7; ++j) {
            // Ball j stands at x = 40 * j on one line. Its text is j * 3, so ball 1 reads 3 and
            // ball 3 reads 9, except ball 7, which shows the letter R.
            balls[j] = placed<TCircle>(this, {40.0 * j, 40, 30, 30});
            ballTexts[j] = labelled(balls[j], {0, 0, 30, 30}, j == 7 ? QStringLiteral("R") : QString::number(j * 3));
        }
        for (int k = 1; k <= 20; ++k) {
            // Cell k goes to column (k - 1) % 5 and row (k - 1) / 5. For example, k = 7 lands in
            // column 1 and row 1, so x = 70 and y = 140. Only cell 2 gets a text ("7"); the others
            // stay empty and are read as closed.
            cells[k] = placed<TRectangle>(this, {10 + 60.0 * ((k - 1) % 5), 100 + 40.0 * ((k - 1) / 5), 50, 30});
            cellTexts[k] = labelled(cells[k], {0, 0, 50, 30}, k == 2 ? QStringLiteral("7") : QString());
        }
        for (int i = 0; i < 7; ++i) {
            // The x position runs against the index: i = 0 stands at x = 310 and i = 6 at x = 10.
            // A reader going from the left therefore meets c6 first.
            controls[i] = placed<TRectangle>(this, {10 + 50.0 * (6 - i), 300, 45, 40});
            captions[i] = labelled(controls[i], {0, 0, 45, 40}, QStringLiteral("c%1").arg(i));
        }
        // Show is a button placed with the widget calls rather than bounds. It stands at y = 360,
        // below every other control, and starts hidden, so it is read last and only once made
        // visible.
        show = new TButton(this);
        show->setParent(this);
        show->setGeometry(10, 360, 80, 30);
        show->setText(QStringLiteral("Show"));
        show->setVisible(false);
        // The reading list is made last, from the window and its view. The two overrides below
        // hand it out, and its pointer stays null until this step.
        list = new ReadingList(*this, view);
    }

    const BoardView &boardView() const override { return view; }
    const ReadingList *readingList() const override { return list; }

    TLabel *win, *winCaption, *stake, *stakeCaption, *chips, *chipsCaption;
    // Indexed 0 to 6 in the order the view lists them. This is the reverse of how they stand on
    // screen.
    std::array<TRectangle *, 7> controls{};
    std::array<TLabel *, 7> captions{};
    TButton *show = nullptr;
    // Indexed from 1, matching the constructor's loops (1 to 20 for cells, 1 to 7 for balls).
    Array1<TRectangle *, 20> cells;
    Array1<TLabel *, 20> cellTexts;
    Array1<TCircle *, 7> balls;
    Array1<TLabel *, 7> ballTexts;
    SomeMatches matches;
    BoardView view{{win, winCaption},
                   {stake, stakeCaption},
                   {chips, chipsCaption},
                   {{{controls[0], captions[0]},
                     {controls[1], captions[1]},
                     {controls[2], captions[2]},
                     {controls[3], captions[3]},
                     {controls[4], captions[4]},
                     {controls[5], captions[5]},
                     {controls[6], captions[6]}}},
                   show,
                   cells,
                   cellTexts,
                   balls,
                   ballTexts,
                   matches};
    ReadingList *list = nullptr;
};

class ReadThroughAView : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { installAccessibility(); }

    // Asks Qt for the board's interface and takes each child's Name in child index order, which
    // the tests treat as the reading order.
    std::vector<std::string> namesAsRead()
    {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&board);
        std::vector<std::string> names;
        for (int i = 0; i < frame->childCount(); ++i)
            names.push_back(frame->child(i)->text(QAccessible::Name).toStdString());
        return names;
    }

    // Goes through the accessible action interface's press action instead of sending mouse events.
    // Cells answer with their click handler and controls with their mouse-down handler.
    static void press(QObject *control)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    FakeBoard board;
};

TEST_F(ReadThroughAView, ReadsDisplaysBallsCellsAndControlsByWhereTheyStandWithTheirWords)
{
    const std::vector<std::string> names = namesAsRead();
    // Three displays, 7 balls, 20 cells and 7 controls make 37. Show is hidden, so it is not
    // counted.
    ASSERT_EQ(names.size(), 3u + 7u + 20u + 7u);
    // Each display reads as caption and value joined by a space. Index 3 is ball 1, whose text is
    // 3.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Win: 0", "Bet: 5", "Chips: 495", "Ball 1, 3"}));
    EXPECT_EQ(names[5], "Ball 3, 9, matched");
    // Index 9 is the seventh ball, the letter ball.
    EXPECT_EQ(names[9], "Letter ball, R");
    // Index 10 is cell 1, at the far left of the top row. The cell names count columns from the
    // right, so it reads as column 4.
    EXPECT_EQ(names[10], "Row 1, column 4, closed");
    EXPECT_EQ(names[11], "Row 1, column 3, 7, matched");
    // Laid out right to left, the controls read from the left: the last of the view first.
    EXPECT_EQ(std::vector<std::string>(names.end() - 7, names.end()),
              (std::vector<std::string>{"c6", "c5", "c4", "c3", "c2", "c1", "c0"}));
}

TEST_F(ReadThroughAView, ListsShowLastOnlyWhileItIsUp)
{
    // Showing the button adds a 38th child, at the end.
    board.show->setVisible(true);
    EXPECT_EQ(namesAsRead().back(), "Show");
    board.show->setVisible(false);
    EXPECT_EQ(namesAsRead().back(), "c0");
}

TEST_F(ReadThroughAView, APressThroughAnInterfaceIsTheControlsOwnPressOrClick)
{
    int clicks = 0;
    int presses = 0;
    board.cells[4]->onClick = [&clicks](QObject *) { ++clicks; };
    board.controls[2]->onMouseDown = [&presses](TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF) {
        ++presses;
    };
    // The window is shown before pressing. The control hidden afterwards receives no press, so the
    // count stays at 1.
    board.QWidget::show();
    press(board.cells[4]);
    press(board.controls[2]);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    board.controls[2]->setVisible(false);
    press(board.controls[2]);
    EXPECT_EQ(presses, 1) << "a hidden control is not pressed";
}

// An empty class name gets no interface from the library for these plain labels, because they are
// read as part of what holds them.
TEST_F(ReadThroughAView, LeavesWhatNoPartNamesToQt)
{
    // Captions and the texts inside cells and balls are read with what holds them.
    for (QObject *plain : std::vector<QObject *>{board.winCaption, board.captions[0], board.cellTexts[2], board.ballTexts[7]})
        EXPECT_EQ(accessibleFor(QString(), plain), nullptr) << plain->metaObject()->className();
    // A cell is reported to Qt with the Button role.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board.cells[2])->role(), QAccessible::Button);
}

} // namespace

#include "fake_board_test.moc"
