/*
 * Finds objects in TOBJCT by an exact column value or by how their name begins. The exact search
 * builds its statement, binds the value and reads the rows here. For the incremental search only
 * the statement and its upper bounds are made; the caller binds the four range values and runs it.
 */
#include "nonvisual/datasets/KHledaniObjektu.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QRegularExpression>

QString PrikazObjektuPodle(const QString& sloupec)
{
    // VARS_PARDO is a column of TPARDO, so it is reached through that table's ids; another name
    // goes into the text as a TOBJCT column.
    const QString podminka = sloupec == QLatin1String("VARS_PARDO")
        ? QStringLiteral("ID_OBJCT IN (SELECT ID_PARDO FROM TPARDO WHERE VARS_PARDO = :<Hodnota)")
        : sloupec + QStringLiteral(" = :<Hodnota");
    return QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT WHERE ") + podminka
        + QStringLiteral(" ORDER BY ID_OBJCT");
}

std::vector<TKNalezObjektu> NajdiObjektyPodle(const QString& sloupec, const QString& hodnota)
{
    static const QRegularExpression cislice(QStringLiteral("^[0-9]{1,18}$"));
    const bool jeId = sloupec == QLatin1String("ID_OBJCT");
    // Up to 18 digits fit a 64-bit number, so toLongLong below cannot overflow; other text, an
    // empty one too, finds nothing without asking the database.
    if (jeId && !cislice.match(hodnota).hasMatch())
        return {};
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(DejKSQLConnection());
    dotaz.SetCommandText(PrikazObjektuPodle(sloupec));
    TParam* parametr = dotaz.Params()->CreateParam(jeId ? TFieldType::ftLargeint : TFieldType::ftString,
                                                   QStringLiteral("Hodnota"), TParamType::ptInput);
    if (jeId)
        parametr->SetValue(hodnota.toLongLong());
    else
        parametr->SetAsString(hodnota);
    dotaz.Open();
    std::vector<TKNalezObjektu> nalezy;
    for (dotaz.First(); !dotaz.Eof(); dotaz.Next())
        nalezy.push_back({dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(),
                          dotaz.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString(),
                          dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                          dotaz.FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString()});
    return nalezy;
}

QString HorniMezZacatku(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Whole code points are raised, not UTF-16 halves: "Nov" gives "Now", and "Novák" lies between
    // them.
    QList<uint> body = text.toUcs4();
    body.last() += 1;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(body.constData()), body.size());
}

QString PrikazHledaniPodleZacatku(const QString& podminka)
{
    QString prikaz = QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT >= :<Od"
                                    " AND NAZEV_OBJCT < :<Do AND TRIDA_OBJCT >= :<Trida AND TRIDA_OBJCT < :<TridaDo"
                                    " AND NOT SABLONA_OBJCT AND NOT DELETED_OBJCT");
    // The parentheses keep an "or" in the extra condition from loosening the conditions before it.
    if (!podminka.isEmpty())
        prikaz += QStringLiteral(" AND (") + podminka + QLatin1Char(')');
    // Asks for 21 rows, so that the reader can tell 20 matches from more.
    return prikaz + QStringLiteral(" ORDER BY NAZEV_OBJCT, TRIDA_OBJCT DESC LIMIT %1").arg(MaxNalezuZacatku + 1);
}
