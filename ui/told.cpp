// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/told.h"

#include "ui/presented.h"
#include "ui/tavix.h"

#include <QStringList>

namespace Brelun {

namespace {

bool isLetterCell(int k)
{
    return k > 16;
}

// A number cell: its number once it opens, and the win where it moved.
QString numberCellDid(const TTavix &window, int k, const Shown &before, const Shown &after)
{
    QStringList said;
    if (before.cells[k] != after.cells[k])
        said << shownWords(after.cells[k]);
    if (before.win != after.win)
        said << displayWords(window.Label5);
    return said.join(QStringLiteral(". "));
}

// The letter choice settles the game: the letter and its match, what the ticket wins, the
// chips once the stake is charged, and that the ticket can now be shown.
QString letterChoiceDid(const TTavix &window, int k, const Shown &after)
{
    QStringList said{shownWords(after.cells[k]),
                     displayWords(window.Label5) + QStringLiteral(", ") + displayWords(window.Label7)};
    if (after.showUp)
        said << QObject::tr("Show is up");
    return said.join(QStringLiteral(". "));
}

QString newBalls()
{
    QStringList balls;
    for (const TLabel *ball : WL)
        balls << ball->text();
    return QObject::tr("New balls: %1").arg(balls.join(QStringLiteral(", ")));
}

} // namespace

Shown shownIn(const TTavix &window)
{
    Shown shown;
    for (int k = LL.first(); k <= LL.last(); ++k)
        shown.cells[k] = cellFace(window, k);
    for (int j = WL.first(); j <= WL.last(); ++j)
        shown.balls[j] = ballFace(window, j);
    shown.win = window.Label5->text();
    shown.bet = window.Label4->text();
    shown.chips = window.Label7->text();
    shown.showUp = !window.Button1->isHidden();
    return shown;
}

QString whatPressDid(const TTavix &window, Pressed pressed, const Shown &before)
{
    // A press that the game refuses, or that lands where nothing is left to change, says nothing:
    // what was last said still holds.
    const Shown after = shownIn(window);
    if (after == before)
        return {};
    switch (pressed.kind) {
    case Pressed::Kind::Bet:
        return displayWords(window.Label4) + QStringLiteral(", ") + displayWords(window.Label7);
    case Pressed::Kind::ChangeValues:
        return newBalls();
    case Pressed::Kind::StartLotto:
        return QObject::tr("New ticket. %1").arg(displayWords(window.Label7));
    case Pressed::Kind::Show:
        return QObject::tr("Ticket open");
    case Pressed::Kind::Cell:
        // A letter cell changes the window only as the letter choice.
        if (isLetterCell(pressed.cell))
            return letterChoiceDid(window, pressed.cell, after);
        return numberCellDid(window, pressed.cell, before, after);
    }
    return {};
}

} // namespace Brelun
