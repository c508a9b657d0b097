#pragma once

#include "app/shell/start/IFolderView.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "nonvisual/model/TKFilter.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QModelIndex;
class QSplitter;
class QStyleOptionViewItem;
class TBasicAction;
class TKComboCiselnik;
class TKComboTreeView;
class TKTreeVsechnyTridy;
class TKDBGrid;
class TKDatObjList;
class TKFolderNamePanel;
class TKVazbyList;
class TKWQuerySezDO;

// The folder view a module window shows for every folder without a view of
// its own: the objects linked to the folder (or to the user's InBox,
// mailboxes, bin, a delivery template, the Intrastat months, a search
// folder) with a class and an urgency filter under the list, quick-view
// panels, column layouts stored per folder, removal of one or of several
// marked objects or links, restoring from the bin and batch printing.
class TFmFolderViewDflt : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewDflt(QWidget* owner);
    ~TFmFolderViewDflt() override;

    // The registry's entry of this view (code "*").
    // The registry's factory of the view.
    static TKTridaFolderView Trida();

    TKDBGrid* Grid() const { return FGrid; }
    TKDBGrid* GridSeznamu() const override { return FGrid; }
    TKFolderNamePanel* FolderNamePanel() const { return FNazevSlozky; }
    TKComboTreeView* ComboTridy() const { return FComboTridy; }
    TKComboCiselnik* ComboNalehavost() const { return FComboNalehavost; }
    QLabel* LabelNalehavost() const { return FLabelNalehavost; }
    QWidget* PanelBocni() const { return FPanelBocni; }
    QWidget* PanelDolni() const { return FPanelDolni; }
    QString PamatovanyKodTridy() const { return FPamatovanyKodTridy; }
    QAction* KActQueObnovit() const { return FActObnovit; }
    QAction* ItMnZobrMultiselect() const { return FMultiselect; }
    QMenu* SubMnColumns() const { return FSubMnColumns; }

    // The folder, with its node kind deciding the list's selection.
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    void SetKodTridyObsahZaklad(const QString& kod) override;
    void SetKodTridyObsahAktual(const QString& kod) override;
    void SetNalehavost(QChar kod) override;
    // No new objects in the InBox, the mailboxes and three system folders.
    bool LzeVkladat() override;

    QWidget* DejPanelNahledu() override;
    void SetRezimNahledu(quint8 rezim) override;
    QWidget* DejDokFiltruObecneho() override;
    QWidget* DejDokFiltruStandardniho() override;
    TField* DejAktualniSloupec() override;
    void Aktivuj() override;
    void ObnovPoNavratu() override;
    void NactiPreference(TKMemIniData* preference, const QString& sekce) override;
    // The user's last sort, kept in the module window's settings.
    void NactiIni(TKIniFile& nastaveni, const QString& prefixSekce) override;
    void UlozIni(TKIniFile& nastaveni) override;
    // The order the user last chose by sorting; it goes on to every list
    // the view shows whose fields it sorts by (not over a folder's own).
    QString RazeniUzivatele() const { return FRazeni; }
    void Setrid() override;
    void SetridDalsi() override;
    void TiskniSeznam() override;
    void ExportujSeznam() override;
    void TiskniStitky() override;
    bool TiskniVybrane(const QString& idDefpr) override;

    // Removing: with several marked rows in a folder, the batch forms.
    void ActDelDialogExecute() override;
    void ActDelObjektExecute() override;
    void ActDelPropojeniExecute() override;
    void ActDelViceObjektuExecute() override;
    void ActDelVicePropojeniExecute() override;
    void ActTiskStdSestavExecute() override;
    // Takes the current object out of the bin (its relation of type 177).
    void KActQueObnovitExecute();
    void KXSubMnPopUpPopup() override;

    // The column layouts of the shown folder.
    void MnItSloupceLoadClick();
    void MnItSloupceSaveClick();
    void MnItSloupceSaveGlobalClick();
    void MnItSloupceClearClick();
    void MnItSloupceClearGlobalClick();
    void MnItSloupceClearAllClick();

    // The number of marked rows (the current row when none is marked).
    int PocetVybranych() const;
    // The text colour of a deadline cell: red once the day is past, fuchsia
    // within the warning days before it; an invalid colour leaves the
    // window text. A row without a stage (or at the final one) has none.
    static QColor BarvaTerminu(const QDate& dnes, const QVariant& etapa, const QVariant& termin, int dnyVarovani);
    // The font colour by the link's urgency (0 red, 1 blue, 2 black, 3 grey).
    static QColor BarvaNalehavosti(const QVariant& stav);

    // F4 in the list, when the host wants it.
    std::function<void()> OnF4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rozvrhni();
    void VytvorAkce();
    bool JeVyhledavaci() const;
    void ZvolTriduVeStromu(const QString& kod);
    void NastavKorenKomba(const QString& kod);
    void VyberTriduVKombu(const QString& kod);
    QString KodTridyKomba() const;
    // The condition of the kinds 32 and 40 to 43, which list without a
    // master; none for the others. An Intrastat year that is no number raises.
    static std::optional<TKFilter> KontextBezMastera(quint8 druh, const TKDatObjekt& slozka,
                                                     const QTreeWidgetItem* uzel);
    bool NacistHned(quint8 druh, const QTreeWidgetItem* uzel) const;
    void PoOtevreni();
    void ObnovRazeni();
    // The current object and link, and showing them in the quick view, the
    // commands and the window title.
    QString KlicRadku();
    void UkazRadek();
    void BarvaBunky(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    void ObarviText(QStyleOptionViewItem& volby, const QColor& barva) const;
    // Runs the step with the list on each marked row in turn (on the current
    // row when none is marked), and back on the current row afterwards.
    void ProjdiVybrane(const std::function<void()>& krok) const;
    void VyberObjekty(TKDatObjList& seznam) const;
    void VyberVazby(TKVazbyList& seznam) const;
    void SmazVybrane();
    void OdpojVybrane(bool vice);
    bool LzeUkoncitZasilky() const;
    bool JeSlozkaObjekt(const QString& hlaseni) const;
    void UlozSloupce(const QString& sekce, bool jenSmazat, const QString& dotaz);
    void PrepniMultiselect(bool zapnout);

    std::unique_ptr<TKWQuerySezDO> FQuerySezObjektu;
    // The grid runs component actions: each stands for one of the commands.
    std::vector<std::unique_ptr<TBasicAction>> FMosty;
    TKFolderNamePanel* FNazevSlozky = nullptr;
    TKDBGrid* FGrid = nullptr;
    QSplitter* FSplitterBocni = nullptr;
    QSplitter* FSplitterDolni = nullptr;
    QWidget* FPanelBocni = nullptr;
    QWidget* FPanelDolni = nullptr;
    QFrame* FLista = nullptr;
    TKComboTreeView* FComboTridy = nullptr;
    TKTreeVsechnyTridy* FTreeTridy = nullptr;
    QLabel* FLabelNalehavost = nullptr;
    TKComboCiselnik* FComboNalehavost = nullptr;
    QAction* FActObnovit = nullptr;
    QAction* FActCopyToBasket = nullptr;
    QAction* FMultiselect = nullptr;
    QMenu* FSubMnColumns = nullptr;
    QAction* FSloupceLoad = nullptr;
    QAction* FSloupceSaveGlobal = nullptr;
    QAction* FSloupceClearGlobal = nullptr;
    QAction* FSloupceClearAll = nullptr;
    QString FPamatovanyKodTridy;
    QString FRazeni;
    QString FSekce;
    // The row the quick view and the title show (KlicRadku).
    QString FUkazanyRadek;
    // The row a data change showed while the list was being opened: the
    // scroll that ends the opening does not show it (and ask its rights)
    // again.
    std::optional<QString> FUkazanyPriOtevreni;
    quint8 FRezimPanelu = krnPanelPrazdny;
    int FDnyEtapy = 1;
    // The cells' palette and its copies with another text colour.
    mutable QPalette FPaletaBunek;
    mutable QHash<QRgb, QPalette> FPaletyBarev;
    int FDnyProcesu = 1;
    bool FNastavuje = false;
    // The view sets the class choice itself: that is no choice of the user's.
    bool FNastavujeKombo = false;
};
