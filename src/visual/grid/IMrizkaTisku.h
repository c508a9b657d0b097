#pragma once

#include <QList>
#include <QString>

class QWidget;
class TDataSet;
class TField;
class TKDatObjList;

// A column as a grid shows it: its caption, its width on screen in pixels
// and the field it is bound to.
struct TSloupecMrizky {
    QString Titulek;
    int Sirka = 0;
    TField* Pole = nullptr;
};

// What the listing print, the address labels and the export ask of a list
// grid; every list grid of the system answers it.
class IMrizkaTisku {
public:
    virtual ~IMrizkaTisku() = default;
    virtual TDataSet* DataSetTisku() const = 0;
    // The visible columns bound to a field, left to right as shown.
    virtual QList<TSloupecMrizky> SloupceTisku() const = 0;
    // The objects of the selected rows, or the current one, into the list.
    virtual void VlozVybraneObjekty(TKDatObjList& seznam) const = 0;
    // The grid as a widget: its form owns the print windows.
    virtual QWidget* OknoMrizky() = 0;
};
