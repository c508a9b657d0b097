#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;

// One message text of the catalogue (TMSGTX).
struct TKTextZpravy {
    QString Subsystem;
    QString Kod;
    QString Jazyk;
    QString Text;
};

// The statement of the texts of the subsystems (one bound key each, all
// texts without any), ordered by subsystem, code and language.
QString SqlCiselnikuTextu(int pocetSubsystemu);
std::vector<TKTextZpravy> NactiTextyZprav(TKSQLConnection& session, const QStringList& subsystemy);
