/*
 * Looks after a product together with what hangs on it outside its own row: prices and stock asked
 * from the server, the revenue account in TUDOUC and the sales price lists. The account is read on
 * first use after a scroll. In an edit, DoBeforeEdit remembers the stored account, DoBeforePost
 * runs the checks and notes in ZmenaProdejnosti whether the sellability changed, and
 * DoPostDependent relies on both to bring the price lists and the account into line.
 */
#include "nonvisual/queries/TKWQueryProdukt.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/TStringList.h"
#include "platform/data/TField.h"

#include <algorithm>

const TKWQueTridaClass TKWQueryProdukt::Trida_ = {
    "TKWQueryProdukt", &TKWQueryProdukt::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryProdukt(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceProduktu(&TKWQueryProdukt::Trida_);

// The product's revenue-account row of TUDOUC; the statements bind the
// product as :<IdProdu.
const QString PodminkaUctu = QStringLiteral(
    "UCEL_DODAV_UDOUC = \"PR\" and KOD_TRIDY_UDOUC = \"OBDODDPR\" and ID_SLDKL_UDOUC IS NULL "
    "and ID_PRODU_UDOUC = :<IdProdu");

const QString ZpravaVyrobce = QStringLiteral(
    "U výrobku nastavujete vlastní organizaci\r\njako výrobce nebo primárního dodavatele, ale nikoliv obojí.\r\n\r\n"
    "Pokud zde (v případě výrobku) figuruje vlastní organizace,\r\nmusí být výrobcem i primárním dodavatelem.");

// The price columns of the offer's reads (SetCenaSRadkem) and their
// parameters.
const QString PoleCenySRadkem = QStringLiteral("CENA_S_RADKEM_PRODU");
const QString PoleMenySRadkem = QStringLiteral("MENA_S_RADKEM_PRODU");
const QString ParDatumCeny = QStringLiteral("DatumCenySRadkem");
const QString ParZakaznikCeny = QStringLiteral("ZakaznikCenySRadkem");

constexpr qint32 AnoNe = 2;
constexpr qint16 Ano = 6;

TKSQLArg ArgProdukt(const QString& id)
{
    return SQLArgId(QStringLiteral("IdProdu"), id);
}

// Three places give 000; a negative count is taken as 0 and gives an empty string.
QString NulyFormatu(int pocet)
{
    return QString(qMax(pocet, 0), QLatin1Char('0'));
}

} // namespace

TKWQueryProdukt::TKWQueryProdukt(TComponent* owner) : TKWQueryTrida(owner)
{
    ZakladniKodTridy = KodObsluhovaneTridy();
}

TKWQueryProdukt::~TKWQueryProdukt()
{
    CloseOnDestroy();
}

// Covers both a field that is not attached and a null id, so the methods that send the id to the
// server ask here first.
bool TKWQueryProdukt::MaProdukt() const
{
    return FldIdObjct && !FldIdObjct->IsNull();
}

QString TKWQueryProdukt::IdProduktu() const
{
    return MaProdukt() ? FldIdObjct->AsString() : QString();
}

bool TKWQueryProdukt::ExecuteAction(const QString&)
{
    return false;
}

void TKWQueryProdukt::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    if (!init) {
        FldDecMnoz = FldDecCena = FldExclOdberatel = FldKod = FldKodEan13 = FldTypZaruky = FldCenaPredpNak = nullptr;
        return;
    }
    FldDecMnoz = FindField(QStringLiteral("DEC_MNOZ_PRODU"));
    FldDecCena = FindField(QStringLiteral("DEC_CENA_PRODU"));
    FldExclOdberatel = FindField(QStringLiteral("ID_EXCL_ODBERATEL_PRODU"));
    FldKod = FindField(QStringLiteral("KOD_PRODU"));
    FldKodEan13 = FindField(QStringLiteral("KOD_EAN13_PRODU"));
    FldTypZaruky = FindField(QStringLiteral("TYP_ZARUKY_PRODU"));
    FldCenaPredpNak = FindField(QStringLiteral("CENA_PREDP_NAK_PRODU"));
    // Validation can refuse the value before it is accepted; the change handler runs afterwards
    // and only completes a code that has passed.
    if (FldKodEan13) {
        FldKodEan13->OnValidate = [this](TField* pole) { KontrolaEAN13(pole); };
        FldKodEan13->OnChange = [this](TField* pole) { DoplnEAN13(pole); };
    }
}

// ---- Prices and stock ---------------------------------------------------------

Currency TKWQueryProdukt::DejProdCenu(const QString& idZakaznika, const QString& idPrefCeniku, Currency mnozstvi,
                                      int zpVolby, TDateTime datum, Currency& cenikCena, QString& mena)
{
    // Without a product the price is zero, and cenikCena and mena keep what the caller put there.
    if (!MaProdukt())
        return Currency();
    try {
        TKSQLQuovaStoredProc* proc = KConnection(this)->StProcPomocny();
        proc->SetProcName(QStringLiteral("Cen_Dej_Prod_Cenu_Ext"));
        proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(IdProduktu()));
        proc->ParamByName(QStringLiteral("DtUskutecneni"))->SetAsDateTime(ToQDateTime(datum));
        proc->ParamByName(QStringLiteral("Mena"))->SetAsString(mena);
        proc->ParamByName(QStringLiteral("ZpVolby"))->SetAsInteger(zpVolby);
        proc->ParamByName(QStringLiteral("Mnozstvi"))->SetAsCurrency(mnozstvi);
        // An empty id goes to the server as null, since only text that is a number can be
        // converted by IdNaCislo.
        const std::pair<const char*, QString> idcka[] = {{"IdZakaznika", idZakaznika}, {"IdPrefCeniku", idPrefCeniku}};
        for (const auto& [jmeno, id] : idcka) {
            TParam* param = proc->ParamByName(QLatin1String(jmeno));
            if (id.isEmpty())
                param->Clear();
            else
                param->SetValue(IdNaCislo(id));
        }
        // The procedure object is the session's shared helper, so the output parameters are
        // cleared and carry nothing over from an earlier call.
        proc->ParamByName(QStringLiteral("CenikCena"))->Clear();
        proc->ParamByName(QStringLiteral("Cena"))->Clear();
        proc->Execute();
        cenikCena = proc->ParamByName(QStringLiteral("CenikCena"))->AsCurrency();
        // The currency travels both ways: the caller's value goes in, and the same variable is
        // overwritten with what the procedure leaves there.
        mena = proc->ParamByName(QStringLiteral("Mena"))->AsString();
        return proc->ParamByName(QStringLiteral("Cena"))->AsCurrency();
    } catch (std::exception& e) {
        // When the handler returns, the caller gets zero, which it cannot tell from a real price
        // of zero.
        ZpracujVyjimku(e, this, QStringLiteral("DejProdCenu"));
        return Currency();
    }
}

Currency TKWQueryProdukt::DejProdCenu(const QString& idZakaznika, const QString& idPrefCeniku, TDateTime datum,
                                      Currency& cenikCena)
{
    // Asks with quantity 0, choice 0 and the own currency; the currency that the full version
    // hands back is dropped.
    QString mena = GlobInfo ? GlobInfo->OwnCurrency() : QString();
    return DejProdCenu(idZakaznika, idPrefCeniku, Currency(), 0, datum, cenikCena, mena);
}

Currency TKWQueryProdukt::DejProdCenu(const QString& idDodavatele, const QString& druhCeny,
                                      const QString& zpVolbyKursu, TDateTime datum, Currency& cena)
{
    // Zeroed before the checks, so the reference parameter is defined on the early return as well.
    // On each way out it equals the returned value.
    cena = Currency();
    if (!MaProdukt() || idDodavatele.isEmpty())
        return cena;
    try {
        TKSQLConnection* session = KConnection(this);
        // Two steps are needed: first the purchase price list for this product and supplier, then
        // the price within it. The default 0 is passed on when no list is found.
        const qint64 cenik = session->DejSQLInt64(
            QStringLiteral("SET :Result = Cen_dej_nak_cenik(:<IdProdu, :<IdDodav)"), 0,
            {ArgProdukt(IdProduktu()), SQLArgId(QStringLiteral("IdDodav"), idDodavatele)});
        TKSQLQuovaStoredProc* proc = session->StProcPomocny();
        proc->SetProcName(QStringLiteral("Cen_dej_nak_cenik_cenu"));
        proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(IdProduktu()));
        proc->ParamByName(QStringLiteral("IdCeniku"))->SetValue(cenik);
        // At most three characters of the price kind are sent, so ABCD goes as ABC.
        proc->ParamByName(QStringLiteral("DruhCeny"))->SetAsString(druhCeny.left(3));
        proc->ParamByName(QStringLiteral("ZpVolbyKursu"))->SetAsString(zpVolbyKursu);
        proc->ParamByName(QStringLiteral("DatumPlatnosti"))->SetAsDateTime(ToQDateTime(datum));
        proc->Execute();
        cena = proc->ResultParam()->AsCurrency();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("DejProdCenu"));
        cena = Currency();
    }
    return cena;
}

void TKWQueryProdukt::SetKodTridy(const QString& value)
{
    // The base has to set the class and its statement first, because the price select is built
    // around them.
    TKWQueryTrida::SetKodTridy(value);
    UplatniCenuSRadkem();
}

void TKWQueryProdukt::SetCenaSRadkem(bool ano)
{
    // A real switch closes the query and does not open it again: the caller binds the parameters
    // with NastavCenuSRadkem and then opens it.
    if (ano == FCenaSRadkem)
        return;
    Close();
    FCenaSRadkem = ano;
    UplatniCenuSRadkem();
}

// The class's statement, within the select of the price when it is asked.
void TKWQueryProdukt::UplatniCenuSRadkem()
{
    // With no class set there is nothing to wrap yet; the flag is kept and SetKodTridy applies it
    // later.
    if (!Trida || CommandText().isEmpty())
        return;
    // Starts from the class's own statement and not from the current command text, so repeated
    // calls do not nest one wrapper inside another.
    const QString jeden = Trida->SqlOne();
    SetCommandText(FCenaSRadkem ? QStringLiteral("SELECT r.*, Cen_Dej_Prod_Cenu_K_Datu(r.ID_OBJCT, :") + ParDatumCeny
                                      + QStringLiteral(", :") + ParZakaznikCeny + QStringLiteral(", NULL) AS ")
                                      + PoleCenySRadkem + QStringLiteral(", Vlastni_Mena() AS ") + PoleMenySRadkem
                                      + QStringLiteral(" FROM (") + jeden + QStringLiteral(") AS r")
                                : jeden);
}

void TKWQueryProdukt::NastavCenuSRadkem(const QString& idZakaznika, TDateTime datum)
{
    // Both parameters exist only in the wrapped statement, so SetCenaSRadkem(true) and the class
    // must come before this call.
    Params()->ParamByName(ParDatumCeny)->SetAsDateTime(ToQDateTime(datum));
    TParam* zakaznik = Params()->ParamByName(ParZakaznikCeny);
    if (idZakaznika.isEmpty())
        zakaznik->Clear();
    else
        zakaznik->SetAsString(idZakaznika);
}

Currency TKWQueryProdukt::CenaSRadkem()
{
    // The plain statement has no such column; the field is then not found and the price is zero.
    const TField* pole = Active() ? FindField(PoleCenySRadkem) : nullptr;
    return pole && !pole->IsNull() ? pole->AsCurrency() : Currency();
}

QString TKWQueryProdukt::MenaSRadkem()
{
    const TField* pole = Active() ? FindField(PoleMenySRadkem) : nullptr;
    return pole ? pole->AsString() : QString();
}

// The stock card is the link row of a product and a warehouse. The result 0 covers no product, no
// warehouse and no card alike, and the two methods below then answer zero without a second query.
qint64 TKWQueryProdukt::DejIdSkladKarty(const QString& idSkladu)
{
    if (!MaProdukt() || idSkladu.isEmpty())
        return 0;
    return KConnection(this)->DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_VAZBY from TVAZBY where ID_ROLES_VAZBY = 178 and "
                       "ID_A_VAZBY = :<IdProdu and ID_B_VAZBY = :<IdSkladu)"),
        0, {ArgProdukt(IdProduktu()), SQLArgId(QStringLiteral("IdSkladu"), idSkladu)});
}

double TKWQueryProdukt::DejZustatek(const QString& idSkladu)
{
    const qint64 karta = DejIdSkladKarty(idSkladu);
    // A balance of zero therefore does not tell an empty card from a product never kept in that
    // warehouse.
    if (karta == 0)
        return 0;
    return KConnection(this)->DejSQLFloat(
        QStringLiteral("SET :RESULT = (SELECT ZUST_MNOZ_VASKL from TVASKL where ID_VASKL = :<IdKarty)"), 0,
        {SQLArgInt(QStringLiteral("IdKarty"), karta)});
}

Currency TKWQueryProdukt::DejSkladCenu(const QString& idSkladu)
{
    if (!Active())
        return Currency();
    const qint64 karta = DejIdSkladKarty(idSkladu);
    if (karta == 0)
        return Currency();
    return Currency::FromDouble(KConnection(this)->DejSQLFloat(QStringLiteral("SET :Result = Dej_Skl_Cenu(:<IdKarty)"),
                                                               0, {SQLArgInt(QStringLiteral("IdKarty"), karta)}));
}

Currency TKWQueryProdukt::DejPredpNakupniCenu()
{
    return Active() && FldCenaPredpNak && !FldCenaPredpNak->IsNull() ? FldCenaPredpNak->AsCurrency() : Currency();
}

Currency TKWQueryProdukt::DejPredpNakupniCenuBezDph()
{
    const Currency cena = DejPredpNakupniCenu();
    // The stored price is treated as including tax only when the user pays VAT and the variable
    // CENIK_CENY_VCETNE_DPH is on; in other cases it is returned unchanged.
    if (!GlobInfo || !GlobInfo->PlatceDph()
        || !GlobInfo->DejPromennouBool(QStringLiteral("OBPD"), QStringLiteral("CENIK_CENY_VCETNE_DPH"), false))
        return cena;
    // The tax is taken off by the product's own tax kind in the current VAT period, so the result
    // can differ from one period to the next.
    return TKDphObdobi::DejCastkuBezDph(GlobInfo->DphObdobiAktualni, DejZpusZdan(), cena);
}

// ---- Units, formats and kinds ------------------------------------------------------

QString TKWQueryProdukt::GetMerJednotka()
{
    const TField* pole = Active() ? FindField(QStringLiteral("MER_JED_PRODU")) : nullptr;
    return pole ? pole->AsString() : QString();
}

void TKWQueryProdukt::DejJednotky(TStringList& jednotky)
{
    // Emptied before the check, so without a product the caller gets an empty list and not its
    // earlier content.
    jednotky.Clear();
    if (!Active() || !MaProdukt())
        return;
    // The product's basic unit is put first. The units from TPROMJ follow in no guaranteed order,
    // because the statement does not sort them.
    jednotky.Add(GetMerJednotka());
    TKCteni cteni(KConnection(this), QStringLiteral("SELECT IDS_PROMJ from TPROMJ where ID_PRODU_PROMJ = :<IdProdu"),
                  {ArgProdukt(IdProduktu())});
    TSQLQuovaDataSet& data = cteni.Data();
    for (data.First(); !data.Eof(); data.Next())
        jednotky.Add(data.Fields()[0]->AsString());
}

int TKWQueryProdukt::DejDesMistCeny()
{
    // The product's own number of places wins, then the global setting, and 2 serves when there is
    // no global information. Quantities follow the same order below.
    if (Active() && MaProdukt() && FldDecCena && !FldDecCena->IsNull())
        return FldDecCena->AsInteger();
    return GlobInfo ? GlobInfo->PocetMistCena() : 2;
}

int TKWQueryProdukt::DejDesMistMnozstvi()
{
    if (Active() && MaProdukt() && FldDecMnoz && !FldDecMnoz->IsNull())
        return FldDecMnoz->AsInteger();
    return GlobInfo ? GlobInfo->PocetMistMnoz() : 2;
}

void TKWQueryProdukt::NastavFormatCeny()
{
    if (!FldDecMnoz || !FldDecCena || !FldCenaPredpNak)
        return;
    // With three places the display format is ,0.000 and the editing format 0.000. The leading
    // comma asks for thousands separators, which are wanted on display but not while typing.
    const QString nuly = NulyFormatu(DejDesMistCeny());
    const QString zobrazeni = QStringLiteral(",0.") + nuly;
    const QString editace = QStringLiteral("0.") + nuly;
    // This runs at each scroll, so a format that already fits is not written again.
    if (FldCenaPredpNak->DisplayFormat() != zobrazeni)
        FldCenaPredpNak->SetDisplayFormat(zobrazeni);
    if (FldCenaPredpNak->EditFormat() != editace)
        FldCenaPredpNak->SetEditFormat(editace);
}

bool TKWQueryProdukt::JeSkladovy()
{
    // The code is compared by its beginning, so classes derived from the stock class count too,
    // such as OBPDSKHMVY.
    return Active() && MaProdukt() && GetKodTridy().startsWith(QLatin1String("OBPDSK"));
}

QChar TKWQueryProdukt::DejSpecProd()
{
    const TField* pole = Active() ? FindField(QStringLiteral("SPEC_PROD_PRODU")) : nullptr;
    const QString hodnota = pole ? pole->AsString() : QString();
    // A blank stands for no value, so the caller has one character to compare in each case and
    // need not test for an empty text.
    return hodnota.isEmpty() ? QLatin1Char(' ') : hodnota.at(0);
}

QChar TKWQueryProdukt::DejZpusZdan()
{
    const TField* pole = Active() ? FindField(QStringLiteral("ZPUS_ZDAN_PRODU")) : nullptr;
    const QString hodnota = pole ? pole->AsString() : QString();
    return hodnota.isEmpty() ? QLatin1Char(' ') : hodnota.at(0);
}

QChar TKWQueryProdukt::DejTypZaruky()
{
    // No product, no field, null and empty text all give N; otherwise the first character decides.
    if (!Active() || !MaProdukt() || !FldTypZaruky || FldTypZaruky->IsNull() || FldTypZaruky->AsString().isEmpty())
        return QLatin1Char('N');
    return FldTypZaruky->AsString().at(0);
}

// ---- Revenue account -----------------------------------------------------------------

QString TKWQueryProdukt::SqlUcet()
{
    // The parentheses let the select stand as a value inside a larger statement, as in NactiUcet.
    // Whoever uses it must bind IdProdu.
    return QStringLiteral("( SELECT UCET_UDOUC from TUDOUC where ") + PodminkaUctu + QStringLiteral(" )");
}

QString TKWQueryProdukt::SqlVerze(const QString& objekt, const QString& produkt)
{
    // In PostgreSQL xmin names the transaction that wrote the row version and ctid gives its
    // physical place, so an update of either row changes the text. Comparing two such texts shows
    // whether the product was written in between.
    const auto verze = [](const QString& tabulka) {
        return QStringLiteral("CAST(") + tabulka + QStringLiteral(".xmin AS varchar(12)) || CAST(") + tabulka
               + QStringLiteral(".ctid AS varchar(24))");
    };
    return verze(objekt) + QStringLiteral(" || '/' || ") + verze(produkt);
}

QString TKWQueryProdukt::NactiUcet(const QString& idProduktu)
{
    return KConnection(this)->DejSQLStr(QStringLiteral("SET :Result = ") + SqlUcet(), QString(), {ArgProdukt(idProduktu)});
}

void TKWQueryProdukt::ZapisUcet(const QString& ucet)
{
    TKSQLConnection* session = KConnection(this);
    // An empty account removes the row, so TUDOUC does not keep a row without an account.
    if (ucet.isEmpty()) {
        session->ProvedSQL(QStringLiteral("DELETE from TUDOUC where ") + PodminkaUctu, {ArgProdukt(IdProduktu())});
        return;
    }
    // One statement, so that the row is never there twice.
    session->ProvedSQL(
        QStringLiteral("IF EXISTS (SELECT * FROM TUDOUC WHERE ") + PodminkaUctu
            + QStringLiteral(")\r\nTHEN UPDATE TUDOUC SET UCET_UDOUC = :<Ucet WHERE ") + PodminkaUctu
            + QStringLiteral(";\r\nELSE INSERT INTO TUDOUC (UCET_UDOUC, UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, "
                             "ID_PRODU_UDOUC)\r\nVALUES (:<Ucet, \"PR\", \"OBDODDPR\", :<IdProdu);\r\nEND IF;"),
        {ArgProdukt(IdProduktu()), SQLArgText(QStringLiteral("Ucet"), ucet)});
}

QString TKWQueryProdukt::Ucet()
{
    // The first call after a scroll asks the server and later ones answer from FUcet, so moving
    // through products costs no query until the account is wanted.
    if (FUcetNacist && Active() && MaProdukt()) {
        FUcetNacist = false;
        FUcet = NactiUcet(IdProduktu());
    }
    return FUcet;
}

void TKWQueryProdukt::PrevezmiUcet(const QString& ucet)
{
    // Lets a caller that already knows the account supply it and spare the query. Once the account
    // has been read or set, or while a new product is prepared, the offered value is ignored and
    // cannot overwrite it.
    if (!FUcetNacist)
        return;
    FUcetNacist = false;
    FUcet = ucet;
}

void TKWQueryProdukt::SetUcet(const QString& ucet)
{
    // Comparing with Ucet() also forces the pending read, so the flag is down before FUcet is
    // assigned and no later read replaces the new value.
    if (!Active() || !MaProdukt() || ucet == Ucet())
        return;
    // An account can be emptied only while editing; in other states the request is ignored.
    if (ucet.isEmpty() && State() != TDataSetState::dsEdit)
        return;
    // A product being inserted has no row yet: its post writes the account.
    if (State() == TDataSetState::dsInsert) {
        FUcet = ucet;
        return;
    }
    // Outside an insert the account is written at once and not at the post. Both copies are then
    // equal, so DoPostDependent does not write it again.
    ZapisUcet(ucet);
    FUcet = FUlozenyUcet = ucet;
}

// ---- Sellability -------------------------------------------------------------------------

QChar TKWQueryProdukt::DejProdejnost()
{
    // The code is derived from the exclusive customer alone: null gives N, the no-name
    // organisation gives B, another organisation gives E, and X means that it cannot be told. The
    // checks before the post and the upkeep of price lists both branch on these letters.
    if (!Active() || !MaProdukt() || !FldExclOdberatel)
        return QLatin1Char('X');
    if (FldExclOdberatel->IsNull())
        return QLatin1Char('N');
    return GlobInfo && FldExclOdberatel->AsString() == GlobInfo->IdNoNameOrgan ? QLatin1Char('B') : QLatin1Char('E');
}

void TKWQueryProdukt::SetProdejnost(QChar prodejnost)
{
    if (!Active() || !MaProdukt() || !FldExclOdberatel)
        return;
    // Only B and N can be set here. E comes from writing a customer into the field itself, so that
    // letter changes nothing.
    if (prodejnost == QLatin1Char('B') && GlobInfo)
        FldExclOdberatel->SetAsString(GlobInfo->IdNoNameOrgan);
    else if (prodejnost == QLatin1Char('N'))
        FldExclOdberatel->Clear();
}

QString TKWQueryProdukt::DejExclOdberatele()
{
    return Active() && FldExclOdberatel && !FldExclOdberatel->IsNull() ? FldExclOdberatel->AsString() : QString();
}

bool TKWQueryProdukt::JeZmenaExclOdberatele()
{
    // A null customer is never reported as a change, even when one has just been removed. In an
    // insert a filled customer counts without comparison, the no-name organisation included.
    if (!FldExclOdberatel || FldExclOdberatel->IsNull())
        return false;
    if (State() == TDataSetState::dsInsert)
        return true;
    return State() == TDataSetState::dsEdit && FieldZmenenPole(FldExclOdberatel);
}

// ---- EAN-13 --------------------------------------------------------------------------------

QChar TKWQueryProdukt::KontrolniCisliceEAN13(const QString& kod)
{
    // The weights 1 and 3 alternate from the left over the first twelve digits. For 123456789012
    // the sum is 92, its last digit 2 leaves 10 - 2 = 8, and the full code is 1234567890128. The
    // outer remainder turns 10 into 0 when the sum ends in 0.
    int soucet = 0;
    for (int i = 0; i < 12 && i < kod.size(); ++i)
        soucet += kod.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return QChar(u'0' + (10 - soucet % 10) % 10);
}

void TKWQueryProdukt::KontrolaEAN13(TField* field)
{
    // While validating, the field answers the value being written.
    const QString kod = field->AsString();
    // A product may be without a code, so an empty value passes.
    if (kod.isEmpty())
        return;
    // Twelve digits are accepted as a code without its check digit, which DoplnEAN13 then adds.
    if (kod.size() != 12 && kod.size() != 13) {
        ZpravaChyba(QStringLiteral("Kód EAN13 (") + kod + QStringLiteral(") - špatná délka!"), 0);
        Abort();
    }
    // A letter would count as a digit of no value and pass with a wrong check digit.
    if (!std::all_of(kod.begin(), kod.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        ZpravaChyba(QStringLiteral("Kód EAN13 (") + kod + QStringLiteral(") - smí obsahovat jen číslice!"), 0);
        Abort();
    }
    // Runs after the test for digits, so the sum is made of real digit values. 1234567890128
    // passes, while 1234567890127 is refused.
    if (kod.size() == 13 && kod.at(12) != KontrolniCisliceEAN13(kod)) {
        ZpravaChyba(QStringLiteral("Kód EAN13 (") + kod + QStringLiteral(") - nesouhlasí 13.znak!"), 0);
        Abort();
    }
}

void TKWQueryProdukt::DoplnEAN13(TField* field)
{
    // Writing the completed code below fires the change event again; the flag turns that nested
    // call away.
    if (FEanKontrola)
        return;
    FEanKontrola = true;
    // The destructor lowers the flag on every way out, also when the write throws, so later
    // changes are still completed.
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{FEanKontrola};
    const QString kod = field->AsString();
    if (kod.size() == 12)
        field->SetAsString(kod + KontrolniCisliceEAN13(kod));
}

// ---- Loading and editing ---------------------------------------------------------------

void TKWQueryProdukt::DoAfterScroll()
{
    NastavFormatCeny();
    TKWQueryTrida::DoAfterScroll();
    // During an insert the account prepared by DoOnNewRecord has to survive. In other states the
    // previous product's account is forgotten and the next read is only marked as due.
    if (State() == TDataSetState::dsInsert)
        return;
    FUcet.clear();
    FUcetNacist = Active() && MaProdukt();
}

void TKWQueryProdukt::DoBeforeEdit()
{
    TKWQueryTrida::DoBeforeEdit();
    // The account is read now to serve as the baseline against which DoPostDependent decides
    // whether it has to be written.
    FUlozenyUcet = Ucet();
    const TField* dodavatel = FindField(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"));
    PuvodniPrimDodavatel = dodavatel ? dodavatel->AsString() : QString();
}

void TKWQueryProdukt::DoOnNewRecord()
{
    TKWQueryTrida::DoOnNewRecord();
    // A new product has no row to read an account from, so the pending read is called off and
    // values left from the previous product are cleared.
    FUcetNacist = false;
    FUcet.clear();
    FUlozenyUcet.clear();
    CenaZaJednotku = Currency();
    PuvodniPrimDodavatel.clear();
    // From a template, the account becomes both the current and the stored value, so it counts as
    // unchanged at the post. Without a template, the product starts as generally sellable.
    if (!IdSablony.isEmpty())
        FUcet = FUlozenyUcet = NactiUcet(IdSablony);
    else
        SetProdejnost(QLatin1Char('B'));
}

bool TKWQueryProdukt::KontrolaVyrobce()
{
    // The rule holds for exactly this class, not for classes derived from it, and needs the own
    // organisation to be known.
    if (GetKodTridy() != QLatin1String("OBPDSKHMVY") || !GlobInfo || GlobInfo->IdUserOrgan.isEmpty())
        return true;
    const TField* vyrobce = FindField(QStringLiteral("ID_VYROBCE_PRODU"));
    const TField* dodavatel = FindField(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"));
    const QString idVyrobce = vyrobce ? vyrobce->AsString() : QString();
    const QString idDodavatele = dodavatel ? dodavatel->AsString() : QString();
    const QString vlastni = GlobInfo->IdUserOrgan;
    // With the own organisation 5, manufacturer 5 and supplier 7 are refused. The pairs 5 and 5,
    // and 7 and 8, both pass.
    if ((idVyrobce == vlastni || idDodavatele == vlastni) && idVyrobce != idDodavatele) {
        ZpravaChyba(ZpravaVyrobce, 0);
        return false;
    }
    return true;
}

bool TKWQueryProdukt::KontrolaProdejnosti()
{
    // A product already used in document rows with purpose PR cannot become N at all; otherwise N
    // needs the user's consent. E needs consent too, while B and X pass without a question.
    const QChar prodejnost = DejProdejnost();
    if (prodejnost == QLatin1Char('N')) {
        if (KConnection(this)->DejSQLBool(
                QStringLiteral("SET :RESULT = EXISTS(SELECT * FROM TDOKOV WHERE ID_PRODU_DOKOV = :<IdProdu "
                               "and UCEL_DODAVKY_DOKOV = \"PR\" )"),
                false, {ArgProdukt(IdProduktu())})) {
            ZpravaChyba(QStringLiteral("Produkt nelze označit jako neprodejný - již je použit v dokladech"), 0);
            return false;
        }
        return ZpravaDotaz(QStringLiteral("Produkt bude nadále označen jako neprodejný.\r\nDojde k jeho odstranění z "
                                          "prodejních ceníků.\r\n\r\nOpravdu se to má provést?"),
                           AnoNe)
            == Ano;
    }
    if (prodejnost == QLatin1Char('E'))
        return ZpravaDotaz(QStringLiteral("Produkt bude nadále prodejný EXKLUZIVNĚ.\r\nDojde k jeho odstranění z běžných "
                                          "prodejních ceníků,\r\nkromě ceníků exkluzivního odběratele.\r\n\r\n"
                                          "Opravdu se to má provést?"),
                           AnoNe)
            == Ano;
    return true;
}

bool TKWQueryProdukt::KontrolaNazvu(bool vklada)
{
    // An edit that leaves the name alone is not asked about, so an accepted duplicate does not
    // bring the question up at each save. When the name did change, the stored row still has the
    // old one, so the product does not find itself.
    if (!FldNazevObjct || (!vklada && !FieldZmenenPole(FldNazevObjct)))
        return true;
    const bool existuje = KConnection(this)->DejSQLBool(
        QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBPD\" AND "
                       "NAZEV_OBJCT = :<Nazev)"),
        false, {SQLArgText(QStringLiteral("Nazev"), FldNazevObjct->AsString())});
    if (!existuje || ZpravaDotaz(QStringLiteral("Produkt se stejným jménem již existuje. Přesto uložit?"), AnoNe) == Ano)
        return true;
    FldNazevObjct->FocusControl();
    return false;
}

void TKWQueryProdukt::DoBeforePost()
{
    if (!KontrolaVyrobce())
        Abort();
    TKWQueryTrida::DoBeforePost();
    // The change has to be noted here, while the old field value can still be compared, because
    // DoPostDependent works from the flag. A new product counts as changed, so it gets its price
    // list entry, but its sellability needs no confirmation.
    const bool vklada = State() == TDataSetState::dsInsert;
    ZmenaProdejnosti = vklada || (FldExclOdberatel && FieldZmenenPole(FldExclOdberatel));
    if (!vklada && ZmenaProdejnosti && !KontrolaProdejnosti())
        Abort();
    if (!KontrolaNazvu(vklada))
        Abort();
}

// ---- Posting ---------------------------------------------------------------------------------

QString TKWQueryProdukt::DejCenikProdejnosti(QChar prodejnost)
{
    // An empty result means that there is no price to write. For B the basic list is returned
    // without looking whether the product is in it; for an exclusive customer a list that already
    // holds the product gives an empty result, so its price there is left alone.
    if (prodejnost == QLatin1Char('B'))
        return GlobInfo ? GlobInfo->IdZaklProdCenik : QString();
    TKSQLConnection* session = KConnection(this);
    const QString cenik = session->DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str(Dej_id_cenik_excl_odber(:<IdOdber))"), QString(),
        {SQLArgId(QStringLiteral("IdOdber"), DejExclOdberatele())});
    if (cenik.isEmpty())
        return cenik;
    const bool uzJe = session->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_CNPOB from TCNPOB where ID_PRODU_CNPOB = :<IdProdu and "
                       "ID_CNPRO_CNPOB = :<IdCeniku)"),
        false, {ArgProdukt(IdProduktu()), SQLArgId(QStringLiteral("IdCeniku"), cenik)});
    return uzJe ? QString() : cenik;
}

void TKWQueryProdukt::UdrzujCeniky()
{
    // One of two prices must be present, the unit price or the expected purchase price; only a
    // template may lack both. The code *DLG* marks a message meant for the user, and
    // DoPostDependent recognises it.
    if (CenaZaJednotku == Currency() && DejPredpNakupniCenu() == Currency() && !JeSablona(this))
        throw ExceptLumravia(QStringLiteral("Cena za jednotku musí být nenulová.\r\nPokud jde o neprodejný produkt "
                                            "(ten má cenu 0),\r\npak odškrtněte příslušný údaj"),
                             {}, kve_Mala, this, QStringLiteral("DoPostDependent"), QStringLiteral("*DLG*"),
                             IdProduktu(), AktObjekt);
    const QString cenik = DejCenikProdejnosti(DejProdejnost());
    if (cenik.isEmpty())
        return;
    TKSQLConnection* session = KConnection(this);
    TKSQLQuovaStoredProc* proc = session->StProcPomocny();
    // A given unit price goes into the list as it is; without one the server recalculates the
    // list's price for today.
    if (CenaZaJednotku != Currency()) {
        proc->SetProcName(QStringLiteral("Cen_Vloz_CnPro_Cenu"));
        proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(IdProduktu()));
        proc->ParamByName(QStringLiteral("IdProdCeniku"))->SetValue(IdNaCislo(cenik));
        proc->ParamByName(QStringLiteral("CenaOperBez"))->SetAsCurrency(CenaZaJednotku);
        proc->Execute();
        return;
    }
    // A failed recalculation fails the post: the product is written in the
    // same transaction, so it is not left without its price.
    proc->SetProcName(QStringLiteral("Cen_prepocti_CnPro_cenu"));
    // All parameters are cleared first, so those not set below go as null and not with values from
    // an earlier call.
    for (int i = 0; i < proc->Params()->Count(); ++i)
        (*proc->Params())[i]->Clear();
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(IdProduktu()));
    proc->ParamByName(QStringLiteral("IdProdCeniku"))->SetValue(IdNaCislo(cenik));
    proc->ParamByName(QStringLiteral("DatumPlatnosti"))->SetAsDateTime(ToQDateTime(Date()));
    proc->ParamByName(QStringLiteral("Naostro"))->SetAsBoolean(true);
    proc->ParamByName(QStringLiteral("ForceWrite"))->SetAsBoolean(true);
    proc->Execute();
}

void TKWQueryProdukt::DoPostDependent()
{
    try {
        const QChar prodejnost = DejProdejnost();
        // Only B and E lead to a price list, and only after a change, so an ordinary edit does not
        // touch prices.
        if (ZmenaProdejnosti && (prodejnost == QLatin1Char('B') || prodejnost == QLatin1Char('E')))
            UdrzujCeniky();
    } catch (ExceptLumravia& e) {
        // A message for the user travels on unaltered, while other errors get the place where they
        // arose. Both are thrown again, so the post does not go on.
        if (e.ExCode() != QLatin1String("*DLG*"))
            DoplnKontext(e, this, QStringLiteral("DoPostDependent"), QString());
        throw;
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("DoPostDependent"), QString());
        throw;
    }
    TKWQueryTrida::DoPostDependent();
    const QString id = IdProduktu();
    // The two differ mainly after an insert, where SetUcet could only remember the account because
    // the product had no row yet.
    if (FUcet != FUlozenyUcet && !id.isEmpty()) {
        ZapisUcet(FUcet);
        FUlozenyUcet = FUcet;
    }
    // Read back from the server, so both copies hold what is really stored for this product and
    // the next comparison starts from there.
    if (!id.isEmpty())
        FUcet = FUlozenyUcet = NactiUcet(id);
    // The number of decimal places may have been edited, so the format is renewed now and does not
    // wait for the next scroll.
    NastavFormatCeny();
}
