#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// What a document asks of its VAT kinds: the supply type ("U" made, "P"
// received; empty: any), the state (empty: the home country "CZ"), the VAT
// period (0: any) and the seat area (empty or "X": any).
struct TKParametryDruhuDph {
    QString TypPlneni;
    QString Stat = QStringLiteral("CZ");
    int IdiDphObdobi = 0;
    QString OblastSidla;

    bool operator==(const TKParametryDruhuDph&) const = default;
};

// One VAT kind as the combo lists it, with the account of its VAT side.
struct TKDruhDph {
    int Idi = 0;
    QString Nazev;
    QString Stat;
    bool Editable = false;
    QString TypPlneni;
    QString OblastSidla;
    int IdiOd = 0;
    int IdiDo = 0;  // 0: open to every later period
    QString CRadku;
    QString StranaDphUctu;
    QString UcetMd;
    QString UcetDal;
    QString Ucet;

    // "D" for a kind of supplies made, else "M".
    QString Strana() const;
};

// The VAT kinds read once, ordered by their row of the VAT return, and the
// ones that fit a document's parameters. The parameters never enter a
// statement: the loaded rows are filtered.
class TKDruhyDph {
public:
    // The statement of the kinds, with the account of each kind's VAT side.
    static TKDotaz Dotaz();
    // The name of one kind, also one outside any filter.
    static TKDotaz DotazNazvu(int idi);
    // An empty state stands for the home country.
    static TKParametryDruhuDph Normalizuj(TKParametryDruhuDph parametry);
    // Only the fixed kinds of the state that allow the supply type, the seat
    // area and the period.
    static bool Vyhovuje(const TKDruhDph& druh, const TKParametryDruhuDph& parametry);

    void Nacti(TKSQLConnection& session);
    const std::vector<TKDruhDph>& Vse() const { return FDruhy; }
    std::vector<const TKDruhDph*> Vyhovujici(const TKParametryDruhuDph& parametry) const;
    const TKDruhDph* Najdi(int idi) const;

private:
    std::vector<TKDruhDph> FDruhy;
};
