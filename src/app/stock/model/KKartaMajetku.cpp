/*
 * Builds the statements that read and change a fixed asset's card, and the filter text for its
 * protocol; executing them is left to the caller. One distinction runs through the queries on
 * TKARMA: a record with an ID_DOKOB_KARMA is posted, one without it is planned. Changes go through
 * server procedures instead of direct updates. Amounts travel as decimal text made by
 * CastkaJakoText and are cast to numeric in the SQL, so they never pass through a floating-point
 * value.
 */
#include "app/stock/model/KKartaMajetku.h"

#include <QStringList>

namespace {

// Money as a numeric literal for CAST(... AS numeric), exact to the last
// ten-thousandth.
QString CastkaJakoText(Currency castka)
{
    // Works on the scaled integer. The sign is split off first because a value such as -0.5 has a
    // whole part of 0, which would lose it; negating in unsigned arithmetic also keeps the lowest
    // qint64 from overflowing.
    const qint64 raw = castka.Raw();
    const quint64 absolutni = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    // The fraction is padded to four digits: a raw value of -10050 becomes "-1.0050", where an
    // unpadded remainder would read as "-1.50".
    return QStringLiteral("%1%2.%3")
        .arg(raw < 0 ? QStringLiteral("-") : QString())
        .arg(absolutni / Currency::Scale)
        .arg(absolutni % Currency::Scale, 4, 10, QLatin1Char('0'));
}

TKSQLArg ArgMajetek(const QString& id)
{
    return SQLArgId(QStringLiteral("IdMajet"), id);
}

} // namespace

namespace KKartaMajetku {

TKDotaz DotazSloupecMajetku(const QString& idMajetku, const char* sloupec)
{
    // A column name cannot be bound as an argument, so it is pasted into the text; pass a literal
    // from the code here, never input.
    return {QStringLiteral("SET :Result = (SELECT %1 from TMAJET where ID_MAJET = :<IdMajet)").arg(QLatin1String(sloupec)),
            {SQLArgId(QStringLiteral("IdMajet"), idMajetku)}};
}

TKDotaz DotazPosledniOdpis(const QString& idMajetku)
{
    // The sequence number breaks ties between records of the same day, so the latest posted "OU"
    // record comes first and the limit takes it.
    return {QStringLiteral("SET :Result = (SELECT USER BigInt2Str(IDI_KARMA) from TKARMA where ID_MAJET_KARMA = "
                           ":<IdMajet and TYP_REC_KARMA = \"OU\" and ID_DOKOB_KARMA <> null order by DAT_USKUT_KARMA "
                           "desc, PORADI_KARMA desc limit 1)"),
            {SQLArgId(QStringLiteral("IdMajet"), idMajetku)}};
}

TKDotaz DotazMetodaOdpisu(const QString& idMajetku, const QString& idiKarma, bool koeficient)
{
    // Both tables name the column alike up to the suffix, so the stem is chosen once:
    // KOEF_ODP_UCET becomes KOEF_ODP_UCET_MAJET for the asset or KOEF_ODP_UCET_KARMA for a record.
    const QString sloupec = koeficient ? QStringLiteral("KOEF_ODP_UCET") : QStringLiteral("MET_ODP_UCET");
    if (idiKarma.isEmpty())
        return {QStringLiteral("SET :Result = (SELECT %1_MAJET from TMAJET where ID_MAJET = :<IdMajet)").arg(sloupec),
                {SQLArgId(QStringLiteral("IdMajet"), idMajetku)}};
    return {QStringLiteral("SET :Result = (SELECT %1_KARMA from TKARMA where IDI_KARMA = :<IdiKarma)").arg(sloupec),
            {SQLArgId(QStringLiteral("IdiKarma"), idiKarma)}};
}

TKDotaz DotazNazevMetody(const QString& metoda)
{
    return {QStringLiteral("SET :Result = (SELECT NAZEV_CISOB from TCISOB where KOD_SMCIS_CISOB = \"MET_ODP_UCET\" and "
                           "KLIC_CISOB = :<Metoda)"),
            {SQLArgText(QStringLiteral("Metoda"), metoda)}};
}

QString PodminkaNevyrazenychSoucasti()
{
    // A part whose end lies in the future still counts as present. The outer parentheses keep the
    // "or" together when the condition is joined to others.
    return QStringLiteral("(DAT_ZANIK_OBJCT = null or DAT_ZANIK_OBJCT > Current_timestamp)");
}

TKDotaz DotazMajetekSCislem(const QString& cislo)
{
    return {QStringLiteral("SET :Result = (SELECT USER BigInt2Str(ID_OBJCT) from TOBJCT where TRIDA_OBJCT = \"OBPRMJ\" "
                           "and CISLO_OBJCT = :<Cislo and NOT DELETED_OBJCT limit 1)"),
            {SQLArgText(QStringLiteral("Cislo"), cislo)}};
}

QString FiltrProtokolu(TVolbaProtokolu volba, bool odpisy, bool porizeni, bool prevody)
{
    // Each part narrows the selection and a switched-off kind adds an exclusion. Vse with all
    // three flags on adds nothing and yields an empty text; Plan with only prevody off yields
    // "(ID_DOKOB_KARMA = null) and (TYP_REC_KARMA <> "ZU")".
    QStringList casti;
    if (volba == TVolbaProtokolu::Skutecnost)
        casti << QStringLiteral("(ID_DOKOB_KARMA <> null)");
    else if (volba == TVolbaProtokolu::Plan)
        casti << QStringLiteral("(ID_DOKOB_KARMA = null)");
    if (!odpisy)
        casti << QStringLiteral("(TYP_REC_KARMA <> \"OU\")");
    if (!porizeni)
        casti << QStringLiteral("(TYP_REC_KARMA <> \"PO\" and TYP_REC_KARMA <> \"ZC\")");
    if (!prevody)
        casti << QStringLiteral("(TYP_REC_KARMA <> \"ZU\")");
    return casti.join(QStringLiteral(" and "));
}

QString SqlProtokolu(const QString& filtr)
{
    // The left joins keep planned records in the result: they have no document row, so their
    // document columns come back null. An inner join would drop them. The filter is appended with
    // its own " and ", so an empty one leaves the statement valid.
    return QStringLiteral(
               "SELECT k.TYP_REC_KARMA, k.DAT_USKUT_KARMA, k.IDI_DUCOB_KARMA, k.CASTKA_NM_KARMA, "
               "k.ZUST_UCET_NM_KARMA, k.ZUST_DAN_NM_KARMA, k.CENA_PORIZ_NM_KARMA, k.UCET_EVID_KARMA, "
               "k.UCET_OPRAV_KARMA, k.STAV_MAJETKU_KARMA, k.MET_ODP_UCET_KARMA, k.KOEF_ODP_UCET_KARMA, "
               "k.ZHODNOCENI_KARMA, k.IDI_KARMA, k.ID_DOKOB_KARMA, k.POPIS_KARMA, k.PORADI_KARMA, v.NAZEV_DOKOV, "
               "d.CISLO_OBJCT, d.DAT_VZNIK_OBJCT, d.ID_OBJCT "
               "from TKARMA k left join TDOKOB b on b.ID_DOKOB = k.ID_DOKOB_KARMA "
               "left join TDOKOV v on v.ID_DOKOV = b.ID_DOKOV_DOKOB "
               "left join TOBJCT d on d.ID_OBJCT = b.ID_DOKLA_DOKOB "
               "where k.ID_MAJET_KARMA = :IdMajet%1 order by k.DAT_USKUT_KARMA, k.PORADI_KARMA")
        .arg(filtr.isEmpty() ? QString() : QStringLiteral(" and ") + filtr);
}

TKDotaz DotazMaPlanOdpisu(const QString& idMajetku)
{
    return {QStringLiteral("SET :Result = Exists(SELECT * from TKARMA where ID_MAJET_KARMA = :<IdMajet and "
                           "TYP_REC_KARMA = \"OU\" and ID_DOKOB_KARMA = null)"),
            {ArgMajetek(idMajetku)}};
}

TKDotaz PrikazZmenCastku(const QString& idiKarma, Currency castka)
{
    return {QStringLiteral("Call Majet_Karma_Zmen_Castku(:<IdiKarma, CAST(:<Castka AS numeric))"),
            {SQLArgId(QStringLiteral("IdiKarma"), idiKarma), SQLArgText(QStringLiteral("Castka"), CastkaJakoText(castka))}};
}

TKDotaz PrikazZhodnoceni(const QString& idiKarma, bool zhodnoceni)
{
    return {QStringLiteral("Call Majet_Karma_Zhodnoceni(:<IdiKarma, :<Zhodnoceni)"),
            {SQLArgId(QStringLiteral("IdiKarma"), idiKarma), SQLArgBool(QStringLiteral("Zhodnoceni"), zhodnoceni)}};
}

TKDotaz PrikazGenerujPlan(const QString& idMajetku, int idiDucobZmena, const QString& rezim,
                          const QString& novaMetoda, Currency novyKoef)
{
    // The coefficient takes the same text and cast route as an amount, so it carries at most four
    // decimals.
    return {QStringLiteral("Call Majet_Odpis_Ucet_Gen_Plan(:<IdMajet, CAST(:<IdiDucobZmena AS integer), :<Rezim, "
                           ":<NovaMetoda, CAST(:<NovyKoef AS numeric))"),
            {ArgMajetek(idMajetku), SQLArgInt(QStringLiteral("IdiDucobZmena"), idiDucobZmena),
             SQLArgText(QStringLiteral("Rezim"), rezim), SQLArgTextNebNull(QStringLiteral("NovaMetoda"), novaMetoda),
             SQLArgText(QStringLiteral("NovyKoef"), CastkaJakoText(novyKoef))}};
}

TKDotaz PrikazSmazPlan(const QString& idMajetku)
{
    return {QStringLiteral("Call Majet_Odpis_Ucetni_Smazat(:<IdMajet)"), {ArgMajetek(idMajetku)}};
}

TKDotaz DotazDanovyOdpis(const QString& idMajetku, int idiUcObd)
{
    // Shaped like a query because the function returns a value, yet it also writes into the plan;
    // do not run it just to display a figure.
    return {QStringLiteral("SET :Result = Majet_Odpis_Danovy_Pocitej(:<IdMajet, CAST(:<IdiUcObd AS integer))"),
            {ArgMajetek(idMajetku), SQLArgInt(QStringLiteral("IdiUcObd"), idiUcObd)}};
}

} // namespace KKartaMajetku
