#pragma once
// The window manager's stacking of the windows on X, as it lists it on the root window
// (_NET_CLIENT_LIST_STACKING), and word of each change of it: the one way the program learns that
// the window manager raised a window that Qt keeps from the program, one that a modal window
// blocks, clicked or activated from a task bar.

#include <QList>
#include <QWindow>
#include <functional>
#include <optional>

// The client windows bottom to top; nothing off X or where the window manager lists none.
std::optional<QList<WId>> X11Stacking();

// From now on onRestacked runs, once the event loop runs, after the window manager has restacked
// the windows (several changes that come together run it once); off X never.
void OnX11Restacking(std::function<void()> onRestacked);
