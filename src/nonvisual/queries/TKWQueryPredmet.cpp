/*
 * Fills an item from its product and guards the item's placement. PripojFieldy hooks ProduktChange
 * to the product field, so a change there copies name, manufacturer and price into the item, with
 * the server's answers kept in TKDavka by product id. The placement has two guards:
 * NastavReadOnlyFieldu locks its fields for warranty stock products, and DoBeforePost refuses a
 * change of type that involves a warehouse.
 */
#include "nonvisual/queries/TKWQueryPredmet.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryPredmet::Trida_ = {
    "TKWQueryPredmet", &TKWQueryPredmet::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryPredmet(owner); }};

namespace {

const TRegistraceTridyDotazu RegistracePredmetu(&TKWQueryPredmet::Trida_);

const QString TypSkladu = QStringLiteral("SK");

} // namespace

TKWQueryPredmet::TKWQueryPredmet(TComponent* owner) : TKWQueryTrida(owner)
{
    ZakladniKodTridy = KodObsluhovaneTridy();
}

TKWQueryPredmet::~TKWQueryPredmet()
{
    CloseOnDestroy();
}

void TKWQueryPredmet::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    // The pointers go to null together with the fields, and the other methods test them before
    // use.
    if (!init) {
        FldIdProdu = FldCenaNm = FldIdVyrobce = FldTypUmisteni = FldIdUmisteni = nullptr;
        return;
    }
    FldIdProdu = FindField(QStringLiteral("ID_PRODU_PREDM"));
    FldCenaNm = FindField(QStringLiteral("CENA_NM_PREDM"));
    FldIdVyrobce = FindField(QStringLiteral("ID_VYROBCE_PREDM"));
    FldTypUmisteni = FindField(QStringLiteral("TYP_UMISTENI_PREDM"));
    FldIdUmisteni = FindField(QStringLiteral("ID_UMISTENI_PREDM"));
    // Without a product field in the statement no handler is set, and nothing is filled in
    // automatically.
    if (FldIdProdu)
        FldIdProdu->OnChange = [this](TField* pole) { ProduktChange(pole); };
}

// The product's name, manufacturer and price-list price become the item's.
void TKWQueryPredmet::ProduktChange(TField* field)
{
    // Clearing the product also clears the three values, whether they came from a product or were
    // entered by hand.
    if (field->IsNull()) {
        for (TField* pole : {FldNazevObjct, FldCenaNm, FldIdVyrobce})
            if (pole)
                pole->Clear();
        return;
    }
    TKSQLConnection* session = KConnection(this);
    const QString idProduktu = field->AsString();
    // The product's data are the same for every item of a run.
    const QVariantList produkt =
        TKDavka::Hodnota(session, QStringLiteral("Predmet.Produkt/") + idProduktu, [&] {
            TKHostVars vars({SQLArgId(QStringLiteral("IdProdu"), idProduktu)});
            vars.AddOutput(QStringLiteral("Nazev"), KT_STRING, 255);
            vars.AddOutput(QStringLiteral("Vyrobce"), KT_INT64);
            ProvedHostSQL(session,
                          QStringLiteral("SELECT NAZEV_OBJCT, ID_VYROBCE_PRODU into :Nazev, :Vyrobce\r\n"
                                         "  FROM TPRODU, TOBJCT WHERE ID_PRODU = ID_OBJCT AND ID_PRODU =:<IdProdu"),
                          vars);
            // The input IdProdu holds place 0, so the outputs are 1 and 2 in the order they were
            // added. Another input put before them would shift both. The caller in turn reads this
            // list by position, name at 0 and manufacturer at 1.
            return QVariantList{vars.Value(1), vars.Value(2)};
        }).toList();
    if (FldNazevObjct)
        FldNazevObjct->SetAsString(produkt[0].toString());
    if (FldIdVyrobce) {
        // A null manufacturer converts to 0, so null and zero both clear the field.
        const qint64 vyrobce = produkt[1].toLongLong();
        if (vyrobce > 0)
            FldIdVyrobce->SetAsString(QString::number(vyrobce));
        else
            FldIdVyrobce->Clear();
    }
    // The price has a key of its own beside the product's data, since it comes from a separate
    // call. Its date parameter is cleared explicitly because the procedure object is borrowed from
    // the session and other methods use it too.
    const QVariant cena = TKDavka::Hodnota(session, QStringLiteral("Predmet.Cena/") + idProduktu, [&] {
        TKSQLQuovaStoredProc* proc = session->StProcPomocny();
        proc->SetProcName(QStringLiteral("Cen_Dej_Prod_Cenik_Cenu"));
        proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(idProduktu));
        proc->ParamByName(QStringLiteral("DtUskutecneni"))->Clear();
        proc->Execute();
        return QVariant::fromValue(proc->ResultParam()->AsCurrency());
    });
    if (FldCenaNm)
        FldCenaNm->SetAsCurrency(cena.value<Currency>());
}

void TKWQueryPredmet::DoBeforePost()
{
    // Both values are trimmed, so padding cannot hide the warehouse code. Going from SK to another
    // type or from another type to SK is refused; a change between two other types passes.
    if (FldTypUmisteni && FieldZmenenPole(FldTypUmisteni)) {
        const QString novy = FldTypUmisteni->AsString().trimmed();
        const QString stary = GetOldFieldValue(FldTypUmisteni).toString().trimmed();
        if (novy == TypSkladu || stary == TypSkladu) {
            ZpravaChyba(QStringLiteral("Neregulerní změna typu umístění, nelze uložit"), 0);
            FldTypUmisteni->FocusControl();
            Abort();
        }
    }
    TKWQueryTrida::DoBeforePost();
}

bool TKWQueryPredmet::JeZarucniSkladovy(const QString& idProduktu)
{
    TKSQLConnection* session = KConnection(this);
    const TKSQLArgs produkt{SQLArgId(QStringLiteral("IdProdu"), idProduktu)};
    const QString trida = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT TRIDA_OBJCT from TOBJCT where ID_OBJCT = :<IdProdu)"), QString(), produkt);
    // The warranty type is asked only for classes beginning with OBPDSK, so other products cost
    // one query. The second statement converts to upper case, so a stored i counts as I.
    if (!trida.startsWith(QLatin1String("OBPDSK")))
        return false;
    return session->DejSQLStr(QStringLiteral("SET :Result = (SELECT Upper(TYP_ZARUKY_PRODU) from TPRODU where "
                                             "ID_PRODU = :<IdProdu)"),
                              QString(), produkt) == QLatin1String("I");
}

void TKWQueryPredmet::NastavReadOnlyFieldu(quint8 stav)
{
    // The cheap tests stand first, so JeZarucniSkladovy goes to the server only for a stored item
    // being edited with tracking on and a product filled in.
    const bool editace = stav == static_cast<quint8>(TDataSetState::dsEdit);
    if (editace && !VNovemZaznamu && GlobInfo && GlobInfo->PodporaEvidPredm && FldIdProdu && !FldIdProdu->IsNull()
        && JeZarucniSkladovy(FldIdProdu->AsString())) {
        const bool spravce = Uzivatel && Uzivatel->GetTopAdmin();
        if (FldTypUmisteni)
            FldTypUmisteni->SetReadOnly(!spravce);
        // The placement itself is locked only while the type is SK. With another type an ordinary
        // user may still change the placement, though not the type.
        if (FldIdUmisteni)
            FldIdUmisteni->SetReadOnly(!spravce && FldTypUmisteni && FldTypUmisteni->AsString().trimmed() == TypSkladu);
    }
    // The base runs last, so whatever it sets on the same fields prevails over the locks above.
    TKWQueryTrida::NastavReadOnlyFieldu(stav);
}
