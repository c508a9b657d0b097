#pragma once

#include "visual/grid/IMrizkaTisku.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;
class TField;
class TKDatovySlovnik;
class TWbField;

// A field a listing may be grouped by: its name, its label for the user
// and its dictionary entry (null when the dictionary does not know it).
struct TSkupinaTisku {
    QString Pole;
    QString Label;
    const TWbField* WbField = nullptr;
    bool Existuje() const { return !Pole.isEmpty(); }
    // What the group's header prints.
    QString Vyraz() const;
};

// Whether one entry of a sort order may group the listing ("desc" dropped,
// a sub-select turned back into its field); fills skupina when it may.
bool LzeSeskupit(const QString& polozka, TDataSet* data, const TKDatovySlovnik* slovnik, TSkupinaTisku& skupina);
// The group fields D and E that the first two entries of the dataset's
// order offer (both empty when the dataset is not ordered).
void DejSkupinuZTrideni(TDataSet* data, const TKDatovySlovnik* slovnik, TSkupinaTisku& d, TSkupinaTisku& e);

// The PRECISION line of a float or currency field with its line break;
// empty for other fields.
QString DejPresnost(const TField& pole);

// What the listing's view is built from.
struct TZadaniOpisu {
    QList<TSloupecMrizky> Sloupce;
    bool Nasirku = false;
    // Lines of the title; 0 without one.
    int RadkuNadpisu = 0;
    bool Filtr = false;
    TSkupinaTisku D;
    TSkupinaTisku E;
};

struct TOpisMrizky {
    QString Text;
    // The columns no listing can print: "label (field)".
    QStringList Vynechane;
};

// The print view of a listing as its grid shows it: the visible data
// columns with their headings, sums of the summable ones in the group and
// report footers, the stored report header and page footer, the title and
// filter lines; columns beyond the page width are cut or left out.
TOpisMrizky SestavOpisMrizky(const TZadaniOpisu& zadani);

// Ctrl+R: the listing of the grid printed as shown, after the print-choice
// window where stored reports exist for the list's class or the order may
// group it.
void TiskMrizky(IMrizkaTisku& mrizka);
