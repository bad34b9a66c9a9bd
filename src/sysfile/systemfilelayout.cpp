#include "sysfile/systemfilelayout.h"

#include <QByteArrayView>
#include <algorithm>
#include <charconv>
#include <cstdint>

#include "conditions/startnrconditions.h"
#include "platform/linebreaks.h"
#include "platform/textfile.h"
#include "sysfile/systemfilechecks.h"

namespace {

constexpr int32 MaxSingleRows = 99999;
constexpr int LimitEditLength = 3;  // E1L ... E3H hold at most three characters

// ---- The tags and what each says about the layout ----

struct TagLayout {
    const char* tag;
    int version;
    bool singleRows;
    bool streckSections;  // sections 2 and 3
    bool payoutSections;  // sections 4 to 6
};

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
    return singleRows ? "V64 v7c mr" : "V64 v7c ur";
}

const TagLayout* LayoutOfTag(QByteArrayView firstTen)
{
    for (const TagLayout& layout : AcceptedTags)
        if (firstTen == QByteArrayView(layout.tag))
            return &layout;
    return nullptr;
}

QString GroupMemberWord(bool member, int group, int c)
{
    return QStringLiteral("%1%2%3").arg(member ? QLatin1Char('a') : QLatin1Char('b')).arg(group).arg(c);
}

QString GroupActiveWord(bool active, int group)
{
    return QString::number(group) + (active ? QStringLiteral(" aktiv") : QStringLiteral(" ej aktiv"));
}

// ---- Writing ----

class FileWriter {
public:
    static constexpr bool Reading = false;

    explicit FileWriter(QByteArray& out) : out_(out) {}
    bool Ok() const { return true; }

    void Int(const int32& value, int32 = 0, int32 = 0) { Number(value); }
    void Byte(const byte& value) { Number(value); }
    void Byte(const byte& value, int32, int32) { Byte(value); }
    template <typename T>
    void Flag01(const T& value)
    {
        Number(value);
    }
    void Text(const QString& text, int = 0) { Line(EncodeWindows1252(OnOneLine(text))); }
    // An empty text is written as its marker.
    void MarkedText(const QString& text, const char* marker, int = 0)
    {
        if (text.isEmpty())
            Line(marker);
        else
            Text(text);
    }
    // A line that carries no value.
    void Pass(const char* written) { Line(written); }
    // A marker line that opens an optional run of lines, written when the run is there.
    void Marker(const bool& present, const char* marker)
    {
        if (present)
            Line(marker);
    }
    // A yes/no state; the reader tests for yes (or, with testsNo, for no).
    void Word(const bool& state, const QString& yes, const QString& no, bool = false)
    {
        Line((state ? yes : no).toLatin1());
    }
    template <typename Row>
    void Resize(const std::vector<Row>&, int32)
    {
    }

private:
    void Number(int32 value)
    {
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

    QByteArray& out_;
};

// ---- Checking what a write would give a read ----

// Walks a staged system as the writer does and finds whether every value that the reader reads
// within a range (or as 0 or 1) lies in it. Every other value reads back as written: numbers in
// their digits, bytes as 0-255, yes/no words and markers as written, texts on one line each.
class RangeCheck {
public:
    static constexpr bool Reading = false;

    bool Ok() const { return ok_; }

    void Int(const int32&) {}
    void Int(const int32& value, int32 low, int32 high) { Within(value, low, high); }
    void Byte(const byte&) {}
    void Byte(const byte& value, int32 low, int32 high) { Within(value, low, high); }
    template <typename T>
    void Flag01(const T& value)
    {
        Within(static_cast<int32>(value), 0, 1);
    }
    void Text(const QString&, int = 0) {}
    void MarkedText(const QString&, const char*, int = 0) {}
    void Pass(const char*) {}
    void Marker(const bool&, const char*) {}
    void Word(const bool&, const QString&, const QString&, bool = false) {}
    template <typename Row>
    void Resize(const std::vector<Row>&, int32)
    {
    }

private:
    void Within(int32 value, int32 low, int32 high) { ok_ = ok_ && value >= low && value <= high; }

    bool ok_ = true;
};

// ---- Reading ----

// Walks the lines of a file; the first fault (an early end, a line that is not a whole
// number where one belongs, a value outside its range) refuses the file, after which every
// read does nothing.
class FileReader {
public:
    static constexpr bool Reading = true;

    explicit FileReader(const QByteArray& bytes) : data_(bytes.constData()), size_(bytes.size()) {}
    bool Ok() const { return ok_; }

    // The next line; false (and the file refused) when there is none.
    bool NextLine(QByteArrayView& line)
    {
        if (!ok_)
            return false;
        if (pos_ >= size_)
            return Refuse();
        qsizetype end = pos_;
        while (end < size_ && data_[end] != '\r' && data_[end] != '\n')
            ++end;
        line = QByteArrayView(data_ + pos_, end - pos_);
        pos_ = end;
        if (pos_ < size_ && data_[pos_] == '\r')
            ++pos_;
        if (pos_ < size_ && data_[pos_] == '\n' && (pos_ == end || data_[end] == '\r'))
            ++pos_;
        return true;
    }

    void Int(int32& value) { ReadNumber(value, INT32_MIN, INT32_MAX); }
    void Int(int32& value, int32 low, int32 high) { ReadNumber(value, low, high); }
    // A byte keeps the low eight bits of the number.
    void Byte(byte& value)
    {
        int32 number = 0;
        if (ReadNumber(number, INT32_MIN, INT32_MAX))
            value = static_cast<byte>(number);
    }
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
        int32 number = 0;
        if (ReadNumber(number, 0, 1))
            value = static_cast<T>(number);
    }
    void Text(QString& text, int capacity = 0)
    {
        QByteArrayView line;
        if (!NextLine(line))
            return;
        text = DecodeWindows1252(line.toByteArray());
        if (capacity > 0)
            text.truncate(capacity);
    }
    void MarkedText(QString& text, const char* marker, int capacity = 0)
    {
        Text(text, capacity);
        if (text == QLatin1String(marker))
            text.clear();
    }
    void Pass(const char*)
    {
        QByteArrayView line;
        NextLine(line);
    }
    // The run is there when the next line is the marker, which is then read; otherwise
    // nothing is read, also at the file's end.
    void Marker(bool& present, const char* marker)
    {
        const qsizetype start = pos_;
        QByteArrayView line;
        present = ok_ && pos_ < size_ && NextLine(line) && line == QByteArrayView(marker);
        if (!present)
            pos_ = start;
    }
    // Exactly the tested word is its state; any other line the other one.
    void Word(bool& state, const QString& yes, const QString& no, bool testsNo = false)
    {
        QString line;
        Text(line);
        state = testsNo ? line != no : line == yes;
    }
    template <typename Row>
    void Resize(std::vector<Row>& rows, int32 count)
    {
        if (ok_)
            rows.resize(static_cast<std::size_t>(count));
    }

private:
    bool Refuse()
    {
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
            if (magnitude > std::int64_t{INT32_MAX} + 1)
                return Refuse();
        }
        const std::int64_t number = negative ? -magnitude : magnitude;
        if (number < low || number > high)
            return Refuse();
        value = static_cast<int32>(number);
        return true;
    }

    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// ---- The layout, section by section, for both directions ----
// S is StagedSystem when reading and const StagedSystem when writing; every count and flag
// line that decides what follows is read before it is used, so one walk serves both.

template <typename Io, typename S>
void WalkStreck(Io& io, S& s)  // sections 2, 3
{
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n) {
            io.Int(s.streckValues[HorseIndex(r, n)]);
            io.Text(s.streckTexts[r][n]);
        }
    for (int i = 1; i <= HorseCount; ++i)
        io.Int(s.unreducedPercent[i]);
}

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
    io.MarkedText(s.systemName, "NN", 50);
    io.MarkedText(s.systemDate, "DD", 50);
    io.Word(s.couponsBuilt, QStringLiteral("Systemfinns"), QStringLiteral("Systemfinnsej"));
    io.Byte(s.groupSystemBuilt);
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
    int32 last = LastAbcdListRow(s.abcdListCells);
    io.Int(last, -1, CompositionCount);
    for (int row = 0; row <= last && io.Ok(); ++row)
        for (int column = 0; column < 3; ++column)
            io.Text(s.abcdListCells[row][column]);
    if (s.couponCount <= 0)
        return;
    io.Resize(s.couponKept, s.couponCount + 1);
    for (int k = 1; k <= s.couponCount && io.Ok(); ++k)
        io.Byte(s.couponKept[k]);
}

// For c = 0 the unreachable flag does not exist: its line is a filler.
template <typename Io, typename S>
void WalkGroupConditions(Io& io, S& s)  // sections 16, 17
{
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
        bool reset = s.reserveOrderReset[r] == 1;
        io.Word(reset, QStringLiteral("Ja"), QStringLiteral("Nej"));
        if constexpr (Io::Reading)
            s.reserveOrderReset[r] = reset ? 1 : 0;
    }
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int n = 1; n <= StartNumbers; ++n) {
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
    io.Int(s.startNrCondUsedCount, 0, ConditionCount);
    if (s.startNrCondUsedCount <= 0)
        return;
    for (int c = 1; c <= ConditionCount; ++c)
        io.Flag01(s.startNrCondUsed[c]);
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
    io.Int(s.condSumMax[c]);
    io.Int(s.condSumMin[c]);
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            io.Byte(s.condPoints[r][n][c]);
}

template <typename Io, typename S>
void WalkPointsConditions(Io& io, S& s)  // section 26
{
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
    for (int i = 1; i <= RaceSlots; ++i)
        io.Int(s.equalNrRule[i]);
    for (int i = 0; i <= RaceSlots; ++i)
        io.Int(s.oddCountForbidden[i]);
    for (int i = 1; i <= 3; ++i)
        io.Int(s.pairRules[i]);
}

template <typename Io, typename S>
void WalkRaceData(Io& io, S& s)  // sections 36 to 38
{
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
    for (int r = 1; r <= RaceSlots; ++r)
        for (int slot = 1; slot <= StartNumbers; ++slot)
            io.Int(s.ownOrder[r][slot], 0, StartNumbers);
}

template <typename Io, typename S>
void WalkRound(Io& io, S& s)  // sections 33 to 38
{
    io.Word(s.saveRound, QStringLiteral("Sparaomg"), QStringLiteral("EjSparaomg"), true);
    io.Word(s.roundData, QStringLiteral("Sparaomgdata"), QStringLiteral("EjSparaomgdata"), true);
    if (s.saveRound) {
        for (int r = 1; r <= PoolRaces; ++r)
            io.Int(s.roundWinners[r]);
        int32 dummyRaceWinner = 0;  // race slot 7 is graded with no winner, whatever its line says
        io.Int(dummyRaceWinner);
        for (int i = 1; i <= 3; ++i)
            io.Int(s.roundPayouts[i]);
    }
    if (s.roundData)
        WalkRaceData(io, s);
}

template <typename Io, typename S>
void WalkSingleRows(Io& io, S& s)  // section 39
{
    io.Int(s.randomCode);
    for (int i = 1; i <= HorseCount; ++i) {
        io.Byte(s.reductionPoints[i]);
        io.Byte(s.reductionChance[i]);
    }
    for (int r = 1; r <= RaceSlots; ++r)
        io.Int(s.reductionPointsSum[r]);
    int32 count = static_cast<int32>(s.singleRowStarts.size());
    io.Int(count, 0, MaxSingleRows);
    io.Resize(s.singleRowStarts, count);
    for (int32 k = 0; k < count && io.Ok(); ++k)
        for (auto& start : s.singleRowStarts[static_cast<std::size_t>(k)])
            io.Int(start, 1, StartNumbers);
}

template <typename Io, typename S>
void WalkConditionGroups(Io& io, S& s)  // sections 40 to 42
{
    for (int c = 1; c <= ConditionCount; ++c)
        for (int g = 1; g <= 3; ++g) {
            bool member = s.conditionGroupMembers[g][c] == 1;
            io.Word(member, GroupMemberWord(true, g, c), GroupMemberWord(false, g, c));
            if constexpr (Io::Reading)
                s.conditionGroupMembers[g][c] = member ? 1 : 0;
        }
    for (int i = 1; i <= ConditionGroupLimitCount; ++i)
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
        io.MarkedText(s.startNrCondComments[c], "0", StartNrCommentLength);
        io.MarkedText(s.pointsCondNames[c], "0", StartNrCommentLength);
    }
    io.Text(s.mainCaption);
    io.Text(s.dataCaption);
    io.Text(s.gameType, 50);
}

// After section 44, with the graded round only: the "4 rätt" payout and the horses scratched
// in the grading, then the official start order that replaced them. An older file ends before
// the one or both.
template <typename Io, typename S>
void WalkRoundGrading(Io& io, S& s)
{
    io.Marker(s.roundGradingLines, "Sparaomgrattning");
    if (s.roundGradingLines) {
        io.Int(s.roundPayouts[0], 0, PayoutCeiling);
        for (int r = 1; r <= PoolRaces; ++r)
            for (int n = 1; n <= StartNumbers; ++n)
                io.Flag01(s.roundScratched[HorseIndex(r, n)]);
    }
    io.Marker(s.roundOrderLines, "Sparaomgturordning");
    if (s.roundOrderLines)
        for (int r = 1; r <= PoolRaces; ++r)
            for (int p = 1; p <= StartNumbers; ++p)
                io.Byte(s.roundOrder[r][p], 0, StartNumbers);
}

// Sections 2 to 44 of the layout that s names, and the round's grading lines after them.
template <typename Io, typename S>
void WalkSections(Io& io, S& s)
{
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
    if (s.singleRows)
        WalkSingleRows(io, s);
    if (HasGroupSections(s))
        WalkConditionGroups(io, s);
    WalkTexts(io, s);
    if (HasRoundSections(s) && s.saveRound)
        WalkRoundGrading(io, s);
}

// Section 31 of the first layout: the sum test follows the active flag, the product test is
// off with its widest limits, a start-number condition is active when it is used.
void SetFirstLayoutConditionSettings(StagedSystem& s)
{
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

}  // namespace

int32 LastAbcdListRow(const QString (&cells)[CompositionCount + 1][3])
{
    int32 filled = 0;
    for (const auto& row : cells)
        if (!row[0].isEmpty())
            ++filled;
    return filled - 1;
}

void SetParseDefaults(StagedSystem& s)
{
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            s.streckTexts[r][n] = QStringLiteral("  0");
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            s.startNrCondUnreachableCounts[k][c] = 1;
    for (int c = 1; c <= ConditionCount; ++c)
        s.condSumMax[c] = 700;
    for (int r = 1; r <= PoolRaces; ++r)
        for (int p = 1; p <= StartNumbers; ++p)
            s.roundOrder[r][p] = static_cast<byte>(p);
}

namespace {

// The system in the newest layout, which every file is written in: system itself, or a copy
// kept in newest.
const StagedSystem& InNewestLayout(const StagedSystem& system, StagedSystem& newest)
{
    if (system.version == 7 && system.streckSections && system.payoutSections)
        return system;
    newest = system;
    newest.version = 7;
    newest.streckSections = newest.payoutSections = true;
    return newest;
}

}  // namespace

bool ParseAcceptsWrittenSystem(const StagedSystem& system)
{
    StagedSystem newest;
    const StagedSystem& s = InNewestLayout(system, newest);
    RangeCheck check;
    WalkSections(check, s);
    return check.Ok() && WholeFileAgrees(s);
}

QByteArray SystemFileBytes(const StagedSystem& system)
{
    StagedSystem copy;
    const StagedSystem* s = &InNewestLayout(system, copy);
    QByteArray bytes;
    bytes.reserve(160000 + static_cast<qsizetype>(s->singleRowStarts.size()) * RaceSlots * 4);
    FileWriter writer(bytes);
    bytes.append(NewestTag(s->singleRows));
    bytes.append("\r\n", 2);
    WalkSections(writer, *s);
    return bytes;
}

std::optional<StagedSystem> ParseSystemFile(const QByteArray& bytes)
{
    FileReader reader(bytes);
    QByteArrayView firstLine;
    if (!reader.NextLine(firstLine))
        return std::nullopt;
    const TagLayout* layout = LayoutOfTag(firstLine.first(std::min<qsizetype>(firstLine.size(), 10)));
    if (layout == nullptr)
        return std::nullopt;
    std::optional<StagedSystem> parsed(std::in_place);
    StagedSystem& s = *parsed;
    SetParseDefaults(s);
    s.version = layout->version;
    s.singleRows = layout->singleRows;
    s.streckSections = layout->streckSections;
    s.payoutSections = layout->payoutSections;
    WalkSections(reader, s);
    if (!reader.Ok() || !WholeFileAgrees(s))
        return std::nullopt;
    if (!HasNumberRuleSettings(s))
        SetFirstLayoutConditionSettings(s);
    return parsed;
}
