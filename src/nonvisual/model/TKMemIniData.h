#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/TObject.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TKSQLConnection;

// An ini store in memory mirrored in a database table: loaded with one
// SELECT when created, read without the database, and written back line by
// line (UPDATE for a name it holds, INSERT for a new one). Each line may
// carry a data object of a descendant.
class TKMemIniData : public TObject {
public:
    struct TPrikazy {
        QString Select;
        QString Insert;
        QString Update;
        QString Delete;
    };

    // A store over the caller's statements, loaded.
    static std::unique_ptr<TKMemIniData> Create(TKSQLConnection* session, const TPrikazy& prikazy);
    // The statements of a user's module preferences over TPREDE/TPREUS;
    // the user ID must be an ID (digits).
    static TPrikazy PrikazyPreferenci(const QString& idUzivatele, const QString& kodModulu);
    // A store of a user's module preferences, loaded.
    static std::unique_ptr<TKMemIniData> CreatePreference(TKSQLConnection* session, const QString& idUzivatele,
        const QString& kodModulu);
    ~TKMemIniData() override;

    const TPrikazy& Prikazy() const { return FPrikazy; }
    bool ZapisDoDb() const { return FZapisDoDb; }

    // Never raise: a missing section or name gives the default.
    QString ReadString(const QString& sekce, const QString& nazev, const QString& def) const;
    // "0x" followed by digits reads as hexadecimal; not a number gives the default.
    int ReadInteger(const QString& sekce, const QString& nazev, int def) const;
    bool ReadBool(const QString& sekce, const QString& nazev, bool def) const;
    // In memory, then (outside loading and assigning) to the database; a
    // failed write raises ExceptLumravia and leaves memory changed.
    void WriteString(const QString& sekce, const QString& nazev, const QString& hodnota);
    void WriteBool(const QString& sekce, const QString& nazev, bool hodnota);
    // The lines "name=value" of a section; empty when it is missing.
    QStringList DejSekci(const QString& sekce) const;
    QStringList Sekce() const;
    // Safe on a null store.
    static TObject* DejData(const TKMemIniData* store, const QString& sekce, const QString& nazev);
    // Attaches data (taking it) to an existing line.
    void NastavData(const QString& sekce, const QString& nazev, std::unique_ptr<TObject> data);
    // Copies another store's sections, lines and data; writes nothing.
    virtual void Assign(const TKMemIniData& zdroj);
    // Sets the handler and calls it at once when set.
    void SetOnZmena(std::function<void(TKMemIniData*)> handler);

protected:
    TKMemIniData(TKSQLConnection* session, const TPrikazy& prikazy);
    // Fills the store from the SELECT (the descendant's hooks run).
    void Nacti();
    virtual void PoNacteniRadku(const TDataSet& data);
    // Extra host variables of a write, from the line's data.
    virtual void PredZapisem(const TObject* data, const QString& prikaz, TKSQLArgs& args);
    virtual std::unique_ptr<TObject> KopieDat(const TObject* data) const;

private:
    struct TRadek {
        QString Nazev;
        QString Hodnota;
        std::unique_ptr<TObject> Data;
        // The table holds a row for the line: a write updates it.
        bool VTabulce = false;
    };
    struct TSekce {
        QString Nazev;
        std::vector<TRadek> Radky;
    };

    const TSekce* NajdiSekci(const QString& sekce) const;
    TRadek* NajdiRadek(const QString& sekce, const QString& nazev);
    void Zapis(const QString& prikaz, const QString& sekce, const QString& nazev, const QString& hodnota,
        const TObject* data);
    void OhlasChybuNacteni();

    TKSQLConnection* FConnection;
    TPrikazy FPrikazy;
    std::vector<TSekce> FSekce;
    bool FZapisDoDb = true;
    std::function<void(TKMemIniData*)> FOnZmena;
};

// The definition of a preference kept with its line.
class TPrefInfo : public TObject {
public:
    QString Nazev;
    qint16 DatTyp = 0;
    bool Zamceno = false;
    QString Std[7]; // STD1 ... STD6, STD99
    QString KodCis;
    QString MinHodn;
    QString MaxHodn;
};

// The store of the preference editor: each line keeps its definition.
class TKUserPreference : public TKMemIniData {
public:
    static std::unique_ptr<TKUserPreference> CreatePreference(TKSQLConnection* session, const QString& idUzivatele,
        const QString& kodModulu);

    // Null when the section, the line or the record is missing.
    const TPrefInfo* DejInfo(const QString& sekce, const QString& nazev) const;
    TPrefInfo DejInfoKopie(const QString& sekce, const QString& nazev, const TPrefInfo& def) const;
    void NastavInfo(const QString& sekce, const QString& nazev, const TPrefInfo& info);
    // Only from another preference store; anything else is ignored.
    void Assign(const TKMemIniData& zdroj) override;

protected:
    using TKMemIniData::TKMemIniData;
    void PoNacteniRadku(const TDataSet& data) override;
    void PredZapisem(const TObject* data, const QString& prikaz, TKSQLArgs& args) override;
    std::unique_ptr<TObject> KopieDat(const TObject* data) const override;
};
