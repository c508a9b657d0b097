// The image field dialog over a picture field of an in-memory record.
#include "app/shell/tools/FrmKDBImageDlg.h"
#include "app/shell/tools/KDBImageDlg.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/forms/KModalRunner.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ZakodujObrazek(const QImage& obrazek, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    // The buffer must be open for writing before the image is saved into it.
    buffer.open(QIODevice::WriteOnly);
    obrazek.save(&buffer, format);
    return data;
}

QImage ModryObrazek(int w, int h)
{
    QImage obrazek(w, h, QImage::Format_RGB32);
    obrazek.fill(QColor(30, 120, 200));
    return obrazek;
}

// The dialog works on one record with one picture field, reached through a data source as in a
// form. No file or database stands behind the record.
class KDBImageDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runner = &context.Context().Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
        radek.AddFieldDef(QStringLiteral("OBRAZEK"), TFieldType::ftBlob);
        radek.Open();
        // The picture starts as null, which the test of the refused icon relies on.
        radek.AppendRecord({QVariant()});
        radek.First();
        zdroj.SetDataSet(&radek);
        dialog.SetDataSource(&zdroj);
        dialog.SetDataField(QStringLiteral("OBRAZEK"));
    }
    TField& Pole() const { return *radek.FieldByName(QStringLiteral("OBRAZEK")); }
    QString Soubor(const QString& jmeno, const QByteArray& data) const
    {
        const QString cesta = slozka.filePath(jmeno);
        // The file is closed when f goes out of scope, so its content is complete before the
        // caller uses the path.
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return cesta;
    }

    TScopedAppContext context;
    TKModalRunner* runner = nullptr;
    TMemDataSet radek;
    TDataSource zdroj;
    TKDBImageSetDlg dialog;
    QTemporaryDir slozka;
};

TEST(KDBImageVelikost, FittedToTheTarget)
{
    // The smaller of the two ratios decides and fractions are cut off: 333 x 1000 into 100 x 50
    // has the ratio 0.05, and 16.65 becomes 16. Small pictures grow as well: 10 x 20 into 128 x
    // 128 is enlarged 6.4 times to 64 x 128.
    const struct {
        QSize Obrazek, Cil, Vysledek;
    } pripady[] = {
        {{400, 200}, {128, 128}, {128, 64}}, {{200, 400}, {128, 128}, {64, 128}}, {{300, 300}, {128, 128}, {128, 128}},
        {{1000, 333}, {100, 50}, {100, 33}}, {{333, 1000}, {100, 50}, {16, 50}},  {{10, 20}, {128, 128}, {64, 128}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(VelikostProProhlizec(p.Obrazek, p.Cil), p.Vysledek) << p.Obrazek.width() << "x" << p.Obrazek.height();
}

TEST_F(KDBImageDlgTest, StoredPicturesByTheirFirstBytes)
{
    const QByteArray jpeg = ZakodujObrazek(ModryObrazek(40, 30), "JPEG");
    const QByteArray bmp = ZakodujObrazek(ModryObrazek(20, 10), "BMP");
    const QByteArray ikona = ZakodujObrazek(ModryObrazek(16, 16), "ICO");
    // The cut JPEG keeps just its two opening bytes, enough to be recognised but not to be
    // decoded. The icon is a whole picture, yet of a kind the window does not take. Both must end
    // as no picture, without an exception.
    const struct {
        const char* Pripad;
        QByteArray Data;
        QSize Velikost;
    } pripady[] = {
        {"jpeg", jpeg, {40, 30}},
        {"bmp", bmp, {20, 10}},
        {"useknutý jpeg", jpeg.left(2), {}},
        {"ikona", ikona, {}},
        {"prázdno", {}, {}},
    };
    for (const auto& p : pripady) {
        TFrmKDBImageDlg okno;
        okno.NactiData(p.Data);
        // A QSize left empty in the table is -1 x -1, while an image without content reports 0 x
        // 0, hence the conversion.
        EXPECT_EQ(okno.Obrazek().size(), p.Velikost.isValid() ? p.Velikost : QSize(0, 0)) << p.Pripad;
        EXPECT_EQ(okno.Obrazek().isNull(), !p.Velikost.isValid()) << p.Pripad;
    }
}

TEST_F(KDBImageDlgTest, ConfirmedPictureStoredAsJpegShrunkOrCleared)
{
    radek.Edit();
    // The field begins as a BMP, so the JPEG found after confirming proves that the dialog
    // converted it.
    Pole().SetAsBytes(ZakodujObrazek(ModryObrazek(400, 200), "BMP"));
    radek.Post();
    runner->OnZobrazeno = [](QDialog& d) {
        auto& okno = static_cast<TFrmKDBImageDlg&>(d);
        EXPECT_EQ(okno.NactenaVelikost(), QSize(400, 200));
        // Shrinks the picture itself, not only its view: 400 x 200 becomes the 128 x 64 read back
        // from the field below. The tooltip still gives the original size.
        okno.Prizpusob();
        EXPECT_EQ(okno.Nahled()->toolTip(), QStringLiteral("Původní velikost:\n\nŠířka: 400\nVýška: 200"));
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(dialog.Execute());
    const QByteArray ulozeny = Pole().AsBytes();
    // These two bytes open every JPEG file.
    ASSERT_TRUE(ulozeny.startsWith("\xFF\xD8"));
    EXPECT_EQ(QImage::fromData(ulozeny, "JPEG").size(), QSize(128, 64));

    // "Originál" brings the loaded picture back; "Smazat" and confirm clears.
    runner->OnZobrazeno = [](QDialog& d) {
        auto& okno = static_cast<TFrmKDBImageDlg&>(d);
        okno.Smaz();
        EXPECT_TRUE(okno.Obrazek().isNull());
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(dialog.Execute());
    // A cleared picture is stored as null, not as an empty value.
    EXPECT_TRUE(Pole().IsNull());

    // Closing without confirming leaves the field.
    Pole().SetAsBytes("BM-puvodni");
    // The previous callback would press the delete button again, so it is removed before the
    // cancelled run.
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Pole().AsBytes(), QByteArray("BM-puvodni"));
}

TEST_F(KDBImageDlgTest, NoDialogWhileTheSourceNeitherEditsNorMayEdit)
{
    // The record is only being browsed and the source may not switch it to editing, so a changed
    // picture could not be written. Execute returns false before any dialog is run.
    zdroj.SetAutoEdit(false);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(runner->Spustena().isEmpty());
}

TEST_F(KDBImageDlgTest, FilesLoadedSavedAndRefused)
{
    // The extension in capitals must be accepted too.
    const QString jpg = Soubor(QStringLiteral("foto.JPG"), ZakodujObrazek(ModryObrazek(60, 90), "JPEG"));
    const QString ico = Soubor(QStringLiteral("ikona.ico"), ZakodujObrazek(ModryObrazek(16, 16), "ICO"));
    EXPECT_TRUE(TKDBImageSetDlg::JeNacitelnySoubor(jpg));
    EXPECT_FALSE(TKDBImageSetDlg::JeNacitelnySoubor(ico));
    EXPECT_FALSE(TKDBImageSetDlg::JeNacitelnySoubor(slozka.filePath(QStringLiteral("chybi.jpg"))));

    // An icon chosen in the open dialog goes no further.
    runner->OnZobrazeno = [&](QDialog& d) {
        // The first window to open must be the file dialog; the cast would be wrong for any other.
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&d));
        static_cast<QFileDialog&>(d).selectFile(ico);
    };
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.NactiZeSouboru());
    // Just the file dialog was run: the icon was turned down before the picture window could open,
    // and the field stayed null.
    EXPECT_EQ(runner->Spustena().size(), 1);
    EXPECT_TRUE(Pole().IsNull());

    // From here the callback receives the picture window, because ExecuteSoubor is given the path
    // and needs no file dialog.
    runner->OnZobrazeno = [&](QDialog& d) {
        auto& okno = static_cast<TFrmKDBImageDlg&>(d);
        EXPECT_EQ(okno.Obrazek().size(), QSize(60, 90));
        okno.ChkPrizpusobitOknu()->setChecked(true);
        EXPECT_EQ(okno.Posuvnik()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The name is given without an extension, and the file is found below as kopie.jpg.
        okno.UlozDoSouboru(slozka.filePath(QStringLiteral("kopie")));
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(dialog.ExecuteSoubor(jpg));
    EXPECT_EQ(QImage(slozka.filePath(QStringLiteral("kopie.jpg"))).size(), QSize(60, 90));
    // Fitting to the window changes only the view, so the stored picture keeps its 60 x 90.
    EXPECT_EQ(QImage::fromData(Pole().AsBytes(), "JPEG").size(), QSize(60, 90));
}

} // namespace
