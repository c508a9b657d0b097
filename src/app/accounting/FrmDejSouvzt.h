#pragma once

#include "app/accounting/FramSouvztaznosti.h"
#include "visual/forms/TKForm.h"

// "Volba souvztažnosti": the correspondences of one document class, to
// choose one (OK gives its id, name and accounts) or to browse and keep
// them. Esc closes with Cancel.
class TFormDejSouvzt : public TKForm {
    Q_OBJECT
public:
    TFormDejSouvzt(QWidget* owner, const QString& kodTridy);
    ~TFormDejSouvzt() override;

    void SetRezim(TRezimFormCisel rezim);
    TFrameSouvztaznosti* FrameSouvztaznosti() const { return FFrame; }
    QString GetIdSouvzt() const { return FFrame->IdVybrane(); }
    QString GetNazev() const { return FFrame->Nazev(); }
    QString GetUcetMD() const { return FFrame->UcetMd(); }
    QString GetUcetDal() const { return FFrame->UcetDal(); }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QString FKodTridy;
    TRezimFormCisel FRezim = TRezimFormCisel::k_FormCis_Edit;
    TFrameSouvztaznosti* FFrame = nullptr;
    bool FOtevreno = false;
};
