/*
 * Rebuilds the winner-count, composition-list and group-condition planes from their current
 * tables.
 */
#include "conditions/patternplanes.h"

#include "conditions/abcdlist.h"
#include "conditions/groupconditions.h"
#include "conditions/winnercounts.h"

void RecomputePatternPlanes()
{
    RecomputeWinnerCountPlane();
    ApplyCompositionNejToPatterns();
    RecomputeGroupConditionPlane();
}
