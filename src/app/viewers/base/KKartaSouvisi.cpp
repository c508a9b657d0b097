/*
 * Fills a viewer's tab with the frame of related objects, created on the first Zobraz and reused
 * afterwards. FIdObjektu remembers the object shown last, and Zobraz compares it with the current
 * one to choose between switching the frame and refreshing its list.
 */
#include "app/viewers/base/KKartaSouvisi.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QVBoxLayout>
#include <QWidget>

QString VychoziNalehavostSouvisi()
{
    const TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    return pref ? pref->ReadString(QStringLiteral("PROB"), QStringLiteral("NALEH_VAZBY"), QStringLiteral("2"))
                : QStringLiteral("2");
}

TKartaSouvisi::TKartaSouvisi(QWidget* zalozka) : QObject(zalozka)
{
    setObjectName(QStringLiteral("KartaSouvisi"));
}

TKartaSouvisi::~TKartaSouvisi() = default;

bool TKartaSouvisi::Zobraz(TKWQuery* dotaz, const std::function<QString()>& nalehavost)
{
    if (!dotaz)
        return false;
    const bool novy = dotaz->State() == TDataSetState::dsInsert;
    // An object still being inserted counts as an empty id.
    const QString id = !novy && dotaz->AktObjekt ? dotaz->AktObjekt->Id() : QString();
    if (!FFrame) {
        if (!TKRamceVazeb::Current().FrameSouvisi)
            return false;
        auto* zalozka = static_cast<QWidget*>(parent());
        FFrame = RamecVazeb<IFrameSouvisi>(TKRamceVazeb::Current().FrameSouvisi, zalozka, "FrameSouvisi");
        if (!zalozka->layout())
            (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
        zalozka->layout()->addWidget(FFrame->Ramec());
        // The urgency is set before Inicializuj and only here, so later calls of Zobraz do not ask
        // nalehavost again.
        FFrame->SetNalehavost(nalehavost ? nalehavost() : VychoziNalehavostSouvisi());
        FFrame->Inicializuj(dotaz);
    } else if (id != FIdObjektu) {
        FFrame->NastavObjekt(dotaz);
    } else {
        FFrame->RefreshSeznam();
    }
    FIdObjektu = id;
    return true;
}

void TKartaSouvisi::Zavri()
{
    if (FFrame)
        FFrame->Zavri();
    // The frame itself is kept; with the id cleared, the next Zobraz of a stored object goes
    // through NastavObjekt even when it is the same object.
    FIdObjektu.clear();
}
