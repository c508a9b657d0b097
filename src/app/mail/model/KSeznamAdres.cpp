/*
 * Moves addresses between plain text and the addressee list: text is split into lines, the lines
 * become addressees, and the addresses of one kind of copy can be encoded back.
 */
#include "app/mail/model/KSeznamAdres.h"

#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/CodePage.h"

#include <QRegularExpression>

int VlozAdresy(TKSQLConnection& session, TSeznamAdresatu& seznam, const QStringList& radky, TDruhKopieZasilky druh)
{
    // The result is the growth of the list, not the number of lines tried: from 10 addressees to
    // 12 gives 2, even when a third line was refused.
    const int pred = seznam.Count();
    seznam.Podrz();
    try {
        for (const QString& radek : radky) {
            if (!radek.contains(u'@'))
                continue;
            TAdresatZasilky adresat;
            adresat.NactiZAdresy(&session, radek.trimmed(), QStringLiteral("E"));
            adresat.DruhKopie = druh;
            seznam.AddAdresa(adresat);
        }
    } catch (...) {
        seznam.Uvolni();
        throw;
    }
    seznam.Uvolni();
    return seznam.Count() - pred;
}

QStringList DejAdresyDruhu(const TSeznamAdresatu& seznam, TDruhKopieZasilky druh)
{
    QStringList adresy;
    seznam.DejAdresy(adresy, druh, QStringLiteral("E"));
    return adresy;
}

QByteArray ZakodujSeznamAdres(const QStringList& adresy)
{
    QByteArray obsah;
    for (const QString& adresa : adresy)
        obsah += UnicodeToCp1250(adresa) + "\r\n";
    return obsah;
}

QStringList DekodujSeznamAdres(const QByteArray& obsah)
{
    return RadkySeznamuAdres(Cp1250ToUnicode(obsah));
}

QStringList RadkySeznamuAdres(const QString& text)
{
    // CR LF stands first so that it counts as one break. A closing line end yields an empty last
    // line, which VlozAdresy skips.
    static const QRegularExpression konecRadku(QStringLiteral("\r\n|\n|\r"));
    return text.split(konecRadku);
}
