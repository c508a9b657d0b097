#include "nonvisual/mail/TKPop3Klient.h"

TKPop3Klient::TKPop3Klient(const TKMailServer& server)
    : TKMailKlient(server)
{
}

QByteArray TKPop3Klient::Prikaz(const QByteArray& prikaz, const QString& popis)
{
    PosliRadek(prikaz);
    const QByteArray odpoved = CtiRadek();
    if (!odpoved.startsWith("+OK"))
        Selhani(QStringLiteral("Server %1 odmítl %2: %3").arg(NazevServeru(), popis, QString::fromUtf8(odpoved)));
    return odpoved.mid(3).trimmed();
}

QByteArray TKPop3Klient::CtiViceRadku()
{
    QByteArray text;
    for (;;) {
        QByteArray radek = CtiRadek();
        if (radek == ".")
            return text;
        // Byte-stuffing: a line of the message that began with "." got one more.
        if (radek.startsWith('.'))
            radek.remove(0, 1);
        text += radek;
        text += "\r\n";
    }
}

bool TKPop3Klient::Login()
{
    Otevri();
    const QByteArray uvitani = CtiRadek();
    if (!uvitani.startsWith("+OK"))
        Selhani(QStringLiteral("Server %1 nepřijal spojení: %2").arg(NazevServeru(), QString::fromUtf8(uvitani)));
    if (!Sifrovano()) {
        bool stls = false;
        PosliRadek("CAPA");
        if (CtiRadek().startsWith("+OK"))
            for (const QByteArray& schopnost : CtiViceRadku().split('\n'))
                stls = stls || schopnost.trimmed().toUpper() == "STLS";
        if (stls) {
            Prikaz("STLS", QStringLiteral("šifrování spojení (STLS)"));
            ZapniTls();
        } else if (Server().JenSifrovane) {
            SetChyba(QStringLiteral("POP3 server %1 nenabízí šifrované spojení (STLS): jméno a heslo se nešifrovaně "
                                    "neposílají.")
                         .arg(NazevServeru()));
            Zavri();
            return false;
        } else {
            SetVarovani(QStringLiteral("POP3 server %1 nenabízí šifrované spojení: jméno a heslo byla odeslána "
                                       "nešifrovaně.")
                            .arg(NazevServeru()));
        }
    }
    PosliRadek("USER " + Server().Login.toUtf8());
    QByteArray odpoved = CtiRadek();
    if (odpoved.startsWith("+OK")) {
        PosliRadek("PASS " + Server().Heslo.toUtf8());
        odpoved = CtiRadek();
    }
    if (!odpoved.startsWith("+OK")) {
        SetChyba(QString::fromUtf8(odpoved.mid(4).trimmed()));
        Zavri();
        return false;
    }
    return true;
}

void TKPop3Klient::Logout()
{
    if (Pripojeno()) {
        PosliRadek("QUIT");
        const QByteArray odpoved = CtiRadek();
        Zavri();
        if (!odpoved.startsWith("+OK"))
            Selhani(QStringLiteral("Server %1 neukončil relaci: %2").arg(NazevServeru(), QString::fromUtf8(odpoved)));
        return;
    }
    Zavri();
}

namespace {

// The lines "number value" of a multi-line answer (LIST, UIDL).
template <class F>
void ProRadkyCisel(const QByteArray& text, F&& radek)
{
    qsizetype zacatek = 0;
    while (zacatek < text.size()) {
        qsizetype konec = text.indexOf("\r\n", zacatek);
        if (konec < 0)
            konec = text.size();
        const QByteArrayView r(text.constData() + zacatek, konec - zacatek);
        const qsizetype mezera = r.indexOf(' ');
        if (mezera > 0)
            radek(r.first(mezera).toInt(), r.sliced(mezera + 1).trimmed());
        zacatek = konec + 2;
    }
}

} // namespace

QVector<TKPop3Klient::TZprava> TKPop3Klient::List()
{
    Prikaz("LIST", QStringLiteral("seznam zpráv (LIST)"));
    QVector<TZprava> zpravy;
    ProRadkyCisel(CtiViceRadku(), [&](int cislo, QByteArrayView hodnota) {
        zpravy.append({cislo, hodnota.toByteArray().toLongLong()});
    });
    return zpravy;
}

QHash<int, QString> TKPop3Klient::Uidl()
{
    Prikaz("UIDL", QStringLiteral("identifikátory zpráv (UIDL)"));
    QHash<int, QString> uidl;
    ProRadkyCisel(CtiViceRadku(), [&](int cislo, QByteArrayView hodnota) {
        uidl.insert(cislo, QString::fromLatin1(hodnota.toByteArray()));
    });
    return uidl;
}

QByteArray TKPop3Klient::Top(int cislo, int radku)
{
    Prikaz("TOP " + QByteArray::number(cislo) + ' ' + QByteArray::number(radku),
        QStringLiteral("hlavičku zprávy %1 (TOP)").arg(cislo));
    return CtiViceRadku();
}

QByteArray TKPop3Klient::Retr(int cislo)
{
    Prikaz("RETR " + QByteArray::number(cislo), QStringLiteral("zprávu %1 (RETR)").arg(cislo));
    return CtiViceRadku();
}

void TKPop3Klient::Dele(int cislo)
{
    Prikaz("DELE " + QByteArray::number(cislo), QStringLiteral("smazání zprávy %1 (DELE)").arg(cislo));
}

int TKPop3Klient::Stat(qint64* velikost)
{
    const QList<QByteArray> casti = Prikaz("STAT", QStringLiteral("stav schránky (STAT)")).split(' ');
    if (velikost)
        *velikost = casti.value(1).toLongLong();
    return casti.value(0).toInt();
}
