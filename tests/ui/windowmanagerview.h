#pragma once
// What the window manager of a real X server says of the windows, read from the root window's
// properties over a connection of the test's own, as another program (a task bar) reads them; and
// the requests such a program makes of it. The X library stays in the source file, whose macros
// (Button1, None, Bool) clash with names of the program's and of Qt's.

#include <QList>
#include <QPoint>

struct _XDisplay;

class WindowManagerView {
public:
    WindowManagerView();
    ~WindowManagerView();
    WindowManagerView(const WindowManagerView&) = delete;
    WindowManagerView& operator=(const WindowManagerView&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // The client windows that the window manager lists under that root property
    // ("_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING": bottom to top).
    QList<unsigned long> Windows(const char* property) const;
    unsigned long Active() const { return Windows("_NET_ACTIVE_WINDOW").value(0); }

    // Asks the window manager to activate the window, as a task bar or a pager does.
    void Activate(unsigned long window);

    // A window of another program, mapped for the window manager to manage.
    unsigned long OtherProgramsWindow();

    // The user clicks the first mouse button at the place on the screen: the X server hands the
    // press to the window manager, which takes a press on a window as its cue to raise and focus
    // it, and then to the window under the pointer.
    void Click(QPoint place);

    // Until the window manager has handled every request and input that came before, the
    // program's too (a round trip to it: it answers a request for the frame extents of a window).
    [[nodiscard]] bool Sync();

private:
    _XDisplay* display_;
    unsigned long other_ = 0;
    unsigned long unmapped_ = 0;  // the window that Sync asks about
};
