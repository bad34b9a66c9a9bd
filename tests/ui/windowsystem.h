#pragma once
// Waits for what a real window system does with a window after the program asked: on an X
// server the window manager frames, places and activates a window in its own time, so a test
// that measures a window or types into it waits for that first. Offscreen it is done at once.

#include <QTest>
#include <QWidget>

// Long enough for a window manager on a loaded machine: the wait ends only a hung test.
constexpr int WindowSystemPatience = 60000;

// Until the window system shows the window where it placed it, in its frame: on X, the
// window manager maps a window only once it has framed it and told it its place.
inline bool WaitUntilPlaced(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, WindowSystemPatience);
}

// Until the window system reports the window as the active one, where keys reach it.
inline bool WaitUntilActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, WindowSystemPatience);
}
