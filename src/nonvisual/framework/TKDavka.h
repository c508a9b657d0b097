#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class TKSQLConnection;

// A run of many like changes on one session (the items and rows made for a
// list of serial numbers): what stays the same for the whole run (the
// product's data, the document's purpose and state, the default template)
// is read from the server once while the run lasts. Outside a run every
// question is asked afresh, as before. The run ends with the object; one
// begun while the session has a run adds nothing to it.
class TKDavka {
public:
    explicit TKDavka(const TKSQLConnection* session);
    ~TKDavka();
    TKDavka(const TKDavka&) = delete;
    TKDavka& operator=(const TKDavka&) = delete;

    // The value of the key: the one read before in the session's run, else
    // read by cti (and kept while the run lasts). The key names everything
    // the value depends on. A read that raises keeps nothing.
    static QVariant Hodnota(const TKSQLConnection* session, const QString& klic, const std::function<QVariant()>& cti);

private:
    const TKSQLConnection* FSession;
    bool FVlastni = false; // the session's run is this one
    QHash<QString, QVariant> FHodnoty;
};
