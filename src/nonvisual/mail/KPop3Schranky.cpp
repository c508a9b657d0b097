#include "nonvisual/mail/KPop3Schranky.h"

#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QStringList>
#include <gmime/gmime.h>

namespace {

// TStringList's delimited text: separators outside double quotes end an
// item, a doubled quote inside quotes is one quote.
QStringList PolozkyOddelene(const QString& text)
{
    QStringList polozky;
    QString polozka;
    bool vUvozovkach = false;
    bool neprazdna = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar znak = text.at(i);
        if (znak == u'"') {
            if (vUvozovkach && i + 1 < text.size() && text.at(i + 1) == u'"') {
                polozka += u'"';
                ++i;
            } else {
                vUvozovkach = !vUvozovkach;
            }
            neprazdna = true;
        } else if (!vUvozovkach && (znak == u'\r' || znak == u'\n' || znak == u',' || znak == u' ')) {
            if (neprazdna)
                polozky << polozka;
            polozka.clear();
            neprazdna = false;
        } else {
            polozka += znak;
            neprazdna = true;
        }
    }
    if (neprazdna)
        polozky << polozka;
    return polozky;
}

QString DekodujSlova(const QByteArray& text)
{
    ZajistiGMime();
    char* dekodovany = g_mime_utils_header_decode_text(nullptr, text.constData());
    const QString vysledek = QString::fromUtf8(dekodovany).trimmed();
    g_free(dekodovany);
    return vysledek;
}

} // namespace

TKMailServer TKPop3Schranka::Server() const
{
    return MailServerPop3(Host, Port, Login, Heslo);
}

QVector<TKPop3Schranka> RozeberPop3Schranky(const TKPop3Schranka& hlavni, const QString& dalsi)
{
    QVector<TKPop3Schranka> schranky{hlavni};
    for (const QString& polozka : PolozkyOddelene(dalsi)) {
        TKPop3Schranka s;
        const qsizetype prvni = polozka.indexOf(u';');
        const qsizetype druhy = prvni < 0 ? -1 : polozka.indexOf(u';', prvni + 1);
        const qsizetype treti = druhy < 0 ? -1 : polozka.indexOf(u';', druhy + 1);
        s.Host = polozka.left(prvni < 0 ? polozka.size() : prvni);
        if (prvni >= 0)
            s.Port = polozka.mid(prvni + 1, (druhy < 0 ? polozka.size() : druhy) - prvni - 1);
        if (druhy >= 0)
            s.Login = polozka.mid(druhy + 1, (treti < 0 ? polozka.size() : treti) - druhy - 1);
        if (treti >= 0)
            s.Heslo = polozka.mid(treti + 1);
        schranky << s;
    }
    return schranky;
}

QVector<TKPop3Schranka> NactiPop3Schranky(TKGlobInfo& nastaveni)
{
    const QString sekce = QStringLiteral("OBKOEM");
    TKPop3Schranka hlavni;
    hlavni.Host = nastaveni.DejPromennouStr(sekce, QStringLiteral("POP3_IP_ADDR"));
    hlavni.Port = nastaveni.DejPromennouStr(sekce, QStringLiteral("POP3_IP_PORT"));
    hlavni.Login = nastaveni.DejPromennouStr(sekce, QStringLiteral("POP3_BASKET_NAME"));
    hlavni.Heslo = nastaveni.DejPromennouStr(sekce, QStringLiteral("POP3_BASKET_PASSW"));
    return RozeberPop3Schranky(hlavni, nastaveni.DejPromennouBlob(sekce, QStringLiteral("POP3_IP_ADDR")));
}

QString VelikostPop3(qint64 bajtu)
{
    return QString::number(bajtu / 1024 + 1) + QStringLiteral(" kb");
}

TKHlavickaPop3 RozeberHlavickuPop3(const QByteArray& hlavicka)
{
    TKHlavickaPop3 vysledek;
    bool od = false;
    bool predmet = false;
    for (const QByteArray& surovy : hlavicka.split('\n')) {
        const QByteArray radek = surovy.endsWith('\r') ? surovy.chopped(1) : surovy;
        const QByteArray velke = radek.left(8).toUpper();
        if (!od && velke.startsWith("FROM:")) {
            vysledek.Odesilatel = DekodujSlova(radek.mid(5));
            od = true;
        } else if (!predmet && velke.startsWith("SUBJECT:")) {
            vysledek.Predmet = DekodujSlova(radek.mid(8));
            predmet = true;
        }
        if (od && predmet)
            break;
    }
    return vysledek;
}
