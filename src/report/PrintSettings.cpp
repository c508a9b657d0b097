#include "report/PrintSettings.h"

#include "report/PaperSizes.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>

void TPrintSettings::Apply(QPagedPaintDevice& device) const
{
    device.setPageLayout(QPageLayout(PageSizeOfPaper(Paper),
        Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
        QPageLayout::Millimeter));
}

void TPrintSettings::Apply(QPrinter& printer) const
{
    if (!PrinterFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrinterFile);
    } else if (!PrinterName.isEmpty()) {
        printer.setPrinterName(PrinterName);
    }
    Apply(static_cast<QPagedPaintDevice&>(printer));
    printer.setCopyCount(Copies);
    printer.setDuplex(Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setColorMode(Colour ? QPrinter::Color : QPrinter::GrayScale);
}
