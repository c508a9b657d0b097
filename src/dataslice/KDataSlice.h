#pragma once

#include "dataslice/KDataSliceText.h"
#include "platform/TComponent.h"
#include "platform/TPersistent.h"
#include "platform/TStringList.h"
#include "platform/data/TParams.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TField;
class TKDataSlice;
class TKDatovySlovnik;
class TKStdCiselnik;
class TSQLQuovaDataSet;
class TSQLQuovaConnection;
class TWbField;
struct TKDefiniceRezu;

enum class DataSliceInputType { k_itFile, k_itSQL };
enum class DataSliceOutputType { k_otFile, k_otStdOut, k_otString };

// A named condition of a slice; it narrows the query only while active.
class TKDsFilter : public TPersistent {
public:
    TKDsFilter(const QString& nazev, const QString& sql);

    QString Nazev() const { return FNazev; }
    QString Sql() const { return FSql; }
    quint8 Aktivni() const { return FAktivni; }
    void SetAktivni(quint8 value) { FAktivni = value; }
    // The condition's parameters; callers set their values.
    TParams& Params() { return FParams; }
    const TParams& Params() const { return FParams; }

private:
    QString FNazev;
    QString FSql;
    quint8 FAktivni = 0;
    TParams FParams;
};

// One parameter of a child slice and the parent row's field that gives it.
class TKChildSliceConnect : public TPersistent {
public:
    TKChildSliceConnect(const QString& param, const QString& field) : Param(param), Field(field) {}

    QString Param;
    QString Field;
};

// A child slice run for every row of its parent: the slice (null when it
// failed to load), or the parent itself for a recursive slice, which the
// entry does not own.
class TKChildSlice : public TPersistent {
public:
    TKChildSlice(TKDataSlice* slice, bool selfRef);
    ~TKChildSlice() override;

    TKDataSlice* Slice() const { return FSlice; }
    bool SelfRef() const { return FSelfRef; }
    // Upper-cased parameter name with a TKChildSliceConnect.
    TStringList& Connections() { return FConnections; }

private:
    TKDataSlice* FSlice;
    bool FSelfRef;
    TStringList FConnections{true};
};

// What a root slice shares with all its child slices: where definitions
// come from, where the package goes, and the errors gathered on the way.
class TKSliceIO : public TObject {
public:
    explicit TKSliceIO(TKDataSlice* slice) : Slice(slice) {}

    TKDataSlice* Slice;
    TSQLQuovaConnection* Database = nullptr;
    DataSliceInputType InputType = DataSliceInputType::k_itFile;
    QString InputPath;
    QString InputGetSQL;
    DataSliceOutputType OutputType = DataSliceOutputType::k_otFile;
    QString OutputPath;
    QString OutputFileName;
    DataSliceOutputCode Encoding = DataSliceOutputCode::encUTF8;
    // Not owned; gives the field descriptions and code-list texts.
    TKDatovySlovnik* DatovySlovnik = nullptr;
    QStringList Chyby;
    // How many of them the last load left; a package drops those of the
    // package before it.
    qsizetype ChybyNacteni = 0;
};

// A named, parametrised query described by an XML definition that pulls in
// child slices for every row it returns, written as one XML package with
// its context, errors, field descriptions and the nested rows.
class TKDataSlice : public TComponent {
    Q_OBJECT
public:
    // A slice owned by another slice shares its owner's TKSliceIO.
    explicit TKDataSlice(TComponent* owner = nullptr);
    ~TKDataSlice() override;

    TSQLQuovaConnection* Database() const { return FIO->Database; }
    void SetDatabase(TSQLQuovaConnection* value) { FIO->Database = value; }
    DataSliceInputType InputType() const { return FIO->InputType; }
    void SetInputType(DataSliceInputType value) { FIO->InputType = value; }
    QString InputPath() const { return FIO->InputPath; }
    void SetInputPath(const QString& value);
    QString InputGetSQL() const { return FIO->InputGetSQL; }
    void SetInputGetSQL(const QString& value) { FIO->InputGetSQL = value; }
    DataSliceOutputType OutputType() const { return FIO->OutputType; }
    void SetOutputType(DataSliceOutputType value) { FIO->OutputType = value; }
    QString OutputPath() const { return FIO->OutputPath; }
    void SetOutputPath(const QString& value);
    QString OutputFileName() const { return FIO->OutputFileName; }
    void SetOutputFileName(const QString& value) { FIO->OutputFileName = value; }
    DataSliceOutputCode Encoding() const { return FIO->Encoding; }
    void SetEncoding(DataSliceOutputCode value) { FIO->Encoding = value; }
    QString OutputXML() const { return FOutputXML; }
    QString SliceName() const { return FSliceName; }
    void SetSliceName(const QString& value) { FSliceName = value; }
    QString SQL() const { return FSQL; }
    // Derives Params from the query's parameters (values of the same names
    // stay); a query with "@PAR_ORDER" also gets the parameter PAR_ORDER.
    void SetSQL(const QString& value);
    QString XSL() const { return FXSL; }
    void SetXSL(const QString& value) { FXSL = value; }
    TParams& Params() { return FParams; }
    // Upper-cased filter name with a TKDsFilter.
    TStringList& Filters() { return FFilters; }
    TKDsFilter* DejFiltr(const QString& nazev) const;
    // Upper-cased child name with a TKChildSlice.
    const TStringList& ChildSlices() const { return FChildSlices; }
    // Not owned; gives the field descriptions and code-list texts.
    TKDatovySlovnik* DatovySlovnik() const { return FIO->DatovySlovnik; }
    void SetDatovySlovnik(TKDatovySlovnik* value) { FIO->DatovySlovnik = value; }
    const QStringList& Chyby() const { return FIO->Chyby; }
    bool Loaded() const { return FLoaded; }
    int Hloubka() const { return FHloubka; }

    void Vymaz();
    // Loads the definition named SliceName; false (with a line in the error
    // list) when it cannot be had or read, or when definitions form a cycle.
    bool Load();
    bool LoadXML(const QString& text);
    void PridejFiltr(const QString& nazev, const QString& sql);
    // Builds the package into OutputXML and sends it to the output; an
    // output that cannot be written raises ExceptLumravia.
    void CreatePackage();

    // Nesting that a recursive slice may reach before its rows stop.
    static constexpr int MaxVnoreni = 64;

private:
    struct TBalicek;
    struct TPrikaz;

    bool NactiDefinici();
    QString NactiTextDefinice();
    QString NactiTextZDatabaze();
    void PrevezmiDefinici(const TKDefiniceRezu& definice);
    std::unique_ptr<TKChildSlice> VytvorDite(const QString& nazev);
    // Names of this slice and the slices that pulled it in, root first.
    QStringList RetezPredku() const;
    bool JePredek(const QString& nazev) const;
    void PridejChybu(const QString& text);

    void PripravPrikaz(const TParams& hodnoty, TPrikaz& prikaz) const;
    bool ZapisRadky(TBalicek& balicek, const TParams& hodnoty, int vnoreni);
    void ZapisZaznam(TBalicek& balicek, TSQLQuovaDataSet& data, int vnoreni);
    void ZapisPole(TBalicek& balicek, const TField& pole);
    QString TextCiselniku(const TKStdCiselnik& ciselnik, const TField& pole, const QString& hodnota);
    void RegistrujPole(TBalicek& balicek, TSQLQuovaDataSet& data);
    QString Hlavicka() const;
    QString InformaceOPolich(const TBalicek& balicek) const;
    void Odesli(const QByteArray& data) const;

    std::shared_ptr<TKSliceIO> FIO;
    QString FOutputXML;
    QString FSliceName;
    QString FSQL;
    QString FXSL;
    TParams FParams;
    TStringList FFilters{true};
    TStringList FChildSlices{true};
    bool FLoaded = false;
    int FHloubka = 0;
};
