#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// What the row operations of the rows frame decide without a window: the
// numbers the user types, the texts of their questions and the choices of
// the row's product against the object basket.

// A typed quantity: decimal comma or point, blanks around it; nothing for
// a text that is no number (any number, negative ones too, is a number).
std::optional<double> CtiMnozstvi(const QString& text);
// A typed number of copies: a whole number after trimming.
std::optional<int> CtiPocetKopii(const QString& text);

// The quantity split off a row of the quantity: the entered one, or with
// ponechat (Ctrl held) what stays above the entered quantity.
double OddelovaneMnozstvi(double zadane, double mnozRadku, bool ponechat);

// Above this many copies the clone asks first.
constexpr int MaxKopiiBezDotazu = 20;
QString DotazKlonovani(int pocet, const QString& nazevRadku);

// A quantity as the basket's choices show it: fixed, two decimals.
QString TextMnozstvi(double mnozstvi);

// The choice box offered when the basket already holds the row's product:
// its items ("text|letter"), Shift giving the two that ask for a number.
QStringList VolbySchranky(bool shift, double mnozRadku, double mnozSchranky);
// The choice when the basket lacks the product: B asks a number, A not.
QChar VolbaBezProduktu(bool shift);
// Whether the choice asks for a quantity (B, Q, R).
bool VolbaChceMnozstvi(QChar volba);

// What a choice does to the basket: add, change the quantity, remove or
// nothing, with the basket's new quantity of the product.
struct TZmenaSchranky {
    enum TDruh { Nic, Pridat, Zmenit, Odebrat } Druh = Nic;
    double Mnozstvi = 0;
};
TZmenaSchranky ZmenaSchranky(QChar volba, double mnozRadku, double mnozSchranky, double zadane);

// The counter-order row of a row: in a supplier order its parent row, in
// a customer order the first "NS" row under it (the statement, row bound
// as IdDokov).
extern const QString SqlProtiRadekZakaznika;
// Whether a customer-order row already has its "NS" row.
extern const QString SqlMaProtiRadek;

// The number of free rows (rows of the product without an item) of a
// delivery note or an order of a supplier or a customer, binding
// IdDokladu and IdProdu; empty for another class.
QString SqlPocetVolnychRadku(const QString& kodTridy);
// Whose rows get items: made here for a received delivery note and a
// supplier order, from stock for a dispatch note and a customer order.
bool JeTridaPredmetu(const QString& kodTridy, bool zeSkladu);
// The free rows themselves (ID_DOKOV) in the rows' order, the same binding.
QString SqlVolneRadky(const QString& kodTridy);
// The search filter of items of the product on no open row ("N", "O") of
// the purpose in any document; the product's id as digits, the purpose a
// quoted literal.
QString PodminkaVolnychPredmetu(const QString& idProdu, const QString& ucel);

// The texts of the row operations' messages.
namespace OperaceRadkuText {
extern const QString NeniCislo;           // the clone's "not a whole number"
extern const QString BezProduktu;         // Ctrl+K on a row without a product
extern const QString ZadneProdukty;       // the basket holds no products
extern const QString MimoObjednavky;     // counter rows outside the two orders
extern const QString BezProtiRadku;
extern const QString OdpojujeAdministrator;
extern const QString OdpojeniMimoDodavatele;
extern const QString DotazOdpojeni;
extern const QString DotazOdpojeniPredmetu;
extern const QString NeznamyDoklad;
extern const QString ZadneVolneRadky;
extern const QString ViceNezVolnych;
QString DotazZeSchranky(int pocet);
// Attaching items from stock.
extern const QString PopisVolnychPredmetu;
extern const QString NicNevybrano;
QString VycerpaneRadky(int poradiPredmetu);
// Production consumption of a row: refused outside "VS", its question and
// what the server did.
QString NeniVyrobaNaSklad(const QString& nazevRadku);
QString DotazSpotreby(const QString& nazevRadku);
QString VysledekSpotreby(int doplneno, int smazano, int zmeneno);
// The subtree reset: its refusals, the choice box's text and items ("U"
// only the purposes, "P" rebuilt) and what the server did.
extern const QString ResetBezProduktu;
extern const QString ResetMimoStrom;
extern const QString ResetBezVetveni;
QString TextVolbyResetu(const QString& nazevRadku);
QStringList VolbyResetu();
QString VysledekResetu(bool pouzeUcel, int zmeneno, int doplneno, int smazano);
QString NeplatneCislo(const QString& text);
} // namespace OperaceRadkuText

// The pairing of an order row with a counter-order row, by the class of
// the row's order: a customer order's row is bought in a supplier order
// ("NS" rows not yet linked), a supplier order's row is sold in a customer
// order ("EF", "ER" rows not yet bought). Empty ProtiTrida for other classes.
struct TParovaniProtiObj {
    QString ProtiTrida;
    QString PopisAktera;
    QString Ucel1;
    QString Ucel2;
    QStringList UcelyNovehoRadku; // the purpose combo's items
    bool ProtiDodavateli() const { return ProtiTrida == QLatin1String("OBDMSMBD"); }
};
TParovaniProtiObj DejParovaniProtiObj(const QString& kodTridy);
// The counter rows a row may be linked with (IdHlava the counter order,
// Ucel1 and Ucel2 the purposes).
QString SqlRadkyProtiObjednavky(bool protiDodavateli);

// The row operations' statements, every value bound.
namespace OperaceRadkuSql {
extern const QString PravoCinnosti;       // IdObjct, Trida, Kod
extern const QString Klonuj;              // IdDokov, Pocet
extern const QString Odpoj;               // IdDokov
extern const QString DruhStitkuKontaktu;  // IdProdu, IdPartner
extern const QString DruhStitkuProduktu;  // IdProdu
extern const QString KalkNaklad;          // IdDokov
extern const QString PrimDodavatel;       // IdDokov
extern const QString CenaRadku;           // IdDokov
extern const QString MenaSmlouvy;         // IdSmlou
extern const QString CenaVMene;           // Cena, Z, Na at the creation of IdObjct
extern const QString NovyRadekDodavatele; // IdDokov, IdObj, Cena, Mena
extern const QString NovyRadekZakaznika;  // ... and Ucel
extern const QString Propoj;              // Nakup, Prodej
extern const QString TypZaruky;           // IdProdu
extern const QString PocetPodradku;       // IdObj, IdDokov: rows directly under the row
} // namespace OperaceRadkuSql
