#pragma once

#include "platform/DateUtils.h"
#include "platform/TPersistent.h"

#include <QByteArray>
#include <QVariant>
#include <QString>
#include <QtGlobal>
#include <array>

class TKDatObjekt;
class TKSQLConnection;
class TKTypVazby;

// One relation of TVAZBY in memory: side A and side B, its type, author,
// owner, parent relation and dates, on the session it was created on. The
// note is not held: callers pass it to Vytvorit and Ulozit.
class TKVazba : public TPersistent {
public:
    explicit TKVazba(TKSQLConnection* spojeni = nullptr);
    ~TKVazba() override;
    QString ClassName() const override;

    // Empties every field; the connection stays.
    void Vymaz();
    // Loads the row; an ID already loaded is read again only with znovu.
    // Failures are reported and give false.
    bool Stabilizuj(const QString& id, bool znovu = false);
    // The row's columns as Stabilizuj reads them: ID_A_VAZBY, ID_B_VAZBY,
    // ID_ROLES_VAZBY, ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, ID_OTEC_VAZBY,
    // DT_CREATE_VAZBY, DT_LIMIT_END_VAZBY, DT_ACTUAL_END_VAZBY,
    // DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY (the dates as TDateTime).
    using Hodnoty = std::array<QVariant, 11>;
    static const std::array<const char*, 11> SloupceRadku;
    // Takes the row's values (read elsewhere, as a list's row) as loaded.
    void Nastav(const QString& id, const Hodnoty& hodnoty);
    // Creates the row from the fields and loads it; null note: none.
    void Vytvorit(const QByteArray* poznamka = nullptr);
    // Saves the three editable dates, and the note when one is given.
    void Ulozit(const QByteArray* poznamka = nullptr);
    // Deletes the row; mazeSystem lets the system remove a system relation.
    void Smazat(bool mazeSystem = false);

    bool Stabilni() const { return FStabilni; }
    // Also forgets both cached hints.
    void SetStabilni(bool stabilni);

    // Null without a connection or type, or for a type the list lacks.
    TKTypVazby* DejTypVazby() const;
    // The type's name of the side the object is on.
    QString DejNazevStrany(const QString& idObjektu) const;
    bool JeVlastnik() const;
    bool JeMezi(const QString& idObjektu1, const QString& idObjektu2) const;
    // Whether users may remove it: a known type that is not a system one,
    // or one of the system types users keep by hand.
    bool JeStabilniTypVazby() const;
    static QString DejCaptionOdstraneni();
    static QString DejCaptionInformace();
    // Hints naming both sides, the side of the viewpoint object first; the
    // objects given are used for the sides they are, others are loaded.
    QString DejHintOdstraneni(const QString& idPohledu, const TKDatObjekt* objekt1, const TKDatObjekt* objekt2);
    QString DejHintInformace(const QString& idPohledu, const TKDatObjekt* objekt1, const TKDatObjekt* objekt2);

    TKSQLConnection* Spojeni() const { return FSpojeni; }
    void SetSpojeni(TKSQLConnection* value) { FSpojeni = value; }
    int IdTypu() const { return FIdTypu; }
    void SetIdTypu(int value) { FIdTypu = value; }
    QString Id() const { return FId; }
    void SetId(const QString& value) { FId = value; }
    QString IdA() const { return FIdA; }
    void SetIdA(const QString& value) { FIdA = value; }
    QString IdB() const { return FIdB; }
    void SetIdB(const QString& value) { FIdB = value; }
    QString IdAutor() const { return FIdAutor; }
    void SetIdAutor(const QString& value) { FIdAutor = value; }
    QString IdVlastnik() const { return FIdVlastnik; }
    void SetIdVlastnik(const QString& value) { FIdVlastnik = value; }
    QString IdOtec() const { return FIdOtec; }
    void SetIdOtec(const QString& value) { FIdOtec = value; }
    TDateTime DtCreate() const { return FDtCreate; }
    TDateTime DtActualEnd() const { return FDtActualEnd; }
    void SetDtActualEnd(TDateTime value) { FDtActualEnd = value; }
    TDateTime DtValid() const { return FDtValid; }
    TDateTime DtLimitEnd() const { return FDtLimitEnd; }
    void SetDtLimitEnd(TDateTime value) { FDtLimitEnd = value; }
    TDateTime DtActualStart() const { return FDtActualStart; }
    void SetDtActualStart(TDateTime value) { FDtActualStart = value; }

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    // Its own connection, else the global session; raises without either.
    TKSQLConnection& SpojeniProZapis() const;
    QString DejHint(QString& cache, QString& idCache, const QString& uvod, const QString& idPohledu,
                    const TKDatObjekt* objekt1, const TKDatObjekt* objekt2) const;
    [[noreturn]] void NeniStabilni(const QString& rutina) const;

    bool FStabilni = false;
    int FIdTypu = 0;
    QString FId;
    QString FIdB;
    QString FIdA;
    QString FIdAutor;
    QString FIdVlastnik;
    QString FIdOtec;
    QString FHintOdstraneni;
    QString FIdHintOdstraneni;
    QString FHintInformace;
    QString FIdHintInformace;
    TKSQLConnection* FSpojeni = nullptr;
    TDateTime FDtCreate = 0;
    TDateTime FDtActualEnd = 0;
    TDateTime FDtValid = 0;
    TDateTime FDtLimitEnd = 0;
    TDateTime FDtActualStart = 0;
};

// The advice (notice) extension of a relation: the row of TVAAVI with the
// relation's ID.
class TKAppVazbaAVI : public TPersistent {
public:
    TKAppVazbaAVI();
    ~TKAppVazbaAVI() override;
    QString ClassName() const override;

    void Vymaz();
    // Loads the advice of the relation on the global session; a failure is
    // reported and leaves the record empty and not loaded.
    void SetIDVazby(const QString& idVazby);
    // "SPO" 1, "ODP" 2, "SHF" 3, "NPV" 4, "UCA" 5, "UKO" 6, "XXX" 7, else 0.
    int DejDruhAviza() const;

    bool Nacteno() const { return FNacteno; }
    QString IdVazby() const { return FIdVazby; }
    QString IdOdkVazby() const { return FIdOdkVazby; }
    QString TypAviza() const { return FTypAviza; }
    QString ProcVlast() const { return FProcVlast; }
    bool Otevreno() const { return FOtevreno; }
    qint32 FeedBack() const { return FFeedBack; }
    bool Zpracovano() const { return FZpracovano; }
    bool PozadHodn() const { return FPozadHodn; }

protected:
    // Into another advice every field, the loaded flag too.
    void AssignTo(TPersistent* dest) const override;

private:
    bool FNacteno = false;
    QString FIdVazby;
    QString FIdOdkVazby;
    QString FTypAviza;
    QString FProcVlast;
    bool FOtevreno = false;
    qint32 FFeedBack = 0;
    bool FZpracovano = false;
    bool FPozadHodn = false;
};
