// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved between monitors of different scales, there and back: after every move it is
// drawn at the new monitor's scale exactly as a window built on that monitor is drawn, with the
// same layout in logical units and the table's colours where the table puts them, and a press on
// the last device pixel of a cell opens that cell. CTest runs it on Qt's offscreen platform with
// screens of several scales side by side, and on an X server with monitors of several scales.
#include "window_fixture.h"

#include "soak/dice.h"
#include "support/platform_mouse.h"

#include "game/chance.h"

#include <QProcess>
#include <QScreen>

#include <cmath>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

inline void PrintTo(const QRect &box, std::ostream *os)
{
    *os << box.width() << " x " << box.height() << " at (" << box.left() << ", " << box.top() << ")";
}

using namespace Brelun;
using tavix_test::argb;
using tavix_test::GameWindow;

namespace screen = tavix_test::screen;
using namespace tavix_test::colours;

namespace {

// Every window of a test deals from the same seed, so that all show the same balls.
constexpr std::uint64_t Seed = 16;

std::string describe(const QScreen *on)
{
    return on == nullptr ? std::string("no screen")
                         : on->name().toStdString() + " (scale " + std::to_string(on->devicePixelRatio()) + ")";
}

// The screens, left to right; each test needs two scales at least.
std::vector<QScreen *> allScreens()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    std::vector<QScreen *> sorted(screens.begin(), screens.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const QScreen *a, const QScreen *b) { return a->geometry().x() < b->geometry().x(); });
    return sorted;
}

::testing::AssertionResult severalScales(const std::vector<QScreen *> &screens)
{
    for (const QScreen *on : screens) {
        if (on->devicePixelRatio() != screens.front()->devicePixelRatio())
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the platform gives this test no two screens of different scales";
}

// Waits until the window stands on the screen, at its scale and at the size it had; a window that
// never gets there is described as it stands.
::testing::AssertionResult standsOn(const QWidget *window, const QScreen *on, QSize size)
{
    const auto there = [&] {
        return window->screen() == on && window->devicePixelRatioF() == on->devicePixelRatio() && window->size() == size;
    };
    const bool arrived = QTest::qWaitFor(there, 10000);
    QCoreApplication::processEvents();
    if (arrived && there())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window stands on " << describe(window->screen()) << " at scale "
                                         << window->devicePixelRatioF() << ", " << window->width() << " x "
                                         << window->height() << "; expected " << describe(on) << ", "
                                         << size.width() << " x " << size.height();
}

QPoint placeOn(const QScreen *on)
{
    return on->geometry().topLeft() + QPoint(40, 40);
}

QImage pictureOf(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The game's window dealt from the seed, built on a screen and shown there.
std::unique_ptr<GameWindow> windowOn(QScreen *on)
{
    soak::SeededChance chance(Seed);
    const Brelun::testing::ScopedChance dealing(chance);
    auto built = std::make_unique<GameWindow>();
    built->get()->setScreen(on);
    built->get()->move(placeOn(on));
    return built;
}

// What a window built on each screen shows first, screen by screen.
std::vector<QImage> freshPictures(const std::vector<QScreen *> &screens)
{
    std::vector<QImage> pictures;
    for (QScreen *on : screens) {
        const std::unique_ptr<GameWindow> fresh = windowOn(on);
        EXPECT_TRUE(fresh->show());
        EXPECT_TRUE(standsOn(fresh->get(), on, screen::window.size())) << "a window built there";
        pictures.push_back(pictureOf(fresh->get()));
    }
    return pictures;
}

::testing::AssertionResult samePicture(const QImage &shown, const QImage &fresh)
{
    if (shown.size() != fresh.size()) {
        return ::testing::AssertionFailure() << "the picture is " << shown.width() << " x " << shown.height()
                                             << " device pixels, a fresh window's " << fresh.width() << " x "
                                             << fresh.height();
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y) && differing++ == 0)
                first = {x, y};
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " device pixels differ from a fresh window's, the first at ("
                                         << first.x() << ", " << first.y() << "): " << argb(shown.pixel(first))
                                         << " where it shows " << argb(fresh.pixel(first));
}

// A cell's place in the table, in device pixels at a scale: its edges fall on the device pixel
// boundaries nearest to its logical edges.
QRect onDevicePixels(const QRect &logical, qreal scale)
{
    const auto at = [scale](int units) { return int(std::lround(units * scale)); };
    return QRect(QPoint(at(logical.left()), at(logical.top())),
                 QPoint(at(logical.left() + logical.width()) - 1, at(logical.top() + logical.height()) - 1));
}

// A cell's box as the picture shows it, read through its middle against the card around it.
QRect shownBox(const QImage &picture, int k, qreal scale)
{
    const QRectF place(screen::cell(k));
    return tavix_test::paintedBox(picture, place.center() + QPointF(0, 10), place.center() + QPointF(-15, 0),
                                  place.adjusted(-3, -3, 3, 3), TicketCard, scale);
}

// The table's flat colours at its places, probed where each logical point falls in device pixels.
void expectTheTablesColours(const QImage &picture, qreal scale)
{
    const auto pixel = [&](QPointF logical) { return picture.pixel(int(logical.x() * scale), int(logical.y() * scale)); };
    for (int k = 1; k <= 20; ++k) {
        const QRect cell = screen::cell(k);
        EXPECT_EQ(argb(pixel(QRectF(cell).center())), argb(CellFill)) << "the middle of closed cell " << k;
        EXPECT_EQ(argb(pixel(QPointF(cell.left() - 2, cell.center().y()))), argb(TicketCard)) << "left of cell " << k;
        EXPECT_EQ(onDevicePixels(cell, scale), shownBox(picture, k, scale)) << "cell " << k << " in device pixels";
    }
    EXPECT_EQ(argb(pixel(QPointF(screen::ballRow.left() - 20, screen::ballRow.center().y()))), argb(DeepSkyBlue))
        << "the ball band left of the balls";
    EXPECT_EQ(argb(pixel(QRectF(screen::show).center())), argb(White)) << "where \"Show\" will stand";
}

class ScreenChange : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(severalScales(screens)); }

    // The window under test, dealt from the seed, shown on a screen.
    ::testing::AssertionResult showOn(QScreen *on)
    {
        tavix = windowOn(on);
        window = tavix->get();
        if (const auto shown = tavix->show(); !shown)
            return shown;
        return standsOn(window, on, screen::window.size());
    }

    // Moves the window onto a screen the way the player drags it there, and waits until it is
    // there. On X11 the window manager moves the X window and Qt learns of it from the X server
    // alone, so the move comes from outside the program (xdotool asks for it as a window manager
    // does); a move that the program asks for itself is one Qt sizes for the new screen at once.
    // The offscreen platform knows no moves but the program's own.
    ::testing::AssertionResult moveTo(const QScreen *on)
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QPoint at = on->geometry().topLeft() + QPoint(40, 40); // X11's own pixels
            const int moved = QProcess::execute(QStringLiteral("xdotool"),
                                                {QStringLiteral("windowmove"), QString::number(window->winId()),
                                                 QString::number(at.x()), QString::number(at.y())});
            if (moved != 0)
                return ::testing::AssertionFailure() << "xdotool windowmove ended with " << moved;
        } else {
            window->move(placeOn(on));
        }
        return standsOn(window, on, screen::window.size());
    }

    const std::vector<QScreen *> screens = allScreens();
    std::unique_ptr<GameWindow> tavix;
    TTavix *window = nullptr;
};

TEST_F(ScreenChange, MovedBackAndForthTheWindowIsDrawnAsAWindowBuiltOnItsNewScreen)
{
    const std::vector<QImage> fresh = freshPictures(screens); // built and gone before the window is
    ASSERT_TRUE(showOn(screens.front()));

    // Every screen from every other, so that each move goes up and down in scale.
    for (std::size_t from = 0; from < screens.size(); ++from) {
        for (std::size_t to = 0; to < screens.size(); ++to) {
            if (to == from)
                continue;
            for (const std::size_t at : {from, to}) {
                SCOPED_TRACE("on " + describe(screens[at]) + ", moving from " + describe(screens[from]) + " to "
                             + describe(screens[to]));
                ASSERT_TRUE(moveTo(screens[at]));
                const QImage shown = pictureOf(window);
                EXPECT_TRUE(samePicture(shown, fresh[at]));
                expectTheTablesColours(shown, screens[at]->devicePixelRatio());
            }
        }
    }
}

// A cell's edge, as edgePresses gives them.
enum Edge { Right = 1, Bottom = 3 };

class CellPresses : public ScreenChange
{
protected:
    void SetUp() override
    {
        ScreenChange::SetUp();
        ASSERT_TRUE(showOn(screens.front()));
    }

    int openCells() const
    {
        int open = 0;
        for (int k = 1; k <= 20; ++k)
            open += LL[k]->text().isEmpty() ? 0 : 1;
        return open;
    }

    // A click one device pixel beyond the cell's edge opens nothing; one on its last device pixel
    // opens the cell. A second apart, as a player's clicks are.
    void pressAtEdge(int k, const QRect &box, Edge edge, qreal scale)
    {
        const tavix_test::EdgePress press = tavix_test::edgePresses(box)[edge];
        SCOPED_TRACE(std::string(press.edge) + " edge of cell " + std::to_string(k));
        tavix_test::PlatformMouse mouse(window->windowHandle());
        const int open = openCells();
        mouse.wait(1000);
        mouse.click(QPointF(press.outside) / scale);
        EXPECT_EQ(openCells(), open) << "a click one device pixel beyond the cell opened a cell";
        mouse.wait(1000);
        mouse.click(QPointF(press.inside) / scale);
        EXPECT_FALSE(LL[k]->text().isEmpty()) << "a click on the cell's last device pixel did not open it";
    }

    // Four games: six number cells and a letter cell each, every cell of the ticket pressed at
    // one edge, "Start Lotto" between them.
    void pressEveryCellAt(Edge edge, const std::array<QRect, 21> &boxes, qreal scale)
    {
        for (int game = 0; game < 4; ++game) {
            for (int n = 0; n < 6; ++n) {
                const int k = (game * 6 + n) % 16 + 1;
                pressAtEdge(k, boxes[std::size_t(k)], edge, scale);
            }
            pressAtEdge(17 + game, boxes[std::size_t(17 + game)], edge, scale);
            tavix_test::PlatformMouse(window->windowHandle()).click(QRectF(screen::startLotto).center());
            ASSERT_EQ(openCells(), 0) << "\"Start Lotto\" did not deal a new ticket";
        }
    }
};

TEST_F(CellPresses, AfterEachMoveACellOpensOnItsLastDevicePixelAndNotOneBeyond)
{
    // Around the screens and back to the first, so that the window arrives on each from a
    // screen of another scale.
    for (std::size_t i = 1; i <= screens.size(); ++i) {
        const QScreen *on = screens[i % screens.size()];
        SCOPED_TRACE("moved onto " + describe(on));
        ASSERT_TRUE(moveTo(on));
        const qreal scale = on->devicePixelRatio();
        const QImage shown = pictureOf(window);
        std::array<QRect, 21> boxes;
        for (int k = 1; k <= 20; ++k)
            boxes[std::size_t(k)] = shownBox(shown, k, scale);
        pressEveryCellAt(Right, boxes, scale);
        pressEveryCellAt(Bottom, boxes, scale);
    }
}

} // namespace
