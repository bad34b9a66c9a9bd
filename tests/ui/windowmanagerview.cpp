#include "windowmanagerview.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

WindowManagerView::WindowManagerView() : display_(XOpenDisplay(nullptr))
{
}

WindowManagerView::~WindowManagerView()
{
    if (display_ == nullptr)
        return;
    if (other_ != 0)
        XDestroyWindow(display_, other_);
    XCloseDisplay(display_);
}

QList<unsigned long> WindowManagerView::Windows(const char* property) const
{
    QList<unsigned long> windows;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, property, False), 0,
                           1024, False, XA_WINDOW, &type, &format, &count, &after, &data) != Success ||
        data == nullptr)
        return windows;
    for (unsigned long i = 0; i < count; ++i)
        windows << reinterpret_cast<const unsigned long*>(data)[i];
    XFree(data);
    return windows;
}

void WindowManagerView::Activate(unsigned long window)
{
    constexpr long FromAPagerOrTaskBar = 2;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = FromAPagerOrTaskBar;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display_);
}

unsigned long WindowManagerView::OtherProgramsWindow()
{
    other_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 100, 0, 0, 0);
    XMapWindow(display_, other_);
    XFlush(display_);
    return other_;
}
