// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures through one fixed game, for comparing two builds pixel for pixel:
//   pictures OUT-FOLDER          writes NN-state.png for the scale QT_SCALE_FACTOR gives
//   pictures --compare A B SIDE  compares the same names in A and B; writes each pair that differs
//                                side by side (A left, B right, differing pixels marked in the
//                                middle) to SIDE and prints one line per differing picture
// The clock of day and the draws are fixed, so both builds deal the same tickets.
#include "startup.h"

#include "game/chance.h"
#include "toolkit/application.h"
#include "ui/tavix.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The same clock and the same run of draws in every build and every run.
class FixedChance final : public Brelun::Chance
{
public:
    Brelun::TimeOfDay timeOfDay() override { return {13, 37, 0, 250}; }
    double draw() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    unsigned long long m_state = 20261213;
};

void clickOn(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(5);
}

int dump(const QString &folder)
{
    using namespace Brelun;
    if (!QTest::qWaitForWindowExposed(Tavix))
        return 1;
    QTest::qWait(50);
    QDir().mkpath(folder);
    int n = 0;
    const auto save = [&](const char *state) {
        QCoreApplication::processEvents();
        const QImage picture = Tavix->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        picture.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(++n, 2, 10, QLatin1Char('0')).arg(state)));
    };
    const std::vector<std::pair<const char *, std::function<void()>>> steps{
        {"first", [] {}},
        {"bets",
         [&] {
             for (QWidget *bet : {Tavix->Rectangle10, Tavix->Rectangle14, Tavix->Rectangle13, Tavix->Rectangle10})
                 clickOn(bet);
         }},
        {"numbers",
         [] {
             for (const int cell : {1, 6, 7, 12, 13, 16})
                 clickOn(RR[cell]);
         }},
        {"letter", [] { clickOn(RR[18]); }},
        {"show", [] { clickOn(Tavix->Button1); }},
        {"tiny",
         [] {
             Tavix->resize(40, 30);
             QTest::qWait(20);
         }},
        {"back",
         [] {
             Tavix->resize(385, 650);
             QTest::qWait(20);
         }},
        {"start", [] { clickOn(Tavix->Rectangle19); }},
        {"change", [] { clickOn(Tavix->Rectangle15); }},
    };
    for (const auto &[state, step] : steps) {
        step();
        save(state);
    }
    return 0;
}

// A and B side by side with a map of where they differ between them.
QImage sideBySide(const QImage &a, const QImage &b)
{
    const int w = std::max(a.width(), b.width());
    const int h = std::max(a.height(), b.height());
    QImage diff(w, h, QImage::Format_ARGB32);
    diff.fill(Qt::white);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inBoth = a.rect().contains(x, y) && b.rect().contains(x, y);
            if (!inBoth || a.pixel(x, y) != b.pixel(x, y))
                diff.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    QImage out(3 * w + 20, h, QImage::Format_ARGB32);
    out.fill(Qt::gray);
    QPainter painter(&out);
    painter.drawImage(0, 0, a);
    painter.drawImage(w + 10, 0, diff);
    painter.drawImage(2 * w + 20, 0, b);
    return out;
}

int compare(const QString &a, const QString &b, const QString &side)
{
    QDir().mkpath(side);
    int differing = 0;
    const QStringList names = QDir(a).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QImage before(QDir(a).filePath(name));
        const QImage after(QDir(b).filePath(name));
        if (after.isNull()) {
            std::printf("%s: missing in %s\n", qPrintable(name), qPrintable(b));
            ++differing;
            continue;
        }
        const QImage x = before.convertToFormat(QImage::Format_ARGB32);
        const QImage y = after.convertToFormat(QImage::Format_ARGB32);
        if (x == y)
            continue;
        int pixels = 0;
        int largest = 0;
        QRect where; // the box that holds every differing pixel
        for (int row = 0; row < std::min(x.height(), y.height()); ++row) {
            for (int col = 0; col < std::min(x.width(), y.width()); ++col) {
                const QRgb p = x.pixel(col, row);
                const QRgb q = y.pixel(col, row);
                if (p == q)
                    continue;
                ++pixels;
                where |= QRect(col, row, 1, 1);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        }
        std::printf("%s: %dx%d vs %dx%d, %d pixels differ, by at most %d, all within x %d..%d, y %d..%d\n",
                    qPrintable(name), x.width(), x.height(), y.width(), y.height(), pixels, largest, where.left(),
                    where.right(), where.top(), where.bottom());
        sideBySide(x, y).save(QDir(side).filePath(name));
        ++differing;
    }
    std::printf("%d of %lld pictures differ\n", differing, static_cast<long long>(names.size()));
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && QByteArray(argv[1]) == "--compare") {
        QGuiApplication app(argc, argv);
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]));
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictures OUT-FOLDER | pictures --compare A B SIDE-BY-SIDE-FOLDER\n");
        return 2;
    }
    FixedChance chance;
    const Brelun::testing::ScopedChance fixed(chance);
    TApplication app(argc, argv);
    app.Initialize(Brelun::tavixIdentity());
    Brelun::prepareWindow();
    app.CreateForm(Brelun::Tavix);
    int status = 0;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(0, &app, [&] {
        status = dump(folder);
        QCoreApplication::quit();
    });
    app.Run();
    return status;
}
