#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QLabel;
class QProgressBar;
class TKBitBtn;
class TKDatObjList;
class TKExportDefDialog;
class TKWQueryTisk;
class TKWQueryTrida;

// "Dávkový tisk standardní sestavy": a report printed for each object of
// the caller's list, one at a time or all at once; either one chosen
// report, or each object's standard report. The report's parameters are
// asked for once per batch.
class TFormDialogTiskDavkovy : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogTiskDavkovy(QWidget* owner = nullptr);
    ~TFormDialogTiskDavkovy() override;

    void SetIdDefpr(const QString& id);
    // The list stays the caller's.
    void SetSeznam(TKDatObjList* seznam);
    int Index() const { return FIndex; }

    void TiskniAktualni();
    void Vynechat();
    void TiskniVse();

    TKBitBtn* BtnTisk() const { return FTisk; }
    TKBitBtn* BtnVynechat() const { return FVynechat; }
    TKBitBtn* BtnTiskVse() const { return FTiskVse; }
    TKBitBtn* BtnKonec() const { return FKonec; }
    QProgressBar* Prubeh() const { return FPrubeh; }
    QLabel* LbDruh() const { return FDruh; }
    QLabel* LbNazev() const { return FNazev; }
    QLabel* LbCislo() const { return FCislo; }
    TKWQueryTisk* QueTisk() const { return FQueTisk.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Obnov();
    QString IdSestavyObjektu(const QString& kodTridy, const QString& id);

    QString FIdDefpr;
    TKDatObjList* FSeznam = nullptr;
    int FIndex = 0;
    QString FTitulek;
    bool FZobrazitDialog = true;
    bool FVolbyUkazany = false;
    QProgressBar* FPrubeh;
    QLabel* FDruh;
    QLabel* FNazev;
    QLabel* FCislo;
    TKBitBtn* FTisk;
    TKBitBtn* FVynechat;
    TKBitBtn* FTiskVse;
    TKBitBtn* FKonec;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
    std::unique_ptr<TKExportDefDialog> FParametry;
};
