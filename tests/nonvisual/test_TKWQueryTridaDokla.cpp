/*
 * Drives the query behind a single document against a real test branch and checks the fields,
 * messages and rows that result. The fixture builds master data, then NovyDoklad or Otevri hands
 * out a query; tests write its fields by name, which runs the query's own reactions, and usually
 * post it through Uloz. Outcomes are read from the fields, the recording dialog, the errors in
 * okno or the database. The dialog and okno are shared by the queries of a test, so they are
 * cleared before the step whose messages count. Derived fixtures add posting accounts, contracts
 * and several writing sessions.
 */
#include "nonvisual/queries/TKWQueryTridaDokla.h"

#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "common/WaitUntil.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"

#include <array>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The tests write amounts with a point, and it is turned into a comma before parsing: "21.01"
// reaches FromString as "21,01".
Currency Castka(const char* text)
{
    return Currency::FromString(QString::fromLatin1(text).replace(u'.', u','));
}


// The master branch with the superuser logged in through the unattended
// start-up (periods, VAT kinds, code lists and classes loaded), a customer
// organisation, a bank account and a cash desk of the firm.
class TKWQueryTridaDoklaTest : public KWQueryTridaFixture {
protected:
    // The recording dialog can be set only when the base set-up has made the login. A fatal
    // failure inside the base does not end this method by itself, so it is asked for before
    // prihlaseni is used.
    void SetUp() override
    {
        KWQueryTridaFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Questions get mrYes unless a test puts other answers into Odpovedi before the step that
        // asks.
        dialogDokladu = new test::TRecordingDialog(mrYes);
        prihlaseni->Uzivatel->SetDialog(dialogDokladu);
    }
    // The user's own dialog during the start-up; the recording one after it.
    TKBaseDialog* NovyDialog() override { return nullptr; }
    // The order follows the IDs: the customer and the money books come first, because the row of
    // the own firm refers to a book as its default bank account and to another as its default cash
    // desk. The IDs kept in the members are what the tests later compare with GetIdPenKont.
    void PripravVetev() override
    {
        zakaznik = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Zákazník s.r.o.')");
        Pg("UPDATE TORGAN SET VATNO_ORGAN = 'CZ12345678' WHERE ID_ORGAN = " + zakaznik);
        // These terms return in the tests as defaults taken from the partner: 21 days until due,
        // payment form HO and currency CZK.
        Pg("UPDATE TSUBJC SET POC_DNI_SPLAT_SUBJC = 21, FORMA_UHR_SUBJC = 'HO', MENA_SUBJC = 'CZK' "
           "WHERE ID_SUBJC = " + zakaznik);
        // Both accounts share the bank code and differ in number and currency. The books below
        // refer to them by that number, so ucet stands for a CZK account and ucetEur for an EUR
        // one.
        Pg("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES ('0800', '111', 'CZK'), "
           "('0800', '222', 'EUR')");
        ucet = NovaKniha("OBSLDKBU", "Účet v korunách", "UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = '0800', "
                                                        "CISLO_BANUC_SLBUC = '111' WHERE ID_SLBUC = %1");
        ucetEur = NovaKniha("OBSLDKBU", "Účet v eurech", "UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = '0800', "
                                                         "CISLO_BANUC_SLBUC = '222' WHERE ID_SLBUC = %1");
        pokladna = NovaKniha("OBSLDKPO", "Pokladna", "UPDATE TSLPOK SET DFLT_MENA_PRPEN_SLPOK = 'CZK' "
                                                     "WHERE ID_SLPOK = %1");
        const QString firma = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Vlastní firma')");
        Pg("INSERT INTO TVLORG (ID_VLORG, ID_ORGAN_VLORG, ID_DFLT_BANK_ACC_VLORG, ID_DFLT_CASH_VLORG) VALUES "
           "(DEJ_CIS_ID(), " + firma + ", " + ucet + ", " + pokladna + ")");
        // The setting points at the firm just made, whose row in TVLORG holds the default bank
        // account and cash desk that a payment form is expected to choose.
        Pg("CALL GLINF_SetString('LUMRAVIA', 'ID_USER_ORGAN', '" + firma + "')");
        // A rate belongs to a number of units: EUR costs 24.5 for 1, HUF 6.25 for 100, so a single
        // HUF is worth 0.0625.
        Pg("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) VALUES ('EUR', '2026-01-01', 24.5, 1), "
           "('HUF', '2026-01-01', 6.25, 100)");
    }

    // Creates an object of the class and runs uprava with the new ID in place of %1, so the
    // statement handed in has to contain that placeholder. The name is decoded as UTF-8 because it
    // may carry accents; the class code and the statement are expected in plain ASCII.
    QString NovaKniha(const char* trida, const char* nazev, const char* uprava)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, $2)", {QString::fromLatin1(trida), QString::fromUtf8(nazev)});
        Pg(QString::fromLatin1(uprava).arg(id));
        return id;
    }

    // A query over a new document of the class, in insert state (on the
    // superuser's first session unless told).
    std::unique_ptr<TKWQueryTridaDokla> NovyDoklad(const QString& kod, TKSQLConnection* spojeni = nullptr)
    {
        auto query = std::make_unique<TKWQueryTridaDokla>();
        query->SetConnection(spojeni ? spojeni : session);
        query->SetKodTridy(kod);
        // ID 0 names no saved document, so the query opens without a record and the insert draws
        // the real ID.
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->Insert();
        // Whatever the opening and the insert reported is dropped here, so that a test compares
        // only the messages of its own steps.
        dialogDokladu->Zpravy.clear();
        okno.Vyjimky.clear();
        return query;
    }

    // Leaves the query in browse state. Unlike NovyDoklad it clears only the errors in okno and
    // keeps the dialog's messages. Opened with ID 0 it has no record, and the test calls Insert
    // itself, as often as it needs.
    std::unique_ptr<TKWQueryTridaDokla> Otevri(const QString& kod, const QString& id,
                                               TKSQLConnection* spojeni = nullptr)
    {
        auto query = std::make_unique<TKWQueryTridaDokla>();
        query->SetConnection(spojeni ? spojeni : session);
        query->SetKodTridy(kod);
        query->SetIdObjektu(id);
        query->Open();
        okno.Vyjimky.clear();
        return query;
    }

    // Writing through the field runs the query's reaction to the change, which is what most tests
    // are after. The order of the writes therefore matters: a later one can replace a value that
    // an earlier one has derived.
    static void Nastav(TKWQueryTridaDokla& q, const char* pole, const QVariant& hodnota)
    {
        q.FieldByName(QString::fromLatin1(pole))->SetValue(hodnota);
    }
    // A null field becomes the text <null>, so a comparison can tell it from a field that holds an
    // empty text.
    static QString Text(TKWQueryTridaDokla& q, const char* pole)
    {
        const TField* f = q.FieldByName(QString::fromLatin1(pole));
        return f->IsNull() ? QStringLiteral("<null>") : f->AsString();
    }

    // Posts and tells whether the save went through (an abort keeps the state).
    static bool Uloz(TKWQueryTridaDokla& q)
    {
        // Only EAbort, the quiet refusal of a save, is taken as "not saved"; another exception
        // leaves the method and fails the test. The state is asked as well, so true means that the
        // query is really back in browse.
        try {
            q.Post();
        } catch (const EAbort&) {
            return false;
        }
        return q.State() == TDataSetState::dsBrowse;
    }

    // The messages shown as "kind:text", without the base query's own
    // question about unsaved data.
    QStringList Zpravy() const
    {
        QStringList zpravy = dialogDokladu->DruhyATexty();
        // The kind digit and the colon fill the first two characters, so mid(2) is the bare text.
        // In the expected lists 1 marks errors, 2 warnings and 3 questions.
        zpravy.removeIf([](const QString& z) { return z.mid(2).startsWith(QStringLiteral("Nejsou uložená data")); });
        return zpravy;
    }

    // Handed to the user in SetUp and null before that. The tests use this pointer to read the
    // messages and to prepare the answers.
    test::TRecordingDialog* dialogDokladu = nullptr;
    QString zakaznik;
    QString ucet;
    QString ucetEur;
    QString pokladna;
};

TEST_F(TKWQueryTridaDoklaTest, NovyDokladDleDruhu)
{
    struct TPripad {
        const char* Kod;
        const char* Ucel;
    };
    // The class code alone decides the purpose: PR for the two codes ending in VY, PZ for the two
    // delivery codes ending in PR, and the undetermined XX for an invoice.
    const TPripad pripady[] = {
        {"OBDOSKVY", "PR"}, {"OBDODLVY", "PR"}, {"OBDOSKPR", "PZ"}, {"OBDODLPR", "PZ"}, {"OBDODDPR", "XX"},
    };
    for (const TPripad& p : pripady) {
        auto q = NovyDoklad(QString::fromLatin1(p.Kod));
        EXPECT_EQ(q->GetUcelDodavky(), QString::fromLatin1(p.Ucel)) << p.Kod;
        EXPECT_TRUE(okno.Vyjimky.isEmpty()) << p.Kod << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(Text(*q, "SAZ_DPH_ZAKL_DOKLA").isEmpty(), false) << p.Kod;
        EXPECT_EQ(q->GetZpusobVolbyKursu(), u'D') << p.Kod;
        // Only the day is compared, because the clock moves on between the insert and this line.
        EXPECT_EQ(q->FldDatVznikObjct->AsDateTime().date(), ToQDateTime(prihlaseni->Uzivatel->CurrLumraTimeStamp()).date())
            << p.Kod;
        q->Cancel();
    }
}

// A new document's creation date is the session's working date at its
// insert (asked with its new ID), each new record's own: a working date
// changed between two inserts of the same open query is the second one's.
TEST_F(TKWQueryTridaDoklaTest, NovyDokladBerePracovniDatumSvehoVlozeni)
{
    auto q = Otevri(QStringLiteral("OBDODDPR"), QStringLiteral("0"));
    // The third date returns to the first one, so the test also notices a date remembered from an
    // earlier insert when the working date goes backwards.
    for (const QDate den : {QDate(2026, 6, 15), QDate(2026, 9, 1), QDate(2026, 6, 15)}) {
        session->ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"), {SQLArgDate(QStringLiteral("Datum"), den)});
        q->Insert();
        EXPECT_EQ(q->FldDatVznikObjct->AsDateTime().date(), den) << den.toString(Qt::ISODate).toStdString();
        q->Cancel();
    }
}

// The class's way of choosing the rate is read once while the query stays
// open; opened again, the query takes the class's current one.
TEST_F(TKWQueryTridaDoklaTest, ZpusobVolbyKursuTridyJednouZaOtevreni)
{
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    EXPECT_EQ(q->GetZpusobVolbyKursu(), u'D');
    q->Cancel();
    // The class is changed in the table while the query stays open, so a fresh reading at the next
    // insert would show up both in the count and in the value.
    Pg("UPDATE TSMTRI SET ZP_VOLBY_KURSU_SMTRI = 'R' WHERE KOD_TRIDY_SMTRI = 'OBDODDPR'");
    int dotazu = 0;
    // Counts the statements that mention the column: none may come from the insert into the open
    // query, and exactly one from the closing, opening and inserting that follow.
    session->OnTraceSQL = [&dotazu](const QString& text) {
        dotazu += text.contains(QLatin1String("ZP_VOLBY_KURSU_SMTRI")) ? 1 : 0;
    };
    q->Insert();
    EXPECT_EQ(dotazu, 0);
    q->Cancel();
    q->Close();
    q->Open();
    q->Insert();
    // The handler holds a reference to the local counter, while the session outlives the test
    // body, so it has to be taken off before the counter goes out of scope.
    session->OnTraceSQL = nullptr;
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(q->GetZpusobVolbyKursu(), u'R');
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, AgendaDphVypnutaNaInternimDokladu)
{
    auto q = NovyDoklad(QStringLiteral("OBDOIN"));
    // Switching the agenda on fills the own VAT number and takes the creation date as the date of
    // supply; the next two checks rely on both.
    Nastav(*q, "DPH_AGENDA_DOKLA", true);
    EXPECT_EQ(Text(*q, "VATNO_OWN_DOKLA"), prihlaseni->GlobInfo->DejDicVlastniZeme().isEmpty()
                                               ? QStringLiteral("<null>")
                                               : prihlaseni->GlobInfo->DejDicVlastniZeme());
    EXPECT_EQ(q->FieldByName(QStringLiteral("DAT_PLNENI_DOKLA"))->AsDateTime().date(),
              q->FldDatVznikObjct->AsDateTime().date());
    // The values written here differ from those expected after the switch-off (U against X, E
    // against T, a filled period against null), so a field that was simply left alone would be
    // noticed.
    Nastav(*q, "IDI_DPHOB_DOKLA", 202612);
    Nastav(*q, "VATNO_ACTOR_DOKLA", QStringLiteral("CZ99999999"));
    Nastav(*q, "DPH_TYPPLN_DOKLA", QStringLiteral("U"));
    Nastav(*q, "OBLAST_URC_DOKLA", QStringLiteral("E"));
    Nastav(*q, "DPH_AGENDA_DOKLA", false);
    for (const char* pole : {"DAT_PLNENI_DOKLA", "IDI_DPHOB_DOKLA", "VATNO_OWN_DOKLA", "VATNO_ACTOR_DOKLA"})
        EXPECT_EQ(Text(*q, pole), QStringLiteral("<null>")) << pole;
    EXPECT_EQ(Text(*q, "DPH_TYPPLN_DOKLA"), QStringLiteral("X"));
    EXPECT_EQ(Text(*q, "OBLAST_URC_DOKLA"), QStringLiteral("T"));
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, AgendaDphVypnutaNaFaktureJenMeniDruh)
{
    struct TPripad {
        const char* Plneni;
        int Druh;
        const char* Vysledek;
    };
    // Only a received supply with a default kind gets kind 77; the rest stays.
    const TPripad pripady[] = {{"P", 7, "77"}, {"P", 0, "0"}, {"U", 1, "1"}};
    for (const TPripad& p : pripady) {
        auto q = NovyDoklad(QStringLiteral("OBDODDNA"));
        Nastav(*q, "DPH_AGENDA_DOKLA", true);
        Nastav(*q, "IDI_DPHOB_DOKLA", 202612);
        Nastav(*q, "DPH_TYPPLN_DOKLA", QString::fromLatin1(p.Plneni));
        Nastav(*q, "IDI_DPHDR_DFLT_DOKLA", p.Druh);
        Nastav(*q, "DPH_AGENDA_DOKLA", false);
        EXPECT_EQ(Text(*q, "IDI_DPHDR_DFLT_DOKLA"), QString::fromLatin1(p.Vysledek)) << p.Plneni << p.Druh;
        // An invoice keeps its VAT period and type of supply when the agenda goes off, in contrast
        // to the internal document in the test above, where both are reset.
        EXPECT_EQ(Text(*q, "IDI_DPHOB_DOKLA"), QStringLiteral("202612"));
        EXPECT_EQ(Text(*q, "DPH_TYPPLN_DOKLA"), QString::fromLatin1(p.Plneni));
        q->Cancel();
    }
}

TEST_F(TKWQueryTridaDoklaTest, ObdobiDphPresRokPrevadiDruh)
{
    // Kind 20 ends with 2026; kind 21 describes the same supply from 2027.
    Pg("INSERT INTO TDPHDR (IDI_DPHDR, IDI_DPHOB_OD_DPHDR, IDI_DPHOB_DO_DPHDR, TYP_PLNENI_DPHDR, ZPUS_ZDAN_DPHDR, "
       "NAZEV_DPHDR) VALUES (20, 0, 202612, 'U', 'S', 'Snížená do 2026'), (21, 202701, NULL, 'U', 'S', 'Snížená od 2027')");
    struct TPripad {
        int Z;
        int Do;
        const char* Druh;
    };
    // The step from 202612 to 202701 leaves the last period of kind 20, so the default becomes 21,
    // which has the same U and S. The step from 202611 to 202612 stays within kind 20 and changes
    // nothing.
    const TPripad pripady[] = {{202612, 202701, "21"}, {202611, 202612, "20"}};
    for (const TPripad& p : pripady) {
        auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
        Nastav(*q, "DPH_AGENDA_DOKLA", true);
        // The starting period is set before the kind, so that only the second write of the period
        // can convert it.
        Nastav(*q, "IDI_DPHOB_DOKLA", p.Z);
        Nastav(*q, "IDI_DPHDR_DFLT_DOKLA", 20);
        Nastav(*q, "IDI_DPHOB_DOKLA", p.Do);
        EXPECT_EQ(Text(*q, "IDI_DPHDR_DFLT_DOKLA"), QString::fromLatin1(p.Druh)) << p.Z << "->" << p.Do;
        // Rates are held as percent times 10 000: 210000 is 21 % and 120000 is 12 %.
        EXPECT_EQ(q->GetSazbaZakladni(), 210000);
        EXPECT_EQ(q->GetSazbaSnizena(), 120000);
        q->Cancel();
    }
}

TEST_F(TKWQueryTridaDoklaTest, UzavreneObdobiDphVaruje)
{
    // The period is marked closed in the list in memory and not in the table, which is enough for
    // a check that runs when the field changes.
    TKDphObdobi* leden = prihlaseni->GlobInfo->SeznamObdobi()->DejDphObdobiIdi(202601);
    ASSERT_TRUE(leden);
    leden->Uzavreno = true;
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    Nastav(*q, "DPH_AGENDA_DOKLA", true);
    Nastav(*q, "IDI_DPHOB_DOKLA", 202602);
    // The document was moved to the open period 202602 first; with those messages dropped, the
    // warning below can come only from the step to 202601.
    dialogDokladu->Zpravy.clear();
    Nastav(*q, "IDI_DPHOB_DOKLA", 202601);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("2:POZOR, období DPH \"") + leden->Nazev +
                                          QStringLiteral("\" je uzavřeno, data takto nelze uložit.")});
    // The warning is no refusal: the closed period stays in the field.
    EXPECT_EQ(Text(*q, "IDI_DPHOB_DOKLA"), QStringLiteral("202601"));
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, KurzMenyDokladu)
{
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    // The rates in the fixture are dated 1 January 2026, so this date finds them in force.
    Nastav(*q, "DAT_VZNIK_OBJCT", QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    struct TPripad {
        const char* Mena;
        double Kurs;
        int Jednotka;
        double Cisty;
    };
    // The last column is the rate divided by its unit, for HUF 6.25 / 100 = 0.0625. CZK is the
    // home currency and gets 1 for 1 without having a row in the rate table.
    const TPripad pripady[] = {{"EUR", 24.5, 1, 24.5}, {"HUF", 6.25, 100, 0.0625}, {"CZK", 1, 1, 1}};
    int oznameni = 0;
    q->OnMenaDoklaChange = [&](TDataSet*) { ++oznameni; };
    for (const TPripad& p : pripady) {
        Nastav(*q, "MENA_DOKLA", QString::fromLatin1(p.Mena));
        EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("KURS_DOKLA"))->AsFloat(), p.Kurs) << p.Mena;
        EXPECT_EQ(q->FieldByName(QStringLiteral("KURS_JEDN_DOKLA"))->AsInteger(), p.Jednotka) << p.Mena;
        EXPECT_DOUBLE_EQ(q->GetKursCisty(), p.Cisty) << p.Mena;
    }
    // One notice for each of the three currency writes, the home currency included.
    EXPECT_EQ(oznameni, 3);
    // A rate the user types stays when the currency changes.
    Nastav(*q, "ZP_VOLBY_KURSU_DOKLA", QStringLiteral("R"));
    Nastav(*q, "KURS_DOKLA", 25.5);
    // 25.5 for 100 units gives a clean rate of 0.255, so 1000 in the document's currency makes 255
    // at home.
    Nastav(*q, "KURS_JEDN_DOKLA", 100);
    Nastav(*q, "MENA_DOKLA", QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(q->GetKursCisty(), 0.255);
    EXPECT_EQ(q->PrepocetNaDomaciMenu(Currency(1000)), Currency(255));
    dialogDokladu->Zpravy.clear();
    // A unit of 0 would mean a division by zero; it is replaced by 1 with a warning, and the clean
    // rate becomes 25.5 / 1.
    Nastav(*q, "KURS_JEDN_DOKLA", 0);
    EXPECT_DOUBLE_EQ(q->GetKursCisty(), 25.5);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                                  "2:TKWQueryTridaDokla.GetKursCisty - Jednotka kurzu byla nulová, použiji jedničku")});
    // A currency without a rate is reported and leaves the rate alone.
    Nastav(*q, "ZP_VOLBY_KURSU_DOKLA", QStringLiteral("D"));
    okno.Vyjimky.clear();
    Nastav(*q, "MENA_DOKLA", QStringLiteral("USD"));
    // The failed search for a rate is reported to okno and does not leave the field write as an
    // exception, so the test goes on and expects exactly one entry.
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    EXPECT_TRUE(okno.Vyjimky[0].contains(QStringLiteral("Kurz měny USD"))) << okno.Vyjimky[0].toStdString();
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, DatumUskutecneni)
{
    auto q = NovyDoklad(QStringLiteral("OBDOIN"));
    const QDate provozni = ToQDateTime(prihlaseni->Uzivatel->CurrLumraDate()).date();
    struct TPripad {
        int Dni;
        bool Varuje;
    };
    // The limit is exclusive: a distance of 14 days passes in silence in both directions, and 15
    // days back brings the warning.
    for (const TPripad& p : {TPripad{-15, true}, TPripad{-14, false}, TPripad{14, false}}) {
        dialogDokladu->Zpravy.clear();
        const QDate datum = provozni.addDays(p.Dni);
        Nastav(*q, "DAT_VZNIK_OBJCT", QDateTime(datum, QTime(8, 0)));
        EXPECT_EQ(Zpravy().size(), p.Varuje ? 1 : 0) << p.Dni;
        if (p.Varuje && !Zpravy().isEmpty()) {
            // Only the end of the text is compared. It names the operating date, formatted by the
            // same DateToStr, so the test holds on whatever day it runs.
            EXPECT_TRUE(Zpravy()[0].endsWith(QStringLiteral(" se od provozního data (") +
                                                   DateToStr(FromQDateTime(provozni.startOfDay())) +
                                                   QStringLiteral(") liší o více než 14 dní")))
                << Zpravy()[0].toStdString();
        }
    }
    // An empty date lies before every accounting period.
    try {
        // The reaction to the change runs inside Clear, so its exception comes straight out of
        // this call. FAIL on the next line catches the case that nothing is thrown.
        q->FldDatVznikObjct->Clear();
        FAIL() << "no error";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("1503"));
        EXPECT_EQ(e.Routine(), QStringLiteral("DatUskutChange"));
    }
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, DatumUskutecneniVUzavrenemObdobiDphNeniDatemPlneni)
{
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    Nastav(*q, "DPH_AGENDA_DOKLA", true);
    const QDateTime otevrene(QDate(2026, 12, 1), QTime(9, 30));
    Nastav(*q, "DAT_VZNIK_OBJCT", otevrene);
    // In an open period the creation date is taken over as the date of supply, and the period
    // follows from it as year times 100 plus month: 2026 * 100 + 12 = 202612.
    EXPECT_EQ(q->FieldByName(QStringLiteral("DAT_PLNENI_DOKLA"))->AsDateTime().date(), otevrene.date());
    EXPECT_EQ(Text(*q, "IDI_DPHOB_DOKLA"), QStringLiteral("202612"));
    // Dates in closed VAT periods are not taken as the supply date.
    Pg("UPDATE TDPHOB SET UZAVRENO_DPHOB = true WHERE IDI_DPHOB <= 202605");
    // The update reached only the table; the query judges by the list in memory, which has to be
    // read again to know the periods as closed.
    prihlaseni->GlobInfo->SeznamObdobi()->Nacti();
    dialogDokladu->Zpravy.clear();
    // 10 March falls into 202603, which is within the closed periods up to 202605, so the date of
    // supply keeps its earlier value, 1 December.
    Nastav(*q, "DAT_VZNIK_OBJCT", QDateTime(QDate(2026, 3, 10), QTime(8, 0)));
    EXPECT_EQ(q->FieldByName(QStringLiteral("DAT_PLNENI_DOKLA"))->AsDateTime().date(), otevrene.date());
    // The distance from the operating date can bring a message of its own, depending on the day of
    // the run, so only the text on the date of supply is picked out.
    EXPECT_EQ(Zpravy().filter(QStringLiteral("nelze použít jako datum zd.plnění")),
              QStringList{QStringLiteral("2:Datum uskutečnění (10.3.2026) nelze použít jako datum zd.plnění,\r\n"
                                         "neboť spadá do uzavřeného období.")});
    // The first moment after the closed periods: at midnight on 1 June the date is accepted again.
    Nastav(*q, "DAT_VZNIK_OBJCT", QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    EXPECT_EQ(q->FieldByName(QStringLiteral("DAT_PLNENI_DOKLA"))->AsDateTime().date(), QDate(2026, 6, 1));
    q->Cancel();
}

// A new pairable document with a name, ready to be saved.
struct TUhrada {
    const char* Kod;
    // M and D make the document pairable; with X it takes no part in pairing and gets no row in
    // TPARDO.
    const char* Strana;
    const char* Forma;
    const char* Konto; // "ucet", "pokladna" or ""
    const char* Zprava; // the error shown, "" when the save goes through
};

TEST_F(TKWQueryTridaDoklaTest, FormaUhradyPredUlozenim)
{
    // The counter-party's bank account is asked for by IN on the issued invoice and by BP on the
    // received one. The same BP on the issued invoice with side M is content with the firm's own
    // account.
    const TUhrada pripady[] = {
        {"OBDODDPR", "M", "HO", "ucet", "1:Pro formu úhrady \"Hotově\" musí být určena pokladna"},
        {"OBDODDPR", "M", "BP", "pokladna", "1:Pro formu úhrady \"Bankovní převod\" musí být určen bankovní účet"},
        {"OBDODDPR", "M", "SL", "", "1:Pro formu úhrady \"Složenka\" musí být určen bankovní účet nebo pokladna"},
        {"OBDODDPR", "M", "IN", "ucet",
         "1:Pro formu úhrady \"Inkaso\" musí být určeno číslo bankovního účtu protistrany"},
        {"OBDODDNA", "D", "BP", "ucet",
         "1:Pro formu úhrady \"Bankovní převod\" musí být určeno číslo bankovního účtu protistrany"},
        {"OBDODDPR", "M", "DO", "pokladna", ""},
        {"OBDODDPR", "M", "BP", "ucet", ""},
        // A document that is not pairable is not checked at all.
        {"OBDODDPR", "X", "HO", "ucet", ""},
    };
    for (const TUhrada& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.Kod << " " << p.Strana << " " << p.Forma << " " << p.Konto);
        auto q = NovyDoklad(QString::fromLatin1(p.Kod));
        q->FldNazevObjct->SetAsString(QStringLiteral("Doklad"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QString::fromLatin1(p.Strana));
        Nastav(*q, "FORMA_UHR_PARDO", QString::fromLatin1(p.Forma));
        const QString konto = QLatin1String(p.Konto) == QLatin1String("ucet")         ? ucet
                              : QLatin1String(p.Konto) == QLatin1String("pokladna") ? pokladna
                                                                                    : QString();
        // The account comes after the payment form, because writing the form chooses a default
        // account and would replace the one the case needs.
        q->SetIdPenKont(konto);
        dialogDokladu->Zpravy.clear();
        const bool ulozeno = Uloz(*q);
        EXPECT_EQ(ulozeno, *p.Zprava == 0) << Zpravy().join(u'|').toStdString()
                                           << okno.Vyjimky.join(u'|').toStdString();
        // A refused save must show the one expected error. After a successful one the rows in
        // TPARDO tell whether the pairing part was written: one for a pairable document, none for
        // side X.
        if (*p.Zprava)
            EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(p.Zprava)});
        else
            EXPECT_EQ(Hodnota("SELECT count(*) FROM TPARDO WHERE ID_PARDO = $1", {q->GetIdObjektu()}),
                      QLatin1String(p.Strana) == QLatin1String("X") ? QStringLiteral("0") : QStringLiteral("1"));
        if (!ulozeno)
            q->Cancel();
    }
}

TEST_F(TKWQueryTridaDoklaTest, FormaUhradyVybiraKonto)
{
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    int oznameni = 0;
    q->OnFormaUhrChange = [&](TDataSet*) { ++oznameni; };
    struct TPripad {
        const char* Forma;
        QString Konto;
    };
    // The order of the cases is part of the test, since the account left by one form is the
    // starting point of the next: SL begins with the cash desk set, PK with the bank account, and
    // both ZA and UC have to clear a chosen account.
    const TPripad pripady[] = {{"BP", ucet}, {"HO", pokladna}, {"SL", pokladna}, {"IN", ucet},
                               {"PK", ucet}, {"ZA", QString()}, {"HO", pokladna}, {"UC", QString()}};
    for (const TPripad& p : pripady) {
        Nastav(*q, "FORMA_UHR_PARDO", QString::fromLatin1(p.Forma));
        EXPECT_EQ(q->GetIdPenKont(), p.Konto) << p.Forma;
    }
    EXPECT_EQ(oznameni, 8);
    // A bank account chosen by hand stays for another transfer form.
    Nastav(*q, "FORMA_UHR_PARDO", QStringLiteral("BP"));
    // The firm's default is ucet, so finding ucetEur after the next change of form proves that the
    // account was kept and not chosen anew.
    q->SetIdPenKont(ucetEur);
    Nastav(*q, "FORMA_UHR_PARDO", QStringLiteral("IN"));
    EXPECT_EQ(q->GetIdPenKont(), ucetEur);
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, KontrolyPredUlozenimVPoradi)
{
    // Purpose of supply of a delivery note.
    {
        auto q = NovyDoklad(QStringLiteral("OBDODLVY"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Dodací list"));
        // A new OBDODLVY starts with purpose PR, so the undetermined value has to be put in by
        // hand to reach the check.
        q->SetUcelDodavky(QStringLiteral("XX"));
        EXPECT_FALSE(Uloz(*q));
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("1:Účel dodávky nesmí být <neurčeno>")});
        q->Cancel();
    }
    // Transfer forbidden for the customer.
    {
        Pg("UPDATE TSUBJC SET PREVOD_POVOL_SUBJC = false WHERE ID_SUBJC = " + zakaznik);
        auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Faktura"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QStringLiteral("M"));
        // The customer brings his VAT number CZ12345678 into the document. There is no row for it
        // in TVATNO at this point, hence the question that comes before the warning on the payment
        // form.
        Nastav(*q, "ID_ACTOR_OBJCT", zakaznik.toLongLong());
        // Written after the customer, whose own terms say HO, so that BP is the form that reaches
        // the save.
        Nastav(*q, "FORMA_UHR_PARDO", QStringLiteral("BP"));
        dialogDokladu->Zpravy.clear();
        // A single answer is enough: only the first of the two messages is a question, the second
        // is a warning that stops the save by itself.
        dialogDokladu->Odpovedi = {mrYes};
        EXPECT_FALSE(Uloz(*q));
        // The customer's VAT number is unknown, so it is asked about first.
        EXPECT_EQ(Zpravy(),
                  (QStringList{QStringLiteral("3:DIČ CZ12345678 je mimo platnost.\r\nOpravdu doklad takto uložit?"),
                               QStringLiteral("2:Pro odběratele Zákazník s.r.o. je zakázána forma úhrady \"Bankovní "
                                             "převod\" !\r\nVyberte jinou formu úhrady!")}));
        q->Cancel();
    }
    // The VAT number of the counter-party outside its validity: No keeps the record in edit.
    {
        // The validity ends on 31 December 2025, so the number is known but out of date for a
        // document dated later.
        Pg("INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO) VALUES "
           "('CZ11111111', 'CZ', '2020-01-01', '2025-12-31')");
        auto q = NovyDoklad(QStringLiteral("OBDOIN"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Interní"));
        Nastav(*q, "DPH_AGENDA_DOKLA", true);
        Nastav(*q, "VATNO_ACTOR_DOKLA", QStringLiteral("CZ11111111"));
        dialogDokladu->Zpravy.clear();
        dialogDokladu->Odpovedi = {mrNo};
        EXPECT_FALSE(Uloz(*q));
        EXPECT_EQ(Zpravy(),
                  QStringList{QStringLiteral("3:DIČ CZ11111111 je mimo platnost.\r\nOpravdu doklad takto uložit?")});
        // After No the record is still in insert state with its values, so the same document can
        // be posted again and this time confirmed.
        dialogDokladu->Odpovedi = {mrYes};
        EXPECT_TRUE(Uloz(*q));
    }
}

TEST_F(TKWQueryTridaDoklaTest, MenaUctuNeodpovidaMeneDokladu)
{
    for (const qint16 odpoved : {mrNo, mrYes}) {
        auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Faktura"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QStringLiteral("M"));
        Nastav(*q, "FORMA_UHR_PARDO", QStringLiteral("BP"));
        // BP by itself would choose the firm's CZK account. The EUR account is put in its place
        // afterwards, so it disagrees with the document's CZK and the question is asked.
        q->SetIdPenKont(ucetEur);
        Nastav(*q, "MENA_DOKLA", QStringLiteral("CZK"));
        dialogDokladu->Zpravy.clear();
        dialogDokladu->Odpovedi = {odpoved};
        EXPECT_EQ(Uloz(*q), odpoved == mrYes);
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("3:Měna tohoto dokladu (CZK) neodpovídá měně zvoleného "
                                                             "účtu / pokladny (EUR).\r\nOpravdu chcete doklad takto "
                                                             "uložit?")});
        if (odpoved == mrNo) {
            EXPECT_EQ(q->State(), TDataSetState::dsInsert);
            q->Cancel();
        }
    }
    // A cash desk keeps the currencies of the means of payment related to it.
    const QString platidlo = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Koruny')");
    Pg("INSERT INTO TPRPEN (ID_PRPEN, MENA_PRPEN) VALUES (" + platidlo + ", 'CZK')");
    Pg("CALL Create_Vazba(" + platidlo + ", " + pokladna + ", 178, NULL)");
    // The cash desk is related only to a means of payment in CZK. A CZK document is therefore
    // saved without a question, while an EUR one asks once and the prepared No stops it.
    for (const char* mena : {"CZK", "EUR"}) {
        auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Faktura"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QStringLiteral("M"));
        Nastav(*q, "FORMA_UHR_PARDO", QStringLiteral("HO"));
        Nastav(*q, "MENA_DOKLA", QString::fromLatin1(mena));
        dialogDokladu->Zpravy.clear();
        dialogDokladu->Odpovedi = {mrNo};
        EXPECT_EQ(Uloz(*q), QLatin1String(mena) == QLatin1String("CZK")) << mena;
        EXPECT_EQ(Zpravy().size(), QLatin1String(mena) == QLatin1String("CZK") ? 0 : 1) << mena;
        if (q->State() != TDataSetState::dsBrowse)
            q->Cancel();
    }
}

TEST_F(TKWQueryTridaDoklaTest, VariabilniSymbol)
{
    // The first document stays open as the holder of symbol 2026001 while the others try their
    // symbols, and it is edited itself at the end.
    auto prvni = NovyDoklad(QStringLiteral("OBDODDPR"));
    prvni->FldNazevObjct->SetAsString(QStringLiteral("První"));
    Nastav(*prvni, "STRANA_PAROV_DOKLA", QStringLiteral("M"));
    Nastav(*prvni, "VARS_PARDO", QStringLiteral("2026001"));
    ASSERT_TRUE(Uloz(*prvni)) << Zpravy().join(u'|').toStdString() << okno.Vyjimky.join(u'|').toStdString();

    // The symbol is a bound value: a quote in it is only an unknown symbol.
    for (const char* symbol : {"2026001", "1' or '1'='1"}) {
        auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Druhý"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QStringLiteral("M"));
        Nastav(*q, "VARS_PARDO", QString::fromLatin1(symbol));
        // Only the symbol already in use leads to a question, which this No turns into a refusal.
        // The quoted text matches no document, so that save goes through without asking.
        dialogDokladu->Odpovedi = {mrNo};
        const bool pouzit = QLatin1String(symbol) == QLatin1String("2026001");
        EXPECT_EQ(Uloz(*q), !pouzit) << symbol;
        if (pouzit) {
            EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("3:Variabilní symbol 2026001 je již použit u jiného "
                                                                 "dokladu\r\n\r\nChcete přesto pokračovat?")});
            q->Cancel();
        }
    }
    // Saving the first one again does not find itself.
    prvni->Edit();
    prvni->FldNazevObjct->SetAsString(QStringLiteral("První upravený"));
    dialogDokladu->Zpravy.clear();
    EXPECT_TRUE(Uloz(*prvni));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();
}

TEST_F(TKWQueryTridaDoklaTest, VystavenaPrijataFakturaBezSymboluHoDovoliDoplnit)
{
    for (const char* kod : {"OBDODDNA", "OBDODDPR"}) {
        auto q = NovyDoklad(QString::fromLatin1(kod));
        q->FldNazevObjct->SetAsString(QStringLiteral("Faktura"));
        // Side X keeps the invoice out of the payment checks, so it can be saved without an
        // account.
        Nastav(*q, "STRANA_PAROV_DOKLA", QStringLiteral("X"));
        ASSERT_TRUE(Uloz(*q)) << kod;
        // The flag is written straight into the table after the save, so the document is opened by
        // a new query, which reads it as issued.
        Pg("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = " + q->GetIdObjektu());
        auto v = Otevri(QString::fromLatin1(kod), q->GetIdObjektu());
        v->Edit();
        // Read after Edit, as the access to the fields is settled when editing begins. Of the two
        // invoices only OBDODDNA leaves its symbol open to be filled in; the currency is closed on
        // both.
        EXPECT_EQ(v->FieldByName(QStringLiteral("VARS_PARDO"))->ReadOnly(), QLatin1String(kod) != QLatin1String("OBDODDNA"))
            << kod;
        EXPECT_TRUE(v->FieldByName(QStringLiteral("MENA_DOKLA"))->ReadOnly()) << kod;
        EXPECT_EQ(v->DejStavText(), QStringLiteral("Vystaveno"));
        v->Cancel();
    }
}

// A new document's currency and pairing side stay open while it is made
// (under the ID it drew itself it has no rows, and nobody is asked) and
// after its save; rows put on the saved document close them for its edit.
TEST_F(TKWQueryTridaDoklaTest, RadkyUzavrouMenuUlozenehoDokladu)
{
    // Gives the two read-only flags as digits, currency first and pairing side second: "0 0" means
    // both are open, "1 1" both closed.
    const auto zavrene = [](TKWQueryTridaDokla& q) {
        return QStringLiteral("%1 %2").arg(q.FieldByName(QStringLiteral("MENA_DOKLA"))->ReadOnly())
            .arg(q.FieldByName(QStringLiteral("STRANA_PAROV_DOKLA"))->ReadOnly());
    };
    int dotazu = 0;
    // The handler has to be in place before NovyDoklad, since the insert inside it is where the
    // rows would be asked for.
    session->OnTraceSQL = [&dotazu](const QString& text) {
        dotazu += text.contains(QLatin1String("from TDOKOB"), Qt::CaseInsensitive) ? 1 : 0;
    };
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    session->OnTraceSQL = nullptr;
    EXPECT_EQ(dotazu, 0);
    EXPECT_EQ(zavrene(*q), QStringLiteral("0 0"));
    q->FldNazevObjct->SetAsString(QStringLiteral("Faktura s řádky"));
    ASSERT_TRUE(Uloz(*q));
    const QString id = q->GetIdObjektu();
    q->Edit();
    EXPECT_EQ(zavrene(*q), QStringLiteral("0 0"));
    q->Cancel();
    // The row goes into the table while the query stands in browse state. The next Edit must
    // notice it without the query being opened again.
    Pg("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) VALUES ("
       + id + ", 1, 1, 100, 21)");
    q->Edit();
    EXPECT_EQ(zavrene(*q), QStringLiteral("1 1"));
    q->Cancel();
    // A new document after that edit gets its zero rates, though the
    // edit left their fields read-only.
    ASSERT_NO_THROW(q->Insert());
    for (const char* sazba : {"SAZ_DPH_SNIZ_DOKLA", "SAZ_DPH_ZAKL_DOKLA"}) {
        const TField* pole = q->FieldByName(QLatin1String(sazba));
        // A null rate would not do: the field has to hold a zero that was really written.
        EXPECT_TRUE(!pole->IsNull() && pole->AsCurrency() == Currency()) << sazba;
    }
    q->Cancel();
}

// A saved document with given fixed accounts and pairing side.
class TKWQueryTridaDoklaPredkontace : public TKWQueryTridaDoklaTest {
protected:
    // Saves an internal document, writes its fixed accounts by SQL and returns the query opened
    // anew over them. An empty text becomes NULL through nullif, which stands for a side that is
    // not fixed. A failed save is only noted by EXPECT, so the caller gets a query even then.
    std::unique_ptr<TKWQueryTridaDokla> Doklad(const char* md, const char* dal, const char* strana = "X")
    {
        auto q = NovyDoklad(QStringLiteral("OBDOIN"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Interní"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QString::fromLatin1(strana));
        EXPECT_TRUE(Uloz(*q)) << Zpravy().join(u'|').toStdString() << okno.Vyjimky.join(u'|').toStdString();
        // Fixed accounts as the document's setup left them.
        Pg(QStringLiteral("UPDATE TDOKLA SET UCET_MD_DOKLA = nullif('%1', ''), UCET_DAL_DOKLA = nullif('%2', '') "
                          "WHERE ID_DOKLA = %3")
               .arg(QLatin1String(md), QLatin1String(dal), q->GetIdObjektu()));
        // The accounts were changed behind the query, so it has to read the record again;
        // otherwise the search would work with the values from the save.
        q->Close();
        q->Open();
        return q;
    }
    // A paired invoice: side and account.
    QString Parovany(const char* strana, const char* ucet)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Párovaná')");
        // The first letter of the side picks the column: D writes the account to UCET_DAL_DOKLA, M
        // to UCET_MD_DOKLA.
        Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = '%1', UCET_%2_DOKLA = '%3' WHERE ID_DOKLA = %4")
               .arg(QLatin1String(strana), QLatin1String(*strana == 'D' ? "DAL" : "MD"), QLatin1String(ucet), id));
        return id;
    }
    // Inserts a posting row of kind Z and returns its ID. The rows that VytvorDphPredkontaci makes
    // carry kind D, so the two kinds can stand side by side on one document.
    QString Predkontace(const QString& doklad, const char* nazev, const char* md, const char* dal, bool implicitni)
    {
        return Hodnota("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, "
                       "IMPLICIT_DOKPU) VALUES ($1, 'Z', $2, $3, $4, $5) RETURNING ID_DOKPU",
                       {doklad, QString::fromUtf8(nazev), QString::fromLatin1(md), QString::fromLatin1(dal),
                        implicitni ? QStringLiteral("true") : QStringLiteral("false")});
    }
    // Counts the rows of both kinds, so a row for VAT adds to the number as well.
    QString PocetPredkontaci(const QString& doklad)
    {
        return Hodnota("SELECT count(*) FROM TDOKPU WHERE ID_DOKLA_DOKPU = $1", {doklad});
    }
};

TEST_F(TKWQueryTridaDoklaPredkontace, BezUctuVychoziNeboPojmenovana)
{
    // With neither account fixed the document gives the search nothing to go by, so the result
    // depends on the posting rows and their names.
    auto q = Doklad("", "");
    const QString id = q->GetIdObjektu();
    // Nothing at all: empty, nothing inserted.
    EXPECT_EQ(q->NajdiZaklPredkontaci(QString(), QString(), QStringLiteral("XX"), u'X', QString(), QString(), QString()),
              QString());
    EXPECT_EQ(PocetPredkontaci(id), QStringLiteral("0"));
    // Here "nothing found" is a null QVariant, whereas NajdiZaklPredkontaci answers with an empty
    // text.
    EXPECT_TRUE(q->GetIdZaklPredkontace().isNull());

    const QString vychozi = Predkontace(id, "Výnosy", "311000", "604000", true);
    EXPECT_EQ(q->GetIdZaklPredkontace().toString(), vychozi);
    // The rounding row falls back to the default, then prefers its own.
    const QString zaokr = QStringLiteral("Zaokrouhlení");
    EXPECT_EQ(q->NajdiZaklPredkontaci(QString(), QString(), QStringLiteral("XX"), u'X', zaokr, QString(), QString()),
              vychozi);
    // Not marked as the default, this row wins by its name alone, because it equals the name
    // passed to the search.
    const QString vlastni = Predkontace(id, "Zaokrouhlení", "311000", "648000", false);
    EXPECT_EQ(q->NajdiZaklPredkontaci(QString(), QString(), QStringLiteral("XX"), u'X', zaokr, QString(), QString()),
              vlastni);
    // Any other row gets the default.
    EXPECT_EQ(q->NajdiZaklPredkontaci(QString(), QString(), QStringLiteral("XX"), u'X', QStringLiteral("Zboží"),
                                      QString(), QString()),
              vychozi);
}

TEST_F(TKWQueryTridaDoklaPredkontace, ParovaciUcetDleStrany)
{
    struct TPripad {
        const char* Md;
        const char* Dal;
        const char* Strana; // of the paired document
        const char* ParUcet;
        QChar Smer;
        const char* VysledekMd;
        const char* VysledekDal;
    };
    // A paired document of side M puts its account on the credit side of the new row, one of side
    // D on the debit side. With 311000 already fixed as debit nothing needs replacing, so
    // 311000/604000 stays. In the last four cases both fixed accounts are 221000, and the side of
    // the paired document picks the one to replace, whether the direction is P, V or X.
    const TPripad pripady[] = {
        {"", "", "M", "311000", u'X', "", ""},              // side M: the account goes to credit, debit is missing
        {"221000", "", "M", "311000", u'X', "221000", "311000"},
        {"", "221000", "D", "321000", u'X', "321000", "221000"},
        {"311000", "604000", "M", "311000", u'X', "311000", "604000"},
        {"221000", "221000", "M", "311000", u'P', "221000", "311000"},
        {"221000", "221000", "D", "321000", u'V', "321000", "221000"},
        {"221000", "221000", "D", "321000", u'X', "321000", "221000"},
        {"221000", "221000", "M", "311000", u'X', "221000", "311000"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.Md << "/" << p.Dal << " " << p.Strana << " " << p.ParUcet);
        auto q = Doklad(p.Md, p.Dal);
        const QString parovany = Parovany(p.Strana, p.ParUcet);
        const QString id = q->NajdiZaklPredkontaci(parovany, QString(), QStringLiteral("XX"), p.Smer, QString(),
                                                   QString(), QString());
        // No expected debit account means that the row cannot be completed: the search returns an
        // empty ID and must not leave an unfinished row in the table.
        if (*p.VysledekMd == 0) {
            EXPECT_EQ(id, QString());
            EXPECT_EQ(PocetPredkontaci(q->GetIdObjektu()), QStringLiteral("0"));
            continue;
        }
        ASSERT_FALSE(id.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(Hodnota("SELECT UCET_MD_DOKPU || '/' || UCET_DAL_DOKPU || '/' || NAZEV_DOKPU FROM TDOKPU "
                          "WHERE ID_DOKPU = $1",
                          {id}),
                  QString::fromLatin1(p.VysledekMd) + u'/' + QString::fromLatin1(p.VysledekDal) + QStringLiteral("/<?\?\?>"));
        // Asked again, the same row is found, not a second one made.
        EXPECT_EQ(q->NajdiZaklPredkontaci(parovany, QString(), QStringLiteral("XX"), p.Smer, QString(), QString(),
                                          QString()),
                  id);
        EXPECT_EQ(PocetPredkontaci(q->GetIdObjektu()), QStringLiteral("1"));
    }
}

TEST_F(TKWQueryTridaDoklaPredkontace, ObaUctyFixBezShody)
{
    auto q = Doklad("221000", "602000");
    // 311000 equals neither 221000 nor 602000, and those two differ, so there is no side the
    // account could take. Two equal fixed accounts are let through, as the test above shows.
    const QString parovany = Parovany("M", "311000");
    try {
        q->NajdiZaklPredkontaci(parovany, QString(), QStringLiteral("XX"), u'X', QString(), QString(), QString());
        FAIL() << "no error";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("Pokus o párování - doklad má oba účty FIX (221000 - 602000),"
                                                       "\r\npřitom účet pro párování 311000 není ani s jedním ve shodě")))
            << e.MsgStd().toStdString();
        EXPECT_EQ(e.Vaznost(), kve_Stredni);
    }
    // The error comes before anything is inserted, so no row remains.
    EXPECT_EQ(PocetPredkontaci(q->GetIdObjektu()), QStringLiteral("0"));
}

TEST_F(TKWQueryTridaDoklaPredkontace, StejneUctyVyhravaPosledniPouzita)
{
    auto q = Doklad("221000", "");
    const QString id = q->GetIdObjektu();
    const QString parovany = Parovany("M", "311000");
    const QString a = Predkontace(id, "A", "221000", "311000", false);
    const QString b = Predkontace(id, "B", "221000", "311000", true);
    // Both rows have the accounts the pairing asks for, and B is the default. Remembering A as the
    // last one used is what puts it before B.
    q->SetIdZaklPredkontace(a);
    auto najdi = [&] {
        return q->NajdiZaklPredkontaci(parovany, QString(), QStringLiteral("XX"), u'X', QString(), QString(), QString());
    };
    EXPECT_EQ(najdi(), a);
    // After scrolling the remembered one is forgotten and the default wins.
    q->Close();
    q->Open();
    EXPECT_TRUE(q->GetIdZaklPredkontace() == QVariant(b));
    EXPECT_EQ(najdi(), b);
}

TEST_F(TKWQueryTridaDoklaPredkontace, DphPredkontace)
{
    auto q = Doklad("311000", "", "M");
    const QString id = q->GetIdObjektu();
    // The search does not create anything: the row for kind 1 appears only through
    // VytvorDphPredkontaci below.
    EXPECT_EQ(q->NajdiDphPredkontaci(1), QString());
    // Kind 1 has only a credit account; the debit comes from the pairing side.
    const QString dph = q->VytvorDphPredkontaci(1);
    ASSERT_FALSE(dph.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT DRUH_DOKPU || '/' || IDI_DPHDR_DOKPU || '/' || UCET_MD_DOKPU || '/' || UCET_DAL_DOKPU "
                      "FROM TDOKPU WHERE ID_DOKPU = $1",
                      {dph}),
              QStringLiteral("D/1/311000/343-021"));
    EXPECT_EQ(q->NajdiDphPredkontaci(1), dph);
    // An untaxed kind gets none; neither does a kind the table lacks.
    Pg("INSERT INTO TDPHDR (IDI_DPHDR, ZPUS_ZDAN_DPHDR, NAZEV_DPHDR) VALUES (30, 'N', 'Nezdaněno')");
    // Kind 30 was added after the list had been loaded. Without this reading it would be as
    // unknown as 999, and the untaxed case would not be tested at all.
    prihlaseni->GlobInfo->SeznamObdobi()->Nacti();
    EXPECT_EQ(q->VytvorDphPredkontaci(30), QString());
    EXPECT_EQ(q->VytvorDphPredkontaci(999), QString());
    EXPECT_EQ(PocetPredkontaci(id), QStringLiteral("1"));
}

TEST_F(TKWQueryTridaDoklaTest, DphDleDruhuAPriznakOdpoctu)
{
    auto q = NovyDoklad(QStringLiteral("OBDODDNA"));
    Nastav(*q, "DPH_AGENDA_DOKLA", true);
    Nastav(*q, "IDI_DPHOB_DOKLA", 202612);
    // VAT in a gross amount follows the law of the date of taxable supply.
    EXPECT_EQ(q->DejDphShora(1, Currency(121)), Currency(21));
    // Until the end of March 2019 the tax came from a coefficient rounded to four places: 21 / 121
    // gives 0.1736, and 121 * 0.1736 = 21.0056 is rounded to 21.01. From 1 April the exact share
    // of 121 is 21. The two times of day stand on either side of that midnight.
    Nastav(*q, "DAT_PLNENI_DOKLA", QDateTime(QDate(2019, 3, 31), QTime(23, 59)));
    EXPECT_EQ(q->DejDatumPlneni(), QDate(2019, 3, 31));
    EXPECT_EQ(q->DejDphShora(1, Currency(121)), Castka("21.01"));
    Nastav(*q, "DAT_PLNENI_DOKLA", QDateTime(QDate(2019, 4, 1), QTime(0, 0)));
    EXPECT_EQ(q->DejDphShora(1, Currency(121)), Currency(21));
    Nastav(*q, "DAT_PLNENI_DOKLA", QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    EXPECT_EQ(Text(*q, "IDI_DPHOB_DOKLA"), QStringLiteral("202612"));
    // From a net amount the rate is applied directly, for kind 2 as 100 * 12 % = 12. The next line
    // passes a way of taxing in place of a kind, and N yields no tax.
    EXPECT_EQ(q->DejDphZdola(2, Currency(100)), Currency(12));
    EXPECT_EQ(q->DejDphZdola(u'N', Currency(100)), Currency());
    okno.Vymaz();
    EXPECT_EQ(q->DejDphShora(999, Currency(121)), Currency());
    // An unknown kind does not throw: the result is zero and the mistake goes to the internal
    // messages, which were emptied just before.
    EXPECT_EQ(okno.Interni, QStringList{QStringLiteral("TKWQueryTridaDokla.DejDphShora:Chybný druh DPH : 999")});
    // Deduction sign: received supply in the VAT agenda, abroad or kind 93.
    q->FldNazevObjct->SetAsString(QStringLiteral("Přijatá"));
    Nastav(*q, "DPH_TYPPLN_DOKLA", QStringLiteral("P"));
    Nastav(*q, "OBLAST_URC_DOKLA", QStringLiteral("E"));
    ASSERT_TRUE(Uloz(*q)) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(q->PouzitPriznakOdpoctu());
    q->Edit();
    // The received supply in the VAT agenda is unchanged, so the area alone switches the sign off,
    // and the value being edited counts before it is saved.
    Nastav(*q, "OBLAST_URC_DOKLA", QStringLiteral("T"));
    EXPECT_FALSE(q->PouzitPriznakOdpoctu());
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, ZanedbatelnyZbytek)
{
    struct TPripad {
        const char* Pocatecni;
        const char* Aktualni;
        bool Zanedbatelny;
    };
    // An initial amount of 0 divides by zero: not negligible, no error.
    const TPripad pripady[] = {{"1000", "99", true}, {"1000", "100", false}, {"1000", "-50", true}, {"0", "5", false}};
    for (const TPripad& p : pripady) {
        // The issued document and its amounts are made by SQL, so the pair of initial and current
        // amount is exactly the one in the case, without a save that could reckon them anew.
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Vystavená')");
        Pg("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = " + id);
        Pg(QStringLiteral("INSERT INTO TPARDO (ID_PARDO, CASTKA_POC_PARDO, CASTKA_AKT_PARDO) VALUES (%1, %2, %3)")
               .arg(id, QLatin1String(p.Pocatecni), QLatin1String(p.Aktualni)));
        auto q = Otevri(QStringLiteral("OBDODDPR"), id);
        EXPECT_EQ(q->JeZbytekZanedbatelny(), p.Zanedbatelny) << p.Pocatecni << " " << p.Aktualni;
    }
    // The case with an initial amount of 0 must also leave no error behind in okno.
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

TEST_F(TKWQueryTridaDoklaTest, NeplatceNenastavujeAgenduDph)
{
    prihlaseni->GlobInfo->SetPlatceDph(false);
    auto q = NovyDoklad(QStringLiteral("OBDOPEPO"));
    // For a firm that does not pay VAT the setter gives a warning and leaves the agenda off,
    // although it was asked for true.
    q->SetDphAgenda(true);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("2:TKWQueryTridaDokla.SetDphAgenda: NEnastavuji DphAgenda")});
    EXPECT_FALSE(q->GetDphAgenda());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("DPH_AGENDA_DOKLA"))->ReadOnly());
    q->Cancel();
    dialogDokladu->Zpravy.clear();
    // After Cancel the query is no longer being edited, so the setter cannot write. It reports an
    // error through the dialog and does not throw; only the start and the end of that text are
    // compared.
    q->SetTypPlneni(u'U');
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy()[0].endsWith(QStringLiteral("\rPokus o zápis do needitovatelného datasetu")));
    EXPECT_TRUE(Zpravy()[0].startsWith(QStringLiteral("1:TKWQueryTridaDokla.SetTypPlneni (")));
}

class TKWQueryTridaDoklaProtiObjekt : public TKWQueryTridaDoklaTest {
protected:
    // A contract with the customer as its actor.
    QString Smlouva(const char* mena, const char* forma, const QString& sklad = QString())
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(zakaznik, id));
        // An empty currency is stored as NULL through nullif. The warehouse ID is placed in the
        // statement without quotes, so a missing one has to be the word NULL.
        Pg(QStringLiteral("UPDATE TSMLOU SET MENA_SMLOU = nullif('%1', ''), FORMA_UHR_SMLOU = '%2', "
                          "ID_SKLAD_SMLOU = %3, UCEL_DODAV_SMLOU = 'PR' WHERE ID_SMLOU = %4")
               .arg(QLatin1String(mena), QLatin1String(forma), sklad.isEmpty() ? QStringLiteral("NULL") : sklad, id));
        return id;
    }
    // Starts a new document first and then fills it from the given object. The object is local, so
    // the values have to be taken over within the call to InitPodleProtiObjektu.
    std::unique_ptr<TKWQueryTridaDokla> ProObjekt(const QString& kod, const QString& idObjektu)
    {
        auto q = NovyDoklad(kod);
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(idObjektu));
        q->InitPodleProtiObjektu(&objekt, nullptr);
        return q;
    }
};

TEST_F(TKWQueryTridaDoklaProtiObjekt, FakturaZeSmlouvy)
{
    struct TPripad {
        const char* Mena;
        const char* Forma;
        const char* MenaDokladu;
        const char* FormaDokladu;
    };
    // The contract's values win; its "XX" and an empty currency leave the partner's.
    const TPripad pripady[] = {{"EUR", "BP", "EUR", "BP"}, {"", "XX", "CZK", "HO"}};
    for (const TPripad& p : pripady) {
        auto q = ProObjekt(QStringLiteral("OBDODDPR"), Smlouva(p.Mena, p.Forma));
        EXPECT_EQ(q->GetMenaDokladu(), QString::fromLatin1(p.MenaDokladu)) << p.Mena;
        EXPECT_EQ(Text(*q, "FORMA_UHR_PARDO"), QString::fromLatin1(p.FormaDokladu)) << p.Forma;
        // The contract says nothing about the due days, so the customer's 21 appear in both cases.
        EXPECT_EQ(Text(*q, "SPLAT_DADOK"), QStringLiteral("21"));
        // The purpose comes from the contract; a new invoice on its own starts with XX.
        EXPECT_EQ(q->GetUcelDodavky(), QStringLiteral("PR"));
        EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
        q->Cancel();
    }
}

TEST_F(TKWQueryTridaDoklaProtiObjekt, DodaciListBereSkladSmlouvy)
{
    const QString sklad = NovaKniha("OBSLDKSK", "Sklad", "UPDATE TSLSKL SET CRADA_VYDEJ_SLSKL = 'SV' WHERE ID_SLSKL = %1");
    auto q = ProObjekt(QStringLiteral("OBDODLVY"), Smlouva("CZK", "BP", sklad));
    EXPECT_EQ(Text(*q, "ID_SKLAD_DOLIS"), sklad);
    // The customer's own form is HO, so BP shows that the contract was asked here too, and not
    // only for the warehouse.
    EXPECT_EQ(Text(*q, "FORMA_UHR_PARDO"), QStringLiteral("BP"));
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaProtiObjekt, JinyObjektPredaJenPartnera)
{
    // An internal document is no contract, so it has no terms to give. Only its actor is passed
    // on, and the form and the due days below are that customer's.
    const QString interni = Hodnota("SELECT CREATE_OBJCT('OBDOIN', 'Interní')");
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(zakaznik, interni));
    auto q = ProObjekt(QStringLiteral("OBDODDPR"), interni);
    EXPECT_EQ(Text(*q, "FORMA_UHR_PARDO"), QStringLiteral("HO"));
    EXPECT_EQ(Text(*q, "SPLAT_DADOK"), QStringLiteral("21"));
    // The form HO taken from the partner chooses the firm's cash desk just as a typed one would.
    EXPECT_EQ(q->GetIdPenKont(), pokladna);
    q->Cancel();
}

TEST_F(TKWQueryTridaDoklaTest, KopieNeberSplatnostSeSablonouASymbolJenZeSablony)
{
    auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
    const TField* splatnost = q->FieldByName(QStringLiteral("DAT_SPLAT_PARDO"));
    const TField* symbol = q->FieldByName(QStringLiteral("VARS_PARDO"));
    const TField* mena = q->FieldByName(QStringLiteral("MENA_DOKLA"));
    struct TPripad {
        const char* Sablona;
        bool SablonaSkutecna;
        bool Splatnost;
        bool Symbol;
    };
    // Without a template the due date is copied and the symbol is not. Once IdSablony is filled
    // the due date stays behind, and the symbol is copied only if the second argument says that
    // the source is the template itself. The currency, checked below, is copied in all three
    // cases.
    const TPripad pripady[] = {{"", false, true, false}, {"123", false, false, false}, {"123", true, false, true}};
    for (const TPripad& p : pripady) {
        q->IdSablony = QString::fromLatin1(p.Sablona);
        EXPECT_EQ(q->OpravduFieldKopirovat(splatnost, p.SablonaSkutecna), p.Splatnost) << p.Sablona;
        EXPECT_EQ(q->OpravduFieldKopirovat(symbol, p.SablonaSkutecna), p.Symbol) << p.Sablona;
        EXPECT_TRUE(q->OpravduFieldKopirovat(mena, p.SablonaSkutecna));
    }
    q->Cancel();
}

// The default VAT kind must be valid in the document's VAT period; the
// error asks for a correction, so the save stops.
TEST_F(TKWQueryTridaDoklaTest, VychoziDruhDphMimoObdobiZastaviUlozeni)
{
    Pg("INSERT INTO TDPHDR (IDI_DPHDR, IDI_DPHOB_OD_DPHDR, TYP_PLNENI_DPHDR, ZPUS_ZDAN_DPHDR, NAZEV_DPHDR) "
       "VALUES (40, 202701, 'U', 'Z', 'Od roku 2027')");
    prihlaseni->GlobInfo->SeznamObdobi()->Nacti();
    // Kind 40 begins with 202701, while the document dated 1 December 2026 belongs to 202612, so
    // it is one period too early. Kind 1 is the counter-example that may be saved.
    for (const int druh : {40, 1}) {
        auto q = NovyDoklad(QStringLiteral("OBDOIN"));
        q->FldNazevObjct->SetAsString(QStringLiteral("Interní"));
        Nastav(*q, "DPH_AGENDA_DOKLA", true);
        Nastav(*q, "DAT_VZNIK_OBJCT", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        Nastav(*q, "IDI_DPHDR_DFLT_DOKLA", druh);
        dialogDokladu->Zpravy.clear();
        EXPECT_EQ(Uloz(*q), druh == 1) << druh;
        EXPECT_EQ(Zpravy().filter(QStringLiteral("Druh DPH, který je zadaný jako výchozí")).size(), druh == 1 ? 0 : 1)
            << druh;
        // A default that is not valid in the period is answered with 0, the valid kind with its
        // own number.
        EXPECT_EQ(q->DejDfltDruhDphDokladu(), druh == 1 ? 1 : 0);
        if (q->State() != TDataSetState::dsBrowse)
            q->Cancel();
    }
}

// Issued invoices get their number when the user asks for it (any setting
// other than "N" and "Z"), received ones when first saved ("Z"); a trigger
// makes the save of a document named "Neuložitelná" fail inside its
// transaction, after its number was drawn. Four sessions of the superuser
// write at once.
class TKWQueryTridaDoklaCislovani : public TKWQueryTridaDoklaTest {
protected:
    // Also the length of the list of endings in each case, so changing it means completing those
    // lists.
    static constexpr int PocetPisaru = 4;

    void PripravVetev() override
    {
        TKWQueryTridaDoklaTest::PripravVetev();
        Pg("UPDATE TSMTRI SET POVINNE_CISLO_SMTRI = 'A' WHERE KOD_TRIDY_SMTRI = 'OBDODDPR'");
        Pg("UPDATE TSMTRI SET POVINNE_CISLO_SMTRI = 'Z' WHERE KOD_TRIDY_SMTRI = 'OBDODDNA'");
        Pg("CREATE FUNCTION Zkouska_Selhani() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
           "IF NEW.NAZEV_OBJCT = 'Neuložitelná' THEN RAISE EXCEPTION 'Uložení selhalo'; END IF; RETURN NEW; END $$");
        // The trigger covers updates as well as inserts, because some cases edit a document that
        // already exists.
        Pg("CREATE TRIGGER Zkouska_Selhani BEFORE INSERT OR UPDATE ON TOBJCT FOR EACH ROW "
           "EXECUTE FUNCTION Zkouska_Selhani()");
    }
    void SetUp() override
    {
        TKWQueryTridaDoklaTest::SetUp();
        if (HasFatalFailure())
            return;
        // The fixture's own session is writer 0, and three further logins bring the number to
        // four. Their dialogs answer Yes too, since GenerujCislo asks before it goes on.
        sezeni.push_back(session);
        while (int(sezeni.size()) < PocetPisaru) {
            dalsi.push_back(Prihlas(QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password()));
            dalsi.back()->Uzivatel->SetDialog(new test::TRecordingDialog(mrYes));
            sezeni.push_back(dalsi.back()->Session.get());
        }
    }
    void TearDown() override
    {
        // The additional logins are released before the base set-down, while the branch they are
        // connected to is still there. The pointers in sezeni lead into them and must not be used
        // afterwards.
        dalsi.clear();
        TKWQueryTridaDoklaTest::TearDown();
    }

    // Whatever stops the save, it tells only whether the save went through.
    static bool UlozNeboSelze(TKWQueryTridaDokla& q)
    {
        // Wider than Uloz: a database error, such as the one raised by the trigger, also counts as
        // a save that did not go through.
        try {
            q.Post();
        } catch (const std::exception&) {
            return false;
        }
        return q.State() == TDataSetState::dsBrowse;
    }
    // What the series has given, sorted, and the numbers its documents
    // hold: the two are the same when no number was given twice or lost.
    QString DanaCisla(const char* rada)
    {
        // Rebuilds the numbers from the counter: with POSLEDNI_CRADY at 3 it lists the first,
        // second and third number of that year, and joins the years of the series into one sorted
        // text.
        return Hodnota("SELECT string_agg(c, ',' ORDER BY c) FROM TCRADY, generate_series(1, "
                       "POSLEDNI_CRADY) n, CISLO_Z_RADY(KOD_CRADY, UCOBD_CRADY, n) c WHERE KOD_CRADY = $1",
                       {QString::fromLatin1(rada)});
    }
    QString CislaDokladu(const char* rada)
    {
        return Hodnota("SELECT string_agg(CISLO_OBJCT, ',' ORDER BY CISLO_OBJCT) FROM TOBJCT WHERE CIS_RADA_OBJCT = $1 "
                       "AND CISLO_OBJCT IS NOT NULL",
                       {QString::fromLatin1(rada)});
    }
    int Posledni(const char* rada)
    {
        // Adds up the years of the series. A series without a row yet sums to NULL, which holds no
        // number, so toInt gives 0.
        return Hodnota("SELECT sum(POSLEDNI_CRADY) FROM TCRADY WHERE KOD_CRADY = $1", {QString::fromLatin1(rada)})
            .toInt();
    }
    // The series' n-th number in 2026, the year of every document here.
    QString Cislo(const char* rada, int n)
    {
        return Hodnota("SELECT CISLO_Z_RADY($1, 2026, $2)", {QString::fromLatin1(rada), n});
    }
    static void Datuj(TKWQueryTridaDokla& q)
    {
        // The fixed date keeps the number in the year 2026 that Cislo asks for, whatever day the
        // test runs.
        Nastav(q, "DAT_VZNIK_OBJCT", QDateTime(QDate(2026, 6, 15), QTime(0, 0)));
    }

    // Owns the three additional logins, while sezeni only borrows their sessions; the index in
    // sezeni is the number of the writer.
    std::vector<std::unique_ptr<TPrihlaseni>> dalsi;
    std::vector<TKSQLConnection*> sezeni;
};

// Writers of one series at once, each in its own session, some cancelling,
// some failing: the number the button shows is only the next one, each
// save draws its number inside its transaction, and the series ends with
// no number given twice and none lost.
TEST_F(TKWQueryTridaDoklaCislovani, SoubezniPisariNenechajiVRadeDiru)
{
    enum TKonec { Ulozi, Zrusi, Selze };
    struct TPripad {
        const char* Popis;
        const char* Trida;
        const char* Rada;
        bool Existujici; // the writers edit documents saved without a number
        bool Tlacitko;   // the writers ask for the number before the save
        std::array<TKonec, PocetPisaru> Konce; // in the order the writers end
    };
    const TPripad pripady[] = {
        {"issued invoices, the button", "OBDODDPR", "FV", false, true, {Ulozi, Zrusi, Selze, Ulozi}},
        {"received invoices, the button", "OBDODDNA", "FP", false, true, {Selze, Ulozi, Zrusi, Ulozi}},
        {"received invoices, numbered by the save", "OBDODDNA", "FP", false, false, {Ulozi, Selze, Ulozi, Zrusi}},
        {"received invoices without a number, edited", "OBDODDNA", "FP", true, false, {Selze, Ulozi, Zrusi, Ulozi}},
        {"issued invoices without a number, edited, the button", "OBDODDPR", "FV", true, true,
         {Zrusi, Selze, Ulozi, Ulozi}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        const QString kod = QString::fromLatin1(p.Trida);
        // The series go on from case to case, since saved documents stay, so the expected numbers
        // are reckoned from this starting point.
        const int pred = Posledni(p.Rada);
        std::vector<std::unique_ptr<TKWQueryTridaDokla>> pisari;
        for (int i = 0; i < PocetPisaru; ++i) {
            if (p.Existujici) {
                const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Bez čísla')", {kod});
                Pg("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'X' WHERE ID_DOKLA = " + id);
                pisari.push_back(Otevri(kod, id, sezeni[size_t(i)]));
                pisari.back()->Edit();
            } else {
                pisari.push_back(NovyDoklad(kod, sezeni[size_t(i)]));
                Nastav(*pisari.back(), "STRANA_PAROV_DOKLA", QStringLiteral("X"));
            }
            TKWQueryTridaDokla& q = *pisari.back();
            Datuj(q);
            // The name decides the fate of the save: the trigger refuses this one, and the other
            // passes.
            q.FldNazevObjct->SetAsString(p.Konce[size_t(i)] == Selze ? QStringLiteral("Neuložitelná")
                                                                     : QStringLiteral("Faktura"));
            if (p.Tlacitko) {
                // A document made by CREATE_OBJCT is given its series by hand before it asks for a
                // number; a new one asks with what its insert has set.
                if (p.Existujici)
                    Nastav(q, "CIS_RADA_OBJCT", QString::fromLatin1(p.Rada));
                ASSERT_TRUE(q.GenerujCislo());
                // The four writers are shown the same number, pred + 1, because asking does not
                // move the counter. The check after the loop confirms that it still stands at
                // pred.
                EXPECT_EQ(q.FldCisloObjct->AsString(), Cislo(p.Rada, pred + 1)) << i;
            }
        }
        EXPECT_EQ(Posledni(p.Rada), pred);
        int ulozeno = 0;
        for (int i = 0; i < PocetPisaru; ++i) {
            TKWQueryTridaDokla& q = *pisari[size_t(i)];
            switch (p.Konce[size_t(i)]) {
            case Ulozi:
                ASSERT_TRUE(UlozNeboSelze(q)) << i << ' ' << okno.Vyjimky.join(u'|').toStdString();
                ++ulozeno;
                // The number follows the order of successful saves and not that of the writers or
                // of the numbers shown. With the endings Zrusi, Selze, Ulozi, Ulozi the third
                // writer gets pred + 1 and the fourth pred + 2.
                EXPECT_EQ(Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {q.GetIdObjektu()}),
                          Cislo(p.Rada, pred + ulozeno))
                    << i;
                break;
            case Zrusi:
                q.Cancel();
                break;
            case Selze:
                // The number was drawn inside the transaction that failed, so the rollback returns
                // it and the next successful writer receives it.
                EXPECT_FALSE(UlozNeboSelze(q)) << i;
                q.Cancel();
                break;
            }
        }
        // Two of the four writers save in each case, so the counter ends at pred + 2.
        EXPECT_EQ(Posledni(p.Rada), pred + ulozeno);
        EXPECT_EQ(CislaDokladu(p.Rada), DanaCisla(p.Rada));
    }
}

// Another session that holds the series in an open transaction keeps the
// save waiting; the save then takes the number that holder gave back, or
// the one after the number it kept. The button's question keeps its
// warning.
TEST_F(TKWQueryTridaDoklaCislovani, UlozeniCekaNaRaduDrzenouJinymSezenim)
{
    struct TPripad {
        const char* Popis;
        bool Vrati; // the holder rolls back
    };
    const TPripad pripady[] = {{"the holder gives its number back", true}, {"the holder keeps it", false}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        auto q = NovyDoklad(QStringLiteral("OBDODDPR"));
        Nastav(*q, "STRANA_PAROV_DOKLA", QStringLiteral("X"));
        Datuj(*q);
        q->FldNazevObjct->SetAsString(QStringLiteral("Faktura"));
        ASSERT_TRUE(q->GenerujCislo());
        EXPECT_TRUE(Zpravy().contains(QStringLiteral(
            "3:Bude vygenerováno číslo v rámci řady \"FV\".\r\nBez ohledu na odvolání editace, toto číslo bude "
            "definitivně \"vyčerpáno\".\r\n\r\nOpravdu jej chcete vygenerovat?")))
            << Zpravy().join(u'|').toStdString();
        // The number shown is the next one at this moment, pred + 1. The holder started below
        // draws the same one first.
        const QString ukazane = q->FldCisloObjct->AsString();
        const int pred = Posledni("FV");
        cdp_t drzitel = branch->Admin();
        // The DO block runs as one transaction: it draws a number, keeps the series for 0.3
        // seconds and then either ends, which keeps the number, or raises an exception, which
        // takes the draw back.
        const QByteArray drzeni =
            QByteArrayLiteral("DO $$ BEGIN PERFORM GENERUJ_CISLO_OBJCT('FV', 2026); PERFORM pg_sleep(0.3); ")
            + (p.Vrati ? QByteArrayLiteral("RAISE EXCEPTION 'vráceno'; ") : QByteArray()) + QByteArrayLiteral("END $$");
        // The statement blocks its caller until the block ends, so it needs a thread of its own.
        // The thread refers to local variables and has to be joined before they go out of scope.
        std::thread vlakno([&] { test::Sql(drzitel, drzeni.constData()); });
        // Waits until the holder is seen sleeping, which means that it has drawn its number
        // already. A save started sooner could reach the series first and would then have nothing
        // to wait for.
        const bool drzi = test::WaitUntil([this] {
            return Hodnota("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep' "
                           "AND query LIKE 'DO $$ BEGIN PERFORM GENERUJ_CISLO_OBJCT%'") == QLatin1String("1");
        }, 5000);
        const bool ulozeno = UlozNeboSelze(*q);
        // The join stands before the assertions: ASSERT leaves the function, and destroying a
        // thread that is still joinable would end the whole program.
        vlakno.join();
        ASSERT_TRUE(drzi);
        ASSERT_TRUE(ulozeno) << okno.Vyjimky.join(u'|').toStdString();
        const QString cislo = Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {q->GetIdObjektu()});
        EXPECT_EQ(cislo == ukazane, p.Vrati) << cislo.toStdString() << ' ' << ukazane.toStdString();
        // A holder that gives its number back leaves pred + 1 to the save, the number shown
        // before. One that keeps it pushes the save to pred + 2, so the saved number differs from
        // the shown one.
        EXPECT_EQ(Posledni("FV"), pred + (p.Vrati ? 1 : 2));
        EXPECT_EQ(cislo, Cislo("FV", Posledni("FV")));
    }
}

} // namespace
