// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontconfiguration.h"
#include "session.h"
#include "startup.h"

#include "game/chance.h"
#include "toolkit/application.h"
#include "toolkit/phases.h"
#include "ui/tavix.h"

int main(int argc, char *argv[])
{
    Toolkit::markPhase("loaded");
    Brelun::seedRandomSource(); // once, before any part of the toolkit is set up
    Brelun::EarlyFontConfiguration fonts; // read while the application object connects

    DesktopSessionGuard session; // a platform that cannot start ends the program in one line
    TApplication Application(argc, argv);
    session.release();
    Toolkit::markPhase("application");
    Application.Initialize(Brelun::tavixIdentity());
    fonts.wait();
    Brelun::prepareWindow();
    Application.CreateForm(Brelun::Tavix);
    Application.Run();
    return 0;
}
