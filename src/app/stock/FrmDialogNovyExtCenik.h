#pragma once

#include "app/stock/model/KCenikNakExterni.h"
#include "visual/forms/TKForm.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// "Založení nového externího ceníku": the columns of an external list's
// table (the eight fixed ones first, then the user's), and "Založit",
// which makes the table and the description of the chosen file and opens
// the description's editor; the definition counts only once the user
// saved the description there.
class TFormDialogNovyExtCenik : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogNovyExtCenik(QWidget* owner = nullptr);

    QString KodCeniku() const { return FKod; }
    void SetKodCeniku(const QString& kod) { FKod = kod; }
    // Shows the dialog through the modal runner; true once defined.
    bool Execute();

    void ActFieldsInsExecute();
    void ActFieldsEditExecute();
    void ActFieldsCancelExecute();
    void ActFieldsSaveExecute();
    void ActFieldsDeleteExecute();
    // False leaves the dialog open (the user told why).
    bool BtnZalozitClick();

    std::vector<KCenikNakExterni::TSloupec> Sloupce() const;
    QTreeWidget* ListViewFlds() const { return FSeznam; }
    QLineEdit* EdNazev() const { return FEdNazev; }
    QComboBox* CmbTyp() const { return FCmbTyp; }
    QSpinBox* SpinDelka() const { return FSpinDelka; }
    QAction* Akce(const char* jmeno) const;
    bool Edituje() const { return FEdituje; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VytvorAkce();
    void UkazRadek();
    void NastavAkce();
    int Vybrany() const;

    QString FKod;
    bool FEdituje = false;
    bool FNovy = false;
    QTreeWidget* FSeznam = nullptr;
    QLineEdit* FEdNazev = nullptr;
    QComboBox* FCmbTyp = nullptr;
    QSpinBox* FSpinDelka = nullptr;
    QPushButton* FBtnZalozit = nullptr;
};
