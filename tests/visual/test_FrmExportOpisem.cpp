// "Export tabulky": the type of file by extension and save dialog, the
// column lists and the columns the order keeps, the export statement per
// translation switch (golden, then run), each format read back, a list
// with its own field list and a list ordered by a referenced name.
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "report/TdtFile.h"
#include "visual/dialogs/FrmExportOpisem.h"
#include "visual/support/DemoVisualFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Returns the whole file decoded as UTF-8. It is opened without text translation, so the "\r\n"
// line ends stay in place for the tests that split or count by them.
QString ObsahExportu(const QString& soubor)
{
    QFile f(soubor);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Reads a DBF with an independent library in Python, so the export is not checked by its own code.
// The script prints an array of records with values as text and empty ones as null. Strict
// decoding makes it end with an error on characters that do not fit the file's declared encoding,
// and that shows in the exit code together with the error output.
QJsonArray ZaznamyDbf(const QString& soubor)
{
    QProcess proces;
    proces.start(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
            QStringLiteral("import dbfread, json, sys\n"
                           "t = dbfread.DBF(sys.argv[1], char_decode_errors='strict')\n"
                           "print(json.dumps([[None if v is None else str(v) for v in r.values()] for r in t], "
                           "ensure_ascii=False))"),
            soubor});
    proces.waitForFinished(60000);
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(proces.readAllStandardOutput()).array();
}

} // namespace

TEST(FormatExportu, FollowsTheExtensionOrTheSaveDialogsType)
{
    // A recognised extension decides, in any case of letters; the dialog's filter matters just for
    // .dbf, which has two formats, and for a path with no extension. Filters count from 1 and
    // formats from 0, so "/tmp/a" with filter 5 gives format 4 and gets ".dbf" added.
    const struct {
        const char* cesta;
        int filtr;
        int format;
        const char* vysledna;
    } pripady[] = {
        {"/tmp/a.tdt", 3, 0, "/tmp/a.tdt"},
        {"/tmp/a.TXT", 3, 1, "/tmp/a.TXT"},
        {"/tmp/a.csv", 1, 2, "/tmp/a.csv"},
        {"/tmp/a.dbf", 3, 3, "/tmp/a.dbf"},
        {"/tmp/a.dbf", 5, 4, "/tmp/a.dbf"},
        // An extension the export does not write is refused, the path kept:
        // the file would not be what its name says.
        {"/tmp/a.xls", 1, -1, "/tmp/a.xls"},
        {"/tmp/a.pdf", 3, -1, "/tmp/a.pdf"},
        {"/tmp/a.xlsx", 3, -1, "/tmp/a.xlsx"},
        {"/tmp/v.2026/a", 3, 2, "/tmp/v.2026/a.csv"}, // a dot in a folder is no extension
        {"/tmp/a", 5, 4, "/tmp/a.dbf"},
        {"/tmp/a", 1, 0, "/tmp/a.tdt"},
        {"/tmp/a", 3, 2, "/tmp/a.csv"},
    };
    for (const auto& p : pripady) {
        // The function may add an extension to the path it is given, so each case passes a fresh
        // copy and compares it afterwards.
        QString cesta = QString::fromLatin1(p.cesta);
        EXPECT_EQ(FormatExportu(cesta, p.filtr), p.format) << p.cesta << " " << p.filtr;
        EXPECT_EQ(cesta, QString::fromLatin1(p.vysledna)) << p.cesta << " " << p.filtr;
    }
    // The opposite direction, from a path to the position in the dialog's list. For .dbf the
    // filter 5 is kept and 2 changes to 4, the first of the two DBF types; an unknown extension
    // leaves the filter as it was.
    const struct {
        const char* cesta;
        int filtr;
        int index;
    } indexy[] = {{"a.tdt", 3, 1}, {"a.txt", 3, 2}, {"a.CSV", 1, 3}, {"a.dbf", 2, 4}, {"a.dbf", 5, 5}, {"a.xls", 2, 2}};
    for (const auto& p : indexy)
        EXPECT_EQ(IndexFiltruPodlePripony(QString::fromLatin1(p.cesta), p.filtr), p.index) << p.cesta;
}

// Fixture with an open query over the demonstration invoices, written as a statement of its own
// with four columns, and a temporary folder for the exported files.
class FrmExportOpisemTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Export ends with messages, so they all get a standing answer instead of one queued for
        // each.
        interaction->SetDefaultMessageAnswer(mrOk);
        faktury.SetConnection(Session());
        faktury.SetCommandText(QStringLiteral(
            "SELECT o.ID_OBJCT, o.ID_OWNGRP_OBJCT, d.MENA_DOKLA, o.NAZEV_OBJCT FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = "
            "o.ID_OBJCT WHERE o.TRIDA_OBJCT LIKE 'OBDODD%' AND NOT o.SABLONA_OBJCT"));
        // Two of the four columns take part in the order, which is what ties them to the export.
        // The id decides between equal names, so the order of rows is definite.
        faktury.SetOrder(QStringLiteral("NAZEV_OBJCT, ID_OBJCT"));
        faktury.SetOrdered(true);
        faktury.Open();
    }
    void TearDown() override
    {
        faktury.Close();
        DemoVisualTest::TearDown();
    }
    // Exports to the temporary folder without opening the result. It returns the path from the
    // edit box rather than its own, because that is where the window keeps the path it wrote to.
    QString Export(TFormExportOpisem& okno, const QString& jmeno)
    {
        const QString soubor = dir.filePath(jmeno);
        okno.EdPath()->setText(soubor);
        okno.ChBoxOtevrit()->setChecked(false);
        EXPECT_TRUE(okno.Exportuj());
        return okno.EdPath()->text();
    }
    // Copies the texts out, so that the order before a move can be compared with the order after
    // it.
    static QStringList Polozky(const QListWidget* seznam)
    {
        QStringList texty;
        for (int i = 0; i < seznam->count(); ++i)
            texty << seznam->item(i)->text();
        return texty;
    }

    TKWQuery faktury;
    // The folder is removed together with the fixture, so file names may repeat between tests.
    QTemporaryDir dir;
};

TEST_F(FrmExportOpisemTest, ColumnsMoveButTheOrderKeepsItsOwn)
{
    TFormExportOpisem okno;
    okno.SetDataSet(&faktury);
    ASSERT_EQ(okno.LiBoExport()->count(), 4);
    EXPECT_EQ(okno.LiBoNeexport()->count(), 0); // a query of its own columns offers no others
    EXPECT_FALSE(okno.BtnExport()->isEnabled()); // no file yet
    EXPECT_FALSE(okno.BtnLeft()->isEnabled());
    okno.EdPath()->setText(dir.filePath(QStringLiteral("x.csv")));
    EXPECT_TRUE(okno.BtnExport()->isEnabled());

    // All four are selected, but ID_OBJCT and NAZEV_OBJCT stand in the order and stay; one message
    // names them both.
    okno.LiBoExport()->selectAll();
    okno.BtnRightClick();
    // The two sort columns stay, and the user is told which.
    EXPECT_EQ(okno.LiBoExport()->count(), 2);
    EXPECT_EQ(okno.LiBoNeexport()->count(), 2);
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_TRUE(interaction->Requests()[0].Text.startsWith(
        QStringLiteral("Tyto sloupce nelze přesunout, protože jsou použity ve výrazu pro setřídění:\n\n")));
    EXPECT_TRUE(okno.BtnLeft()->isEnabled());

    // Up and down exchange the current entry with its neighbour.
    const QStringList pred = Polozky(okno.LiBoExport());
    okno.LiBoExport()->setCurrentRow(1);
    okno.BtnUpClick();
    EXPECT_EQ(Polozky(okno.LiBoExport()), (QStringList{pred[1], pred[0]}));
    EXPECT_EQ(okno.LiBoExport()->currentRow(), 0);
    okno.BtnUpClick(); // the first stays first
    EXPECT_EQ(Polozky(okno.LiBoExport()), (QStringList{pred[1], pred[0]}));

    okno.LiBoNeexport()->selectAll();
    // The right-hand list is empty again after this, which is why the button below is disabled.
    okno.BtnLeftClick();
    EXPECT_EQ(okno.LiBoExport()->count(), 4);
    EXPECT_FALSE(okno.BtnLeft()->isEnabled());
}

TEST_F(FrmExportOpisemTest, NothingToExportIsSaid)
{
    // With ordering off no column is tied to the sort expression, so all four can be moved out.
    // This has to precede SetDataSet, so that the window meets the query in that state.
    faktury.SetOrdered(false);
    TFormExportOpisem okno;
    okno.SetDataSet(&faktury);
    okno.LiBoExport()->selectAll();
    okno.BtnRightClick();
    EXPECT_EQ(okno.LiBoExport()->count(), 0);
    okno.EdPath()->setText(dir.filePath(QStringLiteral("nic.csv")));
    // The refusal comes before the file is created, as the last check shows.
    EXPECT_FALSE(okno.Exportuj());
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, "Není co exportovat!");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nic.csv"))));
}

TEST_F(FrmExportOpisemTest, TheStatementPerTranslationSwitches)
{
    TFormExportOpisem okno;
    okno.SetDataSet(&faktury);
    // The query's own statement becomes the inner one, named q, and the translations apply to the
    // outer columns only. Sorting and conditions thus go on working with the untranslated values.
    const QString vnitrni = faktury.BuildSelect();
    // The name and the id of the same group, one of which must appear in the rows depending on the
    // switch.
    const QString skupina = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = (SELECT min(ID_OWNGRP_OBJCT) FROM "
                                    "TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT)");
    const QString idSkupiny = Hodnota("SELECT min(ID_OWNGRP_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND "
                                      "NOT SABLONA_OBJCT");
    // An empty name would make the search for a cell further down match any empty cell.
    ASSERT_FALSE(skupina.isEmpty());
    // The translated column keeps its original name through "as", so the export can still match it
    // to its title.
    const char* const skupinaNazvem = "Dej_Nazev_Objct(ID_OWNGRP_OBJCT) as ID_OWNGRP_OBJCT";
    const char* const menaTextem = "Dej_Text_Ciselnik( \"MENA\" ,MENA_DOKLA, \"M\") as MENA_DOKLA";
    // Each of the first two switches alone, none and all. The last case differs from the two
    // single ones just by joining them: the third switch changes nothing for these four columns.
    const struct {
        bool id, ciselnik, ostatni;
        QString sloupce;
    } pripady[] = {
        {false, false, false, QStringLiteral("ID_OBJCT, ID_OWNGRP_OBJCT, MENA_DOKLA, NAZEV_OBJCT")},
        {true, false, false, QStringLiteral("ID_OBJCT, %1, MENA_DOKLA, NAZEV_OBJCT").arg(skupinaNazvem)},
        {false, true, false, QStringLiteral("ID_OBJCT, ID_OWNGRP_OBJCT, %1, NAZEV_OBJCT").arg(menaTextem)},
        {true, true, true, QStringLiteral("ID_OBJCT, %1, %2, NAZEV_OBJCT").arg(skupinaNazvem, menaTextem)},
    };
    for (const auto& p : pripady) {
        okno.KChBoxPrekladInteger()->setChecked(p.id);
        okno.KChBoxPrekladCiselnik()->setChecked(p.ciselnik);
        okno.KChBoxPrekladOstatni()->setChecked(p.ostatni);
        EXPECT_EQ(okno.SelectExportu(), QStringLiteral("SELECT ") + p.sloupce + QStringLiteral(" FROM (") + vnitrni
            + QStringLiteral(") q")) << okno.Preklady();
        // The switches are part of the file name, so each case reads its own file.
        const QStringList radky = ObsahExportu(Export(okno, QStringLiteral("preklad-%1.csv").arg(okno.Preklady())))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One more line than records, for the headings.
        ASSERT_EQ(radky.size(), faktury.RecordCount() + 1) << okno.Preklady();
        // The columns' titles as the export lists them, not the field names.
        EXPECT_EQ(radky[0], Polozky(okno.LiBoExport()).join(u';'));
        EXPECT_FALSE(radky[0].contains(QStringLiteral("NAZEV_OBJCT"))) << radky[0].toStdString();
        // The separators on both sides make the text match a whole cell; the group is the second
        // column, so it has one on each side. Without a match value(0) gives an empty string and
        // the check below fails.
        const QString radek = radky.filter(QStringLiteral(";") + (p.id ? skupina : idSkupiny) + u';').value(0);
        EXPECT_FALSE(radek.isEmpty()) << okno.Preklady() << " " << radky.join(u'|').toStdString();
    }
}

TEST_F(FrmExportOpisemTest, EachFormatReadsBack)
{
    TFormExportOpisem okno;
    okno.SetDataSet(&faktury);
    // Leaves the group as an id, so the rows come out close to the raw data.
    okno.KChBoxPrekladInteger()->setChecked(false);
    // Repeats the conditions and the order of the query, so it must name the first exported row.
    const QString prvni = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT "
                                  "ORDER BY NAZEV_OBJCT, ID_OBJCT LIMIT 1");
    const int radku = faktury.RecordCount();

    QFile tdt(Export(okno, QStringLiteral("a.tdt")));
    ASSERT_TRUE(tdt.open(QIODevice::ReadOnly));
    const TTdtTable tabulka = ReadTdt(tdt);
    ASSERT_EQ(int(tabulka.Rows.size()), radku);
    EXPECT_EQ(tabulka.Columns.size(), 4u);
    // The fourth column is NAZEV_OBJCT, as in the statement.
    EXPECT_EQ(tabulka.Rows[0][3].toString(), prvni);

    const QString txt = ObsahExportu(Export(okno, QStringLiteral("a.txt")));
    EXPECT_TRUE(txt.contains(prvni));
    // A byte order mark at the start is dropped before comparing, so the test holds with it or
    // without it.
    EXPECT_TRUE(QString(txt).remove(QChar(0xFEFF)).startsWith(Polozky(okno.LiBoExport()).value(0)))
        << txt.left(80).toStdString();

    // Both filters write .dbf, so the extension cannot tell them apart; the type has to be set
    // before the export.
    for (const int filtr : {4, 5}) {
        okno.SetFilterIndex(filtr);
        const QJsonArray zaznamy = ZaznamyDbf(Export(okno, QStringLiteral("a%1.dbf").arg(filtr)));
        ASSERT_EQ(zaznamy.size(), radku) << filtr;
        // Column 3, counted from zero, is the name; reading it back also checks the encoding of
        // its accented letters.
        EXPECT_EQ(zaznamy[0].toArray()[3].toString(), prvni) << filtr;
    }
    // A name whose type the export does not write is refused with the
    // types it does, and nothing is written.
    for (const char* jmeno : {"a.pdf", "a.xls"}) {
        okno.EdPath()->setText(dir.filePath(QString::fromLatin1(jmeno)));
        EXPECT_FALSE(okno.Exportuj()) << jmeno;
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(jmeno)))) << jmeno;
        // Looks at the latest message, since the exports above have already left theirs in the
        // list.
        EXPECT_TRUE(interaction->Requests().back().Text.startsWith(
            QStringLiteral("Soubor typu „.%1“ export tabulky zapsat neumí. Zvolte příponu .csv")
                .arg(QFileInfo(QString::fromLatin1(jmeno)).suffix())))
            << interaction->Requests().back().Text.toStdString();
    }
    // The desktop failing to open the file is said, the export stands.
    okno.ChBoxOtevrit()->setChecked(true);
    // Stands in for the desktop and reports failure, so no program is started.
    okno.OnOtevriSoubor = [](const QString&) { return false; };
    okno.EdPath()->setText(dir.filePath(QStringLiteral("b.csv")));
    // Still true: the file was written, and failing to open it changes the message but not the
    // result.
    EXPECT_TRUE(okno.Exportuj());
    EXPECT_EQ(interaction->Requests().back().Text,
        QStringLiteral("Vyexportováno. Soubor %1 se nepodařilo otevřít.").arg(dir.filePath(QStringLiteral("b.csv"))));
}

TEST_F(FrmExportOpisemTest, AClassListKeepsItsOrderByAReferencedName)
{
    TKWQuerySezDO seznam;
    seznam.SetConnection(Session());
    seznam.SetKodTridy(QStringLiteral("OBDODD"));
    // The order uses a subquery over another object's name, not a column of the list. The id at
    // the end settles equal names, so both sequences can be compared exactly.
    seznam.SetOrder(QStringLiteral("(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT=ID_OWNGRP_OBJCT) DESC, ID_OBJCT"));
    seznam.SetOrdered(true);
    seznam.Open();
    TFormExportOpisem okno;
    okno.SetDataSet(&seznam);
    // The class's other columns are offered.
    EXPECT_GT(okno.LiBoNeexport()->count(), 0);
    QStringList poradi;
    // Takes the expected order by walking the list itself, before the export.
    for (seznam.First(); !seznam.Eof(); seznam.Next())
        poradi << seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    okno.KChBoxPrekladInteger()->setChecked(false);
    const QStringList radky = ObsahExportu(Export(okno, QStringLiteral("poradi.csv"))).split(QStringLiteral("\r\n"),
        Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), poradi.size() + 1);
    // The export lists the list's data columns in their order.
    int sloupec = 0;
    // Finds the position of ID_OBJCT among the exported columns. Fields of other kinds are passed
    // over without counting: with two data fields and one other ahead of it, the position is 2.
    for (TField* pole : seznam.Fields()) {
        if (pole->FieldName() == QLatin1String("ID_OBJCT"))
            break;
        if (pole->FieldKind() == TFieldKind::fkData)
            ++sloupec;
    }
    // If ID_OBJCT were not found, the count would run to the end of the data fields and this would
    // stop the test.
    ASSERT_LT(sloupec, okno.LiBoExport()->count()) << radky[0].toStdString();
    QStringList exportovane;
    // The heading line is left out; a row that is too short gives an empty value and so a
    // difference, not a crash.
    for (const QString& radek : radky.mid(1))
        exportovane << radek.split(u';').value(sloupec);
    EXPECT_EQ(exportovane, poradi);
}

TEST_F(FrmExportOpisemTest, AListWithItsOwnFieldsExportsOverItsOwnStatement)
{
    TKWQuerySezDO seznam;
    seznam.SetConnection(Session());
    seznam.SetKodTridy(QStringLiteral("OBDODD"));
    // A list with its own fields behaves like a query of its own: the class's remaining columns
    // are not offered.
    seznam.SetSeznamFieldu(QStringLiteral("ID_OBJCT, TYP_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT"));
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam.SetOrdered(true);
    seznam.Open();
    TFormExportOpisem okno;
    okno.SetDataSet(&seznam);
    EXPECT_EQ(okno.LiBoNeexport()->count(), 0);
    // Just the end is compared, as the columns in front depend on the translation switches.
    EXPECT_TRUE(okno.SelectExportu().endsWith(QStringLiteral(" FROM (") + seznam.BuildSelect() + QStringLiteral(") q")));
    const QString text = ObsahExportu(Export(okno, QStringLiteral("vlastni.csv")));
    // The last line is ended as well, so the line ends equal the records plus the heading.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), seznam.RecordCount() + 1);
}

// With the translations ticked, an object's class and the user who owns it
// are written as the list shows them, by name: never a class code or an id.
TEST_F(FrmExportOpisemTest, TheClassAndTheOwnerAreWrittenAsTheListShowsThem)
{
    TKWQuerySezDO seznam;
    seznam.SetConnection(Session());
    seznam.SetKodTridy(QStringLiteral("OBSUOR"));
    seznam.SetSeznamFieldu(QStringLiteral("ID_OBJCT, TYP_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT, NAZEV_OBJCT"));
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam.SetOrdered(true);
    seznam.Open();
    ASSERT_GT(seznam.RecordCount(), 0);
    // Taken from the first record right after opening; for the owner and the class it is the text
    // shown to the user, not the stored value.
    const QString prvni = seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    const QString vlastnik = seznam.FieldByName(QStringLiteral("ID_OWNUSR_OBJCT"))->DisplayText();
    const QString trida = seznam.FieldByName(QStringLiteral("TRIDA_OBJCT"))->DisplayText();
    ASSERT_EQ(trida, QStringLiteral("Organizace"));
    ASSERT_FALSE(vlastnik.isEmpty());
    // The switches are not touched here, so the translations expected below are the window's
    // initial setting.
    TFormExportOpisem okno;
    okno.SetDataSet(&seznam);
    // The class and the owner go through different functions, while the object's own id and
    // TYP_OBJCT stay as they are.
    EXPECT_EQ(okno.SelectExportu(),
        QStringLiteral("SELECT ID_OBJCT, TYP_OBJCT, Dej_Nazev_Tridy(TRIDA_OBJCT) as TRIDA_OBJCT, "
                       "Dej_Nazev_Objct(ID_OWNUSR_OBJCT) as ID_OWNUSR_OBJCT, NAZEV_OBJCT FROM (")
            + seznam.BuildSelect() + QStringLiteral(") q"));
    const QStringList radky = ObsahExportu(Export(okno, QStringLiteral("organizace.csv"))).split(QStringLiteral("\r\n"),
        Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), seznam.RecordCount() + 1);
    const QStringList hodnoty = radky[1].split(u';');
    ASSERT_EQ(hodnoty.size(), 5) << radky[1].toStdString();
    // The first two cells, ID_OBJCT and TYP_OBJCT, are skipped; joining the rest shows all three
    // in one message when they differ.
    EXPECT_EQ(hodnoty.mid(2).join(u'|'), QStringList({trida, vlastnik, prvni}).join(u'|'));
    // The code must not appear anywhere in the file, in the other rows either.
    EXPECT_FALSE(ObsahExportu(dir.filePath(QStringLiteral("organizace.csv"))).contains(QStringLiteral("OBSUOR")));
}
