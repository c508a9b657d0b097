#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The external supplier list of a purchase price list, without a window:
// the names of its objects (all made from the list's code K, letters only),
// the columns its table starts with, and the statements that make, show
// and drop it. Every name goes into a statement quoted, and only after the
// code passed JeKodCeniku.
namespace KCenikNakExterni {

bool JeKodCeniku(const QString& kod);
// "TCICEN_" + K, "CICEN_" + K + "_Import", the conversion objects
// "CICEN_" + K + "_Kod_C2K" / "_Kod_K2C"; empty for a code that is no code.
QString NazevTabulky(const QString& kod);
QString NazevPopisu(const QString& kod);
QString NazevC2K(const QString& kod);
QString NazevK2C(const QString& kod);

struct TSloupec {
    QString Nazev;
    QString Typ;
};
// The eight columns every external list's table starts with; the first two
// may get another CHAR length, the others stay as they are.
const std::vector<TSloupec>& PevneSloupce();
QStringList Nazvy(const std::vector<TSloupec>& sloupce);

// Drops the table of that name with its rows and makes it anew with the
// columns, its key and indexes. Tables keep no folder on this server (the
// table of tables is a view of the catalogue), so the table is not filed.
QString SqlZalozTabulku(const QString& kod, const std::vector<TSloupec>& sloupce);
// The new table's row security, which every table of the branch keeps.
TKDotaz DotazChranTabulku(const QString& kod);
// The description object, its text with folder (bound as Definice), and
// the query of the text read back (a text of any length).
QString SqlZalozPopis(const QString& kod);
QString SqlUlozPopis(const QString& kod);
TKDotaz DotazPopis(const QString& kod);
// The table, both conversions and the description.
QString SqlZrusDefinici(const QString& kod);

// A conversion object: made empty when missing and filed, its text
// (bound as Definice, compiled by the server on the UPDATE) and the query
// of the stored text. The name is one of NazevC2K / NazevK2C.
QString SqlZalozKonverzi(const QString& kod, const QString& nazev);
TKDotaz PrikazUlozKonverzi(const QString& kod, const QString& nazev, const QString& text);
TKDotaz DotazKonverze(const QString& kod, const QString& nazev);
// The list keeps neither code nor path once its definition is gone.
TKDotaz PrikazVymazKod(qint64 idCeniku);

// The list's external code, path and date from which its prices hold
// (a text, a text and a timestamp), and writing them; a code that is
// neither empty nor a code is refused.
TKDotaz DotazUdaj(qint64 idCeniku, const char* sloupec);
TKDotaz PrikazUlozUdaje(qint64 idCeniku, const QString& kod, const QString& cesta, const QDateTime& od);
// The purchase price list of an external list's code (0 when none).
TKDotaz DotazCenikSKodem(const QString& kod);
// The system's code of the supplier's one, by the list's conversion.
TKDotaz DotazKodLumra(const QString& kod, const QString& ciziKod);
// The user's default template of the class.
TKDotaz DotazVychoziSablona(qint64 idUzivatele, const QString& kodTridy);
// A product of a row (Create_Produkt): prices in the home currency, none
// for an empty cell; it answers the product's ID.
struct TNovyProdukt {
    qint64 IdSablony = 0;
    QString Nazev;
    QString KodLumra;
    QString KodCizi;
    qint64 IdCeniku = 0;
    std::optional<Currency> CenaNakupni;
    std::optional<Currency> CenaDoporProd;
    std::optional<Currency> CenaProdejni;
    QString MerJed;
    std::optional<double> Baleni;
    std::optional<double> MinOdber;
};
TKDotaz DotazVytvorProdukt(const TNovyProdukt& produkt);

// The price routine: the user's own U_ twin when the branch has it.
QString SqlRefrCeny(bool vlastni);

// The list's rows with the product of the supplier's code (ID_PRODU), its
// item in this list (ID_CNNOB) and its net price there.
QString SqlRadky(const QString& kod, qint64 idCeniku, qint64 idDodavatele);

// The five row filters of the frame, by their position.
extern const QStringList NazvyFiltru;
QString Filtr(int index);

// The conversion functions' texts as a new list gets them: each returns
// the code unchanged.
QString VychoziC2K(const QString& kod);
QString VychoziK2C(const QString& kod);

} // namespace KCenikNakExterni
