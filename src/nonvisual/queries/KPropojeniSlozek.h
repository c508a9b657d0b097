#pragma once

#include "nonvisual/queries/KSlozkyStromu.h"

#include <QString>

class TKSQLConnection;

// The links of one object into folders: a relation of the folder class's
// content role with the object on side A and the folder on side B. The
// object, the folder and the role reach the server bound.

// "SET :Result = EXISTS (...)": whether the object is linked into the folder.
TKDotazSlozek DotazJePropojeno(const QString& idObjektu, const QString& idSlozky, int role);
// "SET :Result = (SELECT ID_VAZBY ...)": the relation linking them.
TKDotazSlozek DotazIdVazbySlozky(const QString& idObjektu, const QString& idSlozky, int role);

bool JePropojenoDoSlozky(TKSQLConnection& session, const QString& idObjektu, const QString& idSlozky, int role);
// The relation's ID; 0 when there is none (any more).
qint64 DejIdVazbySlozky(TKSQLConnection& session, const QString& idObjektu, const QString& idSlozky, int role);
// Links the object into the folder; a null note stores none.
void PropojDoSlozky(TKSQLConnection& session, const QString& idObjektu, const QString& idSlozky, int role,
                    const QString* poznamka);
// Removes the relation of a folder link (never a system relation).
void OdpojZeSlozky(TKSQLConnection& session, qint64 idVazby);
