// A window's activation puts some of what it shows back from the tables (the grading window
// clears its result, the condition windows scroll back to their first set). The activation counts
// when the user comes to the window from another window or a message box of the program; coming
// back from the window's own help window, or from another program, only gives back the
// activation that the window had. Here the window system's moves are made as the platform reports
// them: another program takes the activation, and the window system activates the window that
// gets it back.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <functional>

#include "activatingdialogs.h"
#include "conditions/ui/cvillkor.h"
#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ovrigavlk.h"
#include "core/ui/infoch.h"
#include "core/ui/inforeduc.h"
#include "core/ui/rettainfo.h"
#include "grading/ui/rettar2.h"
#include "pdfprinting.h"
#include "platform/ui/activation.h"
#include "printpaths.h"
#include "racedata/ui/datavisa.h"
#include "racedata/ui/racepopups.h"
#include "racedata/ui/startlists.h"
#include "reduction/ui/reduc.h"
#include "reduction/ui/reducu.h"
#include "support/coupons.h"
#include "views/ui/infostrecken.h"
#include "views/ui/procenten.h"

namespace {

class ReturningActivation : public ActivatingDialogsTest {
protected:
    // The window active, as after a click on it, once the events that earlier steps left queued
    // have been delivered (a window that was shown takes the activation from the window system).
    static void MakeActive(QWidget* window)
    {
        QCoreApplication::processEvents();
        WindowSystemActivates(window);
    }

    // The window shown, and active once the window system has answered the showing.
    static void ShowActive(VForm* window)
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(window));
        MakeActive(window);
    }

    // The window active again after its help window, the active one, was hidden: a window
    // manager activates it in its own time; offscreen no window is activated, and the move is
    // made here.
    static void ActivationComesBack(VForm* window)
    {
        if (WindowManagerTakesPart()) {
            ASSERT_TRUE(WaitUntilReportedActive(window)) << window->objectName().toStdString();
        }
        MakeActive(window);
    }

    // Whether a window manager takes part: it activates a window of its own choice when the
    // active one is hidden, and it has the last word on where a window stands (in its own time,
    // and a frame margin or more off the point that the program moved it to).
    static bool WindowManagerTakesPart()
    {
        return QGuiApplication::platformName() != QLatin1String("offscreen");
    }
};

// A window, a state of it that its activation changes, and its help window where it has one.
struct ActivatedWindow {
    const char* name;
    std::function<VForm*()> prepare;  // shows the window active in that state; returns it
    std::function<QString()> state;   // what an activation changes
    std::function<QAbstractButton*()> helpButton;
    std::function<VForm*()> help;
    bool helpModeless = false;  // the user can click back into the window while its help is open
    bool stateIsPlace = false;  // what its activation changes is where the window stands
};

// A way from the window and back to it; a new activation or the one it had given back.
struct Way {
    const char* name;
    bool newActivation;
    bool needsHelp;
    bool needsModelessHelp;
    std::function<void(VForm* window, const ActivatedWindow& w)> go;
};

void OpenHelp(const ActivatedWindow& w)
{
    w.helpButton()->click();
    ASSERT_TRUE(w.help()->isVisible()) << w.name;
    ASSERT_TRUE(WaitUntilReportedActive(w.help())) << w.name;  // the window system activates what it shows
}

void CloseHelp(const ActivatedWindow& w)
{
    auto* back = w.help()->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_TRUE(back) << w.name;
    back->click();
    ASSERT_FALSE(w.help()->isVisible()) << w.name;
}

void OtherProgram()
{
    AnotherProgramTakesActivation();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
}

TEST_F(ReturningActivation, OnlyAnotherWindowOrAMessageBoxActivatesAWindowAnew)
{
    const Way ways[] = {
        {"another program", false, false, false,
         [](VForm* window, const ActivatedWindow&) {
             OtherProgram();
             MakeActive(window);
         }},
        {"its help window, closed", false, true, false,
         [](VForm* window, const ActivatedWindow& w) {
             OpenHelp(w);
             CloseHelp(w);
             ActivationComesBack(window);
         }},
        {"its help window, left open, and back to it and to the window again", false, true, true,
         [](VForm* window, const ActivatedWindow& w) {
             OpenHelp(w);
             MakeActive(window);
             MakeActive(w.help());
             MakeActive(window);
         }},
        {"another program while its help window is open", false, true, false,
         [](VForm* window, const ActivatedWindow& w) {
             OpenHelp(w);
             OtherProgram();
             MakeActive(w.help());
             CloseHelp(w);
             ActivationComesBack(window);
         }},
        {"a message box", true, false, false,
         [](VForm*, const ActivatedWindow&) {
             ShowMessage(QStringLiteral("Ett besked."));
             QCoreApplication::processEvents();  // the box closed, the window active again
         }},
        {"the main window", true, false, false,
         [](VForm* window, const ActivatedWindow&) {
             MakeActive(V65x);
             MakeActive(window);
         }},
        {"another program, back to the main window", true, false, false,
         [](VForm* window, const ActivatedWindow&) {
             OtherProgram();
             MakeActive(V65x);
             MakeActive(window);
         }},
        {"its help window, then the main window", true, true, false,
         [](VForm* window, const ActivatedWindow& w) {
             OpenHelp(w);
             MakeActive(V65x);
             MakeActive(window);
         }},
    };
    const ActivatedWindow windows[] = {
        {"grading window, graded",
         [] {
             ShowActive(Retta2);
             StoreTwoCouponsAndWinners();
             Retta2->PayoutEdits[2]->setText(QStringLiteral("1000"));
             Retta2->PayoutEditExit(2);
             ClickAndWait(Retta2->Button1);  // "Rätta"
             EXPECT_EQ(Graded, 1);
             return Retta2;
         },
         [] {
             return QStringList{Retta2->VinstSummaEdit->text(), Retta2->AmountLabels[2]->text(),
                                Retta2->CountLabels[2]->text(), QString::number(Graded)}
                 .join(QLatin1Char('|'));
         },
         [] { return Retta2->Button6; }, [] { return Rettningsinfo; }},
        {"points conditions, told that the results are stale",
         [] {
             ShowActive(Chansvillkor);
             ResultsStaleShown = 1;
             return Chansvillkor;
         },
         [] { return QString::number(ResultsStaleShown); }, [] { return Chansvillkor->Button12; },
         [] { return InfoChans; }, true},
        {"reduction points, condition 3 shown",
         [] {
             ShowActive(ReduceraF);
             ReduceraF->Ecvnr->setValue(3);
             return ReduceraF;
         },
         [] { return QString::number(ReduceraF->Ecvnr->value()); }, [] { return ReduceraF->Button6; },
         [] { return InfoStreck; }, true},
        {"reduction window, first coupon to drop changed",
         [] {
             KeepCoupons(2);
             ShowActive(Reducera);
             Reducera->SValjbortfrom->setValue(1);
             return Reducera;
         },
         [] { return QString::number(Reducera->SValjbortfrom->value()); }, [] { return Reducera->Button2; },
         [] { return Reducinfo; }},
        {"other conditions, scrolled",
         [] {
             ShowActive(ovrigavillkor);
             ovrigavillkor->Rullist->setValue(2);
             return ovrigavillkor;
         },
         [] { return QString::number(ovrigavillkor->Rullist->value()); }, nullptr, nullptr},
        {"group conditions, moved",
         [] {
             ShowActive(Gruppvillkor);
             Gruppvillkor->move(Gruppvillkor->pos() + QPoint(40, 30));
             return Gruppvillkor;
         },
         [] { return QStringLiteral("%1,%2").arg(Gruppvillkor->x()).arg(Gruppvillkor->y()); }, nullptr,
         nullptr, false, true},
        {"start list of race 2, moved",
         [] {
             ShowActive(Startlista2);
             Startlista2->move(Startlista2->pos() + QPoint(40, 30));
             return Startlista2;
         },
         [] { return QStringLiteral("%1,%2").arg(Startlista2->x()).arg(Startlista2->y()); }, nullptr, nullptr,
         false, true},
        {"race popup 3, moved",
         [] {
             ShowActive(Data);
             ToggleRacePopup(3);
             MakeActive(F33);
             F33->move(F33->pos() + QPoint(40, 30));
             return F33;
         },
         [] { return QStringLiteral("%1,%2").arg(F33->x()).arg(F33->y()); }, nullptr, nullptr, false, true},
        {"streck window, shares of an outdated construction",
         [] {
             ShowActive(Procent);
             MarkOneAHorsePerRace();
             Mark(1, GroupB, 2);
             ClickAndWait(Procent->Button3);  // the shares of this construction
             UnreducedPercentValid = 0;       // as after any change of the marks
             return Procent;
         },
         [] {
             QStringList cells;
             for (int race = 1; race <= PoolRaces; ++race)
                 cells << Procent->o[race][1]->text();
             return cells.join(QLatin1Char('|'));
         },
         nullptr, nullptr},
    };
    // The main window shows, as it always does in the program, so that the user can come to the
    // window from it.
    if (!V65x->isVisible()) {
        ASSERT_TRUE(ShowAndWaitUntilActive(V65x));
    }
    for (const ActivatedWindow& w : windows)
        for (const Way& way : ways) {
            if ((way.needsHelp && !w.help) || (way.needsModelessHelp && !w.helpModeless) ||
                (w.stateIsPlace && WindowManagerTakesPart()))
                continue;
            const std::string name = std::string(w.name) + ", " + way.name;
            StartClean();
            TestDialogs().activating = true;
            VForm* window = w.prepare();
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), window) << name;
            const QString before = w.state();
            way.go(window, w);
            ASSERT_EQ(QApplication::activeWindow(), window) << name;
            if (way.newActivation)
                EXPECT_NE(w.state().toStdString(), before.toStdString()) << name;
            else
                EXPECT_EQ(w.state().toStdString(), before.toStdString()) << name;
            QApplication::setActiveWindow(nullptr);
        }
}

// A window that the program has hidden takes no activation: the window system's answer to a
// showing that comes only after the program hid the window again (a window manager's, in its own
// time) is not the user coming to it. It neither fills the window from the tables nor makes the
// window one that gets its activation back when another program gives it up: shown again, the
// window is activated anew.
TEST_F(ReturningActivation, AWindowThatTheProgramHidTakesNoActivation)
{
    ShowActive(Chansvillkor);
    Chansvillkor->hide();
    ResultsStaleShown = 1;  // what the points window's activation resets
    WindowSystemActivates(Chansvillkor);
    EXPECT_EQ(ResultsStaleShown, 1) << "the hidden window was activated";
    OtherProgram();
    ResultsStaleShown = 1;
    ShowActive(Chansvillkor);
    EXPECT_EQ(ResultsStaleShown, 0) << "the window shown again was not activated anew";
}

// The number of connections to signal of object; QObject keeps that count to itself.
struct Connections : QObject {
    static int To(const QObject* object, const char* signal)
    {
        return (object->*(&Connections::receivers))(signal);
    }
};

// The program follows the application's state once, however often it is asked to.
TEST(FollowingTheApplicationState, ConnectsToThePlatformOnce)
{
    const char* const stateChanged = SIGNAL(applicationStateChanged(Qt::ApplicationState));
    const int before = Connections::To(qApp, stateChanged);
    FollowApplicationState();
    FollowApplicationState();
    EXPECT_EQ(Connections::To(qApp, stateChanged), before);
}

}  // namespace
