#pragma once

#include <QString>

class TKSQLConnection;

// Writing the chart of accounts: one synthetic or analytic account of an
// accounting period inserted, changed or deleted, every value bound. The
// server lets the account administrators only; a closed period changes
// nothing.
namespace KUctyEditace {

struct TSynteticky {
    QString Ucet;
    QString Nazev;
    QString Typ = QStringLiteral("R");
    QString Druh;
    bool Korekce = false;
};

struct TAnalyticky {
    QString Ucet;
    QString Nazev;
    bool Korekce = false;
    bool Invent = false;
    bool Dzpr = true;
    QString Znamenko;
};

TSynteticky NactiSynteticky(TKSQLConnection& session, const QString& ucet, int idiUcObd);
TAnalyticky NactiAnalyticky(TKSQLConnection& session, const QString& ucet, int idiUcObd);
void UlozSynteticky(TKSQLConnection& session, int idiUcObd, const TSynteticky& ucet, bool novy);
void UlozAnalyticky(TKSQLConnection& session, int idiUcObd, const TAnalyticky& ucet, bool novy);
void SmazSynteticky(TKSQLConnection& session, int idiUcObd, const QString& ucet);
void SmazAnalyticky(TKSQLConnection& session, int idiUcObd, const QString& ucet);
// The period shown is closed (its lock, not the logged-in period's).
bool ObdobiUzavreno(int idiUcObd);

QString ZpravaNelzeSmazat();

} // namespace KUctyEditace
