#pragma once

#include "nonvisual/datasets/TKWQuery.h"

#include <QHash>

// The first electronic address of each kind of a contact shown as one
// record: two e-mails, phone, fax, mobile and on-line address. The record
// is written back through the server procedure that stores, replaces or
// deletes one address of a kind and order with its flags; the twins
// differ only in whose addresses they are (a subject's or a relation's).
class TKWQuerySpoje : public TKWQuery {
    Q_OBJECT
public:
    // The names that tell the twins apart.
    struct TKlic {
        QString Sloupec;      // key column of TELADR
        QString Parametr;     // key parameter and record column
        QString Index;        // index of the command text
        QString IndexPoctu;   // index of the counts
    };

    // sPocty: a subject's record brings its kinds' counts and its default
    // e-mail too (PoctyZaznamu).
    TKWQuerySpoje(TComponent* owner, TKlic klic, bool sPocty = false);
    ~TKWQuerySpoje() override;

    int PocetTelef() { return GetPocetElAdr(QLatin1Char('T')); }
    int PocetMobil() { return GetPocetElAdr(QLatin1Char('M')); }
    int PocetFax() { return GetPocetElAdr(QLatin1Char('F')); }
    int PocetMail() { return GetPocetElAdr(QLatin1Char('E')); }
    int PocetOnLine() { return GetPocetElAdr(QLatin1Char('I')); }

    // The command text for this twin.
    QString PrikazDotazu() const;
    // Another key's (or the same one's again) addresses by a new cursor,
    // the fields kept.
    using TKWQuery::CtiOdZacatku;
    // Validation before posting; false when the user declines to save
    // despite a warning.
    bool KontrolaPredUlozenim();
    // Addresses of the kind with an address, 0 without a key or on failure.
    int GetPocetElAdr(QChar druh);
    // The same of every kind in one statement, by type letter; a kind
    // without addresses is missing. With vychoziEmail a subject's
    // connections give its default e-mail address too (its ID, 0 when
    // none) in the same statement.
    QHash<QChar, int> GetPoctyElAdr(qint64* vychoziEmail = nullptr);
    // The same with the default e-mail as a subject's record read them;
    // false without a record, for a relation's addresses or a query made
    // without them (ask GetPoctyElAdr).
    bool PoctyZaznamu(QHash<QChar, int>& pocty, qint64& vychoziEmail);
    bool MaViceTelef(int n) { return PocetTelef() > n; }
    bool MaViceMobil(int n) { return PocetMobil() > n; }
    bool MaViceFax(int n) { return PocetFax() > n; }
    bool MaViceMail(int n) { return PocetMail() > n; }
    bool MaViceOnLine(int n) { return PocetOnLine() > n; }

    void PripojFieldy(bool init) override;

    TField* FldAdresa1 = nullptr;
    TField* FldAdresa2 = nullptr;
    TField* FldCisTel = nullptr;
    TField* FldCisFax = nullptr;
    TField* FldCisMob = nullptr;
    TField* FldCisOln = nullptr;
    TField* FldId1 = nullptr;
    TField* FldId2 = nullptr;
    TField* FldIdT = nullptr;
    TField* FldIdF = nullptr;
    TField* FldIdM = nullptr;
    TField* FldIdO = nullptr;
    TField* FldUtajeni1 = nullptr;
    TField* FldUtajeni2 = nullptr;
    TField* FldUtajeniTel = nullptr;
    TField* FldUtajeniFax = nullptr;
    TField* FldUtajeniMob = nullptr;
    TField* FldUtajeniOln = nullptr;
    TField* FldLocal1 = nullptr;
    TField* FldLocal2 = nullptr;

protected:
    void Loaded() override;
    void DoBeforeOpen() override;
    void DoOnNewRecord() override;
    void DoAfterPost() override;
    void DoJoinedInsert(QString& condition) override;
    bool HasJoinedInsert() const override { return true; }
    // The record is written by the procedures, whatever the cursor allows.
    bool GetCanModify() const override { return true; }
    int WriteRecord(TRecordBuffer buffer, int recordNumber) override;
    // Its only parameter is the key of the addresses: the record's seven
    // derived tables are planned once, not at every open.
    bool PlannedByKey() const override { return true; }

private:
    bool SPocty() const;
    QString SloupcePoctu() const;
    QString DejKlic() const;
    void ZapisZaznam(const QString& klic);
    void ZapisCast(const QString& klic, const char* adresa, const char* poznamka, const char* utajeni,
                   const char* mistni, QChar druh, int poradi);
    bool Varuj(TField* field, const QString& zprava);

    TKlic FKlic;
    bool FSPocty;
};

// The addresses of a subject (:ID_SUBJC).
class TKWQuerySpojeSubjc : public TKWQuerySpoje {
    Q_OBJECT
public:
    explicit TKWQuerySpojeSubjc(TComponent* owner = nullptr, bool sPocty = false);
};

// The addresses of a person within one organisation (:ID_VAZBY).
class TKWQuerySpojeVazby : public TKWQuerySpoje {
    Q_OBJECT
public:
    explicit TKWQuerySpojeVazby(TComponent* owner = nullptr);
};
