#pragma once

#include "visual/forms/TKForm.h"

#include <QPointer>

class QPushButton;
class TDataSource;

// Edits the current record of a dataset in a small modal window: it
// borrows the panel that shows the record's controls, places itself with
// "Uložit" and "Odvolat změny" over the panel's spot, puts the dataset into
// edit (3), insert (4) or insert-as-copy (5) state, and when it closes saves
// or cancels and gives the panel back as it was. Escape or "Odvolat změny"
// after a change asks whether to save, drop the change or go back to editing.
class TFormEditacni : public TKForm {
    Q_OBJECT
public:
    explicit TFormEditacni(QWidget* owner = nullptr);

    TDataSource* DataSource = nullptr;
    // The control that gets the focus first.
    QPointer<QWidget> PreferovanyPrvek;

    // The modal result, 0 when nothing was edited.
    int Edituj(QWidget* prvek, int rezim, const QString& titulek);
    // The control being edited anywhere in the program, if any.
    static QWidget* EditovanyPrvek();

    QPushButton* KBtnUlozit() const { return FUlozit; }
    QPushButton* KBtnOdvolat() const { return FOdvolat; }
    // The closing decision for a result (what closing by it would do);
    // false keeps the window open.
    bool ZkusZavrit(int vysledek);
    void PrizpusobTlacitka(int sirka);

    void done(int result) override;

private:
    // mrOk save, mrCancel drop the change, mrIgnore back to editing.
    int DotazUlozeni();
    bool Uloz();
    void Zrus();

    QPushButton* FUlozit;
    QPushButton* FOdvolat;
    int FRezim = 3;
};
