#pragma once

#include "mail/core/TDMoPostovniDemon.h"

class TKUserMailReceiver;

// The receive driver: the mail program announced as LUMRAMAILRECEIVE,
// whose engine reads the mailboxes every POP3_INTERVAL_SECS seconds (at
// least NejkratsiInterval).
class TDMoMailReceiver : public TDMoPostovniDemon {
    Q_OBJECT
public:
    static constexpr const char* KlientskyProgram = "LUMRAMAILRECEIVE";
    // The shortest time between passes.
    static constexpr int NejkratsiInterval = 60;

    explicit TDMoMailReceiver(TKLogPosty* log, QObject* parent = nullptr);

    void UkonciPrijimac() { Ukonci(); }
    TKUserMailReceiver* Prijimac() const { return FPrijimac; }

    // The lock that the one receiver of the branch holds while it runs
    // (freed when its session ends).
    static QString SqlZamkuVetve(const QString& aplikace);

protected:
    TKUserPostovniDemon* VytvorDemona(TKSQLConnection* session) override;
    void NastavDemona(const TKPrepinacePrijmu& p, const TKNastaveniDemonu& nastaveni) override;
    int IntervalPoStartu() override;
    void Pruchod() override;

private:
    TKUserMailReceiver* FPrijimac = nullptr; // owned by the session
};
