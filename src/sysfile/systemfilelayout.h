#pragma once
// What a staged system's layout holds, shared by the three parts of the format: the walk of the
// layout (systemfilelayout.cpp, the bytes written and read), the stage from the tables
// (systemfilestage.cpp) and the store into them (systemfileapply.cpp). A new table is a member
// of StagedSystem, a line in its section's walk, and a line each in its stage and its store.

#include <QString>

#include "model/variabl.h"
#include "sysfile/systemfileformat.h"

// Which optional runs of sections a file of the staged layout holds.
inline bool HasStreckSections(const StagedSystem& s)
{
    return s.version == 7 && s.streckSections;
}
inline bool HasPayoutSections(const StagedSystem& s)
{
    return s.version == 7 && s.payoutSections;
}
inline bool HasNumberRuleSettings(const StagedSystem& s)  // section 31
{
    return s.version >= 4;
}
inline bool HasPairRules(const StagedSystem& s)  // section 32
{
    return s.version >= 5;
}
inline bool HasRoundSections(const StagedSystem& s)  // sections 33 to 38
{
    return s.version >= 5;
}
inline bool HasGroupSections(const StagedSystem& s)  // sections 40 to 42
{
    return s.version >= 4;
}

// The last row of ABClista that the file holds: one less than the rows with a first cell.
int32 LastAbcdListRow(const QString (&cells)[CompositionCount + 1][3]);

// The values a parse starts from: those the load's clearing of sections 24 and 26 leaves
// and those of the sections an older tag lacks (a round's official start order 1-15).
void SetParseDefaults(StagedSystem& s);
