/*
 * Finds the words of a text and checks them with Hunspell over one installed dictionary.
 * SlovnikJazyka gives the dictionary name that the TKPravopis constructor turns into file paths,
 * and SlovaKKontrole gives the positions of words fit for JeSpravne and Navrhy. Words reach
 * Hunspell through Kodovat in the dictionary's own character set, which the constructor reads
 * once, and suggestions are decoded from the same set.
 */
#include "visual/controls/KPravopis.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/CodePage.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <hunspell.h>

namespace {

bool JePismeno(QChar znak)
{
    // Counting combining marks keeps a word whole when its accents are stored as separate
    // characters, such as "c" followed by U+030C.
    return znak.isLetter() || znak.category() == QChar::Mark_NonSpacing;
}

// A joiner keeps a word whole when letters stand on both of its sides.
bool JeSpojka(QChar znak)
{
    return znak == u'-' || znak == u'\'' || znak == QChar(0x2019);
}

// A blank-separated run that is an address, not words: e-mail, a web
// address with a scheme or "www.".
bool JeAdresa(QStringView usek)
{
    return usek.contains(u'@') || usek.contains(QLatin1String("://"))
           || usek.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

} // namespace

std::vector<TKSlovoTextu> SlovaKKontrole(const QString& text, int od)
{
    std::vector<TKSlovoTextu> slova;
    const int n = int(text.size());
    // A negative start means the beginning, and one past the end gives no words. A start inside a
    // word yields the rest of that word.
    int i = qMax(0, od);
    while (i < n) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        int konecUseku = i;
        while (konecUseku < n && !text.at(konecUseku).isSpace())
            ++konecUseku;
        const QStringView usek = QStringView(text).mid(i, konecUseku - i);
        // An address drops its whole blank-separated run, with any brackets or commas attached to
        // it.
        if (!JeAdresa(usek)) {
            int j = i;
            while (j < konecUseku) {
                if (!JePismeno(text.at(j)) && !text.at(j).isDigit()) {
                    ++j;
                    continue;
                }
                // In "(česko-slovenský)," the word starts at 1 and the hyphen is taken because a
                // letter follows, so the result is {1, 15}. In "česko-" the hyphen has no letter
                // after it and stays outside the word.
                int k = j;
                bool cislice = false;
                while (k < konecUseku
                       && (JePismeno(text.at(k)) || text.at(k).isDigit()
                           || (JeSpojka(text.at(k)) && k + 1 < konecUseku && JePismeno(text.at(k + 1))
                               && k > j))) {
                    cislice = cislice || text.at(k).isDigit();
                    ++k;
                }
                // One digit drops the whole run: "B2B" and "3-fázový" give nothing.
                if (!cislice)
                    slova.push_back({j, k - j});
                j = k;
            }
        }
        i = konecUseku;
    }
    return slova;
}

QString SlovnikJazyka(int idJazyka)
{
    switch (idJazyka) {
    case 0x0405: return QStringLiteral("cs_CZ");
    case 0x041B: return QStringLiteral("sk_SK");
    case 0x0409: return QStringLiteral("en_US");
    case 0x0809: return QStringLiteral("en_GB");
    case 0x0407: return QStringLiteral("de_DE");
    // The constructor of TKPravopis answers an empty name with its exception.
    default: return QString();
    }
}

QString TKPravopis::SystemovaSlozka()
{
    return QStringLiteral("/usr/share/hunspell");
}

TKPravopis::TKPravopis(const QString& slovnik, const QString& slozka)
{
    const QString zaklad = (slozka.isEmpty() ? SystemovaSlozka() : slozka) + u'/' + slovnik;
    const QString aff = zaklad + QLatin1String(".aff");
    const QString dic = zaklad + QLatin1String(".dic");
    // Both files are needed and are looked for before Hunspell starts, so a missing one ends in
    // the message. For "cs_CZ" and no folder they are /usr/share/hunspell/cs_CZ.aff and cs_CZ.dic.
    if (slovnik.isEmpty() || !QFileInfo::exists(aff) || !QFileInfo::exists(dic))
        throw ExceptLumravia(
            QStringLiteral("Nemáte nainstalovanou požadovanou jazykovou mutaci slovníku pro kontrolu pravopisu!\r\n"
                           "Nainstalujte si slovník %1 a poté opakovaně proveďte kontrolu pravopisu.")
                .arg(slovnik.isEmpty() ? QStringLiteral("tohoto jazyka") : slovnik));
    FHunspell.reset(Hunspell_create(aff.toLocal8Bit().constData(), dic.toLocal8Bit().constData()));
    // Needs the handle created above. The QByteArray holds its own copy of the name, and Kodovat
    // and Navrhy depend on it.
    FKodovani = QByteArray(Hunspell_get_dic_encoding(FHunspell.get()));
}

std::string TKPravopis::Kodovat(const QString& slovo) const
{
    return FKodovani.compare("UTF-8", Qt::CaseInsensitive) == 0 ? slovo.toStdString()
                                                                 : EncodeCharset(slovo, FKodovani).toStdString();
}

TKPravopis::~TKPravopis() = default;

void TKPravopis::TZrus::operator()(Hunhandle* hunspell) const
{
    Hunspell_destroy(hunspell);
}

bool TKPravopis::JeSpravne(const QString& slovo) const
{
    // The whole word goes first, so a hyphenated word that the dictionary knows passes without its
    // parts being tried.
    if (Hunspell_spell(FHunspell.get(), Kodovat(slovo).c_str()))
        return true;
    // A hyphenated word ("česko-slovenský") is right when each part is.
    if (!slovo.contains(u'-'))
        return false;
    // Empty parts from a leading, trailing or doubled hyphen are skipped; one wrong part makes the
    // whole word wrong.
    for (const QString& cast : slovo.split(u'-', Qt::SkipEmptyParts))
        if (!Hunspell_spell(FHunspell.get(), Kodovat(cast).c_str()))
            return false;
    return true;
}

QStringList TKPravopis::Navrhy(const QString& slovo) const
{
    QStringList navrhy;
    char** seznam = nullptr;
    const int pocet = Hunspell_suggest(FHunspell.get(), &seznam, Kodovat(slovo).c_str());
    // The list belongs to Hunspell and must go back to it with its count. The guard does so on
    // every way out, even if decoding throws, and the QStrings are copies that outlive it.
    const auto uvolni = qScopeGuard([&] { Hunspell_free_list(FHunspell.get(), &seznam, pocet); });
    for (int i = 0; i < pocet; ++i)
        navrhy.append(FKodovani.compare("UTF-8", Qt::CaseInsensitive) == 0 ? QString::fromUtf8(seznam[i])
                                                                           : DecodeCharset(QByteArray(seznam[i]), FKodovani));
    return navrhy;
}
