#include "nonvisual/framework/RtfCteni.h"

#include "nonvisual/framework/KKodoveStranky.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

#include <QMap>
#include <array>

namespace {

struct TVlastnostiZnaku {
    bool Tucne = false;
    bool Kurziva = false;
    bool Podtrzeni = false;
    int Barva = 0; // index into the colour table; 0 is the automatic colour
    int Velikost = 24; // half-points, as the format counts
    int Font = 0;
    TRtfIndex Index = riZadny;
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
    explicit TRtfCteni(const QByteArray& rtf) : FRtf(rtf) { FRadky.append(TRtfRadek()); }

    QList<TRtfRadek> Cti()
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
        else if (s == "pard") { FZarovnani = rzLeft; FOdrazka = false; }
        else if (s == "par") UzavriRadek(true);
        else if (s == "line") UzavriRadek(true);
        else if (s == "tab") Znak(QLatin1Char('\t'));
        else if (s == "ql") FZarovnani = rzLeft;
        else if (s == "qr") FZarovnani = rzRight;
        else if (s == "qc") FZarovnani = rzCenter;
        else if (s == "qj") FZarovnani = rzJustify;
        else if (s == "b") z.Tucne = zapnout;
        else if (s == "i") z.Kurziva = zapnout;
        else if (s == "ul") z.Podtrzeni = zapnout;
        else if (s == "ulnone") z.Podtrzeni = false;
        else if (s == "plain") z = TVlastnostiZnaku{false, false, false, 0, 24, FVychoziFont, riZadny};
        else if (s == "super") z.Index = riHorni;
        else if (s == "sub") z.Index = riDolni;
        else if (s == "nosupersub") z.Index = riZadny;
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
                FBarvy.append(RtfRgb(FBarva[0], FBarva[1], FBarva[2]));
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
        const TRtfBarva barva = z.Barva > 0 && z.Barva < FBarvy.size() ? FBarvy.at(z.Barva) : RtfRgb(0, 0, 0);
        FRadky.last().Znaky.append(TRtfZnak{c, z.Tucne, z.Kurziva, z.Podtrzeni, barva, z.Velikost / 2,
                                         FFonty.value(z.Font).Nazev, z.Index});
    }

    // Ends the current line with the paragraph's present attributes.
    void UzavriRadek(bool dalsi)
    {
        if (FStav.Preskocit || FStav.Cil != TStavSkupiny::Text)
            return;
        FRadky.last().Zarovnani = FZarovnani;
        FRadky.last().Odrazka = FOdrazka;
        if (dalsi)
            FRadky.append(TRtfRadek());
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
    QList<TRtfBarva> FBarvy;
    std::array<int, 3> FBarva{};
    TRtfZarovnani FZarovnani = rzLeft;
    bool FOdrazka = false;
    QList<TRtfRadek> FRadky;
};

} // namespace

QList<TRtfRadek> CtiRtf(const QByteArray& rtf)
{
    return TRtfCteni(rtf).Cti();
}
