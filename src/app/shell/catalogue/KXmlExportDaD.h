#pragma once

#include <QString>

class QIODevice;
class TDataSet;

// A data-access definition (DaD): how rows become an XML document. It is
// an object of the branch (category 4) whose text is one element,
//   <DaD koren="Kontakty" radek="Kontakt" zdroj="TKONTAKT"/>
// the document's root element, the element of each row, and the table or
// query whose rows the DaD takes when the export is given none.
struct TDadDefinice {
    QString Koren;
    QString Radek;
    QString Zdroj;
};

// The DaD of its stored text; raises Exception (in Czech) when the text is
// no DaD or its element names are no XML names.
TDadDefinice RozlozDaD(const QString& nazev, const QString& text);

// Writes the dataset's rows, from the first, as the DaD's document: each
// column an element named after the column holding its text; a null value
// leaves its element out.
void ZapisXmlDaD(const TDadDefinice& dad, TDataSet& data, QIODevice& vystup);

// Whether the written file reads back as a whole XML document whose root
// is the DaD's root.
bool OverXmlDaD(const TDadDefinice& dad, const QString& soubor);
