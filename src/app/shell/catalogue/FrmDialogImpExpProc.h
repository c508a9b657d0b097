#pragma once

#include "nonvisual/framework/KCteni.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <vector>

class QListWidget;
class QPushButton;

// The choice of a bank's import or export procedure: the procedures of one
// kind by their names, the bank's default preselected. The caller reads
// the procedures (TEPDKL or TIPDKL rows of the kind) and the bank's
// default; OK needs a chosen procedure.
class TFormDialogImpExpProc : public TKForm {
    Q_OBJECT
public:
    enum TDruh { Import = 0, Export = 1 };

    explicit TFormDialogImpExpProc(QWidget* owner = nullptr);

    void SetDruh(int druh);
    // Code: the procedure's name; name: what the list shows.
    void SetProcedury(const std::vector<TKKodNazev>& procedury);
    // The bank's default procedure, preselected when listed.
    void SetVychoziProcedura(const QString& procedura);
    // Shows the list through the modal runner; true when a procedure was
    // chosen.
    bool Execute();
    QString GetProcName() const;

    QListWidget* Seznam() const { return FSeznam; }
    QPushButton* BtnOK() const { return FOk; }

private:
    void NastavOk();

    QListWidget* FSeznam = nullptr;
    QPushButton* FOk = nullptr;
    std::vector<TKKodNazev> FProcedury;
};
