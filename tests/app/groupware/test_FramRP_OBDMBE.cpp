#include "app/groupware/FramRP_OBDMBE.h"

#include "app/groupware/RegistrujSkupinovouPraci.h"
#include "app/viewers/support/SouhrnyFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQueryTridaDokum.h"

#include <QLabel>

namespace {

class FramRP_OBDMBETest : public SouhrnyTest {
protected:
    FramRP_OBDMBETest() : SouhrnyTest(&RegistrujSkupinovouPraci) {}

    // A folder under a folder, as a user files documents.
    QString Slozka(const QString& nazev, const QString& otec = QString())
    {
        return otec.isEmpty() ? Hodnota("SELECT CREATE_OBJCT('OBSLDS', $1)", {nazev})
                              : Hodnota("SELECT CREATE_OBJCT('OBSLDS', $1, NULL, NULL, NULL, $2)",
                                        {nazev, otec.toLongLong()});
    }
};

// The file rows come first: the format's name by the extension, where the
// document is filed (the folder's path and name) and its size; then the
// rows every document has.
TEST_F(FramRP_OBDMBETest, AnOrdinaryDocumentShowsItsFileTypePlaceAndSize)
{
    const QString smlouvy = Slozka(QStringLiteral("Smlouvy"), Slozka(QStringLiteral("Archiv 2026")));
    const struct {
        const char* pripona;
        const char* typ;
        bool veSlozce;
    } pripady[] = {{"PDF", "Dokument PDF (PDF)", true}, {"XYZ", " (XYZ)", false}};
    for (const auto& p : pripady) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMBE', 'Smlouva o nájmu', NULL, NULL, NULL, $1)",
                                   {p.veSlozce ? QVariant(smlouvy.toLongLong()) : QVariant()});
        Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = '%1', OBSAH_DOKUM = '\\x%2' WHERE ID_DOKUM = %3")
               .arg(QLatin1String(p.pripona), QString::fromLatin1(QByteArray(1536, 'a').toHex()), id));
        ASSERT_NE(qobject_cast<TFrameRP_OBDMBE*>(Zobraz(id)), nullptr) << p.pripona;
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Typ souboru")), QString::fromUtf8(p.typ));
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Umístění")),
                  p.veSlozce ? QStringLiteral("Archiv 2026\\Smlouvy") : QString());
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Velikost")), VelikostDokumentuText(1536));
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Druh dokum.")), QStringLiteral("Běžný dokument"));
        EXPECT_FALSE(cache->DejAktFrame()->FileIcon()->pixmap().isNull());
    }
}

// The path of a folder names its ancestors from the root, each closed by a
// backslash or put on a line of its own; the folder's own name is left for
// the caller, a root has no path.
TEST_F(FramRP_OBDMBETest, AFoldersPathNamesItsAncestorsFromTheRoot)
{
    const QString koren = Slozka(QStringLiteral("Projekty"));
    const QString stred = Slozka(QStringLiteral("2026"), koren);
    const QString list = Slozka(QStringLiteral("Sklad"), stred);
    const struct {
        QString slozka;
        bool poRadcich;
        const char* cesta;
    } pripady[] = {{list, false, "Projekty\\2026\\"}, {list, true, "Projekty\n2026\n"}, {koren, false, ""},
                   {stred, true, "Projekty\n"}};
    for (const auto& p : pripady)
        EXPECT_EQ(Hodnota("SELECT Dej_celou_cestu($1, $2)", {p.slozka.toLongLong(), p.poRadcich}),
                  QString::fromUtf8(p.cesta))
            << p.cesta;
}

} // namespace
