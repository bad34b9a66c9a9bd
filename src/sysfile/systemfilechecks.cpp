#include "sysfile/systemfilechecks.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "conditions/pointsedit.h"
#include "sysfile/systemfilelayout.h"

namespace {

// A race's record is whole when every horse's group code names the one group row that flags
// it and every group's size counts the horses it flags. The row counts are worked out from
// the sizes and the builders walk the codes, so a record that disagrees with itself would
// give counts that its marks do not (and products past 32 bits).
bool RaceMarksAgree(const THorseGroupRecord& marks)
{
    int32 sizes[GroupCount + 1] = {};
    for (int h = 1; h <= StartNumbers; ++h) {
        const int code = marks[0][h];
        for (int g = 1; g <= GroupCount; ++g)
            if (marks[g][h] != (code == g ? 1 : 0))
                return false;
        ++sizes[code];
    }
    for (int g = 1; g <= GroupCount; ++g)
        if (marks[g][0] != sizes[g])
            return false;
    return true;
}

bool EveryRaceMarksAgree(const StagedSystem& s)
{
    return std::all_of(std::begin(s.horseGroups) + 1, std::end(s.horseGroups), RaceMarksAgree);
}

// Race slot 7, the dummy race, holds start number 1 alone in group A in every file written:
// any other horse there would multiply the rows that the counts show but no pool race plays.
bool DummyRaceAsWritten(const StagedSystem& s)
{
    const THorseGroupRecord& dummy = s.horseGroups[RaceSlots];
    for (int h = 1; h <= StartNumbers; ++h)
        if (dummy[0][h] != (h == 1 ? GroupA : 0))
            return false;
    return true;
}

// Every single row plays marked horses only, and no row stands twice (a file holds single rows
// only where its tag says so): the bet file and the
// print-outs stake each row as it stands. Run after the dummy race's check, so that a row's
// races 1-6 tell it apart (4 bits each, one flag for each of the 2^24 keys).
bool SingleRowsPlayMarkedHorsesOnce(const StagedSystem& s)
{
    if (!s.singleRows || s.singleRowStarts.empty())
        return true;
    std::vector<bool> seen(std::size_t{1} << (4 * PoolRaces));
    for (const auto& starts : s.singleRowStarts) {
        std::size_t key = 0;
        for (int r = 1; r <= RaceSlots; ++r) {
            const int32 start = starts[static_cast<std::size_t>(r - 1)];
            if (s.horseGroups[r][0][start] == 0)
                return false;
            if (r <= PoolRaces)
                key = (key << 4) | static_cast<std::size_t>(start);
        }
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
    return s.gameType.isEmpty() || s.gameType == QLatin1String("v64") || s.gameType == QLatin1String("v65");
}

// Every product bound's exponent is one of the window's ("nollor"): the construction, the
// reduction and the chance evaluation would each read another one their own way.
bool ProductExponentsAsWritten(const StagedSystem& s)
{
    const auto written = [](int32 exponent) {
        return std::find(std::begin(ProductExponents), std::end(ProductExponents), exponent) !=
               std::end(ProductExponents);
    };
    for (int c = 1; c <= ConditionCount; ++c)
        if (!written(s.condProdMinExp[c]) || !written(s.condProdMaxExp[c]))
            return false;
    return true;
}

// The round's official start order of each race is one the grading window's clicks make: the
// grading passes over the positions in order to find the horse that stands in for a scratched
// one, and the clicks swap numbers on the understanding that none stands twice.
bool RoundOrderAsWritten(const StagedSystem& s)
{
    if (!HasRoundSections(s) || !s.saveRound || !s.roundOrderLines)
        return true;  // a file without the order lines reads it as 1-15
    for (int r = 1; r <= PoolRaces; ++r)
        if (!IsOfficialOrder(s.roundOrder[r]))
            return false;
    return true;
}

}  // namespace

bool WholeFileAgrees(const StagedSystem& s)
{
    return EveryRaceMarksAgree(s) && DummyRaceAsWritten(s) && SingleRowsPlayMarkedHorsesOnce(s) &&
           GameTypeAsWritten(s) && ProductExponentsAsWritten(s) && RoundOrderAsWritten(s);
}
