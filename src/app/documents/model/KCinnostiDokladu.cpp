#include "app/documents/model/KCinnostiDokladu.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace KCinnostiDokladu {

bool MaRegistraciDph(TKSQLConnection& session, const QString& idOrganizace)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT 1 FROM TVATOR WHERE ID_ORGAN_VATOR = :<IdOrgan)"),
                              false, {SQLArgId(QStringLiteral("IdOrgan"), idOrganizace)});
}

int KopirujPredkontace(TKSQLConnection& session, const QString& idPredlohy, const QString& idDokla)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Cp_predkontace(:<IdZdroj, :<IdCil)"), 0,
                             {SQLArgId(QStringLiteral("IdZdroj"), idPredlohy), SQLArgId(QStringLiteral("IdCil"), idDokla)});
}

void ResetNazvuRadku(TKSQLConnection& session, const QString& idDokla)
{
    session.ProvedSQL(QStringLiteral("CALL Reset_Nazvu_Radku_Dokladu(:<IdDokla)"),
                      {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

} // namespace KCinnostiDokladu
