// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>

namespace Brelun {

// Reads the machine's font configuration on a thread of its own, from the moment it is made.
// Reading it (fontconfig's XML files) is the largest single piece of work before the first frame,
// and Qt would do it on the window's thread when the first font is asked for; made before the
// application object, the reading runs beside that object's connecting to the display and loading
// its platform, on another processor where there is one. Where Qt finds its fonts without
// fontconfig (Windows), there is nothing to read.
class EarlyFontConfiguration
{
public:
    EarlyFontConfiguration();
    ~EarlyFontConfiguration();
    EarlyFontConfiguration(const EarlyFontConfiguration &) = delete;
    EarlyFontConfiguration &operator=(const EarlyFontConfiguration &) = delete;

    // Waits until the configuration is read, so that the fonts are asked for after it and it is
    // not read twice. Once it is read, it returns at once.
    void wait();

private:
    std::shared_future<void> m_read;
};

} // namespace Brelun
