/*
 * Tests the race popup, its placement beside the race columns, the start-list view and the
 * plain-text start-list listing. Each builder reads the global race tables (names, drivers, odds,
 * streck, points, scratched flags), which tests reset with ResetGlobals and fill with FillRace3
 * before changing single cells. Builders return value structs of texts and column positions that
 * the tests compare.
 */
#include <gtest/gtest.h>

#include "model/variabl.h"
#include "racedata/popupcontent.h"
#include "racedata/startlistview.h"
#include "support/startlists.h"

TEST(RacePopup, ScaledStreckRoundsHalfToEven)
{
    const struct {
        int32 streck, expected;
    } cases[] = {{13, 12}, {39, 38}, {26, 25}, {0, 0}, {104, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaledStreck(c.streck, 104), c.expected) << c.streck;
}

// " %" is added after the number; a trailing "%" or " %" already present is not doubled, and
// leading blanks and empty text are kept as they are.
TEST(RacePopup, StreckCellShowsOnePercentSign)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"  0", "  0 %"}, {"12", "12 %"}, {"12%", "12 %"}, {"12 %", "12 %"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PopupStreckText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}

// With no names loaded, a line is just the number and three blanks, streck shows "  0 %", and
// there are no scaled or points cells.
TEST(RacePopup, BeforeAnyStartListLinesShowOnlyTheNumberAndNoScaledStreck)
{
    ResetGlobals();
    const PopupContent content = BuildPopupContent(2, PopupSwitches{true, true, true, true});
    for (int h = 1; h <= StartNumbers; ++h) {
        EXPECT_EQ(content.lines[h].line, QString::number(h) + QStringLiteral("   "));
        EXPECT_EQ(content.lines[h].streck, QStringLiteral("  0 %"));
        EXPECT_TRUE(content.lines[h].scaled.isEmpty());
        EXPECT_TRUE(content.lines[h].points.isEmpty());
    }
}

// The scaled cells agree with ScaledStreck over a total of 104, so 13 gives 12 % and 39 gives 38
// %.
TEST(RacePopup, LinesFollowTheTablesAndTheSwitches)
{
    ResetGlobals();
    FillRace3();
    HorsePoints[HorseIndex(3, 1)] = 1;
    // A negative horse point leaves the points cell empty, as horse 2 below shows.
    HorsePoints[HorseIndex(3, 2)] = -4;
    OddsTexts[3][1] = QStringLiteral("5,43");
    const PopupContent all = BuildPopupContent(3, PopupSwitches{true, true, true, true});
    EXPECT_EQ(all.lines[1].line, QStringLiteral("1 1 Häst1  Kusk1"));
    EXPECT_EQ(all.lines[1].points, QStringLiteral("1"));
    EXPECT_TRUE(all.lines[2].points.isEmpty());
    EXPECT_EQ(all.lines[1].odds, QStringLiteral("5,43"));
    EXPECT_EQ(all.lines[1].streck, QStringLiteral("13 %"));
    EXPECT_EQ(all.lines[1].scaled, QStringLiteral("12 %"));
    EXPECT_EQ(all.lines[2].scaled, QStringLiteral("38 %"));
    EXPECT_TRUE(all.lines[5].scaled.isEmpty());  // no name: no scaled cell

    const PopupContent none = BuildPopupContent(3, PopupSwitches{false, false, false, false});
    for (int h = 1; h <= 4; ++h) {
        const PopupLine& line = none.lines[h];
        EXPECT_TRUE(line.points.isEmpty() && line.odds.isEmpty() && line.streck.isEmpty() &&
                    line.scaled.isEmpty());
    }

    // Race 7 horse 1 is named but its driver "Ingen" is not shown, so the line ends in the two
    // separating blanks.
    HorseNames[7][1] = QStringLiteral("1 Dummy");
    DriverNames[7][1] = QStringLiteral("Ingen");
    EXPECT_EQ(BuildPopupContent(7, PopupSwitches{}).lines[1].line, QStringLiteral("1 1 Dummy  "));

    // A negative streck value sets keepScaled.
    StreckValues[HorseIndex(3, 1)] = -200;
    EXPECT_TRUE(BuildPopupContent(3, PopupSwitches{}).keepScaled);
}

// Popups 1-3 stand right of their race's column keeping their left edge, 4-6 left of it keeping
// their right edge, where the work area leaves room; else on the other side of the column; where
// neither side has room, on their own side moved onto the work area.
TEST(RacePopup, StandsOnTheSideOfItsColumnThatTheWorkAreaLeavesRoomOn)
{
    const QRect wide(0, 0, 1280, 1000);
    const struct {
        int race;
        int width;
        int dataLeft;
        QRect area;
        int left;
    } cases[] = {
        {1, 316, 100, wide, 236},  // at its designed width
        {4, 316, 100, wide, 163},
        {3, 470, 100, wide, 484},
        {4, 470, 200, wide, 109},
        {6, 470, 100, wide, 257},
        {7, 470, 100, wide, 433},
        {4, 470, 0, wide, 508},                       // the window at the left edge
        {5, 470, 0, wide, 33},                        // room left of race 5
        {4, 470, 60, QRect(60, 0, 1220, 1000), 568},  // a work area that starts right of the screen's edge
        {3, 470, 522, wide, 307},                     // the window at the right edge
        {3, 400, 496, wide, 880},                     // right of the column up to the edge
        {3, 400, 497, wide, 352},                     // one pixel beyond it
        {6, 470, 522, wide, 679},                     // room left of race 6
        {4, 600, 0, QRect(0, 0, 1024, 768), 0},       // room on neither side
        {3, 470, 42, QRect(0, 0, 800, 600), 330},
    };
    // For each race, popup width, window left edge and work area, the expected popup left edge
    // follows the placement rule in the comment above.
    for (const auto& c : cases)
        EXPECT_EQ(PopupLeft(c.race, c.width, c.dataLeft, c.area), c.left)
            << "race " << c.race << " width " << c.width << " window at " << c.dataLeft;
}

// With a start list loaded, the columns pack left in the order streck (33 px), odds (26 px),
// number (18 px) and name. A hidden column gets -1 and moves the later ones left, for example odds
// off gives number at 33 and name at 51. The hint is empty unless every switch is off.
TEST(StartListView, ColumnLeftsFollowTheSwitches)
{
    ResetGlobals();
    StartListLoaded = 1;
    const struct {
        bool streck, odds, name;
        int streckLeft, oddsLeft, numberLeft, nameLeft;
    } cases[] = {
        {true, true, true, 0, 33, 59, 77},   {true, true, false, 0, 33, 59, -1},
        {true, false, true, 0, -1, 33, 51},  {true, false, false, 0, -1, 33, -1},
        {false, true, true, -1, 0, 26, 44},  {false, true, false, -1, 0, 26, -1},
        {false, false, true, -1, -1, 0, 18}, {false, false, false, -1, -1, 0, -1},
    };
    for (const auto& c : cases) {
        const StartListView view = BuildStartListView(1, {c.streck, c.odds, c.name});
        EXPECT_EQ(view.streckLeft, c.streckLeft);
        EXPECT_EQ(view.oddsLeft, c.oddsLeft);
        EXPECT_EQ(view.numberLeft, c.numberLeft);
        EXPECT_EQ(view.nameLeft, c.nameLeft);
        EXPECT_EQ(view.hint.isEmpty(), c.streck || c.odds || c.name);
    }
    EXPECT_EQ(BuildStartListView(1, {false, false, false}).hint,
              QStringLiteral("Klicka på streck, odds eller häst."));
}

// Before a start list is loaded, the number column is HiddenColumn and the name column at 0
// carries a three-line instruction.
TEST(StartListView, TextsBeforeAndAfterAStartList)
{
    ResetGlobals();
    const StartListView empty = BuildStartListView(3, {true, true, true});
    EXPECT_EQ(empty.nameLeft, 0);
    EXPECT_EQ(empty.numberLeft, HiddenColumn);
    EXPECT_EQ(empty.rows[1].name, QStringLiteral("För att se startlistan måste"));
    EXPECT_EQ(empty.rows[2].name, QStringLiteral("du för först hämta in den"));
    EXPECT_EQ(empty.rows[3].name, QStringLiteral("till programmet."));
    EXPECT_TRUE(empty.rows[4].name.isEmpty());

    FillRace3();
    StartListLoaded = 1;
    // A streck of 0 shows "0 %", a scratched horse shows "Str" for odds, and horse 6, which only
    // has a name set, gets number and name but no streck or odds.
    StreckValues[HorseIndex(3, 4)] = 0;
    Scratched[HorseIndex(3, 2)] = 1;
    HorseNames[3][6] = QStringLiteral("6 Gammal");
    const StartListView view = BuildStartListView(3, {true, true, true});
    EXPECT_EQ(view.rows[1].streck, QStringLiteral("13 %"));
    EXPECT_EQ(view.rows[1].odds, QStringLiteral("0"));
    EXPECT_EQ(view.rows[2].odds, QStringLiteral("Str"));
    EXPECT_EQ(view.rows[2].streck, QStringLiteral("39 %"));
    EXPECT_TRUE(view.rows[2].scratched);
    EXPECT_EQ(view.rows[4].streck, QStringLiteral("0 %"));
    EXPECT_TRUE(view.rows[6].streck.isEmpty() && view.rows[6].odds.isEmpty());
    EXPECT_EQ(view.rows[6].number, QStringLiteral("6"));
    EXPECT_EQ(view.rows[6].name, QStringLiteral("6 Gammal"));
}

// Each race in the listing is a heading of RaceInfoLines[r][0] plus "Avd r", a blank line, one
// line per present horse and two blank lines. A horse line is the number right-aligned in three
// columns, odds right-aligned in five or "EJ" when scratched, the streck text followed by " %",
// and the name.
TEST(StartListListing, AlignsNumberOddsAndStreckAndMarksScratchedHorses)
{
    ResetGlobals();
    FillRace3();
    RaceInfoLines[3][0] = QStringLiteral("Lopp 5 ");
    OddsTexts[3][1] = QStringLiteral("7");
    OddsTexts[3][2] = QStringLiteral("12");
    OddsTexts[3][3] = QStringLiteral("135");
    Scratched[HorseIndex(3, 4)] = 1;
    StreckTexts[3][1] = QStringLiteral("5");
    HorsePresent[HorseIndex(3, 12)] = 1;
    HorseNames[3][12] = QStringLiteral("Tolvan");
    OddsTexts[3][12] = QString();
    StreckTexts[3][12] = QString();

    const QStringList lines = StartListListing();
    const int race3 = static_cast<int>(lines.indexOf(QStringLiteral(" Lopp 5 Avd 3")));
    ASSERT_GE(race3, 0);
    const QStringList expected = {QStringLiteral(" Lopp 5 Avd 3"),
                                  QString(),
                                  QStringLiteral("  1    7   5 %  1 Häst1"),
                                  QStringLiteral("  2   12  39% %  2 Häst2"),
                                  QStringLiteral("  3  135  26% %  3 Häst3"),
                                  QStringLiteral("  4    EJ 26% %  4 Häst4"),
                                  QStringLiteral(" 12        %  Tolvan"),
                                  QString(),
                                  QString()};
    EXPECT_EQ(lines.mid(race3, expected.size()), expected);
    EXPECT_EQ(lines.size(), 6 * 4 + 5);  // five present horses, races 1-6 with their four fixed lines
}
