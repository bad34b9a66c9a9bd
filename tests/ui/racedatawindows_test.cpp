/*
 * Tests the race-data window and the windows around it: race popups and where they stand, the
 * start list window, the column switches, the points, own-order and CSV files, printing, and two
 * fixed instruction texts. The fixture puts the window's parts in a known state before each test:
 * each race's row panels sit 29 pixels apart in start-number order, and the column boxes are in
 * their design states. File and question dialogs are answered from TestDialogs() queues
 * (fileNames, answers), and the tests read back what was shown (messages, questions, errors,
 * proposedNames). The placement tests show real windows and wait on the window system with
 * ShowAndWaitUntilActive and WaitUntilPlaced before they measure frame geometry.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>

#include "pdfprinting.h"
#include "pdftext.h"
#include "platform/settingsdir.h"
#include "platform/textfile.h"
#include "platform/ui/kit.h"
#include "platform/ui/printer.h"
#include "racedata/columnsettings.h"
#include "racedata/racedataprint.h"
#include "racedata/ui/atgsida.h"
#include "racedata/ui/datavisa.h"
#include "racedata/ui/datavisa_columns.h"
#include "racedata/ui/infostartlistor.h"
#include "racedata/ui/racepopup.h"
#include "racedata/ui/racepopups.h"
#include "racedata/ui/startlists.h"
#include "racedata/ui/startlistwindow.h"
#include "support/startlists.h"
#include "support/wholefile.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

// The race-data window's components that these handlers work on, in their design states.
class RaceDataWindows : public WindowSetTest {
protected:
    // The base SetUp runs first so the window set exists; only then are rows laid out and boxes
    // set.
    void SetUp() override
    {
        WindowSetTest::SetUp();
        // The row tops are 29 pixels apart, so start number 3 sits at 87. The popup and own-order
        // tests compare panel and label positions against these tops.
        for (int s = 1; s <= StartNumbers; ++s)
            RowTops[s] = 29 * s;
        SetDesignBoxes();
        // Each race slot gets its start list window reset and its panels moved to their own start
        // number's row and shown, so every race begins in start-number order with no row hidden.
        for (int r = 1; r <= RaceSlots; ++r) {
            StartListWindow(r)->ResetToStartState();
            for (int h = 1; h <= StartNumbers; ++h) {
                // The panel name joins race and start number with no separator: race 3, start
                // number 1 is "Panel31".
                QWidget* panel = DataPart(QStringLiteral("Panel%1%2").arg(r).arg(h));
                panel->move(panel->x(), RowTops[h]);
                panel->show();
            }
        }
        // The temporary folder that Path builds on must exist; without it every file test would
        // write nowhere.
        ASSERT_TRUE(dir_.isValid());
    }

    void TearDown() override
    {
        // Removes the column-settings file that a test writes into the real settings folder, so
        // that no later test or run reads it.
        QFile::remove(SettingsDir() + ColumnSettingsFileName);
        WindowSetTest::TearDown();
    }

    // These look children up by object name on the race-data window, which lets the tests name a
    // part such as "H34" by race and start number.
    static QWidget* DataPart(const QString& name) { return Data->findChild<QWidget*>(name); }
    static QLabel* DataLabel(const QString& name) { return Data->findChild<QLabel*>(name); }
    static QCheckBox* DataBox(const char* name)
    {
        return Data->findChild<QCheckBox*>(QString::fromLatin1(name));
    }

    // The blocker keeps the box from emitting toggled, so no connected handler runs. Tests that
    // want a handler's effect call the matching Apply function themselves.
    static void SetBox(const char* name, bool checked)
    {
        const QSignalBlocker blocker(DataBox(name));
        DataBox(name)->setChecked(checked);
    }

    // Kusk, Streck, Rank and Str100 are checked; Odds, Poeng and Start are not. Every box is
    // enabled again because the points test disables CBPoeng.
    static void SetDesignBoxes()
    {
        const struct {
            const char* name;
            bool checked;
        } boxes[] = {{"CBKusk", true}, {"CBOdds", false},  {"CBStreck", true}, {"CBPoeng", false},
                     {"CBRank", true}, {"CBStart", false}, {"CBStr100", true}};
        for (const auto& b : boxes) {
            SetBox(b.name, b.checked);
            DataBox(b.name)->setEnabled(true);
        }
    }

    // Race 3 with horses 1-4 (streck sum 104) as a loaded start list with its line "Avd 3 Lopp 5".
    static void LoadRace3()
    {
        FillRace3();
        RaceInfoLines[3][0] = QStringLiteral("Avd 3 Lopp 5");
        // A loaded start list is what the export, print and popup code look for before they show
        // any horse data.
        StartListLoaded = 1;
    }

    // A file name inside the test's own temporary folder, so files from different tests never
    // meet.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

QStringList PointsFileLines(int line30)
{
    QStringList lines;
    for (int k = 1; k <= HorseCount; ++k)
        lines << (k == 30 ? QString::number(line30) : QStringLiteral("0"));
    lines << "90"
          << "10"
          << "100000000000000"
          << "0"
          << "0"
          << "0"
          << "1"
          << "1" << QStringLiteral("Mina poäng");
    return lines;
}

}  // namespace

TEST_F(RaceDataWindows, PopupOpensBesideTheWindowOneAtATime)
{
    Data->move(100, 50);
    // Race 3's popup opens 384 pixels right of and 32 below the window's reported position.
    // Opening race 2's popup closes race 3's, and toggling race 2 again closes race 2's own.
    ToggleRacePopup(3);
    EXPECT_TRUE(F33->isVisible());
    EXPECT_EQ(RaceWindowOpen[3], 1);
    EXPECT_EQ(F33->pos(), QPoint(Data->x() + 384, Data->y() + 32));
    ToggleRacePopup(2);
    EXPECT_FALSE(F33->isVisible());
    EXPECT_EQ(RaceWindowOpen[3], 0);
    EXPECT_EQ(RaceWindowOpen[2], 1);
    ToggleRacePopup(2);
    EXPECT_FALSE(RacePopup(2)->isVisible());
    EXPECT_EQ(RaceWindowOpen[2], 0);

    // Beside the window's place as the window reports it: once shown (in an earlier test) and
    // hidden again, a window moved to a point reports its frame a frame margin off that point.
    const QPoint before = Data->pos();
    ToggleRacePopup(5);
    Data->move(160, 80);
    EXPECT_EQ(F55->pos(), before + QPoint(187, 32));  // follows only on a mouse move
    // Only this call moves the open popup after the window has moved; it restores the offset of
    // 187 by 32 from the window's new position.
    FollowDataWindowWithPopups();
    EXPECT_EQ(F55->pos(), Data->pos() + QPoint(187, 32));
    // Hiding the popups also clears the race's open flag, so the next toggle opens the popup
    // rather than closing it.
    HideRacePopups();
    EXPECT_FALSE(F55->isVisible());
    EXPECT_EQ(RaceWindowOpen[5], 0);
}

TEST_F(RaceDataWindows, PopupShowsScaledStreckInTheWindowsRowOrder)
{
    // Horse 2 of race 3 gets 7 points and the points column is switched on, so LP[2] shows 7.
    LoadRace3();
    HorsePoints[HorseIndex(3, 2)] = 7;
    SetBox("CBPoeng", true);
    // Race 3 ordered 2, 1, 3, 4, ...; the row of start number 6 hidden.
    DataPart(QStringLiteral("Panel31"))->move(257, RowTops[2]);
    // Swapping the top of start numbers 1 and 2 makes the popup list start number 2 first: its
    // label sits at y 28 and start number 1's at y 57.
    DataPart(QStringLiteral("Panel32"))->move(257, RowTops[1]);
    DataPart(QStringLiteral("Panel36"))->hide();
    ToggleRacePopup(3);
    EXPECT_EQ(F33->LSP[1]->text(), QStringLiteral("12 %"));
    EXPECT_EQ(F33->LSP[2]->text(), QStringLiteral("38 %"));
    EXPECT_EQ(F33->LSP[3]->text(), QStringLiteral("25 %"));
    EXPECT_EQ(F33->LS[2]->text(), QStringLiteral("39 %"));
    EXPECT_EQ(F33->LP[2]->text(), QStringLiteral("7"));
    EXPECT_EQ(F33->Label[1]->text(), QStringLiteral("1 1 Häst1  Kusk1"));
    EXPECT_EQ(F33->Label[2]->y(), 28);
    EXPECT_EQ(F33->Label[1]->y(), 57);
    EXPECT_EQ(F33->LSP[1]->y(), 57);
    EXPECT_EQ(F33->LS[1]->geometry().right() + 1, 75);  // right-aligned to its column
    // Hiding panel 36 hides only the popup's name label for start number 6; the streck label LS[6]
    // stays shown.
    EXPECT_TRUE(F33->Label[6]->isHidden());
    EXPECT_FALSE(F33->LS[6]->isHidden());
    HideRacePopups();
}

TEST_F(RaceDataWindows, PopupClosesOnXButPopup5OnlyOnADoubleClick)
{
    ToggleRacePopup(3);
    // A click on the X label closes popup 3. Popup 5 ignores that single click and closes on a
    // double click, on a release over Shape1, or on a double click on a streck label.
    MouseClick(F33->Label21);
    EXPECT_FALSE(F33->isVisible());
    EXPECT_EQ(RaceWindowOpen[3], 0);

    ToggleRacePopup(5);
    MouseClick(F55->Label21);
    EXPECT_TRUE(F55->isVisible());
    SendMouse(F55->Label21, QEvent::MouseButtonDblClick, {3, 3});
    EXPECT_FALSE(F55->isVisible());
    EXPECT_EQ(RaceWindowOpen[5], 0);

    ToggleRacePopup(5);
    SendMouse(F55->Shape1, QEvent::MouseButtonRelease, {3, 3});
    EXPECT_FALSE(F55->isVisible());
    ToggleRacePopup(5);
    SendMouse(F55->LS[4], QEvent::MouseButtonDblClick, {1, 1});
    EXPECT_FALSE(F55->isVisible());
    EXPECT_EQ(RaceWindowOpen[5], 0);
}

TEST_F(RaceDataWindows, StartListWindowBeforeAndAfterAStartList)
{
    TStartlistaWindow* window = Startlista2;
    // Before a start list is loaded, the window shows three lines of advice in h[1]..h[3] at x 0,
    // and hides every streck, odds and number label.
    window->Show();
    window->FormActivate();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Avd 2"));
    EXPECT_EQ(window->pos(), V65x->pos() + QPoint(167, 138));
    EXPECT_EQ(window->h[1]->text(), QStringLiteral("För att se startlistan måste"));
    EXPECT_EQ(window->h[2]->text(), QStringLiteral("du för först hämta in den"));
    EXPECT_EQ(window->h[3]->text(), QStringLiteral("till programmet."));
    EXPECT_EQ(window->h[1]->x(), 0);
    for (int t = 1; t <= 3; ++t)
        EXPECT_TRUE(window->s[t]->isHidden() && window->o[t]->isHidden() && window->n[t]->isHidden());

    // Horse 1 of race 2 has 15 in streck; horse 2 is present but scratched, so its name is struck
    // out and its number is red.
    StartListLoaded = 1;
    HorseNames[2][1] = QStringLiteral("1 Ettan");
    HorsePresent[HorseIndex(2, 1)] = 1;
    StreckValues[HorseIndex(2, 1)] = 15;
    HorsePresent[HorseIndex(2, 2)] = 1;
    Scratched[HorseIndex(2, 2)] = 1;
    window->FormActivate();  // streck and names lime, odds red
    EXPECT_EQ(window->s[1]->x(), 0);
    EXPECT_EQ(window->n[1]->x(), 33);
    EXPECT_EQ(window->h[1]->x(), 51);
    EXPECT_TRUE(window->o[1]->isHidden());
    EXPECT_EQ(window->s[1]->text(), QStringLiteral("15 %"));
    EXPECT_EQ(window->h[1]->text(), QStringLiteral("1 Ettan"));
    EXPECT_EQ(window->n[15]->text(), QStringLiteral("15"));
    EXPECT_EQ(window->s[15]->y(), window->n[15]->y() - 2);
    EXPECT_TRUE(window->h[2]->font().strikeOut());
    EXPECT_EQ(TextColourOf(window->n[2]), RedColour);

    // Switching odds on puts the odds column at x 33 and moves the number and name columns 26
    // pixels right: n from 33 to 59, and h from 51 to 77.
    ColumnSignals.odds = true;
    window->FormActivate();
    EXPECT_EQ(window->o[2]->x(), 33);
    EXPECT_EQ(window->o[2]->text(), QStringLiteral("Str"));
    EXPECT_EQ(window->n[2]->x(), 59);
    EXPECT_EQ(window->h[2]->x(), 77);

    // With every column off, the window shows one instruction line at x 20 and hides the rest. Its
    // width is the larger of that line's right edge and the width its title bar needs.
    ColumnSignals = {false, false, false};
    window->FormActivate();
    EXPECT_EQ(window->n[1]->x(), 0);
    EXPECT_EQ(window->h[1]->text(), QStringLiteral("Klicka på streck, odds eller häst."));
    EXPECT_EQ(window->h[1]->x(), 20);
    EXPECT_TRUE(window->h[2]->isHidden());
    EXPECT_EQ(window->width(), std::max(window->h[1]->geometry().right() + 1, TitleBarWidthFor(window)));
}

TEST_F(RaceDataWindows, ColumnSwitchesShowAndHideTheirLabels)
{
    // SetBox blocks the box's signal, so the driver handler is called by hand. Hiding the driver
    // label widens the name label from 70 to 116, except in race slot 7.
    SetBox("CBKusk", false);
    ApplyDriverSwitch(*Data);
    EXPECT_TRUE(DataPart(QStringLiteral("Ps34"))->isHidden());
    EXPECT_EQ(DataPart(QStringLiteral("H34"))->width(), 116);
    EXPECT_EQ(DataPart(QStringLiteral("H74"))->width(), 70);  // race slot 7 keeps its names
    SetBox("CBKusk", true);
    ApplyDriverSwitch(*Data);
    EXPECT_FALSE(DataPart(QStringLiteral("Ps34"))->isHidden());
    EXPECT_EQ(DataPart(QStringLiteral("H34"))->width(), 70);

    SetBox("CBStreck", false);
    ApplyStreckSwitch(*Data);
    EXPECT_TRUE(DataPart(QStringLiteral("P715"))->isHidden());
    // The points column shows "0" where no points are held.
    SetBox("CBPoeng", true);
    ApplyPointsSwitch(*Data);
    EXPECT_FALSE(DataPart(QStringLiteral("Po11"))->isHidden());
    EXPECT_EQ(DataLabel(QStringLiteral("Po11"))->text(), QStringLiteral("0"));  // no points held

    // The start-number switch puts the start number before the name. "2 Tvåan" becomes "2 2
    // Tvåan", and an empty name becomes "3 ".
    HorseNames[1][2] = QStringLiteral("2 Tvåan");
    SetBox("CBStart", true);
    ApplyStartNrSwitch(*Data);
    EXPECT_EQ(DataLabel(QStringLiteral("H12"))->text(), QStringLiteral("2 2 Tvåan"));
    EXPECT_EQ(DataLabel(QStringLiteral("H13"))->text(), QStringLiteral("3 "));
}

TEST_F(RaceDataWindows, WindowConnectsEachHandlerOnce)
{
    // Each click is checked for one toggle. A handler connected twice would run twice per click
    // and leave the driver column and the popup as they were.
    Data->CBKusk->click();
    EXPECT_TRUE(Data->Ps[3][4]->isHidden());
    EXPECT_EQ(Data->H[3][4]->width(), 116);
    Data->CBKusk->click();
    EXPECT_FALSE(Data->Ps[3][4]->isHidden());

    Data->Kavd[4]->click();
    EXPECT_EQ(RaceWindowOpen[4], 1);
    EXPECT_TRUE(F44->isVisible());
    Data->Kavd[4]->click();
    EXPECT_EQ(RaceWindowOpen[4], 0);
    EXPECT_FALSE(RacePopup(4)->isVisible());
}

TEST_F(RaceDataWindows, ClosingTheWindowHidesThePopupAndAMouseMoveBringsItBeside)
{
    Data->Show();
    Data->move(10, 50);
    Data->Kavd[5]->click();
    Data->move(30, 80);
    // A mouse move over the window brings the open popup beside its new position, 30+187 by 80+32.
    // Closing the window hides the popup and clears its open flag.
    SendMouse(Data, QEvent::MouseMove, {700, 300});
    EXPECT_EQ(F55->pos(), QPoint(30 + 187, 80 + 32));
    Data->close();
    EXPECT_FALSE(F55->isVisible());
    EXPECT_EQ(RaceWindowOpen[5], 0);
}

// A popup that a long name and driver widen stands on its side of its race's column as the
// designed one does, over the neighbouring races' columns and never over its own: races 1-3 right
// of it, 4-6 left of it, growing away from it.
TEST_F(RaceDataWindows, AWidenedPopupKeepsItsSideOfItsRacesColumn)
{
    // A long name and driver on every start number in every pool race make each popup wider than
    // 330 pixels.
    for (int race = 1; race <= PoolRaces; ++race)
        for (int h = 1; h <= StartNumbers; ++h) {
            HorseNames[race][h] = QStringLiteral("%1 Västerbo Dusktodawn").arg(h);
            DriverNames[race][h] = QStringLiteral("Örjan Kihlström");
            HorsePresent[HorseIndex(race, h)] = 1;
        }
    StartListLoaded = 1;
    Data->FillDataWindow();
    ASSERT_TRUE(ShowAndWaitUntilActive(Data));
    // The window is placed 100 by 20 into its screen's work area, and the test waits until the
    // window system reports it there before measuring.
    Data->move(Data->screen()->availableGeometry().topLeft() + QPoint(100, 20));
    ASSERT_TRUE(WaitUntilPlaced(Data));
    for (int race = 1; race <= PoolRaces; ++race) {
        SCOPED_TRACE(race);
        TRacePopup* popup = RacePopup(race);
        // The popup is opened by clicking its race's button, as a user would, and the test waits
        // until it is active so that its frame geometry is final.
        ASSERT_TRUE(ShowAndWaitUntilActive(popup, [race] { Data->Kavd[race]->click(); }));
        ASSERT_GT(popup->width(), 330) << "the long lines widen the popup";
        const QWidget* row = Data->Panel[race][1];
        // The race's column is the horizontal span of its first row panel, in screen coordinates.
        const int columnLeft = row->mapToGlobal(QPoint(0, 0)).x();
        const int columnRight = columnLeft + row->width();
        const QRect placed = popup->frameGeometry();
        // Races 1-3 must start at or right of the column's right edge; races 4-6 must end at or
        // left of its left edge.
        if (race <= 3)
            EXPECT_GE(placed.left(), columnRight) << "column " << columnLeft << "-" << columnRight;
        else
            EXPECT_LE(placed.right() + 1, columnLeft) << "column " << columnLeft << "-" << columnRight;
        EXPECT_TRUE(popup->screen()->availableGeometry().contains(placed));
    }
    HideRacePopups();
}

// A popup that a 63-character name widens stands where the screen leaves it room beside its race's
// column: on its own side, else on the other; over its column only where neither side has room,
// and on the work area always. Its close box stands at its widened right edge, and closes it.
TEST_F(RaceDataWindows, APopupWithoutRoomOnItsSideOfItsRacesColumnStandsOnTheOther)
{
    const QString name = QStringLiteral("Västerbo Dusktodawn Kingofthenorth av Solvalla och Åby Travbana");
    // The name's length is asserted so that the test stays tied to the width it was written for.
    ASSERT_EQ(name.size(), 63);
    for (int race = 1; race <= PoolRaces; ++race) {
        HorseNames[race][1] = QStringLiteral("1 ") + name;
        HorsePresent[HorseIndex(race, 1)] = 1;
    }
    StartListLoaded = 1;
    Data->FillDataWindow();
    ASSERT_TRUE(ShowAndWaitUntilActive(Data));
    const QRect area = Data->screen()->availableGeometry();
    // A side has room where the popup fits between the column, a few pixels apart, and the edge.
    constexpr int Gap = 8;
    const struct {
        bool atRightEdge;
        int race;
    } cases[] = {{false, 4}, {false, 5}, {false, 1}, {true, 3}, {true, 2}, {true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "race " << c.race << " at the " << (c.atRightEdge ? "right" : "left") << " edge");
        // At the right edge, x is the work area's right end plus one minus the frame width, so the
        // frame's right edge meets the area's.
        Data->move(c.atRightEdge ? area.right() + 1 - Data->frameGeometry().width() : area.left(),
                   area.top() + 20);
        TRacePopup* popup = RacePopup(c.race);
        ASSERT_TRUE(ShowAndWaitUntilActive(popup, [&c] { Data->Kavd[c.race]->click(); }));
        ASSERT_GT(popup->width(), 400) << "the long line widens the popup";
        // Where the popup stands beside its column; empty where right. A window manager moves the
        // popup to where the program places it in its own time.
        const auto misplaced = [&]() -> std::string {
            const QWidget* row = Data->Panel[c.race][1];
            const int columnLeft = row->mapToGlobal(QPoint(0, 0)).x();
            const int columnRight = columnLeft + row->width();
            const QRect placed = popup->frameGeometry();
            // A side has room when the popup's width plus the Gap fits between the column and the
            // edge: with the area starting at 0 and a 450-pixel popup, there is room on the left
            // when the column starts at 458 or later.
            const bool roomLeft = area.left() + placed.width() + Gap <= columnLeft;
            const bool roomRight = columnRight + Gap + placed.width() <= area.right() + 1;
            const bool ownSideLeft = c.race >= 4;
            const bool ownRoom = ownSideLeft ? roomLeft : roomRight;
            const bool otherRoom = ownSideLeft ? roomRight : roomLeft;
            // The popup belongs on its own side when that side has room, and otherwise on the
            // other.
            const bool left = ownRoom ? ownSideLeft : !ownSideLeft;
            // When neither side has room, standing over the column passes; in every case the popup
            // must lie inside the work area.
            const bool beside = !(ownRoom || otherRoom) ||
                                (left ? placed.right() + 1 <= columnLeft : placed.left() >= columnRight);
            if (beside && area.contains(placed))
                return {};
            return std::string(left ? "not left" : "not right") + " of its column " +
                   std::to_string(columnLeft) + "-" + std::to_string(columnRight) +
                   " or off the work area: " + std::to_string(placed.left()) + "-" +
                   std::to_string(placed.right() + 1);
        };
        (void)QTest::qWaitFor([&] { return misplaced().empty(); }, WindowSystemPatience);
        EXPECT_EQ(misplaced(), "");

        // The close box is the child 24 pixels in from the popup's right edge and 8 down, so a
        // widened popup keeps it at its new right edge.
        EXPECT_EQ(popup->childAt(popup->width() - 24, 8), popup->Shape1) << "the close box at its right edge";
        MouseClick(popup->Shape1);
        EXPECT_FALSE(popup->isVisible());
    }
    HideRacePopups();
}

// A popup stands on the race-data window's screen, whichever screen that is, and a line wider than
// every screen widens it to that screen's work area and no further: the whole popup lies on the
// work area with its close box at its right edge. The window tests run this on two screens side by side,
// the second narrower than the first.
TEST_F(RaceDataWindows, APopupIsNeverWiderThanTheWorkAreaOfItsScreen)
{
    int widest = 0;
    // Finds the widest work area over all screens.
    for (const QScreen* screen : QGuiApplication::screens())
        widest = std::max(widest, screen->availableGeometry().width());
    QString name = QStringLiteral("1 Västerbo");
    // Words are added until the name, drawn in the popup's 11-point font, is wider than that
    // widest work area and so wider than any screen.
    while (QFontMetrics(SansFont(11)).horizontalAdvance(name) <= widest)
        name += QStringLiteral(" Dusktodawn");
    HorseNames[2][1] = name;
    HorsePresent[HorseIndex(2, 1)] = 1;
    StartListLoaded = 1;
    Data->FillDataWindow();
    ASSERT_TRUE(ShowAndWaitUntilActive(Data));
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        const QRect area = screen->availableGeometry();
        // The window is moved onto each screen in turn, and the test asserts that the window
        // system reports it on that screen before the popup is opened.
        Data->move(area.topLeft() + QPoint(10, 10));
        ASSERT_TRUE(WaitUntilPlaced(Data));
        ASSERT_EQ(Data->screen(), screen);
        TRacePopup* popup = RacePopup(2);
        ASSERT_TRUE(ShowAndWaitUntilActive(popup, [] { Data->Kavd[2]->click(); }));
        EXPECT_EQ(popup->screen(), screen);
        // The popup is capped at exactly its own screen's work-area width, even on the narrower
        // screen.
        EXPECT_EQ(popup->width(), area.width()) << "as wide as the work area lets its widest line be";
        EXPECT_TRUE(area.contains(popup->frameGeometry()))
            << popup->frameGeometry().x() << "," << popup->frameGeometry().y() << ", "
            << popup->frameGeometry().width() << " wide on a work area " << area.width() << " wide";
        EXPECT_EQ(popup->childAt(popup->width() - 24, 8), popup->Shape1) << "the close box at its right edge";
        MouseClick(popup->Shape1);
        EXPECT_FALSE(popup->isVisible());
    }
    HideRacePopups();
}

// "visa.rnn" is read from the settings folder, as every settings file, not from the folder the
// program was started in.
TEST_F(RaceDataWindows, ColumnSettingsFileSetsTheBoxesThroughTheirHandlers)
{
    // One file goes in the settings folder and a different one in the temporary folder. That
    // folder is then made current, so the checks below tell which file was read.
    ASSERT_TRUE(WriteTextLines(SettingsDir() + ColumnSettingsFileName, {"Visaejrank", "Odds", "streck"}));
    ASSERT_TRUE(WriteTextLines(dir_.filePath(ColumnSettingsFileName), {"", "", "Streck", "", "Startnr"}));
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    Data->ApplyColumnSettings();
    // The current folder is restored before any check, so a failing assertion later in the test
    // cannot leave it pointing at the temporary folder.
    QDir::setCurrent(started);
    EXPECT_EQ(ShowRankColumn, 0);
    EXPECT_FALSE(DataBox("CBRank")->isChecked());
    EXPECT_TRUE(DataPart(QStringLiteral("v5"))->isHidden());
    EXPECT_TRUE(DataPart(QStringLiteral("v715"))->isHidden());
    EXPECT_TRUE(DataBox("CBOdds")->isChecked());
    EXPECT_FALSE(DataBox("CBStreck")->isChecked());
    EXPECT_TRUE(DataPart(QStringLiteral("P34"))->isHidden());
    EXPECT_TRUE(DataBox("CBStr100")->isChecked());  // the file ends before line 4
    EXPECT_FALSE(DataBox("CBStart")->isChecked());
}

TEST_F(RaceDataWindows, PointsLoadTakesAWholeFileOrNothing)
{
    // The file is written as mina.str while the dialog answers mina.txt: the loader swaps the
    // chosen extension for .str, as the message for saknas.odg also shows with saknas.str.
    ASSERT_TRUE(WriteTextLines(Path("mina.str"), PointsFileLines(7)));
    TestDialogs().fileNames = {Path("mina.txt")};
    LoadPointsClick(*Data);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_EQ(HorsePoints[30], 7);
    EXPECT_EQ(PointsLoaded, 1);
    EXPECT_EQ(DataLabel(QStringLiteral("Po215"))->text(), QStringLiteral("7"));
    EXPECT_EQ(DataLabel(QStringLiteral("Po11"))->text(), QStringLiteral("0"));
    EXPECT_EQ(DataLabel(QStringLiteral("Pfil"))->text(), QStringLiteral("Mina poäng"));

    // Cancel, a missing file and a short file change nothing.
    ResetGlobals();
    // The points box is disabled after the reset, so the check below shows that no failed load
    // enables it again.
    DataBox("CBPoeng")->setEnabled(false);
    QStringList shortFile = PointsFileLines(9);
    shortFile.removeLast();
    ASSERT_TRUE(WriteTextLines(Path("kort.str"), shortFile));
    // Three answers are taken one per click: an empty name is a cancel, then a missing file, then
    // a file one line short.
    TestDialogs().fileNames = {QString(), Path("saknas.odg"), Path("kort.str")};
    for (int i = 0; i < 3; ++i)
        LoadPointsClick(*Data);
    // The cancel shows no message, so only two messages come from the three clicks.
    EXPECT_EQ(
        TestDialogs().messages,
        (QStringList{QStringLiteral("Filen ") + Path("saknas.str") + QStringLiteral(" finns ej."),
                     QStringLiteral("Filen ") + Path("kort.str") +
                         QStringLiteral(" är ingen poängfil med 114 rader. Poängen har inte ändrats.")}));
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
    EXPECT_EQ(HorsePoints[30], 0);
    EXPECT_EQ(PointsLoaded, 0);
    EXPECT_FALSE(DataBox("CBPoeng")->isEnabled());
    EXPECT_EQ(DataLabel(QStringLiteral("Po215"))->text(), QStringLiteral("7"));
    // Each "Hämta" proposes the file read last; a missing one leaves the proposal.
    EXPECT_EQ(TestDialogs().proposedNames,
              (QStringList{QString(), Path("mina.str"), Path("mina.str"), Path("mina.str")}));
}

TEST_F(RaceDataWindows, CsvExportDoublesQuotesAndAsksBeforeReplacing)
{
    TestDialogs().fileNames = {Path("data.txt")};
    // Without a loaded start list, the export only shows a message. The queued file name stays
    // unused, which shows that no dialog was opened.
    ExportRaceDataCsvClick(*Data);
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Läs in startlistan först!")});
    EXPECT_EQ(TestDialogs().fileNames.size(), 1u);  // no dialog was shown

    LoadRace3();
    HorseNames[3][1] = QStringLiteral("1 \"Blixt\"");
    TestDialogs().Reset();
    TestDialogs().fileNames = {Path("data.txt")};
    ExportRaceDataCsvClick(*Data);
    // The chosen data.txt is written as data.csv.
    QFile file(Path("data.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each field is quoted, a quote inside a name is doubled, and each line ends in CR LF.
    EXPECT_TRUE(bytes.contains("\"1\",\"1 \"\"Blixt\"\"\",\"13\",\"0\",\"0\",\"\"\r\n"));
    EXPECT_TRUE(bytes.contains("\"\",\"H\xe4mtad \"\r\n"));  // Windows-1252
    file.close();

    TestDialogs().fileNames = {Path("data.csv")};
    // The overwrite question is answered "no", so the file must keep the bytes of the first export
    // although the name changed.
    TestDialogs().answers = {false};
    HorseNames[3][1] = QStringLiteral("1 Ny");
    ExportRaceDataCsvClick(*Data);
    EXPECT_EQ(TestDialogs().questions, QStringList{QStringLiteral("Ska filen data.csv skrivas över?")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);

    // A file in a folder that does not exist is reported as one error.
    TestDialogs().fileNames = {dir_.filePath(QStringLiteral("saknas/data.csv"))};
    ExportRaceDataCsvClick(*Data);
    EXPECT_EQ(TestDialogs().errors.size(), 1);
}

TEST_F(RaceDataWindows, OwnOrderFileRoundTripAndRefusedFiles)
{
    // Every race gets the plain order 1..15 before saving; the saved file holds 15 lines per race,
    // 105 lines in all.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int s = 1; s <= StartNumbers; ++s)
            OwnOrder[r][s] = s;
    TestDialogs().fileNames = {Path("mitt.txt")};
    SaveOwnOrderClick(*Data);
    const std::optional<QStringList> saved = WholeFileLines(Path("mitt.odg"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 105);
    EXPECT_EQ(saved->at(15), QStringLiteral("1"));

    QStringList reordered = *saved;
    reordered.swapItemsAt(15, 16);  // race 2: 2, 1, 3, ...
    ASSERT_TRUE(WriteTextLines(Path("andra.odg"), reordered));
    // The mode starts at 0 so the test sees the load switch it to 1 and show "egen".
    OwnOrderMode = 0;
    TestDialogs().fileNames = {Path("andra.odg")};
    LoadOwnOrderClick(*Data);
    EXPECT_EQ(OwnOrder[2][1], 2);
    EXPECT_EQ(OwnOrder[2][2], 1);
    EXPECT_EQ(OwnOrderMode, 1);
    EXPECT_EQ(DataLabel(QStringLiteral("Lordning"))->text(), QStringLiteral("egen"));
    // After the load, race 2's panels follow the new order: start number 2 takes row 1 and start
    // number 1 takes row 2.
    EXPECT_EQ(DataPart(QStringLiteral("Panel22"))->y(), RowTops[1]);
    EXPECT_EQ(DataPart(QStringLiteral("Panel21"))->y(), RowTops[2]);

    QStringList duplicate = *saved;
    duplicate[0] = QStringLiteral("2");
    QStringList letters = *saved;
    letters[40] = QStringLiteral("x");
    QStringList shortFile = *saved;
    shortFile.removeLast();
    const std::pair<const char*, QStringList> refused[] = {
        {"dubbel.odg", duplicate}, {"bokstav.odg", letters}, {"kort.odg", shortFile}};
    // The mode is reset so the test can show that no refused file sets it.
    OwnOrderMode = 0;
    for (const auto& [name, lines] : refused) {
        ASSERT_TRUE(WriteTextLines(Path(name), lines));
        TestDialogs().fileNames = {Path(name)};
        LoadOwnOrderClick(*Data);
    }
    TestDialogs().fileNames = {Path("saknas.odg")};
    LoadOwnOrderClick(*Data);
    // Each "Hämta" proposes the file read last, also one that was refused.
    EXPECT_EQ(TestDialogs().proposedNames.mid(2),
              (QStringList{Path("andra.odg"), Path("dubbel.odg"), Path("bokstav.odg"), Path("kort.odg")}));
    const QString refusal = QStringLiteral("Den egna ordningen kunde inte läsas in: ");
    EXPECT_EQ(TestDialogs().messages,
              (QStringList{refusal + QStringLiteral("avd 1 har inte varje startnummer 1-15 en gång."),
                           refusal + QStringLiteral("rad 41 är inget heltal."),
                           refusal + QStringLiteral("filen har färre än 105 rader."),
                           QStringLiteral("Filen ") + Path("saknas.odg") + QStringLiteral(" finns ej.")}));
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
    // The refused files leave the order read from andra.odg in place.
    EXPECT_EQ(OwnOrder[2][1], 2);
    EXPECT_EQ(OwnOrder[1][1], 1);
    EXPECT_EQ(OwnOrderMode, 0);

    TestDialogs().fileNames = {Path("mitt.odg")};
    TestDialogs().answers = {false};
    // The save is asked to overwrite mitt.odg and the answer is "no", so the file keeps its first
    // contents.
    SaveOwnOrderClick(*Data);
    EXPECT_EQ(WholeFileLines(Path("mitt.odg")), saved);
}

TEST_F(RaceDataWindows, PrintOutGoesToPdfAndRefusesASmallPage)
{
    const QString pdf = Path("utskrift.pdf");
    // The shared printer writes A4 pages to a PDF in the temporary folder; no file appears when
    // printing is refused.
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    SharedPrinter().setOutputFileName(pdf);
    SharedPrinter().setPageSize(QPageSize(QPageSize::A4));

    PrintRaceDataClick(*Data);
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Det finns inget att skriva ut.")});
    EXPECT_FALSE(QFile::exists(pdf));

    LoadRace3();
    // The largest font that leaves 25 lines on the page prints; one that leaves 24 does not.
    double fits = 0, tooLarge = 0;
    // Font sizes from 10 are tried in quarter-point steps, and the loop stops at the first size
    // that leaves 24 lines. So fits is the last size seen with 25 lines and tooLarge the first
    // with 24.
    for (double size = 10; size < 60 && tooLarge == 0; size += 0.25) {
        const int lines = RaceDataLinesPerPage(PrinterPage(), size);
        if (lines == 25)
            fits = size;
        if (lines == 24)
            tooLarge = size;
    }
    ASSERT_GT(fits, 0);
    ASSERT_GT(tooLarge, 0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(tooLarge);
    // The font dialog's answer is queued; choosing it sets the print font size the print handler
    // uses.
    TestFontChoices() = {font};
    ChooseRaceDataFontClick(*Data);
    EXPECT_EQ(RaceDataPrintFontSize, tooLarge);
    TestDialogs().messages.clear();
    PrintRaceDataClick(*Data);
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Texten får inte plats")});
    EXPECT_FALSE(QFile::exists(pdf));

    font.setPointSizeF(fits);
    TestFontChoices() = {font};
    ChooseRaceDataFontClick(*Data);
    TestDialogs().messages.clear();
    AnswerPrintFileWith(pdf);
    PrintRaceDataClick(*Data);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole of race 3 fits on a single page.
    EXPECT_EQ(file.readAll().count("/Type /Page\n"), 1);
    const QStringList runs = pdftext::TextRuns(pdf);
    for (const char* text : {"Avd 3 Lopp", " 5", "Streck", "Str100", "1 Häst1", "13 %", "12 %", "38 %"})
        EXPECT_TRUE(runs.contains(QString::fromUtf8(text)))
            << text << " in " << runs.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(runs.contains(QStringLiteral("Poäng")));  // the points column is off

    // The output file and the font queue are cleared so that no later test prints into this file
    // or takes this font.
    SharedPrinter().setOutputFileName(QString());
    TestFontChoices().clear();
}

TEST_F(RaceDataWindows, InstructionAndSettingsNoteTexts)
{
    EXPECT_EQ(ATGBrowser->windowTitle(), QStringLiteral("Hämta startlistor"));
    EXPECT_EQ(ATGBrowser->size(), QSize(504, 538));
    QStringList texts;
    for (const QLabel* label : ATGBrowser->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Gör så här för att hämta startlistor till V65 och V64")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Vimsta-sidan")));
    // Every child must lie inside the window's 504 by 538 area, so no text is cut off at an edge.
    for (const QWidget* child : ATGBrowser->findChildren<QWidget*>())
        EXPECT_TRUE(QRect(QPoint(0, 0), ATGBrowser->size()).contains(child->geometry()))
            << child->objectName().toStdString();

    EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Inställningar"));
    const QStringList note = Form2->Memo2->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(note.size(), 11);
    EXPECT_EQ(note[0], QStringLiteral("För att kunna spara inställningar i programmet "));
    EXPECT_EQ(note[3], QString());
    EXPECT_EQ(note[5], QStringLiteral("    programikonen på skrivbordet."));
    EXPECT_TRUE(Form2->Memo2->isReadOnly());
    Form2->Show();
    // The button hides the settings window.
    Form2->Button1->click();
    EXPECT_FALSE(Form2->isVisible());
}
