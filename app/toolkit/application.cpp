// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/handlers.h"
#include "toolkit/phases.h"

#include <QIcon>
#include <QWindow>

#include <utility>

namespace {

// Qt keeps a reference to the argument count and the vector for the life of the application
// object, of which a process has one.
char fallbackName[] = "tavix";
#ifdef Q_OS_WIN
// On Windows Qt draws text through GDI or DirectWrite, which rasterise and hint it their own way
// and take a font of the system's before the program's own face of the same name. Qt's FreeType
// engine draws it as on Linux, from the embedded face. The platform's options travel only on
// the command line (or in an environment variable, which the program does not read), so the
// program gives them itself.
char platformOption[] = "-platform";
char windowsWithFreeType[] = "windows:fontengine=freetype";
char *programOnly[] = {fallbackName, platformOption, windowsWithFreeType, nullptr};
int programOnlyCount = 3;
#else
char *programOnly[] = {fallbackName, nullptr};
int programOnlyCount = 1;
#endif

// The program's name alone (and on Windows the options above): Qt takes a name, and a program
// started with an empty argument vector has none.
int &withoutArguments(int argc, char **argv)
{
    if (argc > 0 && argv != nullptr && argv[0] != nullptr)
        programOnly[0] = argv[0];
    return programOnlyCount;
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(withoutArguments(argc, argv), programOnly)
{
}

TApplication::~TApplication() = default;

void TApplication::Initialize(const ApplicationIdentity &identity)
{
    setApplicationName(identity.name);
    setApplicationDisplayName(identity.displayName);
    setApplicationVersion(identity.version);
    setDesktopFileName(identity.desktopFileName);
    m_icon = identity.icon;
}

namespace {

// Runs a function once, right after a window's first frame is on the screen.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWindow *window, std::function<void()> then)
        : QObject(window),
          m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            Toolkit::markPhase("exposed");
            watched->removeEventFilter(this);
            // Queued, so that the expose paints and flushes the frame first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    Toolkit::markPhase("first frame flushed");
                    m_then();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void TApplication::Run()
{
    if (!m_build)
        return;
    m_mainForm.reset(m_build());
    Toolkit::markPhase("window built");
    m_mainForm->create();
    Toolkit::markPhase("native window");
    m_mainForm->show(); // the first picture is the finished window
    Toolkit::markPhase("shown");
    // The window manager takes the icon as a change of the window's properties at any time;
    // decoding it before the first frame would keep the player waiting for it.
    if (m_icon)
        new AfterFirstFrame(m_mainForm->windowHandle(), [this] {
            setWindowIcon(m_icon());
            Toolkit::markPhase("icon");
        });
    exec();
    m_mainForm.reset();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // A last resort for errors from code that does not go through runHandler. (Qt for Windows is
    // built without unwind tables, so there an error cannot come back out through Qt's frames:
    // every handler of the window's controls goes through runHandler.)
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Toolkit::showCaughtError();
    }
    return false;
}
