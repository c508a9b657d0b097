#include "app/mail/support/PostaPresServery.h"

#include "common/MailTestServer.h"
#include "common/WaitUntil.h"
#include "nonvisual/mail/TKPop3Klient.h"
#include "nonvisual/mail/TKSmtpKlient.h"

#include <gtest/gtest.h>

QByteArray DorucPresServery(const QString& od, const QString& pro,
                            const std::function<QByteArray(const QString& od, const QString& pro)>& zprava)
{
    using test::TMailTestServer;
    const auto& servery = TMailTestServer::Instance();
    const auto server = [&](const TMailTestServer::TSchranka& s, int port) {
        TKMailServer nastaveni;
        nastaveni.Host = QString::fromLatin1(TMailTestServer::Host);
        nastaveni.Port = port;
        nastaveni.Login = s.Adresa;
        nastaveni.Heslo = s.Heslo;
        nastaveni.DuveryhodneCa = {servery.CaCertFile()};
        return nastaveni;
    };
    const auto odesilatel = servery.NovaSchranka(od);
    const auto prijemce = servery.NovaSchranka(pro);
    TKSmtpKlient smtp(server(odesilatel, servery.SmtpPort()));
    EXPECT_TRUE(smtp.Login());
    smtp.Odesli(odesilatel.Adresa, {prijemce.Adresa}, zprava(odesilatel.Adresa, prijemce.Adresa));
    smtp.Logout();
    TKPop3Klient pop3(server(prijemce, servery.Pop3Port()));
    QByteArray prijata;
    test::WaitUntil(
        [&] {
            if (!pop3.Login())
                return false;
            if (pop3.Stat() == 1)
                prijata = pop3.Retr(1);
            pop3.Logout();
            return !prijata.isEmpty();
        },
        20000);
    return prijata;
}
