/*
 * Reads and writes the report definitions in TDEFPR and stores the text of the query behind a
 * report. The work is split in two layers: a Dotaz function pairs the SQL text with its bound
 * arguments and touches no server, and a second function runs that pair on the session it is
 * given. DotazPrehleduTridy is the exception, a statement meant for a dataset. Nothing is kept
 * between calls, so a row is edited by loading it with NactiRadekDefinice, changing the struct and
 * handing it to UlozRadekDefinice.
 */
#include "nonvisual/queries/KDefiniceSestav.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

// The argument is matched by name, so this name and the :<IdDefPr placeholder in the statements
// below must change together.
TKSQLArgs Id(const QString& idDefPr)
{
    return {SQLArgText(QStringLiteral("IdDefPr"), idDefPr)};
}

} // namespace

TKDotaz DotazNazvuDefinice(const QString& idDefPr)
{
    return {QStringLiteral("SET :Result = (SELECT NAZEV_DEFPR from TDEFPR WHERE ID_DEFPR = :<IdDefPr)"), Id(idDefPr)};
}

QString NazevDefinice(TKSQLConnection& session, const QString& idDefPr)
{
    const TKDotaz d = DotazNazvuDefinice(idDefPr);
    return session.DejSQLStr(d.Sql, QString(), d.Args);
}

TKDotaz DotazParametruDefinice(const QString& idDefPr)
{
    return {QStringLiteral("SELECT FILT_PARS_DEF_DEFPR from TDEFPR WHERE ID_DEFPR = :<IdDefPr"), Id(idDefPr)};
}

QString ParametryDefinice(TKSQLConnection& session, const QString& idDefPr)
{
    const TKDotaz d = DotazParametruDefinice(idDefPr);
    return PrvniText(&session, d.Sql, d.Args);
}

TKDotaz DotazMaParametry(const QString& idDefPr)
{
    // The server does the null test, so the parameter text, which can be long, is not fetched just
    // to learn whether it is there.
    return {QStringLiteral("SET :Result = (SELECT FILT_PARS_DEF_DEFPR IS NOT NULL FROM TDEFPR where ID_DEFPR = :<IdDefPr)"),
            Id(idDefPr)};
}

bool MaDefiniceParametry(TKSQLConnection& session, const QString& idDefPr)
{
    const TKDotaz d = DotazMaParametry(idDefPr);
    return session.DejSQLBool(d.Sql, false, d.Args);
}

TKDotaz DotazRadkuDefinice(const QString& idDefPr)
{
    return {QStringLiteral("SELECT * from TDEFPR where ID_DEFPR = :<IdDefPr"), Id(idDefPr)};
}

// The values are copied into the struct while the reader is open: data is a reference into cteni
// and must not outlive it.
std::optional<TKRadekDefinice> NactiRadekDefinice(TKSQLConnection& session, const QString& idDefPr)
{
    const TKDotaz d = DotazRadkuDefinice(idDefPr);
    TKCteni cteni(&session, d.Sql, d.Args);
    TSQLQuovaDataSet& data = cteni.Data();
    // Tested before any field is read, so an unknown id gives no value instead of a struct full of
    // defaults.
    if (data.Eof())
        return std::nullopt;
    // Columns are found by name, so their order behind SELECT * does not matter.
    auto pole = [&](const char* jmeno) { return data.FieldByName(QString::fromLatin1(jmeno)); };
    auto text = [&](const char* jmeno) { return pole(jmeno)->AsString(); };
    TKRadekDefinice r;
    r.Id = text("ID_DEFPR");
    r.Nazev = text("NAZEV_DEFPR");
    r.Dotaz = text("QVNM_DOTAZ_DEFPR");
    r.Pohled = text("QVNM_POHLED_DEFPR");
    r.Typ = pole("TYP_DEFPR")->AsInteger();
    // Blanks around the code are dropped, so a stored "X " loads as "X".
    r.Orientace = text("ORIENTACE_DEFPR").trimmed();
    // Null and a number are kept apart: null leaves Vystup without a value, while a stored 0 gives
    // a Vystup of 0.
    if (const TField* smer = pole("DIRECTION_DEFPR"); !smer->IsNull())
        r.Vystup = smer->AsInteger();
    r.Original = pole("ORIG_DEFPR")->AsBoolean();
    r.Dostupna = pole("ENABLED_DEFPR")->AsBoolean();
    r.Klasifikace = text("KLASIFIKACE_DEFPR");
    r.Parametry = text("FILT_PARS_DEF_DEFPR");
    r.Pravo = text("PRAVO_EXPR_DEFPR");
    r.Popis = text("POPIS_DEFPR");
    // Comes from the same column as Parametry but is not written back: on save only the text in
    // Parametry counts.
    r.MaParametry = !pole("FILT_PARS_DEF_DEFPR")->IsNull();
    return r;
}

// Writes all the listed columns at once, so a struct filled only in part would overwrite the rest
// with its defaults, for example TYP_DEFPR with 3 and ENABLED_DEFPR with false. Start from a
// loaded row.
TKDotaz DotazUlozeniRadkuDefinice(const TKRadekDefinice& r)
{
    // The name and the classification are never null: an empty text, which
    // reaches the server as null, is written as the empty text it is.
    return {QStringLiteral("UPDATE TDEFPR SET NAZEV_DEFPR = coalesce(:<Nazev, \"\"), QVNM_DOTAZ_DEFPR = :<Dotaz, "
                           "QVNM_POHLED_DEFPR = :<Pohled, TYP_DEFPR = :<Typ, ORIENTACE_DEFPR = :<Orientace, "
                           "DIRECTION_DEFPR = :<Vystup, ORIG_DEFPR = :<Original, ENABLED_DEFPR = :<Dostupna, "
                           "KLASIFIKACE_DEFPR = coalesce(:<Klasifikace, \"\"), "
                           "FILT_PARS_DEF_DEFPR = :<Parametry, PRAVO_EXPR_DEFPR = :<Pravo, POPIS_DEFPR = :<Popis "
                           "WHERE ID_DEFPR = :<IdDefPr"),
            {
                SQLArgText(QStringLiteral("Nazev"), r.Nazev),
                SQLArgTextNebNull(QStringLiteral("Dotaz"), r.Dotaz),
                SQLArgTextNebNull(QStringLiteral("Pohled"), r.Pohled),
                SQLArgInt(QStringLiteral("Typ"), r.Typ),
                SQLArgText(QStringLiteral("Orientace"), r.Orientace),
                SQLArgInt(QStringLiteral("Vystup"), r.Vystup.value_or(-1)),
                SQLArgBool(QStringLiteral("Original"), r.Original),
                SQLArgBool(QStringLiteral("Dostupna"), r.Dostupna),
                SQLArgText(QStringLiteral("Klasifikace"), r.Klasifikace),
                SQLArgTextNebNull(QStringLiteral("Parametry"), r.Parametry),
                SQLArgTextNebNull(QStringLiteral("Pravo"), r.Pravo),
                SQLArgTextNebNull(QStringLiteral("Popis"), r.Popis),
                SQLArgText(QStringLiteral("IdDefPr"), r.Id),
            }};
}

void UlozRadekDefinice(TKSQLConnection& session, const TKRadekDefinice& radek)
{
    // The server shows the row to everybody and lets only those who
    // configure reports change it: for anyone else no row changes.
    const TKDotaz d = DotazUlozeniRadkuDefinice(radek);
    // An UPDATE that matches no row is no error for the server, so the count of changed rows has
    // to be tested here. An id without a row also gives 0 and ends in the same message.
    if (session.ProvedSQL(d.Sql, d.Args) == 0)
        throw ExceptLumravia(QStringLiteral("Definici sestavy %1 nelze uložit: měnit ji smí jen správce tisku, hlavní "
                                            "správce nebo vývojář.").arg(radek.Id));
}

TKDotaz DotazUlozeniDotazuSestavy(const QString& jmeno, const QString& definice)
{
    return {QStringLiteral("CALL Uloz_Dotaz_Sestavy(:<Jmeno, :<Definice)"),
            {SQLArgText(QStringLiteral("Jmeno"), jmeno), SQLArgText(QStringLiteral("Definice"), definice)}};
}

// The row count that UlozRadekDefinice relies on is not looked at here, because the stored routine
// does its own checks.
void UlozDotazSestavy(TKSQLConnection& session, const QString& jmeno, const QString& definice)
{
    const TKDotaz d = DotazUlozeniDotazuSestavy(jmeno, definice);
    session.ProvedSQL(d.Sql, d.Args);
}

// The given class stands on the left of the prefix test, so it is the longer text: for "ABCD" the
// definitions kept for "AB" are found as well as those for "ABCD". The parameter is written
// :KodTridy, without the "<" of the arguments the session binds.
TKDotaz DotazPrehleduTridy(const QString& kodTridy)
{
    return {QStringLiteral("SELECT NAZEV_DEFPR, ID_DEFPR FROM TDEFPR WHERE :KodTridy .= KOD_TRIDY_DEFPR AND TYP_DEFPR = 3 "
                           "ORDER BY NAZEV_DEFPR"),
            {SQLArgText(QStringLiteral("KodTridy"), kodTridy)}};
}

// Keep the condition equal to the one in DotazPrehleduTridy; otherwise the answer would no longer
// agree with the list that a window then shows.
TKDotaz DotazMaTridaPrehledy(const QString& kodTridy)
{
    return {QStringLiteral("SET :Result = EXISTS(SELECT * FROM TDEFPR WHERE :<KodTridy .= KOD_TRIDY_DEFPR AND TYP_DEFPR = 3)"),
            {SQLArgText(QStringLiteral("KodTridy"), kodTridy)}};
}

bool MaTridaPrehledy(TKSQLConnection& session, const QString& kodTridy)
{
    const TKDotaz d = DotazMaTridaPrehledy(kodTridy);
    return session.DejSQLBool(d.Sql, false, d.Args);
}
