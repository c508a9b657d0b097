#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class TDataSet;

// A fixed element of a structured DaD: its name, the attributes it always
// has, and the table or query (Zdroj) whose columns become its further
// attributes, named after the columns: of the first row only, or one
// element per row (Radky). An element with a source but no row is left out.
struct TDadPrvek {
    QString Nazev;
    std::vector<std::pair<QString, QString>> Atributy;
    QString Zdroj;
    bool Radky = false;
    std::vector<TDadPrvek> Prvky;
};

// A data-access definition (DaD): how rows become an XML document. It is
// an object of the branch (category 4) whose text is one element,
//   <DaD koren="Kontakty" radek="Kontakt" zdroj="TKONTAKT"/>
// the document's root element, the element of each row, and the table or
// query whose rows the DaD takes when the export is given none. A DaD with
// Prvek children is structured instead: the root with the DaD's other
// attributes, then the fixed elements, nested as written,
//   <DaD koren="Pisemnost"><Prvek nazev="Veta" zdroj="V_VETA" radky="ano"/></DaD>
struct TDadDefinice {
    QString Koren;
    QString Radek;
    QString Zdroj;
    std::vector<std::pair<QString, QString>> Atributy;
    std::vector<TDadPrvek> Prvky;

    bool JeStrukturovana() const { return !Prvky.empty(); }
};

// Opens the rows of a structured DaD's source.
using TOtevriZdrojDaD = std::function<std::unique_ptr<TDataSet>(const QString& zdroj)>;

// The DaD of its stored text; raises Exception (in Czech) when the text is
// no DaD or its element names are no XML names.
TDadDefinice RozlozDaD(const QString& nazev, const QString& text);

// Writes the dataset's rows, from the first, as the DaD's document: each
// column an element named after the column holding its text; a null value
// leaves its element out.
void ZapisXmlDaD(const TDadDefinice& dad, TDataSet& data, QIODevice& vystup);

// Writes a structured DaD's document, each source opened once.
void ZapisXmlDaD(const TDadDefinice& dad, const TOtevriZdrojDaD& otevri, QIODevice& vystup);

// Whether the written file reads back as a whole XML document whose root
// is the DaD's root.
bool OverXmlDaD(const TDadDefinice& dad, const QString& soubor);
