// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform_speech.h"

#include <QObject>
#include <QString>

#include <utility>

class QAccessibleInterface;

namespace Brelun {

class TTavix;

// The window's notification: what the last press did, in a few words, for a screen reader to
// speak. It has no picture and no place on screen, takes no input, and is not among what the
// window lists for reading: it is heard once, when it comes, and the window reads as before.
class Notice : public QObject
{
    Q_OBJECT

public:
    explicit Notice(TTavix *window);

    QString text() const { return m_text; }
    bool isUp() const { return m_up; }

    // Shows the message as a new notification, and hands it to the platform's speech.
    void tell(const QString &message);

    // In place of the platform's speech (platformSpeech), for a test that hears what it is given.
    void setSpeech(Speech speech) { m_speech = std::move(speech); }

signals:
    // Once the message is up, for whoever follows the window's notifications in the process.
    void told(const QString &message);

private:
    QString m_text;
    bool m_up = false;
    Speech m_speech;
};

QAccessibleInterface *newNoticeAccessible(Notice *notice);

} // namespace Brelun
