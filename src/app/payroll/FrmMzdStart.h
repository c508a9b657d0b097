#pragma once

#include "visual/forms/TKForm.h"

class QDate;
class QPushButton;
class TKCheckBox;
class TKEdit;
class TKEditMzdObdobi;
class TKGlobInfo;
class TKSQLConnection;

// What the payroll agenda is started with.
struct TKVychoziUdajeMezd {
    int PrvniObdobi = 0;
    int NarokNaDovolenou = 0;
    bool PodporovatPodnikatele = false;
    bool TvoritUcDoklady = true;
    QString CisRada;
};

// "Výchozí údaje pro inicializaci mzdové agendy": the first payroll period,
// the yearly holiday entitlement, the two accounting switches and the number
// series of payroll documents. OK is enabled only while the series has
// exactly the length of the accounting period's series codes.
class TFormMzdStart : public TKForm {
    Q_OBJECT
public:
    // The fields show the values given; the series is cut to the length.
    TFormMzdStart(QWidget* owner, const TKVychoziUdajeMezd& udaje, int delkaCisRady);
    ~TFormMzdStart() override;

    // The values the dialog opens with: the current month, the entitlement
    // the server's parameter gives for it (160 hours unless configured), the
    // payroll setting MZDY/CIS_RADA_DOKL.
    static TKVychoziUdajeMezd NactiVychoziUdaje(TKSQLConnection& session, TKGlobInfo& globInfo, const QDate& dnes);
    // The series code length of the current accounting period (4 without one).
    static int DelkaCisRady(const TKGlobInfo& globInfo);

    // What the user entered.
    TKVychoziUdajeMezd Udaje() const;
    int DelkaRady() const { return FDelkaCisRady; }

    TKEditMzdObdobi* KEditMzdObdStart() const { return FMzdObdStart; }
    TKEdit* KEditRocniNarokDovol() const { return FNarok; }
    TKCheckBox* KChBoxPodporovatPodnikatele() const { return FPodnikatele; }
    TKCheckBox* KChBoxTvoritUcDoklady() const { return FUcDoklady; }
    TKEdit* KEditCisRada() const { return FCisRada; }
    QPushButton* BtnOK() const { return FOk; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void KEditCisRadaChange();
    void BtnOKClick();

    int FDelkaCisRady;
    TKEditMzdObdobi* FMzdObdStart = nullptr;
    TKEdit* FNarok = nullptr;
    TKCheckBox* FPodnikatele = nullptr;
    TKCheckBox* FUcDoklady = nullptr;
    TKEdit* FCisRada = nullptr;
    QPushButton* FOk = nullptr;
};
