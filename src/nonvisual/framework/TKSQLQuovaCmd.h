#pragma once

#include "dbkit/TSQLQuovaStoredProc.h"

#include <QString>

class TKSQLConnection;
class TParam;

// A statement of the session: after each execution the session checks the
// server's fixed pages.
class TKSQLQuovaStatement : public TSQLQuovaStatement {
    Q_OBJECT
public:
    using TSQLQuovaStatement::TSQLQuovaStatement;

    void Execute() override;
};

// A stored procedure of the session. A call while the server is known to be
// down raises at once, so no caller reads the outputs of an earlier call as
// this one's; with ChangeExecCursor the SQL-wait cursor shows meanwhile.
class TKSQLQuovaStoredProc : public TSQLQuovaStoredProc {
    Q_OBJECT
public:
    using TSQLQuovaStoredProc::TSQLQuovaStoredProc;

    bool ChangeExecCursor() const { return FChangeExecCursor; }
    void SetChangeExecCursor(bool value) { FChangeExecCursor = value; }

    void Execute() override;
    // Runs the setting procedure "PAN_" + name: one flag of the object.
    void SpustPaNastav(const QString& name, const QString& idObjct, bool hodnota, bool naostro);

protected:
    // The index-th parameter that is not the function's result, in the
    // server's order; null when there are fewer.
    TParam* Parametr(int index);

private:
    bool FChangeExecCursor = false;
};

// The relation-creating procedure: the stage parameters of one call never
// reach the next.
class TKStorProcCreateVazba : public TSQLQuovaStoredProc {
    Q_OBJECT
public:
    using TSQLQuovaStoredProc::TSQLQuovaStoredProc;

    void Execute() override;
};

// "Dej_Id_Dflt_El_Adr": the default electronic address of a contact.
class TKStorProcDejIdDfltElAdr : public TKSQLQuovaStoredProc {
    Q_OBJECT
public:
    using TKSQLQuovaStoredProc::TKSQLQuovaStoredProc;

    // At least one of the two IDs must be given.
    void ExecuteExt(const QString& idKontakt, const QString& idVazby, const QString& typAdresy);
    // The result as text; empty when it is null.
    QString DejIdDfltElAdr();
};

// "Nacti_El_Adr": one electronic address by its ID.
class TKStorProcNactiElAdr : public TKSQLQuovaStoredProc {
    Q_OBJECT
public:
    using TKSQLQuovaStoredProc::TKSQLQuovaStoredProc;

    void ExecuteExt(const QString& idEladr);
};

// A setting procedure guarded by the session's record lock: it runs only
// while this window alone holds the object.
class TKStorProcPaNastav : public TKSQLQuovaStoredProc {
    Q_OBJECT
public:
    using TKSQLQuovaStoredProc::TKSQLQuovaStoredProc;

    void Execute() override;
    // The parameter IdObjct as text; empty when there is none.
    QString DejIdObjct();
    QString DejNazevObjektu();

private:
    void ProvedZamceny(TKSQLConnection* session, const QString& id);
};
