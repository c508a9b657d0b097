#pragma once

#include "platform/Currency.h"
#include "visual/forms/TKForm.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrameObsahZalTemp;

// "Zdanění zálohy": how the paid amount of an advance divides into bases
// and VAT by kind, the payment date, the rates and the payer's VAT number.
// The rows are this session's temporary copy of the advance's rows; the
// server's taxation replaces the advance's content with them only when they
// add up to the payment. The dialog leaves no temporary rows behind.
class TFormDialogZdanZalohu : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogZdanZalohu(QWidget* owner = nullptr);
    ~TFormDialogZdanZalohu() override;

    // False (reported) when the advance cannot be prepared.
    bool SetAktDoklad(qint64 idDokla);
    // Compares the rows with the payment: "Zdanit" and the information line.
    void OmrkniSumu();
    void Zdanit();

    Currency CastkaPlatby() const { return FPlatba; }
    TFrameObsahZalTemp* FramObsahZL() const { return FObsah; }
    QDateEdit* DtPickDatumPlatby() const { return FDatum; }
    QComboBox* DbComboDicAkter() const { return FDic; }
    QLineEdit* EdSazbaSniz() const { return FSazbaSniz; }
    QLineEdit* EdSazbaZakl() const { return FSazbaZakl; }
    QPushButton* BtnZdanit() const { return FBtnZdanit; }
    QLabel* StatTextInfo() const { return FInfo; }

    void done(int vysledek) override;

private:
    void SazbaOpustena(QLineEdit* edit, bool snizena);
    void UklidTmp();

    qint64 FId = 0;
    Currency FPlatba;
    QString FCislo;
    QLabel* FLblCislo;
    QLabel* FLblPlatba;
    QDateEdit* FDatum;
    QComboBox* FDic;
    QLineEdit* FSazbaSniz;
    QLineEdit* FSazbaZakl;
    TFrameObsahZalTemp* FObsah;
    QPushButton* FBtnZdanit;
    QLabel* FInfo;
};
