/*
 * Opens a connection of its own to the X server and uses it to act as another program next to the
 * window manager. It reads window lists from the root window's properties and sends the window
 * manager the client messages that a task bar would send. It fakes pointer input by writing the
 * test extension's request by hand. Sync makes a round trip to the window manager by polling a
 * property that the window manager sets. The other methods use the connection without checking it,
 * so callers check Connected() first. The destructor destroys the windows this connection created
 * and then closes it.
 */
#include "windowmanagerview.h"

#include <chrono>
#include <thread>

#include <QGuiApplication>

#include "windowsystem.h"  // Qt before the X library, whose macros clash with Qt's names

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/extensions/xtestconst.h>
#include <X11/extensions/xtestproto.h>

namespace {

// One input event made by the X server's test extension, as from the devices: the request that
// the extension's client library makes, written out here, where only its protocol is at hand.
void FakeInput(Display* dpy, int type, int detail, QPoint place = {})
{
    // The extension's major opcode comes from the server; without the extension no input is faked
    // and the call returns quietly.
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(dpy, XTestExtensionName, &opcode, &firstEvent, &firstError))
        return;
    LockDisplay(dpy);  // the macros of the request name the display dpy
    xXTestFakeInputReq* req = nullptr;
    GetReq(XTestFakeInput, req);
    req->reqType = static_cast<CARD8>(opcode);
    req->xtReqType = X_XTestFakeInput;
    req->type = static_cast<BYTE>(type);
    req->detail = static_cast<BYTE>(detail);
    req->time = CurrentTime;
    // Only motion names a root, so its place is taken on the default root window; button events
    // carry the default place and act wherever the motion left the pointer.
    req->root = type == MotionNotify ? DefaultRootWindow(dpy) : 0;
    req->rootX = static_cast<INT16>(place.x());
    req->rootY = static_cast<INT16>(place.y());
    req->deviceid = 0;
    UnlockDisplay(dpy);
    SyncHandle();
}

}  // namespace

WindowManagerView::WindowManagerView() : display_(XOpenDisplay(nullptr))
{
}

WindowManagerView::~WindowManagerView()
{
    if (display_ == nullptr)
        return;
    // Zero means that window was never created on this connection.
    for (const unsigned long window : {other_, unmapped_})
        if (window != 0)
            XDestroyWindow(display_, window);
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
    // Asks for up to 1024 32-bit items of type WINDOW; Xlib hands format-32 data back as longs,
    // hence the cast below. An absent property or a failed read gives an empty list, so Active()
    // then returns 0.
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
    // Sent to the root with the substructure masks, which the window manager selects, so that it
    // receives the request.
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

void WindowManagerView::Click(QPoint place)
{
    // The pointer is moved first so that the press and release land at that place.
    FakeInput(display_, MotionNotify, 0, place);
    FakeInput(display_, ButtonPress, Button1);
    FakeInput(display_, ButtonRelease, Button1);
    XFlush(display_);
}

bool WindowManagerView::Sync()
{
    // The program's own requests first: once the X server has handled them, what they ask of the
    // window manager lies in its queue before the request below.
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        XSync(x11->display(), False);
    const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    // The window is created once and reused by later Syncs.
    if (unmapped_ == 0)
        unmapped_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    // Clears the answer to an earlier Sync, so that a stale value cannot end this wait at once.
    XDeleteProperty(display_, unmapped_, extents);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = unmapped_;
    e.xclient.message_type = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    // Ensures the server has handled the request before polling starts.
    XSync(display_, False);
    // Polls about once a millisecond until WindowSystemPatience milliseconds pass. A type of 0
    // means the property is still absent; any other type means the window manager has answered. It
    // handles requests in order, so everything queued before this request is done. A timeout
    // returns false.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WindowSystemPatience);
    while (std::chrono::steady_clock::now() < end) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, unmapped_, extents, 0, 4, False, AnyPropertyType, &type, &format, &count,
                           &after, &data);
        if (data != nullptr)
            XFree(data);
        if (type != 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
