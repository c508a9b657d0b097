/*
 * Takes the current product of one data source and puts it into the row shown by another. Execute
 * refreshes the enabled state and calls the virtual ExecuteCinnost, which checks the product,
 * makes sure the row is being edited, writes the product and shows the editor's page. The base
 * class links a whole product query to the row, whereas the derived class sets only the product's
 * id between two events. Exceptions raised during the insertion go to ZpracujVyjimku and the
 * answer is false.
 */
#include "nonvisual/queries/TKActProduktVloz.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

namespace {

const QString RutinaCinnosti = QStringLiteral("ExecuteCinnost");

bool Edituje(const TDataSet& radek)
{
    return radek.State() == TDataSetState::dsInsert || radek.State() == TDataSetState::dsEdit;
}

void Vyvolej(const TNotifyEvent& udalost, TObject* odesilatel)
{
    // An event with no handler assigned is skipped.
    if (udalost)
        udalost(odesilatel);
}

} // namespace

IKStrankaEditoru::~IKStrankaEditoru() = default;

TKActProduktVloz::TKActProduktVloz(TComponent* owner) : TAction(owner) {}

bool TKActProduktVloz::Execute()
{
    // Update comes first, so that Enabled() is judged by the present state and not by that of an
    // earlier update.
    Update();
    return Enabled() && ExecuteCinnost();
}

TDataSet* TKActProduktVloz::Radek() const
{
    return FDataSourceRadek ? FDataSourceRadek->DataSet() : nullptr;
}

TKWQueryTrida* TKActProduktVloz::Produkt() const
{
    // A dataset of another class gives null just as a missing one does, and ExecuteCinnost then
    // returns false without a message.
    return FDataSourceProdukt ? qobject_cast<TKWQueryTrida*>(FDataSourceProdukt->DataSet()) : nullptr;
}

bool TKActProduktVloz::JeBezneDostupny(TKWQueryTrida& produkt, TDataSet& radek) const
{
    const TField* dostupny = produkt.FindField(QStringLiteral("ENABLED_PRODU"));
    // A missing column or a null counts as available; only an explicit false refuses the product.
    if (!dostupny || dostupny->IsNull() || dostupny->AsBoolean())
        return true;
    const auto* dotaz = qobject_cast<TKWQuery*>(&radek);
    // The message needs the user held by the row's query. Without one the product is still
    // refused, but silently.
    if (dotaz && dotaz->Uzivatel)
        dotaz->Uzivatel->MsgInfo(QStringLiteral("Produkt nelze vložit, produkt není běžně dostupný"), produkt.GetIdObjektu(),
                                 0, 0, kve_0, produkt.GetNazevObjektu());
    return false;
}

void TKActProduktVloz::ZajistiZaznam(TDataSet& radek)
{
    // A record in insert state counts as edited too, so a second product replaces the first in
    // that record instead of opening another.
    if (!Edituje(radek))
        radek.Insert();
}

void TKActProduktVloz::ZobrazStranku() const
{
    if (FTabSheetEdit)
        FTabSheetEdit->Aktivuj();
}

bool TKActProduktVloz::ExecuteCinnost()
{
    TKWQueryTrida* produkt = Produkt();
    auto* radek = qobject_cast<TKWQueryRadekObsahu*>(Radek());
    if (!produkt || !radek)
        return false;
    try {
        // Checked before ZajistiZaznam, so that a refused product leaves a browsing row without a
        // new record.
        if (!JeBezneDostupny(*produkt, *radek))
            return false;
        ZajistiZaznam(*radek);
        // A list of another class query than products: the row's own
        // product query reads the product.
        auto* produktRadku = qobject_cast<TKWQueryProdukt*>(produkt);
        if (!produktRadku) {
            produktRadku = radek->ProduktQuery();
            // The id is set before Open, so the query opens for the chosen product.
            produktRadku->SetIdObjektu(produkt->GetIdObjektu());
            produktRadku->Open();
        }
        radek->PropojitProdukt(produktRadku, 1);
        ZobrazStranku();
        radek->RefreshPanel();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaCinnosti);
        return false;
    }
}

// ---- Items of orders, contracts, jobs and delivery notes -------------------------------------

QString TKActProduktVlozDokov::SqlOtevrenaObjednavka()
{
    // The item's order is joined to its object to reach the customer. The state limits are
    // inclusive: "N" and "P" both count as open, "Q" does not.
    return QStringLiteral(
        "SET :Result = Exists(SELECT USER ID_DOKOV from TDOKOV index IDX_ID_PRODU_STAV_OBJED_DOKOV, TOBJCT where "
        "ID_PRODU_DOKOV = :<IdProdu and STAV_OBJED_DOKOV >= \"N\" and STAV_OBJED_DOKOV <= \"P\" and "
        "ID_OBJCT = ID_OBJED_DOKOV and ID_ACTOR_OBJCT = :<IdZakaznika )");
}

bool TKActProduktVlozDokov::PotvrzenoBezObjednavky(TKWQueryTrida& produkt, TDataSet& radek) const
{
    // The cast holds because the only caller, ExecuteCinnost, passes a row it has already tested
    // as TKWQueryRadekDokov.
    auto& polozka = static_cast<TKWQueryRadekDokov&>(radek);
    TKUserLumra* uzivatel = polozka.Uzivatel;
    // Each of these conditions lets the product in without a question. The preference defaults to
    // false, so a user who has not set it is never asked.
    if (polozka.Druh() != kdhDodListVydany || !uzivatel || !uzivatel->Preference()
        || !uzivatel->Preference()->ReadBool(QStringLiteral("PROB"), QStringLiteral("CTR_INS_DL_VS_OZA"), false))
        return true;
    const TKWQueryTrida* hlavicka = polozka.DejHlavicku();
    const QString zakaznik = hlavicka && hlavicka->AktObjekt ? hlavicka->AktObjekt->DejIdActor() : QString();
    // With no header or no customer there is nothing to compare with, so the insertion goes on.
    if (zakaznik.isEmpty())
        return true;
    const bool vObjednavce = KConnection(&polozka)->DejSQLBool(
        SqlOtevrenaObjednavka(), false,
        {SQLArgId(QStringLiteral("IdProdu"), produkt.GetIdObjektu()), SQLArgId(QStringLiteral("IdZakaznika"), zakaznik)});
    // The user is asked only when an open order was found; an answer other than 6 refuses the
    // insertion.
    return !vObjednavce
           || uzivatel->MsgConfirm(QStringLiteral("Stejný produkt figuruje u stejného zákazníka v objednávce a není ještě "
                                                  "vykrytý.\r\nChcete jej opravdu dávat do tohoto DL bez vztahu k "
                                                  "objednávce?"),
                                   produkt.GetIdObjektu(), 0, 0, kve_Stredni, produkt.GetNazevObjektu()) == 6;
}

bool TKActProduktVlozDokov::ExecuteCinnost()
{
    TKWQueryTrida* produkt = Produkt();
    auto* radek = qobject_cast<TKWQueryRadekDokov*>(Radek());
    if (!produkt || !radek)
        return false;
    try {
        // Availability is tested first, so nobody is asked about an order for a product that would
        // be refused anyway.
        if (!JeBezneDostupny(*produkt, *radek) || !PotvrzenoBezObjednavky(*produkt, *radek))
            return false;
        // The inner try pairs the two events: an exception fires OnPoAkci and travels on to the
        // outer handler. The normal OnPoAkci call stands outside it, so a handler that throws
        // there is not called a second time.
        try {
            Vyvolej(OnPredAkci, this);
            // The row must be in insert or edit state before the field below is written.
            ZajistiZaznam(*radek);
            // The item's product handler fills the rest of the item.
            radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetValue(IdNaCislo(produkt->GetIdObjektu()));
            ZobrazStranku();
        } catch (...) {
            Vyvolej(OnPoAkci, this);
            throw;
        }
        Vyvolej(OnPoAkci, this);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaCinnosti);
        return false;
    }
}
