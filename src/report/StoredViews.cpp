/*
 * Fetches the texts of print views and queries from OBJTAB by name, and tells a reference to a
 * stored view from a whole view text. Both lookups share one routine, and a missing connection or
 * a missing text ends in EPrintView.
 */
#include "report/StoredViews.h"

#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "report/PrintViewReader.h"

bool TStoredViews::IsReference(const QString& view, QString& name)
{
    const QString trimmed = view.trimmed();
    if (!trimmed.startsWith(u'*'))
        return false;
    // A lone "*" counts as a reference too and gives an empty name.
    name = trimmed.mid(1).trimmed();
    return true;
}

QString TStoredViews::ViewText(const QString& name) const
{
    return Definition(name, QStringLiteral("CATEG_VIEW"), QStringLiteral("pohled tisku"));
}

QString TStoredViews::QueryText(const QString& name) const
{
    return Definition(name, QStringLiteral("CATEG_CURSOR"), QStringLiteral("dotaz"));
}

// The category is pasted into the SQL as it stands, so it must be a constant as in the two callers
// above; the name travels as a parameter.
QString TStoredViews::Definition(const QString& name, const QString& category, const QString& kind) const
{
    if (!FConnection)
        throw EPrintView(QStringLiteral("Uložený %1 „%2“ nelze načíst: tisk nemá spojení se serverem.").arg(kind, name));
    // A view of the server (an SQL view) shares the category; its text is no print view.
    const QString sql = QStringLiteral("SELECT DEFIN FROM OBJTAB WHERE OBJ_NAME = :<Jmeno AND CATEGORY = Chr(%1) "
                                       "AND APL_UUID = SCHEMA_UUID('')").arg(category);
    TSQLQuovaDataSet data;
    data.SetConnection(FConnection);
    TKCteni cteni(data, sql, {SQLArgText(QStringLiteral("Jmeno"), name)});
    const bool view = category == u"CATEG_VIEW";
    // The first fitting row wins; a query's text is taken from the first row unchecked.
    for (cteni.Data().First(); !cteni.Data().Eof(); cteni.Data().Next()) {
        const QString text = cteni.Data().Fields()[0]->AsString();
        if (!view || text.contains(QStringLiteral("CURSORVIEW"), Qt::CaseInsensitive))
            return text;
    }
    throw EPrintView(QStringLiteral("Uložený %1 „%2“ v aplikaci není.").arg(kind, name));
}
