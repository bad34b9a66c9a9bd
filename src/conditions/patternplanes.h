#pragma once
// The planes of the pattern-level conditions (winner counts, the ABCD list's "Nej", the ABCD
// group conditions) worked out from their tables at once: after a system load, and wherever a
// test or a benchmark sets those tables directly. Each condition's own operations keep its
// plane in line as they change its table.

// The winner-count, composition-list and group-condition planes from WinnerCountAllowed,
// CompositionNej and the group conditions in use (their reach as the tables hold it).
void RecomputePatternPlanes();
