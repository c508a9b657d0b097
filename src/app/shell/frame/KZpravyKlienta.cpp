/*
 * Hands messages posted to the running client over to the start receiver: Spust opens the
 * listening, and ZpracujZpravu turns the kind of each message into one call on FPrijemce.
 */
#include "app/shell/frame/KZpravyKlienta.h"

#include "app/shell/frame/StartAplikace.h"
#include "nonvisual/framework/TKSQLConnection.h"

TKZpravyKlienta::TKZpravyKlienta(IPrijemceStartu& prijemce) : FPrijemce(prijemce), FPrijemceZprav(*this) {}

TKZpravyKlienta::~TKZpravyKlienta() = default;

bool TKZpravyKlienta::Spust(const TKSQLConnection& session)
{
    return FPrijemceZprav.Spust(session.ServerName(), session.Application(), session.UserName());
}

void TKZpravyKlienta::ZpracujZpravu(const TKZpravaOkna& zprava)
{
    // A kind outside these three cases ends here without a call.
    switch (zprava.Druh()) {
    case TKDruhZpravyOkna::OpenAvizo: FPrijemce.OtevriAvizo(zprava.Id()); break;
    case TKDruhZpravyOkna::OpenViewer: FPrijemce.OtevriProhlizec(zprava.Id()); break;
    case TKDruhZpravyOkna::NewMail: FPrijemce.NovaPosta(); break;
    }
}
