#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <QtGlobal>

class TKSQLConnection;

// Kinds of export file of a definition.
enum : quint8 { k_expPdf = 0, k_expXml = 1, k_expVlastni = 2 };

// One export definition of TDEFPR read for one object: the routine and
// query that make the output and the extension of the file it writes.
class TKDefExportProc : public TPersistent {
public:
    // The object may be empty (no object); the session is the program's
    // global one unless given.
    explicit TKDefExportProc(const QString& idObjektu, TKSQLConnection* session = nullptr);
    ~TKDefExportProc() override;

    // Reads the definition; the one already read is not read again. A
    // failure passes on with the context and leaves the last one read.
    void SetIdDefinice(const QString& idDefinice);
    // "PDF", "XML" or the definition's own extension.
    QString DejPriponu() const;

    // The statement that reads a definition; the object goes in as the
    // host variable IdObjct (null for none).
    static QString PrikazNacteni();

    QString IdObjektu() const { return FIdObjektu; }
    QString IdDefinice() const { return FIdDefinice; }
    quint8 TypExportu() const { return FTypExportu; }
    QString NazevRutiny() const { return FNazevRutiny; }
    QString Pripona() const { return FPripona; }
    QString KodTridy() const { return FKodTridy; }
    QString Nazev() const { return FNazev; }
    QString NazevDotazu() const { return FNazevDotazu; }
    bool SpustitPred() const { return FSpustitPred; }

private:
    void Nacti(const QString& idDefinice);

    TKSQLConnection* FSession;
    QString FIdObjektu;
    QString FIdDefinice;
    quint8 FTypExportu = k_expPdf;
    QString FNazevRutiny;
    QString FPripona;
    QString FKodTridy;
    QString FNazev;
    QString FNazevDotazu;
    bool FSpustitPred = false;
};
