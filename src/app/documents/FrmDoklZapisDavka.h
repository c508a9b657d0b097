#pragma once

#include "app/documents/model/KZapisDavka.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/TKForm.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QWidget;
class TAviDialog;
class TDataSource;
class TKBoxDokladInfo;
class TKComboTreeView;
class TKDBGrid;
class TKEdit;
class TKFilter;
class TKFolderNamePanel;
class TKPanelFiltry;
class TKTreeVsechnyTridy;
class TKSubMnCinnosti;
class TKXSubMenuVsechnyTridy;
class TKWQueryObsDokov;
class TKWQueryObsah;
class TKWQueryRadekObsahu;
class TKWQuerySeznamObsahu;
class TKWQuerySezDO;
class TKWQueryTridaDokla;
class TKZadostOprohlizec;

// "Dávkové zpracování řádků dokladů": the rows of one document (the
// source, left) carried over into another (the target, right): rows of an
// invoice or stock document attached to a delivery note, rows of a delivery
// note into an invoice or stock document, rows between invoices and stock
// documents. Besides the normal transfer, the revaluation of stock receipts
// (mode 1) and the split of an extra amount among the rows (mode 2). The
// callers set the two objects (a document, or only a class), which side
// controls and which is fixed before the window shows; the target rows are
// written while it is open, each row on its own, the target document's
// record locked for a whole bulk run.
class TFormDoklZapisDavka : public TKForm {
    Q_OBJECT
public:
    explicit TFormDoklZapisDavka(QWidget* owner = nullptr);
    ~TFormDoklZapisDavka() override;

    // Before the window shows only; null clears the side.
    void SetZdrojovyDoklad(const TKDatObjekt* objekt);
    void SetCilovyDoklad(const TKDatObjekt* objekt);
    const TKDatObjekt& ZdrojovyDoklad() const { return FZdroj; }
    const TKDatObjekt& CilovyDoklad() const { return FCil; }
    // False: the source was given and the target is looked for.
    bool RidiciJeCil = false;
    bool ZdrojPevny = false;
    bool CilPevny = false;
    // Whether a bulk run leaves the further rows of a product to the server
    // in one call; off, every row goes through the target's row query.
    bool ZapisNaServeru = true;
    // 0 normal, 1 revaluation ("Docenění"), 2 split ("Rozdělení").
    void SetRezimPrenosu(int rezim);
    int RezimPrenosu() const { return FRezim; }
    int DruhDvojice() const { return FDruhDvojice; }
    QString IdPoslednihoCile() const { return FIdPoslednihoCile; }

    // Both sides from the two objects; every activation runs it.
    void Inicializace();
    void ActPrenesJeden();
    void ActPrenesVsechny();
    void ActZmenitZbyva();
    void BtnRozdelitClick();
    void ChBoxChciAkteraClick();
    void BtnOtocClick();
    // On the side's list: its document's viewer (modal; the rows are read
    // again after it), history and the sum of the selected column.
    void ActViewDoklad(bool cilova);
    void ActHist(bool cilova);
    // The side's filter page shown: its filter panel, made on first use,
    // takes the list's class.
    void TabShFiltryShow(bool cilova);
    // "Aplikuj filtry": the side's list again under its panel's filters.
    void AplikujFiltry(bool cilova);
    void ActSectiVsechno(bool cilova);
    // A notice of the side's document to other users.
    void ActAvi(bool cilova);
    // The editor of the side's current row (modal, browsing); after the
    // target's the proposals and both sides' rows are read again.
    void ActViewRadek(bool cilova);
    // "N": a new target row of the split's costs, in the row editor.
    void ActGenRadekNakl();
    // "Založit nový doklad": a viewer (not modal) of a new document of the
    // target class (or the given one) prefilled from the source; only while
    // the target side is not fixed.
    void ActDoklNew(const QString& kodTridy = QString());
    QAction* ActDoklNewAkce() const { return FActDoklNew; }
    // The right list's "Nový" submenu, filled for the target class.
    QMenu* SubMnNovy() const { return FSubMnNovy; }
    // The right list's "Činnosti": the activities of the target document.
    TKSubMnCinnosti* SubMnCinnosti() const { return FSubMnCinnosti; }

    TKWQuerySezDO* QueLeft() const { return FLevy.Seznam.get(); }
    TKWQuerySezDO* QueRight() const { return FPravy.Seznam.get(); }
    // The rows of each side's document as its grid shows them.
    TKWQuerySeznamObsahu* QueObsahLeft() const { return RadkyStrany(FLevy); }
    TKWQuerySeznamObsahu* QueObsahRight() const { return RadkyStrany(FPravy); }
    TKComboTreeView* ComboTreeLeft() const { return FLevy.Kombo; }
    TKComboTreeView* ComboTreeRight() const { return FPravy.Kombo; }
    TKTreeVsechnyTridy* KTreeTridyLeft() const { return FLevy.Strom; }
    TKTreeVsechnyTridy* KTreeTridyRight() const { return FPravy.Strom; }
    QCheckBox* ChBoxChciAktera() const { return FChBoxChciAktera; }
    QPushButton* BtnPrenesRadek() const { return FBtnPrenesRadek; }
    QPushButton* BtnPrenesVsechno() const { return FBtnPrenesVsechno; }
    QPushButton* BtnGenRadekNakl() const { return FBtnGenRadekNakl; }
    QStatusBar* KStBarDokl() const { return FStatus; }
    TKBoxDokladInfo* KBoxDokladInfoLeft() const { return FLevy.Info; }
    TKBoxDokladInfo* KBoxDokladInfoRight() const { return FPravy.Info; }
    // The width of the left half, kept per user.
    int SirkaLeveho() const;
    QLabel* KLblRezim() const { return FLblRezim; }
    TKEdit* KEditCastkaRozdel() const { return FEditCastka; }
    QLabel* KLblValPorizeni() const { return FLblValPorizeni; }
    QLabel* KLblValNaklady() const { return FLblValNaklady; }
    TKDBGrid* DbGrDLDetailLeft() const { return FLevy.GridRadku; }
    // Each side's pages (documents, "Filtry"), its filter panel (null until
    // the filter page was shown), the filter information above the list
    // and the list menu's item that shows or hides it.
    QTabWidget* PageControl(bool cilova) const { return Strana(cilova).Stranky; }
    TKPanelFiltry* KPanelFiltry(bool cilova) const { return Strana(cilova).PanelFiltry; }
    TKFolderNamePanel* KFolderNamePanel(bool cilova) const { return Strana(cilova).InfoFiltru; }
    QAction* ItMnInfoFiltru(bool cilova) const { return Strana(cilova).ActInfoFiltru; }
    // The amount edit is red: the split sums differ from the amount.
    bool CastkaNesedi() const { return FCastkaNesedi; }

    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TStrana {
        bool Cilova = false;
        TKDatObjekt* Objekt = nullptr;
        bool* Pevna = nullptr;
        TKTreeVsechnyTridy* Strom = nullptr;
        TKComboTreeView* Kombo = nullptr;
        TKBoxDokladInfo* Info = nullptr;
        std::unique_ptr<TKWQuerySezDO> Seznam;
        std::unique_ptr<TDataSource> DsSeznam;
        TKDBGrid* GridSeznamu = nullptr;
        QLabel* LblObsah = nullptr;
        // The content of a document and the items of a delivery note.
        std::unique_ptr<TKWQueryObsah> Obsah;
        std::unique_ptr<TKWQueryObsDokov> Polozky;
        std::unique_ptr<TDataSource> DsRadky;
        TKDBGrid* GridRadku = nullptr;
        QTabWidget* Stranky = nullptr;
        QWidget* TabShFiltry = nullptr;
        TKPanelFiltry* PanelFiltry = nullptr;
        // The panel's filters were applied: the list takes them whenever it opens.
        bool FiltryPouzity = false;
        TKFolderNamePanel* InfoFiltru = nullptr;
        QAction* ActInfoFiltru = nullptr;
    };

    const TStrana& Strana(bool cilova) const { return cilova ? FPravy : FLevy; }
    // The saved filter of the side's panel: it shares the list's user
    // filter with the actor filter, which wins while it is on.
    static TKFilter* UlozenyFiltr(const TStrana& strana);

    void PriradObjekt(TKDatObjekt& strana, const TKDatObjekt* objekt);
    QWidget* VytvorStranu(TStrana& strana, QWidget* rodic);
    QWidget* VytvorNastroje(QWidget* rodic);
    void VytvorMenuSeznamu(TStrana& strana);
    // The side's documents page (filter information over the list) and its
    // filter page.
    QWidget* VytvorStranky(TStrana& strana, QWidget* rodic);
    void VytvorMenuRadku(TStrana& strana);
    void VytvorMenuNovy();
    void NaplnMenuNovy();
    QStatusBar* VytvorStatus();
    QWidget* VytvorPanelRezimu(QWidget* rodic);
    static TKWQuerySeznamObsahu* RadkyStrany(const TStrana& strana);
    // The rows query that fits the side's class (items of a delivery note).
    TKWQuerySeznamObsahu* VyberRadky(TStrana& strana, const QString& kodTridy);
    TStrana& Ridici() { return RidiciJeCil ? FPravy : FLevy; }
    TStrana& Ridena() { return RidiciJeCil ? FLevy : FPravy; }
    QString TridaStrany(const TStrana& strana) const;

    bool KontrolaObjektu();
    void NastavStranu(TStrana& strana);
    void NastavFiltrSeznamu(TStrana& strana, const QString& kodTridy);
    void OtevriSeznam(TStrana& strana);
    void ZpravaPrazdnaStrana(TStrana& strana);
    void NastavFiltrAktera();
    // The controlled side's list again under the actor filter as the box says.
    void PouzijFiltrAktera();
    void ZmenaTridy(TStrana& strana);
    void ZmenaDokladu(TStrana& strana);
    void RefrAkcePrenosu();
    // The class's name in the grammatical case, asked once a window: the
    // transfer buttons' texts follow every change of a side.
    QString NazevTridy(const QString& kodTridy, int pad);
    void RefrRezimPrenosu();
    void RefrSoucty();
    void SynchronizujLeve(bool vsechnyRadky);
    void ObnovRadky(TStrana& strana);

    bool PripravCilovyDoklad(bool vsechnyRadky, double& faktor);
    bool NovyCilovyDoklad(bool vsechnyRadky);
    QString IdObjednavkyRadku(bool vsechnyRadky);
    void OtevriCil();
    void OtevriRadkyCile();
    void UvolniCilovyDoklad();
    // One source row into the target; whether it was transferred. A row
    // that failed is counted in chybnych. With synchronizovat the row's
    // proposal is synchronised and read again after it.
    bool VytvorRadek(double faktor, QStringList& souhrn, int& chybnych, bool synchronizovat);
    // Whether the product is a stock one; asked once per product and run.
    bool JeSkladovyProdukt(const QString& idProdu);
    // How the row query is to price a new row from the source row.
    struct TCenaVlozeni {
        QString Mena;
        Currency Zaklad;
        Currency Dph;
        int Druh = 0;
    };
    TCenaVlozeni CenaVlozeni(double faktor);
    bool VlozRadek(const TCenaVlozeni& cena);
    // The rows of one product and purpose that the server can write like
    // the first the row query wrote: priced per unit without VAT in the
    // target's currency. Empty for a row the row query must write itself.
    QString KlicVzoru(const TCenaVlozeni& cena);
    // The rows left to the server are written; those refused are counted
    // as failed (also in FOdmitnuto) and their causes shown.
    void ZapisDavku(int& chybnych);
    void ZapomenRadekCile();
    void PolohujCil();
    bool JeKPrenosu() const;

    TKDatObjekt FZdroj;
    TKDatObjekt FCil;
    TStrana FLevy;
    TStrana FPravy;
    int FRezim = 0;
    int FDruhDvojice = 0;
    QString FIdPoslednihoCile;
    QHash<QString, bool> FSkladoveProdukty;
    QHash<QString, QString> FNazvyTrid;
    // In a bulk run: the pattern row of each product and purpose, and the
    // rows waiting for the server.
    bool FDavkou = false;
    QHash<QString, QString> FVzory;
    QList<KZapisDavka::TRadekDavky> FDavka;
    // The run's rows the server refused (counted as transferred when queued).
    int FOdmitnuto = 0;
    bool FZaneprazdnen = false;
    bool FCastkaNesedi = false;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TKWQueryTridaDokla> FQueDoklRight;
    std::unique_ptr<TDataSource> FDsDoklRight;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadekPravy;
    std::unique_ptr<TAviDialog> FAvi;
    std::unique_ptr<TKXSubMenuVsechnyTridy> FTridyNovy;
    QString FTridaMenuNovy;

    QCheckBox* FChBoxChciAktera = nullptr;
    QPushButton* FBtnPrenesRadek = nullptr;
    QPushButton* FBtnPrenesVsechno = nullptr;
    QPushButton* FBtnOtoc = nullptr;
    QPushButton* FBtnZmenit = nullptr;
    QPushButton* FBtnGenRadekNakl = nullptr;
    QSplitter* FSplitter = nullptr;
    // Kept per user; -1 until the user changed it.
    int FSirkaLeveho = -1;
    bool FSirkaUplatnena = false;
    QMenu* FSubMnNovy = nullptr;
    TKSubMnCinnosti* FSubMnCinnosti = nullptr;
    QAction* FActDoklNew = nullptr;
    QAction* FItMnNovyDalsi = nullptr;
    QStatusBar* FStatus = nullptr;
    QWidget* FPnlRezim = nullptr;
    QLabel* FLblRezim = nullptr;
    QWidget* FPnlRozdel = nullptr;
    TKEdit* FEditCastka = nullptr;
    QComboBox* FComboPodle = nullptr;
    QCheckBox* FChBoxOddelDoNakladu = nullptr;
    QLabel* FLblValPorizeni = nullptr;
    QLabel* FLblValNaklady = nullptr;
};
