#pragma once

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

// The text of a PDF as pdftotext lays it out, with the thin and hard
// blanks of grouped numbers as plain ones.
inline QString TextPdf(const QString& soubor)
{
    QProcess proces;
    proces.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        return QStringLiteral("!! pdftotext: ") + QString::fromUtf8(proces.readAllStandardError());
    return QString::fromUtf8(proces.readAllStandardOutput()).replace(QChar(0xA0), u' ').replace(u'\u202F', u' ');
}
