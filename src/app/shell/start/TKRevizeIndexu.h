#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <vector>

class TKSQLConnection;

enum class TKZpusobRevize { PouzeZjistit, ZjistitAOpravit, OpravitVse };
enum class TKRozsahRevize { Vse, BezFulltextu, Nejdulezitejsi };

// A table as the revision lists it.
struct TKTabulkaRevize {
    QString Nazev;
    tobjnum Cislo = NOOBJECT;
};

// The work of the index revision behind its window: which tables it goes
// through, the check and repair of one table through the kernel's calls
// (each ends in the status text the user reads), and the branch's marker
// that asks for a revision. The caller must be a database administrator or
// own the tables; a table it may not touch gets its status like any other.
class TKRevizeIndexu {
public:
    explicit TKRevizeIndexu(TKSQLConnection& spojeni);

    // The tables of the server outside every application (the system part),
    // by name.
    std::vector<TKTabulkaRevize> SystemoveTabulky();
    // The tables of the session's application, by name; none without one.
    std::vector<TKTabulkaRevize> TabulkyAplikace();
    // Whether a table of the application is gone through in the scope.
    bool PatriDoRozsahu(const QString& nazev, TKRozsahRevize rozsah);

    // Checks and, as the method says, repairs one table: the final status.
    QString Reviduj(tobjnum tabulka, TKZpusobRevize zpusob);
    // The repair asked for after a check-only run.
    QString OpravTed(tobjnum tabulka);

    // "Opraveno" counts as repaired; anything but it and "OK" as an error.
    static bool JeOpraveno(const QString& stav);
    static bool JeChyba(const QString& stav);
    // Full-text tables: names beginning with "FTX", and "TOBJES".
    static bool JeFulltextova(const QString& nazev);

    // "IT_" + the application, of the owner "@LUMRAVIA"; "TRUE" in any
    // case asks for a revision, a missing one does not. The one reader of
    // the marker (JeTrebaRevizeIndexu asks here).
    QString JmenoZnacky() const;
    bool JeZnackaNastavena();
    void ZrusZnacku();

    static const QString Provadi;
    static const QString Ok;
    static const QString Opraveno;

private:
    static QString StavKontroly(int vysledek, int index);
    // Drops and builds the table's indexes: empty on success, else the failure.
    QString PrestavIndexy(tobjnum tabulka);
    // The kernel's check; false when the call itself failed.
    bool Zkontroluj(tobjnum tabulka, int& vysledek, int& index);

    TKSQLConnection& FSpojeni;
};
