#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSplitter;
class QTabWidget;
class TDataSource;
class TFrameKontaktProduktyCenyProdej;
class TKComboCiselnik;
class TKComboDilciObdobi;
class TKComboObjekt;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;

// The "Produkty" page of a contact: the products in its open customer and
// supplier orders (a new order for it, a row's editor), its realised sales,
// purchases and stock movements summed by product or by document with the
// prices of two sale price lists compared, and its sale prices. A page is
// read when it shows after it was marked for a refresh.
class TFrameKontaktProdukty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktProdukty(QWidget* owner = nullptr);
    ~TFrameKontaktProdukty() override;

    void NactiFormProperty(TKIniFile* ini);
    void SetAktObj(const TKDatObjekt* kontakt);
    void Obnov();
    void UlozFormProperty(TKIniFile* ini);

    const TKDatObjekt& Kontakt() const { return *FKontakt; }
    QTabWidget* PgCtrProdukty() const { return FStranky; }
    QWidget* KTabShObjedZakaz() const { return FTabZakaz; }
    QWidget* KTabShObjedDodav() const { return FTabDodav; }
    QWidget* KTabShProdej() const { return FTabProdej; }
    QWidget* KTabShProdukty() const { return FTabProdukty; }
    TKWQuery* QueObjedZakaz() const { return FQueZakaz.get(); }
    TKWQuery* QueObjedDodav() const { return FQueDodav.get(); }
    TKWQuery* QueProdaneProdukty() const { return FQueProdane.get(); }
    TKWQuery* QueRadkyDokov() const { return FQueRadky.get(); }
    TKDBGrid* KDBGridObjedZakaz() const { return FGridZakaz; }
    TKDBGrid* KDBGridObjedDodav() const { return FGridDodav; }
    TKDBGrid* KDBGridRadkyDokov() const { return FGridRadky; }
    TKComboCiselnik* KCoCisRozsahPolObjZakaz() const { return FRozsahZakaz; }
    QAction* KXItemVcetExpedObjZak() const { return FVcetExpedZakaz; }
    QAction* KActQueInsObjZak() const { return FActInsZakaz; }
    QAction* KActQueInsObjDod() const { return FActInsDodav; }
    QAction* ActViewRadekDokov() const { return FActViewRadek; }
    QCheckBox* ChBoxVyst() const { return FChBoxVyst; }
    QCheckBox* ChBoxZauct() const { return FChBoxZauct; }
    QCheckBox* ChBoxPouzeProdukty() const { return FChBoxPouzeProdukty; }
    QCheckBox* ChBoxDetRozpis() const { return FChBoxDetRozpis; }
    QCheckBox* ChBoxPorovnatCeniky() const { return FChBoxPorovnat; }
    QWidget* PnlVyberCeniku() const { return FPnlCeniky; }
    TKComboObjekt* KCoObjSledCenik() const { return FSledCenik; }
    TKComboObjekt* KCoObjZaklCenik() const { return FZaklCenik; }
    TKComboDilciObdobi* ComboDucobOd() const { return FDucobOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }
    QRadioButton* RBtnDruh(int druh) const { return FRBtnDruh[druh]; }
    QRadioButton* RBtnDleProduktu() const { return FRBtnDleProduktu; }
    QRadioButton* RBtnDleDokladu() const { return FRBtnDleDokladu; }
    // Null until "Prodejní ceny, identifikace" was first shown.
    TFrameKontaktProduktyCenyProdej* FrameCeny() const { return FCeny; }

    // A double click on an order row's cell of the column: the row editor
    // on the row, mode 3 with Ctrl (or on the blocked quantity), else 1.
    void KDBGridObjedDblClick(bool zakaznicke, const QString& sloupec, Qt::KeyboardModifiers klavesy);
    // "Prohlížeč řádku": the editor of the shown order tab's current row,
    // as a double click on its current cell opens it (a cell that opens
    // nothing browses the row).
    void ActViewRadekDokovExecute(Qt::KeyboardModifiers klavesy);
    void KActQueInsObjZakExecute();
    void KActQueInsObjDodExecute();
    // The order lists' titles below the query's own (nadpis).
    QString QueObjedZakazGetTiskSestNadpis(const QString& nadpis = {}) const;
    QString QueObjedDodavGetTiskSestNadpis(const QString& nadpis = {}) const;
    QString QueProdaneProduktyGetTiskSestNadpis() const;
    QString QueRadkyDokovGetTiskSestNadpis() const;
    void NastavParamsZakaz();
    void NastavParamsDodav();
    void RBtnPNVP();
    void ChBoxDetRozpisChange();
    void ChBoxPorovnatCenikyChange();

private:
    void VytvorObjednavky(bool zakaznicke);
    void VytvorProdej();
    void OznacVse();
    void ObnovAktivni();
    void ObnovObjednavky(bool zakaznicke);
    void NastavParams(bool zakaznicke);
    void ObnovProdej();
    void NastavSrovnani(bool vymazat);
    void NastavParamsSouhrnu();
    void ObnovDetail();
    void ObnovCeny();
    void NovaObjednavka(const QString& kodTridy);
    void OtevriRadek(bool zakaznicke, bool naBlokovane, Qt::KeyboardModifiers klavesy);
    int Druh() const;
    bool PoDokladech() const;
    QString Obdobi() const;
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKDatObjekt> FKontakt;
    TKIniFile* FIni = nullptr;
    std::unique_ptr<TKWQuery> FQueZakaz;
    std::unique_ptr<TKWQuery> FQueDodav;
    std::unique_ptr<TKWQuery> FQueProdane;
    std::unique_ptr<TKWQuery> FQueRadky;
    std::unique_ptr<TDataSource> FDsZakaz;
    std::unique_ptr<TDataSource> FDsDodav;
    std::unique_ptr<TDataSource> FDsProdane;
    std::unique_ptr<TDataSource> FDsRadky;
    bool FObnovitZakaz = true;
    bool FObnovitDodav = true;
    bool FObnovitProdej = true;
    bool FObnovitCeny = true;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabZakaz = nullptr;
    QWidget* FTabDodav = nullptr;
    QWidget* FTabProdej = nullptr;
    QWidget* FTabProdukty = nullptr;
    TKDBGrid* FGridZakaz = nullptr;
    TKDBGrid* FGridDodav = nullptr;
    TKComboCiselnik* FRozsahZakaz = nullptr;
    TKComboCiselnik* FRozsahDodav = nullptr;
    QAction* FVcetExpedZakaz = nullptr;
    QAction* FVcetExpedDodav = nullptr;
    QAction* FActInsZakaz = nullptr;
    QAction* FActInsDodav = nullptr;
    QAction* FActViewRadek = nullptr;
    TKComboDilciObdobi* FDucobOd = nullptr;
    TKComboDilciObdobi* FDucobDo = nullptr;
    QCheckBox* FChBoxVyst = nullptr;
    QCheckBox* FChBoxZauct = nullptr;
    QCheckBox* FChBoxPouzeProdukty = nullptr;
    QRadioButton* FRBtnDruh[4] = {};
    QRadioButton* FRBtnDleProduktu = nullptr;
    QRadioButton* FRBtnDleDokladu = nullptr;
    TKDBGrid* FGridProdane = nullptr;
    QCheckBox* FChBoxDetRozpis = nullptr;
    QCheckBox* FChBoxPorovnat = nullptr;
    QWidget* FPnlCeniky = nullptr;
    TKComboObjekt* FSledCenik = nullptr;
    TKComboObjekt* FZaklCenik = nullptr;
    QSplitter* FSplitterRealProd = nullptr;
    TKDBGrid* FGridRadky = nullptr;
    TFrameKontaktProduktyCenyProdej* FCeny = nullptr;
    bool FPlniCeniky = false;
};
