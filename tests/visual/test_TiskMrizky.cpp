// The listing print of a grid: which sort entries may group it, the view it
// builds for a table of grids (golden, then printed to PDF and read back),
// and the whole road from the grid with its choice window and print options.
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TStringFields.h"
#include "report/Presentation.h"
#include "report/PrintView.h"
#include "report/PrintViewReader.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/report/TiskMrizky.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Czech grouped money: 12345.5 as "12 345,50".
QString Castka(double hodnota)
{
    // The pattern finds a digit followed by whole groups of three up to the comma and puts a gap
    // after it. In "12345,50" that is the 2, as "345," follows. The groups are looked at but not
    // consumed, so a number with more thousands gets its further gaps too, and one below 1000
    // stays as it is.
    QString text = QString::number(hodnota, 'f', 2).replace(u'.', u',');
    static const QRegularExpression tisice(QStringLiteral("(\\d)(?=(\\d{3})+,)"));
    return text.replace(tisice, QStringLiteral("\\1 "));
}

// The view of a titled, filtered listing grouped by currency (D) and kind
// (E): the headings and values of three columns, sums of the two numbers
// in both group footers and the report footer, the group bands.
const char* const ZlatyOpis = R"(`xxx` CURSORVIEW 0 0 1134 713
_PROJECT_NAME `DROBNE_FUNKCE`
STYLE 265
HDFTSTYLE 131072
_STYLE3 1
FONT 10 238 34 "Arial"
CAPTION " "
FITWIDTH
GROUP E DRUH_TOPIS
GROUP D MENA_TOPIS
BEGIN

 SUBVIEW 4,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
  NAME `VIEW4`
 SUBVIEW 5,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 1,0,60 677 18 513 0
  PANE REPORTHEADER
  VALUE _ TiskSestNadpis _
  NAME `STRING3`
  FONT 10 238 34 "Arial" BOLD 
 LTEXT "Filtr" 2,0,88 32 18 0 0
  PANE REPORTHEADER
  FONT 8 238 34 "Arial"
 LTEXT  3,33,88 644 18 66048 0
  PANE REPORTHEADER
  VALUE _ TiskSestFiltPopis _
  FONT 8 238 34 "Arial" ITALICS



 LTEXT "Název ""faktury""" 7 0 20 294 14  512  0 
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
  NAME `STRING7`
 LTEXT 8 0 0 294 14  66048  0 
  VALUE _ NAZEV_TOPIS _
  FONT 8 238 34 "Arial" 
  NAME `NAZEV_TOPIS_VAL8`
LTEXT 11,0,32 72 5 0 0
PANE PAGEHEADER

 RTEXT 16 300 10 54 14 65538 0

 PANE EFOOTER 
  VALUE _ sum(POCET_TOPIS) _
  FONT 8 238 34 "Arial"  BOLD

 RTEXT 18 300 10 54 14 65538 0

 PANE DFOOTER 
  VALUE _ sum(POCET_TOPIS) _
  FONT 8 238 34 "Arial"  BOLD

 RTEXT "Počet" 12 300 20 54 14  512  0 
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
  NAME `STRING12`
 RTEXT 13 300 0 54 14  65538  0 
  VALUE _ POCET_TOPIS _
  FONT 8 238 34 "Arial" 
  NAME `POCET_TOPIS_VAL13`
 RTEXT 14 300 10 54 14 65538 0

 PANE REPORTFOOTER 
  VALUE _ sum(POCET_TOPIS) _
  FONT 8 238 34 "Arial"  BOLD
LTEXT 19,0,32 72 5 0 0
PANE PAGEHEADER

 RTEXT 24 360 10 114 14 65538 0

 PANE EFOOTER 
  PRECISION -2 
  VALUE _ sum(CASTKA_TOPIS) _
  FONT 8 238 34 "Arial"  BOLD

 RTEXT 26 360 10 114 14 65538 0

 PANE DFOOTER 
  PRECISION -2 
  VALUE _ sum(CASTKA_TOPIS) _
  FONT 8 238 34 "Arial"  BOLD

 RTEXT "Částka" 20 360 20 114 14  512  0 
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
  NAME `STRING20`
 RTEXT 21 360 0 114 14  65538  0 
  PRECISION -2 
  VALUE _ CASTKA_TOPIS _
  FONT 8 238 34 "Arial" 
  NAME `CASTKA_TOPIS_VAL21`
 RTEXT 22 360 10 114 14 65538 0

 PANE REPORTFOOTER 
  PRECISION -2 
  VALUE _ sum(CASTKA_TOPIS) _
  FONT 8 238 34 "Arial"  BOLD
LTEXT 27,0,32 72 5 0 0
PANE PAGEHEADER
  PRECISION -2 
LTEXT 28,0,5 677 14 65536 0
PANE EHEADER
  PRECISION -2 
VALUE _ DRUH_TOPIS _ 
FONT 8 238 34 "Arial" BOLD

LTEXT 29,0,5 677 1 7 0

PANE EFOOTER
LTEXT 30,0,5 677 20 65536 0
PANE DHEADER
  PRECISION -2 
VALUE _ MENA_TOPIS _ 
FONT 8 238 34 "Arial" BOLD
BACKGROUND *13948116
LTEXT ""31,0,5 677 2 65536 0
PANE DFOOTER
  PRECISION -2 
BACKGROUND *13948116

LTEXT "" 32,46,32 72 5 0 0

PANE DFOOTER

LTEXT 33,0,2 677 1 7 0

PANE REPORTFOOTER

LTEXT 34,0,5 677 1 7 0

PANE REPORTFOOTER

END)";

} // namespace

// Prints the rows of a small table of its own through a logged-in session. The dataset and the
// grouping helpers are shared by the tests; field formats and alignments set in a test apply to
// that test's dataset.
class TiskMrizkyTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        // Forty rows with i from 1 to 40: the first 25 are CZK and the rest EUR, odd ones FA and
        // even ones ZF. The counts add up to 820, the amounts i * 10 + 0.25 to 8210.00 and the
        // rates i / 4 to 205. The truncation lets the table survive from an earlier run, and the
        // grant lets the user logged in below read it.
        Pg(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS TOPISMRIZKY (MENA_TOPIS text, DRUH_TOPIS text, NAZEV_TOPIS text, "
            "DATUM_TOPIS timestamp, POCET_TOPIS integer, CASTKA_TOPIS numeric(14, 2), KURZ_TOPIS double precision);"
            "TRUNCATE TOPISMRIZKY;"
            "INSERT INTO TOPISMRIZKY SELECT CASE WHEN i <= 25 THEN 'CZK' ELSE 'EUR' END, "
            "CASE WHEN i % 2 = 1 THEN 'FA' ELSE 'ZF' END, 'Faktura č. ' || lpad(i::text, 3, '0') || ' – žluťoučký kůň', "
            "timestamp '2026-01-01 08:00' + i * interval '1 day', i, i * 10 + 0.25, i / 4.0 FROM generate_series(1, 40) i;"
            "GRANT SELECT ON TOPISMRIZKY TO PUBLIC"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        data.SetConnection(Session());
        data.SetCommandText(QStringLiteral("SELECT * FROM TOPISMRIZKY"));
        // The sort puts the rows of a currency together, and those of a kind within it. The print
        // closes a group when its field changes, so other orders would split the sums.
        data.SetOrder(QStringLiteral("MENA_TOPIS, DRUH_TOPIS, NAZEV_TOPIS"));
        data.SetOrdered(true);
        data.Open();
        // The presentation object is shared by the whole program, so each test has to give it its
        // own session.
        TPresentation::Current().SetConnection(Session());
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    }
    void TearDown() override
    {
        // The rows are let go before the base class ends the session.
        data.Close();
        DemoVisualTest::TearDown();
    }

    const TKDatovySlovnik* Slovnik() const
    {
        // The cast to a reference throws if the global information is of another type, so a wrong
        // setup does not go on with a null pointer.
        return dynamic_cast<TKGlobInfo&>(*DejGlobInfo()).DatovySlovnik();
    }
    TSloupecMrizky Sloupec(const char* pole, int sirka, const char* titulek = nullptr)
    {
        TField* field = data.FieldByName(QString::fromLatin1(pole));
        // Without a title the column takes the field's name. The width is the grid's; the view
        // prints columns a little narrower.
        return {titulek ? QString::fromUtf8(titulek) : field->FieldName(), sirka, field};
    }
    TSkupinaTisku Skupina(const char* pole)
    {
        TSkupinaTisku skupina;
        // A refusal is reported with the field's name, but the test goes on with the group as
        // LzeSeskupit() left it.
        EXPECT_TRUE(LzeSeskupit(QString::fromLatin1(pole), &data, Slovnik(), skupina)) << pole;
        return skupina;
    }
    // Prints the view over the rows to a PDF and reads its text back.
    QString Vytiskni(const QString& pohled, const QString& nadpis = QString(), const QString& filtr = QString())
    {
        // The view does not hold the title and filter texts; it names these project variables, and
        // the print reads them. They are set before each print, empty ones included, so that the
        // texts of the case before do not show up.
        Session()->SetProject(QStringLiteral("DROBNE_FUNKCE"));
        Session()->SetProjectVariable(QStringLiteral("TiskSestNadpis"), nadpis);
        Session()->SetProjectVariable(QStringLiteral("TiskSestFiltPopis"), filtr);
        // Every print gets a new number and thus its own file, so a failed print cannot be taken
        // for the one before it.
        const QString soubor = dir.filePath(QStringLiteral("opis-%1.pdf").arg(++tisku));
        TPresentation::Current().SetPdfFile(soubor);
        TPrintViewResult vysledek;
        EXPECT_TRUE(Print_view(pohled, &data, -1, -1, vysledek)) << TPresentation::Current().LastError().toStdString();
        return test::PdfText(soubor);
    }
    double Soucet(const QString& podminka)
    {
        // The expected sums come from the database, apart from the report's own adding up. The
        // condition goes into the SQL as it stands, so it has to be a complete expression; "true"
        // sums the whole table.
        return Hodnota(("SELECT sum(CASTKA_TOPIS) FROM TOPISMRIZKY WHERE " + podminka).toUtf8().constData()).toDouble();
    }

    TSQLQuovaDataSet data;
    QTemporaryDir dir;
    int tisku = 0;
};

TEST_F(TiskMrizkyTest, WhichSortEntriesMayGroupTheListing)
{
    // Sort entries as a grid may hold them. Spaces, letter case and DESC do not matter, and a
    // subselect that looks up a name groups by the key field it is joined on, here DRUH_TOPIS.
    const struct {
        const char* polozka;
        const char* pole; // empty: may not group
    } pripady[] = {
        {"MENA_TOPIS", "MENA_TOPIS"},
        {" mena_topis DESC ", "MENA_TOPIS"},
        {"(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT=DRUH_TOPIS)", "DRUH_TOPIS"},
        {"NAZEV_OBJCT", ""},
        {"CISLO_OBJCT desc", ""},
        {"DATUM_TOPIS", ""}, // a moment groups nothing
        {"NIKDE_NENI", ""},
        {"", ""},
    };
    for (const auto& p : pripady) {
        TSkupinaTisku skupina;
        // The expected result is drawn from the field name: an entry that may not group has an
        // empty one, and then the group's own field has to stay empty too.
        EXPECT_EQ(LzeSeskupit(QString::fromUtf8(p.polozka), &data, Slovnik(), skupina), *p.pole != 0) << p.polozka;
        EXPECT_EQ(skupina.Pole.toUpper(), QString::fromLatin1(p.pole)) << p.polozka;
    }
    // A field the dictionary knows carries its label and prints its text.
    TSkupinaTisku trida;
    // TRIDA_OBJCT is not a column of the listing's table, so it is the dictionary that makes it
    // usable here.
    ASSERT_TRUE(LzeSeskupit(QStringLiteral("TRIDA_OBJCT"), &data, Slovnik(), trida));
    // Stops the test before the pointer is used below.
    ASSERT_NE(trida.WbField, nullptr);
    EXPECT_EQ(trida.Label, trida.WbField->Label);
    EXPECT_EQ(trida.Vyraz(), trida.WbField->GetDefValuePrn());
}

TEST_F(TiskMrizkyTest, TheFirstTwoOrderEntriesGiveGroupsDAndE)
{
    // The first entry gives D and the second E; a third one is ignored. An entry that cannot group
    // ends the search, so with the date in front the currency behind it does not move up to D.
    const struct {
        const char* order;
        bool ordered;
        const char* d;
        const char* e;
    } pripady[] = {
        {"MENA_TOPIS, DRUH_TOPIS, NAZEV_TOPIS", true, "MENA_TOPIS", "DRUH_TOPIS"},
        {"MENA_TOPIS, DATUM_TOPIS", true, "MENA_TOPIS", ""},
        {"DATUM_TOPIS, MENA_TOPIS", true, "", ""}, // no D, so no E either
        {"MENA_TOPIS, DRUH_TOPIS", false, "", ""},
        {"", true, "", ""},
    };
    for (const auto& p : pripady) {
        data.SetOrder(QString::fromLatin1(p.order));
        // The sort text alone is not enough: with ordering switched off there are no groups, even
        // though the entries would allow two.
        data.SetOrdered(p.ordered);
        // New in each pass, so a group left from the case before cannot hide a missing one.
        TSkupinaTisku d, e;
        DejSkupinuZTrideni(&data, Slovnik(), d, e);
        EXPECT_EQ(d.Pole, QString::fromLatin1(p.d)) << p.order;
        EXPECT_EQ(e.Pole, QString::fromLatin1(p.e)) << p.order;
    }
}

TEST_F(TiskMrizkyTest, PrecisionLinesOfFloatAndMoneyColumns)
{
    TField* kurz = data.FieldByName(QStringLiteral("KURZ_TOPIS"));
    TField* castka = data.FieldByName(QStringLiteral("CASTKA_TOPIS"));
    // A number of decimals is written with a minus, so "#,##0.000" gives -3. A format without
    // decimals gives 127 instead of 0, and the integer and text columns get no line at all.
    const struct {
        TField* pole;
        const char* format;
        const char* radek;
    } pripady[] = {
        {kurz, "", "  PRECISION -2 \r\n"},
        {kurz, "#,##0.000", "  PRECISION -3 \r\n"},
        {kurz, "#,##0", "  PRECISION 127 \r\n"},
        {castka, "", "  PRECISION -2 \r\n"}, // the column's scale
        {castka, "0.0", "  PRECISION -1 \r\n"},
        {data.FieldByName(QStringLiteral("POCET_TOPIS")), "", ""},
        {data.FieldByName(QStringLiteral("NAZEV_TOPIS")), "", ""},
    };
    for (const auto& p : pripady) {
        // The fields are used in several cases, so the format is set in each one, which also
        // removes the one set before.
        p.pole->SetDisplayFormat(QString::fromLatin1(p.format));
        EXPECT_EQ(DejPresnost(*p.pole), QString::fromLatin1(p.radek)) << p.pole->FieldName().toStdString() << p.format;
    }
    // Money without a format takes the system's currency decimals.
    TFloatField mena;
    mena.SetCurrency(true);
    EXPECT_EQ(DejPresnost(mena), "  PRECISION 102 \r\n");
    // The currency flag moves the number into another range: the one decimal that gave -1 for a
    // plain column gives 101 here.
    mena.SetDisplayFormat(QStringLiteral("#,##0.0"));
    EXPECT_EQ(DejPresnost(mena), "  PRECISION 101 \r\n");
}

TEST_F(TiskMrizkyTest, GoldenViewOfAListingGroupedTwiceWithTitleAndFilter)
{
    // The alignment decides between RTEXT and LTEXT in the view. The amount is set to the right
    // here, as the expected text has it in RTEXT.
    data.FieldByName(QStringLiteral("CASTKA_TOPIS"))->SetAlignment(Qt::AlignRight);
    TZadaniOpisu zadani;
    // A column's texts are 6 units narrower than the column, so 300, 60 and 120 give 294, 54 and
    // 114, starting at 0, 300 and 360. The quotes in the first title have to come out doubled, as
    // the view puts its texts in quotes.
    zadani.Sloupce = {Sloupec("NAZEV_TOPIS", 300, "Název \"faktury\""), Sloupec("POCET_TOPIS", 60, "Počet"),
        Sloupec("CASTKA_TOPIS", 120, "Částka")};
    zadani.RadkuNadpisu = 1;
    zadani.Filtr = true;
    zadani.D = Skupina("MENA_TOPIS");
    zadani.E = Skupina("DRUH_TOPIS");
    const TOpisMrizky opis = SestavOpisMrizky(zadani);
    // The columns take 480 of the 677 units of a portrait page, so none may be left out.
    EXPECT_TRUE(opis.Vynechane.isEmpty());
    // The expected view is kept with plain line ends and compared with CR LF. The comparison is
    // exact, so the blanks at the ends of lines and the empty lines in ZlatyOpis count as well; an
    // editor that trims them breaks this test.
    EXPECT_EQ(opis.Text.toStdString(), QString::fromUtf8(ZlatyOpis).replace(u'\n', QStringLiteral("\r\n")).toStdString());
}

TEST_F(TiskMrizkyTest, ATableOfGridsPrintsWhatTheirViewsSay)
{
    data.FieldByName(QStringLiteral("CASTKA_TOPIS"))->SetAlignment(Qt::AlignRight);
    data.FieldByName(QStringLiteral("KURZ_TOPIS"))->SetAlignment(Qt::AlignRight);
    const QString nazev = QStringLiteral("Faktura č. 017 – žluťoučký kůň");
    // For the rows above these are 3256.25 for CZK and 4953.75 for EUR; within them CZK with FA is
    // 1693.25 and EUR with ZF 2642.00.
    const QString czk = Castka(Soucet(QStringLiteral("MENA_TOPIS = 'CZK'")));
    const QString eur = Castka(Soucet(QStringLiteral("MENA_TOPIS = 'EUR'")));
    const QString czkFa = Castka(Soucet(QStringLiteral("MENA_TOPIS = 'CZK' AND DRUH_TOPIS = 'FA'")));
    const QString eurZf = Castka(Soucet(QStringLiteral("MENA_TOPIS = 'EUR' AND DRUH_TOPIS = 'ZF'")));
    const QString vse = Castka(Soucet(QStringLiteral("true")));
    // One listing: what goes into the view, and the texts that must or must not be in the view and
    // in the print. A null group name means no group.
    struct TPripad {
        const char* jmeno;
        QList<TSloupecMrizky> sloupce;
        bool nasirku = false;
        QString nadpis;
        QString filtr;
        const char* d = nullptr;
        const char* e = nullptr;
        QStringList vPohledu;    // lines of the view
        QStringList mimoPohled;  // texts the view must not hold
        QStringList vTisku;      // texts of the printed PDF
        QStringList mimoTisk;
    };
    // A portrait page is 677 units wide. After two columns of 300, a third of 120 is cut to the 77
    // left, less 6, which is the 71 in its line. If the third is 60 wide, it fits, but the fourth
    // would start at 660 and is dropped with those after it, even a narrow one. Each title line
    // beyond the first moves the filter down by 18: 88 + 2 * 18 = 124 for three lines. With one
    // group field, the sum of a kind within a currency must not be printed.
    const TPripad pripady[] = {
        {"portrait, no title", {Sloupec("NAZEV_TOPIS", 300, "Název"), Sloupec("POCET_TOPIS", 60, "Počet")}, false, {}, {},
            nullptr, nullptr,
            {" SUBVIEW 4,0,0 677 26 66560 0", "  DEFAULT _ \"Pkvs_pata_stranky\" _", " SUBVIEW 5,0,0 708 40 66560 0",
                " RTEXT 11 300 0 54 14  65538  0 ", "  VALUE _ sum(POCET_TOPIS) _"},
            {"TiskSestNadpis", "TiskSestFiltPopis", "GROUP"}, {"Název", "Počet", nazev, "820"}, {}},
        {"landscape, a three-line title and a filter", {Sloupec("NAZEV_TOPIS", 300, "Název")}, true,
            QStringLiteral("Přehled faktur\nza leden\na únor"), QStringLiteral("Měna = CZK"), nullptr, nullptr,
            {" SUBVIEW 4,0,0 1012 26 66560 0", "  DEFAULT _ \"Pkvs_pata_stranky_na_sirku\" _",
                " SUBVIEW 5,0,0 1012 40 66560 0", "  DEFAULT _ \"Pkvs_zahl_interni_na_sirku\" _",
                " CTEXT 1,0,60 1012 18 513 0", " LTEXT \"Filtr\" 2,0,124 32 18 0 0", " LTEXT  3,33,124 644 18 66048 0"},
            {}, {"Přehled faktur", "za leden", "a únor", "Filtr", "Měna = CZK", nazev}, {}},
        {"one group field", {Sloupec("NAZEV_TOPIS", 300, "Název"), Sloupec("CASTKA_TOPIS", 120, "Částka")}, false, {}, {},
            "MENA_TOPIS", nullptr, {"GROUP D MENA_TOPIS", "PANE DHEADER", " PANE DFOOTER ", "  PRECISION -2 "},
            {"GROUP E", "PANE EFOOTER"}, {"CZK", "EUR", czk, eur, vse}, {czkFa}},
        {"two group fields", {Sloupec("NAZEV_TOPIS", 300, "Název"), Sloupec("CASTKA_TOPIS", 120, "Částka")}, false, {}, {},
            "MENA_TOPIS", "DRUH_TOPIS", {"GROUP E DRUH_TOPIS", "GROUP D MENA_TOPIS", " PANE EFOOTER ", " PANE DFOOTER "}, {},
            {czk, eur, czkFa, eurZf, vse}, {}},
        {"a float column with and without a format",
            {Sloupec("NAZEV_TOPIS", 300, "Název"), Sloupec("KURZ_TOPIS", 80, "Kurz")}, false, {}, {}, nullptr, nullptr,
            {"  PRECISION -2 ", "  VALUE _ sum(KURZ_TOPIS) _"}, {}, {"Kurz", "4,25", "205,00"}, {}},
        {"the last column cut at the page",
            {Sloupec("NAZEV_TOPIS", 300, "Název"), Sloupec("MENA_TOPIS", 300, "Měna"), Sloupec("POCET_TOPIS", 120, "Počet")},
            false, {}, {}, nullptr, nullptr, {" RTEXT 14 600 0 71 14  65538  0 "}, {}, {"Počet", "820"}, {}},
        {"a long name in a narrow column wraps and prints whole",
            {Sloupec("NAZEV_TOPIS", 90, "Název"), Sloupec("POCET_TOPIS", 60, "Počet")}, false, {}, {}, nullptr, nullptr,
            {" LTEXT 8 0 0 84 14  66048  0 "}, {}, {"žluťoučký", "kůň", "Počet"}, {}},
        {"a column dropped with all after it",
            {Sloupec("NAZEV_TOPIS", 300, "Název"), Sloupec("MENA_TOPIS", 300, "Měna"), Sloupec("POCET_TOPIS", 60, "Počet"),
                Sloupec("CASTKA_TOPIS", 120, "Částka"), Sloupec("DRUH_TOPIS", 40, "Druh")},
            false, {}, {}, nullptr, nullptr, {" RTEXT 14 600 0 54 14  65538  0 "}, {"CASTKA_TOPIS", "DRUH_TOPIS"},
            {"Počet"}, {"Částka", "Druh"}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        TZadaniOpisu zadani;
        zadani.Sloupce = p.sloupce;
        zadani.Nasirku = p.nasirku;
        // The number of lines is one more than the line breaks, and no title counts as 0 lines,
        // which leaves the title out of the view.
        zadani.RadkuNadpisu = p.nadpis.isEmpty() ? 0 : int(p.nadpis.count(u'\n') + 1);
        zadani.Filtr = !p.filtr.isEmpty();
        if (p.d)
            zadani.D = Skupina(p.d);
        if (p.e)
            zadani.E = Skupina(p.e);
        const QString text = SestavOpisMrizky(zadani).Text;
        // The expected lines have to match a whole line, blanks included, while the unwanted texts
        // are searched for anywhere in the view.
        const QStringList radky = text.split(QStringLiteral("\r\n"));
        for (const QString& radek : p.vPohledu)
            EXPECT_TRUE(radky.contains(radek)) << radek.toStdString() << "\n" << text.toStdString();
        for (const QString& cast : p.mimoPohled)
            EXPECT_FALSE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
        // The view has to be readable by the report's own parser; checking it before the print
        // tells a wrong view from a failed print.
        EXPECT_NO_THROW(ReadPrintView(text));
        // The same title and filter that shaped the view are passed on here, since the view was
        // built from their line count and presence and not from their words.
        const QString tisk = Vytiskni(text, p.nadpis, p.filtr);
        for (const QString& cast : p.vTisku)
            EXPECT_TRUE(tisk.contains(cast)) << cast.toStdString() << "\n" << tisk.toStdString();
        for (const QString& cast : p.mimoTisk)
            EXPECT_FALSE(tisk.contains(cast)) << cast.toStdString();
    }
}
