/*
 * Brackets a batch action with a server parameter held by an object's lifetime, and runs a command
 * template for one object at a time.
 */
#include "nonvisual/model/KHromadnaAkce.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

TKParametrHromadneAkce::TKParametrHromadneAkce(TKSQLConnection* session) : FSession(session)
{
    if (FSession)
        FSession->ProvedSQL(QStringLiteral("Call Set_Global_Params(1,\"N\")"));
}

TKParametrHromadneAkce::~TKParametrHromadneAkce()
{
    // A null session makes both constructor and destructor do nothing.
    if (!FSession)
        return;
    // An exception leaving a destructor would end the program.
    try {
        FSession->ProvedSQL(QStringLiteral("Call Set_Global_Params(1,\"A\")"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormDialogAkceHromadna.Destroy"));
    }
}

void ProvedAkciNadObjektem(TKSQLConnection& session, const QString& sablona, const QString& idObjektu)
{
    // "Call Delete_objct (%s)" becomes "Call Delete_objct (:Id)"; replace() works in place, hence
    // the copy.
    const QString prikaz = QString(sablona).replace(QStringLiteral("%s"), QStringLiteral(":Id"));
    session.ProvedSQL(prikaz, {SQLArgId(QStringLiteral("Id"), idObjektu)});
}
