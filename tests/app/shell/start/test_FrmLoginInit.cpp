#include "app/shell/start/FrmLoginInit.h"

#include "platform/AppContext.h"
#include "platform/TRegistry.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LoginInit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    void TearDown() override { NastavJenVlastni(std::nullopt); }

    QString Obrazek(const QString& jmeno, int sirka, int vyska, const char* format = "JPG")
    {
        const QString cesta = slozka.filePath(jmeno);
        QImage obrazek(sirka, vyska, QImage::Format_RGB32);
        obrazek.fill(Qt::darkGreen);
        EXPECT_TRUE(obrazek.save(cesta, format)) << jmeno.toStdString();
        return cesta;
    }
    // NoImgStartDod in the product key; nullopt removes the value.
    static void NastavJenVlastni(std::optional<bool> hodnota)
    {
        TRegistry registr;
        registr.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registr.OpenKey(QStringLiteral("\\SOFTWARE\\Zornetsoft\\Lumravia"), true));
        if (hodnota)
            registr.WriteBool(QStringLiteral("NoImgStartDod"), *hodnota);
        else
            registr.DeleteValue(QStringLiteral("NoImgStartDod"));
    }

    TScopedAppContext context;
    QTemporaryDir slozka;
};

TEST_F(LoginInit, PictureSizesTheWindow)
{
    const struct {
        int Sirka, Vyska;
        QSize Okno;
    } pripady[] = {{600, 900, {320, 480}}, {800, 400, {480, 240}}, {480, 480, {480, 480}}, {1000, 333, {480, 160}}};
    TFormLoginInit okno(nullptr, slozka.path());
    for (const auto& p : pripady) {
        okno.NactiObrazek(Obrazek(QStringLiteral("vlastni.jpg"), p.Sirka, p.Vyska));
        EXPECT_EQ(okno.size(), p.Okno) << p.Sirka << "x" << p.Vyska;
    }
    // A file that is no picture, or none at all, changes nothing.
    QFile vadny(slozka.filePath(QStringLiteral("vadny.jpg")));
    ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
    vadny.write("no picture");
    vadny.close();
    okno.NactiObrazek(vadny.fileName());
    okno.NactiObrazek(slozka.filePath(QStringLiteral("chybi.jpg")));
    EXPECT_EQ(okno.size(), QSize(480, 160));
}

TEST_F(LoginInit, SuppliedPicturesCanBeLeftOut)
{
    Obrazek(QStringLiteral("_dodany.jpg"), 600, 900);
    Obrazek(QStringLiteral("_dodany2.BMP"), 600, 900, "BMP");
    Obrazek(QStringLiteral("jiny.png"), 600, 900, "PNG");
    {
        NastavJenVlastni(true);
        TFormLoginInit okno(nullptr, slozka.path());
        EXPECT_EQ(okno.Obrazek(), QString()) << "only supplied ones: the default picture";
        EXPECT_EQ(okno.size(), QSize(480, 360));
    }
    NastavJenVlastni(false);
    for (int i = 0; i < 5; ++i) {
        TFormLoginInit okno(nullptr, slozka.path());
        EXPECT_TRUE(QFileInfo(okno.Obrazek()).fileName().startsWith(QLatin1Char('_'))) << okno.Obrazek().toStdString();
        EXPECT_EQ(okno.size(), QSize(320, 480));
    }
    NastavJenVlastni(true);
    const QString vlastni = Obrazek(QStringLiteral("vlastni.JPG"), 800, 400);
    TFormLoginInit okno(nullptr, slozka.path());
    EXPECT_EQ(okno.Obrazek(), vlastni);
    TFormLoginInit bezSlozky(nullptr, slozka.filePath(QStringLiteral("neni")));
    EXPECT_EQ(bezSlozky.Obrazek(), QString());
}

TEST_F(LoginInit, ProgressAndTestDatabase)
{
    TFormLoginInit okno(nullptr, slozka.path());
    EXPECT_TRUE(okno.windowTitle().startsWith(QStringLiteral("Lumravia ")));
    for (int krok : {20, 60, 100})
        okno.NastavPrubeh(krok);
    EXPECT_EQ(okno.ProgressBarInit()->value(), 100);
    okno.NastavPrubeh(20);
    okno.NastavPrubeh(150);
    EXPECT_EQ(okno.ProgressBarInit()->value(), 20) << "above 100 the bar stays";
    EXPECT_EQ(okno.Prubeh(), 150);

    EXPECT_TRUE(okno.LblTestVetev()->isHidden());
    okno.NastavTypDatabaze(3);
    EXPECT_TRUE(okno.LblTestVetev()->isHidden());
    EXPECT_FALSE(okno.ImageInit()->isHidden());
    okno.NastavTypDatabaze(TFormLoginInit::TypTestovaciDatabaze);
    EXPECT_FALSE(okno.LblTestVetev()->isHidden());
    EXPECT_TRUE(okno.ImageInit()->isHidden());
    EXPECT_EQ(okno.LblTestVetev()->text(), QStringLiteral("Testovací databáze"));
}

} // namespace
