#include "report/PrintSettings.h"

#include "report/PaperSizes.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>

void TPrintSettings::Apply(QPagedPaintDevice& device) const
{
    ApplyLayout(device, QMarginsF());
}

void TPrintSettings::ApplyLayout(QPagedPaintDevice& device, const QMarginsF& unprintable) const
{
    const QMarginsF margins(MarginLeft, MarginTop, MarginRight, MarginBottom);
    device.setPageLayout(QPageLayout(PageSizeOfPaper(Paper),
        Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, margins + unprintable,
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
    ApplyLayout(printer, printer.pageLayout().minimumMargins());
    printer.setCopyCount(Copies);
    printer.setDuplex(Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setColorMode(Colour ? QPrinter::Color : QPrinter::GrayScale);
}
