/*
 * Holds an SMTP conversation over the connection of its base class, one command and one reply at a
 * time. Login comes first and fills FSchopnosti; then each message goes through MailFrom, MailTo
 * for each recipient and MailData, in that order, which Odesli does in one call; Logout ends it.
 * Replies are read by Odpoved alone, which overwrites FKod, FRadek and FText, so the details of a
 * refusal must be taken before the next command. The single steps report a refusal as false, while
 * Ocekavej and Odesli turn it into a failure through Selhani.
 */
#include "nonvisual/mail/TKSmtpKlient.h"

#include <QHostInfo>
#include <QRegularExpression>

#include <algorithm>

TKSmtpKlient::TKSmtpKlient(const TKMailServer& server)
    : TKMailKlient(server)
{
}

// Reads one whole reply, which may span lines: "250-SIZE 1000" followed by "250 STARTTLS" gives
// code 250, FText with "SIZE 1000" and "STARTTLS" on two lines, and FRadek with the second line
// only.
int TKSmtpKlient::Odpoved()
{
    FText.clear();
    for (;;) {
        const QByteArray radek = CtiRadek();
        if (radek.size() < 3)
            Selhani(QStringLiteral("Server %1 odpověděl neplatně: %2").arg(NazevServeru(), QString::fromUtf8(radek)));
        if (!FText.isEmpty())
            FText += '\n';
        FText += radek.mid(4);
        // A hyphen after the code announces another line. The length is tested first because a
        // bare "250" is a valid last line with no fourth character.
        if (radek.size() == 3 || radek.at(3) != '-') {
            FRadek = radek;
            // A code that is not a number becomes 0, which no caller accepts.
            FKod = radek.left(3).toInt();
            return FKod;
        }
    }
}

void TKSmtpKlient::Ocekavej(int kod, const QString& popis)
{
    const int prisel = Odpoved();
    if (prisel != kod)
        Selhani(QStringLiteral("Server %1 odmítl %2: %3 %4").arg(NazevServeru(), popis).arg(prisel).arg(
            QString::fromUtf8(FText)));
}

void TKSmtpKlient::Ehlo()
{
    QString jmeno = QHostInfo::localHostName();
    // EHLO needs an argument, so a machine without a name still sends one.
    if (jmeno.isEmpty())
        jmeno = QStringLiteral("localhost");
    PosliRadek("EHLO " + jmeno.toUtf8());
    Ocekavej(250, QStringLiteral("pozdrav (EHLO)"));
    // Upper case lets later comparisons ignore the server's spelling. The first entry is the
    // greeting text, the rest are the capabilities.
    FSchopnosti = FText.toUpper().split('\n');
}

bool TKSmtpKlient::Login()
{
    Otevri();
    // The server speaks first; unless its greeting is read here, it would be taken for the reply
    // to EHLO.
    Ocekavej(220, QStringLiteral("spojení"));
    Ehlo();
    // Matches a whole keyword, alone or followed by parameters: "SIZE" finds "SIZE 1000" but not
    // "SIZEX".
    const auto nabizi = [this](const QByteArray& co) {
        for (const QByteArray& schopnost : FSchopnosti)
            if (schopnost == co || schopnost.startsWith(co + ' '))
                return true;
        return false;
    };
    if (!Sifrovano()) {
        if (nabizi("STARTTLS")) {
            PosliRadek("STARTTLS");
            // TLS may start only after the server agrees, as the next bytes already belong to the
            // handshake.
            Ocekavej(220, QStringLiteral("šifrování spojení (STARTTLS)"));
            ZapniTls();
            // Capabilities learned before encryption no longer count, and servers often offer AUTH
            // only afterwards, so the list is read anew.
            Ehlo();
        } else if (!Server().Login.isEmpty() && Server().JenSifrovane) {
            // Stops before the name or password is sent.
            SetChyba(QStringLiteral("SMTP server %1 nenabízí šifrované spojení (STARTTLS): jméno a heslo se "
                                    "nešifrovaně neposílají.")
                         .arg(NazevServeru()));
            Zavri();
            return false;
        } else if (!Server().Login.isEmpty()) {
            // The login continues unencrypted and leaves just a warning. Without a login there is
            // nothing to warn about.
            SetVarovani(QStringLiteral("SMTP server %1 nenabízí šifrované spojení: jméno a heslo byla odeslána "
                                       "nešifrovaně.")
                            .arg(NazevServeru()));
        }
    }
    if (Server().Login.isEmpty())
        return true;
    // Mechanisms are collected with a space on both sides, so the search for " PLAIN " hits whole
    // words only. "AUTH PLAIN LOGIN" and "AUTH=PLAIN LOGIN" both contribute " PLAIN LOGIN ".
    QByteArray mechanismy;
    for (const QByteArray& schopnost : FSchopnosti)
        if (schopnost.startsWith("AUTH ") || schopnost.startsWith("AUTH="))
            mechanismy += ' ' + schopnost.mid(5) + ' ';
    const QByteArray login = Server().Login.toUtf8();
    const QByteArray heslo = Server().Heslo.toUtf8();
    int kod = 0;
    if (mechanismy.contains(" PLAIN ")) {
        // PLAIN sends everything at once as zero byte, login, zero byte, password: login "a" and
        // password "b" become "AGEAYg==". The zero bytes are added as characters because a string
        // literal would end at them.
        PosliRadek("AUTH PLAIN " + (QByteArray(1, '\0') + login + '\0' + heslo).toBase64());
        kod = Odpoved();
    } else if (mechanismy.contains(" LOGIN ")) {
        PosliRadek("AUTH LOGIN");
        kod = Odpoved();
        // The server asks for the name and then the password with 334. Any other code skips the
        // remaining steps, so the password is not sent after a refused name.
        if (kod == 334) {
            PosliRadek(login.toBase64());
            kod = Odpoved();
        }
        if (kod == 334) {
            PosliRadek(heslo.toBase64());
            kod = Odpoved();
        }
    } else {
        Selhani(QStringLiteral("SMTP server %1 nenabízí přihlášení jménem a heslem.").arg(NazevServeru()));
    }
    // Both mechanisms end with 235 on success. Otherwise the reply is kept as the error and the
    // connection is closed, so another attempt starts again from Login.
    if (kod != 235) {
        SetChyba(QStringLiteral("%1 %2").arg(kod).arg(QString::fromUtf8(FText)));
        Zavri();
        return false;
    }
    return true;
}

void TKSmtpKlient::Logout()
{
    if (Pripojeno()) {
        PosliRadek("QUIT");
        // The reply to QUIT is read, but its code does not matter.
        Odpoved();
    }
    Zavri();
}

bool TKSmtpKlient::Prikaz(const QByteArray& radek, std::initializer_list<int> kody)
{
    PosliRadek(radek);
    const int kod = Odpoved();
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

// Drops a message begun with MailFrom while the connection and the login stay, so another can
// follow.
bool TKSmtpKlient::Reset()
{
    return Prikaz("RSET", {250});
}

bool TKSmtpKlient::MailFrom(const QString& adresa)
{
    // An empty address gives empty angle brackets, the null sender that SMTP uses for delivery
    // reports.
    return Prikaz("MAIL FROM:<" + adresa.toUtf8() + '>', {250});
}

bool TKSmtpKlient::MailTo(const QString& adresa)
{
    // With 251 the server accepts the recipient and forwards the mail, so it counts as success.
    return Prikaz("RCPT TO:<" + adresa.toUtf8() + '>', {250, 251});
}

bool TKSmtpKlient::MailData(const QByteArray& zprava)
{
    if (!Prikaz("DATA", {354}))
        return false;
    // Lines as CRLF, a leading "." doubled, and the final "." line.
    QByteArray data;
    data.reserve(zprava.size() + zprava.size() / 50 + 8);
    qsizetype zacatek = 0;
    while (zacatek < zprava.size()) {
        qsizetype konec = zprava.indexOf('\n', zacatek);
        // A last line without a line feed is sent as well.
        if (konec < 0)
            konec = zprava.size();
        qsizetype delka = konec - zacatek;
        // Input lines ending in CRLF or in LF alone come out the same: "a", LF, ".b" is sent as
        // "a", CRLF, "..b", CRLF.
        if (delka > 0 && zprava.at(zacatek + delka - 1) == '\r')
            --delka;
        // The receiver removes one leading dot; undoubled, a line holding only "." would end the
        // message early.
        if (delka > 0 && zprava.at(zacatek) == '.')
            data += '.';
        data.append(zprava.constData() + zacatek, delka);
        data += "\r\n";
        zacatek = konec + 1;
    }
    data += ".\r\n";
    PosliData(data);
    return Odpoved() == 250;
}

QString TKSmtpKlient::RozsirenyStav() const
{
    // "4.5.3" after the code: class, subject and detail.
    static const QRegularExpression stav(QStringLiteral(R"(^\d\d\d[ -]([245])\.(\d{1,3})\.(\d{1,3})\b)"));
    // Only the last reply line is examined: "452 4.5.3 Error: too many recipients" gives
    // "Přechodná chyba (4.5.3): doručovací protokol".
    const QRegularExpressionMatch m = stav.match(QString::fromUtf8(FRadek));
    if (!m.hasMatch())
        return {};
    // The class digit is the index; the pattern admits 2, 4 and 5, so the empty entries are never
    // used.
    static const char* const tridy[] = {"", "", "Úspěch", "", "Přechodná chyba", "Trvalá chyba"};
    static const char* const predmety[] = {"ostatní", "adresa", "schránka", "poštovní systém", "síť a směrování",
        "doručovací protokol", "obsah zprávy", "bezpečnost a pravidla"};
    // The pattern allows up to three digits, so a subject of 8 or more is reported as an unknown
    // kind.
    const int predmet = m.captured(2).toInt();
    return QStringLiteral("%1 (%2): %3")
        .arg(QString::fromUtf8(tridy[m.captured(1).toInt()]),
            m.captured(1) + u'.' + m.captured(2) + u'.' + m.captured(3),
            predmet < 8 ? QString::fromUtf8(predmety[predmet]) : QStringLiteral("neznámý druh"));
}

// All recipients must be accepted before DATA: one refusal stops the message for everyone. To go
// on without a refused recipient, call the steps separately.
void TKSmtpKlient::Odesli(const QString& odesilatel, const QStringList& prijemci, const QByteArray& zprava)
{
    if (!MailFrom(odesilatel))
        Selhani(QStringLiteral("Server %1 odmítl odesílatele %2: %3").arg(NazevServeru(), odesilatel, PosledniOdpoved()));
    for (const QString& prijemce : prijemci)
        if (!MailTo(prijemce))
            Selhani(QStringLiteral("Server %1 odmítl příjemce %2: %3").arg(NazevServeru(), prijemce, PosledniOdpoved()));
    if (!MailData(zprava))
        Selhani(QStringLiteral("Server %1 odmítl zprávu: %2").arg(NazevServeru(), PosledniOdpoved()));
}
