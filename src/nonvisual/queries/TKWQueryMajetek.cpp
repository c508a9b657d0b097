/*
 * Turns the flag fields of an asset's row into one state number and lets that number decide which
 * fields can be edited. PripojFieldy binds the flag fields, DejStav reads them and StavZHodnot
 * ranks them; NastavReadOnlyFieldu then sets the locks from the result. The server questions about
 * the account and the card start from IdMajetku, and without an ID they answer zero or false and
 * send no statement.
 */
#include "nonvisual/queries/TKWQueryMajetek.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <initializer_list>

const TKWQueTridaClass TKWQueryMajetek::Trida_ = {
    "TKWQueryMajetek", &TKWQueryMajetek::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryMajetek(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceMajetku(&TKWQueryMajetek::Trida_);

TKSQLArg ArgMajetek(const QString& id)
{
    return SQLArgId(QStringLiteral("IdMajet"), id);
}

} // namespace

TKWQueryMajetek::TKWQueryMajetek(TComponent* owner) : TKWQueryPredmet(owner) {}

TKWQueryMajetek::~TKWQueryMajetek()
{
    CloseOnDestroy();
}

void TKWQueryMajetek::PripojFieldy(bool init)
{
    TKWQueryPredmet::PripojFieldy(init);
    if (!init) {
        FldStartPorizeni = FldStartUzivani = FldVyrazen = FldFormaEvid = nullptr;
        return;
    }
    FldStartPorizeni = FindField(QStringLiteral("START_PORIZENI_MAJET"));
    FldStartUzivani = FindField(QStringLiteral("START_UZIVANI_MAJET"));
    FldVyrazen = FindField(QStringLiteral("VYRAZEN_Z_EVID_MAJET"));
    FldFormaEvid = FindField(QStringLiteral("FORMA_EVID_MAJET"));
}

QString TKWQueryMajetek::IdMajetku() const
{
    return Active() && FldIdObjct && !FldIdObjct->IsNull() ? FldIdObjct->AsString() : QString();
}

quint8 TKWQueryMajetek::DejStav() const
{
    // FORMA_EVID_MAJET is the one field that may be missing: it then reads as an empty text, which
    // is not "V", and the flags decide. A closed query or a missing flag field gives 0, the same
    // number as an asset kept only physically.
    if (!Active() || !FldStartPorizeni || !FldStartUzivani || !FldVyrazen)
        return 0;
    return StavZHodnot(FldFormaEvid ? FldFormaEvid->AsString() : QString(), FldVyrazen->AsBoolean(),
                       FldStartUzivani->AsBoolean(), FldStartPorizeni->AsBoolean());
}

quint8 TKWQueryMajetek::StavZHodnot(const QString& formaEvid, bool vyrazen, bool uzivani, bool porizeni)
{
    // The first match wins, so the order ranks the flags. An asset with vyrazen and uzivani both
    // set gives 4, with uzivani and porizeni 3, with porizeni alone 2 and with none 1; the form
    // "V" gives 0 whatever the flags say.
    if (formaEvid == QLatin1String("V"))
        return 0;
    if (vyrazen)
        return 4;
    if (uzivani)
        return 3;
    return porizeni ? 2 : 1;
}

QString TKWQueryMajetek::DejTextStavu(quint8 stav)
{
    switch (stav) {
    case 0: return QStringLiteral("Evidováno pouze věcně");
    case 1: return QStringLiteral("Není zahájeno pořizování");
    case 2: return QStringLiteral("Pořizuje se");
    case 3: return QStringLiteral("Užíván");
    case 4: return QStringLiteral("Vyřazen z účetní evidence");
    default: return QStringLiteral("???");
    }
}

Currency TKWQueryMajetek::DejBilanciUctuPoriz()
{
    const QString id = IdMajetku();
    if (id.isEmpty())
        return Currency();
    return KConnection(this)->DejSQLCurrency(QStringLiteral("SET :Result = Majet_Dej_bilanci_uctu_poriz(:<IdMajet)"),
                                             Currency(), {ArgMajetek(id)});
}

bool TKWQueryMajetek::MaKartu()
{
    const QString id = IdMajetku();
    if (id.isEmpty())
        return false;
    return KConnection(this)->DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TKARMA where "
                                                        "ID_MAJET_KARMA = :<IdMajet and TYP_REC_KARMA = \"OU\" )"),
                                         false, {ArgMajetek(id)});
}

int TKWQueryMajetek::DejDalsiObdobiKarty()
{
    const QString id = IdMajetku();
    if (id.isEmpty())
        return 0;
    const int posledni = KConnection(this)->DejSQLInt(
        QStringLiteral("SET :Result = (SELECT Max(IDI_DUCOB_KARMA) from TKARMA where ID_MAJET_KARMA = :<IdMajet "
                       "and TYP_REC_KARMA = \"OU\" and ID_DOKOB_KARMA<>null )"),
        0, {ArgMajetek(id)});
    // A highest period of 5 gives 6; a result below 1 gives 0.
    return posledni < 1 ? 0 : posledni + 1;
}

void TKWQueryMajetek::NastavReadOnlyFieldu(quint8 stav)
{
    // A new record gets no locks here, though the base still runs. The locks follow the row's own
    // state from DejStav; the argument only goes on to the base.
    if (!VNovemZaznamu) {
        const quint8 s = DejStav();
        auto nastav = [this](std::initializer_list<const char*> jmena, bool jenCteni) {
            // Names that the statement does not return are skipped.
            for (const char* jmeno : jmena)
                if (TField* pole = FindField(QLatin1String(jmeno)))
                    pole->SetReadOnly(jenCteni);
        };
        const TField* driveOdepsano = FindField(QStringLiteral("POC_LET_DRIV_ODEPS_MAJET"));
        const bool bezDrivejsichOdpisu = !driveOdepsano || driveOdepsano->AsInteger() == 0;
        nastav({"CENA_NM_PREDM"}, s > 1);
        nastav({"START_PORIZENI_MAJET", "START_UZIVANI_MAJET", "VYRAZEN_Z_EVID_MAJET", "UCET_PORIZ_MAJET"}, s != 1);
        nastav({"DAT_PORIZENI_MAJET", "DAT_ZANIK_OBJCT"}, s != 0);
        // In state 3 the date stays open when POC_LET_DRIV_ODEPS_MAJET is, say, 2, and is locked
        // when it is 0 or the field is missing.
        nastav({"DAT_UZIVANI_MAJET"}, s != 0 && bezDrivejsichOdpisu);
        nastav({"UCET_EVID_MAJET", "UCET_OPRAV_MAJET"}, s == 0 || s == 3 || s == 4);
    }
    TKWQueryPredmet::NastavReadOnlyFieldu(stav);
}
