#include "platform/ui/x11screen.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
// Last, as its macros (None, Bool, Status) clash with names of Qt's. Only the macros that read
// the display's own screen records are used, so the program does not link the library.
#include <X11/Xlib.h>
#endif

std::optional<double> X11ScreenDotsPerInch()
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr)
        return std::nullopt;
    const int screen = DefaultScreen(display);
    const int millimetres = DisplayHeightMM(display, screen);
    if (millimetres <= 0)
        return std::nullopt;
    constexpr double MillimetresPerInch = 25.4;
    return MillimetresPerInch * DisplayHeight(display, screen) / millimetres;
#else
    return std::nullopt;
#endif
}
