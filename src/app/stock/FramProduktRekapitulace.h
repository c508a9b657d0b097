#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class TDataSource;
class TKComboCiselnik;
class TKDBGrid;
class TKDatObjekt;
class TKEdit;
class TKEditObjekt;
class TKIniFile;
class TKSpecialDatePicker;
class TKWQuery;

// A product's expected deliveries on the viewer's tab "Dodávky": the stock
// forecast up to a date (on stock, expected receipts and issues, the stock
// after them, blocked and disposable), the quantities to order up to the
// zero, minimum and optimum stock, the open receipt and issue rows with
// the documents that followed them and the timing of both. A quantity is
// put from here into a supplier or production order.
class TFrameProduktRekapitulace : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProduktRekapitulace(QWidget* owner = nullptr);
    ~TFrameProduktRekapitulace() override;

    // Null clears the frame; the product held already changes nothing.
    void SetProdukt(const TKDatObjekt* produkt);
    // The forecast again; every sheet is read again when shown.
    void Obnov();
    void NactiNastaveni(TKIniFile* ini);
    void UlozNastaveni(TKIniFile* ini) const;

    // A row of a receipt or issue grid in its editor (the six quantity and
    // date columns only); Ctrl edits it.
    void OtevriRadek(bool vydeje, const QString& sloupec, Qt::KeyboardModifiers klavesy);
    // The quantity into the chosen order (asking for a new one without it).
    void BtnObjednatClick();
    // A clicked "Objednat do množství" value into the quantity to order.
    void LbObjDoClick(int typHranice);

    QLabel* LbMnozPoc() const { return FLbMnoz[0]; }
    QPushButton* LbMnozPrij() const { return FLbMnozPrij; }
    QPushButton* LbMnozVyd() const { return FLbMnozVyd; }
    QLabel* LbMnozKonc() const { return FLbMnoz[1]; }
    QLabel* LbBlokovano() const { return FLbMnoz[2]; }
    QLabel* LbDisponZasoba() const { return FLbMnoz[3]; }
    QPushButton* LbObjDo(int typHranice) const { return FLbObjDo[typHranice]; }
    TKSpecialDatePicker* DtPickDo() const { return FDtPickDo; }
    TKEdit* EdObjednat() const { return FEdObjednat; }
    TKEditObjekt* EdObjednavka() const { return FEdObjednavka; }
    QLabel* LbMerJed() const { return FLbMerJed; }
    TKComboCiselnik* KCoCisRozsahObjDodav() const { return FRozsahDodav; }
    TKComboCiselnik* KCoCisRozsahObjZakaz() const { return FRozsahZakaz; }
    QCheckBox* ChBoxNavazDokl() const { return FChBoxNavazDokl; }
    QTabWidget* PgCtrPV() const { return FStranky; }
    QWidget* TabShPrijmy() const { return FTabPrijmy; }
    QWidget* TabShVydeje() const { return FTabVydeje; }
    QWidget* TabShCasovani() const { return FTabCasovani; }
    TKWQuery& QuePrijVyskyt() const { return *FQueVyskyt[0]; }
    TKWQuery& QueVydVyskyt() const { return *FQueVyskyt[1]; }
    TKWQuery& QuePrijDoklady() const { return *FQueDoklady[0]; }
    TKWQuery& QueVydDoklady() const { return *FQueDoklady[1]; }
    TKWQuery& QueCasovaniPV() const { return *FQueCasovani; }
    TKDBGrid* KDBGridVyskyt(bool vydeje) const { return FGridVyskyt[vydeje]; }
    TKDBGrid* KDBGridCasovaniPV() const { return FGridCasovani; }
    // The session's timing table, empty until the timing sheet was shown.
    QString TmpTabulka() const { return FTmpTabulka; }

private:
    QWidget* VytvorHorniPanel();
    QWidget* VytvorVyskyt(bool vydeje);
    QWidget* VytvorCasovani();
    void NastavMnozstvi(QLabel* label, double mnozstvi, bool zvyraznitZaporne) const;
    void NajdiObjednavku();
    void ObnovAktivni();
    void ObnovVyskyt(bool vydeje);
    void ObnovDoklady(bool vydeje);
    void ObnovCasovani();
    void ZobrazNavazne();
    void AktivujStranku(bool vydeje);
    QString RozsahPrijmu() const;
    QString RozsahVydeju() const;
    bool VlastniVyrobek() const;
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKDatObjekt> FProdukt;
    QString FPrimDodavatel;
    int FMista = 2;
    QString FTmpTabulka;
    bool FObnovit[3] = {true, true, true};
    std::unique_ptr<TKWQuery> FQueVyskyt[2];
    std::unique_ptr<TKWQuery> FQueDoklady[2];
    std::unique_ptr<TKWQuery> FQueCasovani;
    std::unique_ptr<TDataSource> FDsVyskyt[2];
    std::unique_ptr<TDataSource> FDsDoklady[2];
    std::unique_ptr<TDataSource> FDsCasovani;
    QLabel* FLbMnoz[4] = {};
    QPushButton* FLbMnozPrij = nullptr;
    QPushButton* FLbMnozVyd = nullptr;
    QPushButton* FLbObjDo[3] = {};
    TKSpecialDatePicker* FDtPickDo = nullptr;
    TKEdit* FEdObjednat = nullptr;
    TKEditObjekt* FEdObjednavka = nullptr;
    QLabel* FLbMerJed = nullptr;
    TKComboCiselnik* FRozsahDodav = nullptr;
    TKComboCiselnik* FRozsahZakaz = nullptr;
    QCheckBox* FChBoxNavazDokl = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabPrijmy = nullptr;
    QWidget* FTabVydeje = nullptr;
    QWidget* FTabCasovani = nullptr;
    TKDBGrid* FGridVyskyt[2] = {};
    TKDBGrid* FGridDoklady[2] = {};
    QWidget* FPnlDoklady[2] = {};
    TKDBGrid* FGridCasovani = nullptr;
};
