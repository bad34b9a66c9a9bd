/*
 * Shows the unreduced system's shares in the grid inherited from TOlderStreckGrid and refills them
 * on every activation. It offers three buttons: transfer those shares into the chance points, open
 * the single-rows help topic, and close.
 */
#include "views/ui/streckforeduc.h"

#include <QPushButton>

#include "conditions/mainrequests.h"
#include "model/notify.h"
#include "platform/ui/kit.h"

Tstreckoreduc::Tstreckoreduc()
    : TOlderStreckGrid(QStringLiteral("Streckfördelningen i det oreducerade systemet (procent)"),
                       QSize(618, 181))
{
    setObjectName(QStringLiteral("streckoreduc"));
    Button1 = NewButton(this, QStringLiteral("Button1"),
                        QStringLiteral("Överför till \"Beräkna enkelrader\""), {44, 148, 230, 25});
    Button3 = NewButton(this, QStringLiteral("Button3"), QStringLiteral("Info"), {300, 148, 75, 25});
    Button2 = NewButton(this, QStringLiteral("Button2"), QStringLiteral("Stäng"), {466, 148, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &Tstreckoreduc::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &Tstreckoreduc::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &Tstreckoreduc::close);
}

void Tstreckoreduc::FormCreate()
{
    const QPoint owner = OlderSingleRowWindowPos();
    // The window is placed 194 pixels above the position OlderSingleRowWindowPos gives when that
    // position's y is above 192, and at y 1 otherwise. For example, an owner at y 300 gives 106,
    // and an owner at y 150 gives 1.
    move(owner.x(), owner.y() > 192 ? owner.y() - 194 : 1);
}

void Tstreckoreduc::FormActivate()
{
    // Unlike the reduced window, there is no empty case here: the shares are always shown.
    ShowShares(UnreducedShares());
}

void Tstreckoreduc::Button1Click()
{
    TransferUnreducedSharesToChances();
    // The event is emitted only after the transfer, so subscribers read the new points.
    Events::ReductionPointsReplaced.Emit();
}

void Tstreckoreduc::Button3Click()
{
    RequestHelp(HelpTopic::SingleRows);
}

Tstreckoreduc* streckoreduc = nullptr;
