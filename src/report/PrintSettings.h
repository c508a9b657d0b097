#pragma once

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
    int Paper = 9;
    int Orientation = 1;
    int Copies = 1;
    bool Duplex = false;
    bool Colour = true;

    // Paper, orientation and 15 mm margins onto a device.
    void Apply(QPagedPaintDevice& device) const;
    // The same, and the printer, copies, duplex and colour onto a printer.
    void Apply(QPrinter& printer) const;
};
