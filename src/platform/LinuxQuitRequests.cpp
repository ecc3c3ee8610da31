#include "QuitRequests.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
std::atomic<int> signalPipe { -1 };

void onSignal (int)
{
    // Only async-signal-safe work here: one byte into the pipe, errno kept.
    const auto savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write (signalPipe.load(), &byte, 1);
    errno = savedErrno;
}

constexpr int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };
} // namespace

// The signal only writes to a pipe; the message loop reads it. Signals give
// the normal shutdown time to run, so lastChance is not needed here.
struct QuitOnSystemRequest::Native
{
    int pipeEnds[2] = { -1, -1 };
};

QuitOnSystemRequest::QuitOnSystemRequest (std::function<void()>)
    : native (std::make_unique<Native>())
{
    auto& ends = native->pipeEnds;

    if (::pipe2 (ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;

    signalPipe = ends[1];

    juce::LinuxEventLoop::registerFdCallback (ends[0], [readEnd = ends[0]] (int)
                                              {
                                                  char drained[16];
                                                  while (::read (readEnd, drained, sizeof (drained)) > 0) {}

                                                  if (auto* app = juce::JUCEApplicationBase::getInstance())
                                                      app->systemRequestedQuit(); });

    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset (&action.sa_mask);

    for (auto signalNumber : quitSignals)
        ::sigaction (signalNumber, &action, nullptr);
}

QuitOnSystemRequest::~QuitOnSystemRequest()
{
    if (native->pipeEnds[0] < 0)
        return;

    for (auto signalNumber : quitSignals)
        ::signal (signalNumber, SIG_DFL);

    // The pipe stays open to the end of the process: a signal arriving on
    // another thread right now must not write into a reused descriptor.
    juce::LinuxEventLoop::unregisterFdCallback (native->pipeEnds[0]);
}
