/*
 * Answers program variables by section and name from a copy of the whole TGLINF table, read at the
 * first question. Later changes in the table do not show until Nacti runs again.
 */
#include "nonvisual/model/TKSnimekPromennych.h"

#include "nonvisual/framework/KCteni.h"
#include "platform/data/TField.h"

namespace {

// Character columns compare without their trailing blanks.
QString BezKoncovychMezer(const QString& text)
{
    qsizetype konec = text.size();
    while (konec > 0 && text.at(konec - 1) == QLatin1Char(' '))
        --konec;
    return text.left(konec);
}

} // namespace

QString TKSnimekPromennych::Klic(const QString& sekce, const QString& nazev)
{
    // A section holds no control character: the separator cannot be part of one.
    return BezKoncovychMezer(sekce) + QChar(0x1F) + BezKoncovychMezer(nazev);
}

QString TKSnimekPromennych::Hodnota(const QString& sekce, const QString& nazev)
{
    if (!FNacteno)
        Nacti();
    // A variable missing from the table gives an empty text, not an error.
    return FHodnoty.value(Klic(sekce, nazev));
}

void TKSnimekPromennych::Nacti()
{
    FHodnoty.clear();
    TKCteni cteni(&FSession, QStringLiteral("SELECT SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF from TGLINF"));
    TSQLQuovaDataSet& data = cteni.Data();
    for (; !data.Eof(); data.Next())
        FHodnoty.insert(Klic(data.Fields()[0]->AsString(), data.Fields()[1]->AsString()), data.Fields()[2]->AsString());
    // Set after the last row, so when the first read raises, the next Hodnota reads again.
    FNacteno = true;
}
