#include "QuitRequests.h"

#include <windows.h>

namespace
{
std::function<void()> lastChanceToRun;
HANDLE shutdownDone = nullptr;

void askTheApplicationToQuit()
{
    juce::MessageManager::callAsync ([]
                                     {
                                         if (auto* app = juce::JUCEApplicationBase::getInstance())
                                             app->systemRequestedQuit(); });
}

/** Runs on a thread of its own that the console starts. */
BOOL WINAPI onConsoleEvent (DWORD event)
{
    askTheApplicationToQuit();

    // Closing the console, logging off and shutting down end the process
    // when this returns: the shutdown gets a few seconds to finish first.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        if (shutdownDone != nullptr)
            ::WaitForSingleObject (shutdownDone, 4000);

    return TRUE;
}

/** The end of the session reaches top-level windows; the framework's own
    already asks the application to quit when the session is about to end.
    When it does end, the process is ended right after: lastChance runs.
*/
LRESULT CALLBACK sessionWindowProc (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION)
        return TRUE;

    if (message == WM_ENDSESSION)
    {
        if (wParam != FALSE && lastChanceToRun != nullptr)
            lastChanceToRun();

        return 0;
    }

    return ::DefWindowProcW (window, message, wParam, lParam);
}

constexpr const wchar_t* sessionWindowClass = L"VandoriumSessionEnd";
} // namespace

struct QuitOnSystemRequest::Native
{
    HWND sessionWindow = nullptr;
};

QuitOnSystemRequest::QuitOnSystemRequest (std::function<void()> lastChance)
    : native (std::make_unique<Native>())
{
    lastChanceToRun = std::move (lastChance);
    shutdownDone = ::CreateEventW (nullptr, TRUE, FALSE, nullptr);
    ::SetConsoleCtrlHandler (onConsoleEvent, TRUE);

    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = sessionWindowProc;
    windowClass.hInstance = ::GetModuleHandleW (nullptr);
    windowClass.lpszClassName = sessionWindowClass;
    ::RegisterClassW (&windowClass);

    // Hidden and top-level: message-only windows are not told of the session's end.
    native->sessionWindow = ::CreateWindowExW (0, sessionWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
}

QuitOnSystemRequest::~QuitOnSystemRequest()
{
    ::SetConsoleCtrlHandler (onConsoleEvent, FALSE);

    if (native->sessionWindow != nullptr)
        ::DestroyWindow (native->sessionWindow);

    ::UnregisterClassW (sessionWindowClass, ::GetModuleHandleW (nullptr));

    // A console handler waiting for the shutdown may let the process end now.
    if (shutdownDone != nullptr)
        ::SetEvent (shutdownDone);

    lastChanceToRun = nullptr;
}
