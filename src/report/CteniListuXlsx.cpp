/*
 * Reads a sheet's XML from memory one tag per call, without building a tree. Dalsi moves FP to the
 * next "<", passes over what is not a tag and hands a tag to Znacka, which sets the name and the
 * attribute range that Jmeno and Atribut then serve. Name and range are views into the caller's
 * bytes, so those bytes must outlive the reader, and they describe the last tag until Dalsi is
 * called again. Text gathers in FText from Sbirej(true) to Sbirej(false). Damage met by Dalsi ends
 * in Chyba, with the reason in Duvod.
 */
#include "report/CteniListuXlsx.h"

#include <cstring>

namespace {

bool JeMezera(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The prefix ends at the last colon: "x:row" has it at index 1 and yields "row"; a name without a
// colon comes back whole.
QByteArrayView BezPredpony(QByteArrayView jmeno)
{
    const qsizetype dvojtecka = jmeno.lastIndexOf(':');
    return dvojtecka < 0 ? jmeno : jmeno.sliced(dvojtecka + 1);
}

const char* Najdi(const char* od, const char* po, char znak)
{
    return static_cast<const char*>(std::memchr(od, znak, size_t(po - od)));
}

} // namespace

TCteniListuXlsx::TCteniListuXlsx(QByteArrayView xml)
    : FP(xml.data())
    , FKonec(xml.data() + xml.size())
{
}

// Switching off keeps FText, so the caller can still read it. Text runs on across tags until the
// next Sbirej(true) clears it.
void TCteniListuXlsx::Sbirej(bool ano)
{
    FSbirej = ano;
    if (ano)
        FText.clear();
}

TCteniListuXlsx::TUzel TCteniListuXlsx::Chyba(const QString& duvod)
{
    FDuvod = duvod;
    // The rest of the input is dropped, so a caller has to stop at the first Chyba; a further call
    // finds no tag and can report something else.
    FP = FKonec;
    return TUzel::Chyba;
}

// The text with its entities resolved; false (the reason kept) on a bad one.
bool TCteniListuXlsx::PridejText(const char* od, const char* po, QByteArray& cil)
{
    while (od < po) {
        const char* amp = Najdi(od, po, '&');
        cil.append(od, (amp ? amp : po) - od);
        if (!amp)
            return true;
        const char* strednik = Najdi(amp, po, ';');
        // The limit keeps a stray "&" from pairing with a semicolon far away. Even "&#x10FFFF;"
        // has its semicolon just 9 bytes after the "&".
        if (!strednik || strednik - amp > 12) {
            FDuvod = QStringLiteral("neukončený odkaz na znak");
            return false;
        }
        const QByteArrayView jmeno(amp + 1, strednik - amp - 1);
        if (jmeno == "lt")
            cil += '<';
        else if (jmeno == "gt")
            cil += '>';
        else if (jmeno == "amp")
            cil += '&';
        else if (jmeno == "quot")
            cil += '"';
        else if (jmeno == "apos")
            cil += '\'';
        else {
            bool ok = false;
            const uint kod = jmeno.startsWith("#x") ? jmeno.sliced(2).toUInt(&ok, 16)
                             : jmeno.startsWith('#') ? jmeno.sliced(1).toUInt(&ok, 10)
                                                     : 0;
            // An unknown name leaves ok false. Zero, surrogates and numbers above 0x10FFFF are
            // refused because they stand for no character; "&#x10D;" gives 269 and is appended as
            // two UTF-8 bytes.
            if (!ok || kod == 0 || kod > 0x10FFFF || (kod >= 0xD800 && kod < 0xE000)) {
                FDuvod = QStringLiteral("neznámý odkaz na znak &%1;").arg(QString::fromUtf8(jmeno));
                return false;
            }
            const char32_t znak = kod;
            cil += QString::fromUcs4(&znak, 1).toUtf8();
        }
        od = strednik + 1;
    }
    return true;
}

bool TCteniListuXlsx::Preskoc(const char* konec)
{
    const qsizetype i = QByteArrayView(FP, FKonec - FP).indexOf(konec);
    if (i < 0)
        return false;
    FP += i + qsizetype(std::strlen(konec));
    return true;
}

TCteniListuXlsx::TUzel TCteniListuXlsx::Dalsi()
{
    for (;;) {
        const char* zacatek = Najdi(FP, FKonec, '<');
        // Runs before the tag is looked at, so pieces of text split by a comment or CDATA join in
        // document order.
        if (FSbirej && !PridejText(FP, zacatek ? zacatek : FKonec, FText))
            return Chyba(FDuvod);
        if (!zacatek) {
            FP = FKonec;
            // A good end needs a root element seen and each opened element closed.
            if (!FKoren || !FOtevrene.empty())
                return Chyba(QStringLiteral("dokument nečekaně končí"));
            return TUzel::KonecDokumentu;
        }
        FP = zacatek + 1;
        const QByteArrayView zbytek(FP, FKonec - FP);
        if (zbytek.startsWith('?')) {
            if (!Preskoc("?>"))
                return Chyba(QStringLiteral("neukončená instrukce"));
        } else if (zbytek.startsWith("!--")) {
            if (!Preskoc("-->"))
                return Chyba(QStringLiteral("neukončená poznámka"));
        } else if (zbytek.startsWith("![CDATA[")) {
            // Offsets count from the "!": in "![CDATA[ab]]>" the end is found at 10, so 10 - 8 = 2
            // bytes are text and FP moves by 13.
            const qsizetype konec = zbytek.indexOf("]]>");
            if (konec < 0)
                return Chyba(QStringLiteral("neukončená sekce CDATA"));
            if (FSbirej)
                FText.append(FP + 8, konec - 8);
            FP += konec + 3;
        } else if (zbytek.startsWith('!')) {
            // The plain "!" is tested last: a comment or CDATA may contain ">", which would end
            // this skip too early.
            if (!Preskoc(">"))
                return Chyba(QStringLiteral("neukončená deklarace"));
        } else
            return Znacka();
    }
}

// A tag after its "<": its name, its attributes (to the ">" outside their
// quoted values) and whether it opens, closes or is empty.
TCteniListuXlsx::TUzel TCteniListuXlsx::Znacka()
{
    const bool konec = FP < FKonec && *FP == '/';
    if (konec)
        ++FP;
    const char* jmeno = FP;
    while (FP < FKonec && !JeMezera(*FP) && *FP != '>' && *FP != '/')
        ++FP;
    if (FP == jmeno || FP >= FKonec)
        return Chyba(QStringLiteral("poškozená značka"));
    const QByteArrayView cele(jmeno, FP - jmeno);
    const char* atributy = FP;
    char uvozovka = 0;
    while (FP < FKonec && (uvozovka || *FP != '>')) {
        // Inside a value just the quote that opened it closes it, so the other quote and ">" are
        // ordinary characters there.
        if (uvozovka ? *FP == uvozovka : (*FP == '"' || *FP == '\''))
            uvozovka = uvozovka ? 0 : *FP;
        ++FP;
    }
    if (FP >= FKonec)
        return Chyba(QStringLiteral("neukončená značka <%1").arg(QString::fromUtf8(cele)));
    // For "<c/>" the name stops at the slash, which is then the byte before ">"; it is cut from
    // the attributes. In a="/" the byte before ">" is the quote, so the tag stays open.
    const bool prazdny = !konec && FP > atributy && FP[-1] == '/';
    FAtributy = QByteArrayView(atributy, FP - atributy - (prazdny ? 1 : 0));
    ++FP;
    FJmeno = BezPredpony(cele);
    if (konec) {
        // Compared with the prefix included, unlike the name Jmeno gives.
        if (FOtevrene.empty() || FOtevrene.back() != cele)
            return Chyba(QStringLiteral("značka </%1> neuzavírá otevřenou").arg(QString::fromUtf8(cele)));
        FOtevrene.pop_back();
        return TUzel::Konec;
    }
    if (FKoren && FOtevrene.empty())
        return Chyba(QStringLiteral("za koncem dokumentu následuje značka <%1>").arg(QString::fromUtf8(cele)));
    FKoren = true;
    if (prazdny)
        return TUzel::Prazdny;
    FOtevrene.push_back(cele);
    return TUzel::Zacatek;
}

// Scans the range from its start on each call, so attributes may be asked for in any order. For s
// in r="A1" s="3" it steps over r with its value and returns 3. Names are compared whole, with any
// prefix.
QByteArray TCteniListuXlsx::Atribut(QByteArrayView jmeno)
{
    const char* p = FAtributy.data();
    const char* konec = p + FAtributy.size();
    while (p < konec) {
        while (p < konec && JeMezera(*p))
            ++p;
        const char* nazev = p;
        while (p < konec && *p != '=' && !JeMezera(*p))
            ++p;
        const QByteArrayView n(nazev, p - nazev);
        while (p < konec && (JeMezera(*p) || *p == '='))
            ++p;
        if (p >= konec)
            break;
        const char uvozovka = *p++;
        const char* hodnota = p;
        while (p < konec && *p != uvozovka)
            ++p;
        const char* konecHodnoty = p;
        ++p;
        if (n == jmeno) {
            QByteArray vysledek;
            return PridejText(hodnota, konecHodnoty, vysledek) ? vysledek : QByteArray();
        }
    }
    return QByteArray();
}
