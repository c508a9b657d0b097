/*
 * Tests, finds, creates and ends the relation that links an object into a folder. The test and the
 * search share one condition and one argument list, so both mean the same relation. Creating goes
 * through TKVazba and ending through UkonciVazbu, not through SQL written here.
 */
#include "nonvisual/queries/KPropojeniSlozek.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKVazba.h"

namespace {

// Tail of a subselect: the callers put the select list before it and the closing parenthesis after
// it. Its three host variables must keep the names that Hodnoty binds.
const QString PodminkaVazby = QStringLiteral(
    "FROM TVAZBY WHERE ID_A_VAZBY = :<IdObjektu AND ID_B_VAZBY = :<IdSlozky AND ID_ROLES_VAZBY = :<Role");

TKSQLArgs Hodnoty(const QString& idObjektu, const QString& idSlozky, int role)
{
    return {SQLArgId(QStringLiteral("IdObjektu"), idObjektu), SQLArgId(QStringLiteral("IdSlozky"), idSlozky),
            SQLArgInt(QStringLiteral("Role"), role)};
}

} // namespace

TKDotazSlozek DotazJePropojeno(const QString& idObjektu, const QString& idSlozky, int role)
{
    return {QStringLiteral("SET :Result = EXISTS (SELECT * ") + PodminkaVazby + u')',
            Hodnoty(idObjektu, idSlozky, role)};
}

TKDotazSlozek DotazIdVazbySlozky(const QString& idObjektu, const QString& idSlozky, int role)
{
    // Two links of one role would be a fault of the data; either one goes.
    return {QStringLiteral("SET :Result = (SELECT min(ID_VAZBY) ") + PodminkaVazby + u')',
            Hodnoty(idObjektu, idSlozky, role)};
}

bool JePropojenoDoSlozky(TKSQLConnection& session, const QString& idObjektu, const QString& idSlozky, int role)
{
    const TKDotazSlozek d = DotazJePropojeno(idObjektu, idSlozky, role);
    return session.DejSQLBool(d.Sql, false, d.Args);
}

qint64 DejIdVazbySlozky(TKSQLConnection& session, const QString& idObjektu, const QString& idSlozky, int role)
{
    // min over no rows yields NULL rather than an ID, which is why 0 is passed as the default.
    const TKDotazSlozek d = DotazIdVazbySlozky(idObjektu, idSlozky, role);
    return session.DejSQLInt64(d.Sql, 0, d.Args);
}

void PropojDoSlozky(TKSQLConnection& session, const QString& idObjektu, const QString& idSlozky, int role,
                    const QString* poznamka)
{
    TKVazba vazba(&session);
    vazba.SetIdA(idObjektu);
    vazba.SetIdB(idSlozky);
    vazba.SetIdTypu(role);
    // The bytes need a local variable because Vytvorit is given their address. An empty note still
    // passes a pointer, so it stays distinct from a null one.
    const QByteArray text = poznamka ? poznamka->toUtf8() : QByteArray();
    vazba.Vytvorit(poznamka ? &text : nullptr);
}

void OdpojZeSlozky(TKSQLConnection& session, qint64 idVazby)
{
    UkonciVazbu(session, QString::number(idVazby), false);
}
