#pragma once

#include "app/orders/model/KObsahDokov.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "visual/forms/KDrzeneOkno.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QModelIndex;
class QStyleOptionViewItem;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class TDataSource;
class TFormRadekDokladuDokov;
class TKDBGrid;
class TKDBTreeView;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;
class TKWQueryObsDokov;
class TKWQueryTrida;
class TKWQueryTridaDodavka;
class TKWQueryTisk;
class TFormVyrCisCreate;
class TNahledRadkuDokov;
class TKZadostOVyhledavac;

// The content rows of one order, delivery note or job: the rows grid (or
// their tree over the parent rows), the four row filters with their
// description, moving a row within its stock-card kind, saving the shown
// order, and below the grid the document kinds the current row goes on
// to with the rows of the chosen kind. Viewers put it on their content
// tab, give it their class query and call SetMasterObj on each display.
class TFrameObsahDokov : public QWidget {
    Q_OBJECT
public:
    explicit TFrameObsahDokov(QWidget* owner = nullptr);
    ~TFrameObsahDokov() override;

    void SetMasterQuery(TKWQueryTrida* query);
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);
    // Takes the master query's current object; with force (or another
    // object) reads everything again, else only refreshes the rows.
    void SetMasterObj(bool force);

    // Toggles the filter of the field by the current row, and recomposes.
    void PrepniFiltr(const QString& pole);
    void ZrusFiltry();
    // Moves the current row up (-1) or down (1) among its kind.
    void PosunRadek(int smer);
    // The order the rows are shown in becomes their stored order.
    void UlozPoradiZaznamu();
    void PrepniTabStrom();
    // A double click on a cell of the field: the recommendation and purpose
    // toggle their filter; false when the click is left to the row's view.
    bool ActGridDblClick(const QString& pole);
    bool RezimStromu() const { return FRezimStromu; }
    QChar PovoleniStromu() const { return FDoklad.PovoleniStromu; }
    bool Ukoncena() const { return FDoklad.Ukoncena; }
    const TKFiltryObsahu& Filtry() const { return FFiltry; }
    const TAkceObsahu& Akce() const { return FAkce; }

    TKWQueryObsDokov* QueObsDokov() const { return FQueObsDokov.get(); }
    // The current row's related kinds and the rows of the chosen kind, read
    // now if they waited for their panel to show.
    TKWQuery* QueDruhyRadky();
    TKWQuery* QueRozpis();
    TKDBGrid* KDBGridRadky() const { return FGridRadky; }
    TKDBGrid* KDBGridDruhy() const { return FGridDruhy; }
    TKDBTreeView* Strom() const { return FStrom; }
    QWidget* PnlFiltr() const { return FPnlFiltr; }
    QLabel* LbFiltrObsah() const { return FLbFiltr; }
    QLabel* KLabelSouvRadky() const { return FLbSouvRadky; }
    QLabel* KLabelRozpis() const { return FLbRozpis; }
    QAction* KXItmVypniFiltr() const { return FActVypniFiltr; }
    QAction* ActPrepniTabStrom() const { return FActStrom; }
    QAction* ActRadekNahoru() const { return FActNahoru; }
    QAction* ActRadekDolu() const { return FActDolu; }
    QAction* ActUlozPoradiZaznamu() const { return FActUlozPoradi; }
    QAction* KXItmFiltr(TFiltrObsahu filtr) const { return FItmFiltr[int(filtr)]; }

    // The quick view beside the rows, shown or hidden by its menu item; the
    // product code and stock columns show while it is hidden. Made from the
    // event loop after the frame first showed, while it is to be shown
    // (null until then).
    TNahledRadkuDokov* KPanelRadkyPravy() const { return FNahled; }
    QAction* KXItemPanelDetailVisible() const { return FActNahled; }
    void KXItemPanelDetailVisibleClick(bool viditelny);
    // The row's product in its viewer, when the user may read it.
    QAction* ActViewProdukt() const { return FActViewProdukt; }
    void ActViewProduktExecute();
    // The rows grid's column widths and order into the viewer's file.
    QAction* ActUlozPoradiSloupcu() const { return FActUlozSloupce; }
    void ActUlozPoradiSloupcuExecute();
    // A delivery note's rows fill a document of the chosen related kind
    // (the batch transfer of rows), when the user may run the activity.
    QAction* ActPlneniDokladu() const { return FActPlneni; }
    void ActPlneniDokladuExecute();

    // The row operations. The handlers of keys held with the action (Ctrl,
    // Shift) take them as arguments; the actions pass the keyboard's.
    // View (1), edit (3) or insert (4) the current row in the row editor.
    void ZpracujRadek(quint8 rezim);
    // Delete, cancel or restore the current row after its question.
    void KActQueDeleteRadekExecute();
    // After its question, SmazVsechnyRadky.
    void KActQueDeleteVsechnyRadkyExecute();
    // Every shown row, one by one, under the document's record lock.
    void SmazVsechnyRadky();
    // With ponechat (Ctrl) the entered number is what the row keeps.
    void ActOddelitMnozstviExecute(bool ponechat);
    void ActKlonovatRadekExecute();
    // New rows of the products in the object basket.
    void ActRadkyZeSchrankyExecute();
    // The row's product into the object basket; with zadat (Shift) the
    // quantity is asked for.
    void ProduktDoSchranky(bool zadat);
    // The counter-order row: with odpojit (Ctrl) the top administrator
    // detaches a supplier-order row from it, else the row shows.
    void ActUkazRadekProtiObjExecute(bool odpojit);
    // The link dialog over the current row.
    void ActGenRadekProtiObjExecute();
    // Items with serial numbers for the rows of the product that have none
    // (a received delivery note, a supplier order).
    void ActVytvoritPredmetyExecute();
    // Items of the product in the document's warehouse onto the free rows
    // (a dispatch note not yet issued, a customer order), chosen in
    // the search;
    // without vsechny (Shift) only items on no open row of the purpose.
    void ActPripojitPredmetyExecute(bool vsechny);
    QAction* ActPripojitPredmety() const { return FActPripojitPredmety; }
    // The search of items, modal; true when the user confirmed it.
    std::function<bool(TKZadostOVyhledavac&)> VyberPredmety;
    // The item (serial number) off the row, after a question.
    void ActOdpojitPredmetExecute();
    // Labels of the row's product through the program's label printing, as
    // many as the row's quantity, of the partner's kind of the product.
    void ActTiskStitkuExecute();
    // The expedition note of the row's product in this document (report
    // 504538) through the report engine; 1 when printed.
    QAction* ActTiskExpedPruvodky() const { return FActTiskPruvodky; }
    // A production order's "VS" row gets the consumption rows of its bill
    // of material (after the question; the server says what it did).
    QAction* KActQueGenVyrobSpotrebu() const { return FActGenSpotreba; }
    void KActQueGenVyrobSpotrebuExecute();
    // In the tree of a production order: the purposes of the subtree under
    // the row reset, or its consumption rebuilt (the user's choice).
    QAction* KActQueResetPodStrom() const { return FActResetStrom; }
    void KActQueResetPodStromExecute();
    // The grid's price mode of an issued supplier order: only the unit
    // price is edited in the grid, where the row allows it; no inserts.
    QAction* ActPrepniEditaciCenyGridu() const { return FActCenyGridu; }
    void PrepniEditaciCenyGridu(bool zapnout);
    quint8 TiskExpedPruvodky(TKWQueryTisk& dotaz, bool zobrazitDialog);
    // The popup's own enabling: split, clone and the counter-order row.
    void PopMnRadkyPopup();

    QMenu* PopMnRadky() const { return FPopMnRadky; }
    QAction* KActQueViewRadek() const { return FActView; }
    QAction* KActQueInsertRadek() const { return FActInsert; }
    // The product the next inserted row starts with (a viewer made from a product).
    void SetPripravenyProdukt(const QString& idProduktu) { FPripravenyProdukt = idProduktu; }
    QAction* KActQueEditRadek() const { return FActEdit; }
    QAction* KActQueDeleteRadek() const { return FActDelete; }
    QAction* KActQueDeleteVsechnyRadky() const { return FActDeleteVse; }
    QAction* ActOddelitMnozstvi() const { return FActOddelit; }
    QAction* ActKlonovatRadek() const { return FActKlonovat; }
    QAction* ActRadkyZeSchranky() const { return FActZeSchranky; }
    QAction* ActGenRadekProtiObj() const { return FActGenProti; }
    QAction* ActUkazRadekProtiObj() const { return FActUkazProti; }
    QAction* ActTiskStitku() const { return FActTiskStitku; }
    QAction* ActOdpojitPredmet() const { return FActOdpojitPredmet; }
    QAction* ActVytvoritPredmety() const { return FActVytvoritPredmety; }
    TFormVyrCisCreate* FormVyrCis() const { return FVyrCis.get(); }

    // The colours of a cell of the rows grid (by the row's state, struck
    // out when cancelled) and of the related kinds (by what is missing).
    void ObarviRadek(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    void ObarviDruh(const QModelIndex& index, QStyleOptionViewItem& volby) const;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void VytvorAkceRadku();
    // Reads the rows again and stands on the row (when it is still there).
    void ObnovNaRadku(const QString& idDokov);
    bool SmiRozdelit() const;
    TKKontrolaLimitu LimitDoplneni() const;
    // Writes through a one-row query over the master (on the row, or for
    // new rows); a failure cancels the row being written and is reported.
    bool ZapisRadky(const QString& idRadku, const QString& rutina,
                    const std::function<void(TKWQueryRadekDokov&)>& zapis);
    // The free rows' count asked for items of the product, made here or
    // taken from stock; nothing when there are none, the class takes no
    // such items or the user cancelled.
    std::optional<int> PocetPredmetuKZadani(const QString& idProduktu, bool zeSkladu);

    // What hangs on the current row; without vynutit only for another row.
    void RefreshHlavni(bool vynutit = false);
    void RefreshActRadky();
    void RefreshDruhyRadku();
    void NactiDruhy();
    void NactiCekajiciDruhy();
    // The frame has painted and its bottom panel has room.
    bool DolniSeznamyVidet() const;
    // The shown document for what takes an object (one read when used).
    std::unique_ptr<TKDatObjekt> DokladJakoObjekt() const;
    void NastavTitulkyFiltru();
    QString NazevDruhu(const QString& trida);
    QString TridaProduktu(const QString& idProduktu);
    void NastavSloupce();
    void NastavPole();
    void NastavVychoziSloupce();
    void NastavFiltr();
    void ZobrazStrom();
    QString Radek(const char* pole) const;
    bool PravoZapisu() const;
    bool JeDruhDokladu() const;
    bool JeVystaven() const;
    // The quick view filled for the current row once the rows have painted.
    void ObnovNahled();
    void VytvorNahled();
    void OtevriObjekt(const QString& id);

    TDokladObsahu FDoklad;
    TKWQueryTrida* FMaster = nullptr;
    TKIniFile* FIni = nullptr;
    std::unique_ptr<TKWQueryObsDokov> FQueObsDokov;
    std::unique_ptr<TKWQuery> FQueDruhy;
    std::unique_ptr<TKWQuery> FQueRozpis;
    std::unique_ptr<TDataSource> FDsRadky;
    std::unique_ptr<TDataSource> FDsDruhy;
    std::unique_ptr<TDataSource> FDsRozpis;
    TKFiltryObsahu FFiltry;
    TAkceObsahu FAkce;
    bool FRezimStromu = false;
    bool FPrestavitStrom = false;
    bool FUkladaPoradi = false;
    bool FNahledViditelny = true;
    bool FObnovujeDruhy = false;
    bool FDruhyCekaji = false;
    QString FObnovenyRadek;
    QHash<QString, QString> FNazvyDruhu;
    QHash<QString, QString> FTridyProduktu;
    QString FPripravenyProdukt;

    QSplitter* FDelic;
    QSplitter* FDelicNahledu;
    TNahledRadkuDokov* FNahled = nullptr;
    // The frame showed; the quick view may be made and the lists below read
    // (from the loop after it).
    bool FZobrazen = false;
    bool FNahledPovolen = false;
    QAction* FActNahled;
    QAction* FActViewProdukt;
    QAction* FActUlozSloupce;
    QAction* FActPlneni;
    QSplitter* FSeznamy;
    QStackedWidget* FStranky;
    TKDBGrid* FGridRadky;
    TKDBGrid* FGridDruhy;
    TKDBGrid* FGridRozpis;
    TKDBTreeView* FStrom = nullptr;
    QWidget* FPnlFiltr;
    QLabel* FLbFiltr;
    QLabel* FLbSouvRadky;
    QLabel* FLbRozpis;
    QPushButton* FBtnZrusFiltr;
    QAction* FActVypniFiltr;
    QAction* FActStrom;
    QAction* FActNahoru;
    QAction* FActDolu;
    QAction* FActUlozPoradi;
    QAction* FItmFiltr[4];
    QMenu* FPopMnRadky;
    QAction* FActView;
    QAction* FActInsert;
    QAction* FActEdit;
    QAction* FActDelete;
    QAction* FActDeleteVse;
    QAction* FActOddelit;
    QAction* FActKlonovat;
    QAction* FActZeSchranky;
    QAction* FActDoSchranky;
    QAction* FActDoSchrankyMnoz;
    QAction* FActGenProti;
    QAction* FActUkazProti;
    QAction* FActTiskStitku;
    QAction* FActTiskPruvodky;
    QAction* FActGenSpotreba;
    QAction* FActResetStrom;
    QAction* FActCenyGridu;
    QStringList FZamcenaPole; // made read-only by the price mode
    QAction* FActOdpojitPredmet;
    QAction* FActVytvoritPredmety;
    QAction* FActPripojitPredmety;
    std::unique_ptr<TFormVyrCisCreate> FVyrCis;
    std::unique_ptr<TDataSource> FDsMaster;
    std::unique_ptr<TKWQueryTridaDodavka> FQueProtiObj;
    bool FEditorOtevren = false;
    // The row editor kept hidden between its openings over this content.
    TKDrzeneOkno<TFormRadekDokladuDokov> FEditorRadku;
};
