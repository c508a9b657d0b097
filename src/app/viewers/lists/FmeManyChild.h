#pragma once

#include "app/viewers/lists/FmeManyBase.h"

class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class TKXSubMenuVsechnyTridy;

// The child objects of one parent (the objects whose OTEC_OBJCT is the
// parent): rows of a document, items of a closing, fields of an entity.
// A child is created, shown, edited and deleted here, never linked. The
// descendant gives the list query with its class's own SELECT and the
// class query of the current row's object, and fills the preview panel.
class TFmManyChild : public TFmManyBase {
    Q_OBJECT
public:
    // Every content class must begin with kodTridyZaklad. A missing code
    // or query is told in a plain message; the frame then works as far as
    // its queries allow.
    TFmManyChild(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                 std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt);
    ~TFmManyChild() override;

    TKDatObjekt* ParentObjekt() const { return &Master(); }

    // Lists the parent's children; null or an object without an id
    // empties and greys the list. The grid takes the focus in every case.
    virtual void SetParentObjekt(const TKDatObjekt* objekt);

    QAction* KActQueEdtObjekt() const { return FActEdt; }
    QAction* KActQueDelObjekt() const { return FActDel; }
    QAction* KActQueView() const { return FActView; }
    QAction* ActNewObjekt() const { return FActNew; }
    QAction* ActNewObjektKopie() const { return FActKopie; }
    QAction* ActNewObjektSablona() const { return FActSablona; }
    QAction* ActNewObjektImport() const { return FActImport; }
    QWidget* PanelQuickView() const { return FPanelQuickView; }
    QSplitter* SplitterRight() const { return FSplitter; }
    QMenu* KXPopMnSeznam() const { return FPopup; }
    QMenu* KXSubMnInsNovy() const { return FSubMnInsNovy; }

    // A new child of the class in the mode (4 new, 5 copy of the current
    // child in its own class, 6 from a template, 7 by import).
    void NewObjExec(quint8 rezim, const QString& kodTridy);
    void KActQueEdtObjektExecute();
    void KActQueViewExecute();
    // Deletes the current child; a descendant may do otherwise.
    virtual void KActQueDelObjektExecute();

protected:
    void QueSeznamDOAfterScroll() override;
    void QueSeznamDOAfterRefresh() override;
    // The order of the list after a parent change or a filter.
    virtual QString DejPoradi() const;
    // The condition that narrows the list to the parent's children.
    virtual QString DejPodminkuRodice(qint64 idRodice) const;
    QToolBar* BarFunkce() const { return FBarFunkce; }
    // A descendant reacts to the list's current row (its preview).
    virtual void PriPrazdnemRadku() {}
    void RefrEnabAkce() override;
    void PoNastaveniTridy() override;
    void PoZmeneFiltru() override;

private:
    void Rozvrhni();
    void VytvorAkce();
    void VytvorMenu();
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& napoveda, const QString& klavesa);
    void NastavPopisky();
    void PopupPopup();

    QString FAplikovanyKod;
    std::vector<std::unique_ptr<TKXSubMenuVsechnyTridy>> FPodtridy;

    QToolBar* FBarFunkce = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FPanelQuickView = nullptr;
    QAction* FActEdt = nullptr;
    QAction* FActDel = nullptr;
    QAction* FActView = nullptr;
    QAction* FActNew = nullptr;
    QAction* FActKopie = nullptr;
    QAction* FActSablona = nullptr;
    QAction* FActImport = nullptr;
    QAction* FQuickView = nullptr;
    QMenu* FPopup = nullptr;
    QMenu* FSubMnInsNovy = nullptr;
    QMenu* FSubMnInsNovyTridy = nullptr;
};
