#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class TAction;
class TKDBTreeKontakty;
class TKPanelFiltry;
class TKWQuerySezDO;
class QPushButton;

// The filter panel of a list frame as the modal window "Filtry". The panel
// has no list while the user edits; the filters reach the list only when
// the window is confirmed. Hidden on close and reused by its frame.
class TFormPanelFiltry : public TKForm {
    Q_OBJECT
public:
    explicit TFormPanelFiltry(QWidget* owner = nullptr);
    ~TFormPanelFiltry() override;

    TKPanelFiltry* KPanelFiltry() const { return FPanel; }
    TAction* ActAplikuj() const { return FActAplikuj.get(); }
    QPushButton* BitBtnAplikuj() const { return FBitBtnAplikuj; }

    // Shows the panel for the class; on "Aplikuj filtry" hands the three
    // filters to the list (when given). False when cancelled or when the
    // list refused them.
    bool Execute(const QString& kodTridy, TKWQuerySezDO* dataSet);
    // Every section back to its start values, and the list unfiltered.
    void Vycisti();
    // A contacts tree takes the three filters as the panel has them.
    void PredejFiltry(TKDBTreeKontakty& strom) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class TOdkazTlacitka;
    void ActAplikujExecute();

    TKPanelFiltry* FPanel;
    std::unique_ptr<TAction> FActAplikuj;
    QPushButton* FBitBtnAplikuj;
    std::unique_ptr<TOdkazTlacitka> FOdkaz;
    TKWQuerySezDO* FDataSet = nullptr;
};
