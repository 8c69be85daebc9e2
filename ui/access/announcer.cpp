// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/announcer.h"

#include <QAccessible>
#include <QWidget>

namespace Brelun {

namespace {

void tellClients(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Announcer::Announcer(QWidget *window)
    : QObject(window),
      m_speech(platformSpeech(window))
{
}

// Qt 6.4 cannot send an announcement, and Orca 43 speaks no name change of an object that does
// not hold the focus; it does speak an object of role Notification as it comes on screen
// ("notification, ..."). So each message is a notification of its own: the last one goes, the
// new name is told (Orca asks for it afresh, but a client that keeps names hears of it), and the
// new one comes.
void Announcer::announce(const QString &message)
{
    if (!speechReplacesNotification && m_up) {
        m_up = false;
        tellClients(this, QAccessible::ObjectHide);
    }
    m_text = message;
    if (!speechReplacesNotification) {
        tellClients(this, QAccessible::NameChanged);
        m_up = true;
        tellClients(this, QAccessible::ObjectShow);
    }
    emit announced(m_text);
    if (m_speech)
        m_speech(m_text);
}

} // namespace Brelun
