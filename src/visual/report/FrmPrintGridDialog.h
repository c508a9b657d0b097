#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"
#include "visual/report/TiskMrizky.h"

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class TDataSource;
class TKDBGrid;
class TKDatovySlovnik;
class TKWQuery;

// "Tisk tabulky - opis obrazovky": the listing as shown, grouped by the
// offered sort fields, or one of the stored overview reports of the list's
// class.
class TFormPrintGridDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormPrintGridDialog(QWidget* owner = nullptr);
    ~TFormPrintGridDialog() override;

    // Binds the window to the listing: its reports and its group fields.
    void Nastav(TKWQuery& seznam, const TSkupinaTisku& d, const TSkupinaTisku& e);
    // The ID_DEFPR of the report on the grid's current row; empty for none.
    QString VybranaSestava() const;

    QRadioButton* RBOpis() const { return FOpis; }
    QRadioButton* RBSestava() const { return FSestava; }
    QCheckBox* KChBoxGrpD() const { return FGrpD; }
    QCheckBox* KChBoxGrpE() const { return FGrpE; }
    QCheckBox* KChBoxVodorovne() const { return FVodorovne; }
    TKDBGrid* GridSestavy() const { return FGrid; }
    TKWQuery* QueSestavy() const { return FSestavy.get(); }

    void done(int vysledek) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NastavZavislosti();
    void PotvrdSestavu();

    std::unique_ptr<TKWQuery> FSestavy;
    std::unique_ptr<TDataSource> FZdroj;
    QRadioButton* FOpis;
    QCheckBox* FGrpD;
    QCheckBox* FGrpE;
    QRadioButton* FSestava;
    TKDBGrid* FGrid;
    QCheckBox* FVodorovne;
};

// The print-choice window of the listing print (Ctrl+R) as a component:
// Execute answers mrOpis to print the listing, 1 when a stored report was
// chosen and printed, 2 when cancelled.
class TKPrintGridDialog : public TComponent {
public:
    static constexpr int mrOpis = 31;

    explicit TKPrintGridDialog(QWidget* owner);
    ~TKPrintGridDialog() override;

    // Whether to offer the window: stored overview reports exist for the
    // list's class, or the first sort entry may group the listing.
    static bool Nabidnout(TKWQuery& seznam, const TKDatovySlovnik* slovnik);

    int Execute();
    // After Execute: the ticked group fields (empty when not ticked) and
    // the landscape choice.
    TSkupinaTisku SkupinaD() const;
    TSkupinaTisku SkupinaE() const;
    bool Nasirku() const;
    TFormPrintGridDialog* Okno() const { return FOkno.get(); }

    TKWQuery* QueSeznam = nullptr;

private:
    QWidget* FVlastnik;
    std::unique_ptr<TFormPrintGridDialog> FOkno;
    TSkupinaTisku FD;
    TSkupinaTisku FE;
};
