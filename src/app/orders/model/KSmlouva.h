#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TKSQLConnection;

// What the contract viewer reads and writes beside the contract's own
// rows: the partner's relation 165 (from the partner to the contract) with
// the actual validity dates and, read with them, the two contact persons of
// its extension TVAASM (written as an order's, KProhlizecObjednavky); the sale price lists an order's products are in.
namespace KSmlouva {

inline constexpr int TypVazbyPartnera = 165;
inline constexpr int TypVazbyZakazky = 223;
// The unlimited day (31.12.2032) a relation's limit end holds when it has none.
inline const QDate Neomezeno{2032, 12, 31};

// The payment forms of a contract (key|text), in the order offered.
extern const QStringList FormyUhrady;

// The partner relation's id, empty without one (or without a partner or
// a contract).
QString IdVazbyPartnera(TKSQLConnection& session, const QString& idPartnera, const QString& idSmlouvy);

// The validity a save writes to the relation. An invalid date is none
// ("Neurčeno").
struct TPlatnost {
    bool Platna = false;
    bool Ukoncena = false;
    QDate Start;
    QDate Konec;
};
// The relation's actual start and limit end while the contract is in
// force (none otherwise), its actual end when the contract ended, and its
// validity: the actual end of an ended contract, else the unlimited day.
TKDotaz PrikazPlatnostiVazby(const QString& idVazby, const TPlatnost& platnost);

// What a contract shows of its relation.
struct TVazbaPartnera {
    QDate Start;
    QDate Konec;
    QString StatZast;
    QString Kontakt;
};
TVazbaPartnera NactiVazbu(TKSQLConnection& session, const QString& idVazby);
// The actual end shown: the planned end where the relation's limit is the
// unlimited day.
QDate ZobrazenyKonec(const QDate& limit, const QDate& planovany);


bool ExistujeObchPrilezitost(TKSQLConnection& session, const QString& idSmlouvy);

// The sale price lists that hold a product of the order's rows and whose
// prices the user may recompute: NAZEV_CENIKU, ID_CNPRO_CNPOB.
TKDotaz DotazCenikuObjednavky(const QString& idObjednavky);
// Recomputes and writes the list's prices of the order's products.
void PrepoctiCenikObjednavky(TKSQLConnection& session, const QString& idObjednavky, const QString& idCeniku);

} // namespace KSmlouva
