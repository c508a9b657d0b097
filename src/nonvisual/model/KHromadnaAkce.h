#pragma once

#include <QString>

class TKSQLConnection;

// The server side of a batch action over objects (the batch deletion).

// Sets the server's global parameter 1 to "N" for its life and puts it
// back to "A" when it goes, also after a failure (reported through the
// central handler).
class TKParametrHromadneAkce {
public:
    explicit TKParametrHromadneAkce(TKSQLConnection* session);
    ~TKParametrHromadneAkce();
    TKParametrHromadneAkce(const TKParametrHromadneAkce&) = delete;
    TKParametrHromadneAkce& operator=(const TKParametrHromadneAkce&) = delete;

private:
    TKSQLConnection* FSession;
};

// The command template of the batch deletion.
inline const QString PrikazSmazaniObjektu = QStringLiteral("Call Delete_objct (%s)");

// Runs the command template over one object: its "%s" becomes the object's
// ID as a bound value (a text that is no ID is refused with ELumraValidValue).
void ProvedAkciNadObjektem(TKSQLConnection& session, const QString& sablona, const QString& idObjektu);
