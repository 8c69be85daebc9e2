// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontconfiguration.h"

#ifdef TAVIX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Brelun {

namespace {

std::shared_future<void> startReading()
{
#ifdef TAVIX_FONTCONFIG
    // fontconfig keeps what it reads as its current configuration, which Qt then takes (and reads
    // again if there was none to read). It guards its own state: a font asked for before the
    // reading ends would only read it a second time.
    return std::async(std::launch::async, [] { FcInit(); }).share();
#else
    return {}; // nothing to read
#endif
}

} // namespace

EarlyFontConfiguration::EarlyFontConfiguration()
    : m_read(startReading())
{
}

// No thread outlives the object, even where no font was ever asked for.
EarlyFontConfiguration::~EarlyFontConfiguration()
{
    wait();
}

void EarlyFontConfiguration::wait()
{
    if (m_read.valid())
        m_read.wait();
}

} // namespace Brelun
