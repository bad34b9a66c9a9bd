#pragma once
// The layer of the program's modal windows (boxes, file, printer and font dialogs, windows shown
// with ShowModal): above the window they block, and above the windows of the program that stay
// on top.

class QWidget;

// A modal window stays above the window it blocks (the window that the user is at,
// LatestActiveWindow: also right after a file dialog or a box, before the window system has given
// the activation back; else the main window), also when that one is activated from outside the
// program (a task bar): it is made a dialog transient for it, which the window manager keeps above
// it, gives its activation to, and gives the activation back from when it closes. Run before each
// modal showing: ShowModal and the message boxes run it. While a window of the program stays on
// top, the modal window stands above the whole program instead (KeepModalWindowsAboveThoseOnTop).
void KeepAboveTheWindowItBlocks(QWidget* modal);

// From now on every modal window of the program (a box, a file, printer or font dialog, a window
// shown with ShowModal) that is shown while a window of the program stays on top (a race popup, a
// start-list window, a condition window) stays on top too while it is shown, above every window
// of the program, whichever the user clicks or activates; those windows lie just under it, over
// the window it blocks. Shown while none does, it stays among the ordinary windows, under other
// programs' windows too.
// Called once the application exists; a later call adds nothing.
void KeepModalWindowsAboveThoseOnTop();
