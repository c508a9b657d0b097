#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>

class TKSQLConnection;
class TKUcetniObdobi;

// A warehouse's closing as the closing dialog sees it: the last part
// period closed for stock operations, the last one closed in accounting
// (0 for none) and the period proposed to close next.
struct TStavUzaverky {
    int Posledni = 0;
    int Ucetne = 0;
    int Navrh = 0;
};

// What the closing dialog does with the part period the user chose.
enum class TVolbaUzaverky {
    // The period closed already last: the choice makes no sense.
    Nesmysl,
    // Back before the last period closed in accounting: refused.
    Zakazano,
    // Back to a period closed already: asked first.
    DotazNavrat,
    // Forward past the proposed period: asked first.
    DotazPreskok,
    Uzavrit,
};

// The closing of a warehouse without a window: its state, the proposal and
// the judgement of a choice, and the statements.
class TKUzavSklad {
public:
    // The proposal: the last period closed in accounting, or the part
    // period after the warehouse's last closed one when that is not
    // behind (part periods are numbered by year and month, so the next one
    // is the next existing number, not the last one plus one).
    static int Navrh(int posledni, int ucetne, int nasledujici);
    static TVolbaUzaverky Posud(int zvolene, const TStavUzaverky& stav);

    static TKDotaz DotazPosledni(const QString& idSkladu);
    static QString SqlUcetne();
    static TKDotaz DotazNasledujici(int posledni);
    static TKDotaz DotazNazevObdobi(int idi);
    // The last part period closed in accounting and all open ones.
    static QString SqlObdobi();
    static TKDotaz PrikazUzavri(const QString& idSkladu, int idi);

    static TStavUzaverky Nacti(TKSQLConnection& session, const QString& idSkladu);
};

// A stock-taking without a window: its statements and texts.
class TKInventuraSkladu {
public:
    static TKDotaz DotazOtevrena(const QString& idSkladu);
    static TKDotaz DotazObdobi(const QString& idSkladu);
    // Mode START (with the part period), RESTART, CLEAR or END.
    static TKDotaz Prikaz(const QString& idSkladu, const QString& rezim, int idiDucob = 0);
    // The cards with the parameters IdSkladu and DucobInv.
    static QString SqlSeznam();
    static TKDotaz DotazTeoretickeOceneni(const QString& idSkladu, int ducob);
    static TKDotaz DotazSkutecneOceneni(const QString& idSkladu, int ducob);
    static QString FiltrNeprazdne();
    static QString Nadpis(const QString& nazevSkladu, const QString& konecObdobi);
    static QString TextZahajeni(const QString& nazevSkladu);
};

struct TOceneniSkladu {
    Currency PocOper;
    Currency PocUcet;
    Currency KoncOper;
    Currency KoncUcet;
    Currency PocRozdil() const { return PocOper - PocUcet; }
    Currency KoncRozdil() const { return KoncOper - KoncUcet; }
    bool Rozdil() const { return PocRozdil() != Currency() || KoncRozdil() != Currency(); }
};

// The warehouse's stock state since its last closing and the valuation
// check of the stock cards against the ledger's stock account (the opening
// and closing values of the accounting period).
struct TStavSkladu {
    // The end of the last closed part period; 0 when never closed.
    TDateTime Konec = 0;
    Currency Uzaverkovy;
    Currency Prijmy;
    Currency Vydeje;
    Currency Zaverecny() const { return Uzaverkovy + Prijmy - Vydeje; }
    TOceneniSkladu Oceneni;
};

class TKStavSkladu {
public:
    // Both read by one statement, each document row once: the viewer shows
    // them together, and a warehouse holds hundreds of thousands of rows.
    // Without an accounting period the valuation is zero.
    static TStavSkladu Nacti(TKSQLConnection& session, const QString& idSkladu, int posledniUzavrene, const QString& ucet,
                             const TKUcetniObdobi* obdobi);
    static TKDotaz DotazStavu(const QString& idSkladu, int posledniUzavrene, const QString& ucet, int prvni, int posledni);
    static TKDotaz PrikazNakupniCeny(const QString& idSkladu);
    // No end date renews (the end cleared), else the end is today.
    static QString PrikazUkonceni(const QString& idSkladu, bool maKonec);
};
