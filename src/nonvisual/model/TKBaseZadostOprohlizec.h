#pragma once

#include "nonvisual/model/KOtazkyOtevreni.h"
#include "platform/TPersistent.h"
#include "platform/data/TDataSource.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class TKDatObjekt;
class TKVazba;
class TParams;

// Modes in which a viewer serves a request.
enum : quint8 {
    kzp_Zobrazit = 1,        // show the object
    kzp_Primo = 2,           // direct view (a document straight into its content)
    kzp_Editovat = 3,        // show and start editing
    kzp_Novy = 4,            // a new object
    kzp_Kopie = 5,           // a new object as a copy of the current one
    kzp_ZeSablony = 6,       // a new object from a template
    kzp_Import = 7           // a new object by import
};

// A request to open an object viewer: the object to show or the kind of
// object to create, the mode, the master object and relation it is reached
// through, the template and parent of a new object, and what to do after
// saving. The viewer keeps the request itself (PredatZadost) or a copy.
class TKBaseZadostOprohlizec : public TPersistent {
public:
    TKBaseZadostOprohlizec();
    ~TKBaseZadostOprohlizec() override;

    // An empty request of this request's own class.
    virtual std::unique_ptr<TKBaseZadostOprohlizec> NovaTehozTypu() const;
    // Back to an empty request in mode 1; the name, what a new object is to
    // be created as, the after-save handler, the parent and the parameters stay.
    virtual void Vycistit();

    TKDatObjekt* Objekt() const { return FObjekt.get(); }
    TKDatObjekt* MasterObjekt() const { return FMasterObjekt.get(); }
    TKDatObjekt* Sablona() const { return FSablona.get(); }
    TKVazba* Vazba() const { return FVazba.get(); }
    // A copy goes into the held object; null clears it.
    void SetObjekt(const TKDatObjekt* objekt);
    void SetMasterObjekt(const TKDatObjekt* objekt);
    void SetSablona(const TKDatObjekt* objekt);
    void SetVazba(const TKVazba* vazba);
    // The parent of a new object (OTEC_OBJCT), made on first use.
    void SetRodic(const TKDatObjekt* objekt);
    TKDatObjekt* DejRodic() const;
    bool MaRodice() const { return FRodic != nullptr; }

    // The explicit class code, else the object's.
    QString DejKodTridy() const;
    quint8 GetRezim() const { return FRezim; }
    void SetRezim(quint8 value) { FRezim = value; }
    bool JeRezimZalozeni() const;
    // False when the user has to choose the template of a new object.
    bool JeSablonaUrcena() const;

    TParams* DejParams();
    bool MaParams() const { return FParams != nullptr; }
    void ZrusParams();
    void DoPoUlozeni();

    QString Nazev() const { return FNazev; }
    void SetNazev(const QString& value) { FNazev = value; }
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value) { FKodTridy = value; }
    quint8 Priznak() const { return FPriznak; }
    void SetPriznak(quint8 value) { FPriznak = value; }
    QString NazevPole() const { return FNazevPole; }
    void SetNazevPole(const QString& value) { FNazevPole = value; }
    QString SpecZalozeni() const { return FSpecZalozeni; }
    void SetSpecZalozeni(const QString& value) { FSpecZalozeni = value; }
    quint8 PrvniPriznak() const { return FPrvniPriznak; }
    void SetPrvniPriznak(quint8 value) { FPrvniPriznak = value; }
    // The viewer holds this very request, and a new viewer opens even when
    // one already shows the object.
    quint8 PredatZadost() const { return FPredatZadost; }
    void SetPredatZadost(quint8 value) { FPredatZadost = value; }
    // Only the viewer registered for exactly this class code will do.
    quint8 PresnyProhlizec() const { return FPresnyProhlizec; }
    void SetPresnyProhlizec(quint8 value) { FPresnyProhlizec = value; }
    QSet<quint8> Volby() const { return FVolby; }
    void SetVolby(const QSet<quint8>& value) { FVolby = value; }
    quint8 SablonaUrcena() const { return FSablonaUrcena; }
    void SetSablonaUrcena(quint8 value) { FSablonaUrcena = value; }
    // Not owned; forgotten when the data source goes.
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* value) { FDataSource = value; }

    // The mail's flags (FLAGS_EMAIL) as the opener read them for the
    // request's object, so that the viewer class's checks need not ask
    // again; nothing when unread or the object is another since. Not copied.
    std::optional<qint32> FlagyMailu() const;
    void SetFlagyMailu(qint32 flags);
    // The opening's questions as the opener's header read answered them
    // for the request's object, taken once by the viewer class's check;
    // nothing when unasked, taken, the object is another since, or they
    // were asked before a dialog (older than a moment). Not copied.
    void SetOdpovediOtevreni(const TKOdpovediOtevreni& odpovedi) { FOdpovediOtevreni = odpovedi; }
    std::optional<TKOdpovediOtevreni> VezmiOdpovediOtevreni();
    // The viewer class's check found on the server that the user may read
    // the request's object; the viewer's first load takes it for the read
    // right it would ask again. Not copied.
    void SetCteniOvereno();
    bool CteniOvereno() const;

    // Called after the viewer saved its object.
    TNotifyEvent PoUlozeni;

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    QString FNazev;
    QString FKodTridy;
    std::unique_ptr<TKDatObjekt> FSablona;
    quint8 FPriznak = 0;
    QString FNazevPole;
    QString FSpecZalozeni;
    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKDatObjekt> FMasterObjekt;
    std::unique_ptr<TKVazba> FVazba;
    quint8 FPrvniPriznak = 0;
    quint8 FPredatZadost = 0;
    quint8 FPresnyProhlizec = 0;
    mutable std::unique_ptr<TKDatObjekt> FRodic;
    QSet<quint8> FVolby;
    quint8 FSablonaUrcena = 0;
    std::unique_ptr<TParams> FParams;
    quint8 FRezim = kzp_Zobrazit;
    QPointer<TDataSource> FDataSource;
    QString FIdFlagyMailu;
    qint32 FFlagyMailu = 0;
    std::optional<TKOdpovediOtevreni> FOdpovediOtevreni;
    QString FIdCteniOvereno;
};
