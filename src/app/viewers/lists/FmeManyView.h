#pragma once

#include "app/viewers/lists/FmeManyBase.h"

#include <QChar>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QModelIndex;
class QSplitter;
class QStyleOptionViewItem;
class QToolBar;
class QToolButton;
class TBasicAction;
class TDataSet;
class TDataSource;
class TDeleteDialog;
class IFrameVazba;
class TFormPanelFiltry;
class TFormVazba;
class TFormSearchStranaVazby;
class TKComboCiselnik;
class TKComboTypyVazeb;
class TKDBGrid;
class TKDatObjekt;
class TKDatovaTrida;
class TKIniFile;
class TKTypVazby;
class TKVazba;
class TKWQuery;
class TKWQuerySezDO;
class TKXSubMenuVsechnyTridy;
class TKXSubmenuItem;
class TKZadostOVyhledavac;
class TKZadostOprohlizec;

// The list of the objects linked with one master object through TVAZBY:
// a grid of the linked objects of one content class, narrowed by the link
// type and the urgency, a preview area, and the commands that make, show
// and end links and create new linked objects. A viewer embeds a
// descendant on a tab and hands it the master whenever its own object
// changes. The descendant gives the list query (and optionally a query of
// the current row's object) and fills the preview area.
class TFmManyView : public TFmManyBase {
    Q_OBJECT
public:
    // The descendant's list and object queries pass to the frame. Every
    // content class must begin with kodTridyZaklad. A missing code or list
    // is told in a plain message; the frame then works as far as it can.
    TFmManyView(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt = {});
    ~TFmManyView() override;


    // The link type of the list and of new links (0 all).
    int TypVazby() const { return FTypVazby; }
    virtual void SetTypVazby(int typ);
    // A fixed type cannot be changed in the combo, and system links of it
    // may be made and ended.
    bool TypVazbyMenitelny() const { return FTypVazbyMenitelny; }
    void SetTypVazbyMenitelny(bool menitelny);
    bool PovolitOdstraneniPropojeni() const { return FPovolitOdstraneni; }
    void SetPovolitOdstraneniPropojeni(bool povolit);
    bool PovolitNovePropojeni() const { return FPovolitNove; }
    void SetPovolitNovePropojeni(bool povolit);
    // The "new object" commands.
    bool GetPovolitNovy() const;
    void SetPovolitNovy(bool povolit);

    TKVazba* GetVazba() const;
    TKDatObjekt* MasterObjekt() const { return &Master(); }

    // Lists the links of the object; null or an object without an id
    // empties and greys the list.
    virtual void SetMasterObjekt(const TKDatObjekt* objekt);
    void NactiIni(TKIniFile* ini) override;
    void UlozIni(TKIniFile* ini) override;

    // Which side of a new link the master takes: A exactly when this
    // answers true (the link type's sides are given by their class codes).
    static bool MasterNaStraneA(const QString& tridaA, const QString& tridaB, const QString& kodMastera,
                                const QString& kodObjektu);
    // Links the object with the master by the combo's type (the steps
    // shared by the direct choice and the open viewers).
    void PropojSObjektem(const QString& idObjektu);

    // Commands.
    QAction* KActQueInsSouvisi() const { return FActInsSouvisi; }
    QAction* KActQueInsLSchranka() const { return FActInsLSchranka; }
    QAction* KActQueInsObjekt() const { return FActInsObjekt; }
    QAction* KActQueEdtSouvisi() const { return FActEdtSouvisi; }
    QAction* KActQueDeleteObject() const { return FActDeleteObject; }
    QAction* KActQueDelSouvisi() const { return FActDelSouvisi; }
    QAction* KActQueView() const { return FActView; }
    QAction* ActNewObjekt() const { return FActNewObjekt; }
    QAction* KXSubmenuItemSmazat() const { return FItemSmazat; }

    // The parts a test or a descendant reaches.
    TKComboTypyVazeb* ComboTypyVazeb() const { return FComboTypyVazeb; }
    TKComboCiselnik* CoCisNalehavost() const { return FCoCisNalehavost; }
    QLabel* LblVyhlSloz() const { return FLblVyhlSloz; }
    QToolBar* KXToolBarZaklad() const { return FToolBarZaklad; }
    QToolBar* KXToolBarComba() const { return FToolBarComba; }
    QWidget* PanelPlocha() const { return FPanelPlocha; }
    QLabel* PanelPropojeni() const { return FPanelPropojeni; }
    QAction* VisToggleNahled() const { return FVisToggleNahled; }
    QMenu* KXPopMnSeznam() const { return FPopMnSeznam; }
    QMenu* SubMnObjekty() const { return FSubMnObjekty; }
    TKXSubmenuItem* SubMnNovy() const { return FSubMnNovy; }

    virtual void KActQueInsSouvisiExecute();
    virtual void KActQueInsLSchrankaExecute();
    virtual void KActQueInsObjektExecute();
    virtual void KActQueEdtSouvisiExecute();
    virtual void KActQueDelSouvisiExecute();
    virtual void KActQueDeleteObjectExecute();
    virtual void KActQueViewExecute();
    void ActNewObjektExecute();
    void SubMnObjektyPopup();
    void SubMnNovyPopup();
    // The link of the next and the previous row in the open link window.
    void GoNextRec();
    void GoPrevRec();

protected:
    void QueSeznamDOAfterScroll() override;
    void QueSeznamDOAfterRefresh() override;
    virtual void QueSeznamDOAfterOpen();
    void RefrEnabAkce() override;
    void PoNastaveniTridy() override;
    virtual void RefrPopiskyVazby();
    // Reads the current row again; false when it is gone.
    virtual bool ObnovAktZaznam();
    virtual void UpravZadostVyhledavace(TKZadostOVyhledavac& /*zadost*/) {}
    virtual void ObnovDetail() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The grid's keys before the grid (Ctrl+Up/Down of the descendants).
    virtual bool DBGridKeyDown(QKeyEvent* /*event*/) { return false; }

    // Marks the tab around the frame for a refresh of its content.
    void OznacRefreshZalozky();

private:
    void Rozvrhni();
    void VytvorAkce();
    void VytvorMenu();
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                  void (TFmManyView::*obsluha)());
    void PopMnSeznamPopup();
    void AktualizujKomboTypu();
    bool JeVyhlSlozka() const;
    void NewObjExec(quint8 rezim, const QString& kodTridy);
    // New links allowed here, else the user is told; false stops.
    bool LzePropojovat();
    // A link type chosen and, while the type is changeable, not a system
    // one; false stops (the user was told).
    bool ZkontrolujTypVazby();
    // The stored link type from the dictionary; null for none or unknown.
    const TKTypVazby* DejTypVazby() const;
    // A new link of the combo's type between the master and the object,
    // the sides by the type's classes or by the user.
    void Propoj(const TKDatObjekt& objekt);
    void NajdiVazbu(const QString& idVazby);
    IFrameVazba* FrameFormulareVazby() const;
    void Odstran(const QString& rutina, int volby, bool sPropojenim);
    void NastavNalehavost(const QString& kod);
    void ComboTypyVazebChange();
    void CoCisNalehavostClick();

    int FTypVazby = 0;
    bool FTypVazbyMenitelny = true;
    bool FPovolitOdstraneni = true;
    bool FPovolitNove = true;
    // The combo is being filled or set by the frame: its changes are not the user's.
    bool FPlniKombo = false;
    std::unique_ptr<TFormSearchStranaVazby> FStranaVazby;
    QPointer<TFormVazba> FFormVazba;
    // A grid's double click or Enter is being handled.
    bool FZGridu = false;
    TKIniFile* FIni = nullptr;
    QString FTridaMenu;

    QToolBar* FToolBarZaklad = nullptr;
    QToolBar* FToolBarComba = nullptr;
    TKComboTypyVazeb* FComboTypyVazeb = nullptr;
    TKComboCiselnik* FCoCisNalehavost = nullptr;
    QLabel* FLblVyhlSloz = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FPanelPlocha = nullptr;
    QLabel* FPanelPropojeni = nullptr;

    QAction* FActInsSouvisi = nullptr;
    QAction* FActInsLSchranka = nullptr;
    QAction* FActInsObjekt = nullptr;
    QAction* FActEdtSouvisi = nullptr;
    QAction* FActDeleteObject = nullptr;
    QAction* FActDelSouvisi = nullptr;
    QAction* FActView = nullptr;
    QAction* FActNewObjekt = nullptr;
    QAction* FItemSmazat = nullptr;
    QAction* FItemNovy = nullptr;
    QAction* FVisToggleNahled = nullptr;
    QAction* FItMnPovolInsert = nullptr;
    QMenu* FPopMnSeznam = nullptr;
    QMenu* FSubMnObjekty = nullptr;
    QMenu* FSubMnDelete = nullptr;
    TKXSubmenuItem* FSubMnNovy = nullptr;
    std::unique_ptr<TKXSubMenuVsechnyTridy> FTridyProInsert;
};
