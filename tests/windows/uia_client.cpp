// SPDX-License-Identifier: GPL-3.0-or-later
// The running Tavix window as a Windows screen reader finds it: through UI Automation's client
// functions of uiautomationcore.dll (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue, and for
// a press UiaGetPatternProvider and InvokePattern_Invoke).
//
// usage: uia_client read           the window's element, then each of its children in the order
//                                  the tree gives them, one a line:
//                                  "<control type>\t<name>\t<framework>"
//        uia_client invoke NAME    presses the window's child of that name through its Invoke
//                                  pattern, as a screen reader's "activate" does
//
// Exit code 0 when done, 1 on a failure (a "FAIL:" line), and SkipCode where uiautomationcore.dll
// lacks a function the step needs (a "SKIP:" line naming it): missing from its exports, or there
// only as a Wine stub, which raises an exception when called. Under Wine, a call that never
// returns is a SkipCode too, naming the call: Wine 8's DLL hangs handing a client the children of
// Qt's providers (its provider thread asks the child for its runtime id, which Qt's providers
// answer only on the program's main thread, while that thread waits for the provider thread to
// hand the child out). Anywhere else a call that never returns is a failure.
//
// The COM class CUIAutomation is not registered in a new Wine prefix, so the flat functions are
// used, each looked up by name: MinGW-w64 has no import library for the DLL.
#include <windows.h>

#include <oleauto.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace {

constexpr int SkipCode = 77;
constexpr int FailCode = 1;
// What Wine raises from a function it exports but does not implement (EXCEPTION_WINE_STUB); the
// exception's second parameter names the function.
constexpr DWORD WineStub = 0x80000100;
// A liveness bound: a provider answers in milliseconds, and one that has not in this long never will.
constexpr DWORD AnswerWithinMs = 30000;

// UI Automation's client declarations as the Windows SDK's UIAutomationCoreApi.h has them;
// MinGW-w64's headers lack them.
using Node = void *;
using Pattern = void *;
struct Condition
{
    int type; // ConditionType_True: every element
};
struct CacheRequest
{
    Condition *viewCondition;
    int scope;
    int *properties;
    int propertyCount;
    int *patterns;
    int patternCount;
    int elementMode;
};
constexpr int TreeScopeElement = 1;
constexpr int ElementModeFull = 1;
constexpr int NavigateNextSibling = 1;
constexpr int NavigateFirstChild = 3;
constexpr int NamePropertyId = 30005;
constexpr int ControlTypePropertyId = 30003;
constexpr int FrameworkIdPropertyId = 30024;
constexpr int InvokePatternId = 10000;

struct Uia
{
    HRESULT(WINAPI *nodeFromHandle)(HWND, Node *) = nullptr;
    HRESULT(WINAPI *navigate)(Node, int, Condition *, CacheRequest *, SAFEARRAY **, BSTR *) = nullptr;
    HRESULT(WINAPI *nodeFromVariant)(VARIANT *, Node *) = nullptr;
    HRESULT(WINAPI *getPropertyValue)(Node, int, VARIANT *) = nullptr;
    BOOL(WINAPI *nodeRelease)(Node) = nullptr;
    HRESULT(WINAPI *getPatternProvider)(Node, int, Pattern *) = nullptr;
    HRESULT(WINAPI *invoke)(Pattern) = nullptr;
    BOOL(WINAPI *patternRelease)(Pattern) = nullptr;
};

// The one thread that talks to UI Automation, and what ended it early: the function it lacked,
// and how.
DWORD guardedThread = 0;
std::string lacked;
std::string lackedHow;
// The call the thread is in, for the report should it never return.
std::atomic<const char *> doing{"starting"};

int fail(const std::string &why)
{
    std::printf("FAIL: %s\n", why.c_str());
    return FailCode;
}

int skip()
{
    std::printf("SKIP: uiautomationcore.dll %s %s, so this step cannot be done here\n", lackedHow.c_str(),
                lacked.c_str());
    return SkipCode;
}

// A Wine stub cannot be returned from: it raises a non-continuable exception. Seen on the
// guarded thread, it ends that thread alone, with the function's name kept for the report.
LONG CALLBACK onException(EXCEPTION_POINTERS *pointers)
{
    const EXCEPTION_RECORD *record = pointers->ExceptionRecord;
    if (record->ExceptionCode != WineStub || GetCurrentThreadId() != guardedThread)
        return EXCEPTION_CONTINUE_SEARCH;
    lacked = record->NumberParameters >= 2 ? reinterpret_cast<const char *>(record->ExceptionInformation[1]) : "?";
    lackedHow = "has only a stub (it raises when called) for";
    ExitThread(SkipCode);
}

template <typename Function>
bool resolve(HMODULE core, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(core, name)));
    if (function == nullptr) {
        lacked = name;
        lackedHow = "does not export";
    }
    return function != nullptr;
}

bool resolveAll(Uia &uia)
{
    const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    if (core == nullptr) {
        lacked = "itself";
        lackedHow = "could not be loaded:";
        return false;
    }
    return resolve(core, "UiaNodeFromHandle", uia.nodeFromHandle) && resolve(core, "UiaNavigate", uia.navigate) &&
           resolve(core, "UiaHUiaNodeFromVariant", uia.nodeFromVariant) &&
           resolve(core, "UiaGetPropertyValue", uia.getPropertyValue) &&
           resolve(core, "UiaNodeRelease", uia.nodeRelease) &&
           resolve(core, "UiaGetPatternProvider", uia.getPatternProvider) &&
           resolve(core, "InvokePattern_Invoke", uia.invoke) && resolve(core, "UiaPatternRelease", uia.patternRelease);
}

std::string utf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string text(const Uia &uia, Node node, int property)
{
    doing = "UiaGetPropertyValue";
    VARIANT value;
    VariantInit(&value);
    if (FAILED(uia.getPropertyValue(node, property, &value)) || value.vt != VT_BSTR)
        return "<none>";
    std::string text = utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

std::string name(const Uia &uia, Node node)
{
    return text(uia, node, NamePropertyId);
}

// The control types a screen reader says of the window's elements, and any other by its number.
std::string controlType(const Uia &uia, Node node)
{
    doing = "UiaGetPropertyValue";
    VARIANT value;
    VariantInit(&value);
    if (FAILED(uia.getPropertyValue(node, ControlTypePropertyId, &value)) || value.vt != VT_I4)
        return "<no control type>";
    switch (value.lVal) {
    case 50000:
        return "button";
    case 50020:
        return "text";
    case 50032:
        return "window";
    default:
        return "control type " + std::to_string(value.lVal);
    }
}

// The element next to node in the direction given, every element counting; null at the end.
Node step(const Uia &uia, Node node, int direction)
{
    Condition everything{0};
    CacheRequest request{&everything, TreeScopeElement, nullptr, 0, nullptr, 0, ElementModeFull};
    SAFEARRAY *found = nullptr;
    BSTR structure = nullptr;
    doing = direction == NavigateFirstChild ? "UiaNavigate to a first child" : "UiaNavigate to a next sibling";
    if (FAILED(uia.navigate(node, direction, &everything, &request, &found, &structure)) || found == nullptr)
        return nullptr;
    VARIANT element;
    VariantInit(&element);
    LONG first[2] = {0, 0};
    Node next = nullptr;
    if (SUCCEEDED(SafeArrayGetElement(found, first, &element)) && FAILED(uia.nodeFromVariant(&element, &next)))
        next = nullptr;
    VariantClear(&element);
    SafeArrayDestroy(found);
    SysFreeString(structure);
    return next;
}

// One line for the element, out at once: a later call may never return.
void print(const Uia &uia, Node node)
{
    std::printf("%s\t%s\t%s\n", controlType(uia, node).c_str(), name(uia, node).c_str(),
                text(uia, node, FrameworkIdPropertyId).c_str());
    std::fflush(stdout);
}

int read(const Uia &uia, Node window)
{
    print(uia, window);
    for (Node child = step(uia, window, NavigateFirstChild); child != nullptr;) {
        print(uia, child);
        Node next = step(uia, child, NavigateNextSibling);
        uia.nodeRelease(child);
        child = next;
    }
    std::fflush(stdout);
    return 0;
}

// Asked about no element, the functions of a press refuse (E_INVALIDARG); a Wine stub raises at
// once. So what a press lacks is known before the walk to the control.
void tryPressFunctions(const Uia &uia)
{
    Pattern none = nullptr;
    doing = "UiaGetPatternProvider";
    uia.getPatternProvider(nullptr, InvokePatternId, &none);
    doing = "InvokePattern_Invoke";
    uia.invoke(nullptr);
}

int invoke(const Uia &uia, Node window, const std::string &wanted)
{
    tryPressFunctions(uia);
    Node found = nullptr;
    for (Node child = step(uia, window, NavigateFirstChild); child != nullptr;) {
        Node next = step(uia, child, NavigateNextSibling);
        if (found == nullptr && name(uia, child) == wanted)
            found = child;
        else
            uia.nodeRelease(child);
        child = next;
    }
    if (found == nullptr)
        return fail("the window has no child named \"" + wanted + "\"");
    Pattern pattern = nullptr;
    doing = "UiaGetPatternProvider";
    const HRESULT got = uia.getPatternProvider(found, InvokePatternId, &pattern);
    if (FAILED(got) || pattern == nullptr)
        return fail("\"" + wanted + "\" offers no Invoke pattern");
    doing = "InvokePattern_Invoke";
    const HRESULT done = uia.invoke(pattern);
    uia.patternRelease(pattern);
    uia.nodeRelease(found);
    if (FAILED(done))
        return fail("Invoke on \"" + wanted + "\" failed with " + std::to_string(done));
    std::printf("invoked \"%s\"\n", wanted.c_str());
    return 0;
}

// Wine says its version through ntdll; Windows has no such function.
const char *wineVersion()
{
    using Version = const char *(CDECL *)();
    const auto version = reinterpret_cast<Version>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    return version != nullptr ? version() : nullptr;
}

int neverReturned()
{
    const std::string call = doing.load();
    const char *wine = wineVersion();
    std::fflush(stdout);
    if (wine == nullptr)
        return fail(call + " did not return within " + std::to_string(AnswerWithinMs / 1000) + " s");
    std::printf("SKIP: under Wine %s, %s did not return within %lu s: this Wine's uiautomationcore.dll "
                "cannot go on reading this window\n",
                wine, call.c_str(), AnswerWithinMs / 1000);
    return SkipCode;
}

struct Job
{
    std::string action;
    std::string name;
};

DWORD WINAPI run(void *argument)
{
    const Job &job = *static_cast<const Job *>(argument);
    Uia uia;
    if (!resolveAll(uia))
        return SkipCode;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HWND window = FindWindowW(nullptr, L"Tavix");
    if (window == nullptr)
        return fail("no window titled \"Tavix\"");
    Node root = nullptr;
    doing = "UiaNodeFromHandle";
    if (FAILED(uia.nodeFromHandle(window, &root)) || root == nullptr)
        return fail("UiaNodeFromHandle gave no element for the window");
    const int code = job.action == "read" ? read(uia, root) : invoke(uia, root, job.name);
    uia.nodeRelease(root);
    return static_cast<DWORD>(code);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string action = argc > 1 ? argv[1] : "";
    if (!((action == "read" && argc == 2) || (action == "invoke" && argc == 3))) {
        std::printf("usage: uia_client read | uia_client invoke NAME\n");
        return 2;
    }
    Job job{action, argc == 3 ? argv[2] : ""};
    AddVectoredExceptionHandler(1, onException);
    // Started suspended, so that its id is known before it can meet a stub.
    HANDLE thread = CreateThread(nullptr, 0, run, &job, CREATE_SUSPENDED, &guardedThread);
    if (thread == nullptr)
        return fail("no thread for the client");
    ResumeThread(thread);
    if (WaitForSingleObject(thread, AnswerWithinMs) == WAIT_TIMEOUT)
        return neverReturned();
    DWORD code = FailCode;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    std::fflush(stdout);
    if (code == SkipCode)
        return skip();
    return static_cast<int>(code);
}
