/*
 * Carries out the print calls over one shared TPresentation kept in the application context. The
 * setter calls leave their choices there, and Print_view later reads them to pick a PDF file, a
 * printer or the preview, so they have to come before it. Windows are reached only through hooks
 * that a windowed program fills in. Printing and data export raise Exception inside; the outer
 * calls catch it, pass its message to Fail and answer false.
 */
#include "report/Presentation.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/FileWriteError.h"
#include "platform/UserInteraction.h"
#include "report/DataExport.h"
#include "report/PrintDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

TPresentation& TPresentation::Current()
{
    TAppContext& context = TAppContext::Current();
    if (TPresentation* found = context.Find<TPresentation>())
        return *found;
    return context.Set(std::make_unique<TPresentation>());
}

void TPresentation::SetPreview(int type, QObject* window)
{
    FPreviewType = type;
    FPreviewWindow = window;
}

TSQLQuovaConnection* TPresentation::Connection() const
{
    return FConnection ? FConnection : DejKSQLConnection();
}

void TPresentation::Fail(const QString& message)
{
    // Kept before the box opens, so that code running while it is up can already read the message
    // from LastError.
    FLastError = message;
    TAppContext::Current().UserInteraction().MessageDlg(message, TMsgDlgType::mtError, mbOK);
}

QString TPresentation::PrivateFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/lumravia/tisk");
    // mkpath also succeeds when the folder is already there, so the permissions below are applied
    // on each call and not only to a new folder. The owner's execute right is needed to enter it.
    if (!QDir().mkpath(folder))
        throw Exception(QStringLiteral("Složku tisků %1 nelze vytvořit.").arg(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

namespace {

// A caption of blanks counts as none. The fallback differs by use: a PDF takes the view's name,
// the preview window a general title.
QString Title(const TPrintDocument& document, const QString& otherwise)
{
    const QString caption = document.View().Caption.trimmed();
    return caption.isEmpty() ? otherwise : caption;
}

QString NewPrintFile()
{
    // The milliseconds keep apart the files of prints made within the same second.
    return TPresentation::PrivateFolder() + QStringLiteral("/Tisk-%1.pdf")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
}

// Written beside the target and renamed when done: a print that fails on
// the way leaves no half file.
int PrintToFile(TPrintDocument& document, TPresentation& presentation, QString file)
{
    if (file.isEmpty())
        file = NewPrintFile();
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly))
        throw Exception(FileWriteError(file, output));
    // The inner block ends the writer's life before commit, so nothing can still write to the
    // output once it takes the target's name. The settings go on before Render, because the device
    // must be set up when painting starts.
    int pages = 0;
    {
        QPdfWriter writer(&output);
        writer.setCreator(QStringLiteral("Lumravia"));
        writer.setTitle(Title(document, document.View().Name));
        presentation.Settings().Apply(writer);
        pages = document.Render(writer, presentation.Language());
    }
    if (!output.commit())
        throw Exception(FileWriteError(file, output));
    // Set only after a successful commit: a failed print leaves LastFile at the previous file.
    presentation.SetLastFile(file);
    return pages;
}

// A PDF printer without a file of its own writes a new one in the user's
// print folder and says where it is; one named by the settings is the
// user's choice and needs no word.
int PrintToPrinter(TPrintDocument& document, TPresentation& presentation)
{
    // Works on a copy, so the generated file name does not stay in the shared settings. If it did,
    // the next print would take it for the user's own choice, write over the same file and show no
    // message.
    TPrintSettings settings = presentation.Settings();
    const bool newFile = settings.PrintsToPdf() && settings.PrinterFile.isEmpty();
    if (newFile)
        settings.PrinterFile = NewPrintFile();
    QPrinter printer(QPrinter::HighResolution);
    settings.Apply(printer);
    // Checked after Apply, which puts the settings on the printer, and before Render, so an
    // unavailable printer is reported by name before any page is drawn.
    if (!printer.isValid())
        throw Exception(QStringLiteral("Tiskárna „%1“ není k dispozici.").arg(settings.PrinterName));
    const int pages = document.Render(printer, presentation.Language());
    if (settings.PrintsToPdf())
        presentation.SetLastFile(settings.PrinterFile);
    if (newFile)
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Tisk je uložen do souboru %1.").arg(settings.PrinterFile), TMsgDlgType::mtInformation, mbOK);
    return pages;
}

} // namespace

bool Print_view(const QString& view, TDataSet* data, int x, int y, TPrintViewResult& result)
{
    TPresentation& presentation = TPresentation::Current();
    result = TPrintViewResult();
    // The start label is taken and reset before anything can fail, so a print that raises uses it
    // up as well and the next one starts at the first label.
    const QPoint firstLabel = presentation.FirstLabel();
    presentation.SetFirstLabel(QPoint());
    try {
        TPrintDocument document(view, data, presentation.Connection());
        document.SetFirstLabel(firstLabel);
        // The file and printer roads finish here with Outcome left at 0; only the screen goes on
        // to the preview.
        switch (presentation.Direction()) {
        case TPrintDirection::File:
            result.Pages = PrintToFile(document, presentation, presentation.PdfFile());
            return true;
        case TPrintDirection::Printer:
            result.Pages = PrintToPrinter(document, presentation);
            return true;
        case TPrintDirection::Screen:
            break;
        }
        if (!presentation.OnPreview)
            throw Exception(QStringLiteral("Náhled tisku není v tomto programu k dispozici."));
        // The functions of the job hold references to document and result, which live only in this
        // call. OnPreview must therefore not return until the preview is done with the job, and
        // the job must not be kept afterwards.
        TPrintPreviewJob job;
        job.Caption = Title(document, QStringLiteral("Náhled tisku"));
        job.Window = presentation.PreviewWindow();
        job.X = x;
        job.Y = y;
        // The preview calls these from its window's events: a failure is told
        // there and goes no further.
        job.Render = [&document, &result, &presentation](QPagedPaintDevice& device) {
            try {
                // Each rendering stores its page count, so after the preview result.Pages holds
                // that of the last successful one.
                return result.Pages = document.Render(device, presentation.Language());
            } catch (const Exception& e) {
                presentation.Fail(e.Message());
                return 0;
            }
        };
        job.Print = [&document, &presentation] {
            try {
                PrintToPrinter(document, presentation);
                return true;
            } catch (const Exception& e) {
                presentation.Fail(e.Message());
                return false;
            }
        };
        job.PrintToPdf = [&document, &presentation](const QString& file) {
            try {
                PrintToFile(document, presentation, file);
                return true;
            } catch (const Exception& e) {
                presentation.Fail(e.Message());
                return false;
            }
        };
        // A cancelled preview is no failure: the call still answers true and only Outcome tells,
        // as -1. With the callers' added one that makes 0, against 1 for done.
        result.Outcome = presentation.OnPreview(job) ? 0 : -1;
        return true;
    } catch (const Exception& e) {
        presentation.Fail(e.Message());
        return false;
    }
}

// The order is preset, options window, confirmation, all over the shared settings. Without an
// options window the settings count as confirmed, so OnOptionsConfirmed still runs; Printer_dialog
// and Page_setup answer false in that case.
bool Print_opt(QObject* window)
{
    TPresentation& presentation = TPresentation::Current();
    if (presentation.OnOptionsPreset)
        presentation.OnOptionsPreset(presentation.Settings());
    if (presentation.OnPrintOptions && !presentation.OnPrintOptions(presentation.Settings(), window))
        return false;
    if (presentation.OnOptionsConfirmed)
        presentation.OnOptionsConfirmed(presentation.Settings());
    return true;
}

bool Printer_dialog(QObject* window)
{
    TPresentation& presentation = TPresentation::Current();
    return presentation.OnPrinterDialog && presentation.OnPrinterDialog(presentation.Settings(), window);
}

bool Page_setup(QObject* window)
{
    TPresentation& presentation = TPresentation::Current();
    return presentation.OnPageSetup && presentation.OnPageSetup(presentation.Settings(), window);
}

void Set_printer(int, int, int copies, int, int direction, int, int)
{
    TPresentation& presentation = TPresentation::Current();
    // Zero or negative copies become one.
    presentation.Settings().Copies = std::max(1, copies);
    presentation.SetDirection(direction == 0 ? TPrintDirection::Printer
            : direction == 2               ? TPrintDirection::File
                                           : TPrintDirection::Screen);
}

bool Printer_select(const QString& name, const QString&, int orientation, int paperSize, int, int, int duplex,
    int colour, int)
{
    // The check stands before the first assignment, so an unknown name leaves the current settings
    // as they were. An empty name is not looked up and is stored as it is.
    if (!name.isEmpty() && QPrinterInfo::printerInfo(name).isNull())
        return false;
    TPrintSettings& settings = TPresentation::Current().Settings();
    settings.PrinterName = name;
    // Out-of-range numbers fall to a default: any orientation but 2 becomes 1, a duplex of 1 or
    // less is off, and only a colour of exactly 1 switches colour off.
    settings.Orientation = orientation == 2 ? 2 : 1;
    settings.Paper = paperSize;
    settings.Duplex = duplex > 1;
    settings.Colour = colour != 1;
    return true;
}

void Set_preview_type(int type, QObject* window)
{
    TPresentation::Current().SetPreview(type, window);
}

void Set_first_label(int column, int row)
{
    // A negative column or row becomes 0. The value lasts for one Print_view, which resets it.
    TPresentation::Current().SetFirstLabel(QPoint(std::max(0, column), std::max(0, row)));
}

void Get_print_margins(int* left, int* right, int* top, int* bottom)
{
    const TPrintSettings& settings = TPresentation::Current().Settings();
    // The first pair is spelled out because the list's element type is deduced from it. Values are
    // rounded to whole millimetres with halves away from zero, so 12.5 comes back as 13, and
    // passing the results on to Print_margins stores the rounded numbers.
    for (auto [target, value] : {std::pair{left, settings.MarginLeft}, {right, settings.MarginRight},
             {top, settings.MarginTop}, {bottom, settings.MarginBottom}})
        if (target)
            *target = int(std::lround(value));
}

void Print_margins(int left, int right, int top, int bottom)
{
    TPrintSettings& settings = TPresentation::Current().Settings();
    settings.MarginLeft = std::max(0, left);
    settings.MarginRight = std::max(0, right);
    settings.MarginTop = std::max(0, top);
    settings.MarginBottom = std::max(0, bottom);
}

bool Select_language(cdp_t, int language)
{
    // A number outside 0 to 2 is refused without a message, and the language set before stays.
    if (language < 0 || language > 2)
        return false;
    TPresentation::Current().SetLanguage(language);
    return true;
}

void Signalize()
{
    if (TPresentation::Current().OnSignalize)
        TPresentation::Current().OnSignalize();
}

bool Data_export(TDataSet* data, int, const QString& path, int format, int flags)
{
    try {
        // Only the bit of value 4 is looked at: flags 6 (4 + 2) choose code page 852, flags 3 (2 +
        // 1) choose 1250.
        ExportDataSet(data, path, TExportFormat(format), flags & 4 ? 852 : 1250);
        return true;
    } catch (const Exception& e) {
        TPresentation::Current().Fail(e.Message());
        return false;
    }
}
