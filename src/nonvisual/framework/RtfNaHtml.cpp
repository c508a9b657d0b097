#include "nonvisual/framework/RtfNaHtml.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/RtfCteni.h"

#include <QList>
#include <QMap>
#include <algorithm>
#include <array>

namespace {

// The attribute kinds in the order in which open tags are closed.
enum TDruh { dTucne, dKurziva, dPodtrzeni, dBarva, dVelikost, dFont, dOdrazka };

// Writes the lines as HTML: tags open and close as the attributes change,
// and close in the reverse order of opening.
class THtmlZapis {
public:
    explicit THtmlZapis(const QList<TRtfRadek>& radky) : FRadky(radky) {}

    QString Zapis()
    {
        const TRtfZnak* prvni = PrvniZnak();
        FBarva = prvni ? prvni->Barva : RtfRgb(0, 0, 0);
        FVelikost = prvni ? prvni->Velikost : 12;
        FZarovnani = FRadky.first().Zarovnani;
        for (int r = 0; r < FRadky.size(); ++r)
            if (!FRadky.at(r).Znaky.isEmpty()) {
                FZarovnani = FRadky.at(r).Zarovnani;
                break;
            }
        FHtml = PlnyFont() + ZnackaOdstavce(FZarovnani) + CrLf;
        int predchozi = -1;
        for (int r = 0; r < FRadky.size(); ++r) {
            for (const TRtfZnak& z : FRadky.at(r).Znaky) {
                if (predchozi >= 0 && r != predchozi)
                    NovyRadek(r);
                predchozi = r;
                Vlastnosti(z, FRadky.at(r).Odrazka);
                FHtml += Entita(z.Znak);
            }
        }
        ZavriStyly();
        if (FOdrazkaOtevrena)
            FHtml += QStringLiteral("</li>") + CrLf;
        FHtml += QStringLiteral("</p>") + CrLf;
        return NedelitelneMezery(FHtml);
    }

private:
    const TRtfZnak* PrvniZnak() const
    {
        for (const TRtfRadek& r : FRadky)
            if (!r.Znaky.isEmpty())
                return &r.Znaky.first();
        return nullptr;
    }

    static QString ZnackaOdstavce(TRtfZarovnani zarovnani)
    {
        switch (zarovnani) {
        case rzLeft: return QStringLiteral("<p align=\"left\">");
        case rzRight: return QStringLiteral("<p align=\"right\">");
        case rzCenter: return QStringLiteral("<p align=\"center\">");
        default: return {};
        }
    }

    static QString Hex(int n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper(); }

    QString PlnyFont() const
    {
        return QStringLiteral("<font face=\"") + FFont + QStringLiteral("\" style=\"font-size: ")
            + QString::number(FVelikost) + QStringLiteral("pt\" color=\"#") + Hex(RtfCervena(FBarva))
            + Hex(RtfZelena(FBarva)) + Hex(RtfModra(FBarva)) + QStringLiteral("\">");
    }

    void Dopredu(TDruh druh)
    {
        FPoradi.erase(std::find(FPoradi.begin(), FPoradi.end(), druh));
        FPoradi.insert(FPoradi.begin(), druh);
    }

    void Dozadu(TDruh druh)
    {
        FPoradi.erase(std::find(FPoradi.begin(), FPoradi.end(), druh));
        FPoradi.push_back(druh);
    }

    bool& Stav(TDruh druh) { return druh == dTucne ? FTucne : druh == dKurziva ? FKurziva : FPodtrzeni; }

    static QString Znacka(TDruh druh, bool otevrit)
    {
        static const char* const jmena[] = {"b", "i", "u"};
        return (otevrit ? QStringLiteral("<") : QStringLiteral("</")) + QLatin1String(jmena[druh]) + QLatin1Char('>');
    }

    void Prepni(TDruh druh, bool zapnuto)
    {
        if (Stav(druh) == zapnuto)
            return;
        Stav(druh) = zapnuto;
        FHtml += Znacka(druh, zapnuto);
        Dopredu(druh);
    }

    void ZavriStyly()
    {
        const std::vector<TDruh> poradi = FPoradi;
        for (TDruh druh : poradi)
            if (druh <= dPodtrzeni)
                Prepni(druh, false);
    }

    void NovyRadek(int r)
    {
        const TRtfRadek& radek = FRadky.at(r);
        if (radek.Zarovnani != FZarovnani) {
            FZarovnani = radek.Zarovnani;
            FHtml += QStringLiteral("</p>") + CrLf + ZnackaOdstavce(FZarovnani);
        }
        if (FOdrazkaOtevrena) {
            FHtml += QStringLiteral("</li>") + CrLf;
            FOdrazkaOtevrena = false;
            Dozadu(dOdrazka);
            if (!radek.Odrazka) {
                ZavriStyly();
                FHtml += QStringLiteral("<br>");
            }
        } else if (!FRadky.at(r - 1).Znaky.isEmpty()) {
            FHtml += QStringLiteral("<br>");
        } else {
            ZavriStyly();
            FHtml += QStringLiteral("</p>") + CrLf + ZnackaOdstavce(FZarovnani);
        }
    }

    void Vlastnosti(const TRtfZnak& z, bool odrazka)
    {
        const std::vector<TDruh> poradi = FPoradi;
        for (TDruh druh : poradi) {
            switch (druh) {
            case dTucne: Prepni(dTucne, z.Tucne); break;
            case dKurziva: Prepni(dKurziva, z.Kurziva); break;
            case dPodtrzeni: Prepni(dPodtrzeni, z.Podtrzeni); break;
            case dBarva:
                if (z.Barva != FBarva) {
                    FBarva = z.Barva;
                    FHtml += QStringLiteral("</font>") + CrLf + PlnyFont();
                    Dopredu(dBarva);
                }
                break;
            case dVelikost:
                if (z.Velikost != FVelikost) {
                    FVelikost = z.Velikost;
                    ZmenaFontu(dVelikost);
                }
                break;
            case dFont:
                if (z.Font.left(31) != FFont) {
                    FFont = z.Font.left(31);
                    ZmenaFontu(dFont);
                }
                break;
            case dOdrazka:
                if (odrazka != FOdrazkaOtevrena) {
                    FOdrazkaOtevrena = odrazka;
                    FHtml += odrazka ? QStringLiteral("<li>") : QStringLiteral("</li>") + CrLf;
                    if (odrazka)
                        Dopredu(dOdrazka);
                    else
                        Dozadu(dOdrazka);
                }
                break;
            }
        }
    }

    void ZmenaFontu(TDruh druh)
    {
        FHtml += QStringLiteral("</font>") + CrLf + QStringLiteral("<font face=\"") + FFont
            + QStringLiteral("\" style=\"font-size: ") + QString::number(FVelikost) + QStringLiteral("pt\">");
        Dopredu(druh);
    }

    static QString Entita(QChar c)
    {
        switch (c.unicode()) {
        // An ampersand of the text must not start an entity of the page.
        case '&': return QStringLiteral("&amp;");
        case '"': return QStringLiteral("&quot;");
        case '<': return QStringLiteral("&lt;");
        case '>': return QStringLiteral("&gt;");
        case 0xE4: return QStringLiteral("&auml;");
        case 0xC4: return QStringLiteral("&Auml;");
        case 0xF6: return QStringLiteral("&ouml;");
        case 0xD6: return QStringLiteral("&Ouml;");
        case 0xFC: return QStringLiteral("&uuml;");
        case 0xDC: return QStringLiteral("&Uuml;");
        case 0xDF: return QStringLiteral("&szlig;");
        default: return QString(c);
        }
    }

    // Runs of two or more spaces become as many non-breaking spaces, in
    // pieces of at most 100; a single space left over stays a space.
    static QString NedelitelneMezery(const QString& html)
    {
        QString vysledek;
        vysledek.reserve(html.size());
        for (qsizetype i = 0; i < html.size();) {
            if (html.at(i) != QLatin1Char(' ')) {
                vysledek += html.at(i++);
                continue;
            }
            qsizetype delka = 0;
            while (i + delka < html.size() && html.at(i + delka) == QLatin1Char(' '))
                ++delka;
            i += delka;
            const qsizetype zbytek = delka % 100;
            vysledek += QStringLiteral("&nbsp;").repeated(delka - (zbytek == 1 ? 1 : 0));
            if (zbytek == 1)
                vysledek += QLatin1Char(' ');
        }
        return vysledek;
    }

    const QList<TRtfRadek>& FRadky;
    QString FHtml;
    std::vector<TDruh> FPoradi{dTucne, dKurziva, dPodtrzeni, dBarva, dVelikost, dFont, dOdrazka};
    bool FTucne = false;
    bool FKurziva = false;
    bool FPodtrzeni = false;
    TRtfBarva FBarva = 0;
    int FVelikost = 12;
    QString FFont;
    TRtfZarovnani FZarovnani = rzLeft;
    bool FOdrazkaOtevrena = false;
};

} // namespace

QString RtfNaHtml(const QByteArray& rtf, bool celyDokument)
{
    const QList<TRtfRadek> radky = CtiRtf(rtf);
    QString html = THtmlZapis(radky).Zapis();
    if (!celyDokument)
        return html;
    return QStringLiteral("<html>") + CrLf + QStringLiteral("<head></head>") + CrLf
        + QStringLiteral("<body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#FF0000\" alink=\"#FF0000\" "
                         "vlink=\"#FF0000\">")
        + html + QStringLiteral("</body></html>");
}
