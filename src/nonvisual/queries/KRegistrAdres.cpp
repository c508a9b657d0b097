/*
 * Checks address codes against the registers, completes postcodes and lists register rows and the
 * objects using an address. The Dotaz functions build statement and arguments without a
 * connection; the checks run them through PocetRadku and the completions through PrvniText. The
 * two list functions instead open a local dataset, create its parameters by hand and copy the rows
 * out before it goes away.
 */
#include "nonvisual/queries/KRegistrAdres.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

// The name must match :<Stat in the statements that use it; the same holds for ArgPsc and :<Psc.
TKSQLArg ArgStat(const QString& stat)
{
    return SQLArgText(QStringLiteral("Stat"), stat);
}

TKSQLArg ArgPsc(const QString& psc)
{
    return SQLArgText(QStringLiteral("Psc"), psc);
}

// The default 0 makes a count without a result fail the callers' test for exactly one row.
int PocetRadku(TKSQLConnection& session, const TKDotaz& dotaz)
{
    return session.DejSQLInt(dotaz.Sql, 0, dotaz.Args);
}

QString PrvniText(TKSQLConnection& session, const TKDotaz& dotaz)
{
    return session.DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
}

} // namespace

TKDotaz DotazPocetStatu(const QString& stat)
{
    return {QStringLiteral("SET :Result = (SELECT count(*) from TSTATY where ZEME_STATY = :<Stat)"), {ArgStat(stat)}};
}

TKDotaz DotazPocetKraju(const QString& stat, const QString& kraj)
{
    return {QStringLiteral("SET :Result = (SELECT count(*) from TKRAJE where ZEME_KRAJE = :<Stat and KRAJ_KRAJE = :<Kraj)"),
            {ArgStat(stat), SQLArgText(QStringLiteral("Kraj"), kraj)}};
}

TKDotaz DotazPocetOkresu(const QString& stat, const QString& kraj, const QString& okres)
{
    // The whole chain is compared, so a valid district code paired with the wrong region counts 0.
    return {QStringLiteral("SET :Result = (SELECT count(*) from TOKRSY where ZEME_OKRSY = :<Stat and KRAJ_OKRSY = :<Kraj "
                           "and OKRES_OKRSY = :<Okres)"),
            {ArgStat(stat), SQLArgText(QStringLiteral("Kraj"), kraj), SQLArgText(QStringLiteral("Okres"), okres)}};
}

TKDotaz DotazPocetPsc(const QString& psc, const QString& stat)
{
    // Counts register rows, not postcodes: a postcode listed with three places gives 3.
    return {QStringLiteral("SET :Result = (SELECT count(*) from TPSCIS where PSC_PSCIS = :<Psc and ZEME_PSCIS = :<Stat)"),
            {ArgPsc(psc), ArgStat(stat)}};
}

TKDotaz DotazKrajOkresPsc(const QString& psc, const QString& stat)
{
    // Selects into host variables and so expects a single row; KrajOkresPsc runs it only after the
    // count has confirmed that.
    return {QStringLiteral("SELECT KRAJ_PSCIS, OKRES_PSCIS into :Kraj, :Okres from TPSCIS where PSC_PSCIS = :<Psc "
                           "and ZEME_PSCIS = :<Stat"),
            {ArgPsc(psc), ArgStat(stat)}};
}

TKDotaz DotazCelePsc(const QString& zacatek, const QString& stat)
{
    // The operator .= matches beginnings. With 11000 and 11150 in the register, "11" matches both,
    // and the order with LIMIT 1 picks 11000.
    return {QStringLiteral("SET :Result = (SELECT PSC_PSCIS from TPSCIS where PSC_PSCIS .= :<Psc and ZEME_PSCIS = :<Stat "
                           "order by PSC_PSCIS LIMIT 1)"),
            {ArgPsc(zacatek), ArgStat(stat)}};
}

TKDotaz DotazMistoPsc(const QString& zacatek, const QString& stat)
{
    // The name is a second sort key, so a postcode with several places gives the alphabetically
    // first one on every call.
    return {QStringLiteral("SET :Result = (SELECT NAZEV_PSCIS from TPSCIS where PSC_PSCIS .= :<Psc and ZEME_PSCIS = :<Stat "
                           "order by PSC_PSCIS, NAZEV_PSCIS LIMIT 1)"),
            {ArgPsc(zacatek), ArgStat(stat)}};
}

bool JeZnamyStat(TKSQLConnection& session, const QString& stat)
{
    // Both 0 and a duplicate fail this test, so a code listed twice counts as unknown.
    return PocetRadku(session, DotazPocetStatu(stat)) == 1;
}

bool JeZnamyKraj(TKSQLConnection& session, const QString& stat, const QString& kraj)
{
    return PocetRadku(session, DotazPocetKraju(stat, kraj)) == 1;
}

bool JeZnamyOkres(TKSQLConnection& session, const QString& stat, const QString& kraj, const QString& okres)
{
    return PocetRadku(session, DotazPocetOkresu(stat, kraj, okres)) == 1;
}

bool KrajOkresPsc(TKSQLConnection& session, const QString& psc, const QString& stat, QString& kraj, QString& okres)
{
    // Emptied first, so the caller finds no old values when the function returns false or the
    // statement throws.
    kraj.clear();
    okres.clear();
    if (PocetRadku(session, DotazPocetPsc(psc, stat)) != 1)
        return false;
    const TKDotaz dotaz = DotazKrajOkresPsc(psc, stat);
    // The list starts with the two bound inputs and the outputs are appended, Kraj before Okres.
    // Of four entries they are therefore at indexes 2 and 3, which Count() - 2 and Count() - 1
    // reach; an output added after them would shift both reads.
    TKHostVars vars(dotaz.Args);
    vars.AddOutput(QStringLiteral("Kraj"), KT_STRING, 3);
    vars.AddOutput(QStringLiteral("Okres"), KT_STRING, 4);
    ProvedHostSQL(&session, dotaz.Sql, vars);
    kraj = vars.Value(vars.Count() - 2).toString();
    okres = vars.Value(vars.Count() - 1).toString();
    return true;
}

QString CelePsc(TKSQLConnection& session, const QString& zacatek, const QString& stat)
{
    return PrvniText(session, DotazCelePsc(zacatek, stat));
}

QString MistoPodlePsc(TKSQLConnection& session, const QString& zacatek, const QString& stat)
{
    return PrvniText(session, DotazMistoPsc(zacatek, stat));
}

QString PrikazSeznamuRegistru(TKUrovenRegistru uroven)
{
    switch (uroven) {
    case TKUrovenRegistru::Staty:
        return QStringLiteral("SELECT ZEME_STATY as KOD, NAZEV_STATY as NAZEV from TSTATY order by ZEME_STATY");
    case TKUrovenRegistru::Kraje:
        return QStringLiteral("SELECT KRAJ_KRAJE as KOD, NAZEV_KRAJE as NAZEV from TKRAJE where ZEME_KRAJE = :<Stat "
                              "order by KRAJ_KRAJE");
    case TKUrovenRegistru::Okresy:
        return QStringLiteral("SELECT OKRES_OKRSY as KOD, NAZEV_OKRSY as NAZEV from TOKRSY where ZEME_OKRSY = :<Stat "
                              "and KRAJ_OKRSY = :<Kraj order by OKRES_OKRSY");
    // Leaves the switch for the places statement below, which also gives the function a result
    // after the switch.
    case TKUrovenRegistru::Mista:
        break;
    }
    return QStringLiteral("SELECT PSC_PSCIS as KOD, NAZEV_PSCIS as NAZEV from TPSCIS where ZEME_PSCIS = :<Stat "
                          "order by PSC_PSCIS, NAZEV_PSCIS");
}

std::vector<TKPolozkaRegistru> SeznamRegistru(TKSQLConnection& session, TKUrovenRegistru uroven, const QString& stat,
                                              const QString& kraj)
{
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(&session);
    dotaz.SetCommandText(PrikazSeznamuRegistru(uroven));
    // Parameters are created only where the level's statement names them: none for states, Stat
    // for regions and places, Stat and Kraj for districts. The stat and kraj arguments are
    // otherwise ignored.
    if (uroven != TKUrovenRegistru::Staty)
        dotaz.Params()->CreateParam(TFieldType::ftString, QStringLiteral("Stat"), TParamType::ptInput)->SetAsString(stat);
    if (uroven == TKUrovenRegistru::Okresy)
        dotaz.Params()->CreateParam(TFieldType::ftString, QStringLiteral("Kraj"), TParamType::ptInput)->SetAsString(kraj);
    dotaz.Open();
    std::vector<TKPolozkaRegistru> polozky;
    // KOD and NAZEV are aliases that all four statements share, so one loop reads every level.
    for (dotaz.First(); !dotaz.Eof(); dotaz.Next())
        polozky.push_back({dotaz.FieldByName(QStringLiteral("KOD"))->AsString(),
                           dotaz.FieldByName(QStringLiteral("NAZEV"))->AsString()});
    return polozky;
}

QString PrikazDalsichAdres()
{
    return QStringLiteral("SELECT * FROM TPOADR WHERE ID_SUBJC_POADR = :IdKontaktu order by PORADI_POADR");
}

std::vector<TKVyskytAdresy> VyskytyPostAdresy(TKSQLConnection& session, const QString& idKontaktu, int cislo)
{
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(&session);
    // A relation may hold the contact on side A or side B, so each half of the UNION looks from
    // one side and returns the object on the other. An object related both ways still appears
    // once, because the outer select only tests membership. The template, deletion and read-right
    // conditions apply to that outer object.
    dotaz.SetCommandText(QStringLiteral(
        "SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT from TOBJCT where ID_OBJCT in ("
        "SELECT ID_B_VAZBY as ID_FIRST_OBJCT from TVAZBY, TVVADR where ID_A_VAZBY = :IdA "
        "and ID_VAZBY_VVADR = ID_VAZBY and IDI_POST_VVADR = :CisloA "
        "UNION SELECT ID_A_VAZBY from TVAZBY, TVVADR where ID_B_VAZBY = :IdB "
        "and ID_VAZBY_VVADR = ID_VAZBY and IDI_POST_VVADR = :CisloB) "
        "and not SABLONA_OBJCT and not DELETED_OBJCT and Pravo_Objct_Uziv(ID_OBJCT, \"R\") order by NAZEV_OBJCT"));
    // The contact's ID is needed once in each half under its own name, so both parameters get the
    // same value. The ID must be decimal text, as toLongLong gives 0 for anything else.
    for (const char* id : {"IdA", "IdB"})
        dotaz.Params()->CreateParam(TFieldType::ftLargeint, QLatin1String(id), TParamType::ptInput)
            ->SetAsLargeInt(idKontaktu.toLongLong());
    // The address number is bound twice in the same way, for the same two halves.
    for (const char* c : {"CisloA", "CisloB"})
        dotaz.Params()->CreateParam(TFieldType::ftInteger, QLatin1String(c), TParamType::ptInput)->SetAsInteger(cislo);
    dotaz.Open();
    std::vector<TKVyskytAdresy> vyskyty;
    for (dotaz.First(); !dotaz.Eof(); dotaz.Next())
        vyskyty.push_back({dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(),
                           dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                           dotaz.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString()});
    return vyskyty;
}
