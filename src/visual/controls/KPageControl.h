#pragma once

#include "visual/controls/KPanely.h"

#include <QPointer>
#include <QTabWidget>
#include <functional>

class TAction;
class TDataSet;
class TKDatObjekt;
class TKPageControl;
class TKUserLumra;

// The information rights a page may need; bit values as the object's
// information flags (none is always there).
enum TPravoUkazInfo : quint8 {
    k_puiNone = 0x01,
    k_puiEkonom = 0x02,
    k_puiProdej = 0x04,
    k_puiNakup = 0x08,
    k_puiZisky = 0x10,
};
using TPravaUkazInfo = quint8;

using TNotifyRefreshObsahu = std::function<void(QObject* sender, class TKTabSheet* list)>;
using TTabChangingEvent = std::function<void(QObject* sender, bool& allowChange)>;

// A page of the system's page control: its tab shows only when the user
// may reach its data class, the current object grants the information
// rights it needs, it is no page hidden for a template shown, and the
// form's own context allows it. Its content handler runs when it becomes
// active or a refresh is asked.
class TKTabSheet : public QWidget, public IKDblClickKontejner {
    Q_OBJECT
public:
    // Adds itself as the control's last page with the caption ("&" marks
    // the Alt accelerator).
    TKTabSheet(TKPageControl* pageControl, const QString& caption);
    ~TKTabSheet() override;
    friend class TKPageControl;

    TKPageControl* PageControl() const { return FPageControl; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool InEditMode() const override { return FInEditMode; }
    void SetInEditMode(bool value) { FInEditMode = value; }
    bool SablonaZobrazena() const { return FSablonaZobrazena; }
    void SetSablonaZobrazena(bool value) { FSablonaZobrazena = value; }
    bool SkrytProSablonu() const { return FSkrytProSablonu; }
    void SetSkrytProSablonu(bool value) { FSkrytProSablonu = value; }
    bool EditovatelnyProObjekt() const { return FEditovatelnyProObjekt; }
    void SetEditovatelnyProObjekt(bool value) { FEditovatelnyProObjekt = value; }
    TAction* EditAction() const override { return FEditAction; }
    void SetEditAction(TAction* value) { FEditAction = value; }
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value) { FKodTridy = value; }
    bool RefreshObsahuVzdy() const { return FRefreshObsahuVzdy; }
    void SetRefreshObsahuVzdy(bool value) { FRefreshObsahuVzdy = value; }
    bool VynutitObnovu() const { return FVynutitObnovu; }
    void SetVynutitObnovu(bool value) { FVynutitObnovu = value; }
    bool TabVisibKontext() const { return FTabVisibKontext; }
    void SetTabVisibKontext(bool value);
    TPravaUkazInfo SadaPravInfo() const { return FSadaPravInfo; }
    void SetSadaPravInfo(TPravaUkazInfo value) { FSadaPravInfo = value; }
    bool TridaDostupna() const { return FTridaDostupna; }
    void SetTridaDostupna(bool value) { FTridaDostupna = value; }
    bool PravaSplnena() const { return FPravaSplnena; }
    void SetPravaSplnena(bool value) { FPravaSplnena = value; }
    // Whether the tab is shown.
    bool TabVisible() const;

    // Runs the content handler and clears VynutitObnovu; failures are
    // reported and go no further.
    void DoRefreshObsahu(TKPageControl* pageControl);
    void NastavViditelnost();
    void ObnovViditelnost();
    // Forces a reload, at once when the page is active on a visible control.
    void SetRefreshObsahu(bool value);

    std::function<void(TKTabSheet* sender)> OnRefreshVisibility;
    TNotifyRefreshObsahu OnRefreshObsahu;
    TTabChangingEvent OnBeforeChanging;
    TDruh DruhKontejneru() const override { return dkTabSheet; }
    virtual void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPointer<TKPageControl> FPageControl;
    bool FReadOnly = false;
    bool FInEditMode = false;
    bool FSablonaZobrazena = false;
    bool FSkrytProSablonu = false;
    bool FEditovatelnyProObjekt = false;
    TAction* FEditAction = nullptr;
    QString FKodTridy;
    bool FRefreshObsahuVzdy = false;
    bool FVynutitObnovu = false;
    bool FTabVisibKontext = true;
    TPravaUkazInfo FSadaPravInfo = 0;
    bool FTridaDostupna = true;
    bool FPravaSplnena = true;
};

// The page control of viewers and configuration forms: pages hidden by
// class, rights, template and context, content refreshed lazily, a default
// page, a veto before the user leaves a page, accelerators only with Alt.
// Programmatic page changes (SetActivePage) run no content handler; a
// change by the user asks the page's veto and the form's OnChanging, then
// runs OnChange and the new page's content handler.
class TKPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TKPageControl(QWidget* parent = nullptr);
    ~TKPageControl() override;

    TKUserLumra* UserLumra() const { return FUserLumra; }
    void SetUserLumra(TKUserLumra* value) { FUserLumra = value; }
    TKTabSheet* GetVychoziTabSheet();
    // Takes null or a page of this control; anything else is ignored.
    void SetVychoziTabSheet(TKTabSheet* page);

    // Checks the user and the pages' data classes and activates the
    // default page; raises when UserLumra is missing.
    void Loaded();

    TKTabSheet* ActivePage() const;
    void SetActivePage(TKTabSheet* page);
    int PageCount() const { return count(); }
    TKTabSheet* Page(int index) const;

    void SetAktObjekt(TKDatObjekt* objekt);
    void SetAktDataSet(TDataSet* dataSet);
    void ResetZalozek();
    void ObnovObsah();
    void OznacKObnove(bool vse);

    // The tab of a page shown or hidden without a page change by the user.
    void NastavViditelnostZalozky(TKTabSheet* page, bool visible);

    std::function<void(TKPageControl* sender)> OnChange;
    TTabChangingEvent OnChanging;

protected:
    virtual void Change();
    virtual bool CanChange();
    // Ctrl+PageDown and Ctrl+PageUp (Ctrl+Tab is Qt's) that a control
    // inside left alone switch the page.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PoZmeneIndexu(int index);
    void NastavZalozky(bool sablona, quint8 priznaky);
    friend class TKTabSheet;
    void ZapomenVychozi(TKTabSheet* page);
    void PridejZalozku(TKTabSheet* page, const QString& caption);

    TKUserLumra* FUserLumra = nullptr;
    QPointer<TKTabSheet> FVychozi;
    QPointer<QWidget> FOpousteny;
    bool FProgramove = false;
};

// The nearest page control above a frame is told to reload every page.
void ObnovZalozkyRodice(QWidget* frame);
// Makes each page with a visible tab active in turn: the last stays active.
void AktivujViditelnouZalozku(TKPageControl* pageControl);
