#pragma once

#include "kernel/KernelTypes.h"
#include "report/PrintSettings.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QObject;
class QPagedPaintDevice;
class TDataSet;
class TSQLQuovaConnection;

// How a Print_view ended: its pages, and the outcome (0 printed, shown or
// written; -1 cancelled). Callers add one to the outcome and take 1 as done.
struct TPrintViewResult {
    int32_t Pages = 0;
    int32_t Outcome = 0;
};

// A print the preview shows: Render draws every page on the device it is
// given and answers their number; Print sends it to the printer of the
// settings (the preview's print button), PrintToPdf writes it to the PDF
// file named (its button "Do PDF..."). They tell a failure to the user
// themselves (Render then answers 0, the others false) and never raise.
struct TPrintPreviewJob {
    QString Caption;
    QObject* Window = nullptr;
    int X = -1;
    int Y = -1;
    std::function<int(QPagedPaintDevice&)> Render;
    std::function<bool()> Print;
    std::function<bool(const QString& file)> PrintToPdf;
};

// The state of the presentation layer in this process: the print settings,
// the direction and preview kind of the next print, the print language, the
// connection prints read from, and the windows the windowed programs hook
// in (the preview, the print options, the beep). Kept in the application
// context; without hooks, prints to the screen are refused and the options
// are taken as they stand, as an unattended program needs.
class TPresentation {
public:
    // The current application context's state, made on first use.
    static TPresentation& Current();

    TPrintSettings& Settings() { return FSettings; }
    TPrintDirection Direction() const { return FDirection; }
    void SetDirection(TPrintDirection value) { FDirection = value; }
    int PreviewType() const { return FPreviewType; }
    QObject* PreviewWindow() const { return FPreviewWindow; }
    void SetPreview(int type, QObject* window);
    // The label of a sheet the next label print starts at (0-based column
    // and row); the print takes it and it is the first label again afterwards.
    QPoint FirstLabel() const { return FFirstLabel; }
    void SetFirstLabel(QPoint value) { FFirstLabel = value; }
    // 0 Czech, 1 English, 2 German: the language of the print's own words.
    int Language() const { return FLanguage; }
    void SetLanguage(int value) { FLanguage = value; }
    // The connection of prints without a dataset of their own; none: the session's.
    TSQLQuovaConnection* Connection() const;
    void SetConnection(TSQLQuovaConnection* value) { FConnection = value; }
    // The PDF of the file road; empty: a new file in the user's private print folder.
    QString PdfFile() const { return FPdfFile; }
    void SetPdfFile(const QString& value) { FPdfFile = value; }
    // The file the last print to a file, or to a PDF printer, wrote.
    QString LastFile() const { return FLastFile; }
    void SetLastFile(const QString& value) { FLastFile = value; }
    // The Czech message of the last failed call.
    QString LastError() const { return FLastError; }
    // Tells the user the message of a failed call and keeps it.
    void Fail(const QString& message);
    // The folder of the user's prints (0700), made when missing.
    static QString PrivateFolder();

    // The windows of the windowed programs: the preview (true when it was
    // seen or printed), the print options (true when confirmed) and the beep.
    std::function<bool(TPrintPreviewJob& job)> OnPreview;
    std::function<bool(TPrintSettings& settings, QObject* window)> OnPrintOptions;
    // The system's printer and page set-up dialogs over the settings (true
    // when confirmed; the settings then hold the choice).
    std::function<bool(TPrintSettings& settings, QObject* window)> OnPrinterDialog;
    std::function<bool(TPrintSettings& settings, QObject* window)> OnPageSetup;
    std::function<void()> OnSignalize;
    // Asked for every stored report before it prints (its filter
    // parameters, its definition): true to go on (the values sent); a
    // changed definition is told back.
    std::function<bool(const QString& idDefPr, bool show, bool& definitionChanged)> OnReportParameters;
    // Set around one Print_opt by a caller that presets and checks the
    // options (the envelope print): called with the settings before the
    // options show, and after they were confirmed, when it may mend them.
    std::function<void(TPrintSettings& settings)> OnOptionsPreset;
    std::function<void(TPrintSettings& settings)> OnOptionsConfirmed;

private:
    TPrintSettings FSettings;
    TPrintDirection FDirection = TPrintDirection::Screen;
    int FPreviewType = 2;
    QPoint FFirstLabel;
    QObject* FPreviewWindow = nullptr;
    int FLanguage = 0;
    TSQLQuovaConnection* FConnection = nullptr;
    QString FPdfFile;
    QString FLastFile;
    QString FLastError;
};

// The calls of the presentation layer, with the platform's names and
// arguments; true means success.

// Prints, previews or writes the view (a text, or "* name" of a stored one)
// over the dataset's rows (null: the view's own query, or none) as
// Set_printer directs. x and y place the preview window (-1: the default).
bool Print_view(const QString& view, TDataSet* data, int x, int y, TPrintViewResult& result);
// The print options ("Parametry tisku") for the window; true when confirmed.
bool Print_opt(QObject* window);
// The printer of the prints, chosen in the system's printer dialog over the
// window; false when cancelled or when no dialog is hooked in.
bool Printer_dialog(QObject* window);
// The paper, orientation and margins of the prints, chosen in the page
// set-up dialog over the window; false when cancelled or not hooked in.
bool Page_setup(QObject* window);
// Prepares the next print: copies and the direction (0 printer, 1 screen,
// 2 file). The first, second, fourth, sixth and seventh arguments are the
// callers' fixed values (0, 9999999, 9999, 0, 999) and change nothing here.
void Set_printer(int first, int second, int copies, int fourth, int direction, int sixth, int seventh);
// Makes the named printer current with these settings (paper as the system
// numbers it, orientation 1 or 2); false when there is no such printer.
bool Printer_select(const QString& name, const QString& port, int orientation, int paperSize, int source,
    int quality, int duplex, int colour, int trueTypeOption);
// The kind of preview (2: a window over the given one) of the next prints.
void Set_preview_type(int type, QObject* window);
// The next label print starts at this label of the sheet (0-based column
// and row).
void Set_first_label(int column, int row);
// The margins of the prints in millimetres from the printer's printable
// area; a null pointer skips its margin.
void Get_print_margins(int* left, int* right, int* top, int* bottom);
// Sets the margins of the prints (millimetres from the printable area).
void Print_margins(int left, int right, int top, int bottom);
// The language of the print engine: 0 Czech, 1 English, 2 German.
bool Select_language(cdp_t cdp, int language);
// The platform's beep.
void Signalize();
// Writes the rows of the dataset (the cursor, of the category the callers
// pass as 27) to the file: 0 the system's typed ".tdt", 1 text in columns,
// 2 semicolon CSV, 3 dBase IV, 4 FoxPro 2. Flag 4 writes the two dBase
// formats' text in the DOS code page 852, otherwise in Windows 1250.
bool Data_export(TDataSet* data, int category, const QString& path, int format, int flags);
