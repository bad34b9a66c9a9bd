#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "conditions/pointsedit.h"
#include "conditions/pointsfile.h"
#include "model/variabl.h"
#include "platform/filenames.h"
#include "platform/textfile.h"
#include "support/wholefile.h"

namespace {

// Each test starts from ResetGlobals, so condition 1 holds the defaults that DefaultLines and the
// byte test rely on.
class PointsFile : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }

    // Condition 3 with points, bounds, switches, modes and a name of its own.
    static void FillConditionThree()
    {
        // (r * 7 + h * 3) % 101 keeps every point in 0–100 and makes neighbouring cells differ;
        // for example r=1, h=1 gives 10 and r=2, h=1 gives 17.
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][3] = static_cast<byte>((r * 7 + h * 3) % 101);
        CondSumMax[3] = 420;
        CondSumMin[3] = 35;
        // Non-default product bounds, so the round trip shows that they travel through the file as
        // doubles.
        CondProdMaxReal[3] = 5.0e9;
        CondProdMinReal[3] = 2500;
        CondSumActive[3] = 1;
        CondProdMode[3] = 0;
        // A name with Swedish letters, so the round trip also covers the name's text encoding.
        PointsCondNames[3] = QStringLiteral("Tränarnas bästa");
    }

    // Condition 1 after a reset, as file lines; tests change copies of these lines.
    static QStringList DefaultLines() { return PointsFileLines(PointsFileContentOf(1)); }
};

TEST_F(PointsFile, DefaultConditionIsWrittenAsTheseBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.str"));
    ASSERT_TRUE(WriteTextLines(path, DefaultLines()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray expected = QByteArray("0\r\n").repeated(105);
    expected += "700\r\n0\r\n100000000000000\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n";
    EXPECT_EQ(file.readAll(), expected);
}

// Writes condition 3 to a file and reads it into condition 12, so every stored field must come
// from the file and not from the source slot.
TEST_F(PointsFile, RoundTripIntoAnotherConditionKeepsItsProductBounds)
{
    FillConditionThree();
    // These are set before the store and checked unchanged after it, showing that
    // StorePointsFileContent leaves them alone.
    CondProdMaxMantissa[12] = 77;
    CondProdMaxExp[12] = 6;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v3.str"));
    ASSERT_TRUE(WriteTextLines(path, PointsFileLines(PointsFileContentOf(3))));

    const auto read = ParsePointsFile(*WholeFileLines(path));
    ASSERT_TRUE(read.has_value());
    // True here because the point rows of condition 12 change; see
    // OnlyChangesOfTheRowsAskForAReset.
    EXPECT_TRUE(StorePointsFileContent(12, *read));
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            EXPECT_EQ(CondPoints[r][h][12], CondPoints[r][h][3]) << r << "/" << h;
    EXPECT_EQ(PointsCondNames[12].str(), QStringLiteral("Tränarnas bästa"));
    EXPECT_EQ(CondSumMax[12], 420);
    EXPECT_EQ(CondSumMin[12], 35);
    EXPECT_EQ(CondSumActive[12], 1);
    EXPECT_EQ(CondProdMode[12], 0);
    EXPECT_EQ(CondProdMaxReal[12], 5.0e9);
    EXPECT_EQ(CondProdMinReal[12], 2500);
    EXPECT_EQ(CondProdMaxMantissa[12], 77);
    EXPECT_EQ(CondProdMaxExp[12], 6);
    EXPECT_EQ(ActivePointsCondCount, 2);  // 3 and 12
}

// Each case breaks one line of otherwise valid default lines, and any single bad line must make
// the whole parse return nullopt. Together the cases show that points are plain integers with no
// blanks or decimals, product lines reject '.' as a decimal sign, and flag and mode lines must be
// integers that fit.
TEST_F(PointsFile, BadFilesAreRefusedWhole)
{
    const QStringList good = DefaultLines();
    struct Case {
        const char* what;
        int line;  // 1-based; 0 = cut the file to 113 lines
        const char* text;
    };
    const Case cases[] = {
        {"too short", 0, ""},          {"point above a byte", 5, "300"},      {"negative point", 105, "-1"},
        {"point with blank", 1, "1 "}, {"decimal point", 50, "1,5"},          {"empty point", 20, ""},
        {"sum bound text", 106, "x"},  {"product with point", 108, "1.5"},    {"empty product", 109, ""},
        {"flag text", 110, "ja"},      {"mode overflow", 113, "99999999999"},
    };
    for (const Case& c : cases) {
        QStringList lines = good;
        // Dropping the last line leaves 113 lines, one short of the name line.
        if (c.line == 0)
            lines.removeLast();
        else
            lines[c.line - 1] = QString::fromUtf8(c.text);
        EXPECT_FALSE(ParsePointsFile(lines).has_value()) << c.what;
    }
}

TEST_F(PointsFile, ReadsWhatTheFormatAllows)
{
    QStringList lines = DefaultLines();
    lines[0] = QStringLiteral("255");
    lines[1] = QStringLiteral("100");
    lines[107] = QStringLiteral("2,5E3");
    lines[113] = QString(45, QLatin1Char('n'));
    lines << QStringLiteral("rad 115 räknas inte");
    const auto read = ParsePointsFile(lines);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->points[1], 255);
    EXPECT_EQ(read->points[2], 100);
    EXPECT_EQ(read->prodMax, 2500.0);
    EXPECT_EQ(read->name.size(), 40);

    // Stored as the window keeps it: a point above 100 is 100, never its low byte.
    StorePointsFileContent(4, *read);
    EXPECT_EQ(CondPoints[1][1][4], 100);
}

// Storing clamps the sum bounds (99999 becomes 700 and -5 becomes 0) but keeps the product bounds
// as doubles, so writing them back reproduces the text read, even for the largest double.
TEST_F(PointsFile, StoredAsTheWindowShowsAndWrittenBackAsRead)
{
    QStringList lines = DefaultLines();
    lines[105] = QStringLiteral("99999");  // upper sum bound
    lines[106] = QStringLiteral("-5");
    lines[107] = QStringLiteral("1,7976931348623157E308");  // the largest double
    lines[108] = QStringLiteral("0,1");
    const auto read = ParsePointsFile(lines);
    ASSERT_TRUE(read.has_value());
    StorePointsFileContent(4, *read);
    EXPECT_EQ(CondSumMax[4], 700);
    EXPECT_EQ(CondSumMin[4], 0);
    const QStringList written = PointsFileLines(PointsFileContentOf(4));
    EXPECT_EQ(written[107], lines[107]);
    EXPECT_EQ(written[108], lines[108]);
    const auto again = ParsePointsFile(written);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->prodMax, read->prodMax);

    // A name keeps only what the code page holds, as the file will.
    PointsFileContent named = *read;
    named.name = QStringLiteral("Ω bäst €");
    StorePointsFileContent(4, named);
    EXPECT_EQ(PointsCondNames[4].str(), QStringLiteral("? bäst €"));
}

// The same content with CRLF or LF endings must parse alike; the two results are compared through
// their regenerated lines.
TEST_F(PointsFile, LfLinesReadLikeCrLf)
{
    const QByteArray crlf =
        QByteArray("7\r\n").repeated(105) + "1\r\n2\r\n3\r\n4\r\n1\r\n0\r\n0\r\n1\r\nnamn\r\n";
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    const auto a = ParsePointsFile(TextFileLines(crlf));
    const auto b = ParsePointsFile(TextFileLines(lf));
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(PointsFileLines(*a), PointsFileLines(*b));
}

// Changing only the name or a product bound returns false; changing sumMode returns true, the
// signal that stored rows need a reset.
TEST_F(PointsFile, OnlyChangesOfTheRowsAskForAReset)
{
    PointsFileContent content = PointsFileContentOf(2);
    content.name = QStringLiteral("bara namnet");
    content.prodMax = 12;
    EXPECT_FALSE(StorePointsFileContent(2, content));
    content.sumMode = 0;
    EXPECT_TRUE(StorePointsFileContent(2, content));
    // A flag or mode other than 1 is stored as the window shows it: off / "Ta bort".
    content.sumActive = 5;
    content.prodMode = 7;
    StorePointsFileContent(2, content);
    EXPECT_EQ(CondSumActive[2], 0);
    EXPECT_EQ(CondProdMode[2], 0);
}

// WithExtension swaps or appends ".str", and the dot in the folder "a.b" is not taken as an
// extension.
TEST_F(PointsFile, ExtensionIsStrInTheCaseChosen)
{
    EXPECT_EQ(WithExtension(QStringLiteral("/a.b/villkor.txt"), PointsFileExtension),
              QStringLiteral("/a.b/villkor.str"));
    EXPECT_EQ(WithExtension(QStringLiteral("/a.b/villkor"), PointsFileExtension),
              QStringLiteral("/a.b/villkor.str"));
    // ".str" in another letter case names another file: the name is kept as chosen.
    EXPECT_EQ(WithExtension(QStringLiteral("v.STR"), PointsFileExtension), QStringLiteral("v.STR"));
    EXPECT_EQ(WithExtension(QStringLiteral("/a.b/v.Str"), PointsFileExtension), QStringLiteral("/a.b/v.Str"));
}

}  // namespace
