#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TFormPanelFiltry;
class TKComboTreeView;
class TKDBGrid;
class TKEdit;
class TKTreeVsechnyTridy;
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
    // again after it), history, the filter window and the sum of the
    // selected column.
    void ActViewDoklad(bool cilova);
    void ActHist(bool cilova);
    void ActFiltrPanel(bool cilova);
    void ActSectiVsechno(bool cilova);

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
    QLabel* KLblRezim() const { return FLblRezim; }
    TKEdit* KEditCastkaRozdel() const { return FEditCastka; }
    QLabel* KLblValPorizeni() const { return FLblValPorizeni; }
    QLabel* KLblValNaklady() const { return FLblValNaklady; }
    TKDBGrid* DbGrDLDetailLeft() const { return FLevy.GridRadku; }
    // The amount edit is red: the split sums differ from the amount.
    bool CastkaNesedi() const { return FCastkaNesedi; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TStrana {
        bool Cilova = false;
        TKDatObjekt* Objekt = nullptr;
        bool* Pevna = nullptr;
        TKTreeVsechnyTridy* Strom = nullptr;
        TKComboTreeView* Kombo = nullptr;
        QLabel* Info = nullptr;
        std::unique_ptr<TKWQuerySezDO> Seznam;
        std::unique_ptr<TDataSource> DsSeznam;
        TKDBGrid* GridSeznamu = nullptr;
        QLabel* LblObsah = nullptr;
        // The content of a document and the items of a delivery note.
        std::unique_ptr<TKWQueryObsah> Obsah;
        std::unique_ptr<TKWQueryObsDokov> Polozky;
        std::unique_ptr<TDataSource> DsRadky;
        TKDBGrid* GridRadku = nullptr;
        std::unique_ptr<TFormPanelFiltry> Filtry;
    };

    void PriradObjekt(TKDatObjekt& strana, const TKDatObjekt* objekt);
    QWidget* VytvorStranu(TStrana& strana, QWidget* rodic);
    QWidget* VytvorNastroje(QWidget* rodic);
    void VytvorMenuSeznamu(TStrana& strana);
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
    void RefrRezimPrenosu();
    void RefrSoucty();
    void SynchronizujLeve(bool vsechnyRadky);
    void ObnovRadky(TStrana& strana);

    bool PripravCilovyDoklad(bool vsechnyRadky, double& faktor);
    bool NovyCilovyDoklad(bool vsechnyRadky);
    QString IdObjednavkyRadku(bool vsechnyRadky);
    void OtevriCil();
    void UvolniCilovyDoklad();
    // One source row into the target; whether it was transferred. A row
    // that failed is counted in chybnych.
    bool VytvorRadek(double faktor, QStringList& souhrn, int& chybnych);
    bool VlozRadek(double faktor);
    void PolohujCil();
    bool JeKPrenosu() const;

    TKDatObjekt FZdroj;
    TKDatObjekt FCil;
    TStrana FLevy;
    TStrana FPravy;
    int FRezim = 0;
    int FDruhDvojice = 0;
    QString FIdPoslednihoCile;
    bool FZaneprazdnen = false;
    bool FCastkaNesedi = false;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TKWQueryTridaDokla> FQueDoklRight;
    std::unique_ptr<TDataSource> FDsDoklRight;
    std::unique_ptr<TKWQueryRadekObsahu> FQueRadekPravy;

    QCheckBox* FChBoxChciAktera = nullptr;
    QPushButton* FBtnPrenesRadek = nullptr;
    QPushButton* FBtnPrenesVsechno = nullptr;
    QPushButton* FBtnOtoc = nullptr;
    QPushButton* FBtnZmenit = nullptr;
    QWidget* FPnlRezim = nullptr;
    QLabel* FLblRezim = nullptr;
    QWidget* FPnlRozdel = nullptr;
    TKEdit* FEditCastka = nullptr;
    QComboBox* FComboPodle = nullptr;
    QCheckBox* FChBoxOddelDoNakladu = nullptr;
    QLabel* FLblValPorizeni = nullptr;
    QLabel* FLblValNaklady = nullptr;
};
