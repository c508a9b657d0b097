#pragma once

#include "platform/data/TBasicAction.h"
#include "visual/bars/TKXToolBar.h"

class TKFilterAL;
class TKFilterParams;
class TKXFilterBar;

// The listener through which a quick filter bar hears every real change of
// its parameters.
class TActRefrFromPanel : public TBasicAction {
    Q_OBJECT
public:
    explicit TActRefrFromPanel(TKXFilterBar* bar);
    TKXFilterBar* FilterBar() const { return FFilterBar; }
    // Refreshes a descendant bar's items; the base bar ignores changes.
    bool Execute() override;

private:
    TKXFilterBar* FFilterBar;
};

// A small toolbar that shows a filter frame's most used parameters as
// items and edits them through the frame's own parameter holder.
class TKXFilterBar : public TKXToolBar {
    Q_OBJECT
public:
    explicit TKXFilterBar(QWidget* parent = nullptr);
    ~TKXFilterBar() override;

    TKFilterAL* FilterAL() const { return FFilterAL; }
    // The first one builds the items.
    void SetFilterAL(TKFilterAL* value);
    TKFilterParams* GetParams() const;
    int RadekDoku() const { return FRadekDoku; }
    void NastavRadekDoku() { SetDockRow(FRadekDoku); }

    // The guarded transfers; a bar off any dock transfers nothing.
    void DoParamsToVisual();
    void DoVisualToParams();

protected:
    // Builds the items; the base hides a bar without items.
    virtual void VytvorPolozky();
    virtual void ParamsToVisual() {}
    // Writes the items into the parameters; the base only notifies.
    virtual void VisualToParams();
    void PridejPopisek(const QString& text);
    void PridejOddelovac();
    void SetRadekDoku(int value) { FRadekDoku = value; }

private:
    enum TPrenos { pKlid, pDoParametru, pDoPrvku };
    void Prenes(TPrenos smer);

    TActRefrFromPanel* FRefresh;
    TKFilterAL* FFilterAL = nullptr;
    TPrenos FPrenos = pKlid;
    int FRadekDoku = 2;
};
