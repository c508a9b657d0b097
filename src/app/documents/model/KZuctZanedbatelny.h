#pragma once

#include "platform/Currency.h"

#include <QChar>
#include <QString>
#include <vector>

class TKSQLConnection;
struct TKKodNazev;

// What the write-off of a negligible balance reads of the server.
namespace KZuctZanedbatelny {

// The pairable document whose balance is written off.
struct TZdroj {
    QString Cislo;
    QString Nazev;
    QString KodTridy;
    // "M" the pairing account on the debit side, "D" the credit side, "X" none.
    QChar Strana;
    QString UcetMd;
    QString UcetDal;
    Currency Zustatek;
};

TZdroj NactiZdroj(TKSQLConnection& session, const QString& idDokladu);
// The internal document templates without a pairing side that the user may
// read, ordered by the preference letter ("A" by name, else their order).
QString SqlSablon(QChar poradi);
std::vector<TKKodNazev> Sablony(TKSQLConnection& session, QChar poradi);
// The target internal document's header, for its row query (PAR_ID).
QString SqlHlavickyCile();

} // namespace KZuctZanedbatelny
