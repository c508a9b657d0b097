#pragma once

#include "common/PdfText.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "visual/grid/IMrizkaTisku.h"

#include <QProcess>
#include <QWidget>

// A grid as the listing print and the labels see it: the dataset, the
// columns and the selected objects the test gives.
class TTestovaMrizka : public IMrizkaTisku {
public:
    TDataSet* DataSetTisku() const override { return Data; }
    QList<TSloupecMrizky> SloupceTisku() const override { return Sloupce; }
    void VlozVybraneObjekty(TKDatObjList& seznam) const override
    {
        for (int i = 0; i < Vybrane.Count(); ++i)
            seznam.PridejObjekt(*Vybrane.Objekt(i), false);
    }
    QWidget* OknoMrizky() override { return &Okno; }

    TDataSet* Data = nullptr;
    QList<TSloupecMrizky> Sloupce;
    TKDatObjList Vybrane;
    QWidget Okno;
};

