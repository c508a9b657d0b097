#pragma once

#include <QMarginsF>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

// Where a print goes (the direction of Set_printer).
enum class TPrintDirection { Printer = 0, Screen = 1, File = 2 };

// What the print settings hold between prints: the printer, its paper as the
// system numbers it, the orientation (1 portrait, 2 landscape), copies,
// duplex and colour, and the file of the file roads.
struct TPrintSettings {
    QString PrinterName;   // empty: the system's default printer
    QString PrinterFile;   // a printer that writes a PDF file (no physical printer)
    // The printer is a PDF file: PrinterFile, or when that is empty a new
    // file in the user's print folder.
    bool Pdf = false;
    int Paper = 9;
    int Orientation = 1;
    int Copies = 1;
    bool Duplex = false;
    bool Colour = true;
    // The margins of the prints in millimetres, measured from the printable
    // area of the printer (a PDF's is the whole paper).
    double MarginLeft = 15;
    double MarginTop = 15;
    double MarginRight = 15;
    double MarginBottom = 15;

    // Whether the printer road writes a PDF file: chosen so, or a file
    // named, or the system has no printer at all.
    bool PrintsToPdf() const;

    // Paper, orientation and the margins onto a device whose printable area
    // starts at the whole paper.
    void Apply(QPagedPaintDevice& device) const;
    // The same, and the printer, copies, duplex and colour onto a printer;
    // the margins start at the printer's printable area.
    void Apply(QPrinter& printer) const;
    // What a printer dialog chose: the printer, paper, orientation, copies,
    // duplex, colour and the margins beyond the printable area.
    void Read(const QPrinter& printer);

private:
    void ApplyLayout(QPagedPaintDevice& device, const QMarginsF& unprintable) const;
};
