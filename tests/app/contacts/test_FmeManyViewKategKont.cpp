// The categories of a contact over the demonstration branch: putting the
// contact into a category through the class link window (modal runner),
// the link's record under the grid, the recapitulation beside it counting
// anew with the list, and the tab of the contact viewer that hosts it.
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FramKontaktRekapitulace.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/dialogs/FramVazbyTridy.h"
#include "app/viewers/dialogs/FrmVazbyTridy.h"
#include "app/viewers/lists/FmeManyViewKategKont.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The link type every test here works with. The first test also spells it as 104 in the expected
// SQL and in its count query, so changing the constant alone makes that test fail.
constexpr int TypKategorie = 104;

// Adds to the viewer fixture the contact registration, a login and two helpers that walk a query
// by record number. Both helpers move the query's own cursor, so the order in which a test calls
// them matters.
class FmeManyViewKategKontTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The base goes first because everything after it, the login included, relies on the
        // inherited fixture.
        ProhlizeceTest::SetUp();
        // Runs before each test body, so the registration is in place when the last test opens a
        // viewer by id and expects a TFmViewKontakt back.
        RegistrujKontakty();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }

    // Collects the names in list order, counting records from 1 to RecordCount(). The cursor ends
    // on the last record, so a caller that needs a certain row must position the query again. An
    // empty query gives an empty list.
    static QStringList NazvyDotazu(TKWQuery& query)
    {
        QStringList nazvy;
        for (int radek = 1; radek <= query.RecordCount(); ++radek) {
            query.SetRecNo(radek);
            nazvy << query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        return nazvy;
    }
    // Leaves the cursor on the first record bearing the name, which is the whole result of the
    // call. With duplicate names the later ones are never reached.
    static void NaNazev(TKWQuery& query, const QString& nazev)
    {
        for (int radek = 1; radek <= query.RecordCount(); ++radek) {
            query.SetRecNo(radek);
            if (query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() == nazev)
                return;
        }
        // FAIL() needs a function returning void, hence no found/not found result. It ends this
        // helper only; the calling code carries on with the cursor on the last record.
        FAIL() << "not listed: " << nazev.toStdString();
    }
};

TEST_F(FmeManyViewKategKontTest, TheClassLinkWindowPutsTheContactIntoACategory)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kategorizovaná s.r.o."));
    const QString odberatele = NovyObjekt(QStringLiteral("OBSLSS"), QStringLiteral("Kategorie odběratelé"));
    NovyObjekt(QStringLiteral("OBSLSS"), QStringLiteral("Kategorie dodavatelé"));
    // Begins with the same word as the two categories above but has class OBSLDS instead of
    // OBSLSS. Its absence from the offer shows that the class decides and not the name.
    NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Kategorie jen podle jména"));
    TFmManyViewKategKont frame(nullptr);
    // Set before the master, so the list is opened with the type already chosen. The type ends up
    // as a number in the SQL text, ID_ROLES_VAZBY = 104, while the master stays the parameter
    // PAR_MASTER_ID.
    frame.SetTypVazby(TypKategorie);
    frame.SetTypVazbyMenitelny(false);
    TKDatObjekt master;
    ASSERT_TRUE(master.Stabilizuj(kontakt));
    frame.SetMasterObjekt(&master);
    TKWQuerySezDO* seznam = frame.GetQueSeznamDO();
    // Stops here with the collected messages if the list did not open. The text compared next must
    // match to the character, including the spaces and the \r\n ends.
    ASSERT_TRUE(seznam->Active()) << Zpravy().join(u'\n').toStdString();
    // The categories on side B of type 104, the rights by the server.
    EXPECT_EQ(seznam->CommandText(),
              QStringLiteral("SELECT USER \r\n"
                             "  TYP_OBJCT, NAZEV_OBJCT, DAT_MODIF_OBJCT, DAT_ZANIK_OBJCT, TRIDA_OBJCT, \r\n"
                             "  SIZE_OBJCT, ID_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT,\r\n"
                             "  TVAZBY.*\r\n"
                             " \r\n"
                             "from \r\n"
                             "( SELECT \r\n"
                             "    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ID_B_VAZBY else ID_A_VAZBY end) as"
                             " ID_OBJCT_VAZBY,\r\n"
                             "    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ( SELECT NAZEV_A_ROLES from TROLES where"
                             " ID_ROLES = ID_ROLES_VAZBY ) else ( SELECT NAZEV_B_ROLES from TROLES where ID_ROLES ="
                             " ID_ROLES_VAZBY ) end ) as NAZEV_TYPU_VAZBY,\r\n"
                             "    CASE \r\n"
                             "      WHEN (CURRENT_TIMESTAMP >= DT_VALID_VAZBY) THEN 3\r\n"
                             "      WHEN (DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and "
                             " DT_ACTUAL_END_VAZBY=null and DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP)  THEN 0\r\n"
                             "      WHEN (DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and"
                             " (DT_ACTUAL_END_VAZBY=null or DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP)) THEN 1\r\n"
                             "      ELSE 2 \r\n"
                             "    END as STAT_AKT_VAZBY,\r\n"
                             "    TVAZBY.* \r\n"
                             "from \r\n"
                             "  TVAZBY\r\n"
                             "where ( ID_ROLES_VAZBY = 104 ) )"
                             " TVAZBY,\r\n"
                             "(SELECT USER \r\n"
                             "  TYP_OBJCT, NAZEV_OBJCT, DAT_MODIF_OBJCT, DAT_ZANIK_OBJCT, TRIDA_OBJCT, \r\n"
                             "  SIZE_OBJCT, ID_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT\r\n"
                             "from\r\n"
                             "  TOBJCT, TSLOZK left join TSLVYH on ID_SLVYH = ID_SLOZK \r\n"
                             "where\r\n"
                             "  ID_SLOZK = ID_OBJCT  and \r\n"
                             "  TRIDA_OBJCT .= \"OBSLSS\" \r\n"
                             "  and\r\n"
                             "  (not SABLONA_OBJCT) and (not DELETED_OBJCT))\r\n"
                             "\r\n"
                             "where \r\n"
                             "  ((ID_A_VAZBY = :PAR_MASTER_ID and ID_B_VAZBY = ID_OBJCT and "
                             "starts_with(TRIDA_B_VAZBY, \"OBSLSS\")) or"
                             " (ID_B_VAZBY = :PAR_MASTER_ID and ID_A_VAZBY = ID_OBJCT and "
                             "starts_with(TRIDA_A_VAZBY, \"OBSLSS\")))"))
        << seznam->CommandText().toStdString();
    // The contact was created a moment ago and has no links yet, so the single category found
    // later can only come from the window.
    EXPECT_TRUE(seznam->IsEmpty());
    ASSERT_TRUE(frame.KActQueZarazovani()->isEnabled());

    // Only categories are offered; the first one is put in.
    QStringList nabidnute;
    // The hook works on the window while trigger() below is still running, so both it and the mrOk
    // answer have to be prepared before that call.
    runner->OnZobrazeno = [&](QDialog& dialog) {
        auto* okno = dynamic_cast<TFormVazbyTridy*>(&dialog);
        ASSERT_NE(okno, nullptr);
        TFrameVazbyTridy& vazby = *okno->FrameVazbyTridy();
        // The names are read before the row is chosen. The other way round, the walk would move
        // the cursor off the wanted category before the click on IncludeBtn.
        nabidnute = NazvyDotazu(*vazby.QueDostupne());
        NaNazev(*vazby.QueDostupne(), QStringLiteral("Kategorie odběratelé"));
        QTest::mouseClick(vazby.findChild<QToolButton*>(QStringLiteral("IncludeBtn")), Qt::LeftButton);
    };
    runner->Odpovez(mrOk);
    frame.KActQueZarazovani()->trigger();
    // The hook captures the local nabidnute by reference, so it is dropped before that variable
    // goes out of scope.
    runner->OnZobrazeno = nullptr;
    EXPECT_TRUE(nabidnute.contains(QStringLiteral("Kategorie dodavatelé")));
    EXPECT_FALSE(nabidnute.contains(QStringLiteral("Kategorie jen podle jména")));
    // Pins the direction as well as the number: the contact must be on side A and the category on
    // side B. A link stored the other way round would count 0, although the list's SQL accepts the
    // master on either side.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 104 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {kontakt.toLongLong(), odberatele.toLongLong()}),
              QStringLiteral("1"));
    // The list shows the category, the link query its link.
    EXPECT_EQ(NazvyDotazu(*seznam), QStringList{QStringLiteral("Kategorie odběratelé")});
    // Reading the names moved the cursor, so the row is chosen explicitly before the link query is
    // compared with it.
    seznam->SetRecNo(1);
    ASSERT_TRUE(frame.QueVazba()->Active());
    EXPECT_EQ(frame.QueVazba()->FieldByName(QStringLiteral("ID_VAZBY"))->AsString(), seznam->DejIdVazby());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The frame is refreshed by hand after the database has changed behind its back; the figure must
// go from 0 to 1 with the list's refresh and no separate call to the recapitulation.
TEST_F(FmeManyViewKategKontTest, TheRecapitulationCountsAnewWithTheList)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Rekapitulovaná Olga"));
    TFmManyViewKategKont frame(nullptr);
    auto* rekapitulace = dynamic_cast<TFrameKontaktRekapitulace*>(frame.Rekapitulace());
    ASSERT_NE(rekapitulace, nullptr);
    frame.SetInfoEkonom(true);
    TKDatObjekt master;
    ASSERT_TRUE(master.Stabilizuj(kontakt));
    frame.SetMasterObjekt(&master);
    EXPECT_EQ(rekapitulace->Edit(QStringLiteral("EdtKomunAkt"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(rekapitulace->Edit(QStringLiteral("EdtZavAkt"))->isEnabled());
    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Mail rekapitulované"));
    // Vazba() runs first, as an argument, and returns the id of the new type 180 link; the UPDATE
    // then gives that same link a start time.
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = now() WHERE ID_VAZBY = %1")
           .arg(Vazba(180, kontakt, mail)));
    frame.RefreshSeznam();
    EXPECT_EQ(rekapitulace->Edit(QStringLiteral("EdtKomunAkt"))->text(), QStringLiteral("1"));
}

// The generic viewer of a contact has "Rekapitulace": the categories list
// made on first show with the contact as its master; a figure's list opens
// on the linked objects' tab.
TEST_F(FmeManyViewKategKontTest, TheContactViewerShowsItsCategoriesOnTheRecapitulationTab)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Prohlížená kategorizovaná s.r.o."));
    const QString kategorie = NovyObjekt(QStringLiteral("OBSLSS"), QStringLiteral("Kategorie prohlížená"));
    // Linked before the viewer is opened, so the list has the category as soon as it is first
    // filled.
    Vazba(TypKategorie, kontakt, kategorie);
    GlobAkce().OtevriProhlizecId(kontakt, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(Prohlizec(kontakt));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKZalozkaProhlizece* karta = prohlizec->Rekapitulace();
    QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_EQ(zalozky->tabText(zalozky->indexOf(karta->Stranka())), QStringLiteral("Rekapitulace"));
    // Must come before Ramec() is read, because the frame is made only when its page is first
    // shown.
    zalozky->setCurrentWidget(karta->Stranka());
    auto* seznam = qobject_cast<TFmManyViewKategKont*>(karta->Ramec());
    ASSERT_NE(seznam, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(seznam->MasterObjekt()->Id(), kontakt);
    // The test never sets the type on this frame, so 104 has to be there already. With another
    // type the category linked above would be missing from the names checked next.
    EXPECT_EQ(seznam->TypVazby(), TypKategorie);
    EXPECT_EQ(NazvyDotazu(*seznam->GetQueSeznamDO()), QStringList{QStringLiteral("Kategorie prohlížená")});

    // A figure of the recapitulation shows the related objects.
    auto* rekapitulace = dynamic_cast<TFrameKontaktRekapitulace*>(seznam->Rekapitulace());
    ASSERT_NE(rekapitulace, nullptr);
    // The recapitulation page is current at this point, so finding TabShSouvisi current afterwards
    // proves that the double click switched the page.
    QTest::mouseDClick(rekapitulace->Edit(QStringLiteral("EdtKomunNaleh")), Qt::LeftButton);
    EXPECT_EQ(zalozky->currentWidget(), prohlizec->TabShSouvisi());
    // The viewer was opened through GlobAkce() and is no local object of the test, so it is closed
    // explicitly, after the last use of the pointers taken from it.
    prohlizec->close();
}

} // namespace
