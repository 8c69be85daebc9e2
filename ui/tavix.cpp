// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tavix.h"

#include "access/announcer.h"
#include "access/reading_list.h"

#include "game/faces.h"

namespace Brelun {

TTavix::TTavix()
    : m_view(viewOfBoard())
{
    setWindowTitle(QStringLiteral("Tavix"));
    resize(385, 650);
    {
        const LayoutLoading loading;
        buildMainBands();
        buildHeader();
        buildBallBand();
        buildTicketCard();
        buildControlArea();
    }
    realignTree(this);
    m_announcer = new Announcer(this);
    // Once the board stands, the window lists what a screen reader reads, in reading order.
    onCreate = [this](QObject *sender) {
        FormCreate(sender);
        m_readingList = new ReadingList(*this, m_view);
    };
}

TTavix::~TTavix()
{
    // The rules must never write into controls that are gone.
    faces = {};
    RR = {};
    LL = {};
    WW = {};
    WL = {};
    if (Tavix == this)
        Tavix = nullptr;
}

} // namespace Brelun
