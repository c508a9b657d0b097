/*
 * Prepares the texts, queries and server calls for an overview of the user's day: the date line,
 * signpost objects, notices, birthdays, mail figures and favourite folders. Most functions return
 * SQL for the caller to bind and run, small helpers classify or convert the values read, and the
 * last four change links on the server immediately.
 */
#include "app/calendar/model/DotazyDnes.h"

#include "nonvisual/calendar/KTextyDnu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"

QString SvatekDne(const QString& textDne)
{
    // The part before "$" holds names separated by commas, and just the first is kept; the part
    // after it is appended. "Petr, Pavel" gives "Petr", and "Petr, Pavel$volno" gives "Petr,
    // volno".
    const qsizetype dolar = textDne.indexOf(QLatin1Char('$'));
    const QString jmena = dolar < 0 ? textDne : textDne.left(dolar);
    const qsizetype carka = jmena.indexOf(QLatin1Char(','));
    const QString prvni = carka < 0 ? jmena : jmena.left(carka);
    return dolar < 0 ? prvni.trimmed() : prvni.trimmed() + QStringLiteral(", ") + textDne.mid(dolar + 1).trimmed();
}

QString RadekDne(TDateTime dnes)
{
    // TextDne is keyed by month times 100 plus day, so 31 December asks for 1231.
    return QStringLiteral("\r\nDnes je ") + FormatDateTime(QStringLiteral("dddd, d.mmmm yyyy"), dnes) +
           QStringLiteral(", svátek má ") + SvatekDne(TextDne(MonthOf(dnes) * 100 + DayOf(dnes))) + QStringLiteral("\r\n");
}

QString SqlRozcestniku()
{
    // PORADI sorts class OBSMMO first, OBSL second and everything else after them, then by class
    // and name.
    return QStringLiteral(
        "SELECT USER \r\n"
        "  TOBJCT.*, ID_VAZBY,\r\n"
        "  CASE \r\n"
        "    WHEN TRIDA_OBJCT .= \"OBSMMO\" THEN \"A\" \r\n"
        "    WHEN TRIDA_OBJCT .= \"OBSL\"   THEN \"B\" \r\n"
        "    ELSE                              \"C\" \r\n"
        "  END as PORADI\r\n"
        "from \r\n"
        "  TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, \r\n"
        "  TOBJCT \r\n"
        "where \r\n"
        "  ID_ROLES_VAZBY = 226 and ID_B_VAZBY = :IdVlastnika and ID_OBJCT = ID_A_VAZBY \r\n"
        "ORDER BY PORADI, TRIDA_OBJCT, NAZEV_OBJCT");
}

QString SqlPoznamkyVazby()
{
    return QStringLiteral("SET :Result = (SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_VAZBY = :<IdVazby)");
}

QString SqlNeprectenychAviz()
{
    return QStringLiteral(
        "SET :Result = (SELECT USER COUNT(*) from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, TVAAVI where ID_B_VAZBY = "
        ":<IdVlastnika and TRIDA_A_VAZBY .= :<Trida and ID_ROLES_VAZBY = 171 and ID_VAAVI = ID_VAZBY and NOT "
        "OTEVRENO_VAAVI)");
}

bool TridaVPrehleduInboxu(const QString& kodTridy)
{
    // Class codes take two letters per level. OBSL has two levels and is listed; OBKO is not, but
    // its three-level subclasses such as OBKOHV are, while OBSUOS is left out.
    const int uroven = int(kodTridy.size() / 2);
    if (uroven == 2)
        return kodTridy != QLatin1String("OBKO");
    return uroven == 3 && kodTridy.startsWith(QLatin1String("OBKO"));
}

QString SqlNarozenin(bool osoby, bool organizace)
{
    QStringList tridy;
    if (osoby)
        tridy << QStringLiteral("TRIDA_OBJCT .= \"OBSUOS\"");
    if (organizace)
        tridy << QStringLiteral("TRIDA_OBJCT .= \"OBSUOR\"");
    // With neither kind chosen there is no query, so the caller has to test for an empty text
    // before running it.
    if (tridy.isEmpty())
        return QString();
    // The class conditions are joined by OR inside brackets, so the day limit and the end date
    // apply to both. Fewer than 10 days matches the last group of SkupinaNarozenin.
    return QStringLiteral(
               "SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, TYP_OBJCT, Pocet_dni_do_narozenin(DAT_VZNIK_OBJCT) as "
               "POCET_DNI, DAT_VZNIK_OBJCT \r\n"
               "  FROM TOBJCT\r\n"
               " WHERE Pocet_dni_do_narozenin(DAT_VZNIK_OBJCT) < 10 and (DAT_ZANIK_OBJCT = null or DAT_ZANIK_OBJCT > "
               "Curr_Lumra_Date()) and (") +
           tridy.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY NAZEV_OBJCT");
}

int SkupinaNarozenin(int dni)
{
    if (dni == 0)
        return 0;
    if (dni == 1 || dni == 2)
        return 1;
    if (dni >= 3 && dni <= 9)
        return 2;
    // Negative counts and anything from 10 up belong to no group.
    return -1;
}

int VekNaVyroci(TDateTime dnes, int dni, TDateTime narozen)
{
    // Days from birth to the anniversary are divided by an average year and rounded, because
    // truncating would lose a year: 3652 days make 9.998, which becomes 10. DateOf removes the
    // time of day first.
    return int(std::lround((DateOf(dnes) + dni - DateOf(narozen)) / 365.26));
}

QString SqlMailSystemu()
{
    return QStringLiteral(
        "SELECT EML_POCET_UZIVA, EML_OBJEM_CELK_UZIVA, EML_ID_OBJEM_MAX_UZIVA, EML_OBJEM_MAX_UZIVA, "
        "EML_OBJEM_5PROC_UZIVA, EML_PROC_Z_FIRMY_UZIVA\r\n"
        "  from TUZIVA\r\n"
        " where ID_UZIVA = IdUserLumra");
}

QString SqlPrepoctiMailSystem()
{
    return QStringLiteral("Call Oda_OBSU_EML_Pocty_Refresh ( IdUserLumra )");
}

int NaKilobajty(qint64 bajty)
{
    // Rounds up, so 1 byte and 1024 bytes both give 1, 1025 gives 2 and 0 stays 0.
    return int((bajty + 1023) / 1024);
}

QString SqlOblibenychSlozek()
{
    // Folders without a stored position come last; name and then link id settle ties, which keeps
    // the order the same between reads.
    return QStringLiteral(
        "SELECT USER ID_VAZBY, ID_OBJCT, NAZEV_OBJCT from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, TOBJCT where "
        "ID_ROLES_VAZBY = 227 and ID_B_VAZBY = :IdVlastnika and ID_OBJCT = ID_A_VAZBY ORDER BY "
        "Poradi_Oblibene_Slozky(ODEZVA_VAZBY) NULLS LAST, NAZEV_OBJCT, ID_VAZBY");
}

void ZaradDoRozcestnikuNaServeru(TKSQLConnection& session, const QString& idObjektu, const QString& idVlastnika)
{
    // Role 226 with the object on side A and the owner on side B is exactly what SqlRozcestniku
    // selects, so the two must change together.
    session.ProvedSQL(QStringLiteral("CALL Create_Vazba( :<IdA, :<IdB, 226 )"),
                      {SQLArgId(QStringLiteral("IdA"), idObjektu), SQLArgId(QStringLiteral("IdB"), idVlastnika)});
}

void ZaradOblibenouSlozku(TKSQLConnection& session, const QString& idVlastnika, const QString& idSlozky)
{
    session.ProvedSQL(QStringLiteral("CALL Zarad_Oblibenou_Slozku( :<IdVlastnika, :<IdSlozky )"),
                      {SQLArgId(QStringLiteral("IdVlastnika"), idVlastnika), SQLArgId(QStringLiteral("IdSlozky"), idSlozky)});
}

void PosunOblibenouSlozku(TKSQLConnection& session, const QString& idVlastnika, const QString& idSlozky, int posun)
{
    session.ProvedSQL(QStringLiteral("CALL Posun_Oblibenou_Slozku( :<IdVlastnika, :<IdSlozky, :<Posun )"),
                      {SQLArgId(QStringLiteral("IdVlastnika"), idVlastnika), SQLArgId(QStringLiteral("IdSlozky"), idSlozky),
                       SQLArgInt(QStringLiteral("Posun"), posun)});
}

// Expects the id of the link, not of the object; SqlRozcestniku and SqlOblibenychSlozek both
// return it as ID_VAZBY.
void VyradVazbuPrehledu(TKSQLConnection& session, const QString& idVazby)
{
    session.ProvedSQL(QStringLiteral("CALL Delete_Vazba( :<IdVazby, true )"), {SQLArgId(QStringLiteral("IdVazby"), idVazby)});
}
