#include "nonvisual/model/TAdresatZasilky.h"

#include "kernel/KernelSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"

namespace {

void Proved(TKSQLConnection* session, const QString& prikaz, TKHostVars& vars)
{
    if (ProvedHostSQL(session, prikaz, vars))
        return;
    // The server's own text when it refused the call.
    if (session && session->Handle() && !session->IsServerDown())
        session->RaiseLastError(nullptr);
    throw ExceptLumravia(QStringLiteral("Elektronickou adresu se nepodařilo načíst."), {}, kve_Stredni, nullptr,
                             QStringLiteral("TAdresatZasilky"));
}

} // namespace

void TAdresatZasilky::NactiDfltElAdr(TKSQLConnection* session, const QString& idKontakt, const QString& idVazby,
                                     const QString& typy)
{
    Vycisti();
    TKHostVars vars({SQLArgIdNebNull(QStringLiteral("IdKontakt"), idKontakt),
                     SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby), SQLArgText(QStringLiteral("TypyAdr"), typy)});
    vars.AddOutput(QStringLiteral("EAdresa"), KT_STRING, 254);
    vars.AddOutput(QStringLiteral("TypEladr"), KT_STRING, 1);
    vars.AddOutput(QStringLiteral("IdElAdr"), KT_INT64);
    vars.AddOutput(QStringLiteral("IdOsoby"), KT_INT64);
    vars.AddOutput(QStringLiteral("IdOrgan"), KT_INT64);
    vars.AddOutput(QStringLiteral("LocalEladr"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("UtajeniEladr"), KT_STRING, 1);
    Proved(session,
           QStringLiteral("CALL Nacti_Dflt_El_Adr(:<IdKontakt, :<IdVazby, :<TypyAdr, :>EAdresa, :>TypEladr, :>IdElAdr, "
                          ":>IdOsoby, :>IdOrgan, :>LocalEladr, :>UtajeniEladr)"),
           vars);
    if (vars.Value(5).isNull())
        return;
    Adresa = vars.Value(3).toString();
    TypEladr = vars.Value(4).toString();
    IdElAdr = vars.Value(5).toLongLong();
    IdOsoby = IdText(vars.Value(6));
    IdOrganizace = IdText(vars.Value(7));
    Local = vars.Value(8).toBool();
    const QString utajeni = vars.Value(9).toString();
    Utajeni = utajeni.isEmpty() ? QLatin1Char('V') : utajeni.at(0);
}

void TAdresatZasilky::NactiElAdr(TKSQLConnection* session, const QString& idElAdr)
{
    Vycisti();
    TKHostVars vars({SQLArgId(QStringLiteral("IdEladr"), idElAdr)});
    vars.AddOutput(QStringLiteral("EAdresa"), KT_STRING, 254);
    vars.AddOutput(QStringLiteral("TypElAdr"), KT_STRING, 1);
    vars.AddOutput(QStringLiteral("IdOrgan"), KT_INT64);
    vars.AddOutput(QStringLiteral("IdOsoby"), KT_INT64);
    vars.AddOutput(QStringLiteral("Pozn"), KT_STRING, 254);
    vars.AddOutput(QStringLiteral("LocalEladr"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("NoSpam"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("DfltCharset"), KT_STRING, 30);
    vars.AddOutput(QStringLiteral("UtajeniEladr"), KT_BOOLEAN);
    Proved(session,
           QStringLiteral("CALL Nacti_El_Adr(:<IdEladr, :>EAdresa, :>TypElAdr, :>IdOrgan, :>IdOsoby, :>Pozn, "
                          ":>LocalEladr, :>NoSpam, :>DfltCharset, :>UtajeniEladr)"),
           vars);
    if (vars.Value(2).isNull())
        return;
    Adresa = vars.Value(1).toString();
    TypEladr = vars.Value(2).toString();
    IdElAdr = idElAdr.toLongLong();
    IdOrganizace = IdText(vars.Value(3));
    IdOsoby = IdText(vars.Value(4));
    Poznamka = vars.Value(5).toString();
    Local = vars.Value(6).toBool();
    Utajeni = vars.Value(9).toBool() ? QLatin1Char('U') : QLatin1Char('V');
}
