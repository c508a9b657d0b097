#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QLabel;
class QAction;
class QToolBar;
class TDataSource;
class TKDBGrid;
class TKWQuery;
class TKWQueryTrida;

// The saved section of a filter panel: the filters stored for the list's
// class, picked in a grid and switched on with "Akceptovat filtr". A stored
// condition reaches the list only as the user filter editor reads it back;
// developers create, edit and delete the stored filters here.
class TFrameFiltryUlozene : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltryUlozene(QWidget* parent = nullptr);
    ~TFrameFiltryUlozene() override;

    QString GetFilterExpr(TKFilterParams* params) const override;
    QString GetFilterPopis(TKFilterParams* params) const override;
    void NastavTriduADataset(const QString& kodTridy, TKWQuerySezDO* dataSet) override;

    TKWQuery* QueFiltry() const { return FQueFiltry.get(); }
    TKWQueryTrida* QueObjekt() const { return FQueObjekt.get(); }
    TKDBGrid* DBGridFiltry() const { return FGrid; }
    QAction* KXItemFiltrAkceptovat() const { return FAkceptovat; }
    QAction* KActNovyFiltr() const { return FNovy; }
    QAction* KActEditFiltr() const { return FEdit; }
    QAction* KActSmazatFiltr() const { return FSmazat; }
    QLabel* StTxtNeniPodporovano() const { return FNeniPodporovano; }

    void TBtnAkceptovatFiltrClick();
    void KActNovyFiltrExecute();
    void KActEditFiltrExecute();
    void KActSmazatFiltrExecute();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;
    void PredejFiltr(TKWQuerySezDO* dataSet) override;
    void NastavSekci(TKFiltrSection* sekce) override;

private:
    bool MaRadky() const;
    bool JeVyvojar() const;
    void NastavPovoleni();
    void QueFiltryAfterScroll();
    // The stored condition of the current row, read through the editor's
    // grammar; a refused one is told once and applies nothing.
    QString PodminkaRadku() const;

    std::unique_ptr<TKWQuery> FQueFiltry;
    std::unique_ptr<TKWQueryTrida> FQueObjekt;
    std::unique_ptr<TDataSource> FDsFiltry;
    TKDBGrid* FGrid;
    QToolBar* FBar;
    QAction* FAkceptovat;
    QAction* FNovy;
    QAction* FEdit;
    QAction* FSmazat;
    QLabel* FNeniPodporovano;
    mutable QString FNahlasenyText;
};
