#pragma once

#include "platform/KMessage.h"

class IPrijemceStartu;
class TKSQLConnection;

// The messages other programs post to the running client (open a notice,
// open an object's viewer, a new mail) reach the same receiver as the
// requests of the command line: listened for from the login on, on the
// socket of the session's server, branch and user.
class TKZpravyKlienta : public IKZpracovatelZprav {
public:
    explicit TKZpravyKlienta(IPrijemceStartu& prijemce);
    ~TKZpravyKlienta() override;

    // Starts listening for the logged-in session; false when the socket
    // cannot be had (the user is told when a message would have come).
    bool Spust(const TKSQLConnection& session);
    void ZpracujZpravu(const TKZpravaOkna& zprava) override;

    TKPrijemceZprav& Prijemce() { return FPrijemceZprav; }

private:
    IPrijemceStartu& FPrijemce;
    TKPrijemceZprav FPrijemceZprav;
};
