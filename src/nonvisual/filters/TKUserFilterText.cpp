/*
 * Converts a user-built filter between its rows and the lines of an SQL condition. VytvorText
 * writes the lines, with values formatted by HodnotaSQL for the column's type. NactiText reads
 * them back through RozeberRadek, RozeberPodm and HodnotaZTextu, so writer and reader have to
 * agree on brackets, operators and literals. BezpecnaPodminka runs both in turn: it parses a text,
 * checks its columns and writes the condition anew. The column types come from FTyp.
 */
#include "nonvisual/filters/TKUserFilterText.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QString And = QStringLiteral("AND");
const QString Or = QStringLiteral("OR");

// Only ASCII letters, digits and underscores pass, with no digit at the start. Empty text, spaces,
// quotes and brackets are refused.
bool JeJmenoSloupce(const QString& text)
{
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return jmeno.match(text).hasMatch();
}

// An inner quote is doubled so that it does not end the literal: a"b becomes "a""b". HodnotaZTextu
// undoes this.
QString UvozovkySeZdvojenim(const QString& text)
{
    QString vnitrek = text;
    vnitrek.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + vnitrek + QLatin1Char('"');
}

// A date as the user types it (day.month.year) or as ISO text.
QDate CtiDatum(const QString& text)
{
    // "5.3.2024" and "2024-03-05" give the same date; text fitting neither form gives an invalid
    // QDate, which callers have to check.
    for (const char* format : {"d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate datum = QDate::fromString(text, QString::fromLatin1(format));
        if (datum.isValid())
            return datum;
    }
    return QDate();
}

} // namespace

const QStringList& TKUserFilterText::Operatory()
{
    static const QStringList operatory = {QStringLiteral(".=."), QStringLiteral("<="), QStringLiteral(">="),
                                          QStringLiteral("<>"),  QStringLiteral(".="), QStringLiteral("="),
                                          QStringLiteral("<"),   QStringLiteral(">")};
    return operatory;
}

bool TKUserFilterText::HodnotaSQL(TTypSloupce typ, const QString& hodnota, QString& sql, QString* chyba) const
{
    const QString text = hodnota.trimmed();
    const auto odmitni = [&](const QString& duvod) {
        if (chyba)
            *chyba = duvod;
        return false;
    };
    // Strings come first and use the untrimmed value, so their outer spaces survive and a
    // placeholder typed into a string column becomes an ordinary quoted text.
    if (typ == TTypSloupce::Retezec) {
        sql = UvozovkySeZdvojenim(hodnota);
        return true;
    }
    // The placeholder goes out unquoted before the type is looked at, so it passes for a column of
    // unknown type as well.
    if (text == Otaznik()) {
        sql = text;
        return true;
    }
    switch (typ) {
    case TTypSloupce::Cislo: {
        bool ok = false;
        // A decimal comma is accepted: "1,5" is read as 1.5. Text with both separators, such as
        // "1,234.5", turns into "1.234.5" and is refused.
        const double cislo = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return odmitni(QStringLiteral("Hodnota \"%1\" není číslo.").arg(hodnota));
        // Seventeen significant digits are enough to read back exactly the same double.
        sql = QString::number(cislo, 'g', 17);
        return true;
    }
    case TTypSloupce::Datum: {
        const QDate datum = CtiDatum(text);
        if (!datum.isValid())
            return odmitni(QStringLiteral("Hodnota \"%1\" není datum (den.měsíc.rok).").arg(hodnota));
        sql = QStringLiteral("DATE'%1'").arg(datum.toString(Qt::ISODate));
        return true;
    }
    case TTypSloupce::Logicky: {
        const QString maly = text.toLower();
        if (maly == QStringLiteral("true") || maly == QStringLiteral("1") || maly == QStringLiteral("ano"))
            sql = QStringLiteral("true");
        else if (maly == QStringLiteral("false") || maly == QStringLiteral("0") || maly == QStringLiteral("ne"))
            sql = QStringLiteral("false");
        else
            return odmitni(QStringLiteral("Hodnota \"%1\" není logická hodnota (ano, ne).").arg(hodnota));
        return true;
    }
    default:
        return odmitni(QStringLiteral("Sloupec neznámého typu."));
    }
}

QStringList TKUserFilterText::VytvorText(const TKUserFilterPodminka& podminka, QStringList* chyby) const
{
    // Rows whose value does not fit are left out first, so that the group
    // ends stay where the written rows put them.
    struct TPsany {
        const TKUserFilterRadek* Radek;
        QString Hodnota;
        int Skupina;
    };
    std::vector<TPsany> psane;
    int skupina = -1;
    for (const TKUserFilterRadek& r : podminka.Radky) {
        // The first row opens group 0 even without the flag. Groups are numbered before any row is
        // left out, so the number still fits RelaceSkupin when a whole group disappears.
        if (r.ZacatekSkupiny || skupina < 0)
            ++skupina;
        // A row whose column was never chosen says nothing.
        if (r.Sloupec.isEmpty())
            continue;
        QString sql;
        QString chyba;
        if (!Operatory().contains(r.Operator))
            chyba = QStringLiteral("Neznámý operátor \"%1\".").arg(r.Operator);
        if (chyba.isEmpty() && HodnotaSQL(FTyp(r.Sloupec), r.Hodnota, sql, &chyba))
            psane.push_back({&r, sql, skupina});
        else if (chyby)
            *chyby << QStringLiteral("%1: %2").arg(r.Sloupec, chyba);
    }
    QStringList radky;
    for (size_t i = 0; i < psane.size(); ++i) {
        const TPsany& p = psane[i];
        // The group's ends are found among the written rows only. A = 1 OR B = 2 in one group,
        // then AND and a group with C = 3, gives "( ( A = 1 ) OR", "  ( B = 2 ) ) AND" and "( ( C
        // = 3 ) ) ".
        const bool prvni = i == 0 || psane[i - 1].Skupina != p.Skupina;
        const bool posledni = i + 1 == psane.size() || psane[i + 1].Skupina != p.Skupina;
        QString radek = prvni ? QStringLiteral("( ") : QStringLiteral("  ");
        radek += QStringLiteral("( %1 %2 %3").arg(p.Radek->Sloupec, p.Radek->Operator, p.Hodnota);
        if (!posledni) {
            radek += QStringLiteral(" ) ") + (p.Radek->Relace == Or ? Or : And);
        } else {
            radek += QStringLiteral(" ) ) ");
            if (i + 1 < psane.size()) {
                const size_t g = size_t(p.Skupina);
                // A relation that is missing from RelaceSkupin, or is not OR, is written as AND.
                // Nothing follows the last group.
                radek += g < podminka.RelaceSkupin.size() && podminka.RelaceSkupin[g] == Or ? Or : And;
            }
        }
        radky << radek;
    }
    return radky;
}

bool TKUserFilterText::RozeberRadek(QString radek, TKUserFilterRadek& vysledek, QStringList* varovani) const
{
    const auto varuj = [&](const QString& text) {
        if (varovani)
            *varovani << text;
        return false;
    };
    radek = radek.trimmed();
    if (!radek.startsWith(QLatin1Char('(')))
        return varuj(QStringLiteral("Chybný začátek"));
    radek = radek.mid(1).trimmed();
    // A second bracket marks the first row of a group, matching the "( ( " VytvorText writes
    // there; later rows have just one.
    vysledek.ZacatekSkupiny = radek.startsWith(QLatin1Char('('));
    if (vysledek.ZacatekSkupiny)
        radek = radek.mid(1);
    vysledek.Relace = QStringLiteral("END");
    // The relation is cut off the end before the brackets are. "( ( CENA <= 5 ) AND" leaves "CENA
    // <= 5 )" and then "CENA <= 5". A row with no relation keeps "END".
    if (radek.right(3).toUpper() == And) {
        vysledek.Relace = And;
        radek.chop(3);
    } else if (radek.right(2).toUpper() == Or) {
        vysledek.Relace = Or;
        radek.chop(2);
    }
    radek = radek.trimmed();
    if (!radek.endsWith(QLatin1Char(')')))
        return varuj(QStringLiteral("Chybný konec"));
    radek.chop(1);
    radek = radek.trimmed();
    // The last row of a group also closes the group, so it has a second bracket to remove.
    if (radek.endsWith(QLatin1Char(')')))
        radek.chop(1);
    return RozeberPodm(radek.trimmed(), vysledek, varovani);
}

bool TKUserFilterText::RozeberPodm(const QString& text, TKUserFilterRadek& vysledek, QStringList* varovani) const
{
    // The operator that ends the column: the earliest one in the text, the
    // longest of those starting there, so that "<=" is one operator and an
    // operator inside a string value is not taken for it.
    int pozice = -1;
    QString oper;
    for (const QString& o : Operatory()) {
        const int i = text.indexOf(o);
        // In NAZEV .=. "a" both ".=." and ".=" start at position 6 and "=" at 7, so ".=." wins by
        // length. The order of Operatory does not matter.
        if (i >= 0 && (pozice < 0 || i < pozice || (i == pozice && o.size() > oper.size()))) {
            pozice = i;
            oper = o;
        }
    }
    const QString sloupec = pozice < 0 ? QString() : text.left(pozice).trimmed();
    bool prijat = pozice >= 0;
    if (prijat && sloupec.contains(QLatin1Char(' '))) {
        if (varovani)
            *varovani << QStringLiteral("Chybné jméno proměnné (fieldu)");
        prijat = false;
    }
    if (!prijat) {
        if (varovani)
            *varovani << QStringLiteral("RozeberPodm() - chybná podmínka\r") + text;
        return false;
    }
    vysledek.Sloupec = sloupec;
    vysledek.Operator = oper;
    vysledek.Hodnota = HodnotaZTextu(FTyp(sloupec), text.mid(pozice + oper.size()).trimmed());
    return true;
}

QString TKUserFilterText::HodnotaZTextu(TTypSloupce typ, const QString& text) const
{
    if (typ == TTypSloupce::Retezec) {
        // The first and last characters are taken as the enclosing quotes; a text shorter than two
        // characters gives an empty value.
        QString vnitrek = text.size() >= 2 ? text.mid(1, text.size() - 2) : QString();
        return vnitrek.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    if (typ == TTypSloupce::Datum) {
        static const QRegularExpression literal(QStringLiteral("^DATE\\s*'(\\d{4}-\\d{2}-\\d{2})'$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto shoda = literal.match(text);
        // DATE'2024-03-05' comes back as 5.3.2024. A literal with an impossible date, such as
        // DATE'2024-02-30', is returned unchanged, and HodnotaSQL then refuses it.
        const QDate datum = shoda.hasMatch() ? QDate::fromString(shoda.captured(1), Qt::ISODate) : QDate();
        if (datum.isValid())
            return datum.toString(QStringLiteral("d.M.yyyy"));
    }
    return text;
}

TKUserFilterPodminka TKUserFilterText::NactiText(const QStringList& radky, QStringList* varovani) const
{
    TKUserFilterPodminka podminka;
    for (const QString& text : radky) {
        TKUserFilterRadek radek;
        if (!RozeberRadek(text, radek, varovani))
            continue;
        // The first accepted row has to open a group, even if the row that did so was skipped as
        // unreadable.
        if (podminka.Radky.empty())
            radek.ZacatekSkupiny = true;
        podminka.Radky.push_back(radek);
    }
    // A group's relation is the one its last row ends with.
    for (size_t i = 0; i < podminka.Radky.size(); ++i) {
        const bool posledni = i + 1 == podminka.Radky.size() || podminka.Radky[i + 1].ZacatekSkupiny;
        // "END" on the final row is stored as AND, so each group has an entry and the index equals
        // the group's number.
        if (posledni)
            podminka.RelaceSkupin.push_back(podminka.Radky[i].Relace == Or ? Or : And);
    }
    return podminka;
}

QString TKUserFilterText::BezpecnaPodminka(const QString& text, QStringList* chyby) const
{
    QStringList varovani;
    const QStringList radky = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    QStringList neprazdne;
    for (const QString& r : radky)
        if (!r.trimmed().isEmpty())
            neprazdne << r;
    const TKUserFilterPodminka podminka = NactiText(neprazdne, &varovani);
    for (const TKUserFilterRadek& r : podminka.Radky) {
        // Parsing rejects only names with a space inside, so the name's form and its known type
        // are checked here before it is written into SQL.
        if (!JeJmenoSloupce(r.Sloupec) || FTyp(r.Sloupec) == TTypSloupce::Neznamy)
            varovani << QStringLiteral("Neznámý sloupec \"%1\".").arg(r.Sloupec);
        else if (FTyp(r.Sloupec) != TTypSloupce::Retezec && r.Hodnota.trimmed() == Otaznik())
            varovani << QStringLiteral("Hodnota sloupce \"%1\" není vyplněna.").arg(r.Sloupec);
    }
    // All or nothing: one warning from reading, checking or writing empties the whole result,
    // because dropping a single row would change what the condition selects. An empty input also
    // gives an empty text, so callers tell the two apart by chyby.
    const QStringList vysledek = varovani.isEmpty() ? VytvorText(podminka, &varovani) : QStringList();
    if (!varovani.isEmpty()) {
        if (chyby)
            *chyby << varovani;
        return QString();
    }
    return vysledek.join(QLatin1Char('\n'));
}
