#pragma once

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class TDataSet;
class TKSQLConnection;

// What the row editors of orders, delivery notes and cash documents ask
// the server, each value bound: the windows hold no SQL of their own.
namespace KRadkyDokladu {

// A field of an open dataset as trimmed text (empty when null or missing),
// and as a Boolean (false when null or missing).
QString Text(const TDataSet* data, const QString& jmeno);
bool Priznak(const TDataSet* data, const QString& jmeno);

// The currency of a means of payment (TPRPEN), empty for none.
QString MenaPlatidla(TKSQLConnection& session, const QString& idPrpen);

// What a row's quick view says of its product: code, number and maker's
// name (blank without a maker).
struct TKProduktRadku {
    QString Kod;
    QString Cislo;
    QString Vyrobce;
};
TKProduktRadku ProduktRadku(TKSQLConnection& session, const QString& idProdu);
// The serial number of an item (TPREDM), empty for none.
QString SerioveCisloPredmetu(TKSQLConnection& session, const QString& idPredm);
// The name of whoever carries out the item row (ID_REALIZATOR_DOKOW of
// TDOKOW), empty for none.
QString RealizatorRadku(TKSQLConnection& session, const QString& idDokov);
// Whether the delivery note's commission is already fixed.
bool ProvizeStanovena(TKSQLConnection& session, const QString& idDolis);
// Whether the order's contract is finished.
bool SmlouvaUkoncena(TKSQLConnection& session, const QString& idSmlou);
// Whether the row has component rows under it.
bool MaKomponenty(TKSQLConnection& session, const QString& idDokov);
// The condition that finds an item in a content list.
QString PodminkaPolozky(const QString& idDokov);
// The row's recorded history, empty when none.
bool MaHistorii(TKSQLConnection& session, const QString& idDokov);
QString TextHistorie(TKSQLConnection& session, const QString& idDokov);
// The customer's own code of the product, empty when none.
QString KodProduktuOdberatele(TKSQLConnection& session, const QString& idPartnera, const QString& idProdu);
// What the order row editor shows of a row's product, in one round trip
// (Dokov_Udaje_Produktu): the prices and the customer's code when asked,
// the balance in a store when one is given, the row's recommendation code
// when a row and its header are given, whether a saved row (IdRadku) has
// components, the further units when asked. Nothing asked, nothing is sent.
struct TKDotazProduktuDokov {
    QString IdProdu;
    QString IdPartnera;
    bool Nakup = false; // the partner's price is a supplier's purchase price
    QDateTime DatVzniku;
    QDateTime Okamzik;
    QString IdSkladu;
    QString IdDokov;
    QString IdHlavicky;
    QString IdRadku;
    bool SCenami = false;
    bool SJednotkami = false;
};
struct TKUdajeProduktuDokov {
    Currency CenaPartnera;
    QString MenaPartnera;
    Currency ZaklCena;
    QString KodOdberatele;
    double Zustatek = 0;
    std::optional<QString> Doporuceni; // the code, when asked
    std::optional<bool> MaKomponenty;  // when asked
    QStringList Jednotky;
};
TKUdajeProduktuDokov UdajeProduktuDokov(TKSQLConnection& session, const TKDotazProduktuDokov& dotaz);
// Whether the user may approve the production of the order's rows.
bool SmiSchvalitVyrobu(TKSQLConnection& session, const QString& idObjednavky);
// The product of a row with its object, selected by :PAR_ID, and the
// version of its rows (VERZE_PRODU, TKWQueryProdukt::SqlVerze).
QString SqlProduktu();
// The number of rows of a document.
int PocetRadkuDokladu(TKSQLConnection& session, const QString& idDokla);

// The margin of an order row's sale price, as the server judges it.
struct TKMarze {
    bool Dostatecna = true;
    QString Info;
};
TKMarze JeMarzeOK(TKSQLConnection& session, const QString& idDokov, const QString& idProdu, Currency cena);

// The quantity as a piece count: halves go to the even neighbour. The
// rounding warns only beyond a hundredth.
// The amount of the currency in the home currency at the rate of the moment
// (the rate valid that day, "D"); the amount itself in the home currency or
// none. A currency without a rate is refused in Czech.
double NaDomaciMenu(TKSQLConnection& session, double castka, const QString& mena, const QDateTime& okamzik);

double CeleMnozstvi(double mnozstvi);
bool MnozstviNeniCele(double mnozstvi);

} // namespace KRadkyDokladu
