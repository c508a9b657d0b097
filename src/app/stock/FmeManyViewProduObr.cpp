/*
 * Lists stock cards and passes the current card's link to a frame that shows its details. The
 * class code set by the host decides whether the denomination action is visible, and the current
 * row whether it is enabled. The "Skladem" button is the single record of the stock filter: the
 * setter, the stored settings and the user's click all go through it. The class of the master
 * decides two more things, the row a cash desk's list starts on and the filter given to the search
 * dialog for a warehouse.
 */
#include "app/stock/FmeManyViewProduObr.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramSklObrPoh.h"
#include "app/stock/model/KSklObrPoh.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QToolBar>

namespace {

std::unique_ptr<TKWQuerySezDO> SeznamKaret()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&TDbZakl::Current().WDbLumravia());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

} // namespace

TFmManyViewProduObr::TFmManyViewProduObr(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewProduObr"), QStringLiteral("OBPDSK"), SeznamKaret())
{
    // This call comes before the toolbar action exists, which is why the override tests
    // FActVycetka for null. The action is then created hidden, as fits this starting code.
    SetKodTridyAktual(QStringLiteral("OBPDSK"));
    // The card's frame takes the link panel's place.
    PanelPropojeni()->hide();
    FFrame = new TFrameSklObrPoh(PanelPlocha());
    PanelPlocha()->layout()->addWidget(FFrame);
    FItemSkladem = KXToolBarZaklad()->addAction(QStringLiteral("Skladem"));
    FItemSkladem->setObjectName(QStringLiteral("KXItemFiltrNeprazdne"));
    FItemSkladem->setCheckable(true);
    connect(FItemSkladem, &QAction::toggled, this, [this](bool skladem) { SetSkladem(skladem); });
    FActVycetka = KXToolBarZaklad()->addAction(QStringLiteral("Výčetka"));
    FActVycetka->setObjectName(QStringLiteral("ActVycetkaMeny"));
    FActVycetka->setToolTip(QStringLiteral("Zobrazit výčetku měny na pokladně"));
    FActVycetka->setVisible(false);
    connect(FActVycetka, &QAction::triggered, this, [this] { ActVycetkaMenyExecute(); });
    DokonciVytvoreni();
}

TFmManyViewProduObr::~TFmManyViewProduObr()
{
    // The frame is closed while it still exists; the base destructors delete it afterwards as a
    // child widget.
    FFrame->Zavri();
}

void TFmManyViewProduObr::SetKodTridyAktual(const QString& kod)
{
    TFmManyView::SetKodTridyAktual(kod);
    if (FActVycetka)
        FActVycetka->setVisible(kod == u"OBPDSKPE");
}

void TFmManyViewProduObr::PoInicializaci()
{
    FFrame->Obnov();
}

bool TFmManyViewProduObr::Skladem() const
{
    return FItemSkladem->isChecked();
}

void TFmManyViewProduObr::SetSkladem(bool skladem)
{
    // When the button differs, only the button is changed here. Its toggled signal calls this
    // method again with both values equal, and that second pass sets the filter. SetSkladem(true)
    // on an unticked button thus filters once, not twice. A call with the value the button already
    // has goes straight on and applies the filter again.
    if (FItemSkladem->isChecked() != skladem) {
        FItemSkladem->setChecked(skladem);
        return;
    }
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    const bool otevreny = seznam->Active();
    seznam->Close();
    seznam->SetFilter(skladem ? TKSeznamyKaret::FiltrSkladem() : QString());
    seznam->SetFilteredValue(skladem);
    seznam->setProperty("PopisFiltru", skladem ? TKSeznamyKaret::PopisFiltruSkladem() : QString());
    // Only a list that was open is opened again, so stored settings can be read before the host
    // opens the list.
    if (otevreny)
        seznam->Open();
}

void TFmManyViewProduObr::SetMasterObjekt(const TKDatObjekt* objekt)
{
    TFmManyView::SetMasterObjekt(objekt);
    // The comparison is exact: for a master of another class the list stays on the row where the
    // base left it.
    if (!objekt || objekt->Id().isEmpty() || objekt->KodTridy() != u"OBSLDKPO")
        return;
    try {
        const TKDotaz d = TKSeznamyKaret::DotazVychoziMena(objekt->Id());
        // The 0 is the default when the query finds nothing, so it means that no currency is
        // preset and the row is not moved.
        const qint64 mena = DejKSQLConnection()->DejSQLInt64(d.Sql, 0, d.Args);
        if (mena != 0 && GetQueSeznamDO()->Active())
            GetQueSeznamDO()->Locate(QStringLiteral("ID_OBJCT"), mena, {});
    } catch (std::exception& e) {
        // The master is already set at this point. A failed lookup costs only the starting row,
        // and the list stays usable.
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetMasterObjekt"));
    }
}

void TFmManyViewProduObr::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    // An empty or closed list passes null, so the frame does not keep the card of the previous
    // holder.
    if (FFrame)
        FFrame->SetVazba(GetQueSeznamDO()->Active() && !GetQueSeznamDO()->IsEmpty() ? GetVazba() : nullptr);
}

void TFmManyViewProduObr::RefrEnabAkce()
{
    TFmManyView::RefrEnabAkce();
    if (FActVycetka)
        FActVycetka->setEnabled(GetQueSeznamDO()->Active() && !GetQueSeznamDO()->IsEmpty());
}

void TFmManyViewProduObr::NactiIni(TKIniFile* ini)
{
    TFmManyView::NactiIni(ini);
    // A missing entry counts as false, which also clears a filter set earlier. Without an ini the
    // current state is left alone.
    if (ini)
        SetSkladem(ini->ReadBool(QStringLiteral("KXToolBarZaklad"), QStringLiteral("CHECKED_SKLADEM"), false));
}

void TFmManyViewProduObr::UlozIni(TKIniFile* ini)
{
    TFmManyView::UlozIni(ini);
    if (ini)
        ini->WriteBool(QStringLiteral("KXToolBarZaklad"), QStringLiteral("CHECKED_SKLADEM"), Skladem());
}

bool TFmManyViewProduObr::ActVycetkaMenyExecute()
{
    try {
        const TKVazba* karta = GetVazba();
        // With no current card the method ends without a message.
        if (!karta || karta->Id().isEmpty())
            return false;
        const TStavMenyPokladny stav = DejStavMenyPokladny(*DejKSQLConnection(), IdNaCislo(karta->Id()), 0);
        if (!stav.Vysledek) {
            // The message needs a user of this type. With another one it is skipped, but the
            // result is false all the same.
            if (auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele()))
                user->HlasHlaseni(false, QStringLiteral("Aktuální zůstatek měny na pokladně nebyl nalezen"), karta->Id(),
                                  QString(), kve_Mala, 0);
            return false;
        }
        // The total is written only on success. After a false result CelkemVycetky() still returns
        // the value of an earlier call, so the result has to be tested first.
        FCelkemVycetky = stav.KonZustatek;
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActVycetkaMenyExecute"));
        return false;
    }
}

void TFmManyViewProduObr::UpravZadostVyhledavace(TKZadostOVyhledavac& zadost)
{
    const TKDatObjekt* sklad = MasterObjekt();
    // Only a master of exactly this class narrows the search; for others the request keeps what it
    // came with.
    if (!sklad || sklad->Id().isEmpty() || sklad->KodTridy() != u"OBSLDKSK")
        return;
    // The class is looked up just for its name in the filter's description, and a fixed word
    // replaces it when the class is not found.
    const TKDatovaTrida* meny =
        TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), QStringLiteral("OBPDSKPE"), false);
    TKFilter filtr;
    filtr.SetVyraz(TKSeznamyKaret::FiltrVyhledavaceSkladu(sklad->Id()));
    filtr.SetPopis(TKSeznamyKaret::PopisFiltruVyhledavaceSkladu(sklad->Nazev(),
                                                               meny ? meny->Nazev() : QStringLiteral("Měna")));
    zadost.SetFilter(&filtr);
}
