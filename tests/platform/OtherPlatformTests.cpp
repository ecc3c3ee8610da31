// Tests that only make sense on one platform are named after it and built
// only there; on the other, these say which and why, instead of silence.

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#if JUCE_WINDOWS

// Built only for Windows, where it reports a skip with its reason under the Linux suite's name, so
// the run lists what was left out.
TEST (LinuxOnly, WriteTargets)
{
    GTEST_SKIP() << "Linux only: devices made with mknod, FIFOs, sockets, symbolic links, modes and owners, and a mounted full disk "
                    "(the Windows side is WindowsWriteTargets)";
}

// The opener tests depend on xdg-open and its exit statuses.
TEST (LinuxOnly, XdgDocumentOpener)
{
    GTEST_SKIP() << "Linux only: the desktop's opener xdg-open and its exit statuses (Windows hands documents to the shell)";
}

// Names the X11-driven Desktop and DemoWindow suites that a Windows build leaves out.
TEST (LinuxOnly, DesktopTests)
{
    GTEST_SKIP() << "Linux only: the desktop tests drive the editor's windows through X11 (Desktop.*, DemoWindow.*); "
                    "under Wine the editor is driven by tests/windows/demo-under-wine.sh";
}

#else

// This branch builds on every platform other than Windows, not only Linux.
TEST (WindowsOnly, WindowsWriteTargets)
{
    GTEST_SKIP() << "Windows only: read-only attributes, files another program holds open, ReplaceFileW keeping attributes "
                    "(run by the Windows test program under Wine: scripts/build-windows --test)";
}

// Here CON and the other device names are plain file names, so there is nothing to refuse.
TEST (WindowsOnly, WindowsDeviceNames)
{
    GTEST_SKIP() << "Windows only: CON, NUL, COM1 and the other device names are ordinary file names here "
                    "(run by the Windows test program under Wine: scripts/build-windows --test)";
}

// Covers the Windows repaint path, which this platform's timer-driven painting never takes.
TEST (WindowsOnly, WindowsRepaintFallback)
{
    GTEST_SKIP() << "Windows only: the framework's Windows windows wait for the display's vertical blanks, and paint "
                    "see-through windows whole when asked; here its own timer paints what changed "
                    "(run by the Windows test program under Wine: scripts/build-windows --test)";
}

#endif
