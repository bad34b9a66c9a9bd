/*
 * Checks the coupon-form printout and its settings file against the global state the program
 * keeps. A page is built in two steps: ScaleCouponForm turns page metrics and settings into a
 * scale, and LayOutTestCoupon or LayOutCouponForm use that scale to produce the texts and marked
 * cells of one page. PrintCouponForms sends such pages one by one to a RecordingCanvas. Settings
 * travel as a list of lines, written by CouponFormSettingsLines and read back by
 * ParseCouponFormSettings, or through a file by ReadCouponFormSettings and
 * WriteCouponFormSettings. Every test starts from ResetGlobals, since layout and printing read
 * RowStore, ReserveMode and CouponFormSettings.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "model/variabl.h"
#include "output/couponform.h"
#include "output/reserves.h"
#include "platform/textfile.h"
#include "support/coupons.h"
#include "support/wholefile.h"

namespace {

// Ten printer pixels a millimetre: the margins are 100 pixels, a column step 44.4, a row step
// 63.3.
const PageMetrics TenPerMm{2100, 2970, 210, 297};

// Layout, printing and the settings reader all work on globals, so SetUp resets them and no test
// sees coupons, reserves or settings left by another.
class CouponFormTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }

    // Gives the page's texts in the order the layout placed them, so one comparison checks every
    // text and its place in the sequence.
    static std::vector<QString> Texts(const CouponFormPage& page)
    {
        std::vector<QString> texts;
        for (const FormText& text : page.texts)
            texts.push_back(text.text);
        return texts;
    }
    // True when the page marks the cell at exactly this row and column; the search uses FormCell
    // equality, so both coordinates must match.
    static bool Has(const CouponFormPage& page, int row, int column)
    {
        return std::find(page.cells.begin(), page.cells.end(), FormCell{row, column}) != page.cells.end();
    }
};

// Each case changes one setting from the others and checks where cell (1, 5) lands. A width of
// 1700 instead of 1600 moves x from 322 to 336, and a rotation of 10 lifts y by one pixel. A side
// shift of 50 with a vertical shift of -50 moves x by 14 and y by -11.
TEST_F(CouponFormTest, PointTransform)
{
    struct Case {
        const char* what;
        int32 width, sideShift, verticalShift, rotation;
        int x, y;
    };
    const Case cases[] = {{"defaults", 1600, 0, 0, 0, 322, 163},
                          {"width 1700", 1700, 0, 0, 0, 336, 163},
                          {"rotation 10", 1600, 0, 0, 10, 322, 162},
                          {"shifts 50 and -50", 1600, 50, -50, 0, 336, 152}};
    for (const Case& c : cases) {
        TCouponFormSettings settings;
        settings.width = c.width;
        settings.sideShift = c.sideShift;
        settings.verticalShift = c.verticalShift;
        settings.rotation = c.rotation;
        // The settings enter both ScaleCouponForm and CouponFormCell, so the scale is rebuilt for
        // every case rather than shared.
        const FormPoint point = CouponFormCell(ScaleCouponForm(TenPerMm, settings), settings, 1, 5);
        EXPECT_EQ(point.x, c.x) << c.what;
        EXPECT_EQ(point.y, c.y) << c.what;
    }
}

// With these settings the test coupon ends in the text "Kup. 1". The old long kind with numbering
// instead puts "K 1" and "av 1" before the race counts and has no such last text.
TEST_F(CouponFormTest, TestCoupon)
{
    TCouponFormSettings settings;
    const CouponFormPage page = LayOutTestCoupon(ScaleCouponForm(TenPerMm, settings), settings);
    EXPECT_EQ(Texts(page), (std::vector<QString>{"6", "4", "4", "4", "4", "4", "6", "36864", "Kup. 1"}));
    EXPECT_TRUE(Has(page, 1, 0));   // race 1, number 5
    EXPECT_TRUE(Has(page, 6, 0));   // its reserve box on the new coupon
    EXPECT_TRUE(Has(page, 7, 27));  // race 7, reserve 12
    EXPECT_TRUE(Has(page, 9, 25));  // race 7's reserve order: 8 before 12

    settings.kind = CouponFormKind::OldLong;
    settings.numbering = true;
    const CouponFormPage oldLong = LayOutTestCoupon(ScaleCouponForm(TenPerMm, settings), settings);
    EXPECT_EQ(Texts(oldLong), (std::vector<QString>{"K 1", "av 1", "4", "4", "4", "4", "6", "36864"}));
    EXPECT_TRUE(Has(oldLong, 7, 0));  // reserve 5 one row lower on the old coupon
}

TEST_F(CouponFormTest, CouponMarksCountsAndReserves)
{
    // Horses 2, 3, 1, 4, 2, 1 a race; race 3 plays 14 of the 15.
    const int masks[RaceSlots] = {0b11, 0b111, (1 << 15) - 1 - (1 << 6), 0b1111, 0b11, 1, 1};
    // Coupon 1's mask for each race goes into RowStore[race][1]; race 7 holds only horse 1.
    for (int race = 1; race <= RaceSlots; ++race)
        RowStore[race][1] = masks[race - 1];
    // Clearing the group flag and keeping one coupon makes LayOutCouponForm read coupon 1 as a
    // kept coupon.
    GroupSystemBuilt = 0;
    KeepCoupons(1);
    ReserveMode = ReserveModeChosenOrder;
    TCouponFormSettings settings;
    settings.v6 = true;
    const CouponFormScale scale = ScaleCouponForm(TenPerMm, settings);
    const CouponFormPage page = LayOutCouponForm(scale, settings, 1);
    // One count per race for races 1 to 6, then the row count 2 x 3 x 14 x 4 x 2 x 1 = 672.
    EXPECT_EQ(Texts(page), (std::vector<QString>{"2", "3", "14", "4", "2", "1", "672"}));
    EXPECT_TRUE(Has(page, 10, 22));  // V6
    // Race 3 in chosen order: the scan ends at position 15 with the one free number, 7, and
    // no reserve-order box.
    EXPECT_TRUE(Has(page, 1 + 5, 8 + 2));
    EXPECT_FALSE(Has(page, 9, 9));
    EXPECT_FALSE(Has(page, 9, 10));
    EXPECT_TRUE(Has(page, 9, 1));  // race 1: reserves 3 and 4, the lower first

    // A row count below 100 stands half a column further right, below 10 once more.
    const int masks2[RaceSlots] = {0b11, 0b111, 1, 0b1111, 0b11, 1, 1};
    for (int race = 1; race <= RaceSlots; ++race)
        RowStore[race][1] = masks2[race - 1];
    // Race 3 now plays one horse, so the rows fall to 2 x 3 x 1 x 4 x 2 x 1 = 48. That is below
    // 100 but not below 10, so the text moves by one half-column shift: half of the 44.4-pixel
    // column step, checked as 22 pixels.
    const CouponFormPage small = LayOutCouponForm(scale, settings, 1);
    EXPECT_EQ(small.texts.back().text, QStringLiteral("48"));
    EXPECT_EQ(small.texts.back().at.x - page.texts.back().at.x, 22);

    // Fixed reserves 5 and 0: the box of 5, no reserve-order box.
    ReserveMode = ReserveModeFixed;
    FixedReserves[2][1] = 5;
    FixedReserves[2][2] = 0;
    // The scale built above is reused, since only globals changed.
    const CouponFormPage fixed = LayOutCouponForm(scale, settings, 1);
    EXPECT_TRUE(Has(fixed, 1 + 5, 4));
    EXPECT_FALSE(Has(fixed, 9, 5));
    EXPECT_FALSE(Has(fixed, 9, 6));
}

// Six one-horse coupons. Printing the range 3 to 5 gives one document of three pages, titled by
// SystemName, each page carrying its own coupon number.
TEST_F(CouponFormTest, PrintsTheRangeOnePageEach)
{
    KeepCoupons(6);
    for (int k = 1; k <= 6; ++k)
        for (int race = 1; race <= RaceSlots; ++race)
            RowStore[race][k] = 1;
    GroupSystemBuilt = 0;
    SystemName = "Lördag";
    TCouponFormSettings settings;
    settings.numbering = true;
    RecordingCanvas canvas(TenPerMm);
    EXPECT_EQ(PrintCouponForms(canvas, settings, 3, 5), QString());
    EXPECT_EQ(canvas.Titles(), QStringList{QStringLiteral("Lördag")});
    EXPECT_EQ(canvas.PageCount(0), 3);
    const QStringList texts = canvas.Texts(0);
    EXPECT_TRUE(texts.contains("Kup. 3") && texts.contains("Kup. 4") && texts.contains("Kup. 5"));
    EXPECT_EQ(canvas.Ops().front().penWidth, 10);

    // A reversed range returns the message text and, like a begin the canvas refuses, opens no
    // document. The count stays at the one document from the first print.
    EXPECT_EQ(PrintCouponForms(canvas, settings, 5, 3), QStringLiteral("     Kupongnumren??     "));
    canvas.FailNextBegin();
    EXPECT_EQ(PrintCouponForms(canvas, settings, 1, 1), QString());  // the canvas tells why
    EXPECT_EQ(canvas.DocumentCount(), 1);
    canvas.FailRunningDocument();
    EXPECT_EQ(PrintCouponForms(canvas, settings, 1, 1), QString());  // the canvas tells of it too

    // With the globals reset there is no system, and the reply is the no-system message rather
    // than an empty string.
    ResetGlobals();
    EXPECT_EQ(PrintCouponForms(canvas, settings, 1, 1), CouponFormNoSystemMessage);
}

// Settings with every field given here, written as 21 lines and parsed back over default settings,
// must compare equal.
TEST_F(CouponFormTest, SettingsFileRoundTrip)
{
    TCouponFormSettings settings;
    settings.topMargin = 0;
    settings.leftMargin = 35;
    settings.height = 600;
    settings.width = 1650;
    settings.strokeThickness = -3;
    settings.strokeLength = 55;
    settings.fillStake = false;
    settings.kind = CouponFormKind::OldShort;
    settings.font = PrintFont{QStringLiteral("Liberation Mono"), 12, true, false, true, false};
    settings.portrait = false;
    settings.storedNumber = 7;
    settings.sideShift = -20;
    settings.verticalShift = 30;
    settings.rotation = 4;
    settings.numbering = true;
    settings.v6 = true;
    const QStringList lines = CouponFormSettingsLines(settings);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(ParseCouponFormSettings(lines, TCouponFormSettings()), settings);

    // Through the file, whose name may be in any letter case.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // The file is written under an upper-case name. The reader still finds it, fills the global
    // CouponFormSettings, and returns an empty message on success.
    ASSERT_TRUE(WriteTextLines(folder + QStringLiteral("NINSTV75.KUP"), lines));
    EXPECT_EQ(ReadCouponFormSettings(folder), QString());
    EXPECT_EQ(CouponFormSettings, settings);
    // The nineteenth line of the file holds the rotation, so after writing the globals with
    // rotation -9 that line (list index 18) reads "-9".
    CouponFormSettings.rotation = -9;
    ASSERT_TRUE(WriteCouponFormSettings(folder));
    EXPECT_EQ(WholeFileLines(folder + QStringLiteral("NINSTV75.KUP"))->at(18), QStringLiteral("-9"));
}

TEST_F(CouponFormTest, SettingsFileReadingRules)
{
    QStringList lines = CouponFormSettingsLines(TCouponFormSettings());
    // Of the three changed lines, a width of 1800 is read as 1700 and the unknown kind word "NY"
    // keeps the kind of the start settings, OldLong. The word "portrait" is read as false.
    lines[3] = QStringLiteral("1800");
    lines[7] = QStringLiteral("NY");
    lines[10] = QStringLiteral("portrait");
    TCouponFormSettings start;
    start.kind = CouponFormKind::OldLong;
    const TCouponFormSettings read = *ParseCouponFormSettings(lines, start);
    EXPECT_EQ(read.width, 1700);
    EXPECT_EQ(read.kind, CouponFormKind::OldLong);
    EXPECT_FALSE(read.portrait);

    // Too few lines: what was read stays, the margins become 100 and the size 10.
    QStringList shortFile = lines.mid(0, 5);
    // Only the first five lines remain. The top margin read as 300 still ends at 100, while the
    // height 570 from the third line is kept. The point size becomes 10 though the start settings
    // held 14, and the stroke length, beyond the five lines, stays as in the start settings.
    shortFile[0] = QStringLiteral("300");
    shortFile[2] = QStringLiteral("570");
    start.font.pointSize = 14;
    const TCouponFormSettings partial = *ParseCouponFormSettings(shortFile, start);
    EXPECT_EQ(partial.topMargin, 100);
    EXPECT_EQ(partial.height, 570);
    EXPECT_EQ(partial.font.pointSize, 10);
    EXPECT_EQ(partial.strokeLength, start.strokeLength);
}

// A line that is not what its place holds refuses the whole file, however late it stands.
TEST_F(CouponFormTest, ALineOutOfPlaceRefusesTheSettingsFile)
{
    const struct {
        int line;
        QString text;
    } cases[] = {
        {1, QStringLiteral("tio")},         {6, QString()},
        {7, QStringLiteral("ja ja")},       {9, QString()},
        {9, QString(65, QLatin1Char('M'))}, {10, QStringLiteral("12pt")},
        {15, QStringLiteral("\x01")},       {19, QStringLiteral("4,5")},
        {21, QStringLiteral("Ja\x7f")},
    };
    for (const auto& c : cases) {
        // A fresh list per case changes one line only, so any refusal comes from that line.
        QStringList lines = CouponFormSettingsLines(TCouponFormSettings());
        lines[c.line - 1] = c.text;
        EXPECT_FALSE(ParseCouponFormSettings(lines, TCouponFormSettings())) << c.line;
    }
}

// A binary file, or one larger than any settings file, keeps the settings in use and says so.
TEST_F(CouponFormTest, AFileThatIsNoSettingsFileChangesNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QByteArray binary;
    // 400 bytes stepping by 29, which is odd and so runs through every value below 256, make the
    // binary file.
    for (int i = 0; i < 400; ++i)
        binary += static_cast<char>((i * 29 + 11) % 256);
    // The large file is a whole valid settings text followed by 5000 newlines, so only its size
    // rules it out.
    QByteArray large =
        EncodeWindows1252(CouponFormSettingsLines(TCouponFormSettings()).join(QStringLiteral("\r\n")));
    large += QByteArray(5000, '\n');
    // Rotation is set away from what the reset left, so a read that reset or applied settings
    // would show in the comparison.
    CouponFormSettings.rotation = 5;
    const TCouponFormSettings before = CouponFormSettings;
    for (const QByteArray& bytes : {binary, large}) {
        // Both files use a mixed-case name, and the message repeats that name as written.
        ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("ninstV75.kup"), bytes));
        EXPECT_EQ(ReadCouponFormSettings(folder),
                  QStringLiteral("Filen ninstV75.kup är ingen inställningsfil och lästes inte in. "
                                 "Inställningarna är oförändrade."));
        EXPECT_EQ(CouponFormSettings, before);
    }
}

}  // namespace
