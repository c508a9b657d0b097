/*
 * Composes SQL texts for searching by words, by content and by a list's column; nothing is run
 * here. The two list searches clear their output first, so an empty text tells the caller that
 * there is no condition to join. DejSQLHledaniSlov splits the pattern, drops unusable parts and
 * lets TDotazSlova write one sub-select for each part left. The index named in a sub-select and
 * its conditions both follow from the mode, the class code and podleId, so they have to be changed
 * together.
 */
#include "nonvisual/framework/KHledaniSQL.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QStringList>

namespace {

constexpr quint8 RezimObsah = 1;
constexpr quint8 RezimCastiSlov = 3;
constexpr int MaxCasti = 5;
const QString Radek = QStringLiteral("\r\n");

QString Trida(const QString& kodTridy)
{
    return kodTridy.isEmpty() ? QStringLiteral("OB") : kodTridy;
}

QString Alias(const QString& alias)
{
    return alias.isEmpty() ? QStringLiteral("ID_WORDS") : alias;
}

// For beginnings of words the index follows the length of the class code: a code of four
// characters takes IDX_TR4_CAST_TEXT_WORDS, and Podvyber then compares the first four characters
// of TRIDA_WORDS. Lengths other than 2, 4 and 6 take the index for eight.
QString Index(const QString& trida, quint8 rezim, bool podleId)
{
    if (rezim != RezimCastiSlov)
        return podleId ? QStringLiteral("IDX_ID_TEXT_WORDS") : QStringLiteral("IDX_TEXT_TRIDA_WORDS");
    if (podleId)
        return QStringLiteral("IDX_ID_CAST_TEXT_WORDS");
    if (trida == QLatin1String("OB"))
        return QStringLiteral("IDX_CAST_TEXT_WORDS");
    switch (trida.size()) {
    case 2:
        return QStringLiteral("IDX_CAST_TEXT_WORDS");
    case 4:
        return QStringLiteral("IDX_TR4_CAST_TEXT_WORDS");
    case 6:
        return QStringLiteral("IDX_TR6_CAST_TEXT_WORDS");
    default:
        return QStringLiteral("IDX_TR8_CAST_TEXT_WORDS");
    }
}

// Holds what the sub-selects of one search share, so that they differ in the word only.
struct TDotazSlova {
    QString Trida;
    QString Alias;
    QString Index;
    quint8 Rezim;
    bool PodleId;

    QString Podvyber(const QString& slovo) const
    {
        const QString zacatek = QStringLiteral(" as ") + Alias + QStringLiteral(" from TWORDS index ") + Index
                                + QStringLiteral(" where ");
        if (Rezim == RezimCastiSlov) {
            // Several words of one object can begin with the same part, which would repeat its ID;
            // DISTINCT keeps one.
            const QString vyber = QStringLiteral("SELECT DISTINCT ID_WORDS") + zacatek;
            if (Trida == QLatin1String("OB") || PodleId)
                return vyber + QStringLiteral("TEXT_WORDS .= ") + QuotedSQLStr(slovo);
            // The comparison uses eight characters of the code at most, and the substring length
            // is taken from what is left after the cut.
            const QString kod = Trida.left(8);
            return vyber + QStringLiteral("SubString(TRIDA_WORDS from 1 for %1) = ").arg(kod.size())
                   + QuotedSQLStr(kod) + QStringLiteral(" and TEXT_WORDS .= ") + QuotedSQLStr(slovo);
        }
        const QString vyber = QStringLiteral("SELECT ID_WORDS") + zacatek + QStringLiteral("TEXT_WORDS = ")
                              + QuotedSQLStr(slovo);
        return PodleId ? vyber : vyber + QStringLiteral(" and TRIDA_WORDS .= ") + QuotedSQLStr(Trida);
    }
};

// Parts at blanks; a part in double quotes keeps its blanks, not its quotes.
QStringList RozdelVzorek(const QString& vzorek)
{
    // For example, the pattern: novy "velky dum" gives the two parts novy and velky dum. Two
    // blanks in a row give an empty part, which the caller skips, and a quote left open takes the
    // rest of the pattern into one part.
    QStringList casti;
    QString cast;
    bool vUvozovkach = false;
    for (const QChar znak : vzorek.trimmed()) {
        if (znak == QLatin1Char('"')) {
            vUvozovkach = !vUvozovkach;
        } else if (znak == QLatin1Char(' ') && !vUvozovkach) {
            casti.append(cast);
            cast.clear();
        } else {
            cast.append(znak);
        }
    }
    // The last part has no blank after it, so it is added here.
    casti.append(cast);
    return casti;
}

QString Varovani(int minimum, const QStringList& odebrane, bool prilisMnoho, const QStringList& casti)
{
    QString text;
    if (!odebrane.isEmpty())
        text += QStringLiteral("Ve vzorku pro hledání je nejméně jedna část kratší, než %1 znaky.").arg(minimum)
                + Radek + QStringLiteral("Nebude použito: ") + odebrane.join(QLatin1Char(' ')) + QLatin1Char(' ')
                + Radek + Radek;
    if (prilisMnoho)
        text += QStringLiteral("Počet vzorků více než 5 nelze zpracovat.") + Radek
                + QStringLiteral("Bude použito pouze prvních 5") + Radek + Radek;
    return text + QStringLiteral("Výsledek zřejmě nebude odpovídat vaší představě.") + Radek + Radek
           + QStringLiteral("Pro hledání budou použity pouze následující dílčí vzorky : ") + Radek
           + casti.join(Radek);
}

void Upozorni(const QString& text)
{
    // Without a current user the warning is dropped and the search goes on.
    if (TKBaseUser* uzivatel = DejUzivatele())
        uzivatel->MsgError(text, QString(), 0, kve_0, QString());
}

} // namespace

void DejSQLHledaniSlov(const QString& kodTridy, const QString& vzorekZadany, quint8 rezim, const QString& alias,
    bool potichu, bool podleId, QString& sql)
{
    sql.clear();
    if (rezim == RezimObsah || vzorekZadany.isEmpty())
        return;
    // The server keeps the words in lower case.
    const QString vzorek = vzorekZadany.toLower();
    const QString trida = Trida(kodTridy);
    const TDotazSlova dotaz{trida, Alias(alias), Index(trida, rezim, podleId), rezim, podleId};
    // A single word is searched as it is, without the split, the length check or a warning.
    // Beginnings of words always take the longer way.
    if (!vzorek.contains(QLatin1Char(' ')) && rezim != RezimCastiSlov) {
        sql = dotaz.Podvyber(vzorek);
        return;
    }
    // Parts need two characters for beginnings of words and three otherwise.
    const int minimum = rezim == RezimCastiSlov ? 2 : 3;
    QStringList casti;
    QStringList odebrane;
    const QStringList vsechny = RozdelVzorek(vzorek);
    for (const QString& cast : vsechny) {
        const QString slovo = cast.trimmed();
        if (slovo.size() < minimum) {
            // Empty parts come from repeated blanks, so they are not reported as left out.
            if (!slovo.isEmpty())
                odebrane.append(slovo);
        } else {
            casti.append(slovo);
        }
    }
    const bool prilisMnoho = casti.size() > MaxCasti;
    if (prilisMnoho)
        casti = casti.mid(0, MaxCasti);
    // The warning comes before the test for no parts, so the user learns why nothing was searched
    // when every part was too short.
    if (!potichu && (!odebrane.isEmpty() || prilisMnoho))
        Upozorni(Varovani(minimum, odebrane, prilisMnoho, casti));
    if (casti.isEmpty())
        return;
    QStringList podvybery;
    for (const QString& slovo : casti)
        podvybery.append(QLatin1Char('(') + dotaz.Podvyber(slovo) + QStringLiteral(") "));
    // The intersection leaves objects that match every part.
    sql = QStringLiteral("SELECT * from ") + podvybery.join(QStringLiteral(" intersect "));
}

void DejSQLHledaniObsahu(const QString& kodTridy, const QString& vzorek, quint8 rezim, const QString& alias,
    QString& sql)
{
    sql.clear();
    if (rezim > RezimObsah)
        return;
    const TKBaseGlobInfo* glob = DejGlobInfo();
    // Trimming comes first; with a leading blank the first section taken below would be empty.
    const QString vycisteny = vzorek.trimmed();
    if ((glob && glob->FulltxtRefrOnline() == QLatin1Char('X')) || vycisteny.isEmpty())
        return;
    QString slovo = vycisteny;
    if (vycisteny.contains(QLatin1Char(' '))) {
        slovo = vycisteny.section(QLatin1Char(' '), 0, 0);
        Upozorni(QStringLiteral("Ve vzorku pro hledání v obsahu je více než jedno slovo.\r\nPoužito bude pouze první "
                                "slovo: \"%1\"")
                     .arg(slovo));
    }
    sql = QStringLiteral("SELECT ID_OBJCT as ") + Alias(alias) + QStringLiteral(" from TOBJCT where TRIDA_OBJCT .= ")
          + QuotedSQLStr(Trida(kodTridy)) + QStringLiteral(" and Fulltext ( \"\", ID_OBJCT,  ") + QuotedSQLStr(slovo)
          + QStringLiteral(" )");
}

// The typed word gives two alternatives. TWORDS is compared with its lower-case form, while
// Fulltext gets it as typed. A text with a blank skips TWORDS and leaves only the Fulltext call.
QString PodminkaSlovaVyhledavace(const QString& slovo)
{
    const QString obsah = QStringLiteral("Fulltext(\"\", ID_OBJCT, ") + QuotedSQLStr(slovo) + u')';
    if (slovo.contains(QLatin1Char(' ')))
        return obsah;
    return QStringLiteral("(EXISTS (SELECT * FROM TWORDS WHERE ID_WORDS = ID_OBJCT AND TEXT_WORDS = ")
           + QuotedSQLStr(slovo.toLower()) + QStringLiteral(") OR ") + obsah + u')';
}

// The value stays the parameter :Hodnota, which the caller must bind. The operator is put in as it
// stands, so it must bring its own blanks.
QString PodminkaHledaniVeSloupci(const TPodminkaSloupce& p)
{
    const QString hodnota = QStringLiteral(":Hodnota");
    const QString f = QuotedSQLIdent(p.Pole);
    const QString& o = p.Operator;
    // With case ignored, kinds 1 and 2 have no branch of their own and the column's own text is
    // compared.
    if (p.BezVelikosti) {
        if (p.Druh == 6)
            return QStringLiteral("Dej_Nazev_Tridy(") + f + QStringLiteral(" )") + o + hodnota;
        // Only whether Collation is filled in matters here; its name does not enter the text.
        // Without it the column is first cast to char(254) with the collation CSSTRING.
        if (!p.Collation.isEmpty())
            return QStringLiteral("Upper(") + f + u')' + o + QStringLiteral("Upper(") + hodnota + u')';
        return QStringLiteral("Upper( cast(") + f + QStringLiteral(" as char(254) collate CSSTRING ) )") + o
            + QStringLiteral("Upper(") + hodnota + u')';
    }
    if (p.Druh == 1)
        return QStringLiteral("(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = ") + f + QStringLiteral(" )") + o
            + hodnota;
    // A number is matched by its beginning, whatever operator was given.
    if (p.Druh == 2)
        return QStringLiteral("(SELECT CISLO_OBJCT from TOBJCT where ID_OBJCT = ") + f + QStringLiteral(" ) .= ")
            + hodnota;
    return f + o + hodnota;
}
