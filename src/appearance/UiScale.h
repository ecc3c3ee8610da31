#pragma once

/** The room the main window needs beyond its design height: its menu bar,
    and the title bar and borders the desktop draws around it (the largest
    of the usual desktops').
*/
constexpr int menuBarHeight = 24;
constexpr int windowFrameAllowance = 40;

/** The main window's factor for a usable display height in pixels: the
    largest multiple of 3/768 at which the window, frame included, fits (the
    zoom it opens at on a small display).
*/
float uiScaleForUsableHeight (int height) noexcept;

/** The factor of the dialogs (settings, quick start guide, library
    manager): 1.0 wherever the tallest of them fits with its frame, so their
    lettering keeps its size on small screens too.
*/
float dialogScaleForUsableHeight (int height) noexcept;

/** The tallest dialog's design height (the quick start guide). */
constexpr int tallestDialogHeight = 570;
