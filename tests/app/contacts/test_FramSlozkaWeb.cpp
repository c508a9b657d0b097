// How a folder shows on the web portal, over the demonstration branch's
// case file: the stored placement read (or its defaults for a value that
// is not two letters), the portal's block that shows the folder and its
// dialog saving a change, the text and placement edited and saved with the
// folder, and a reader who may not change the folder refused by the server.
#include "app/calendar/FmeViewDataBox.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/contacts/FramSlozkaWeb.h"
#include "app/contacts/FrmCfgLumraRsBlok.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "visual/controls/KMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

namespace {

using namespace KWebSlozky;

// Checks a folder's web placement twice: as a plain conversion of the stored letters, which needs
// no server, and as one long scenario on a demo case file. The scenario reads the tab, edits the
// portal block in its dialog, cancels and then saves an edit of the folder, and finally tries the
// same writes as a mere reader. The steps build on each other, so the last part expects the values
// saved earlier and the order cannot be changed. Results are read back from the database through
// Web and ulozenyBlok, not just from the controls.
TEST(KWebSlozky, AStoredPlacementOfOtherThanTwoLettersReadsAsTheDefaults)
{
    // "TT" is kept, so the two letters may be equal. "BRL" is not cut to "BR": a wrong length
    // drops the whole value and gives "TL".
    const std::pair<const char*, const char*> pripady[] = {{"BR", "BR"}, {"TT", "TT"}, {"", "TL"},
                                                           {"B", "TL"},  {"BRL", "TL"}};
    for (const auto& [ulozene, cteno] : pripady)
        EXPECT_EQ(Sloz(Rozloz(QLatin1String(ulozene))), QLatin1String(cteno)) << ulozene;
}

class FramSlozkaWebTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        // Both registrations come before any viewer is opened, as the test expects a calendar
        // viewer for the folder with the web tab inside it.
        RegistrujKalendar();
        RegistrujKontakty();
    }
    void TearDown() override
    {
        // Viewers are closed here too, because a fatal check can end the test with one still open.
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }
    // Returns the placement and the text as one string, such as "TB <p>Nákup</p>", so one
    // comparison covers both. A null part reads as "-", which keeps a missing value apart from an
    // empty one.
    static QString Web(const QString& spis)
    {
        return Hodnota("SELECT coalesce(WEB_ZOBR_SLOZK, '-') || ' ' || coalesce((SELECT TXT_CLOBY FROM TCLOBY "
                       "WHERE ID_OBJCT_CLOBY = ID_SLOZK AND KOD_CLOBY = 'EXTH'), '-') FROM TSLOZK WHERE ID_SLOZK = $1",
                       {spis.toLongLong()});
    }
};

TEST_F(FramSlozkaWebTest, TheCaseFileShowsItsPlacementAndBlockAndSavesItsEditWithTheFolder)
{
    const QString spis = IdObjektu(QStringLiteral("OBSLPS"), QStringLiteral("Spis 2026 – nákup a prodej"));
    // Taken before anything is opened, and compared again after the cancelled edit.
    const QString ulozeno = Web(spis);
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    GlobAkce().OtevriProhlizecId(spis, nullptr, false);
    // The cast gives null both when no viewer opened and when it is of another type; the messages
    // printed then help to tell which.
    auto* prohlizec = dynamic_cast<TFmViewDataBox*>(Prohlizec(spis));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKZalozkaProhlizece* zalozka = prohlizec->ZalozkaAgendy(QStringLiteral("TabShWeboveRozhrani"));
    ASSERT_TRUE(zalozka);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(zalozka->Stranka());
    auto* web = dynamic_cast<TFrameSlozkaWeb*>(zalozka->Ramec());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->CoUmisteniTextu()->currentText(), QStringLiteral("Pod obsahem složky"));
    EXPECT_EQ(web->CoUmisteniObrazku()->currentText(), QStringLiteral("Vpravo od externího textu"));
    EXPECT_EQ(web->MemoExterniText()->LinesText(), QStringLiteral("<p>Doklady nákupu a prodeje roku 2026.</p>"));
    EXPECT_TRUE(web->LblNeulozena()->isHidden());
    EXPECT_TRUE(web->MemoExterniText()->isReadOnly());
    EXPECT_FALSE(web->CoUmisteniTextu()->isEnabled());

    // The portal's block of the folder in the demo profile.
    web->PgCtrWeb()->setCurrentIndex(1);
    ASSERT_EQ(web->GridBloky()->topLevelItemCount(), 1);
    const QTreeWidgetItem* blok = web->GridBloky()->topLevelItem(0);
    EXPECT_EQ(blok->text(0), QStringLiteral("Portál demonstrační firmy"));
    EXPECT_EQ(blok->text(1), QStringLiteral("Veřejný profil"));
    EXPECT_EQ(blok->text(4), QStringLiteral("Nákup a prodej 2026"));

    // Its dialog: OK with nothing changed writes nothing and reads no list
    // again; a changed title and order are written and the row shows them.
    const qint64 idBloku = blok->data(0, Qt::UserRole).toLongLong();
    // Joins title, wrapping and order with spaces, for example "Obchod 2026 true 7". The title may
    // contain spaces but the last two parts do not, so they can be cut off from the end when the
    // block is restored.
    const auto ulozenyBlok = [&] {
        return Hodnota("SELECT TITULEK_WBLOK || ' ' || ZALAMOVAT_WBLOK || ' ' || PORADI_WPRBL FROM TWBLOK "
                       "JOIN TWPRBL ON IDI_WBLOK_WPRBL = IDI_WBLOK WHERE IDI_WBLOK = $1",
                       {idBloku});
    };
    const QString puvodniBlok = ulozenyBlok();
    // Runs the block's dialog with a change made while it is on screen. The hook and the OK answer
    // must be in place before the action executes. The hook refers to the zmena argument, so it is
    // cleared before that argument goes out of scope.
    const auto uprav = [&](const std::function<void(TFormCfgLumraRsBlok&)>& zmena) {
        runner->OnZobrazeno = [&zmena](QDialog& okno) {
            if (auto* dialog = dynamic_cast<TFormCfgLumraRsBlok*>(&okno))
                zmena(*dialog);
        };
        runner->PridejOdpoved({mrOk});
        // The row is fetched again for each run, because a saved change reads the list anew and an
        // older item pointer may no longer be valid.
        web->GridBloky()->setCurrentItem(web->GridBloky()->topLevelItem(0));
        web->ActViewWblokExecute();
        runner->OnZobrazeno = nullptr;
    };
    QString nabidnuto;
    // The title is copied out of the dialog, so the check below also fails if the dialog was never
    // shown.
    uprav([&](TFormCfgLumraRsBlok& dialog) { nabidnuto = dialog.EdTitulek()->text(); });
    EXPECT_EQ(nabidnuto, QStringLiteral("Nákup a prodej 2026"));
    EXPECT_EQ(ulozenyBlok(), puvodniBlok);
    uprav([](TFormCfgLumraRsBlok& dialog) {
        dialog.EdTitulek()->setText(QStringLiteral("Obchod 2026"));
        dialog.ChBZalamovat()->setChecked(true);
        ASSERT_EQ(dialog.GridUmisteni()->rowCount(), 1);
        EXPECT_EQ(dialog.GridUmisteni()->item(0, 1)->text(), QStringLiteral("Veřejný profil"));
        // Column 3 holds the order on the profile; this 7 is the last part of the stored string
        // expected below.
        dialog.GridUmisteni()->item(0, 3)->setData(Qt::EditRole, 7);
    });
    EXPECT_EQ(ulozenyBlok(), QStringLiteral("Obchod 2026 true 7")) << Zpravy().join(u'\n').toStdString();
    ASSERT_NE(web->GridBloky()->currentItem(), nullptr);
    EXPECT_EQ(web->GridBloky()->currentItem()->text(4), QStringLiteral("Obchod 2026"));

    // Edited with the folder: cancelling goes back to what is stored, saving
    // writes the text and both letters.
    prohlizec->KActQueEditObjektExecute();
    EXPECT_TRUE(web->Edituje());
    EXPECT_FALSE(web->MemoExterniText()->isReadOnly());
    web->MemoExterniText()->SetLinesText(QStringLiteral("Zahozeno"));
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_FALSE(web->Edituje());
    EXPECT_EQ(web->MemoExterniText()->LinesText(), QStringLiteral("<p>Doklady nákupu a prodeje roku 2026.</p>"));
    // The cancelled text must be gone from the memo and must not have reached the database either.
    EXPECT_EQ(Web(spis), ulozeno);
    prohlizec->KActQueEditObjektExecute();
    web->MemoExterniText()->SetLinesText(QStringLiteral("<p>Nákup</p>\r\n<p>Prodej</p>"));
    // The choice is found by its stored letter, so it does not depend on the caption or position
    // in the list. The text's letter is stored first and the picture's second, which gives "TB".
    web->CoUmisteniTextu()->setCurrentIndex(web->CoUmisteniTextu()->findData(QChar(u'T')));
    web->CoUmisteniObrazku()->setCurrentIndex(web->CoUmisteniObrazku()->findData(QChar(u'B')));
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_FALSE(web->Edituje()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Web(spis), QStringLiteral("TB <p>Nákup</p>\r\n<p>Prodej</p>"));
    EXPECT_TRUE(web->MemoExterniText()->isReadOnly());

    // A reader of the folder is refused by the server and nothing changes.
    ZavriProhlizece();
    Odhlas();
    // The rights are kept in one string split by a slash, because the update below overwrites them
    // and they are put back at the end.
    const QString prava = Hodnota("SELECT PRAVA_GRP_OBJCT || '/' || PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                                  {spis.toLongLong()});
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(spis));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Reading still works for this user, so the exceptions that follow come from writing and not
    // from a folder that cannot be seen.
    EXPECT_EQ(NactiZobrazeni(Session(), spis).Text, u'T');
    // Calls the saving function directly, without the viewer and its disabled controls, so the
    // refusal has to come from the server.
    EXPECT_THROW(UlozWeb(Session(), spis, QStringLiteral("Cizí"), {u'B', u'L'}), std::exception);
    EXPECT_EQ(Web(spis), QStringLiteral("TB <p>Nákup</p>\r\n<p>Prodej</p>"));
    // Starts from the settings as stored and changes just the title, so the attempt differs from a
    // valid save in nothing but the user.
    TNastaveniBloku cizi = NactiBlok(Session(), idBloku);
    cizi.Titulek = QStringLiteral("Cizí titulek");
    EXPECT_THROW(UlozBlok(Session(), idBloku, cizi), std::exception);
    EXPECT_EQ(ulozenyBlok(), QStringLiteral("Obchod 2026 true 7"));
    // Wrapping is the last but one word of the original string and the order is the last. The
    // title has spaces of its own and is therefore written out in full.
    Pg(QStringLiteral("UPDATE TWBLOK SET TITULEK_WBLOK = 'Nákup a prodej 2026', ZALAMOVAT_WBLOK = %1 WHERE IDI_WBLOK = %2;"
                      "UPDATE TWPRBL SET PORADI_WPRBL = %3 WHERE IDI_WBLOK_WPRBL = %2")
           .arg(puvodniBlok.section(u' ', -2, -2), QString::number(idBloku), puvodniBlok.section(u' ', -1)));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = '%1', PRAVA_OTH_OBJCT = '%2' WHERE ID_OBJCT = %3")
           .arg(prava.section(u'/', 0, 0), prava.section(u'/', 1), spis));
}

} // namespace
