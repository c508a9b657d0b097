// The link frame over the demonstration branch: new events and tasks
// stored with their time row and task row, the sides swapped into place,
// another user's note withheld by the server while a group's is shown, a
// vanished link, a new link without side B, priority and topic written
// where they differ, "Přidat text" leaving the clipboard alone, and the
// link's print.
#include "app/calendar/FramVazbaUkol.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/TKRichEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Fixture for tests that drive one TFrameVazbaUkol as the logged-in DEMOSPRAVCE. A test either
// starts a new link in the frame or writes one straight into the tables and shows it, then
// compares the frame's controls with what a direct query returns.
class FramVazbaUkolTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be up before the login, and the login before `ja` is read,
        // because that ID is taken from the current user.
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        ja = TDbZakl::Current().UserLumra().IdUzivatele();
        ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
        // The group is found by name, and min() reduces the result to a single ID even if several
        // groups share that name.
        skupina = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé'");
        schuzka = NovyObjekt(QStringLiteral("OBPCCE"), QStringLiteral("Schůzka s dodavatelem"));
        frame = std::make_unique<TFrameVazbaUkol>();
    }
    void TearDown() override
    {
        // The frame was created after the login, so it is destroyed first, while the base
        // fixture's environment still stands.
        frame.reset();
        ProhlizeceTest::TearDown();
    }
    // A calendar link made by the superuser with a note and a time row.
    QString Zaznam(const QString& a, const QString& autor, const char* poznamka)
    {
        // Role 182 is the calendar link and the role a new event is stored with; the print test
        // uses 172 for a task. Side A is the calendar's user or group, side B is always the
        // fixture's meeting.
        const QString id = Vazba(182, a, schuzka);
        // %2 fills both author and owner, and %3 ties the primary time row to the same link. The
        // row repeats the link's 10:00 to 11:00, so both tables agree. The note is pasted between
        // SQL quotes, so a text passed here must hold no apostrophe.
        Pg(QStringLiteral("UPDATE TVAZBY SET POZNAMKA_VAZBY = '%1', ID_AUTOR_VAZBY = %2, ID_VLASTNIK_VAZBY = %2, "
                          "DT_ACTUAL_START_VAZBY = '2026-12-21 10:00', DT_LIMIT_END_VAZBY = '2026-12-21 11:00', "
                          "DT_ACTUAL_END_VAZBY = '2026-12-21 11:00' WHERE ID_VAZBY = %3; "
                          "INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, PRIMARY_VCASY, DT_VIEW_START_VCASY, "
                          "DT_VIEW_END_VCASY) VALUES (DEJ_CIS_ID(), %3, true, '2026-12-21 10:00', '2026-12-21 11:00')")
               .arg(QString::fromUtf8(poznamka), autor, id));
        return id;
    }
    // ASSERT_TRUE leaves only this helper, not the calling test. If the link cannot be loaded, the
    // failure is recorded and the test goes on with whatever the frame showed before.
    void Zobraz(const QString& id)
    {
        TKVazba vazba(&Session());
        ASSERT_TRUE(vazba.Stabilizuj(id));
        frame->SetVazba(vazba);
    }

    // Database IDs kept as text: the logged-in user, the other user, the group, and the object
    // used for side B. Queries with a numeric parameter convert them with toLongLong().
    QString ja, ucetni, skupina, schuzka;
    std::unique_ptr<TFrameVazbaUkol> frame;
};

TEST_F(FramVazbaUkolTest, ANewEventIsStoredWithItsPrimaryTimeRowAndReminders)
{
    // Object first, user second: the user still lands on side A.
    frame->NovaVazbaKalendar(schuzka, ja, QDateTime(QDate(2026, 12, 22), QTime(10, 7)));
    // Mode 3 is a new link not stored yet; a successful save below turns it to 1.
    EXPECT_EQ(frame->Rezim(), 3);
    EXPECT_EQ(frame->AktVazba().IdA(), ja);
    EXPECT_EQ(frame->AktVazba().IdB(), schuzka);
    // The start moves up to the next quarter of an hour and the end follows an hour later: 10:07
    // gives 10:15 and 11:15.
    EXPECT_EQ(frame->DtZacatek()->dateTime(), QDateTime(QDate(2026, 12, 22), QTime(10, 15)));
    EXPECT_EQ(frame->DtKonec()->dateTime(), QDateTime(QDate(2026, 12, 22), QTime(11, 15)));
    EXPECT_TRUE(frame->Titulek().startsWith(QStringLiteral("Vkládání "))) << frame->Titulek().toStdString();
    frame->CoCisZacatek()->SetHodnota(QStringLiteral("15"));
    frame->ChBoxZacatek()->setChecked(true);
    frame->Uloz();
    // The ID is empty until the save succeeds. The test stops here on failure, since the queries
    // below would otherwise look for link 0; the collected messages tell why the save was refused.
    ASSERT_FALSE(frame->IdVazby().isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(frame->Rezim(), 1);
    EXPECT_EQ(Hodnota("SELECT ID_A_VAZBY || '/' || ID_ROLES_VAZBY || '/' || DT_ACTUAL_START_VAZBY FROM TVAZBY "
                      "WHERE ID_VAZBY = $1",
                      {frame->IdVazby().toLongLong()}),
              ja + QStringLiteral("/182/2026-12-22 10:15:00"));
    // Exactly one primary row is expected, so the aggregates simply return that row's values. A
    // second primary row would show in the count, and a NULL in any part would make the whole
    // result NULL.
    EXPECT_EQ(Hodnota("SELECT count(*) || '/' || min(ALARM_BEGIN_VCASY) || '/' || bool_and(ALARM_BEGIN_LOSE_VCASY) "
                      "|| '/' || min(DT_VIEW_END_VCASY) FROM TVCASY WHERE PRIMARY_VCASY AND ID_VAZBY_VCASY = $1",
                      {frame->IdVazby().toLongLong()}),
              QStringLiteral("1/15/true/2026-12-22 11:15:00"));
}

TEST_F(FramVazbaUkolTest, ANewTaskTakesItsDayAndWritesPriorityAndTopic)
{
    // An empty user means the logged-in one, who lands on side A. Only a day is given, so the task
    // spans it from 0:00:00 to 23:59:59.
    frame->NovaVazbaUkol(QString(), schuzka, QDate(2026, 12, 22));
    EXPECT_EQ(frame->AktVazba().IdA(), ja);
    EXPECT_EQ(frame->DtZacatek()->dateTime(), QDateTime(QDate(2026, 12, 22), QTime(0, 0)));
    EXPECT_EQ(frame->DtKonec()->dateTime(), QDateTime(QDate(2026, 12, 22), QTime(23, 59, 59)));
    EXPECT_EQ(frame->KCoCisPriorita()->Hodnota(), QStringLiteral("3"));
    frame->KCoCisPriorita()->SetHodnota(QStringLiteral("5"));
    // A topic with a quote stays a value.
    frame->KEditNazevVauko()->setText(QStringLiteral("Cena \"do pátku\"'; --"));
    frame->Uloz();
    ASSERT_FALSE(frame->IdVazby().isEmpty()) << Zpravy().join(u'\n').toStdString();
    const qlonglong id = frame->IdVazby().toLongLong();
    // The task row has no key of its own: ID_VAUKO equals the link's ID.
    EXPECT_EQ(Hodnota("SELECT PRIORITA_VAUKO || '|' || NAZEV_VAUKO FROM TVAUKO WHERE ID_VAUKO = $1", {id}),
              QStringLiteral("5|Cena \"do pátku\"'; --"));
    EXPECT_EQ(Hodnota("SELECT Dej_Stav_Vazby_Ukolove($1)", {id}), QStringLiteral("P"));

    // Saved again unchanged: the row keeps its record version (no write).
    const QString xmin = Hodnota("SELECT xmin::text FROM TVAUKO WHERE ID_VAUKO = $1", {id});
    frame->Edituj();
    frame->Uloz();
    // PostgreSQL gives a row a new xmin with every UPDATE from a later transaction, even one that
    // sets the same values. An equal xmin therefore shows that the second save sent no UPDATE for
    // this row.
    EXPECT_EQ(Hodnota("SELECT xmin::text FROM TVAUKO WHERE ID_VAUKO = $1", {id}), xmin);
    frame->Edituj();
    // The counterpart of the unchanged save: a priority that really differs, 2 against the stored
    // 5, must reach the row.
    frame->KCoCisPriorita()->SetHodnota(QStringLiteral("2"));
    frame->Uloz();
    EXPECT_EQ(Hodnota("SELECT PRIORITA_VAUKO FROM TVAUKO WHERE ID_VAUKO = $1", {id}), QStringLiteral("2"));
}

// The calendar of another user reads its private note through the server
// too: the placeholder, not the note.
TEST_F(FramVazbaUkolTest, AnotherUsersCalendarShowsTheServersPlaceholderForAPrivateNote)
{
    const QString cizi = Zaznam(ucetni, ucetni, "Soukromá návštěva lékaře");
    // Both links have the same author and owner; only side A differs. The different results below
    // therefore come from whose calendar the link is in, not from who wrote it.
    const QString skupinova = Zaznam(skupina, ucetni, "Porada celé firmy v zasedačce");
    const struct {
        QString Master, Trida, Vazba, Poznamka;
    } pripady[] = {
        {ucetni, QStringLiteral("OBSUOSUZ"), cizi, NedostupnyText},
        {skupina, QStringLiteral("OBSUGR"), skupinova, QStringLiteral("Porada celé firmy v zasedačce")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Trida.toStdString());
        TKWQueryUdalosti udalosti;
        udalosti.SetConnection(&Session());
        TKDatObjekt master;
        master.SetNavazovatTridu(false);
        master.SetId(p.Master);
        master.SetKodTridy(p.Trida);
        udalosti.NastavMastera(master, false, false);
        udalosti.Open();
        // Locate also makes the found row current, and the note is read from the current row.
        // Without the stop, a missing link would let the check read some other row.
        ASSERT_TRUE(udalosti.Locate(QStringLiteral("ID_VAZBY"), p.Vazba.toLongLong(), {}));
        EXPECT_EQ(udalosti.FieldByName(QStringLiteral("POZNAMKA_KAL_VAZBY"))->AsString(), p.Poznamka);
    }
}

TEST_F(FramVazbaUkolTest, AnotherUsersNoteIsWithheldByTheServerAGroupsIsShown)
{
    const QString ciziId = Zaznam(ucetni, ucetni, "Soukromá návštěva lékaře");
    Zobraz(ciziId);
    EXPECT_EQ(frame->Pristup(), 1);
    EXPECT_EQ(frame->RiEdPoznamka()->toPlainText(), NedostupnyText);
    // The same question put to the server function directly, past the frame, shows that the
    // placeholder is the server's answer.
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = Dej_Poznamku_Vazby(:<Id)"), QString(),
                                  {SQLArgId(QStringLiteral("Id"), ciziId)}),
              NedostupnyText);

    Zobraz(Zaznam(skupina, ucetni, "Porada celé firmy v zasedačce"));
    EXPECT_EQ(frame->Pristup(), 2);
    EXPECT_EQ(frame->RiEdPoznamka()->toPlainText(), QStringLiteral("Porada celé firmy v zasedačce"));
    // Nothing of a group's entry by another author may be changed here.
    frame->Edituj();
    // Edituj() has already been called, so the empty set of rights and the read-only note hold
    // even after editing was asked for.
    EXPECT_EQ(frame->Opravneni(), TOpravneniVazby{});
    EXPECT_TRUE(frame->RiEdPoznamka()->ReadOnly());
}

TEST_F(FramVazbaUkolTest, AVanishedLinkIsToldAndTheFrameGoesOnWithoutIt)
{
    const QString id = Zaznam(ja, ja, "Zmizí");
    TKVazba vazba(&Session());
    // The link is loaded while its row exists and the row is deleted afterwards, so the frame
    // receives a link object whose ID no longer leads anywhere. Zobraz() would not do, as the
    // deletion has to fall between its two steps.
    ASSERT_TRUE(vazba.Stabilizuj(id));
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(id));
    frame->SetVazba(vazba);
    EXPECT_TRUE(frame->IdVazby().isEmpty());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("NEexistencí vazby automaticky opraven")))
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FramVazbaUkolTest, ANewLinkWithoutSideBIsRefusedAndNothingWritten)
{
    // The count is compared with its value before the save, not with zero, so calendar links
    // already in the branch do not matter.
    const QString pred = Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 182");
    frame->NovaVazba();
    frame->Uloz();
    EXPECT_TRUE(frame->IdVazby().isEmpty());
    // A refused save leaves the frame in the new-link mode, with the link still not stored.
    EXPECT_EQ(frame->Rezim(), 3);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("FAktVazba.IdObjctB je prázdné")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 182"), pred);
}

TEST_F(FramVazbaUkolTest, AddedTextGoesIntoTheNoteAndTheClipboardStays)
{
    QApplication::clipboard()->setText(QStringLiteral("moje schránka"));
    frame->NovaVazbaUkol(ucetni, schuzka, QDate(2026, 12, 22));
    frame->Uloz();
    // The text is added to a link that is already stored, so the test cannot go on without an ID.
    ASSERT_FALSE(frame->IdVazby().isEmpty()) << Zpravy().join(u'\n').toStdString();
    frame->PridejText(QStringLiteral("Dodavatel potvrdil termín."));
    EXPECT_TRUE(frame->RiEdPoznamka()->toPlainText().endsWith(QStringLiteral("Dodavatel potvrdil termín.")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("moje schránka"));
}

// The link's print: the kind, both sides, the times and the duration the
// frame shows, a task's topic and priority by name, the note; another
// user's private note prints as the server's placeholder, never the text.
TEST_F(FramVazbaUkolTest, TheLinkPrintsItsPropertiesWithTheNoteAsTheServerGivesIt)
{
    // The task gets three different times so that the print shows which it uses: 22.12.2026 9:15
    // is the actual end, not the limit of 23.12. Its author is the other user, whose name must
    // therefore appear although side A is the logged-in one.
    const QString ukol = Vazba(172, ja, schuzka);
    Pg(QStringLiteral("UPDATE TVAZBY SET POZNAMKA_VAZBY = 'Nabídku do pátku', ID_AUTOR_VAZBY = %1, "
                      "DT_ACTUAL_START_VAZBY = '2026-12-21 08:00', DT_LIMIT_END_VAZBY = '2026-12-23 16:30', "
                      "DT_ACTUAL_END_VAZBY = '2026-12-22 09:15' WHERE ID_VAZBY = %2; "
                      "INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO, NAZEV_VAUKO) VALUES (%2, '5', 'Cenová nabídka')")
           .arg(ucetni, ukol));
    const QString nazevJa = Session().DejNazevObjektu(ja), nazevUcetni = Session().DejNazevObjektu(ucetni);
    // Each text in `ma` must be in the PDF and none in `nema` may be. `popis` names the case in
    // failures and also the PDF file, so it has to be unique and usable as a file name.
    const struct {
        const char* popis;
        QString vazba;
        QStringList ma, nema;
    } pripady[] = {
        {"the own entry", Zaznam(ja, ja, "Vzít vzorky"),
         {QStringLiteral("Záznam v kalendáři"), QStringLiteral("Kalendář"), nazevJa,
          QStringLiteral("Schůzka s dodavatelem"), QStringLiteral("21.12.2026 10:00"),
          QStringLiteral("21.12.2026 11:00"), QStringLiteral("Vzít vzorky")},
         {QStringLiteral("Řešitel")}},
        {"a task given by another", ukol,
         {QStringLiteral("Úkol"), QStringLiteral("Řešitel"), QStringLiteral("Cenová nabídka"), QStringLiteral("Nejvyšší"),
          QStringLiteral("22.12.2026 9:15"), nazevUcetni, QStringLiteral("Nabídku do pátku")},
         {}},
        {"another user's private entry", Zaznam(ucetni, ucetni, "Soukromá návštěva lékaře"),
         {nazevUcetni, NedostupnyText}, {QStringLiteral("Soukromá návštěva lékaře")}},
    };
    // Declared outside the loop so the PDFs last through all cases; the directory and its files go
    // when the test ends.
    QTemporaryDir slozka;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        Zobraz(p.vazba);
        TKWQueryTisk tisk;
        tisk.SetConnection(&Session());
        // The print is prepared from the link the frame currently shows, so Zobraz() must come
        // first in each pass.
        frame->PripravTisk(tisk);
        tisk.SetExportPDF(true);
        tisk.PdfSoubor = slozka.filePath(QString::fromLatin1(p.popis) + QStringLiteral(".pdf"));
        ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, false), 1) << Zpravy().join(u'\n').toStdString();
        const QString text = test::PdfText(tisk.PdfSoubor);
        for (const QString& cast : p.ma)
            EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
        for (const QString& cast : p.nema)
            EXPECT_FALSE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
        // The duration as the frame shows it.
        ASSERT_FALSE(frame->EditTime()->text().isEmpty());
        // The check for a non-empty text above is needed because contains() is true for an empty
        // string, and a missing duration would pass unnoticed.
        EXPECT_TRUE(text.contains(frame->EditTime()->text())) << text.toStdString();
    }
}

} // namespace
