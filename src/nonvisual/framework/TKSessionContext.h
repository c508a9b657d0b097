#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class TKBaseDatObjList;
class TKSQLConnection;

// What the process holds for the data-access framework, kept in the
// application context: the global session (set by the global settings when
// they load), the fixed-pages threshold, the global object basket and the
// settings that name the makers' own servers.
class TKSessionContext {
public:
    // Reads the server settings from the settings store.
    TKSessionContext();

    // The current application context's, made on first use.
    static TKSessionContext& Current();
    // A session that goes away stops being the global one.
    static void Forget(const TKSQLConnection* session);

    TKSQLConnection* Session() const { return FSession; }
    void SetSession(TKSQLConnection* session) { FSession = session; }
    // 50 at program start; the global settings' value, at least 10.
    int PrahFixedPages() const { return FPrahFixedPages; }
    void SetPrahFixedPages(int value);
    // The half-rights switch of the global settings, read by the base dataset.
    bool PravaNapul() const { return FPravaNapul; }
    void SetPravaNapul(bool value) { FPravaNapul = value; }
    // The global object basket (owned by the global settings), or null.
    TKBaseDatObjList* ObjBasket() const { return FObjBasket; }
    void SetObjBasket(TKBaseDatObjList* basket) { FObjBasket = basket; }
    // The serial-number prefix of the makers' master server; empty: none.
    QString MasterPrefix() const { return FMasterPrefix; }
    void SetMasterPrefix(const QString& value) { FMasterPrefix = value; }
    // The makers' development and test servers, by exact name.
    QStringList VyvojoveServery() const { return FVyvojoveServery; }
    void SetVyvojoveServery(const QStringList& value) { FVyvojoveServery = value; }

private:
    QPointer<TKSQLConnection> FSession;
    int FPrahFixedPages = 50;
    bool FPravaNapul = false;
    TKBaseDatObjList* FObjBasket = nullptr;
    QString FMasterPrefix;
    QStringList FVyvojoveServery;
};
