#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/KCenyRadku.h"
#include "nonvisual/queries/KRadekHlavicky.h"

#include <QChar>
#include <QString>
#include <map>
#include <optional>
#include <utility>

class TDataSource;
class TKDphObdobi;
class TKWQueryProdukt;
class TKWQueryTridaDokla;

// The texts of one pre-contation of a row as the row editors show them;
// empty when the row has none.
struct TKTextyPredkontace {
    QString DruhDph;
    QString Nazev;
    QString UcetMd;
    QString UcetDal;
    QString StredMd;
    QString StredDal;
};

// The statement that reads the texts of one pre-contation.
const QString& SqlTextuPredkontace();

// One content row of an accounting document: its TDOKOB row joined to its
// item row in TDOKOV, with the item's external comment in TDOKOW. It reads
// the document's price mode, VAT period and rates from the header query it
// is bound to, locks the header record from its first change until the
// row is posted, cancelled or deleted, inserts and deletes the row under
// the server's document lock and keeps the row's sixteen linked prices
// (TKCenyRadku). A descendant sets itself up in its own constructor.
class TKWQueryRadekObsahu : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryRadekObsahu(TComponent* owner = nullptr);
    ~TKWQueryRadekObsahu() override;

    QString GetKodTridy() override { return FKodTridy; }
    void SetKodTridy(const QString& value) override;
    TDataSource* DsDoklad() const { return FDsDoklad; }
    // Re-reads the header; a missing one is not an error here.
    void SetDsDoklad(TDataSource* value);

    TDataSetNotifyEvent OnRefreshPanel;
    TDataSetNotifyEvent OnRefrPredkontace;
    TDataSetNotifyEvent OnRefrCastky;

    // Whether the row's SQL is settled.
    bool PozadujRefr();
    QString IdRadku() const { return FIdRadku; }
    void SetIdRadku(const QString& id);
    void RefrHlava(bool povinne);
    TDataSet* DejDoklad() const;
    QString IdDokladu() const { return FIdDokladu; }
    QChar RezimCen() const { return FCeny.RezimCen; }

    QChar GetTypPolozky();
    void SetTypPolozky(QChar typ);
    QString GetIdParDokladu();
    void SetIdParDokladu(const QString& id);
    QString GetIdProdu();
    QString GetUcelDodavky();
    void SetUcelDodavky(const QString& ucel);
    int DejDecCena();
    int DejDecMnoz();
    void NastavFormatyCisel();
    void NactiZaznamZTDOKOW(const QString& idPolozky);
    void UlozZaznamDoTDOKOW();
    void ZamkniHlavicku();
    bool HlavickaZamcena() const { return FZamek.Zamcena(); }
    // Whether a run of "Uložení a další" keeps the document's lock for the
    // next row (TKZamekHlavicky::DrzDoDalsihoRadku).
    void SetZamekDoDalsihoRadku(bool value);
    QString DejIdProUsrInfo() override;
    // The product query, made on first use.
    TKWQueryProdukt* ProduktQuery();

    // The row's prices (read-only; change them through the setters).
    const TKCenyRadku& Ceny() const { return FCeny; }
    void SetCkJednBez(double value);
    void SetSlevaProc(Currency value);
    void SetSlJednBez(Currency value);
    void SetCnJednBez(double value);
    void SetCkJednVcet(double value);
    void SetSlJednVcet(Currency value);
    void SetCnJednVcet(double value);
    void SetDphCelk(Currency value);
    void SetMnozstvi(Currency value);
    void SetCnCelkBez(Currency value);
    void SetCnCelkVcet(Currency value);
    void SetDphAutoCalc(bool value);
    bool JeAutoDph() const;
    bool LzeMenitCastky();
    void RefrOstatni();
    void NactiCastky();
    void UlozCastky();
    void VynulujCastky() { FCeny.Vynuluj(); }

    // The row's VAT kind: its VAT pre-contation's, 0 without one.
    int DejDruhDph() const { return FDruhDph; }
    QChar GetZpusZdan() const { return FDruh.ZpusZdan; }
    QChar GetNarokOdp() const { return FDruh.NarokOdp; }
    QChar GetSpecifProd() const { return FDruh.SpecProd; }
    QChar GetPriznOdp() const { return FDruh.PrizOdp; }
    void NactiDphVlastnosti();
    // The kind that fits the letters in the document's VAT period; negative
    // when none does.
    int NajdiDruhDph(QChar zpZdan, QChar narOdp, QChar priOdp, QChar spProd);
    // Attaches the kind through the document's VAT pre-contation of it.
    void NastavDruhDph(int druh);
    // The kind for a product's letters, adjusted to the document's supply.
    bool NastavDphParams(QChar zpZdan, QChar narOdp, QChar spProd);
    void SetZpusZdan(QChar zpZdan);
    void SetNarokOdp(QChar narOdp);
    void SetSpecifProd(QChar spProd);
    void SetPriznOdp(QChar priOdp);
    void NactiPredkontace();
    const TKTextyPredkontace& PredkontaceZakl() const { return FPredkontaceZakl; }
    const TKTextyPredkontace& PredkontaceDph() const { return FPredkontaceDph; }
    void NastavZaklPredkontaci(const QString& ucetMd, const QString& ucetDal, bool vynutit);

    // Fills the row from the product query's current product.
    void PropojitProdukt(TKWQueryProdukt* produkt, double mnozstvi);
    // A new row joined to an existing item, posted and priced from amounts
    // in the given currency; kind 1 catalogue prices, 2 actual prices.
    // Never raises: failures go to the central handler. Whether the row was
    // posted.
    bool InsertByJoin(const QString& idPolozky, const QString& mena, double mnozstvi, Currency zaklad, Currency dph,
                      int druh);
    // The currency in which the row is priced.
    QString DejMenuObjednavky();

    // The external comment of the row's item (EXT_KOMENT_DOKOW).
    QString ExtKoment;
    // An existing item that the next insert joins instead of making one.
    QString IdPolozkyPredvolene;
    // Whether posting demands a product.
    bool KontrolaProduktu = true;
    // Bit 0: VAT computed automatically.
    int Priznaky = 1;

    // The row's amount without VAT in the home currency.
    virtual Currency DejCastkuNM();
    virtual void IdProduChange(TField* field);
    virtual void IdPardoChange(TField* field);
    virtual void IdDokpuZChange(TField* field);
    virtual void UcelDodavkyChange(TField* field);
    virtual void RefreshPanel();

    void PripojFieldy(bool init) override;

protected:
    void DoBeforeOpen() override;
    void DoAfterScroll() override;
    void DoAfterRefresh() override;
    void DoAfterClose() override;
    void DoBeforeInsert() override;
    void DoBeforeEdit() override;
    void DoBeforeDelete() override;
    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoAfterCancel() override;
    void DoAfterDelete() override;
    void DoJoinedInsert(QString& condition) override;
    bool HasJoinedInsert() const override { return true; }
    // The row's text selects it by its ID (PAR_ID), which the joined insert sets.
    bool KeyedByPostedRow() const override { return true; }
    bool PostsInOneStatement() const override;
    void DoJoinedDelete() override;
    bool HasJoinedDelete() const override { return true; }
    void DoPostDependent() override;
    TUnsavedChange DoUnsavedChange(TUnsavedChange defaultAnswer) override;

private:
    // The VAT pre-contation NastavDruhDph is writing into the row, with its
    // kind: the change of the field need not ask the server for it.
    std::optional<std::pair<qint64, int>> FZapisovanaPredkontace;
    // What the rows being inserted or edited have read once already: the
    // document's VAT pre-contation of each kind (with the kind of each such
    // pre-contation) and the texts of pre-contations. They stay the same for
    // the document's rows; forgotten when the row goes to another document.
    struct TPrectenoZDokladu {
        std::map<int, QString> PredkontaceDruhu;
        std::map<qint64, int> DruhPredkontace;
        std::map<std::pair<QString, bool>, TKTextyPredkontace> Texty;
    };
    TPrectenoZDokladu FPrecteno;
    void ZapomenPrectene() { FPrecteno = {}; }
    // The default purpose of supply the server gave for the document, the
    // purpose its header showed at rest and the product: kept while all
    // three stay the same.
    struct TDfltUcelDodavky {
        QString IdDokladu;
        QString UcelDokladu;
        QString IdProdu;
        QString Ucel;
    };
    std::optional<TDfltUcelDodavky> FDfltUcel;
    std::optional<TDfltUcelDodavky> KlicDfltUcelu();
    TKWQueryTridaDokla* Hlavicka() const;
    QString Text(const QString& jmeno) const;
    void Zapis(TField* pole, const QVariant& hodnota);
    bool Edituje() const;
    bool JePenezni() const;
    bool InterniBezKurzu();
    bool ZmenaPovolena(bool stejna);
    void OdemkniHlavicku();
    void ZkontrolujPokladni(const char* operace);
    QString DejDfltUcelDodavky();
    bool IdZBloku() const;
    QString DejVlozeniRadku();
    void VlozRadek();
    int DejDesetinnaMista(const TField* pole, const QString& sloupec, int vychozi);
    // VAT kind and pre-contations (TKWQueryRadekObsahuDph.cpp).
    struct TNazvyParovani {
        QString Radek;
        QString Predkontace;
    };
    void NastavKopiiDruhu(int druh);
    void ZvolDruhDph(QChar zpZdan, QChar narOdp, QChar priOdp, QChar spProd, const QString& rutina,
                     const QString& popis);
    TKTextyPredkontace NactiTextyPredkontace(const QString& id, bool ucty);
    QChar GetSmerBanky();
    QString DejZaklPredkontaci(const QString& nazev, const QString& ucetMd, const QString& ucetDal);
    TNazvyParovani DejNazvyParovani(const QString& idPardo);
    // Products and joined items (TKWQueryRadekObsahuProdukt.cpp).
    double VMeneDokladu(Currency cena);
    bool ProduktPouzitelny(TKWQueryProdukt* produkt);
    bool RezimCenSediSCeniky();
    void NastavCkJedn(double cena);
    void NastavCnJedn(double cena);
    void OcenProdukt(TKWQueryProdukt* produkt, Currency mnozstvi);
    void OcenProdej(TKWQueryProdukt* produkt, Currency mnozstvi, const QString& idOdberatele, TDateTime datum);
    Currency DejCenuCeniku(TKWQueryProdukt* produkt);
    void VlozPripojeny(const QString& idPolozky);
    double CenaVMeneRadku(Currency castka, const QString& mena);

    QString FKodTridy;
    TDataSource* FDsDoklad = nullptr;
    QString FIdDokladu;
    QString FIdRadku;
    bool FSqlUstalen = false;
    TKZamekHlavicky FZamek;
    bool FVkladaNovy = false;
    TKDphObdobi* FDphObdobi = nullptr;
    TKCenyRadku FCeny;
    int FDruhDph = 0;
    TDphDruh FDruh;
    TKTextyPredkontace FPredkontaceZakl;
    TKTextyPredkontace FPredkontaceDph;
    TKWQueryProdukt* FProdukt = nullptr;
    TSQLQuovaStatement* FPrikazVlozeni = nullptr;
    TField* FldIdDokob = nullptr;
    TField* FldIdDokov = nullptr;
    TField* FldNazevDokov = nullptr;
    TField* FldIdProdu = nullptr;
    TField* FldIdPardo = nullptr;
    TField* FldUcelDodavky = nullptr;
    TField* FldTypPol = nullptr;
    TField* FldIdDokpuZ = nullptr;
    TField* FldIdDokpuD = nullptr;
    TField* FldDecMnoz = nullptr;
    TField* FldDecCena = nullptr;
    TField* FldJednZakl = nullptr;
    TField* FldJednDph = nullptr;
    TField* FldMnoz = nullptr;
};
