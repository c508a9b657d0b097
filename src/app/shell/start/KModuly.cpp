/*
 * Reads the module list with one query through a TKCteni reader and turns each row into a
 * TRadekModulu, kept in the order the query gives.
 */
#include "app/shell/start/KModuly.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"

QString SqlModulu()
{
    return QStringLiteral(
        "SELECT o.NAZEV_OBJCT, o.OTEC_OBJCT, m.SUBSYSTEM_SMMOD, k.NAZEV_TECH_SMKOM, o.ID_OBJCT, m.COLOR_SMMOD, "
        "m.VARIANTA_SMMOD, m.SYNC_PAUZA_SMMOD FROM TOBJCT o JOIN TSMKOM k ON k.ID_SMKOM = o.ID_OBJCT "
        "JOIN TSMMOD m ON m.ID_SMMOD = o.ID_OBJCT WHERE m.VARIANTA_SMMOD >= 0 ORDER BY m.PORADI_SMMOD, o.ID_OBJCT");
}

std::vector<TRadekModulu> NactiModuly(TKSQLConnection& session)
{
    std::vector<TRadekModulu> radky;
    TKCteni cteni(*session.QuePomocny(), SqlModulu());
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        // Fields are taken by position, so these indexes must follow the column order in
        // SqlModulu; columns from the sixth on are not read.
        const auto& pole = data.Fields();
        radky.push_back({pole[0]->AsString(), pole[1]->AsString(), pole[2]->AsBoolean(), pole[3]->AsString(),
                         pole[4]->AsString()});
    }
    return radky;
}
