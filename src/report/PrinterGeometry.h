#pragma once

#include <QSize>

// What the print layer knows of the current printer's device: its
// resolution (dots per inch), where its printable area starts on the paper
// and the paper's size, in the printer's dots. A printer that writes PDF
// prints the whole paper.
struct TPrinterGeometry {
    int DpiX = 0;
    int DpiY = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    QSize Paper;

    // Dots across and down in whole millimetres, rounded as the print
    // layer's callers always did: dots × 254 / (dpi × 10).
    int MmX(int dots) const { return DotsToMm(dots, DpiX); }
    int MmY(int dots) const { return DotsToMm(dots, DpiY); }
    static int DotsToMm(int dots, int dpi);
};

// The device of the current print settings' printer; false when there is
// no printer to print on.
bool GetPrinterGeometry(TPrinterGeometry& geometry);

// Millimetres in the view language's units (1/96 inch), rounded.
int MmToViewUnits(double mm);
