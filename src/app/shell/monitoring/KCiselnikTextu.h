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

// Who may change the catalogue: the server's rule over TEXCPT and TMSGTX
// (top administrators and developers).
bool SmiMenitTexty(TKSQLConnection& session);

// What keeps a text from being stored, in the user's words: an empty
// group, code or language, a group outside the kept ones (none kept: any
// group), a key that another text already has. Empty when it can be stored.
QString ChybaTextu(const TKTextZpravy& text, const QStringList& subsystemy, const std::vector<TKTextZpravy>& ostatni);

// The edits of the catalogue waiting to be stored.
struct TKZmenyTextu {
    std::vector<TKTextZpravy> Nove;
    std::vector<TKTextZpravy> Zmenene;
    std::vector<TKTextZpravy> Odebrane;
    bool Prazdne() const { return Nove.empty() && Zmenene.empty() && Odebrane.empty(); }
};

// All of them in one transaction: a new text makes its entry when the
// entry has none, a removed text takes its entry with it when it was the
// last one (and the entry's assignments to objects). A text that is gone
// or that the user may not change stops it all.
void UlozZmenyTextu(TKSQLConnection& session, const TKZmenyTextu& zmeny);
