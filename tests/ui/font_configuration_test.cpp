// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration that the program reads on a thread of its own before its application
// object exists.

#include "fontconfiguration.h"

#include <gtest/gtest.h>

using Brelun::EarlyFontConfiguration;

// This machine has a font configuration (the window's tests need one), so it is found; once read,
// waiting again gives the same answer without reading it again.
TEST(EarlyFontConfiguration, IsFoundAndWaitingAgainGivesTheSameAnswer)
{
    EarlyFontConfiguration fonts;
    EXPECT_TRUE(fonts.wait());
    EXPECT_TRUE(fonts.wait());
}
