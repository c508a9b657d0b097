#pragma once

#include "report/ImportDat.h"
#include "visual/forms/TKForm.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// "Popis převodu dat": the modal editor of an external list's stored
// description (file, type, columns with their positions and widths, code
// page, header rows, decimal separator). The description is written only
// by "Uložit"; "Storno" leaves it as it was.
class TFormDialogPopisImportu : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogPopisImportu(QWidget* owner = nullptr);

    // Reads the description of the list's code; raises Exception when there
    // is none or its text is no description.
    void SetKodCeniku(const QString& kod);
    // Shows the editor through the modal runner; true when "Uložit" wrote
    // the description.
    bool Execute();
    // Writes the description as the controls say; false (the user told)
    // for a column position that is no number.
    bool BtnUlozitClick();
    TPopisImportu Popis() const;

    QLineEdit* EdSoubor() const { return FEdSoubor; }
    QComboBox* CmbTyp() const { return FCmbTyp; }
    QComboBox* CmbKodovani() const { return FCmbKodovani; }
    QSpinBox* SpinHlavicka() const { return FSpinHlavicka; }
    QComboBox* CmbOddelovac() const { return FCmbOddelovac; }
    QTableWidget* TabSloupce() const { return FSloupce; }

private:
    void Ukaz(const TPopisImportu& popis);

    QString FKod;
    QString FTabulka;
    bool FUlozeno = false;
    QLineEdit* FEdSoubor = nullptr;
    QComboBox* FCmbTyp = nullptr;
    QComboBox* FCmbKodovani = nullptr;
    QSpinBox* FSpinHlavicka = nullptr;
    QComboBox* FCmbOddelovac = nullptr;
    QTableWidget* FSloupce = nullptr;
};
