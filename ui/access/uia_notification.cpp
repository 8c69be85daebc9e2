// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/uia_notification.h"

#include <QString>
#include <QWidget>

#include <uiautomationcore.h>

namespace Brelun::uia {

namespace {

// MinGW-w64 has no import library for uiautomationcore.dll, and a program that imported a
// function the DLL lacks would not start at all (UiaRaiseNotificationEvent is missing before
// Windows 10 1709 and in Wine 8), so each function is looked up when first wanted. Only the
// system's own copy of the DLL is loaded, never one beside the program.
HMODULE uiaCore()
{
    static const HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return core;
}

template <typename Function>
Function resolved(const char *name)
{
    if (uiaCore() == nullptr)
        return nullptr;
    // Through a pointer to a function of no arguments: GCC takes that as the generic one.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(uiaCore(), name)));
}

using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND hwnd, IRawElementProviderSimple **provider);

// Windows' own provider for the window's HWND. UI Automation merges it with the one Qt gives for
// the same window (Qt's hands this one back as its host), so a notification raised on it comes
// from the window's element as a screen reader knows it.
IRawElementProviderSimple *windowProvider(QWidget *window)
{
    static const auto hostProvider = resolved<HostProviderFromHwnd>("UiaHostProviderFromHwnd");
    IRawElementProviderSimple *provider = nullptr;
    if (hostProvider == nullptr || window->windowHandle() == nullptr ||
        FAILED(hostProvider(reinterpret_cast<HWND>(window->winId()), &provider)))
        return nullptr;
    return provider;
}

} // namespace

RaiseNotificationEvent &raiseNotificationEvent()
{
    static RaiseNotificationEvent raise = resolved<RaiseNotificationEvent>("UiaRaiseNotificationEvent");
    return raise;
}

void raiseNotification(QWidget *window, const QString &message)
{
    const RaiseNotificationEvent raise = raiseNotificationEvent();
    if (raise == nullptr)
        return;
    IRawElementProviderSimple *provider = windowProvider(window);
    if (provider == nullptr)
        return;
    BSTR text = SysAllocStringLen(reinterpret_cast<const OLECHAR *>(message.utf16()), UINT(message.size()));
    BSTR activity = SysAllocString(PressActivity);
    raise(provider, PressKind, PressProcessing, text, activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
}

} // namespace Brelun::uia
