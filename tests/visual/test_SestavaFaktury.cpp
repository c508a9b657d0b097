// The demo firm's stored invoice report: its parameters are asked in the
// windowed client, and the print shows the one invoice it names; the
// default prints of a firm, a person and the invoices of either side.
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"

#include <QTemporaryDir>

// Adds nothing to its base, which supplies the login, the session and the scripted windows. The
// tests read the expected words from the database by SQL and look for them in the text of the
// exported PDF, so they hold no numbers or names of the demo data themselves.
class SestavaFakturyTest : public DemoVisualTest {};

TEST_F(SestavaFakturyTest, AsksItsParametersAndPrintsOneInvoice)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    InstallPrintWindows();
    // The presentation prints through this connection, so it is set after the login and before the
    // first print.
    TPresentation::Current().SetConnection(Session());
    // The lowest id makes the choice repeatable; templates are left out, being no real invoices.
    const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT");
    const QString cislo = Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    // The number of some other invoice, which must be missing from the print. The demo data
    // therefore need at least two that are not templates.
    const QString jine = Hodnota("SELECT max(CISLO_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND "
                                 "ID_OBJCT <> $1::bigint AND NOT SABLONA_OBJCT", {id});
    const QString predmet = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    QTemporaryDir dir;
    TKWQueryTisk tisk;
    tisk.SetIdDefPrint(QStringLiteral("DEMO-FAKTURA"));
    tisk.SetPrnID(id);
    tisk.SetExportPDF(true);
    tisk.PdfSoubor = dir.filePath(QStringLiteral("faktura.pdf"));
    // The answer to the parameter window: a text for it and its confirmation, queued before the
    // print starts.
    TKModalniOdpoved parametry{mrOk};
    parametry.Text = QStringLiteral("Zálohová faktura");
    runner->PridejOdpoved(parametry);
    EXPECT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, true), 1);
    // Exactly one window was opened, and it was the one asking for the parameters.
    EXPECT_EQ(runner->Spustena(), QStringList({"Parametry tiskové sestavy"}));
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_TRUE(okno->Volani().isEmpty()) << okno->Volani().join(u'\n').toStdString();
    const QString text = test::PdfText(dir.filePath(QStringLiteral("faktura.pdf")));
    for (const QString& cast : {QStringLiteral("Faktura"), cislo, predmet})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
    // Shows that the report is limited to the object set by SetPrnID and does not list its
    // neighbours.
    EXPECT_FALSE(text.contains(jine)) << text.toStdString();
}

// The master data's default prints of the classes a user meets first: each
// class has its report, and the print of one of its demo objects shows
// what a reader needs. A received invoice names its supplier, an issued
// one its customer, and the amount carries its currency.
TEST_F(SestavaFakturyTest, TheFirstClassesPrintTheirDefaultReports)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TPresentation::Current().SetConnection(Session());
    const struct {
        const char* trida;
        const char* sestava;
        const char* radek; // the label of the partner's line, or none
    } pripady[] = {
        {"OBSUOR", "STD-ORGANIZACE", nullptr},
        {"OBSUOS", "STD-OSOBA", nullptr},
        {"OBDODDNA", "STD-FAKTURA", "Dodavatel"},
        {"OBDODDPR", "STD-FAKTURA", "Odběratel"},
    };
    QTemporaryDir dir;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.trida);
        // The class itself must name the report in its master data; the print below sets the
        // report directly and would not notice a wrong default.
        EXPECT_EQ(Hodnota("SELECT STD_ID_DEFPR_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = $1", {QString::fromLatin1(p.trida)}),
            QString::fromLatin1(p.sestava));
        // Each "NOT LIKE ... OR" reads as "if of this kind, then": documents need a partner,
        // subjects a filled street and town. OBDODDNA has to meet the first condition and passes
        // the second at once. The values are searched for in the print, so they must not be empty.
        const QString id = Hodnota("SELECT min(o.ID_OBJCT) FROM TOBJCT o WHERE o.TRIDA_OBJCT = $1 AND NOT o.SABLONA_OBJCT "
                                   "AND (o.TRIDA_OBJCT NOT LIKE 'OBDO%' OR o.ID_ACTOR_OBJCT IS NOT NULL) AND (o.TRIDA_OBJCT "
                                   "NOT LIKE 'OBSU%' OR EXISTS (SELECT 1 FROM TSUBJC s WHERE s.ID_SUBJC = o.ID_OBJCT AND "
                                   "s.DFLT_ULICE_SUBJC <> '' AND s.DFLT_MISTO_SUBJC <> ''))",
            {QString::fromLatin1(p.trida)});
        ASSERT_FALSE(id.isEmpty());
        TKWQueryTisk tisk;
        tisk.SetIdDefPrint(QString::fromLatin1(p.sestava));
        tisk.SetPrnID(id);
        tisk.SetExportPDF(true);
        // A file for each class, so that the text of an earlier print cannot be read by mistake.
        tisk.PdfSoubor = dir.filePath(QString::fromLatin1(p.trida) + QStringLiteral(".pdf"));
        ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, true), 1) << TPresentation::Current().LastError().toStdString();
        const QString text = test::PdfText(tisk.PdfSoubor);
        QStringList casti{Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id})};
        if (p.radek) {
            // For an invoice the label, the partner's name and the currency are expected; a
            // document without its own currency falls back to Vlastni_Mena().
            casti << QString::fromUtf8(p.radek)
                  << Hodnota("SELECT a.NAZEV_OBJCT FROM TOBJCT o JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT "
                             "WHERE o.ID_OBJCT = $1::bigint", {id})
                  << Hodnota("SELECT coalesce(MENA_DOKLA, Vlastni_Mena()) FROM TDOKLA WHERE ID_DOKLA = $1::bigint", {id});
        } else {
            // A firm or a person has no partner line, so the name of its class, the street and the
            // town are expected instead.
            casti << Hodnota("SELECT Dej_Nazev_Tridy(TRIDA_OBJCT) FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id})
                  << Hodnota("SELECT DFLT_ULICE_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1::bigint", {id})
                  << Hodnota("SELECT DFLT_MISTO_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1::bigint", {id});
        }
        for (const QString& cast : casti)
            EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
        // The label of the opposite side: "Odběratel" for the row with "Dodavatel", otherwise
        // "Dodavatel". QByteArray compares the characters, where two plain pointers would compare
        // addresses.
        const QString druhy = QString::fromUtf8(p.radek && QByteArray(p.radek) == "Dodavatel" ? "Odběratel" : "Dodavatel");
        if (p.radek) {
            EXPECT_FALSE(text.contains(druhy)) << text.toStdString();
        }
    }
}
