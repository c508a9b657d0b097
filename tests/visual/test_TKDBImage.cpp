/*
 * Exercises a data-bound image control against an in-memory dataset whose blob column mixes JPEG
 * and BMP pictures with refused formats, damaged bytes and NULL. The fixture fills the dataset and
 * hangs it on a data source but leaves the control unbound, so each test decides when
 * SetDataSource makes it load. After that the tests move or edit the dataset and read the outcome
 * through MaObrazek and Picture. Row order matters: what a damaged JPEG shows depends on the row
 * before it.
 */
#include "visual/controls/TKDBImage.h"

#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/support/VisualFixture.h"

#include <QBuffer>

namespace {

// Runs a plain-coloured image through Qt's real encoder into memory, so the bytes start with the
// signature of the chosen format.
QByteArray Obraz(QColor barva, QSize velikost, const char* format)
{
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(barva);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    obraz.save(&buffer, format);
    return data;
}

// Rows of pictures as the forms store them, and foreign or damaged ones.
class TKDBImageTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        // The two pictures differ in size, 8x6 against 5x4, so a test can tell from the size alone
        // which one is shown.
        jpeg = Obraz(Qt::red, QSize(8, 6), "JPEG");
        bmp = Obraz(Qt::blue, QSize(5, 4), "BMP");
        data.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        data.AddFieldDef(QStringLiteral("FOTO"), TFieldType::ftBlob);
        data.Open();
        const QVariant radky[] = {
            jpeg,
            bmp,
            Obraz(Qt::green, QSize(3, 3), "PNG"),
            jpeg,
            jpeg.left(40), // truncated inside its header
            QVariant(),
            QByteArray("GIF89a\x01\x00\x01\x00", 10),
            QByteArray("\xFF", 1),
            QByteArray("\xFF\xD8", 2) + QByteArray(200, 'x'), // the marker and garbage
        };
        int id = 0;
        for (const QVariant& foto : radky)
            data.AppendRecord({++id, foto});
        // The tests bind with the cursor on record 1, the intact JPEG.
        data.First();
        zdroj.SetDataSet(&data);
        obrazek.SetDataField(QStringLiteral("FOTO"));
    }

    QByteArray jpeg, bmp;
    TMemDataSet data;
    TDataSource zdroj;
    TKDBImage obrazek;
};

TEST_F(TKDBImageTest, PicturesAreRecognisedByTheirFirstBytes)
{
    obrazek.SetDataSource(&zdroj);
    struct Radek {
        bool MaObrazek;
        QSize Velikost; // empty: no picture
    };
    const Radek radky[] = {
        {true, QSize(8, 6)},  // JPEG
        {true, QSize(5, 4)},  // bitmap
        {false, QSize()},     // PNG is refused
        {true, QSize(8, 6)},  // JPEG again
        {true, QSize(8, 6)},  // truncated JPEG: the previous picture stays
        {false, QSize()},     // NULL
        {false, QSize()},     // GIF
        {false, QSize()},     // one byte
        {false, QSize()},     // a damaged JPEG after an empty row keeps the empty picture
    };
    // The 9 has to match both this table and the fixture's rows; row i of the table describes
    // record i + 1.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(data.RecNo(), i + 1);
        EXPECT_EQ(obrazek.MaObrazek(), radky[i].MaObrazek);
        if (radky[i].Velikost.isEmpty())
            EXPECT_TRUE(obrazek.Picture().isNull());
        else
            EXPECT_EQ(obrazek.Picture().size(), radky[i].Velikost);
        data.Next();
    }
    data.First();
    data.Next();
    // BMP keeps the exact colour, which a lossy JPEG need not, so the pixel is compared on the
    // bitmap row.
    EXPECT_EQ(obrazek.Picture().pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_FALSE(obrazek.pixmap().isNull());
}

TEST_F(TKDBImageTest, BindingRefreshesAnOpenDatasetOnce)
{
    int obnoveni = 0;
    data.AfterRefresh = [&](TDataSet*) { ++obnoveni; };
    obrazek.SetDataSource(&zdroj);
    EXPECT_EQ(obnoveni, 1);
    EXPECT_TRUE(obrazek.MaObrazek());
    obrazek.SetDataSource(&zdroj);
    EXPECT_EQ(obnoveni, 1);

    // Unbound, the last picture stays unless ClearOnDisconnect is set.
    TDataSource prazdny;
    obrazek.SetDataSource(&prazdny);
    EXPECT_TRUE(obrazek.MaObrazek());
    EXPECT_EQ(obrazek.Picture().size(), QSize(8, 6));
    // Rebinding first puts a picture back, so the null source below has something to clear.
    obrazek.SetDataSource(&zdroj);
    obrazek.SetClearOnDisconnect(true);
    obrazek.SetDataSource(nullptr);
    EXPECT_FALSE(obrazek.MaObrazek());
    EXPECT_TRUE(obrazek.Picture().isNull());
}

TEST_F(TKDBImageTest, AFieldChangeReloads)
{
    obrazek.SetDataSource(&zdroj);
    data.Edit();
    data.FieldByName(QStringLiteral("FOTO"))->SetAsBytes(bmp);
    EXPECT_EQ(obrazek.Picture().size(), QSize(5, 4));
    data.FieldByName(QStringLiteral("FOTO"))->SetAsBytes(QByteArray("neni obrazek"));
    EXPECT_FALSE(obrazek.MaObrazek());
    // Cancel drops both edits, and the stored 8x6 JPEG has to be loaded again without moving the
    // cursor.
    data.Cancel();
    EXPECT_EQ(obrazek.Picture().size(), QSize(8, 6));
}

} // namespace
