#pragma once

#include <QPoint>
#include <QString>

// Where the address goes on an envelope or on one label of a sheet, and the
// small print views the viewers hand the report engine for them.

// A kind of label sheet: its name (columns "X" rows), where the address
// field of the first label lies on the paper (millimetres from the edge),
// the field's size (view units) and the sheet's LABEL line.
struct TDruhStitku {
    const char16_t* Druh;
    int Vlevo;
    int Nahore;
    int Sirka;
    int Vyska;
    const char16_t* RadekLabel;

    int Sloupcu() const;
    int Radku() const;
};

// The kind of the name; null for a kind the system does not print.
const TDruhStitku* NajdiDruhStitku(const QString& druh);

// What the print layer knows of the page, in millimetres: where the
// printer's printable area starts (the physical offsets) and the print
// margins from there.
struct TOkrajeTisku {
    int OffsetVlevo = 0;
    int OffsetNahore = 0;
    int OkrajVlevo = 0;
    int OkrajNahore = 0;

    // The printable origin measured from the paper's edge.
    int PocatekVlevo() const { return OffsetVlevo + OkrajVlevo; }
    int PocatekNahore() const { return OffsetNahore + OkrajNahore; }
};

// The address field of a label in view units from the print's origin.
struct TPoleStitku {
    int Vlevo = 0;
    int Nahore = 0;
    int Sirka = 0;
    int Vyska = 0;
};

// The field of the kind on a page of those margins: cut to the printable
// area, then moved by the print margins unless there are none.
TPoleStitku SpocitejPoleStitku(const TDruhStitku& druh, const TOkrajeTisku& okraje);

// The label after n labels printed from the column and row (1-based) of a
// sheet of the kind, wrapping to the sheet's first label.
QPoint DalsiStitek(const TDruhStitku& druh, QPoint sloupecRadek, int vytisteno);

// What the envelope prints in the sender's corner.
enum class TOdesilatelObalky { Nic = 0, Adresa = 1, Logo = 2 };

// The envelope's view over the query: the addressee at the place (mm from
// the paper's edge), the sender from the printable corner of the paper.
QString NavrhObalky(const QString& dotaz, QPoint adresa, TOdesilatelObalky odesilatel, const TOkrajeTisku& okraje);

// The view of one address label of the kind, its field as computed.
QString NavrhStitku(const TDruhStitku& druh, const TPoleStitku& pole);
