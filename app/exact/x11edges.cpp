// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/x11edges.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef TAVIX_X11_EDGES // the build found libxcb: a platform with X11

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The connection Qt's X11 platform works on; none on any other platform (the offscreen one
// answers for X11 too, without a connection).
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

// The X window's size as the server has it now: a round trip, so asked once a window, before
// its size has been told.
QSize askedSize(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_generic_error_t *error = nullptr;
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), &error));
    std::free(error);
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

// Follows the X window's size from the server's own notices, which Qt's platform asks for on
// every window it makes, and has the server copy the picture on into the strip once a frame has
// gone out: both without waiting for an answer.
class EdgeMend : public QObject, public QAbstractNativeEventFilter
{
public:
    EdgeMend(QWidget *window, xcb_connection_t *connection)
        : QObject(window),
          m_window(window),
          m_connection(connection)
    {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        watchWindow();
    }

    ~EdgeMend() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    EdgeMend(const EdgeMend &) = delete;
    EdgeMend &operator=(const EdgeMend &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) == XCB_CONFIGURE_NOTIFY) {
            const auto *configure = static_cast<const xcb_configure_notify_event_t *>(message);
            if (configure->window == nativeWindow())
                m_size = QSize(configure->width, configure->height);
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The frame is painted and sent after these events have been handled; the copy follows.
        const bool frame = (watched == m_window && event->type() == QEvent::UpdateRequest) ||
                           (watched == m_window->windowHandle() && event->type() == QEvent::Expose);
        if (frame && !m_copyPending) {
            m_copyPending = true;
            QMetaObject::invokeMethod(this, &EdgeMend::carryOnPicture, Qt::QueuedConnection);
        }
        if (watched == m_window && event->type() == QEvent::WinIdChange)
            watchWindow();
        return false;
    }

private:
    xcb_window_t nativeWindow() const { return static_cast<xcb_window_t>(m_window->internalWinId()); }

    void watchWindow()
    {
        m_size = {}; // a new native window: its size is asked for again
        if (QWindow *handle = m_window->windowHandle()) {
            handle->removeEventFilter(this);
            handle->installEventFilter(this);
        }
    }

    void carryOnPicture();

    QWidget *m_window; // the mend's parent: it goes with the window
    xcb_connection_t *m_connection;
    QSize m_size;
    bool m_copyPending = false;
};

void EdgeMend::carryOnPicture()
{
    m_copyPending = false;
    const xcb_window_t native = nativeWindow();
    if (native == 0)
        return;
    if (!m_size.isValid())
        m_size = askedSize(m_connection, native);
    // Qt's picture of the window, as its backing store has it.
    const QSize picture = m_window->size() * m_window->devicePixelRatioF();
    if (picture.isEmpty() || (m_size.width() <= picture.width() && m_size.height() <= picture.height()))
        return;
    // The server copies from the window's own pixels, with no events for parts that another
    // window covers: those are exposed, and so painted and carried on again, when they show.
    const xcb_gcontext_t gc = xcb_generate_id(m_connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, gc, native, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const auto lastColumn = static_cast<std::int16_t>(picture.width() - 1);
    const auto lastRow = static_cast<std::int16_t>(picture.height() - 1);
    for (int x = picture.width(); x < m_size.width(); ++x) {
        xcb_copy_area(m_connection, native, native, gc, lastColumn, 0, static_cast<std::int16_t>(x), 0, 1,
                      static_cast<std::uint16_t>(picture.height()));
    }
    // Along the whole width, so the corner below the strip takes the last column's carried colour.
    for (int y = picture.height(); y < m_size.height(); ++y) {
        xcb_copy_area(m_connection, native, native, gc, 0, lastRow, 0, static_cast<std::int16_t>(y),
                      static_cast<std::uint16_t>(m_size.width()), 1);
    }
    xcb_free_gc(m_connection, gc);
    xcb_flush(m_connection);
}

} // namespace

X11Edges::X11Edges(QWidget *window)
{
    if (xcb_connection_t *connection = x11Connection())
        m_mend = new EdgeMend(window, connection);
}

#else

X11Edges::X11Edges(QWidget *)
{
    // Nothing to mend: the platform has no X11.
}

#endif
