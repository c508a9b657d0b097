/*
 * Writes the queries that list objects of one class table already related to a base object, and
 * those still available for the relation. The side letter says which column of TVAZBY holds the
 * base object; the other column then holds the listed one. IdZaklad and IdTypVazby stay in the
 * text as host variables.
 */
#include "nonvisual/queries/KVazbyTridy.h"

#include <QRegularExpression>

namespace {

QString SloupecStrany(QChar strana)
{
    return strana == u'B' ? QStringLiteral("ID_B_VAZBY") : QStringLiteral("ID_A_VAZBY");
}

QString SloupecProtistrany(QChar strana)
{
    return strana == u'B' ? QStringLiteral("ID_A_VAZBY") : QStringLiteral("ID_B_VAZBY");
}

} // namespace

bool JeNazevTabulky(const QString& tabulka)
{
    // Table names go into the queries unquoted and the select functions do not check them, so this
    // test belongs before them.
    static const QRegularExpression vzor(QStringLiteral("^T[A-Za-z0-9_]{1,30}$"));
    return vzor.match(tabulka).hasMatch();
}

QString IdSloupceTabulky(const QString& tabulka)
{
    // Takes five letters after the leading T: "TOBJCT" gives "ID_OBJCT".
    return QStringLiteral("ID_") + tabulka.mid(1, 5);
}

QString SelectPrirazenych(const QString& tabulka, QChar stranaZaklad)
{
    const QString id = IdSloupceTabulky(tabulka);
    const QString proti = SloupecProtistrany(stranaZaklad);
    // The equality repeated in WHERE drops relations whose other side is not in this table,
    // despite the LEFT JOIN.
    return QStringLiteral("SELECT USER %1, NAZEV_OBJCT, TRIDA_OBJCT, ID_VAZBY\r\n"
                          "FROM TVAZBY\r\n"
                          "  LEFT JOIN %2 ON %1 = %3\r\n"
                          "  LEFT JOIN TOBJCT ON ID_OBJCT = %1\r\n"
                          "WHERE %4 = :IdZaklad AND %1 = %3 AND ID_ROLES_VAZBY = :IdTypVazby\r\n"
                          "ORDER BY NAZEV_OBJCT")
        .arg(id, tabulka, proti, SloupecStrany(stranaZaklad));
}

QString SelectDostupnych(const QString& tabulka, QChar stranaZaklad, const QString& podminka)
{
    const QString id = IdSloupceTabulky(tabulka);
    QString sql = QStringLiteral("SELECT USER ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT\r\n"
                                 "FROM %1\r\n"
                                 "  JOIN TOBJCT ON ID_OBJCT = %2\r\n"
                                 "WHERE NOT EXISTS (SELECT * FROM TVAZBY WHERE ID_ROLES_VAZBY = :IdTypVazby\r\n"
                                 "    AND %3 = :IdZaklad AND %4 = %2)")
                      .arg(tabulka, id, SloupecStrany(stranaZaklad), SloupecProtistrany(stranaZaklad));
    // The extra condition is added after arg has run, so its percent signs stay, and in
    // parentheses, so an "or" inside cannot bypass NOT EXISTS.
    if (!podminka.trimmed().isEmpty())
        sql += QStringLiteral("\r\n  AND (") + podminka + u')';
    return sql + QStringLiteral("\r\nORDER BY NAZEV_OBJCT");
}
