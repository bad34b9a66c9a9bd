#pragma once
// Start lists for the race-data tests: written straight into the tables, or as the text of a
// copied start-list page.

#include <QList>
#include <QString>
#include <array>

// Race 3 with horses 1-4: names "h Hästh", drivers "Kusk<h>", streck 13, 39, 26, 26 (sum 104).
void FillRace3();

// Chrome's copy of race r's V65 start-list page with horses (name, streck, odds), each driven by
// "Kusk <n>".
QString ChromePage(int race, const QList<std::array<QString, 3>>& horses);
