// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/notice.h"

#include "ui/tavix.h"

#include <QAccessible>
#include <QAccessibleObject>

namespace Brelun {

namespace {

void tellClients(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Notice::Notice(TTavix *window)
    : QObject(window),
      m_speech(platformSpeech(window))
{
}

// Qt 6.4 cannot send an announcement, and Orca 43 speaks no name change of an object that does
// not hold the focus; it does speak an object of role Notification as it comes on screen
// ("notification, ..."). So each message is a notification of its own: the last one goes, the
// new name is told (Orca asks for it afresh, but a client that keeps names hears of it), and the
// new one comes.
void Notice::tell(const QString &message)
{
    if (m_up) {
        m_up = false;
        tellClients(this, QAccessible::ObjectHide);
    }
    m_text = message;
    tellClients(this, QAccessible::NameChanged);
    m_up = true;
    tellClients(this, QAccessible::ObjectShow);
    emit told(m_text);
    if (m_speech)
        m_speech(m_text);
}

namespace {

// The notice hangs under the window, as a notification of the window's own, but the window does
// not list it among what it shows: it is not read again in a review of the window.
class NoticeAccessible : public QAccessibleObject
{
public:
    explicit NoticeAccessible(Notice *notice)
        : QAccessibleObject(notice)
    {
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !notice()->isUp();
        return state;
    }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? notice()->text() : QString(); }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    const Notice *notice() const { return static_cast<const Notice *>(object()); }
};

} // namespace

QAccessibleInterface *newNoticeAccessible(Notice *notice)
{
    return new NoticeAccessible(notice);
}

} // namespace Brelun
