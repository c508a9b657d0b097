// Envelopes and address labels: the views they hand the report engine as
// golden texts, the label kinds, the next free label with its wrap, the
// address field against the printer's margins, and the viewer's prints of a
// demo firm written through a PDF printer and read back with pdftotext
// -bbox to see where the address lands.
#include "app/viewers/boxes/TiskAdresy.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/PdfWords.h"
#include "nonvisual/model/TKIniFile.h"
#include "report/Presentation.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/report/FrmDialogPoziceAdresy.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr double MmPerUnit = 25.4 / 96;

} // namespace

TEST(TiskAdresy, TheEnvelopeViewPerSenderChoice)
{
    const TOkrajeTisku okraje{4, 3, 15, 15};
    EXPECT_EQ(NavrhObalky(QStringLiteral("DK_OBALKA"), QPoint(115, 63), TOdesilatelObalky::Adresa, okraje),
        QStringLiteral("`DK_OBALKA` CURSORVIEW 0 0 1142 757\r\n_PROJECT_NAME `DROBNE_FUNKCE`\r\nSTYLE 9\r\n"
                       "HDFTSTYLE 131072\r\n_STYLE3 1\r\nFONT 9 238 34 \"Arial\"\r\nCAPTION \" \"\r\nBEGIN\r\n"
                       " EDITTEXT 13,363,170 340 120 65664 15\r\n  ACCESS _ adresa_protistrany _\r\n"
                       "  NAME `ADRESA_ODBERATEL12`\r\n  FONT 10 238 34 \"Arial\" BOLD\r\n"
                       " EDITTEXT 4,-57,-57 322 134 65664 15\r\n  ACCESS _ adresa_odesilatele _\r\n"
                       "  FONT 8 238 34 \"Arial\"\r\nEND"));
    const QString bezOdesilatele =
        NavrhObalky(QStringLiteral("DK_OBALKA"), QPoint(115, 63), TOdesilatelObalky::Nic, okraje);
    EXPECT_TRUE(bezOdesilatele.endsWith(QStringLiteral("  FONT 10 238 34 \"Arial\" BOLD\r\nEND")));
    EXPECT_FALSE(bezOdesilatele.contains(QStringLiteral("EDITTEXT 4")));
    EXPECT_TRUE(NavrhObalky(QStringLiteral("DK_OBALKA"), QPoint(115, 63), TOdesilatelObalky::Logo, okraje)
                    .endsWith(QStringLiteral(" LTEXT 4,-57,-57 174 78 65569 0\r\n  PRECISION 2\r\n"
                                             "  ACCESS _ compsmalllogo _\r\n  NAME `RASTER4`\r\nEND")));
}

TEST(TiskAdresy, TheLabelViewAndTheKinds)
{
    const TDruhStitku* druh = NajdiDruhStitku(QStringLiteral("3X06"));
    ASSERT_TRUE(druh);
    EXPECT_EQ(NavrhStitku(*druh, SpocitejPoleStitku(*druh, {})),
        QStringLiteral("`Dk_stitky` CURSORVIEW 20 20 273 207\r\n_PROJECT_NAME `DROBNE_FUNKCE`\r\nSTYLE 9\r\n"
                       "HDFTSTYLE 131072\r\n_STYLE3 0\r\nFONT 9 238 34 \"Arial\"\r\n"
                       "CAPTION \"Data z dotazu Dk_stitky\"\r\nLABEL 264 181 0 0 3 6 0 0\r\nBEGIN\r\n"
                       " EDITTEXT 1,26,72 215 109 65664 15\r\n ACCESS _ adresa _\r\n"
                       " FONT 9 238 34 \"Arial\" BOLD\r\nEND"));
    const struct {
        const char* Druh;
        int Sloupcu, Radku;
    } druhy[] = {{"3X06", 3, 6}, {"3X07", 3, 7}, {"3X08", 3, 8}, {"2X07", 2, 7}, {"1X12", 1, 12}};
    for (const auto& d : druhy) {
        const TDruhStitku* najity = NajdiDruhStitku(QString::fromLatin1(d.Druh));
        ASSERT_TRUE(najity) << d.Druh;
        EXPECT_EQ(najity->Sloupcu(), d.Sloupcu) << d.Druh;
        EXPECT_EQ(najity->Radku(), d.Radku) << d.Druh;
    }
    for (const char* jiny : {"4X10", "3x06", "", "3X06 "})
        EXPECT_FALSE(NajdiDruhStitku(QString::fromLatin1(jiny))) << jiny;
}

TEST(TiskAdresy, TheNextFreeLabelWraps)
{
    const TDruhStitku& d3x06 = *NajdiDruhStitku(QStringLiteral("3X06"));
    const TDruhStitku& d1x12 = *NajdiDruhStitku(QStringLiteral("1X12"));
    const struct {
        const TDruhStitku& Druh;
        QPoint Od;
        int Pocet;
        QPoint Dalsi;
    } pripady[] = {
        {d3x06, {2, 6}, 1, {3, 6}}, // label 17 -> 18
        {d3x06, {3, 6}, 1, {1, 1}}, // the last label wraps to the first
        {d3x06, {1, 1}, 5, {3, 2}},
        {d3x06, {2, 6}, 0, {2, 6}}, // nothing printed: the position stays
        {d3x06, {1, 1}, 18, {1, 1}},
        {d1x12, {1, 12}, 2, {1, 2}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DalsiStitek(p.Druh, p.Od, p.Pocet), p.Dalsi) << p.Od.x() << "," << p.Od.y() << "+" << p.Pocet;
}

TEST(TiskAdresy, TheFieldAgainstThePrintersMargins)
{
    const TDruhStitku& druh = *NajdiDruhStitku(QStringLiteral("3X06"));
    const struct {
        TOkrajeTisku Okraje;
        int Vlevo, Nahore, Sirka, Vyska;
    } pripady[] = {
        {{0, 0, 0, 0}, 26, 72, 215, 109},
        {{4, 4, 0, 0}, 26, 72, 215, 109},       // no print margin: the field stays
        {{4, 4, 5, 5}, -8, 38, 215, 109},       // moved by margin and offset, 9 mm
        {{10, 20, 0, 0}, 38, 76, 177, 33},      // cut to the printable area
    };
    for (const auto& p : pripady) {
        const TPoleStitku pole = SpocitejPoleStitku(druh, p.Okraje);
        EXPECT_EQ(std::tie(pole.Vlevo, pole.Nahore, pole.Sirka, pole.Vyska),
            std::tie(p.Vlevo, p.Nahore, p.Sirka, p.Vyska))
            << p.Okraje.OffsetVlevo << "/" << p.Okraje.OkrajVlevo;
    }
}

class TiskAdresyTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        TPrintSettings& nastaveni = TPresentation::Current().Settings();
        nastaveni.PrinterFile = dir.filePath(QStringLiteral("tisk.pdf"));
        Print_margins(0, 0, 0, 0);
    }
    void TearDown() override
    {
        TPresentation::Current().Settings() = TPrintSettings();
        NovyObjektTest::TearDown();
    }

    TFmView* OtevriFirmu(const QString& nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return Prohlizec(id);
    }

    // The position dialog answered with the fields, and whether they could be edited.
    void PotvrdPozici(const QString& x, const QString& y, const QString& druh = {})
    {
        runner->OnZobrazeno = [this, x, y, druh](QDialog& okno) {
            auto* dialog = qobject_cast<TFormDialogPoziceAdresy*>(&okno);
            ASSERT_TRUE(dialog);
            poziceEditovatelna = dialog->KEditPozX()->isEnabled();
            dialog->KEditPozX()->setText(x);
            dialog->KEditPozY()->setText(y);
            if (!druh.isEmpty())
                dialog->SetTypStitku(druh);
            QTest::mouseClick(dialog->BitBtnOK(), Qt::LeftButton);
        };
        runner->Odpovez(mrOk);
    }

    std::vector<test::TPdfWord> Slova() const
    {
        return test::PdfWords(TPresentation::Current().Settings().PrinterFile);
    }

    QTemporaryDir dir;
    bool poziceEditovatelna = false;
};

TEST_F(TiskAdresyTest, AnEnvelopeOfEachSizeGetsTheAddressAtItsPlace)
{
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Obálkovaná"));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const struct {
        int Papir;
        int Orientace;
        QPoint Ocekavano;
        bool Editovatelna;
    } obalky[] = {{27, 2, {115, 63}, false}, {28, 2, {124, 115}, false}, {31, 1, {44, 115}, false},
        {37, 2, {85, 51}, false}, {9, 2, {297 - 105, 210 - 55}, true}};
    for (const auto& o : obalky) {
        TPresentation::Current().Settings().Paper = o.Papir;
        TPresentation::Current().Settings().Orientation = o.Orientace;
        if (o.Orientace == 1)
            interaction->AnswerMessage(mrNo); // C6 stays upright: its place is on the upright paper
        PotvrdPozici(QString::number(o.Ocekavano.x()), QString::number(o.Ocekavano.y()));
        Set_printer(0, 9999999, 1, 9999, 0, 0, 999); // to the PDF printer, not the preview
        prohlizec->Akce().ActPrintObalkaAkter->trigger();
        EXPECT_EQ(poziceEditovatelna, o.Editovatelna) << o.Papir;
        const test::TPdfWord slovo = test::PdfWord(Slova(), QStringLiteral("Obálkovaná"));
        EXPECT_EQ(slovo.Page, 1) << o.Papir << Zpravy().join(u'\n').toStdString();
        EXPECT_NEAR(slovo.X, o.Ocekavano.x(), 1.0) << o.Papir;
        EXPECT_NEAR(slovo.Y, o.Ocekavano.y(), 1.5) << o.Papir;
    }
    // The stored place of A4 is the one confirmed.
    EXPECT_EQ(prohlizec->GetFormProperty()->ReadInteger(QString::fromLatin1(prohlizec->metaObject()->className()),
                  QStringLiteral("PozAdrX_9"), 0),
        297 - 105);
}

TEST_F(TiskAdresyTest, ALabelFromAChosenPositionMovesTheSheetOn)
{
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Štítkovaná"));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const QString sekce = QString::fromLatin1(prohlizec->metaObject()->className());
    PotvrdPozici(QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("3X06"));
    prohlizec->Akce().ActPrintStitekAkter->trigger();
    const test::TPdfWord slovo = test::PdfWord(Slova(), QStringLiteral("Štítkovaná"));
    EXPECT_EQ(slovo.Page, 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_NEAR(slovo.X, 70 + 7, 1.0);
    EXPECT_NEAR(slovo.Y, 5 * 181 * MmPerUnit + 19, 1.5);
    TKIniFile* nastaveni = prohlizec->GetFormProperty();
    EXPECT_EQ(nastaveni->ReadString(sekce, QStringLiteral("DruhStitku"), QString()), QStringLiteral("3X06"));
    EXPECT_EQ(nastaveni->ReadInteger(sekce, QStringLiteral("Sloupec_3X06"), 0), 3);
    EXPECT_EQ(nastaveni->ReadInteger(sekce, QStringLiteral("Radek_3X06"), 0), 6);

    // A kind the program does not know, stored in the settings, is told
    // and nothing is printed or written over it (it printed as 3X06 and
    // overwrote the setting).
    nastaveni->WriteString(sekce, QStringLiteral("DruhStitku"), QStringLiteral("9X99"));
    QFile::remove(TPresentation::Current().Settings().PrinterFile);
    VymazZpravy();
    PotvrdPozici(QStringLiteral("1"), QStringLiteral("1"));
    prohlizec->Akce().ActPrintStitekAkter->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nepodporovaný druh štítku 9X99\"")});
    EXPECT_FALSE(QFile::exists(TPresentation::Current().Settings().PrinterFile));
    EXPECT_EQ(nastaveni->ReadString(sekce, QStringLiteral("DruhStitku"), QString()), QStringLiteral("9X99"));

    // A second label print of the viewer waits for the first.
    VymazZpravy();
    prohlizec->SetTiskStitku(true);
    prohlizec->ActPrintStitekAkterExecute();
    prohlizec->SetTiskStitku(false);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Jeden tisk již probíhá, nejprve jej ukončete.")});
}
