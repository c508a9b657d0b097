#pragma once

#include "app/orders/model/KProhlizecObjednavky.h"
#include "app/viewers/base/FmeView.h"

#include <QString>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class TDataSource;
class TFrameObjDlRekapitulace;
class TFrameObsahDokov;
class TFrameUkolyStrom;
class TFrameUpresTxt;
class TKBoxAdresa;
class TKDBRichEdit;
class TKEditObjekt;
class TKRadioButtonDialog;
class TKWQuery;
class TKWQueryTridaDodavka;

// "Prohlížeč objednávky od zákazníka" (OBDMSMBZ, also an offer before it
// is accepted): the order's header, its rows, recapitulation, notes and
// assigned texts, the contract text, the advances and the calculation.
// The save checks the dates, the rows' supply purpose, the seller and the
// margins; the purpose and the party details are written in the save's
// own transaction, so a refused save changes no row. After the first save
// the price-list prices and the next step are offered. The supplier and
// production order viewers are its differences (FmeViewObjDodav,
// FmeViewObjVyrob).
class TFmViewObjZakaz : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewObjZakaz(QWidget* owner);
    ~TFmViewObjZakaz() override;

    static void Registruj();

    TDruhObjednavky Druh() const { return FDruh; }
    TKWQueryTridaDodavka* QueObjednavka() const { return FQuery; }

    void NactiDataPoZmeneObjektu() override;
    void UlozFormProperty() override;

    // The row summary of the detail page.
    void NactiSouhrnPolozek();
    // The acceptance box: the dates that go with it.
    void NastavDatumyPrijeti(bool prijata);
    void KDBCheBxStartObjedClick();
    // The person edits of the party and their store.
    void NactiUdajeStrany();
    void KEdStatZastChange();
    void KBoxAdrZakaznikIdChange();
    // The pages made on demand and refreshed as they show.
    void TabShObsahRefreshObsahu();
    void TabShRekapRefreshObsahu();
    void TabShDoplnTextyRefreshObsahu();
    void KTabShZalohyPlatbyRefreshObsahu();
    void KTabShKalkulaceRefreshObsahu();
    // The margin reset from a planned value left after a change: 'V' the
    // revenue, 'P' the profit in per cent, 'C' the profit.
    void ResetMarze(QChar typHodnoty, const QString& text);
    void BtnPoznamkaClick();
    // A dated block signed by the user appended to the notes.
    void BtnAddTextClick();
    // The contract text: the order's own (editable with the order) or, while
    // it has none and is no template, its template's (read-only).
    void TabShTextSmlouvyRefreshObsahu();
    // The tasks given for the customer order as a tree (made on first showing).
    void TabSheetUkolyRefreshObsahu();
    void NastavZdrojObsahu(bool vlastni);
    void KDBChBoxVlastniTextClick(bool zaskrtnuto);
    // The advance invoices of the order: listed on the related-objects page,
    // a new one made for the order (the customer order waits for it).
    void ActUkazZalListyExecute();
    void ActNewZalListExecute();
    void LblZalVystavClick();

    // The dialogs the viewer keeps (null before their first use).
    TKRadioButtonDialog* DialogPostupu() const { return FDialogPostupu.get(); }
    QTabWidget* PgCtrlObjekt() const { return PgCtrViewObjct(); }
    QWidget* TabShObsah() const { return FTabObsah; }
    QWidget* TabShRekap() const { return FTabRekap; }
    QWidget* TabShDoplnTexty() const { return FTabTexty; }
    QTabWidget* PgCtrlTexty() const { return FPgCtrlTexty; }
    QTabWidget* PgCtrlDalsi() const { return FPgCtrlDalsi; }
    QWidget* TabShKalkulace() const { return FTabKalkulace; }
    QWidget* TabShZalohy() const { return FTabZalohy; }
    QWidget* TabShLimity() const { return FTabLimity; }
    QWidget* TabShTextSmlouvy() const { return FTabTextSmlouvy; }
    // Null in the supplier and production orders.
    QWidget* TabSheetUkoly() const { return FTabUkoly; }
    TFrameUkolyStrom* FrameUkoly() const { return FUkoly; }
    TFrameObsahDokov* FrameObsah() const { return FObsah; }
    TFrameObjDlRekapitulace* FrameRekap() const { return FRekap; }
    TFrameUpresTxt* FrameTexty() const { return FTexty; }
    QCheckBox* ChBoxPrijata() const { return FChBoxPrijata; }
    QCheckBox* ChBoxVyrizena() const { return FChBoxVyrizena; }
    TKEditObjekt* EdStatZast() const { return FEdStatZast; }
    TKEditObjekt* EdKontakt() const { return FEdKontakt; }
    QLabel* LbPotvrzene() const { return FLbPotvrzene; }
    QLabel* LbNepotvrzene() const { return FLbNepotvrzene; }
    QLabel* LbPocet() const { return FLbPocet; }
    QLabel* LbCelkemBez() const { return FLbCelkemBez; }
    QLabel* LbCelkemVcet() const { return FLbCelkemVcet; }
    QLabel* LbZalohy(int i) const { return FLbZalohy[i]; }
    QLineEdit* EdVynosKalk() const { return FEdVynos; }
    QLineEdit* EdZiskProcKalk() const { return FEdZiskProc; }
    QLineEdit* EdZiskKalk() const { return FEdZisk; }
    QLabel* LbKalk(int i) const { return FLbKalk[i]; }
    QWidget* BtnPoznamka() const { return FBtnPoznamka; }
    TKDBRichEdit* RichEditObsah() const { return FRichObsah; }
    QCheckBox* ChBoxVlastniText() const { return FChBoxVlastni; }
    TKWQuery* QueTextSablo() const { return FQueTextSablo.get(); }
    QAction* ActUkazZalListy() const { return FActUkazZalListy; }
    QAction* ActNewZalList() const { return FActNewZalList; }
    QMenu* PopMnZalohy() const { return FPopZalohy; }
    QString TitulekPrijemce() const;
    TDateTime PosledniKonec() const { return FPosledniKonec; }

protected:
    TFmViewObjZakaz(QWidget* owner, const QString& kodTridy, TDruhObjednavky druh);

    void PredvyplnNovyObjekt() override;
    void RefrEnabEdit() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void QueObjektNewRecord(TDataSet* dataSet) override;

private:
    void VytvorDetail();
    void VytvorHlavicku(QWidget* rodic, class QFormLayout* formular);
    QWidget* VytvorStav(QWidget* rodic);
    QWidget* VytvorPolozky(QWidget* rodic);
    void VytvorStrany(QWidget* rodic);
    void VytvorDalsi(QWidget* rodic);
    void VytvorZalozky();
    void ObnovZalozku();
    void ObnovTitulekPrijemce();
    void NastavVychoziUcel();
    void VytvorTextSmlouvy(QTabWidget* stranky);
    void VytvorAkceZaloh();
    void OtevriTextSablony();
    bool JeSablona() const;
    QString TridaZaloh() const;

    bool Zmeneno(const char* pole) const;
    QString Hodnota(const char* pole) const;
    bool Vklada() const;
    bool Edituje() const;
    QString IdObjektu() const;
    QString IdMastera() const;
    QString KodMastera() const;

    // The save's steps.
    void KontrolujDatumy();
    void ZmenitUcelDodavkyRadkum();
    void KontrolujProdejce();
    void KontrolujMarze();
    void UlozUdajeStrany();
    void NabidniPostup();
    void ZmenaAktera();

    TDruhObjednavky FDruh;
    TKWQueryTridaDodavka* FQuery = nullptr;
    TDateTime FPosledniKonec = 0;
    bool FDatumyZmeneny = false;
    bool FUdajeStranyZmeneny = false;
    bool FNacitaStranu = false;
    // Known before the post, asked after it.
    bool FVkladano = false;
    bool FZmenaAktera = false;
    // The rows' new purpose decided before the save, written inside it.
    QChar FVolbaUcelu;
    QString FNovyUcel;
    QString FStaryUcel;
    TDataSetState FPosledniStav = TDataSetState::dsInactive;
    std::unique_ptr<TKRadioButtonDialog> FDialogPostupu;

    QWidget* FTabObsah = nullptr;
    QWidget* FTabRekap = nullptr;
    QWidget* FTabTexty = nullptr;
    QWidget* FTabTextSmlouvy = nullptr;
    QWidget* FTabUkoly = nullptr;
    TFrameUkolyStrom* FUkoly = nullptr;
    QTabWidget* FPgCtrlTexty = nullptr;
    QTabWidget* FPgCtrlDalsi = nullptr;
    QTabWidget* FPgCtrlStrany = nullptr;
    QWidget* FTabKalkulace = nullptr;
    QWidget* FTabZalohy = nullptr;
    QWidget* FTabLimity = nullptr;
    TFrameObsahDokov* FObsah = nullptr;
    TFrameObjDlRekapitulace* FRekap = nullptr;
    TFrameUpresTxt* FTexty = nullptr;
    QString FIdTexty;
    QString FIdZalohy;
    QString FIdKalkulace;
    bool FObnovitZalohy = true;
    bool FObnovitKalkulaci = true;
    QCheckBox* FChBoxPrijata = nullptr;
    QCheckBox* FChBoxVyrizena = nullptr;
    TKEditObjekt* FEdStatZast = nullptr;
    TKEditObjekt* FEdKontakt = nullptr;
    TKBoxAdresa* FBoxPartner = nullptr;
    QLabel* FLbPotvrzene = nullptr;
    QLabel* FLbNepotvrzene = nullptr;
    QLabel* FLbPocet = nullptr;
    QLabel* FLbCelkemBez = nullptr;
    QLabel* FLbCelkemVcet = nullptr;
    QLabel* FLbZalohy[4] = {};
    QLineEdit* FEdVynos = nullptr;
    QLineEdit* FEdZiskProc = nullptr;
    QLineEdit* FEdZisk = nullptr;
    QLabel* FLbKalk[5] = {};
    QWidget* FBtnPoznamka = nullptr;
    TKDBRichEdit* FRiEdText = nullptr;
    TKDBRichEdit* FRichObsah = nullptr;
    QCheckBox* FChBoxVlastni = nullptr;
    std::unique_ptr<TKWQuery> FQueTextSablo;
    std::unique_ptr<TDataSource> FDsTextSablo;
    // Set by the own-content box in an edit, so that a cancel shows the
    // source the record returns to.
    bool FZmenaRezimuObsahu = false;
    QAction* FActUkazZalListy = nullptr;
    QAction* FActNewZalList = nullptr;
    QMenu* FPopZalohy = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};
