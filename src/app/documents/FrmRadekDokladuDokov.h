#pragma once

#include "app/documents/model/KRadkyDokladu.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "platform/Currency.h"
#include "visual/forms/KDrzeneOkno.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class TDataSource;
class TFrameDokovIntrastat;
class TFrameDokovRekapPoriz;
class TFrameDokovSouvRadky;
class TFrameKompVyrobku;
class TFrameNabidkaProduktu;
class TFormVyrCisCreate;
class TKActProduktVlozDokov;
class TKDavka;
class TKDBComboUcelDodav;
class TKDBSpecialDatePicker;
class TKDBSpecialTimePicker;
class TKEdit;
class TKEditObjekt;
class TKWQueryObsDokov;
class TKWQueryProdukt;
class TKWQueryTrida;
class TRowSideFrame;

// The modal window of one item row (TDOKOV) of an order, a contract, a
// job or a delivery note: what the row dataset allows of its product,
// quantity and unit, order price, purpose of delivery, commissions, item
// and external comment, with the product's prices and stock, the margin
// check, the warnings of a row shared by an order and a delivery note and
// the serial numbers of a product with individual warranty; the side
// sheets show what hangs on the row. Mode 1 browses (and follows the
// content's current row), 3 edits and 4 inserts at once and close after
// the first save or cancel; "Uložení a další" keeps the window for the
// next row.
class TFormRadekDokladuDokov : public TKForm {
    Q_OBJECT
public:
    static constexpr quint8 RezimProhlizeni = 1;
    static constexpr quint8 RezimEditace = 3;
    static constexpr quint8 RezimNovy = 4;

    // The master must be open; the row id serves only without a content
    // query.
    TFormRadekDokladuDokov(QWidget* owner, TKWQueryTrida* master, TKWQueryObsDokov* obsah,
                           const TKKontrolaLimitu& limit, quint8 rezim, const QString& idRadku);
    ~TFormRadekDokladuDokov() override;

    // What an opener may set before the window shows.
    struct TOtevreni {
        QString IdProduVstup;
        double Mnozstvi = 1.0;
        bool PovolitAkce = true;
        // Focus "Blok.množství" once the window shows.
        bool NaBlokovaneMnozstvi = false;
        TKKontrolaLimitu Limit;
    };
    // Shows the window modally over the row; whether a row was saved.
    static bool Otevri(QWidget* owner, TKWQueryTrida* master, TKWQueryObsDokov* obsah, quint8 rezim,
                       const QString& idRadku, const TOtevreni& otevreni);
    // The same for an opener that keeps the window: the one kept from its
    // last opening over the same master and content list, bound anew to the
    // row and the mode as a new one would be, or a new one; kept hidden
    // again after the run (Ponech).
    static bool Otevri(TKDrzeneOkno<TFormRadekDokladuDokov>& drzene, QWidget* owner, TKWQueryTrida* master,
                       TKWQueryObsDokov* obsah, quint8 rezim, const TOtevreni& otevreni);
    // The kept or a new window, loaded and not shown yet.
    static TFormRadekDokladuDokov& Priprav(TKDrzeneOkno<TFormRadekDokladuDokov>& drzene, QWidget* owner,
                                           TKWQueryTrida* master, TKWQueryObsDokov* obsah, quint8 rezim,
                                           const TKKontrolaLimitu& limit);
    // After a modal run: a window closed normally stays kept hidden, its
    // settings written as its going would write them, its side sheets and
    // serial-number dialog dropped; one still open, or whose state is to be
    // erased, goes.
    static void Ponech(TKDrzeneOkno<TFormRadekDokladuDokov>& drzene);

    bool Ulozeno() const { return FUlozeno; }
    quint8 Rezim() const { return FRezim; }
    bool Editovatelny() const { return FEditovatelny; }
    bool PovolitAkce() const { return FPovolitAkce; }
    void SetPovolitAkce(bool value);
    QString IdProduVstup() const { return FIdProduVstup; }
    void SetIdProduVstup(const QString& value) { FIdProduVstup = value; }
    void SetMnozstviVstup(double mnozstvi) { FMnozstviVstup = mnozstvi; }
    TKWQueryRadekDokov* QueRadek() const { return FQueRadek.get(); }
    TKWQueryProdukt* QueProdukt() const { return FQueProdukt.get(); }
    QAction* Akce(const QString& jmeno) const;
    QTabWidget* KPageControlRadek() const { return FPgCtrl; }
    QWidget* Stranka(const QString& jmeno) const;
    bool StrankaViditelna(QWidget* stranka) const;
    TFormVyrCisCreate* DialogVyrCis() const { return FVyrCis.get(); }
    TFrameNabidkaProduktu* NabidkaProduktu() const { return FNabidka; }

    void RefreshAkce();
    void RefreshCaption();
    // Focus "Blok.množství" when it can take it (the blocked-quantity column's opener).
    void CMEditBlokMnoz();

    void Vlozit();
    void Editovat();
    void Smazat();
    bool Ulozeni();
    void UlozeniADalsi();
    void Odvolat();
    void NastavCenuDleCeniku();
    void ZaklProdejniCenaClick();
    void NastavPotvrzeni();
    // Ctrl+R in a calculation edit: its value from the row's currency into
    // the home currency at the master's date, the focus to the other edit.
    void PrepoctiKalkulaci(TKEdit* edit);
    void OmezTerminDodani();
    void HistorieRadku();
    void NovyPredmet();
    // Leaving the quantity edit or the unit combo.
    void ResetMnozDL();

    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void VytvorAkce();
    void VytvorOvladace();
    // What the master and the content decide of the window, for a new one
    // and for a kept one bound again.
    void NastavMastera();
    void VytvorDotazRadku(const TKKontrolaLimitu& limit);
    // The kept window bound to the next opening in the mode.
    void Znovu(quint8 rezim, const TKKontrolaLimitu& limit);
    void ZahodStranky();
    // How the opener's wishes are applied before the window shows.
    void Nastav(const TOtevreni& otevreni);
    QWidget* VytvorDetail();
    void PripojUdalostiRadku();
    void NastavProvizeZHlavicky();
    void NastavEditovatelnost();
    bool Edituje() const;
    bool VkladaSe() const;
    bool MaObsah() const;
    QString KodTridy() const;
    QString IdMastera() const;
    QString IdPartnera() const;
    TDateTime DatumVzniku() const;
    void PoPosunu();
    // What was read of the product at once, none when nothing was.
    void OtevriProdukt(const QString& idProdu);
    bool ProduktNezmenen(const QString& idProdu) const;
    QString TridaProduktu(const QString& idProdu);
    std::optional<KRadkyDokladu::TKUdajeProduktuDokov> NactiProdukt(const QString& idProdu);
    bool MaProdukt(const QString& idProdu) const;
    std::optional<KRadkyDokladu::TKUdajeProduktuDokov> PrectiProdukt(const QString& idProdu, bool jednotky);
    void ZobrazProdukt(bool produkt, const QString& idProdu, const KRadkyDokladu::TKUdajeProduktuDokov* udaje);
    QString SkladProduktu() const;
    QString TextSkladu(bool produkt, const KRadkyDokladu::TKUdajeProduktuDokov* udaje) const;
    void ZobrazCeny(const KRadkyDokladu::TKUdajeProduktuDokov* udaje);
    void ZobrazTextySmazani();
    void ZobrazProvize();
    void RefreshAltMJ();
    void RefreshMerJed();
    void RefreshMarze();
    void RefreshObsahuStranky();
    void PredUlozenim();
    void PoUlozeni();
    void PoZruseni();
    void ZkontrolujTiskovyNazev();
    void VarujSdilenyRadek(bool mnozstvi);
    void PosunObsah(int smer);
    // Runs the editing of one change the window starts itself (price reset,
    // confirmation): edit when browsing, the change, post when it started.
    void ZmenaMimoEditaci(const std::function<void()>& zmena, const QString& rutina);
    void ZobrazStranku(QWidget* stranka, bool viditelna);
    template <class TFrame> TFrame* BocniFrame(QWidget* stranka, TFrame*& frame);

    quint8 FRezim;
    bool FEditovatelny = false;
    bool FPovolitAkce = true;
    bool FUlozeno = false;
    bool FKomentZmenen = false;
    bool FKomentUkladan = false;
    bool FJednotkaZmenena = false;
    bool FUkladaADalsi = false;
    bool FNaplnuje = false;
    bool FObnovujeObsah = false;
    bool FBylNovy = false;
    QString FIdProduVstup;
    double FMnozstviVstup = 1.0;
    QString FProduktJednotek;
    // The units offered for a product, as last read.
    struct TJednotkyProduktu {
        QString Id;
        QStringList Seznam;
    } FJednotkyProduktu;
    // The product the product query holds, and its prices and code as
    // shown (see ZobrazProdukt): a row of the same product reads them no more.
    QString FProduktDotazu;
    struct TUdajeProduktu {
        QString Id;
        QString ProdejniCena, PopisProdejniCeny, TipProdejniCeny, ZaklProdejniCena, PredpNakupCena, Kod;
        Currency ZaklProdCena;
    } FUdajeProduktu;
    QString FIdRadku;
    // The master's class the window was bound for.
    QString FKodTridyMastera;
    Currency FZaklProdCena;
    TKWQueryTrida* FMaster;
    TKWQueryObsDokov* FObsah;
    std::unique_ptr<TDataSource> FDsMasterObj;
    std::unique_ptr<TDataSource> FDsObsah;
    std::unique_ptr<TKWQueryRadekDokov> FQueRadek;
    std::unique_ptr<TDataSource> FDsRadek;
    std::unique_ptr<TKWQueryProdukt> FQueProdukt;
    std::unique_ptr<TDataSource> FDsProdukt;
    std::unique_ptr<TFormVyrCisCreate> FVyrCis;
    std::unique_ptr<TKActProduktVlozDokov> FProduktVloz;
    class TStrankaDetailu;
    std::unique_ptr<TStrankaDetailu> FStrankaDetailu;
    // A run of "Uložení a další": what stays for its rows (the product's
    // data, its stock price and price, the purpose) is read once in it.
    std::unique_ptr<TKDavka> FRadaUlozeni;

    QToolBar* FBar = nullptr;
    QLabel* FLblCisDokl = nullptr;
    QLabel* FLblNazDokl = nullptr;
    QTabWidget* FPgCtrl = nullptr;
    QWidget* FTabZaklad = nullptr;
    QWidget* FTabProdukty = nullptr;
    QWidget* FTabSouvRadky = nullptr;
    QWidget* FTabRekapPoriz = nullptr;
    QWidget* FTabKomponenty = nullptr;
    QWidget* FTabIntrastat = nullptr;
    TFrameNabidkaProduktu* FNabidka = nullptr;
    TFrameDokovSouvRadky* FSouvRadky = nullptr;
    TFrameDokovRekapPoriz* FRekapPoriz = nullptr;
    TFrameKompVyrobku* FKomponenty = nullptr;
    TFrameDokovIntrastat* FIntrastat = nullptr;

    QLineEdit* FNazev = nullptr;
    QLineEdit* FNazevProduktu = nullptr;
    QLabel* FKodProduktu = nullptr;
    TKEdit* FMnozVstup = nullptr;
    QComboBox* FAltMJ = nullptr;
    QLineEdit* FMerJed = nullptr;
    QLabel* FLblMerJed = nullptr;
    QLabel* FMnozZakl = nullptr;
    QLabel* FLblCenaObjed = nullptr;
    TKEdit* FCenaObjed = nullptr;
    QLabel* FMenaObjed = nullptr;
    TKDBComboUcelDodav* FUcelDodav = nullptr;
    QLabel* FNaSklade = nullptr;
    QCheckBox* FVlastniPrace = nullptr;
    QLabel* FLblSlozka = nullptr;
    TKEditObjekt* FSlozka = nullptr;
    QLabel* FLblProdejniCena = nullptr;
    QLabel* FProdejniCena = nullptr;
    QLabel* FZaklProdejniCena = nullptr;
    QLabel* FPredpNakupCena = nullptr;
    QLabel* FKlasifikace = nullptr;
    TKEditObjekt* FRealizator = nullptr;
    TKEditObjekt* FProdejce = nullptr;
    TKEdit* FSazbaReal = nullptr;
    TKEdit* FSazbaProd = nullptr;
    TKEdit* FCastkaReal = nullptr;
    TKEdit* FCastkaProd = nullptr;
    TKEditObjekt* FOdmenaReal = nullptr;
    TKEditObjekt* FOdmenaProd = nullptr;
    QGroupBox* FGbRealizator = nullptr;
    QGroupBox* FGbProdejce = nullptr;
    QLabel* FLblStavOdkaz = nullptr;
    QLabel* FStavOdkaz = nullptr;
    QLabel* FStav = nullptr;
    QLabel* FDoporuceni = nullptr;
    TKEditObjekt* FPredmet = nullptr;
    QPushButton* FBtnNovyPredmet = nullptr;
    QPlainTextEdit* FExtKoment = nullptr;
    QLabel* FLblBlokMnoz = nullptr;
    TKEdit* FBlokMnoz = nullptr;
    QGroupBox* FGbKalkulace = nullptr;
    TKEdit* FKalkNaklad = nullptr;
    TKEdit* FKalkVynos = nullptr;
    TKDBSpecialDatePicker* FDodatOd = nullptr;
    TKDBSpecialTimePicker* FCasDodatOd = nullptr;
    TKDBSpecialDatePicker* FDodatDo = nullptr;
    TKDBSpecialTimePicker* FCasDodatDo = nullptr;
    TKDBSpecialDatePicker* FPotvrzeno = nullptr;
    TKDBSpecialTimePicker* FCasPotvrzeno = nullptr;
    QAction* FSmazatStavOkna = nullptr;
};
