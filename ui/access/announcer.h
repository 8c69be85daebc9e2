// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/platform_speech.h"

#include <QObject>
#include <QString>

#include <utility>

class QWidget;

namespace Brelun {

// The window's announcements: what the last press did, in a few words, for a screen reader to
// speak. It stands under the window as an object of its own with no picture and no place on
// screen, takes no input, and is not among what the window lists for reading: it is heard once,
// when it comes, and the window reads as before.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    QString text() const { return m_text; }
    bool isUp() const { return m_up; }

    // Puts the message up as a new notification, and hands it to the platform's speech.
    void announce(const QString &message);

    // In place of the platform's speech (platformSpeech), for a test that hears what it is given.
    void setSpeech(Speech speech) { m_speech = std::move(speech); }

signals:
    // Once the message is up, for whoever follows the window's announcements in the process.
    void announced(const QString &message);

private:
    QString m_text;
    bool m_up = false;
    Speech m_speech;
};

} // namespace Brelun
