#pragma once

#include <QString>

class TKSQLConnection;

// The currencies' code list (TPMENY) and the money products that stand for
// them (class "OBPDSKPE"), through whose viewer currencies are made and
// changed.
class TKMeny {
public:
    static QString SqlSeznamu();
    // The money products the user may read, by name (key ID_OBJCT).
    static QString SqlPlatidel();
    // The currency's money product; empty for none.
    static QString IdPlatidla(TKSQLConnection& session, const QString& mena);
};
