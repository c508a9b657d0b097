/*
 * Reads the sending state and the draft flag of a mail straight from TEMAIL and returns a queued
 * mail to the drafts through a server procedure. Nothing is cached, so after VratDoKonceptu the
 * state has to be read again by the caller.
 */
#include "app/mail/model/KStavZasilky.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

int StavZasilky(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLInt(QStringLiteral("set :Result=(select STAV_EMAIL from TEMAIL where ID_EMAIL=:<Id)"), 0,
                             {SQLArgId(QStringLiteral("Id"), idMailu)});
}

bool JeZasilkaKoncept(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = :<Id)"),
                              false, {SQLArgId(QStringLiteral("Id"), idMailu)});
}

void VratDoKonceptu(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(QStringLiteral("call Email_return_to_koncept(:<Id,\"\")"), {SQLArgId(QStringLiteral("Id"), idMailu)});
}
