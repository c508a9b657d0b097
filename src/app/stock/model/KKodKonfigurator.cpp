#include "app/stock/model/KKodKonfigurator.h"

namespace KKodKonfigurator {

namespace {

// Positions count from 1 as the code's description does.
void Zapis(QString& kod, int pozice, const QString& hodnota, int delka)
{
    if (hodnota.isEmpty())
        return;
    const QString cast = (hodnota + QString(delka, u'?')).left(delka);
    if (kod.size() < pozice - 1 + delka)
        kod = kod.leftJustified(pozice - 1 + delka, u' ');
    kod.replace(pozice - 1, delka, cast);
}

QString Cast(const QString& kod, int pozice, int delka)
{
    return kod.mid(pozice - 1, delka).trimmed();
}

} // namespace

QString Sloz(const QString& kod, const TVolby& v, bool kratka)
{
    QString k = kod.leftJustified(20, u' ');
    Zapis(k, 1, v.Oblast, 1);
    Zapis(k, 2, v.Tvar, 4);
    Zapis(k, 6, v.Barva, 1);
    Zapis(k, 7, QStringLiteral("-"), 1);
    Zapis(k, 8, v.Material, 1);
    Zapis(k, 9, v.Topologie, 2);
    Zapis(k, 11, v.Lem, 1);
    Zapis(k, 12, QStringLiteral("-"), 1);
    Zapis(k, 13, v.Logo, 2);
    Zapis(k, 15, v.FixacniPrvky ? QStringLiteral("F") : QStringLiteral("N"), 1);
    const QString varianta = v.Varianta.trimmed().left(2);
    if (kratka) {
        if (varianta.isEmpty())
            return k.left(15);
        Zapis(k, 16, QStringLiteral("-") + varianta, 3);
        return k.left(18);
    }
    Zapis(k, 16, v.Lase, 1);
    Zapis(k, 17, QStringLiteral("-"), 1);
    Zapis(k, 18, v.Folie, 1);
    if (varianta.isEmpty())
        return k.left(18);
    Zapis(k, 19, varianta, 2);
    return k.left(20);
}

QString Doplnene(const QString& kod, bool kratka, bool lzeMenit)
{
    QString k = kod;
    const int delka = kratka ? 15 : 18;
    if (lzeMenit && k.trimmed().size() < delka)
        k = k.trimmed().leftJustified(delka, u'?');
    for (int pozice : {7, 12})
        Zapis(k, pozice, QStringLiteral("-"), 1);
    if (!kratka && k.size() >= 17)
        Zapis(k, 17, QStringLiteral("-"), 1);
    return k;
}

TVolby Rozloz(const QString& kod, bool kratka)
{
    TVolby v;
    v.Oblast = Cast(kod, 1, 1);
    v.Tvar = Cast(kod, 2, 4);
    v.Barva = Cast(kod, 6, 1);
    v.Material = Cast(kod, 8, 1);
    v.Topologie = Cast(kod, 9, 2);
    v.Lem = Cast(kod, 11, 1);
    v.Logo = Cast(kod, 13, 2);
    v.FixacniPrvky = Cast(kod, 15, 1) == QLatin1String("F");
    if (kratka) {
        v.Varianta = Cast(kod, 17, 2);
    } else {
        v.Lase = Cast(kod, 16, 1);
        v.Folie = Cast(kod, 18, 1);
        v.Varianta = Cast(kod, 19, 2);
    }
    return v;
}

QString Chyba(const QString& kod, const QStringList& oblasti)
{
    const QString oblast = Cast(kod, 1, 1);
    if (oblasti.contains(oblast))
        return {};
    return QStringLiteral("Kód \"%1\" nepatří do žádné oblasti výroby (%2).").arg(kod.trimmed(), oblasti.join(QStringLiteral(", ")));
}

} // namespace KKodKonfigurator
