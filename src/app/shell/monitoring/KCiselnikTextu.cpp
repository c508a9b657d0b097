#include "app/shell/monitoring/KCiselnikTextu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

QString SqlCiselnikuTextu(int pocetSubsystemu)
{
    QString sql = QStringLiteral("SELECT SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX FROM TMSGTX");
    if (pocetSubsystemu > 0) {
        QStringList klice;
        for (int i = 0; i < pocetSubsystemu; ++i)
            klice << QStringLiteral(":<S%1").arg(i);
        sql += QStringLiteral(" WHERE SUBSYS_EXCPT_MSGTX IN (") + klice.join(QStringLiteral(", ")) + QStringLiteral(" )");
    }
    return sql + QStringLiteral(" ORDER BY SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX");
}

std::vector<TKTextZpravy> NactiTextyZprav(TKSQLConnection& session, const QStringList& subsystemy)
{
    TKSQLArgs args;
    for (int i = 0; i < subsystemy.size(); ++i)
        args.push_back(SQLArgText(QStringLiteral("S%1").arg(i), subsystemy.at(i).toUpper()));
    std::vector<TKTextZpravy> texty;
    TKCteni cteni(*session.QuePomocny(), SqlCiselnikuTextu(int(subsystemy.size())), args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const auto& pole = data.Fields();
        texty.push_back({pole[0]->AsString(), pole[1]->AsString(), pole[2]->AsString(), pole[3]->AsString()});
    }
    return texty;
}
