/*
 * Converts the program's system tables to and from the line-based system file. StageCurrentSystem
 * copies the tables into a StagedSystem, SystemFileBytes writes that record under the newest tag,
 * ParseSystemFile reads a file into a fresh record, and ApplyStagedSystem stores a record back
 * into the tables. One set of Walk templates gives the section order for both directions:
 * FileWriter appends each value as a CR LF line, while FileReader takes one line per call and
 * stops at the first bad line. The first line's tag sets the version and the optional-run flags on
 * the staged record, and those flags then steer the walk. A parse starts from SetParseDefaults and
 * must pass WholeFileAgrees; a version-1 file then also gets derived condition settings before it
 * is returned.
 */
#include "sysfile/systemfileformat.h"

#include <QByteArrayView>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "conditions/pointsedit.h"
#include "conditions/startnrconditions.h"
#include "platform/linebreaks.h"
#include "platform/textfile.h"

namespace {

// Upper bound that ApplyStreckAndPayout clamps both payout limits to on load; the reader itself
// takes any 32-bit value for them.
constexpr int32 PayoutLimit = 100000000;
// Largest row count that section 39 may state; a larger count refuses the file before the row
// vector is sized or any row is read.
constexpr int32 MaxSingleRows = 99999;
constexpr int LimitEditLength = 3;  // E1L ... E3H hold at most three characters

// ---- The tags and what each says about the layout ----

struct TagLayout {
    // Compared byte for byte with at most the first ten bytes of the file's first line.
    const char* tag;
    int version;
    bool singleRows;
    bool streckSections;  // sections 2 and 3
    bool payoutSections;  // sections 4 to 6
};

// Eleven tags with versions 1, 4, 5 and 7, and every tag ending in "mr" sets singleRows. Only the
// v7b and v7c tags carry the streck sections, and only v7c carries the payout sections as well.
const TagLayout AcceptedTags[] = {
    {"V64", 1, false, false, false},       {"V64 v4 mr", 4, true, false, false},
    {"V64 v4 ur", 4, false, false, false}, {"V64 v5 mr", 5, true, false, false},
    {"V64 v5 ur", 5, false, false, false}, {"V64 v7 mr", 7, true, false, false},
    {"V64 v7 ur", 7, false, false, false}, {"V64 v7b mr", 7, true, true, false},
    {"V64 v7b ur", 7, false, true, false}, {"V64 v7c mr", 7, true, true, true},
    {"V64 v7c ur", 7, false, true, true},
};

const char* NewestTag(bool singleRows)
{
    // Always a v7c tag, so the record written must be version 7 with both optional runs;
    // SystemFileBytes forces those flags before the walk.
    return singleRows ? "V64 v7c mr" : "V64 v7c ur";
}

// Exact match on the cut first line: "V64 v7c mrX" still names "V64 v7c mr" because only ten bytes
// are compared, but "V64 v7c m" matches nothing. No match gives nullptr, and the parse is then
// refused.
const TagLayout* LayoutOfTag(QByteArrayView firstTen)
{
    for (const TagLayout& layout : AcceptedTags)
        if (firstTen == QByteArrayView(layout.tag))
            return &layout;
    return nullptr;
}

// Which optional runs of sections a file of the staged layout holds.
bool HasStreckSections(const StagedSystem& s)
{
    // Streck and payout runs need both version 7 and the tag's own flag. For example, "V64 v7b ur"
    // holds sections 2 and 3 but not 4 to 6, and a version-5 file holds neither.
    return s.version == 7 && s.streckSections;
}
bool HasPayoutSections(const StagedSystem& s)
{
    return s.version == 7 && s.payoutSections;
}
// Of the accepted versions, only 1 lacks section 31.
bool HasNumberRuleSettings(const StagedSystem& s)  // section 31
{
    return s.version >= 4;
}
// True for versions 5 and 7 and false for 1 and 4; the round sections below follow the same rule.
bool HasPairRules(const StagedSystem& s)  // section 32
{
    return s.version >= 5;
}
bool HasRoundSections(const StagedSystem& s)  // sections 33 to 38
{
    return s.version >= 5;
}
// True for versions 4, 5 and 7.
bool HasGroupSections(const StagedSystem& s)  // sections 40 to 42
{
    return s.version >= 4;
}

QString GroupMemberWord(bool member, int group, int c)
{
    // Builds the section-40 word: group 2 and condition 13 give "a213" for a member and "b213"
    // otherwise.
    return QStringLiteral("%1%2%3").arg(member ? QLatin1Char('a') : QLatin1Char('b')).arg(group).arg(c);
}

QString GroupActiveWord(bool active, int group)
{
    // Group 3 gives "3 aktiv" or "3 ej aktiv", exactly as the reader compares them.
    return QString::number(group) + (active ? QStringLiteral(" aktiv") : QStringLiteral(" ej aktiv"));
}

// The last row of ABClista that the file holds: one less than the rows with a first cell.
int32 LastAbcdListRow(const QString (&cells)[CompositionCount + 1][3])
{
    // Counts filled first cells anywhere in the table, not only leading ones. Three filled rows
    // give 2 and none give -1, which is the low bound that section 14's count line allows.
    int32 filled = 0;
    for (const auto& row : cells)
        if (!row[0].isEmpty())
            ++filled;
    return filled - 1;
}

// ---- Writing ----

class FileWriter {
public:
    // Lets the walks use if constexpr to store a parsed word back into an integer field; that
    // store must not be compiled for the writer, where s is const.
    static constexpr bool Reading = false;

    explicit FileWriter(QByteArray& out) : out_(out) {}
    // Writing never fails, so every loop guarded by io.Ok() runs to its end.
    bool Ok() const { return true; }

    // The range arguments are ignored; ranges are only enforced when reading.
    void Int(const int32& value, int32 = 0, int32 = 0) { Number(value); }
    void Byte(const byte& value) { Number(value); }
    void Byte(const byte& value, int32, int32) { Byte(value); }
    template <typename T>
    void Flag01(const T& value)
    {
        Number(value);
    }
    // The capacity is ignored when writing. The text is put on one line and encoded as
    // Windows-1252, which is the encoding the reader decodes.
    void Text(const QString& text, int = 0) { Line(EncodeWindows1252(OnOneLine(text))); }
    // An empty text is written as its marker.
    void MarkedText(const QString& text, const char* marker, int = 0)
    {
        // A text that equals its marker is written as it stands, and the reader then turns it into
        // empty text as well.
        if (text.isEmpty())
            Line(marker);
        else
            Text(text);
    }
    // A line that carries no value.
    void Pass(const char* written) { Line(written); }
    // A yes/no state; the reader tests for yes (or, with testsNo, for no).
    void Word(const bool& state, const QString& yes, const QString& no, bool = false)
    {
        // Written as Latin-1 while the reader decodes Windows-1252; every word the walks pass is
        // plain ASCII, so the two agree.
        Line((state ? yes : no).toLatin1());
    }
    // The staging has already sized the vector, so writing leaves it alone.
    template <typename Row>
    void Resize(const std::vector<Row>&, int32)
    {
    }

private:
    void Number(int32 value)
    {
        // The 16-byte buffer holds the longest int32, "-2147483648" with eleven characters; each
        // number is followed by CR LF.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, end - digits);
        out_.append("\r\n", 2);
    }
    void Line(const QByteArray& bytes)
    {
        out_.append(bytes);
        out_.append("\r\n", 2);
    }

    // The array the writer appends to; it must outlive the writer.
    QByteArray& out_;
};

// ---- Reading ----

// Walks the lines of a file; the first fault (an early end, a line that is not a whole
// number where one belongs, a value outside its range) refuses the file, after which every
// read does nothing.
class FileReader {
public:
    static constexpr bool Reading = true;

    // Keeps a pointer into bytes without copying, so the array must stay alive and unchanged while
    // the reader is in use.
    explicit FileReader(const QByteArray& bytes) : data_(bytes.constData()), size_(bytes.size()) {}
    bool Ok() const { return ok_; }

    // The next line; false (and the file refused) when there is none.
    bool NextLine(QByteArrayView& line)
    {
        // Once refused, every later read returns at once and leaves its target as it was.
        if (!ok_)
            return false;
        // Running out of lines refuses the file, so a file cut short fails at its first missing
        // line.
        if (pos_ >= size_)
            return Refuse();
        qsizetype end = pos_;
        // A line runs up to the first CR or LF, or to the end of the data; the last line needs no
        // line end.
        while (end < size_ && data_[end] != '\r' && data_[end] != '\n')
            ++end;
        line = QByteArrayView(data_ + pos_, end - pos_);
        pos_ = end;
        // Skips one line end: CR LF, a lone LF or a lone CR. "5\r\n7" gives "5" then "7"; "5\n\n7"
        // gives "5", an empty line, then "7", and that empty line refuses a number read.
        if (pos_ < size_ && data_[pos_] == '\r')
            ++pos_;
        if (pos_ < size_ && data_[pos_] == '\n' && (pos_ == end || data_[end] == '\r'))
            ++pos_;
        return true;
    }

    // Any 32-bit value is accepted.
    void Int(int32& value) { ReadNumber(value, INT32_MIN, INT32_MAX); }
    void Int(int32& value, int32 low, int32 high) { ReadNumber(value, low, high); }
    // A byte keeps the low eight bits of the number.
    void Byte(byte& value)
    {
        int32 number = 0;
        // The full number must fit in 32 bits; a line of 300 is then stored as 44.
        if (ReadNumber(number, INT32_MIN, INT32_MAX))
            value = static_cast<byte>(number);
    }
    // The range is checked on the whole number before it is cut to eight bits, so a range of 0 to
    // StartNumbers rejects 256 rather than reading it as 0.
    void Byte(byte& value, int32 low, int32 high)
    {
        int32 number = 0;
        if (ReadNumber(number, low, high))
            value = static_cast<byte>(number);
    }
    // A flag that decides how many lines follow: 0 or 1, nothing else.
    template <typename T>
    void Flag01(T& value)
    {
        // A line of 2 or -1 refuses the file. Such flags decide which blocks follow, so a stray
        // value would shift every later line.
        int32 number = 0;
        if (ReadNumber(number, 0, 1))
            value = static_cast<T>(number);
    }
    void Text(QString& text, int capacity = 0)
    {
        QByteArrayView line;
        // Only a missing line refuses the file; any content is accepted.
        if (!NextLine(line))
            return;
        text = DecodeWindows1252(line.toByteArray());
        // A positive capacity cuts the decoded text to that many characters: with capacity 3,
        // "1000" becomes "100".
        if (capacity > 0)
            text.truncate(capacity);
    }
    void MarkedText(QString& text, const char* marker, int capacity = 0)
    {
        Text(text, capacity);
        // The marker is compared after the cut to capacity.
        if (text == QLatin1String(marker))
            text.clear();
    }
    void Pass(const char*)
    {
        QByteArrayView line;
        // The line's content is not checked; only its presence is required.
        NextLine(line);
    }
    // Exactly the tested word is its state; any other line the other one.
    void Word(bool& state, const QString& yes, const QString& no, bool testsNo = false)
    {
        QString line;
        Text(line);
        // With testsNo false, the state is true only for exactly the yes word. With testsNo true,
        // it is true for anything but exactly the no word, so a damaged line there reads as yes.
        state = testsNo ? line != no : line == yes;
    }
    template <typename Row>
    void Resize(std::vector<Row>& rows, int32 count)
    {
        // Resizes only while the file is still accepted; the count has already been range-checked,
        // for example against MaxSingleRows.
        if (ok_)
            rows.resize(static_cast<std::size_t>(count));
    }

private:
    bool Refuse()
    {
        // Failure is sticky: nothing sets ok_ back, and returning false lets callers return this
        // call's result directly.
        ok_ = false;
        return false;
    }

    // A whole number: an optional "-" and decimal digits, within 32 bits and within
    // [low, high] as written.
    bool ReadNumber(int32& value, int32 low, int32 high)
    {
        QByteArrayView line;
        if (!NextLine(line))
            return false;
        // Trace: "-" alone, an empty line, "+5" and " 5" all refuse the file; "007" reads as 7 and
        // "-0" reads as 0.
        qsizetype i = 0;
        const bool negative = !line.isEmpty() && line[0] == '-';
        if (negative)
            ++i;
        if (i == line.size())
            return Refuse();
        std::int64_t magnitude = 0;
        for (; i < line.size(); ++i) {
            const char c = line[i];
            if (c < '0' || c > '9')
                return Refuse();
            magnitude = magnitude * 10 + (c - '0');
            // Stops long digit strings early. The limit lets 2^31 through so that "-2147483648"
            // can be read, while "2147483648" passes here and is then refused by the range test,
            // since high is at most INT32_MAX.
            if (magnitude > std::int64_t{INT32_MAX} + 1)
                return Refuse();
        }
        const std::int64_t number = negative ? -magnitude : magnitude;
        // Compared in 64 bits, so the bounds apply before any narrowing.
        if (number < low || number > high)
            return Refuse();
        value = static_cast<int32>(number);
        return true;
    }

    const char* data_;
    qsizetype size_;
    // Offset of the next unread byte; NextLine moves it past each line and its line end.
    qsizetype pos_ = 0;
    // Cleared by Refuse and never set again.
    bool ok_ = true;
};

// ---- The layout, section by section, for both directions ----
// S is StagedSystem when reading and const StagedSystem when writing; every count and flag
// line that decides what follows is read before it is used, so one walk serves both.

template <typename Io, typename S>
void WalkStreck(Io& io, S& s)  // sections 2, 3
{
    // For each race slot and start number, the value line comes before the text line; then one
    // percentage follows per horse index from 1 to HorseCount.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n) {
            io.Int(s.streckValues[HorseIndex(r, n)]);
            io.Text(s.streckTexts[r][n]);
        }
    for (int i = 1; i <= HorseCount; ++i)
        io.Int(s.unreducedPercent[i]);
}

// Four lines: a marker line that the reader skips unread, the two payout limits, and the active
// word.
template <typename Io, typename S>
void WalkPayout(Io& io, S& s)  // sections 4 to 6
{
    io.Pass("Synlig utd");
    io.Int(s.payoutMin);
    io.Int(s.payoutMax);
    io.Word(s.payoutActive, QStringLiteral("Aktiv"), QStringLiteral("Ej aktiv"));
}

template <typename Io, typename S>
void WalkSystemHead(Io& io, S& s)  // sections 7 to 10
{
    // Name and date use the markers NN and DD for empty texts and are cut to 50 characters.
    io.MarkedText(s.systemName, "NN", 50);
    io.MarkedText(s.systemDate, "DD", 50);
    io.Word(s.couponsBuilt, QStringLiteral("Systemfinns"), QStringLiteral("Systemfinnsej"));
    io.Byte(s.groupSystemBuilt);
    // The range 0 to MaxCoupons bounds the couponKept vector sized in section 15; the kept count
    // has the same range.
    io.Int(s.couponCount, 0, MaxCoupons);
    io.Int(s.unreducedRowCount);
    io.Int(s.rowsKept);
    io.Int(s.rowsAfterGroupConditions);
    io.Int(s.rowsAccepted);
    io.Int(s.keptCouponCount, 0, MaxCoupons);
    io.Byte(s.nejCount);
}

// Row 0 holds the group codes of the horses (index 0 belongs to no horse), rows 1-4 the
// groups: index 0 the size, index h the membership of horse h.
template <typename Io, typename S>
void WalkMarks(Io& io, S& s)  // section 11
{
    // Each race has (GroupCount + 1) × (StartNumbers + 1) lines. Group codes are limited to 0 to
    // GroupCount because RaceMarksAgree counts them in an array of that size, and group sizes to 0
    // to StartNumbers; membership bytes and index 0 of row 0 take any number.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int row = 0; row <= GroupCount; ++row)
            for (int h = 0; h <= StartNumbers; ++h) {
                if (row == 0 && h > 0)
                    io.Byte(s.horseGroups[r][row][h], 0, GroupCount);
                else if (row > 0 && h == 0)
                    io.Byte(s.horseGroups[r][row][h], 0, StartNumbers);
                else
                    io.Byte(s.horseGroups[r][row][h]);
            }
}

template <typename Io, typename S>
void WalkWinnerCountsAndCompositions(Io& io, S& s)  // sections 12, 13
{
    // Eight rows of allowed and locked counts, interleaved per group; then five runs of
    // CompositionCount entries, the last with values limited to 0 to CompositionCount.
    for (int n = 0; n < 8; ++n)
        for (int g = 1; g <= GroupCount; ++g) {
            io.Byte(s.winnerCountAllowed[n][g]);
            io.Byte(s.winnerCountLocked[n][g]);
        }
    for (int c = 1; c <= CompositionCount; ++c)
        io.Byte(s.compositionNej[c]);
    for (int c = 1; c <= CompositionCount; ++c)
        io.Int(s.compositionRowsSaved[c]);
    for (int c = 1; c <= CompositionCount; ++c)
        io.Int(s.compositionRowsAll[c]);
    for (int c = 1; c <= CompositionCount; ++c)
        io.Int(s.compositionRowsKept[c]);
    for (int row = 1; row <= CompositionCount; ++row)
        io.Byte(s.compositionOfListRow[row], 0, CompositionCount);
}

template <typename Io, typename S>
void WalkAbcdListAndCoupons(Io& io, S& s)  // sections 14, 15
{
    // When writing, last comes from the cells; when reading, this computed value is replaced by
    // the file's line. For example, a line of 2 is followed by three rows of three texts.
    int32 last = LastAbcdListRow(s.abcdListCells);
    io.Int(last, -1, CompositionCount);
    for (int row = 0; row <= last && io.Ok(); ++row)
        for (int column = 0; column < 3; ++column)
            io.Text(s.abcdListCells[row][column]);
    // The coupon flags follow only when section 7's count is above 0.
    if (s.couponCount <= 0)
        return;
    // Size couponCount + 1, so that entry k is coupon k and entry 0 stays unused.
    io.Resize(s.couponKept, s.couponCount + 1);
    for (int k = 1; k <= s.couponCount && io.Ok(); ++k)
        io.Byte(s.couponKept[k]);
}

// For c = 0 the unreachable flag does not exist: its line is a filler.
template <typename Io, typename S>
void WalkGroupConditions(Io& io, S& s)  // sections 16, 17
{
    // 8 × 5 × (ConditionCount + 1) cells; then, for each k and c, a forbidden-hit byte followed by
    // an unreachable byte or the filler.
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 5; ++g)
            for (int c = 0; c <= ConditionCount; ++c)
                io.Byte(s.groupCondCells[r][g][c]);
    for (int k = 0; k < 8; ++k)
        for (int c = 0; c <= ConditionCount; ++c) {
            io.Byte(s.groupCondForbiddenHits[k][c]);
            if (c == 0)
                io.Pass("0");
            else
                io.Byte(s.groupCondUnreachableHits[k][c]);
        }
}

template <typename Io, typename S>
void WalkReserves(Io& io, S& s)  // sections 18 to 20
{
    io.Byte(s.reserveMode);
    for (int r = 1; r <= RaceSlots; ++r) {
        // The word goes through a local bool because the field is an integer; the if constexpr
        // keeps the store out of the writer, where s is const.
        bool reset = s.reserveOrderReset[r] == 1;
        io.Word(reset, QStringLiteral("Ja"), QStringLiteral("Nej"));
        if constexpr (Io::Reading)
            s.reserveOrderReset[r] = reset ? 1 : 0;
    }
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int n = 1; n <= StartNumbers; ++n) {
            // Label slots must lie in 1 to StartNumbers, and orders and fixed reserves in 0 to
            // StartNumbers.
            io.Byte(s.reserveLabelSlot[r][n], 1, StartNumbers);
            io.Byte(s.reserveDefaultOrder[r][n], 0, StartNumbers);
            io.Byte(s.reserveOrder[r][n], 0, StartNumbers);
        }
        io.Byte(s.fixedReserves[r][1], 0, StartNumbers);
        io.Byte(s.fixedReserves[r][2], 0, StartNumbers);
    }
}

template <typename Io, typename S>
void WalkPricesAndSwitches(Io& io, S& s)  // sections 22, 23
{
    // The three captions appear only when section 9 said coupons exist; that word has already been
    // read by the time this test runs.
    if (s.couponsBuilt)
        for (auto& caption : s.priceCaptions)
            io.Text(caption);
    io.Word(s.switchStartNumbers, QStringLiteral("JA"), QStringLiteral("NEJ"));
    io.Word(s.switchPoints, QStringLiteral("JA"), QStringLiteral("NEJ"));
    io.Word(s.switchOtherNumbers, QStringLiteral("JA"), QStringLiteral("NEJ"));
}

template <typename Io, typename S>
void WalkStartNrConditions(Io& io, S& s)  // sections 24, 25
{
    // A count of 0 ends the section after its first line, and the used flags, marks and counts
    // then keep their start values.
    io.Int(s.startNrCondUsedCount, 0, ConditionCount);
    if (s.startNrCondUsedCount <= 0)
        return;
    for (int c = 1; c <= ConditionCount; ++c)
        io.Flag01(s.startNrCondUsed[c]);
    // Each used condition has 8 forbidden counts, 8 unreachable counts and 8 × (StartNumbers + 1)
    // marks; unused conditions have no lines. The io.Ok() guard stops the loop once the file is
    // refused.
    for (int c = 1; c <= ConditionCount && io.Ok(); ++c) {
        if (s.startNrCondUsed[c] != 1)
            continue;
        for (int k = 0; k < 8; ++k)
            io.Byte(s.startNrCondForbiddenCounts[k][c]);
        for (int k = 0; k < 8; ++k)
            io.Byte(s.startNrCondUnreachableCounts[k][c]);
        for (int r = 0; r < 8; ++r)
            for (int n = 0; n <= StartNumbers; ++n)
                io.Byte(s.startNrCondMarks[r][n][c]);
    }
}

template <typename Io, typename S>
void WalkPointsBlock(Io& io, S& s, int c)
{
    // Sum maximum, sum minimum, then one points byte per race slot and start number.
    io.Int(s.condSumMax[c]);
    io.Int(s.condSumMin[c]);
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            io.Byte(s.condPoints[r][n][c]);
}

template <typename Io, typename S>
void WalkPointsConditions(Io& io, S& s)  // section 26
{
    // The newer layout: the count as an unbounded byte, one active int per condition, then used
    // flags that decide which blocks follow. When writing, the used flags come from
    // PointsConditionUsed.
    io.Byte(s.activePointsCondCount);
    for (int c = 1; c <= ConditionCount; ++c)
        io.Int(s.condActive[c]);
    for (int c = 1; c <= ConditionCount; ++c)
        io.Flag01(s.pointsCondUsed[c]);
    for (int c = 1; c <= ConditionCount && io.Ok(); ++c)
        if (s.pointsCondUsed[c] == 1)
            WalkPointsBlock(io, s, c);
}

// The first layout: blocks follow the active flags, and only when the count is above 0.
void ReadFirstLayoutPointsConditions(FileReader& io, StagedSystem& s)  // section 26, "V64"
{
    // Reading only. Version 1 has no used flags, so its active flags steer the blocks and
    // pointsCondUsed stays as the parse started. A count of 0 means no flags and no blocks follow.
    io.Byte(s.activePointsCondCount, 0, ConditionCount);
    if (s.activePointsCondCount == 0)
        return;
    for (int c = 1; c <= ConditionCount; ++c)
        io.Flag01(s.condActive[c]);
    for (int c = 1; c <= ConditionCount && io.Ok(); ++c)
        if (s.condActive[c] == 1)
            WalkPointsBlock(io, s, c);
}

template <typename Io, typename S>
void WalkNumberConditions(Io& io, S& s)  // sections 27 to 30
{
    // Eight forbidden flags per start number, then the set-condition marks, four values per set
    // condition, and finally the count, which may not exceed NrSetCondCount_.
    for (int n = 1; n <= StartNumbers; ++n)
        for (int k = 0; k < 8; ++k)
            io.Byte(s.nrCountForbidden[n][k]);
    for (int n = 1; n <= StartNumbers; ++n)
        for (int c = 1; c <= NrSetCondCount_; ++c)
            io.Byte(s.nrSetCondMarks[n][c]);
    for (int c = 1; c <= NrSetCondCount_; ++c) {
        io.Byte(s.nrSetCondHigh[c]);
        io.Byte(s.nrSetCondLow[c]);
        io.Byte(s.nrSetCondRequire[c]);
        io.Byte(s.nrSetCondRemove[c]);
    }
    io.Byte(s.nrSetCondCount, 0, NrSetCondCount_);
}

template <typename Io, typename S>
void WalkConditionSettings(Io& io, S& s)  // section 31
{
    // Nine lines per condition. The exponents are not ranged here; WholeFileAgrees checks them
    // against ProductExponents once the walk is done.
    for (int c = 1; c <= ConditionCount; ++c) {
        io.Int(s.condSumActive[c]);
        io.Int(s.condProdActive[c]);
        io.Int(s.condSumMode[c]);
        io.Int(s.condProdMode[c]);
        io.Int(s.condProdMinMantissa[c]);
        io.Int(s.condProdMaxMantissa[c]);
        io.Int(s.condProdMinExp[c]);
        io.Int(s.condProdMaxExp[c]);
        io.Byte(s.startNrCondActive[c]);
    }
}

template <typename Io, typename S>
void WalkPairRules(Io& io, S& s)  // section 32
{
    // Seven equal-number rules, eight odd-count entries starting at index 0, and three pair rules,
    // all as unbounded ints: 18 lines.
    for (int i = 1; i <= 7; ++i)
        io.Int(s.equalNrRule[i]);
    for (int i = 0; i <= 7; ++i)
        io.Int(s.oddCountForbidden[i]);
    for (int i = 1; i <= 3; ++i)
        io.Int(s.pairRules[i]);
}

template <typename Io, typename S>
void WalkRaceData(Io& io, S& s)  // sections 36 to 38
{
    // The points word decides whether HorseCount point lines follow.
    io.Word(s.pointsLoaded, QStringLiteral("Poengfinns"), QStringLiteral("PoengfinnsEj"));
    if (s.pointsLoaded)
        for (int i = 1; i <= HorseCount; ++i)
            io.Int(s.horsePoints[i]);
    io.Text(s.startListHeading);
    io.Text(s.startListFetchTime);
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            io.Text(s.horseNames[r][n]);
    for (int r = 1; r <= RaceSlots; ++r)
        for (auto& line : s.raceInfoLines[r])
            io.Text(line);
    // Seven lines per horse in this order; the streck texts and values read here overwrite what
    // sections 2 and 3 gave.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n) {
            const int i = HorseIndex(r, n);
            io.Text(s.oddsTexts[r][n]);
            io.Text(s.streckTexts[r][n]);
            io.Int(s.horseValues3[i]);
            io.Int(s.oddsValues[i]);
            io.Int(s.streckValues[i]);
            io.Int(s.horsePresent[i]);
            io.Int(s.scratched[i]);
        }
    // Own-order entries lie in 0 to StartNumbers.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int slot = 1; slot <= StartNumbers; ++slot)
            io.Int(s.ownOrder[r][slot], 0, StartNumbers);
}

template <typename Io, typename S>
void WalkRound(Io& io, S& s)  // sections 33 to 38
{
    // Both words test for the no word, so anything but exactly "EjSparaomg" counts as saving the
    // round.
    io.Word(s.saveRound, QStringLiteral("Sparaomg"), QStringLiteral("EjSparaomg"), true);
    io.Word(s.roundData, QStringLiteral("Sparaomgdata"), QStringLiteral("EjSparaomgdata"), true);
    // Winners for every race slot and three payouts follow only when the round is saved; race data
    // follows only when its own word says so.
    if (s.saveRound) {
        for (int r = 1; r <= RaceSlots; ++r)
            io.Int(s.roundWinners[r]);
        for (int i = 1; i <= 3; ++i)
            io.Int(s.roundPayouts[i]);
    }
    if (s.roundData)
        WalkRaceData(io, s);
}

template <typename Io, typename S>
void WalkSingleRows(Io& io, S& s)  // section 39
{
    // The random code, two bytes per horse, one sum per race slot, then the row count and each
    // row's starts.
    io.Int(s.randomCode);
    for (int i = 1; i <= HorseCount; ++i) {
        io.Byte(s.reductionPoints[i]);
        io.Byte(s.reductionChance[i]);
    }
    for (int r = 1; r <= RaceSlots; ++r)
        io.Int(s.reductionPointsSum[r]);
    // When reading, the vector is empty, so count starts at 0 and is replaced by the file's line
    // before Resize uses it.
    int32 count = static_cast<int32>(s.singleRowStarts.size());
    io.Int(count, 0, MaxSingleRows);
    io.Resize(s.singleRowStarts, count);
    // Starts must lie in 1 to StartNumbers: SingleRowsPlayMarkedHorsesOnce indexes a race's group
    // codes by them and packs them into 4 bits.
    for (int32 k = 0; k < count && io.Ok(); ++k)
        for (auto& start : s.singleRowStarts[static_cast<std::size_t>(k)])
            io.Int(start, 1, StartNumbers);
}

template <typename Io, typename S>
void WalkConditionGroups(Io& io, S& s)  // sections 40 to 42
{
    // One word per condition and group, condition-major: condition 1's three groups come first.
    for (int c = 1; c <= ConditionCount; ++c)
        for (int g = 1; g <= 3; ++g) {
            bool member = s.conditionGroupMembers[g][c] == 1;
            io.Word(member, GroupMemberWord(true, g, c), GroupMemberWord(false, g, c));
            if constexpr (Io::Reading)
                s.conditionGroupMembers[g][c] = member ? 1 : 0;
        }
    // Six limit bytes; then, for each group, its two limit texts cut to LimitEditLength characters
    // and its active word.
    for (int i = 1; i <= 6; ++i)
        io.Byte(s.conditionGroupLimits[i]);
    for (int g = 1; g <= 3; ++g) {
        io.Text(s.conditionGroupLimitTexts[2 * g - 1], LimitEditLength);
        io.Text(s.conditionGroupLimitTexts[2 * g], LimitEditLength);
        bool active = s.conditionGroupActive[g] == 1;
        io.Word(active, GroupActiveWord(true, g), GroupActiveWord(false, g));
        if constexpr (Io::Reading)
            s.conditionGroupActive[g] = active ? 1 : 0;
    }
}

template <typename Io, typename S>
void WalkTexts(Io& io, S& s)  // sections 43, 44
{
    for (int c = 1; c <= ConditionCount; ++c) {
        // A text of "0" stands for an empty one; both texts are cut to StartNrCommentLength
        // characters.
        io.MarkedText(s.startNrCondComments[c], "0", StartNrCommentLength);
        io.MarkedText(s.pointsCondNames[c], "0", StartNrCommentLength);
    }
    io.Text(s.mainCaption);
    io.Text(s.dataCaption);
    // The game type is the file's last line, cut to 50 characters; GameTypeAsWritten then accepts
    // only the values the program writes.
    io.Text(s.gameType, 50);
}

// Sections 2 to 44 of the layout that s names.
template <typename Io, typename S>
void WalkSections(Io& io, S& s)
{
    // Sections come in file order, and each optional run is chosen by the staged version and
    // flags, which the tag set before the walk.
    if (HasStreckSections(s))
        WalkStreck(io, s);
    if (HasPayoutSections(s))
        WalkPayout(io, s);
    WalkSystemHead(io, s);
    WalkMarks(io, s);
    WalkWinnerCountsAndCompositions(io, s);
    WalkAbcdListAndCoupons(io, s);
    WalkGroupConditions(io, s);
    WalkReserves(io, s);
    WalkPricesAndSwitches(io, s);
    WalkStartNrConditions(io, s);
    // Only a version-1 file is read with the first points layout; the writer always uses the newer
    // one because SystemFileBytes writes version 7.
    if constexpr (Io::Reading) {
        if (s.version == 1)
            ReadFirstLayoutPointsConditions(io, s);
        else
            WalkPointsConditions(io, s);
    } else {
        WalkPointsConditions(io, s);
    }
    WalkNumberConditions(io, s);
    if (HasNumberRuleSettings(s))
        WalkConditionSettings(io, s);
    if (HasPairRules(s))
        WalkPairRules(io, s);
    if (HasRoundSections(s))
        WalkRound(io, s);
    // Section 39 follows only for tags with singleRows.
    if (s.singleRows)
        WalkSingleRows(io, s);
    if (HasGroupSections(s))
        WalkConditionGroups(io, s);
    WalkTexts(io, s);
}

// ---- What the whole file must agree on ----

// A race's record is whole when every horse's group code names the one group row that flags
// it and every group's size counts the horses it flags. The row counts are worked out from
// the sizes and the builders walk the codes, so a record that disagrees with itself would
// give counts that its marks do not (and products past 32 bits).
bool RaceMarksAgree(const THorseGroupRecord& marks)
{
    int32 sizes[GroupCount + 1] = {};
    // Example: codes 1, 1, 2 for horses 1 to 3 and 0 elsewhere need rows 1 and 2 to flag exactly
    // those horses, with sizes marks[1][0] = 2 and marks[2][0] = 1. Horses with code 0 are counted
    // in sizes[0], which is never compared.
    for (int h = 1; h <= StartNumbers; ++h) {
        const int code = marks[0][h];
        for (int g = 1; g <= GroupCount; ++g)
            if (marks[g][h] != (code == g ? 1 : 0))
                return false;
        // The code is at most GroupCount by the section-11 range, so this index stays inside the
        // array.
        ++sizes[code];
    }
    for (int g = 1; g <= GroupCount; ++g)
        if (marks[g][0] != sizes[g])
            return false;
    return true;
}

bool EveryRaceMarksAgree(const StagedSystem& s)
{
    // Runs over race slots 1 to RaceSlots, the dummy slot included.
    return std::all_of(std::begin(s.horseGroups) + 1, std::end(s.horseGroups), RaceMarksAgree);
}

// Race slot 7, the dummy race, holds start number 1 alone in group A in every file written:
// any other horse there would multiply the rows that the counts show but no pool race plays.
bool DummyRaceAsWritten(const StagedSystem& s)
{
    // The last race slot is the dummy race.
    const THorseGroupRecord& dummy = s.horseGroups[RaceSlots];
    for (int h = 1; h <= StartNumbers; ++h)
        if (dummy[0][h] != (h == 1 ? GroupA : 0))
            return false;
    return true;
}

// Every single row plays marked horses only, and no row stands twice: the bet file and the
// print-outs stake each row as it stands. Run after the dummy race's check, so that a row's
// races 1-6 tell it apart (4 bits each, one flag for each of the 2^24 keys).
bool SingleRowsPlayMarkedHorsesOnce(const StagedSystem& s)
{
    // With no rows there is nothing to check, and the flag table is not allocated.
    if (s.singleRowStarts.empty())
        return true;
    std::vector<bool> seen(std::size_t{1} << (4 * PoolRaces));
    for (const auto& starts : s.singleRowStarts) {
        // Races 1 to PoolRaces are packed 4 bits each, first race highest: starts 1, 2, 3, 4, 5, 6
        // give key 0x123456. Later race slots are checked for marks only.
        std::size_t key = 0;
        for (int r = 1; r <= RaceSlots; ++r) {
            const int32 start = starts[static_cast<std::size_t>(r - 1)];
            if (s.horseGroups[r][0][start] == 0)
                return false;
            if (r <= PoolRaces)
                key = (key << 4) | static_cast<std::size_t>(start);
        }
        // A second row with the same pool-race starts refuses the file, even if it differs in a
        // later slot.
        if (seen[key])
            return false;
        seen[key] = true;
    }
    return true;
}

// The pool kind of section 44 is one the program writes: "v64", "v65" or none. The file's last
// line, so a file cut a few bytes short ends in "v6" or "v", which would leave the payout
// limits without a pool.
bool GameTypeAsWritten(const StagedSystem& s)
{
    // Compared exactly, after the 50-character cut the reader applied.
    return s.gameType.isEmpty() || s.gameType == QLatin1String("v64") || s.gameType == QLatin1String("v65");
}

// Every product bound's exponent is one of the window's ("nollor"): the construction, the
// reduction and the chance evaluation would each read another one their own way.
bool ProductExponentsAsWritten(const StagedSystem& s)
{
    const auto written = [](int32 exponent) {
        // A linear search of ProductExponents, done for both bounds of every condition.
        return std::find(std::begin(ProductExponents), std::end(ProductExponents), exponent) !=
               std::end(ProductExponents);
    };
    for (int c = 1; c <= ConditionCount; ++c)
        if (!written(s.condProdMinExp[c]) || !written(s.condProdMaxExp[c]))
            return false;
    return true;
}

// What the whole file must agree on beyond its single lines.
bool WholeFileAgrees(const StagedSystem& s)
{
    // The checks run left to right and stop at the first failure; the dummy race is checked before
    // the single rows because their key relies on it.
    return EveryRaceMarksAgree(s) && DummyRaceAsWritten(s) && SingleRowsPlayMarkedHorsesOnce(s) &&
           GameTypeAsWritten(s) && ProductExponentsAsWritten(s);
}

// ---- What a load gives the sections that a file does not hold ----

// The values a parse starts from: those the load's clearing of sections 24 and 26 leaves
// and those of the sections an older tag lacks.
void SetParseDefaults(StagedSystem& s)
{
    // Streck texts start as "  0", unreachable counts at 1 and every sum maximum at 700;
    // everything else keeps the StagedSystem's own initial values.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            s.streckTexts[r][n] = QStringLiteral("  0");
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            s.startNrCondUnreachableCounts[k][c] = 1;
    for (int c = 1; c <= ConditionCount; ++c)
        s.condSumMax[c] = 700;
}

// Section 31 of the first layout: the sum test follows the active flag, the product test is
// off with its widest limits, a start-number condition is active when it is used.
void SetFirstLayoutConditionSettings(StagedSystem& s)
{
    // Runs after the walk, from the flags the file gave: a condition with condActive 1 gets its
    // sum test on, and one with startNrCondUsed 1 gets its start-number condition active.
    for (int c = 1; c <= ConditionCount; ++c) {
        s.condSumActive[c] = s.condActive[c] == 1 ? 1 : 0;
        s.condProdActive[c] = 0;
        s.condSumMode[c] = 1;
        s.condProdMode[c] = 1;
        s.condProdMinMantissa[c] = 0;
        s.condProdMaxMantissa[c] = 100;
        s.condProdMinExp[c] = 0;
        s.condProdMaxExp[c] = 12;
        s.startNrCondActive[c] = s.startNrCondUsed[c];
    }
}

// ---- Staging the tables ----

void StageStreckAndPayout(StagedSystem& s)
{
    // Whole arrays are copied, index 0 included.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            s.streckTexts[r][n] = StreckTexts[r][n];
    std::copy(std::begin(StreckValues), std::end(StreckValues), s.streckValues);
    std::copy(std::begin(UnreducedPercent), std::end(UnreducedPercent), s.unreducedPercent);
    s.payoutMin = PayoutMin;
    s.payoutMax = PayoutMax;
    s.payoutActive = ConditionSwitches.payout;
}

void StageSystemHead(StagedSystem& s)
{
    s.systemName = SystemName.str();
    s.systemDate = SystemDate.str();
    s.couponsBuilt = CouponsBuilt == 1;
    s.groupSystemBuilt = GroupSystemBuilt;
    // Without coupons the count is 0, so no coupon flags are staged or written; otherwise it is
    // clamped into the range the reader accepts.
    s.couponCount = s.couponsBuilt ? std::clamp(CouponCount, 0, MaxCoupons) : 0;
    s.unreducedRowCount = UnreducedRowCount;
    s.rowsKept = RowsKept;
    s.rowsAfterGroupConditions = RowsAfterGroupConditions;
    s.rowsAccepted = RowsAccepted;
    s.keptCouponCount = KeptCouponCount;
    s.nejCount = NejCount;
}

void StageMarksAndCompositions(StagedSystem& s)
{
    std::memcpy(s.horseGroups, HorseGroups, sizeof HorseGroups);
    std::memcpy(s.winnerCountAllowed, WinnerCountAllowed, sizeof WinnerCountAllowed);
    std::memcpy(s.winnerCountLocked, WinnerCountLocked, sizeof WinnerCountLocked);
    std::memcpy(s.compositionNej, CompositionNej, sizeof CompositionNej);
    std::memcpy(s.compositionRowsSaved, CompositionRowsSaved, sizeof CompositionRowsSaved);
    std::memcpy(s.compositionRowsAll, CompositionRowsAll, sizeof CompositionRowsAll);
    std::memcpy(s.compositionRowsKept, CompositionRowsKept, sizeof CompositionRowsKept);
    std::memcpy(s.compositionOfListRow, CompositionOfListRow, sizeof CompositionOfListRow);
    // Only rows up to the last one that section 14 will count.
    const int32 last = LastAbcdListRow(AbcdListCells);
    for (int row = 0; row <= last; ++row)
        for (int column = 0; column < 3; ++column)
            s.abcdListCells[row][column] = AbcdListCells[row][column];
    // couponCount + 1 entries, matching the size the reader gives the vector.
    if (s.couponCount > 0)
        s.couponKept.assign(CouponKept, CouponKept + s.couponCount + 1);
    std::memcpy(s.groupCondCells, GroupCondCells, sizeof GroupCondCells);
    std::memcpy(s.groupCondForbiddenHits, GroupCondForbiddenHits, sizeof GroupCondForbiddenHits);
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            s.groupCondUnreachableHits[k][c] = GroupCondUnreachableHits[k][c];
}

void StageReservesPricesAndSwitches(StagedSystem& s)
{
    s.reserveMode = ReserveMode;
    std::memcpy(s.reserveOrderReset, ReserveOrderReset, sizeof ReserveOrderReset);
    std::memcpy(s.reserveLabelSlot, ReserveLabelSlot, sizeof ReserveLabelSlot);
    std::memcpy(s.reserveDefaultOrder, ReserveDefaultOrder, sizeof ReserveDefaultOrder);
    std::memcpy(s.reserveOrder, ReserveOrder, sizeof ReserveOrder);
    std::memcpy(s.fixedReserves, FixedReserves, sizeof FixedReserves);
    if (s.couponsBuilt) {
        s.priceCaptions[0] = ResultLabels.Prisrader;
        s.priceCaptions[1] = ResultLabels.Prisavg;
        s.priceCaptions[2] = ResultLabels.Pristot;
    }
    s.switchStartNumbers = ConditionSwitches.startNumbers;
    s.switchPoints = ConditionSwitches.points;
    s.switchOtherNumbers = ConditionSwitches.otherNumbers;
}

// Only the conditions whose blocks the file holds; the others as a load leaves them.
void StageStartNrConditions(StagedSystem& s)
{
    // Clamped to the range the reader checks; a count of 0 stages nothing further, since the walk
    // then writes only the count.
    s.startNrCondUsedCount = std::clamp(StartNrCondUsedCount, 0, ConditionCount);
    if (s.startNrCondUsedCount == 0)
        return;
    for (int c = 1; c <= ConditionCount; ++c) {
        // Any value other than 1 is staged as 0, so the flag line always reads back under Flag01.
        s.startNrCondUsed[c] = StartNrCondUsed[c] == 1 ? 1 : 0;
        if (s.startNrCondUsed[c] == 0)
            continue;
        for (int k = 0; k < 8; ++k) {
            s.startNrCondForbiddenCounts[k][c] = StartNrCondForbiddenCounts[k][c];
            s.startNrCondUnreachableCounts[k][c] = StartNrCondUnreachableCounts[k][c];
        }
        for (int r = 0; r < 8; ++r)
            for (int n = 0; n <= StartNumbers; ++n)
                s.startNrCondMarks[r][n][c] = StartNrCondMarks[r][n][c];
    }
}

// A points condition is used when a horse has points in it or one of its tests is on.
bool PointsConditionUsed(int c)
{
    // Example: a condition with both tests off but one horse with 3 points is used. All points at
    // 0 or below with both tests off make it unused, and its block is not written.
    if (CondSumActive[c] == 1 || CondProdActive[c] == 1)
        return true;
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            if (CondPoints[r][n][c] > 0)
                return true;
    return false;
}

void StagePointsConditions(StagedSystem& s)
{
    s.activePointsCondCount = ActivePointsCondCount;
    for (int c = 1; c <= ConditionCount; ++c) {
        s.condActive[c] = CondActive[c];
        // Blocks of unused conditions keep the parse defaults in the staged record; the walk skips
        // them anyway.
        s.pointsCondUsed[c] = PointsConditionUsed(c) ? 1 : 0;
        if (s.pointsCondUsed[c] == 0)
            continue;
        s.condSumMax[c] = CondSumMax[c];
        s.condSumMin[c] = CondSumMin[c];
        for (int r = 1; r <= RaceSlots; ++r)
            for (int n = 1; n <= StartNumbers; ++n)
                s.condPoints[r][n][c] = CondPoints[r][n][c];
    }
}

void StageNumberConditionsAndSettings(StagedSystem& s)
{
    std::memcpy(s.nrCountForbidden, NrCountForbidden, sizeof NrCountForbidden);
    std::memcpy(s.nrSetCondMarks, NrSetCondMarks, sizeof NrSetCondMarks);
    std::memcpy(s.nrSetCondHigh, NrSetCondHigh, sizeof NrSetCondHigh);
    std::memcpy(s.nrSetCondLow, NrSetCondLow, sizeof NrSetCondLow);
    std::memcpy(s.nrSetCondRequire, NrSetCondRequire, sizeof NrSetCondRequire);
    std::memcpy(s.nrSetCondRemove, NrSetCondRemove, sizeof NrSetCondRemove);
    // Capped at NrSetCondCount_, the reader's upper bound for this line.
    s.nrSetCondCount = std::min<byte>(NrSetCondCount, NrSetCondCount_);
    for (int c = 1; c <= ConditionCount; ++c) {
        s.condSumActive[c] = CondSumActive[c];
        s.condProdActive[c] = CondProdActive[c];
        s.condSumMode[c] = CondSumMode[c];
        s.condProdMode[c] = CondProdMode[c];
        s.condProdMinMantissa[c] = CondProdMinMantissa[c];
        s.condProdMaxMantissa[c] = CondProdMaxMantissa[c];
        s.condProdMinExp[c] = CondProdMinExp[c];
        s.condProdMaxExp[c] = CondProdMaxExp[c];
        s.startNrCondActive[c] = StartNrCondActive[c];
    }
    for (int i = 1; i <= 7; ++i)
        s.equalNrRule[i] = EqualNrRule[i];
    std::memcpy(s.oddCountForbidden, OddCountForbidden, sizeof OddCountForbidden);
    for (int i = 1; i <= 3; ++i)
        s.pairRules[i] = PairRules[i];
}

// The round of the grading window; a round that a load staged and the grading window has not
// shown yet is still the round of the system, so it is the one written.
void StageRound(StagedSystem& s, bool withRound)
{
    // withRound decides whether the round lines are written; without it the winners and payouts
    // stay as the record started.
    s.saveRound = withRound;
    if (!withRound)
        return;
    // ApplyRound sets SaveRoundInFile and clears SavedRoundAux, so right after loading a file with
    // a saved round, the staged winners and payouts are written back. Otherwise CorrectRow and
    // PayoutPerHits are used.
    const bool stagedRoundWaiting = SaveRoundInFile == 1 && SavedRoundAux == 0;
    for (int r = 1; r <= RaceSlots; ++r)
        s.roundWinners[r] = stagedRoundWaiting ? static_cast<byte>(SavedRoundWinners[r]) : CorrectRow[r];
    for (int i = 1; i <= 3; ++i)
        s.roundPayouts[i] = stagedRoundWaiting ? SavedRoundPayouts[i] : PayoutPerHits[i];
}

// An own order that a load staged and the race-data window has not taken yet is the order of
// the system, as with the round.
void StageRaceData(StagedSystem& s)
{
    // Race data is written only while a start list is loaded; otherwise the walk writes the no
    // word and nothing of sections 36 to 38.
    s.roundData = StartListLoaded == 1;
    if (!s.roundData)
        return;
    s.pointsLoaded = PointsLoaded == 1;
    if (s.pointsLoaded)
        std::copy(std::begin(HorsePoints), std::end(HorsePoints), s.horsePoints);
    s.startListHeading = StartListHeading;
    s.startListFetchTime = StartListFetchTime;
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int n = 1; n <= StartNumbers; ++n) {
            s.horseNames[r][n] = HorseNames[r][n];
            s.oddsTexts[r][n] = OddsTexts[r][n];
            // While RestoreOwnOrderPending is 1, which ApplyRaceData sets, the loaded order in
            // SavedOwnOrder is written instead of OwnOrder.
            s.ownOrder[r][n] = RestoreOwnOrderPending == 1 ? SavedOwnOrder[r][n] : OwnOrder[r][n];
        }
        for (int line = 0; line < 5; ++line)
            s.raceInfoLines[r][line] = RaceInfoLines[r][line];
    }
    std::copy(std::begin(HorseValues3), std::end(HorseValues3), s.horseValues3);
    std::copy(std::begin(OddsValues), std::end(OddsValues), s.oddsValues);
    std::copy(std::begin(HorsePresent), std::end(HorsePresent), s.horsePresent);
    std::copy(std::begin(Scratched), std::end(Scratched), s.scratched);
}

void StageSingleRows(StagedSystem& s)
{
    // Without single rows the written tag ends in "ur" and section 39 is left out.
    s.singleRows = SingleRowsBuilt == 1;
    if (!s.singleRows)
        return;
    s.randomCode = RandomCode;
    std::copy(std::begin(ReductionPoints), std::end(ReductionPoints), s.reductionPoints);
    std::copy(std::begin(ReductionChance), std::end(ReductionChance), s.reductionChance);
    for (int r = 1; r <= RaceSlots; ++r)
        s.reductionPointsSum[r] = ReductionPointsSum[r];
    // Clamped into 0 to RowStoreEntries; store column k becomes vector element k - 1.
    const int32 count = std::clamp(SingleRowCount, 0, RowStoreEntries);
    s.singleRowStarts.resize(static_cast<std::size_t>(count));
    for (int32 k = 1; k <= count; ++k)
        for (int r = 1; r <= RaceSlots; ++r)
            s.singleRowStarts[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(r - 1)] =
                RowStore[r][k];
}

// A member box counts only while it is enabled, that is while its condition is active.
void StageConditionGroupsAndTexts(StagedSystem& s)
{
    for (int g = 1; g <= 3; ++g) {
        // A ticked box for which ConditionGroupBoxEnabled returns false is staged as 0.
        for (int c = 1; c <= ConditionCount; ++c)
            s.conditionGroupMembers[g][c] =
                ConditionGroupMembers[g][c] == 1 && ConditionGroupBoxEnabled(c) ? 1 : 0;
        s.conditionGroupActive[g] = ConditionGroupActive[g];
    }
    for (int i = 1; i <= 6; ++i) {
        s.conditionGroupLimits[i] = ConditionGroupLimits[i];
        // The texts are written as the limits' own numbers, so the texts and the bytes of section
        // 41 carry the same values.
        s.conditionGroupLimitTexts[i] = QString::number(ConditionGroupLimits[i]);
    }
    for (int c = 1; c <= ConditionCount; ++c) {
        s.startNrCondComments[c] = StartNrCondComments[c].str();
        s.pointsCondNames[c] = PointsCondNames[c].str();
    }
    s.mainCaption = MainFormCaption;
    s.dataCaption = DataFormCaption;
    s.gameType = GameType.str();
}

// ---- Applying a parsed file ----

// Entries 1 to the end; entry 0 is not in the file and keeps its value.
template <typename T, std::size_t N>
void CopyFromOne(T (&to)[N], const T (&from)[N])
{
    // With N = 16, fifteen elements are copied and to[0] is left as it was.
    std::copy(from + 1, from + N, to + 1);
}

void ApplyStreckAndPayout(const StagedSystem& s)
{
    // Streck texts and values are taken for every horse, even from files without sections 2 and 3;
    // those files then supply the staged start values.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n) {
            StreckTexts[r][n] = s.streckTexts[r][n];
            StreckValues[HorseIndex(r, n)] = s.streckValues[HorseIndex(r, n)];
        }
    // The percentages and StreckPresent change only for files with the streck sections.
    if (HasStreckSections(s)) {
        std::copy(std::begin(s.unreducedPercent) + 1, std::end(s.unreducedPercent), UnreducedPercent + 1);
        // StreckPresent becomes 1 only when each pool race's values add up to something other than
        // zero; one pool race whose values are all zero makes it 0.
        bool everyRace = true;
        for (int r = 1; r <= PoolRaces; ++r) {
            std::int64_t sum = 0;
            for (int n = 1; n <= StartNumbers; ++n)
                sum += StreckValues[HorseIndex(r, n)];
            everyRace = everyRace && sum != 0;
        }
        StreckPresent = everyRace ? 1 : 0;
    }
    // Both limits are clamped into 0 to PayoutLimit: a staged -1 becomes 0, and 200000000 becomes
    // 100000000.
    PayoutMin = std::clamp(s.payoutMin, 0, PayoutLimit);
    PayoutMax = std::clamp(s.payoutMax, 0, PayoutLimit);
    ConditionSwitches.payout = s.payoutActive;
}

void ApplySystemHead(const StagedSystem& s)
{
    SystemFileVersion = static_cast<byte>(s.version);
    SingleRowsBuilt = s.singleRows ? 1 : 0;
    // A version-1 file leaves ReducgradVisible as it was; later versions show it exactly when the
    // file has no single rows.
    if (s.version != 1)
        ResultLabels.ReducgradVisible = !s.singleRows;
    SystemName = s.systemName;
    SystemDate = s.systemDate;
    CouponsBuilt = s.couponsBuilt ? 1 : 0;
    // 1 when the file has coupons or single rows, 0 otherwise.
    SystemSaved = CouponsBuilt == 1 || SingleRowsBuilt == 1 ? 1 : 0;
    GroupSystemBuilt = s.groupSystemBuilt;
    CouponCount = s.couponCount;
    UnreducedRowCount = s.unreducedRowCount;
    // The loaded count is kept apart from the working count; both start from the file's value.
    LoadedUnreducedRowCount = s.unreducedRowCount;
    RowsKept = s.rowsKept;
    RowsAfterGroupConditions = s.rowsAfterGroupConditions;
    RowsAccepted = s.rowsAccepted;
    KeptCouponCount = s.keptCouponCount;
    NejCount = s.nejCount;
}

void ApplyMarksAndCompositions(const StagedSystem& s)
{
    // Slot 0 is not in the file, so RaceSlots records are copied starting at index 1.
    std::memcpy(HorseGroups + 1, s.horseGroups + 1, sizeof(THorseGroupRecord) * RaceSlots);
    for (int n = 0; n < 8; ++n) {
        CopyFromOne(WinnerCountAllowed[n], s.winnerCountAllowed[n]);
        CopyFromOne(WinnerCountLocked[n], s.winnerCountLocked[n]);
    }
    CopyFromOne(CompositionNej, s.compositionNej);
    CopyFromOne(CompositionRowsSaved, s.compositionRowsSaved);
    CopyFromOne(CompositionRowsAll, s.compositionRowsAll);
    CopyFromOne(CompositionRowsKept, s.compositionRowsKept);
    CopyFromOne(CompositionOfListRow, s.compositionOfListRow);
    // Every row is overwritten, so rows past the file's last ABClista row take the staged record's
    // values rather than keeping old cells.
    for (int row = 0; row <= CompositionCount; ++row)
        for (int column = 0; column < 3; ++column)
            AbcdListCells[row][column] = s.abcdListCells[row][column];
    // Bounded by both the count and the vector size; with a count of 0 the vector is empty and no
    // coupon changes.
    for (int k = 1; k <= s.couponCount && k < static_cast<int>(s.couponKept.size()); ++k)
        CouponKept[k] = s.couponKept[static_cast<std::size_t>(k)];
    std::memcpy(GroupCondCells, s.groupCondCells, sizeof GroupCondCells);
    std::memcpy(GroupCondForbiddenHits, s.groupCondForbiddenHits, sizeof GroupCondForbiddenHits);
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            GroupCondUnreachableHits[k][c] = s.groupCondUnreachableHits[k][c];
}

void ApplyReservesPricesAndSwitches(const StagedSystem& s)
{
    ReserveMode = s.reserveMode;
    for (int r = 1; r <= RaceSlots; ++r) {
        ReserveOrderReset[r] = s.reserveOrderReset[r];
        for (int n = 1; n <= StartNumbers; ++n) {
            ReserveLabelSlot[r][n] = s.reserveLabelSlot[r][n];
            ReserveDefaultOrder[r][n] = s.reserveDefaultOrder[r][n];
            ReserveOrder[r][n] = s.reserveOrder[r][n];
        }
        FixedReserves[r][1] = s.fixedReserves[r][1];
        FixedReserves[r][2] = s.fixedReserves[r][2];
    }
    // The rebuild works the prices out again; until then the captions are those of the file.
    if (s.couponsBuilt) {
        ResultLabels.Prisrader = s.priceCaptions[0];
        ResultLabels.Prisavg = s.priceCaptions[1];
        ResultLabels.Pristot = s.priceCaptions[2];
    }
    ConditionSwitches.startNumbers = s.switchStartNumbers;
    ConditionSwitches.points = s.switchPoints;
    ConditionSwitches.otherNumbers = s.switchOtherNumbers;
}

void ApplyStartNrAndPointsConditions(const StagedSystem& s)
{
    StartNrCondUsedCount = s.startNrCondUsedCount;
    std::memcpy(StartNrCondUsed, s.startNrCondUsed, sizeof StartNrCondUsed);
    std::memcpy(StartNrCondMarks, s.startNrCondMarks, sizeof StartNrCondMarks);
    std::memcpy(StartNrCondForbiddenCounts, s.startNrCondForbiddenCounts, sizeof StartNrCondForbiddenCounts);
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            StartNrCondUnreachableCounts[k][c] = s.startNrCondUnreachableCounts[k][c];
    // A load always selects points condition 1.
    CurrentPointsCond = 1;
    ActivePointsCondCount = s.activePointsCondCount;
    // Conditions whose points block the file lacked get the staged start values, a CondSumMax of
    // 700 among them.
    for (int c = 1; c <= ConditionCount; ++c) {
        CondActive[c] = s.condActive[c];
        CondSumMax[c] = s.condSumMax[c];
        CondSumMin[c] = s.condSumMin[c];
        for (int r = 1; r <= RaceSlots; ++r)
            for (int n = 1; n <= StartNumbers; ++n)
                CondPoints[r][n][c] = s.condPoints[r][n][c];
    }
}

void ApplyNumberConditionsAndSettings(const StagedSystem& s)
{
    for (int n = 1; n <= StartNumbers; ++n) {
        std::memcpy(NrCountForbidden[n], s.nrCountForbidden[n], sizeof NrCountForbidden[n]);
        CopyFromOne(NrSetCondMarks[n], s.nrSetCondMarks[n]);
    }
    CopyFromOne(NrSetCondHigh, s.nrSetCondHigh);
    CopyFromOne(NrSetCondLow, s.nrSetCondLow);
    CopyFromOne(NrSetCondRequire, s.nrSetCondRequire);
    CopyFromOne(NrSetCondRemove, s.nrSetCondRemove);
    NrSetCondCount = s.nrSetCondCount;
    // Counts flags that are exactly 1: flags 1, 0, 1 and 2 give 2.
    int32 activeCount = 0;
    for (int c = 1; c <= ConditionCount; ++c) {
        CondSumActive[c] = s.condSumActive[c];
        CondProdActive[c] = s.condProdActive[c];
        CondSumMode[c] = s.condSumMode[c];
        CondProdMode[c] = s.condProdMode[c];
        CondProdMinMantissa[c] = s.condProdMinMantissa[c];
        CondProdMaxMantissa[c] = s.condProdMaxMantissa[c];
        CondProdMinExp[c] = s.condProdMinExp[c];
        CondProdMaxExp[c] = s.condProdMaxExp[c];
        StartNrCondActive[c] = s.startNrCondActive[c];
        if (StartNrCondActive[c] == 1)
            ++activeCount;
        // True only for version 1, which then gets real product bounds of 0 and 1.0e14; later
        // versions leave those bounds as they were.
        if (!HasNumberRuleSettings(s)) {
            CondProdMinReal[c] = 0;
            CondProdMaxReal[c] = 1.0e14;
        }
    }
    StartNrCondActiveCount = activeCount;
    // A version-4 file has no section 32, so these values come from the staged record's start
    // values.
    if (s.version >= 4) {
        for (int i = 1; i <= 7; ++i)
            EqualNrRule[i] = s.equalNrRule[i];
        std::memcpy(OddCountForbidden, s.oddCountForbidden, sizeof OddCountForbidden);
        for (int i = 1; i <= 3; ++i)
            PairRules[i] = s.pairRules[i];
    }
}

void ApplyRaceData(const StagedSystem& s)
{
    PointsLoaded = s.pointsLoaded ? 1 : 0;
    // Without loaded points, every horse's points become 0.
    for (int i = 1; i <= HorseCount; ++i)
        HorsePoints[i] = s.pointsLoaded ? s.horsePoints[i] : 0;
    StartListHeading = s.startListHeading;
    StartListFetchTime = s.startListFetchTime;
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int n = 1; n <= StartNumbers; ++n) {
            const int i = HorseIndex(r, n);
            HorseNames[r][n] = s.horseNames[r][n];
            OddsTexts[r][n] = s.oddsTexts[r][n];
            HorseValues3[i] = s.horseValues3[i];
            OddsValues[i] = s.oddsValues[i];
            HorsePresent[i] = s.horsePresent[i];
            Scratched[i] = s.scratched[i];
            // The file's order goes to SavedOwnOrder; RestoreOwnOrderPending below marks it as
            // waiting, and StageRaceData writes it back while that flag is set.
            SavedOwnOrder[r][n] = s.ownOrder[r][n];
        }
        for (int line = 0; line < 5; ++line)
            RaceInfoLines[r][line] = s.raceInfoLines[r][line];
    }
    RestoreOwnOrderPending = 1;
    KeepOwnOrder = 1;
    StartListLoaded = 1;
    StartListFromFile = 1;
}

void ApplyRound(const StagedSystem& s)
{
    // Files before version 5 leave all round state unchanged.
    if (!HasRoundSections(s))
        return;
    SaveRoundInFile = s.saveRound ? 1 : 0;
    RoundDataInFile = s.roundData ? 1 : 0;
    if (s.saveRound) {
        for (int r = 1; r <= RaceSlots; ++r)
            SavedRoundWinners[r] = s.roundWinners[r];
        // Payouts 1 to 3; entry 0 keeps its value.
        for (int i = 1; i <= 3; ++i)
            SavedRoundPayouts[i] = s.roundPayouts[i];
    }
    if (s.roundData)
        ApplyRaceData(s);
    // StageRound treats a round with SaveRoundInFile 1 and SavedRoundAux 0 as still waiting, and
    // so writes the loaded round back.
    SavedRoundAux = 0;
}

// Without section 39 the reduction inputs go back to their start values; the row store keeps
// what it holds.
void ApplySingleRows(const StagedSystem& s)
{
    RandomCode = s.randomCode;
    std::copy(std::begin(s.reductionPoints) + 1, std::end(s.reductionPoints), ReductionPoints + 1);
    std::copy(std::begin(s.reductionChance) + 1, std::end(s.reductionChance), ReductionChance + 1);
    for (int r = 1; r <= RaceSlots; ++r)
        ReductionPointsSum[r] = s.reductionPointsSum[r];
    // 0 when the file had no section 39, and then the row store is left untouched; store column k
    // comes from element k - 1 and race r from element r - 1.
    SingleRowCount = static_cast<int32>(s.singleRowStarts.size());
    for (int32 k = 1; k <= SingleRowCount; ++k)
        for (int r = 1; r <= RaceSlots; ++r)
            RowStore[r][k] =
                s.singleRowStarts[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(r - 1)];
}

// The limit edits take their texts as their change handlers do, starting from section 41: a
// number is limited to 0-100, an empty or unreadable text leaves the section-41 value.
void ApplyConditionGroups(const StagedSystem& s)
{
    // Files before version 4 leave membership, active flags and limits as they were.
    if (!HasGroupSections(s))
        return;
    for (int g = 1; g <= 3; ++g) {
        for (int c = 1; c <= ConditionCount; ++c)
            ConditionGroupMembers[g][c] = s.conditionGroupMembers[g][c];
        ConditionGroupActive[g] = s.conditionGroupActive[g];
    }
    // Each group owns texts 2g - 1 and 2g, in the order section 42 gives them.
    for (int i = 1; i <= 6; ++i)
        ConditionGroupLimits[i] =
            GroupLimitFromText(s.conditionGroupLimitTexts[i], s.conditionGroupLimits[i]);
}

void ApplyTexts(const StagedSystem& s)
{
    for (int c = 1; c <= ConditionCount; ++c) {
        StartNrCondComments[c] = s.startNrCondComments[c];
        PointsCondNames[c] = s.pointsCondNames[c];
    }
    MainFormCaption = s.mainCaption;
    DataFormCaption = s.dataCaption;
    GameType = s.gameType;
}

}  // namespace

// Starts from the parse defaults, so fields that a condition's missing block leaves unstaged hold
// the same values a parse would give. The order matters: the coupon staging uses the couponCount
// from the head, and the captions use couponsBuilt.
StagedSystem StageCurrentSystem(bool withRound)
{
    StagedSystem s;
    SetParseDefaults(s);
    StageStreckAndPayout(s);
    StageSystemHead(s);
    StageMarksAndCompositions(s);
    StageReservesPricesAndSwitches(s);
    StageStartNrConditions(s);
    StagePointsConditions(s);
    StageNumberConditionsAndSettings(s);
    StageRound(s, withRound);
    StageRaceData(s);
    StageSingleRows(s);
    StageConditionGroupsAndTexts(s);
    return s;
}

QByteArray SystemFileBytes(const StagedSystem& system)
{
    StagedSystem newest;
    const StagedSystem* s = &system;
    // When the record is not already v7c, a copy with version 7 and both runs on is written, so
    // that its sections match the tag; singleRows stays as staged.
    if (system.version != 7 || !system.streckSections || !system.payoutSections) {
        newest = system;
        newest.version = 7;
        newest.streckSections = newest.payoutSections = true;
        s = &newest;
    }
    QByteArray bytes;
    // A capacity hint only; appending beyond it still grows the array.
    bytes.reserve(160000 + static_cast<qsizetype>(s->singleRowStarts.size()) * RaceSlots * 4);
    FileWriter writer(bytes);
    // The tag line is appended directly, before the walk.
    bytes.append(NewestTag(s->singleRows));
    bytes.append("\r\n", 2);
    WalkSections(writer, *s);
    return bytes;
}

std::optional<StagedSystem> ParseSystemFile(const QByteArray& bytes)
{
    FileReader reader(bytes);
    QByteArrayView firstLine;
    // An empty array has no first line and is refused.
    if (!reader.NextLine(firstLine))
        return std::nullopt;
    const TagLayout* layout = LayoutOfTag(firstLine.first(std::min<qsizetype>(firstLine.size(), 10)));
    if (layout == nullptr)
        return std::nullopt;
    // A default-constructed record, which the defaults and the walk then fill.
    std::optional<StagedSystem> parsed(std::in_place);
    StagedSystem& s = *parsed;
    SetParseDefaults(s);
    s.version = layout->version;
    s.singleRows = layout->singleRows;
    s.streckSections = layout->streckSections;
    s.payoutSections = layout->payoutSections;
    WalkSections(reader, s);
    // Any read fault or whole-file disagreement refuses the file, and the record is dropped.
    if (!reader.Ok() || !WholeFileAgrees(s))
        return std::nullopt;
    // Must follow the walk, because the derived settings read the flags the file gave.
    if (!HasNumberRuleSettings(s))
        SetFirstLayoutConditionSettings(s);
    return parsed;
}

void ApplyStagedSystem(const StagedSystem& s)
{
    // Same order and helpers as the other ApplyStagedSystem: the sections in file order, each
    // helper writing only its own tables without range checks of its own.
    ApplyStreckAndPayout(s);
    ApplySystemHead(s);
    ApplyMarksAndCompositions(s);
    ApplyReservesPricesAndSwitches(s);
    ApplyStartNrAndPointsConditions(s);
    ApplyNumberConditionsAndSettings(s);
    ApplyRound(s);
    ApplySingleRows(s);
    ApplyConditionGroups(s);
    ApplyTexts(s);
}
