// The viewer's print by a chosen definition and its export and import by
// definition over the demonstration branch: the most specific classes
// first with separators, a submenu built once per object, the offered
// export kinds with and without a PDF printer, "PROEX-1" never offered,
// the extension appended, and an import without exactly one definition.
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

namespace {

// Writes print definitions straight into TDEFPR, opens a viewer on a freshly created OBSUOR object
// and compares what its print submenu and export dialog offer with the rows just written.
// Definitions go in before the viewer's menu or dialog is asked for, and the dialogs are answered
// through the shared runner instead of by a user. The demonstration data may hold definitions of
// its own, so test names begin with "Test " and the helpers drop everything else. The import case
// works the same way on TDFIMP.
class FmeViewExportTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        // Rows left under these ids would add entries to the lists the cases compare, so they are
        // removed before a case as well as after it. A new case must keep to ids beginning with
        // TVOL, or extend both deletes.
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TVOL%' OR ID_DEFPR = 'PROEX-1'"));
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TVOL%' OR ID_DEFPR = 'PROEX-1'"));
        NovyObjektTest::TearDown();
    }
    // The typ argument lands in EXP_TYPE_DEFPR, while TYP_DEFPR is the constant 4 for each row. An
    // empty podminka is stored as NULL, not as an empty text. The values are pasted into the
    // statement, so none may contain an apostrophe.
    static void Definice(const QString& id, const QString& trida, const QString& nazev, int poradi,
        const QString& typ = QStringLiteral("P"), const QString& pripona = QStringLiteral("PDF"),
        const QString& podminka = QString())
    {
        Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, PORADI_DEFPR, "
                          "QVNM_POHLED_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, ENAB_EXPR_DEFPR) "
                          "VALUES ('%1', '%2', '%3', 4, %4, 'Pkvs_faktura', '%5', '%6', %7)")
               .arg(id, trida, nazev)
               .arg(poradi)
               .arg(typ, pripona, podminka.isEmpty() ? QStringLiteral("NULL") : u'\'' + podminka + u'\''));
    }
    // Gives null when no viewer opened, so the callers assert the result and print the collected
    // messages.
    TFmView* OtevriFirmu(const QString& nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return Prohlizec(id);
    }
    // The submenu's test entries and separators ("-") in order.
    static QStringList Polozky(QMenu* menu)
    {
        // The second loop runs backwards so that a removal does not shift entries still to be
        // visited. For example "-", "Test A", "-", "-", "Test B", "-" loses its last entry, then
        // one of the double pair, then the first, and leaves "Test A", "-", "Test B".
        QStringList polozky;
        for (QAction* a : menu->actions())
            if (a->isSeparator())
                polozky << QStringLiteral("-");
            else if (a->text().startsWith(QStringLiteral("Test ")))
                polozky << a->text();
        // Separators kept only between test entries.
        for (int i = polozky.size() - 1; i >= 0; --i)
            if (polozky[i] == u"-" && (i == 0 || i == polozky.size() - 1 || polozky[i - 1] == u"-"))
                polozky.removeAt(i);
        return polozky;
    }
    // The filters the export's save dialog offers (the dialog then cancelled).
    QStringList NabizeneExporty(TFmView* prohlizec)
    {
        QStringList filtry;
        // The handler writes into a local variable by reference, so it must be unset before this
        // method returns.
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&okno))
                filtry = dialog->nameFilters();
        };
        // The answer is queued first because the dialog opens and closes within the execute call
        // below.
        runner->Odpovez(mrCancel);
        prohlizec->ActObjExportExecute();
        runner->OnZobrazeno = nullptr;
        return filtry.filter(QStringLiteral("Test "));
    }
};

} // namespace

TEST_F(FmeViewExportTest, TheSubmenuShowsTheMostSpecificClassesFirstAndIsBuiltOnce)
{
    // The order number sorts only within one class: TVOL3 with 1 comes before TVOL2 with 2, though
    // written later, while TVOL4 and TVOL1, also with 1, follow in their own groups.
    Definice(QStringLiteral("TVOL1"), QStringLiteral("OB"), QStringLiteral("Test obecná"), 1);
    Definice(QStringLiteral("TVOL2"), QStringLiteral("OBSUOR"), QStringLiteral("Test firmy B"), 2);
    Definice(QStringLiteral("TVOL3"), QStringLiteral("OBSUOR"), QStringLiteral("Test firmy A"), 1);
    Definice(QStringLiteral("TVOL4"), QStringLiteral("OBSU"), QStringLiteral("Test kontaktu"), 1);
    // The condition is false for the opened object, so this entry must stay out although its class
    // fits.
    Definice(QStringLiteral("TVOL5"), QStringLiteral("OBSU"), QStringLiteral("Test nikdy"), 2, QStringLiteral("P"),
        QStringLiteral("PDF"), QStringLiteral("ID_OBJCT < 0"));
    // OBDO is not a beginning of OBSUOR, so this definition belongs to another branch of classes.
    Definice(QStringLiteral("TVOL6"), QStringLiteral("OBDO"), QStringLiteral("Test dokladu"), 1);
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Tištěná volbou"));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    prohlizec->KXSubMnTiskVolbaPopup();
    const QStringList ocekavane{QStringLiteral("Test firmy A"), QStringLiteral("Test firmy B"), QStringLiteral("-"),
        QStringLiteral("Test kontaktu"), QStringLiteral("-"), QStringLiteral("Test obecná")};
    EXPECT_EQ(Polozky(prohlizec->SubMnTiskVolba()), ocekavane);
    // Built once for the object: a new definition shows only for another object.
    Definice(QStringLiteral("TVOL7"), QStringLiteral("OBSUOR"), QStringLiteral("Test firmy C"), 3);
    prohlizec->KXSubMnTiskVolbaPopup();
    EXPECT_EQ(Polozky(prohlizec->SubMnTiskVolba()), ocekavane);
}

TEST_F(FmeViewExportTest, TheExportKindsFollowThePdfPrinterAndProex1IsNeverOffered)
{
    Definice(QStringLiteral("TVOL1"), QStringLiteral("OBSUOR"), QStringLiteral("Test PDF"), 1);
    Definice(QStringLiteral("TVOL2"), QStringLiteral("OBSUOR"), QStringLiteral("Test XML"), 2, QStringLiteral("D"),
        QStringLiteral("XML"));
    Definice(QStringLiteral("TVOL3"), QStringLiteral("OBSUOR"), QStringLiteral("Test HTML firmy"), 3,
        QStringLiteral("S"), QStringLiteral("HTML"));
    Definice(QStringLiteral("TVOL4"), QStringLiteral("OB"), QStringLiteral("Test HTML obecný"), 4, QStringLiteral("S"),
        QStringLiteral("HTML"));
    Definice(QStringLiteral("PROEX-1"), QStringLiteral("OB"), QStringLiteral("Test nikdy"), 5, QStringLiteral("D"),
        QStringLiteral("XML"));
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Exportovaná"));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    TKGlobInfo* globInfo = TDbZakl::Current().UserLumra().GetGlobInfo();
    // The printer setting belongs to the current user's shared data, not to this viewer, so it is
    // put back at the end for the cases that follow.
    const QString puvodni = globInfo->PdfTiskarna;
    globInfo->PdfTiskarna.clear();
    EXPECT_EQ(NabizeneExporty(prohlizec), (QStringList{QStringLiteral("Test XML (*.XML)"),
                                              QStringLiteral("Test HTML firmy (*.HTML)"),
                                              QStringLiteral("Test HTML obecný (*.HTML)")}));
    globInfo->PdfTiskarna = QStringLiteral("PDF");
    // With a printer set the PDF kind appears and the HTML kind of OBSUOR goes, while the HTML
    // kind of OB is offered both times.
    EXPECT_EQ(NabizeneExporty(prohlizec), (QStringList{QStringLiteral("Test PDF (*.PDF)"), QStringLiteral("Test XML (*.XML)"),
                                              QStringLiteral("Test HTML obecný (*.HTML)")}));
    globInfo->PdfTiskarna = puvodni;
}

TEST(FmeViewExport, TheExtensionIsAppendedUnlessThere)
{
    EXPECT_EQ(SouborSPriponou(QStringLiteral("/tmp/faktura"), QStringLiteral("PDF")), QStringLiteral("/tmp/faktura.PDF"));
    // The comparison ignores case and keeps the name as typed. Only the very end counts, so ".pdf"
    // in the middle of the next name does not stop the appending.
    EXPECT_EQ(SouborSPriponou(QStringLiteral("/tmp/faktura.pdf"), QStringLiteral("PDF")), QStringLiteral("/tmp/faktura.pdf"));
    EXPECT_EQ(SouborSPriponou(QStringLiteral("/tmp/faktura.pdf.x"), QStringLiteral("PDF")),
        QStringLiteral("/tmp/faktura.pdf.x.PDF"));
}

TEST_F(FmeViewExportTest, AnImportNeedsExactlyOneDefinition)
{
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Importovaná"));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const auto pocet = [] {
        // A definition fits when its class code is a beginning of OBSUOR, so one written for OBSU
        // counts too.
        return Hodnota("SELECT count(*) FROM TDFIMP WHERE starts_with('OBSUOR', KOD_TRIDY_DFIMP) AND DRUH_DFIMP = 'R' "
                       "AND NOT NOVY_OBJEKT_DFIMP");
    };
    // The first import below must find no definition at all, which holds only if the data brings
    // none.
    ASSERT_EQ(pocet(), QStringLiteral("0"));
    VymazZpravy();
    prohlizec->ActObjImportExecute();
    Pg(QStringLiteral("INSERT INTO TDFIMP (ID_DFIMP, KOD_TRIDY_DFIMP, DRUH_DFIMP) VALUES (-71, 'OBSU', 'R'), "
                      "(-72, 'OBSUOR', 'R')"));
    prohlizec->ActObjImportExecute();
    // TearDown clears only TDEFPR, so these rows have to go here.
    Pg(QStringLiteral("DELETE FROM TDFIMP WHERE ID_DFIMP IN (-71, -72)"));
    const QString zprava = QStringLiteral("Je zde více druhů importů, to zatím není podporováno.");
    // None and two definitions both end in the same message, hence the pair.
    EXPECT_EQ(Zpravy(), (QStringList{zprava, zprava}));
}
