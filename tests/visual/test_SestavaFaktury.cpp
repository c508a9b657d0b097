// The demo firm's stored invoice report: its parameters are asked in the
// windowed client, and the print shows the one invoice it names.
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"

#include <QTemporaryDir>

class SestavaFakturyTest : public DemoVisualTest {};

TEST_F(SestavaFakturyTest, AsksItsParametersAndPrintsOneInvoice)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    InstallPrintWindows();
    TPresentation::Current().SetConnection(Session());
    const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT");
    const QString cislo = Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    const QString jine = Hodnota("SELECT max(CISLO_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND "
                                 "ID_OBJCT <> $1::bigint AND NOT SABLONA_OBJCT", {id});
    const QString predmet = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    QTemporaryDir dir;
    TKWQueryTisk tisk;
    tisk.SetIdDefPrint(QStringLiteral("DEMO-FAKTURA"));
    tisk.SetPrnID(id);
    tisk.SetExportPDF(true);
    tisk.PdfSoubor = dir.filePath(QStringLiteral("faktura.pdf"));
    TKModalniOdpoved parametry{mrOk};
    parametry.Text = QStringLiteral("Zálohová faktura");
    runner->PridejOdpoved(parametry);
    EXPECT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, true), 1);
    EXPECT_EQ(runner->Spustena(), QStringList({"Parametry tiskové sestavy"}));
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_TRUE(okno->Volani().isEmpty()) << okno->Volani().join(u'\n').toStdString();
    const QString text = test::PdfText(dir.filePath(QStringLiteral("faktura.pdf")));
    for (const QString& cast : {QStringLiteral("Faktura"), cislo, predmet})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(jine)) << text.toStdString();
}
