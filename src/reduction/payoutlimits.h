#pragma once
// The payout interval ("utdelningsintervall"): the lowest and highest estimated payout for
// six correct that a row may have, in kronor (PayoutMin, PayoutMax). Both engines apply
// them while the main window's payout switch is ticked and every race has streck.

#include <QString>

#include "conditions/stale.h"
#include "model/variabl.h"

// The limit that an edit's text gives: an integer clamped to 0..PayoutCeiling (a maximum of
// this much is no limit, a minimum of it is one), or previous when the text is not an integer.
int32 PayoutLimitFromText(const QString& text, int32 previous);

// The rows-stale reset of a changed limit: single rows and the reduction grade kept.
inline constexpr StaleResetOptions PayoutLimitReset = StaleStartNr;

// Stores a limit typed into the payout window and, when it changed, marks the rows stale
// (PayoutLimitReset). Returns the text the edit then shows.
QString ChangePayoutMin(const QString& text);
QString ChangePayoutMax(const QString& text);
