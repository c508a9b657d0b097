#pragma once

#include "visual/actions/TKFormBaseSearch.h"

#include <QString>
#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QToolBar;
class TDataSource;
class TFormSearchStranaVazby;
class TFrameRPcache;
class TKComboTypyVazeb;
class TKBaseDatObjekt;
class TKDatObjekt;
class TKPanelFiltry;
class TKRadioButtonDialog;
class TKRichEdit;
class TKTreeNodePopisTridy;
class TKTreeVsechnyTridy;
class TKSpecialDatePicker;
class TKWQuerySezDO;
class TKWQueryTrida;
class TKWTabSection;
class TKXSubmenuItem;
class TKcxGrid;

// The object finder ("Vyhledávač"): searches the objects of a class chosen
// in a class tree by the filter panel's conditions or by a typed word,
// lists them and previews the current one. In browse mode the user works
// with the results, in choose mode the chosen objects go back in the
// request, in link mode they are linked to the request's object by the
// chosen relation type. Registered as the default search window, so every
// object picker and list frame reaches it through the search-window opener.
class TFormSearch : public TKFormBaseSearch {
    Q_OBJECT
public:
    // Raises without a request and, in link mode, without a loaded object
    // to link to.
    TFormSearch(QWidget* owner, TKZadostOVyhledavac* zadost);
    ~TFormSearch() override;

    // The registry's constructor.
    static TFormSearch* CreateByRequest(QWidget* owner, TKZadostOVyhledavac* zadost);
    // Registers the finder as the default search window ("ORIG").
    static void Registruj();
    // Whether the filter panel is shown: one flag for all finders of the run.
    static bool& FiltrPanelZobrazen();

    // Preview modes.
    enum TRezimNahledu { rnSouhrn = 1, rnText = 2, rnNic = 3 };
    int RezimNahledu() const { return FRezimNahledu; }
    void SetRezimNahledu(int rezim);

    // Runs the first display's steps now (the window does it on show).
    void InitVyhledavac();
    bool Inicializovan() const { return FInicializovan; }

    // Commands.
    void ActSearchProvedExecute();
    void ActZvolitObjektExecute();
    void ActVazbaOdejdiExecute();
    void ActDelObjExecute();
    void KActQueSearchViewExecute();
    void ActNewObjektExecute();
    void ActVytvorVyhlSlozkuExecute();
    void ActCopyToBasketExecute();
    void ActTiskniStitkyExecute();
    void ActZaznSectExecute(const QString& jmenoAkce);
    void KXItemFiltrPanelClick();
    void KXItemMultiSelectClick();
    void ZmenaPodminek();
    void ComboTypyVazebChange();
    // The report title of the list.
    QString NadpisSestavy() const;

    // The parts a test or the gallery reaches.
    TKWQuerySezDO* QueSeznamSearch() const { return FSeznam.get(); }
    TKWQueryTrida* QueObjektSearch() const { return FObjekt.get(); }
    TKcxGrid* KDBGridSearch() const { return FGrid; }
    TKPanelFiltry* KPanelFiltryTridy() const { return FPanelFiltry; }
    TKTreeVsechnyTridy* StromTrid() const { return FStromTrid; }
    TKWTabSection* KFiltrSectionTridy() const { return FSekceTridy; }
    QLineEdit* EditSearchSlovo() const { return FEditSlovo; }
    QWidget* PanelVazba() const { return FPanelVazba; }
    QLabel* LblNazevObjektu() const { return FLblNazevObjektu; }
    QLabel* LblNazevTypuVazbyJedine() const { return FLblTypJediny; }
    TKComboTypyVazeb* ComboTypyVazeb() const { return FComboTypy; }
    TKSpecialDatePicker* KSpDtPickerStart() const { return FPickerStart; }
    QWidget* PanelNahled() const { return FPanelNahled; }
    TFrameRPcache* SouhrnneFramy() const { return FCache.get(); }
    QAction* Akce(const QString& jmeno) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void NactiFormProperty() override;
    void UlozFormProperty() override;

private:
    void Rozvrhni();
    void RozvrhniVazbu(QWidget* rodic);
    void RozvrhniNahled(QWidget* rodic);
    void VytvorAkce();
    void VytvorMenu();
    QAction* NovaAkce(const char* jmeno, const QString& titulek, const QString& napoveda, int obrazek);
    void NastavRezim();
    void VytvorStromTrid();
    void StromTridChange(TKTreeNodePopisTridy* uzel);
    void NastavFiltrSlova();
    void PoHledani();
    void PozicujNaObjekt(const TKDatObjekt& objekt);
    void QueSeznamSearchAfterScroll();
    void RefrEnab();
    void ZobrazNahled();
    void ZobrazText();
    void OdstranVybrane();
    // The sides of the links: true when the found objects go on side A.
    bool NalezeneNaStraneA(bool& zruseno);
    // Links every found object from the last one; false when the user
    // cancelled the error dialog (the window stays open).
    bool Propoj(bool naStraneA);
    // The link error dialog's answer: 1 stop, 0 go on without the link,
    // -1 cancelled.
    int OdpovedNaChybu(const TKBaseDatObjekt& objekt, const QString& chyba);
    QString KodZvoleneTridy() const;
    TDataSource* DsSeznamSearch() const { return FDsSeznam.get(); }

    std::unique_ptr<TKWQuerySezDO> FSeznam;
    std::unique_ptr<TKWQueryTrida> FObjekt;
    std::unique_ptr<TDataSource> FDsSeznam;
    std::unique_ptr<TDataSource> FDsObjekt;
    std::unique_ptr<TFormSearchStranaVazby> FStranaVazby;
    std::unique_ptr<TKRadioButtonDialog> FChybaVazby;
    std::unique_ptr<TFrameRPcache> FCache;
    QString FPozadovanaTrida;
    QString FZvolenaTrida;
    QString FHledanaTrida;
    int FRezimNahledu = rnNic;
    bool FInicializovan = false;
    bool FNacita = true;
    // The error dialog's remembered answer while its check box is cleared.
    int FZapamatovanaOdpoved = -1;

    QWidget* FPanelVazba = nullptr;
    QLabel* FLblNazevObjektu = nullptr;
    QLabel* FLblTypJediny = nullptr;
    TKComboTypyVazeb* FComboTypy = nullptr;
    QLabel* FLblDatStart = nullptr;
    TKSpecialDatePicker* FPickerStart = nullptr;
    QToolBar* FToolBarVazby = nullptr;
    QAction* FItemOdejdi = nullptr;
    QAction* FItemPokracuj = nullptr;
    QAction* FItemFiltrPanel = nullptr;
    QSplitter* FSplitter = nullptr;
    TKPanelFiltry* FPanelFiltry = nullptr;
    TKWTabSection* FSekceTridy = nullptr;
    TKTreeVsechnyTridy* FStromTrid = nullptr;
    QToolBar* FToolBarObsahuje = nullptr;
    QLineEdit* FEditSlovo = nullptr;
    TKcxGrid* FGrid = nullptr;
    QSplitter* FSplitterText = nullptr;
    QWidget* FPanelNahled = nullptr;
    QStackedWidget* FTexty = nullptr;
    TKRichEdit* FRichEdit = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QTextBrowser* FHtml = nullptr;
    TKXSubmenuItem* FSubMnNovy = nullptr;
    QMenu* FPopMnGrid = nullptr;
    QAction* FItemNahled[3] = {};
};
