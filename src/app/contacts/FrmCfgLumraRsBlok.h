#pragma once

#include "app/contacts/model/KWebSlozky.h"
#include "visual/forms/TKForm.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;
class TKSQLConnection;

// A block of the web portal that shows a folder: its kind, title and
// icons, its ordering, and where it shows in each profile of the web
// systems. OK writes a changed block; a refused write leaves the dialog
// open with what was typed.
class TFormCfgLumraRsBlok : public TKForm {
    Q_OBJECT
public:
    TFormCfgLumraRsBlok(QWidget* owner, TKSQLConnection& session);

    // Reads the block into the controls; false (reported) when it cannot.
    bool Nacti(qint64 idBloku);
    // Reads and shows the block modally; true when a change was saved.
    bool Zobraz(qint64 idBloku);
    // The block as the dialog's controls hold it.
    KWebSlozky::TNastaveniBloku Nastaveni() const;

    QLineEdit* EdTitulek() const { return FTitulek; }
    QLineEdit* EdDruh() const { return FDruh; }
    QLineEdit* EdTypTitulku() const { return FTypTitulku; }
    QCheckBox* ChBIkonaVTitulku() const { return FIkonaVTitulku; }
    QCheckBox* ChBZalamovat() const { return FZalamovat; }
    QLineEdit* EdRazeni() const { return FRazeni; }
    QLineEdit* EdVlastniIkona() const { return FVlastniIkona; }
    // A row per profile: web system, profile, placement, order, shown empty.
    QTableWidget* GridUmisteni() const { return FUmisteni; }

    void done(int result) override;

private:
    void Nastav(const KWebSlozky::TNastaveniBloku& blok);

    TKSQLConnection& FSession;
    qint64 FIdBloku = 0;
    KWebSlozky::TNastaveniBloku FNactene;
    bool FUlozeno = false;
    QLineEdit* FTitulek = nullptr;
    QLineEdit* FDruh = nullptr;
    QLineEdit* FTypTitulku = nullptr;
    QCheckBox* FIkonaVTitulku = nullptr;
    QCheckBox* FZalamovat = nullptr;
    QLineEdit* FRazeni = nullptr;
    QLineEdit* FVlastniIkona = nullptr;
    QTableWidget* FUmisteni = nullptr;
};
