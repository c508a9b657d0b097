#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

class TKBaseZadostOprohlizec;
class TKDphObdobi;
struct TDphDruh;
struct TSazbyDph;

// Relation types that the document texts name: a document in a document
// folder, a product kept by a warehouse or cash desk.
constexpr int TypVaz_SlozDoklad = 400;
constexpr int TypVaz_ProduktSkladem = 178;

// The class query of accounting documents (class codes "OBDO..."): the
// header TDOKLA with its pairing row TPARDO and the kind's own tables. It
// gives a new document its defaults, reacts to changes of the VAT agenda,
// dates, VAT period, counter-party, payment method and currency, keeps the
// document fields' read-only state, checks a document before it is saved,
// computes VAT for the content rows, finds and creates the document's
// pre-contations and takes defaults from a counter-object (a contract, a
// delivery note, a partner).
class TKWQueryTridaDokla : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryTridaDokla(TComponent* owner = nullptr);
    ~TKWQueryTridaDokla() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return DejPrefixTridy(); }
    static QString DejPrefixTridy() { return QStringLiteral("OBDO"); }

    // The viewers refresh their currency labels, payment-account combo and
    // VAT-kind combos on these.
    TDataSetNotifyEvent OnMenaDoklaChange;
    TDataSetNotifyEvent OnFormaUhrChange;
    TDataSetNotifyEvent OnResetCmbDruhyDPH;

    // Operations this class adds.
    virtual void MenaDoklaChange(TField* field);
    // The means-of-payment product of the document's cash currency; none here.
    virtual QString DejIdPrPenMeny();
    virtual void NastavVytisten(bool vytisten);
    // Defaults from the object the new document is made for (a contract,
    // a delivery note, anything with a counter-party); both may be null.
    void InitPodleProtiObjektu(const TKDatObjekt* protiObjekt, TKBaseZadostOprohlizec* zadost) override;

    // Overrides of the class query.
    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    // The date of origin is the date of the transaction.
    void DatVznikChange(TField* field) override;
    void ActorChange(TField* field) override;
    void NastavDatVznikNoveho(const QString& idSablony) override;
    bool OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna) override;
    int DejPocetRadku() override;
    QString GetUcelDodavky() override;
    void SetUcelDodavky(const QString& value) override;
    QString GetMena() override;
    void SetMena(const QString& value) override;
    double DejHmotBrutto() override;
    double DejHmotNetto() override;
    double DejHmotTara() override;
    QString GetMenaDokladu() { return GetMena(); }
    void SetMenaDokladu(const QString& value) { SetMena(value); }

    // Change handlers of the document fields.
    void DphAgendaChange(TField* field);
    void TypPlneniChange(TField* field);
    void StranaChange(TField* field);
    void DphObdobiChange(TField* field);
    void OblastUrcChange(TField* field);
    void VatnoActorChange(TField* field);
    void FormaUhrChange(TField* field);
    void UcelDodavChange(TField* field);
    void VarSymbolChange(TField* field);
    void DatPlneniChange(TField* field);

    // Setters that need the query in edit or insert state.
    void SetDphAgenda(bool value);
    void SetTypPlneni(QChar value);
    void SetStranaParov(QChar value);
    void SetStranaZasob(QChar value);

    // Readers with their defaults for a closed or empty query or a null value.
    bool GetDphAgenda();
    bool GetVystaven();
    bool GetZauctovan();
    bool GetVytisten();
    bool GetVyrovnan();
    QChar GetCdph();
    QChar GetTypPlneni();
    QChar GetStranaParov();
    QChar GetStranaZasob();
    QChar GetOblastUrc();
    QChar GetZpusobVolbyKursu();
    QChar MaVatnoActor();
    QString GetIdObjednavky();
    QString GetIdPenKont();
    void SetIdPenKont(const QString& id);
    // The default bank account (or cash desk) of a payment: the own
    // organisation's, else the global setting "LUMRAVIA"/"ID_DFLT_BANK_ACC"
    // ("ID_DFLT_CASH").
    QString DejDfltPenKontejner(bool banka);
    QString DejNazevFielduAktera();
    QString DejStavText();
    bool JeZaloha();
    bool LzeMenitKrokZaokr();
    QChar DejZpusobZadaniCeny();
    bool JeDokladVrok();
    QChar DejSpecializaciInterni();

    // Lookups on the server.
    bool BezObsahu();
    QString DejIdPrvnihoRadku();
    Currency DejCelkovouCastku();
    // 0 not in an Intrastat folder, 1 its folder is closed, 2 open.
    int DejStavIntrastatu();
    bool PouzitPriznakOdpoctu();

    // VAT and currency.
    TKDphObdobi* GetDphObdobi();
    // The date of taxable supply, else the date of origin, else of creation;
    // null for a closed query or a document without dates.
    QDate DejDatumPlneni();
    TKDphObdobi* DejDphObdobiDleData();
    qint64 GetSazbaSnizena();
    qint64 GetSazbaZakladni();
    // VAT contained in an amount including it ('Shora', by the law in force
    // on the date of taxable supply) and on a base ('Zdola'), at the rate of
    // a letter or of a VAT kind's letter.
    Currency DejDphShora(QChar sazba, Currency castka);
    Currency DejDphShora(int druhDph, Currency castka);
    Currency DejDphZdola(QChar sazba, Currency castka);
    Currency DejDphZdola(int druhDph, Currency castka);
    double GetKursCisty();
    Currency PrepocetNaDomaciMenu(Currency castka);
    QString DejVatnoOwn();
    QString DejStatVatnoOwn();
    int DejDfltDruhDphDokladu();
    int DejDfltDruhDph();
    bool JeZbytekZanedbatelny();
    // False when the user chose not to go on with a used symbol.
    bool ZkontrolujVarSymbol(bool ptatSe);

    // Pre-contations of the document (TDOKPU).
    QString NajdiZaklPredkontaci(QString idPardo, const QString& idProdu, const QString& ucelDodavky,
                                 QChar smer, QString nazev, const QString& ucetMd, const QString& ucetDal);
    QString NajdiDphPredkontaci(int druhDph);
    QString VytvorDphPredkontaci(int druhDph);
    QString DejOperativniUcet(const QString& ucelDodavky, const QString& idProdu);
    // The base pre-contation: the last row's, else the document's default.
    QVariant GetIdZaklPredkontace();
    // The same for a new content row, the document's default read once per
    // document and class (asked for every new row).
    QVariant DejZaklPredkontaciNovehoRadku();
    void SetIdZaklPredkontace(const QVariant& value);

    // The VAT kind of the last content row saved (the row query writes it).
    int PosledniDruhDph = 0;

protected:
    // One of the two nameless subjects of the global settings.
    bool JeAnonymni(const QString& idSubjektu) const;

    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoAfterCancel() override;
    void DoAfterScroll() override;
    void DoAfterClose() override;
    void DoplnVlozeni(QStringList& prikazy) override;
    void DoBeforeEdit() override;
    void DoPostDependent() override;

private:
    TKSQLConnection* Session() const;
    bool Edituje() const;
    bool JeOtevreny() const { return Active(); }
    TField* Pole(const QString& jmeno) const { return FindField(jmeno); }
    QString Text(const QString& jmeno) const;
    QChar Pismeno(const QString& jmeno, QChar def) const;
    bool Priznak(const QString& jmeno) const;
    QString IdText() const;
    QString DejKod() { return GetKodTridy(); }
    // Writes the value only when it differs, so no handler fires needlessly.
    void Zapis(const QString& jmeno, const QVariant& hodnota);
    void Vymaz(const QString& jmeno);
    // A null amount made zero; a field left read-only by an earlier edit too.
    void Nuluj(const QString& jmeno);
    void Pripoj(const QString& jmeno, void (TKWQueryTridaDokla::*handler)(TField*));
    void ChybaZapisu(const QString& operace);
    void Notifikuj(const TDataSetNotifyEvent& udalost);
    TField* PoleAktera() const;
    QString IdAktera() const;
    const TDphDruh* DruhDph(int druh) const;
    TSazbyDph Sazby();
    QString TextCiselniku(const QString& ciselnik, const QString& klic) const;

    // Checks before saving (TKWQueryTridaDoklaUlozeni.cpp); false stops the save.
    bool ZkontrolujUcelDodavky();
    bool ZkontrolujVatnoActor();
    bool ZkontrolujFormuUhrady(const QString& forma);
    bool ZkontrolujNevystaveny(const QString& forma);
    bool ZkontrolujMenuUctu(const QString& forma);
    bool ZkontrolujVarSymbolPredUlozenim();
    QString ParovaciRadek(bool provest);
    void DoplnParovaciRadek();
    bool BezParovacihoRadku() const;
    void VynechParovaciPole();

    // Pre-contations (TKWQueryTridaDoklaPredkontace.cpp).
    QString DejImplicitniZaklPredkontaci();
    QString ImplicitniZaklDokladu();
    QVariant ZaklPredkontace(bool jednouZaDoklad);
    QString HledejBezUctu(const QString& nazev);

    // The VAT period before the first change of this edit (its year decides
    // whether the default VAT kind is converted).
    struct TPredchoziObdobi {
        int Idi;
        int Rok;
    };
    std::optional<TPredchoziObdobi> FPredchoziDphObdobi;
    QString FIdZaklPredkontace;
    // The document's default base pre-contation as read for the document
    // and class it belongs to; forgotten when the header scrolls.
    struct TImplicitniZakl {
        QString IdDokladu;
        QString KodTridy;
        QString Id;
    };
    std::optional<TImplicitniZakl> FImplicitniZakl;
    // Whether the record being inserted has rows, by its ID: making a new
    // record applies the read-only rules several times, and its ID has no
    // rows until the record is saved. Forgotten once the query is in
    // another state.
    std::optional<std::pair<QString, bool>> FBezObsahuVkladaneho;
    // The class's way of choosing the rate (ZP_VOLBY_KURSU_SMTRI) that a
    // new record takes, by class: read once while the query stays open.
    std::optional<std::pair<QString, QString>> FZpusobVolbyKursu;
    QString DejZpusobVolbyKursuTridy();
    // The working day while a new record's date is set from the working
    // time: the date's check against the working day asks for it no more.
    std::optional<TDateTime> FProvozniDenNoveho;
    bool FVarSymbolPrazdny = false;
    bool FMeniDphAgendu = false;
    bool FMeniVatnoActor = false;
    bool FInicializuje = false;
};
