/*
 * Builds the query for a class's objects or templates and hands its rows to a callback.
 * PrikazObjektuTridy picks one of four SELECTs, by root or derived class and by objects or
 * templates, then appends the conditions. Each SELECT puts the name first and the ID second, which
 * CtiObjektyTridy relies on when it reads by position.
 */
#include "nonvisual/model/KObjektyTridy.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/data/TField.h"

QString PrikazObjektuTridy(const TKDatovaTrida& trida, TKOptionsComboObjekt options, const QString& filtr)
{
    // A class that adds no table to the object table reads like the root.
    const QString tabulka = trida.Tabulky().value(trida.Tabulky().size() - 1, QStringLiteral("TOBJCT"));
    // The last entry belongs to the class's own table. For an empty list the index is -1, which
    // value() answers with the default.
    const QString klic = trida.IdSloupce().value(trida.IdSloupce().size() - 1, QStringLiteral("ID_OBJCT"));
    const bool koren = trida.Hloubka() <= 1 || tabulka == QLatin1String("TOBJCT");
    QString sql;
    if (options & ocoPouzeSablony)
        sql = koren ? QStringLiteral("SELECT USER NAZEV_SABLO, ID_OBJCT, TRIDA_OBJCT from TSABLO, TOBJCT where "
                                     "ID_OBJCT = ID_SABLO")
                    : QStringLiteral("SELECT user NAZEV_SABLO, ID_OBJCT, TRIDA_OBJCT from TSABLO, ") + tabulka +
                          QStringLiteral(", TOBJCT where ") + klic + QStringLiteral(" = ID_SABLO and ID_OBJCT = ID_SABLO");
    else
        sql = koren ? QStringLiteral("SELECT NAZEV_OBJCT, ID_OBJCT from TOBJCT")
                    : QStringLiteral("SELECT user NAZEV_OBJCT, ID_OBJCT from ") + tabulka +
                          QStringLiteral(", TOBJCT where ID_OBJCT=") + klic;
    // Of the four statements only the plain one over TOBJCT has no WHERE yet. There the first
    // condition gives " where TRIDA_OBJCT=:<KodTridy" and the next " and SABLONA_OBJCT=false"; the
    // others continue their join with " and ".
    bool where = !(koren && !(options & ocoPouzeSablony));
    const auto pridej = [&](const QString& podminka) {
        sql += (where ? QStringLiteral(" and ") : QStringLiteral(" where ")) + podminka;
        where = true;
    };
    // Sub-classes are those whose code begins with the class's own.
    if (options & ocoVcetnePodtrid)
        pridej(QStringLiteral("TRIDA_OBJCT .= :<KodTridy"));
    else
        pridej(QStringLiteral("TRIDA_OBJCT=:<KodTridy"));
    if (!(options & ocoPouzeSablony))
        pridej(QStringLiteral("SABLONA_OBJCT=false"));
    // The parentheses keep an OR inside the filter from escaping the class condition.
    if (!filtr.isEmpty())
        pridej(QLatin1Char('(') + filtr + QLatin1Char(')'));
    return sql + QStringLiteral(" order by NAZEV_OBJCT");
}

void CtiObjektyTridy(TKSQLConnection& session, const TKDatovaTrida& trida, const QString& kodTridy,
                     TKOptionsComboObjekt options, const QString& filtr,
                     const std::function<void(const QString& id, const QString& nazev)>& polozka)
{
    // The rows come from the session's shared helper query, so polozka must not run another
    // statement through QuePomocny while the loop is going.
    TKCteni cteni(*session.QuePomocny(), PrikazObjektuTridy(trida, options, filtr),
                  {SQLArgText(QStringLiteral("KodTridy"), kodTridy)});
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        polozka(data.Fields()[1]->AsString(), data.Fields()[0]->AsString());
}
