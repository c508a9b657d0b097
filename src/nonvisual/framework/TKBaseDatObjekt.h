#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

// The header of one object of the universal object table TOBJCT: what the
// lower layers (exceptions, dialogs) know of an object without the object
// model. The object record of the model descends from it and fills it.
class TKBaseDatObjekt : public TPersistent {
public:
    TKBaseDatObjekt();
    ~TKBaseDatObjekt() override;

    // An empty record of this record's own class (the virtual constructor
    // called on the record's class).
    virtual std::unique_ptr<TKBaseDatObjekt> NovyTeheTridy() const;

    virtual void SetId(const QString& id);
    virtual QString GetId() const { return FId; }
    virtual void SetId2(const QString& id);
    virtual QString GetId2() const { return FId2; }
    virtual int DejTyp() const { return -1; }
    virtual void SetKodTridy(const QString& kodTridy);
    virtual void SetNacten(bool nacten);
    virtual bool VolitelnyDotaz() const { return false; }
    virtual bool JeUlozeny() const { return false; }
    virtual bool LzeMenit() const { return false; }
    virtual quint8 DejVztahVlastnictvi() const { return 0; }
    virtual bool JeVyhledavaciSlozka() const;
    // Empties every text, sets the numbers and flags to 0 and the real to 1.
    virtual void Clear();

    QString Id() const { return FId; }
    QString Id2() const { return FId2; }
    QString KodTridy() const { return FKodTridy; }
    QString Nazev() const { return FNazev; }
    void SetNazev(const QString& value) { FNazev = value; }
    // The number is read when first asked for: a list that follows its rows
    // with the current object asks the server only for the rows whose
    // number someone uses.
    QString Cislo() const;
    void SetCislo(const QString& value);
    void SetCisloZeServeru(std::function<QString()> cteni);
    bool Nacten() const { return FNacten; }
    QString IdOwnUsr() const { return FIdOwnUsr; }
    void SetIdOwnUsr(const QString& value) { FIdOwnUsr = value; }
    QString IdOwnGrp() const { return FIdOwnGrp; }
    void SetIdOwnGrp(const QString& value) { FIdOwnGrp = value; }
    quint8 VyhlSlozka() const { return FVyhlSlozka; }
    void SetVyhlSlozka(quint8 value) { FVyhlSlozka = value; }
    qint32 Typ() const { return FTyp; }
    void SetTyp(qint32 value) { FTyp = value; }

    // Fields whose meaning belongs to the object record: a real (1 after
    // Clear), a flag that AssignTo copies, one it does not copy, and two
    // integers (the second holds the outcome of a search by name).
    double Realne() const { return FRealne; }
    void SetRealne(double value) { FRealne = value; }
    quint8 Priznak() const { return FPriznak; }
    void SetPriznak(quint8 value) { FPriznak = value; }
    quint8 PriznakNekopirovany() const { return FPriznakNekopirovany; }
    void SetPriznakNekopirovany(quint8 value) { FPriznakNekopirovany = value; }
    qint32 Cele1() const { return FCele1; }
    void SetCele1(qint32 value) { FCele1 = value; }
    qint32 Cele2() const { return FCele2; }
    void SetCele2(qint32 value) { FCele2 = value; }

    QString DejIdNeboNulu() const;
    // True for a null record or one without an ID.
    static bool JePrazdny(const TKBaseDatObjekt* objekt);
    // The object as a file name: empty unless loaded.
    QString DejNazevSouboru() const;
    // Expands a file-name pattern with the current date and time and the
    // object's ID and number.
    QString RozvinVzorNazvu(const QString& vzor) const;

    QString ClassName() const override;

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    double FRealne = 1.0;
    quint8 FPriznak = 0;
    QString FId2;
    QString FNazev;
    mutable QString FCislo;
    mutable std::function<QString()> FCteniCisla;
    QString FId;
    QString FKodTridy;
    bool FNacten = false;
    QString FIdOwnUsr;
    QString FIdOwnGrp;
    quint8 FPriznakNekopirovany = 0;
    quint8 FVyhlSlozka = 0;
    qint32 FTyp = 0;
    qint32 FCele1 = 0;
    qint32 FCele2 = 0;
};
