#pragma once

#include "app/accounting/model/KRadekDokladu.h"
#include "visual/forms/KDrzeneOkno.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QWidget;
class TDataSet;
class TDataSource;
class TKComboCiselnik;
class TKDBComboUcelDodav;
class TKDBGrid;
class TKEdit;
class TKEditObjekt;
class TKActProduktVloz;
class TKWQuery;
class TKWQueryObsah;
class TKWQueryRadekObsahu;
class TKWQueryTridaDokla;
class TFrameNabidkaProduktu;

// The window of one content row of an accounting document: its prices per
// unit and in total, without and with VAT, the discount, the VAT with its
// taxation choices, the pre-contations, the purpose of supply, the paired
// document and the accounting folder. Every typed amount goes to the row
// query, which recomputes the others; the window decides what may be typed
// by the document's VAT entry and price mode. Mode 1 browses and stays
// open, 3 edits and 4 inserts at once and close after saving or cancelling
// (unless "Uložení a další" runs, which keeps the window for the next row).
class TFormRadekDokladu : public TKForm {
    Q_OBJECT
public:
    static constexpr quint8 RezimProhlizeni = 1;
    static constexpr quint8 RezimEditace = 3;
    static constexpr quint8 RezimNovy = 4;

    // The row id serves only without a content query; the document query
    // must stand on the document.
    TFormRadekDokladu(QWidget* owner, const QString& idRadku, quint8 rezim, TKWQueryObsah* obsah,
                      TKWQueryTridaDokla* doklad);
    ~TFormRadekDokladu() override;

    // The editor over the content's current row for an opener that keeps
    // it: the one kept from its last opening over the same content and
    // document, bound anew to the row and the mode as a new one would be,
    // or a new one. Loaded, not shown yet.
    static TFormRadekDokladu& Priprav(TKDrzeneOkno<TFormRadekDokladu>& drzene, QWidget* owner, quint8 rezim,
                                      TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad);
    // Runs the prepared editor modally and keeps it (Ponech); whether a
    // row was saved.
    static bool Spust(TKDrzeneOkno<TFormRadekDokladu>& drzene);
    // After a modal run: an editor closed normally stays kept hidden, its
    // settings written as its going would write them and its offer and
    // related rows dropped; one still open, or whose state is to be
    // erased, goes.
    static void Ponech(TKDrzeneOkno<TFormRadekDokladu>& drzene);

    void SetPovolEditaci(bool value);
    void RefrAll();
    void RefrEdity();
    void RefrActions();
    void RefreshPredkontace();
    bool RadekUlozen() const { return FRadekUlozen; }
    quint8 Rezim() const { return FRezim; }
    bool LzeEditovat() const;
    TKWQueryRadekObsahu* QueRadek() const { return FQueRadek.get(); }
    TKWQuery* QueSouvisi() const { return FQueSouvisi.get(); }
    QAction* Akce(const QString& jmeno) const;
    // The product offer, made when its tab first shows.
    TFrameNabidkaProduktu* NabidkaProduktu() const { return FNabidka; }
    QTabWidget* PgCtrl() const { return FPgCtrl; }
    TKActProduktVloz* ActProduktVloz() const { return FProduktVloz.get(); }

    // The handlers the controls run; public for the hosts' keys and scripts.
    void CoBoxZpusZdanClick();
    void CoBoxNarokOdpClick();
    void CoBoxSpecProdClick();
    void CoBoxPriznOdpClick();
    void TypPolozkyEnter();
    void TypPolozkyClick();
    void TypPolozkyExit();
    // Leaving the paired-document edit: an advance on an invoice settles.
    void DbEdCisObjParDoExit();
    void ChBoxDphAutoCalcClick();
    void PredkontaceZakl();
    void PredkontaceDph();
    void OdpojPredkontaci();

    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    void DoLoaded() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void DoClose(TCloseAction& action) override;

private:
    struct TEditCeny;
    class TStrankaDetailu;
    void VytvorOvladace();
    void VytvorAkce();
    QWidget* VytvorDetaily();
    QWidget* VytvorCeny();
    QWidget* VytvorDph();
    // The related rows' page gets its grid, and the rows their query, when first shown.
    void VytvorSouvisejici();
    void NactiSouvisejici();
    TKEdit* NovaCastka(const QString& jmeno, bool realna);
    // The row query, made anew for each opening: nothing of the last row
    // it read is kept.
    void VytvorDotazRadku();
    void PripojUdalostiRadku();
    // What the document decides of the window: its header, the currency,
    // the VAT controls, the taxation choices.
    void NastavDoklad();
    void OtevriRadek();
    // The kept window bound to the next opening in the mode.
    void Znovu(quint8 rezim);
    // The sheets made when first shown go, to be made again the same way.
    void ZahodStranky();
    void NactiRadek();
    void NastavZdaneni();
    bool Edituje() const;
    bool VkladaSe() const;
    void BudeEdit();
    void SkoncilEdit();
    void ZobrazCeny();
    void PrevezmiCastku(TKEdit* edit);
    void PrevezmiMnozstvi();
    void UplatniMnozstevniSlevu();
    void ZmenaZdaneni(const QString& rutina, void (TKWQueryRadekObsahu::*setter)(QChar), TKComboCiselnik* combo);
    void ZadejJakoNapsane(TKEdit* edit, double hodnota);
    void PrevezmiZalohu(const QString& idZalohy);
    void OtevriPredkontace(bool zaklad);
    // The object's viewer, when the program has its global actions.
    void OtevriProhlizec(const QString& id, bool modalne);
    // The content's previous (-1) or next row, while the row is browsed.
    void PosunRadek(int smer);
    void Novy();
    void NovyProdukt();
    void Editace();
    bool Ulozeni();
    void UlozeniADalsi();
    void Odvolani();
    void Smazani();
    void PredUlozenim();
    void PoUlozeni();
    void PoZruseni();
    void PoPosunu();
    void ZkontrolujTiskovyNazev();
    void ZobrazStranku(int index);
    void Titulek();

    quint8 FRezim;
    int FDruhSkladu = 0;
    QString FPripona;
    QString FIdRadku;
    bool FPovolEditaci = false;
    bool FUkladaADalsi = false;
    bool FKomentZmenen = false;
    bool FRadekUlozen = false;
    bool FZNabidky = false;
    bool FNaplnuje = false;
    bool FBylNovy = false;
    bool FObnovujeObsah = false;
    QChar FPredchoziTyp;
    TKWQueryObsah* FObsah;
    TKWQueryTridaDokla* FDoklad;
    std::unique_ptr<TDataSource> FDsDoklad;
    std::unique_ptr<TDataSource> FDsObsah;
    std::unique_ptr<TDataSource> FDsRadek;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadek;
    std::unique_ptr<TKWQuery> FQueSouvisi;
    std::unique_ptr<TDataSource> FDsSouvisi;
    std::unique_ptr<TStrankaDetailu> FStrankaDetailu;
    std::unique_ptr<TKActProduktVloz> FProduktVloz;

    QToolBar* FBar = nullptr;
    QLabel* FHlavicka = nullptr;
    QTabWidget* FPgCtrl = nullptr;
    QWidget* FTabDetaily = nullptr;
    QWidget* FTabProdukty = nullptr;
    QWidget* FTabSouvisi = nullptr;
    TFrameNabidkaProduktu* FNabidka = nullptr;
    TKComboCiselnik* FTypPolozky = nullptr;
    QLabel* FLblParDo = nullptr;
    TKEditObjekt* FParDo = nullptr;
    QLineEdit* FNazev = nullptr;
    QLineEdit* FProdukt = nullptr;
    QLineEdit* FMerJed = nullptr;
    QLabel* FJednotkaProduktu = nullptr;
    TKDBComboUcelDodav* FUcelDodav = nullptr;
    TKEditObjekt* FObjednavka = nullptr;
    TKEditObjekt* FSlozka = nullptr;
    QLabel* FLblSlozka = nullptr;
    QPlainTextEdit* FExtKoment = nullptr;
    QCheckBox* FDphAuto = nullptr;
    TKComboCiselnik* FZpusZdan = nullptr;
    TKComboCiselnik* FNarokOdp = nullptr;
    TKComboCiselnik* FSpecProd = nullptr;
    TKComboCiselnik* FPriznOdp = nullptr;
    QWidget* FSkupinaVcetne = nullptr;
    QWidget* FSkupinaBez = nullptr;
    QWidget* FBoxDph = nullptr;
    QLabel* FPredkontaceZakl = nullptr;
    QLabel* FPredkontaceDph = nullptr;
    TKEdit* FMnozstvi = nullptr;
    TKEdit* FSlevaProc = nullptr;
    TKEdit* FDphCelk = nullptr;
    QAction* FSmazatStavOkna = nullptr;
    std::unique_ptr<TKDBGrid> FGridSouvisi;
    // The price edits with what they show and the setter leaving them calls.
    std::vector<std::unique_ptr<TEditCeny>> FCeny;
};
