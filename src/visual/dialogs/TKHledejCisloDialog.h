#pragma once

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <QPointer>

class QLabel;
class QPushButton;
class TKEdit;

// The window of the number search: the object number typed in upper case,
// found in the object table and located in the list.
class TFormHledejCislo : public TKForm {
    Q_OBJECT
public:
    explicit TFormHledejCislo(QWidget* owner = nullptr);

    TKWQuerySezDO* QueData() const { return FQueData; }
    // Shows the number of the list's current object; without a list
    // nothing can be searched.
    void SetQueData(TKWQuerySezDO* value);

    TKEdit* EditCislo() const { return FEditCislo; }
    QPushButton* BitBtnNajit() const { return FNajit; }
    QPushButton* BitBtnStorno() const { return FStorno; }

    // Moves the list to the object of the typed number and closes with OK;
    // a number that is not in the list is told and the window stays.
    void BitBtnHledejClick();

protected:
    void DoShow() override;

private:
    QPointer<TKWQuerySezDO> FQueData;
    TKEdit* FEditCislo;
    QPushButton* FNajit;
    QPushButton* FStorno;
};

// Jumps in an object list to the object with a given object number. The
// form is made on the first Execute and kept.
class TKHledejCisloDialog : public TComponent {
    Q_OBJECT
public:
    explicit TKHledejCisloDialog(TComponent* owner = nullptr);
    ~TKHledejCisloDialog() override;

    TKWQuerySezDO* QueData() const { return FQueData; }
    void SetQueData(TKWQuerySezDO* value);

    bool Execute();
    TFormHledejCislo* Form() const { return FForm; }

private:
    QPointer<TKWQuerySezDO> FQueData;
    QPointer<TFormHledejCislo> FForm;
};
