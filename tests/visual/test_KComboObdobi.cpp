// The combos of periods, relation types, objects and templates, users and
// process stages over the demonstration branch, to which the suite adds
// templates of documents, a few relation types and the stages, transitions
// and scenarios of one process.
#include "visual/controls/KComboEtapyTridy.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/controls/KComboUzivatel.h"

#include "common/QtPrint.h"
#include "common/RecordingDialog.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "platform/data/TBasicAction.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKDataSource.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/FokusAPolozky.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/RadekId.h"

#include <QApplication>
#include <QTest>

namespace {

// Collects the texts of the recorded requests in their order, so last() is the newest message and
// a comparison of sizes shows whether a call said anything.
QStringList Zpravy(const TScriptedUserInteraction& interakce)
{
    QStringList texty;
    for (const TUserRequest& r : interakce.Requests())
        texty << r.Text;
    return texty;
}

// A choice of the user in the open list.
void Zvol(QComboBox& combo, int index)
{
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Emitting it
    // by hand sends the combo through the same path as a click in its list.
    combo.setCurrentIndex(index);
    Q_EMIT combo.activated(index);
}

// TDateTime counts in days, so the difference is multiplied by the seconds of a day: a quarter of
// a day gives 21600. The result is negative when kdy lies before od.
double SekundOd(TDateTime od, TDateTime kdy)
{
    return (kdy - od) * 86400.0;
}

// The demonstration branch with the suite's additions; the top
// administrator logs in for every test with a recording dialog.
class KombaDemoTest : public DemoVisualTest {
protected:
    // Runs once before the first test. The base has to create the branch first, as Pridej writes
    // through its administrator connection; the added rows then serve all tests of the suite.
    static void SetUpTestSuite()
    {
        DemoVisualTest::SetUpTestSuite();
        Pridej();
    }

    // Two document templates whose object names sort the other way round
    // than their template names; relation types that test the fitting (131
    // turned into a relation of any object to a subject); stages of the
    // documents, a process on the first invoice in its first stage, and a
    // second object with two processes.
    static void Pridej()
    {
        cdp_t a = Demo->Admin();
        // Sorted by object name the templates come as Zeta, Alfa; sorted by template name they
        // would come as Alfa, Zeta. The template test can thus tell which column orders the list.
        for (const auto& [objekt, sablona] : {std::pair{"A šablona", "Zeta dobropis"}, {"B šablona", "Alfa faktura"}}) {
            // The new object's id is needed by both statements that follow: one marks the object
            // as a template, the other gives it its template name under the same id.
            const QString id = test::SqlValue(a, "SELECT CREATE_OBJCT('OBDODDPR', $1)", {QString::fromUtf8(objekt)});
            test::Pg(a, QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = ") + id);
            test::Pg(a, QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, '%2')")
                            .arg(id, QString::fromUtf8(sablona)));
        }
        // For a person and an organisation, 901 fits as a broader type, 902 only when descendants
        // count, and 903 the other way round, while 904 is exact for a phone call. Stages 1 and 2
        // belong to documents and stage 3 to another class. Stage 2 has a NULL duration, to test a
        // deadline without a length.
        test::PgPrikazy(a, QStringLiteral(
            "UPDATE TROLES SET TRIDA_B_ROLES = 'OBSU' WHERE ID_ROLES = 131;"
            "INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, "
            "TRIDA_B_ROLES, SYSTEM_ROLES, KEEP_ELADR_ROLES) VALUES "
            "(901, 'T901', 'Subjekt a organizace', 'A', 'B', 'OBSU', 'OBSUOR', false, false), "
            "(902, 'T902', 'Uživatel a organizace', 'A', 'B', 'OBSUOSUZ', 'OBSUOR', false, false), "
            "(903, 'T903', 'Organizace a osoba', 'A', 'B', 'OBSUOR', 'OBSUOS', false, false), "
            "(904, 'T904', 'Telefonát s organizací', 'A', 'B', 'OBKOHV', 'OBSUOR', false, false);"
            "INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE, DURAT_SEC_STAGE) VALUES (1, 'Návrh', 3600), "
            "(2, 'Schváleno', NULL), (3, 'Zamítnuto', 7200);"
            "INSERT INTO TSTGCL (ID_STAGE_STGCL, CLASS_STGCL) VALUES (1, 'OBDO'), (2, 'OBDO'), (3, 'OBKO');"
            "INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA, DURAT_SEC_SCENA, FIRST_STG_DURAT_SEC_SCENA) "
            "VALUES (10, 'OBDO', 'Schválení dokladu', 86400, 1800), (11, 'OBKO', 'Vyřízení', 60, 60)"));
        // The lowest and the highest id give two different documents. Templates are excluded
        // because the two objects just created have a class with the same prefix and would
        // otherwise be candidates.
        Proces = test::SqlValue(a, "SELECT min(ID_OBJCT) FROM TOBJCT WHERE starts_with(TRIDA_OBJCT, 'OBDODD') AND NOT SABLONA_OBJCT");
        DvaProcesy = test::SqlValue(a, "SELECT max(ID_OBJCT) FROM TOBJCT WHERE starts_with(TRIDA_OBJCT, 'OBDODD') AND NOT SABLONA_OBJCT");
        // Both documents stand in stage 1. The first has one service, from whose transitions 1 to
        // 2 and 1 to 3 are open, while 2 to 3 starts elsewhere. The second has two services, so a
        // subquery that expects a single service fails for it.
        test::PgPrikazy(a, QStringLiteral(
            "UPDATE TOBJCT SET ID_STAGE_OBJCT = 1 WHERE ID_OBJCT IN (%1, %2);"
            "INSERT INTO TSERVO (ID_SERVO, OWNERID_SERVO, SCLASS_SERVO) VALUES (900001, %1, 'PRO'), "
            "(900002, %2, 'PRO'), (900003, %2, 'PRO');"
            "INSERT INTO TRLTMP (ID_RLTMP, SERVOID_RLTMP, PREVSTAGEID_RLTMP, NEXTSTAGEID_RLTMP, DEF_DURAT_SEC_RLTMP) "
            "VALUES (1, 900001, 1, 2, 600), (2, 900001, 1, 3, NULL), (3, 900001, 2, 3, 5)").arg(Proces, DvaProcesy));
    }

    void SetUp() override
    {
        DemoVisualTest::SetUp();
        prihlaseni = std::make_unique<test::TPrihlaseni>();
        dialog = new test::TRecordingDialog(1);
        // A failed login stops SetUp here, before the pointers below are taken from it.
        ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                                  test::DemoPassword, dialog));
        // Both pointers are borrowed from the login and are valid only as long as prihlaseni
        // lives. Changes made through them, such as a replaced period, are seen by the combos too.
        glob = prihlaseni->GlobInfo.get();
        seznam = glob->SeznamObdobi();
        form.show();
    }

    // Static because Pridej fills them once, before any fixture object exists.
    static QString Proces;
    static QString DvaProcesy;
    test::TRecordingDialog* dialog = nullptr;
    TKGlobInfo* glob = nullptr;
    TKSeznamObdobi* seznam = nullptr;
    QWidget form;
};

QString KombaDemoTest::Proces;
QString KombaDemoTest::DvaProcesy;

// ---- periods

TEST_F(KombaDemoTest, AccountingAndVatPeriodsSelectTheirDefaultsAndTellUnknownNumbers)
{
    ASSERT_NE(glob->UcetniObdobi, nullptr);
    for (bool muzeVsechno : {false, true}) {
        TKComboUcObdobi ucetni(&form);
        // The mode is set before Loaded, which fills the list and selects the default; the extra
        // entry therefore already counts in the checks below.
        ucetni.SetMuzeVsechno(muzeVsechno);
        ucetni.SetStyle(csDropDown);
        ucetni.Loaded();
        EXPECT_EQ(ucetni.Style(), csDropDownList);
        EXPECT_EQ(ucetni.count(), seznam->PocetUcetnich() + (muzeVsechno ? 1 : 0));
        EXPECT_EQ(ucetni.itemText(0), muzeVsechno ? QStringLiteral("<období neurčeno>")
                                                  : QStringLiteral("Účetní období 2026"));
        // The login's current accounting period is the default in both modes, even when an
        // undetermined entry stands above it.
        EXPECT_EQ(ucetni.GetObdobi(), glob->UcetniObdobi);
        ucetni.SetObdobi(2027);
        EXPECT_EQ(ucetni.Text(), QStringLiteral("Účetní období 2027"));
        // Neither number is a listed period, and here -1 is refused even when the list offers the
        // undetermined entry. The user gets a message and 2027 stays selected.
        for (int cislo : {1999, -1}) {
            ucetni.SetObdobi(cislo);
            EXPECT_EQ(Zpravy(*interaction).last(), QStringLiteral("TKComboUcObdobi.SetObdobi - neplatné období:") +
                                                       QString::number(cislo));
            EXPECT_EQ(ucetni.GetObdobi()->Idi, 2027);
        }
    }

    TKComboDphObdobi dph(&form);
    dph.Loaded();
    EXPECT_EQ(dph.count(), seznam->PocetDph());
    ASSERT_NE(glob->DphObdobiAktualni, nullptr);
    EXPECT_EQ(dph.GetObdobi(), glob->DphObdobiAktualni); // the period of the operating date
    // The expected period is worked out independently: the operating date is read from the server
    // and looked up in the list of periods.
    EXPECT_EQ(glob->DphObdobiAktualni, seznam->DejDphObdobiKDatu(
                                           prihlaseni->Session->DejSQLDateTime(
                                               QStringLiteral("SET :Result = Curr_Lumra_Date;"), 0)));
    // The test replaces the login's period to steer the default and needs the real one back
    // afterwards.
    TKDphObdobi* provozni = glob->DphObdobiAktualni;
    glob->DphObdobiAktualni = seznam->DejDphObdobiKDatu(EncodeDate(2026, 3, 10));
    dph.Loaded();
    EXPECT_EQ(dph.Text(), QStringLiteral("DPH březen 2026"));
    glob->DphObdobiAktualni = nullptr;
    // Loaded chooses the default anew on each call. The December expected below is that of 2027 or
    // of the present year, whichever is later: 2027 when run in 2026, 2030 when run in 2030.
    dph.Loaded();
    // The latest, without an operating period.
    EXPECT_EQ(dph.Text(), QStringLiteral("DPH prosinec %1").arg(std::max(2027, QDate::currentDate().year())));
    glob->DphObdobiAktualni = provozni;
    // Without the undetermined entry, -1 is an unknown number like any other and is reported.
    dph.SetObdobi(-1);
    EXPECT_EQ(Zpravy(*interaction).last(), QStringLiteral("TKComboDphObdobi.SetObdobi - neplatné období:-1"));
    dph.SetMuzeVsechno(true);
    dph.Loaded();
    EXPECT_EQ(dph.count(), seznam->PocetDph() + 1);
    // A VAT period's number is its year followed by two digits of the month, so 202603 is March
    // 2026.
    dph.SetObdobi(202603);
    EXPECT_EQ(dph.Text(), QStringLiteral("DPH březen 2026"));
    // With the undetermined entry in the list, -1 becomes a valid value: it selects entry 0, and
    // GetObdobi then answers null.
    dph.SetObdobi(-1);
    EXPECT_EQ(dph.ItemIndex(), 0);
    EXPECT_EQ(dph.GetObdobi(), nullptr);
    const qsizetype zprav = interaction->Requests().size();
    // December 2025 is not in the list, so exactly one message is added and the selection stays on
    // entry 0.
    dph.SetObdobi(202512);
    EXPECT_EQ(interaction->Requests().size(), zprav + 1);
    EXPECT_EQ(dph.ItemIndex(), 0);
}

TEST_F(KombaDemoTest, DataAwareVatPeriodWritesNullForNoPeriod)
{
    TMemDataSet radek;
    radek.AddFieldDef(QStringLiteral("IDI_DPHOB"), TFieldType::ftInteger);
    radek.Open();
    // The first record holds NULL, which has to appear as the undetermined entry; the second holds
    // a real period.
    radek.AppendRecord({QVariant()});
    radek.AppendRecord({202605});
    radek.First();
    TKDataSource zdroj;
    zdroj.SetDataSet(&radek);
    TKDBComboDphObdobi combo(&form);
    // The undetermined entry must be in the list before the record is bound, as the NULL of the
    // first record is shown through it.
    combo.SetMuzeVsechno(true);
    combo.Loaded();
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("IDI_DPHOB"));
    EXPECT_EQ(combo.Text(), QStringLiteral("<období neurčeno>"));
    radek.Next();
    EXPECT_EQ(combo.Text(), QStringLiteral("DPH květen 2026"));
    radek.Edit();
    test::Vstup(&combo);
    // Home goes to entry 0, the undetermined one. Leaving has to store NULL for it, not a number
    // such as the -1 that selects it from code.
    QTest::keyClick(&combo, Qt::Key_Home);
    test::Odchod(&combo);
    EXPECT_TRUE(radek.FieldByName(QStringLiteral("IDI_DPHOB"))->IsNull());
    radek.Cancel();
    radek.Edit();
    test::Vstup(&combo);
    // Cancel brought May back into the record, so one step down leads to June, 202606; the list
    // runs forward in time.
    QTest::keyClick(&combo, Qt::Key_Down);
    test::Odchod(&combo);
    EXPECT_EQ(radek.FieldByName(QStringLiteral("IDI_DPHOB"))->AsInteger(), 202606);
    radek.Cancel();
}

TEST_F(KombaDemoTest, FromAndToPartPeriodsKeepTheirOrder)
{
    const TKUcetniObdobi* aktualni = glob->UcetniObdobi;
    ASSERT_NE(aktualni, nullptr);
    TKComboDilciObdobi od(&form);
    TKComboDilciObdobi po(&form);
    // The default has to be known before SetRozsahObdobi fills the list: the end combo then starts
    // on the last part period, the beginning combo on the first.
    po.SetDfltObdobi(cdo_Posledni);
    // The link is made in both directions, because a choice in either combo may have to move the
    // other.
    od.SetDruheCombo(&po);
    po.SetDruheCombo(&od);
    od.SetRozsahObdobi(r_DveObdobi);
    po.SetRozsahObdobi(r_DveObdobi);
    // The day before the current period starts lies in the previous one, if there is one. The
    // range of two periods then has 24 months, otherwise only the 12 of the current period.
    const TKUcetniObdobi* predchozi = seznam->DejUcetniObdobiKDatu(aktualni->DtStart - 1);
    EXPECT_EQ(od.count(), predchozi ? 24 : 12);
    EXPECT_EQ(od.GetObdobi(), aktualni->PrvniDilci);
    EXPECT_EQ(po.GetObdobi(), aktualni->PosledniDilci);

    int zmenOd = 0;
    od.OnChange = [&](QObject*) { ++zmenOd; };
    // The beginning goes to 5, then the end is put on 2 and pulls the beginning back to 2. Next
    // the beginning moves to 8 and takes the end along. A beginning of 3 lies before 8 and moves
    // nothing.
    Zvol(od, 5);
    Zvol(po, 2); // before the beginning: the beginning follows
    EXPECT_EQ(od.ItemIndex(), 2);
    // The single call comes from the user's own choice of 5; the move to 2 made by the other combo
    // is not counted.
    EXPECT_EQ(zmenOd, 1) << "the other combo's OnChange stays quiet";
    Zvol(od, 8); // after the end: the end follows
    EXPECT_EQ(po.ItemIndex(), 8);
    Zvol(od, 3); // within the span: nothing moves
    EXPECT_EQ(po.ItemIndex(), 8);

    // Shift+F5 widens the range to every part period and keeps the choice.
    TZaznamZvuku& zvuky = TZaznamZvuku::Instaluj();
    // The period's number is remembered, not its index, as a wider list can shift the positions.
    const int idi = po.GetObdobi()->Idi;
    QTest::keyClick(&po, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(po.RozsahObdobi(), r_VsechnaObdobi);
    EXPECT_EQ(po.count(), seznam->PocetDilcich());
    EXPECT_EQ(po.GetObdobi()->Idi, idi);
    EXPECT_EQ(zvuky.Udalosti.size(), 1);
    // The list is complete by now, so a second press makes no further sound.
    QTest::keyClick(&po, Qt::Key_F5, Qt::ShiftModifier); // all already
    EXPECT_EQ(zvuky.Udalosti.size(), 1);

    // One accounting period; the same one again or none does not refill.
    TKComboDilciObdobi rok(&form);
    // Year 0 means no accounting period: the list stays empty and does not count as filled.
    rok.SetRok(0);
    EXPECT_EQ(rok.count(), 0);
    EXPECT_FALSE(rok.Naplneno());
    rok.SetRok(2027);
    EXPECT_EQ(rok.count(), 12);
    EXPECT_EQ(rok.Text(), QStringLiteral("Leden 2027"));
    // The extra entry is a marker. A refill would remove it and give 12 entries, so 13 shows that
    // neither the repeated year nor NaplnData read the list again.
    rok.addItem(QStringLiteral("navíc"));
    rok.SetRok(2027);
    rok.NaplnData();
    EXPECT_EQ(rok.count(), 13);
    rok.SetObdobi(202703);
    EXPECT_EQ(rok.Text(), QStringLiteral("Březen 2027"));
    const qsizetype zprav = interaction->Requests().size();
    // Unlike the accounting and VAT combos, this one gives no message for a period it does not
    // list.
    rok.SetObdobi(202603); // not listed: ignored quietly
    EXPECT_EQ(rok.Text(), QStringLiteral("Březen 2027"));
    EXPECT_EQ(interaction->Requests().size(), zprav);
}

// ---- relation types

TEST(KComboTypyVazeb, TypeClassesFitByPrefixInEitherOrientation)
{
    struct Pripad {
        const char* TypA;
        const char* TypB;
        const char* A;
        const char* B;
        bool Potomci;
        bool Sedi;
    };
    // A type's class fits when the given class starts with it, for both sides at once, straight or
    // swapped. In the last row OBSUOS starts OBSUOSUZ and OBSUOR starts OBSUORXX, so the type
    // fits. OB with OBKO fails in both orientations, since neither given class starts with OBKO.
    const Pripad pripady[] = {
        {"OBSU", "OBSUOR", "OBSUOS", "OBSUOR", false, true},      // a broader class
        {"OBSUOSUZ", "OBSUOR", "OBSUOS", "OBSUOR", false, false}, // a sub-class ...
        {"OBSUOSUZ", "OBSUOR", "OBSUOS", "OBSUOR", true, true},   // ... only with the descendants
        {"OBSUOR", "OBSUOS", "OBSUOS", "OBSUOR", false, true},    // swapped
        {"OB", "OBKO", "OBSUOS", "OBSUOR", true, false},
        {"OBSUOR", "OBSUOR", "OBSUOS", "OBSUOR", true, false},
        {"OBSUOS", "OBSUOR", "OBSUOSUZ", "OBSUORXX", false, true},
    };
    for (const Pripad& p : pripady) {
        // TypSedi is static and looks at the type's two classes, so the test needs neither a
        // branch nor a combo.
        TKTypVazby typ;
        typ.TridaA = QString::fromLatin1(p.TypA);
        typ.TridaB = QString::fromLatin1(p.TypB);
        EXPECT_EQ(TKComboTypyVazeb::TypSedi(typ, QString::fromLatin1(p.A), QString::fromLatin1(p.B), p.Potomci),
                  p.Sedi)
            << p.TypA << "-" << p.TypB << " for " << p.A << "-" << p.B << " potomci " << p.Potomci;
    }
}

TEST_F(KombaDemoTest, RelationTypesOfferedAndTheDefaultChosen)
{
    struct Pripad {
        const char* A;
        const char* B;
        TComboRolesRezim Rezim;
        bool Potomci;
        QStringList Polozky;
        int Zvolen;
    };
    const QString vse = QStringLiteral("<Všechny typy propojení>");
    const QString nic = QStringLiteral("<Není zvoleno>");
    // With k_MusiJednu a type is preselected although entry 0 says that none is chosen; with
    // k_MuzeVsechny the selection stays on "all", id 0. Type 902 is missing from the first row
    // because its user class is narrower than a person, and appears in the second, where
    // descendants count.
    const Pripad pripady[] = {
        // person and subject: the type 131 although an exact one is offered
        {"OBSUOS", "OBSUOR", k_MusiJednu, false,
         {nic, "Termín", "Zaměstnanec organizace", "Subjekt a organizace", "Organizace a osoba"}, 131},
        // system types too, the sub-class's type with the descendants
        {"OBSUOS", "OBSUOR", k_MuzeVsechny, true,
         {vse, "Termín", "Zaměstnanec organizace", "Referent etapy procesu", "Avízo", "Úkol řešitele",
          "Příjemce nezařazené pošty",
          "Kontaktní osoba", "Subjekt a organizace", "Uživatel a organizace", "Organizace a osoba", "Objekt v koši",
          "Objekt v rozcestníku"},
         0},
        // the exact type before the earlier, broader one
        {"OBKOHV", "OBSUOR", k_MusiJednu, false,
         {nic, "Termín", "Telefonát s kontaktem", "Telefonát s organizací"}, 904},
        // no exact type: the candidate nearest to the given class
        {"OBKOHV", "OBSUORXX", k_MusiJednu, false,
         {nic, "Termín", "Telefonát s kontaktem", "Telefonát s organizací"}, 904},
        // the one type there is
        {"OBSLDS", "OBDM", k_MusiJednu, false, {nic, "Dokument ve složce"}, 101},
        {"OBSLDS", "OBDM", k_MuzeVsechny, false, {vse, "Dokument ve složce", "Složka propojená do složky"}, 0},
    };
    for (const Pripad& p : pripady) {
        TKComboTypyVazeb combo(&form);
        combo.SetVyberovyRezim(p.Rezim);
        combo.SetVcetnePotomku(p.Potomci);
        int zmen = 0;
        combo.OnChange = [&](QObject*) { ++zmen; };
        // One class alone must not fill the list, as a relation type can be judged only by both of
        // its sides.
        combo.SetTridaA(QString::fromLatin1(p.A));
        EXPECT_EQ(combo.count(), 0) << "filled only with both classes";
        combo.SetTridaB(QString::fromLatin1(p.B));
        const std::string jmeno = std::string(p.A) + "-" + p.B;
        // The order of TROLES is the server's.
        QStringList texty = test::Texty(combo);
        QStringList polozky = p.Polozky;
        // Both lists are sorted because the server's row order is not fixed; the test compares
        // which types are offered, not their positions.
        texty.sort();
        polozky.sort();
        EXPECT_EQ(texty, polozky) << jmeno;
        EXPECT_EQ(combo.IdTypuVazby(), p.Zvolen) << jmeno;
        EXPECT_EQ(combo.Hodnota(), QString::number(p.Zvolen)) << jmeno;
        // Filling has to report a change at least once; how many times is left open.
        EXPECT_GE(zmen, 1) << jmeno;
    }
}

TEST_F(KombaDemoTest, SettingARelationTypeAndTheDataAwareCombo)
{
    TKComboTypyVazeb combo(&form);
    combo.SetTridaA(QStringLiteral("OBSUOS"));
    combo.SetTridaB(QStringLiteral("OBSUOR"));
    int zmen = 0;
    combo.OnChange = [&](QObject*) { ++zmen; };
    combo.SetIdTypuVazby(141);
    EXPECT_EQ(zmen, 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("Zaměstnanec organizace"));
    EXPECT_EQ(combo.DejTypVazby()->Nazev, QStringLiteral("Zaměstnanec organizace"));
    // Repeating the stored id is not a change, so the counter stays at 1.
    combo.SetIdTypuVazby(141); // stored already
    EXPECT_EQ(zmen, 1);
    // An id outside the list still calls OnChange, but the stored id and the shown text remain
    // those of 141. A handler therefore cannot take the call as proof of a new value.
    combo.SetIdTypuVazby(150); // not offered: told, nothing else
    EXPECT_EQ(zmen, 2);
    EXPECT_EQ(combo.IdTypuVazby(), 141);
    EXPECT_EQ(combo.Text(), QStringLiteral("Zaměstnanec organizace"));
    combo.SetIdTypuVazby(0);
    EXPECT_EQ(combo.DejTypVazby(), nullptr);

    // Loaded forgets the classes: both are needed again.
    combo.Loaded();
    combo.SetTridaA(QStringLiteral("OBSLDS"));
    combo.SetTridaB(QStringLiteral("OBDM"));
    // Three entries, as in the k_MuzeVsechny row for the same classes above: the "all" entry and
    // two types. Nothing of the earlier person and organisation list is left.
    EXPECT_EQ(combo.count(), 3);

    TMemDataSet radek;
    radek.AddFieldDef(QStringLiteral("ROLE"), TFieldType::ftInteger);
    radek.Open();
    radek.AppendRecord({903});
    radek.First();
    TKDataSource zdroj;
    zdroj.SetDataSet(&radek);
    TKDBComboTypyVazeb db(&form);
    db.SetTridaA(QStringLiteral("OBSUOS"));
    db.SetTridaB(QStringLiteral("OBSUOR"));
    db.SetDataSource(&zdroj);
    db.SetDataField(QStringLiteral("ROLE"));
    EXPECT_EQ(db.Text(), QStringLiteral("Organizace a osoba"));
    radek.Edit();
    test::Vstup(&db);
    // Type 902 is not offered without descendants, so the entry above 903 is 901, and leaving
    // stores that number.
    QTest::keyClick(&db, Qt::Key_Up);
    test::Odchod(&db);
    EXPECT_EQ(radek.FieldByName(QStringLiteral("ROLE"))->AsInteger(), 901);
    radek.Cancel();
}

// ---- objects and templates

TEST_F(KombaDemoTest, ObjectAndTemplateStatementsFollowTheClassDepth)
{
    const TKDatoveTridy* tridy = DejDatoveTridy();
    ASSERT_NE(tridy, nullptr);
    const auto trida = [&](const char* kod) { return tridy->DejTriduPodleKodu(QString::fromLatin1(kod), true); };
    struct Pripad {
        const char* Trida;
        TKOptionsComboObjekt Volby;
        const char* Filtr;
        const char* Sql;
    };
    // Subclasses turn the equality of the class into the prefix operator, and templates add
    // TSABLO. The table joined to TOBJCT is that of the nearest class which has one, so the root
    // class OB joins none. A filter goes into parentheses, so an "or" inside it cannot loosen the
    // other conditions.
    const Pripad pripady[] = {
        {"OBDO", ocoVcetnePodtrid | ocoPouzeSablony, "",
         "SELECT user NAZEV_SABLO, ID_OBJCT, TRIDA_OBJCT from TSABLO, TDOKLA, TOBJCT where ID_DOKLA = ID_SABLO and "
         "ID_OBJCT = ID_SABLO and TRIDA_OBJCT .= :<KodTridy order by NAZEV_OBJCT"},
        {"OB", ocoVcetnePodtrid | ocoPouzeSablony, "",
         "SELECT USER NAZEV_SABLO, ID_OBJCT, TRIDA_OBJCT from TSABLO, TOBJCT where ID_OBJCT = ID_SABLO and "
         "TRIDA_OBJCT .= :<KodTridy order by NAZEV_OBJCT"},
        {"OBSUOSUZ", {}, "",
         "SELECT user NAZEV_OBJCT, ID_OBJCT from TUZIVA, TOBJCT where ID_OBJCT=ID_UZIVA and "
         "TRIDA_OBJCT=:<KodTridy and SABLONA_OBJCT=false order by NAZEV_OBJCT"},
        {"OB", ocoVcetnePodtrid, "NAZEV_OBJCT .= \"Modrásek\"",
         "SELECT NAZEV_OBJCT, ID_OBJCT from TOBJCT where TRIDA_OBJCT .= :<KodTridy and SABLONA_OBJCT=false and "
         "(NAZEV_OBJCT .= \"Modrásek\") order by NAZEV_OBJCT"},
        // a class that adds no table of its own reads like the root
        {"OBSUDL", ocoVcetnePodtrid, "",
         "SELECT user NAZEV_OBJCT, ID_OBJCT from TSUBJC, TOBJCT where ID_OBJCT=ID_SUBJC and TRIDA_OBJCT .= "
         ":<KodTridy and SABLONA_OBJCT=false order by NAZEV_OBJCT"},
        {"OBPR", {}, "",
         "SELECT user NAZEV_OBJCT, ID_OBJCT from TPREDM, TOBJCT where ID_OBJCT=ID_PREDM and "
         "TRIDA_OBJCT=:<KodTridy and SABLONA_OBJCT=false order by NAZEV_OBJCT"},
    };
    for (const Pripad& p : pripady) {
        const QString sql = PrikazObjektuTridy(*trida(p.Trida), p.Volby, QString::fromUtf8(p.Filtr));
        EXPECT_EQ(sql, QString::fromUtf8(p.Sql)) << sql.toStdString();
        // Each statement is also run on the server, so a text that matches the expectation but
        // names a missing table or column still fails.
        EXPECT_NO_THROW(TKCteni(Session(), sql, {SQLArgText(QStringLiteral("KodTridy"), QString::fromLatin1(p.Trida))}))
            << p.Sql;
    }
    // The code is a bound value whatever it holds.
    int pocet = 0;
    // Spliced into the statement, the quotes in this code would end the literal and change the
    // condition. As a bound value it is just a class code that no object has, so the callback is
    // never called.
    CtiObjektyTridy(*Session(), *trida("OB"), QStringLiteral("OB\" or \"x"), {}, QString(),
                    [&](const QString&, const QString&) { ++pocet; });
    EXPECT_EQ(pocet, 0);
}

TEST_F(KombaDemoTest, TemplatesOfDocumentsByTheirObjectNames)
{
    TKComboObjekt combo(&form);
    // The options come before the class code, because setting the class already reads the list
    // with them.
    combo.SetOptions(ocoVcetnePodtrid | ocoPouzeSablony);
    combo.SetKodTridy(QStringLiteral("OBDO"));
    EXPECT_EQ(test::Texty(combo), (QStringList{"Zeta dobropis", "Alfa faktura"}));
    // Entry 1 is shown as Alfa faktura, the template name, yet the object behind it is B šablona;
    // the id links the two.
    const QString id = combo.Hodnoty().at(1);
    combo.SetIDObjektu(id);
    EXPECT_EQ(combo.GetObjekt()->Nazev(), QStringLiteral("B šablona"));
    EXPECT_EQ(combo.GetObjekt()->Id(), id);

    // Only the exact class: no document templates are invoices of "OBDO" itself.
    combo.SetOptions(ocoPouzeSablony);
    // After a change of options alone the test refills explicitly. Both templates are of class
    // OBDODDPR, so an exact match on OBDO finds none, while the narrower code below finds both.
    combo.NaplnItems();
    EXPECT_EQ(combo.count(), 0);
    combo.SetKodTridy(QStringLiteral("OBDODDPR"));
    EXPECT_EQ(combo.count(), 2);

    try {
        combo.SetKodTridy(QStringLiteral("OBXX"));
        ADD_FAILURE() << "an unknown class raises";
    } catch (std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("SetKodTridy"))) << e.what();
    }
    // The refused code does not replace the previous one, so the combo goes on with a class that
    // exists.
    EXPECT_EQ(combo.KodTridy(), QStringLiteral("OBDODDPR"));
}

TEST_F(KombaDemoTest, UndeterminedObjectUnknownIdsAndTheFilter)
{
    TKComboObjekt combo(&form);
    combo.SetPovinny(false);
    combo.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    int kliku = 0;
    combo.OnClick = [&](QObject*) { ++kliku; };
    ASSERT_GT(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("<neurčeno>"));
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_EQ(combo.IDObjektu(), QString());
    const QString spravce = prihlaseni->IdUzivatele();
    combo.SetIDObjektu(spravce);
    EXPECT_EQ(combo.IDObjektu(), spravce);
    EXPECT_EQ(combo.Text(), prihlaseni->GlobInfo->SeznamUziv()->DejNazev(spravce));
    combo.SetIDObjektu(spravce); // the same: nothing
    combo.SetIDObjektu(QString());
    EXPECT_EQ(combo.ItemIndex(), 0);
    combo.SetIDObjektu(QStringLiteral("999999"));
    EXPECT_EQ(combo.ItemIndex(), -1);
    // Three of the four calls count: the administrator, the empty id and the unknown id. Repeating
    // the same id adds nothing, while the unknown one clicks although it only clears the
    // selection.
    EXPECT_EQ(kliku, 3);

    // A refill shows the id again; the same filter expression does not refill.
    combo.SetIDObjektu(spravce);
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("ID_OBJCT = ") + spravce);
    combo.SetFilterKontext(&filtr);
    EXPECT_EQ(test::Texty(combo), (QStringList{"<neurčeno>", combo.Text()}));
    EXPECT_EQ(combo.IDObjektu(), spravce);
    // A marker again: the undetermined entry, the administrator and this one make 3, which a
    // refill would reduce to 2.
    combo.addItem(QStringLiteral("navíc"));
    combo.SetFilterKontext(&filtr);
    EXPECT_EQ(combo.count(), 3);
    combo.SetFilterKontext(nullptr);
    EXPECT_GT(combo.count(), 3);

    // A failing statement is reported; what was added before it stays.
    okno->VymazVolani();
    // The column does not exist, so the server rejects the statement. The undetermined entry is
    // added before the statement runs and is therefore all that remains in the list.
    filtr.SetVyraz(QStringLiteral("NENI_TAKOVY_SLOUPEC = 1"));
    combo.SetFilterKontext(&filtr);
    EXPECT_EQ(test::Texty(combo), QStringList{"<neurčeno>"});
    EXPECT_EQ(okno->Volani().size(), 1);
}

TEST_F(KombaDemoTest, DataAwareObjectComboStoresTheId)
{
    const QString spravce = prihlaseni->IdUzivatele();
    TRadekId data(QStringLiteral("ID_UZIVA"), spravce.toLongLong());
    TMemDataSet& radek = data.radek;
    TKDBComboObjekt combo(&form);
    combo.SetDataSource(&data.zdroj);
    combo.SetDataField(QStringLiteral("ID_UZIVA"));
    // The class comes after the binding here, so filling the list also has to show the id that the
    // record already holds.
    combo.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    EXPECT_EQ(combo.IDObjektu(), spravce);
    radek.Edit();
    test::Vstup(&combo);
    // From the first entry the only way is down, from any other one step up always exists; either
    // way the selection really moves.
    QTest::keyClick(&combo, combo.ItemIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    test::Odchod(&combo);
    EXPECT_NE(radek.FieldByName(QStringLiteral("ID_UZIVA"))->AsString(), spravce);
    EXPECT_EQ(radek.FieldByName(QStringLiteral("ID_UZIVA"))->AsString(), combo.IDObjektu());
    radek.Cancel();

    combo.SetDataFieldHelp(QStringLiteral("NAZEV_OBJCT"));
    // DejDataset answers kind 2 for a help field found in the dictionary and 0 for a name the
    // dictionary lacks.
    EXPECT_EQ(combo.DejDataset().Druh, 2);
    combo.SetDataFieldHelp(QStringLiteral("NENI_V_SLOVNIKU"));
    EXPECT_EQ(combo.DejDataset().Druh, 0);
}

// ---- users

TEST_F(KombaDemoTest, UsersFromTheLoginsList)
{
    const TKSeznamUziv* uzivatele = glob->SeznamUziv();
    // The expected ids are taken from the login's own list, so the test does not depend on how
    // many users the demonstration data hold.
    QStringList vsichni;
    QStringList interni;
    for (int i = 0; i < uzivatele->Count(); ++i) {
        vsichni << uzivatele->DejUzivatele(i)->Id();
        if (uzivatele->DejUzivatele(i)->Cele2() == 1)
            interni << uzivatele->DejUzivatele(i)->Id();
    }
    ASSERT_GT(vsichni.size(), 1);

    TKComboUzivatel combo(&form);
    combo.SetPovinnyUdaj(false);
    EXPECT_EQ(combo.count(), 0);
    // The list is filled only once the combo gets its database. An optional combo then starts with
    // <kdokoliv>, whose id is "0".
    combo.SetDatabase(Session());
    EXPECT_EQ(combo.ItemsId(), QStringList{"0"} + vsichni);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("<kdokoliv>"));
    EXPECT_EQ(combo.IdUzivatele(), QStringLiteral("0"));
    combo.SetPouzeInterni(true);
    EXPECT_EQ(combo.ItemsId(), QStringList{"0"} + interni);
    combo.SetPouzeInterni(false);

    // The system user (111) is left out on demand: the first user of the
    // login's list stands in for it.
    const QString prvni = vsichni.first();
    uzivatele->DejUzivatele(0)->SetId(TKComboUzivatel::IdLumraSystem);
    // The id was changed behind the combo's back in the shared list, so it has to be filled again
    // to notice.
    combo.NaplnData();
    EXPECT_TRUE(combo.ItemsId().contains(TKComboUzivatel::IdLumraSystem));
    combo.SetVcetneLumraSystem(false);
    EXPECT_FALSE(combo.ItemsId().contains(TKComboUzivatel::IdLumraSystem));
    // One user is left out and the <kdokoliv> entry is added, which makes the count equal to the
    // number of users.
    EXPECT_EQ(combo.count(), vsichni.size());
    // The real id goes back before the next setter, so that the combo does not pick up the
    // borrowed one again.
    uzivatele->DejUzivatele(0)->SetId(prvni);
    combo.SetVcetneLumraSystem(true);

    // F5 reads the list again and keeps the chosen user.
    const QString spravce = prihlaseni->IdUzivatele();
    combo.SetIdUzivatele(spravce);
    combo.addItem(QStringLiteral("navíc"));
    QTest::keyClick(&combo, Qt::Key_F5);
    // All users and <kdokoliv> make size plus one; the marker is gone, so F5 did read the list
    // again.
    EXPECT_EQ(combo.count(), vsichni.size() + 1);
    EXPECT_EQ(combo.IdUzivatele(), spravce);
}

TEST_F(KombaDemoTest, UnknownUserIdIsToldOrTheLoggedInUserChosen)
{
    TKComboUzivatel combo(&form);
    combo.SetDatabase(Session());
    int kliku = 0;
    combo.OnClick = [&](QObject*) { ++kliku; };
    const QString spravce = prihlaseni->IdUzivatele();
    // Any user other than the one logged in, so that the later fall back to the login is visible
    // as a change.
    const QString jiny = combo.ItemsId().first() == spravce ? combo.ItemsId().last() : combo.ItemsId().first();
    combo.SetIdUzivatele(jiny);
    EXPECT_EQ(kliku, 1);

    // By default an unknown id is reported through the login's dialog; the selection stays and
    // OnClick is not called.
    combo.SetIdUzivatele(QStringLiteral("999999"));
    EXPECT_EQ(dialog->Chyby(), QStringList{"TKComboUzivatel.SetIdUzivatele: Hodnota 999999 nenalezena"});
    EXPECT_EQ(combo.IdUzivatele(), jiny);
    EXPECT_EQ(kliku, 1);

    // With this option the same wrong id selects the logged-in user instead: OnClick is called,
    // and the number of reported errors stays at 1.
    combo.SetAutoLoginIdOnError(true);
    combo.SetIdUzivatele(QStringLiteral("999999"));
    EXPECT_EQ(combo.IdUzivatele(), spravce);
    EXPECT_EQ(kliku, 2);
    EXPECT_EQ(dialog->Chyby().size(), 1);

    // The lowest 32-bit integer counts as no user, just like an empty id: the selection is cleared
    // instead of falling back to the login, although that option is still on.
    for (const char* prazdne : {"", "-2147483648"}) {
        combo.SetIdUzivatele(spravce);
        combo.SetIdUzivatele(QString::fromLatin1(prazdne));
        EXPECT_EQ(combo.ItemIndex(), -1) << prazdne;
        EXPECT_EQ(combo.IdUzivatele(), QString());
    }
}

// ---- process stages

TEST_F(KombaDemoTest, StageStatementsOfAClassAProcessAndScenarios)
{
    TKComboEtapyTridy combo(&form);
    combo.SetKodTridy(QStringLiteral("OBDO"));
    EXPECT_EQ(PrikazEtap(k_EtapyProcesu, false),
              QStringLiteral("SELECT ID_STAGE_STGCL, CLASS_STGCL, NAME_STAGE from TSTGCL, TSTAGE "
                             "where ID_STAGE_STGCL = ID_STAGE and CLASS_STGCL = :<KodTridy"));
    combo.SetDatabase(Session());
    EXPECT_EQ(test::Texty(combo), (QStringList{"Návrh", "Schváleno"}));
    EXPECT_EQ(combo.ItemsId(), (QStringList{"1", "2"}));
    // A mandatory combo has no "anything" entry, so its first stage is selected after filling.
    EXPECT_EQ(combo.IdAktual(), QStringLiteral("1"));

    // With a process the list no longer depends on the class but on the transitions from the
    // document's current stage. Stage 3 is therefore offered although it is assigned to another
    // class, and the transition from 2 to 3 is not used.
    combo.SetIdProces(Proces);
    EXPECT_EQ(PrikazEtap(k_EtapyProcesu, true),
              QStringLiteral("SELECT NEXTSTAGEID_RLTMP, NAME_STAGE from TRLTMP, TSTAGE where "
                             "PREVSTAGEID_RLTMP=(SELECT ID_STAGE_OBJCT from TOBJCT where ID_OBJCT=:<IdProces) and "
                             "SERVOID_RLTMP = (SELECT ID_SERVO from TSERVO where OWNERID_SERVO = :<IdProces and "
                             "SCLASS_SERVO = \"PRO\") and ID_STAGE = NEXTSTAGEID_RLTMP"));
    EXPECT_EQ(test::Texty(combo), (QStringList{"Schváleno", "Zamítnuto"})); // reachable from "Návrh" only

    combo.SetIdProces(QString());
    // Scenarios are read by class again, which is why the process was emptied first; number 11
    // belongs to the other class and is left out.
    combo.SetDruh(k_ScenareProcesu);
    combo.NaplnData();
    EXPECT_EQ(PrikazEtap(k_ScenareProcesu, false),
              QStringLiteral("SELECT ID_SCENA, CLASS_SCENA, NAZEV_SCENA from TSCENA where CLASS_SCENA = :<KodTridy"));
    EXPECT_EQ(test::Texty(combo), QStringList{"Schválení dokladu"});

    // Not mandatory, refilled without the chosen id: "<cokoliv>".
    TKComboEtapyTridy volny(&form);
    volny.SetPovinnyUdaj(false);
    volny.SetKodTridy(QStringLiteral("OBDO"));
    volny.SetDatabase(Session());
    volny.SetIdAktual(QStringLiteral("2"));
    // The new class has only stage 3, so the chosen 2 can't be kept and the selection falls back
    // to the optional entry with id "0".
    volny.SetKodTridy(QStringLiteral("OBKO"));
    EXPECT_EQ(test::Texty(volny), (QStringList{"<cokoliv>", "Zamítnuto"}));
    EXPECT_EQ(volny.IdAktual(), QStringLiteral("0"));

    // A process with two services: the statement fails and the caller learns it.
    TKComboEtapyTridy chybny(&form);
    chybny.SetKodTridy(QStringLiteral("OBDO"));
    chybny.SetDatabase(Session());
    chybny.SetIdAktual(QStringLiteral("2"));
    // The document has two services, so the subquery comparing SERVOID_RLTMP yields two rows where
    // the server allows one, and the error passes through the setter.
    EXPECT_ANY_THROW(chybny.SetIdProces(DvaProcesy));
    // Its deadline is the moment of reading, and the failure is reported.
    ASSERT_EQ(chybny.IdAktual(), QStringLiteral("2"));
    okno->VymazVolani();
    // The deadline statement contains the same subquery and fails as well, but this method reports
    // the error and answers with the current time. A second or two either way is allowed for the
    // clocks.
    const TDateTime pred = Now();
    const double sekund = SekundOd(pred, chybny.DfltEndStage());
    EXPECT_GE(sekund, -1);
    EXPECT_LE(sekund, 2);
    EXPECT_EQ(okno->Volani().size(), 1);
}

TEST_F(KombaDemoTest, StageIdsAndDefaultDeadlines)
{
    TKComboEtapyTridy combo(&form);
    combo.SetKodTridy(QStringLiteral("OBDO"));
    combo.SetDatabase(Session());
    int kliku = 0;
    combo.OnClick = [&](QObject*) { ++kliku; };
    // Stage 5 is not in the list: the user gets a message, stage 1 stays current and OnClick is
    // not called.
    combo.SetIdAktual(QStringLiteral("5"));
    EXPECT_EQ(Zpravy(*interaction).last(), QStringLiteral("TKComboEtapyTridy.SetIdAktual: Hodnota 5 nenalezena"));
    EXPECT_EQ(combo.IdAktual(), QStringLiteral("1"));
    EXPECT_EQ(kliku, 0);

    struct Pripad {
        TComboETdruh Druh;
        bool SProcesem;
        const char* Id;
        double Etapa;  // seconds after now
        double Proces;
    };
    // Without a process the length comes from the stage itself, 3600 for stage 1. With a process
    // it comes from the transition: 600 for stage 2, although the stage has none, and 0 for stage
    // 3, although the stage has 7200. Scenario 10 gives 1800 for its first stage and 86400 for the
    // whole process.
    const Pripad pripady[] = {
        {k_EtapyProcesu, false, "1", 3600, 0},  {k_EtapyProcesu, false, "2", 0, 0}, // NULL duration
        {k_EtapyProcesu, false, "", 0, 0},      {k_EtapyProcesu, true, "2", 600, 0},
        {k_EtapyProcesu, true, "3", 0, 0},      {k_ScenareProcesu, false, "10", 1800, 86400},
    };
    for (const Pripad& p : pripady) {
        // The kind and the process decide which ids are listed, so the list is refilled before the
        // id is set; otherwise the id would be searched in the previous case's list.
        combo.SetDruh(p.Druh);
        combo.SetIdProces(p.SProcesem ? Proces : QString());
        combo.NaplnData();
        combo.SetIdAktual(QString::fromLatin1(p.Id));
        EXPECT_EQ(combo.IdAktual(), QString::fromLatin1(p.Id));
        // Times taken before and after the calls enclose the moment of reading. The lower bound is
        // measured from the first and the upper from the second, so a slow server does not fail
        // the test; 2 seconds cover a difference of clocks.
        const TDateTime pred = Now();
        const TDateTime etapa = combo.DfltEndStage();
        const TDateTime proces = combo.DfltEndProces();
        const TDateTime po = Now();
        EXPECT_GE(SekundOd(pred, etapa), p.Etapa - 2) << p.Id;
        EXPECT_LE(SekundOd(po, etapa), p.Etapa + 2) << p.Id;
        EXPECT_GE(SekundOd(pred, proces), p.Proces - 2) << p.Id;
        EXPECT_LE(SekundOd(po, proces), p.Proces + 2) << p.Id;
    }
    EXPECT_EQ(PrikazKonceProcesu(), QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DURAT_SEC_SCENA from "
                                                   "TSCENA where ID_SCENA=:<IdAktual)"));
    combo.SetDruh(k_EtapyProcesu);
    combo.SetIdProces(Proces);
    combo.SetIdAktual(QStringLiteral("2"));
    EXPECT_EQ(PrikazKonceEtapy(k_EtapyProcesu, true),
              QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DEF_DURAT_SEC_RLTMP from TRLTMP where "
                             "PREVSTAGEID_RLTMP=(SELECT ID_STAGE_OBJCT from TOBJCT where ID_OBJCT=:<IdProces) and "
                             "NEXTSTAGEID_RLTMP = :<IdAktual and SERVOID_RLTMP = (SELECT ID_SERVO from TSERVO where "
                             "OWNERID_SERVO = :<IdProces and SCLASS_SERVO = \"PRO\"))"));
    const TDateTime pred = Now();
    EXPECT_LE(SekundOd(pred, combo.DfltEndProces()), 1); // a stage has no process deadline
    combo.SetIdAktual(QString());
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.IdAktual(), QString());

    // A user's choice is the current id before OnClick sees it.
    QString videl;
    combo.OnClick = [&](QObject*) { videl = combo.IdAktual(); };
    // The process offers Schváleno and Zamítnuto, so index 1 is stage 3. The handler reads
    // IdAktual during the click and must already see it.
    Zvol(combo, 1);
    EXPECT_EQ(videl, QStringLiteral("3"));
}

TEST_F(KombaDemoTest, DoubleClickOnAStageComboRunsThePanelsEditAction)
{
    TKPanel panel(&form);
    TAction upravit;
    int spusteno = 0;
    upravit.OnExecute = [&](TObject*) { ++spusteno; };
    panel.SetEditAction(&upravit);
    // The panel is the combo's parent: it is where the combo finds the edit action, and as a Qt
    // parent it also deletes the combo.
    auto* combo = new TKComboEtapyTridy(&panel);
    QTest::mouseDClick(combo, Qt::LeftButton);
    EXPECT_EQ(spusteno, 1);
    // A panel already in edit mode has nothing to start, so the double click leaves the counter at
    // 1.
    panel.SetInEditMode(true);
    QTest::mouseDClick(combo, Qt::LeftButton);
    EXPECT_EQ(spusteno, 1);
    int vlastni = 0;
    combo->OnDblClick = [&](QObject*) { ++vlastni; };
    // The panel leaves edit mode so that its action could run again; that it doesn't shows that
    // the combo's own OnDblClick takes precedence.
    panel.SetInEditMode(false);
    QTest::mouseDClick(combo, Qt::LeftButton);
    EXPECT_EQ(vlastni, 1);
    EXPECT_EQ(spusteno, 1);
}

} // namespace
