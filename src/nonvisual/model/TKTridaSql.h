#pragma once

#include <QString>
#include <QStringList>

// The texts through which the class queries read objects of one class.
struct TKTridaSqlTexty {
    QString SqlOne;
    QString SqlList;
    QString SqlListFieldy;
    QString IdVlastniTabulky;
};

// Builds the texts over the class's table chain (the first table is the
// object table or the root class's own table). The select list goes into
// SqlListFieldy; newStructSelect puts "USER " before the select list. A
// class below the root level is restricted to itself and its subclasses by
// the server's prefix comparison of the class code.
TKTridaSqlTexty SestavSqlTridy(const QString& kodTridy, const QStringList& tabulky, bool korenova,
                               bool newStructSelect, const QString& seznamFieldu);

// The table as the FROM clause names it: accounting documents with their
// pairing rows, folders with their search part (not for search folders,
// whose own table is that part).
QString ZdrojTabulky(const QString& tabulka, const QString& kodTridy);
// "ID_" followed by characters 2 to 6 of the table name ("TOBJCT": "ID_OBJCT").
QString IdSloupecTabulky(const QString& tabulka);

// The texts that read the content rows of a document or an order: all rows
// of one header (parameter :IdHlava) and one row (parameter :PAR_ID).
struct TKObsahSqlTexty {
    QString SqlObsahList;
    QString SqlObsahOne;
};

// Accounting documents (codes "OBDO...", not delivery notes) over the
// class's chain of content tables; nazExtZnaku > 0 widens the product name.
TKObsahSqlTexty SestavSqlObsahuDokladu(const QString& kodTridy, const QStringList& tabulkyObsahu, int nazExtZnaku);
// Whether the class's content rows are delivery or order rows.
bool MaObsahDodavek(const QString& kodTridy);
// Delivery notes, orders and jobs; the two switches are the class's
// settings for the quantity to order and the partner's product code.
TKObsahSqlTexty SestavSqlObsahuDodavek(const QString& kodTridy, int nazExtZnaku, bool mnozDoobjednat,
                                       bool kodCizi);
