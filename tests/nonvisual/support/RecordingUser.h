#pragma once

#include "nonvisual/framework/TKBaseUser.h"

#include <QStringList>
#include <vector>

// A logged-in user for tests: records every error message and every branch
// whose administrator rights were loaded.
class TRecordingUser : public TKBaseUser {
public:
    struct TZprava {
        QString Text;
        QString IdObjct;
        kve_Vaznost Vaznost;
        QString Titulek;
    };

    using TKBaseUser::TKBaseUser;

    void NactiPravaAdmin(const QString& aplikace) override { PravaAdmin << aplikace; }
    bool Inicializace(TKSQLConnection*) override { return true; }
    void Finalizace() override {}
    TDateTime CurrLumraDate() override { return Date(); }
    TDateTime CurrLumraTimeStamp() override { return Now(); }
    int MsgInfo(const QString&, const QString&, int, int, kve_Vaznost, const QString&) override { return 1; }
    int MsgConfirm(const QString&, const QString&, int, int, kve_Vaznost, const QString&) override { return 6; }
    int MsgWarning(const QString&, const QString&, int, kve_Vaznost, const QString&) override { return 6; }
    int MsgError(const QString& zprava, const QString& idObjct, int, kve_Vaznost vaznost,
                 const QString& titulek) override
    {
        Zpravy.push_back({zprava, idObjct, vaznost, titulek});
        return 1;
    }
    int DlgListChoice(const QStringList&, const QString&, bool, const QString&) override { return -1; }

    std::vector<TZprava> Zpravy;
    QStringList PravaAdmin;
};
