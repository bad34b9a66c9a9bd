#pragma once
// Every print path of the program, from the window that starts it, for the tests that print along
// each: what the window needs before it prints, the click that prints, and the window's
// "Skrivare" button where it has one.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/ui/info.h"
#include "grading/ui/ekonomiu.h"
#include "grading/ui/rettar2.h"
#include "model/variabl.h"
#include "output/couponhorses.h"
#include "output/ui/fyllakup.h"
#include "output/ui/skrivaut.h"
#include "platform/ui/form.h"
#include "racedata/ui/datavisa.h"
#include "support/coupons.h"
#include "support/marks.h"
#include "support/startlists.h"
#include "views/ui/streckford.h"

struct PrintPath {
    const char* name;
    VForm* window;
    QAbstractButton* printerButton;  // "Skrivare"; none in a window without a printer choice
    std::function<void()> prepare;
    std::function<void()> print;
};

// Two kept coupons of one horse per race and the winners 1-6.
inline void StoreTwoCouponsAndWinners()
{
    GroupSystemBuilt = 0;
    for (int race = 1; race <= RaceSlots; ++race)
        RowStore[race][1] = RowStore[race][2] = race <= PoolRaces ? HorseBit(race) : HorseBit(1);
    KeepCoupons(2);
    for (int race = 1; race <= PoolRaces; ++race)
        Retta2->WinnerBoxMouseDown(race, race);
}

// The grading window, shown and active, graded from StoreTwoCouponsAndWinners with a payout for
// six correct races.
inline void GradeTwoCoupons()
{
    StoreTwoCouponsAndWinners();
    Retta2->PayoutEdits[2]->setText(QStringLiteral("1000"));
    Retta2->PayoutEditExit(2);
    Retta2->Button1->click();  // "Rätta"
}

// The grading window's graded result and the flag that its activation sets.
inline QString GradingState()
{
    return QStringList{Retta2->VinstSummaEdit->text(), Retta2->AmountLabels[2]->text(),
                       QString::number(Graded)}
        .join(QLatin1Char('|'));
}

// The windows must exist.
inline std::vector<PrintPath> EveryPrintPath()
{
    return {
        {"system print-out", Skriva, Skriva->Button3,
         [] {
             MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
             StoreSmallGroupCoupons();
         },
         [] { Skriva->Button2->click(); }},
        {"coupon forms", Fyllikup, Fyllikup->Button1, [] { KeepCoupons(3); },
         [] { Fyllikup->Knappskriv->click(); }},
        {"test coupon", Fyllikup, Fyllikup->Button1, [] {}, [] { Fyllikup->Button4->click(); }},
        {"grading result", Retta2, Retta2->Button5, [] { StoreTwoCouponsAndWinners(); },
         [] {
             Retta2->Button1->click();  // "Rätta"
             Retta2->Button3->click();
         }},
        {"ledger", Ekonomi, nullptr, [] {}, [] { Ekonomi->Button4->click(); }},
        {"race data (start lists)", Data, nullptr,
         [] {
             FillRace3();
             StartListLoaded = 1;
         },
         [] { Data->Button13->click(); }},
        {"row distribution", Streckf, nullptr, [] {}, [] { Streckf->Button5->click(); }},
        {"getting-started guide", Information, nullptr, [] {},
         [] { Information->findChild<QPushButton*>(QStringLiteral("Button2"))->click(); }},
    };
}
