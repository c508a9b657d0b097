/*
 * Builds the SQL for a user's module settings and logs the opening and closing of a module window.
 * The settings statements are only composed here; whoever holds the returned set runs them and
 * binds the :PAR parameters. The two logging calls form a pair: the id returned at opening has to
 * be kept and passed back at closing.
 */
#include "app/shell/KModulCW.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString SqlLogOtevreni =
    QStringLiteral("SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"D\", \"VIW\", \"OPEN\", \"M\", 1, :<Routine )");
// The log is the server's: a login may only end its own rows.
const QString SqlLogZavreni = QStringLiteral("CALL Objct_Log_End( :<Id )");

} // namespace

TKMemIniData::TPrikazy PrikazyNastaveniModulu(const QString& idUzivatele, const QString& kodModulu)
{
    // User and module are fixed for the whole set, so they are written into the text: the ID as a
    // number, the module code as a quoted literal.
    const QString u = QString::number(IdNaCislo(idUzivatele));
    const QString m = QuotedSQLStr(kodModulu);
    const QString radek = QStringLiteral(" where ID_UZIVA_PREUS=") + u + QStringLiteral(" and KOD_MOD_PREUS=") + m;
    // Select stops at user and module and so reads all their settings; Update and Delete add
    // section and property to reach a single one.
    const QString klic = radek + QStringLiteral(" and KOD_SKUP_PREUS = :PARSEKCE and KOD_VLAST_PREUS = :PARVLASTNOST");
    TKMemIniData::TPrikazy p;
    p.Select = QStringLiteral("SELECT ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS as SEKCE, KOD_VLAST_PREUS as "
                              "VLASTNOST, CAST(USER_PREF_READ_STRING (")
        + m + QStringLiteral(", KOD_SKUP_PREUS, KOD_VLAST_PREUS, \"\") AS VARCHAR(254)) as HODNOTA from TPREUS")
        + radek;
    p.Insert = QStringLiteral("insert into TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, "
                              "HODNOTA_PREUS) values (")
        + u + QStringLiteral(", ") + m + QStringLiteral(", :PARSEKCE, :PARVLASTNOST, :PARHODNOTA)");
    p.Update = QStringLiteral("update TPREUS set HODNOTA_PREUS = :PARHODNOTA") + klic;
    p.Delete = QStringLiteral("delete from TPREUS") + klic;
    return p;
}

qint64 LogujOtevreniModulu(TKSQLConnection& session, const QString& idKomponenty, const QString& jmenoOkna)
{
    // The argument names must match the :<IdObjct and :<Routine marks in the statement.
    return session.DejSQLInt64(SqlLogOtevreni, 0,
                               {SQLArgId(QStringLiteral("IdObjct"), idKomponenty),
                                SQLArgText(QStringLiteral("Routine"), jmenoOkna)});
}

void LogujZavreniModulu(TKSQLConnection& session, qint64 idLogu)
{
    session.ProvedSQL(SqlLogZavreni, {SQLArgId(QStringLiteral("Id"), QString::number(idLogu))});
}
