/*
 * Tests the general list filter, which turns a set of named parameters into a condition for the
 * server and a description for the user. Parametry declares the parameters with their defaults and
 * overrides some of them; GetFiltVyraz and GetFiltPopis then read that same set. The first tests
 * compare the texts without a database. The server tests run the conditions through a real list,
 * check who may write stored filters, and read the templates and periods offered as choices.
 */
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TDruhFiltruObecny.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/DateUtils.h"

#include "common/QtPrint.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace filtr_obecny_test {

using TNastaveni = std::vector<std::pair<QString, QVariant>>;

// A fixed day passed as today, so the defaults derived from it don't move with the clock: the case
// with stored ISO dates sets no end and gets 2026-03-10.
const TDateTime Dnes = EncodeDate(2026, 3, 10);

std::unique_ptr<TKFilterParams> Parametry(const TNastaveni& nastaveni)
{
    auto params = std::make_unique<TKFilterParams>();
    // Declaring comes first because it sets the defaults; the loop then overwrites just the named
    // values, and the rest keep what was declared.
    TDruhFiltruObecny::DeklarujParametry(*params, Dnes);
    for (const auto& [jmeno, hodnota] : nastaveni)
        params->DejParam(jmeno)->SetValue(hodnota);
    return params;
}

// Joins the descriptions of several conditions; the conditions themselves are joined with "and".
const QString A = QStringLiteral("\r\n a zároveň \r\n");

TEST(TDruhFiltruObecny, ConditionsAndDescriptions)
{
    // An expected expression that is empty means no condition. An empty popis beside a non-empty
    // vyraz means the description isn't checked, not that it is empty.
    struct TPripad {
        const char* nazev;
        TNastaveni nastaveni;
        QString vyraz;
        QString popis;
    };
    const QString autor = QStringLiteral("ID_AUTOR");
    // The author counts only together with this flag: ID_AUTOR 15 alone gives neither condition
    // nor description, with the flag it gives ID_AUTOR_OBJCT = 15.
    const QString osoby = QStringLiteral("AUTORIZOVANE_OSOBY");
    // Words appear in the description but not in the condition. WORDS_KDE 1 changes the wording
    // from the name to the text of the object.
    const QString slova = QStringLiteral("WORDS_TEXT");
    // Picks the column to compare: 1 creation, 2 modification, 3 origin, 4 partial period, 5
    // accounting period. The value may also be stored as text, such as "3", and -1 counts as no
    // choice even when a start date is set.
    const QString volba = QStringLiteral("DATUM_VOLBA");
    const QString od = QStringLiteral("DATUM_OD");
    // An end of 0 leaves the range open. For modification the end 31.1.2026 becomes 23:59:59 of
    // that day, so the whole last day is included; the origin date is compared with a plain DATE.
    // With kind 5 and an end of 0 the start turns into an equality, IDI_UCOBD_OBJCT = 7.
    const QString do_ = QStringLiteral("DATUM_DO");
    // Some parameters depend on another one: a folder id without JE_VE_SLOZCE and a priority
    // without CHECK_PRIORITA have no effect. A quote inside a number series is doubled in the
    // condition, F"A becoming "F""A", but left as typed in the description. Five days of a stage
    // become "between 0 and 5", which leaves out stages already past their limit.
    const std::vector<TPripad> pripady = {
        {"nothing set", {}, QString(), QString()},
        {"author without authorised persons", {{autor, QStringLiteral("15")}}, QString(), QString()},
        {"author with authorised persons", {{autor, QStringLiteral("15")}, {osoby, true}},
         QStringLiteral("(ID_AUTOR_OBJCT = 15)"), QStringLiteral("Autorem je 15")},
        {"words alone", {{slova, QStringLiteral("faktura")}}, QString(),
         QStringLiteral("Obsahuje v názvu slovo začínající: faktura")},
        {"words in text", {{slova, QStringLiteral("faktura")}, {QStringLiteral("WORDS_KDE"), 1}}, QString(),
         QStringLiteral("Obsahuje v textu(obsahu): faktura")},
        {"words and author", {{slova, QStringLiteral("x")}, {autor, QStringLiteral("7")}, {osoby, true}},
         QStringLiteral("(ID_AUTOR_OBJCT = 7)"),
         QStringLiteral("Obsahuje v názvu slovo začínající: x") + A + QStringLiteral("Autorem je 7")},
        {"a week back from the bar", {{volba, 1}, {od, EncodeDate(2026, 3, 3)}, {do_, 0}},
         QStringLiteral("(DAT_CREATE_OBJCT >= DATE'2026-03-03')"),
         QStringLiteral("Datum záznamu do databáze je větší nebo rovno 3.3.2026")},
        {"modification between two days", {{volba, 2}, {od, EncodeDate(2026, 1, 1)}, {do_, EncodeDate(2026, 1, 31)}},
         QStringLiteral("(DAT_MODIF_OBJCT >= DATE'2026-01-01') and (DAT_MODIF_OBJCT <= TIMESTAMP'2026-01-31 23:59:59')"),
         QStringLiteral("Datum poslední modifikace je větší nebo rovno 1.1.2026") + A
             + QStringLiteral("Datum poslední modifikace je menší nebo rovno 31.1.2026")},
        {"stored ISO dates", {{volba, QStringLiteral("3")}, {od, QStringLiteral("2026-02-01")}},
         QStringLiteral("(DAT_VZNIK_OBJCT >= DATE'2026-02-01') and (DAT_VZNIK_OBJCT <= DATE'2026-03-10')"), QString()},
        {"partial periods", {{volba, 4}, {od, 3}, {do_, 5}},
         QStringLiteral("(DUCOB_OBJCT >= 3) and (DUCOB_OBJCT <= 5)"), QString()},
        {"accounting period", {{volba, 5}, {od, 7}, {do_, 0}}, QStringLiteral("(IDI_UCOBD_OBJCT = 7)"), QString()},
        {"a kind the bar wrote as none", {{volba, -1}, {od, EncodeDate(2026, 3, 3)}}, QString(), QString()},
        {"number series quoted", {{QStringLiteral("CIS_RADA"), QStringLiteral("F\"A")}},
         QStringLiteral("CIS_RADA_OBJCT = \"F\"\"A\""), QStringLiteral("Číselná řada je \"F\"A\"")},
        {"own objects and awaited answers", {{QStringLiteral("ID_VLASTNIK_CHECKED"), true},
                                             {QStringLiteral("ID_VAAVI_CHECKED"), true}},
         QStringLiteral("Exists(SELECT * from TVAZBY, TVAAVI where ID_VAZBY = ID_VAAVI and ID_AUTOR_VAZBY = "
                        "Dej_Id_Uziv() and ID_A_VAZBY = ID_OBJCT and (FEED_BACK_VAAVI between 1 and 7) and not "
                        "ZPRACOVANO_VAAVI) and ID_OWNUSR_OBJCT = Dej_Id_Uziv()"),
         QStringLiteral("Čekám odezvu") + A + QStringLiteral("Jsou vybrány pouze vlastní objekty")},
        {"folder undecided", {{QStringLiteral("ID_SLOZKY"), QStringLiteral("12")}}, QString(), QString()},
        {"priority only from", {{QStringLiteral("CHECK_PRIORITA"), true}, {QStringLiteral("PRIORITA_OD"), QStringLiteral("2")}},
         QStringLiteral("PRIORITA_ZODPOVED_OBJCT >= \"2\""), QStringLiteral("Priorita od 2")},
        {"priority without its check box", {{QStringLiteral("PRIORITA_OD"), QStringLiteral("2")}}, QString(), QString()},
        {"days of a stage", {{QStringLiteral("POCET_DNI_ETAPY"), QStringLiteral("5")}},
         QStringLiteral("ID_STAGE_OBJCT <> null and ID_STAGE_OBJCT < EtpScen_Vyrizeno() and (select "
                        "timestamp2date(DT_LIMIT_END_VAZBY) - Current_date from TVAZBY index IDX_ID_VAZBY where "
                        "ID_VAZBY = ID_VAZBY_STG_OBJCT) between 0 and 5"),
         QStringLiteral("Do konce aktuální etapy zbývá 5 dní")},
    };
    const auto& druh = TDruhFiltruObecny::Druh();
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        auto params = Parametry(c.nastaveni);
        // Collects messages about values the filter refuses. It is checked in each case, so a
        // valid value that was silently dropped with a message would show up.
        QStringList chyby;
        EXPECT_EQ(druh.GetFiltVyraz(*params, QStringLiteral("OBDM"), &chyby), c.vyraz);
        if (!c.popis.isEmpty() || c.vyraz.isEmpty()) {
            // No session is passed, so the description can show just the id, as in "Autorem je
            // 15".
            EXPECT_EQ(druh.GetFiltPopis(*params, QStringLiteral("OBDM"), nullptr), c.popis);
        }
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join('|').toStdString();
    }
}

TEST(TDruhFiltruObecny, WordsAloneAreNoEmptyFilter)
{
    EXPECT_TRUE(TDruhFiltruObecny::GetIsFilterEmpty(*Parametry({}), QStringLiteral("OB"), nullptr));
    // Words give no condition, as the table above shows, so an empty expression isn't enough to
    // call the filter empty. An author without the authorised persons flag, on the other hand,
    // leaves it empty.
    EXPECT_FALSE(TDruhFiltruObecny::GetIsFilterEmpty(*Parametry({{QStringLiteral("WORDS_TEXT"), QStringLiteral("a")}}),
                                       QStringLiteral("OB"), nullptr));
    EXPECT_TRUE(TDruhFiltruObecny::GetIsFilterEmpty(*Parametry({{QStringLiteral("ID_AUTOR"), QStringLiteral("3")}}),
                                      QStringLiteral("OB"), nullptr));
}

TEST(TDruhFiltruObecny, BadStoredValuesAreToldAndTheRestIsTaken)
{
    // Three values don't fit their parameter: a number of days written as a word, a template id
    // with more than a number in it, and a priority containing quotes. CHECK_PRIORITA must be set,
    // otherwise the priority would be ignored without a message.
    auto params = Parametry({{QStringLiteral("POCET_DNI_ETAPY"), QStringLiteral("pět")},
                             {QStringLiteral("ID_SABLO"), QStringLiteral("1 or 1=1")},
                             {QStringLiteral("LANG_LANGS"), QStringLiteral("ENG")},
                             {QStringLiteral("CHECK_PRIORITA"), true},
                             {QStringLiteral("PRIORITA_DO"), QStringLiteral("3\" or \"")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruObecny::Druh().GetFiltVyraz(*params, QStringLiteral("OB"), &chyby),
              QStringLiteral("LANG_LANGS_OBJCT = \"ENG\""));
    // Fatal because the next line reads the first element. The refused values add one message
    // apiece and drop out of the condition, while the valid language remains.
    ASSERT_EQ(chyby.size(), 3) << chyby.join('|').toStdString();
    EXPECT_EQ(chyby[0], TDruhFiltruObecny::ChybaPoctuDni());
}

TEST(TDruhFiltruObecny, DateKindsOfAClass)
{
    const auto hodnoty = [](const char* kod) {
        std::vector<int> h;
        for (const TDruhDatumu& d : TDruhFiltruObecny::DruhyDatumu(QString::fromLatin1(kod)))
            h.push_back(d.Hodnota);
        return h;
    };
    // Class codes decide which kinds are offered: document classes add the two period kinds 4 and
    // 5, OBPCUP also gets 6, and the lower-case code gives the same list as the upper-case one.
    EXPECT_EQ(hodnoty("OBDMSM"), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(hodnoty("OBSUOS"), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(hodnoty("obsu"), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(hodnoty("OBPCUP"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Index 3 is also the kind with value 3, since the values run from 0 without a gap.
    EXPECT_EQ(TDruhFiltruObecny::DruhyDatumu(QStringLiteral("OBSU"))[3].Text,
              QStringLiteral("Reálného vzniku objektu (datum)"));
}

TEST(TDruhFiltruObecny, FolderChoiceOffersDataBoxAndTheClassFolders)
{
    EXPECT_EQ(TDruhFiltruObecny::VyrazVolbySlozky(QStringLiteral("OBSLPS")),
              QStringLiteral("(TRIDA_OBJCT .= \"OBSLPS\") AND NOT EXISTS (SELECT * FROM TSLVYH WHERE ID_SLVYH = ID_OBJCT)"));
    // The choice for OBSLDS also takes in the folders of OBSLPS, but not the other way round. Both
    // leave out objects that have a row in TSLVYH.
    EXPECT_EQ(TDruhFiltruObecny::VyrazVolbySlozky(QStringLiteral("OBSLDS")),
              QStringLiteral("(TRIDA_OBJCT .= \"OBSLPS\" OR TRIDA_OBJCT .= \"OBSLDS\") AND NOT EXISTS (SELECT * FROM "
                             "TSLVYH WHERE ID_SLVYH = ID_OBJCT)"));
}

// ---- the conditions as a list's general filter on the server

class FiltrObecnyServerTest : public KWQueryTridaFixture {
protected:
    void PripravVetev() override { interaction->SetDefaultMessageAnswer(mrOk); }
    // The fixture requires this override, but the tests here open no dialog.
    TKBaseDialog* NovyDialog() override { return nullptr; }

    // Takes the settings along the whole path: parameters, condition and description, full-text
    // filter, open list. Returns the names of the rows the server selected.
    QStringList Nazvy(const QString& kod, const TNastaveni& nastaveni)
    {
        auto params = Parametry(nastaveni);
        const auto& druh = TDruhFiltruObecny::Druh();
        // The list gets a pointer to this filter, so it is declared first and outlives the list.
        TKFilterFullText filtr;
        filtr.SetVyraz(druh.GetFiltVyraz(*params, kod, nullptr, session));
        filtr.SetPopis(druh.GetFiltPopis(*params, kod, session));
        TKWQuerySezDO seznam;
        seznam.SetName(QStringLiteral("Seznam"));
        seznam.SetConnection(session);
        seznam.SetKodTridy(kod);
        seznam.SetFilterFullText(&filtr);
        seznam.Open();
        QStringList nazvy;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        // Sorted so that the comparison doesn't depend on the order in which the list returns its
        // rows.
        nazvy.sort();
        return nazvy;
    }
};

TEST_F(FiltrObecnyServerTest, ConditionsSelectTheirRows)
{
    const QString kod = QStringLiteral("OBDMSMCN");
    const QString stara = NovyObjekt(kod, QStringLiteral("Stará"));
    const QString nova = NovyObjekt(kod, QStringLiteral("Nová"));
    const QString slozka = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Složka"));
    // Gives the two documents opposite properties so that the filters below can tell them apart:
    // this one is created in 2020, has a number series, a language and priority 1.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_CREATE_OBJCT = TIMESTAMP '2020-01-01 10:00:00', CIS_RADA_OBJCT = 'SM', "
                      "LANG_LANGS_OBJCT = 'ENG', PRIORITA_ZODPOVED_OBJCT = 1 WHERE ID_OBJCT = %1")
           .arg(stara));
    // Priority 4 sets this document apart from the first, and without an owner it drops out of the
    // filter for own objects.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRIORITA_ZODPOVED_OBJCT = 4, ID_OWNUSR_OBJCT = NULL WHERE ID_OBJCT = %1").arg(nova));
    // Links the first document as side A to the folder as side B; the second one stays outside the
    // folder.
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                      "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), Dej_typ_vazby_obsahu('OBSLPS'), %1, %2, "
                      "'OBDMSMCN', 'OBSLPS')")
           .arg(stara, slozka));
    const QString volba = QStringLiteral("DATUM_VOLBA");
    const QString od = QStringLiteral("DATUM_OD");
    const QString do_ = QStringLiteral("DATUM_DO");
    const QString ve = QStringLiteral("JE_VE_SLOZCE");
    // The folder state is stored as a quint8: 1 means in the folder, 0 not in it, and an unset
    // value is undecided, so it adds no condition.
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QStringList jenStara{QStringLiteral("Stará")};
    const QStringList jenNova{QStringLiteral("Nová")};
    // The row was created at 10:00 on the last day of the range. It is found only because the end
    // reaches to 23:59:59; a limit at midnight would lose it.
    EXPECT_EQ(Nazvy(kod, {{volba, 1}, {od, EncodeDate(2019, 12, 1)}, {do_, EncodeDate(2020, 1, 1)}}), jenStara);
    EXPECT_EQ(Nazvy(kod, {{volba, 1}, {od, EncodeDate(2021, 1, 1)}, {do_, 0}}), jenNova);
    EXPECT_EQ(Nazvy(kod, {{QStringLiteral("CIS_RADA"), QStringLiteral("SM")}}), jenStara);
    EXPECT_EQ(Nazvy(kod, {{QStringLiteral("LANG_LANGS"), QStringLiteral("ENG")}}), jenStara);
    EXPECT_EQ(Nazvy(kod, {{QStringLiteral("ID_VLASTNIK_CHECKED"), true}}), jenStara);
    // A lower bound of 3 lets priority 4 through and stops priority 1.
    EXPECT_EQ(Nazvy(kod, {{QStringLiteral("CHECK_PRIORITA"), true}, {QStringLiteral("PRIORITA_OD"), QStringLiteral("3")}}),
              jenNova);
    EXPECT_EQ(Nazvy(kod, {{ve, stav(1)}, {QStringLiteral("ID_SLOZKY"), slozka}}), jenStara);
    EXPECT_EQ(Nazvy(kod, {{ve, stav(0)}, {QStringLiteral("ID_SLOZKY"), slozka}}), jenNova);
    // No row meets this condition or the next one. The two calls show that their nested selects
    // run on the server and don't let unrelated rows through.
    EXPECT_EQ(Nazvy(kod, {{QStringLiteral("ID_VAAVI_CHECKED"), true}}), QStringList());
    EXPECT_EQ(Nazvy(kod, {{QStringLiteral("POCET_DNI_ETAPY"), QStringLiteral("3")}}), QStringList());
    auto params = Parametry({{ve, stav(1)}, {QStringLiteral("ID_SLOZKY"), slozka}});
    // With a session the description names the folder instead of showing its id.
    EXPECT_EQ(TDruhFiltruObecny::Druh().GetFiltPopis(*params, kod, session), QStringLiteral("JE ve složce Složka"));
}

TEST_F(FiltrObecnyServerTest, AClassThatIsNoDataClassRaises)
{
    auto params = Parametry({});
    // The parameters are at their defaults, so the exception comes from the class code, which is
    // looked up once a session is given.
    EXPECT_ANY_THROW(TDruhFiltruObecny::Druh().GetFiltVyraz(*params, QStringLiteral("XXNE"), nullptr, session));
}

// Stored filters run in every user's lists: only developers write them.
TEST_F(FiltrObecnyServerTest, OnlyDevelopersWriteStoredFilters)
{
    Pg(QStringLiteral("INSERT INTO TDEFTF (TRIDA_DEFTF, NAZEV_DEFTF, DEFINICE_DEFTF) VALUES ('OBSU', 'Vzor', '')"));
    qint64 id = 0;
    auto uzivatel = PrihlasNovehoUzivatele(QStringLiteral("filtry"), &id);
    ASSERT_TRUE(uzivatel);
    TKSQLConnection* obycejny = uzivatel->Session.get();
    // Reading stays open to an ordinary user, since the stored filters run in that user's lists.
    EXPECT_EQ(obycejny->DejSQLInt(QStringLiteral("SET :RESULT = (SELECT count(*) FROM TDEFTF)")), 1);
    const QStringList zapisy = {
        QStringLiteral("INSERT INTO TDEFTF (TRIDA_DEFTF, NAZEV_DEFTF, DEFINICE_DEFTF) VALUES (\"OB\", \"Můj\", \"\")"),
        QStringLiteral("UPDATE TDEFTF SET DEFINICE_DEFTF = \"( ( ID_OBJCT > 0 ) ) \""),
        QStringLiteral("DELETE FROM TDEFTF"),
    };
    for (const QString& zapis : zapisy) {
        SCOPED_TRACE(zapis.toStdString());
        // The exception is swallowed because the test doesn't care how a write is refused, by an
        // error or by doing nothing. What counts is the state of the table afterwards.
        try {
            obycejny->ProvedSQL(zapis);
        } catch (const std::exception&) {
        }
        // One query covers the three writes: "1:" means one row with an empty definition. An
        // insert would change the count, an update would add text after the colon, and a delete
        // would give NULL, because string_agg has no rows to join.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) || ':' || string_agg(DEFINICE_DEFTF, '') FROM TDEFTF")),
                  QStringLiteral("1:"));
    }
    // The flag is set while the user's connection is open, and the same insert then succeeds on it
    // without a new login.
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = %1").arg(id));
    obycejny->ProvedSQL(zapisy[0]);
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDEFTF")), QStringLiteral("2"));
}

// ---- the choices the general filter's frame offers

class FiltrObecnyVolbyTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        // The base class goes first because it prepares the Admin connection used on the next
        // line.
        MasterSessionFixture::SetUpTestSuite();
        // A template shares its id with an object, whose class decides where it is offered. The
        // order numbers run against the ids, 97002 before 97001, so sorting by id would be
        // noticed.
        test::PgPrikazy(Admin, QStringLiteral(
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (97001, 'OBSUOR', 'B'), "
            "(97002, 'OBSUOR', 'A'), (97003, 'OBSUOS', 'C'); "
            "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO, PORADI_SABLO) VALUES (97001, 'Šablona druhá', 2), "
            "(97002, 'Šablona první', 1), (97003, 'Šablona osoby', 1)"));
    }
};

TEST_F(FiltrObecnyVolbyTest, TemplatesAndPeriodsOfTheChoices)
{
    // The class code enters the query as the parameter :<KodTridy and isn't pasted into the text.
    EXPECT_EQ(TDruhFiltruObecny::DotazSablon(QStringLiteral("OBSUOR")).Sql,
              QStringLiteral("SELECT USER\r\n  ID_SABLO, NAZEV_SABLO \r\nfrom \r\n  TSABLO, TOBJCT \r\nwhere \r\n"
                             "  TRIDA_OBJCT=:<KodTridy and ID_OBJCT=ID_SABLO ORDER BY PORADI_SABLO"));
    EXPECT_EQ(TDruhFiltruObecny::DotazCastecnychObdobi().Sql,
              QStringLiteral("SELECT IDI_DUCOB, NAZEV_DUCOB FROM TDUCOB ORDER BY DT_START_DUCOB"));
    EXPECT_EQ(TDruhFiltruObecny::DotazUcetnichObdobi().Sql,
              QStringLiteral("SELECT IDI_UCOBD, NAZEV_UCOBD FROM TUCOBD ORDER BY DT_START_UCOBD"));
    // The argument chooses which end of the period is returned: false the start, true the end. The
    // condition on the operating date is the same in both.
    EXPECT_EQ(TDruhFiltruObecny::DotazUcetnihoObdobiDne(false).Sql,
              QStringLiteral("SET :Result = (SELECT DT_START_UCOBD FROM TUCOBD WHERE Curr_Lumra_Date() BETWEEN "
                             "DT_START_UCOBD AND DT_END_UCOBD)"));
    EXPECT_EQ(TDruhFiltruObecny::DotazUcetnihoObdobiDne(true).Sql,
              QStringLiteral("SET :Result = (SELECT DT_END_UCOBD FROM TUCOBD WHERE Curr_Lumra_Date() BETWEEN "
                             "DT_START_UCOBD AND DT_END_UCOBD)"));
    // The third code contains quotes and an extra condition. Bound as a parameter it remains one
    // plain value, matches no class and yields an empty list.
    const struct {
        const char* Trida;
        std::vector<TKKodNazev> Sablony;
    } pripady[] = {
        {"OBSUOR", {{"97002", "Šablona první"}, {"97001", "Šablona druhá"}}},
        {"OBSUOS", {{"97003", "Šablona osoby"}}},
        {"OBSUOR' or '1'='1", {}},
    };
    for (const auto& p : pripady) {
        std::vector<TKKodNazev> sablony;
        for (const TKKodNazev& s : NactiKodyANazvy(*session, TDruhFiltruObecny::DotazSablon(QString::fromUtf8(p.Trida))))
            if (s.Kod.startsWith(QLatin1String("970")))
                sablony.push_back(s);
        EXPECT_EQ(sablony, p.Sablony) << p.Trida;
    }
    const std::vector<TKKodNazev> obdobi = NactiKodyANazvy(*session, TDruhFiltruObecny::DotazUcetnichObdobi());
    // The master's periods run from 2026 to today's year, at least to 2027.
    const int posledni = std::max(2027, QDate::currentDate().year());
    std::vector<TKKodNazev> ocekavana;
    for (int rok = 2026; rok <= posledni; ++rok)
        ocekavana.push_back({QString::number(rok), QStringLiteral("Účetní období %1").arg(rok)});
    EXPECT_EQ(obdobi, ocekavana);
    const std::vector<TKKodNazev> castecna = NactiKodyANazvy(*session, TDruhFiltruObecny::DotazCastecnychObdobi());
    // Twelve partial periods belong to each accounting period. The check is fatal because front()
    // and back() need a list that isn't empty.
    ASSERT_EQ(castecna.size(), 12 * ocekavana.size());
    EXPECT_EQ(castecna.front().Kod, QStringLiteral("202601"));
    // The codes are made of year and month, so the list runs from 202601 to month 12 of the last
    // year, for example 202712.
    EXPECT_EQ(castecna.back().Kod, QString::number(posledni) + QStringLiteral("12"));
}

// The accounting period of the operating date, none outside the periods.
TEST_F(FiltrObecnyVolbyTest, TheAccountingPeriodOfTheOperatingDate)
{
    // The last day of December 2026 still belongs to 2026, as BETWEEN includes both limits.
    const struct {
        QDate Datum;
        TDateTime Od;
        TDateTime Do;
    } pripady[] = {
        {QDate(2027, 5, 5), EncodeDate(2027, 1, 1), EncodeDate(2027, 12, 31)},
        {QDate(2026, 12, 31), EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)},
        {QDate(2031, 1, 1), 0, 0},
    };
    for (const auto& p : pripady) {
        // Sets the operating date in the session, from which the period queries take it instead of
        // the computer's clock, so the expected results can be fixed dates.
        session->ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"), {SQLArgDate(QStringLiteral("Datum"), p.Datum)});
        // The pair holds the first and the last day of the period; both are 0 when no period
        // contains the date.
        const auto [od, doDne] = TDruhFiltruObecny::UcetniObdobiDne(*session);
        EXPECT_EQ(od, p.Od) << p.Datum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(doDne, p.Do) << p.Datum.toString(Qt::ISODate).toStdString();
    }
}

} // namespace filtr_obecny_test
