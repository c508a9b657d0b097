/*
 * Turns a text file waiting in the data folder into a viewer request for a new mail. The bytes are
 * read, the file is deleted, and only then is the text decoded, given uniform line ends and cut
 * into parts by its markers. The parts travel as a plain value into the parameters of the request.
 * The file is the only state kept between calls.
 */
#include "app/shell/frame/KNovyMail.h"

#include "nonvisual/model/TKGlobInfo.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QFile>
#include <QStringDecoder>
// The request keeps a QPointer<QWidget>, which needs the whole class.
#include <QWidget>

namespace {

constexpr quint8 RezimNovyObjekt = 4;

struct TSekceMailu {
    const char* Zacatek;
    const char* Konec; // null: to the end of the text
    // Names the field that receives the section, so one loop over the table can fill the whole
    // mail.
    QString TNovyMail::*Cast;
};

// Each row searches the whole text by itself, and its end marker is the start marker of the next
// row. A text without "---Kopie---" therefore loses two parts: Komu has no end and Kopie no
// beginning.
const TSekceMailu SekceMailu[] = {
    {"---Komu---", "---Kopie---", &TNovyMail::Komu},
    {"---Kopie---", "---Slepa---", &TNovyMail::Kopie},
    {"---Slepa---", "---Predmet---", &TNovyMail::Slepa},
    {"---Predmet---", "---Text---", &TNovyMail::Predmet},
    {"---Text---", nullptr, &TNovyMail::Text},
};

QString VyjmiSekci(const QString& text, const TSekceMailu& sekce)
{
    const QString zacatek = QLatin1String(sekce.Zacatek);
    const qsizetype od = text.indexOf(zacatek);
    if (od < 0)
        return QString();
    const qsizetype telo = od + zacatek.size();
    // In "---Komu---X---Kopie---" the body starts at 10 and the end marker at 11, which leaves
    // "X". A missing end marker gives -1, so the test below catches it together with a marker that
    // comes too early.
    const qsizetype po = sekce.Konec ? text.indexOf(QLatin1String(sekce.Konec)) : text.size();
    if (po < telo)
        return QString();
    // Blanks, tabs and line breaks at both ends go; inner line breaks stay.
    return text.sliced(telo, po - telo).trimmed();
}

// The mail-to program writes the locale's code page, UTF-8 here; bytes that
// are not UTF-8 come from a writer of the Czech Windows code page.
QString Dekoduj(const QByteArray& bajty)
{
    // One invalid sequence sends the whole buffer through the other code page; the two decodings
    // are not mixed within a text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bajty);
    return utf8.hasError() ? Cp1250ToUnicode(bajty) : text;
}

// Every line followed by CR LF, whatever ended it in the file.
QString SpojRadky(const QString& obsah)
{
    QString text;
    // "a\nb\n" splits into "a", "b" and an empty last piece, which is dropped so that no extra
    // blank line appears. Empty content ends up as empty text.
    QStringList radky = obsah.split(QLatin1Char('\n'));
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    for (QString& radek : radky) {
        if (radek.endsWith(QLatin1Char('\r')))
            radek.chop(1);
        text += radek + QStringLiteral("\r\n");
    }
    return text;
}

void PridejParametr(TParams& params, TFieldType typ, const char* jmeno, const QString& hodnota)
{
    if (hodnota.isEmpty())
        return;
    TParam* param = params.CreateParam(typ, QLatin1String(jmeno), TParamType::ptInput);
    if (typ == TFieldType::ftMemo)
        param->SetAsMemo(hodnota);
    else
        param->SetAsString(hodnota);
}

} // namespace

TNovyMail RozdelNovyMail(const QString& text)
{
    TNovyMail mail;
    for (const TSekceMailu& sekce : SekceMailu)
        mail.*sekce.Cast = VyjmiSekci(text, sekce);
    return mail;
}

std::optional<TNovyMail> PrevezmiNovyMail(const QString& datovaSlozka)
{
    // With an empty folder the path below would become the file's name in the root directory.
    if (datovaSlozka.isEmpty())
        return std::nullopt;
    QFile soubor(datovaSlozka + (datovaSlozka.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                 + QLatin1String(SouborNovehoMailu));
    if (!soubor.exists())
        return std::nullopt;
    if (!soubor.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Soubor nového e-mailu %1 nelze přečíst: %2")
                              .arg(soubor.fileName(), soubor.errorString()));
    const QByteArray obsah = soubor.readAll();
    // readAll() reports a failure only through the error state, since a broken read just returns
    // fewer bytes. The state is taken before close(), which can reset it.
    const bool precteno = soubor.error() == QFileDevice::NoError;
    soubor.close();
    if (!precteno)
        throw EFOpenError(QStringLiteral("Soubor nového e-mailu %1 nelze přečíst: %2")
                              .arg(soubor.fileName(), soubor.errorString()));
    // Failing here returns no mail, so a file that cannot be removed does not open the same mail
    // at every call.
    if (!soubor.remove())
        throw EFOpenError(QStringLiteral("Soubor nového e-mailu %1 nelze smazat: %2")
                              .arg(soubor.fileName(), soubor.errorString()));
    return RozdelNovyMail(SpojRadky(Dekoduj(obsah)));
}

std::unique_ptr<TKZadostOprohlizec> ZadostONovyMail(const TNovyMail& mail)
{
    auto zadost = std::make_unique<TKZadostOprohlizec>();
    zadost->SetRezim(RezimNovyObjekt);
    zadost->SetKodTridy(QStringLiteral("OBKOEM"));
    TParams& params = *zadost->DejParams();
    PridejParametr(params, TFieldType::ftString, "Adresa_Komu", mail.Komu);
    PridejParametr(params, TFieldType::ftString, "Adresa_Kopie", mail.Kopie);
    PridejParametr(params, TFieldType::ftString, "Adresa_Slepa", mail.Slepa);
    PridejParametr(params, TFieldType::ftString, "NAZEV_OBJCT", mail.Predmet);
    PridejParametr(params, TFieldType::ftMemo, "TEXT_OBJCT", mail.Text);
    return zadost;
}

std::unique_ptr<TKZadostOprohlizec> PrevezmiZadostONovyMail(const TKGlobInfo& globInfo)
{
    const std::optional<TNovyMail> mail = PrevezmiNovyMail(globInfo.DatovaSlozka);
    return mail ? ZadostONovyMail(*mail) : nullptr;
}
