#pragma once

#include "platform/Currency.h"

#include <QString>

class TKSQLConnection;

// A counter-party's journal totals per account over a range of part
// periods (parameters IdActor, IdiDucobOd, IdiDucobDo), the entries of one
// of those accounts (Ucet besides) and the margins the result accounts
// give.
class TKUctyKontaktu {
public:
    static QString SqlUcty();
    static QString SqlDetail();

    // The printed lists' titles and the totals' filter description.
    static QString NadpisUctu(const QString& kontakt);
    static QString NadpisDetailu(const QString& ucet, const QString& kontakt);
    static QString PopisObdobi(TKSQLConnection& session, int od, int po);
};

// The margins of one counter-party: the result accounts' totals by the
// kind of their synthetic account. Percentages are 0 without revenue.
class TKMarzeKontaktu {
public:
    // One account of the totals; other than result accounts ("V") add
    // nothing.
    void Pricti(const QString& typRV, const QString& druh, bool vynosy, Currency md, Currency dal);

    Currency TrzbyVyrobky() const { return FTrzbyVyrobky; }
    Currency TrzbyZbozi() const { return FTrzbyZbozi; }
    Currency TrzbySluzby() const { return FTrzbySluzby; }
    Currency NakladyVyrobky() const { return FNakladyVyrobky; }
    Currency NakladyZbozi() const { return FNakladyZbozi; }
    Currency JineTrzby() const { return FJineTrzby; }
    Currency JineNaklady() const { return FJineNaklady; }

    Currency MarzeVyrobky() const { return FTrzbyVyrobky - FNakladyVyrobky; }
    Currency MarzeZbozi() const { return FTrzbyZbozi - FNakladyZbozi; }
    Currency HrubaMarze() const { return MarzeVyrobky() + MarzeZbozi(); }
    Currency CistaMarze() const { return HrubaMarze() + FTrzbySluzby + FJineTrzby - FJineNaklady; }
    double MarzeVyrobkyProc() const { return Procento(MarzeVyrobky(), FTrzbyVyrobky); }
    double MarzeZboziProc() const { return Procento(MarzeZbozi(), FTrzbyZbozi); }
    double HrubaMarzeProc() const { return Procento(HrubaMarze(), FTrzbyVyrobky + FTrzbyZbozi); }

private:
    static double Procento(Currency marze, Currency trzby);

    Currency FTrzbyVyrobky, FTrzbyZbozi, FTrzbySluzby, FNakladyVyrobky, FNakladyZbozi, FJineTrzby, FJineNaklady;
};
