#include "nonvisual/framework/RtfNaHtml.h"

#include "nonvisual/framework/KKodoveStranky.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

#include <QList>
#include <QMap>
#include <algorithm>
#include <array>

namespace {

// A colour as 0xRRGGBB.
using TBarva = quint32;

constexpr TBarva Rgb(int r, int g, int b)
{
    return (quint32(r & 0xFF) << 16) | (quint32(g & 0xFF) << 8) | quint32(b & 0xFF);
}
constexpr int Cervena(TBarva c) { return int((c >> 16) & 0xFF); }
constexpr int Zelena(TBarva c) { return int((c >> 8) & 0xFF); }
constexpr int Modra(TBarva c) { return int(c & 0xFF); }

const QString CrLf = QStringLiteral("\r\n");

enum TZarovnani { zaLeft, zaRight, zaCenter, zaJustify };

struct TVlastnostiZnaku {
    bool Tucne = false;
    bool Kurziva = false;
    bool Podtrzeni = false;
    int Barva = 0; // index into the colour table; 0 is the automatic colour
    int Velikost = 24; // half-points, as the format counts
    int Font = 0;
};

struct TZnak {
    QChar Znak;
    bool Tucne, Kurziva, Podtrzeni;
    TBarva Barva;
    int Velikost; // points
    QString Font;
};

struct TRadek {
    QList<TZnak> Znaky;
    TZarovnani Zarovnani = zaLeft;
    bool Odrazka = false;
};

struct TFont {
    QString Nazev;
    QByteArray KodovaStranka;
};

// The state that a group of the format keeps and restores at its end.
struct TStavSkupiny {
    TVlastnostiZnaku Znak;
    int PreskocitZaUnicode = 1;
    bool Preskocit = false;
    enum { Text, TabulkaFontu, TabulkaBarev } Cil = Text;
};

// Reads the format into lines of characters with their attributes, as a
// rich-edit control without word wrap shows them.
class TRtfCteni {
public:
    explicit TRtfCteni(const QByteArray& rtf) : FRtf(rtf) { FRadky.append(TRadek()); }

    QList<TRadek> Cti()
    {
        while (FPos < FRtf.size()) {
            const char c = FRtf.at(FPos++);
            if (c == '{') {
                FZasobnik.append(FStav);
                continue;
            }
            if (c == '}') {
                KonecSkupiny();
            } else if (c == '\\') {
                RidiciSlovo();
            } else if (c != '\r' && c != '\n') {
                Text(QByteArray(1, c));
            }
        }
        UzavriRadek(false);
        return FRadky;
    }

private:
    void KonecSkupiny()
    {
        if (FStav.Cil == TStavSkupiny::TabulkaFontu && !FNazevFontu.isEmpty())
            UlozFont();
        if (!FZasobnik.isEmpty())
            FStav = FZasobnik.takeLast();
    }

    void RidiciSlovo()
    {
        if (FPos >= FRtf.size())
            return;
        const char c = FRtf.at(FPos);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++FPos;
            RidiciSymbol(c);
            return;
        }
        QByteArray slovo;
        while (FPos < FRtf.size() && std::isalpha(static_cast<unsigned char>(FRtf.at(FPos))))
            slovo.append(FRtf.at(FPos++));
        QByteArray cislo;
        if (FPos < FRtf.size() && FRtf.at(FPos) == '-')
            cislo.append(FRtf.at(FPos++));
        while (FPos < FRtf.size() && std::isdigit(static_cast<unsigned char>(FRtf.at(FPos))))
            cislo.append(FRtf.at(FPos++));
        if (FPos < FRtf.size() && FRtf.at(FPos) == ' ')
            ++FPos;
        const bool maCislo = !cislo.isEmpty() && cislo != "-";
        Slovo(slovo, maCislo ? cislo.toInt() : -1, maCislo);
    }

    void RidiciSymbol(char c)
    {
        switch (c) {
        case '\'': {
            const QByteArray hex = FRtf.mid(FPos, 2);
            FPos += 2;
            Text(QByteArray(1, char(hex.toInt(nullptr, 16))));
            return;
        }
        case '*': FStav.Preskocit = true; return;
        case '~': Znak(QChar(0xA0)); return;
        case '_': Znak(QChar(0x2011)); return;
        case '\r': case '\n': UzavriRadek(true); return;
        case '\\': case '{': case '}': Text(QByteArray(1, c)); return;
        default: return; // optional hyphen and the like
        }
    }

    void Slovo(const QByteArray& s, int n, bool maCislo)
    {
        TVlastnostiZnaku& z = FStav.Znak;
        const bool zapnout = !maCislo || n != 0;
        if (s == "fonttbl") FStav.Cil = TStavSkupiny::TabulkaFontu;
        else if (s == "colortbl") { FStav.Cil = TStavSkupiny::TabulkaBarev; FBarvy.clear(); FBarva = {}; }
        else if (s == "stylesheet" || s == "info" || s == "pict" || s == "header" || s == "footer"
                 || s == "pntext" || s == "listtext" || s == "object" || s == "fldinst" || s == "themedata")
            FStav.Preskocit = true;
        else if (s == "pnlvlblt" || (s == "ls" && maCislo)) FOdrazka = true;
        else if (s == "pard") { FZarovnani = zaLeft; FOdrazka = false; }
        else if (s == "par") UzavriRadek(true);
        else if (s == "line") UzavriRadek(true);
        else if (s == "tab") Znak(QLatin1Char('\t'));
        else if (s == "ql") FZarovnani = zaLeft;
        else if (s == "qr") FZarovnani = zaRight;
        else if (s == "qc") FZarovnani = zaCenter;
        else if (s == "qj") FZarovnani = zaJustify;
        else if (s == "b") z.Tucne = zapnout;
        else if (s == "i") z.Kurziva = zapnout;
        else if (s == "ul") z.Podtrzeni = zapnout;
        else if (s == "ulnone") z.Podtrzeni = false;
        else if (s == "plain") z = TVlastnostiZnaku{false, false, false, 0, 24, FVychoziFont};
        else if (s == "cf" && maCislo) z.Barva = n;
        else if (s == "fs" && maCislo) z.Velikost = n;
        else if (s == "deff" && maCislo) { FVychoziFont = n; z.Font = n; }
        else if (s == "ansicpg" && maCislo) FKodovaStranka = "CP" + QByteArray::number(n);
        else if (s == "uc" && maCislo) FStav.PreskocitZaUnicode = n;
        else if (s == "u" && maCislo) { Znak(QChar(char16_t(n < 0 ? n + 65536 : n))); FPreskocitZnaku = FStav.PreskocitZaUnicode; }
        else if (s == "f" && maCislo) {
            if (FStav.Cil == TStavSkupiny::TabulkaFontu) { FCisloFontu = n; FNazevFontu.clear(); FStrankaFontu.clear(); }
            else z.Font = n;
        }
        else if (s == "fcharset" && maCislo && FStav.Cil == TStavSkupiny::TabulkaFontu) FStrankaFontu = StrankaZnakoveSady(n);
        else if (FStav.Cil == TStavSkupiny::TabulkaBarev && maCislo) Slozka(s, n);
    }

    static QByteArray StrankaZnakoveSady(int sada)
    {
        for (int stranka = 1250; stranka <= 1258; ++stranka)
            if (DejCharsetKodoveStranky(QString::number(stranka)) == sada)
                return "CP" + QByteArray::number(stranka);
        return {};
    }

    void Slozka(const QByteArray& s, int n)
    {
        if (s == "red") FBarva[0] = n;
        else if (s == "green") FBarva[1] = n;
        else if (s == "blue") FBarva[2] = n;
    }

    // One byte of text; the bytes standing in for a Unicode character are dropped.
    void Text(const QByteArray& bajty)
    {
        if (FPreskocitZnaku > 0) {
            --FPreskocitZnaku;
            return;
        }
        if (FStav.Preskocit)
            return;
        if (FStav.Cil == TStavSkupiny::TabulkaFontu) {
            FNazevFontu += bajty;
            if (FNazevFontu.endsWith(';'))
                UlozFont();
            return;
        }
        if (FStav.Cil == TStavSkupiny::TabulkaBarev) {
            if (bajty == ";") {
                FBarvy.append(Rgb(FBarva[0], FBarva[1], FBarva[2]));
                FBarva = {};
            }
            return;
        }
        const QString text = quint8(bajty.at(0)) < 0x80 ? QString::fromLatin1(bajty) : Dekoduj(bajty);
        for (QChar c : text)
            Znak(c);
    }

    // A code page the system does not know reads as the document default,
    // so no text is lost to a damaged or foreign header.
    QString Dekoduj(const QByteArray& bajty) const
    {
        try {
            return DecodeCharset(bajty, StrankaTextu());
        } catch (const EConvertError&) {
            return DecodeCharset(bajty, VychoziStranka);
        }
    }

    QByteArray StrankaTextu() const
    {
        const auto font = FFonty.constFind(FStav.Znak.Font);
        if (font != FFonty.constEnd() && !font->KodovaStranka.isEmpty())
            return font->KodovaStranka;
        return FKodovaStranka;
    }

    void UlozFont()
    {
        QByteArray nazev = FNazevFontu;
        if (nazev.endsWith(';'))
            nazev.chop(1);
        FFonty[FCisloFontu] = TFont{QString::fromLatin1(nazev.trimmed()), FStrankaFontu};
        FNazevFontu.clear();
    }

    void Znak(QChar c)
    {
        if (FStav.Preskocit || FStav.Cil != TStavSkupiny::Text)
            return;
        const TVlastnostiZnaku& z = FStav.Znak;
        const TBarva barva = z.Barva > 0 && z.Barva < FBarvy.size() ? FBarvy.at(z.Barva) : Rgb(0, 0, 0);
        FRadky.last().Znaky.append(TZnak{c, z.Tucne, z.Kurziva, z.Podtrzeni, barva, z.Velikost / 2,
                                         FFonty.value(z.Font).Nazev});
    }

    // Ends the current line with the paragraph's present attributes.
    void UzavriRadek(bool dalsi)
    {
        if (FStav.Preskocit || FStav.Cil != TStavSkupiny::Text)
            return;
        FRadky.last().Zarovnani = FZarovnani;
        FRadky.last().Odrazka = FOdrazka;
        if (dalsi)
            FRadky.append(TRadek());
    }

    QByteArray FRtf;
    qsizetype FPos = 0;
    TStavSkupiny FStav;
    QList<TStavSkupiny> FZasobnik;
    int FPreskocitZnaku = 0;
    static constexpr const char* VychoziStranka = "CP1252";
    QByteArray FKodovaStranka = VychoziStranka;
    QMap<int, TFont> FFonty;
    int FCisloFontu = 0;
    QByteArray FNazevFontu;
    QByteArray FStrankaFontu;
    int FVychoziFont = 0;
    QList<TBarva> FBarvy;
    std::array<int, 3> FBarva{};
    TZarovnani FZarovnani = zaLeft;
    bool FOdrazka = false;
    QList<TRadek> FRadky;
};

// The attribute kinds in the order in which open tags are closed.
enum TDruh { dTucne, dKurziva, dPodtrzeni, dBarva, dVelikost, dFont, dOdrazka };

// Writes the lines as HTML: tags open and close as the attributes change,
// and close in the reverse order of opening.
class THtmlZapis {
public:
    explicit THtmlZapis(const QList<TRadek>& radky) : FRadky(radky) {}

    QString Zapis()
    {
        const TZnak* prvni = PrvniZnak();
        FBarva = prvni ? prvni->Barva : Rgb(0, 0, 0);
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
            for (const TZnak& z : FRadky.at(r).Znaky) {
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
    const TZnak* PrvniZnak() const
    {
        for (const TRadek& r : FRadky)
            if (!r.Znaky.isEmpty())
                return &r.Znaky.first();
        return nullptr;
    }

    static QString ZnackaOdstavce(TZarovnani zarovnani)
    {
        switch (zarovnani) {
        case zaLeft: return QStringLiteral("<p align=\"left\">");
        case zaRight: return QStringLiteral("<p align=\"right\">");
        case zaCenter: return QStringLiteral("<p align=\"center\">");
        default: return {};
        }
    }

    static QString Hex(int n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper(); }

    QString PlnyFont() const
    {
        return QStringLiteral("<font face=\"") + FFont + QStringLiteral("\" style=\"font-size: ")
            + QString::number(FVelikost) + QStringLiteral("pt\" color=\"#") + Hex(Cervena(FBarva))
            + Hex(Zelena(FBarva)) + Hex(Modra(FBarva)) + QStringLiteral("\">");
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
        const TRadek& radek = FRadky.at(r);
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

    void Vlastnosti(const TZnak& z, bool odrazka)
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

    const QList<TRadek>& FRadky;
    QString FHtml;
    std::vector<TDruh> FPoradi{dTucne, dKurziva, dPodtrzeni, dBarva, dVelikost, dFont, dOdrazka};
    bool FTucne = false;
    bool FKurziva = false;
    bool FPodtrzeni = false;
    TBarva FBarva = 0;
    int FVelikost = 12;
    QString FFont;
    TZarovnani FZarovnani = zaLeft;
    bool FOdrazkaOtevrena = false;
};

} // namespace

QString RtfNaHtml(const QByteArray& rtf, bool celyDokument)
{
    const QList<TRadek> radky = TRtfCteni(rtf).Cti();
    QString html = THtmlZapis(radky).Zapis();
    if (!celyDokument)
        return html;
    return QStringLiteral("<html>") + CrLf + QStringLiteral("<head></head>") + CrLf
        + QStringLiteral("<body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#FF0000\" alink=\"#FF0000\" "
                         "vlink=\"#FF0000\">")
        + html + QStringLiteral("</body></html>");
}
