// The race-data window: its layout, taking in a pasted start list, the fixed row orders, the
// own order by drag and drop, and marking horses in step with the main window.

#include <gtest/gtest.h>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>

#include "conditions/ui/cvillkor.h"
#include "core/ui/huvf.h"
#include "core/updaterule.h"
#include "model/variabl.h"
#include "platform/settingsdir.h"
#include "platform/textfile.h"
#include "platform/ui/kit.h"
#include "platform/ui/runguard.h"
#include "racedata/columnsettings.h"
#include "racedata/ui/datavisa.h"
#include "support/startlists.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

// The background of an unmarked row panel, compared as a colour name through Colour.
const QString Cream = QStringLiteral("#ffffe8");
// Row drags carry this format; drops with any other format are refused without a message.
const QString RowDragFormat = QStringLiteral("application/x-vimsta-racedata-row");

// Each horse has name, streck per cent and odds; odds "EJ" make Beta Girl scratched, shown struck
// out in red, and streck is shown rounded, so 87,66% becomes 88%.
const QList<std::array<QString, 3>> ThreeHorses = {
    {QStringLiteral("Alfa Boy"), QStringLiteral("12,34%"), QStringLiteral("3,45")},
    {QStringLiteral("Beta Girl"), QStringLiteral("0,00%"), QStringLiteral("EJ")},
    {QStringLiteral("Gamma"), QStringLiteral("87,66%"), QStringLiteral("1,25")},
};

class DataWindowTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        // Resetting the data window keeps the row orders and marks of one test from reaching the
        // next.
        Data->ResetToStartState();
    }

    static void TakeIn(int race, const QString& text)
    {
        // The take-in button reads the start list from the clipboard, so the text is placed there
        // before the click.
        QGuiApplication::clipboard()->setText(text);
        Data->KnLesinAvd[race]->click();
    }

    // A press on a row panel chooses the row that a later DropOn moves.
    static void PressRow(int race, int horse) { Press(Data->Panel[race][horse]); }

    static void MarkInData(int race, int group, int horse, Qt::MouseButton button = Qt::LeftButton)
    {
        // The right button is taken as a different action; one test uses it to mark group C.
        Press(Data->R[race][group][horse], button);
    }

    // A drop of a drag with that format at a point of the target (the toolkit delivers drops
    // only while a real drag runs).
    static bool DropOn(QWidget* target, QPoint at, const QString& format = RowDragFormat)
    {
        QMimeData mime;
        mime.setData(format, QByteArray("18"));
        // The pressed row, not these payload bytes, decides what moves: a test that presses start
        // number 5 with the same payload moves start number 5.
        return Data->DropAt(target, at, &mime);
    }

    static QList<int> OwnOrderOf(int race)
    {
        QList<int> order;
        // OwnOrder[race][slot] holds the start number standing in that slot.
        for (int s = 1; s <= StartNumbers; ++s)
            order << OwnOrder[race][s];
        return order;
    }

    // Rows stand 29 pixels apart from y 29, so Panel[1][1] at y 29 is slot 1 and Panel[6][15] at y
    // 435 is slot 15.
    static int SlotOf(int race, int horse) { return Data->Panel[race][horse]->y() / 29; }

    static QString Colour(QWidget* w) { return BackgroundOf(w).name(); }
};

TEST_F(DataWindowTest, RowsAndControlsStandWhereTheyBelong)
{
    // 758 wide, and wider where a title bar needs more for its caption (TitleBarWidthFor, at a
    // title font of 19 pixels and more): there the window keeps the width that the longest
    // caption an earlier test gave it (one after an import) needed.
    EXPECT_EQ(Data->height(), 559);
    // Width is checked with EXPECT_GE, since an earlier import's caption may have widened the
    // window.
    EXPECT_GE(Data->width(), std::max(758, TitleBarWidthFor(Data)));
    EXPECT_EQ(Data->Panel[1][1]->geometry(), QRect(9, 29, 120, 28));
    EXPECT_EQ(Data->Panel[6][15]->geometry(), QRect(629, 435, 120, 28));
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("R1101"))->geometry(), QRect(45, 15, 10, 10));
    // The mark box named R6415 lies inside Panel[6][15], so it moves together with its row.
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("R6415"))->parentWidget(), Data->Panel[6][15]);
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("H31"))->geometry(), QRect(2, 1, 70, 13));
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("Ps11"))->geometry(), QRect(78, 1, 40, 13));
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("v3"))->geometry(), QRect(9, 98, 10, 14));
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("v215")), Data->RankLabels[2][15]);
    EXPECT_EQ(Data->findChild<QPushButton*>(QStringLiteral("KnLesinAvd3"))->geometry(),
              QRect(273, 467, 88, 21));
    // Race slot 7 has no such label.
    EXPECT_EQ(Data->findChild<QLabel*>(QStringLiteral("Ps71")), nullptr);
    EXPECT_EQ(Data->H[2][7]->text(), QStringLiteral("7"));
    // A race with no start list shows the start number, odds 999 and streck 0, with points hidden.
    EXPECT_EQ(Data->O[2][7]->text(), QStringLiteral("999"));
    EXPECT_EQ(Data->P[2][7]->text(), QStringLiteral("0"));
    EXPECT_TRUE(Data->Po[2][7]->isHidden());
    EXPECT_TRUE(Data->Panel[7][3]->isHidden());
    EXPECT_EQ(Colour(Data->Panel[3][3]), Cream);
    EXPECT_EQ(Data->Lordning->text(), QStringLiteral("egen"));
}

TEST_F(DataWindowTest, PastedStartListFillsTheRaceAndTitlesBothWindows)
{
    // The round date ends the data window's title, as the check below shows.
    RoundDate = QStringLiteral("2026-12-12");
    TakeIn(2, ChromePage(2, ThreeHorses));
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_EQ(Data->S[2]->text(), QStringLiteral("Lopp 5  2140"));
    EXPECT_EQ(Data->H[2][1]->text(), QStringLiteral("1 Alfa Boy"));
    EXPECT_EQ(Data->Ps[2][1]->text(), QStringLiteral("Kusk 1"));
    EXPECT_EQ(Data->O[2][1]->text(), QStringLiteral("3,45"));
    EXPECT_EQ(Data->P[2][1]->text(), QStringLiteral("12%"));
    EXPECT_EQ(Data->P[2][3]->text(), QStringLiteral("88%"));
    EXPECT_TRUE(Data->H[2][2]->font().strikeOut());
    EXPECT_EQ(TextColourOf(Data->H[2][2]), QColor(Qt::red));
    EXPECT_FALSE(Data->H[2][1]->font().strikeOut());
    EXPECT_FALSE(Data->Panel[2][3]->isHidden());
    // Only three horses were taken in, so the row of start number 4 is hidden; race 1, never taken
    // in, hides it too.
    EXPECT_TRUE(Data->Panel[2][4]->isHidden());
    EXPECT_TRUE(Data->Panel[1][4]->isHidden());  // no start list of race 1 either
    EXPECT_EQ(Data->windowTitle(),
              QStringLiteral("Startlistor, streck och odds för V65 Solvalla lördag 2026-12-12"));
    EXPECT_EQ(V65x->windowTitle(),
              QStringLiteral("Vimsta för V6 version 18.2          V65 Solvalla lördag "));
    // MainFormCaption is kept equal to the main window's title.
    EXPECT_EQ(MainFormCaption, V65x->windowTitle());
}

// The maker's domain ends the main window's caption after an import only while an update
// address is set (the test build sets none); it is that address's host.
TEST_F(DataWindowTest, TheCaptionNamesTheMakersDomainOnlyWhenAnUpdateAddressIsSet)
{
    // The caption from an import of race 2; a case adds the host after ten spaces when the file
    // holds an address.
    const QString caption = QStringLiteral("Vimsta för V6 version 18.2          V65 Solvalla lördag ");
    const struct {
        QByteArray file;  // the settings file's bytes; empty: no file
        QString expected;
    } cases[] = {
        {QByteArray(), caption},
        {"https://vimsta.test/v/version.txt\r\n", caption + QStringLiteral("          vimsta.test")},
        {"inte en adress\r\n", caption},
    };
    const QString path = SettingsDir() + UpdateAddressFileName;
    // The destructor removes the settings file even when an ASSERT ends the test early.
    const struct RemoveFile {
        QString path;
        ~RemoveFile() { QFile::remove(path); }
    } removeAfterwards{path};
    for (const auto& c : cases) {
        // The file is removed at the start of each case, so one case's file cannot carry over into
        // the next.
        QFile::remove(path);
        if (!c.file.isEmpty()) {
            ASSERT_TRUE(WriteFileBytes(path, c.file));
        }
        TakeIn(2, ChromePage(2, ThreeHorses));
        EXPECT_EQ(V65x->windowTitle().toStdString(), c.expected.toStdString()) << c.file.constData();
        EXPECT_EQ(MainFormCaption, c.expected) << c.file.constData();
    }
}

TEST_F(DataWindowTest, RefusedPasteSaysWhyAndKeepsTheRace)
{
    // Race 3 is taken in first, so each refused paste must leave this state as it was.
    TakeIn(3, ChromePage(3, ThreeHorses));
    const QString title = Data->windowTitle();
    const std::pair<QString, QString> refused[] = {
        {ChromePage(2, ThreeHorses), QStringLiteral("Fel avdelning.")},  // "Lägg in avd 3", race 2 copied
        {ChromePage(3, {}), QStringLiteral("Ingen häst hittades i avd 3.")},
        {QStringLiteral("något annat"), QStringLiteral("Märk rätt avd med ctrl+A och välj sedan ctrl+C")},
    };
    for (const auto& [page, message] : refused) {
        // The dialogs are reset for each case, so messages must hold exactly that one refusal.
        TestDialogs().Reset();
        TakeIn(3, page);
        EXPECT_EQ(TestDialogs().messages, QStringList{message});
        EXPECT_EQ(Data->H[3][1]->text(), QStringLiteral("1 Alfa Boy"));
        EXPECT_EQ(Data->P[3][1]->text(), QStringLiteral("12%"));
        EXPECT_EQ(StreckValues[HorseIndex(3, 3)], 88);
        EXPECT_EQ(HorsePresent[HorseIndex(3, 2)], 1);
        EXPECT_EQ(Data->windowTitle(), title);
    }
}

TEST_F(DataWindowTest, MarkedHorsesStayVisibleAndScratchedNamesStayStruckOut)
{
    // Start number 6 is marked before the take-in, which lists only three horses, yet its row
    // stays shown.
    MarkInData(2, GroupB, 6);
    MarkInData(2, GroupA, 2);
    TakeIn(2, ChromePage(2, ThreeHorses));
    EXPECT_FALSE(Data->Panel[2][6]->isHidden());
    EXPECT_TRUE(Data->Panel[2][7]->isHidden());
    QLabel* scratched = Data->H[2][2];
    EXPECT_TRUE(scratched->font().bold());
    EXPECT_TRUE(scratched->font().strikeOut());
    EXPECT_EQ(TextColourOf(scratched), QColor(Qt::red));
    // Unmarking removes the bold, while the scratch strike stays.
    MarkInData(2, GroupA, 2);
    EXPECT_FALSE(scratched->font().bold());
    EXPECT_TRUE(scratched->font().strikeOut());
}

TEST_F(DataWindowTest, FixedOrdersMoveTheRowsAndTheFirstStreckOrderBecomesOwn)
{
    // Index 0 is unused; start numbers 1 to 15 of race 1 get these streck values.
    const int32 streck[] = {0, 20, 5, 5, 10, 0, 3, 3, 8, 12, 4, 20, 10, 0, 0, 0};
    for (int h = 1; h <= StartNumbers; ++h)
        StreckValues[HorseIndex(1, h)] = streck[h];
    OddsValues[HorseIndex(3, 2)] = 4;
    Data->Button2->click();
    EXPECT_EQ(Data->Lordning->text(), QStringLiteral("streck"));
    // The first streck order is stored as the own order: falling streck, from 1 and 11 at 20 down
    // to the rows with 0.
    EXPECT_EQ(OwnOrderOf(1), (QList<int>{1, 11, 9, 4, 12, 8, 3, 2, 10, 7, 6, 5, 13, 14, 15}));
    EXPECT_EQ(SlotOf(1, 11), 2);
    // DisplayedSlot is filled on request and follows the shown order: start number 2 stands in
    // slot 8, and race 2, with no streck, keeps number order.
    Data->ComputeDisplayedSlots();
    EXPECT_EQ(DisplayedSlot[HorseIndex(1, 2)], 8);
    EXPECT_EQ(DisplayedSlot[HorseIndex(2, 5)], 5);

    Data->Button17->click();
    EXPECT_EQ(Data->Lordning->text(), QStringLiteral("odds"));
    EXPECT_EQ(SlotOf(3, 2), 1);
    EXPECT_EQ(SlotOf(3, 15), 2);
    // Number order moves rows back to their start numbers but keeps OwnOrder and switches own
    // order mode off.
    Data->Button3->click();
    EXPECT_EQ(Data->Lordning->text(), QStringLiteral("nr"));
    EXPECT_EQ(SlotOf(1, 11), 11);
    EXPECT_EQ(OwnOrder[1][2], 11);
    EXPECT_EQ(OwnOrderMode, 0);
    // Own order brings back the stored streck order, so start number 11 is in slot 2 again.
    Data->Button5->click();
    EXPECT_EQ(Data->Lordning->text(), QStringLiteral("egen"));
    EXPECT_EQ(SlotOf(1, 11), 2);
}

TEST_F(DataWindowTest, RankInThePointsWindowTakesTheRowsAsShown)
{
    const QList<std::array<QString, 3>> four = {
        {QStringLiteral("Ett"), QStringLiteral("10,00%"), QStringLiteral("9,00")},
        {QStringLiteral("Två"), QStringLiteral("40,00%"), QStringLiteral("2,00")},
        {QStringLiteral("Tre"), QStringLiteral("30,00%"), QStringLiteral("3,00")},
        {QStringLiteral("Fyra"), QStringLiteral("20,00%"), QStringLiteral("4,00")},
    };
    TakeIn(3, ChromePage(3, four));
    const auto ranks = [] {
        // Rank is taken from the data window as it stands when Button15 is clicked, so the lambda
        // redoes it after each order change.
        Chansvillkor->Show();
        Chansvillkor->Button15->click();
        QList<int> shown;
        for (int h = 1; h <= 5; ++h)
            shown << Chansvillkor->vch[3][h]->value();
        return shown;
    };
    EXPECT_EQ(ranks(), (QList<int>{1, 2, 3, 4, 0}));
    Data->Button2->click();  // streck order
    // In streck order, 40% ranks 1, 30% ranks 2, 20% ranks 3 and 10% ranks 4; start number 5 is
    // absent and gets 0.
    EXPECT_EQ(ranks(), (QList<int>{4, 1, 2, 3, 0}));
    // Rank is written as points of the current condition, whose name becomes "Rank".
    EXPECT_EQ(CondPoints[3][2][CurrentPointsCond], 1);
    EXPECT_EQ(Chansvillkor->Edit1->text(), QStringLiteral("Rank"));
}

// Odds that round to the same whole number are ordered as the page gives them: the favourite
// at 4,70 ranks first.
TEST_F(DataWindowTest, TheOddsOrderTakesTheOddsAsThePageGivesThem)
{
    const QList<std::array<QString, 3>> three = {
        {QStringLiteral("Ett"), QStringLiteral("30,00%"), QStringLiteral("5,30")},
        {QStringLiteral("Två"), QStringLiteral("40,00%"), QStringLiteral("4,70")},
        {QStringLiteral("Tre"), QStringLiteral("30,00%"), QStringLiteral("5,10")},
    };
    TakeIn(3, ChromePage(3, three));
    Data->Button17->click();  // odds order
    Chansvillkor->Show();
    Chansvillkor->Button15->click();  // "Rank i datarutan"
    QList<int> ranks;
    for (int h = 1; h <= 4; ++h)
        ranks << Chansvillkor->vch[3][h]->value();
    // All three odds are stored as 5, yet the ranks follow the page's 4,70, 5,10 and 5,30.
    EXPECT_EQ(ranks, (QList<int>{3, 1, 2, 0}));
    for (int h = 1; h <= 3; ++h)
        EXPECT_EQ(OddsValues[HorseIndex(3, h)], 5) << h;  // the whole odds stay as stored
}

TEST_F(DataWindowTest, PointsColumnShowsThePointsHeldEvenWithoutAFile)
{
    HorsePoints[HorseIndex(2, 5)] = 37;
    // No file name is queued, so the load is cancelled and the points already held stay.
    Data->Button12->click();  // "Hämta" cancelled
    Data->CBPoeng->click();
    EXPECT_TRUE(Data->Po[1][1]->isVisibleTo(Data));
    EXPECT_EQ(Data->Po[1][1]->text(), QStringLiteral("0"));
    EXPECT_EQ(Data->Po[2][5]->text(), QStringLiteral("37"));
}

TEST_F(DataWindowTest, DroppedRowsTakeTheirSlotInTheOwnOrder)
{
    // The row of start number 8 dropped on the name, then on the odds of start number 3.
    const std::pair<QLabel* (*)(), QList<int>> cases[] = {
        {[] { return Data->H[1][3]; }, {1, 2, 8, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
        {[] { return Data->O[1][3]; }, {1, 2, 3, 8, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& [target, expected] : cases) {
        // Each case starts from number order, so the rows move from where the first case left
        // them.
        Data->ResetToStartState();
        PressRow(1, 8);
        EXPECT_TRUE(DropOn(target(), {3, 3}));
        EXPECT_EQ(OwnOrderOf(1), expected);
        // Slot 0 of the race's own order holds the start number of the dropped row.
        EXPECT_EQ(OwnOrder[1][0], 8);
        for (int s = 1; s <= StartNumbers; ++s)
            EXPECT_EQ(SlotOf(1, expected[s - 1]), s);
    }
}

// During a long run the user's input reaches nothing but the run's "Avbryt": neither the drop of
// start number 8's row on start number 3's name, as the window system delivers it, nor an input
// method's text in a field; once the run has ended, both do.
TEST_F(DataWindowTest, DuringARunNeitherADropNorAnInputMethodsTextGetsThrough)
{
    // The window must be active for the window system to route the drag and the input method text.
    ASSERT_TRUE(UserActivates(Data));
    const QList<int> before = OwnOrderOf(1);
    PressRow(1, 8);
    QMimeData mime;
    mime.setData(RowDragFormat, QByteArray("18"));
    QLineEdit field;
    const auto userActs = [&] {
        QWindow* window = Data->windowHandle();
        const QPoint at =
            Data->H[1][3]->mapTo(Data, Data->H[1][3]->rect().center()) * window->devicePixelRatio();
        QWindowSystemInterface::handleDrag(window, &mime, at, Qt::MoveAction, Qt::LeftButton, Qt::NoModifier);
        QWindowSystemInterface::handleDrop(window, &mime, at, Qt::MoveAction, Qt::LeftButton, Qt::NoModifier);
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("7"));
        QApplication::sendEvent(&field, &typed);
    };
    {
        QPushButton cancel(QStringLiteral("Avbryt"));
        // Input is blocked while the guard lives; it ends at the closing brace, before the checks.
        const RunGuard run(&cancel);
        userActs();
    }
    EXPECT_EQ(OwnOrderOf(1), before);
    EXPECT_EQ(field.text(), QString());
    // The same actions repeated after the run change both the order and the field.
    userActs();
    EXPECT_EQ(OwnOrderOf(1), (QList<int>{1, 2, 8, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(field.text(), QStringLiteral("7"));
}

TEST_F(DataWindowTest, DropOnTheBackgroundUsesThePointersHeight)
{
    PressRow(1, 5);
    // A drop on a button is refused and the row stays in slot 5.
    EXPECT_FALSE(DropOn(Data, Data->Button1->geometry().center()));
    EXPECT_EQ(SlotOf(1, 5), 5);
    // The drop height 29*14+20 divided by 29 gives slot 14; start number 5 moves there and start
    // number 14 moves up to 13.
    EXPECT_TRUE(DropOn(Data, {130, 29 * 14 + 20}));
    EXPECT_EQ(SlotOf(1, 5), 14);
    EXPECT_EQ(SlotOf(1, 14), 13);
}

TEST_F(DataWindowTest, DropsNeedTheOwnOrderAndComeFromThisWindow)
{
    // In number order a drop only gives a message and moves nothing.
    Data->Button3->click();
    PressRow(1, 8);
    DropOn(Data->H[1][3], {3, 3});
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Klicka först på \"Egen\" ordning!")});
    EXPECT_EQ(SlotOf(1, 8), 8);

    Data->Button5->click();
    TestDialogs().Reset();
    EXPECT_FALSE(DropOn(Data->H[1][3], {3, 3}, QStringLiteral("application/x-vimsta-reserve")));
    EXPECT_FALSE(DropOn(Data, {130, 40}, QStringLiteral("text/plain")));
    EXPECT_EQ(SlotOf(1, 8), 8);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
}

TEST_F(DataWindowTest, BrokenOwnOrderNeverLosesARow)
{
    for (int s = 1; s <= StartNumbers; ++s)
        SavedOwnOrder[4][s] = s <= 2 ? 7 : 0;
    RestoreOwnOrderPending = 1;
    Data->Button5->click();
    QSet<int> slots;
    for (int h = 1; h <= StartNumbers; ++h)
        slots.insert(SlotOf(4, h));
    // Fifteen different slots prove that each row got a place of its own.
    EXPECT_EQ(slots.size(), StartNumbers);
    EXPECT_EQ(SlotOf(4, 7), 1);
}

TEST_F(DataWindowTest, ActivationRestoresALoadedOwnOrder)
{
    for (int s = 1; s <= StartNumbers; ++s)
        SavedOwnOrder[2][s] = 16 - s;
    for (int r : {1, 3, 4, 5, 6, 7})
        for (int s = 1; s <= StartNumbers; ++s)
            SavedOwnOrder[r][s] = s;
    RestoreOwnOrderPending = 1;
    // Own order mode is off before showing, so the restore must switch it on.
    OwnOrderMode = 0;
    ASSERT_TRUE(ShowAndWaitUntilActive(Data));
    EXPECT_EQ(SlotOf(2, 15), 1);
    EXPECT_EQ(OwnOrderMode, 1);
    EXPECT_EQ(RestoreOwnOrderPending, 0);
    EXPECT_EQ(Data->Lordning->text(), QStringLiteral("egen"));
}

TEST_F(DataWindowTest, ActivationWithAPopupOpenDoesNotRefill)
{
    StartListLoaded = 1;
    HorsePresent[HorseIndex(1, 1)] = 1;
    // An open race popup makes the activation skip refilling the rows, so the row of absent start
    // number 2 stays shown.
    RaceWindowOpen[5] = 1;
    ASSERT_TRUE(ShowAndWaitUntilActive(Data));
    EXPECT_FALSE(Data->Panel[1][2]->isHidden());
    // Button1 closes the popup and clears its flag, so the next activation refills and hides the
    // absent rows.
    Data->Button1->click();
    EXPECT_EQ(RaceWindowOpen[5], 0);
    ASSERT_TRUE(UserActivates(Data));
    EXPECT_TRUE(Data->Panel[1][2]->isHidden());
    EXPECT_FALSE(Data->Panel[1][1]->isHidden());
}

TEST_F(DataWindowTest, ColumnSettingsFileSetsTheBoxesAtCreation)
{
    const QString file = SettingsDir() + ColumnSettingsFileName;
    const auto removeFile = qScopeGuard([&file] { QFile::remove(file); });
    // FormCreate reads the three words of this file, which the checks below turn into the box
    // states.
    ASSERT_TRUE(WriteTextLines(
        file, {QStringLiteral("Visaejrank"), QStringLiteral("Odds"), QStringLiteral("streck")}));
    Data->FormCreate();
    EXPECT_EQ(ShowRankColumn, 0);
    EXPECT_FALSE(Data->CBRank->isChecked());
    EXPECT_TRUE(Data->RankLabels[3][13]->isHidden());
    EXPECT_TRUE(Data->CBOdds->isChecked());
    EXPECT_FALSE(Data->CBStreck->isChecked());
    EXPECT_TRUE(Data->CBStr100->isChecked());
    EXPECT_FALSE(Data->CBStart->isChecked());
}

TEST_F(DataWindowTest, MarkingInTheDataWindowShowsOnBothWindows)
{
    MarkInData(1, GroupA, 1);
    // Index 0 of HorseGroups holds the group of the mark for that race and start number.
    EXPECT_EQ(HorseGroups[1][0][1], GroupA);
    EXPECT_EQ(BackgroundOf(Data->Panel[1][1]), Magenta);
    EXPECT_EQ(BackgroundOf(Data->R[1][GroupA][1]), Magenta);
    EXPECT_TRUE(Data->H[1][1]->font().bold());
    EXPECT_EQ(V65x->MarkCells[1][GroupA][1]->text(), QStringLiteral("1"));
    EXPECT_EQ(Data->Antalkusar->text(), QStringLiteral("1"));

    // The right button marks group C, which turns the row aqua and empties the group A box.
    MarkInData(1, GroupC, 1, Qt::RightButton);
    EXPECT_EQ(BackgroundOf(Data->Panel[1][1]), Aqua);
    EXPECT_EQ(BackgroundOf(Data->R[1][GroupA][1]), QColor(Qt::white));
    EXPECT_EQ(BackgroundOf(Data->P[1][1]), Aqua);
    EXPECT_EQ(Data->Antalkusar->text(), QStringLiteral("1"));

    // A second press on the same group clears the mark, so both counts fall to 0.
    MarkInData(1, GroupC, 1);
    EXPECT_EQ(Colour(Data->Panel[1][1]), Cream);
    EXPECT_FALSE(Data->H[1][1]->font().bold());
    EXPECT_EQ(Data->Antalkusar->text(), QStringLiteral("0"));
    EXPECT_EQ(Data->Maxrader->text(), QStringLiteral("0"));
}

TEST_F(DataWindowTest, MainWindowMarksAndClearAllRepaintTheRows)
{
    // Streck order moves the rows first, so the repaint must find each row where it now stands.
    Data->Button2->click();  // the boxes follow their row wherever it stands
    Mark(4, GroupB, 9);
    EXPECT_EQ(BackgroundOf(Data->Panel[4][9]), QColor(255, 255, 0));
    EXPECT_TRUE(Data->H[4][9]->font().bold());
    TestDialogs().answers.push_back(true);
    // The queued Yes lets the main window's clear-all go through.
    Click("Button10");
    EXPECT_EQ(Colour(Data->Panel[4][9]), Cream);
    EXPECT_EQ(BackgroundOf(Data->R[4][GroupB][9]), QColor(Qt::white));
    EXPECT_FALSE(Data->H[4][9]->font().bold());
    EXPECT_EQ(BackgroundOf(Data->Panel[7][1]), Magenta);  // the dummy race keeps its mark
}

}  // namespace
