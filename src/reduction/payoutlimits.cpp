/*
 * Turns text typed for the payout interval into a clamped limit, stores it in PayoutMin or
 * PayoutMax, and marks rows stale only when the stored value really changes.
 */
#include "reduction/payoutlimits.h"

#include <algorithm>

#include "conditions/stale.h"
#include "platform/numbers.h"

namespace {

QString ChangeLimit(int32& limit, const QString& text)
{
    if (const int32 changed = PayoutLimitFromText(text, limit); changed != limit) {
        limit = changed;
        MarkRowsStale(PayoutLimitReset);
    }
    // The edit is rewritten with the stored figure, so clamped or unreadable text is replaced.
    return QString::number(limit);
}

}  // namespace

int32 PayoutLimitFromText(const QString& text, int32 previous)
{
    return std::clamp(IntOr(text, previous), 0, PayoutCeiling);
}

QString ChangePayoutMin(const QString& text)
{
    return ChangeLimit(PayoutMin, text);
}

QString ChangePayoutMax(const QString& text)
{
    return ChangeLimit(PayoutMax, text);
}
