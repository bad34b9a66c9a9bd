// A box or a dialog of the program is never hidden under a window of the program that stays on top
// (the race popups, the start-list windows, the condition windows): while one of those is shown,
// every modal window that the program shows stays on top as well, the window shown last of them,
// and is an ordinary window again once it closes. On a real X server the window manager's own
// stacking (_NET_CLIENT_LIST_STACKING) is read: no window of the program above the box overlaps
// it.

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ordn.h"
#include "conditions/ui/ovrigavlk.h"
#include "lookatshown.h"
#include "output/ui/skrivaut.h"
#include "platform/ui/dialogs.h"
#include "racedata/ui/racepopups.h"
#include "racedata/ui/startlists.h"
#include "windowmanagerview.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class StayOnTop : public WindowSetTest {
protected:
    static bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    static bool StaysOnTop(const QWidget* window)
    {
        return window->windowHandle() && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // The X window that the window manager knows the window by: its platform window's, which the
    // platform makes anew when the window's place in the layers changes.
    static unsigned long XWindowOf(const QWidget* window)
    {
        return window->windowHandle() ? window->windowHandle()->winId() : 0;
    }

    // A modal window as it stands once the window system has shown and activated it.
    struct SeenModal {
        std::string what;       // its class
        bool staysOnTop;        // as the program has told the window system
        bool overlapsTheOther;  // it lies where the window that stays on top lies
        QStringList above;      // the program's windows that lie above it, on it
    };

    // The program's shown windows that the window manager stacks above modal and that overlap it.
    static QStringList WindowsAboveOn(const WindowManagerView& wm, const QWidget* modal)
    {
        const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");  // bottom to top
        const qsizetype own = stacking.indexOf(XWindowOf(modal));
        QStringList above;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window != modal && window->isVisible() && window->windowHandle() &&
                stacking.indexOf(XWindowOf(window)) > own &&
                window->frameGeometry().intersects(modal->frameGeometry()))
                above << window->objectName() + QLatin1Char(' ') + window->metaObject()->className();
        return above;
    }

    // Runs open, which shows modal windows one after another; each is looked at once the window
    // system has activated it and then closed: a question answered "Nej", a dialog cancelled.
    static QList<SeenModal> LookAtEachModal(const std::function<void()>& open, const QWidget* other,
                                            const WindowManagerView& wm)
    {
        QList<SeenModal> seen;
        QPointer<QWidget> last;
        bool looking = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (modal.isNull() || modal == last || looking || !modal->windowHandle())
                return;
            looking = true;
            last = modal;
            SeenModal look{modal->metaObject()->className(), StaysOnTop(modal), false, {}};
            const bool active =
                OnX() ? QTest::qWaitFor([&] { return modal && wm.Active() == XWindowOf(modal); },
                                        WindowSystemPatience)
                      : QTest::qWaitForWindowActive(modal, WindowSystemPatience);
            if (active && modal) {
                look.overlapsTheOther = other->frameGeometry().intersects(modal->frameGeometry());
                if (OnX())
                    look.above = WindowsAboveOn(wm, modal);
            }
            seen << look;
            if (auto* box = qobject_cast<QMessageBox*>(modal.data()))
                box->button(QMessageBox::No)->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
            looking = false;
        });
        timer.start(0);
        open();
        return seen;
    }

    // The window shown over the middle of the main window, where the main window's boxes and
    // dialogs come, and then the main window activated as from a task bar.
    static void ShowOverTheMainWindow(VForm* window, WindowManagerView& wm)
    {
        if (!V65x->isVisible()) {
            ASSERT_TRUE(ShowAndWaitUntilActive(V65x));
        }
        ASSERT_TRUE(ShowAndWaitUntilActive(window));
        const QPoint place = V65x->frameGeometry().center() - window->rect().center();
        window->move(place);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == place; }, WindowSystemPatience));
        if (OnX())
            wm.Activate(XWindowOf(V65x));
        else
            WindowSystemActivates(V65x);
        ASSERT_TRUE(WaitUntilReportedActive(V65x));
    }
};

// For each window that stays on top, shown where the main window's boxes and dialogs come: "Hämta
// system" of an unsaved system asks whether to save it and then shows the open dialog, and "Skriva
// ut" shows its modal window. Each stays on top above every window of the program while it is up;
// once closed the window that stays on top is above the main window as before, and "Skriva ut"
// shown modeless is an ordinary window.
TEST_F(StayOnTop, BoxesAndDialogsLieAboveTheWindowsThatStayOnTop)
{
    WindowManagerView wm;
    ASSERT_TRUE(!OnX() || wm.Connected());
    const struct {
        const char* name;
        std::function<void()> open;
        std::vector<std::string> modals;
    } openers[] = {
        {"\"Hämta system\" of an unsaved system",
         [] {
             Mark(1, GroupA, 1);
             Click("Button8");
         },
         {"QMessageBox", "QFileDialog"}},
        {"\"Skriva ut\"", [] { Click("Button3"); }, {"TSkriva"}},
    };
    const struct {
        const char* name;
        VForm* window;
    } windowsOnTop[] = {{"the popup of race 2", F22},
                        {"\"Avd 1\"", Startlista1},
                        {"\"Övrigt\"", ovrigavillkor},
                        {"\"Gruppvillkor\"", Gruppvillkor},
                        {"\"Ordningsföljd\"", Ordningsf}};
    for (const auto& onTop : windowsOnTop)
        for (const auto& opener : openers) {
            SCOPED_TRACE(std::string(onTop.name) + ", " + opener.name);
            StartClean();
            TestDialogs() = DialogSeam();  // the real boxes and dialogs
            ASSERT_NO_FATAL_FAILURE(ShowOverTheMainWindow(onTop.window, wm));
            const QList<SeenModal> seen = LookAtEachModal(opener.open, onTop.window, wm);
            ASSERT_EQ(seen.size(), qsizetype(opener.modals.size()));
            for (qsizetype i = 0; i < seen.size(); ++i) {
                SCOPED_TRACE(seen[i].what);
                EXPECT_EQ(seen[i].what, opener.modals[i]);
                EXPECT_TRUE(seen[i].staysOnTop);
                EXPECT_TRUE(seen[i].overlapsTheOther) << "not shown where the box comes";
                EXPECT_EQ(seen[i].above.join(QStringLiteral(", ")).toStdString(), "");
            }
            if (OnX()) {
                const QList<unsigned long> stacking = wm.Windows("_NET_CLIENT_LIST_STACKING");
                EXPECT_GT(stacking.indexOf(XWindowOf(onTop.window)), stacking.indexOf(XWindowOf(V65x)));
            }
        }
    Skriva->Show();
    EXPECT_FALSE(StaysOnTop(Skriva));
}

// With no window of the program on top, a box stays in its place among the windows: it does not
// stand above the windows of other programs.
TEST_F(StayOnTop, WithNoWindowOnTopABoxIsAnOrdinaryDialog)
{
    ASSERT_TRUE(ShowAndWaitUntilActive(Startlista1));
    Startlista1->hide();
    TestDialogs() = DialogSeam();  // the real box
    bool onTop = true;
    LookAtWhatOpens([] { ShowMessage(QStringLiteral("Klart.")); },
                    [&onTop](QWidget* shown) { onTop = StaysOnTop(shown); });
    EXPECT_FALSE(onTop);
}

}  // namespace
