#pragma once

#include "app/stock/model/KUlozeniProduktu.h"

#include "app/viewers/base/FmeView.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QTabWidget;
class QPushButton;
class QToolButton;
class TFmManyViewPredmet;
class TFmManyViewZasobObr;
class TFrameAlterJednotky;
class TFrameProduktVyskyt;
class TFrameUdoUcet;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDBImage;
class TKWQuery;
class TDataSource;
class TField;
class TKSQLQuovaStoredProc;
class TParam;
class TParams;
class TFrameProduktCenikyNakup;
class TFrameProduktCenikyProdej;
class TFrameProduktVyroba;
class TFrameProduktRekapitulace;
class TKComboCiselnik;
class TKDBEdit;
class TKDBEditObjekt;
class TKEdit;
class TKWQueryProdukt;
class TKFormGenKodProdu;
class TKMemo;
class TKRichEdit;
class TKWQuerySezDO;
class TPrelozFieldDialog;

// The viewer of a product of each kind that can be created (non-stockable,
// tangible, intangible, financial and manufactured): its row with the
// kind's group boxes, the saleability and the sales account, the basic
// selling price and its date, the EAN code; the sheets of its purchase
// price lists, stock cards, items and (among the further ones) its
// alternative units, individual accounts and the contacts' own data of
// the product, its external texts and the products whose bills hold it,
// each made on its first showing.
// Before a save it checks the code; after one it offers the product into
// the purchase price lists of its primary supplier and, when it became for
// sale to everybody, into the sale price lists for all products.
class TFmViewProdukt : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewProdukt(QWidget* owner);
    ~TFmViewProdukt() override;

    static void Registruj();

    void SetAktObj(const TKDatObjekt* objekt) override;
    void NactiDataPoZmeneObjektu() override;
    bool LzeZalozitObjekt(QString& duvod) override;
    bool ZkontrolujUlozeni() override;
    void RefrEnabEdit() override;

    TKWQueryProdukt* QueProdukt() const { return FQue; }
    QGroupBox* GrBoxSkladProd() const { return FGrBoxSkladProd; }
    QGroupBox* GrBoxNesklProd() const { return FGrBoxNesklProd; }
    // The kind's box (tangible, intangible, financial), null for the others.
    QGroupBox* GrBoxDruhu() const { return FGrBoxDruhu; }
    QWidget* TabShDodavatele() const { return FTabShDodavatele; }
    QWidget* TabShSkladKarty() const { return FTabShSkladKarty; }
    QWidget* TabShPredmety() const { return FTabShPredmety; }
    QWidget* TabShVyskyt() const { return FTabShVyskyt; }
    TFrameProduktVyskyt* FrameVyskyt() const { return FVyskyt; }
    TFrameProduktCenikyNakup* FrameCenikyNakup() const { return FCenikyNakup; }
    TFrameProduktCenikyProdej* FrameCenikyProdej() const { return FCenikyProdej; }
    QWidget* TabShCenikyProdej() const { return FTabShCenikyProdej; }
    // The bill of material of a manufactured product.
    QWidget* TabShVyroba() const { return FTabShVyroba; }
    TFrameProduktVyroba* FrameVyroba() const { return FVyroba; }
    // The expected deliveries of a stock product.
    QWidget* TabShDodavky() const { return FTabShDodavky; }
    TFrameProduktRekapitulace* FrameRekapitulace() const { return FRekapitulace; }
    QWidget* TabShDalsi() const { return FTabShDalsi; }
    QTabWidget* KPageControlDalsi() const { return FPageControlDalsi; }
    QWidget* TabShDalsiAltMJ() const { return FTabShDalsiAltMJ; }
    TFrameAlterJednotky* FrameAlterJednotky() const { return FAlterJednotky; }
    QWidget* TabShUdoUcet() const { return FTabShUdoUcet; }
    TFrameUdoUcet* FrameUdoUcet() const { return FUdoUcet; }
    QWidget* TabShCiziUdaje() const { return FTabShCiziUdaje; }
    TFrameProduktCiziUdaje* FrameCiziUdaje() const { return FCiziUdaje; }
    TKWQuery* QueCiziUdaje() const { return FQueCiziUdaje.get(); }
    // The external texts: rich text for the printed price list (EXTD) and
    // HTML for the web shop (EXTH), stored with the product's save.
    QWidget* TabShTextExtRtf() const { return FTabShTextExtRtf; }
    QWidget* TabShTextExtHtm() const { return FTabShTextExtHtm; }
    TKRichEdit* RichEdTextExt() const { return FTextExtRtf; }
    TKMemo* MemoTextExtHtm() const { return FTextExtHtm; }
    QLabel* LblTextExtPoznamka() const { return FLblTextExtPoznamka; }
    // The product's picture, read when its sheet shows.
    QWidget* TabShObrazek() const { return FTabShObrazek; }
    TKDBImage* DBImageProdu() const { return FObrazek; }
    // The products in whose bills of material this one stands.
    QWidget* TabShNadrazeneVyrobky() const { return FTabShNadrazene; }
    TKWQuerySezDO* QueNadrazeneVyrobky() const { return FQueNadrazene.get(); }
    // "Překl.názvu": whether the name has its translation into the
    // preferred language; a click edits that translation.
    QLabel* LblPreklNazvu() const { return FLblPreklNazvu; }
    // The stock box: the stock levels, the card kind, the further costs,
    // the location and the unit's weight, written with the product; the
    // stock price where the firm keeps one price.
    TKComboCiselnik* KCoCisDruhSkladu() const { return FDruhSkladu; }
    TKEdit* EdHmotnost() const { return FCislaSkladu[0]; }
    // The edit of the number in KUlozeniProduktu::CislaSkladProduktu[i].
    TKEdit* EdCisloSkladu(std::size_t i) const { return FCislaSkladu.at(i); }
    TKEdit* EdUmisteni() const { return FUmisteni; }
    // The unit beside the minimum, optimum and maximum.
    QLabel* LblJednotkaSkladu(std::size_t i) const { return FJednotkySkladu.at(i); }
    QLabel* LblHmotnost() const { return FLblHmotnost; }
    QLabel* LblSklCena() const { return FLblSklCena; }
    void KLblPreklAngExistClick();
    // Ctrl+A in the name: its translations, while the product is not edited.
    void DbEdNazevProduktuKeyPress();
    TKDBEdit* DbEdNazev() const { return FDbEdNazev; }
    // Starts the contact's own data of the product, or finds them when it has them.
    void ZalozCiziUdaje(const TKDatObjekt& kontakt);
    TKComboCiselnik* KCoCisProdejnost() const { return FProdejnost; }
    TKDBEditObjekt* EdExclOdberatel() const { return FExclOdberatel; }
    TKEdit* EdCenaProdejni() const { return FCenaProdejni; }
    QLabel* LblKDatu() const { return FLblKDatu; }
    TKEdit* EdUcet() const { return FEdUcet; }
    QLabel* LblPredpNakCena() const { return FLblPredpNakCena; }
    QToolButton* BtnKodEan() const { return FBtnKodEan; }
    bool TabViditelna(const QWidget* zalozka) const;

    void KCoCisProdejnostClick();
    void KDBEdKodEANClickButton();
    // The code button, shown when a registered generator serves the product's template.
    void KDBEdKodProduClickButton();
    QToolButton* BtnKodGenerator() const { return FBtnKodGen; }
    TKFormGenKodProdu* GeneratorKodu() const { return FGeneratorKodu.get(); }
    // "Nový ceník": the product into a sale price list its sale mode allows.
    void ActNovyCenikExecute();
    QToolButton* BtnNovyCenik() const { return FBtnNovyCenik; }
    // The product's label of its label kind, through the global label print.
    void KLblTiskStitkuClick();
    QPushButton* LblTiskStitku() const { return FLblTiskStitku; }
    // The sales account must be one of the period's accounts; a wrong one is
    // refused and emptied.
    bool EdUcetExit();

protected:
    // Another object resets all the viewer shows: a closed one is kept.
    bool LzePonechat() const override { return true; }
    // Its class query reads nothing of the row only when it opens (the
    // account, price formats and sheets follow every load), and another
    // kind's class closes it before the load (SetAktObj).
    bool PonechatQueryOtevrenou() const override { return true; }
    // The sheets read again (also after a save).
    void ZapomenPosledniObjekt() override;
    // The actor from the product's row as the class query read it.
    QString IdAkteraObjektu() const override;
    void PredvyplnNovyObjekt() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void QueObjektPostDependent(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void DoClose(TCloseAction& action) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void VytvorDetail();
    void VytvorZalozky();
    void NastavDruh(const QString& kodTridy);
    void RefrProdejnost(bool vynutit);
    void NactiUdajeProduktu();
    void ZobrazZakladniCenu(const TParam* cena, const TParam* od);
    void ObnovZalozky();
    void ObnovCenikyNakup();
    void ObnovCenikyProdej();
    void ObnovVyrobu();
    void ObnovDodavky();
    void ObnovSkladKarty();
    void ObnovPredmety();
    void ObnovVyskyt();
    void ObnovAlterJednotky();
    void ObnovUdoUcet();
    void VytvorCiziUdaje();
    void ObnovCiziUdaje();
    void VytvorExterniTexty();
    void ObnovExterniText(QWidget* zalozka);
    void RefrExterniTexty();
    void UlozExterniTexty();
    void VytvorNadrazene();
    void VytvorObrazek();
    void ObnovObrazek();
    void ObnovNadrazene();
    void ZobrazPreklad(bool ukaz, const TParam* je);
    void PrelozNazev(bool editovatHned);
    void VytvorSkladBox();
    void NactiSkladBox(const TParams* udaje);
    void UlozSkladBox();
    QStringList TextySkladBoxu() const;
    void ZobrazSkladBox(const QStringList& texty);
    // After the save: the sale price lists for all products.
    void NabidniProdejniCeniky(const QString& idProduktu);
    void VyberKontaktCiziUdaje();
    // After the save: the primary supplier's purchase price lists.
    void NabidniNakupniCeniky(const QString& idProduktu);
    bool PoleZmeneno(const char* jmeno) const;
    // The product's template id, "*" without one.
    QString SablonaProduktu() const;
    QString IdProduktu() const;

    TKWQueryProdukt* FQue = nullptr;
    QGroupBox* FGrBoxSkladProd = nullptr;
    QGroupBox* FGrBoxNesklProd = nullptr;
    QGroupBox* FGrBoxHmotProd = nullptr;
    QGroupBox* FGrBoxNehmotProd = nullptr;
    QGroupBox* FGrBoxFinProd = nullptr;
    QGroupBox* FGrBoxDruhu = nullptr;
    TKComboCiselnik* FProdejnost = nullptr;
    QLabel* FLblExclOdberatel = nullptr;
    TKDBEditObjekt* FExclOdberatel = nullptr;
    TKEdit* FCenaProdejni = nullptr;
    QLabel* FLblKDatu = nullptr;
    QLabel* FLblPredpNakCena = nullptr;
    TKEdit* FEdUcet = nullptr;
    QToolButton* FBtnKodEan = nullptr;
    QToolButton* FBtnNovyCenik = nullptr;
    QToolButton* FBtnKodGen = nullptr;
    std::unique_ptr<TKFormGenKodProdu> FGeneratorKodu;
    QString FTridaGeneratoru;
    // The validity of the last price put into a sale list from here.
    QDateTime FPosledniOdProdej;
    QPushButton* FLblTiskStitku = nullptr;
    QWidget* FTabShDodavatele = nullptr;
    QWidget* FTabShSkladKarty = nullptr;
    QWidget* FTabShPredmety = nullptr;
    QWidget* FTabShVyskyt = nullptr;
    TFrameProduktVyskyt* FVyskyt = nullptr;
    TFrameProduktCenikyNakup* FCenikyNakup = nullptr;
    TFrameProduktCenikyProdej* FCenikyProdej = nullptr;
    QWidget* FTabShCenikyProdej = nullptr;
    QWidget* FTabShVyroba = nullptr;
    TFrameProduktVyroba* FVyroba = nullptr;
    QString FIdVyroba;
    QWidget* FTabShDodavky = nullptr;
    TFrameProduktRekapitulace* FRekapitulace = nullptr;
    TFmManyViewZasobObr* FSkladKarty = nullptr;
    TFmManyViewPredmet* FPredmety = nullptr;
    QWidget* FTabShDalsi = nullptr;
    QTabWidget* FPageControlDalsi = nullptr;
    QWidget* FTabShDalsiAltMJ = nullptr;
    TFrameAlterJednotky* FAlterJednotky = nullptr;
    QString FIdAlterJednotky;
    QWidget* FTabShUdoUcet = nullptr;
    TFrameUdoUcet* FUdoUcet = nullptr;
    QString FIdUdoUcet;
    QWidget* FTabShCiziUdaje = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
    TKDBGrid* FMrizkaCiziUdaje = nullptr;
    std::unique_ptr<TKWQuery> FQueCiziUdaje;
    std::unique_ptr<TDataSource> FDsCiziUdaje;
    QString FIdCenikyNakup;
    QString FIdCenikyProdej;
    QString FIdSkladKarty;
    QString FIdPredmety;
    QString FIdVyskyt;
    // Whether the row being saved is new and what it was before the edit.
    bool FUkladaNovy = false;
    QString FPuvodniDodavatel;
    // The supplier's data of a product made from a row of his external list.
    std::optional<KUlozeniProduktu::TPrevzateUdaje> FPrevzate;
    // Whether the save made the product's saleability anew.
    bool FZmenaProdejnosti = false;
    QWidget* FTabShTextExtRtf = nullptr;
    QWidget* FTabShTextExtHtm = nullptr;
    TKRichEdit* FTextExtRtf = nullptr;
    TKMemo* FTextExtHtm = nullptr;
    QLabel* FLblTextExtPoznamka = nullptr;
    // The product whose text each sheet holds, empty while not loaded.
    QString FIdTextExtRtf;
    QString FIdTextExtHtm;
    // The save's reload after the post, before the sheets' texts are written.
    bool FPoUlozeniRadku = false;
    QWidget* FTabShObrazek = nullptr;
    TKDBImage* FObrazek = nullptr;
    std::unique_ptr<TKWQuery> FQueObrazek;
    std::unique_ptr<TDataSource> FDsObrazek;
    QWidget* FTabShNadrazene = nullptr;
    std::unique_ptr<TKWQuerySezDO> FQueNadrazene;
    std::unique_ptr<TDataSource> FDsNadrazene;
    QLabel* FLblPreklNazvu = nullptr;
    TKDBEdit* FDbEdNazev = nullptr;
    TKComboCiselnik* FDruhSkladu = nullptr;
    std::array<TKEdit*, KUlozeniProduktu::CislaSkladProduktu.size()> FCislaSkladu{};
    std::array<QLabel*, 3> FJednotkySkladu{};
    TKEdit* FUmisteni = nullptr;
    QLabel* FLblHmotnost = nullptr;
    QLabel* FLblSklCena = nullptr;
    QLabel* FSklCena = nullptr;
    // The stock box as read (kind, location, numbers), so that an
    // unchanged box writes nothing.
    QStringList FPuvodniSklad;
    // The procedure of the product's reading beside the row
    // (NactiUdajeProduktu), kept with the kept window with its parameters.
    std::unique_ptr<TKSQLQuovaStoredProc> FProcUdaje;
    std::unique_ptr<TPrelozFieldDialog> FPreklad;
    QMetaObject::Connection FZmenaZalozky;
};
