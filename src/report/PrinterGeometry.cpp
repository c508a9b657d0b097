/*
 * Turns the current print settings into the numbers the print layer works with, and converts
 * between printer dots, millimetres and view units. The geometry is filled only after a valid
 * printer has been found, so on false the caller's structure keeps its former values.
 */
#include "report/PrinterGeometry.h"

#include "report/Presentation.h"

#include <QPrinter>
#include <cmath>

int TPrinterGeometry::DotsToMm(int dots, int dpi)
{
    if (dpi <= 0)
        return 0;
    // A multiply-divide rounded to the nearest whole number, halves away from zero.
    const qint64 numerator = qint64(dots) * 254;
    const qint64 denominator = qint64(dpi) * 10;
    // The division truncates, so half the divisor is added first: 120 dots at 600 dpi make (30480
    // + 3000) / 6000 = 5.
    const qint64 half = denominator / 2;
    return int(numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator);
}

bool GetPrinterGeometry(TPrinterGeometry& geometry)
{
    const TPrintSettings& settings = TPresentation::Current().Settings();
    QPrinter printer(QPrinter::HighResolution);
    settings.Apply(printer);
    if (!printer.isValid())
        return false;
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QMarginsF unprintable = printer.pageLayout().minimumMargins();
    geometry.DpiX = printer.logicalDpiX();
    geometry.DpiY = printer.logicalDpiY();
    geometry.OffsetX = int(std::lround(unprintable.left() / 25.4 * geometry.DpiX));
    geometry.OffsetY = int(std::lround(unprintable.top() / 25.4 * geometry.DpiY));
    geometry.Paper = paper.size();
    return true;
}

int MmToViewUnits(double mm)
{
    return int(std::lround(mm / 10 / 2.54 * 96));
}
