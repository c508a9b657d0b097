#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class TSQLQuovaDataSet;
struct TKVyrazyKalendare;

// The header of the open balances at the end of a part period, as the
// statements see it. Texts come trimmed; empty ones add no condition.
struct TKZadaniSalda {
    bool PouzeZauctovane = false;
    // The chosen part period is still open.
    bool ObdobiOtevrene = false;
    QString Ucet;
    QString Mena;
    QString IdActor;
    bool PouzePoSplatnosti = false;
    // The account kind; "XXX" any.
    QString DruhUctu = QStringLiteral("XXX");
};

// The open balances of receivables and payables at a moment: the pairable
// documents with a balance (parameters Zautovane, DateTimeDo and those the
// header adds) and their payment-calendar rows not settled by then
// (DateHranice, DateTimeDo). Every value of the header is bound.
class TKSaldoKeDni {
public:
    static constexpr const char* KodFolderu = "SYS_SALDO";
    // The actor's search: every subject but organisational units.
    static QString FiltrAktera();
    static QString SqlDokladu(const TKZadaniSalda& z);
    // Whether the documents' statement asks the pairing window (DateHranice).
    static bool SOknemParovani(const TKZadaniSalda& z);
    static QString SqlKalendare(const TKZadaniSalda& z, const TKVyrazyKalendare& v);
    // The period's last second.
    static QDateTime KonecDne(const QDate& den);
    // The header's values into whichever of its parameters the statement
    // has, the period ending on the day.
    static void NastavParametry(TSQLQuovaDataSet& dotaz, const TKZadaniSalda& z, const QDate& hranice);
};
