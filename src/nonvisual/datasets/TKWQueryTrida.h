#pragma once

#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMElement;
XERCES_CPP_NAMESPACE_END

class QIODevice;
class TKBaseDatObjekt;
class TKBaseDialog;
class TKBaseUser;
class TKBaseZadostOprohlizec;
class TKDatObjekt;
class TKSQLQuovaStoredProc;
class TSQLQuovaStatement;
class TKWQueryTrida;
class TProcStateLink;
class TStringList;

using TOnGenerujCisloEvent = std::function<void(TKWQueryTrida* query, TField* field)>;
using TQueTridaNotifyEvent = std::function<void(TKWQueryTrida* query)>;
using TQueTridaNotifyEventExt = std::function<void(TKWQueryTrida* query, const QString& id)>;
using TOnLanguageChange = std::function<void(TKWQueryTrida* query, int charset)>;

// Colours of the object's name (BGR, as viewers take them).
constexpr int BarvaNazvuPlatny = 0xFF0000;
constexpr int BarvaNazvuZanikly = 0x0000FF;

// The dataset of one object of one class: the object row joined level by
// level with the class's own tables, opened for one ID. It creates objects
// (one ID for every level, template, owners, number series, the server's
// integrity check, rights, process, change log and qualifiers), gives an
// unused ID back when an insert is cancelled, deletes, and prints, exports
// and imports through the server's definitions.
class TKWQueryTrida : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryTrida(TComponent* owner = nullptr);
    ~TKWQueryTrida() override;

    static const TKWQueTridaClass Trida_;
    // The class-code prefix this query class serves.
    static QString KodObsluhovaneTridy() { return QStringLiteral("OB"); }

    QString NazevObjektu() { return GetNazevObjektu(); }
    QString IdScenar() { return GetIdScenar(); }
    void SetIdScenar(const QString& value);
    QString FiltrProVolbuSablony;

    TDataSetNotifyEvent OnOtecObjctChange;
    TOnGenerujCisloEvent OnGenerujCislo;
    TQueTridaNotifyEvent OnColorNazevChange;
    TOnLanguageChange OnLanguageChange;
    TQueTridaNotifyEvent OnActorChange;

    void SetConnection(TSQLQuovaConnection* value) override;
    QString GetKodTridy() override;
    void SetKodTridy(const QString& value) override;
    QString GetIdObjektu() override;
    void SetIdObjektu(const QString& value) override;
    // Reads the object of the ID even when it is the one shown (an open
    // query kept for another showing brings its current data), by a new
    // cursor from its first row as an opening reads it.
    void NactiObjekt(const QString& value);
    // The query on the object id as a close, SetIdObjektu and an open would
    // leave it. An open query in browse keeps its fields (an open makes them
    // anew): after the opening's checks it reads the row as NactiObjekt
    // does, but an empty answer (a row the user may not read) is no fault,
    // as it is none for an open.
    void OtevriObjekt(const QString& id);
    // OtevriObjekt of the object the query holds in browse, which the caller
    // knows unchanged since it was read (the versions of its rows read with
    // another statement): the row stays, what its read derives from the
    // login, the rights, the names and the time is derived anew. Any other
    // query reads as OtevriObjekt does.
    void OtevriNezmeneny(const QString& id);
    QString DejIdProUsrInfo() override;
    void RefrAktObj() override;
    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;

    // Accessors (Part of the query's contract with viewers).
    QString GetNazevObjektu();
    qint16 ZpravaVarovani(const QString& text, qint32 tlacitka, qint32 helpContext = 0);
    qint16 ZpravaChyba(const QString& text, qint32 tlacitka, qint32 helpContext = 0);
    qint16 ZpravaInfo(const QString& text, qint32 tlacitka, qint32 helpContext = 0);
    qint16 ZpravaDotaz(const QString& text, qint32 tlacitka, qint32 helpContext = 0);
    bool ZpravaChybaKdyzNe(bool podminka, const QString& text, qint32 helpContext = 0, qint32 tlacitka = 0);
    QString GetIdOwnUsr();
    QString GetIdOwnGrp();
    void SetIdOwnUsr(const QString& id);
    void SetIdOwnGrp(const QString& id);
    QString DejIdActor();
    bool ActorJeNikdo();
    QString GetJazykObjektu();
    void SetJazykObjektu(const QString& kod);
    int DejCharsetJazyka();
    QChar GetTextForm();
    void SetTextForm(QChar znak);
    TDateTime DejDatVznik();
    TDateTime DejDatumVzniku() { return DejDatVznik(); }
    QString DejDatVznikText();
    QString DejDatumVznikuText() { return DejDatVznikText(); }
    QString DejDatZanikText();
    TDateTime DejDatCreate();
    TDateTime DejDatModif();
    QString DejNazevOwnUsr();
    QString DejNazevAutora();
    QString DejNazevReferenta();
    bool EditujeSeObsah() const { return EditaceObsahu > 0; }
    void NastavEditaciObsahu(bool ano) { EditaceObsahu += ano ? 1 : -1; }
    bool ExistujeObjekt();
    int DejDatObl();
    void SetDatObl(int value);

    // Creating and saving.
    bool InsertExecute(const QString& kod);
    // The user's default template of the class (empty: none); noveId gets
    // the new object's ID asked in the same round trip (0 when the run kept
    // the template and nothing was asked), and with it the working time the
    // new record's creation date takes (ProvozniCasNoveho).
    QString DejDfltSablonu(qint64& noveId);
    // The next new record's ID, taken ahead by the caller in a round trip of
    // its own (0: the record asks for one).
    void SetIdNoveho(qint64 id) { FIdNoveho = id; }
    // Whether the record being inserted has that ID and drew it from the
    // server's sequence itself: no row anywhere refers to it yet.
    bool MaVlastniNoveId(const QString& id) const { return FVlastniNoveId != 0 && id == QString::number(FVlastniNoveId); }
    QString DejCisloObjct();
    // The user's command: the row shows the next number of its series, and
    // the save draws the number inside its transaction, so a cancelled or
    // failed save leaves no gap in the series.
    bool GenerujCislo();
    // What the number question proposes: the next number of the row's
    // series, or of the class's default series of the period (rada), not
    // drawn; empty without a series or for a template.
    QString NavrhCisla(QString& rada);
    // The number question took the proposal: the row is of the series, and
    // its save draws the number inside its transaction (a failed save gives
    // it back).
    void CislujZRady(const QString& rada);
    // Why a number the user typed cannot be the object's: empty, longer
    // than the column, or a blank or a character other than letters,
    // digits and - / . _ (a number is typed into the searches and printed
    // on documents as it is); empty when it can.
    QString ChybaCisla(const QString& cislo) const;
    void SetDatVznik(TDateTime value);
    int DejVelikostZaznamu();
    void LogovatZmeny();
    // The value event the changes of this save are written under.
    void ZalogujUdalostZmen();
    bool MaSeLogovat();

    // Workflow, panels, qualifiers, export and import.
    QString GetIdScenar();
    void NastartujProces(const QString& scenar);
    qint64 GetSOLVER_RLTMP();
    QString GetIdVazbyStg();
    QString DejIdDefTisku();
    QString DejPopisPredlohy();
    QString DejNazevKartyAtributu();
    void UkazInfoStabilizuj();
    bool UkazInfoEkonom();
    bool UkazInfoProdej();
    bool UkazInfoNakup();
    bool UkazInfoZisky();
    TStringList* DejSeznamKval();
    void NastavKval(const QString& nazev, const QString& hodnota);
    // Marks the current object's qualifiers for reading: the list reads
    // them when first used (or when the record is posted), so opening and
    // scrolling cost no round trip for them.
    void NactiKval();
    void UlozKval();
    bool DelejVazbu(const QString& smer, const QString& idB, QString& idVazby, int typVazby,
                    const QString& kodTridyB);
    void ImportPodleDefinice(const QString& definice, const QString& soubor, QString& idNovy,
                             const QString& idObjct);

    // Virtual operations that descendants override.
    virtual void DatVznikChange(TField* field);
    virtual void DatZanikChange(TField* field);
    virtual void ActorChange(TField* field);
    virtual void JazykChange(TField* field);
    virtual void OtecChange(TField* field);
    virtual void TextObjctChange(TField* field);
    virtual void NastavDatVznikNoveho(const QString& idSablony);
    virtual bool OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna);
    virtual bool NazevEditovatelny();
    virtual int DejPocetRadku();
    virtual void SetOtecReadOnly(bool value);
    virtual QString GetUcelDodavky();
    virtual void SetUcelDodavky(const QString& value);
    virtual QString DejIdSkladu();
    virtual QString GetMena();
    virtual void SetMena(const QString& value);
    virtual double DejHmotBrutto();
    virtual double DejHmotNetto();
    virtual double DejHmotTara();
    virtual QString DejIdReferenta();
    virtual void PaNastav(const QString& nazev, bool hodnota, const QString& volajici, bool naostro);
    // Fills a new object from the object it is created for (its counter-object):
    // postal addresses of the actor and the party, language, order link. The
    // viewer request that opens the new object may add to it in descendants.
    virtual void InitPodleProtiObjektu(const TKDatObjekt* objekt, TKBaseZadostOprohlizec* zadost);
    virtual void UpresniVlastnictvi(const TKBaseDatObjekt* objekt);
    virtual void ExportToStream(const QString& idDefPr, QIODevice* stream);
    // The object's WebDAV response to a PROPFIND request, appended to the
    // multistatus element (KWQueryExtXML.h); documents and document folders
    // answer as such whichever query class reads them.
    virtual void XG_find_property(xercesc::DOMElement* request, xercesc::DOMElement* multistatus,
                                  xercesc::DOMElement*& response);

    // Members other units read and write directly.
    QString ZakladniKodTridy;
    QString IdSablony;
    QString IdSkutSablony;
    bool SablonaSkutecna = false;
    QString IdScenareVkladani;
    TProcStateLink* BoxProcState = nullptr;
    TDateTime StartPrvniEtapy = 0;
    TDateTime LimitKonecPrvniEtapy = 0;
    QVariant UlozenyParId;
    QString IdReferenta;
    int BarvaNazvu = BarvaNazvuPlatny;
    int IdUdalostiZmen = 0;
    int EditaceObsahu = 0;
    bool ZmenaActora = false;
    QString FSqlCommDoPostDep;
    TField* FldTextFormObjct = nullptr;
    TField* FldActorObjct = nullptr;
    TField* FldTextObjct = nullptr;
    TField* FldDatCreate = nullptr;
    TField* FldDatModifObjct = nullptr;
    TField* FldLangObjct = nullptr;
    bool OtecReadOnly = false;
    QString IdOwnGrpNoveho;
    QString IdOwnUsrNoveho;
    QString JazykObjektu;
    int IdiPostAdrActor = 0;
    int IdiPostAdrStrany = 0;
    bool RuznaPostAdr = false;
    bool InfoProdej = false;
    bool InfoNakup = false;
    bool InfoEkonom = false;
    bool InfoZisky = false;
    bool InfoNacteno = false;
    bool DatVznikZmenen = false;
    bool CisloVygenerovano = false;
    bool RefrPriUdalosti = true;
    // The server's events leave the row as it is (a viewer kept hidden).
    bool BezUdalosti = false;

    // Created on first use.
    TKBaseDatObjekt* ZdrojovyObjekt();
    TKSQLQuovaStoredProc* LogovaciProc();

protected:
    // The working time for a new record's creation date: the one asked with
    // its ID, else asked now.
    TDateTime ProvozniCasNoveho(TKBaseUser& uzivatel);
    void Loaded() override;
    void CreateFields() override;
    void DoBeforeOpen() override;
    void DoAfterScroll() override;
    void DoAfterRefresh() override;
    void DoSQLQuovaEvent(TSQLQuovaEvent* event) override;
    TUnsavedChange DoUnsavedChange(TUnsavedChange defaultAnswer) override;
    void DoBeforeInsert() override;
    void DoOnNewRecord() override;
    void DoBeforeEdit() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoBeforeCancel() override;
    void DoAfterCancel() override;
    void DoJoinedInsert(QString& condition) override;
    bool HasJoinedInsert() const override { return true; }
    // The class's text reads one object by PAR_ID, which the joined insert sets.
    bool KeyedByPostedRow() const override { return true; }
    void DoPostDependent() override;
    void DoJoinedDelete() override;
    bool HasJoinedDelete() const override { return true; }
    void DoRollback() override;
    int WriteRecord(TRecordBuffer buffer, int recordNumber) override;
    // Further rows of a new object (INSERT texts over the record's fields)
    // that its creation writes before the object is checked.
    virtual void DoplnVlozeni(QStringList& prikazy);
    // Further statements of the creation block, run after the new object's
    // check and rights (rows that the object's rights allow), and the
    // values of their own parameters, bound at each run.
    virtual void DoplnPoZalozeni(QStringList&) {}
    virtual void NastavPoZalozeni(TParams&) {}
    // Whether the new record's post writes nothing of this class beside its
    // creation block (no number drawn, no template row, no command, process
    // or qualifiers after it): the block alone is then atomic.
    bool NovyJenBlokem() const;

private:
    // The ID as the command's parameter and the row read by a refresh or,
    // novymKurzorem, by a new cursor from its first row.
    void PrectiObjekt(const QString& value, bool novymKurzorem);
    // The ID as the command's parameter; what was read of the last object
    // is no longer taken as read.
    void NastavObjekt(const QString& value);
    // The session's login is still the user's the query opened for.
    void OverPrihlaseni();
    void NactiOdlozeneKval();
    TKSQLConnection* Session() const;
    TKBaseUser* Uzivatel_() const;
    QString IdUzivatele() const;
    TKBaseDialog* Dialog();
    qint16 Zprava(quint8 druh, const QString& text, qint32 tlacitka, qint32 helpContext);
    TField* Pole(const QString& jmeno) const { return FindField(jmeno); }
    QString Text(const QString& jmeno) const;
    bool JeOtevreny() const;
    bool Edituje() const;
    QString IdText() const;
    void NastavHandler(TField* field, void (TKWQueryTrida::*handler)(TField*));
    void PrepocitejBarvu();
    void OhlasJazyk();
    TDateTime DatumPole(const TField* field) const;
    QString DatumText(const TField* field) const;
    QString NazevObjektuPole(const QString& jmeno);
    // The object's data area DATOBL_OBJCT; null when the query lacks it.
    TField* DatovaOblast() const;

    // Creating (TKWQueryTridaUlozeni.cpp).
    void VyplnZeSablony();
    void KopirujPoleSablony(TKWQueryTrida& sablona);
    void KopirujPole(TField* cil, const TField* zdroj, const QString& kodTridySablony);
    void ScenarZeSablony();
    void UpresniVlastniky(bool zapsat);
    QString DejDfltCisRady();
    void SlozJmenoOsoby();
    bool ChybiNazev(const QString& kodTridy) const;
    // -1 the class starts no process, 0 it does without a default scenario.
    qint64 DejDfltScenar();
    int DejObdobiCisla();
    // The period of the row's number, its series checked as a draw checks it.
    int OverRaduCisla();
    // The row shows the number its series gives next; the save draws it.
    void CislujPriUlozeni();
    // A new object's rows, its template's texts, its check and its rights
    // as one block: one round trip for the whole creation.
    QString DejZalozeniObjektu(const QString& zdroj, bool prava);
    void ZalozObjekt(const QString& zdroj);
    // Postal addresses from a counter-object (TKWQueryTridaAdresy.cpp).
    void NactiPostAdresy(const TKDatObjekt& objekt);
    int VychoziPostAdr(const QString& idSubjektu);
    int PostAdrVazby(const QString& idVazby);
    void NastavPoleKdyzJe(const QString& jmeno, const QVariant& hodnota);
    void ZapisAdresy();
    bool ZapisAdresuVazby(const QString& pole, const QString& idSubjektu, int adresa);
    void ZalozSablonu();
    void ZpracujProces();
    void UbytekInboxu();

    // Services (TKWQueryTridaSluzby.cpp).
    void ExportPdf(const QString& idDefPr, const QString& stem, QIODevice* stream);
    void ExportDat(const QString& idDefPr, QIODevice* stream);
    void ExportXml(const QString& idDefPr, const QString& stem, QIODevice* stream);
    bool SpustPrikazPredTiskem(const QString& idDefPr);
    void ArchivujImport(const QString& soubor);

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKDatObjekt> FUlozenyObjekt;
    std::unique_ptr<TKBaseDatObjekt> FZdrojovyObjekt;
    TKSQLQuovaStoredProc* FLogovaciProc = nullptr;
    std::unique_ptr<TStringList> FSeznamKval;
    QString FKvalKNacteni; // the object whose qualifiers are still to be read
    bool FCisloPriUlozeni = false; // the save draws the row's number from its series
    quint32 FOverenyLogin = 0; // the login whose server user was checked
    std::unique_ptr<TKBaseDialog> FDialog;
    QString FKodTridy;
    std::optional<std::pair<QString, qint64>> FDfltScenar; // class code, its default scenario
    // The creation's block, kept prepared while its text stays the same.
    TSQLQuovaStatement* FPrikazZalozeni = nullptr;
    bool FZalozenNaServeru = false; // the new object's check and rights went with its rows
    qint64 FIdNoveho = 0; // the next new record's ID taken ahead by the caller
    qint64 FVlastniNoveId = 0; // the ID the record being inserted drew itself (0: given by the caller)
    std::optional<TDateTime> FProvozniCasNoveho; // asked with the new record's ID, taken by its creation date
};

// Routines of the class query.
void InsertPodleObjektu(TKWQueryTrida* query, const TKBaseDatObjekt* objekt);
void NahradZastupneVNazvu(TKWQueryTrida* query, const TKBaseDatObjekt* objekt);
QString DejIdSkutSablo(TKWQueryTrida* query, const QString& id);
void NastavDatVznik(TKWQueryTrida* query, TDateTime value);
void DatVznikClear(TKWQueryTrida* query);
quint8 DejInfoPriznaky(TKWQueryTrida* query);
// Exports any object by its class's query class.
void ExportObjToStream(const QString& id, const QString& idDefPr, QIODevice* stream);
