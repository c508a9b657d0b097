/*
 * Builds the statements for an item's ownership relation and its change into a fixed asset, and
 * maps location types to class prefixes. The id found by DotazVazbaVlastnictvi is what the
 * statements reading and storing the dates take. Nothing is run here; each statement goes back to
 * the caller with its arguments.
 */
#include "app/stock/model/KPredmet.h"

#include "platform/KKalendar.h"

namespace KPredmet {

namespace {

TKSQLArg Datum(const char* jmeno, TDateTime datum)
{
    // The undetermined date is sent as a null that still carries the timestamp type, so it never
    // reaches the conversion below.
    if (datum == DatumNeurceno)
        return {QLatin1String(jmeno), QVariant(), KT_TIMESTAMP};
    return SQLArgTimestamp(QLatin1String(jmeno), ToQDateTime(datum));
}

} // namespace

// With several such relations the one with the lowest id is taken. The 205 in the text has to
// agree with RoleVlastnika.
TKDotaz DotazVazbaVlastnictvi(const QString& idPredmetu, const QString& idVlastnika)
{
    return {QStringLiteral("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_A_VAZBY = "
                           ":<IdVlastnika and ID_B_VAZBY = :<IdPredmetu and ID_ROLES_VAZBY = 205 order by ID_VAZBY LIMIT 1)"),
            {SQLArgId(QStringLiteral("IdVlastnika"), idVlastnika), SQLArgId(QStringLiteral("IdPredmetu"), idPredmetu)}};
}

// A column name cannot be bound as an argument, so it is put into the text itself; pass only one
// of the fixed column names.
TKDotaz DotazDatumVlastnictvi(const QString& idVazby, const char* sloupec)
{
    return {QStringLiteral("SET :Result = (SELECT %1 from TVAZBY index IDX_ID_VAZBY where ID_VAZBY = :<IdVazby)")
                .arg(QLatin1String(sloupec)),
            {SQLArgId(QStringLiteral("IdVazby"), idVazby)}};
}

TKDotaz PrikazUlozVlastnictvi(const QString& idPredmetu, const QString& idVazby, TDateTime start,
                              TDateTime konecPredpokl, TDateTime konecSkut)
{
    return {QStringLiteral("SET :Result = Predmet_Uloz_Vlastnictvi(:<IdPredmetu, :<IdVazby, :<DtStart, :<DtLimitEnd, "
                           ":<DtActualEnd)"),
            {SQLArgId(QStringLiteral("IdPredmetu"), idPredmetu), SQLArgId(QStringLiteral("IdVazby"), idVazby),
             Datum("DtStart", start), Datum("DtLimitEnd", konecPredpokl), Datum("DtActualEnd", konecSkut)}};
}

TKDotaz DotazCisRada(const QString& idPredmetu)
{
    return {QStringLiteral("SET :Result = (SELECT CIS_RADA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdPredmetu)"),
            {SQLArgId(QStringLiteral("IdPredmetu"), idPredmetu)}};
}

TKDotaz DotazRadaMajetku(const QString& idPredmetu, const QString& rada)
{
    return {QStringLiteral("SET :Result = EXISTS(SELECT * FROM TOBJCT, TCRADY WHERE ID_OBJCT = :<IdPredmetu AND "
                           "UCOBD_CRADY = IDI_UCOBD_OBJCT AND KOD_CRADY = :<Rada AND TRIDA_CRADY = 'OBPRMJ')"),
            {SQLArgId(QStringLiteral("IdPredmetu"), idPredmetu), SQLArgText(QStringLiteral("Rada"), rada)}};
}

TKDotaz DotazZmenaNaMajetek(const QString& idPredmetu, const QString& rada)
{
    return {QStringLiteral("SET :Result = Zmena_tridy_objektu(:<IdPredmetu, 'OBPRMJ', NULL, :<Rada)"),
            {SQLArgId(QStringLiteral("IdPredmetu"), idPredmetu), SQLArgText(QStringLiteral("Rada"), rada)}};
}

QString TridaUmisteni(const QString& typUmisteni)
{
    // Only the first two characters decide, so longer types sharing them get the same class.
    // Anything unlisted, an empty type included, ends as OB.
    const QString typ = typUmisteni.left(2);
    if (typ == QLatin1String("SK"))
        return QStringLiteral("OBSLDKSK");
    if (typ == QLatin1String("UZ") || typ == QLatin1String("ZA") || typ == QLatin1String("ZO") ||
        typ == QLatin1String("MF"))
        return QStringLiteral("OBSU");
    // The empty result means no location, unlike the OB fallback, so this type needs its own test
    // before it.
    if (typ == QLatin1String("LI"))
        return QString();
    return QStringLiteral("OB");
}

bool UmisteniUzivatele(const QString& typUmisteni)
{
    return typUmisteni.startsWith(QLatin1String("UZ"));
}

} // namespace KPredmet
