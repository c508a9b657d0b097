#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QString>

class TKSQLConnection;

// What a stock filter mode adds to the product list: the statement of the
// first objects (empty for none), the condition and its description.
struct TKFiltrSkladu {
    QString PrvniObjekty;
    QString Vyraz;
    QString Popis;
};

// The list's full-text filter that a search pattern gives.
struct TKHledaniVzorku {
    QString Vyraz;
    QString Slova;
    QString Popis;
    quint8 Kde = 2;
};

// The available stock of a product, in units of 1/10000.
struct TKDispoziceProduktu {
    Currency Dispozicni;
    Currency Skladem;
};

// The rules and statements of the product offer.
class TKNabidkaProduktu {
public:
    static constexpr int BezOhleduNaKartu = 1;
    static constexpr int ExistujeKarta = 2;
    static constexpr int MnozstviSkladem = 3;
    // The kind a product found by no code of the generator is made in.
    static inline const QString TridaVyrobku = QStringLiteral("OBPDSKHMVY");
    // "SET :Result": the product of the code, bound.
    static TKDotaz DotazProduktuKodu(const QString& kod);
    // "SET :Result": whether the object is a template of TridaVyrobku, the
    // id bound (a valid id only).
    static TKDotaz DotazSablonyVyrobku(const QString& idSablony);

    // The all-products node by the preference NODE_ALL_OBPD: "F" 1, "K" 2,
    // "N" 0, anything else 3.
    static int RezimUzluVse(const QString& preference);
    // A mode's first objects, condition and description; the warehouse is
    // an ID (digits) or the mode gives only the currencies' exclusion. A
    // search folder's content is filtered by condition alone.
    static TKFiltrSkladu FiltrSkladu(int rezim, const QString& idSkladu, const QString& nazevSkladu,
                                     bool obsahVyhledavaciSlozky);
    // Whether a trimmed pattern starts a search.
    static bool VzorekPrijat(const QString& vzorek, bool ctrl, bool shift, bool slozkaVybrana);
    // With Shift, a pattern not beginning with "*" gets one in front.
    static QString UpravenyVzorek(const QString& vzorek, bool shift);
    static TKHledaniVzorku HledaniObjektu(const QString& id, const QString& popis);
    // A plain pattern searches the name's words; "*" and a code's beginning
    // searches the codes of all products.
    static TKHledaniVzorku HledaniVzorku(const QString& vzorek);
    // Below one unit the available stock is shown in red bold.
    static bool NizkaDispozice(Currency dispozicni) { return dispozicni < Currency(1); }
    // The stock filter a new offer starts with for the object it fills.
    static int VychoziRezimSkladu(const QString& kodTridyVstupu);
    // The quantity typed into the input box: false for a text that is no
    // number; an empty text answers true with no quantity.
    static bool CtiMnozstvi(const QString& text, bool& zadano, double& mnozstvi);

    static QString IdSkladoveKarty(TKSQLConnection& session, const QString& idProdu, const QString& idSkladu);
    static double ZustatekKarty(TKSQLConnection& session, const QString& idKarty);
    static bool VarujeCenovaSkupina(TKSQLConnection& session, const QString& kodSkupiny);
    static QString ZpusobVolbyKursu(TKSQLConnection& session, const QString& idDokladu);
    static TKDotaz DotazSkladoveKarty(const QString& idProdu, const QString& idSkladu);
    static TKDispoziceProduktu Dispozice(TKSQLConnection& session, const QString& idProdu);
};
