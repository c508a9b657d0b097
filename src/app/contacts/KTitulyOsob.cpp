/*
 * Holds two title lists, each a function-local static, so a title added through one caller is seen
 * by all later ones. Normalizuj searches with Najdi and appends what it can't find, while Nahrad
 * renames an entry in place.
 */
#include "app/contacts/KTitulyOsob.h"

TKTitulyOsob& TKTitulyOsob::Pred()
{
    static TKTitulyOsob tituly({QStringLiteral("Bc."), QStringLiteral("BcA."), QStringLiteral("Ing."),
                                QStringLiteral("Ing. arch."), QStringLiteral("Mgr."), QStringLiteral("MgA."),
                                QStringLiteral("MUDr."), QStringLiteral("MVDr."), QStringLiteral("JUDr."),
                                QStringLiteral("PhDr."), QStringLiteral("RNDr."), QStringLiteral("PaedDr."),
                                QStringLiteral("doc."), QStringLiteral("prof.")});
    return tituly;
}

TKTitulyOsob& TKTitulyOsob::Za()
{
    static TKTitulyOsob tituly({QStringLiteral("Ph.D."), QStringLiteral("CSc."), QStringLiteral("DrSc."),
                                QStringLiteral("DiS."), QStringLiteral("MBA"), QStringLiteral("LL.M.")});
    return tituly;
}

QString TKTitulyOsob::Najdi(const QString& titul) const
{
    for (const QString& polozka : FSeznam)
        if (polozka.compare(titul, Qt::CaseInsensitive) == 0)
            return polozka;
    return {};
}

// "ing" is not listed, so "ing." is tried and gives "Ing."; "MBA." loses its dot and gives "MBA".
// "PhD" matches neither as typed nor as "PhD.", so it joins the list beside "Ph.D.".
QString TKTitulyOsob::Normalizuj(const QString& titul)
{
    const QString hodnota = titul.trimmed();
    if (hodnota.isEmpty())
        return hodnota;
    QString nalez = Najdi(hodnota);
    if (nalez.isEmpty())
        nalez = Najdi(hodnota.endsWith(QLatin1Char('.')) ? hodnota.chopped(1) : hodnota + QLatin1Char('.'));
    if (!nalez.isEmpty())
        return nalez;
    FSeznam << hodnota;
    return hodnota;
}

// The match is exact, case included, unlike in Najdi. The renamed title keeps its position.
void TKTitulyOsob::Nahrad(const QString& stary, const QString& novy)
{
    const qsizetype kde = FSeznam.indexOf(stary);
    if (kde >= 0)
        FSeznam[kde] = novy;
}
