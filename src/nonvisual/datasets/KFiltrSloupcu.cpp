/*
 * Turns a list of column conditions into one condition text for the server. SestavFiltrSloupcu
 * takes them in order, Podminka finds the field and checks the comparison, and Literal writes the
 * value in the form the field's type needs. Whatever does not fit raises ExceptLumravia through
 * ChybaFiltru, so a partial text is never returned.
 */
#include "nonvisual/datasets/KFiltrSloupcu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace {

bool JeCiselne(TFieldType typ)
{
    switch (typ) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
    case TFieldType::ftFMTBcd:
        return true;
    default:
        return false;
    }
}

bool JeDatum(TFieldType typ)
{
    return typ == TFieldType::ftDate || typ == TFieldType::ftDateTime || typ == TFieldType::ftTimeStamp;
}

[[noreturn]] void ChybaFiltru(const QString& text)
{
    throw ExceptLumravia(text);
}

// A number as the server reads it; a decimal comma is taken too.
QString CiselnyLiteral(const QString& hodnota, const QString& pole)
{
    // Digits with one optional separator pass, so "1 000" and "1e3" are refused while " -3,5 "
    // becomes -3.5.
    static const QRegularExpression cislo(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    const QString text = hodnota.trimmed();
    if (!cislo.match(text).hasMatch())
        ChybaFiltru(QStringLiteral("Hodnota \"%1\" sloupce %2 není číslo.").arg(hodnota, pole));
    QString vysledek = text;
    return vysledek.replace(QLatin1Char(','), QLatin1Char('.'));
}

// d.m.yyyy (or yyyy-mm-dd) as a date literal.
QString DatumovyLiteral(const QString& hodnota, const QString& pole)
{
    const QString text = hodnota.trimmed();
    QDate datum = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    if (!datum.isValid())
        datum = QDate::fromString(text, Qt::ISODate);
    if (!datum.isValid())
        ChybaFiltru(QStringLiteral("Hodnota \"%1\" sloupce %2 není datum.").arg(hodnota, pole));
    // The literal is rebuilt from the parsed year, month and day, so the typed text itself does
    // not get into the condition.
    return SQLDatumCas(0, EncodeDate(datum.year(), datum.month(), datum.day()));
}

QString Literal(const TField& field, const QString& hodnota)
{
    if (JeCiselne(field.DataType()))
        return CiselnyLiteral(hodnota, field.FieldName());
    if (JeDatum(field.DataType()))
        return DatumovyLiteral(hodnota, field.FieldName());
    return QuotedSQLStr(hodnota);
}

QString Podminka(const TDataSet& dataSet, const TKPodminkaSloupce& p)
{
    static const QStringList srovnani = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">="),
                                         QStringLiteral("LIKE")};
    const TField* field = dataSet.FindField(p.Pole);
    if (!field)
        ChybaFiltru(QStringLiteral("Seznam nemá sloupec %1.").arg(p.Pole));
    const QString op = p.Operator.trimmed().toUpper();
    // The null tests return before the value is looked at, so Hodnota may hold anything here.
    if (op == QLatin1String("IS NULL") || op == QLatin1String("IS NOT NULL"))
        return field->FieldName() + QLatin1Char(' ') + op;
    // The comparison goes into the text unquoted, so only the listed ones may pass.
    if (!srovnani.contains(op))
        ChybaFiltru(QStringLiteral("Porovnání \"%1\" nelze použít.").arg(p.Operator));
    // A pattern such as 12% would fail as a number or a date, so the user is told about the column
    // instead.
    if (op == QLatin1String("LIKE") && (JeCiselne(field->DataType()) || JeDatum(field->DataType())))
        ChybaFiltru(QStringLiteral("Sloupec %1 nelze porovnat podle vzoru.").arg(field->FieldName()));
    return field->FieldName() + QLatin1Char(' ') + op + QLatin1Char(' ') + Literal(*field, p.Hodnota);
}
} // namespace

QString SestavFiltrSloupcu(const TDataSet& dataSet, const QList<TKPodminkaSloupce>& podminky)
{
    QString text;
    for (const TKPodminkaSloupce& p : podminky) {
        // Nebo of the first condition is not read. No brackets are added: A, then AND B, then OR C
        // gives "A AND B OR C", where SQL binds AND first. An empty list gives an empty text.
        if (!text.isEmpty())
            text += p.Nebo ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        text += Podminka(dataSet, p);
    }
    return text;
}
