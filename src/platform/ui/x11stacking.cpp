#include "platform/ui/x11stacking.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
// Last, as its macros (None, Bool, Status) clash with names of Qt's; only its macro for the root
// window is used.
#include <X11/Xlib.h>

namespace {

struct X11Root {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t stacking = 0;
};

// The program's connection, the root window of its screen and the stacking property's atom;
// nothing off X.
std::optional<X11Root> ProgramsRoot()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr || x11->display() == nullptr)
        return std::nullopt;
    static const char Name[] = "_NET_CLIENT_LIST_STACKING";
    X11Root x{x11->connection(), static_cast<xcb_window_t>(DefaultRootWindow(x11->display())), 0};
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(x.connection, xcb_intern_atom(x.connection, 0, sizeof Name - 1, Name), nullptr),
        &free);
    if (!atom)
        return std::nullopt;
    x.stacking = atom->atom;
    return x;
}

const std::optional<X11Root>& Root()
{
    static const std::optional<X11Root> root = ProgramsRoot();
    return root;
}

// Runs its function once the event loop runs after a change of the root window's stacking
// property, which the program's connection hears of as Qt asks for the root window's property
// changes. It goes with the application.
class RestackingHeard : public QObject, public QAbstractNativeEventFilter {
public:
    explicit RestackingHeard(std::function<void()> onRestacked)
        : QObject(qApp), onRestacked_(std::move(onRestacked))
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || pending_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr int SentFlag = 0x80;
        if ((event->response_type & ~SentFlag) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != Root()->root || change->atom != Root()->stacking)
            return false;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            onRestacked_();
        });
        return false;
    }

private:
    std::function<void()> onRestacked_;
    bool pending_ = false;
};

}  // namespace

std::optional<QList<WId>> X11Stacking()
{
    if (!Root())
        return std::nullopt;
    const X11Root& x = *Root();
    constexpr uint32_t MostWindows = 4096;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(
            x.connection,
            xcb_get_property(x.connection, 0, x.root, x.stacking, XCB_ATOM_WINDOW, 0, MostWindows), nullptr),
        &free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_WINDOW)
        return std::nullopt;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return QList<WId>(windows, windows + xcb_get_property_value_length(reply.get()) / 4);
}

void OnX11Restacking(std::function<void()> onRestacked)
{
    if (Root())
        qApp->installNativeEventFilter(new RestackingHeard(std::move(onRestacked)));
}

#else

std::optional<QList<WId>> X11Stacking()
{
    return std::nullopt;
}

void OnX11Restacking(std::function<void()>)
{
}

#endif
