#pragma once
// The per-horse figures that the reduction window and the streck window show beside the
// marks: the share of the single rows that hold each horse.

#include <QString>

// SystemStreckPercent of every race slot and start number: the share in whole percent
// (rounded half to even) of the single rows 1..SingleRowCount that hold the horse. With no
// single rows nothing changes. A stored number outside 1-15 counts for no horse. Announces
// the new figures with Events::SystemStreckPercentChanged.
void ShowReducedPercentages();

// What "Reducerat system [%]" shows for the horse: its share of the single rows while they are
// built (SingleRowsBuilt), else "0" as at start, whatever a system given up (single rows
// replaced by coupons, marks or conditions changed since, a load without single rows) left in
// SystemStreckPercent.
QString ShownReducedPercent(int race, int startNr);
