#pragma once

#include "nonvisual/queries/KSlozkyStromu.h"

#include <QString>
#include <QVariant>

class TKSQLConnection;

// The user's own order of a folder's content: the folder's content order
// "U" sorts its links by ODEZVA_VAZBY, which moving a row swaps between two
// links. Ids and values reach the server bound; a value missing (null)
// stays null.

// "SET :Result = (SELECT ORD_TYP_CONT_SLOZK = 'U' ...)".
TKDotazSlozek DotazUzivatelskeTrideni(const QString& idSlozky);
// "UPDATE TVAZBY SET ODEZVA_VAZBY = ... WHERE ID_VAZBY = ...".
TKDotazSlozek DotazOdezvyVazby(const QString& idVazby, const QVariant& odezva);
// "SET :Result = (SELECT IST_SLDOK ...)": a document folder kept for Intrastat.
TKDotazSlozek DotazIntrastatSlozky(const QString& idSlozky);

bool MaUzivatelskeTrideni(TKSQLConnection& session, const QString& idSlozky);
bool JeIntrastatSlozka(TKSQLConnection& session, const QString& idSlozky);
// Gives each of the two links the other's ordering value, in one transaction.
void ProhodOdezvyVazeb(TKSQLConnection& session, const QString& idVazby1, const QVariant& odezva1,
                       const QString& idVazby2, const QVariant& odezva2);
