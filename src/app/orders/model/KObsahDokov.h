#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

class TKSQLConnection;

// The four row filters of the rows frame, in the order they join.
enum class TFiltrObsahu : int { Doporuceni = 0, Ucel = 1, SkrytZrusene = 2, PouzeNonDL = 3 };

// The set conditions of the four filters and what they make: the rows
// query's filter text and the description under the grid. A row's value
// enters a condition only as a quoted literal.
class TKFiltryObsahu {
public:
    // Toggles the filter by the field name of the rows query; the current
    // row's value and display text give the recommendation and purpose
    // filters their value. An unknown name changes nothing.
    void Prepni(const QString& pole, const QString& hodnota = {}, const QString& zobrazeni = {});
    void Zrus();
    bool JeNastaven(TFiltrObsahu filtr) const { return !FPodminky[int(filtr)].isEmpty(); }
    bool JeNejaky() const;
    // The conditions joined with " and ".
    QString Filtr() const;
    // The descriptions joined with "  a zároveň  ".
    QString Popis() const;

    static QString Podminka(TFiltrObsahu filtr, const QString& hodnota, bool skrytZrusene);
    static QString PopisFiltru(TFiltrObsahu filtr, const QString& zobrazeni);

private:
    std::array<QString, 4> FPodminky;
    std::array<QString, 4> FPopisy;
};

// What the enabling of the row actions depends on.
struct TStavObsahu {
    bool Otevreno = false;
    bool DruhDokladu = false; // a delivery note ("OBDO..."), else an order
    bool Vystaven = false;
    bool Ukoncena = false;
    bool Prazdny = true;
    bool RezimStromu = false;
    QString StavRadku;  // STAV_OBJED_DOKOV of the current row
    QString UcelRadku;  // UCEL_DODAVKY_DOKOV
    bool MaProdukt = false;
    int DruhObsahu = 0; // rows kind 1-6
};

// The enabled and visible state of the row actions, with the delete
// action's texts.
struct TAkceObsahu {
    bool Vlozit = false;
    bool Upravit = false;
    bool Smazat = false;
    bool SmazatVse = false;
    bool SmazatVseViditelne = false;
    bool GenVyrobSpotrebu = false;
    bool GenVyrobSpotrebuViditelne = false;
    bool ResetPodStrom = false;
    bool ResetPodStromViditelne = false;
    bool Zobrazit = false;
    bool ZeSchranky = false;
    bool PosunViditelne = false;
    QString SmazatTitulek;
    QString SmazatDotaz; // %s: the row's name
};
TAkceObsahu DejAkceObsahu(const TStavObsahu& stav);

// The columns of the rows grid by rows kind and settings.
struct TNastaveniSloupcu {
    int DruhObsahu = 0;
    bool Vystaven = false;
    QString ZpusobBlokaci; // OBPD/ZPUSOB_BLOKACI
    QString UcelHlavicky;  // the document's supply purpose
    bool PrimDodavatel = false;
    bool MnozDoobjednat = false;
    bool KodCizi = false;
    bool NahledViditelny = true;
};
// Whether the column shows; columns the rules do not name always show.
bool JeSloupecViditelny(const QString& sloupec, const TNastaveniSloupcu& n);
const QStringList& SloupceSPravidlem();

// The columns the rows grid shows before the user arranges it, in order;
// the others are hidden until the user shows them.
const QStringList& VychoziSloupce();
// The title of a column the rows query computes (the dictionary names the
// stored ones); empty for the others.
QString TitulekSloupce(const QString& sloupec);

// The row state's colour class: 'N' green (also empty), 'O' blue (also
// 'P'), anything else none; a cancelled row is struck out.
QChar BarvaStavu(const QString& stav);
bool JeZrusenyRadek(const QString& stav);

// The shown document as the rows frame needs it: its class and number,
// the tree allowance, whether an order is finished, and the settings its
// rows' columns depend on.
struct TDokladObsahu {
    QString Id;
    QString KodTridy;
    QString Cislo;
    QChar PovoleniStromu = QLatin1Char('N');
    bool Ukoncena = false;
    QString ZpusobBlokaci; // OBPD/ZPUSOB_BLOKACI
    bool PrimDodavatel = false;
    bool MnozDoobjednat = false;
    bool KodCizi = false;
};
// All of it in one round trip; a document that is missing or that the
// user may not read comes back without an id.
TDokladObsahu NactiDokladObsahu(TKSQLConnection& session, const QString& id);

// The statements of the frame (object ids bound).
namespace ObsahDokovSql {
// What NactiDokladObsahu reads; IdObjct.
extern const QString StavDokladu;
extern const QString DruhyRadky;
extern const QString Rozpis;
extern const QString DoplnUdaje;
extern const QString ProtiObjDodavatel;
extern const QString ProtiObjZakaznik;
extern const QString SerioveCislo;
extern const QString PravoZapisu;
extern const QString PravoCteni;
// The product's stock in the document's warehouse (ZUST_MNOZ, null without a
// stock card) and its quantity decimals (DEC_MNOZ_PRODU); IdProdu, IdSkladu.
extern const QString NaSklade;
// Whether an order is binding (started); IdSmlou.
extern const QString Zavazna;
// The related kinds' filter of a row whose product is not a stock one.
extern const QString BezSkladovychDokladu;
} // namespace ObsahDokovSql

// The grid's price mode (issued supplier orders): only the unit price of a
// row without a delivery note, neither cancelled nor covered, while the
// row may be edited at all.
bool LzeEditovatCenuVGridu(const QString& idDolis, const QString& stav, bool upravitPovoleno);

// The quick view's stock label: what a product that is no stock one or a
// document without a warehouse shows, else the quantity in the product's
// decimals.
QString TextNaSklade(bool skladovy, const QString& idSkladu, double zustatek, int desMist);

// Where the quick view finds a row's counter order: an "EF"/"ER" row is
// bought by the supplier order of its "NS" row, an "NS" row with a parent
// is bought for the parent's customer order. The statement (one value, the
// row bound as IdDokov) and the group's hint; an empty statement for rows
// that have no counter order.
struct THledaniProtiObj {
    QString Sql;
    QString IdRadku;
    QString Napoveda;
};
THledaniProtiObj HledaniProtiObjednavky(const QString& ucel, const QString& idDokov, const QString& idMaster);

// The print titles of the bottom lists: the related kinds and the breakdown
// of the row in the document.
QString TitulekTiskuDruhu(const QString& nazevRadku, const QString& cisloDokladu);
QString TitulekTiskuRozpisu(const QString& nazevRadku, const QString& cisloDokladu);

// The tree's filter of a document: its order or delivery-note column,
// without the cancelled rows.
QString FiltrStromu(const QString& kodTridy, const QString& idDokladu);

// The condition that puts the reopened rows on the row.
QString PodminkaRadku(const QString& idDokov);

struct TRadekPoradi {
    QString IdDokov;
    int Poradi = 0;
};
// Swaps the sequence numbers of two rows in one batch.
QString SqlProhozeniPoradi(const TRadekPoradi& radek, const TRadekPoradi& soused);
// The shown order kept with the same set of numbers: the i-th row shown
// gets the i-th smallest number; rows already in place need no statement.
std::vector<TRadekPoradi> NovePoradi(const std::vector<TRadekPoradi>& zobrazene);
// Writes the new numbers in one transaction after checking the write
// right on the document; a refusal changes nothing. Throws on failure.
void UlozPoradi(TKSQLConnection& session, const QString& idDokladu, const std::vector<TRadekPoradi>& poradi);
extern const QString TextBezPravaPosunu;
// Deletes (or, as the server decides by the document's state, cancels) the
// rows in one server call: on any failure every row stays as it was. The
// ids travel as digits joined by commas (SeznamRadku). Throws on failure.
QString SeznamRadku(const std::vector<QString>& radky);
void SmazRadky(TKSQLConnection& session, const QString& idDokladu, const std::vector<QString>& radky);
// The first document of the class with rows under other rows (the
// pictures of the program show its tree); empty when there is none.
QString PrvniDokladSeStromem(TKSQLConnection& session, const QString& kodTridy);
