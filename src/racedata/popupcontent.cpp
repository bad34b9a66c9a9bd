#include "racedata/popupcontent.h"

#include <algorithm>

#include "platform/numbers.h"
#include "racedata/streck.h"

namespace {

// Per race slot, from the race-data window's left edge: the left edge of its popup right of its
// race's column, the right edge of its popup left of it, and whether the popup stands left of it
// where the screen leaves room. Race slot 7 has no column in view: its popup stands 333 pixels
// right of the window's edge on either side at its designed width.
struct PopupSides {
    int rightOfColumn;
    int leftOfColumn;
    bool leftFirst;
};
constexpr PopupSides RacePopupSides[RaceSlots + 1] = {
    {0, 0, false},    {136, 7, false},  {260, 131, false}, {384, 255, false},
    {508, 379, true}, {632, 503, true}, {756, 627, true},  {333, 333 + PopupDesignedWidth, false}};

}  // namespace

int PopupLeft(int race, int width, int dataLeft, const QRect& workArea)
{
    const PopupSides sides = race >= 1 && race <= RaceSlots ? RacePopupSides[race] : PopupSides{};
    const int right = dataLeft + sides.rightOfColumn;
    const int left = dataLeft + sides.leftOfColumn - width;
    const int own = sides.leftFirst ? left : right;
    const int other = sides.leftFirst ? right : left;
    const auto onWorkArea = [&](int x) { return x >= workArea.left() && x + width <= workArea.right() + 1; };
    if (onWorkArea(own))
        return own;
    if (onWorkArea(other))
        return other;
    return std::max(std::min(own, workArea.right() + 1 - width), workArea.left());
}

QString PopupStreckText(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    QString number = stored;
    if (number.endsWith(QLatin1Char('%'))) {
        number.chop(1);
        while (number.endsWith(QLatin1Char(' ')))
            number.chop(1);
    }
    return number + QStringLiteral(" %");
}

int32 ScaledStreck(int32 streck, std::int64_t sum)
{
    return static_cast<int32>(DivideRoundHalfEven(std::int64_t{streck} * 100, sum));
}

namespace {

QString LineText(int race, int h)
{
    QString line = QString::number(h) + QLatin1Char(' ') + HorseNames[race][h] + QStringLiteral("  ");
    if (race != RaceSlots)
        line += DriverNames[race][h];
    return line;
}

}  // namespace

PopupContent BuildPopupContent(int race, const PopupSwitches& switches)
{
    PopupContent content;
    const std::int64_t sum = RaceStreckSum(race);
    content.keepScaled = switches.str100 && sum < 0;
    for (int h = 1; h <= StartNumbers; ++h) {
        const int k = HorseIndex(race, h);
        PopupLine& line = content.lines[h];
        line.line = LineText(race, h);
        if (switches.points && HorsePoints[k] >= 1)
            line.points = QString::number(HorsePoints[k]);
        if (switches.odds)
            line.odds = OddsTexts[race][h];
        if (switches.streck)
            line.streck = PopupStreckText(StreckTexts[race][h]);
        if (switches.str100 && sum > 0 && !HorseNames[race][h].isEmpty())
            line.scaled = QString::number(ScaledStreck(StreckValues[k], sum)) + QStringLiteral(" %");
    }
    return content;
}
