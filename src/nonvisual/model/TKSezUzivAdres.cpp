/*
 * Keeps the addresses in the order they were added, so a position returned by Pridej holds until
 * Clear. The default and current positions are plain numbers beside the list, and Clear resets
 * them with it.
 */
#include "nonvisual/model/TKSezUzivAdres.h"

TKSezUzivAdres::TKSezUzivAdres() = default;

TKSezUzivAdres::~TKSezUzivAdres() = default;

QStringList TKSezUzivAdres::Adresy() const
{
    QStringList adresy;
    for (const TPolozka& p : FPolozky)
        adresy.append(p.Adresa);
    return adresy;
}

QStringList TKSezUzivAdres::SeznamZobrazeni() const
{
    QStringList texty;
    for (const TPolozka& p : FPolozky)
        texty.append(p.Zobrazeni);
    return texty;
}

int TKSezUzivAdres::IndexOf(const QString& adresa) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FPolozky[i].Adresa == adresa)
            return i;
    }
    return -1;
}

QString TKSezUzivAdres::AdresaNa(int index) const
{
    // Accepts -1, so VychoziIndex and AktualniIndex can be passed unchecked.
    return index >= 0 && index < Count() ? FPolozky[index].Adresa : QString();
}

int TKSezUzivAdres::Pridej(const QString& adresa, TKDruhAdresy druh, const QString& jmenoVlastnika)
{
    // Owner X with address Y shows as "X    <Y>".
    const QString zobrazeni =
        druh == kda_Organizace ? adresa : jmenoVlastnika + QStringLiteral("    <") + adresa + QLatin1Char('>');
    FPolozky.push_back({adresa, druh, zobrazeni});
    return Count() - 1;
}

void TKSezUzivAdres::Clear()
{
    FPolozky.clear();
    FVychozi = -1;
    FAktualni = -1;
}
