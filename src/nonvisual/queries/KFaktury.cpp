/*
 * Answers the questions that invoices and related documents put to the server, about the customer,
 * payments, orders, purchases and tax, and makes the few changes that go with them. The functions
 * keep no state: each works on the session and the ids it is given, and ids travel as text, with
 * an empty text for none. Most are a single statement. VyplnRadekZalohy is the longest path: it
 * finds the row, lets the caller work out the amounts and then updates or inserts. None of them
 * opens a transaction, so a caller that needs several steps to hold together must provide it.
 */
#include "nonvisual/queries/KFaktury.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KModelData.h"
#include "platform/DateUtils.h"

namespace KFaktury {

// Class codes are compared by their beginning, so classes derived from OBSUOJ count too. An empty
// id has an empty class and gives false.
bool JeOrganizacniJednotka(TKSQLConnection& session, const QString& idSubjektu)
{
    return TridaObjektu(session, idSubjektu).startsWith(QLatin1String("OBSUOJ"));
}

// Follows the relation from its A side, the unit, to its B side, the organisation. LIMIT 1 keeps
// the subselect to a single value when the unit has more such relations.
QString OrganizaceJednotky(TKSQLConnection& session, const QString& idJednotky)
{
    const qint64 id = session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_B_VAZBY from TVAZBY where ID_ROLES_VAZBY = 130 and "
                       "ID_A_VAZBY = :<IdJednotky LIMIT 1)"),
        0, {SQLArgId(QStringLiteral("IdJednotky"), idJednotky)});
    // 0 stands for no relation and must not reach the caller as the id "0".
    return id > 0 ? QString::number(id) : QString();
}

QString OblastDleAdresy(TKSQLConnection& session, const QString& idSubjektu)
{
    const QString oblast = session.DejSQLStr(QStringLiteral("SET :Result = Dej_Oblast_Dle_Adresy(:<IdSubjc)"),
                                             QString(), {SQLArgId(QStringLiteral("IdSubjc"), idSubjektu)});
    // The caller gets a usable area in every case: an empty answer of the server becomes "T".
    return oblast.isEmpty() ? QStringLiteral("T") : oblast;
}

TUcetSubjektu DfltUcetSubjektu(TKSQLConnection& session, const QString& idSubjektu)
{
    // Variables are numbered in the order they are added, the input being 0, so Cislo is 1 and
    // Swift is 2 below. A variable added in front of them would shift both.
    TKHostVars vars({SQLArgId(QStringLiteral("IdSubjc"), idSubjektu)});
    vars.AddOutput(QStringLiteral("Cislo"), KT_STRING, 40);
    vars.AddOutput(QStringLiteral("Swift"), KT_STRING, 20);
    // A failed call raises here, whereas CastkaParovani answers a failure with a default amount.
    if (!ProvedHostSQL(&session, QStringLiteral("Call Dej_Dflt_SubUc(:<IdSubjc, :>Cislo, :>Swift)"), vars))
        throw ExceptLumravia(QStringLiteral("Bankovní účet kontaktu se nepodařilo zjistit"), {}, kve_Mala, nullptr,
                             QStringLiteral("OdberatelChange"));
    return {vars.Value(1).toString(), vars.Value(2).toString()};
}

QString TridaObjektu(TKSQLConnection& session, const QString& idObjektu)
{
    // Spares the server a query that has no object to look for; JeOrganizacniJednotka relies on
    // this for an empty id.
    if (idObjektu.isEmpty())
        return {};
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT TRIDA_OBJCT from TOBJCT where ID_OBJCT = :<IdObjct)"),
                             QString(), {SQLArgId(QStringLiteral("IdObjct"), idObjektu)});
}

Currency CastkaParovani(TKSQLConnection& session, const QString& idDokla)
{
    TKHostVars vars({SQLArgId(QStringLiteral("IdDokla"), idDokla)});
    vars.AddOutput(QStringLiteral("CastkaPardoNM"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("CastkaPardoOper"), KT_FLOAT);
    if (!ProvedHostSQL(&session, QStringLiteral("Call Dej_Castku_Parovani(:<IdDokla, :>CastkaPardoNM, :>CastkaPardoOper)"),
                       vars))
        return Currency();
    // Index 2 is the second output, CastkaPardoOper. CastkaPardoNM is declared only because the
    // call has to fill it.
    return Currency::FromDouble(vars.Value(2).toDouble());
}

// Goes through the TDOKOB rows that name this document in ID_PARDO_DOKOB and takes the latest
// creation time among the documents those rows belong to.
QDate DatumPosledniUhrady(TKSQLConnection& session, const QString& idDokla)
{
    const TDateTime posledni = session.DejSQLDateTime(
        QStringLiteral("SET :Result = (SELECT USER Max(DAT_VZNIK_OBJCT) from TDOKOB, TOBJCT where ID_PARDO_DOKOB = "
                       ":<IdDokla and ID_OBJCT = ID_DOKLA_DOKOB )"),
        0, {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
    // 0 is the value for no payment and becomes an invalid date, so the caller should test
    // isValid(). The time of day is dropped.
    return posledni != 0 ? ToQDateTime(posledni).date() : QDate();
}

// The server turns the id into text itself, so no conversion from a number is needed as in
// OrganizaceJednotky.
QString CilovyUcetOdberatele(TKSQLConnection& session, const QString& idOdberatele)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_B_VAZBY from TVAZBY where ID_A_VAZBY = :<IdOdberatele "
                       "and ID_ROLES_VAZBY = 233 LIMIT 1 ))"),
        QString(), {SQLArgId(QStringLiteral("IdOdberatele"), idOdberatele)});
}

QString ProtistranaDodacihoListu(TKSQLConnection& session, const QString& idDolis)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_PROTISTRANA_DOLIS from TDOLIS where ID_DOLIS = :<IdDolis))"),
        QString(), {SQLArgId(QStringLiteral("IdDolis"), idDolis)});
}

QString PrijemceObjednavky(TKSQLConnection& session, const QString& idSmlouvy)
{
    const qint64 id = session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_PRIJEMCE_SMLOU from TSMLOU where ID_SMLOU = :<IdSmlou)"), 0,
        {SQLArgId(QStringLiteral("IdSmlou"), idSmlouvy)});
    // A contract without a recipient and an unknown contract both end as an empty text.
    return id > 0 ? QString::number(id) : QString();
}

void PropojPredmetSmlouvy(TKSQLConnection& session, const QString& idSmlouvy, const QString& idDokla)
{
    session.ProvedSQL(QStringLiteral("CALL Propoj_Predmet_Smlouvy(:<IdSmlou, :<IdDokla)"),
                      {SQLArgId(QStringLiteral("IdSmlou"), idSmlouvy), SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

bool JeSchvalenNakup(TKSQLConnection& session, const QString& idNakup)
{
    return session.DejSQLBool(QStringLiteral("SELECT SCHVALEN_NAKUP into :Result from TNAKUP where ID_NAKUP = :<IdNakup"),
                              false, {SQLArgId(QStringLiteral("IdNakup"), idNakup)});
}

// The wanted state is passed on as it is: the current one is not read first, so the caller decides
// the new value, for instance from JeSchvalenNakup.
void PrepniSchvaleniNakupu(TKSQLConnection& session, const QString& idNakup, bool hodnota)
{
    session.ProvedSQL(QStringLiteral("CALL PAN_SCHVALEN_NAKUP(:<IdObjct, :<Hodnota, true)"),
                      {SQLArgId(QStringLiteral("IdObjct"), idNakup), SQLArgBool(QStringLiteral("Hodnota"), hodnota)});
}

// Two conditions in one query: the document is not issued yet, and Pravo_Objct_Uziv grants the 'W'
// right to it.
bool LzeMenitNevystaveny(TKSQLConnection& session, const QString& idDokla)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT NOT VYSTAVEN_DOKLA AND Pravo_Objct_Uziv(ID_DOKLA, 'W') "
                                             "from TDOKLA where ID_DOKLA = :<IdDokla)"),
                              false, {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

// Lists the ways of taxation found on the document's own 'D' lines that TDOKOB refers to, leaving
// out the types marked 'P'. GROUP BY gives each code once however many lines use it, and a code
// without a name in TCISOB is shown as the code itself.
std::vector<TKKodNazev> ZpusobyZdaneni(TKSQLConnection& session, const QString& idDokla)
{
    return NactiKodyANazvy(
        session,
        {QStringLiteral("SELECT k.ZPUS_ZDAN_DPHDR, coalesce((SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = "
                        "'DPH_ZPUSZDAN' AND KLIC_CISOB = k.ZPUS_ZDAN_DPHDR), k.ZPUS_ZDAN_DPHDR) "
                        "FROM TDOKPU p JOIN TDPHDR k ON k.IDI_DPHDR = p.IDI_DPHDR_DOKPU "
                        "WHERE p.ID_DOKLA_DOKPU = :<IdDokla AND p.DRUH_DOKPU = 'D' AND k.PRIZ_ODP_DPHDR <> 'P' "
                        "AND EXISTS (SELECT 1 FROM TDOKOB b WHERE b.ID_DOKPU_D_DOKOB = p.ID_DOKPU) "
                        "GROUP BY k.ZPUS_ZDAN_DPHDR ORDER BY k.ZPUS_ZDAN_DPHDR"),
         {SQLArgId(QStringLiteral("IdDokla"), idDokla)}});
}

// The counterpart of ZpusobyZdaneni: it takes one code of the same column and offers the types
// marked 'P'. Both ends of the period count, so a type valid from 10 to 20 fits documents of
// period 10 and of period 20, and a null end means it is still valid. The area must be the
// document's own or 'X'.
std::vector<TKKodNazev> CiloveDruhyReverseCharge(TKSQLConnection& session, const QString& idDokla,
                                                  const QString& zpusob)
{
    return NactiKodyANazvy(
        session,
        {QStringLiteral("SELECT k.IDI_DPHDR, k.C_RADKU_DPHDR || ' - ' || k.NAZEV_DPHDR FROM TDPHDR k, TDOKLA d "
                        "WHERE d.ID_DOKLA = :<IdDokla AND k.TYP_PLNENI_DPHDR = 'P' AND k.PRIZ_ODP_DPHDR = 'P' "
                        "AND k.IDI_DPHOB_OD_DPHDR <= d.IDI_DPHOB_DOKLA "
                        "AND (k.IDI_DPHOB_DO_DPHDR >= d.IDI_DPHOB_DOKLA OR k.IDI_DPHOB_DO_DPHDR IS NULL) "
                        "AND k.OBLAST_SIDLA_DPHDR IN (d.OBLAST_URC_DOKLA, 'X') AND k.ZPUS_ZDAN_DPHDR = :<Zpusob "
                        "ORDER BY k.C_RADKU_DPHDR"),
         {SQLArgId(QStringLiteral("IdDokla"), idDokla), SQLArgText(QStringLiteral("Zpusob"), zpusob)}});
}

bool VytvorRadekReverseCharge(TKSQLConnection& session, const QString& idDokla, const QString& idDruhu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Vytvor_Radek_ReverseCharge(:<IdDokla, :<IdDruh, null)"), false,
                              {SQLArgId(QStringLiteral("IdDokla"), idDokla), SQLArgId(QStringLiteral("IdDruh"), idDruhu)});
}

// An empty id, an unknown order and an object of another class all give the untouched default
// struct, since the class is part of the condition.
TSumaObjednavky SumaObjednavky(TKSQLConnection& session, const QString& idObjednavky)
{
    TSumaObjednavky suma;
    if (idObjednavky.isEmpty())
        return suma;
    // Lines in state 'X' are left out. The coalesce on the state is needed because null <> 'X' is
    // not true in SQL and would drop lines without a state; the one around the sum gives 0 for an
    // order without lines. Lines of 2 x 100 and 3 x 50 with an 'X' line of 1 x 70 give 350.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT s.START_SMLOU IS NOT NULL AS ZAHAJENA, o.CISLO_OBJCT, CAST((SELECT coalesce(sum(v.MNOZ_DL_DOKOV * "
                                 "v.CENA_OBJED_DOKOV), 0) from TDOKOV v where v.ID_OBJED_DOKOV = s.ID_SMLOU and "
                                 "coalesce(v.STAV_OBJED_DOKOV, '') <> 'X') AS text) AS SUMA from TSMLOU s, TOBJCT o where "
                                 "s.ID_SMLOU = :<IdSmlou and o.ID_OBJCT = s.ID_SMLOU and o.TRIDA_OBJCT like 'OBDMSMBZ%'"),
                  {SQLArgId(QStringLiteral("IdSmlou"), idObjednavky)});
    const TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return suma;
    suma.Zahajena = SloupecBool(data, "ZAHAJENA");
    suma.Cislo = SloupecText(data, "CISLO_OBJCT");
    // The query casts the sum to text, so it is turned into a number only here.
    suma.Suma = Currency::FromDouble(SloupecText(data, "SUMA").toDouble());
    return suma;
}

// The flag chooses the table to count in: TDOKOB when danovy is set, otherwise TZALEX without its
// temporary rows.
int PocetRadkuZalohy(TKSQLConnection& session, const QString& idDokla, bool danovy)
{
    return session.DejSQLInt(
        danovy ? QStringLiteral("SET :Result = (SELECT count(*) from TDOKOB where ID_DOKLA_DOKOB = :<IdDokla)")
               : QStringLiteral("SET :Result = (SELECT count(*) from TZALEX where ID_DOKLA_ZALEX = :<IdDokla and "
                                "not TMP_ZALEX)"),
        0, {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

// The order of steps matters: the row is looked up first because castky needs its tax type, and
// only then can the amounts be written. If castky throws, nothing has been changed yet.
int VyplnRadekZalohy(TKSQLConnection& session, const QString& idDokla, const QString& nazev,
                     const std::function<std::pair<Currency, Currency>(int druhDph)>& castky)
{
    // With more rows the one with the lowest id is filled. No row leaves the id empty, which later
    // selects the INSERT.
    const QString idRadku = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_ZALEX) from TZALEX where ID_DOKLA_ZALEX = :<IdDokla "
                       "and not TMP_ZALEX))"),
        QString(), {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
    // 0 tells castky that there is no row to take a tax type from.
    const int druh = idRadku.isEmpty() ? 0
                                       : session.DejSQLInt(QStringLiteral("SET :Result = (SELECT IDI_DPHDR_ZALEX from "
                                                                          "TZALEX where ID_ZALEX = :<IdRadku)"),
                                                           0, {SQLArgId(QStringLiteral("IdRadku"), idRadku)});
    const auto [zaklad, dph] = castky(druh);
    // Amounts travel as text with four decimals and a decimal point whatever the locale, so 1234.5
    // goes out as "1234.5000", and the statements cast it to numeric.
    const auto cislo = [](Currency castka) { return QString::number(castka.ToDouble(), 'f', 4); };
    // The total is added up here and not asked of castky, so it agrees with its parts: 100 and 21
    // give "121.0000". These four arguments serve both statements, and each branch adds the id it
    // needs.
    TKSQLArgs args{SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgText(QStringLiteral("Zaklad"), cislo(zaklad)),
                   SQLArgText(QStringLiteral("Dph"), cislo(dph)), SQLArgText(QStringLiteral("Celkem"), cislo(zaklad + dph))};
    if (idRadku.isEmpty()) {
        args.push_back(SQLArgId(QStringLiteral("IdDokla"), idDokla));
        session.ProvedSQL(QStringLiteral("INSERT INTO TZALEX (NAZEV_ZALEX, CAST_ZAKL_OPER_ZALEX, CAST_DPH_OPER_ZALEX, "
                                         "CAST_CELK_OPER_ZALEX, ID_DOKLA_ZALEX) VALUES (:<Nazev, CAST(:<Zaklad as numeric), "
                                         "CAST(:<Dph as numeric), CAST(:<Celkem as numeric), :<IdDokla)"),
                          args);
    } else {
        args.push_back(SQLArgId(QStringLiteral("IdRadku"), idRadku));
        session.ProvedSQL(QStringLiteral("UPDATE TZALEX SET NAZEV_ZALEX = :<Nazev, CAST_ZAKL_OPER_ZALEX = CAST(:<Zaklad "
                                         "as numeric), CAST_DPH_OPER_ZALEX = CAST(:<Dph as numeric), "
                                         "CAST_CELK_OPER_ZALEX = CAST(:<Celkem as numeric) where ID_ZALEX = :<IdRadku"),
                          args);
    }
    // The type the amounts were worked out for, so still 0 when the row was only now inserted.
    return druh;
}

} // namespace KFaktury
