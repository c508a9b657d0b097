#include "visual/trees/KRadkyStruktury.h"

#include <algorithm>

namespace {

// A cursor over the text; every reader leaves it after what it read.
class TCteni {
public:
    TCteni(QStringView text, std::deque<QString>& kopie) : FText(text), FKopie(kopie) {}

    bool Konec()
    {
        Mezery();
        return FPoz >= FText.size();
    }
    // The next character after blanks, which is taken when it is c.
    bool Vezmi(QChar c)
    {
        Mezery();
        if (FPoz >= FText.size() || FText[FPoz] != c)
            return false;
        ++FPoz;
        return true;
    }
    // A scalar into hodnota; false at anything else.
    bool Hodnota(QStringView& hodnota)
    {
        Mezery();
        if (FPoz >= FText.size())
            return false;
        if (FText[FPoz] == u'"')
            return Retezec(hodnota);
        const qsizetype od = FPoz;
        while (FPoz < FText.size() && !JeKonecSlova(FText[FPoz]))
            ++FPoz;
        const QStringView slovo = FText.sliced(od, FPoz - od);
        hodnota = slovo == u"null" ? QStringView() : slovo;
        return hodnota.isNull() || (!slovo.isEmpty() && (slovo == u"true" || slovo == u"false" || JeCislo(slovo)));
    }

private:
    // JSON's blanks only: other spaces belong to a value.
    static bool JeMezera(QChar c) { return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t'; }
    static bool JeKonecSlova(QChar c) { return c == u',' || c == u']' || JeMezera(c); }
    static bool JeCislo(QStringView slovo)
    {
        return std::all_of(slovo.begin(), slovo.end(), [](QChar c) {
            return c.isDigit() || c == u'-' || c == u'+' || c == u'.' || c == u'e' || c == u'E';
        });
    }
    void Mezery()
    {
        while (FPoz < FText.size() && JeMezera(FText[FPoz]))
            ++FPoz;
    }
    // A string without escapes is its view into the text; one with them is
    // copied character by character from its first escape.
    bool Retezec(QStringView& hodnota)
    {
        const qsizetype od = ++FPoz;
        while (FPoz < FText.size() && FText[FPoz] != u'"' && FText[FPoz] != u'\\')
            ++FPoz;
        if (FPoz >= FText.size())
            return false;
        hodnota = FText.sliced(od, FPoz - od);
        if (FText[FPoz] == u'"') {
            ++FPoz;
            return true;
        }
        QString& kopie = FKopie.emplace_back(hodnota.toString());
        for (; FPoz < FText.size(); ++FPoz) {
            const QChar c = FText[FPoz];
            if (c == u'"') {
                ++FPoz;
                hodnota = kopie;
                return true;
            }
            if (c != u'\\') {
                kopie.append(c);
                continue;
            }
            if (++FPoz >= FText.size() || !Escape(kopie))
                return false;
        }
        return false;
    }
    // The escape whose letter is at the cursor.
    bool Escape(QString& hodnota)
    {
        switch (FText[FPoz].unicode()) {
        case u'"': hodnota.append(u'"'); return true;
        case u'\\': hodnota.append(u'\\'); return true;
        case u'/': hodnota.append(u'/'); return true;
        case u'b': hodnota.append(u'\b'); return true;
        case u'f': hodnota.append(u'\f'); return true;
        case u'n': hodnota.append(u'\n'); return true;
        case u'r': hodnota.append(u'\r'); return true;
        case u't': hodnota.append(u'\t'); return true;
        case u'u': {
            // Four hex digits, one UTF-16 unit: a pair stays two escapes.
            bool ok = false;
            const ushort kod = FPoz + 4 < FText.size() ? FText.sliced(FPoz + 1, 4).toUShort(&ok, 16) : 0;
            if (!ok)
                return false;
            hodnota.append(QChar(kod));
            FPoz += 4;
            return true;
        }
        default: return false;
        }
    }

    QStringView FText;
    std::deque<QString>& FKopie;
    qsizetype FPoz = 0;
};

bool NactiRadek(TCteni& cteni, std::vector<QStringView>& hodnoty)
{
    if (!cteni.Vezmi(u'['))
        return false;
    if (cteni.Vezmi(u']'))
        return true;
    do {
        if (!cteni.Hodnota(hodnoty.emplace_back()))
            return false;
    } while (cteni.Vezmi(u','));
    return cteni.Vezmi(u']');
}

} // namespace

bool NactiRadkyStruktury(QStringView json, std::vector<std::vector<QStringView>>& radky, std::deque<QString>& kopie)
{
    TCteni cteni(json, kopie);
    if (!cteni.Vezmi(u'['))
        return false;
    if (cteni.Vezmi(u']'))
        return cteni.Konec();
    do {
        if (!NactiRadek(cteni, radky.emplace_back())) {
            radky.pop_back();
            return false;
        }
    } while (cteni.Vezmi(u','));
    return cteni.Vezmi(u']') && cteni.Konec();
}
