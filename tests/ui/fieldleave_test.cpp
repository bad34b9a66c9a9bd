// A field that takes its value when it is left is left by a click on a button: what the user
// typed is what the button acts on, in every window with such a field. A button pressed by its
// shortcut takes the focus before it clicks as well. And the main window's close, "Hämta
// system" and "Spara system" and the grading window's "Spara omgången", clicked while a field of
// any window holds a typed value that it has not been left with, take that value first; so does
// a window that closes, from its field.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include <qpa/qwindowsysteminterface.h>

#include "conditions/construction.h"
#include "conditions/ui/cvillkor.h"
#include "conditions/ui/grpvlk.h"
#include "conditions/ui/radvlk.h"
#include "grading/gradinginputs.h"
#include "grading/ui/chanser.h"
#include "grading/ui/ekonomiu.h"
#include "grading/ui/rettar2.h"
#include "marks/marking.h"
#include "model/notify.h"
#include "platform/textfile.h"
#include "platform/ui/kit.h"
#include "racedata/ui/datavisa.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/reducu.h"
#include "support/marks.h"
#include "support/wholefile.h"
#include "sysfile/systemfileformat.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class FieldLeaveTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }

    // The window shown and active, as after the user's click on it: a hidden one once the window
    // system has answered the showing.
    static void ShowActive(VForm* window)
    {
        if (!window->isVisible()) {
            ASSERT_TRUE(ShowAndWaitUntilActive(window));
            return;
        }
        QApplication::setActiveWindow(window);
    }

    // The varying reduction's window opened from the main window, active once the window system
    // has answered the showing.
    static void OpenReductionWindow()
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(ReduceraF, [] { V65x->Bereknaerader->click(); }));
    }

    static void GiveHorseOnePoints(int points)
    {
        for (int race = 1; race <= 6; ++race)
            ReductionPoints[HorseIndex(race, 1)] = points;
    }

    // The window system's close of the window, as its close box and Alt+F4 send it.
    static void ClickCloseBox(QWidget* window)
    {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle());
    }

    static void ClickInto(QWidget* field, QPoint at = {})
    {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Replaces the text of the field that has the focus with text, key by key.
    static void TypeOver(const QString& text)
    {
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // A system of one single row, horse 1 in every race, and the winners of races 1-6.
    static void GradeOneSingleRow(std::initializer_list<int> winners)
    {
        for (int race = 1; race <= RaceSlots; ++race)
            RowStore[race][1] = 1;
        SingleRowCount = 1;
        SingleRowsBuilt = 1;
        int race = 1;
        for (int winner : winners)
            SetRaceWinner(race++, winner);
    }

    QString LedgerPath() const { return dir_.filePath(QStringLiteral("bok.eko")); }

    // A field whose value the system file carries.
    struct TypedValueField {
        const char* what;
        std::function<void()> prepare;  // ends with the user's click into the field
        const char* typed;
        std::function<bool(const StagedSystem&)> carriesTyped;
    };

    static std::vector<TypedValueField> TypedValueFields()
    {
        const auto buildSingleRows = [] {
            MarkOneAHorsePerRace();
            GiveHorseOnePoints(10);
            OpenReductionWindow();
            ReduceraF->Editradantal->setText(QStringLiteral("1"));
            ReduceraF->Konstrueraknapp->click();
            ASSERT_EQ(SingleRowsBuilt, 1);
        };
        const auto clickIntoFieldOf = [](VForm* window, QWidget* field) {
            ShowActive(window);
            ClickInto(field);
        };
        return {
            // The file carries the points with the single rows they were drawn from.
            {"a reduction point",
             [buildSingleRows] {
                 buildSingleRows();
                 QApplication::setActiveWindow(ReduceraF);
                 ClickInto(ReduceraF->p[1][1]);
             },
             "42", [](const StagedSystem& s) { return s.reductionPoints[HorseIndex(1, 1)] == 42; }},
            {"a points condition's value", [=] { clickIntoFieldOf(Chansvillkor, Chansvillkor->vch[2][1]); },
             "7", [](const StagedSystem& s) { return s.condPoints[2][1][1] == 7; }},
            {"a points condition's name", [=] { clickIntoFieldOf(Chansvillkor, Chansvillkor->Edit1); },
             "form", [](const StagedSystem& s) { return s.pointsCondNames[1] == QStringLiteral("form"); }},
            {"a start-number comment", [=] { clickIntoFieldOf(Radvillkor, Radvillkor->Edit[1]); },
             "favoriter",
             [](const StagedSystem& s) { return s.startNrCondComments[1] == QStringLiteral("favoriter"); }},
            {"a group limit", [=] { clickIntoFieldOf(Gruppvillkor, Gruppvillkor->LowEdits[1]); }, "2",
             [](const StagedSystem& s) { return s.conditionGroupLimitTexts[1] == QStringLiteral("2"); }},
            {"the payout interval's minimum", [=] { clickIntoFieldOf(Infoutd, Infoutd->Edit1); }, "300",
             [](const StagedSystem& s) { return s.payoutMin == 300; }},
            {"the system's name", [=] { clickIntoFieldOf(V65x, V65x->Namn); }, "Helg",
             [](const StagedSystem& s) { return s.systemName == QStringLiteral("Helg"); }},
            {"the date", [=] { clickIntoFieldOf(V65x, V65x->Datum); }, "12/12",
             [](const StagedSystem& s) { return s.systemDate == QStringLiteral("12/12"); }},
        };
    }

    QTemporaryDir dir_;
};

struct FieldLeaveCase {
    const char* what;
    std::function<void()> prepare;  // ends with the user's click into the field
    const char* typed;
    std::function<QPushButton*()> button;
    std::function<void()> checkTheTypedValueWasUsed;
};

TEST_F(FieldLeaveTest, AClickOnAButtonTakesTheTypedValueFirst)
{
    const FieldLeaveCase cases[] = {
        {"grading: the payout of 4 rätt, Rätta",
         [] {
             GradeOneSingleRow({1, 1, 1, 1, 2, 2});  // four right
             ShowActive(Retta2);
             ClickInto(Retta2->PayoutEdits[0]);
         },
         "50", [] { return Retta2->Button1; },
         [] {
             EXPECT_EQ(Retta2->CountLabels[3]->text(), QStringLiteral("1 st"));
             EXPECT_EQ(Retta2->AmountLabels[0]->text(), QStringLiteral("      50"));
         }},
        {"chance: the payout of 6 rätt, Beräkna",
         [] {
             MarkOneAHorsePerRace();
             GiveHorseOnePoints(100);
             for (int race = 1; race <= 6; ++race)
                 SetRaceWinner(race, 1);
             ChanceSystemRows = 1;
             Events::ChanceSystemRowsChanged.Emit();
             ShowActive(Chans);
             ClickInto(Chans->Utd7Edit);
         },
         "1000", [] { return Chans->Button2; },
         [] { EXPECT_EQ(Chans->Lverde7->text(), QStringLiteral("100000")); }},
        // Race 2's second horse has no points: the target of two rows is reached only once it
        // has some.
        {"reduction: the points of race 2 horse 2, Konstruera system",
         [] {
             MarkOneAHorsePerRace();
             Mark(2, GroupA, 2);
             GiveHorseOnePoints(1);
             OpenReductionWindow();
             ReduceraF->Editradantal->setText(QStringLiteral("2"));
             ClickInto(ReduceraF->p[2][2]);
         },
         "100", [] { return ReduceraF->Konstrueraknapp; },
         [] {
             EXPECT_EQ(ReduceraF->LRader->text(), QStringLiteral("2"));
             EXPECT_TRUE(TestDialogs().messages.isEmpty());
         }},
        {"ledger: a cell of the grid, Spara",
         [this] {
             ShowActive(Ekonomi);
             TestDialogs().fileNames.push_back(LedgerPath());
             QTableWidget* grid = Ekonomi->StringGrid1;
             grid->setCurrentItem(nullptr);  // the click opens the cell's editor at once
             ClickInto(grid->viewport(), grid->visualItemRect(grid->item(2, 1)).center());
         },
         "1000", [] { return Ekonomi->Button3; },
         [this] {
             const std::optional<QStringList> lines = WholeFileLines(LedgerPath());
             ASSERT_TRUE(lines);
             EXPECT_EQ(lines->value(2 * LedgerColumns + 1), QStringLiteral("1000"));
         }},
    };
    for (const FieldLeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.prepare();
        TypeOver(QString::fromLatin1(c.typed));
        QTest::mouseClick(c.button(), Qt::LeftButton);
        c.checkTheTypedValueWasUsed();
    }
}

// The user types into a field of some window and then, without leaving the field, clicks the
// main window's close box, "Hämta system" or "Spara system", or the grading window's "Spara
// omgången": the click activates that window, which is no leave of the field, and still the
// typed value is what the question about unsaved work and the saved file see.
TEST_F(FieldLeaveTest, EverySystemSaveAndUnsavedWorkQuestionTakesAValueTypedInAnyWindow)
{
    const QString path = dir_.filePath(QStringLiteral("system.SV6"));
    // A click on a window activates it first.
    const auto clickOn = [](VForm* window, QWidget* button) {
        QApplication::setActiveWindow(window);
        ClickInto(button);
    };
    const struct {
        const char* what;
        std::function<void()> click;
        const char* question;  // the question about unsaved work that it asks; none: it saves
    } actions[] = {
        {"the main window's close box",
         [] {
             QApplication::setActiveWindow(V65x);
             QCloseEvent close;
             QCoreApplication::sendEvent(V65x, &close);
         },
         "Ska systemet sparas innan programmet stängs?"},
        {"Hämta system", [&clickOn] { clickOn(V65x, V65x->Button8); },  // the open dialog is cancelled
         "Ska systemet sparas innan nytt system hämtas in?"},
        {"Spara system",
         [&] {
             TestDialogs().fileNames.push_back(path);
             clickOn(V65x, V65x->Button9);
         },
         nullptr},
        {"the grading window's Spara omgången",
         [&] {
             ShowActive(Retta2);
             TestDialogs().fileNames.push_back(path);
             clickOn(Retta2, Retta2->Button9);
         },
         nullptr},
    };
    for (const TypedValueField& field : TypedValueFields()) {
        for (const auto& action : actions) {
            SCOPED_TRACE(std::string(field.what) + ", " + action.what);
            SetUp();
            QFile::remove(path);
            field.prepare();
            KeepSystemAsSaved();
            TypeOver(QString::fromUtf8(field.typed));
            if (action.question)
                TestDialogs().answers.push_back(false);  // "Nej"
            action.click();
            EXPECT_EQ(TestDialogs().questions,
                      action.question ? QStringList{QString::fromUtf8(action.question)} : QStringList{});
            EXPECT_TRUE(field.carriesTyped(StageCurrentSystem(false)));
            if (action.question == nullptr) {
                const std::optional<QByteArray> bytes = WholeFileBytes(path);
                ASSERT_TRUE(bytes);
                const std::optional<StagedSystem> saved = ParseSystemFile(*bytes);
                ASSERT_TRUE(saved);
                EXPECT_TRUE(field.carriesTyped(*saved));
            }
        }
    }
}

// The user types into a field and closes its window by the close box (Alt+F4 comes the same
// way) without leaving the field: the window keeps what it holds, so the typed value is what the
// main window's close asks about and what "Ja" saves. Escape closes none of these windows. The
// main window's own fields are closed with the program.
TEST_F(FieldLeaveTest, AWindowClosedByItsCloseBoxKeepsTheValueTypedInItsFocusedField)
{
    const QString path = dir_.filePath(QStringLiteral("system.SV6"));
    for (const TypedValueField& field : TypedValueFields()) {
        SCOPED_TRACE(field.what);
        SetUp();
        QFile::remove(path);
        field.prepare();
        KeepSystemAsSaved();
        TypeOver(QString::fromUtf8(field.typed));
        QWidget* window = QApplication::focusWidget()->window();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        if (window != V65x) {
            ClickCloseBox(window);
            EXPECT_TRUE(window->isHidden());
        }
        TestDialogs().answers.push_back(true);  // "Ja"
        TestDialogs().fileNames.push_back(path);
        QApplication::setActiveWindow(V65x);
        QCloseEvent close;
        QCoreApplication::sendEvent(V65x, &close);
        EXPECT_EQ(TestDialogs().questions,
                  QStringList{QStringLiteral("Ska systemet sparas innan programmet stängs?")});
        const std::optional<QByteArray> bytes = WholeFileBytes(path);
        const std::optional<StagedSystem> saved = bytes ? ParseSystemFile(*bytes) : std::nullopt;
        EXPECT_TRUE(saved && field.carriesTyped(*saved));
    }
}

// A close box clicked during a long run stops the run and comes back once it has ended, still as
// the user's close: the window takes the value typed in its field as it closes then.
TEST_F(FieldLeaveTest, ACloseBoxClickedDuringARunTakesTheTypedValueWhenTheCloseComesBack)
{
    for (int race = 1; race <= 6; ++race)
        for (int horse : {1, 2})
            Mark(race, GroupA, horse);
    V65x->Vlkovrigt->setChecked(true);
    // An answer of the window system that came only after the moves below would be a new
    // activation of the window, which puts the points back from the tables over the typed value.
    OpenReductionWindow();
    ClickInto(ReduceraF->p[1][1]);
    TypeOver(QStringLiteral("42"));
    QApplication::setActiveWindow(V65x);  // a click on the main window activates it first
    bool closedDuringRun = false;
    QTimer::singleShot(0, V65x, [&closedDuringRun] {
        closedDuringRun = ConstructionRunning();
        ClickCloseBox(ReduceraF);
    });
    ClickInto(V65x->Berekna);  // "Flerkupong"
    EXPECT_TRUE(closedDuringRun);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ReduceraF->isHidden());
    EXPECT_EQ(ReductionPoints[HorseIndex(1, 1)], 42);
}

// No window's button has a shortcut today; the kit's buttons take the focus for one all the same.
TEST_F(FieldLeaveTest, AButtonPressedByItsShortcutTakesTheTypedValueFirst)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    QString taken;
    QObject::connect(field, &QLineEdit::editingFinished, [&] { taken = field->text(); });
    QPushButton* button =
        NewButton(&window, QStringLiteral("Rakna"), QStringLiteral("&Räkna"), {0, 30, 80, 25});
    QString actedOn;
    QObject::connect(button, &QPushButton::clicked, [&] { actedOn = taken; });
    QSignalSpy clicks(button, &QPushButton::clicked);
    window.show();
    QApplication::setActiveWindow(&window);
    ClickInto(field);
    TypeOver(QStringLiteral("50"));
    QTest::keyClick(field, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(taken, QStringLiteral("50"));
    ASSERT_TRUE(clicks.wait(60000));  // the shortcut's click follows its press
    EXPECT_EQ(actedOn, QStringLiteral("50"));
}

// The user types into a field of some window and, without leaving it, clicks a mark of race 6,
// in the main window or in the race-data window: the click activates that window, which is no
// leave, and its recount closes the varying-reduction window and repaints the others. The mark
// takes the typed value first: it is in force for the next run, the window shows it when it
// opens again, and the file keeps it.
TEST_F(FieldLeaveTest, AMarkClickedInAnotherRaceKeepsTheValueTypedInAnyWindow)
{
    const QString path = dir_.filePath(QStringLiteral("system.SV6"));
    const struct {
        const char* where;
        VForm* window;
        QWidget* mark;
    } marks[] = {
        {"the main window", V65x, V65x->MarkCells[6][GroupB][5]},
        {"the race-data window", Data, Data->R[6][GroupB][5]},
    };
    for (const auto& mark : marks)
        for (const TypedValueField& field : TypedValueFields()) {
            SCOPED_TRACE(std::string(field.what) + ", a mark in " + mark.where);
            SetUp();
            QFile::remove(path);
            field.prepare();
            TypeOver(QString::fromUtf8(field.typed));
            QWidget* edit = QApplication::focusWidget();  // a line edit or a spin box
            auto* window = qobject_cast<VForm*>(edit->window());
            if (mark.window == window)
                continue;  // a field of the window itself is left by the click
            ShowActive(mark.window);
            TestDialogs().answers = {true};  // the single rows drawn for a reduction point may go
            MouseClick(mark.mark);
            ASSERT_EQ(HorseGroupOf(6, 5), GroupB);
            if (window != V65x) {
                window->close();
                ShowActive(window);
                DeliverPendingEvents();
                EXPECT_EQ(edit->property("text").toString().trimmed(), QString::fromUtf8(field.typed));
                // The mark gave up the single rows; the next run draws them again with the typed
                // point, and the file carries the points with them.
                if (window == ReduceraF)
                    ReduceraF->Konstrueraknapp->click();
                window->close();
            }
            EXPECT_TRUE(field.carriesTyped(StageCurrentSystem(false)));
            QApplication::setActiveWindow(V65x);
            TestDialogs().fileNames.push_back(path);
            Click("Button9");
            const std::optional<QByteArray> bytes = WholeFileBytes(path);
            const std::optional<StagedSystem> saved = bytes ? ParseSystemFile(*bytes) : std::nullopt;
            EXPECT_TRUE(saved && field.carriesTyped(*saved));
        }
}

}  // namespace
