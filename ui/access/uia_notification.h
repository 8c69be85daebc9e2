// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows only: UI Automation's notification event (Windows 10 1709 and later), through which
// Narrator and NVDA speak what an application says.

#include <windows.h>

#include <oleauto.h>

class QString;
class QWidget;
struct IRawElementProviderSimple;

namespace Brelun::uia {

// As UIAutomationCore.h of the Windows 10 SDK numbers them; MinGW-w64's headers lack them.
enum NotificationKind : int {
    NotificationKind_ItemAdded = 0,
    NotificationKind_ItemRemoved = 1,
    NotificationKind_ActionCompleted = 2,
    NotificationKind_ActionAborted = 3,
    NotificationKind_Other = 4,
};

enum NotificationProcessing : int {
    NotificationProcessing_ImportantAll = 0,
    NotificationProcessing_ImportantMostRecent = 1,
    NotificationProcessing_All = 2,
    NotificationProcessing_MostRecent = 3,
    NotificationProcessing_CurrentThenMostRecent = 4,
};

using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *provider, NotificationKind kind,
                                                 NotificationProcessing processing, BSTR displayString,
                                                 BSTR activityId);

// The function that raises it: UiaRaiseNotificationEvent as uiautomationcore.dll has it, looked
// up on first use, or null where the DLL lacks it (Windows before 10 1709, Wine 8). Tests put
// their own in its place.
RaiseNotificationEvent &raiseNotificationEvent();

// What each of the window's messages is raised as: an action of the player's completed, of which
// only the latest still waiting to be spoken matters, since it tells what the window shows now.
inline constexpr NotificationKind PressKind = NotificationKind_ActionCompleted;
inline constexpr NotificationProcessing PressProcessing = NotificationProcessing_ImportantMostRecent;
inline constexpr wchar_t PressActivity[] = L"Tavix.press";

// Raises the message as a notification of the window's own element; nothing where there is no
// function to raise it with, or the window has no native window yet.
void raiseNotification(QWidget *window, const QString &message);

} // namespace Brelun::uia
