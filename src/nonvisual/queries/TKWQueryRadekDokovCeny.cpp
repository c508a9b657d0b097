// The product, price and commissions of an item row of an order, contract,
// job or delivery note; units, number formats and texts.

#include "nonvisual/queries/TKWQueryRadekDokov.h"

#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/TField.h"

#include <cmath>

namespace {

// Job items and refused headers are neither purchase nor sale, so ResetCenaObjed returns for them
// before it asks for any price.
bool JeNakupni(TKDruhHlavickyDokov druh)
{
    return druh == kdhDodListPrijaty || druh == kdhObjDodavatel || druh == kdhObjVyrobni;
}

bool JeProdejni(TKDruhHlavickyDokov druh)
{
    return druh == kdhDodListVydany || druh == kdhObjOdberatel;
}

// A failure of the price lists is always shown to the user with what the
// item keeps, whatever kind of exception it was.
void OhlasSelhani(std::exception& e, TKWQueryRadekDokov* radek, const QString& zprava)
{
    // The caller's message comes first and the text of the caught exception replaces %s on the
    // next line, so the user sees both what happened to the item and why.
    ExceptLumravia chyba(zprava + QStringLiteral("\r\n%s"), {DejTextVyjimky(e)}, kve_Stredni, radek,
                         QStringLiteral("ResetCenaObjed"));
    ZpracujVyjimku(chyba, radek, QStringLiteral("ResetCenaObjed"));
}

} // namespace

QChar TKWQueryRadekDokov::VolbaDataCeny(const QString& kodTridyHlavicky, const QString& urcDatResetCen)
{
    // Codes outside the OBDMSM family ignore the setting: "OBDODLVY" gives 'O' even when the
    // setting says "P".
    if (!kodTridyHlavicky.startsWith(QLatin1String("OBDMSM"), Qt::CaseInsensitive))
        return QLatin1Char('O');
    // Spaces and letter case do not matter: " p1" gives 'P'. A letter DejDatumCeny does not know
    // passes through here and ends in its default branch.
    const QString volba = urcDatResetCen.trimmed();
    return volba.isEmpty() ? QLatin1Char('O') : volba.at(0).toUpper();
}

std::optional<double> TKWQueryRadekDokov::MnozstviDoLimitu(double odpoved, double mnozstvi)
{
    // The equality test comes first, so an answer of 0 for a quantity of 0 gives no value and the
    // field stays unwritten. For a quantity of 3, an answer of 7 gives 7, while 0.000005 or -2
    // gives 0.
    if (std::fabs(odpoved - mnozstvi) <= 0.000001)
        return std::nullopt;
    return odpoved > 0.00001 ? odpoved : 0.0;
}

// ---- Product -----------------------------------------------------------------------------

void TKWQueryRadekDokov::IdProduChance(TField*)
{
    // The number of decimals depends on the product, so the formats are set before the new
    // product's quantity and price are written.
    NastavFormatyCisel();
    const QString idProdu = GetIdProdu();
    TKWQueryTrida* hlavicka = DejHlavicku();
    // An emptied product clears the unit and the name here, while the price and currency stay. A
    // new row also loses its commission rates; an existing row keeps the agreed ones.
    if (idProdu.isEmpty()) {
        FldMerJed->Clear();
        FldNazev->Clear();
        if (State() == TDataSetState::dsInsert) {
            SetSazbaReal(0);
            SetSazbaProd(0);
        }
        if (OnProduktChanged)
            OnProduktChanged(hlavicka, QString());
        return;
    }
    // The listeners are told only after the product's data are in the row, and not at all when
    // loading fails. An exception thrown by a listener is handled here too.
    try {
        NactiProdukt(idProdu);
        if (OnProduktChanged)
            OnProduktChanged(hlavicka, idProdu);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("IdProduChance"));
    }
}

void TKWQueryRadekDokov::NactiProdukt(const QString& idProdu)
{
    // Fills the row from its product in a fixed order: purpose, unit and name, cost, price, and
    // last the commission rates. The caller has already ruled out an empty product ID.
    TKSQLConnection* session = KConnection(this);
    // The product's data are the same for every row of a run.
    const QVariantList produkt = TKDavka::Hodnota(session, QStringLiteral("Dokov.Produkt/") + idProdu, [&] {
        TKSQLQuovaStatement* prikaz = session->StmPomocny();
        prikaz->ClearParams();
        prikaz->SetStatement(QStringLiteral(
            "SELECT USER\r\n"
            "       MER_JED_PRODU, NAZEV_OBJCT, ENABLED_PRODU, SAZ_PROVIZ_REAL_PRODU, SAZ_PROVIZ_PROD_PRODU, TRIDA_OBJCT, "
            "CENA_PREDP_NAK_PRODU, U_Je_to_vlastni_prace(ID_PRODU,TRIDA_OBJCT,SPEC_PROD_PRODU,ID_VYROBCE_PRODU)\r\n"
            "into :>MerJedn, :>NazevProdu, :>EnabProd, :>SazReal, :>SazProd, :>KodTridyProdu, :>CenaPredpNak, "
            ":>JeToVlastPrace \r\n"
            "from TPRODU, TOBJCT where ID_PRODU=:<IdProdu and ID_OBJCT=ID_PRODU"));
        prikaz->ParamByName(QStringLiteral("IdProdu"))->SetValue(IdNaCislo(idProdu));
        prikaz->Execute();
        // The output parameters are copied into a plain list, so the value kept for the run does
        // not depend on the helper statement, which other calls may use again.
        const auto param = [prikaz](const char* jmeno) { return prikaz->ParamByName(QLatin1String(jmeno)); };
        return QVariantList{param("MerJedn")->AsString().trimmed(), param("NazevProdu")->AsString(),
                            param("SazReal")->AsFloat(), param("SazProd")->AsFloat(),
                            param("KodTridyProdu")->AsString().trimmed(),
                            QVariant::fromValue(param("CenaPredpNak")->AsCurrency()),
                            param("JeToVlastPrace")->AsBoolean()};
    }).toList();
    // The indexes follow the order of the list built above, from 0 for the unit to 6 for the
    // own-work flag. A value added there must keep these positions or change them here as well.
    const QString merJedn = produkt[0].toString();
    const QString nazev = produkt[1].toString();
    const double sazReal = produkt[2].toDouble();
    const double sazProd = produkt[3].toDouble();
    const QString kodTridy = produkt[4].toString();
    const Currency cenaPredpNak = produkt[5].value<Currency>();
    const bool vlastniPrace = produkt[6].toBool();
    // The state is read once, and the steps meant for a new row only, the purpose and the
    // commission rates, both depend on it.
    const bool vklada = State() == TDataSetState::dsInsert;
    if (vklada)
        NastavUcelZeServeru(idProdu);
    FldMerJed->SetAsString(merJedn);
    FldNazev->SetAsString(nazev);
    ZapisVypocteny(FldMerJedProdu, merJedn);
    FieldByName(QStringLiteral("VLASTNI_PRACE_DOKOV"))->SetAsBoolean(vlastniPrace);
    // Products whose class starts with OBPDNS take their cost from CENA_PREDP_NAK_PRODU, which was
    // read with the product. For the others the server's Dej_Skl_Cenu is asked, so the first group
    // needs no second query.
    FieldByName(QStringLiteral("KALK_NAKLAD_DOKOV"))
        ->SetAsCurrency(kodTridy.startsWith(QLatin1String("OBPDNS"))
                            ? cenaPredpNak
                            : TKDavka::Hodnota(session, QStringLiteral("Dokov.SklCena/") + idProdu, [&] {
                                  return QVariant::fromValue(Currency::FromDouble(session->DejSQLFloat(
                                      QStringLiteral("SET :Result = Dej_Skl_Cenu( -1, :<IdProdu)"), 0,
                                      {SQLArgId(QStringLiteral("IdProdu"), idProdu)})));
                              }).value<Currency>());
    // The price comes before the rates: the rate setters recompute the commissions, which must be
    // based on the new product's price.
    ResetCenaObjed();
    if (vklada)
        NastavSazbyNoveho(sazReal, sazProd);
}

void TKWQueryRadekDokov::NastavSazbyNoveho(double sazReal, double sazProd)
{
    // The reduced share applies only while the row has the default realiser; another person gets
    // the full product rate. With a product rate of 5 and PodilReal 60 the default realiser gets 5
    // * 60 / 100 = 3. When both IDs are empty the share applies as well, but PrepocitejProvize
    // then gives a zero amount.
    const int podilReal = FIdRealizator == IdDfltRealizatora ? PodilReal : 100;
    const int podilProd = FIdProdejce == IdDfltProdejce ? PodilProd : 100;
    SetSazbaReal(sazReal * podilReal / 100);
    SetSazbaProd(sazProd * podilProd / 100);
}

// ---- Price from the price lists ------------------------------------------------------------

TDateTime TKWQueryRadekDokov::DejDatumCeny()
{
    // A missing header or a null setting becomes an empty text, which VolbaDataCeny turns into
    // 'O'. With no header that branch then ends at today's date.
    TKWQueryTrida* hlavicka = DejHlavicku();
    const QString kod = hlavicka && hlavicka->FldTridaObjct ? hlavicka->FldTridaObjct->AsString() : QString();
    const TField* reset = hlavicka ? hlavicka->FindField(QStringLiteral("URC_DAT_RESET_CEN_SMLOU")) : nullptr;
    switch (VolbaDataCeny(kod, reset && !reset->IsNull() ? reset->AsString() : QString()).unicode()) {
    case 'O': {
        // 'O' prices by the header's date of origin; a value of 0 means the date is not known and
        // today is used.
        const TDateTime vznik = hlavicka ? hlavicka->DejDatVznik() : 0;
        return vznik != 0 ? vznik : Date();
    }
    case 'P': {
        // 'P' prices by the start of the item's own delivery period, so rows of one order can be
        // priced by different dates. A row without that date uses today.
        const TField* dodat = FindField(QStringLiteral("TS_DODAT_OD_DOKOV"));
        return dodat && !dodat->IsNull() ? FromQDateTime(dodat->AsDateTime()) : Date();
    }
    // Any other letter, for example 'A', also means today's date.
    default:
        return Date();
    }
}

// The price of the row's product in the price lists, with the currency
// they answer in: {currency, price}.
QVariantList TKWQueryRadekDokov::NactiCenuZCeniku(const QString& idProdu, const QString& partner, const QDateTime& datum,
                                                  const QString& mena)
{
    TKSQLConnection* session = KConnection(this);
    TKSQLQuovaStoredProc* proc = session->StProcPomocny();
    // Sale and purchase use different server procedures with their own parameters. Product,
    // currency and price are common to both and are set after the branches, so a new parameter
    // belongs in the branch whose procedure knows it.
    if (JeProdejni(FDruh)) {
        proc->SetProcName(QStringLiteral("Cen_Dej_Prod_Cenu_Ext"));
        // The server's price takes no rate choice (its parameter is
        // a number the price lists do not use).
        proc->ParamByName(QStringLiteral("ZpVolby"))->Clear();
        proc->ParamByName(QStringLiteral("Mnozstvi"))->SetAsCurrency(Currency::FromDouble(GetMnozDL()));
        proc->ParamByName(QStringLiteral("DtUskutecneni"))->SetAsDateTime(datum);
        TParam* zakaznik = proc->ParamByName(QStringLiteral("IdZakaznika"));
        if (partner.isEmpty())
            zakaznik->Clear();
        else
            zakaznik->SetValue(IdNaCislo(partner));
        proc->ParamByName(QStringLiteral("IdPrefCeniku"))->Clear();
        proc->ParamByName(QStringLiteral("CenikCena"))->Clear();
    } else {
        // The purchase price list is looked up first by product, partner and currency. Without a
        // partner there is no lookup, and 0, which is also the default answer, is passed on as a
        // null IdCeniku.
        const qint64 cenik =
            partner.isEmpty()
                ? 0
                : session->DejSQLInt64(
                      QStringLiteral("SET :Result = Cen_dej_nak_cenik ( :<IdProdu, :<IdPartner, :<Mena );"), 0,
                      {SQLArgId(QStringLiteral("IdProdu"), idProdu), SQLArgId(QStringLiteral("IdPartner"), partner),
                       SQLArgText(QStringLiteral("Mena"), mena)});
        proc->SetProcName(QStringLiteral("Cen_dej_nak_cenik_cenu_Ext"));
        proc->ParamByName(QStringLiteral("DruhCeny"))->SetAsString(QStringLiteral("CNC"));
        proc->ParamByName(QStringLiteral("DatumPlatnosti"))->SetAsDateTime(datum);
        TParam* idCeniku = proc->ParamByName(QStringLiteral("IdCeniku"));
        if (cenik == 0)
            idCeniku->Clear();
        else
            idCeniku->SetValue(cenik);
    }
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(idProdu));
    // The currency goes in as a request and is read back after the call, because the price lists
    // may answer in another one. The returned price is valid only together with the returned
    // currency.
    proc->ParamByName(QStringLiteral("Mena"))->SetAsString(mena);
    proc->ParamByName(QStringLiteral("Cena"))->Clear();
    proc->Execute();
    return QVariantList{proc->ParamByName(QStringLiteral("Mena"))->AsString().trimmed(),
                        QVariant::fromValue(proc->ParamByName(QStringLiteral("Cena"))->AsCurrency())};
}

void TKWQueryRadekDokov::ResetCenaObjed()
{
    const QString idProdu = GetIdProdu();
    // Pricing needs a row being edited, a product, a price field and a purchase or sale header.
    // Otherwise it returns silently and the row's price is untouched.
    if (!Edituje() || idProdu.isEmpty() || !FldCena || !(JeProdejni(FDruh) || JeNakupni(FDruh)))
        return;
    TKSQLConnection* session = KConnection(this);
    // The header's currency is what the price lists are asked for; the answer below replaces it
    // before anything is written to the row.
    QString mena = DejMenuHlavicky();
    Currency cena;
    try {
        const QString partner = DejIdActor();
        const QDateTime datum = ToQDateTime(DejDatumCeny());
        // The side is part of the key, as P or N. A sale also adds its quantity with 17
        // significant digits, enough to tell any two doubles apart; a purchase leaves that part
        // empty because its price is asked for without a quantity.
        const bool prodejni = JeProdejni(FDruh);
        // The price lists answer alike for every row of a run with the same
        // product, partner, currency, date (and quantity of a sale).
        const QString klic = QStringList{QStringLiteral("Dokov.Cena"), prodejni ? QStringLiteral("P") : QStringLiteral("N"),
                                         idProdu, partner, mena, datum.toString(Qt::ISODateWithMs),
                                         prodejni ? QString::number(GetMnozDL(), 'g', 17) : QString()}
                                 .join(u'/');
        // Everything NactiCenuZCeniku depends on must be in the key. An input added there but not
        // to the key would let one row receive the price of another.
        const QVariantList odpoved =
            TKDavka::Hodnota(session, klic, [&] { return NactiCenuZCeniku(idProdu, partner, datum, mena); }).toList();
        mena = odpoved[0].toString();
        cena = odpoved[1].value<Currency>();
    } catch (std::exception& e) {
        // The item keeps its price: a stale one is shown to the user, never
        // passed off as the price list's.
        OhlasSelhani(e, this, QStringLiteral("Cenu položky se nepodařilo zjistit z ceníků, položka má dál svou "
                                             "dosavadní cenu."));
        // Leaving here skips the currency and the limit check too, so the old price keeps its old
        // currency.
        return;
    }
    // The currency is written before the price, so that whatever reacts to the price change finds
    // the matching currency and does not convert the new amount from the old one.
    FldMena->SetAsString(mena);
    FldCena->SetAsCurrency(cena);
    // Only a new purchase row with the check switched on has its quantity adjusted; an existing
    // row keeps the quantity entered.
    if (JeNakupni(FDruh) && State() == TDataSetState::dsInsert && KontrolaLimitu.Povolena)
        DoplnLimitMnozstvi();
}

void TKWQueryRadekDokov::DoplnLimitMnozstvi()
{
    // The editor's own range wins, and an empty one falls back to the global variable of the group
    // OBPD. Only the first two characters are passed on, so "123" goes out as "12".
    const auto rozsah = [this](const QString& vlastni, const char* promenna) {
        const QString r = vlastni.isEmpty() && GlobInfo
                              ? GlobInfo->DejPromennouStr(QStringLiteral("OBPD"), QLatin1String(promenna))
                              : vlastni;
        return r.left(2);
    };
    double odpoved = 0;
    try {
        TKSQLQuovaStoredProc* proc = KConnection(this)->StProcPomocny();
        proc->SetProcName(QStringLiteral("Dej_Mnoz_produ_do_limitu"));
        proc->ParamByName(QStringLiteral("IdProdu"))->SetValue(IdNaCislo(GetIdProdu()));
        proc->ParamByName(QStringLiteral("TypHranice"))->SetAsInteger(KontrolaLimitu.TypHranice);
        TParam* konec = proc->ParamByName(QStringLiteral("TsEnd"));
        // A TsEnd of 0 means no end date and is sent as null, not as the zero day of the calendar.
        if (KontrolaLimitu.TsEnd == 0)
            konec->Clear();
        else
            konec->SetAsDateTime(ToQDateTime(KontrolaLimitu.TsEnd));
        proc->ParamByName(QStringLiteral("RozsahStavuPolDodav"))
            ->SetAsString(rozsah(KontrolaLimitu.RozsahStavuPolDodav, "DFLT_RSP_OBJ_DODAV"));
        proc->ParamByName(QStringLiteral("RozsahStavuPolZakaz"))
            ->SetAsString(rozsah(KontrolaLimitu.RozsahStavuPolZakaz, "DFLT_RSP_OBJ_ZAKAZ"));
        proc->Execute();
        odpoved = proc->ResultParam()->AsFloat();
    } catch (std::exception& e) {
        OhlasSelhani(e, this, QStringLiteral("Množství do limitu zásob se nepodařilo zjistit, položka má dál své "
                                             "dosavadní množství."));
        return;
    }
    // The field is written only when the answer really differs: with 5 in the row, an answer of 12
    // writes 12, an answer of 5 writes nothing and an answer of -3 writes 0.
    if (const std::optional<double> mnozstvi = MnozstviDoLimitu(odpoved, GetMnozDL()))
        FldMnozDl->SetAsFloat(*mnozstvi);
}

// ---- Commissions ---------------------------------------------------------------------------

void TKWQueryRadekDokov::MnozDLChange(TField*)
{
    // The commissions are recomputed before the event, so its listeners already read the new
    // amounts.
    PrepocitejProvize();
    Vyvolej(AfterZmenaMnozDL);
}

void TKWQueryRadekDokov::CenaObjedChange(TField*)
{
    PrepocitejProvize();
    Vyvolej(AfterZmenaMarze);
    TKWQueryTrida* hlavicka = DejHlavicku();
    // A header without a loaded object counts as not issued, so the yield is still filled in.
    const bool vystaven = hlavicka && hlavicka->AktObjekt && hlavicka->AktObjekt->GetJeVystaven();
    // The calculated yield follows the price only on customer orders. Once the order is issued it
    // stays fixed for existing rows, but a row being added still gets it.
    if (FDruh == kdhObjOdberatel && (!vystaven || State() == TDataSetState::dsInsert)) {
        const QString mena = Text(QStringLiteral("MENA_OBJED_DOKOV"));
        const QString domaci = GlobInfo ? GlobInfo->OwnCurrency() : QString();
        const Currency cena = GetCenaObjed();
        const TDateTime vznik = hlavicka ? hlavicka->DejDatVznik() : 0;
        // A price with no currency or in the home one is taken as it is. Others are converted with
        // the header's date of origin, while PrepocitejProvize converts with today's date.
        FieldByName(QStringLiteral("KALK_VYNOS_DOKOV"))
            ->SetAsCurrency(mena.isEmpty() || mena == domaci
                                ? cena
                                : KConnection(this)->DejCastkuVMene(mena, domaci, cena, vznik, QLatin1Char('D'),
                                                                    QString()));
    }
    Vyvolej(AfterZmenaCenaObj);
}

void TKWQueryRadekDokov::PrepocitejProvize()
{
    // Amounts change only while a row is being edited and VNovemZaznamu is not set. The setters
    // can thus store loaded or initial values without the commissions being recomputed.
    if (!Active() || !Edituje() || VNovemZaznamu)
        return;
    const QString mena = Text(QStringLiteral("MENA_OBJED_DOKOV"));
    const QString domaci = GlobInfo ? GlobInfo->OwnCurrency() : QString();
    Currency cena = GetCenaObjed();
    // An empty currency is treated as the home currency, so only a foreign price costs a
    // conversion call.
    if (!mena.isEmpty() && mena != domaci)
        cena = KConnection(this)->DejCastkuVMene(mena, domaci, cena, Date(), QLatin1Char('D'), QString());
    // Rates are percentages of quantity times price in the home currency: 10 pieces at 250 give a
    // base of 2500, and a rate of 4 gives 100. A commission without a person is zero, although its
    // rate is kept.
    const double zaklad = GetMnozDL() * cena.ToDouble();
    FCastkaProd = FIdProdejce.isEmpty() ? Currency() : Currency::FromDouble(zaklad * FSazbaProd / 100);
    FCastkaReal = FIdRealizator.isEmpty() ? Currency() : Currency::FromDouble(zaklad * FSazbaReal / 100);
    Vyvolej(AfterZmenaProvizi);
}

void TKWQueryRadekDokov::SetIdRealizatora(const QString& id)
{
    // The ID is stored even when the row is not being edited; the recomputation then returns early
    // and the amounts stay as they were. The rate is not changed by a change of person.
    FIdRealizator = id;
    PrepocitejProvize();
}

void TKWQueryRadekDokov::SetIdProdejce(const QString& id)
{
    FIdProdejce = id;
    PrepocitejProvize();
}

void TKWQueryRadekDokov::SetSazbaReal(double sazba)
{
    FSazbaReal = sazba;
    PrepocitejProvize();
}

void TKWQueryRadekDokov::SetSazbaProd(double sazba)
{
    FSazbaProd = sazba;
    PrepocitejProvize();
}

void TKWQueryRadekDokov::SetCastkaReal(Currency castka)
{
    // A directly entered amount does not change the rate, and it lasts only until the next
    // recomputation, for example after a change of quantity, price, rate or person.
    FCastkaReal = castka;
    Vyvolej(AfterZmenaProvizi);
}

void TKWQueryRadekDokov::SetCastkaProd(Currency castka)
{
    FCastkaProd = castka;
    Vyvolej(AfterZmenaProvizi);
}

// ---- Units -----------------------------------------------------------------------------------

double TKWQueryRadekDokov::DejMnozDLVAltMJ()
{
    if (!Active())
        return 0;
    // The alternative quantity counts only when its unit differs from the base unit regardless of
    // case; with "KS" and "ks" the main quantity is returned.
    const QString alter = Text(QStringLiteral("MER_JED_ALTER_DOKOV"));
    if (!alter.isEmpty() && alter.compare(Text(QStringLiteral("MER_JED_ZAKL_DOKOV")), Qt::CaseInsensitive) != 0)
        return FldMnozDlAlt->IsNull() ? 0 : FldMnozDlAlt->AsFloat();
    return GetMnozDL();
}

void TKWQueryRadekDokov::SetMnozDLVMJ(double mnozstvi)
{
    if (!Active() || !Edituje())
        return;
    const QString idProdu = GetIdProdu();
    const QString jednotka = Text(QStringLiteral("MER_JED_DOKOV"));
    // With no product, no unit on the row or the product's own unit there is nothing to convert,
    // and the quantity is stored as entered.
    if (idProdu.isEmpty() || jednotka.isEmpty()
        || jednotka.compare(Text(QStringLiteral("MER_JED_PRODU")), Qt::CaseInsensitive) == 0) {
        FldMnozDl->SetAsFloat(mnozstvi);
        return;
    }
    // The factor says how many product units make one unit of the row, with 1 as the default. For
    // a factor of 12 an entered 3 stores 36 as the main quantity and 3 as the alternative one.
    const double koeficient = KConnection(this)->DejSQLFloat(
        QStringLiteral("SET :Result = (SELECT KOEF_PROMJ from TPROMJ where ID_PRODU_PROMJ = :<IdProdu and "
                       "upper(IDS_PROMJ) = upper(:<Jednotka) )"),
        1, {SQLArgId(QStringLiteral("IdProdu"), idProdu), SQLArgText(QStringLiteral("Jednotka"), jednotka)});
    FldMnozDl->SetAsFloat(mnozstvi * koeficient);
    ZapisVypocteny(FldMnozDlAlt, mnozstvi);
}

int TKWQueryRadekDokov::DejPocetAltMJ()
{
    const QString idProdu = GetIdProdu();
    if (!Active() || idProdu.isEmpty() || !FldPocAltMj)
        return 0;
    // A row being inserted counts the units on the server by its current product; otherwise the
    // count comes from the row's own column.
    if (State() == TDataSetState::dsInsert) {
        TKSQLConnection* session = KConnection(this);
        // A product's units stay for a run of rows.
        return TKDavka::Hodnota(session, QStringLiteral("Dokov.PocetAltMJ/") + idProdu, [&] {
                   return session->DejSQLInt(
                       QStringLiteral("SET :Result = (SELECT Count(*) from TPROMJ where ID_PRODU_PROMJ = :<IdProdu)"), 0,
                       {SQLArgId(QStringLiteral("IdProdu"), idProdu)});
               })
            .toInt();
    }
    return FldPocAltMj->IsNull() ? 0 : FldPocAltMj->AsInteger();
}

// ---- Formats and texts ----------------------------------------------------------------------

int TKWQueryRadekDokov::DejDecCena()
{
    // The general number of decimals from GlobInfo is handed over as the fallback, or 2 when
    // GlobInfo is not there.
    return DejDesMistaRadku(this, FldDecCena, TKDesMista::Cena, GetIdProdu(), GlobInfo ? GlobInfo->PocetMistCena() : 2);
}

int TKWQueryRadekDokov::DejDecMnoz()
{
    return DejDesMistaRadku(this, FldDecMnoz, TKDesMista::Mnozstvi, GetIdProdu(),
                            GlobInfo ? GlobInfo->PocetMistMnoz() : 2);
}

void TKWQueryRadekDokov::NastavFormatyCisel()
{
    // Without both decimal columns no format is touched, neither that of the quantity nor that of
    // the price.
    if (!FldDecMnoz || !FldDecCena)
        return;
    NastavFormatCisla(FldMnozDl, DejDecMnoz());
    NastavFormatCisla(FldCena, DejDecCena());
}

bool TKWQueryRadekDokov::KlicDoporuceni(QString& idRadku, QString& idHlavicky)
{
    // Both output values are filled before the checks, so a caller must go by the result and not
    // by whether they are empty.
    idRadku = Text(QStringLiteral("ID_DOKOV"));
    idHlavicky = IdHlavicky();
    if (!Active() || idHlavicky.isEmpty() || idRadku.isEmpty())
        return false;
    // The code list is looked for once and a failed search is remembered too. While the flag stays
    // set, a list not found the first time keeps this method answering false.
    if (!FDoporuceniHledano) {
        FDoporuceniHledano = true;
        if (Slovnik && Slovnik->SeznamCiselniku())
            FCiselnikDopor = Slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("DOPOR_DOKOV"));
    }
    return FCiselnikDopor != nullptr;
}

QString TKWQueryRadekDokov::DejDoporuceni()
{
    QString idRadku;
    QString idHlavicky;
    if (!KlicDoporuceni(idRadku, idHlavicky))
        return QStringLiteral("???");
    // Each call here is one server query. A caller with many rows can collect the keys from
    // KlicDoporuceni, read the codes together and turn each into text with TextDoporuceni.
    return TextDoporuceni(KConnection(this)->DejSQLStr(QStringLiteral("SET :Result = Dej_Dopor_Dokov ( :<IdRadku, :<IdHlava );"),
                                                       QString(),
                                                       {SQLArgId(QStringLiteral("IdRadku"), idRadku),
                                                        SQLArgId(QStringLiteral("IdHlava"), idHlavicky)}));
}

QString TKWQueryRadekDokov::TextDoporuceni(const QString& kod) const
{
    // No recommendation is the code "XXX", as the lookup of a value answers
    // a null one.
    const QString klic = kod.isEmpty() ? QStringLiteral("XXX") : kod.trimmed();
    // An empty code has already become "XXX", so only a code made of spaces alone is empty here;
    // it gives an empty text, as does a missing code list.
    return klic.isEmpty() || !FCiselnikDopor ? QString() : FCiselnikDopor->DejTextKlice(klic);
}

QString TKWQueryRadekDokov::DejNazevRadku()
{
    if (!Active() || !FldNazev)
        return QString();
    // When item names may not be changed, the product field's display text is shown instead of the
    // stored name. A row without a product still shows its own name.
    if (GlobInfo && !GlobInfo->LzeMenitNazDokov && !GetIdProdu().isEmpty())
        return FldIdProdu->DisplayText();
    return FldNazev->IsNull() ? QString() : FldNazev->AsString();
}

bool TKWQueryRadekDokov::JeSkladovyProdukt()
{
    const QString idProdu = GetIdProdu();
    // The class is decided by the first six characters of its code. The empty test comes first, so
    // a row without a product costs no class lookup.
    return !idProdu.isEmpty() && KConnection(this)->DejTriduObjektu(idProdu).left(6) == QLatin1String("OBPDSK");
}
