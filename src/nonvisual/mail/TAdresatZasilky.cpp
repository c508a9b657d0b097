#include "nonvisual/mail/TAdresatZasilky.h"

#include "kernel/KernelSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"

namespace {

void ProvedCteniAdresy(TKSQLConnection* session, const QString& prikaz, TKHostVars& vars)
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

void TAdresatZasilky::Clear()
{
    Adresa.clear();
    TypEladr.clear();
    IdOrganizace.clear();
    IdOsoby.clear();
    DruhKopie = k_dkOrig;
    IdElAdr = 0;
    Utajeni = QLatin1Char('V');
    DfltCharset = QStringLiteral("XX");
}

void TAdresatZasilky::SetIdOrgan(const QString& id)
{
    IdOrganizace = id == QLatin1String("0") ? QString() : id;
}

void TAdresatZasilky::SetIdOsoby(const QString& id)
{
    IdOsoby = id == QLatin1String("0") ? QString() : id;
}

QString TAdresatZasilky::DejPoznamku() const
{
    return Poznamka.isEmpty() ? QString() : QStringLiteral(" [") + Poznamka + QLatin1Char(']');
}

bool TAdresatZasilky::NactiDfltElAdr(TKSQLConnection* session, const QString& idKontakt, const QString& idVazby,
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
    ProvedCteniAdresy(session,
                      QStringLiteral("CALL Nacti_Dflt_El_Adr(:<IdKontakt, :<IdVazby, :<TypyAdr, :>EAdresa, :>TypEladr, "
                                     ":>IdElAdr, :>IdOsoby, :>IdOrgan, :>LocalEladr, :>UtajeniEladr)"),
                      vars);
    const qint64 id = vars.Value(5).toLongLong();
    return id > 0 && NactiElAdr(session, QString::number(id));
}

bool TAdresatZasilky::NactiElAdr(TKSQLConnection* session, const QString& idElAdr)
{
    if (idElAdr.isEmpty()) {
        Clear();
        return false;
    }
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
    ProvedCteniAdresy(session,
                      QStringLiteral("CALL Nacti_El_Adr(:<IdEladr, :>EAdresa, :>TypElAdr, :>IdOrgan, :>IdOsoby, :>Pozn, "
                                     ":>LocalEladr, :>NoSpam, :>DfltCharset, :>UtajeniEladr)"),
                      vars);
    if (vars.Value(2).isNull()) {
        Clear();
        return false;
    }
    Adresa = vars.Value(1).toString();
    TypEladr = vars.Value(2).toString();
    IdElAdr = idElAdr.toLongLong();
    IdOrganizace = IdText(vars.Value(3));
    IdOsoby = IdText(vars.Value(4));
    Poznamka = vars.Value(5).toString();
    Local = vars.Value(6).toBool();
    NoSpam = vars.Value(7).toBool();
    const QString charset = vars.Value(8).toString();
    DfltCharset = charset.isEmpty() ? QStringLiteral("XX") : charset;
    Utajeni = vars.Value(9).toBool() ? QLatin1Char('U') : QLatin1Char('V');
    return true;
}

bool TAdresatZasilky::NactiZAdresy(TKSQLConnection* session, const QString& adresa, const QString& typ)
{
    Clear();
    Adresa = adresa;
    TypEladr = typ;
    try {
        const qint64 id = session->DejSQLInt64(QStringLiteral("SET :Result = Dej_IdEladr_from_Adr(:<Adresa, :<Typ, )"), 0,
                                               {SQLArgText(QStringLiteral("Adresa"), adresa),
                                                SQLArgText(QStringLiteral("Typ"), typ)});
        return id > 0 && NactiElAdr(session, QString::number(id));
    } catch (const std::exception&) {
        // A caller that asks by text takes the bare text when the lookup fails.
        return false;
    }
}
