#include "nonvisual/model/TKTridaSql.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

QString SestavSelect(const QString& prefix, const QString& seznam, const QString& from, const QString& where)
{
    QString text = QStringLiteral("SELECT ") + prefix + seznam + Crlf + QStringLiteral("from") + Crlf +
                   QStringLiteral("  ") + from + Crlf;
    if (!where.isEmpty())
        text += QStringLiteral("where") + Crlf + where;
    return text;
}

} // namespace

QString IdSloupecTabulky(const QString& tabulka)
{
    return QStringLiteral("ID_") + tabulka.mid(1, 5);
}

QString ZdrojTabulky(const QString& tabulka, const QString& kodTridy)
{
    if (tabulka == QStringLiteral("TDOKLA"))
        return QStringLiteral("(SELECT * from TDOKLA left join TPARDO on ID_PARDO = ID_DOKLA)");
    if (tabulka == QStringLiteral("TSLOZK") && kodTridy != QStringLiteral("OBSLVS"))
        return QStringLiteral("(SELECT * from TSLOZK left join TSLVYH on ID_SLVYH = ID_SLOZK)");
    return tabulka;
}

TKTridaSqlTexty SestavSqlTridy(const QString& kodTridy, const QStringList& tabulky, bool korenova,
                               bool newStructSelect, const QString& seznamFieldu)
{
    QStringList from;
    QStringList whereOne;
    QStringList join;
    for (qsizetype i = 0; i < tabulky.size(); ++i) {
        const QString idSloupec = IdSloupecTabulky(tabulky[i]);
        from << ZdrojTabulky(tabulky[i], kodTridy);
        whereOne << idSloupec + QStringLiteral(" = :PAR_ID");
        if (i > 0)
            join << QStringLiteral("  ") + idSloupec + QStringLiteral(" = ") + IdSloupecTabulky(tabulky[0]);
    }
    TKTridaSqlTexty texty;
    if (!tabulky.isEmpty())
        texty.IdVlastniTabulky = IdSloupecTabulky(tabulky.last());
    const QString omezeni = QStringLiteral("  TRIDA_OBJCT .= ") + QuotedSQLStr(kodTridy) + QStringLiteral(" ") + Crlf;
    QString where;
    if (!join.isEmpty())
        where = join.join(QStringLiteral(" and ") + Crlf) + QStringLiteral(" ") + QStringLiteral(" and ") + Crlf + omezeni;
    else if (!korenova)
        // A class that adds no table of its own still lists only its objects.
        where = omezeni;
    const QString prefix = newStructSelect ? QStringLiteral("USER ") : QStringLiteral(" ");
    const QString fromText = from.join(QStringLiteral(", ")) + QStringLiteral(" ");
    texty.SqlOne = SestavSelect(prefix, QStringLiteral("*"), fromText, QString());
    if (!whereOne.isEmpty())
        texty.SqlOne += QStringLiteral("where") + Crlf + QStringLiteral("  ") + whereOne.join(QStringLiteral(" and ")) +
                        QStringLiteral(" ");
    texty.SqlListFieldy = SestavSelect(prefix, seznamFieldu, fromText, where);
    texty.SqlList = SestavSelect(prefix, QStringLiteral("*"), fromText, where);
    return texty;
}
