#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <array>
#include <deque>
#include <functional>

#include "conditions/startnrconditions.h"
#include "conditions/ui/cvillkor.h"
#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ovrigavlk.h"
#include "conditions/ui/radvlk.h"
#include "grading/grading.h"
#include "grading/ui/rettar2.h"
#include "model/notify.h"
#include "output/betfile.h"
#include "output/reserves.h"
#include "output/ui/atgfilin.h"
#include "output/ui/reserv.h"
#include "questionanswers.h"
#include "racedata/startlistview.h"
#include "racedata/ui/atgdata.h"
#include "racedata/ui/datavisa.h"
#include "reduction/pointsentry.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/reduc.h"
#include "reduction/ui/reducu.h"
#include "support/namedpipe.h"
#include "support/startlists.h"
#include "sysfile/systemfileformat.h"
#include "sysfile/ui/suddafil.h"
#include "views/percentages.h"
#include "views/ui/procenten.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

const QString CloseQuestion = QStringLiteral("Ska systemet sparas innan programmet stängs?");
const QString LoadQuestion = QStringLiteral("Ska systemet sparas innan nytt system hämtas in?");

class SystemFileWindowsTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }

    QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Marks in every race, a name, one "Nej" in the distribution list, and the group system
    // built by "Flerkupong".
    static void BuildSystem()
    {
        MarkOneAHorsePerRace();
        for (int race = 1; race <= 3; ++race)
            Mark(race, GroupB, 4);
        Mark(2, GroupC, 7);
        Find<QLineEdit>("Namn")->setText(QStringLiteral("Lördagssystemet"));
        Click("Berekna");
        ASSERT_EQ(CouponsBuilt, 1);
        ASSERT_EQ(CouponsSaved, 0);
    }

    // Two rows with reduction points, reduced by "Varierande reducering" to the target's rows.
    static void ReduceToSingleRows(const QString& target)
    {
        MarkOneAHorsePerRace();
        Mark(1, GroupB, 2);
        for (int race = 1; race <= 6; ++race)
            ReductionPoints[HorseIndex(race, 1)] = 10;
        ReductionPoints[HorseIndex(1, 2)] = 10;
        Click("Bereknaerader");
        ReduceraF->Editradantal->setText(target);
        QTest::mouseClick(ReduceraF->Konstrueraknapp, Qt::LeftButton);
        ReduceraF->close();
        ASSERT_EQ(SingleRowsBuilt, 1);
    }

    // "Reducera kuponger" opened from the main window, as the user sees it once the window system
    // has activated it: its activation shows the coupons and lets a built system's be changed.
    static void OpenCouponReduction()
    {
        ASSERT_TRUE(ShowAndWaitUntilActive(Reducera, [] { Click("KnReducera"); }));
    }

    // The coupon that "Reducera kuponger" shows taken away by the user's click on "Ta bort
    // kupongen".
    static void CutOneCoupon()
    {
        const int32 kept = RowsKept;
        OpenCouponReduction();
        ASSERT_TRUE(Reducera->KnTB->isEnabled());
        QTest::mouseClick(Reducera->KnTB, Qt::LeftButton);
        Reducera->close();
        ASSERT_LT(RowsKept, kept);
    }

    // What the main window shows of a system: counts, captions, the grid, the lists.
    static QStringList Displays()
    {
        QStringList shown{V65x->windowTitle(), Find<QLineEdit>("Namn")->text()};
        for (const char* name : {"LabelRadantal", "LabelKup", "LRaderoreduc", "LReducgrad", "Prisrader",
                                 "Prisavg", "Pristot", "Maxrader", "Lantalraderutan", "Antalkusar", "Label2",
                                 "NejPanel", "Labelantalvlk", "Lsnvlk", "Lvchvlk", "LabelRes"})
            shown << QString::fromLatin1(name) + QLatin1Char('=') + Text(name) +
                         (Find(name)->isHidden() ? QStringLiteral(" (dold)") : QString());
        for (int race = 1; race <= RaceSlots; ++race)
            for (int group = GroupA; group <= GroupD; ++group)
                for (int horse = 1; horse <= StartNumbers; ++horse)
                    shown << V65x->MarkCells[race][group][horse]->text();
        for (int row = 1; row <= CompositionCount; ++row)
            for (int column = 0; column < 3; ++column)
                shown << ListCell(row, column);
        return shown;
    }

    // The system of the table of changes below: two rows, streck in races 1-6 and reduction points
    // for every marked horse, not constructed, with the points window open on a typed point (its
    // guarded reset has run, so the next point is held back by it), and what before adds; saved
    // as "grund".
    static void SaveUnbuiltSystem(
        const QString& path, const std::function<void()>& before = [] {})
    {
        MarkOneAHorsePerRace();
        Mark(1, GroupA, 2);
        for (int race = 1; race <= 6; ++race) {
            StreckValues[HorseIndex(race, 1)] = 100;
            ReductionPoints[HorseIndex(race, 1)] = 10;
        }
        ReductionPoints[HorseIndex(1, 2)] = 10;
        // ticks "aktiv" and opens "Poängvillkor"
        ASSERT_TRUE(ShowAndWaitUntilActive(Chansvillkor, [] { Click("Button14"); }));
        QTest::keyClicks(Chansvillkor->vch[1][1], QStringLiteral("5"));
        before();
        TestDialogs().fileNames.push_back(path);
        Click("Button9");
    }

    // A race's start list taken in from the text of a page, as "Lägg in avd" takes it from the
    // clipboard: three horses with names, drivers, streck and odds.
    static void TakeInStartList(int race)
    {
        QList<std::array<QString, 3>> horses;
        for (int n = 1; n <= 3; ++n)
            horses.push_back({QStringLiteral("Häst %1").arg(n), QStringLiteral("%1,00%").arg(10 * n),
                              QStringLiteral("%1,45").arg(n + 1)});
        QGuiApplication::clipboard()->setText(ChromePage(race, horses));
        Data->KnLesinAvd[race]->click();
        ASSERT_EQ(StartListLoaded, 1);
        ASSERT_TRUE(TestDialogs().messages.isEmpty()) << TestDialogs().messages.join(' ').toStdString();
    }

    static void ClickBox(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }

    // The tables as a load of the system saved now leaves them: as they stand.
    static StagedSystem TablesAsALoadLeavesThem() { return StageCurrentSystem(false); }

    // The reserve window opened, race's label moved to the strip's first slot, closed.
    static void DragToTheFront(int race, int label)
    {
        Click("Button13");
        Reserver->StartDrag(race, label);
        Reserver->DragOver({84, 162 + 26 * (race - 1)});
        Reserver->EndDrag();
        MouseClick(Reserver->Button5);
    }

    // The legs of the bet file of the built system, marks and reserves, a line each.
    static std::string BetFileLegs()
    {
        BetFileRequest request;
        request.date = QStringLiteral("2026-12-12");
        const BetFileContent content = BuildBetFile(request);
        EXPECT_TRUE(content.refusal.isEmpty()) << content.refusal.toStdString();
        return content.lines.filter(QStringLiteral("<leg")).join(QLatin1Char('\n')).toStdString();
    }

    // The system graded with start number 1 of race 4 scratched and 5 its winner.
    static std::int64_t GradedWithRace4sFirstScratched()
    {
        for (int race = 1; race <= RaceSlots; ++race)
            CorrectRow[race] = race == 4 ? 5 : 1;
        ScratchedInGrading[HorseIndex(4, 1)] = 1;
        PayoutPerHits[0] = 40;
        PayoutPerHits[1] = 85;
        PayoutPerHits[2] = 2150;
        const std::int64_t total = GradeSystem().total;
        ScratchedInGrading[HorseIndex(4, 1)] = 0;
        return total;
    }

    static bool CloseIsAccepted()
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(V65x, &close);
        return close.isAccepted();
    }

    // Every window but the main one.
    static QList<VForm*> WindowsBesideTheMain()
    {
        QList<VForm*> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<VForm*>(window); form && form != V65x)
                windows << form;
        return windows;
    }

    // The window opened, activated and closed: closing the program then asks nothing, unless
    // the look put in force what the window derives when shown: "Reserver" the new default order
    // of a race marked since its order was set, "Villkor på startnummer" conditions without the
    // marks of horses in no group. Then the question is right, as a save would keep the change.
    static void ExpectALookIntoItLeavesNothingToSave(VForm* window)
    {
        const StagedSystem before = StageCurrentSystem(false);
        window->Show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        window->close();
        DeliverPendingEvents();
        const bool changed = !(StageCurrentSystem(false) == before);
        const bool derivesWhenShown = window == Reserver || window == Radvillkor;
        EXPECT_TRUE(derivesWhenShown || !changed);
        TestDialogs().answers.push_back(false);  // "Nej"
        EXPECT_TRUE(CloseIsAccepted());
        EXPECT_EQ(TestDialogs().questions.isEmpty(), !changed);
    }

    QTemporaryDir dir_;
};

TEST_F(SystemFileWindowsTest, ASavedSystemLoadsIntoAFreshProgramWithTheSameTablesAndDisplays)
{
    BuildSystem();
    ConditionGroupLimits[2] = 40;
    TestDialogs().fileNames.push_back(PathOf("lordag"));
    Click("Button9");
    EXPECT_TRUE(QFile::exists(PathOf("lordag.SV6")));
    Click("Button9");  // the dialog offers the file saved, with ".SV6"; cancelled
    EXPECT_EQ(TestDialogs().proposedNames, (QStringList{QString(), PathOf("lordag.SV6")}));
    EXPECT_EQ(CouponsSaved, 1);
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
    const QStringList shown = Displays();
    const StagedSystem tables = TablesAsALoadLeavesThem();

    StartClean();
    ASSERT_NE(Displays(), shown);
    Gruppvillkor->Show();
    TestDialogs().fileNames.push_back(PathOf("lordag.txt"));
    Click("Button8");
    // The group-conditions window is closed by the load and shows the loaded limits again.
    EXPECT_TRUE(Gruppvillkor->isHidden());
    EXPECT_EQ(GroupFormOpen, 0);
    Gruppvillkor->Show();
    Gruppvillkor->FormActivate();
    EXPECT_EQ(Gruppvillkor->HighEdits[1]->text(), QStringLiteral("40"));
    Gruppvillkor->close();
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_EQ(Displays(), shown);
    EXPECT_TRUE(StageCurrentSystem(false) == tables);
    EXPECT_EQ(CouponsSaved, 1);
    EXPECT_EQ(Infoutd->Edit2->text(), QStringLiteral("100000000"));
    // The loaded shares of the unreduced system on the streck and reduction windows.
    const int32 share = UnreducedPercent[HorseIndex(1, 4)];
    EXPECT_GT(share, 0);
    EXPECT_EQ(Procent->o[1][4]->text(), ShareText(share));
    EXPECT_EQ(ReduceraF->o[1][4]->text(), PadCellNumber(share));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The open dialog offers the file loaded, with ".SV6", next time.
    Click("Button8");
    EXPECT_EQ(TestDialogs().proposedNames, (QStringList{QString(), PathOf("lordag.SV6")}));
}

// The file dialogs that propose no file of their own open in the folder where the system was
// last saved or loaded, not where the program was started; the save dialog of the question at
// closing proposes the file that the system was loaded from.
TEST_F(SystemFileWindowsTest, FileDialogsOpenWhereTheSystemWasLastSavedOrLoaded)
{
    BuildSystem();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("lordag")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sondag")));
    TestDialogs().fileNames.push_back(PathOf("lordag/system"));
    Click("Button9");  // "Spara system"
    ASSERT_TRUE(QFile::copy(PathOf("lordag/system.SV6"), PathOf("sondag/kopia.SV6")));
    Chansvillkor->Button6->click();  // the points file's "Spara", cancelled
    TestDialogs().fileNames.push_back(PathOf("sondag/kopia"));
    Click("Button8");  // "Hämta system"
    Chansvillkor->Button6->click();
    Mark(1, GroupD, 9);
    TestDialogs().answers.push_back(true);  // save before closing: the save dialog is cancelled
    EXPECT_FALSE(CloseIsAccepted());
    EXPECT_EQ(TestDialogs().proposedNames, (QStringList{QString(), PathOf("lordag"), PathOf("lordag"),
                                                        PathOf("sondag"), PathOf("sondag/kopia.SV6")}));
    EXPECT_TRUE(TestDialogs().errors.isEmpty() && TestDialogs().messages.isEmpty());
}

TEST_F(SystemFileWindowsTest, ALoadWithRaceDataRebuildsTheStartListText)
{
    FillRace3();
    StartListLoaded = 1;
    StartListHeading = QStringLiteral("Solvalla V64");
    StartListFetchTime = QStringLiteral("2026-12-11 18:05");
    BuildSystem();
    TestDialogs().fileNames.push_back(PathOf("lista"));
    Click("Button9");

    StartClean();
    TestDialogs().fileNames.push_back(PathOf("lista.SV6"));
    Click("Button8");
    EXPECT_EQ(ATG->Rubrikbana->text(), QStringLiteral("Solvalla V64"));
    EXPECT_EQ(ATG->Rubriktid->text(), QStringLiteral("Hämtad: 2026-12-11 18:05"));
    EXPECT_EQ(ATG->Memo1->toPlainText().split(QLatin1Char('\n')), StartListListing());
    EXPECT_TRUE(ATG->Memo1->toPlainText().contains(QStringLiteral("  2  ")));
}

// Loaded right after the start, a single-row system costs its rows: the main window's stake
// shows them and the bet-file window prices them.
TEST_F(SystemFileWindowsTest, ALoadedSingleRowSystemShowsItsPriceHereAndInTheBetFileWindow)
{
    MarkOneAHorsePerRace();
    Mark(1, GroupB, 2);
    SingleRowsBuilt = 1;
    SingleRowCount = 2;
    for (int32 row = 1; row <= 2; ++row)
        for (int race = 1; race <= RaceSlots; ++race)
            RowStore[race][row] = race == 1 ? row : 1;
    TestDialogs().fileNames.push_back(PathOf("enkel"));
    Click("Button9");

    StartClean();
    TestDialogs().fileNames.push_back(PathOf("enkel.SV6"));
    Click("Button8");
    EXPECT_EQ(Text("Prisrader"), QStringLiteral("2"));
    EXPECT_FALSE(Find("Prisrader")->isHidden());
    Click("LATGfil");
    EXPECT_EQ(ATGFilform->Pris->text(), QStringLiteral("Pris, alla kup. 2 kr"));
}

TEST_F(SystemFileWindowsTest, ARefusedFileChangesNothingNotEvenTheCaption)
{
    BuildSystem();
    V65x->setWindowTitle(QStringLiteral("Vimsta för V65-V64, version 18.2   Solvalla"));
    const QStringList shown = Displays();
    const StagedSystem tables = StageCurrentSystem(false);
    WriteFile(PathOf("fel.SV6"), "V64 v7c u\r\n1\r\n");
    CouponsSaved = 1;
    TestDialogs().fileNames.push_back(PathOf("fel.SV6"));
    Click("Button8");
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Systemet kunde inte läsas in.")});
    EXPECT_EQ(Displays(), shown);
    EXPECT_TRUE(StageCurrentSystem(false) == tables);
    EXPECT_EQ(CouponsBuilt, 1);
}

// On Yes, a save that did not happen keeps the program open and the system as it was.
TEST_F(SystemFileWindowsTest, ASaveThatDidNotHappenStopsTheCloseAndTheLoad)
{
    struct Case {
        const char* what;
        bool answer;
        QStringList fileNames;
        bool closes;
    };
    const Case cases[] = {
        {"dialog cancelled", true, {}, false},
        {"write failed", true, {PathOf("saknas/system")}, false},
        {"saved", true, {PathOf("sparat")}, true},
        {"not saved on No", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartClean();
        BuildSystem();
        TestDialogs().answers.push_back(c.answer);
        TestDialogs().fileNames.assign(c.fileNames.begin(), c.fileNames.end());
        QCloseEvent close;
        QCoreApplication::sendEvent(V65x, &close);
        EXPECT_EQ(close.isAccepted(), c.closes);
        EXPECT_EQ(TestDialogs().questions, QStringList{CloseQuestion});
    }

    // The load after a failed save does not take place: the chosen file stays unread.
    StartClean();
    BuildSystem();
    TestDialogs().answers.push_back(true);
    TestDialogs().fileNames = {PathOf("saknas/system"), PathOf("annat.SV6")};
    Click("Button8");
    EXPECT_EQ(TestDialogs().questions, QStringList{LoadQuestion});
    EXPECT_EQ(TestDialogs().errors.size(), 1);
    EXPECT_EQ(TestDialogs().fileNames.size(), 1U);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_EQ(CouponsBuilt, 1);
}

// Only "Nej" on the real question gives up the unsaved system for another; Escape and the close
// box cancel the load, so no open dialog follows. Once the box is up, the seam takes over the
// open dialog and cancels it.
TEST_F(SystemFileWindowsTest, DismissingTheQuestionBeforeALoadCancelsTheLoad)
{
    for (const QuestionAnswer& c : WaysToAnswerTheQuestion()) {
        SCOPED_TRACE(c.how);
        StartClean();
        BuildSystem();
        TestDialogs() = DialogSeam();  // the real question box
        QString asked;
        AnswerTheBoxThatOpens([] { Click("Button8"); },
                              [&asked, &c](QMessageBox* box) {
                                  asked = box->text();
                                  c.answer(box);
                              });
        EXPECT_EQ(asked, LoadQuestion);
        EXPECT_EQ(TestDialogs().proposedNames.size(), c.givesUp ? 1 : 0);
        EXPECT_EQ(CouponsBuilt, 1);
        EXPECT_EQ(CouponsSaved, 0);
    }
}

// The wait sign ("Beräknar", "VÄNTA!", without "Avbryt") stands from the reading of the file
// until the load has reported a row count that its marks do not give; a refusal is told
// after it is gone, and none stays behind.
TEST_F(SystemFileWindowsTest, TheWaitSignShowsWhileAFileIsLoaded)
{
    MarkOneAHorsePerRace();
    Mark(1, GroupB, 2);
    TestDialogs().fileNames.push_back(PathOf("rader"));
    Click("Button9");
    QFile saved(PathOf("rader.SV6"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_EQ(lines[325], QByteArray("2\r"));  // the unreduced row count of section 10
    WriteFile(PathOf("lika.SV6"), lines.join('\n'));
    lines[325] = "3\r";
    WriteFile(PathOf("olika.SV6"), lines.join('\n'));
    WriteFile(PathOf("fel.SV6"), "V64 v7c u\r\n1\r\n");

    const auto waitSignShown = [] {
        return !V65x->Venta1->isHidden() && !V65x->Venta2->isHidden() && !V65x->Venta3->isHidden() &&
               V65x->Avbrytknapp->isHidden();
    };
    const QString shownBehind = QStringLiteral(" (VÄNTA!)");
    const struct {
        const char* file;
        bool shownWhileLoaded;
        QStringList notices;
    } cases[] = {
        {"lika.SV6", true, {}},
        {"olika.SV6", true, {QStringLiteral("Något blev fel vid inläsningen. AVBRYT!") + shownBehind}},
        {"fel.SV6", false, {QStringLiteral("Systemet kunde inte läsas in.")}},
        {"saknas.SV6",
         false,
         {QStringLiteral("Filen %1 finns ej.").arg(QDir::toNativeSeparators(PathOf("saknas.SV6")))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        StartClean();
        QStringList notices;
        TestDialogs().noticed = [&notices, &waitSignShown, &shownBehind](const QString& text) {
            notices << text + (waitSignShown() ? shownBehind : QString());
        };
        bool shownWhileLoaded = false;
        const QObject owner;
        Events::SystemLoaded.Subscribe(
            &owner, [&shownWhileLoaded, &waitSignShown] { shownWhileLoaded = waitSignShown(); });
        TestDialogs().fileNames.push_back(PathOf(c.file));
        Click("Button8");
        EXPECT_EQ(shownWhileLoaded, c.shownWhileLoaded);
        EXPECT_EQ(notices, c.notices);
        EXPECT_TRUE(V65x->Venta2->isHidden());
        EXPECT_TRUE(V65x->Venta3->isHidden());
    }
}

// "Spara system" under a shell's file-size limit ("ulimit -f"), in the program as its own start
// prepares it, with SIGXFSZ at its default as the shell leaves it: the save is reported as
// failed, the old file stays whole and the program goes on to its normal end. A child process,
// which the signal would end.
TEST_F(SystemFileWindowsTest, ASaveBeyondTheFileSizeLimitIsReportedAndTheProgramGoesOn)
{
    const QString path = PathOf("system.SV6");
    WriteFile(path, "gammalt");
    QProcess program;
    program.start(QStringLiteral(VIMSTA_SAVE_BEYOND_LIMIT), {path});
    ASSERT_TRUE(program.waitForFinished(-1));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              QStringLiteral("Systemet kunde inte sparas i filen %1.\n").arg(path));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "gammalt");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("system.SV6")});
}

TEST_F(SystemFileWindowsTest, TheDeleteWindowIsReachedByMouseAndErasesOnlyWhatItAsksAbout)
{
    auto* button = Find<QPushButton>("Button6");
    EXPECT_TRUE(QRect(0, 0, 768, 568).contains(button->geometry()));
    Click("Button6");
    EXPECT_EQ(TestDialogs().modalWindows, QStringList{QStringLiteral("TRadera")});

    WriteFile(PathOf("gammal.V75"), "x");
    WriteFile(PathOf("system.SV6"), "x");
    Radera->ChangeFolder(dir_.path());
    ASSERT_EQ(Radera->FileListBox1->count(), 1);
    Radera->FileListBox1->setCurrentRow(0);
    EXPECT_EQ(Radera->Edit1->text(), QStringLiteral("gammal.V75"));

    TestDialogs().answers = {false, true};
    Radera->Button1->click();
    EXPECT_TRUE(QFile::exists(PathOf("gammal.V75")));
    Radera->Button1->click();
    EXPECT_EQ(TestDialogs().questions, QStringList(2, QStringLiteral("Ska filen  gammal.V75 raderas?")));
    EXPECT_FALSE(QFile::exists(PathOf("gammal.V75")));
    EXPECT_EQ(Radera->FileListBox1->count(), 0);

    // A typed name that names no file asks nothing, even when the name with ".V75" does.
    WriteFile(PathOf("prov.V75"), "x");
    Radera->Edit1->setText(QStringLiteral("prov"));
    Radera->Button1->click();
    EXPECT_EQ(TestDialogs().questions.size(), 2);
    EXPECT_TRUE(QFile::exists(PathOf("prov.V75")));

    // A typed system file is asked about and erased with ".V75": without such a file the erase
    // fails; with one, that one goes and the system file stays.
    Radera->Edit1->setText(QStringLiteral("system.SV6"));
    TestDialogs().answers = {true};
    Radera->Button1->click();
    EXPECT_EQ(TestDialogs().questions.value(2), QStringLiteral("Ska filen  system.V75 raderas?"));
    EXPECT_EQ(TestDialogs().errors, QStringList{QStringLiteral("Något blev fel.")});
    WriteFile(PathOf("system.V75"), "x");
    TestDialogs().answers = {true};
    Radera->Button1->click();
    EXPECT_EQ(TestDialogs().questions.size(), 4);
    EXPECT_EQ(TestDialogs().errors.size(), 1);
    EXPECT_FALSE(QFile::exists(PathOf("system.V75")));
    EXPECT_TRUE(QFile::exists(PathOf("system.SV6")));

    // A named pipe that nothing writes into at the ".V75" name is reported and stays; the
    // program does not wait for a writer.
    {
        WriterlessPipe pipe(PathOf("system.V75"));
        ASSERT_TRUE(pipe.Made());
        TestDialogs().answers = {true};
        Radera->Button1->click();
        EXPECT_FALSE(pipe.ReaderWasHeld());
        EXPECT_EQ(TestDialogs().errors, QStringList(2, QStringLiteral("Något blev fel.")));
        EXPECT_TRUE(QFileInfo::exists(PathOf("system.V75")));
    }
    Radera->Button2->click();
    EXPECT_TRUE(Radera->isHidden());
}

// The delete window lists the folder as it is when it is shown, not as it was when the list was
// read before; a listed file that has gone since is told of, and the list read again.
TEST_F(SystemFileWindowsTest, TheDeleteWindowListsTheFolderAsItIsAndTellsOfAFileGone)
{
    WriteFile(PathOf("gammal.V75"), "x");
    Radera->ChangeFolder(dir_.path());
    ASSERT_TRUE(QFile::remove(PathOf("gammal.V75")));
    WriteFile(PathOf("ny.V75"), "x");
    Click("Button6");
    ASSERT_EQ(Radera->FileListBox1->count(), 1);
    QListWidgetItem* listed = Radera->FileListBox1->item(0);
    ASSERT_EQ(listed->text(), QStringLiteral("ny.V75"));

    QTest::mouseClick(Radera->FileListBox1->viewport(), Qt::LeftButton, {},
                      Radera->FileListBox1->visualItemRect(listed).center());
    ASSERT_EQ(Radera->Edit1->text(), QStringLiteral("ny.V75"));
    ASSERT_TRUE(QFile::remove(PathOf("ny.V75")));
    QTest::mouseClick(Radera->Button1, Qt::LeftButton);
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Filen ny.V75 finns ej.")});
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
    EXPECT_EQ(Radera->FileListBox1->count(), 0);
}

// The window's first text "*.V75" is the list's mask, not a file's name: "Radera" tells nothing,
// asks nothing and erases nothing.
TEST_F(SystemFileWindowsTest, TheDeleteWindowsFirstTextNamesNoFileAndRaderaDoesNothing)
{
    WriteFile(PathOf("gammal.V75"), "x");
    Click("Button6");
    Radera->ChangeFolder(dir_.path());
    ASSERT_EQ(Radera->Edit1->text(), QStringLiteral("*.V75"));
    QTest::mouseClick(Radera->Button1, Qt::LeftButton);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
    EXPECT_TRUE(QFile::exists(PathOf("gammal.V75")));
    EXPECT_EQ(Radera->FileListBox1->count(), 1);
}

// The real question box of "Radera": the buttons OK and "Avbryt"; only OK erases.
TEST_F(SystemFileWindowsTest, TheDeleteQuestionHasTheButtonsOkAndAvbryt)
{
    WriteFile(PathOf("gammal.V75"), "x");
    Radera->ChangeFolder(dir_.path());
    Radera->Edit1->setText(QStringLiteral("gammal.V75"));
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        SCOPED_TRACE(answer == QMessageBox::Ok ? "OK" : "Avbryt");
        TestDialogs() = DialogSeam();  // the real question box
        QString asked;
        QStringList buttons;
        AnswerTheBoxThatOpens([] { Radera->Button1->click(); },
                              [&asked, &buttons, answer](QMessageBox* box) {
                                  asked = box->text();
                                  for (QAbstractButton* button : box->buttons())
                                      buttons << button->text();
                                  if (QAbstractButton* button = box->button(answer))
                                      button->click();
                                  else
                                      box->reject();
                              });
        buttons.sort();
        EXPECT_EQ(asked, QStringLiteral("Ska filen  gammal.V75 raderas?"));
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Avbryt"), QStringLiteral("OK")}));
        EXPECT_EQ(QFile::exists(PathOf("gammal.V75")), answer == QMessageBox::Cancel);
    }
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
}

// A name whose extension is ".SV6" in lower case names that file: the save writes it (and asks
// before replacing it), the load reads it.
TEST_F(SystemFileWindowsTest, AFileWithTheExtensionInLowerCaseIsSavedAndLoadedAsChosen)
{
    BuildSystem();
    TestDialogs().fileNames = {PathOf("gemener.sv6"), PathOf("gemener.sv6")};
    TestDialogs().answers = {true};
    Click("Button9");
    Click("Button9");
    EXPECT_EQ(TestDialogs().questions, QStringList{QStringLiteral("Ska systemet gemener.sv6 skrivas över?")});
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("gemener.sv6")});
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
    const QStringList shown = Displays();
    const StagedSystem tables = TablesAsALoadLeavesThem();

    StartClean();
    TestDialogs().fileNames.push_back(PathOf("gemener.sv6"));
    Click("Button8");
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_EQ(Displays(), shown);
    EXPECT_TRUE(StageCurrentSystem(false) == tables);
    Click("Button8");  // the open dialog offers the file loaded, as it is named
    EXPECT_EQ(TestDialogs().proposedNames, (QStringList{QString(), PathOf("gemener.sv6")}));
}

// The kept coupons are saved with the system: after a save and after a load, a change in
// "Reducera kuponger" makes closing and loading ask first; a button that changes no coupon
// leaves the system saved.
TEST_F(SystemFileWindowsTest, AChangeOfTheKeptCouponsIsAnUnsavedChangeAfterASaveAndAfterALoad)
{
    const struct {
        const char* what;
        std::function<void()> change;
        bool changes;
    } changes[] = {
        {"Ta bort kupongen", [] { Reducera->KnTB->click(); }, true},
        {"Varannan",
         [] {
             Reducera->RB2->setChecked(true);
             Reducera->SValjbortfrom->setValue(1);
             Reducera->Button4->click();
         },
         true},
        {"Max antal rader",
         [] {
             Reducera->SMaxrader->setValue(1);
             Reducera->Button6->click();
         },
         true},
        {"Ta bort all reducering, nothing dropped", [] { Reducera->Button5->click(); }, false},
    };
    for (const bool afterLoad : {false, true}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(c.what) + (afterLoad ? ", after a load" : ", after a save"));
            StartClean();
            MarkOneAHorsePerRace();
            Mark(1, GroupB, 2);
            Click("Berekna");
            ASSERT_EQ(RowsKept, 2);
            QFile::remove(PathOf("tva.SV6"));
            TestDialogs().fileNames.push_back(PathOf("tva"));
            Click("Button9");
            if (afterLoad) {
                StartClean();
                TestDialogs().fileNames.push_back(PathOf("tva.SV6"));
                Click("Button8");
                ASSERT_EQ(CouponsBuilt, 1);
            }
            ASSERT_EQ(CouponsSaved, 1);
            OpenCouponReduction();
            c.change();
            EXPECT_EQ(RowsKept < 2, c.changes);

            QCloseEvent close;
            QCoreApplication::sendEvent(V65x, &close);
            Click("Button8");
            EXPECT_EQ(TestDialogs().questions,
                      c.changes ? (QStringList{CloseQuestion, LoadQuestion}) : QStringList{});
        }
    }
}

// Closing and "Hämta system" ask to save whenever what "Spara system" would write differs from
// what was last saved: every kind of input the file carries, in the window where the user gives
// it, also with nothing constructed. "Ja" saves what the tables hold, and that file loads back
// into the same tables; Escape on the question (its "Avbryt") changes nothing and writes
// nothing. A fresh start, a system just saved and one just loaded ask nothing.
TEST_F(SystemFileWindowsTest, EveryChangeSinceTheLastSaveIsOfferedForSavingBeforeClosingOrLoading)
{
    EXPECT_TRUE(CloseIsAccepted());
    Click("Button8");  // the open dialog is cancelled
    EXPECT_TRUE(TestDialogs().questions.isEmpty()) << "fresh start";

    const auto pressListCell = [](int listRow, int column) {
        QTableWidget* list = V65x->ABClista;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(listRow - 1, column)).center());
    };
    const auto reduce = [] {
        ASSERT_TRUE(ShowAndWaitUntilActive(ReduceraF, [] { Click("Bereknaerader"); }));
        QTest::keyClick(ReduceraF->Editradantal, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ReduceraF->Editradantal, QStringLiteral("1"));
        QTest::mouseClick(ReduceraF->Konstrueraknapp, Qt::LeftButton);
        ASSERT_EQ(SingleRowsBuilt, 1);
    };
    const auto openReserves = [] {
        Click("Button13");
        ASSERT_TRUE(Reserver->isVisible());
    };
    const std::function<void()> nothing = [] {};
    const struct {
        const char* what;
        std::function<void()> before;  // part of the saved system
        std::function<void()> change;
    } changes[] = {
        {"a mark", nothing, [] { Mark(2, GroupB, 5); }},
        {"an ABCD list entry", nothing, [&pressListCell] { pressListCell(1, 1); }},
        {"a points condition", nothing,
         [] { QTest::keyClicks(Chansvillkor->vch[2][1], QStringLiteral("7")); }},
        {"opening Utdelningsintervall", nothing, [] { Click("Button29"); }},
        {"a construction", nothing, [] { Click("Berekna"); }},
        {"a reduction then a toggle", nothing,
         [&reduce] {
             reduce();
             ClickBox(V65x->Vlkovrigt);
         }},
        {"the reserves' chosen order, race 1 dragged", nothing,
         [&openReserves] {
             openReserves();
             Reserver->ModeButtons[2]->click();
             Reserver->StartDrag(1, 2);
             Reserver->DragOver({158, 160});
             Reserver->EndDrag();
             MouseClick(Reserver->Button5);
         }},
        {"a fixed reserve", nothing,
         [&openReserves] {
             openReserves();
             QSpinBox* field = Reserver->FixedFields[1][1];
             QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(field, QStringLiteral("7"));
             MouseClick(Reserver->Button5);
         }},
        {"a start list taken in from page text", nothing, [] { TakeInStartList(1); }},
        {"an own order dragged in the race data", [] { TakeInStartList(1); },
         [] {
             Data->Show();
             Press(Data->Panel[1][3]);
             QMimeData mime;  // the window's own drag of race 1's start number 3
             mime.setData(QStringLiteral("application/x-vimsta-racedata-row"), QByteArray("13"));
             ASSERT_TRUE(Data->DropAt(Data->H[1][1], {3, 3}, &mime));
         }},
        {"a reduction point typed", reduce,
         [] {
             Click("Bereknaerader");
             QApplication::setActiveWindow(ReduceraF);
             QLineEdit* point = ReduceraF->p[3][1];
             point->setFocus();
             QTest::keyClick(point, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(point, QStringLiteral("42"));
             QTest::mouseClick(ReduceraF->Button1, Qt::LeftButton);  // "Stäng"
             ASSERT_EQ(ReductionPoints[HorseIndex(3, 1)], 42);
         }},
        {"the system's name", nothing, [] { QTest::keyClicks(V65x->Namn, QStringLiteral("Helg")); }},
        {"the date", nothing, [] { QTest::keyClicks(V65x->Datum, QStringLiteral("12/12")); }},
        {"a start-number comment", nothing,
         [] {
             ASSERT_TRUE(ShowAndWaitUntilActive(Radvillkor));
             QTest::keyClicks(Radvillkor->Edit[1], QStringLiteral("favoriter"));
         }},
        {"a points condition's name", nothing,
         [] { QTest::keyClicks(Chansvillkor->Edit1, QStringLiteral("form")); }},
    };
    enum class Then { Close, Load };
    for (const Then then : {Then::Close, Then::Load}) {
        for (const bool save : {true, false}) {
            for (const auto& c : changes) {
                SCOPED_TRACE(std::string(c.what) + (then == Then::Close ? ", closing" : ", loading") +
                             (save ? ", Ja" : ", Avbryt"));
                StartClean();
                for (const char* file : {"grund.SV6", "andrad.SV6"})
                    QFile::remove(PathOf(file));
                SaveUnbuiltSystem(PathOf("grund"), c.before);
                ASSERT_TRUE(QFile::exists(PathOf("grund.SV6")));
                EXPECT_TRUE(CloseIsAccepted());
                EXPECT_TRUE(TestDialogs().questions.isEmpty()) << "just saved";

                c.change();
                const StagedSystem changed = TablesAsALoadLeavesThem();
                EXPECT_TRUE(TestDialogs().errors.isEmpty());
                TestDialogs().Reset();
                if (!save) {
                    TestDialogs() = DialogSeam();  // the real question box
                    QString asked;
                    AnswerTheBoxThatOpens(
                        [then] {
                            if (then == Then::Close)
                                EXPECT_FALSE(CloseIsAccepted());
                            else
                                Click("Button8");
                        },
                        [&asked](QMessageBox* box) {
                            asked = box->text();
                            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                            QCoreApplication::sendEvent(box, &escape);
                        });
                    EXPECT_EQ(asked, then == Then::Close ? CloseQuestion : LoadQuestion);
                    EXPECT_TRUE(TestDialogs().proposedNames.isEmpty()) << "no file dialog";
                    EXPECT_TRUE(StageCurrentSystem(false) == changed);
                    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
                              QStringList{QStringLiteral("grund.SV6")});
                    continue;
                }
                TestDialogs().answers.push_back(true);
                TestDialogs().fileNames.push_back(PathOf("andrad"));
                if (then == Then::Close) {
                    EXPECT_TRUE(CloseIsAccepted());
                    EXPECT_EQ(TestDialogs().questions, QStringList{CloseQuestion});
                    StartClean();
                    TestDialogs().fileNames.push_back(PathOf("andrad.SV6"));
                    Click("Button8");
                    EXPECT_TRUE(TestDialogs().questions.isEmpty());
                } else {
                    TestDialogs().fileNames.push_back(PathOf("andrad.SV6"));
                    Click("Button8");
                    EXPECT_EQ(TestDialogs().questions, QStringList{LoadQuestion});
                }
                EXPECT_TRUE(TestDialogs().errors.isEmpty());
                EXPECT_TRUE(TestDialogs().messages.isEmpty());
                EXPECT_TRUE(StageCurrentSystem(false) == changed);

                TestDialogs().Reset();
                EXPECT_TRUE(CloseIsAccepted());
                EXPECT_TRUE(TestDialogs().questions.isEmpty()) << "just loaded";
            }
        }
    }
}

// What the file of "Spara system" carries beside the user's work (the graded round, the
// captions, the counts and shares worked out from the marks) asks nothing: a system of every
// kind of input, just saved or just loaded, with the windows that show it opened and closed,
// closes and loads without a question.
TEST_F(SystemFileWindowsTest, ASavedOrLoadedSystemAsksNothingWhateverWindowsShowIt)
{
    const auto showTheWindowsAndClose = [] {
        const auto activateAndClose = [](VForm* window) {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(window, &activate);
            window->close();
        };
        Click("Button13");  // "Reserver"
        activateAndClose(Reserver);
        Click("Bereknaerader");
        activateAndClose(ReduceraF);
        Click("Button5");  // "Rätta"
        activateAndClose(Retta2);
        for (VForm* window :
             std::initializer_list<VForm*>{Data, Chansvillkor, Radvillkor, Gruppvillkor, Procent}) {
            window->Show();
            activateAndClose(window);
        }
        EXPECT_TRUE(CloseIsAccepted());
        Click("Button8");  // the open dialog is cancelled
        EXPECT_TRUE(TestDialogs().questions.isEmpty());
        EXPECT_TRUE(TestDialogs().messages.isEmpty());
    };
    TakeInStartList(1);
    MarkOneAHorsePerRace();
    Mark(1, GroupA, 2);
    Click("Button13");
    Reserver->ModeButtons[2]->click();
    Reserver->StartDrag(1, 2);
    Reserver->DragOver({158, 160});
    Reserver->EndDrag();
    MouseClick(Reserver->Button5);
    QTest::keyClicks(V65x->Namn, QStringLiteral("Helgen"));
    ASSERT_TRUE(ShowAndWaitUntilActive(Radvillkor));
    QTest::keyClicks(Radvillkor->Edit[1], QStringLiteral("favoriter"));
    Radvillkor->close();
    for (int race = 1; race <= 6; ++race)
        ReductionPoints[HorseIndex(race, 1)] = 10;
    ReductionPoints[HorseIndex(1, 2)] = 10;
    Click("Bereknaerader");
    ReduceraF->Editradantal->setText(QStringLiteral("2"));
    QTest::mouseClick(ReduceraF->Konstrueraknapp, Qt::LeftButton);
    ASSERT_EQ(SingleRowsBuilt, 1);
    ReduceraF->close();
    TestDialogs().fileNames.push_back(PathOf("allt"));
    Click("Button9");
    ASSERT_TRUE(QFile::exists(PathOf("allt.SV6")));
    {
        SCOPED_TRACE("saved");
        showTheWindowsAndClose();
    }

    StartClean();
    TestDialogs().fileNames.push_back(PathOf("allt.SV6"));
    Click("Button8");
    ASSERT_EQ(SingleRowsBuilt, 1);
    ASSERT_TRUE(TestDialogs().messages.isEmpty());
    SCOPED_TRACE("loaded");
    showTheWindowsAndClose();
}

// Every system file of the test data, loaded, closes without a question after any window has
// been opened and closed without a change, but where the look put in force what the window
// derives when shown (the load leaves the file's tables as they are).
TEST_F(SystemFileWindowsTest, EveryWindowOpenedAndClosedOnALoadedFileLeavesNothingToSave)
{
    QStringList files;
    for (QDirIterator it(QStringLiteral(VIMSTA_TEST_DATA), {QStringLiteral("*.SV6")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    ASSERT_FALSE(files.isEmpty());
    const QList<VForm*> windows = WindowsBesideTheMain();
    for (const QString& file : files)
        for (VForm* window : windows) {
            SCOPED_TRACE((file + QLatin1Char(' ') + window->objectName()).toStdString());
            StartClean();
            TestDialogs().fileNames.push_back(file);
            Click("Button8");  // "Hämta system"
            ASSERT_TRUE(TestDialogs().errors.isEmpty());
            TestDialogs().Reset();
            ExpectALookIntoItLeavesNothingToSave(window);
        }
}

// A window shows a system's totals only while that system is built: single rows drawn from
// coupons, and loaded, show no figure of the coupons in "Reducera kuponger" (no counts, no
// grade, no coupon, no ranges, no maximum, no stepping to another coupon, no step of a range,
// no row distribution), and once a mark has given them up, "Spara ATG-fil" offers no items
// and no price.
TEST_F(SystemFileWindowsTest, WindowsShowNoTotalsOfASystemNoLongerBuilt)
{
    // The controls of "Reducera kuponger" that only built coupons enable, beside the spin boxes.
    const auto couponControls = [] {
        return std::array<QAbstractButton*, 4>{Reducera->RBAlla, Reducera->RB2, Reducera->RB3,
                                               Reducera->Button3};  // "Streckfördelning"
    };
    const auto expectNoCouponFigures = [&couponControls] {
        OpenCouponReduction();
        for (QLabel* figure : {Reducera->LRaderforereduc, Reducera->LRaderefterreduc, Reducera->LReducprocent,
                               Reducera->LKupongerforereduc, Reducera->LKupongerefterreduc,
                               Reducera->LKupongnr, Reducera->LAntalrader})
            EXPECT_EQ(figure->text().toStdString(), "") << figure->objectName().toStdString();
        for (QSpinBox* spin : {Reducera->SValjbortfrom, Reducera->SValjborttom, Reducera->SMaxrader}) {
            EXPECT_EQ(spin->text().trimmed().toStdString(), "") << spin->objectName().toStdString();
            EXPECT_FALSE(spin->isEnabled()) << spin->objectName().toStdString();
        }
        for (int index = 2; index <= 5; ++index)  // the four steppers of the shown coupon
            for (QToolButton* step : {Reducera->SpinUp[index], Reducera->SpinDown[index]})
                EXPECT_FALSE(step->isEnabled()) << step->objectName().toStdString();
        for (QAbstractButton* control : couponControls())
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        Reducera->close();
    };
    BuildSystem();
    ASSERT_GT(KeptCouponCount, 0);
    for (int race = 1; race <= 6; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse)
            ReductionPoints[HorseIndex(race, horse)] = 10;
    TestDialogs().answers.push_back(true);  // the coupons may go
    Click("Bereknaerader");
    ReduceraF->Editradantal->setText(QStringLiteral("3"));
    QTest::mouseClick(ReduceraF->Konstrueraknapp, Qt::LeftButton);
    ReduceraF->close();
    ASSERT_EQ(SingleRowsBuilt, 1);
    {
        SCOPED_TRACE("drawn");
        expectNoCouponFigures();
    }
    TestDialogs().fileNames.push_back(PathOf("enkel"));
    Click("Button9");
    StartClean();
    TestDialogs().fileNames.push_back(PathOf("enkel.SV6"));
    Click("Button8");
    ASSERT_EQ(SingleRowsBuilt, 1);
    ASSERT_GT(KeptCouponCount, 0);
    {
        SCOPED_TRACE("loaded");
        expectNoCouponFigures();
    }

    const struct {
        bool markFirst;
        const char* items;
        const char* price;
    } states[] = {
        {false, "alla kuponger, 3 st", "Pris, alla kup. 3 kr"},
        {true, "alla kuponger, 0 st", "Pris, alla kup. 0 kr"},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.markFirst ? "given up by a mark" : "loaded");
        if (state.markFirst)
            Mark(4, GroupB, 6);
        Click("LATGfil");
        EXPECT_EQ(ATGFilform->labelalla->text(), QLatin1String(state.items));
        EXPECT_EQ(ATGFilform->Pris->text(), QLatin1String(state.price));
        ATGFilform->close();
    }

    // Built again, the coupons show their figures.
    TestDialogs().answers.push_back(true);
    Click("Berekna");
    ASSERT_EQ(CouponsBuilt, 1);
    OpenCouponReduction();
    EXPECT_EQ(Reducera->LKupongnr->text(), QStringLiteral("1"));
    for (QSpinBox* spin : {Reducera->SValjbortfrom, Reducera->SValjborttom})
        EXPECT_EQ(spin->text().toStdString(), std::to_string(KeptCouponCount))
            << spin->objectName().toStdString();
    EXPECT_EQ(Reducera->SMaxrader->text().toStdString(), std::to_string(RowsKept));
    EXPECT_EQ(Reducera->LReducprocent->text(), QStringLiteral("0 %"));
    EXPECT_TRUE(Reducera->SMaxrader->isEnabled());
    EXPECT_TRUE(Reducera->SpinUp[5]->isEnabled());
    for (QAbstractButton* control : couponControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    Reducera->close();
}

// On a fresh system with marks, saved, every window opened and closed without a change leaves
// nothing to save, but "Reserver", whose close puts the new default order of race 2 in force.
TEST_F(SystemFileWindowsTest, EveryWindowOpenedAndClosedOnAJustSavedSystemLeavesNothingToSave)
{
    const QList<VForm*> windows = WindowsBesideTheMain();
    for (VForm* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        StartClean();
        MarkOneAHorsePerRace();
        Mark(2, GroupB, 5);
        QFile::remove(PathOf("nytt.SV6"));
        TestDialogs().fileNames.push_back(PathOf("nytt"));
        Click("Button9");  // "Spara system"
        ASSERT_TRUE(TestDialogs().errors.isEmpty());
        TestDialogs().Reset();
        ExpectALookIntoItLeavesNothingToSave(window);
    }
}

// "Varierande reducering" on a saved coupon system gives its coupons up unasked, as the file keeps
// them: the main window then shows no system, as "Rätta" finds none.
TEST_F(SystemFileWindowsTest, OpeningTheVaryingReductionOnASavedCouponSystemShowsNoSystem)
{
    BuildSystem();
    TestDialogs().fileNames.push_back(PathOf("kuponger"));
    Click("Button9");
    ASSERT_EQ(CouponsSaved, 1);
    ASSERT_NE(Text("LabelKup"), QStringLiteral("x"));
    ASSERT_FALSE(V65x->Prisrader->isHidden());

    Click("Bereknaerader");
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
    EXPECT_TRUE(ReduceraF->isVisible());
    for (const char* name : {"LabelRadantal", "LabelKup", "LRaderoreduc"})
        EXPECT_EQ(Text(name), QStringLiteral("x")) << name;
    for (const char* name : {"Prisrader", "Prisavg", "Pristot", "Pris1", "Pris3", "Pris4"})
        EXPECT_TRUE(Find(name)->isHidden()) << name;
    Click("Button5");
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Det finns inget system att rätta.")});
}

// The reserves in force change only when "Reserver" closes: a system whose race 4 was marked
// since its order was dragged (the marks clicked off and on, the red " ? " showing) keeps the
// dragged order through "Spara system" and through a load of the file, so the bet file sent
// before and the grading with a scratched horse agree with the reserves of the file.
TEST_F(SystemFileWindowsTest, ASaveAndALoadKeepTheReservesInForce)
{
    MarkOneAHorsePerRace();
    Mark(4, GroupB, 3);
    Click("Button13");
    Reserver->ModeButtons[2]->click();
    MouseClick(Reserver->Button5);
    DragToTheFront(4, 5);  // race 4: 5, 1, 3, 2, 4, ... in place of 1, 3, 2, 4, 5, ...
    ASSERT_EQ(ReserveOrder[4][1], 5);
    Mark(4, GroupB, 3);
    Mark(4, GroupB, 3);
    ASSERT_FALSE(V65x->ResF->isHidden());
    Click("Berekna");
    ASSERT_EQ(CouponsBuilt, 1);
    const std::string legs = BetFileLegs();
    ASSERT_FALSE(legs.empty());
    const std::int64_t graded = GradedWithRace4sFirstScratched();
    ASSERT_GT(graded, 0);

    TestDialogs().fileNames.push_back(PathOf("reserver"));
    Click("Button9");
    ASSERT_TRUE(TestDialogs().errors.isEmpty());
    EXPECT_EQ(BetFileLegs(), legs) << "saved";
    EXPECT_EQ(GradedWithRace4sFirstScratched(), graded) << "saved";
    EXPECT_FALSE(V65x->ResF->isHidden());

    StartClean();
    TestDialogs().fileNames.push_back(PathOf("reserver.SV6"));
    Click("Button8");
    ASSERT_EQ(CouponsBuilt, 1);
    EXPECT_EQ(BetFileLegs(), legs) << "loaded";
    EXPECT_EQ(GradedWithRace4sFirstScratched(), graded) << "loaded";
    EXPECT_FALSE(V65x->ResF->isHidden());
}

// A load followed at once by the save that wrote the file writes the file loaded, byte for
// byte: the load puts in force what the file holds and the save writes it as it stands.
TEST_F(SystemFileWindowsTest, ALoadThenASaveWritesTheFileLoaded)
{
    const auto chooseMode = [](int mode) {
        Click("Button13");
        Reserver->ModeButtons[mode]->click();
        MouseClick(Reserver->Button5);
    };
    const auto saveSystem = [](const QString& path) {
        TestDialogs().fileNames.push_back(path);
        Click("Button9");
    };
    const auto saveRound = [](const QString& path) {
        ASSERT_TRUE(ShowAndWaitUntilActive(Retta2, [] { Click("Button5"); }));  // "Rätta"
        TestDialogs().fileNames.push_back(path);
        Retta2->Button9->click();  // "Spara omgången"
        Retta2->close();
    };
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<void(const QString&)> save;
    } systems[] = {
        {"marks alone, no reserve window yet", [] { MarkOneAHorsePerRace(); }, saveSystem},
        {"coupons", [] { BuildSystem(); }, saveSystem},
        {"single rows", [] { ReduceToSingleRows(QStringLiteral("2")); }, saveSystem},
        {"no reserves, marked since",
         [&] {
             chooseMode(1);
             MarkOneAHorsePerRace();
         },
         saveSystem},
        {"chosen order dragged, then marked since",
         [&] {
             MarkOneAHorsePerRace();
             chooseMode(2);
             DragToTheFront(2, 4);
             Mark(2, GroupB, 6);
             Click("Berekna");
         },
         saveSystem},
        {"fixed reserves, marked since",
         [&] {
             chooseMode(3);
             Click("Button13");
             Reserver->FixedFields[3][1]->setValue(9);
             MouseClick(Reserver->Button5);
             BuildSystem();
         },
         saveSystem},
        {"next lower, dragged",
         [&] {
             BuildSystem();
             chooseMode(4);
             DragToTheFront(1, 5);
         },
         saveSystem},
        {"a graded round with single rows",
         [&] {
             chooseMode(2);
             ReduceToSingleRows(QStringLiteral("2"));  // every race marked since
             for (int race = 1; race <= PoolRaces; ++race)
                 CorrectRow[race] = 1;
             PayoutPerHits[2] = 2150;
         },
         saveRound},
    };
    for (const auto& system : systems) {
        SCOPED_TRACE(system.what);
        StartClean();
        for (const char* file : {"forst.SV6", "sedan.SV6"})
            QFile::remove(PathOf(file));
        system.make();
        system.save(PathOf("forst"));
        ASSERT_TRUE(QFile::exists(PathOf("forst.SV6")));
        StartClean();
        TestDialogs().fileNames.push_back(PathOf("forst.SV6"));
        Click("Button8");
        system.save(PathOf("sedan"));
        EXPECT_TRUE(TestDialogs().errors.isEmpty()) << TestDialogs().errors.join(' ').toStdString();
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << TestDialogs().messages.join(' ').toStdString();
        QFile first(PathOf("forst.SV6"));
        QFile second(PathOf("sedan.SV6"));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_TRUE(first.readAll() == second.readAll());
    }
}

// "Reserver" opened and closed asks about saving only where its close put another reserve order
// in force: a fresh start, or marks whose default order is the order in force, ask nothing; a
// race marked since its order was set gets its new default order, which is to be saved.
TEST_F(SystemFileWindowsTest, ALookIntoTheReservesAsksOnlyWhereItsCloseChangedThem)
{
    const struct {
        const char* what;
        std::function<void()> marks;
        bool asked;
    } cases[] = {
        {"a fresh start", nullptr, false},
        {"marks giving the order in force", [] { MarkOneAHorsePerRace(); }, false},
        {"marks giving another order",
         [] {
             MarkOneAHorsePerRace();
             Mark(2, GroupB, 5);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartClean();
        if (c.marks) {
            c.marks();
            TestDialogs().fileNames.push_back(PathOf("reserver"));
            Click("Button9");
            ASSERT_TRUE(TestDialogs().errors.isEmpty());
            TestDialogs().Reset();
        }
        Click("Button13");
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Reserver, &activate);
        MouseClick(Reserver->Button5);           // "Tillbaka"
        TestDialogs().answers.push_back(false);  // "Nej"
        EXPECT_TRUE(CloseIsAccepted());
        EXPECT_EQ(TestDialogs().questions, c.asked ? QStringList{CloseQuestion} : QStringList{});
    }
}

// The red " ? " beside "Reserver" after a load: shown exactly when the loaded chosen order
// does not fit the loaded marks, so a system saved while it showed loads with it.
TEST_F(SystemFileWindowsTest, ALoadShowsTheReserveSignalExactlyWhenTheSavedOrderDoesNotFitTheMarks)
{
    MarkOneAHorsePerRace();
    Click("Button13");
    Reserver->ModeButtons[2]->click();
    Reserver->close();
    ASSERT_TRUE(V65x->ResF->isHidden());
    TestDialogs().fileNames.push_back(PathOf("passar"));
    Click("Button9");
    Mark(1, GroupA, 3);  // race 1's default order becomes 1, 3, 2, ...
    ASSERT_FALSE(V65x->ResF->isHidden());
    TestDialogs().fileNames.push_back(PathOf("andrad"));
    Click("Button9");

    StartClean();
    const struct {
        const char* file;
        bool shown;
    } loads[] = {{"andrad.SV6", true}, {"passar.SV6", false}, {"andrad.SV6", true}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.file);
        TestDialogs().fileNames.push_back(PathOf(load.file));
        Click("Button8");
        EXPECT_EQ(V65x->ResF->isHidden(), !load.shown);
        EXPECT_EQ(V65x->LabelRes->isHidden(), load.shown);
        EXPECT_EQ(Text("LabelRes"), QStringLiteral("V"));
    }
    // The reserve window puts the order in force again.
    Click("Button13");
    Reserver->close();
    EXPECT_TRUE(V65x->ResF->isHidden());
}

// Every action of the main window that gives up a saved system, whether built and saved, loaded,
// or cut by hand and saved (and loaded), does so unasked, as the file keeps it: "Varierande
// reducering" gives up coupons, "Flerkupong" single rows, the condition buttons either as they
// tick their switch. The file stays as it was; where an action only looks at a system, it keeps it.
TEST_F(SystemFileWindowsTest, EveryMainActionGivesUpASavedSystemUnaskedAndTheFileKeepsIt)
{
    const auto save = [this] {
        QFile::remove(PathOf("byggt.SV6"));
        TestDialogs().fileNames.push_back(PathOf("byggt"));
        Click("Button9");
        ASSERT_TRUE(QFile::exists(PathOf("byggt.SV6")));
    };
    const auto load = [this] {
        StartClean();
        TestDialogs().fileNames.push_back(PathOf("byggt.SV6"));
        Click("Button8");
    };
    const struct {
        const char* name;
        std::function<void()> build;
        bool singleRows;
    } systems[] = {
        {"coupons built and saved",
         [&] {
             BuildSystem();
             save();
         },
         false},
        {"coupons loaded",
         [&] {
             BuildSystem();
             save();
             load();
         },
         false},
        {"coupons cut by hand and saved",
         [&] {
             BuildSystem();
             CutOneCoupon();
             save();
         },
         false},
        {"coupons cut by hand, saved and loaded",
         [&] {
             BuildSystem();
             CutOneCoupon();
             save();
             load();
         },
         false},
        {"single rows saved",
         [&] {
             ReduceToSingleRows(QStringLiteral("1"));
             save();
         },
         true},
    };
    // "Flerkupong" over coupons builds them anew, as the user asks of it; it gives up no
    // other kind of system than the one it builds again.
    enum class Effect { GivesUp, LooksOnly, BuildsAnew };
    const struct {
        const char* button;
        QWidget* window;  // the window it opens, if any
        QCheckBox* box;   // the switch it ticks, if any
        Effect onCoupons;
        Effect onSingleRows;
    } actions[] = {
        {"Bereknaerader", ReduceraF, nullptr, Effect::GivesUp, Effect::LooksOnly},
        {"Berekna", nullptr, nullptr, Effect::BuildsAnew, Effect::GivesUp},
        {"Button16", Radvillkor, V65x->VlkstartnrJA, Effect::GivesUp, Effect::GivesUp},
        {"Button14", Chansvillkor, V65x->VlkvinstchJA, Effect::GivesUp, Effect::GivesUp},
        {"Button29", Infoutd, V65x->CBUtdelning, Effect::GivesUp, Effect::GivesUp},
        {"Button17", ovrigavillkor, V65x->Vlkovrigt, Effect::GivesUp, Effect::GivesUp},
    };
    for (const auto& system : systems)
        for (const auto& action : actions) {
            const Effect effect = system.singleRows ? action.onSingleRows : action.onCoupons;
            if (effect == Effect::BuildsAnew)
                continue;
            SCOPED_TRACE(std::string(system.name) + ", " + action.button);
            StartClean();
            for (int race = 1; race <= 6; ++race)
                StreckValues[HorseIndex(race, 4)] = 25;
            system.build();
            ASSERT_TRUE(TestDialogs().errors.isEmpty());
            flag& built = system.singleRows ? SingleRowsBuilt : CouponsBuilt;
            ASSERT_EQ(built, 1);
            const QString shownRows = Text("LabelRadantal");
            QFile file(PathOf("byggt.SV6"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray saved = file.readAll();
            file.close();
            TestDialogs().Reset();

            MouseClick(Find<QPushButton>(action.button));
            DeliverPendingEvents();
            EXPECT_TRUE(TestDialogs().questions.isEmpty());
            if (action.box) {
                EXPECT_TRUE(action.box->isChecked());
            }
            if (action.window) {
                EXPECT_TRUE(action.window->isVisible());
                action.window->close();
                DeliverPendingEvents();
            }
            if (effect == Effect::LooksOnly) {
                EXPECT_EQ(built, 1);
                EXPECT_EQ(Text("LabelRadantal"), shownRows);
            } else {
                EXPECT_EQ(built, 0);
                if (action.box) {  // the main window shows no rows until a construction
                    EXPECT_EQ(Text("LabelRadantal"), QStringLiteral("x"));
                }
            }
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), saved);
        }
}

// "Reducerat system [%]" shows the single rows' shares only while the single rows are built:
// once a load without single rows, a mark or "Flerkupong" has given them up, the reduction
// window opens with every share at 0, as at start.
TEST_F(SystemFileWindowsTest, ReducedSharesShowOnlyWhileTheSingleRowsAreBuilt)
{
    BuildSystem();
    TestDialogs().fileNames.push_back(PathOf("kuponger"));
    Click("Button9");
    ASSERT_TRUE(QFile::exists(PathOf("kuponger.SV6")));
    const auto sharesShown = [] {
        QStringList shown;
        for (int race = 1; race <= RaceSlots; ++race)
            for (int horse = 1; horse <= StartNumbers; ++horse)
                if (ReduceraF->r[race][horse]->text() != QStringLiteral("0"))
                    shown << QStringLiteral("r%1%2=%3")
                                 .arg(race)
                                 .arg(horse)
                                 .arg(ReduceraF->r[race][horse]->text());
        return shown;
    };
    // Each way with the answers to the questions it and the reopening ask.
    const struct {
        const char* what;
        std::function<void()> giveUp;
        std::deque<bool> answers;
    } ways[] = {
        {"a load without single rows",
         [this] {
             TestDialogs().fileNames.push_back(PathOf("kuponger.SV6"));
             Click("Button8");
             ASSERT_EQ(CouponsBuilt, 1);
         },
         {false, true}},  // not saved first; the coupons may go
        // The single rows, not saved, may go.
        {"a mark", [] { Mark(6, GroupB, 5); }, {true}},
        {"Flerkupong", [] { Click("Berekna"); }, {true, true}},  // the single rows, then the coupons may go
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        StartClean();
        ReduceToSingleRows(QStringLiteral("1"));
        Click("Bereknaerader");
        EXPECT_FALSE(sharesShown().isEmpty());
        ReduceraF->close();
        TestDialogs().answers = way.answers;
        way.giveUp();
        ASSERT_EQ(SingleRowsBuilt, 0);
        Click("Bereknaerader");
        ASSERT_TRUE(ReduceraF->isVisible());
        EXPECT_EQ(sharesShown(), QStringList{});
        ReduceraF->close();
    }
}

}  // namespace
