#include "app/mail/KPravidlaZasilky.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

const TKodovaStrankaMailu KodoveStrankyMailu[9] = {
    {1250, "Čeština"},    {1251, "Ruština"},        {1252, "Angličtina"},
    {1253, "Řečtina"},    {1254, "Turečtina"},      {1255, "Hebrejština"},
    {1256, "Arabské jazyky"}, {1257, "Baltské jazyky"}, {1258, "Vietnamština"}};

TPravidlaZasilky TPravidlaZasilky::Dej(QChar zdroj, bool koncept, bool edituje, bool topAdmin, int stavOdesilani)
{
    TPravidlaZasilky p;
    const bool zde = zdroj == u'K';
    p.KonceptoveVolby = edituje && koncept && zde;
    p.SlepaKopie = edituje && koncept;
    p.Detail = koncept || zdroj == u'F';
    p.VychoziCharset = edituje && zdroj == u'I';
    p.ZmenaKodovani = zdroj == u'I';
    p.ResetKodovani = !edituje && zdroj == u'I';
    p.ProhlasitOdeslanou = topAdmin && zde && stavOdesilani > 0;
    p.SmazatPrilohyPoOdeslani = zde;
    p.Editace = edituje;
    return p;
}

QChar EfektivniFormatTela(const QString& ulozeny, QChar zdroj, bool htmlPovoleno)
{
    const QChar pismeno = ulozeny.isEmpty() ? QChar(u'R') : ulozeny.at(0).toUpper();
    const QChar format = (pismeno == u'H' || pismeno == u'T') ? pismeno : QChar(u'R');
    return format == u'H' && zdroj == u'I' && !htmlPovoleno ? QChar(u'P') : format;
}

QString TextOkamzikuZasilky(TDateTime okamzik, TDateTime ted)
{
    static const char* const Dny[] = {"po", "út", "st", "čt", "pá", "so", "ne"};
    const QDateTime cas = ToQDateTime(okamzik);
    const double vzdalenost = std::fabs(okamzik - ted);
    if (vzdalenost > 90)
        return cas.toString(QStringLiteral("dd.MM.yyyy"));
    if (vzdalenost > 14)
        return cas.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    return QString::fromUtf8(Dny[cas.date().dayOfWeek() - 1]) + u' ' + cas.toString(QStringLiteral("dd.MM.yy hh:mm"));
}

int IndexOdesilatele(const QStringList& hodnoty, int novy, int predchozi)
{
    if (novy < 0 || novy >= hodnoty.size())
        return -1;
    if (hodnoty[novy] != QLatin1String("."))
        return novy;
    const int krok = novy > predchozi ? 1 : -1;
    const int dalsi = novy + krok;
    if (dalsi >= 0 && dalsi < hodnoty.size() && hodnoty[dalsi] != QLatin1String("."))
        return dalsi;
    return predchozi >= 0 && predchozi < hodnoty.size() ? predchozi : -1;
}

QString HlavickaCitace(const QString& odesilatel, const QString& okamzik)
{
    return QStringLiteral(">>> Původní mail od %1 dne %2 <<<").arg(odesilatel, okamzik);
}

QString CitovanyText(const QString& hlavicka, const QString& puvodni)
{
    return QStringLiteral("\r\n") + hlavicka + QStringLiteral("\r\n\r\n") + puvodni;
}

QString CitovaneHtml(const QString& hlavicka, const QString& puvodni)
{
    return QStringLiteral("<br><div style=\"font-weight:bold;\">") + hlavicka.toHtmlEscaped()
           + QStringLiteral("</div><br>") + puvodni;
}

QString ZpravaProblemuAdresatu(const QStringList& zmenene, int prazdnych)
{
    if (zmenene.isEmpty() && prazdnych == 0)
        return QString();
    const QString odsazeni = QStringLiteral("    ");
    QString text = QStringLiteral("V seznamu adresátů se naskytly problémy:\r\n");
    if (!zmenene.isEmpty()) {
        text += QStringLiteral("\r\n  - některé el. adresy neodpovídají skutečnému stavu v datech");
        for (const QString& radek : zmenene)
            text += QStringLiteral("\r\n") + odsazeni + radek;
    }
    if (prazdnych > 0)
        text += QStringLiteral("\r\n  - seznam obsahuje prázdné adresy\r\n") + odsazeni
                + QStringLiteral("počet je %1").arg(prazdnych);
    return text + QStringLiteral("\r\n\r\nProveďte opravy adres.");
}
