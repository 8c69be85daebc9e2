// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/words.h"

#include <QObject>
#include <QStringList>

namespace Brelun {

namespace {

bool isLetterCell(int k)
{
    return k > 16;
}

// A number cell: its number once it opens, and the win where it moved.
QString numberCellDid(int k, const Shown &before, const Shown &after)
{
    QStringList said;
    if (before.cells[k] != after.cells[k])
        said << shownWords(after.cells[k]);
    if (before.win != after.win)
        said << displayWords(after.win);
    return said.join(QStringLiteral(". "));
}

// The letter choice settles the game: the letter and its match, what the ticket wins, the
// chips once the stake is charged, and that the ticket can now be shown.
QString letterChoiceDid(int k, const Shown &after)
{
    QStringList said{shownWords(after.cells[k]), displayWords(after.win) + QStringLiteral(", ") + displayWords(after.chips)};
    if (after.showUp)
        said << QObject::tr("Show is up");
    return said.join(QStringLiteral(". "));
}

QString newBalls(const Shown &after)
{
    QStringList balls;
    for (const ShownFace &ball : after.balls)
        balls << ball.text;
    return QObject::tr("New balls: %1").arg(balls.join(QStringLiteral(", ")));
}

} // namespace

QString shownWords(const ShownFace &face)
{
    if (face.text.isEmpty())
        return QObject::tr("closed");
    return face.matched ? QObject::tr("%1, matched").arg(face.text) : face.text;
}

QString displayWords(const ShownDisplay &display)
{
    return display.caption + QLatin1Char(' ') + display.value;
}

QString cellName(int k, const ShownFace &face)
{
    const QString shown = shownWords(face);
    if (isLetterCell(k))
        return QObject::tr("Row %1, letter, %2").arg(k - 16).arg(shown);
    const int row = (k - 1) / 4 + 1;
    const int column = 4 - (k - 1) % 4; // number cells run right to left within a row
    return QObject::tr("Row %1, column %2, %3").arg(row).arg(column).arg(shown);
}

QString ballName(int j, const ShownFace &face)
{
    const QString shown = shownWords(face);
    if (j == 7)
        return QObject::tr("Letter ball, %1").arg(shown);
    return QObject::tr("Ball %1, %2").arg(j).arg(shown);
}

QString whatPressDid(Pressed pressed, const Shown &before, const Shown &after)
{
    // A press that the game refuses, or that lands where nothing is left to change, says nothing:
    // what was last said still holds.
    if (after == before)
        return {};
    switch (pressed.kind) {
    case Pressed::Kind::Bet:
        return displayWords(after.stake) + QStringLiteral(", ") + displayWords(after.chips);
    case Pressed::Kind::ChangeValues:
        return newBalls(after);
    case Pressed::Kind::StartLotto:
        return QObject::tr("New ticket. %1").arg(displayWords(after.chips));
    case Pressed::Kind::Show:
        return QObject::tr("Ticket open");
    case Pressed::Kind::Cell:
        // A letter cell changes the window only as the letter choice.
        if (isLetterCell(pressed.cell))
            return letterChoiceDid(pressed.cell, after);
        return numberCellDid(pressed.cell, before, after);
    }
    return {};
}

} // namespace Brelun
