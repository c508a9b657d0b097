#pragma once

#include "nonvisual/framework/KSQLArgs.h"

class TKSQLConnection;

#include <QDate>
#include <QString>

// The kind of a stock card's holder, by its class code.
enum class TDruhZasobniku : quint8 { Zadny = 0, Sklad = 1, Pokladna = 2, BanUcet = 3 };

// What the turnover frame shows for one kind of holder: the labels, which
// columns, the print captions and the report the prints use (none for a
// bank account, whose prints are then not offered).
struct TNastaveniZasobniku {
    QString Popisek;
    QString NapovedaZustatku;
    bool JednotkoveCeny = false;
    bool Mnozstvi = false;
    bool Hodnoty = false;
    QString TiskUcObd;
    QString TiskDUcObd;
    QString TiskOdDo;
    QString IdSestavy;
    QString Pohled;
    QString DotazSestavy;
    // The print button and actions: only where a report exists.
    bool Tisk = false;
};

// The turnover frame's rules and statements without a window: the set-up
// by holder kind, the three lists' statements, the holder's columns of the
// movements and the sheets' captions.
class TKSklObrPoh {
public:
    static TDruhZasobniku DruhZasobniku(const QString& kodTridy);
    // The error of a holder of another class.
    static QString ChybaTridy(const QString& kodTridy);
    // infoZisky: the user may see the holder's profit information; ciziMena:
    // a currency other than the home one.
    static TNastaveniZasobniku Nastaveni(TDruhZasobniku druh, bool infoZisky, bool ciziMena);

    // The part periods' turnovers (PRVNI_DUCOB, POSLEDNI_DUCOB, ID_VASKL).
    static QString SqlObratyObdobi();
    // The days' turnovers with the day-end balances (ID_VASKL, DT_START_DUCOB, DT_END_DUCOB).
    static QString SqlObratyDny();
    // The movements with the marker "//$$" for the holder's columns (DT_START, DT_END, ID_VASKL).
    static QString SqlPohyby();
    // The first marker replaced by the columns of the holder's class: the
    // paired document's number and actor for bank accounts and cash desks,
    // the document's actor for others. Without a marker the text stays.
    static QString NahradZnacku(const QString& sql, const QString& kodTridyZasobniku);

    // Sheet captions: "Obraty <part period>", and the movements' by mode.
    static QString TitulekObratu(const QString& nazevObdobi);
    static QString TitulekPohybu(bool dilci, const QString& nazevObdobi, bool denniOtevreny, bool denniPrazdny,
                                 const QDate& den);

    // The card's balance in its unit and its stock price.
    static TKDotaz DotazZustatek(const QString& idVazby);
    static TKDotaz DotazSkladCena(const QString& idVazby);
    // The product's measure unit, the currency's symbol, and 1 for a
    // currency other than the home one.
    static TKDotaz DotazJednotka(const QString& idProduktu);
    static TKDotaz DotazSymbolMeny(const QString& idMeny);
    static TKDotaz DotazCiziMena(const QString& idMeny);
    // 1 when the object is a means of payment (a row of TPRPEN), whatever
    // its class: the branch's currencies need not be of class "OBPDSKPE".
    static TKDotaz DotazJeMena(const QString& idObjektu);
    // The branch's first warehouse (by id), empty when it has none.
    static QString PrvniSklad(TKSQLConnection* spojeni);
    static TKDotaz DotazNazevObdobi(int idiDucob);
    // A part period's first and last day as ISO text, empty when there is none.
    static TKDotaz DotazZacatekDucob(int idiDucob);
    static TKDotaz DotazKonecDucob(int idiDucob);
};

// The statements of the stock lists.
class TKSeznamyKaret {
public:
    // "Skladem": a card with a quantity of at least 0.0001 either way or a value.
    static QString FiltrSkladem();
    static QString PopisFiltruSkladem();
    // The cash desk's default currency among the currencies it keeps; 0 when none.
    static TKDotaz DotazVychoziMena(const QString& idPokladny);
    // What a warehouse's search offers for a new card: no currencies and no
    // product that has a card in the warehouse already.
    static QString FiltrVyhledavaceSkladu(const QString& idSkladu);
    static QString PopisFiltruVyhledavaceSkladu(const QString& nazevSkladu, const QString& nazevDruhuMeny);
    // "Vlastní" of the items: 1 the organisation's own, 0 the others', 2 all (empty).
    static QString FiltrVlastni(int stav);
};
