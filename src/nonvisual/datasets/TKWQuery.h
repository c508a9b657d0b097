#pragma once

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/UserInteraction.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class TField;
class TKDatObjekt;
class TKDatovaTrida;
class TKDatovySlovnik;
class TKGlobInfo;
class TKUserLumra;
class TKWQuery;
class TSQLQuovaStatement;

using TOnGetTiskSestTxt = std::function<void(TKWQuery* query, QString& text)>;
using TOnInitFixFields = std::function<void(TKWQuery* query, bool init)>;
using TOnGetIdProUsrInfo = std::function<QString(TKWQuery* query)>;

// Kinds of dataset (TKWQuery::DruhQuery).
enum : quint8 {
    kdqObycejny = 0, // plain query
    kdqTrida = 1,    // class query over TOBJCT
    kdqObsah = 2,    // content rows
    kdqSeznamDO = 3, // object list
};

// The base dataset of the system: a query over the application session that
// binds its fields to the data dictionary, gives new records the
// dictionary's defaults (evaluated on the server where they are
// expressions), checks mandatory fields before posting, keeps the current
// object of an object dataset and the user's rights on it in step with the
// current row, and waits for a locked record through the user interaction.
class TKWQuery : public TSQLQuovaDataSet {
    Q_OBJECT
public:
    explicit TKWQuery(TComponent* owner = nullptr);
    ~TKWQuery() override;

    bool PripojitFieldy() const { return FPripojitFieldy; }
    void SetPripojitFieldy(bool value) { FPripojitFieldy = value; }
    QString TiskSestNadpis() { return GetTiskSestNadpis(); }
    QString TiskSestFiltPopis() { return GetTiskSestFiltPopis(); }
    // A plain database connection raises ExceptLumravia (code "4"); null
    // clears the references taken from the session.
    void SetConnection(TSQLQuovaConnection* value) override;
    // Only keeps the text: the callers refresh when they have set all.
    void SetOrder(const QString& value) override;

    // Operations the rest of the system calls.
    void RefrNeboOtevri();
    void NastavRefrPozadavek(bool stabilni);
    bool FieldZmenenPole(const TField* field) const;
    void RefrRecordExt();
    void UlozNeboZrus();
    bool ZkusBeforePost();
    void NastavReadOnly(quint8 stav);
    // INSERT INTO tabulka of the non-null fields of the table and of the
    // columns vzdy (a block sets them before its insert); with provest it
    // runs with the fields' values as host variables instead.
    void DejInsertSQL(const QString& tabulka, bool provest, QString& text, const QStringList& vzdy = {});
    // A compound block whose host variables are the record's fields, in its
    // own statement (made here on first use), which keeps it prepared while
    // its text stays the same; the caller sets the other values and runs it.
    TSQLQuovaStatement* PripravBlok(TSQLQuovaStatement*& prikaz, const QString& blok);
    void NastavDesMista(int pocet, const QString& domena);
    bool JeAnonymniSubjekt(const TField* field) const;
    // The name of the object an ID column shows, asked of the server once
    // per ID while the query is open: a list asked it for every row of
    // every page it read, mostly the same few objects.
    QString NazevObjektu(const QString& id);
    TCursor NastavKurzorCekani();
    void ObnovKurzor(TCursor stary);
    // Sets PostujeSPriznakem around the base's.
    void PostWithoutAsking();
    // The base's lock; when another user holds it, the waiting window of
    // the user interaction retries it and names the holders.
    bool LockCurrentRecord(int flags) override;
    void Cancel() override;
    void DataEvent(TDataEvent event, qintptr info) override;
    TFieldClass GetFieldClass(TFieldType type) const override;

    // Slots that descendants override.
    virtual void SetHledanyText(const QString& text);
    virtual void SetFilterVybPole(const QString& value);
    virtual bool Stabilizuj();
    virtual void RefrAktObj();
    virtual void RefrPrava();
    virtual void PripojFieldy(bool init);
    virtual void NastavReadOnlyFieldu(quint8 stav);
    virtual QString GetKodTridy();
    virtual void SetKodTridy(const QString& value);
    virtual QString GetIdObjektu();
    virtual void SetIdObjektu(const QString& value);
    virtual QDateTime DejCasNacteni();
    virtual QString GetTiskSestFiltPopis();
    virtual QString GetTiskSestNadpis();
    virtual QString DejIdProUsrInfo();
    virtual QString DejIdAkteraProUsrInfo();
    virtual bool SmazatZaznam();
    virtual TKDatObjekt* DejPredchoziObjekt(const QString& fieldName);
    virtual TKDatObjekt* DejDalsiObjekt(const QString& fieldName);
    virtual bool PovolenaCinnost(const QString& kodCinnosti);

    TOnGetTiskSestTxt OnGetTiskSestNadpis;
    TOnGetTiskSestTxt OnGetTiskSestFiltPopis;
    TOnInitFixFields OnInitFixFields;
    TOnGetIdProUsrInfo OnOnGetIdProUsrInfo;

    // State that other units read and write directly.
    quint8 DruhQuery = kdqObycejny;
    QString KodTridyQuery;
    TKDatovaTrida* Trida = nullptr;
    TKGlobInfo* GlobInfo = nullptr;
    TKUserLumra* Uzivatel = nullptr;
    TKDatovySlovnik* Slovnik = nullptr;
    TKDatObjekt* AktObjekt = nullptr;
    TKDatObjekt* UlozenyObjekt = nullptr;
    TKDatObjekt* NavigObjekt = nullptr;
    TSQLQuovaStatement* PrikazInsert = nullptr;
    QString HledanyText;
    QString FilterVybPole;
    bool Stabilizovano = false;
    bool RefrPovolen = true;
    bool VkladaNovy = false;
    bool ZmenaMimoFieldy = false;
    bool VseEditovatelne = false;
    bool KontrolaPovinnych = true;
    bool VkladaSablonu = false;
    bool BezPrav = false;
    bool Otevira = false;
    bool Rusi = false;
    bool PostujeSPriznakem = false;
    bool VNovemZaznamu = false;
    bool NastavujeReadOnly = false;
    quint8 PosledniUdalost = 0;

    bool PravoCist = false;
    bool PravoZapis = false;
    bool PravoMazat = false;
    bool PravoNovaSablona = false;
    bool PravoEditSablony = false;
    bool PravoMazatSablonu = false;
    bool SoukromyObjekt = false;
    bool JsemReferent = false;

    TField* FldIdObjct = nullptr;
    TField* FldTypObjct = nullptr;
    TField* FldNazevObjct = nullptr;
    TField* FldNazevExtObjct = nullptr;
    TField* FldTridaObjct = nullptr;
    TField* FldCisloObjct = nullptr;
    TField* FldCisRadaObjct = nullptr;
    TField* FldIdOwnUsrObjct = nullptr;
    TField* FldIdOwnGrpObjct = nullptr;
    TField* FldIdRefetObjct = nullptr;
    TField* FldIdAutorObjct = nullptr;
    TField* FldSablonaObjct = nullptr;
    TField* FldOtecObjct = nullptr;
    TField* FldDatCreateObjct = nullptr;
    TField* FldDatVznikObjct = nullptr;
    TField* FldDatZanikObjct = nullptr;

    int PocetPokusuZamku = 0;
    int MaxPokusuZamku = 30;
    bool ZamekZiskan = false;

protected:
    // The parameter by which a query reads its one object or row.
    static inline const QString ParId = QStringLiteral("PAR_ID");
    // A query that edits its rows posts them in a transaction, locks and
    // rereads the row it edits and takes its parameters from its text.
    static constexpr TSQLQuovaDSOptions VolbyZapisu
        = dsoTransactedPost | dsoLockedEdit | dsoRefreshedEdit | dsoAutoParams;

    // Kinds 1 and 3 keep a current object, rights and the standard fields.
    bool JeObjektovy() const { return DruhQuery == kdqTrida || DruhQuery == kdqSeznamDO; }
    // The mandatory check's message of an empty field: its label in
    // quotes, its name and "Hodnota musí být vyplněna".
    static QString ZpravaNevyplneno(const TField* field);
    // An error of the checks before post, shown as the mandatory check
    // shows its own.
    void OznamChybu(const QString& zprava);

    void Loaded() override;
    void CreateFields() override;
    void DestroyFields() override;
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoAfterClose() override;
    void DoBeforeInsert() override;
    void DoAfterInsert() override;
    void DoBeforeEdit() override;
    void DoOnNewRecord() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoAfterCancel() override;
    void InternalRefresh() override;
    // A new cursor of the command from its first row, as an opening reads
    // it (the names and rights asked again), without the refresh's search
    // for the row it stood on.
    void CtiOdZacatku();
    // The row held taken as CtiOdZacatku would read it again, for a caller
    // that knows it unchanged on the server: no cursor, but the names and
    // rights are asked again and the row's events run as after a read.
    void PrevezmiRadekZnovu();

private:
    void PrevezmiZeSpojeni(TKSQLConnection* session);
    void VypisPocetKurzoru();
    void NastavAutoraAVlastnika();
    void DoplnServeroveDefaulty();
    QVariant VyhodnotDefault(const TField* field, const QString& vyraz);
    // Fields that fail the mandatory check, each with its message.
    QStringList ChybejiciPovinne();
    void SpocitejPrava(const QString& id);
    TKSQLConnection::PravaObjektu PravaServeru(const QString& id, const TField* vlastnik, const TField* skupina);
    void ZapomenPrava();
    void OmezMaticovaPrava(const QString& id);
    TKDatObjekt* DejSousedniObjekt(const QString& fieldName, bool dalsi);
    QString DrziteleZamku();
    bool ZkusZamek();
    bool PravaNapul();

    bool FPripojitFieldy = true;
    std::optional<bool> FPravaNapul;
    // The server's rights of the row last asked, with the row state they
    // were asked for: the data events of one opening ask for the same row
    // again. Forgotten at a close, refresh and post.
    QString FKlicPrav;
    TKSQLConnection::PravaObjektu FPravaServeru;
    // Names read since the open, refresh or last post.
    QHash<QString, QString> FNazvyObjektu;
};

// Routines that take any dataset.
TKSQLConnection* KConnection(const TDataSet* dataSet);
bool JeVEditaci(const TDataSet* dataSet);
void SetRefrPovolen(TDataSet* dataSet, bool value);
bool JeSablona(const TDataSet* dataSet);
bool JeMatrice(const TDataSet* dataSet);
QString GetCisloObjektu(const TDataSet* dataSet);
bool MuzeVkladat(const TDataSet* dataSet);
// The number of the session's current accounting period; 0 without global settings.
int CisloUcObdobi(const TDataSet* dataSet);
bool MaZmeny(const TDataSet* dataSet);
bool FieldZmenen(const TDataSet* dataSet, const QString& fieldName);
bool JeZaznamVSeznamuZamku(const TDataSet* dataSet);
bool NajdiZaznamPodleId(TDataSet* dataSet, const QString& id);
void HintFieldu(TDataSet* query, TField* field, bool sTextemCiselniku, QString& hint, int cisloObdobi,
                const QString& kodTridy);
QString DejPopisSetrideni(TDataSet* dataSet);
// Modes: 0 remove, 1 ascending, 2 descending, 3 toggle.
void SetridPodleFieldu(TDataSet* dataSet, const QString& fieldName, int rezim, bool nahradit);
QString DejRazeniFieldu(const TField* field, bool tilda);
// Whether every item of the order (as SetridPodleFieldu writes it) sorts
// by a field of the dataset: an order chosen for one list may be put on
// another only then.
bool RazeniPlatiPro(const TDataSet* dataSet, const QString& order);
int DejStavAtributoveKarty(TDataSet* dataSet);
