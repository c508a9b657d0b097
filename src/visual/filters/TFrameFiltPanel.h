#pragma once

#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/model/TKFilter.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKXFilterBar.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>

class QBoxLayout;
class QMenu;
class TAction;
class TDruhFiltru;
class TKComboCiselnik;
class TKFilterParam;
class TKWQuerySezDO;

// The key chosen in a code-list combo, or the parameter's start value when
// nothing is (a combo without its list gives no key at all).
QVariant KlicNeboStart(const TKComboCiselnik& combo, const TKFilterParam& param);

// The base of every filter frame: the controls over the parameters of one
// filter, the filter handed to the list, the filter section it lies on and
// its quick filter bar. A standard frame shows a headless filter kind; the
// general and the saved frame give their own condition, description and
// list slot. A descendant adds its controls, moves them to and from the
// parameters, and calls Dokonci at the end of its constructor.
class TFrameFiltPanel : public QFrame {
    Q_OBJECT
public:
    TFrameFiltPanel(const TDruhFiltru& druh, QWidget* parent = nullptr);
    ~TFrameFiltPanel() override;

    // The standard kind shown; null for the general and the saved frame.
    const TDruhFiltru* Druh() const { return FDruh; }
    TKFilterAL& KFilterAL() { return FKFilterAL; }
    TKFilterParams* GetParams() const { return FKFilterAL.Params(); }
    TKWQuerySezDO* GetDataSet() const { return FDataSet; }
    QString KodTridy() const { return FKodTridy; }
    TKFiltrSection* Sekce() const { return FSekce; }
    TKXFilterBar* FilterBar() const { return FBar; }
    QMenu* PopMnFP() const { return FPopMnFP; }

    // The guarded transfers between parameters and controls.
    void DoParamsToVisual();
    void DoVisualToParams();
    virtual QString GetFilterExpr(TKFilterParams* params) const;
    virtual QString GetFilterPopis(TKFilterParams* params) const;

    // The section callbacks.
    virtual void NastavTriduADataset(const QString& kodTridy, TKWQuerySezDO* dataSet);
    void VychoziStav();
    void VypniFiltr();
    virtual TKFilter* DejFiltr();
    virtual QString GetFiltPole(const QString& pole) const;
    void NastavDock(QWidget* dock);
    static void VlozDoRady(QBoxLayout& rada, QWidget& bar);
    void SekceKlikNaIkonu();
    // "Info o aktuálním filtru" and "Výchozí stav" of the frame's menu.
    void ItMenuInfoClick();
    void ItMenzClearClick();

protected:
    // A frame without a standard kind declares its parameters itself and
    // then calls KFilterAL().Loaded().
    explicit TFrameFiltPanel(QWidget* parent);
    // Hands the filter to its slot of the list.
    virtual void PredejFiltr(TKWQuerySezDO* dataSet);
    // The section shows the filter as set (image 60) unless this holds.
    virtual bool JeFiltrPrazdny();
    // The section's caption and colour while the frame lies on it.
    virtual void NastavSekci(TKFiltrSection* sekce);
    void SetDataSet(TKWQuerySezDO* dataSet) { FDataSet = dataSet; }
    TKFilter& Filtr() { return *FFiltr; }
    // The filter object the frame hands out, a full-text one for the
    // general frame; set before Dokonci.
    void SetFiltr(std::unique_ptr<TKFilter> filtr) { FFiltr = std::move(filtr); }
    void AkcePriSkutZmeneExecute();
    // Stores the class code; a descendant reshapes its controls for it.
    virtual void SetKodTridy(const QString& kodTridy);
    virtual void ParamsToVisual() = 0;
    virtual void VisualToParams() = 0;
    // The quick filter bar's maker, null for a frame without one.
    std::function<TKXFilterBar*(QWidget* parent)> TridaFilterBaru;
    // The controls take the start values and the filter state is shown.
    void Dokonci();
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void KFilterALAfterChangePar();
    void Pripoj();
    void Odpoj();

    const TDruhFiltru* FDruh = nullptr;
    TKFilterAL FKFilterAL;
    std::unique_ptr<TAction> FAkcePriSkutZmene;
    QMenu* FPopMnFP;
    bool FDoPrvku = false;
    bool FDoParametru = false;
    std::unique_ptr<TKFilter> FFiltr;
    QPointer<TKFiltrSection> FSekce;
    QString FKodTridy;
    TKWQuerySezDO* FDataSet = nullptr;
    QPointer<QWidget> FDock;
    // Owned; a dock that goes first takes it along.
    QPointer<TKXFilterBar> FBar;
    bool FPrvniKod = true;
};
