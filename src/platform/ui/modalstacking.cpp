#include "platform/ui/modalstacking.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/ui/activation.h"
#include "platform/ui/form.h"
#include "platform/ui/x11stacking.h"

namespace {

// The window that the user is at, else the main window.
QWidget* WindowBlockedBy(const QWidget* modal)
{
    QWidget* latest = LatestActiveWindow(modal);
    QWidget* blocked = latest ? latest : MainFormWidget();
    return blocked != modal ? blocked : nullptr;
}

// Whether the window stays on top by its own design (a race popup, a start-list window, a
// condition window): its widget carries the flag, which its shown window gives up while a modal
// window is up.
bool StaysOnTopByDesign(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Whether the window system keeps the window on top: a window on top by design, a modal window
// shown while one of those is shown, the window of a long run's "Avbryt" (runguard.h).
bool KeptOnTop(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void KeepOnTop(QWidget* window, bool onTop)
{
    if (window->windowHandle() && KeptOnTop(window) != onTop)
        window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool IsModalWindow(const QWidget* window)
{
    return window->isWindow() && window->isModal() && !StaysOnTopByDesign(window);
}

// Whether a shown window of the program other than window is one that matches.
template <typename Matches>
bool AnotherShownWindow(const QWidget* window, Matches matches)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window, matches](const QWidget* other) {
        return other != window && other->isVisible() && matches(other);
    });
}

// Every window of the program that stays on top by design, shown or not: kept on top again, or
// brought down among the ordinary windows.
void KeepThoseOnTopByDesign(bool onTop)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (StaysOnTopByDesign(window))
            KeepOnTop(window, onTop);
}

// The shown windows on top by design, brought down, are raised once the event loop runs, over
// the ordinary windows of their new layer, so that they lie just under the modal windows.
void RaiseThoseOnTopByDesignOverTheOthers()
{
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (StaysOnTopByDesign(window) && window->isVisible() && !KeptOnTop(window))
                window->raise();
    });
}

// The shown windows on top by design that are brought down under a modal window, bottom to top as
// the window manager stacks them, where one of them lies under a shown ordinary window of the
// program; none where none does or the stacking is not known.
QWidgetList BroughtDownUnderAnOrdinaryWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto broughtDown = [](const QWidget* window) {
        return window->isVisible() && StaysOnTopByDesign(window) && !KeptOnTop(window);
    };
    if (std::none_of(windows.begin(), windows.end(), broughtDown))
        return {};
    const std::optional<QList<WId>> stacking = X11Stacking();  // bottom to top
    if (!stacking)
        return {};
    QList<std::pair<qsizetype, QWidget*>> placed;
    qsizetype highestOrdinary = -1;
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->windowHandle() || KeptOnTop(window))
            continue;
        const qsizetype place = stacking->indexOf(window->windowHandle()->winId());
        if (broughtDown(window))
            placed.append({place, window});
        else
            highestOrdinary = std::max(highestOrdinary, place);
    }
    std::sort(placed.begin(), placed.end());
    if (placed.isEmpty() || placed.front().first > highestOrdinary)
        return {};
    QWidgetList those;
    for (const auto& [place, window] : placed)
        those << window;
    return those;
}

// The window manager raises a window of the program that a modal window blocks when the user
// clicks it or a task bar activates it, which Qt keeps from the program: the windows brought down
// are raised over it again, in their order, just under the modal window.
void RaiseThoseBroughtDownOverAnOrdinaryWindowAgain()
{
    for (QWidget* window : BroughtDownUnderAnOrdinaryWindow())
        window->raise();
}

// The window manager keeps a window that stays on top above every ordinary window, a modal one
// transient for an ordinary window too, which would lie under it unseen while it swallows every
// click; and it raises a window that the user clicks or activates (a task bar, Alt+Tab) above
// the others of its layer. So a modal window shown while a window of the program stays on top
// stays on top itself, and the windows on top by design come down among the ordinary windows
// until the last modal window is hidden, and so does one of them that is shown meanwhile: no
// raising of one of them brings it over the modal window. The window manager also raises the
// window that a modal window is transient for together with it as it shows it, over the windows
// brought down: so the modal window is transient for no one window of the program, and the
// platform names the program's leader window instead, which the window manager takes as the
// whole program (its window group). The windows brought down then lie just under the modal
// window, over the window it blocks, also when the user comes to that one (raised again). The
// flag and the transient parent go on the shown window as it is shown, before the window manager
// maps it (changing the widget's flags would re-create it); a modal window gives the flag up as
// it is hidden: shown modeless later, it is an ordinary window.
class ModalWindowsOnTop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const bool shown = e->type() == QEvent::Show;
        if ((!shown && e->type() != QEvent::Hide) || e->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (IsModalWindow(window) && shown)
            ModalShown(window);
        else if (IsModalWindow(window))
            ModalHidden(window);
        else if (shown && StaysOnTopByDesign(window) && AnotherShownWindow(window, IsModalWindow))
            KeepOnTop(window, false);
        return false;
    }

private:
    static void ModalShown(QWidget* modal)
    {
        const bool onTop = AnotherShownWindow(
            modal, [](const QWidget* other) { return StaysOnTopByDesign(other) || KeptOnTop(other); });
        KeepOnTop(modal, onTop);
        if (!onTop)
            return;
        if (modal->windowHandle())
            modal->windowHandle()->setTransientParent(nullptr);
        KeepThoseOnTopByDesign(false);
        RaiseThoseOnTopByDesignOverTheOthers();
    }

    static void ModalHidden(QWidget* modal)
    {
        KeepOnTop(modal, false);
        if (!AnotherShownWindow(modal, IsModalWindow))
            KeepThoseOnTopByDesign(true);
    }
};

}  // namespace

void KeepModalWindowsAboveThoseOnTop()
{
    static bool installed = false;
    if (!installed) {
        qApp->installEventFilter(new ModalWindowsOnTop(qApp));
        OnX11Restacking(RaiseThoseBroughtDownOverAnOrdinaryWindowAgain);
    }
    installed = true;
}

// Only a window of a dialog's type is transient for another on X (WM_TRANSIENT_FOR); the type is
// set while the window is hidden, and its platform window is made first so that it has one to
// record its transient parent in.
void KeepAboveTheWindowItBlocks(QWidget* modal)
{
    QWidget* blocked = WindowBlockedBy(modal);
    if (blocked == nullptr)
        return;
    if (modal->windowType() != Qt::Dialog && !modal->isVisible())
        modal->setWindowFlags((modal->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    blocked->winId();
    modal->winId();
    modal->windowHandle()->setTransientParent(blocked->windowHandle());
}
