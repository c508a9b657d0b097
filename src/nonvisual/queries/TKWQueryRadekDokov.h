#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/queries/KRadekHlavicky.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QChar>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class TDataSource;
class TKStdCiselnik;

// Kind of the header an item belongs to, decided from the header's class
// code each time the item opens.
enum TKDruhHlavickyDokov : int {
    kdhNepripustny = 0,  // any other class: refused
    kdhDodListPrijaty = 1, // "OBDODLPR"
    kdhDodListVydany = 2,  // "OBDODLVY"
    kdhObjDodavatel = 3,   // "OBDMSMBD" supplier order
    kdhObjOdberatel = 4,   // "OBDMSMBZ" customer order
    kdhObjVyrobni = 5,     // "OBDMSMBV" production order
    kdhZakazka = 6,        // "OBPCZA" job
};

// The stock-limit check of a new purchase item, set by the row editor.
struct TKKontrolaLimitu {
    bool Povolena = false;
    int TypHranice = 0;
    TDateTime TsEnd = 0;
    QString RozsahStavuPolDodav;
    QString RozsahStavuPolZakaz;
};

// What decides which of the four guarded fields of an existing item may
// change (quantity, price, currency, purpose).
struct TKPodkladyEditaceDokov {
    QChar Stav = QLatin1Char('N');
    bool NabidkaCeka = false;      // an offer not started whose validity lies ahead
    bool Zahajena = false;         // the order's contract has started
    bool Ukoncena = false;         // ... is finished
    bool Prubezna = false;         // ... is continuous
    bool ExistujiRadky = false;    // document rows refer to the item
    bool VyrobniStriktne = false;  // a production order under the strict setting
    bool PravoKomplet = false;     // the right "ZADANI_KOMPLET_SMLBV" on the order
    bool MaDodList = false;        // the item has a delivery note
    bool DodListVystaven = false;  // ... and it is issued
    bool DetailHist = false;       // the setting OBDMSMBX/DETAIL_HIST
    bool Dodatecne = false;        // DODATECNE_DOKOV
    bool Spravce = false;          // the user is the top administrator
};

struct TKEditaceDokov {
    bool Mnozstvi = true;
    bool Cena = true;
    bool Mena = true;
    bool Ucel = true;
    bool operator==(const TKEditaceDokov&) const = default;
};

// One item row (TDOKOV) of a delivery note, an order, a contract or a job,
// opened by its ID next to the header query (DsMasterObj), with its
// extension row in TDOKOW: realiser, seller, their commission rates and
// commissions in the home currency, an additional date and an external
// comment. It locks the header record from the first change until post,
// cancel or the end of a delete, refuses edits of cancelled items and of
// finished contracts, decides which fields may change, and on a product,
// quantity or price change fills the product's data, prices the item from
// the price lists and recomputes the commissions.
class TKWQueryRadekDokov : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryRadekDokov(TComponent* owner = nullptr);
    ~TKWQueryRadekDokov() override;

    // The kind of a header class code, and the item's column naming the
    // header of a kind (empty for kind 0).
    static TKDruhHlavickyDokov DruhHlavicky(const QString& kodTridy);
    static QString NazevPoleHlavicky(TKDruhHlavickyDokov druh);
    // The item's command text.
    static QString SqlRadku();
    // Which guarded fields of an existing item may change.
    static TKEditaceDokov PravidlaEditace(const TKPodkladyEditaceDokov& p);
    // The letter choosing the pricing date: the first of the header's
    // URC_DAT_RESET_CEN_SMLOU for orders and contracts, else 'O'.
    static QChar VolbaDataCeny(const QString& kodTridyHlavicky, const QString& urcDatResetCen);
    // The quantity a new purchase item takes from the stock-limit answer:
    // none when the answer is within 0.000001 of the quantity, 0 for an
    // answer not above 0.00001.
    static std::optional<double> MnozstviDoLimitu(double odpoved, double mnozstvi);

    TDataSource* DsMasterObj() const { return FDsMasterObj; }
    void SetDsMasterObj(TDataSource* value) { FDsMasterObj = value; }

    TQueTridaNotifyEventExt OnProduktChanged;
    TDataSetNotifyEvent AfterZmenaProvizi;
    TDataSetNotifyEvent AfterZmenaMarze;
    TDataSetNotifyEvent AfterZmenaMnozDL;
    TDataSetNotifyEvent AfterZmenaCenaObj;

    void NastavSQL();
    QString IdRadku() const { return FIdRadku; }
    void SetIdRadku(const QString& id);
    // The header query, or null when DsMasterObj shows none.
    TKWQueryTrida* DejHlavicku() const;
    // The kind found at the last opening.
    TKDruhHlavickyDokov Druh() const { return FDruh; }
    QString DejNazevPoleHlavicky() const { return NazevPoleHlavicky(FDruh); }
    QString DejMenuHlavicky();
    QString GetIdProdu();
    // The version of the row's product (TKWQueryProdukt::SqlVerze) as the
    // row's read found it, for a row in browse (empty: none, no product, a
    // product the user may not read, or a row being edited).
    QString VerzeProduktu() const;
    QString GetIdPredm();
    double GetMnozDL();
    Currency GetCenaObjed();
    QString GetUcelDodavky();
    // STAV_OBJED_DOKOV's first letter, 'N' when empty.
    QChar StavPolozky() const;

    void ZamkniHlavicku();
    void OdemkniHlavicku();
    bool HlavickaZamcena() const { return FZamek.Zamcena(); }
    // Whether a run of "Uložení a další" keeps the header's lock for the
    // next row (TKZamekHlavicky::DrzDoDalsihoRadku).
    void SetZamekDoDalsihoRadku(bool value);
    void NactiZaznamZTDOKOW(const QString& idRadku);
    void UlozZaznamDoTDOKOW();
    QString DejIdProUsrInfo() override;
    QString DejIdActor();

    // The extension values.
    QString IdRealizatora() const { return FIdRealizator; }
    QString IdProdejce() const { return FIdProdejce; }
    double SazbaReal() const { return FSazbaReal; }
    double SazbaProd() const { return FSazbaProd; }
    Currency CastkaReal() const { return FCastkaReal; }
    Currency CastkaProd() const { return FCastkaProd; }
    QString IdOdmenaReal;
    QString IdOdmenaProd;
    TDateTime DatDodatecne = 0;
    QString ExtKoment;

    // Set by the row editor from the header.
    QString IdDfltRealizatora;
    QString IdDfltProdejce;
    int PodilReal = 100;
    int PodilProd = 100;
    TKKontrolaLimitu KontrolaLimitu;

    // Product, price and commissions.
    void IdProduChance(TField* field);
    void ResetCenaObjed();
    void MnozDLChange(TField* field);
    void CenaObjedChange(TField* field);
    void PrepocitejProvize();
    void SetIdRealizatora(const QString& id);
    void SetIdProdejce(const QString& id);
    void SetSazbaReal(double sazba);
    void SetSazbaProd(double sazba);
    void SetCastkaReal(Currency castka);
    void SetCastkaProd(Currency castka);
    // The date the price lists are asked for.
    TDateTime DejDatumCeny();

    // Units, formats and texts.
    double DejMnozDLVAltMJ();
    void SetMnozDLVMJ(double mnozstvi);
    int DejPocetAltMJ();
    int DejDecCena();
    int DejDecMnoz();
    void NastavFormatyCisel();
    QString DejDoporuceni();
    // Whether the recommendation is asked of the server (Dej_Dopor_Dokov),
    // with the row and its header it is asked for; DejDoporuceni answers
    // "???" otherwise. TextDoporuceni gives the text of a code read so.
    bool KlicDoporuceni(QString& idRadku, QString& idHlavicky);
    QString TextDoporuceni(const QString& kod) const;
    QString DejNazevRadku();
    bool JeSkladovyProdukt();

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;

protected:
    void Loaded() override;
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoAfterScroll() override;
    void DoBeforeInsert() override;
    void DoBeforeEdit() override;
    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoAfterCancel() override;
    void DoJoinedInsert(QString& condition) override;
    bool HasJoinedInsert() const override { return true; }
    // The item's text selects it by its ID (ParID), which the joined insert sets.
    bool KeyedByPostedRow() const override { return true; }
    bool PostsInOneStatement() const override;
    void DoBeforeDelete() override;
    void DoJoinedDelete() override;
    void DoRollback() override;
    void DoAfterDelete() override;
    bool HasJoinedDelete() const override { return true; }
    void DoPostDependent() override;
    TUnsavedChange DoUnsavedChange(TUnsavedChange defaultAnswer) override;

private:
    // A value of the extension row by its name (SqlRadku's ROZ_ columns).
    using TRozsireni = std::function<QVariant(const char*)>;
    void VlozPolozku();
    // The extension row's values taken (none: the item has none).
    void PrevezmiRozsireni(const TRozsireni& hodnota);
    bool PrevezmiRozsireniZRadku();
    bool MaRozsireni() const;
    bool Edituje() const;
    QString Text(const QString& jmeno) const;
    QString IdHlavicky() const;
    TKPodkladyEditaceDokov DejPodkladyEditace();
    void NastavHlidana(const TKEditaceDokov& lze);
    // Fields kept over a close (dsoKeepFields) get back the marks they had
    // when made: the row before locked some and set the formats of others.
    void ZapamatujZnackyPoli();
    void ObnovZnackyPoli();
    // Delivery dates and the own-work flag are closed on a covered or
    // cancelled item only.
    void NastavTerminy(bool zapis);
    void OdemkniNovy();
    void NastavUcelZeServeru(const QString& idProdu);
    void PriradSlozku();
    void NactiProdukt(const QString& idProdu);
    QVariantList NactiCenuZCeniku(const QString& idProdu, const QString& partner, const QDateTime& datum,
                                  const QString& mena);
    void DoplnLimitMnozstvi();
    void NastavSazbyNoveho(double sazReal, double sazProd);
    void VyvolejProvize();
    void Vyvolej(const TDataSetNotifyEvent& udalost);

    TDataSource* FDsMasterObj = nullptr;
    TKDruhHlavickyDokov FDruh = kdhNepripustny;
    QString FIdRadku;
    TKZamekHlavicky FZamek;
    TSQLQuovaStatement* FPrikazVlozeni = nullptr;
    bool FMazaniSelhalo = false;
    QString FIdRealizator;
    QString FIdProdejce;
    double FSazbaReal = 0;
    double FSazbaProd = 0;
    Currency FCastkaReal;
    Currency FCastkaProd;
    bool FDoporuceniHledano = false;
    TKStdCiselnik* FCiselnikDopor = nullptr;
    TField* FldIdDokov = nullptr;
    TField* FldIdProdu = nullptr;
    TField* FldIdPredm = nullptr;
    TField* FldNazev = nullptr;
    TField* FldMerJed = nullptr;
    TField* FldMerJedZakl = nullptr;
    TField* FldMerJedAlter = nullptr;
    TField* FldMerJedProdu = nullptr;
    TField* FldPocAltMj = nullptr;
    TField* FldIdObjed = nullptr;
    TField* FldMena = nullptr;
    TField* FldMnozDl = nullptr;
    TField* FldMnozDlAlt = nullptr;
    TField* FldDecMnoz = nullptr;
    TField* FldDecCena = nullptr;
    TField* FldUcel = nullptr;
    TField* FldCena = nullptr;
    struct TZnackyPole {
        TField* Pole;
        bool JenCteni;
        QString FormatZobrazeni;
        QString FormatEditace;
    };
    std::vector<TZnackyPole> FZnackyPoli;
    // Between the open's start and its end: the first row's read has its
    // extension row.
    bool FOtevira = false;
};
