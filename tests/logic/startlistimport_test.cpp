// Taking in a start list from pasted page text: both browser layouts, the streck and odds
// readings, the refusals, and the limits that keep a strange text from doing harm.

#include <gtest/gtest.h>
#include <QStringList>

#include "model/variabl.h"
#include "racedata/startlistimport.h"

namespace {

// One horse as the builders place it on a page; every field is text, so a test can swap in an odd
// streck or odds to see how the import reads it.
struct Horse {
    QString name;
    QString driver;
    QString streck;  // as the page shows it, "12,34%"
    QString odds;    // "3,45", "EJ"
};

// Separates streck, odds and prize money on the horse's last line in both layouts.
const QString Tab = QStringLiteral("\t");

// The pasted text is one string with LF breaks; LineBreaksOfEveryKindRead swaps these LFs for
// other breaks and expects the same result.
QString Joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

// The top of a copied page, up to and including the race marker.
QStringList PageTop(const QString& pool, int race)
{
    // Index 1 holds the game marker, index 3 the pool and index 4 the race marker; later tests
    // rely on these places: mid(4) starts at the marker, noPool removes index 3, and
    // gameOnFirstLine overwrites indexes 0 and 1.
    return {QStringLiteral("Spel och resultat"), QStringLiteral("Välj spel"), QStringLiteral("V4"), pool,
            QStringLiteral("Avdelning %1,").arg(race)};
}

// Chrome's copy: an almost empty line after the marker, heading and title at fixed places,
// then a block per horse.
QStringList ChromeRace(int race, const QList<Horse>& horses, bool simpleList = false)
{
    // After the marker come an empty line, "Startlista", the heading and the lines from which
    // ChromeFullListFillsTheRace expects the title "Lopp 5  2140".
    QStringList lines = PageTop(QStringLiteral("V65"), race);
    lines << QString() << QStringLiteral("Startlista") << QStringLiteral("Solvalla lördag")
          << QStringLiteral("Spelstopp 15:55") << QString() << QString() << QStringLiteral("Lopp 5")
          << QString() << QStringLiteral("2140 meter autostart");
    // Start numbers follow list order from 1; the import puts this number before each name, as in
    // "1 Alfa Boy".
    int number = 0;
    for (const Horse& horse : horses) {
        lines << QString::number(++number) << horse.name;
        // The simple list drops the empty line after the name and ends the horse with the streck
        // and an "x" instead of tab-separated odds and prize, so no odds can be read.
        if (!simpleList)
            lines << QString();
        lines << horse.driver << QStringLiteral("Tränare X");
        lines << (simpleList ? horse.streck + QStringLiteral("x")
                             : horse.streck + Tab + horse.odds + Tab + QStringLiteral("45 000 kr"));
    }
    return lines;
}

// Firefox's copy: a header with bullets, then per horse its name, driver and horse line.
QStringList FirefoxRace(int race, const QList<Horse>& horses)
{
    // The pool "V64" here gives the game type "v64", where ChromeRace's "V65" gives "v65".
    QStringList lines = PageTop(QStringLiteral("V64"), race);
    // FirefoxLayoutReadsHeaderAndHorseLines reads the heading "Åby " and the title " Lopp 3
    // 2140 m " from this bullet line.
    lines << QStringLiteral("Lopp 3 – startlista")
          << QStringLiteral("Åby • V64-%1 • Lopp 3 • 2140 m 20:15• Prispengar").arg(race) << QString();
    // Per horse: name, trainer, driver, an empty line, then the horse line, a "1" run together
    // with the streck. The name is thus four lines above the horse line and the driver two.
    for (const Horse& horse : horses)
        lines << horse.name << QStringLiteral("Tränare Y") << horse.driver << QString()
              << QStringLiteral("1") + horse.streck + Tab + horse.odds + Tab + QStringLiteral("1 200 000 kr");
    lines << QStringLiteral("Sidfot") << QString() << QString() << QString() << QString();
    return lines;
}

// A plain horse, a scratched one (0,00 % and "EJ") and one whose streck rounds up (87,66 to 88);
// the streck adds up to 100.
const QList<Horse> ThreeHorses = {
    {QStringLiteral("Alfa Boy"), QStringLiteral("Ann Kusk"), QStringLiteral("12,34%"),
     QStringLiteral("3,45")},
    {QStringLiteral("Beta Girl"), QStringLiteral("Bo Kusk"), QStringLiteral("0,00%"), QStringLiteral("EJ")},
    {QStringLiteral("Gamma"), QStringLiteral("Cilla Kusk"), QStringLiteral("87,66%"), QStringLiteral("1,25")},
};

// The default current state is empty. A refused import must return current unchanged, and an
// accepted one builds on it.
StartListImport Import(const QStringList& lines, int race, const StartListState& current = StartListState())
{
    return ImportStartList(Joined(lines), race, current);
}

// "12,34%" gives 12 and the text "12%", "3,45" gives whole odds 3, and "EJ" marks horse 2
// scratched with odds 0. Every start number after the third stays absent.
TEST(StartListImport, ChromeFullListFillsTheRace)
{
    const StartListImport result = Import(ChromeRace(2, ThreeHorses), 2);
    ASSERT_TRUE(result.accepted);
    EXPECT_TRUE(result.message.isEmpty());
    const StartListState& s = result.state;
    EXPECT_EQ(s.gameName, QStringLiteral("V65"));
    EXPECT_EQ(s.gameType, QStringLiteral("v65"));
    EXPECT_EQ(s.heading, QStringLiteral("Solvalla lördag"));
    EXPECT_EQ(s.raceTitle, QStringLiteral("Lopp 5  2140"));
    // The fields in order: name, driver, odds text, streck text, streck, odds, scratched, present.
    EXPECT_EQ(s.horses[1],
              (StartListHorse{QStringLiteral("1 Alfa Boy"), QStringLiteral("Ann Kusk"),
                              QStringLiteral("3,45"), QStringLiteral("12%"), 12, 3, false, true}));
    EXPECT_EQ(s.horses[2], (StartListHorse{QStringLiteral("2 Beta Girl"), QStringLiteral("Bo Kusk"),
                                           QStringLiteral("EJ"), QStringLiteral("0%"), 0, 0, true, true}));
    EXPECT_EQ(s.horses[3].streck, 88);
    EXPECT_EQ(s.horses[3].odds, 1);
    for (int h = 4; h <= StartNumbers; ++h)
        EXPECT_FALSE(s.horses[h].present) << h;
}

// Without odds text there is no "EJ" to mark a horse, so no horse is scratched and the message
// says so.
TEST(StartListImport, ChromeSimpleListHasNoOddsAndSaysSo)
{
    const StartListImport result = Import(ChromeRace(1, ThreeHorses, true), 1);
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.message, QStringLiteral("Strukna hästar markeras inte när du har valt Enkel lista."));
    EXPECT_EQ(result.state.horses[1].driver, QStringLiteral("Ann Kusk"));
    EXPECT_EQ(result.state.horses[1].streck, 12);
    for (int h = 1; h <= 3; ++h) {
        EXPECT_TRUE(result.state.horses[h].oddsText.isEmpty());
        EXPECT_FALSE(result.state.horses[h].scratched);
    }
}

// The two inserted lines push the streck line down by two; the reading must still land on it and
// not on "20 m".
TEST(StartListImport, ChromeSkipsTheBracketLineBeforeTheStreck)
{
    QStringList lines = ChromeRace(1, ThreeHorses);
    const int streckLine = static_cast<int>(lines.indexOf(
        QStringLiteral("12,34%") + Tab + QStringLiteral("3,45") + Tab + QStringLiteral("45 000 kr")));
    lines.insert(streckLine, QStringLiteral("(tillägg)"));
    lines.insert(streckLine + 1, QStringLiteral("20 m"));
    const StartListImport result = Import(lines, 1);
    EXPECT_EQ(result.state.horses[1].streck, 12);
    EXPECT_EQ(result.state.horses[1].oddsText, QStringLiteral("3,45"));
}

// "12,50%" reads 12 in this layout, where ReadChromeStreck gives 13.
TEST(StartListImport, FirefoxLayoutReadsHeaderAndHorseLines)
{
    QList<Horse> horses = ThreeHorses;
    horses[0].streck = QStringLiteral("12,50%");
    const StartListImport result = Import(FirefoxRace(3, horses), 3);
    ASSERT_TRUE(result.accepted);
    const StartListState& s = result.state;
    EXPECT_EQ(s.gameName, QStringLiteral("V64"));
    EXPECT_EQ(s.gameType, QStringLiteral("v64"));
    EXPECT_EQ(s.heading, QStringLiteral("Åby "));
    EXPECT_EQ(s.raceTitle, QStringLiteral(" Lopp 3    2140 m "));
    EXPECT_EQ(s.horses[1].name, QStringLiteral("1 Alfa Boy"));
    EXPECT_EQ(s.horses[1].driver, QStringLiteral("Ann Kusk"));
    EXPECT_EQ(s.horses[1].streck, 12);  // half to even in this layout
    EXPECT_EQ(s.horses[1].streckText, QStringLiteral("12%"));
    EXPECT_TRUE(s.horses[2].scratched);
    EXPECT_EQ(s.horses[3].name, QStringLiteral("3 Gamma"));
    EXPECT_FALSE(s.horses[4].present);
}

// Here the line right above the horse line is text and not empty. The name is then found five
// lines above the horse line and the driver three, each one line higher than FirefoxRace places
// them.
TEST(StartListImport, FirefoxNameLinesMoveUpWhenTheLineAboveIsLong)
{
    QStringList lines = PageTop(QStringLiteral("V64"), 1);
    lines << QStringLiteral("Lopp 1") << QStringLiteral("Bana • a • b • c • d") << QStringLiteral("Alfa")
          << QStringLiteral("x") << QStringLiteral("Kusk A") << QStringLiteral("y")
          << QStringLiteral("Tränare mm")
          << QStringLiteral("1") + QStringLiteral("7%") + Tab + QStringLiteral("5,00") + Tab +
                 QStringLiteral("1 000 kr")
          << QString() << QString() << QString() << QString() << QString();
    const StartListImport result = Import(lines, 1);
    EXPECT_EQ(result.state.horses[1].name, QStringLiteral("1 Alfa"));
    EXPECT_EQ(result.state.horses[1].driver, QStringLiteral("Kusk A"));
    EXPECT_EQ(result.state.horses[1].streck, 7);
    EXPECT_EQ(result.state.horses[1].odds, 5);
}

// The horse line follows the marker at once, so the name's place lies above the text's first line.
// That place reads as empty, and the name is the bare start number "1 ".
TEST(StartListImport, FirefoxLookupAboveTheFirstLineReadsEmpty)
{
    const QString horseLine = QStringLiteral("1") + QStringLiteral("9%") + Tab + QStringLiteral("2,00") +
                              Tab + QStringLiteral("rest of line");
    QStringList lines = {QStringLiteral("x"), QStringLiteral("Välj spel"), QStringLiteral("V64"),
                         QStringLiteral("Avdelning 1,"), horseLine};
    lines << QString() << QString() << QString() << QString() << QString();
    const StartListImport result = Import(lines, 1);
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.state.horses[1].streck, 9);
    EXPECT_EQ(result.state.horses[1].name, QStringLiteral("1 "));
}

// Chrome rounds half up (12,50 to 13, 0,50 to 1), Firefox half to even (12,50 to 12, 13,50 to 14,
// 0,50 to 0). Unreadable text, "250" and "-5" all read 0 in both.
TEST(StartListImport, StreckReadingsOfBothLayouts)
{
    struct Case {
        QString text;
        int32 chrome;
        int32 firefox;
    };
    const Case cases[] = {
        {QStringLiteral("12,34"), 12, 12}, {QStringLiteral("12,50"), 13, 12},
        {QStringLiteral("13,50"), 14, 14}, {QStringLiteral("0,50"), 1, 0},
        {QStringLiteral("12"), 12, 12},    {QStringLiteral("7"), 7, 7},
        {QStringLiteral("100"), 100, 100}, {QStringLiteral("12,3"), 12, 12},
        {QStringLiteral("0,00"), 0, 0},    {QStringLiteral("EJ"), 0, 0},
        {QStringLiteral("abc,de"), 0, 0},  {QStringLiteral("250"), 0, 0},
        {QStringLiteral("-5"), 0, 0},      {QString(), 0, 0},
    };
    for (const Case& c : cases) {
        // The Chrome reading takes the text with its percent sign, the Firefox reading without it.
        EXPECT_EQ(ReadChromeStreck(c.text + QStringLiteral("%"), false).value, c.chrome)
            << c.text.toStdString();
        EXPECT_EQ(ReadFirefoxStreck(c.text).value, c.firefox) << c.text.toStdString();
        // The Firefox text is always the whole value with "%", so "EJ" and "250" both show "0%".
        EXPECT_EQ(ReadFirefoxStreck(c.text).text, QString::number(c.firefox) + QStringLiteral("%"));
    }
}

// A whole-number text is kept as it stands, and a decimal one is rewritten from the rounded value.
// The scratched flag sets the value to 0 but keeps the text.
TEST(StartListImport, ChromeShortStreckKeepsItsTextAndScratchedGivesZero)
{
    EXPECT_EQ(ReadChromeStreck(QStringLiteral("12%"), false), (StreckReading{12, QStringLiteral("12%")}));
    EXPECT_EQ(ReadChromeStreck(QStringLiteral("12%"), true), (StreckReading{0, QStringLiteral("12%")}));
    EXPECT_EQ(ReadChromeStreck(QStringLiteral("12,50%"), false), (StreckReading{13, QStringLiteral("13%")}));
    EXPECT_EQ(ReadChromeStreck(QStringLiteral("100%"), false), (StreckReading{100, QStringLiteral("100%")}));
}

// The whole odds that files keep, and the odds in hundredths that the odds order uses.
TEST(StartListImport, OddsTextsBecomeWholeOddsAndHundredths)
{
    // Both readings round half to even: 2,50 to 2, 3,50 to 4; in hundredths 4,705 to 470 and 4,715
    // to 472, while 4,7051 is above half and gives 471. A dot decimal, a minus sign or eleven
    // whole digits read 0. "999999999,99" rounds its whole odds to 1000000000 and caps its
    // hundredths at 2147483647; spaces round the text are ignored.
    const struct {
        QString text;
        int32 whole;
        int32 hundredths;
    } cases[] = {
        {QStringLiteral("3,45"), 3, 345},      {QStringLiteral("2,50"), 2, 250},
        {QStringLiteral("3,50"), 4, 350},      {QStringLiteral("12"), 12, 1200},
        {QStringLiteral("5,1"), 5, 510},       {QStringLiteral("4,705"), 5, 470},
        {QStringLiteral("4,715"), 5, 472},     {QStringLiteral("4,7051"), 5, 471},
        {QStringLiteral("EJ"), 0, 0},          {QString(), 0, 0},
        {QStringLiteral("1.5"), 0, 0},         {QStringLiteral("-3"), 0, 0},
        {QStringLiteral("99999999999"), 0, 0}, {QStringLiteral("999999999,99"), 1000000000, 2147483647},
        {QStringLiteral(" 7,9 "), 8, 790},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OddsValueOf(c.text), c.whole) << c.text.toStdString();
        EXPECT_EQ(OddsHundredthsOf(c.text), c.hundredths) << c.text.toStdString();
    }
}

// With the prize column cut off, the odds are the line's last field; "EJ" there still marks horse
// 2 scratched.
TEST(StartListImport, OddsInTheLastColumnAreRead)
{
    QStringList lines = ChromeRace(1, ThreeHorses);
    for (QString& line : lines)
        if (line.endsWith(QStringLiteral("45 000 kr")))
            line.chop(QStringLiteral("\t45 000 kr").size());
    const StartListImport result = Import(lines, 1);
    EXPECT_EQ(result.state.horses[1].oddsText, QStringLiteral("3,45"));
    EXPECT_TRUE(result.state.horses[2].scratched);
}

// Each refused text leaves accepted false, gives its message and returns a state equal to current,
// horse 4 and heading included.
TEST(StartListImport, RefusedTextsChangeNothing)
{
    StartListState current;
    current.heading = QStringLiteral("Förra rubriken");
    current.gameName = QStringLiteral("V64");
    current.horses[4] = {QStringLiteral("4 Kvar"),
                         QStringLiteral("K"),
                         QStringLiteral("2,00"),
                         QStringLiteral("20%"),
                         20,
                         2,
                         false,
                         true};
    const QString wrongCopy = QStringLiteral("Märk rätt avd med ctrl+A och välj sedan ctrl+C");
    QStringList gameOnFirstLine = ChromeRace(1, ThreeHorses);
    // "Välj spel" moves to the first line, which gets the same answer as an empty text.
    gameOnFirstLine[0] = QStringLiteral("Välj spel");
    gameOnFirstLine[1] = QStringLiteral("Spel");
    QStringList noPool = ChromeRace(1, ThreeHorses);
    // Only "V4" is left after the marker, and it is no pool.
    noPool.removeAll(QStringLiteral("V65"));
    QStringList noHorses = ChromeRace(1, {});
    const std::pair<QString, QString> cases[] = {
        {QString(), wrongCopy},
        {Joined(gameOnFirstLine), wrongCopy},
        {Joined(noPool), QStringLiteral("Hittar inte V65/V64.")},
        {Joined(ChromeRace(2, ThreeHorses)), QStringLiteral("Fel avdelning.")},
        {Joined(noHorses), QStringLiteral("Ingen häst hittades i avd 1.")},
        {Joined(FirefoxRace(1, {})),
         QStringLiteral("Med Firefox får man anpassa startlistan till något annat än Enkel lista.")},
    };
    for (const auto& [text, message] : cases) {
        const StartListImport result = ImportStartList(text, 1, current);
        EXPECT_FALSE(result.accepted) << message.toStdString();
        EXPECT_EQ(result.message, message);
        EXPECT_EQ(result.state, current);
    }
}

// The inserted "V64" comes after "Välj spel" and before "V65"; the first pool line wins, so the
// game is v64.
TEST(StartListImport, FirstPoolLineAfterTheGameMarkerCounts)
{
    QStringList lines = ChromeRace(1, ThreeHorses);
    lines.insert(2, QStringLiteral("V64"));
    EXPECT_EQ(Import(lines, 1).state.gameType, QStringLiteral("v64"));
}

// A ten-horse list over a twelve-horse state: horses 11 and 12 keep their names but lose presence,
// streck text, streck and odds.
TEST(StartListImport, NewListClearsStreckAndOddsButKeepsOtherNames)
{
    // Twelve copies of one horse, numbered 1-12 by ChromeRace.
    const StartListState twelve = Import(ChromeRace(1, QList<Horse>(12, ThreeHorses[0])), 1).state;
    const StartListState ten = Import(ChromeRace(1, QList<Horse>(10, ThreeHorses[2])), 1, twelve).state;
    EXPECT_TRUE(ten.horses[10].present);
    EXPECT_FALSE(ten.horses[11].present);
    EXPECT_EQ(ten.horses[11].name, QStringLiteral("11 Alfa Boy"));
    EXPECT_TRUE(ten.horses[11].streckText.isEmpty());
    EXPECT_EQ(ten.horses[11].streck, 0);
    EXPECT_EQ(ten.horses[11].odds, 0);
}

// "4a" is no start number, so reading stops there: horses 4 and 5 are absent though their lines
// follow.
TEST(StartListImport, MissingStartNumberEndsTheChromeList)
{
    QStringList lines = ChromeRace(1, QList<Horse>(6, ThreeHorses[0]));
    lines[lines.indexOf(QStringLiteral("4"))] = QStringLiteral("4a");
    const StartListState s = Import(lines, 1).state;
    EXPECT_TRUE(s.horses[3].present);
    EXPECT_FALSE(s.horses[4].present);
    EXPECT_FALSE(s.horses[5].present);
}

TEST(StartListImport, EachRaceStopsAtTheNextRaceMarker)
{
    QStringList page = ChromeRace(1, QList<Horse>(2, ThreeHorses[0]));
    const QStringList second = ChromeRace(2, QList<Horse>(5, ThreeHorses[2]));
    // Index 4 of PageTop is the race marker, so mid(4) keeps race 2's marker and its five horses;
    // race 1 must still read two.
    page << second.mid(4);  // the next race's marker and its horses
    const StartListState s = Import(page, 1).state;
    EXPECT_TRUE(s.horses[2].present);
    EXPECT_FALSE(s.horses[3].present);

    QStringList firefox = FirefoxRace(1, QList<Horse>(2, ThreeHorses[0]));
    // The same in the Firefox layout: race 1 ends at race 2's marker.
    firefox << FirefoxRace(2, QList<Horse>(5, ThreeHorses[2])).mid(4);
    EXPECT_FALSE(Import(firefox, 1).state.horses[3].present);
}

// The horses are searched from the race marker found after the pool marker, not from an
// earlier line that reads the same (a menu above the game marker).
TEST(StartListImport, FirefoxHorsesAreSearchedFromTheRaceMarkerAfterThePool)
{
    const QList<Horse> menuHorse = {{QStringLiteral("Menyhäst"), QStringLiteral("Meny Kusk"),
                                     QStringLiteral("55,00%"), QStringLiteral("9,99")}};
    // Indexes 4-12: race 2's marker, the two header lines, the empty line and the menu horse's
    // five lines, all before the game marker.
    QStringList page = FirefoxRace(2, menuHorse).mid(4, 9);  // a marker of race 2 and a horse line
    page << FirefoxRace(2, ThreeHorses);
    const StartListImport result = Import(page, 2);
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.state.horses[1].name, QStringLiteral("1 Alfa Boy"));
    EXPECT_FALSE(result.state.horses[4].present);
}

TEST(StartListImport, NoMoreThanFifteenHorsesAreRead)
{
    const QList<Horse> twenty(20, ThreeHorses[0]);
    // Twenty horses in each layout; horse 15 must be present in both.
    for (const QStringList& lines : {ChromeRace(1, twenty), FirefoxRace(1, twenty)}) {
        const StartListImport result = Import(lines, 1);
        ASSERT_TRUE(result.accepted);
        EXPECT_TRUE(result.state.horses[15].present);
    }
}

// Every line break that a pasted page can hold ends a line: CR, LF, CR LF, the vertical tab, the
// form feed, NEL and Unicode's line and paragraph separators.
TEST(StartListImport, LineBreaksOfEveryKindRead)
{
    // The LF text is the reference that every other line break must reproduce.
    const QString lf = Joined(ChromeRace(1, ThreeHorses));
    const StartListState expected = ImportStartList(lf, 1, {}).state;
    ASSERT_EQ(expected.horses[3].streck, 88);
    const struct {
        const char* name;
        QString lineBreak;
    } breaks[] = {
        {"CR LF", QStringLiteral("\r\n")},
        {"CR", QStringLiteral("\r")},
        {"VT", QStringLiteral("\v")},
        {"FF", QStringLiteral("\f")},
        {"NEL", QString(QChar(0x85))},
        {"line separator", QString(QChar(0x2028))},
        {"paragraph separator", QString(QChar(0x2029))},
    };
    for (const auto& b : breaks) {
        QString text = lf;
        text.replace(QLatin1Char('\n'), b.lineBreak);
        EXPECT_EQ(ImportStartList(text, 1, {}).state, expected) << b.name;
    }
    // All of them in one page, line after line (a CR is never followed by the next line's LF).
    const QStringList lines = ChromeRace(1, ThreeHorses);
    QString mixed;
    for (qsizetype i = 0; i < lines.size(); ++i)
        mixed += lines[i] + (i % 8 == 0 ? QStringLiteral("\n") : breaks[i % 8 - 1].lineBreak);
    EXPECT_EQ(ImportStartList(mixed, 1, {}).state, expected);
}

TEST(StartListImport, LongLinesAreCutAndAreNoHarm)
{
    QStringList lines = ChromeRace(1, ThreeHorses);
    // A 100000-character name and a 100000-character line of '%' before the game marker. The name
    // is cut to 4096 characters, and the "1 " prefix makes 4098.
    lines[lines.indexOf(QStringLiteral("Alfa Boy"))] = QString(100000, QLatin1Char('A'));
    lines.insert(0, QString(100000, QLatin1Char('%')));
    const StartListImport result = Import(lines, 1);
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.state.horses[1].name.size(), 2 + 4096);
}

// Storing race 1 sets StartListLoaded but leaves StreckPresent 0; after races 1-6 are all stored
// it is 1.
TEST(StartListImport, StoringSetsStreckPresentByItsRule)
{
    ResetGlobals();
    StoreStartList(1, Import(ChromeRace(1, ThreeHorses), 1).state);
    EXPECT_EQ(StartListLoaded, 1);
    EXPECT_EQ(StreckPresent, 0);
    EXPECT_EQ(HorseNames[1][3], QStringLiteral("3 Gamma"));
    // The stored odds are the whole odds (3 from "3,45"), and "EJ" sets Scratched for horse 2.
    EXPECT_EQ(OddsValues[HorseIndex(1, 1)], 3);
    EXPECT_EQ(Scratched[HorseIndex(1, 2)], 1);
    for (int race = 2; race <= 6; ++race)
        StoreStartList(race, Import(ChromeRace(race, ThreeHorses), race).state);
    EXPECT_EQ(StreckPresent, 1);
    EXPECT_EQ(GameType.str(), QStringLiteral("v65"));
    // Reading race 4 back from the globals gives the state that was imported.
    EXPECT_EQ(CurrentStartListState(4), Import(ChromeRace(4, ThreeHorses), 4).state);
}

}  // namespace
