/*
 * Carries the print settings to a Qt paint device or printer and back again. On the way out a
 * printer's minimum margins are added to the stored ones, and on the way back Read subtracts them,
 * so a round trip through a printer dialog does not make the margins grow.
 */
#include "report/PrintSettings.h"

#include "report/PaperSizes.h"

#include <QPageLayout>
#include <algorithm>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>

void TPrintSettings::Apply(QPagedPaintDevice& device) const
{
    ApplyLayout(device, QMarginsF());
}

void TPrintSettings::ApplyLayout(QPagedPaintDevice& device, const QMarginsF& unprintable) const
{
    const QMarginsF margins(MarginLeft, MarginTop, MarginRight, MarginBottom);
    // A left margin of 15 on a printer that cannot print the outer 4 mm is set as 19 from the
    // paper's edge. An Orientation other than 2 gives portrait.
    device.setPageLayout(QPageLayout(PageSizeOfPaper(Paper),
        Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, margins + unprintable,
        QPageLayout::Millimeter));
}

bool TPrintSettings::PrintsToPdf() const
{
    return Pdf || !PrinterFile.isEmpty() || QPrinterInfo::availablePrinterNames().isEmpty();
}

void TPrintSettings::Apply(QPrinter& printer) const
{
    if (PrintsToPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrinterFile);
    } else if (!PrinterName.isEmpty()) {
        printer.setPrinterName(PrinterName);
    }
    // Paper, orientation and millimetres go on first, because the minimum margins read for the
    // second pass depend on them.
    Apply(static_cast<QPagedPaintDevice&>(printer));
    ApplyLayout(printer, printer.pageLayout().minimumMargins());
    printer.setCopyCount(Copies);
    printer.setDuplex(Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setColorMode(Colour ? QPrinter::Color : QPrinter::GrayScale);
}

void TPrintSettings::Read(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        PrinterName = printer.printerName();
        // A file name left here would make PrintsToPdf answer true for a real printer.
        PrinterFile.clear();
        Pdf = false;
    } else {
        PrinterFile = printer.outputFileName();
        Pdf = true;
    }
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    Paper = PaperOfPageSize(layout.pageSize());
    Orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    Copies = std::max(1, printer.copyCount());
    Duplex = printer.duplex() != QPrinter::DuplexNone;
    Colour = printer.colorMode() == QPrinter::Color;
    // Both sides are in millimetres after setUnits: 19 less 4 gives 15 again, and a margin inside
    // the unprintable edge becomes 0.
    const QMarginsF margins = layout.margins() - layout.minimumMargins();
    MarginLeft = std::max(0.0, margins.left());
    MarginTop = std::max(0.0, margins.top());
    MarginRight = std::max(0.0, margins.right());
    MarginBottom = std::max(0.0, margins.bottom());
}
