#pragma once

#include "app/shell/modules/KCasovacSync.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/IFolderView.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/TKForm.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QStatusBar;
class QToolBar;
class QTreeWidgetItem;
class QWidget;
class TKComboPocetAviz;
class TKDatObjekt;
class TKDatovaTrida;
class TKMemIniData;
class TKPanelFiltry;
class TKPrikazyModulu;
class TKPrikazySlozek;
class TKNabidkyTisku;
class TKPopiskaModulu;
class TKSpeedSearchEdit;
class TKTreeFolderNode;
class TKVazba;
class TKWQueryTisk;
class TKXDock;
class TKXSubmenuItem;
class TKXToolBar;
class TKZadostOprohlizec;

// How the user answered the question before all contacts are listed.
enum class TKPotvrzeniKontaktu {
    Zobrazit, // list them all
    Hledat,   // search by the word given instead
    Zrusit    // neither
};

// The template of the agenda module windows (documents, workgroup agenda,
// calendar, contacts, fixed assets, payroll, products): a menu bar and
// toolbars, the module's folder tree on the left and, on the right, the
// folder view for the folder selected in it. One view per view class is
// made on first use and kept for the window's life; the content follows
// the tree after the synchronisation delay, so moving through the tree
// quickly reads only the folder where the selection rests. The window
// keeps the user's layout in its form settings and the module's own
// settings in TPREUS, logs its opening and closing, and hands the
// server's events to every view it made.
//
// A descendant passes its module code, the class code of its objects and
// optionally the root kind to select first; builds its tree in its
// constructor and binds it with PripojStrom in its PripojilSeServer
// before calling this one's; sets the filter tab sheet; and registers
// itself with RegistrujModulCW.
class TFormModulCW : public TKForm, public IModulLumra, public IKSqlEventForm {
    Q_OBJECT
public:
    TFormModulCW(QWidget* owner, const QString& kodModulu, const QString& kodTridyZaklad,
                 quint8 vychoziDruhKorene = 0);
    ~TFormModulCW() override;

    // The window refused while the server backs up ("Nelze otevřít modul,
    // probíhá zálohování serveru").
    static bool LzeOtevrit();

    QString KodModulu() const { return FKodModulu; }
    QString KodTridyZaklad() const { return FKodTridyZaklad; }
    quint8 VychoziDruhKorene() const { return FVychoziDruhKorene; }
    TKPopiskaModulu* Popiska() const;
    TKDBTreeFolders* StromSlozek() const { return FStrom; }
    IFolderView* AktFolderView() const { return FAktFrame; }
    QString AktFolderCode() const { return FAktKod; }
    // The views made so far, in the order they were made.
    std::vector<IFolderView*> FolderViews() const;
    TKDatObjekt* AktSlozka() const { return FAktSlozka.get(); }
    TKDatObjekt* AktObjekt() const { return FAktObjekt.get(); }
    TKVazba* AktVazba() const { return FAktVazba.get(); }
    TKDatovaTrida* AktTrida() const { return FAktTrida; }
    QString ZakladniTitulek() const { return FZakladniTitulek; }
    // The module's own settings of the logged-in user.
    TKMemIniData* NastaveniModulu() const;
    IKCasovacSync& CasovacSync() const { return *FCasovac; }
    // Takes the timer; its interval is kept.
    void SetCasovacSync(std::unique_ptr<IKCasovacSync> casovac);
    qint64 IdLoguOtevreni() const { return FIdLoguOtevreni; }
    TKPanelFiltry* PanelFiltry() const { return FPanelFiltry; }
    QWidget* ZalozkaFiltru() const { return FZalozkaFiltru; }
    void SetZalozkaFiltru(QWidget* value) { FZalozkaFiltru = value; }
    TKSpeedSearchEdit* EdtSpeedSearch() const { return FEdtSpeedSearch; }

    QWidget* PanelLevy() const { return FPanelLevy; }
    QWidget* PanelPravy() const { return FPanelPravy; }
    QStatusBar* StBarModulu() const { return FStBarModulu; }
    QMenuBar* TBXMenuModul() const { return FMenu; }
    QMenu* SubMnSoubor() const { return FSubMnSoubor; }
    QMenu* SubMnSeznam() const { return FSubMnSeznam; }
    QMenu* SubMnZobrazeni() const { return FSubMnZobrazeni; }
    QMenu* SubMnObjekt() const { return FSubMnObjekt; }
    QMenu* SubMnNastroje() const { return FSubMnNastroje; }
    TKXDock* TBXDockModul() const { return FDock; }
    // The seven toolbars in the dock: "Zobrazení", "Rychlé vyhledání
    // objektu", "Nástroje" (hidden), "Tisk", "Seznam", "Soubor", "Objekt".
    const std::vector<TKXToolBar*>& Listy() const { return FListy; }
    QToolBar* TBarZobraz() const;
    QToolBar* TBarSoubor() const;
    QToolBar* TBarSeznam() const;
    QToolBar* TBarSearch() const;
    QToolBar* TBarObjekt() const;
    // The toggles of "Panely nástrojů", one per toolbar.
    const std::vector<QAction*>& PrepinaceListu() const { return FPrepinaceListu; }
    TKComboPocetAviz* KCmbPocAviz() const { return FKCmbPocAviz; }
    // This window's item in the program's windows menu: the fixed item of
    // the workgroup agenda, the calendar and the contacts, else its own.
    QAction* PolozkaOkna() const { return FPolozkaOkna; }
    // The object menu's item of the current view's activity of that name.
    QAction* ItMenuObjektu(const QString& jmeno) const;
    QAction* ItMenuProhlizec() const { return FItMenuProhlizec; }
    QAction* ItMenuOdstranit() const { return FItMenuOdstranit; }
    QAction* ActUlozitStav() const { return FActUlozitStav; }
    QAction* ActNeulozitStav() const { return FActNeulozitStav; }
    QAction* ActSmazatStav() const { return FActSmazatStav; }
    QAction* VisTglLevyPanel() const { return FVisTglLevyPanel; }
    TKPrikazyModulu& Prikazy() const { return *FPrikazy; }
    // The folder tree's popup and its commands.
    TKPrikazySlozek& PrikazySlozek() const { return *FPrikazySlozek; }
    // "Doklady dle volby" and "Přehledy dle volby" of "&Tisk".
    TKNabidkyTisku& NabidkyTisku() const { return *FNabidkyTisku; }
    QMenu* SubMnTisk() const { return FSubMnTisk; }
    // "Doklad - standard" (Ctrl+P): the current object by its class's
    // standard report definition; hidden while the object has none.
    QAction* ActTiskDokladStd() const { return FActTiskDokladStd; }
    void ActTiskDokladStdExecute();
    QMenu* ItMenuUserPref() const { return FItMenuUserPref; }

    // How the contact question is asked; unset, all contacts are listed.
    std::function<TKPotvrzeniKontaktu(QString& hledanyText, QStringList& historie)> OnPotvrzeniKontaktu;
    // The program's quick search over the edit's text in the class; the
    // flag marks a search deferred from the contact question.
    std::function<void(TKSpeedSearchEdit& edit, const QString& kodTridy, bool odlozene)> OnRychleHledani;

    // Layout.
    void NactiFormProperty() override;
    void UlozFormProperty() override;
    QString DejKodTridy() const override;
    // Whether the focused control lists notices.
    bool ZobrazujeAviza(const QString& kodTridy) const override;
    void ZmenaPreferenci(TKMemIniData* preference, const QString& kodModulu) override;

    // The tree.
    virtual void StromSlozekChange(TKDBTreeFolders* strom, TKTreeFolderNode* uzel);
    virtual void StromSlozekChanging(TKDBTreeFolders* strom, TKTreeFolderNode* uzel, bool& povolitZmenu);
    // Makes the content follow the node now (what the delay postpones).
    void StromSlozFaktChange(TKTreeFolderNode* uzel);
    // The synchronisation delay runs out: the change for the tree's node.
    void TimerSyncTimer();

    // The module-window interface.
    QString Podtitulek() const override { return FPodtitulek; }
    void SetPodtitulek(const QString& text) override;
    QString TextRozhrani() const override { return FTextRozhrani; }
    void SetTextRozhrani(const QString& text) override { FTextRozhrani = text; }
    void Zobraz() override;
    void PredZavrenim() override {}
    void PripojilSeServer() override;
    QWidget* Okno() override { return this; }

    virtual QWidget* DejPanelDetailu() { return nullptr; }
    virtual QWidget* DejSplitterDetailu() { return nullptr; }
    // The module's name and the synchronisation delay from the module list.
    virtual void NactiPopisModulu();
    // Applies the module settings to the tree; descendants set its roots.
    virtual void NastavStromPodlePreferenci(bool /*poprve*/) {}
    // Whether the calendar shows entries of the class.
    virtual bool ZobrazitTridu(const QString& /*kodTridy*/) { return true; }
    virtual void FokusNaStrom(IFolderView* /*frame*/) {}
    // Binds the menus and toolbars to the current view.
    virtual void PrevezmiAkceFolderView();
    // The new-object commands of "&Soubor": hidden while the current view
    // takes no new objects (they are built when the menu opens).
    virtual void RefrMenuNovy(bool uklidOddelovace);
    // Selects the first node of the kind and lists the class in it, with
    // the delay off meanwhile; nothing without a tree.
    void ZobrazDruhUzlu(int druhUzlu, const QString& kodTridy) override;

    void PripojStrom(TKDBTreeFolders* strom);
    // Makes the view of the folder-view code current.
    void ZobrazFolderView(const QString& kod);
    // A viewer of a new object of the class (mode 5: a copy of the current
    // row, else a new one in the current folder).
    void NewObjExec(quint8 rezim, const QString& kodTridy);
    // The server's event, handed to every view made.
    void CMSqlEvent(TSQLQuovaEvent* udalost) override;
    void CMRefreshObsah();
    void CMDelejQuickSearch();
    // Runs the current view's process manager.
    void CMSpravceProc();
    // A class chosen in the notice counter: its notices in the InBox.
    void KCmbPocAvizChange();

    // The start letter of the agenda ('P' last folder, 'I' InBox,
    // 'K' calendar, 'R' start page).
    QChar StartAgendy() const;
    // The stored path of the tree's last folder, with the all-documents
    // folder (and for "DKL" nothing) replaced by the document folders.
    QString CestaPosledniSlozky() const;
    // Whether the calendar is to be shown first in the workgroup agenda.
    virtual bool StartKalendare() const { return false; }

protected:
    void DoLoaded() override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    void Activate() override;
    void DoShow() override;
    bool IsShortCut(QKeyEvent* event) override;

    // The change event of the tree is not followed while off.
    void SetSledujStrom(bool value) { FSledujStrom = value; }
    // Descendants hang their navigation controls here.
    QWidget* NavigacniPanel() const { return FPanelLevy; }

private:
    struct TKFrame {
        QString NazevTridy;
        IFolderView* Frame;
    };

    void Postav();
    void VytvorMenu();
    void VytvorDok();
    void VytvorNastrojoveListy();
    void VytvorListZobrazeni();
    // "LumraRS": the web portal's configuration, for a top administrator
    // once the portal has a web system.
    void VytvorTlacitkoLumraRS(QToolBar* list);
    void VytvorMenuObjektu();
    void VytvorPolozkuOkna();
    TKXToolBar* List(const char* jmeno) const;
    void VytvorMenuTisku();
    void VytvorMenuKonfigurace();
    void MnItSqlKontrolaSyntaxeClick();
    IFolderView* VytvorFrame(const TKTridaFolderView& trida, const QString& nazevTridy);
    void PripojFrame(IFolderView* frame);
    void UmistiDetail();
    void ZmenaAktObjektu();
    void ZmenaTridy();
    void NastavPanelFiltru();
    void VyberStartovniSlozku();
    bool PotvrzeniKontaktu(TKTreeFolderNode* uzel);
    void ZobrazUzel(TKTreeFolderNode* uzel);
    void LogujOtevreni();
    void LogujZavreni();
    void PrvniOtevreni();
    void SouborPopup();
    QString CestaVsechDokladu() const;
    QString CestaSlozekDokladu() const;
    void VyberCestu(const QString& cesta);
    QString SekceStromu() const;

    QString FKodModulu;
    QString FKodTridyZaklad;
    quint8 FVychoziDruhKorene = 0;
    QPointer<TKDBTreeFolders> FStrom;
    std::vector<TKFrame> FFrames;
    IFolderView* FAktFrame = nullptr;
    QString FAktKod;
    QString FPosledniKod;
    std::unique_ptr<TKDatObjekt> FAktSlozka;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    TKDatovaTrida* FAktTrida = nullptr;
    QString FZakladniTitulek;
    QString FPodtitulek;
    QString FTextRozhrani;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TKMemIniData> FNastaveniModulu;
    std::unique_ptr<IKCasovacSync> FCasovac;
    TKPanelFiltry* FPanelFiltry = nullptr;
    QPointer<QWidget> FZalozkaFiltru;
    QTreeWidgetItem* FPosledniUzel = nullptr;
    QString FPosledniIdSlozky;
    std::unique_ptr<TKSpeedSearchEdit> FEdtKontakty;
    qint64 FIdLoguOtevreni = 0;
    TKPrikazyModulu* FPrikazy = nullptr;
    TKPrikazySlozek* FPrikazySlozek = nullptr;
    TKNabidkyTisku* FNabidkyTisku = nullptr;
    QMenu* FSubMnTisk = nullptr;
    QMenu* FItMenuUserPref = nullptr;
    // The navigation panel's width until the window is laid out.
    int FSirkaLevehoPanelu = 200;
    bool FPrvniAktivace = true;
    bool FSledujStrom = true;
    bool FRusiSe = false;

    QMenuBar* FMenu = nullptr;
    TKXSubmenuItem* FItSoubor = nullptr;
    QMenu* FSubMnSoubor = nullptr;
    QMenu* FSubMnSeznam = nullptr;
    QMenu* FSubMnZobrazeni = nullptr;
    QMenu* FSubMnObjekt = nullptr;
    QMenu* FSubMnNastroje = nullptr;
    TKXDock* FDock = nullptr;
    std::vector<TKXToolBar*> FListy;
    // After "Výchozí nastavení" the toolbars are not saved on close.
    bool FListyVynulovany = false;
    TKComboPocetAviz* FKCmbPocAviz = nullptr;
    QPointer<QAction> FPolozkaOkna;
    // The object menu's items bound to the current view's activities.
    std::vector<QAction*> FPolozkyObjektu;
    QAction* FItMenuExport = nullptr;
    QAction* FActTiskDokladStd = nullptr;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
    // "&Zobrazení"'s place for the current view's own items.
    QAction* FItZobrazeniFrame = nullptr;
    QSplitter* FSplitterSvisly = nullptr;
    QWidget* FPanelLevy = nullptr;
    QWidget* FPanelPravy = nullptr;
    QStatusBar* FStBarModulu = nullptr;
    TKSpeedSearchEdit* FEdtSpeedSearch = nullptr;
    QLabel* FImageDatTridaSearch = nullptr;
    QAction* FItMenuProhlizec = nullptr;
    QAction* FItMenuOdstranit = nullptr;
    QAction* FActHledat = nullptr;
    QAction* FActUlozitStav = nullptr;
    QAction* FActNeulozitStav = nullptr;
    QAction* FActSmazatStav = nullptr;
    QAction* FVisTglLevyPanel = nullptr;
    QAction* FItKlasickyNahled = nullptr;
    QAction* FItPouzeText = nullptr;
    QAction* FItNezobrazovat = nullptr;
    // "Panely nástrojů": the toolbars' toggles.
    std::vector<QAction*> FPrepinaceListu;
};

// Registers a module window class under its module code: the window is
// made on the first request (the descriptor loads it), refused during a
// backup.
template <class T>
void RegistrujModulCW(const QString& kodModulu)
{
    RegistrujModul(kodModulu, {[](QWidget* vlastnik) -> TKForm* { return new T(vlastnik); },
                               &TFormModulCW::LzeOtevrit, {}});
}
