/*
 * Builds the SELECTs behind the table check windows and runs the server procedures that count,
 * check and delete rows. The two SELECTs share one join over three tables and differ in their
 * columns and conditions. Every procedure call has its own short-lived TProcedura: parameters are
 * set first, then Proved runs it, and only then can results be read from the same parameters.
 */
#include "app/shell/upgrade/KKontrolaTabulek.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

namespace {

// Begins with a space and ends inside the WHERE clause, so a caller can append another AND
// condition or an ORDER BY directly.
const QString ZeTriTabulek = QStringLiteral(" FROM TSMENT, TSMKOM, TOBJCT WHERE ID_SMENT = ID_SMKOM AND ID_SMKOM = ID_OBJCT");

// A procedure of the session with its parameters from the catalogue.
class TProcedura {
public:
    TProcedura(TKSQLConnection& session, const QString& jmeno)
    {
        FProc.SetOptions(TSQLQuovaSSOption::ssoAutoParams);
        FProc.SetConnection(&session);
        FProc.SetProcName(jmeno);
    }
    // The name has to be a parameter of the procedure, because the found parameter is dereferenced
    // at once.
    TParam& Param(const char* jmeno) { return *FProc.ParamByName(QLatin1String(jmeno)); }
    void Proved() { FProc.Execute(); }

private:
    TKSQLQuovaStoredProc FProc;
};

} // namespace

QString SqlPoctuZaznamu()
{
    // ROZDIL is the later count minus the earlier one: 100 rows before and 97 after give -3, so a
    // negative value means rows were lost.
    return QStringLiteral("SELECT NAZEV_OBJCT, NAZEV_TECH_SMKOM, RECCOUNT_SMENT, RECCOUNT_END_SMENT, "
                          "RECCOUNT_END_SMENT - RECCOUNT_SMENT AS ROZDIL, ID_SMKOM")
        + ZeTriTabulek + QStringLiteral(" ORDER BY NAZEV_TECH_SMKOM");
}

QString FiltrRozdilnych()
{
    // Refers to the alias ROZDIL, so it fits only the result of SqlPoctuZaznamu; it keeps gains as
    // well as losses.
    return QStringLiteral("ROZDIL <> 0");
}

QString SqlPorusenychIntegrit()
{
    return QStringLiteral("SELECT NAZEV_OBJCT, NAZEV_TECH_SMKOM, VC_COUNT_SMENT, ID_SMKOM") + ZeTriTabulek
        + QStringLiteral(" AND VC_COUNT_SMENT > 0 ORDER BY NAZEV_TECH_SMKOM");
}

void ZachytPoctyZaznamu(TKSQLConnection& session, bool poOperaci)
{
    TProcedura proc(session, QStringLiteral("_ku_table_recount_save"));
    proc.Param("DODRUHEHO").SetValue(poOperaci);
    proc.Proved();
}

void ZkontrolujIntegritu(TKSQLConnection& session)
{
    TProcedura(session, QStringLiteral("Vc_all")).Proved();
}

TKVadneZaznamy DejVadneZaznamy(TKSQLConnection& session, const QString& tabulka)
{
    TProcedura proc(session, QStringLiteral("Vc_table"));
    proc.Param("TABLENAME").SetValue(tabulka);
    proc.Proved();
    // ERRCNT and RESULT are filled in by the procedure, so they are read after Proved.
    return {proc.Param("ERRCNT").AsInteger(), proc.Param("RESULT").AsString()};
}

void SmazVadneZaznamy(TKSQLConnection& session, const QString& tabulka, int pocet)
{
    TProcedura proc(session, QStringLiteral("IC_Table_Err_RI_Delete"));
    proc.Param("TableName").SetValue(tabulka);
    proc.Param("PocetPredpoklDelRec").SetValue(pocet);
    proc.Proved();
}
