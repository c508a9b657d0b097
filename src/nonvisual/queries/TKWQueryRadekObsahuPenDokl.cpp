/*
 * Extends the content row with its payment row, reading both, with the item and cash part, by a
 * single row ID. A new row takes the document's currency and rate; later changes of either go
 * through one ratio that becomes the row's unit price. Entering a variable symbol looks for an
 * open document and pairs it, and the pairing in turn fills in the payer. The field handlers share
 * the VNovemZaznamu flag, which keeps them from reacting to values the code itself writes.
 */
#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryTridaDoklBanVyp.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/data/TField.h"

namespace {

// The content row with its item, its payment row and its cash part (the
// server makes the cash part with the payment row).
const QString SqlPlatby = QStringLiteral(
    "SELECT \r\n"
    "TDOKOB.*, TPEDOB.*, TPODOB.*, TDOKOV.*,\r\n"
    "Dej_Dokov_Mer_Jed_Zakl (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,\r\n"
    "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_MNOZ_PRODU,\r\n"
    "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_CENA_PRODU,\r\n"
    "  (SELECT KOD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as KOD_PRODU,\r\n"
    "  (SELECT MER_JED_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as MER_JED_PRODU,\r\n"
    "  (SELECT ID_REALIZATOR_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ID_REALIZATOR_DOKOW,\r\n"
    "  (SELECT VYROVNAN_PARDO from TPARDO where ID_PARDO = ID_PARDO_DOKOB) as VYROVNAN_PARDO,\r\n"
    "  CAST(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB as Numeric(14,2)) as CASTKA_SOUCET_DOKOB,\r\n"
    "  Dej_Zpus_Zdaneni_Radku(ID_DOKOB) as ZPUS_ZDAN_DOKOB\r\n"
    "from TDOKOB, TPEDOB, TPODOB, TDOKOV\r\n"
    "where ID_DOKOB = :PAR_ID and ID_PEDOB = :PAR_ID and ID_PODOB = :PAR_ID and ID_DOKOV_DOKOB = ID_DOKOV");

} // namespace

TKWQueryRadekObsahuPenDokl::TKWQueryRadekObsahuPenDokl(TComponent* owner) : TKWQueryRadekObsahu(owner) { }

TKWQueryRadekObsahuPenDokl::~TKWQueryRadekObsahuPenDokl()
{
    // Closing happens here while the object is still of this class; in the base destructor virtual
    // calls would no longer reach the overrides below.
    CloseOnDestroy();
}

TKWQueryTridaDokla* TKWQueryRadekObsahuPenDokl::Doklad() const
{
    // The cast yields null when no document is bound or it is of another class, so callers test
    // the result.
    return qobject_cast<TKWQueryTridaDokla*>(DejDoklad());
}

QString TKWQueryRadekObsahuPenDokl::DomaciMena() const
{
    return GlobInfo ? GlobInfo->OwnCurrency() : QString();
}

// The currency of the money moved by the document (MENA_PEDOK).
QString TKWQueryRadekObsahuPenDokl::MenaPedok() const
{
    // The bank statement and the cash document have their own getters for this currency; another
    // document is asked for the field, and no document gives an empty string.
    if (auto* vypis = qobject_cast<TKWQueryTridaDoklBanVyp*>(DejDoklad()))
        return vypis->GetMenaPedok();
    if (auto* pokladni = qobject_cast<TKWQueryTridaDoklPokl*>(DejDoklad()))
        return pokladni->GetMenaPedok();
    const TDataSet* doklad = DejDoklad();
    return doklad ? TextPole(doklad->FindField(QStringLiteral("MENA_PEDOK"))) : QString();
}

// ---- SQL and fields ------------------------------------------------------------------------------

// The base settles the text of a plain content row; a payment row reads its
// TPEDOB row too, under the same parameter.
void TKWQueryRadekObsahuPenDokl::NastavSql()
{
    // Does nothing until the base reports its SQL as settled, or when the payment text is already
    // in place, so repeated calls cost no new command text.
    if (!PozadujRefr() || CommandText() == SqlRadku())
        return;
    // The row ID is taken before the text is replaced and bound again afterwards, so the query
    // still selects the same row. A null ID is not written back.
    const QVariant id = ParamByName(ParId)->Value();
    SetCommandText(SqlRadku());
    if (!id.isNull())
        ParamByName(ParId)->SetValue(id);
}

QString TKWQueryRadekObsahuPenDokl::SqlRadku() const
{
    return SqlPlatby;
}

void TKWQueryRadekObsahuPenDokl::DoBeforeOpen()
{
    // The header is read first, as mandatory, and the payment text is set before the base prepares
    // the opening. In another order the query could open with the plain row's text, which lacks
    // the payment fields.
    RefrHlava(true);
    NastavSql();
    TKWQueryRadekObsahu::DoBeforeOpen();
}

void TKWQueryRadekObsahuPenDokl::PripojFieldy(bool init)
{
    TKWQueryRadekObsahu::PripojFieldy(init);
    if (!init) {
        // Cleared pointers make the null tests in GetMenaPedob, DejPomerKursu and DejCastkuNM fall
        // back to their defaults once the fields are gone.
        FldVarsPedob = FldMenaPedob = FldKursPedob = FldKursJednPedob = nullptr;
        return;
    }
    FldVarsPedob = FieldByName(QStringLiteral("VARS_PEDOB"));
    FldMenaPedob = FieldByName(QStringLiteral("MENA_PEDOB"));
    FldKursPedob = FieldByName(QStringLiteral("KURS_PEDOB"));
    FldKursJednPedob = FieldByName(QStringLiteral("KURS_JEDN_PEDOB"));
    FldVarsPedob->OnChange = [this](TField* pole) { ChangeVarSymbol(pole); };
    FldMenaPedob->OnChange = [this](TField* pole) { ChangeMenaPedob(pole); };
    // The rate and its unit share one handler, because only their quotient enters the ratio.
    FldKursPedob->OnChange = [this](TField* pole) { ChangeKursPedob(pole); };
    FldKursJednPedob->OnChange = [this](TField* pole) { ChangeKursPedob(pole); };
}

QString TKWQueryRadekObsahuPenDokl::GetMenaPedob()
{
    // A closed row answers with the home currency rather than an empty string.
    return Active() && FldMenaPedob ? FldMenaPedob->AsString() : DomaciMena();
}

void TKWQueryRadekObsahuPenDokl::SetMenaPedob(const QString& mena)
{
    if (Active() && FldMenaPedob)
        FldMenaPedob->SetAsString(mena);
}

// ---- New record and insert -----------------------------------------------------------------------

void TKWQueryRadekObsahuPenDokl::DoOnNewRecord()
{
    TKWQueryRadekObsahu::DoOnNewRecord();
    // The change handlers stay quiet while the row takes the document's
    // currency and rate.
    VNovemZaznamu = true;
    // The flag falls back to false on every way out, including the early return without a document
    // and an exception; left true, it would silence the handlers for the user's own edits.
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{VNovemZaznamu};
    FieldByName(QStringLiteral("ID_DOKLA_PEDOB"))->SetAsString(IdDokladu());
    const TDataSet* doklad = DejDoklad();
    if (!doklad)
        return;
    const TField* kurs = doklad->FindField(QStringLiteral("KURS_DOKLA"));
    const TField* jednotka = doklad->FindField(QStringLiteral("KURS_JEDN_DOKLA"));
    // A document without rate fields gives rate 1 for 1 unit, so the row starts with a positive
    // rate that DejPomerKursu accepts.
    FldKursPedob->SetValue(kurs ? kurs->Value() : QVariant(1.0));
    FldKursJednPedob->SetValue(jednotka ? jednotka->Value() : QVariant(1));
    // With the handlers quiet, this write doesn't ask the server for a rate, and the document's
    // rate set just above stays.
    if (TKWQueryTridaDokla* hlavicka = Doklad())
        FldMenaPedob->SetAsString(hlavicka->GetMena());
}

// Gives a dependent row the ID of its content row, since the select finds them all by the same
// PAR_ID. An ID that already matches is not written again.
void TKWQueryRadekObsahuPenDokl::ZapisIdRadku(const QString& pole)
{
    TField* id = FieldByName(pole);
    const TField* radek = FieldByName(QStringLiteral("ID_DOKOB"));
    if (id->IsNull() || id->AsString() != radek->AsString())
        id->SetValue(radek->Value());
}

void TKWQueryRadekObsahuPenDokl::DoJoinedInsert(QString& condition)
{
    // The base goes first because ID_DOKOB must have its final value before it is copied to the
    // payment row.
    TKWQueryRadekObsahu::DoJoinedInsert(condition);
    ZapisIdRadku(QStringLiteral("ID_PEDOB"));
    QString text;
    DejInsertSQL(QStringLiteral("TPEDOB"), true, text);
}

// ---- Paired document by the variable symbol ------------------------------------------------------

// The open document with the symbol: none, the only one, or the one the
// user picks among several. The symbol is bound, never part of the text.
QString TKWQueryRadekObsahuPenDokl::NajdiParovanyDoklad(const QString& varSymbol)
{
    TKSQLConnection* session = KConnection(this);
    // Counting first separates the three cases, so the single-document function is called only
    // when exactly one open document has the symbol.
    const int pocet = session->DejSQLInt(QStringLiteral("SET :Result = Pocet_Otevrenych_Dokladu_VarSym(:<VarSym)"), 0,
                                         {SQLArgText(QStringLiteral("VarSym"), varSymbol)});
    if (pocet == 0)
        return QString();
    // Without a handler to ask the user, several matches count as none. The symbol is passed on as
    // a number, so 00123 arrives as 123 and a text that is not a number as 0.
    if (pocet > 1)
        return OnViceVarSymbolu ? OnViceVarSymbolu(varSymbol.toLongLong()) : QString();
    TKHostVars vars({SQLArgText(QStringLiteral("VarSym"), varSymbol)});
    vars.AddOutput(QStringLiteral("IdPardo"), KT_INT64);
    if (!ProvedHostSQL(session, QStringLiteral("SET :>IdPardo = Dej_Otevreny_Doklad_VarSym(:<VarSym)"), vars))
        throw ExceptLumravia(QStringLiteral("Doklad s variabilním symbolem %s se nepodařilo načíst"), {varSymbol},
                             kve_Mala, this, QStringLiteral("ChangeVarSymbol"));
    // Variable 0 is the input symbol, so the found ID is variable 1.
    const QVariant id = vars.Value(1);
    return id.isNull() ? QString() : id.toString();
}

void TKWQueryRadekObsahuPenDokl::ChangeVarSymbol(TField*)
{
    // Errors are handed to the central handler and don't leave the field's change event.
    try {
        const QString symbol = TextPole(FldVarsPedob).trimmed();
        const QString dosavadni = GetIdParDokladu();
        // An emptied symbol removes the pairing. This comes before the test of VNovemZaznamu, so
        // it applies to a new record too.
        if (symbol.isEmpty()) {
            if (!dosavadni.isEmpty())
                SetIdParDokladu(QString());
            return;
        }
        if (VNovemZaznamu)
            return;
        const QString nalezeny = NajdiParovanyDoklad(symbol);
        // Setting the same document again would only repeat the renaming and the searches in
        // IdPardoChange. A symbol that matches nothing gives an empty ID and so cancels an earlier
        // pairing.
        if (nalezeny != dosavadni)
            SetIdParDokladu(nalezeny);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ChangeVarSymbol"));
    }
}

void TKWQueryRadekObsahuPenDokl::IdPardoChange(TField* field)
{
    // The base handles the name and pre-contation and may return early; the payer below is set
    // regardless of that.
    TKWQueryRadekObsahu::IdPardoChange(field);
    try {
        TField* platce = FieldByName(QStringLiteral("ID_SUBJC_PEDOB"));
        const QString pardo = GetIdParDokladu();
        // Zero stands both for no paired document and for one without an actor, and clears the
        // payer in either case.
        const qint64 actor = pardo.isEmpty()
            ? 0
            : KConnection(this)->DejSQLInt64(QStringLiteral("SET :Result = (SELECT ID_ACTOR_DOKLA from "
                                                            "TDOKLA where ID_DOKLA = :<IdDokla)"),
                                             0, {SQLArgId(QStringLiteral("IdDokla"), pardo)});
        if (actor == 0)
            platce->Clear();
        else
            platce->SetValue(actor);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("IdPardoChange"));
    }
}

// ---- Currency and rate ---------------------------------------------------------------------------

double TKWQueryRadekObsahuPenDokl::DejPomerKursu()
{
    // Equal currencies need no rate, so an empty or zero rate in the row raises no error here.
    if (MenaPedok() == GetMenaPedob())
        return 1;
    // A missing rate or unit becomes 0 and is caught by the check below.
    const double kurs = FldKursPedob && !FldKursPedob->IsNull() ? FldKursPedob->AsFloat() : 0;
    const int jednotka = FldKursJednPedob && !FldKursJednPedob->IsNull() ? FldKursJednPedob->AsInteger() : 0;
    // A zero rate would turn the amounts into infinities.
    if (kurs <= 0 || jednotka <= 0)
        throw ExceptLumravia(QStringLiteral("Kurz měny %s v řádku musí být kladný"), {GetMenaPedob()}, kve_Mala, this,
                             QStringLiteral("DejPomerKursu"));
    TKWQueryTridaDokla* hlavicka = Doklad();
    const double kursDokladu = hlavicka ? hlavicka->GetKursCisty() : 1.0;
    // With a document rate of 25 and a row rate of 50 for 100 units, the row's rate per unit is
    // 0.5 and the ratio 25 / 0.5 = 50.
    return kursDokladu / (kurs / jednotka);
}

void TKWQueryRadekObsahuPenDokl::PrepoctiPomer()
{
    // The ratio serves as the row's unit price without VAT, so one unit of the document's money is
    // worth that many units of the row's currency. If the rate is not positive, the exception
    // comes before the price is touched.
    SetCkJednBez(DejPomerKursu());
    RefreshPanel();
}

// Fetches the rate of the newly chosen currency, stores it with its unit and recomputes the price.
void TKWQueryRadekObsahuPenDokl::ChangeMenaPedob(TField*)
{
    if (VNovemZaznamu)
        return;
    try {
        const QString mena = GetMenaPedob();
        // The home currency keeps 1 for 1 and needs no call to the server.
        double kurs = 1;
        int jednotka = 1;
        if (mena != DomaciMena()) {
            const TDataSet* doklad = DejDoklad();
            const TField* vznik = doklad ? doklad->FindField(QStringLiteral("DAT_VZNIK_OBJCT")) : nullptr;
            // The rate is asked for as of the document's creation time; when that is unknown, an
            // empty string is passed.
            TKHostVars vars(
                {SQLArgText(QStringLiteral("Mena"), mena),
                 SQLArgText(QStringLiteral("Okamzik"),
                            vznik && !vznik->IsNull() ? vznik->AsDateTime().toString(Qt::ISODate) : QString())});
            vars.AddOutput(QStringLiteral("OkamzikSkut"), KT_TIMESTAMP);
            vars.AddOutput(QStringLiteral("Kurs"), KT_FLOAT);
            vars.AddOutput(QStringLiteral("KursJedn"), KT_INT32);
            if (!ProvedHostSQL(KConnection(this),
                               QStringLiteral("Call Dej_Kurs_Meny(:<Mena, :<Okamzik, null, null, null, "
                                              ":>OkamzikSkut, :>Kurs, :>KursJedn)"),
                               vars))
                throw ExceptLumravia(QStringLiteral("Kurz měny %s se nepodařilo zjistit"), {mena}, kve_Mala, this,
                                     QStringLiteral("ChangeMenaPedob"));
            // Two inputs and OkamzikSkut take indexes 0 to 2, so the rate is at 3 and its unit at
            // 4.
            kurs = vars.Value(3).toDouble();
            jednotka = vars.Value(4).toInt();
        }
        // Both rate fields change before the ratio is taken once.
        VNovemZaznamu = true;
        FldKursPedob->SetValue(kurs);
        FldKursJednPedob->SetValue(jednotka);
        VNovemZaznamu = false;
        PrepoctiPomer();
    } catch (std::exception& e) {
        // An exception from the field writes skips the reset above; without this one the handlers
        // would stay silent from then on.
        VNovemZaznamu = false;
        ZpracujVyjimku(e, this, QStringLiteral("ChangeMenaPedob"));
    }
}

void TKWQueryRadekObsahuPenDokl::ChangeKursPedob(TField*)
{
    // While ChangeMenaPedob writes the two fields, the ratio would otherwise be computed from the
    // new rate and the old unit.
    if (VNovemZaznamu)
        return;
    try {
        PrepoctiPomer();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ChangeKursPedob"));
    }
}

// The home-currency amount is the quantity itself when the money moved is in the home currency, on
// a bank statement as on a cash document. A bank statement in another currency is converted by the
// row's own rate, and whatever remains is left to the base.
Currency TKWQueryRadekObsahuPenDokl::DejCastkuNM()
{
    TKWQueryTridaDokla* hlavicka = Doklad();
    if (Active() && hlavicka) {
        const QString kod = hlavicka->GetKodTridy();
        const bool domaci = MenaPedok() == DomaciMena();
        if (kod == QLatin1String("OBDOPEBV") && qobject_cast<TKWQueryTridaDoklBanVyp*>(hlavicka)) {
            if (domaci)
                return Ceny().Mnozstvi;
            const int jednotka = FldKursJednPedob && !FldKursJednPedob->IsNull() ? FldKursJednPedob->AsInteger() : 0;
            // A missing or zero unit gives a zero amount instead of a division by zero.
            if (jednotka == 0)
                return Currency();
            const double kurs = FldKursPedob && !FldKursPedob->IsNull() ? FldKursPedob->AsFloat() : 0;
            // A total of 200 at a rate of 50 for 100 units gives 50 * 200 / 100 = 100.
            return Currency::FromDouble(kurs * Ceny().CkCelkBez.ToDouble() / jednotka);
        }
        if (kod == QLatin1String("OBDOPEPO") && domaci)
            return Ceny().Mnozstvi;
    }
    // Cash in a foreign currency, other document classes and a closed row end here.
    return TKWQueryRadekObsahu::DejCastkuNM();
}
