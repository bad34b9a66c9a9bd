#pragma once
// Which activations of a window are new. A window runs its activation handler
// (VForm::FormActivate) on each new activation: when the user comes to it from another window or
// a message box of the program. Coming back from one of its own dialogs, or from another program,
// only gives back the activation that the window had.

class QWidget;

// Held while one of the active window's own dialogs is open, which leave the window as it was
// (as the system dialogs of a platform where they keep the program's active window): a file,
// printer or font dialog, and a question or notice of a print or a save (the file name, the
// overwrite question, a file that cannot be written). The window that loses the activation while
// one is held and gets it back runs no activation handler. A window that stays open beside its
// opener (a help window) is shown while one is held for it: it is an own dialog of the window
// that is active then until it is shown again, also after the showing has returned, and the
// opener that gives its activation to it and gets it back runs no activation handler either.
// A message box shown while none is held takes the activation as any other window does, so the
// next activation of the window counts.
class OwnDialog {
public:
    OwnDialog();
    explicit OwnDialog(QWidget* stayingOpen);
    ~OwnDialog();
    OwnDialog(const OwnDialog&) = delete;
    OwnDialog& operator=(const OwnDialog&) = delete;
};

// Whether a window's activation runs its activation handler.
enum class Activation { New, GivenBack };

// Told by each shown window as it becomes active, and recorded: GivenBack when the activation
// only gives back what the window gave to one of its own dialogs or to another program, with no
// other window or message box of the program active in between. A window that the program has
// hidden tells nothing of the activation that the platform may still give it (the answer to a
// showing that came after the hiding), and counts as no active window here.
Activation RecordActivation(QWidget* window);
// The active window as the program counts it: none where the platform left a hidden window active.
QWidget* ActiveShownWindow();
// The window that the user is at: the active window as the program counts it, else the shown window
// that was active last (after a dialog or a box has closed, the window system gives the activation
// back in its own time, and meanwhile none is active); never besides. None before any activation.
QWidget* LatestActiveWindow(const QWidget* besides);
// Told by each shown window as it loses the activation.
void WindowLosesActivation(QWidget* window);
// Told by each window as the program hides it: shown again, it is activated anew.
void WindowHidden(QWidget* window);
// Told by each message box as it is shown.
void MessageBoxTakesActivation();

// Follows the application's state as the platform reports it, from now on: when it turns
// inactive (another program's window took the activation; the platform tells it before the
// active window loses the activation), the window active then gets its activation back as from
// one of its own dialogs. Called once the application exists; a later call adds nothing.
void FollowApplicationState();
