#include "nonvisual/queries/KFaktury.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/framework/ExceptLumravia.h"

namespace KFaktury {

bool JeOrganizacniJednotka(TKSQLConnection& session, const QString& idSubjektu)
{
    if (idSubjektu.isEmpty())
        return false;
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT TRIDA_OBJCT from TOBJCT where ID_OBJCT = :<IdSubjc)"), QString(),
                   {SQLArgId(QStringLiteral("IdSubjc"), idSubjektu)})
        .startsWith(QLatin1String("OBSUOJ"));
}

QString OrganizaceJednotky(TKSQLConnection& session, const QString& idJednotky)
{
    const qint64 id = session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_B_VAZBY from TVAZBY where ID_ROLES_VAZBY = 130 and "
                       "ID_A_VAZBY = :<IdJednotky LIMIT 1)"),
        0, {SQLArgId(QStringLiteral("IdJednotky"), idJednotky)});
    return id > 0 ? QString::number(id) : QString();
}

QString OblastDleAdresy(TKSQLConnection& session, const QString& idSubjektu)
{
    const QString oblast = session.DejSQLStr(QStringLiteral("SET :Result = Dej_Oblast_Dle_Adresy(:<IdSubjc)"),
                                             QString(), {SQLArgId(QStringLiteral("IdSubjc"), idSubjektu)});
    return oblast.isEmpty() ? QStringLiteral("T") : oblast;
}

TUcetSubjektu DfltUcetSubjektu(TKSQLConnection& session, const QString& idSubjektu)
{
    TKHostVars vars({SQLArgId(QStringLiteral("IdSubjc"), idSubjektu)});
    vars.AddOutput(QStringLiteral("Cislo"), KT_STRING, 40);
    vars.AddOutput(QStringLiteral("Swift"), KT_STRING, 20);
    if (!ProvedHostSQL(&session, QStringLiteral("Call Dej_Dflt_SubUc(:<IdSubjc, :>Cislo, :>Swift)"), vars))
        throw ExceptLumravia(QStringLiteral("Bankovní účet kontaktu se nepodařilo zjistit"), {}, kve_Mala, nullptr,
                             QStringLiteral("OdberatelChange"));
    return {vars.Value(1).toString(), vars.Value(2).toString()};
}

} // namespace KFaktury
