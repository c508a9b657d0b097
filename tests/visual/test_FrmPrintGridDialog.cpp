// The print-choice window of the listing print: when it is offered, its
// enabling rules, its answers, a stored report printed from it, and the
// whole Ctrl+R road from a grid of the demo invoices to a PDF.
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TStringFields.h"
#include "report/Presentation.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmPrintGridDialog.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class FrmPrintGridDialogTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T-OPIS%'"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        seznam.SetConnection(Session());
        seznam.SetKodTridy(QStringLiteral("OBDODD"));
        seznam.SetOrder(QStringLiteral("TRIDA_OBJCT, NAZEV_OBJCT"));
        seznam.SetOrdered(true);
        seznam.Open();
        TPresentation::Current().SetConnection(Session());
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
        TPresentation::Current().SetPdfFile(dir.filePath(QStringLiteral("tisk.pdf")));
        interaction->SetDefaultMessageAnswer(mrOk);
    }
    void TearDown() override
    {
        seznam.Close();
        DemoVisualTest::TearDown();
    }
    void PridejSestavu()
    {
        Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, TYP_DEFPR, KOD_TRIDY_DEFPR, QVNM_DOTAZ_DEFPR, "
                          "QVNM_POHLED_DEFPR, DIRECTION_DEFPR) VALUES ('T-OPIS', 'Kniha faktur', 3, 'OBDO', 'TOBJCT', 'Pkvs_zahl_interni', 2)"));
    }
    const TKDatovySlovnik* Slovnik() const { return dynamic_cast<TKGlobInfo&>(*DejGlobInfo()).DatovySlovnik(); }
    QString Pdf() const { return test::PdfText(dir.filePath(QStringLiteral("tisk.pdf"))); }

    TKWQuerySezDO seznam;
    QTemporaryDir dir;
};

TEST_F(FrmPrintGridDialogTest, OfferedForStoredReportsOfTheClassOrAGroupingOrder)
{
    EXPECT_TRUE(TKPrintGridDialog::Nabidnout(seznam, Slovnik())); // the class may group
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam.Refresh();
    EXPECT_FALSE(TKPrintGridDialog::Nabidnout(seznam, Slovnik()));
    // A report of a prefix of the list's class.
    PridejSestavu();
    EXPECT_TRUE(TKPrintGridDialog::Nabidnout(seznam, Slovnik()));
    // Another class's reports do not count.
    Pg(QStringLiteral("UPDATE TDEFPR SET KOD_TRIDY_DEFPR = 'OBSU' WHERE ID_DEFPR = 'T-OPIS'"));
    EXPECT_FALSE(TKPrintGridDialog::Nabidnout(seznam, Slovnik()));
}

TEST_F(FrmPrintGridDialogTest, TheChoicesEnableEachOther)
{
    TSkupinaTisku d, e;
    DejSkupinuZTrideni(&seznam, Slovnik(), d, e);
    ASSERT_TRUE(d.Existuje());
    ASSERT_FALSE(e.Existuje()); // the name groups nothing
    TFormPrintGridDialog okno;
    okno.Nastav(seznam, d, e);
    okno.show();
    EXPECT_TRUE(okno.RBOpis()->isChecked());
    EXPECT_TRUE(okno.KChBoxGrpD()->isVisible());
    EXPECT_EQ(okno.KChBoxGrpD()->text(), d.Label);
    EXPECT_FALSE(okno.KChBoxGrpE()->isVisible());

    // Both offered: E waits for D, unticking D unticks E.
    TSkupinaTisku druha = d;
    druha.Pole = QStringLiteral("NAZEV_OBJCT");
    druha.Label = QStringLiteral("Název");
    okno.Nastav(seznam, d, druha);
    EXPECT_TRUE(okno.KChBoxGrpE()->isVisible());
    EXPECT_FALSE(okno.KChBoxGrpE()->isEnabled());
    QTest::mouseClick(okno.KChBoxGrpD(), Qt::LeftButton);
    EXPECT_TRUE(okno.KChBoxGrpE()->isEnabled());
    QTest::mouseClick(okno.KChBoxGrpE(), Qt::LeftButton);
    EXPECT_TRUE(okno.KChBoxGrpE()->isChecked());
    QTest::mouseClick(okno.KChBoxGrpD(), Qt::LeftButton);
    EXPECT_FALSE(okno.KChBoxGrpE()->isChecked());
    EXPECT_FALSE(okno.KChBoxGrpE()->isEnabled());

    // The report choice turns the listing's options off; entering the
    // report grid chooses it.
    QTest::mouseClick(okno.KChBoxGrpD(), Qt::LeftButton);
    okno.RBSestava()->setChecked(true);
    EXPECT_FALSE(okno.KChBoxGrpD()->isEnabled());
    EXPECT_FALSE(okno.KChBoxGrpE()->isEnabled());
    EXPECT_FALSE(okno.KChBoxVodorovne()->isVisible());
    okno.RBOpis()->setChecked(true);
    EXPECT_TRUE(okno.KChBoxVodorovne()->isVisible());
    QFocusEvent vstup(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(okno.GridSestavy(), &vstup);
    EXPECT_TRUE(okno.RBSestava()->isChecked());
}

TEST_F(FrmPrintGridDialogTest, AnswersListingReportOrCancel)
{
    TKPrintGridDialog bez(nullptr);
    EXPECT_THROW(bez.Execute(), ExceptLumravia);

    PridejSestavu();
    InstallPrintWindows();
    {
        // The listing, grouped by the ticked class, in landscape.
        TKPrintGridDialog volba(nullptr);
        volba.QueSeznam = &seznam;
        runner->OnZobrazeno = [](QDialog& okno) {
            auto& volby = dynamic_cast<TFormPrintGridDialog&>(okno);
            volby.KChBoxGrpD()->setChecked(true);
            volby.KChBoxVodorovne()->setChecked(true);
        };
        runner->Odpovez(mrOk);
        EXPECT_EQ(volba.Execute(), TKPrintGridDialog::mrOpis);
        EXPECT_EQ(volba.SkupinaD().Pole, QStringLiteral("TRIDA_OBJCT"));
        EXPECT_FALSE(volba.SkupinaE().Existuje());
        EXPECT_TRUE(volba.Nasirku());
    }
    {
        // Enter on the report choice goes to the grid, Enter there prints.
        TKPrintGridDialog volba(nullptr);
        volba.QueSeznam = &seznam;
        runner->OnZobrazeno = [](QDialog& okno) {
            if (auto* volby = qobject_cast<TFormPrintGridDialog*>(&okno)) {
                volby->RBSestava()->setChecked(true);
                QTest::keyClick(volby->RBSestava(), Qt::Key_Return);
                QTest::keyClick(volby->GridSestavy(), Qt::Key_Return);
            }
        };
        TKModalniOdpoved sama;
        sama.CekatNaZavreni = true;
        runner->PridejOdpoved(sama);
        runner->Odpovez(mrOk); // the print options of the report
        EXPECT_EQ(volba.Execute(), mrOk);
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        EXPECT_TRUE(Pdf().contains(QStringLiteral("Vytištěno"))) << Pdf().toStdString();
    }
    {
        TKPrintGridDialog volba(nullptr);
        volba.QueSeznam = &seznam;
        runner->OnZobrazeno = nullptr;
        runner->Odpovez(mrCancel);
        EXPECT_EQ(volba.Execute(), mrCancel);
        EXPECT_FALSE(volba.SkupinaD().Existuje());
    }
}

TEST_F(FrmPrintGridDialogTest, CtrlRPrintsTheGridGroupedToPdf)
{
    TDataSource zdroj;
    zdroj.SetDataSet(&seznam);
    TKDBGrid grid;
    grid.SetDataSource(&zdroj);
    grid.resize(900, 400);
    const int nazev = grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    grid.setColumnWidth(nazev, 300);
    // Moved by the user to the front, the name prints first, on the page
    // before the columns that do not fit it.
    grid.horizontalHeader()->moveSection(grid.horizontalHeader()->visualIndex(nazev), 1);
    InstallPrintWindows();
    runner->OnZobrazeno = [](QDialog& okno) {
        if (auto* volby = qobject_cast<TFormPrintGridDialog*>(&okno))
            volby->KChBoxGrpD()->setChecked(true);
    };
    runner->Odpovez(mrOk); // the listing
    runner->Odpovez(mrOk); // the print options
    TiskMrizky(grid);
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena(), QStringList({"Tisk tabulky - opis obrazovky", "Parametry tisku"}));
    const QString text = Pdf();
    const QStringList nazvy = [this] {
        QStringList n;
        seznam.First();
        while (!seznam.Eof()) {
            n << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
            seznam.Next();
        }
        return n;
    }();
    ASSERT_FALSE(nazvy.isEmpty());
    // A name too long for its column goes on in the lines below it.
    const QString souvisle = text.simplified();
    for (const QString& nazev : nazvy)
        EXPECT_TRUE(souvisle.contains(nazev.simplified())) << nazev.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(seznam.TiskSestNadpis())) << text.toStdString();
    // The class groups the rows: its header before its rows, the class as
    // the grid shows it (the print reads the grid's own rows).
    seznam.First();
    const QString trida = seznam.FieldByName(QStringLiteral("TRIDA_OBJCT"))->DisplayText();
    EXPECT_EQ(text.count(QRegularExpression(u'^' + QRegularExpression::escape(trida) + u'$',
                  QRegularExpression::MultilineOption)),
        1)
        << trida.toStdString() << "\n" << text.toStdString();
}

TEST_F(FrmPrintGridDialogTest, CancelledOptionsStillNameTheColumnsLeftOut)
{
    TTestovaMrizka mrizka;
    mrizka.Data = &seznam;
    TStringField vypocet;
    vypocet.SetFieldName(QStringLiteral("VYPOCET"));
    vypocet.SetDisplayLabel(QStringLiteral("Výpočet"));
    vypocet.SetFieldKind(TFieldKind::fkCalculated);
    TStringField obrazek;
    obrazek.SetFieldName(QStringLiteral("IMG_IND_OBJCT"));
    obrazek.SetFieldKind(TFieldKind::fkCalculated);
    mrizka.Sloupce = {{QStringLiteral("Obrázek"), 20, &obrazek},
        {QStringLiteral("Název"), 200, seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))},
        {QStringLiteral("Výpočet"), 80, &vypocet}};
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam.Refresh();
    InstallPrintWindows();
    runner->Odpovez(mrCancel); // the print options
    TiskMrizky(mrizka);
    EXPECT_EQ(runner->Spustena(), QStringList({"Parametry tisku"})); // no choice to make
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, "Některé fieldy nelze tisknout opisem\nVýpočet (VYPOCET)");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tisk.pdf"))));
}
