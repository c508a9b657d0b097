#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// How a column's values are written into a condition.
enum class TTypSloupce { Neznamy, Retezec, Cislo, Datum, Logicky };

// One row of a user filter: column, operator, the value as the user typed
// it (a string without its quotes, a date as day.month.year) and the
// relation to the next row ("AND", "OR", "END" or "GR").
struct TKUserFilterRadek {
    QString Sloupec;
    QString Operator = QStringLiteral("=");
    QString Hodnota;
    QString Relace = QStringLiteral("END");
    // The row opens a group (the first row always does).
    bool ZacatekSkupiny = false;

    bool operator==(const TKUserFilterRadek&) const = default;
};

// The rows of a user filter and the relations between its groups (one per
// group, "AND" or "OR"; the last group's is not written).
struct TKUserFilterPodminka {
    std::vector<TKUserFilterRadek> Radky;
    std::vector<QString> RelaceSkupin;

    bool operator==(const TKUserFilterPodminka&) const = default;
};

// The text form of a user filter: one line per row, a group in an extra
// pair of parentheses, values written by their column's type. Callers store
// the text and use it as a filter condition, so everything read back is
// checked: the column a plain name, the operator one of the list, the value
// of the column's type.
class TKUserFilterText {
public:
    using TTypPodleJmena = std::function<TTypSloupce(const QString& sloupec)>;

    explicit TKUserFilterText(TTypPodleJmena typ) : FTyp(std::move(typ)) {}

    // The operators in the order a line is searched for them.
    static const QStringList& Operatory();
    // The value placeholder of a parameter prompt.
    static QString Otaznik() { return QStringLiteral("?"); }

    // The lines of the rows; a row without a column is left out, and so is
    // one whose value does not fit its column, told in chyby.
    QStringList VytvorText(const TKUserFilterPodminka& podminka, QStringList* chyby = nullptr) const;
    // The rows of the lines; each line that cannot be read is told in
    // varovani (the editor's warnings) and skipped, the others are read.
    // A group's relation is the relation its last row ends with.
    TKUserFilterPodminka NactiText(const QStringList& radky, QStringList* varovani = nullptr) const;

    // A stored text as a condition to apply: the rows read back and written
    // again, so that only checked columns, operators and values reach the
    // server. Empty, with the reasons in chyby, when any line or value is
    // refused or a column is unknown.
    QString BezpecnaPodminka(const QString& text, QStringList* chyby) const;

    // A value typed for a column in the form the text holds, or the reason
    // it does not fit.
    bool HodnotaSQL(TTypSloupce typ, const QString& hodnota, QString& sql, QString* chyba) const;

private:
    bool RozeberRadek(QString radek, TKUserFilterRadek& vysledek, QStringList* varovani) const;
    bool RozeberPodm(const QString& text, TKUserFilterRadek& vysledek, QStringList* varovani) const;
    QString HodnotaZTextu(TTypSloupce typ, const QString& text) const;

    TTypPodleJmena FTyp;
};
