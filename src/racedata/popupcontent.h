#pragma once
// What a race popup beside the race-data window shows: per start number a line with number,
// name and driver, the points, the odds, the streck and the streck scaled so that the race
// sums to 100 %.

#include <QRect>
#include <QString>

#include "model/variabl.h"

// The race-data window's column switches that the popup follows.
struct PopupSwitches {
    bool points = false;  // CBPoeng
    bool odds = false;    // CBOdds
    bool streck = true;   // CBStreck
    bool str100 = true;   // CBStr100
};

struct PopupLine {
    QString line;  // "number name  driver"
    QString points;
    QString odds;
    QString streck;
    QString scaled;
};

struct PopupContent {
    PopupLine lines[StartNumbers + 1];  // [1..15]
    // True when the scaled column keeps what it showed before (a race whose streck sum to
    // less than 0); the scaled texts above are then empty.
    bool keepScaled = false;
};

// The left edge of popup race, width pixels wide, beside the race-data window whose left edge is
// at dataLeft, on a screen whose work area is workArea; the popup's top lies PopupTopOffset below
// the race-data window's top. A popup stands beside its race's column, over the neighbouring
// races' columns: at its designed width popups 1-3 right of it (136, 260 and 384 pixels right of
// the window's left edge) and 4-6 left of it (63, 187 and 311); a wider popup grows away from the
// column, so 1-3 keep their left edge and 4-6 their right edge. Where the work area leaves no room
// on its own side of the column, a popup stands on the other side; where it leaves room on
// neither, the popup stands on its own side moved onto the work area, over its column.
constexpr int PopupDesignedWidth = 316;
int PopupLeft(int race, int width, int dataLeft, const QRect& workArea);
constexpr int PopupTopOffset = 32;

// The streck cell for a stored streck text: empty stays empty, a text that already ends in
// "%" keeps one sign ("12%" -> "12 %"), a bare number gets " %".
QString PopupStreckText(const QString& stored);

// streck x 100 / sum rounded half to even: the streck of a race scaled to 100 %.
int32 ScaledStreck(int32 streck, std::int64_t sum);

// The popup of race slot race (1-7), from the race-data tables. Race slot 7 shows no driver.
PopupContent BuildPopupContent(int race, const PopupSwitches& switches);
