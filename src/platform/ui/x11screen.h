#pragma once
// The resolution of the X screen that the program shows on, as the X server gives it (its
// height in pixels and in millimetres): the resolution at which an X client that is given no
// Xft.dpi draws its text, a window manager's titles among them. Qt reports another one there:
// 96 dpi as the logical resolution, and the monitor's size, where the server gives one, as the
// physical.

#include <optional>

// The X screen's resolution in dots per inch of its own pixels; nothing off X.
std::optional<double> X11ScreenDotsPerInch();
