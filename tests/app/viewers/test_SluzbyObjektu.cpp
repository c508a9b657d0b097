// The shared object services on the demonstration branch: the duplicate
// e-mail choices, the payment reminder's direction, kind and interval, the
// order end date in each mode, the dated text block and the clipboard, the
// payroll fan-out, closing the viewers of an object and the data folder
// clean-up that stays inside its folder.
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/modules/FrmModulLumra.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/controls/TKRichEdit.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

// AdresaKontaktu deletes all rows with this address before inserting one, so at most one contact
// holds it at any moment of a test.
const QString Adresa = QStringLiteral("fakturace@pekarna-splav.example");

// Fixture for the tests that need a logged-in user. Each test calls Priprav itself instead of
// relying on SetUp, because the login differs: the default administrator, a salesman or an
// accountant.
class SluzbyObjektuTest : public ProhlizeceTest {
protected:
    void Priprav(const QString& login = QStringLiteral("DEMOSPRAVCE"))
    {
        // The login has to come first, since the services are built on TDbZakl::Current() and the
        // tests of access rights depend on who is logged in.
        Prihlas(login);
        sluzby = std::make_unique<TSluzbyObjektu>(TDbZakl::Current());
    }
    void TearDown() override
    {
        // The window hooks hold lambdas that capture locals of the finished test body by
        // reference. Assigning an empty set drops them before anything could call one.
        TOknaSluzeb::Current() = {};
        sluzby.reset();
        for (const QString& id : objekty)
            Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
        ProhlizeceTest::TearDown();
    }
    // A demo organisation that is not the no-name one.
    QString Organizace() const
    {
        // Taking min() makes repeated calls return the same organisation, so a test may call this
        // once to set data up and again to read it. The bound parameter leaves out the no-name
        // organisation, which the services treat differently.
        return Hodnota("SELECT min(ID_OBJCT)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND ID_OBJCT <> $1",
                       {TDbZakl::Current().GlobInfo().IdNoNameOrgan.toLongLong()});
    }
    void AdresaKontaktu(const QString& idSubjc)
    {
        // Deleting first moves the address instead of adding a second owner. The duplicate test
        // relies on this when it passes the address from the no-name person to a real
        // organisation.
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ADR_ELADR = '%1'").arg(Adresa));
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %1, 'E', '%2')")
               .arg(idSubjc, Adresa));
    }
    // A communication of the class with the actor, as the viewers hold it.
    TKDatObjekt Komunikace(const QString& kodTridy, const QString& akter, const QString& tabulka,
                           const QString& idSloupec, const QString& nastaveni = {})
    {
        // The id goes into objekty right after creation, so TearDown deletes the object even when
        // a later step of the test fails.
        const QString id = NovyObjekt(kodTridy, QStringLiteral("Upomínka ") + kodTridy);
        objekty << id;
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(akter, id));
        Pg(QStringLiteral("INSERT INTO TKOMUN (ID_KOMUN) VALUES (%1) ON CONFLICT DO NOTHING").arg(id));
        // Table and column names cannot be bound as parameters, so they are put into the text. ON
        // CONFLICT DO NOTHING accepts a row that already exists for the object, and the optional
        // SET list is applied afterwards in either case.
        Pg(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT DO NOTHING").arg(tabulka, idSloupec, id));
        if (!nastaveni.isEmpty())
            Pg(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4").arg(tabulka, nastaveni, idSloupec, id));
        TKDatObjekt objekt;
        // Loading comes last, when the actor, the TKOMUN row and the row of the particular table
        // are all written, so the returned object cannot miss any of them.
        objekt.Stabilizuj(id);
        return objekt;
    }
    QString Udalosti(const QString& idSubjc) const
    {
        // Gives each event as code:value:message, joined by semicolons in the order of the event
        // ids. The newest event is therefore at the end, which lets a test check just the last one
        // with endsWith. With no events the aggregate is NULL, which the tests see as an empty
        // string.
        return Hodnota("SELECT string_agg(EXCODE_OBJES || ':' || VALUE_OBJES || ':' || MESSAGE_OBJES, ';' ORDER BY "
                       "ID_OBJES) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND SUBSYS_OBJES = 'UPO'",
                       {idSubjc.toLongLong()});
    }
    // The next reminder's distance from today in days, empty when none.
    QString PristiUpominka(const QString& idSubjc) const
    {
        // Subtracting two dates gives whole days: a reminder due in two weeks reads "14". A NULL
        // date makes the whole expression NULL.
        return Hodnota("SELECT (DAT_PRISTI_UPOM_SUBJC - current_date)::text FROM TSUBJC WHERE ID_SUBJC = $1",
                       {idSubjc.toLongLong()});
    }
    // Builds the answer of a user who picked the item with this zero-based index and confirmed.
    // The check box stays unset unless a test passes a state, as Volba(0, Qt::Checked) does to ask
    // for an interval set by hand.
    static TKModalniOdpoved Volba(int index, std::optional<Qt::CheckState> zaskrtnuti = {})
    {
        TKModalniOdpoved odpoved{mrOk};
        odpoved.Index = index;
        odpoved.Zaskrtnuti = zaskrtnuti;
        return odpoved;
    }

    // Held by pointer because it can be built only after the login in Priprav; TearDown releases
    // it before the base fixture is taken down.
    std::unique_ptr<TSluzbyObjektu> sluzby;
    // Ids of the objects a test created. Changes to existing demo rows are not covered by this
    // list, so the tests that make them undo them on their own.
    QStringList objekty;
};

TEST_F(SluzbyObjektuTest, ADuplicateAddressIsSavedOnlyWhenTheUserSaysSo)
{
    Priprav();
    // Nobody has this address, so it may be saved at once and no dialog is run.
    EXPECT_TRUE(sluzby->UlozitDuplElAdr(QStringLiteral("nikdo@nikde.example")));
    EXPECT_TRUE(runner->Spustena().isEmpty());

    // The no-name person's address is no conflict.
    AdresaKontaktu(TDbZakl::Current().GlobInfo().IdNoNameOsoba);
    EXPECT_TRUE(sluzby->UlozitDuplElAdr(Adresa));
    EXPECT_TRUE(runner->Spustena().isEmpty());

    // From here the address belongs to a real organisation, so every further call has to ask.
    AdresaKontaktu(Organizace());
    QStringList vyskyty;
    // Records the id of each contact whose occurrences are to be shown. Only the second case may
    // add one, hence the expected size of 1 after all four.
    TOknaSluzeb::Current().VyskytElAdr = [&](QWidget*, const QString& idEladr) { vyskyty << idEladr; };
    // Saving is allowed only for item 2. Showing the occurrences also returns false, so the caller
    // does not save after the user has merely looked, and closing the dialog counts as a refusal.
    const struct {
        const char* popis;
        TKModalniOdpoved odpoved;
        bool ulozit;
    } pripady[] = {{"back to editing", Volba(0), false},
                   {"show the occurrences", Volba(1), false},
                   {"save", Volba(2), true},
                   {"closed without a choice", TKModalniOdpoved{mrCancel}, false}};
    for (const auto& p : pripady) {
        runner->PridejOdpoved(p.odpoved);
        EXPECT_EQ(sluzby->UlozitDuplElAdr(Adresa), p.ulozit) << p.popis;
    }
    // The runner keeps counting over the whole test. The two silent calls above added nothing, so
    // 4 means exactly one dialog for each case.
    EXPECT_EQ(runner->Spustena().size(), 4);
    ASSERT_EQ(vyskyty.size(), 1);
    EXPECT_EQ(vyskyty.constFirst(), Hodnota("SELECT ID_ELADR::text FROM TELADR WHERE ADR_ELADR = $1", {Adresa}));
    Pg(QStringLiteral("DELETE FROM TELADR WHERE ADR_ELADR = '%1'").arg(Adresa));
}

TEST_F(SluzbyObjektuTest, AReminderForTheNoNameOrganisationOnlyTellsSo)
{
    Priprav();
    // The no-name organisation as the actor means that nobody in particular can be reminded. No
    // dialog answer is queued, as the message has to come before any question.
    const TKDatObjekt mail = Komunikace(QStringLiteral("OBKOEM"), TDbZakl::Current().GlobInfo().IdNoNameOrgan,
                                        QStringLiteral("TEMAIL"), QStringLiteral("ID_EMAIL"));
    sluzby->ZaznamUpominky(mail);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().constFirst().startsWith(QStringLiteral("Aktér není u zásilky určen")));
    EXPECT_TRUE(runner->Spustena().isEmpty());
    EXPECT_TRUE(Udalosti(TDbZakl::Current().GlobInfo().IdNoNameOrgan).isEmpty());
}

TEST_F(SluzbyObjektuTest, AReminderOfACallAsksTheDirectionAndTheInterval)
{
    Priprav();
    const QString firma = Organizace();
    // Gives the organisation a known start: an interval of 14 days and no next date. The 14 read
    // later can then come only from the reminder being recorded.
    Pg(QStringLiteral("UPDATE TSUBJC SET INTERVAL_UPOM_SUBJC = 14, DAT_PRISTI_UPOM_SUBJC = NULL WHERE ID_SUBJC = %1")
           .arg(firma));
    const TKDatObjekt hovor = Komunikace(QStringLiteral("OBKOHV"), firma, QStringLiteral("THOVOR"),
                                         QStringLiteral("ID_HOVOR"), QStringLiteral("TYP_HOVOR = 'TP'"));
    // The type "TP" presets the creditor reminding us; kept. The kind with
    // the promise of payment, the contact's own interval.
    QString predvolba;
    // Runs for each dialog shown and notes the text of the checked radio button. The isEmpty()
    // guard keeps the first dialog's preset, so the later dialog about the kind does not overwrite
    // it.
    runner->OnZobrazeno = [&](QDialog& d) {
        if (predvolba.isEmpty())
            for (QRadioButton* b : d.findChildren<QRadioButton*>())
                if (b->isChecked())
                    predvolba = b->text();
    };
    // Answers are used in the order of the dialogs. This one confirms the direction without
    // choosing an item, so the preset stays; the next picks the second kind, the one with a
    // promise of payment.
    runner->PridejOdpoved(TKModalniOdpoved{mrOk});
    runner->PridejOdpoved(Volba(1));
    sluzby->ZaznamUpominky(hovor);
    EXPECT_EQ(predvolba, QStringLiteral("Věřitel upomíná naše závazky"));
    EXPECT_EQ(runner->Spustena(),
              (QStringList{QStringLiteral("Určení směru upomínky"), QStringLiteral("Určení druhu akce")}));
    // The event is stored with the reminded contact and its value is the id of the call. The code
    // follows the direction: P when the creditor reminds us, U further down when we remind the
    // debtor.
    EXPECT_EQ(Udalosti(firma), QStringLiteral("P:%1:Upomínka od věřitele s příslibem platby").arg(hovor.GetIdObjektu()));
    EXPECT_EQ(PristiUpominka(firma), QStringLiteral("14"));
    EXPECT_EQ(Zpravy().constLast(), QStringLiteral("Zápis upomínky k záznamům platebního kalendáře proveden"));

    // A hand-set interval: a bad number asks again; a cancel leaves no interval.
    Pg(QStringLiteral("UPDATE TSUBJC SET DAT_PRISTI_UPOM_SUBJC = NULL WHERE ID_SUBJC = %1").arg(firma));
    // Item 0 of the direction turns the preset round to reminding the debtor. In the second dialog
    // the checked box replaces the contact's own interval with a number typed by the user.
    runner->PridejOdpoved(Volba(0));
    runner->PridejOdpoved(Volba(0, Qt::Checked));
    // The word is not a number, so the user is told and asked again; the second answer cancels
    // that repeated question.
    interaction->AnswerInput(true, QStringLiteral("tři"));
    interaction->AnswerInput(false);
    VymazZpravy();
    sluzby->ZaznamUpominky(hovor);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nepoužitelná forma zápisu počtu dní")));
    // The event is written although the interval was cancelled; only the next date stays empty.
    // endsWith is needed because the event of the first round is still stored in front of it.
    EXPECT_TRUE(Udalosti(firma).endsWith(QStringLiteral("U:%1:Upomínka dlužníkovi").arg(hovor.GetIdObjektu())));
    EXPECT_TRUE(PristiUpominka(firma).isEmpty());

    runner->PridejOdpoved(Volba(0));
    runner->PridejOdpoved(Volba(0, Qt::Checked));
    // 30 differs from the contact's own 14 days, so the result shows that the typed number takes
    // precedence.
    interaction->AnswerInput(true, QStringLiteral("30"));
    sluzby->ZaznamUpominky(hovor);
    EXPECT_EQ(PristiUpominka(firma), QStringLiteral("30"));
    // The organisation is a demo row that TearDown does not delete, so its events and both
    // reminder columns are cleared here for the tests that follow.
    Pg(QStringLiteral("DELETE FROM TOBJES WHERE ID_OBJCT_OBJES = %1 AND SUBSYS_OBJES = 'UPO'").arg(firma));
    Pg(QStringLiteral("UPDATE TSUBJC SET INTERVAL_UPOM_SUBJC = NULL, DAT_PRISTI_UPOM_SUBJC = NULL WHERE ID_SUBJC = %1")
           .arg(firma));
}

TEST_F(SluzbyObjektuTest, TheOrderEndDateGoesIntoTheRowsAsChosen)
{
    // Mode S changes only the rows that still carry the old end date, and mode N has no statement
    // at all. Both calls are static and work on text alone, so they need no login.
    EXPECT_EQ(TSluzbyObjektu::SqlZmenyDataRadku(QStringLiteral("S")),
              QStringLiteral("UPDATE TDOKOV SET TS_DODAT_DO_DOKOV = :<DatEndNew where ID_OBJED_DOKOV = :<IdObjed and "
                             "TS_DODAT_DO_DOKOV = :<DatEndOld"));
    EXPECT_TRUE(TSluzbyObjektu::SqlZmenyDataRadku(QStringLiteral("N")).isEmpty());
    Priprav();
    const QString objednavka = NovyObjekt(QStringLiteral("OBDMSMBD"), QStringLiteral("Objednávka mouky"));
    objekty << objednavka;
    Pg(QStringLiteral("INSERT INTO TDOKLA (ID_DOKLA) VALUES (%1)").arg(objednavka));
    // Both times are midnight, the same as the bare dates inserted below get. The statement
    // compares timestamps for equality, so any other time of day would leave the first row
    // unmatched.
    const QDateTime puvodni(QDate(2026, 3, 31), QTime(0, 0));
    const QDateTime nove(QDate(2026, 4, 15), QTime(0, 0));
    // Rows dated: the old date, earlier, later than the new one.
    const QStringList data{QStringLiteral("2026-03-31"), QStringLiteral("2026-03-20"), QStringLiteral("2026-05-01")};
    // Every case changes the rows, so they are deleted and inserted anew before each one;
    // otherwise a case would start from the dates left by the one before.
    const auto napln = [&] {
        Pg(QStringLiteral("DELETE FROM TDOKOV WHERE ID_OBJED_DOKOV = %1").arg(objednavka));
        for (int i = 0; i < data.size(); ++i)
            Pg(QStringLiteral("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_OBJED_DOKOV, NAZEV_DOKOV, TS_DODAT_DO_DOKOV) "
                              "VALUES (%1, %1, 'Řádek %2', '%3')")
                   .arg(objednavka)
                   .arg(i)
                   .arg(data.at(i)));
    };
    // Sorting by the names "Řádek 0" to "Řádek 2" returns the dates in the order of the list
    // above, whatever order the rows were updated in.
    const auto radky = [&] {
        return Hodnota("SELECT string_agg(TS_DODAT_DO_DOKOV::date::text, ',' ORDER BY NAZEV_DOKOV) FROM TDOKOV "
                       "WHERE ID_OBJED_DOKOV = $1",
                       {objednavka.toLongLong()});
    };
    // Results for rows dated 31 March, 20 March and 1 May when the end moves from 31 March to 15
    // April. Item 0 redates all rows, 1 those with the old date, 2 those and any later than the
    // new date, 3 only the later ones, 4 none. The row of 20 March changes only under item 0,
    // being neither equal to the old date nor later than the new one.
    const struct {
        int index;
        const char* vysledek;
    } pripady[] = {{0, "2026-04-15,2026-04-15,2026-04-15"},
                   {1, "2026-04-15,2026-03-20,2026-05-01"},
                   {2, "2026-04-15,2026-03-20,2026-04-15"},
                   {3, "2026-03-31,2026-03-20,2026-04-15"},
                   {4, "2026-03-31,2026-03-20,2026-05-01"}};
    for (const auto& p : pripady) {
        napln();
        runner->PridejOdpoved(Volba(p.index));
        sluzby->ZmenaKoncovehoDataObjednavky(objednavka, nove, puvodni);
        EXPECT_EQ(radky(), QString::fromUtf8(p.vysledek)) << p.index;
    }
    // An unchanged date asks nothing.
    const qsizetype spusteno = runner->Spustena().size();
    // No answer is queued here; the count of dialogs taken just before has to stay the same.
    sluzby->ZmenaKoncovehoDataObjednavky(objednavka, nove, nove);
    EXPECT_EQ(runner->Spustena().size(), spusteno);
}

TEST_F(SluzbyObjektuTest, TheDatedBlockIsAppendedAndTheClipboardKept)
{
    Priprav();
    // Puts a known text on the clipboard, so the comparison at the end shows that it is the same
    // after the formatted block was added.
    QGuiApplication::clipboard()->setText(QStringLiteral("schránka uživatele"));
    // Stands in for the text entry window: it fills the document it is given and returns true, as
    // if the user had confirmed.
    TOknaSluzeb::Current().ZadejText = [](QWidget*, const QString& titulek, QTextDocument& text) {
        EXPECT_EQ(titulek, QStringLiteral("Přidat text..."));
        text.setPlainText(QStringLiteral("Dodávka potvrzena."));
        return true;
    };
    // The service gets the field along with the edit control, so the data set has to be open on a
    // row before the call.
    TSQLQuovaDataSet data;
    data.SetConnection(&Session());
    data.SetCommandText(QStringLiteral("SELECT ID_OBJCT, TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = %1").arg(Organizace()));
    data.Open();
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Původní text"));
    sluzby->PridejTextSDatem(edit, *data.FieldByName(QStringLiteral("TEXT_OBJCT")));
    // The block's own first, empty line ends the text it follows.
    const QStringList radky = edit.toPlainText().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n');
    // Paragraph separators were turned into line feeds first, so the count holds for either kind
    // of break. The three lines are the original text, the heading with the user's name and the
    // entered text; an extra empty line between them would make four.
    ASSERT_EQ(radky.size(), 3) << edit.toPlainText().toStdString();
    EXPECT_EQ(radky.at(0), QStringLiteral("Původní text"));
    EXPECT_TRUE(radky.at(1).startsWith(TDbZakl::Current().UserLumra().CeleJmeno() + QStringLiteral(", ")));
    EXPECT_TRUE(radky.at(1).endsWith(QStringLiteral(": ")));
    EXPECT_EQ(radky.at(2), QStringLiteral("Dodávka potvrzena."));
    // The field receives the formatted text as RTF, not the plain text that the checks above read
    // from the control.
    EXPECT_TRUE(data.FieldByName(QStringLiteral("TEXT_OBJCT"))->AsString().startsWith(QLatin1String("{\\rtf")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("schránka uživatele"));
    // Browse state means that no edit of the row is left pending after the call.
    EXPECT_EQ(data.State(), TDataSetState::dsBrowse);
}

TEST_F(SluzbyObjektuTest, TheAccountDetailNeedsTheAccountingAccess)
{
    Priprav(QStringLiteral("DEMOOBCHODNIK"));
    QStringList otevreno;
    // The hook replaces the window and writes its arguments down, so an empty list proves that the
    // refusal came before any opening.
    TOknaSluzeb::Current().DetailUctu = [&](QWidget*, const QString& ucet, int obdobi, int od, int po) {
        otevreno << QStringLiteral("%1 %2 %3 %4").arg(ucet).arg(obdobi).arg(od).arg(po);
    };
    sluzby->OtevriProhlizecUctu(QStringLiteral("311000"), nullptr, 1, 0, 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Pro otevření prohlížeče účtu nemáte dostatečná práva")});
    EXPECT_TRUE(otevreno.isEmpty());
}

TEST_F(SluzbyObjektuTest, TheAccountRecountAsksForAKnownPeriodOnly)
{
    Priprav(QStringLiteral("DEMOUCETNI"));
    QStringList otevreno;
    TOknaSluzeb::Current().DetailUctu = [&](QWidget*, const QString& ucet, int obdobi, int od, int po) {
        otevreno << QStringLiteral("%1 %2 %3 %4").arg(ucet).arg(obdobi).arg(od).arg(po);
    };
    // The same call as in the salesman's test, now with accounting access and period 3: the
    // account, the period and both zeros reach the window unchanged.
    sluzby->OtevriProhlizecUctu(QStringLiteral("311000"), nullptr, 3, 0, 0);
    EXPECT_EQ(otevreno, QStringList{QStringLiteral("311000 3 0 0")});

    // A period number missing from the list is refused with a message, and no question is asked.
    // An empty account stands for all accounts.
    sluzby->PrepocetUctu(999999, QString());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("GlobAkce.PrepocetUctu: období 999999 není platné účetní období!")});
    // Takes the first period of the list, so the test depends on no particular year in the demo
    // data.
    const TKUcetniObdobi* obdobi = TDbZakl::Current().GlobInfo().SeznamObdobi()->DejUcetniObdobiIndex(0);
    ASSERT_TRUE(obdobi);
    VymazZpravy();
    // Answered No: the question names the period, nothing runs.
    sluzby->PrepocetUctu(obdobi->Idi, QString());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Spustit přepočet VŠECH účtů pro období %1?").arg(obdobi->Nazev)});
    VymazZpravy();
    // With an account given, the question names that account instead of all of them.
    sluzby->PrepocetUctu(obdobi->Idi, QStringLiteral("311000"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Spustit přepočet účtu 311000 pro období %1?").arg(obdobi->Nazev)});
}

TEST_F(SluzbyObjektuTest, ThePayrollRecountTellsTheModuleWindowsWithoutADataset)
{
    // The whole statement is compared, line ends included, so any change to its wording has to be
    // made here as well.
    EXPECT_EQ(TSluzbyObjektu::SqlPrepoctuVycetek(),
              QStringLiteral("BEGIN\r\n  FOR r AS SELECT ID_OSMES from TOSMES where NRM_MZOBD_OSMES = "
                             "NrmMzObdOtevrene DO\r\n    CALL Mz_Init_SlMes_Upd(r.ID_OSMES, True, \"K\");\r\n"
                             "  END FOR;\r\nEND"));
    Priprav();
    // The payroll computation is not built: its routine stands in and marks
    // a month's record computed in order (0) when it is checked ("K").
    Pg(QStringLiteral("CREATE OR REPLACE PROCEDURE Mz_Init_SlMes_Upd(IdOsmes bigint, Kontrola boolean, Rezim text) "
                      "LANGUAGE sql SECURITY DEFINER AS $$ UPDATE TOSMES SET STAV_ZPRAC_OSMES = 0 WHERE "
                      "ID_OSMES = IdOsmes AND Kontrola AND Rezim = 'K' $$"));
    // The open payroll period is read from the session variable that the recount statement itself
    // uses, so both work with the same month.
    const int obdobi = Session().DejSQLInt(QStringLiteral("SET :Result = NrmMzObdOtevrene"));
    // Three employees' records: two of the open month, one of the next.
    Pg(QStringLiteral("DELETE FROM TOSMES"));
    // Both periods are present before the records that name them: the open one and the number
    // after it.
    Pg(QStringLiteral("INSERT INTO TMZOBD (NRM_MZOBD) VALUES (%1), (%2) ON CONFLICT DO NOTHING").arg(obdobi).arg(obdobi + 1));
    // Turns up to three more persons into employees, in case the demo data holds fewer than the
    // three that the records need.
    Pg(QStringLiteral("INSERT INTO TZAMES (ID_ZAMES) SELECT ID_OSOBY FROM TOSOBY WHERE ID_OSOBY NOT IN "
                      "(SELECT ID_ZAMES FROM TZAMES) ORDER BY ID_OSOBY LIMIT 3"));
    // Numbers the employees 1, 2, 3 and uses the number as the record's id. Numbers 1 and 2 fall
    // below 3 and get the open period, 3 gets the next one; hence the "(2)" in the question and
    // the "1,2" after the recount.
    Pg(QStringLiteral("INSERT INTO TOSMES (ID_OSMES, ID_ZAMES_OSMES, NRM_MZOBD_OSMES) SELECT n, ID_ZAMES, "
                      "CASE WHEN n < 3 THEN %1 ELSE %2 END FROM (SELECT row_number() OVER (ORDER BY ID_ZAMES) AS n, "
                      "ID_ZAMES FROM TZAMES) z WHERE n <= 3")
           .arg(obdobi)
           .arg(obdobi + 1));

    // No: nothing recalculated.
    sluzby->PrepocetVsechVycetek(nullptr);
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_TRUE(Zpravy().constFirst().contains(QStringLiteral("všech výčetek (2)"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TOSMES WHERE STAV_ZPRAC_OSMES = 0"), QStringLiteral("0"));

    // Yes: the open period's summaries, and every template module window is told.
    TKVolbyModuluLumra volby;
    volby.KodModulu = QStringLiteral("MZD");
    volby.BezZalozek = true;
    TFormModulLumra modul(nullptr, volby);
    int zprav = 0;
    // Counts the recount events that reach the module window. Returning false passes each event
    // on, so the window still handles it as usual.
    struct TPocitadlo : QObject {
        int& Pocet;
        explicit TPocitadlo(int& pocet) : Pocet(pocet) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == TKUdalostPrepocetMezd::Typ())
                ++Pocet;
            return false;
        }
    } pocitadlo(zprav);
    modul.installEventFilter(&pocitadlo);
    // Only this answer separates the second run from the first, which was declined.
    dialog->Odpovedi.push_back(mrYes);
    VymazZpravy();
    sluzby->PrepocetVsechVycetek(nullptr);
    // Posted events wait for the event loop, which does not run here, so they are delivered by
    // hand before the count is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Zpravy().constLast(), QStringLiteral("Přepočet proveden."));
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_OSMES::text, ',' ORDER BY ID_OSMES) FROM TOSMES WHERE STAV_ZPRAC_OSMES = 0"),
              QStringLiteral("1,2"));
    EXPECT_EQ(zprav, 1);
    Pg(QStringLiteral("DROP PROCEDURE Mz_Init_SlMes_Upd"));
}

TEST_F(SluzbyObjektuTest, ClosingTheViewersOfAnObjectTellsOnceAndClosesBoth)
{
    Priprav();
    const QString firma = Organizace();
    GlobAkce().OtevriProhlizecId(firma, nullptr, false);
    GlobAkce().OtevriProhlizecId(firma, nullptr, false);
    // The highest id, against the lowest one from Organizace, gives a second organisation whose
    // viewer has to stay open.
    const QString jina = Hodnota("SELECT max(ID_OBJCT)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    GlobAkce().OtevriProhlizecId(jina, nullptr, false);
    ASSERT_GE(PocetProhlizecu(), 2);
    const int pred = PocetProhlizecu();
    VymazZpravy();
    sluzby->ZavriProhlizeceObjektu(firma, QStringLiteral("Třída objektu byla změněna."));
    // A widget released with deleteLater is destroyed only when its DeferredDelete event is
    // delivered. Without this call a closed viewer could still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One message for the object, however many of its viewers were closed.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Třída objektu byla změněna.")});
    EXPECT_EQ(Prohlizec(firma), nullptr);
    EXPECT_NE(Prohlizec(jina), nullptr);
    EXPECT_LT(PocetProhlizecu(), pred);
}

TEST_F(SluzbyObjektuTest, TheDataFolderIsEmptiedWithoutFollowingALinkOut)
{
    // The folder to be emptied and the one outside it share this temporary root, which is removed
    // with all its content when the variable goes out of scope.
    QTemporaryDir koren;
    const QString slozka = koren.filePath(QStringLiteral("data"));
    const QString venku = koren.filePath(QStringLiteral("venku"));
    ASSERT_TRUE(QDir().mkpath(slozka + QStringLiteral("/podslozka/hlubsi")));
    ASSERT_TRUE(QDir().mkpath(venku));
    // ASSERT_TRUE can be used here because the lambda returns nothing; a failure leaves the
    // lambda, not the whole test.
    const auto zapis = [](const QString& cesta) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    zapis(slozka + QStringLiteral("/soubor.txt"));
    zapis(slozka + QStringLiteral("/podslozka/hlubsi/priloha.pdf"));
    zapis(slozka + QStringLiteral("/.skryty"));
    zapis(slozka + QStringLiteral("/jen-cteni.txt"));
    // The permission is taken away only after the content is written, since the file could not be
    // opened for writing afterwards.
    QFile::setPermissions(slozka + QStringLiteral("/jen-cteni.txt"), QFileDevice::ReadOwner);
    zapis(venku + QStringLiteral("/cizi.txt"));
    // One link leads to a folder and the next to a single file, both outside. The links themselves
    // have to go while their targets stay, which the check of cizi.txt confirms.
    ASSERT_TRUE(QFile::link(venku, slozka + QStringLiteral("/odkaz")));
    ASSERT_TRUE(QFile::link(venku + QStringLiteral("/cizi.txt"), slozka + QStringLiteral("/odkaz-soubor")));

    EXPECT_TRUE(TSluzbyObjektu::VycistiSlozku(slozka).isEmpty());
    EXPECT_TRUE(QDir(slozka).exists());
    // Hidden and System widen the listing, so a left-over .skryty or a broken link would count as
    // content too.
    EXPECT_TRUE(QDir(slozka).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    EXPECT_TRUE(QFile::exists(venku + QStringLiteral("/cizi.txt")));

    // A folder that is not there is left alone.
    EXPECT_TRUE(TSluzbyObjektu::VycistiSlozku(koren.filePath(QStringLiteral("neni"))).isEmpty());
}

} // namespace
