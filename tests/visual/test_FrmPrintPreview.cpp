// The print windows: the preview renders the engine's pages offscreen and
// runs through the modal runner, and the print options "Parametry tisku"
// edit the settings, preset and checked by the caller's hooks.
#include "platform/support/TMemDataSet.h"
#include "report/PaperSizes.h"
#include "report/Presentation.h"
#include "visual/controls/KPanely.h"
#include "visual/report/FrmPrintOpt.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/support/VisualFixture.h"
#include "common/PdfText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The texts here are tied to the tests: CAPTION becomes the preview's window title, and NAZEV must
// be the name of the field that SetUp defines.
const QString NahledPohled = QStringLiteral(
    "`nahled` CURSORVIEW 0 0 677 100\nCAPTION \"Náhled faktur\"\nBEGIN\n"
    " LTEXT \"Název\" 1,0,0 300 14 0 0\n  PANE PAGEHEADER\n"
    " LTEXT 2,0,0 300 14 0 0\n  VALUE _ NAZEV _\n"
    " RTEXT 3,0,0 100 14 0 0\n  PANE PAGEFOOTER\n  VALUE _ \"Strana \" + PageNo() _\nEND");

} // namespace

// The tests share TPresentation::Current(), through which they set the printer and the hooks and
// read the last error and the last file.
class PrintWindowsTest : public VisualTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the interaction used on the next line belongs to it.
        VisualTest::SetUp();
        interaction->SetDefaultMessageAnswer(mrOk);
        InstallPrintWindows();
        data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40);
        data.Open();
        // Enough rows for the three pages that the first test asks for. "Faktura 150" is the last
        // of them, so finding it in a PDF shows that the print reached the end of the data. The
        // dash and the accented letter check text outside ASCII.
        for (int i = 1; i <= 150; ++i)
            data.AppendRecord({QStringLiteral("Faktura %1 – Modrásek").arg(i)});
        Set_printer(0, 9999999, 1, 9999, 1, 0, 999);
    }

    // Print_view gets its address, so as a member it outlives the whole print.
    TMemDataSet data;
};

TEST_F(PrintWindowsTest, ThePreviewRendersEveryPageOffscreen)
{
    int pages = 0;
    bool drawn = false;
    // The runner calls this while the window shows, inside Print_view, so the locals captured by
    // reference are still alive.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& nahled = dynamic_cast<TFormPrintPreview&>(okno);
        pages = nahled.PocetStranek();
        const QImage picture = nahled.grab().toImage();
        // Every fourth pixel in both directions is enough to meet a letter and keeps the scan
        // short. Both loops stop at the first dark point, which is a grey under 64 of 255.
        for (int y = 0; y < picture.height() && !drawn; y += 4)
            for (int x = 0; x < picture.width() && !drawn; x += 4)
                drawn = qGray(picture.pixel(x, y)) < 64; // some text on the white pages
    };
    runner->Odpovez(mrOk);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(NahledPohled, &data, -1, -1, result)) << TPresentation::Current().LastError().toStdString();
    EXPECT_EQ(result.Outcome, 0);
    EXPECT_GE(pages, 3);
    // The caller is told the same number of pages as the window counted.
    EXPECT_EQ(result.Pages, pages);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Náhled faktur")});
}

TEST_F(PrintWindowsTest, ThePreviewsPrintButtonPrints)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tiskarna.pdf"));
    // With a file set, the button's print goes to the file and needs no real printer.
    TPresentation::Current().Settings().PrinterFile = file;
    runner->OnZobrazeno = [](QDialog& okno) {
        QTest::mouseClick(dynamic_cast<TFormPrintPreview&>(okno).BtnTisk(), Qt::LeftButton);
        // The click closes the preview by itself, before the runner's answer is needed for that.
        EXPECT_FALSE(okno.isVisible());
    };
    runner->Odpovez(mrOk);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(NahledPohled, &data, -1, -1, result));
    EXPECT_EQ(result.Outcome, 0);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters; the content is not examined here.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(PrintWindowsTest, APreviewLeftWithCancelTellsTheCaller)
{
    runner->Odpovez(mrCancel);
    TPrintViewResult result;
    // Leaving the preview is not an error: Print_view still returns true, and only Outcome -1
    // tells it from a finished run.
    ASSERT_TRUE(Print_view(NahledPohled, &data, -1, -1, result));
    EXPECT_EQ(result.Outcome, -1);
}

TEST_F(PrintWindowsTest, WithoutAPreviewWindowTheScreenIsRefused)
{
    // With the hook empty no window can open, so no answer is queued. Print_view returns false and
    // leaves its reason in LastError.
    TPresentation::Current().OnPreview = nullptr;
    TPrintViewResult result;
    EXPECT_FALSE(Print_view(NahledPohled, &data, -1, -1, result));
    EXPECT_EQ(TPresentation::Current().LastError(), QStringLiteral("Náhled tisku není v tomto programu k dispozici."));
}

TEST_F(PrintWindowsTest, PrintOptionsEditTheSettings)
{
    // A reference to the live settings, so the checks after each Print_opt see what the dialog
    // wrote without fetching them again.
    TPrintSettings& settings = TPresentation::Current().Settings();
    runner->OnZobrazeno = [](QDialog& okno) {
        auto& volby = dynamic_cast<TFormPrintOpt&>(okno);
        EXPECT_EQ(volby.windowTitle(), QStringLiteral("Parametry tisku"));
        EXPECT_EQ(volby.CoPapir()->currentData().toInt(), 9);
        EXPECT_TRUE(volby.RbNaVysku()->isChecked());
        // The paper is looked up by its number, kept as the item's data, so the order of the list
        // does not matter. Number 28 is the C5 envelope, as the check on PageSizeOfPaper shows.
        volby.CoPapir()->setCurrentIndex(volby.CoPapir()->findData(28));
        volby.RbNaSirku()->setChecked(true);
        volby.SeKopie()->setValue(3);
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(Print_opt(nullptr));
    EXPECT_EQ(settings.Paper, 28);
    EXPECT_EQ(settings.Orientation, 2);
    EXPECT_EQ(settings.Copies, 3);
    EXPECT_EQ(PageSizeOfPaper(settings.Paper).id(), QPageSize::EnvelopeC5);

    // Cancelled, the settings stay.
    runner->OnZobrazeno = [](QDialog& okno) { dynamic_cast<TFormPrintOpt&>(okno).SeKopie()->setValue(9); };
    // The 9 copies typed in are lost with the window, and the 3 from the confirmed run remain.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(Print_opt(nullptr));
    EXPECT_EQ(settings.Copies, 3);
}

TEST_F(PrintWindowsTest, TheCallersHooksPresetAndCheckTheOptions)
{
    TPresentation& presentation = TPresentation::Current();
    // Runs before the window is filled, so the landscape choice is already ticked when it shows.
    presentation.OnOptionsPreset = [](TPrintSettings& settings) { settings.Orientation = 2; };
    // An envelope chosen upright is turned, as the envelope print asks.
    presentation.OnOptionsConfirmed = [](TPrintSettings& settings) {
        // Traced here: the preset gives 2, the user picks paper 27 and upright, which makes 1, and
        // after OK this hook turns it back to 2.
        if (settings.Paper == 27 && settings.Orientation == 1)
            settings.Orientation = 2;
    };
    bool landscapeShown = false;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& volby = dynamic_cast<TFormPrintOpt&>(okno);
        // Read before the choice is changed below. The final orientation of 2 alone would not
        // prove that the preset reached the window.
        landscapeShown = volby.RbNaSirku()->isChecked();
        volby.CoPapir()->setCurrentIndex(volby.CoPapir()->findData(27));
        volby.RbNaVysku()->setChecked(true);
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(Print_opt(nullptr));
    EXPECT_TRUE(landscapeShown);
    EXPECT_EQ(presentation.Settings().Paper, 27);
    EXPECT_EQ(presentation.Settings().Orientation, 2);
}

// A PDF file is always one of the printers, the last of the options; where
// the system has no printer it is the one chosen, and the system's default
// printer is not offered. Chosen with a file, the print goes there.
TEST_F(PrintWindowsTest, APdfFileIsAlwaysAPrinter)
{
    // The expectations depend on the machine. Without printers the PDF item is chosen and its file
    // box enabled from the start; with some, the system's default is offered and the box waits for
    // the PDF item.
    const bool zadna = QPrinterInfo::availablePrinterNames().isEmpty();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("volba.pdf"));
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& volby = dynamic_cast<TFormPrintOpt&>(okno);
        QComboBox* tiskarny = volby.CoTiskarna();
        EXPECT_EQ(tiskarny->itemText(volby.IndexPdf()), QStringLiteral("Soubor PDF"));
        EXPECT_EQ(volby.IndexPdf(), tiskarny->count() - 1);
        EXPECT_EQ(tiskarny->findText(QStringLiteral("Výchozí tiskárna systému")) < 0, zadna);
        EXPECT_EQ(tiskarny->currentIndex() == volby.IndexPdf(), zadna);
        EXPECT_EQ(volby.EdSouborPdf()->isEnabled(), zadna);
        // Chosen explicitly, so that the rest of the test runs the same way with or without
        // printers.
        tiskarny->setCurrentIndex(volby.IndexPdf());
        EXPECT_TRUE(volby.EdSouborPdf()->isEnabled());
        volby.EdSouborPdf()->setText(file);
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(Print_opt(nullptr));
    const TPrintSettings& settings = TPresentation::Current().Settings();
    EXPECT_TRUE(settings.Pdf);
    EXPECT_EQ(settings.PrinterFile, file);
    // The PDF choice is kept in the Pdf flag and the file; its caption must not get in as a
    // printer's name.
    EXPECT_TRUE(settings.PrinterName.isEmpty());

    // The next window is the preview, so the hook has to be replaced: the old one casts to
    // TFormPrintOpt and would throw std::bad_cast.
    runner->OnZobrazeno = [](QDialog& okno) {
        QTest::mouseClick(dynamic_cast<TFormPrintPreview&>(okno).BtnTisk(), Qt::LeftButton);
    };
    runner->Odpovez(mrOk);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(NahledPohled, &data, -1, -1, result)) << TPresentation::Current().LastError().toStdString();
    EXPECT_TRUE(test::PdfText(file).contains(QStringLiteral("Faktura 150 – Modrásek")));
    EXPECT_EQ(TPresentation::Current().LastFile(), file);
    // No message about the place of the file, since the user named it. The next test, without a
    // name, expects one.
    EXPECT_TRUE(interaction->Requests().empty());
}

// The PDF printer without a file of its own writes a new one in the user's
// print folder and says where: "Tisk" never ends with no printer at all.
TEST_F(PrintWindowsTest, ThePdfPrinterWithoutAFileWritesOneInThePrintFolder)
{
    TPresentation::Current().Settings().Pdf = true;
    runner->OnZobrazeno = [](QDialog& okno) {
        QTest::mouseClick(dynamic_cast<TFormPrintPreview&>(okno).BtnTisk(), Qt::LeftButton);
    };
    runner->Odpovez(mrOk);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(NahledPohled, &data, -1, -1, result)) << TPresentation::Current().LastError().toStdString();
    // The test did not choose the name, so it has to ask for it.
    const QString file = TPresentation::Current().LastFile();
    EXPECT_EQ(QFileInfo(file).dir().absolutePath(), QDir(TPresentation::PrivateFolder()).absolutePath());
    EXPECT_TRUE(test::PdfText(file).contains(QStringLiteral("Faktura 1 – Modrásek")));
    // Stops the test before the index below if no message came.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Tisk je uložen do souboru %1.").arg(file));
    // This file lies outside any temporary folder, so the test removes it itself.
    QFile::remove(file);
}

// "Do PDF…" of the preview writes the pages to the file the user names.
TEST_F(PrintWindowsTest, ThePreviewWritesAPdfFileTheUserNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nahled.pdf"));
    // Called for both windows, the second time from within the first: the click on the PDF button
    // opens the file dialog, which comes here again and leaves through the first branch. Only then
    // does the click return and the preview is found closed.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* soubor = qobject_cast<QFileDialog*>(&okno)) {
            EXPECT_EQ(soubor->windowTitle(), QStringLiteral("Tisk do souboru PDF"));
            soubor->selectFile(file);
            return;
        }
        QTest::mouseClick(dynamic_cast<TFormPrintPreview&>(okno).BtnPdf(), Qt::LeftButton);
        EXPECT_FALSE(okno.isVisible());
    };
    // Two answers, one for the preview and one for the file dialog opened from it. With only one,
    // the second window would have none.
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(NahledPohled, &data, -1, -1, result)) << TPresentation::Current().LastError().toStdString();
    EXPECT_EQ(result.Outcome, 0);
    EXPECT_TRUE(test::PdfText(file).contains(QStringLiteral("Faktura 150 – Modrásek")));
}
