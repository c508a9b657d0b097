#pragma once

#include "mail/core/TDMoPostovniDemon.h"

class TKUserMailSender;

// The send driver: the mail program announced as LUMRAMAILSEND, one per
// data branch, whose engine works the queue; the next pass starts
// IntervalSekund seconds after the end of the last.
class TDMoMailSender : public TDMoPostovniDemon {
    Q_OBJECT
public:
    static constexpr const char* KlientskyProgram = "LUMRAMAILSEND";
    static constexpr int IntervalSekund = 10;

    explicit TDMoMailSender(TKLogPosty* log, QObject* parent = nullptr);

    void UkonciOdesilac() { Ukonci(); }
    TKUserMailSender* Odesilac() const { return FOdesilac; }

protected:
    TKUserPostovniDemon* VytvorDemona(TKSQLConnection* session) override;
    void NastavDemona(const TKPrepinacePrijmu& p, const TKNastaveniDemonu& nastaveni) override;
    int IntervalPoStartu() override { return IntervalSekund; }
    void Pruchod() override;

private:
    TKUserMailSender* FOdesilac = nullptr; // owned by the session
};
