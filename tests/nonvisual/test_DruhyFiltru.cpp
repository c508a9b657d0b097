/*
 * Checks how filter kinds turn stored or typed parameter values into an SQL condition, a Czech
 * description and a column list. A case declares a kind's parameters at their start values, lays a
 * few settings over them and compares the three results. Without a session the texts show raw ids
 * and keys; the server group instead creates rows, runs the condition as a list's filter and
 * compares the names that come back. Further tests cover the registry, which picks a kind by class
 * code, and the parameter holder, which backs values up and notifies listeners. The registry is
 * shared by the whole process, so tests that fill it clear it before and after.
 */
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/filters/TDruhFiltruDoklady.h"
#include "nonvisual/filters/TDruhFiltruDokum.h"
#include "nonvisual/filters/TDruhFiltruKomun.h"
#include "nonvisual/filters/TDruhFiltruKontakt.h"
#include "nonvisual/filters/TDruhFiltruObjednavky.h"
#include "nonvisual/filters/TDruhFiltruObjekt.h"
#include "nonvisual/filters/TDruhFiltruPredmety.h"
#include "nonvisual/filters/TDruhFiltruProcesy.h"
#include "nonvisual/filters/TDruhFiltruProdukty.h"
#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/filters/TDruhFiltruSlozky.h"
#include "nonvisual/filters/TDruhFiltruSmlouvy.h"
#include "nonvisual/filters/TDruhFiltruUzivatele.h"
#include "nonvisual/filters/TDruhFiltruZpravy.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/FormatUtils.h"
#include "platform/data/TBasicAction.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace {

using TNastaveni = std::vector<std::pair<QString, QVariant>>;

// The kind's parameters at their start values, then the settings.
std::unique_ptr<TKFilterParams> Parametry(const TDruhFiltru& druh, const TNastaveni& nastaveni)
{
    // The kind has to declare its parameters first, because the loop below finds them by name and
    // uses the result without a check. DejParam gives null for a name the kind does not declare,
    // so a setting in a case must name a parameter of that very kind. A fresh holder is made per
    // call, so no value leaks from one case into the next.
    auto params = std::make_unique<TKFilterParams>();
    druh.DeklarujParametry(*params);
    // Settings go in by order, so a name listed twice ends with its last value. The test of user
    // conditions relies on it when it gives LIMIT_EMAIL_SEND first as 1 and then as 0 and expects
    // the result for 0.
    for (const auto& [jmeno, hodnota] : nastaveni)
        params->DejParam(jmeno)->SetValue(hodnota);
    return params;
}

// One row of a table: the class code of the list, the settings that differ from the kind's start
// values, and the three texts expected for them. Members are filled by position in the braces, so
// a new member belongs at the end or all tables have to change with it.
struct TPripad {
    // Goes into the failure trace and nothing else. It is what tells the rows of a long table
    // apart when a comparison fails, so keep it distinct within a table.
    const char* nazev;
    // The same settings can give different results for different codes: several kinds serve a
    // whole branch of classes and drop the parts that do not belong to the class asked for.
    QString kodTridy;
    // The variant's type is part of the test. The same parameter may arrive as a bool, an int, a
    // quint8 state or a string, and the tables mix these on purpose to show that the kind converts
    // them alike, such as 2 and "2" for the direction of post.
    TNastaveni nastaveni;
    // An empty text means no restriction at all, which differs from "false" or "(false)", the
    // conditions that let no row through.
    QString vyraz;
    // Written as it comes without a session: where a name would need the database, the id or key
    // stands in its place, for example partner "1234".
    QString popis;
    // Starts with NAZEV_OBJCT, the list handed in, followed by the columns the kind adds. Its
    // order is the kind's own and need not match the order of the conditions.
    QString pole;
};

// Runs each row of a table against one kind. No session is passed, so the kind has to manage
// without lookups. Since the list of errors must stay empty, a table can hold only values the kind
// accepts or drops silently; values that are told to the user need a test of their own that reads
// the list.
void OverPripady(const TDruhFiltru& druh, const std::vector<TPripad>& pripady)
{
    // A failed expectation does not stop the loop, so one run reports every broken row of the
    // table.
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The three getters work on the same holder one after another. They take it as a const
        // reference or dereferenced pointer with no reset between them, so the condition, the
        // description and the columns are shown to agree on one state.
        auto params = Parametry(druh, c.nastaveni);
        QStringList chyby;
        // Only this getter is given the error list. The description has to skip an unusable value
        // on its own, which the tests with bad values check separately.
        EXPECT_EQ(druh.GetFiltVyraz(*params, c.kodTridy, &chyby), c.vyraz);
        EXPECT_EQ(druh.GetFiltPopis(*params, c.kodTridy), c.popis);
        // The base list goes in as an argument and comes back with the kind's columns appended
        // after ", ". When nothing applies, it comes back as it was, which is why most untouched
        // rows expect plain Nazev.
        EXPECT_EQ(druh.GetFiltPole(*params, QStringLiteral("NAZEV_OBJCT"), c.kodTridy), c.pole);
        // The messages are joined into the failure output, so a refused value names itself instead
        // of showing up only as a wrong condition.
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('|')).toStdString();
    }
}

// The text that joins two fragments of a description, "and at the same time" between line breaks.
// Other kinds join with a one-line form or with other words; their tests define a local text for
// it, so do not replace those by this one.
const QString A = QStringLiteral("\r\n a zároveň \r\n");
// The column list handed to GetFiltPole, and so also the expected result wherever a kind needs no
// further column.
const QString Nazev = QStringLiteral("NAZEV_OBJCT");

// Showing everything is no restriction, so the condition is empty; showing nothing must give
// "(false)", because an empty condition would bring the whole list back. Anything between gives
// one "or" chain in parentheses, which keeps it whole when other conditions are joined to it with
// "and".
TEST(TDruhFiltruObjekt, ShownKindsGiveAnAlternativeInParentheses)
{
    // Switches off every kind that DruhyObjektu() lists, taking the parameter names from there. A
    // kind added to that list is then covered here without a change; a hand-written list would
    // leave the new kind shown and the expected "(false)" would no longer come.
    const auto nic = [] {
        TNastaveni n;
        for (const auto& druh : TDruhFiltruObjekt::DruhyObjektu())
            n.emplace_back(druh.Parametr(), false);
        return n;
    }();
    // Positions 0 and 1 are contacts (OBSU) and communications (OBKO), as the expected text of
    // that row shows. Changing the order of DruhyObjektu() would therefore break this row, as well
    // as the order of the chains below.
    TNastaveni kontaktyAKomunikace = nic;
    kontaktyAKomunikace[0].second = true;
    kontaktyAKomunikace[1].second = true;
    // The operator ".=" compares beginnings, so "OBSU" also takes the subclasses of contacts. With
    // nine kinds, leaving out folders gives a chain of eight. In the row with stored strings
    // "false" hides OBSU and "True" keeps OBKO, so the chain starts with OBKO and again has eight
    // members: text has to be read as a truth value, not as "not empty".
    OverPripady(TDruhFiltruObjekt::Druh(),
                {
                    {"all shown", QStringLiteral("OB"), {}, QString(), QString(), Nazev},
                    {"nothing shown", QStringLiteral("OB"), nic, QStringLiteral("(false)"),
                     QStringLiteral("nic nezobrazovat"), Nazev},
                    {"contacts and communications", QStringLiteral("OBSU"), kontaktyAKomunikace,
                     QStringLiteral("(TRIDA_OBJCT .= \"OBSU\" or TRIDA_OBJCT .= \"OBKO\")"),
                     QStringLiteral("zobrazit jen Kontakty nebo Komunikace"), Nazev},
                    {"all but folders", QStringLiteral("OB"), {{QStringLiteral("UKAZ_OBSL"), false}},
                     QStringLiteral("(TRIDA_OBJCT .= \"OBSU\" or TRIDA_OBJCT .= \"OBKO\" or TRIDA_OBJCT .= \"OBDO\" or "
                                    "TRIDA_OBJCT .= \"OBDM\" or TRIDA_OBJCT .= \"OBPC\" or TRIDA_OBJCT .= \"OBPR\" or "
                                    "TRIDA_OBJCT .= \"OBPD\" or TRIDA_OBJCT .= \"OBSM\")"),
                     QStringLiteral("zobrazit jen Kontakty nebo Komunikace nebo Doklady nebo Dokumenty nebo Procesy nebo "
                                    "Předměty nebo Produkty nebo SM-komponenty"),
                     Nazev},
                    // A stored request brings strings.
                    {"stored strings", QStringLiteral("OB"),
                     {{QStringLiteral("UKAZ_OBSU"), QStringLiteral("false")},
                      {QStringLiteral("UKAZ_OBKO"), QStringLiteral("True")}},
                     QStringLiteral("(TRIDA_OBJCT .= \"OBKO\" or TRIDA_OBJCT .= \"OBDO\" or TRIDA_OBJCT .= \"OBDM\" or "
                                    "TRIDA_OBJCT .= \"OBPC\" or TRIDA_OBJCT .= \"OBPR\" or TRIDA_OBJCT .= \"OBPD\" or "
                                    "TRIDA_OBJCT .= \"OBSL\" or TRIDA_OBJCT .= \"OBSM\")"),
                     QStringLiteral("zobrazit jen Komunikace nebo Doklady nebo Dokumenty nebo Procesy nebo Předměty nebo "
                                    "Produkty nebo Složky nebo SM-komponenty"),
                     Nazev},
                });
}

// The document kind has the values 0 for internal, 1 for external and 2 for not determined, where
// 2 is the same as an untouched parameter. Extension and reference number each add their column,
// while the document kind restricts the list without asking for one.
TEST(TDruhFiltruDokum, KindExtensionAndReferenceNumber)
{
    const QString druh = QStringLiteral("DRUH_DOKUM");
    const QString ext = QStringLiteral("FILE_EXT");
    const QString cislo = QStringLiteral("VASE_CISLO");
    // "RTF" is compared for equality, but "htm" by its beginning, so that it also finds "html";
    // the description changes from "je" to "začíná" with it. A number A"b'c shows the quoting: the
    // SQL text stands in double quotes, so the inner double quote is written twice and the
    // apostrophe stays single. The description shows the value as it was typed.
    OverPripady(TDruhFiltruDokum::Druh(),
                {
                    {"untouched", QStringLiteral("OBDM"), {}, QString(), QString(), Nazev},
                    {"external", QStringLiteral("OBDM"), {{druh, 1}}, QStringLiteral("DRUH_DOKUM = 1"),
                     QStringLiteral("Druhem dokumentu je \"Externí dokument\""), Nazev},
                    {"internal with RTF", QStringLiteral("OBDM"), {{druh, 0}, {ext, QStringLiteral("RTF")}},
                     QStringLiteral("DRUH_DOKUM = 0 and FILE_EXT_DOKUM = \"RTF\""),
                     QStringLiteral("Druhem dokumentu je \"Interní dokument\"") + A
                         + QStringLiteral("Přípona dokumentu je   \"RTF\""),
                     QStringLiteral("NAZEV_OBJCT, FILE_EXT_DOKUM")},
                    {"htm begins", QStringLiteral("OBDMPO"), {{ext, QStringLiteral("htm")}},
                     QStringLiteral("FILE_EXT_DOKUM .= \"htm\""), QStringLiteral("Přípona dokumentu začíná   \"htm\""),
                     QStringLiteral("NAZEV_OBJCT, FILE_EXT_DOKUM")},
                    {"not determined again", QStringLiteral("OBDM"), {{druh, 2}}, QString(), QString(), Nazev},
                    {"quotes doubled", QStringLiteral("OBDM"), {{cislo, QStringLiteral("A\"b'c")}},
                     QStringLiteral("VASE_CISLO_DOKUM = \"A\"\"b'c\""),
                     QStringLiteral("Vaše číslo dokumentu je  \"A\"b'c\""), QStringLiteral("NAZEV_OBJCT, VASE_CISLO_DOKUM")},
                });
}

// DRUH_DOKUM goes into the SQL as a bare number without quotes, so text in it would become part of
// the condition. Here "1 or 1=1" has to be left out as a whole, not cut to its leading 1.
TEST(TDruhFiltruDokum, AStoredKindThatIsNoNumberAddsNothingAndIsTold)
{
    // The second setting is valid on purpose. It shows that one refused value does not take the
    // rest of the filter with it and leaves no stray "and" behind.
    auto params = Parametry(TDruhFiltruDokum::Druh(), {{QStringLiteral("DRUH_DOKUM"), QStringLiteral("1 or 1=1")},
                                                      {QStringLiteral("VASE_CISLO"), QStringLiteral("X")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruDokum::Druh().GetFiltVyraz(*params, QStringLiteral("OBDM"), &chyby),
              QStringLiteral("VASE_CISLO_DOKUM = \"X\""));
    // The whole list is compared, so exactly one message may come, and it has to name the
    // parameter and quote the value that was refused.
    EXPECT_EQ(chyby, QStringList{QStringLiteral("Parametr DRUH_DOKUM filtru má neplatnou hodnotu \"1 or 1=1\".")});
}

// Contracts share one kind across their subclasses. The partner, the states and the number apply
// on each contract class used here, while the choices for payment orders and call-offs belong to
// one class each.
TEST(TDruhFiltruSmlouvy, PartnerStatesAndSubclassChoices)
{
    // The window before the end of a contract, both bounds included. With an end on 30 April and 5
    // days of notice it lasts from 25 April to 30 April; a contract past its end no longer belongs
    // to it. The end is a moment, so it is cut to a date before it is compared with today's date.
    const QString predUkoncenim =
        QStringLiteral("(Curr_Lumra_Date() >= (TimeStamp2Date(DAT_END_SMLOU) - POC_DNI_UPOZOR_SMLOU)) and "
                       "(Curr_Lumra_Date() <= TimeStamp2Date(DAT_END_SMLOU) )");
    // A choice for payment orders. It takes effect for the code OBDMSMPL itself: the row with
    // OBDMSMPLXX gives the same value and expects nothing, so the class is compared whole and not
    // by its beginning.
    const QString pl = QStringLiteral("ODESLAN_PLAPR");
    // A choice for call-offs. On class OBDMSM it adds no condition and no description, yet its
    // column is still listed, because the column list looks at the changed parameter and not at
    // the class.
    const QString od = QStringLiteral("ZPRACOVANA_ODVOL");
    // A state of 1 or 0 chooses between a condition and its opposite, and an unchanged state adds
    // nothing. The shape depends on the column: START_SMLOU is a moment and is compared with null,
    // UKONCENA_SMLOU is a flag and is used bare or as "(not ...)". PRED_UKONCENIM is a plain
    // switch instead: false means no restriction, not "contracts that are far from their end".
    OverPripady(TDruhFiltruSmlouvy::Druh(),
                {
                    {"untouched", QStringLiteral("OBDMSM"), {}, QString(), QString(), Nazev},
                    {"near the end", QStringLiteral("OBDMSM"), {{QStringLiteral("PRED_UKONCENIM"), true}},
                     predUkoncenim, QStringLiteral("Smlouvy před ukončením"), Nazev},
                    {"unticked again", QStringLiteral("OBDMSM"), {{QStringLiteral("PRED_UKONCENIM"), false}},
                     QString(), QString(), Nazev},
                    {"partner and started", QStringLiteral("OBDMSMCN"),
                     {{QStringLiteral("SMLUVNI_PARTNER"), QStringLiteral("1234")},
                      {QStringLiteral("START_SMLOU"), QVariant::fromValue<quint8>(1)}},
                     QStringLiteral("ID_SML_PARTNER_SMLOU = 1234 and START_SMLOU <> null"),
                     QStringLiteral("Smluvním partnerem je \"1234\"") + A + QStringLiteral("Smlouvy vstoupily v platnost"),
                     Nazev},
                    {"not ended, number", QStringLiteral("OBDMSM"),
                     {{QStringLiteral("UKONCENA_SMLOU"), QVariant::fromValue<quint8>(0)},
                      {QStringLiteral("VASE_CISLO"), QStringLiteral("S'1\"")}},
                     QStringLiteral("(not UKONCENA_SMLOU) and VASE_CISLO_DOKUM=\"S'1\"\"\""),
                     QStringLiteral("Smlouvy nebyly definitivně ukončeny") + A + QStringLiteral("Vaše číslo smlouvy je S'1\""),
                     QStringLiteral("NAZEV_OBJCT, VASE_CISLO_DOKUM")},
                    {"payment order sent", QStringLiteral("OBDMSMPL"), {{pl, QVariant::fromValue<quint8>(1)}},
                     QStringLiteral("ODESLAN_PLAPR"), QStringLiteral("Platební příkaz byl odeslán"), Nazev},
                    {"longer code has no payment choice", QStringLiteral("OBDMSMPLXX"),
                     {{pl, QVariant::fromValue<quint8>(1)}}, QString(), QString(), Nazev},
                    {"call-off unprocessed", QStringLiteral("OBDMSMOD"), {{od, QVariant::fromValue<quint8>(0)}},
                     QStringLiteral("IMPORT_COUNT_SMLOD = 0"), QStringLiteral("Odvolávka ještě nebyla zpracována"),
                     QStringLiteral("NAZEV_OBJCT, IMPORT_COUNT_SMLOD")},
                    {"call-off column on another class", QStringLiteral("OBDMSM"),
                     {{od, QVariant::fromValue<quint8>(1)}}, QString(), QString(),
                     QStringLiteral("NAZEV_OBJCT, IMPORT_COUNT_SMLOD")},
                });
}

// Three values from a stored request, two of them unusable. What remains must still be a condition
// the server can run, here the single flag with no leading or trailing "and".
TEST(TDruhFiltruSmlouvy, BadStoredValuesLeaveAValidCondition)
{
    // "1;drop" is no id, and "7" is a number but not one of the states. "1" arrives as text as
    // well and is accepted, so it is the value that decides, not the variant's type.
    auto params = Parametry(TDruhFiltruSmlouvy::Druh(), {{QStringLiteral("SMLUVNI_PARTNER"), QStringLiteral("1;drop")},
                                                        {QStringLiteral("START_SMLOU"), QStringLiteral("7")},
                                                        {QStringLiteral("UKONCENA_SMLOU"), QStringLiteral("1")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruSmlouvy::Druh().GetFiltVyraz(*params, QStringLiteral("OBDMSM"), &chyby),
              QStringLiteral("UKONCENA_SMLOU"));
    // One message for the partner and one for the start state; the accepted flag adds none. The
    // joined texts are printed if the count differs.
    EXPECT_EQ(chyby.size(), 2) << chyby.join(QLatin1Char('|')).toStdString();
}

// Communications cover letters, calls, messages and the mixed list of them. Opportunity settings
// work on each of these lists; settings for post, for calls and for the kinds shown work on their
// own list only.
TEST(TDruhFiltruKomun, OpportunityPostKindsAndCalls)
{
    // Makes a variant that holds a quint8, the type used here for three-state settings. 1 stands
    // for yes and 0 for no; 0 is therefore a restriction of its own and must not be taken for "not
    // set".
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QString bp = QStringLiteral("OBKOBP");
    const QString hv = QStringLiteral("OBKOHV");
    const QString ko = QStringLiteral("OBKO");
    // A call is planned when its stage is not the settled one and a process row of class "PRO"
    // belongs to it. Both parts have to hold. The opposite negates the pair as a whole, "not
    // (...)", so a call without a process and a call whose stage is settled both count as not
    // planned.
    const QString planovany =
        QStringLiteral("(ID_STAGE_OBJCT<>EtpScen_Vyrizeno()) and Exists(SELECT * from TSRPRO JOIN TSERVO ON "
                       "(ID_SRPRO=ID_SERVO) WHERE OwnerId_Servo=ID_OBJCT AND sclass_servo=\"PRO\")");
    // The list of letters asks for DO_POSTA even when no setting was touched. One row differs:
    // with neither direction chosen the condition is "false" and the column is left out.
    const QString sPostou = QStringLiteral("NAZEV_OBJCT, DO_POSTA");
    // Chooses whether opportunities matter at all. Without it a user in ID_OBCHOD has no effect.
    // With it and no user, any filled ID_OBCHOD_KOMUN will do; with user 77 the column has to
    // equal 77.
    const QString typ = QStringLiteral("OBCHOD_TYP");
    // The direction: 0 is neither and gives "false", 1 is received and gives "D", 2 is sent and
    // gives "O". An untouched direction restricts nothing, so it must not be read as 0.
    const QString smer = QStringLiteral("DO_POSTA");
    // Conditions and descriptions come in the kind's fixed order, whatever order the settings were
    // given in: the row with post states sets ID_POSTAKA last and finds it first. DAT_VZNIK_OBJCT
    // says whether a letter really left, so "not really sent" becomes "= null". Its column is
    // listed even where the state itself was dropped. On calls, the settings for post and for the
    // kinds shown are ignored without a message, since they merely belong to another list.
    OverPripady(TDruhFiltruKomun::Druh(),
                {
                    {"untouched post still wants the direction", bp, {}, QString(), QString(), sPostou},
                    {"untouched mixed list", ko, {}, QString(), QString(), Nazev},
                    {"current opportunity of anyone", ko, {{typ, QStringLiteral("RbAktual")}},
                     QStringLiteral("ID_OBCHOD_KOMUN <> null"), QStringLiteral("Aktuální obchodní příležitost"),
                     QStringLiteral("NAZEV_OBJCT, ID_OBCHOD_KOMUN")},
                    {"every opportunity of anyone", hv, {{typ, QStringLiteral("RbVse")}},
                     QStringLiteral("ID_OBCHOD_KOMUN <> null"), QStringLiteral("Obchodní příležitost"),
                     QStringLiteral("NAZEV_OBJCT, ID_OBCHOD_KOMUN")},
                    {"opportunity of one user", QStringLiteral("OBKOEM"),
                     {{typ, QStringLiteral("RbVse")}, {QStringLiteral("ID_OBCHOD"), QStringLiteral("77")}},
                     QStringLiteral("ID_OBCHOD_KOMUN = 77"), QStringLiteral("Obchodní příležitost, kterou řeší 77"),
                     QStringLiteral("NAZEV_OBJCT, ID_OBCHOD_KOMUN")},
                    {"a user without the opportunity choice", ko, {{QStringLiteral("ID_OBCHOD"), QStringLiteral("77")}},
                     QString(), QString(), Nazev},
                    {"neither direction", bp, {{smer, 0}, {QStringLiteral("SKUT_PRISLO"), stav(1)}},
                     QStringLiteral("false"), QStringLiteral("žádná pošta"), QStringLiteral("NAZEV_OBJCT, DAT_VZNIK_OBJCT")},
                    // The sent state cannot apply to received post, so it is
                    // neither a condition nor described.
                    {"received only ignores really sent", bp, {{smer, 1}, {QStringLiteral("SKUT_ODESLO"), stav(1)}},
                     QStringLiteral("DO_POSTA = \"D\""), QStringLiteral("Běžná pošta je přijatá."),
                     QStringLiteral("NAZEV_OBJCT, DO_POSTA, DAT_VZNIK_OBJCT")},
                    {"sent and really sent", bp, {{smer, QStringLiteral("2")}, {QStringLiteral("SKUT_ODESLO"), stav(0)}},
                     QStringLiteral("DO_POSTA = \"O\" and DAT_VZNIK_OBJCT = null"),
                     QStringLiteral("Běžná pošta je odeslaná") + A + QStringLiteral("Dopis skutečně neodešel"),
                     QStringLiteral("NAZEV_OBJCT, DO_POSTA, DAT_VZNIK_OBJCT")},
                    {"post states in their order", bp,
                     {{QStringLiteral("DOPORUCENE"), stav(1)},
                      {QStringLiteral("HROMADNA_POSTA"), stav(0)},
                      {QStringLiteral("UHRAZENO_ZNAMKAMI"), stav(1)},
                      {QStringLiteral("S_DODEJKOU"), stav(0)},
                      {QStringLiteral("ID_POSTAKA"), QStringLiteral("1234")}},
                     QStringLiteral("ID_PROTISTRANA_POSTA = 1234 and DOPORUCENE_POSTA and VICE_STRAN_POSTA = false and "
                                    "ZNAMKY_POSTA and NOT DODEJKA_POSTA"),
                     QStringLiteral("Odesílatel / Příjemce je 1234") + A + QStringLiteral("Pošta je doporučená.") + A
                         + QStringLiteral("Běžná pošta není hromadná") + A + QStringLiteral("Uhrazeno formou známek") + A
                         + QStringLiteral("Není s dodejkou"),
                     QStringLiteral("NAZEV_OBJCT, DO_POSTA, ID_PROTISTRANA_POSTA, DOPORUCENE_POSTA")},
                    {"carrier, packing and a quoted number", bp,
                     {{QStringLiteral("PREPRAVCE"), QStringLiteral("KUR")},
                      {QStringLiteral("BALENI"), QStringLiteral("X\" or \"1\"=\"1")},
                      {QStringLiteral("CISLO_PROTI"), QStringLiteral("Č.j. 5'a\"")}},
                     QStringLiteral("PREPRAVCE_POSTA=\"KUR\" and BALENI_POSTA=\"X\"\" or \"\"1\"\"=\"\"1\" and "
                                    "CISLO_PROTI_POSTA = \"Č.j. 5'a\"\"\""),
                     QStringLiteral("Přepravce \"KUR\"") + A + QStringLiteral("Balení \"X\" or \"1\"=\"1\"") + A
                         + QStringLiteral("Číslo protistrany je \"Č.j. 5'a\"\""),
                     QStringLiteral("NAZEV_OBJCT, DO_POSTA, CISLO_PROTI_POSTA")},
                    {"two kinds left out", ko,
                     {{QStringLiteral("UKAZ_ZPRAVA"), false}, {QStringLiteral("UKAZ_HOVOR"), QStringLiteral("false")}},
                     QStringLiteral("TRIDA_OBJCT <> \"OBKOEM\" and TRIDA_OBJCT <> \"OBKOHV\""),
                     QStringLiteral("bez zpráv") + A + QStringLiteral("bez hovorů"), Nazev},
                    {"calls ignore post and kinds", hv,
                     {{smer, 1}, {QStringLiteral("DOPORUCENE"), stav(1)}, {QStringLiteral("UKAZ_BEZPOS"), false}},
                     QString(), QString(), Nazev},
                    {"planned and not done", hv,
                     {{QStringLiteral("PLANOVANY_HOVOR"), stav(1)}, {QStringLiteral("USKUTECNENY_HOVOR"), stav(0)}},
                     planovany + QStringLiteral(" and USKUTECNEN_HOVOR = false"),
                     QStringLiteral("hovor je plánovaný") + A + QStringLiteral("hovor není uskutečněný"), Nazev},
                    {"not planned, done", hv,
                     {{QStringLiteral("PLANOVANY_HOVOR"), stav(0)}, {QStringLiteral("USKUTECNENY_HOVOR"), stav(1)}},
                     QStringLiteral("not (") + planovany + QStringLiteral(") and USKUTECNEN_HOVOR = true"),
                     QStringLiteral("hovor není plánovaný") + A + QStringLiteral("hovor je uskutečněný"), Nazev},
                });
}

// Of the four settings only OBCHOD_TYP is usable. The opportunity part then adds nothing at all;
// it does not fall back to "any opportunity", which would show more than the stored request asked
// for.
TEST(TDruhFiltruKomun, BadStoredIdsAddNothingAndAreTold)
{
    // "D" is the letter found in the column, but the parameter holds a number, so it is refused
    // like the two ids.
    auto params = Parametry(TDruhFiltruKomun::Druh(), {{QStringLiteral("OBCHOD_TYP"), QStringLiteral("RbAktual")},
                                                      {QStringLiteral("ID_OBCHOD"), QStringLiteral("5 or 1=1")},
                                                      {QStringLiteral("ID_POSTAKA"), QStringLiteral("1;drop")},
                                                      {QStringLiteral("DO_POSTA"), QStringLiteral("D")}});
    QStringList chyby;
    // An unreadable direction ends as neither direction. The list goes empty and the message says
    // why, instead of all letters appearing as if nothing had been set.
    EXPECT_EQ(TDruhFiltruKomun::Druh().GetFiltVyraz(*params, QStringLiteral("OBKOBP"), &chyby), QStringLiteral("false"));
    EXPECT_EQ(chyby.size(), 3) << chyby.join(QLatin1Char('|')).toStdString();
}

// One kind serves the whole branch of contacts. The class code decides which groups of settings
// count: organisation data on OBSUOR, person data on OBSUOS and below, the rights template on
// users, and the kinds shown on the mixed list OBSU alone.
TEST(TDruhFiltruKontakt, RegionOrganisationPersonKindsAndAddresses)
{
    const QString su = QStringLiteral("OBSU");
    const QString org = QStringLiteral("OBSUOR");
    // Both codes take the person rules, because a user's code OBSUOSUZ begins with the one for
    // persons. The template of rights counts for the users and is ignored for plain persons.
    const QString os = QStringLiteral("OBSUOS");
    const QString uz = QStringLiteral("OBSUOSUZ");
    // The text is trimmed and then has three meanings: "*" asks for any VAT number, "-" for none,
    // and anything else for that very number. So " - " gives "= NULL" and not a comparison with a
    // dash.
    const QString dic = QStringLiteral("VATNO_ORGAN");
    // Chooses the sort of receivable and by it the last argument of the server function, "V" for
    // all and "P" for those overdue. Without this choice an amount alone has no effect.
    const QString typ = QStringLiteral("POHLEDAVKA_TYP");
    // Typed text. " 12,5 " has to reach the SQL as 12.5: blanks go, and the decimal comma becomes
    // a point, as a comma would split the number in SQL.
    const QString castka = QStringLiteral("POHLEDAVKA_FLOAT");
    // The switch stands first because one row takes members 1 and 2 of this list to give the codes
    // without it. Those codes must then add nothing, so keep this order if the list grows.
    const TNastaveni region{{QStringLiteral("REGION_CHECKED"), true},
                            {QStringLiteral("REGION_STAT"), QStringLiteral("CZ")},
                            {QStringLiteral("REGION_KRAJ"), QStringLiteral("JHM")},
                            {QStringLiteral("REGION_OKRES"), QStringLiteral("BM")}};
    // Two kinds of negation meet here. Persons are left out by "not (... .= ...)", which also
    // drops their subclass of users, while organisations and distribution lists are left out by
    // plain inequality. Not every setting asks for a column: receivables, head counts, the picture
    // and the customer class restrict the list without one.
    OverPripady(TDruhFiltruKontakt::Druh(),
                {
                    {"untouched", su, {}, QString(), QString(), Nazev},
                    {"picture, no default mail", org, {{QStringLiteral("IMAGE"), 1}, {QStringLiteral("EMAIL"), 0}},
                     QStringLiteral("IMAGE_SUBJC <> null and Dej_Id_Dflt_El_Adr(null, ID_OBJCT, \"E\") = null"),
                     QStringLiteral("Obsahuje obrázek") + A + QStringLiteral("Nemá výchozí e-mailovou adresu"), Nazev},
                    {"region chain", su, region,
                     QStringLiteral("STAT_1_SUBJC = \"CZ\" and KRAJ_1_SUBJC = \"JHM\" and OKRES_1_SUBJC = \"BM\""),
                     QStringLiteral("Stát je \"CZ\"") + A + QStringLiteral("Kraj je \"JHM\"") + A
                         + QStringLiteral("Okres je \"BM\""),
                     QStringLiteral("NAZEV_OBJCT, STAT_1_SUBJC, KRAJ_1_SUBJC, OKRES_1_SUBJC")},
                    {"region codes while it is off", su, {region[1], region[2]}, QString(), QString(), Nazev},
                    {"all receivables", os, {{typ, QStringLiteral("RbPohlVsechny")}, {castka, QStringLiteral("1000")}},
                     QStringLiteral("Dej_ZP_Kontaktu(ID_OBJCT,null,null,null,null,\"P\",\"V\") >= 1000"),
                     QStringLiteral("Pohledávka je větší nebo rovna 1000"), Nazev},
                    {"overdue with a decimal comma", org,
                     {{typ, QStringLiteral("RbPohlPoSplat")}, {castka, QStringLiteral(" 12,5 ")}},
                     QStringLiteral("Dej_ZP_Kontaktu(ID_OBJCT,null,null,null,null,\"P\",\"P\") >= 12.5"),
                     QStringLiteral("Pohledávka po splatnosti je větší nebo rovna 12.5"), Nazev},
                    {"an amount without the choice", org, {{castka, QStringLiteral("50")}}, QString(), QString(), Nazev},
                    {"any VAT number", org, {{dic, QStringLiteral("*")}}, QStringLiteral("VATNO_ORGAN <> NULL"),
                     QStringLiteral("Organizace má DIČ (je plátcem DPH)"), QStringLiteral("NAZEV_OBJCT, VATNO_ORGAN")},
                    {"no VAT number, blanks around", org, {{dic, QStringLiteral(" - ")}},
                     QStringLiteral("VATNO_ORGAN = NULL"), QStringLiteral("Organizace nemá DIČ (není plátcem DPH)"),
                     QStringLiteral("NAZEV_OBJCT, VATNO_ORGAN")},
                    {"a VAT number with quotes", org, {{dic, QStringLiteral("CZ1'\"2")}},
                     QStringLiteral("VATNO_ORGAN = \"CZ1'\"\"2\""), QStringLiteral("Organizace má DIČ CZ1'\"2"),
                     QStringLiteral("NAZEV_OBJCT, VATNO_ORGAN")},
                    {"organisation data on persons", os, {{dic, QStringLiteral("*")}, {QStringLiteral("BANKA_CHECKED"), 1}},
                     QString(), QString(), Nazev},
                    {"bank, insurer, employees and legal form", org,
                     {{QStringLiteral("PRAVNI_FORMA"), QStringLiteral("AS")},
                      {QStringLiteral("BANKA_CHECKED"), 1},
                      {QStringLiteral("ZDRAV_POJ_CHECKED"), QStringLiteral("0")},
                      {QStringLiteral("POC_ZAM_OD"), QStringLiteral("10")},
                      {QStringLiteral("POC_ZAM_DO"), QStringLiteral(" 50")}},
                     QStringLiteral("PRAVNI_FORMA_ORGAN = \"AS\" and BANKA_ORGAN and not ZDRAV_POJ_ORGAN and "
                                    "POC_ZAMEST_ORGAN >= 10 and POC_ZAMEST_ORGAN <= 50"),
                     QStringLiteral("Právní forma organizace je \"AS\"") + A + QStringLiteral("Organizace je banka") + A
                         + QStringLiteral("Organizace není zdravotní pojišťovna") + A
                         + QStringLiteral("počet zaměstnanců je od 10") + A + QStringLiteral("počet zaměstnanců je do 50"),
                     QStringLiteral("NAZEV_OBJCT, PRAVNI_FORMA_ORGAN, BANKA_ORGAN, ZDRAV_POJ_ORGAN")},
                    {"users keep the person rules and their template", uz,
                     {{QStringLiteral("UZIVATEL"), 1},
                      {QStringLiteral("ZAMESTNANEC"), 0},
                      {QStringLiteral("VCETNE_RODINY"), false},
                      {QStringLiteral("ID_SABLO_UZIV"), QStringLiteral("55")},
                      {dic, QStringLiteral("*")}},
                     QStringLiteral("Exists(select ID_UZIVA from TUZIVA where ID_UZIVA = ID_OBJCT) and "
                                    "not Exists(select ID_ZAMES from TZAMES where ID_ZAMES = ID_OBJCT) and "
                                    "not Exists(SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                                    "ID_B_VAZBY=ID_OBJCT and ID_ROLES_VAZBY=216) and ID_VZOR_UZIVA = 55"),
                     QStringLiteral("Je uživatelem") + A + QStringLiteral("Není zaměstnancem") + A
                         + QStringLiteral("Pouze hlavy rodin") + A + QStringLiteral("Šablona práv je 55"),
                     Nazev},
                    {"a template outside the users", os, {{QStringLiteral("ID_SABLO_UZIV"), QStringLiteral("55")}},
                     QString(), QString(), Nazev},
                    {"kinds of the mixed list", su,
                     {{QStringLiteral("UKAZ_OSOBA"), false}, {QStringLiteral("UKAZ_ORGANIZACE"), QStringLiteral("false")},
                      {QStringLiteral("UKAZ_DISTSEZ"), false}},
                     QStringLiteral("not (TRIDA_OBJCT .= \"OBSUOS\") and TRIDA_OBJCT <> \"OBSUOR\" and "
                                    "TRIDA_OBJCT <> \"OBSUDL\""),
                     QStringLiteral("bez osob") + A + QStringLiteral("bez organizací") + A
                         + QStringLiteral("bez distrbučního seznamu"),
                     Nazev},
                    {"kinds on a subclass", org, {{QStringLiteral("UKAZ_ORGANIZACE"), false}}, QString(), QString(), Nazev},
                    {"electronic addresses", QStringLiteral("OBSUOJ"),
                     {{QStringLiteral("EXIST_MAIL"), 1}, {QStringLiteral("EXIST_TEL"), 0}},
                     QStringLiteral("Dej_Id_Dflt_El_Adr(null,ID_OBJCT,\"E\") <> NULL and Dej_Id_Dflt_El_Adr(null,ID_OBJCT,\"T\") = NULL"),
                     QStringLiteral("Má mailovou adresu") + A + QStringLiteral("Nemá telefonní číslo"), Nazev},
                    {"class and salesperson", su,
                     {{QStringLiteral("KLASIF_ZAKAZ"), QStringLiteral("A")}, {QStringLiteral("ID_OBCHODNIK"), QStringLiteral("7")}},
                     QStringLiteral("KLASIF_ZAKAZ_SUBJC = \"A\" and ID_OBCHODNIK_SUBJC = 7"),
                     QStringLiteral("Klasifikace zákazníka je \"A\"") + A + QStringLiteral("Obchodník pečující o kontakt je 7"),
                     QStringLiteral("NAZEV_OBJCT, ID_OBCHODNIK_SUBJC")},
                });
}

// Typed amounts and counts reach the SQL only as numbers.
TEST(TDruhFiltruKontakt, TextThatIsNoNumberAddsNothingAndIsTold)
{
    // Three of the five values cannot be read. The upper head count is valid and stands beside a
    // bad lower one, which shows that the two bounds are checked apart and one may remain without
    // the other.
    auto params = Parametry(TDruhFiltruKontakt::Druh(),
                            {{QStringLiteral("POHLEDAVKA_TYP"), QStringLiteral("RbPohlVsechny")},
                             {QStringLiteral("POHLEDAVKA_FLOAT"), QStringLiteral("0 or 1=1")},
                             {QStringLiteral("POC_ZAM_OD"), QStringLiteral("10; drop table TSUBJC")},
                             {QStringLiteral("POC_ZAM_DO"), QStringLiteral("20")},
                             {QStringLiteral("ID_OBCHODNIK"), QStringLiteral("x")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruKontakt::Druh().GetFiltVyraz(*params, QStringLiteral("OBSUOR"), &chyby),
              QStringLiteral("POC_ZAMEST_ORGAN <= 20"));
    // The order of the messages is compared too: receivable, head count, then the salesperson. The
    // amounts have messages written for the user, while a bad id gets the general one with the
    // parameter's name.
    EXPECT_EQ(chyby, (QStringList{QStringLiteral("Pohledávka musí být číslo: \"0 or 1=1\"."),
                                  QStringLiteral("Počet zaměstnanců musí být celé číslo: \"10; drop table TSUBJC\"."),
                                  QStringLiteral("Parametr ID_OBCHODNIK filtru má neplatnou hodnotu \"x\".")}));
    // The description skips what the condition skipped, though it gets no error list. If it kept
    // the refused bound, the user would read about a restriction that the list does not have.
    EXPECT_EQ(TDruhFiltruKontakt::Druh().GetFiltPopis(*params, QStringLiteral("OBSUOR")),
              QStringLiteral("počet zaměstnanců je do 20"));
}

// Orders to suppliers and orders from customers are two kinds with much in common. The shared
// settings give the same conditions in both, but the descriptions differ in wording, so each has
// its own table.
TEST(TDruhFiltruObjednavky, SupplierAndCustomerOrders)
{
    const QDate den(2026, 3, 5);
    const QDate konec(2026, 4, 30);
    // The lower bound of a day is the bare date, which SQL takes as its midnight; the upper bound
    // of a moment is written with 23:59:59. With both, 5 March to 30 April takes in the first and
    // the last day whole.
    const QString datum = QStringLiteral("DATE'2026-03-05'");
    // Orders join their descriptions on one line, so the text here differs from A, which has line
    // breaks.
    const QString a = QStringLiteral(" a zároveň ");
    // The expected day is written by the same function as the description, so the row does not
    // depend on how dates are shown where the test runs.
    const QString den1 = DateToStr(FromQDate(den));
    const QString den2 = DateToStr(FromQDate(konec));
    // Used in both tables. Not accepted is an empty START_SMLOU, fully covered is UKONCENA_SMLOU =
    // true: acceptance is stored as a moment and coverage as a flag.
    const TNastaveni stavy{{QStringLiteral("PRIJATA"), 0}, {QStringLiteral("VYKRYTA"), 1}};
    // Date conditions begin with a blank, so a joined one has two blanks after "and"; the texts
    // are compared letter by letter and have to keep them. Bounds are accepted both as a QDate and
    // as the value made by FromQDate. A stored 0 means no date: it gives no condition, but the
    // parameter differs from its start, so the column still appears.
    OverPripady(TDruhFiltruObjednavky::ObjedDod(),
                {
                    {"untouched", QStringLiteral("OBDMSMBD"), {}, QString(), QString(), Nazev},
                    {"not accepted, fully covered", QStringLiteral("OBDMSMBD"), stavy,
                     QStringLiteral("START_SMLOU = null and UKONCENA_SMLOU = true"),
                     QStringLiteral("Objednávka není přijata") + a + QStringLiteral("Objednávka je zcela vykryta"),
                     QStringLiteral("NAZEV_OBJCT, START_SMLOU, UKONCENA_SMLOU")},
                    {"lower acceptance date keeps its blank", QStringLiteral("OBDMSMBD"),
                     {{QStringLiteral("PRIJATA_OD"), den}},
                     QStringLiteral(" DAT_VZNIK_OBJCT >= ") + datum, QStringLiteral("Datum přijetí od ") + den1,
                     QStringLiteral("NAZEV_OBJCT, DAT_VZNIK_OBJCT")},
                    // The delivery date is a moment: the last day counts whole.
                    {"delivery window and purpose", QStringLiteral("OBDMSMBD"),
                     {{QStringLiteral("UCEL_DODAVKY"), QStringLiteral("PR")},
                      {QStringLiteral("DODANI_OD"), den},
                      {QStringLiteral("DODANI_DO"), FromQDate(konec)}},
                     QStringLiteral("UCEL_DODAV_SMLOU = \"PR\" and  DAT_END_SMLOU >= ") + datum
                         + QStringLiteral(" and  DAT_END_SMLOU <= TIMESTAMP'2026-04-30 23:59:59'"),
                     QStringLiteral("Účel dodávky PR") + a + QStringLiteral("Datum pož.dodání od ") + den1 + a
                         + QStringLiteral("Datum pož.dodání do ") + den2,
                     QStringLiteral("NAZEV_OBJCT, UCEL_DODAV_SMLOU, DAT_END_SMLOU")},
                    {"a stored none counts for the column only", QStringLiteral("OBDMSMBD"),
                     {{QStringLiteral("PRIJATA_DO"), 0}}, QString(), QString(),
                     QStringLiteral("NAZEV_OBJCT, DAT_VZNIK_OBJCT")},
                });
    // Coverage is a degree worked out by a server function. "1" is compared for equality, but "2"
    // means partly or better, so the row asks whether the degree is contained in "23", which holds
    // for 2 and for 3. The column list carries the function call with a name, as no stored column
    // has it. The kind "X" stands for nothing chosen: its column is listed, but no condition
    // follows.
    OverPripady(TDruhFiltruObjednavky::ObjedZak(),
                {
                    {"untouched", QStringLiteral("OBDMSMBZ"), {}, QString(), QString(), Nazev},
                    {"description order differs from the supplier's", QStringLiteral("OBDMSMBZ"), stavy,
                     QStringLiteral("START_SMLOU = null and UKONCENA_SMLOU = true"),
                     QStringLiteral("Objednávka není přijata") + a + QStringLiteral("Objednávka je zcela vykrytá"),
                     QStringLiteral("NAZEV_OBJCT, START_SMLOU, UKONCENA_SMLOU")},
                    {"an untouched kind combo gives no kind", QStringLiteral("OBDMSMBZ"),
                     {{QStringLiteral("DRUH_OBJ_ZAK"), QStringLiteral("X")}, {QStringLiteral("PRUBEZNA"), 1}},
                     QStringLiteral("PRUBEZNA_SMLOU = true"), QStringLiteral("Objednávka je průběžná"),
                     QStringLiteral("NAZEV_OBJCT, DRUH_SMLBZ, PRUBEZNA_SMLOU")},
                    {"kind chosen", QStringLiteral("OBDMSMBZ"), {{QStringLiteral("DRUH_OBJ_ZAK"), QStringLiteral("R")}},
                     QStringLiteral("DRUH_SMLBZ = \"R\""), QStringLiteral("Druh objednávky R"),
                     QStringLiteral("NAZEV_OBJCT, DRUH_SMLBZ")},
                    {"partly or fully coverable", QStringLiteral("OBDMSMBZ"), {{QStringLiteral("VYKRYTI"), QStringLiteral("2")}},
                     QStringLiteral("\"23\" .=. Lze_Vykryt_Objed_Zakaz(ID_OBJCT)"),
                     QStringLiteral("Objednávku lze vykrýt částečně nebo zcela"),
                     QStringLiteral("NAZEV_OBJCT, Lze_Vykryt_Objed_Zakaz(ID_OBJCT) as LZE_VYKRYT_SMLBZ")},
                    {"not coverable, seller and carrier-out", QStringLiteral("OBDMSMBZ"),
                     {{QStringLiteral("VYKRYTI"), QStringLiteral("1")},
                      {QStringLiteral("ID_PRODEJCE"), QStringLiteral("31")},
                      {QStringLiteral("ID_REALIZATOR"), QStringLiteral("32")}},
                     QStringLiteral("Lze_Vykryt_Objed_Zakaz(ID_OBJCT) = \"1\" and ID_PRODEJCE_SMLOU = 31 and "
                                    "ID_REALIZATOR_SMLOU = 32"),
                     QStringLiteral("Objednávku nelze vykrývat") + a + QStringLiteral("Prodejcem je 31") + a
                         + QStringLiteral("Realizátorem je 32"),
                     QStringLiteral("NAZEV_OBJCT, Lze_Vykryt_Objed_Zakaz(ID_OBJCT) as LZE_VYKRYT_SMLBZ, "
                                    "ID_PRODEJCE_SMLOU, ID_REALIZATOR_SMLOU")},
                });
}

// Production orders follow the contract kind in joining descriptions with line breaks and in
// writing a negated state as "(not ...)", while their states are columns of their own table.
TEST(TDruhFiltruObjednavky, ProductionOrders)
{
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QString kod = QStringLiteral("OBDMSMBV");
    // The expected window before the end comes from the contract kind instead of being written
    // again, so this row says that both kinds use one condition. If the window changes there, only
    // the table of contracts has to be corrected.
    OverPripady(TDruhFiltruObjednavky::ObjVyrob(),
                {
                    {"untouched", kod, {}, QString(), QString(), Nazev},
                    {"near the end", kod, {{QStringLiteral("PRED_UKONCENIM"), true}},
                     TDruhFiltruSmlouvy::PodminkaPredUkoncenim(), QStringLiteral("Smlouvy před ukončením"), Nazev},
                    {"unticked", kod, {{QStringLiteral("PRED_UKONCENIM"), false}}, QString(), QString(), Nazev},
                    {"partner, states and number", kod,
                     {{QStringLiteral("SMLUVNI_PARTNER"), QStringLiteral("88")},
                      {QStringLiteral("ZADANI_KOMPLET"), stav(0)},
                      {QStringLiteral("SCHVALENI_VYROBY"), stav(1)},
                      {QStringLiteral("VYPORADANO"), stav(0)},
                      {QStringLiteral("VASE_CISLO"), QStringLiteral("V\"1")}},
                     QStringLiteral("ID_SML_PARTNER_SMLOU = 88 and (not ZADANI_KOMPLET_SMLBV) and SCHVALENI_VYROBY_SMLBV "
                                    "and (not VYPORADANO_SMLBV) and VASE_CISLO_DOKUM=\"V\"\"1\""),
                     QStringLiteral("Smluvním partnerem je \"88\"") + A + QStringLiteral("Zadání položek není kompletní") + A
                         + QStringLiteral("Výroba schálena") + A + QStringLiteral("Není vypořádáno") + A
                         + QStringLiteral("Vaše číslo smlouvy je V\"1"),
                     QStringLiteral("NAZEV_OBJCT, VASE_CISLO_DOKUM")},
                });
}

// Coverage and an id take a small set of values or a number and are refused when something else
// comes. The purpose of delivery is free text for this check and goes through with its quotes
// doubled.
TEST(TDruhFiltruObjednavky, BadStoredValuesAreTold)
{
    // P"R is the value that survives: it becomes "P""R", one closed literal. Two messages are
    // expected, so the quoted text must not be reported as an error.
    auto params = Parametry(TDruhFiltruObjednavky::ObjedZak(), {{QStringLiteral("VYKRYTI"), QStringLiteral("1\" or \"1")},
                                                                {QStringLiteral("ID_PRODEJCE"), QStringLiteral("7 or 1=1")},
                                                                {QStringLiteral("UCEL_DODAVKY"), QStringLiteral("P\"R")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruObjednavky::ObjedZak().GetFiltVyraz(*params, QStringLiteral("OBDMSMBZ"), &chyby),
              QStringLiteral("UCEL_DODAV_SMLOU = \"P\"\"R\""));
    EXPECT_EQ(chyby.size(), 2) << chyby.join(QLatin1Char('|')).toStdString();
}

// Items can be limited by price, by the people and product linked to them, and by where they are.
// Ids go into the SQL as bare numbers, the type of location as quoted text.
TEST(TDruhFiltruPredmety, ItemsByPricePersonsAndLocation)
{
    const QString kod = QStringLiteral("OBPR");
    // This kind joins its descriptions with "a současně", not with the text in A. The words are
    // part of what the user reads, so the difference has to stay.
    const QString soucasne = QStringLiteral("\r\n a současně \r\n");
    // A lower price of 0 is the start value and adds neither condition nor column. An upper price
    // that was emptied holds an invalid variant and must mean "no bound"; read as 0 it would leave
    // just the items that cost nothing. 150.0 is printed as 150, and the stored text "12,5" as
    // 12.5.
    OverPripady(TDruhFiltruPredmety::Predmet(),
                {
                    {"untouched", kod, {}, QString(), QString(), Nazev},
                    {"zero equals the start", kod, {{QStringLiteral("CENA_OD"), 0.0}}, QString(), QString(), Nazev},
                    {"lower price", kod, {{QStringLiteral("CENA_OD"), 150.0}}, QStringLiteral("CENA_NM_PREDM >= 150"),
                     QStringLiteral("Cena je větší nebo rovna 150"), QStringLiteral("NAZEV_OBJCT, CENA_NM_PREDM")},
                    {"stored decimal comma", kod, {{QStringLiteral("CENA_OD"), QStringLiteral("12,5")}},
                     QStringLiteral("CENA_NM_PREDM >= 12.5"), QStringLiteral("Cena je větší nebo rovna 12.5"),
                     QStringLiteral("NAZEV_OBJCT, CENA_NM_PREDM")},
                    {"an emptied upper edit is no bound", kod, {{QStringLiteral("CENA_DO"), QVariant()}}, QString(),
                     QString(), Nazev},
                    {"persons and location", kod,
                     {{QStringLiteral("ID_VYROBCE"), QStringLiteral("11")},
                      {QStringLiteral("ID_VZOR_PRODUKT"), QStringLiteral("12")},
                      {QStringLiteral("ID_VLASTNIK_PREDMET"), QStringLiteral("13")},
                      {QStringLiteral("ID_UMISTENI"), QStringLiteral("14")},
                      {QStringLiteral("TYP_UMISTENI"), QStringLiteral("SK")}},
                     QStringLiteral("ID_VYROBCE_PREDM = 11 and ID_PRODU_PREDM = 12 and ID_VLASTNIK_PREDM = 13 and "
                                    "ID_UMISTENI_PREDM = 14 and TYP_UMISTENI_PREDM = \"SK\""),
                     QStringLiteral("Výrobcem je 11") + soucasne + QStringLiteral("Vzorový produkt je 12") + soucasne
                         + QStringLiteral("Vlastník předmětu je = 13") + soucasne
                         + QStringLiteral("Umístění předmětu je = 14") + soucasne
                         + QStringLiteral("Typ umístění předmětu je = \"SK\""),
                     QStringLiteral("NAZEV_OBJCT, ID_VYROBCE_PREDM, ID_PRODU_PREDM, ID_VLASTNIK_PREDM, "
                                    "ID_UMISTENI_PREDM, TYP_UMISTENI_PREDM")},
                });
}

// Fixed assets are a kind of their own beside plain items. The state is one key that stands for a
// group of conditions over several flags, where the other settings map to one column each.
TEST(TDruhFiltruPredmety, FixedAssets)
{
    const QString kod = QStringLiteral("OBPRMJ");
    const QString soucasne = QStringLiteral("\r\n a současně \r\n");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // "U" needs acquisition and use started and no removal from evidence, "N" needs none of the
    // three, and "E" looks at the form of evidence instead. The three flag columns are listed for
    // any of these keys. The flags on their own, START_UZIVANI and VYRAZEN_Z_EVID, can be set
    // without the state and then give one condition each.
    OverPripady(TDruhFiltruPredmety::Majetek(),
                {
                    {"untouched", kod, {}, QString(), QString(), Nazev},
                    // After the state the next fragment stays on its line.
                    {"in use, then an account", kod,
                     {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("U")}, {QStringLiteral("UCET_EVID"), QStringLiteral("02'2")}},
                     QStringLiteral("    START_PORIZENI_MAJET AND     START_UZIVANI_MAJET AND NOT VYRAZEN_Z_EVID_MAJET and "
                                    "UCET_EVID_MAJET = \"02'2\""),
                     QStringLiteral("Stav majetku: U a současně Evidenční účet je 02'2"),
                     QStringLiteral("NAZEV_OBJCT, START_PORIZENI_MAJET, START_UZIVANI_MAJET, VYRAZEN_Z_EVID_MAJET, "
                                    "UCET_EVID_MAJET")},
                    {"side evidence restricts the form", kod, {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("E")}},
                     QStringLiteral("FORMA_EVID_MAJET = \"V\""), QStringLiteral("Stav majetku: E"),
                     QStringLiteral("NAZEV_OBJCT, START_PORIZENI_MAJET, START_UZIVANI_MAJET, VYRAZEN_Z_EVID_MAJET")},
                    {"never acquired", kod, {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("N")}},
                     QStringLiteral("NOT START_PORIZENI_MAJET AND NOT START_UZIVANI_MAJET AND NOT VYRAZEN_Z_EVID_MAJET"),
                     QStringLiteral("Stav majetku: N"),
                     QStringLiteral("NAZEV_OBJCT, START_PORIZENI_MAJET, START_UZIVANI_MAJET, VYRAZEN_Z_EVID_MAJET")},
                    {"carer, form, group, centre and flags", kod,
                     {{QStringLiteral("ID_PECUJE_PREDM"), QStringLiteral("21")},
                      {QStringLiteral("FORMA_EVID_MAJET"), QStringLiteral("U")},
                      {QStringLiteral("STREDISKO"), QStringLiteral("S1")},
                      {QStringLiteral("ODPIS_SKUPINA"), QStringLiteral("02")},
                      {QStringLiteral("HMOTNY_MAJ"), 0},
                      {QStringLiteral("START_UZIVANI"), stav(1)},
                      {QStringLiteral("VYRAZEN_Z_EVID"), stav(0)}},
                     QStringLiteral("ID_PECUJE_PREDM = 21 and FORMA_EVID_MAJET = \"U\" and STRED_MAJET = \"S1\" and "
                                    "ODPIS_SKUP_MAJET = \"02\" and NOT HMOTNY_MAJET and START_UZIVANI_MAJET and "
                                    "NOT VYRAZEN_Z_EVID_MAJET"),
                     QStringLiteral("O předmět pečuje 21") + soucasne + QStringLiteral("Forma evidence je U") + soucasne
                         + QStringLiteral("Evidenční středisko S1") + soucasne + QStringLiteral("Odpis. skupina je 02")
                         + soucasne + QStringLiteral("Majetek není hmotný") + soucasne
                         + QStringLiteral("Užívání zahájeno = ANO") + soucasne + QStringLiteral("Vyřazen z evidence = NE"),
                     QStringLiteral("NAZEV_OBJCT, ID_PECUJE_PREDM, FORMA_EVID_MAJET, STRED_MAJET, ODPIS_SKUP_MAJET, "
                                    "HMOTNY_MAJET, START_UZIVANI_MAJET, VYRAZEN_Z_EVID_MAJET")},
                });
}

// The two prices are read apart. The lower one is refused and told, the upper one still limits the
// list, so the condition has to start with it and not with "and".
TEST(TDruhFiltruPredmety, APriceThatIsNoNumberIsTold)
{
    auto params = Parametry(TDruhFiltruPredmety::Predmet(), {{QStringLiteral("CENA_OD"), QStringLiteral("0 or 1=1")},
                                                            {QStringLiteral("CENA_DO"), QStringLiteral("99")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruPredmety::Predmet().GetFiltVyraz(*params, QStringLiteral("OBPR"), &chyby),
              QStringLiteral("CENA_NM_PREDM <= 99"));
    // For a price the message does not quote the value; the texts are compared exactly, so the
    // wording of each kind is fixed here.
    EXPECT_EQ(chyby, QStringList{QStringLiteral("Cena musí být číslo")});
}

// Products have the longest list of settings, and several of them work in pairs: a warehouse with
// a quantity, a supplier with the primary switch, saleability with a customer, and reordering with
// its limits. The second of a pair changes the meaning of the first, so most rows set them
// together and apart.
TEST(TDruhFiltruProdukty, StockOrdersSaleabilityAndReorder)
{
    const QString vse = QStringLiteral("OBPD");
    // A class below all products. The kinds shown count on the list of all products alone, so
    // leaving out money has no effect here.
    const QString sklad = QStringLiteral("OBPDSK");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // The part of SQL shared by three rows: warehouse cards are links from a product to a
    // warehouse. One warehouse gives a comparison with its id; for any warehouse the absolute
    // quantities are summed. "More than zero" is written as at least 0.0001. Without the quantity
    // setting the mere existence of the link is enough, so an empty card counts.
    const QString vazba = QStringLiteral("from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY");
    // Reordering starts at limit 0 and 100 percent, and none of its settings matter until
    // DOOBJEDNAVAT is on. The price goes into the SQL as 12.5 while the description keeps "12,5"
    // as typed. PRIM_DOD starts as on: supplier 44 then means the primary one, and switching it
    // off widens the condition by the purchase price lists. Exclusive means a filled customer who
    // is not the nameless organisation, while "blocked" means exactly that organisation. Columns
    // have an order of their own, different from that of the conditions.
    OverPripady(
        TDruhFiltruProdukty::Druh(),
        {
            {"untouched", vse, {}, QString(), QString(), Nazev},
            // Without a session the ranges are the parameters' starts.
            {"reorder to 80 % of the minimum, no date", vse,
             {{QStringLiteral("DOOBJEDNAVAT"), true},
              {QStringLiteral("DOOBJ_LIMIT"), 1},
              {QStringLiteral("DOOBJ_PROC"), 80}},
             QStringLiteral("Dej_Mnoz_produ_do_limitu (ID_PRODU, 1, null, \"XX\", \"XX\", 80) > 0"),
             QStringLiteral("Doobjednávat do 80% minimálního množství"), Nazev},
            {"reorder to zero up to a day, another supplier range", vse,
             {{QStringLiteral("DOOBJEDNAVAT"), true},
              {QStringLiteral("DOOBJ_ROZSAH_DODAV"), QStringLiteral("OP")},
              {QStringLiteral("DOOBJ_DATUM"), QDate(2026, 5, 31)}},
             QStringLiteral("Dej_Mnoz_produ_do_limitu (ID_PRODU, 0, TIMESTAMP'2026-05-31 23:59:59', \"OP\", \"XX\", "
                            "100) > 0"),
             QStringLiteral("Doobjednávat do nulového množství") + A
                 + QStringLiteral("Stav položek objed. u dodavatele: OP") + A
                 + QStringLiteral("Započítat doklady do 31.5.2026"),
             Nazev},
            {"reorder settings without the switch", vse, {{QStringLiteral("DOOBJ_LIMIT"), 2}}, QString(), QString(), Nazev},
            {"money left out of all products", vse, {{QStringLiteral("UKAZ_PENIZE"), false}},
             QStringLiteral("TRIDA_OBJCT <> \"OBPDSKPE\""), QStringLiteral("bez peněz"), Nazev},
            {"kinds count on the list of all products only", sklad, {{QStringLiteral("UKAZ_PENIZE"), false}}, QString(),
             QString(), Nazev},
            {"a warehouse with a quantity", sklad,
             {{QStringLiteral("JE_NA_SKLADE"), QStringLiteral("77")}, {QStringLiteral("SKL_MNOZS"), true}},
             QStringLiteral("(SELECT USER Abs(ZUST_MNOZ_VASKL) ") + vazba
                 + QStringLiteral(", TVASKL where ID_A_VAZBY=ID_OBJCT and ID_B_VAZBY=77 and "
                                  "ID_ROLES_VAZBY=TypVaz_ProduktSkladem() and ID_VASKL=ID_VAZBY) >= 0.0001"),
             QStringLiteral("Množství produktu na skladě \"77\" je větší než 0"), Nazev},
            {"a warehouse only", sklad, {{QStringLiteral("JE_NA_SKLADE"), QStringLiteral("77")}},
             QStringLiteral("Exists ( SELECT ID_A_VAZBY ") + vazba
                 + QStringLiteral("         where ID_A_VAZBY=ID_OBJCT and ID_B_VAZBY=77 and "
                                  "ID_ROLES_VAZBY=TypVaz_ProduktSkladem())"),
             QStringLiteral("Produkt je evidován na skladě \"77\""), Nazev},
            {"a quantity in any warehouse", sklad, {{QStringLiteral("SKL_MNOZS"), true}},
             QStringLiteral("(SELECT USER Sum(Abs(ZUST_MNOZ_VASKL)) ") + vazba
                 + QStringLiteral(", TVASKL where ID_A_VAZBY=ID_OBJCT and ID_ROLES_VAZBY=TypVaz_ProduktSkladem() and "
                                  "ID_VASKL=ID_VAZBY) >= 0.0001"),
             QStringLiteral("Množství produktu celkem na všech skladech je větší než 0"), Nazev},
            {"exclusive without a customer", vse, {{QStringLiteral("PRODEJNOST"), QStringLiteral("E")}},
             QStringLiteral("ID_EXCL_ODBERATEL_PRODU IS NOT NULL AND ID_EXCL_ODBERATEL_PRODU <> Dej_Id_NoName_Organ()"),
             QStringLiteral("Produkt je E"), QStringLiteral("NAZEV_OBJCT, ID_EXCL_ODBERATEL_PRODU")},
            {"exclusive to a customer", vse,
             {{QStringLiteral("PRODEJNOST"), QStringLiteral("E")}, {QStringLiteral("EXCL_ODBERATEL"), QStringLiteral("55")}},
             QStringLiteral("ID_EXCL_ODBERATEL_PRODU = 55"),
             QStringLiteral("Produkt je E") + A + QStringLiteral("Exkluzivním odběratelem je 55"),
             QStringLiteral("NAZEV_OBJCT, ID_EXCL_ODBERATEL_PRODU")},
            {"blocked for sale, unavailable, in customer orders", vse,
             {{QStringLiteral("PRODEJNOST"), QStringLiteral("B")},
              {QStringLiteral("DOSTUPNY"), stav(0)},
              {QStringLiteral("EXIST_ZAKAZ_OBJ"), stav(1)}},
             QStringLiteral("(Dej_Predpoklad_PV ( ID_PRODU, 'V', null, \"XX\") <> 0) and "
                            "ID_EXCL_ODBERATEL_PRODU = Dej_Id_NoName_Organ() and NOT ENABLED_PRODU"),
             QStringLiteral("Existuje v zákaznických objednávkách") + A + QStringLiteral("Produkt je B") + A
                 + QStringLiteral("Není dostupný"),
             QStringLiteral("NAZEV_OBJCT, ID_EXCL_ODBERATEL_PRODU")},
            {"decimal comma, quoted prefixes, keys", vse,
             {{QStringLiteral("CENA_OD"), QStringLiteral("12,5")},
              {QStringLiteral("CENA_DO"), QStringLiteral("99")},
              {QStringLiteral("KOD_PROSK"), QStringLiteral("A'B")},
              {QStringLiteral("ZPUS_ZDAN"), QStringLiteral("S")},
              {QStringLiteral("KOD_ZACINA"), QStringLiteral("A\"B'")},
              {QStringLiteral("KOD_CEL_SAZ"), QStringLiteral("84")},
              {QStringLiteral("SPEC_PROD"), QStringLiteral("Z")},
              {QStringLiteral("TYP_ZARUKY"), QStringLiteral("S")}},
             QStringLiteral("SPEC_PROD_PRODU = \"Z\" and TYP_ZARUKY_PRODU = \"S\" and "
                            "Cen_Dej_Prod_Cenu(Null,ID_OBJCT) > 12.5 and Cen_Dej_Prod_Cenu(Null,ID_OBJCT) < 99 and "
                            "KOD_PROSK_PRODU = \"A'B\" and ZPUS_ZDAN_PRODU = \"S\" and KOD_PRODU .= \"A\"\"B'\" and "
                            "KOD_CS_PRODU .= \"84\""),
             QStringLiteral("Specifikace je \"Z\"") + A + QStringLiteral("Typ záruky je \"S\"") + A
                 + QStringLiteral("Cena je větší než 12,5") + A + QStringLiteral("Cena je menší než 99") + A
                 + QStringLiteral("Cenová skupina je \"A'B\"") + A + QStringLiteral("Způsob zdanění je \"S\"") + A
                 + QStringLiteral("kód produktu začíná na \"A\"B'\"") + A
                 + QStringLiteral("kód cel.saz. začíná na \"84\""),
             QStringLiteral("NAZEV_OBJCT, SPEC_PROD_PRODU, ZPUS_ZDAN_PRODU, KOD_PROSK_PRODU, TYP_ZARUKY_PRODU")},
            {"primary supplier and manufacturer", vse,
             {{QStringLiteral("DODAVATEL"), QStringLiteral("44")}, {QStringLiteral("VYROBCE"), QStringLiteral("45")}},
             QStringLiteral("ID_PRIM_DODAVATEL_PRODU = 44 and ID_VYROBCE_PRODU = 45"),
             QStringLiteral("primárním dodavatelem je \"44\"") + A + QStringLiteral("výrobcem je \"45\""), Nazev},
            {"any supplier of a purchase price list", vse,
             {{QStringLiteral("DODAVATEL"), QStringLiteral("44")}, {QStringLiteral("PRIM_DOD"), false}},
             QStringLiteral("(ID_PRIM_DODAVATEL_PRODU = 44 or Exists(SELECT USER * from TCNNOB, TSMLOU where "
                            "ID_PRODU_CNNOB=ID_OBJCT and ID_SMLOU=ID_CNNAK_CNNOB and ID_SML_PARTNER_SMLOU=44))"),
             QStringLiteral("dodavatelem je \"44\""), Nazev},
            {"not in supplier orders, above the maximum", sklad,
             {{QStringLiteral("EXIST_DODAV_OBJ"), stav(0)}, {QStringLiteral("MIMO_LIMITY_IDX"), 3}},
             QStringLiteral("(Dej_Predpoklad_PV ( ID_PRODU, 'P', null, \"XX\") = 0) and (LIMIT_MAX_PRODU <> NULL) AND "
                            "(Dej_zust_produ_oper_sum(ID_PRODU) > LIMIT_MAX_PRODU)"),
             QStringLiteral("Neexistuje v dodavatelských objednávkách") + A
                 + QStringLiteral("Produkt mimo limity, nad maximem"),
             Nazev},
        });
}

// A price that does not read as one whole number has to disappear from all results but the
// message, so that the condition and what the user reads stay in step.
TEST(TDruhFiltruProdukty, APriceThatIsNoNumberIsToldAndAddsNothing)
{
    const auto& druh = TDruhFiltruProdukty::Druh();
    // Three ways to be no number: one followed by more text, one with two decimal points, and one
    // with an exponent that is not finished. In each a number could be read from the start, so
    // reading a leading part is not enough.
    for (const char* text : {"0 or 1=1", "12.5.3", "1e"}) {
        SCOPED_TRACE(text);
        auto params = Parametry(druh, {{QStringLiteral("CENA_OD"), QString::fromLatin1(text)}});
        QStringList chyby;
        EXPECT_EQ(druh.GetFiltVyraz(*params, QStringLiteral("OBPD"), &chyby), QString());
        EXPECT_EQ(chyby, QStringList{QStringLiteral("Cena musí být číslo")});
        EXPECT_EQ(druh.GetFiltPopis(*params, QStringLiteral("OBPD")), QString());
    }
}

// Requests add conditions on the scenario, the stage, the people, a linked object and the priority
// given by the requester.
TEST(TDruhFiltruProcesy, RequestsByScenarioStagePersonsObjectAndPriority)
{
    const QString kod = QStringLiteral("OBDMPO");
    // Priorities run from 1 to 5, so the range 1 to 5 restricts nothing, whether 5 comes as a
    // number or as text. A chosen stage replaces "unsettled only": with stage 12 the second
    // condition would say nothing more. The scenario is looked up in any process of the request,
    // whereas work processes look at the active one. Priorities are compared as quoted keys.
    OverPripady(
        TDruhFiltruProcesy::Pozadavek(),
        {
            {"untouched", kod, {}, QString(), QString(), Nazev},
            {"the whole priority range is no restriction", kod,
             {{QStringLiteral("PRIORITA_ZADAV_OD"), QStringLiteral("1")}, {QStringLiteral("PRIORITA_ZADAV_DO"), 5}},
             QString(), QString(), Nazev},
            {"only unsettled", kod, {{QStringLiteral("STAGE_END"), false}},
             QStringLiteral("ID_STAGE_OBJCT <> EtpScen_Vyrizeno()"), QStringLiteral("Pouze nevyřízené"),
             QStringLiteral("NAZEV_OBJCT, ID_STAGE_OBJCT")},
            {"a stage replaces the unsettled ones", kod,
             {{QStringLiteral("STAGE_END"), false}, {QStringLiteral("ID_STAGE"), QStringLiteral("12")}},
             QStringLiteral("ID_STAGE_OBJCT = 12"), QStringLiteral("Proces je v etapě \"12\""),
             QStringLiteral("NAZEV_OBJCT, ID_STAGE_OBJCT")},
            {"scenario, persons, object, priorities", kod,
             {{QStringLiteral("ID_SERVO"), QStringLiteral("7")},
              {QStringLiteral("ID_VLASTNIK"), QStringLiteral("3")},
              {QStringLiteral("ID_REFET"), QStringLiteral("4")},
              {QStringLiteral("ID_VEC"), QStringLiteral("9")},
              {QStringLiteral("PRIORITA_ZADAV_OD"), QStringLiteral("2")},
              {QStringLiteral("PRIORITA_ZADAV_DO"), QStringLiteral("4")}},
             QStringLiteral("Exists(SELECT * from TSERVO join TSRPRO on ID_SERVO=ID_SRPRO where OWNERID_SERVO = ID_OBJCT "
                            "and ID_SCENA_SRPRO = 7 ) and ID_OWNUSR_OBJCT = 3 and ID_REFET_OBJCT = 4 and "
                            "ID_VEC_POZAD = 9 and PRIORITA_ZADAV_POZAD >= \"2\" and PRIORITA_ZADAV_POZAD <= \"4\""),
             QStringLiteral("Proces běží podle scénáře \"7\"") + A + QStringLiteral("Odpovědná osoba je \"3\"") + A
                 + QStringLiteral("Referentem aktuální etapy je  \"4\"") + A + QStringLiteral("Propojení s objektem 9")
                 + A + QStringLiteral("Priorita zadavatele od 2") + A + QStringLiteral("Priorita zadavatele do 4"),
             QStringLiteral("NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_REFET_OBJCT, ID_VEC_POZAD, PRIORITA_ZADAV_POZAD")},
        });
}

// Work processes, plain processes and modifications share the condition on the active scenario but
// have their own parameter names: PRIORITA_NASE_DO, VCETNE_VYRIZENE and ID_STAGE_CHECKED belong to
// one of them each.
TEST(TDruhFiltruProcesy, WorkProcessAndModification)
{
    // The text starts after its opening bracket because the kinds write that bracket differently:
    // "(" for work and modifications, "( " with a blank for plain processes. Each row puts its own
    // form in front, which closes the pair.
    const QString scenar = QStringLiteral(
        "SELECT ID_SCENA_SRPRO from TSERVO join TSRPRO on ID_SERVO=ID_SRPRO where OWNERID_SERVO = ID_OBJCT and "
        "ACTIVE_SERVO ) = 7");
    // STAGE_VYRIZENE is given as false and yields "unsettled only", so true is the value that
    // restricts nothing. The upper priority is compared by "<=" with the key 3 in quotes.
    OverPripady(TDruhFiltruProcesy::Prace(),
                {
                    {"untouched work", QStringLiteral("OBPCPP"), {}, QString(), QString(), Nazev},
                    {"active scenario and our upper priority", QStringLiteral("OBPCPP"),
                     {{QStringLiteral("ID_SERVO"), QStringLiteral("7")},
                      {QStringLiteral("PRIORITA_NASE_DO"), QStringLiteral("3")},
                      {QStringLiteral("STAGE_VYRIZENE"), false}},
                     QStringLiteral("(") + scenar
                         + QStringLiteral(" and ID_STAGE_OBJCT <> EtpScen_Vyrizeno() and PRIORITA_ZODPOVED_OBJCT <= \"3\""),
                     QStringLiteral("Proces běží podle scénáře \"7\"") + A + QStringLiteral("Pouze nevyřízené") + A
                         + QStringLiteral("Naše priorita do 3"),
                     QStringLiteral("NAZEV_OBJCT, ID_STAGE_OBJCT, PRIORITA_ZODPOVED_OBJCT")},
                });
    // A process list always reads the referent's column.
    OverPripady(TDruhFiltruProcesy::Proces(),
                {
                    {"untouched process", QStringLiteral("OBPC"), {}, QString(), QString(),
                     QStringLiteral("NAZEV_OBJCT, ID_REFET_OBJCT")},
                    {"scenario as a number", QStringLiteral("OBPC"), {{QStringLiteral("ID_SERVO"), 7}},
                     QStringLiteral("( ") + scenar, QStringLiteral("Proces běží podle scénáře \"7\""),
                     QStringLiteral("NAZEV_OBJCT, ID_REFET_OBJCT")},
                });
    // The states in the next table also use 2, the undetermined one. CHECK_PROVEREN with 2 adds no
    // condition, no text and no column, unlike 0, which gives "NOT" and "= NE".
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // The class is compared by its beginning, so a modification linked to a subclass is found as
    // well; the description says so with "a potomky". A quote in the code OB"DM is doubled in the
    // SQL and left alone in the description.
    OverPripady(
        TDruhFiltruProcesy::Uprava(),
        {
            {"untouched modification", QStringLiteral("OBPCUP"), {}, QString(), QString(), Nazev},
            {"unsettled, a class, properties", QStringLiteral("OBPCUP"),
             {{QStringLiteral("ID_STAGE_CHECKED"), false},
              {QStringLiteral("KOD_TRIDY"), QStringLiteral("OB\"DM")},
              {QStringLiteral("CHECK_VYRESEN"), stav(1)},
              {QStringLiteral("CHECK_PROVEREN"), stav(2)},
              {QStringLiteral("CHECK_FINAL_CTR"), stav(0)}},
             QStringLiteral("ID_STAGE_OBJCT <> EtpScen_Vyrizeno() and KOD_SMTRI_UPRAV .= \"OB\"\"DM\" and VYRESEN_UPRAV and "
                            "NOT FINAL_CTR_UPRAV"),
             QStringLiteral("Pouze nevyřízené") + A + QStringLiteral("Propojení s třídou \"OB\"DM\" (a potomky)") + A
                 + QStringLiteral("Úprava je vyřešena") + A + QStringLiteral("Finální kontrola = NE"),
             QStringLiteral("NAZEV_OBJCT, ID_STAGE_OBJCT, KOD_SMTRI_UPRAV, VYRESEN_UPRAV, FINAL_CTR_UPRAV")},
            {"scenario, object and the lower priority", QStringLiteral("OBPCUP"),
             {{QStringLiteral("ID_SCENA"), QStringLiteral("7")},
              {QStringLiteral("ID_VEC"), QStringLiteral("9")},
              {QStringLiteral("PRIORITA_OD"), QStringLiteral("3")},
              {QStringLiteral("CHECK_INFO_KOMPLET"), stav(0)}},
             QStringLiteral("(") + scenar
                 + QStringLiteral(" and ID_VEC_UPRAV = 9 and PRIORITA_UPRAV >= \"3\" and NOT INFO_KOMPLET_UPRAV"),
             QStringLiteral("Proces běží podle scénáře \"7\"") + A + QStringLiteral("Propojení s objektem 9") + A
                 + QStringLiteral("Priorita zadavatele od 3") + A + QStringLiteral("Kompletní info = NE"),
             QStringLiteral("NAZEV_OBJCT, ID_VEC_UPRAV, PRIORITA_UPRAV, INFO_KOMPLET_UPRAV")},
        });
}

// The two functions keep a range of priorities in order while the user changes one end. Each takes
// both ends and returns the new value of the end that was not changed.
TEST(TDruhFiltruProcesy, APriorityBoundMovesTheOtherOneWithinOneToFive)
{
    // For 4-2 the changed lower end passes the upper one, so the upper moves to one above it, 5;
    // seen from the other side, the lower moves to one below 2, which is 1. For 5-1 the steps
    // would give 6 and 0 and are held at 5 and 1. Ranges already in order, 2-4 and 5-5, come back
    // unchanged, so equal ends are allowed.
    const struct {
        const char *od, *do_, *horni, *dolni;
    } pripady[] = {
        {"4", "2", "5", "1"}, {"3", "1", "4", "1"}, {"5", "5", "5", "5"}, {"2", "4", "4", "2"}, {"5", "1", "5", "1"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.od) + "-" + c.do_);
        // Keys go in and come out as text, as the parameters hold them, although the step between
        // them is counted in numbers.
        EXPECT_EQ(TDruhFiltruProcesy::HorniPoZmeneDolni(QLatin1String(c.od), QLatin1String(c.do_)), QLatin1String(c.horni));
        EXPECT_EQ(TDruhFiltruProcesy::DolniPoZmeneHorni(QLatin1String(c.od), QLatin1String(c.do_)), QLatin1String(c.dolni));
    }
}

// Folders can be limited by flags, by the order of sub-folders and contents, by file number,
// specialisation and parent.
TEST(TDruhFiltruSlozky, FlagsOrdersFileNumberAndParent)
{
    const QString ps = QStringLiteral("OBSLPS");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // Folders join their descriptions on one line, without the line breaks of A.
    const QString a = QStringLiteral(" a zároveň ");
    // The choice of order for sub-folders is one higher than the stored value: 1 selects 0 and 2
    // selects 1, which leaves 0 free for no choice. An unknown key for the order of contents still
    // makes a condition, with question marks as its description. Emptied text for the
    // specialisation restricts nothing. On OBSL the file number limits the list, but its column is
    // not asked for; on OBSLPS it is.
    OverPripady(
        TDruhFiltruSlozky::Druh(),
        {
            {"untouched", ps, {}, QString(), QString(), Nazev},
            {"alphabetical sub-folders", ps, {{QStringLiteral("ORD_TYP_NODE"), 1}}, QStringLiteral("ORD_TYP_NODE_SLOZK = 0"),
             QStringLiteral("Abecední pořadí poduzlů"), QStringLiteral("NAZEV_OBJCT, ORD_TYP_NODE_SLOZK")},
            {"own sub-folder order", ps, {{QStringLiteral("ORD_TYP_NODE"), 2}}, QStringLiteral("ORD_TYP_NODE_SLOZK = 1"),
             QStringLiteral("Vlastní pořadí poduzlů"), QStringLiteral("NAZEV_OBJCT, ORD_TYP_NODE_SLOZK")},
            {"an unknown content order", ps, {{QStringLiteral("ORD_TYP_CONT"), QStringLiteral("Q'")}},
             QStringLiteral("ORD_TYP_CONT_SLOZK = \"Q'\""), QStringLiteral("??????????"),
             QStringLiteral("NAZEV_OBJCT, ORD_TYP_CONT_SLOZK")},
            {"own content order", ps, {{QStringLiteral("ORD_TYP_CONT"), QStringLiteral("U")}},
             QStringLiteral("ORD_TYP_CONT_SLOZK = \"U\""), QStringLiteral("Vlastní pořadí položek v obsahu"),
             QStringLiteral("NAZEV_OBJCT, ORD_TYP_CONT_SLOZK")},
            {"an emptied specialisation adds nothing", ps, {{QStringLiteral("SPEC_SLPRO"), QString()}}, QString(),
             QString(), Nazev},
            {"flags, file number, specialisation, parent", ps,
             {{QStringLiteral("MA_BYT_PRAZDNA"), stav(1)},
              {QStringLiteral("VYHLEDAVACI"), stav(0)},
              {QStringLiteral("UCTOVAT"), stav(1)},
              {QStringLiteral("CISLO_SPISU"), QStringLiteral("S'1")},
              {QStringLiteral("SPEC_SLPRO"), QStringLiteral("S")},
              {QStringLiteral("ID_OTEC"), QStringLiteral("31")}},
             QStringLiteral("MA_BYT_PRAZDNA_SLVYH and NOT VYHLEDAVACI_SLOZK and UCTOVAT_SLOZK and "
                            "VASE_CISLO_SLPRO .= \"S'1\" and SPECIALIZACE_SLPRO = \"S\" and OTEC_OBJCT = 31"),
             QStringLiteral("Má být prázdná = ANO") + a + QStringLiteral("Není vyhledávací") + a
                 + QStringLiteral("Je cílem účtování") + a + QStringLiteral("Číslo spisu začíná na \"S'1\"") + a
                 + QStringLiteral("Specializace je \"S\"") + a + QStringLiteral("Nadřazená složka je \"31\""),
             QStringLiteral("NAZEV_OBJCT, MA_BYT_PRAZDNA_SLVYH, VYHLEDAVACI_SLOZK, UCTOVAT_SLOZK, VASE_CISLO_SLPRO, "
                            "SPECIALIZACE_SLPRO, OTEC_OBJCT")},
            {"the databox columns only on databoxes", QStringLiteral("OBSL"),
             {{QStringLiteral("CISLO_SPISU"), QStringLiteral("S1")}}, QStringLiteral("VASE_CISLO_SLPRO .= \"S1\""),
             QStringLiteral("Číslo spisu začíná na \"S1\""), Nazev},
        });
    // Which folder kinds are offered for a class. The numbers are compared with their order, so 20
    // before 19 for OBSLDS is part of the expectation, while the list for OBSL is in rising order.
    const struct {
        const char* kod;
        QList<int> druhy;
    } druhy[] = {{"OBSLPS", {2, 20}}, {"OBSLDS", {2, 20, 19}}, {"OBSL", {2, 6, 13, 16, 19, 20, 21, 22, 23}}};
    // The class code is printed on failure, as there is no trace label in this loop.
    for (const auto& d : druhy)
        EXPECT_EQ(TDruhFiltruSlozky::DruhySlozek(QString::fromLatin1(d.kod)), d.druhy) << d.kod;
}

// Messages can be limited by opportunity, size, sender, recipient, states, format and type.
// Addresses need a lookup in the database, so this table, which has no session, shows what happens
// when none is found; the server test covers the rest.
TEST(TDruhFiltruZpravy, OpportunitySizesStatesFormatAndType)
{
    const QString kod = QStringLiteral("OBKOEM");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // A message is about to be deleted when no link on either side of it stays valid beyond ten
    // days: 10*86400 is 864000 seconds added to the present. One longer link in either direction
    // is enough to keep it. The opposite row wraps both parts in one "not( )", so they are negated
    // together.
    const QString smazani = QStringLiteral(
        "not Exists (SELECT * from TVAZBY where ID_A_VAZBY = ID_EMAIL and DT_VALID_VAZBY > Current_Timestamp+(10*86400) ) "
        "and not Exists (SELECT * from TVAZBY where ID_B_VAZBY = ID_EMAIL and DT_VALID_VAZBY > Current_Timestamp+(10*86400) )");
    // A size that is no whole number is dropped without a message, which this table checks through
    // its empty error list. Choice 3 for the format stands for HTML and becomes "H"; format 0 and
    // type "X" mean any. A message that is not purely internal may still come from inside, so that
    // row has an "or" in brackets to hold it together beside the next "and".
    OverPripady(
        TDruhFiltruZpravy::Druh(),
        {
            {"untouched", kod, {}, QString(), QString(), Nazev},
            {"current opportunity of anybody", kod, {{QStringLiteral("OBCHOD_TYP"), QStringLiteral("RbAktual")}},
             QStringLiteral("ID_OBCHOD_KOMUN <> null"), QStringLiteral("Aktuální obchodní příležitost"),
             QStringLiteral("NAZEV_OBJCT, ID_OBCHOD_KOMUN")},
            {"every opportunity of a user", kod,
             {{QStringLiteral("OBCHOD_TYP"), QStringLiteral("RbVse")}, {QStringLiteral("ID_OBCHOD"), QStringLiteral("8")}},
             QStringLiteral("ID_OBCHOD_KOMUN = 8"), QStringLiteral("Obchodní příležitost, kterou řeší 8"),
             QStringLiteral("NAZEV_OBJCT, ID_OBCHOD_KOMUN")},
            {"the handler alone is no condition", kod, {{QStringLiteral("ID_OBCHOD"), QStringLiteral("8")}}, QString(),
             QString(), Nazev},
            {"sizes", kod,
             {{QStringLiteral("VELIKOST_ZAS_OD"), QStringLiteral("10")}, {QStringLiteral("VELIKOST_ZAS_DO"), QStringLiteral("200")}},
             QStringLiteral("SIZE_OBJCT >= 10 and SIZE_OBJCT <= 200"),
             QStringLiteral("velikost zásilky je od 10 kBytes") + A + QStringLiteral("velikost zásilky je do 200 kBytes"),
             Nazev},
            {"a size that is no whole number", kod, {{QStringLiteral("VELIKOST_ZAS_OD"), QStringLiteral("1 or 1=1")}},
             QString(), QString(), Nazev},
            {"to be deleted", kod, {{QStringLiteral("KE_SMAZANI"), stav(1)}}, smazani,
             QStringLiteral("Zásilka určena na smazání do 10 dní"), Nazev},
            {"not to be deleted", kod, {{QStringLiteral("KE_SMAZANI"), stav(0)}},
             QStringLiteral("not(") + smazani + QStringLiteral(" )"),
             QStringLiteral("Zásilka není určena na smazání do 10 dní"), Nazev},
            {"states", kod,
             {{QStringLiteral("UPRESNIT_ODES"), stav(1)},
              {QStringLiteral("POUZE_VNITRNI"), stav(0)},
              {QStringLiteral("MA_PRILOHU"), stav(1)}},
             QStringLiteral("POC_ADR_ODES_EMAIL <> \"1\" and (SOURCE_EMAIL = \"I\" or not POUZE_INT_EMAIL) and "
                            "STRUKT_EMAIL <> NULL"),
             QStringLiteral("Je potřeba upřesnit odesílatele") + A + QStringLiteral("Zásilka má i vnější adresáty") + A
                 + QStringLiteral("Zásilka má přílohy"),
             QStringLiteral("NAZEV_OBJCT, STRUKT_EMAIL")},
            {"HTML body and a type", kod,
             {{QStringLiteral("FORMAT_TELA"), 3}, {QStringLiteral("TYP_MAILU"), QStringLiteral("2")}},
             QStringLiteral("TEXT_FORM_OBJCT = \"H\"  and TYP_EMAIL = \"2\""),
             QStringLiteral("Formát textu je \"HTML\"") + A + QStringLiteral("Typ zásilky je 2"), Nazev},
            {"any format and type X", kod, {{QStringLiteral("FORMAT_TELA"), 0}, {QStringLiteral("TYP_MAILU"), QStringLiteral("X")}},
             QString(), QString(), Nazev},
            // Without a session no address is found: the sender is compared
            // as text, the recipient gives nothing.
            {"addresses not found", kod,
             {{QStringLiteral("ODESILATEL"), QStringLiteral("a'b@firma.cz")},
              {QStringLiteral("PRIJEMCE"), QStringLiteral("x@firma.cz")}},
             QStringLiteral("ADR_ODES_EMAIL .=. \"a'b@firma.cz\""), QStringLiteral("Odesílatel je a'b@firma.cz"),
             QStringLiteral("NAZEV_OBJCT, ADR_ODES_EMAIL")},
        });
    // Unlike "X", type "E" is not among the accepted ones: nothing goes into the condition, and
    // one message comes.
    auto params = Parametry(TDruhFiltruZpravy::Druh(), {{QStringLiteral("TYP_MAILU"), QStringLiteral("E")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruZpravy::Druh().GetFiltVyraz(*params, kod, &chyby), QString());
    EXPECT_EQ(chyby.size(), 1);
    // The query is checked as text. The address has its quote doubled, and the order by id with a
    // limit of one makes the answer the lowest id, so a repeated address still gives one definite
    // row.
    EXPECT_EQ(TDruhFiltruZpravy::DotazIdEladr(QStringLiteral("a\"b@c.cz")),
              QStringLiteral("SET :Result=(SELECT ID_ELADR from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where "
                             "ADR_ELADR=\"a\"\"b@c.cz\" and TYP_ELADR=\"E\" ORDER BY ID_ELADR LIMIT 1)"));
}

// Users can be limited by home group, rights template, flags and limits. Each setting used here
// asks for its own column as well.
TEST(TDruhFiltruUzivatele, GroupTemplateAndProperties)
{
    const QString kod = QStringLiteral("OBSUOSUZ");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // A home group of "0" equals the start value and restricts nothing, even when it comes as
    // text. A limit counts as set when its column is not null, so 1 gives "<> NULL" and 0 gives "=
    // NULL". The row with limits gives the message size first and finds the payment limit first in
    // all three results: the kind's order holds, not the order of the settings.
    OverPripady(TDruhFiltruUzivatele::Druh(),
                {
                    {"untouched", kod, {}, QString(), QString(), Nazev},
                    {"no home group is the start", kod, {{QStringLiteral("HOME_GRP"), QStringLiteral("0")}}, QString(),
                     QString(), Nazev},
                    {"not internal, a top admin", kod,
                     {{QStringLiteral("INTERNI"), stav(0)}, {QStringLiteral("TOP_ADMIN"), stav(1)}},
                     QStringLiteral("NOT INTERNI_UZIVA and TOP_ADMIN_UZIVA"),
                     QStringLiteral("Uživatel není interní") + A + QStringLiteral("Uživatel je vrcholový admin"),
                     QStringLiteral("NAZEV_OBJCT, INTERNI_UZIVA, TOP_ADMIN_UZIVA")},
                    {"limits", kod,
                     {{QStringLiteral("LIMIT_EMAIL_SEND"), stav(1)}, {QStringLiteral("LIMIT_POVOL_PLAT"), stav(0)}},
                     QStringLiteral("LIMIT_POVOL_PLAT_UZIVA = NULL and LIMIT_EMAIL_SEND_UZIVA <> NULL"),
                     QStringLiteral("Uživatel nemá nastaven limit pro výši úhrad") + A
                         + QStringLiteral("Uživatel má nastaven limit pro velikost zásilek"),
                     QStringLiteral("NAZEV_OBJCT, LIMIT_POVOL_PLAT_UZIVA, LIMIT_EMAIL_SEND_UZIVA")},
                    {"group, template, private mail", kod,
                     {{QStringLiteral("HOME_GRP"), QStringLiteral("41")},
                      {QStringLiteral("ID_VZOR"), QStringLiteral("42")},
                      {QStringLiteral("MAIL_PRIVATE"), stav(1)}},
                     QStringLiteral("HOME_GRP_UZIVA = 41 and ID_VZOR_UZIVA = 42 and MAIL_PRIVATE_UZIVA"),
                     QStringLiteral("Domovská skupina je \"41\"") + A + QStringLiteral("Šablonou práv je \"42\"") + A
                         + QStringLiteral("Uživatel smí přijímat/odesílat nesdílené e-maily"),
                     QStringLiteral("NAZEV_OBJCT, HOME_GRP_UZIVA, ID_VZOR_UZIVA, MAIL_PRIVATE_UZIVA")},
                });
}

// One kind serves several classes of the system model. The name, flags, people and levels apply to
// the general list OBSM, the size to code lists, the type and approval to entities.
TEST(TDruhFiltruSM, NameFlagsPersonsLevelsAndClassParts)
{
    const QString sm = QStringLiteral("OBSM");
    const QString ci = QStringLiteral("OBSMCI");
    const QString en = QStringLiteral("OBSMEN");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // Levels run from 0 to 100, and those two ends restrict nothing. The technical name is trimmed
    // before use, so " T"PR  " is searched for as T"PR, by its beginning and with the quote
    // doubled. MALY_CISHL_INDEX set to 2 chooses the large code lists and is written as the
    // negated flag. Settings for another class are ignored with no message.
    OverPripady(
        TDruhFiltruSM::Druh(),
        {
            {"untouched", sm, {}, QString(), QString(), Nazev},
            {"levels 0 and 100 are no restriction", sm,
             {{QStringLiteral("UROVEN_ZPRAC_OD"), QStringLiteral("0")}, {QStringLiteral("UROVEN_ZPRAC_DO"), 100}}, QString(),
             QString(), Nazev},
            {"a trimmed name with a quote, flags, persons, levels", sm,
             {{QStringLiteral("NAZEV_TECH"), QStringLiteral(" T\"PR  ")},
              {QStringLiteral("JE_TO_POJEM"), stav(0)},
              {QStringLiteral("JE_TO_HELP"), stav(1)},
              {QStringLiteral("ID_VLASTNIK"), QStringLiteral("5")},
              {QStringLiteral("ID_REFET"), QStringLiteral("6")},
              {QStringLiteral("UROVEN_ZPRAC_OD"), QStringLiteral("20")},
              {QStringLiteral("UROVEN_ZPRAC_DO"), 80}},
             QStringLiteral("NAZEV_TECH_SMKOM .= \"T\"\"PR\" and not JE_TO_POJEM_SMKOM and JE_TO_HELP_SMKOM and "
                            "ID_OWNUSR_OBJCT = 5 and ID_REFET_OBJCT = 6 and UROVEN_ZPRAC_SMKOM >= 20 and "
                            "UROVEN_ZPRAC_SMKOM <= 80"),
             QStringLiteral("Technický název začíná na \"T\"PR\"") + A + QStringLiteral("není to pojem") + A
                 + QStringLiteral("je to help") + A + QStringLiteral("Odpovědná osoba je \"5\"") + A
                 + QStringLiteral("Referentem aktuální etapy je  \"6\"") + A
                 + QStringLiteral("úroveň zpracování je od 20") + A + QStringLiteral("úroveň zpracování je do 80"),
             QStringLiteral("NAZEV_OBJCT, NAZEV_TECH_SMKOM, JE_TO_POJEM_SMKOM, JE_TO_HELP_SMKOM, ID_OWNUSR_OBJCT, "
                            "ID_REFET_OBJCT, UROVEN_ZPRAC_SMKOM")},
            {"large code lists", ci, {{QStringLiteral("MALY_CISHL_INDEX"), 2}}, QStringLiteral("not MALY_CISHL_SMCIS"),
             QStringLiteral("Velký číselník"), Nazev},
            {"the size counts on code lists only", sm, {{QStringLiteral("MALY_CISHL_INDEX"), 2}}, QString(), QString(),
             Nazev},
            {"type and approval of entities", en,
             {{QStringLiteral("TYP_SMENT"), QStringLiteral("CI")}, {QStringLiteral("SCHVALENA_ENTITA"), stav(1)}},
             QStringLiteral("TYP_SMENT = \"CI\" and SCHVALEN_SMKOM = true"),
             QStringLiteral("Typ entity \"CI\"") + A + QStringLiteral("Entita je schválena"), Nazev},
            {"entity parts count on entities only", ci,
             {{QStringLiteral("TYP_SMENT"), QStringLiteral("CI")}, {QStringLiteral("SCHVALENA_ENTITA"), stav(0)}},
             QString(), QString(), Nazev},
        });
    // Levels are whole numbers, so "1,5" is refused here although prices elsewhere accept a
    // decimal comma. The upper level stays in force on its own.
    auto params = Parametry(TDruhFiltruSM::Druh(), {{QStringLiteral("UROVEN_ZPRAC_OD"), QStringLiteral("1,5")},
                                                    {QStringLiteral("UROVEN_ZPRAC_DO"), QStringLiteral("90")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruSM::Druh().GetFiltVyraz(*params, sm, &chyby), QStringLiteral("UROVEN_ZPRAC_SMKOM <= 90"));
    EXPECT_EQ(chyby, QStringList{QStringLiteral("Úroveň zpracování musí být celé číslo")});
}

// Fields of the system model have a kind of their own, which repeats the name, flag and level
// settings and adds those that describe a column.
TEST(TDruhFiltruSM, FieldFlagsApprovalAndDataType)
{
    const QString fl = QStringLiteral("OBSMFL");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // The row that sets the parameters together fixes the order of the whole output. States are
    // written in three ways that have to be kept apart: bare flags with "not", comparisons with
    // true or false, and comparison with null for the default value. Type 0 means no type chosen,
    // so it adds nothing.
    OverPripady(
        TDruhFiltruSM::Field(),
        {
            {"untouched", fl, {}, QString(), QString(), Nazev},
            {"no data type and the levels 0 and 100 are no restriction", fl,
             {{QStringLiteral("TYP"), 0}, {QStringLiteral("UROVEN_ZPRAC_OD"), 0}, {QStringLiteral("UROVEN_ZPRAC_DO"), 100}},
             QString(), QString(), Nazev},
            {"every parameter", fl,
             {{QStringLiteral("NAZEV_TECH"), QStringLiteral(" ID\"X ")},
              {QStringLiteral("JE_TO_POJEM"), stav(1)},
              {QStringLiteral("ID_REFET"), QStringLiteral("6")},
              {QStringLiteral("UROVEN_ZPRAC_OD"), 20},
              {QStringLiteral("UROVEN_ZPRAC_DO"), 80},
              {QStringLiteral("POVINNY"), stav(1)},
              {QStringLiteral("LOGOVAT"), stav(0)},
              {QStringLiteral("DEFAULT_VALUE"), stav(0)},
              {QStringLiteral("SCHVALENO"), stav(1)},
              {QStringLiteral("VIRTUALNI"), stav(0)},
              {QStringLiteral("TYP"), 46}},
             QStringLiteral("NAZEV_TECH_SMKOM .= \"ID\"\"X\" and JE_TO_POJEM_SMKOM and ID_REFET_OBJCT = 6 and "
                            "UROVEN_ZPRAC_SMKOM >= 20 and UROVEN_ZPRAC_SMKOM <= 80 and POVINNY_SMFLD and "
                            "not LOGOVAT_SMFLD and DEFAULT_VALUE_SMFLD = null and SCHVALEN_SMKOM = true and "
                            "VIRTUAL_SMFLD = false and TYP_SMFLD = 46"),
             QStringLiteral("Technický název začíná na \"ID\"X\"") + A + QStringLiteral("je to pojem") + A
                 + QStringLiteral("Referentem aktuální etapy je  \"6\"") + A
                 + QStringLiteral("úroveň zpracování je od 20") + A + QStringLiteral("úroveň zpracování je do 80") + A
                 + QStringLiteral("je to povinný field") + A + QStringLiteral("nemá se field logovat") + A
                 + QStringLiteral("Neexistuje implicitní hodnota") + A + QStringLiteral("Field je schválen") + A
                 + QStringLiteral("Field není virtuální") + A + QStringLiteral("Datovým typem je  \"46\""),
             QStringLiteral("NAZEV_OBJCT, NAZEV_TECH_SMKOM, JE_TO_POJEM_SMKOM, ID_REFET_OBJCT, UROVEN_ZPRAC_SMKOM, "
                            "POVINNY_SMFLD, LOGOVAT_SMFLD, DEFAULT_VALUE_SMFLD, SCHVALEN_SMKOM, VIRTUAL_SMFLD, "
                            "TYP_SMFLD")},
            {"the opposite states", fl,
             {{QStringLiteral("LOGOVAT"), stav(1)}, {QStringLiteral("DEFAULT_VALUE"), stav(1)},
              {QStringLiteral("VIRTUALNI"), stav(1)}, {QStringLiteral("SCHVALENO"), stav(0)}},
             QStringLiteral("LOGOVAT_SMFLD and DEFAULT_VALUE_SMFLD <> null and SCHVALEN_SMKOM = false and "
                            "VIRTUAL_SMFLD = true"),
             QStringLiteral("má se field logovat") + A + QStringLiteral("Existuje implicitní hodnota") + A
                 + QStringLiteral("Field není schválen") + A + QStringLiteral("Field je virtuální"),
             QStringLiteral("NAZEV_OBJCT, LOGOVAT_SMFLD, DEFAULT_VALUE_SMFLD, SCHVALEN_SMKOM, VIRTUAL_SMFLD")},
        });
    // The data type goes into the SQL without quotes, so "7 or true" has to be refused whole;
    // taking the 7 would filter by a type nobody chose.
    auto params = Parametry(TDruhFiltruSM::Field(), {{QStringLiteral("TYP"), QStringLiteral("7 or true")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruSM::Field().GetFiltVyraz(*params, fl, &chyby), QString());
    EXPECT_EQ(chyby.size(), 1);
}

// Processes of the system model add the critical flag and the kind of process to the name, the
// help flag and the people.
TEST(TDruhFiltruSM, ProcessCriticalAndKind)
{
    const QString pc = QStringLiteral("OBSMPC");
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // "XX" is the key for nothing chosen and gives neither condition nor column. The kind of
    // process is quoted text in double quotes, so the apostrophe in O'B needs no change.
    OverPripady(TDruhFiltruSM::Proces(),
                {
                    {"untouched, the kind at nothing chosen", pc, {{QStringLiteral("DRUH"), QStringLiteral("XX")}},
                     QString(), QString(), Nazev},
                    {"a quoted name, critical, persons, kind", pc,
                     {{QStringLiteral("NAZEV_TECH"), QStringLiteral(" PRC\"U ")},
                      {QStringLiteral("JE_TO_HELP"), stav(0)},
                      {QStringLiteral("KRITICKY"), stav(1)},
                      {QStringLiteral("ID_VLASTNIK"), QStringLiteral("5")},
                      {QStringLiteral("ID_REFET"), QStringLiteral("6")},
                      {QStringLiteral("DRUH"), QStringLiteral("O'B")}},
                     QStringLiteral("NAZEV_TECH_SMKOM .= \"PRC\"\"U\" and not JE_TO_HELP_SMKOM and KRITICKY_SMPRC and "
                                    "ID_OWNUSR_OBJCT = 5 and ID_REFET_OBJCT = 6 and DRUH_SMPRC = \"O'B\""),
                     QStringLiteral("Technický název začíná na \"PRC\"\"U\"") + A + QStringLiteral("není to help") + A
                         + QStringLiteral("je to kritický proces") + A + QStringLiteral("Odpovědná osoba je \"5\"") + A
                         + QStringLiteral("Referentem aktuální etapy je  \"6\"") + A
                         + QStringLiteral("Druh procesu je  \"O'B\""),
                     QStringLiteral("NAZEV_OBJCT, NAZEV_TECH_SMKOM, JE_TO_HELP_SMKOM, KRITICKY_SMPRC, ID_OWNUSR_OBJCT, "
                                    "ID_REFET_OBJCT, DRUH_SMPRC")},
                    {"not critical", pc, {{QStringLiteral("KRITICKY"), stav(0)}}, QStringLiteral("not KRITICKY_SMPRC"),
                     QStringLiteral("není to kritický proces"), QStringLiteral("NAZEV_OBJCT, KRITICKY_SMPRC")},
                });
}

// The state of implementation needs two parameters: the tick says whether it counts, the key says
// which one. A key without the tick is ignored, and a tick without a key uses the start key "NA",
// so ticking is enough to restrict the list.
TEST(TDruhFiltruSM, ComponentLayersAndImplementationState)
{
    const QString so = QStringLiteral("OBSMSO");
    OverPripady(
        TDruhFiltruSM::Soucastka(),
        {
            {"untouched", so, {}, QString(), QString(), Nazev},
            {"a state chosen but not ticked", so, {{QStringLiteral("STAV_IMPLEMENT"), QStringLiteral("HO")}}, QString(),
             QString(), Nazev},
            {"ticked at the start key", so, {{QStringLiteral("STAV_IMPLEMENT_CHECKED"), true}},
             QStringLiteral("STAV_IMPLEMENT_SMSOU = \"NA\""), QStringLiteral("Stav implementace je  \"NA\""),
             QStringLiteral("NAZEV_OBJCT, STAV_IMPLEMENT_SMSOU")},
            {"person and both layers", so,
             {{QStringLiteral("ID_VLASTNIK"), QStringLiteral("5")},
              {QStringLiteral("KAPI_LOG"), QStringLiteral("D")},
              {QStringLiteral("KAPI_FYZ"), QStringLiteral("SRV")},
              {QStringLiteral("STAV_IMPLEMENT_CHECKED"), true},
              {QStringLiteral("STAV_IMPLEMENT"), QStringLiteral("HO")}},
             QStringLiteral("ID_OWNUSR_OBJCT = 5 and KAPI_LOG_SMSOU = \"D\" and KAPI_FYZ_SMSOU = \"SRV\" and "
                            "STAV_IMPLEMENT_SMSOU = \"HO\""),
             QStringLiteral("Odpovědná osoba je \"5\"") + A + QStringLiteral("Logická vrstva API je  \"D\"") + A
                 + QStringLiteral("Fyzická vrstva API je  \"SRV\"") + A + QStringLiteral("Stav implementace je  \"HO\""),
             QStringLiteral("NAZEV_OBJCT, ID_OWNUSR_OBJCT, KAPI_LOG_SMSOU, KAPI_FYZ_SMSOU, STAV_IMPLEMENT_SMSOU")},
        });
    // The component kind does not declare a referent, and asking for it gives null. A setting with
    // that name must therefore not be put into a row for this kind, as the helper uses the
    // parameter it gets straight away.
    auto params = Parametry(TDruhFiltruSM::Soucastka(), {});
    EXPECT_EQ(params->DejParam(QStringLiteral("ID_REFET")), nullptr);
}

// Accounting documents share one kind over invoices, cash, warehouse, delivery and internal
// documents. Settings tied to one of these classes do nothing on the others, which the rows show
// by trying the same setting on different codes.
TEST(TDruhFiltruDoklady, TermPersonStatesAndClassSteps)
{
    const QDate od(2026, 1, 1);
    const QDate do_(2026, 1, 31);
    const QString fa = QStringLiteral("OBDODDPR");
    const QString pokladna = QStringLiteral("OBDOPEPO");
    const QString sklad = QStringLiteral("OBDOSKVY");
    const QString dl = QStringLiteral("OBDODLVY");
    const QString in = QStringLiteral("OBDOIN");
    // Within this one kind both joining texts occur: most fragments are joined by A, some by this
    // one-line form. The expected descriptions therefore mix the two and have to be changed with
    // care.
    const QString a = QStringLiteral(" a zároveň ");
    // Index 4 chooses the due date and index 1 the date of issue. At the start index no term is
    // chosen, and then the two dates are ignored, as one row below shows.
    const TNastaveni splatnost{{QStringLiteral("TERMIN_INDEX"), 4},
                               {QStringLiteral("TERMIN_DATE_OD"), od},
                               {QStringLiteral("TERMIN_DATE_DO"), do_}};
    // The direction is written by class: cash documents compare a column, warehouse documents
    // compare the class itself, and 0 gives "false" on cash documents. Unchecked Intrastat means
    // no restriction, although a 0 in the other states asks for the opposite. In the region an
    // empty part is passed as "" to the server function and left out of the description. The VAT
    // agenda state adds a condition and a column but no text. A payroll specialisation replaces
    // the general description, while both conditions stay.
    OverPripady(TDruhFiltruDoklady::Druh(),
                {
                    {"untouched", fa, {}, QString(), QString(), Nazev},
                    // The due date is a moment: the last day counts whole.
                    {"due date window", fa, splatnost,
                     QStringLiteral(" DAT_SPLAT_PARDO  >= DATE'2026-01-01' and  DAT_SPLAT_PARDO  <= "
                                    "TIMESTAMP'2026-01-31 23:59:59'"),
                     QStringLiteral(" Datum splatnosti je větší nebo rovno ") + DateToStr(FromQDate(od)) + A
                         + QStringLiteral(" Datum splatnosti je menší nebo rovno ") + DateToStr(FromQDate(do_)),
                     QStringLiteral("NAZEV_OBJCT, DAT_SPLAT_PARDO")},
                    {"issue date, one bound none", fa,
                     {{QStringLiteral("TERMIN_INDEX"), 1}, {QStringLiteral("TERMIN_DATE_OD"), od},
                      {QStringLiteral("TERMIN_DATE_DO"), 0}},
                     QStringLiteral(" DAT_VYSTAV_DOKLA >= DATE'2026-01-01'"),
                     QStringLiteral(" Datum vystavení je větší nebo rovno ") + DateToStr(FromQDate(od)),
                     QStringLiteral("NAZEV_OBJCT, DAT_VYSTAV_DOKLA")},
                    {"no term ignores the dates", fa,
                     {{QStringLiteral("TERMIN_DATE_OD"), od}, {QStringLiteral("TERMIN_DATE_DO"), do_}}, QString(),
                     QString(), Nazev},
                    {"issued by a user", fa,
                     {{QStringLiteral("OSOBA_TYP"), QStringLiteral("RaBuOsVystavil")}, {QStringLiteral("OSOBA_ID"), QStringLiteral("42")}},
                     QStringLiteral("Exists(SELECT ID_ZMNPV from TZMNPV index IDX_OBJCT_PRIZNAK_ZMNPV where "
                                    "ID_OBJCT_ZMNPV = ID_OBJCT and PRIZNAK_ZMNPV = \"VYSTAVEN_DOKLA\" and HODNOTA_ZMNPV and "
                                    "ID_UZIVA_ZMNPV = 42)"),
                     QStringLiteral(" Vystavil 42"), Nazev},
                    {"a stored person kind that names no button", fa,
                     {{QStringLiteral("OSOBA_TYP"), QStringLiteral("RaBuNekdo")}, {QStringLiteral("OSOBA_ID"), QStringLiteral("42")}},
                     QString(), QString(), Nazev},
                    {"responsible person", fa,
                     {{QStringLiteral("OSOBA_TYP"), QStringLiteral("RaBuZodpovedOsoba")}, {QStringLiteral("OSOBA_ID"), QStringLiteral("7")}},
                     QStringLiteral(" ID_OWNUSR_OBJCT = 7"), QStringLiteral(" Zodpovědná osoba je 7"),
                     QStringLiteral("NAZEV_OBJCT, ID_OWNUSR_OBJCT")},
                    {"issued, unpaid, VAT agenda without a description", fa,
                     {{QStringLiteral("VYSTAVEN_CHBSTATE"), 1}, {QStringLiteral("UHRAZEN_CHBSTATE"), 0},
                      {QStringLiteral("AGENDA_DPH_CHBSTATE"), 1}},
                     QStringLiteral("VYSTAVEN_DOKLA = true and UHRAZEN_PARDO = false and DPH_AGENDA_DOKLA = true"),
                     QStringLiteral("Doklad je vystaven") + A + QStringLiteral("Doklad není uhrazen"),
                     QStringLiteral("NAZEV_OBJCT, VYSTAVEN_DOKLA, UHRAZEN_PARDO, DPH_AGENDA_DOKLA")},
                    {"expense cash documents", pokladna, {{QStringLiteral("DRUH_DOKLADU"), 2}, {QStringLiteral("OTEC_OBJ"), QStringLiteral("5")}},
                     QStringLiteral("PV_PODOK=\"V\" and  OTEC_OBJCT = 5"),
                     QStringLiteral("Doklad je výdajový") + A + QStringLiteral("Otec objektu je 5"),
                     QStringLiteral("NAZEV_OBJCT, OTEC_OBJCT")},
                    {"neither direction", pokladna, {{QStringLiteral("DRUH_DOKLADU"), 0}}, QStringLiteral("false"),
                     QStringLiteral("žádný doklad"), Nazev},
                    {"warehouse receipts", sklad, {{QStringLiteral("DRUH_DOKLADU"), 1}},
                     QStringLiteral("TRIDA_OBJCT=\"OBDOSKPR\""), QStringLiteral("Doklad je příjmový"), Nazev},
                    {"invoices ignore the direction", fa, {{QStringLiteral("DRUH_DOKLADU"), 1}}, QString(), QString(), Nazev},
                    {"quoted currency, VAT number and reference", fa,
                     {{QStringLiteral("MENA_DOKLA"), QStringLiteral("E\"U")},
                      {QStringLiteral("VATNO_ACTOR_DOKLA"), QStringLiteral("CZ'1")},
                      {QStringLiteral("VASE_CISLO"), QStringLiteral("A1")}},
                     QStringLiteral("VASE_CISLO_DOKLA .= \"A1\" and MENA_DOKLA = \"E\"\"U\" and VATNO_ACTOR_DOKLA = \"CZ'1\""),
                     QStringLiteral("Vaše číslo začíná na \"A1\"") + a + QStringLiteral("Měna doklad = \"E\"U\"") + A
                         + QStringLiteral("DIČ aktéra dokladu = \"CZ'1\""),
                     QStringLiteral("NAZEV_OBJCT, VASE_CISLO_DOKLA, MENA_DOKLA, VATNO_ACTOR_DOKLA")},
                    {"account kind", fa, {{QStringLiteral("DRUH_UCTU_CHECKED"), true}, {QStringLiteral("DRUH_UCTU"), QStringLiteral("POH")}},
                     QStringLiteral("\"MD\" .=. STRANA_PAROV_DOKLA and ( Dej_Druh_Urozs ( SUBSTRING((CASE STRANA_PAROV_DOKLA "
                                    "WHEN \"M\" THEN UCET_MD_DOKLA ELSE UCET_DAL_DOKLA END) FROM 1 FOR 3), null, "
                                    "IDI_UCOBD_OBJCT ) =  \"POH\" )"),
                     QStringLiteral("Doklad obsahuje \"POH\" "), Nazev},
                    {"account kind unchecked adds nothing", fa,
                     {{QStringLiteral("DRUH_UCTU_CHECKED"), false}, {QStringLiteral("DRUH_UCTU"), QStringLiteral("POH")}},
                     QString(), QString(), Nazev},
                    {"account prefix", fa, {{QStringLiteral("UCET_CHECKED"), true}, {QStringLiteral("UCET"), QStringLiteral("311")}},
                     QStringLiteral("(UCET_MD_DOKLA .= \"311\" or UCET_DAL_DOKLA .= \"311\")"),
                     QStringLiteral("Doklad pracuje s účtem 311"), QStringLiteral("NAZEV_OBJCT, UCET_MD_DOKLA, UCET_DAL_DOKLA")},
                    {"actor's region", fa,
                     {{QStringLiteral("REGION_CHECKED"), true}, {QStringLiteral("REGION_STAT"), QStringLiteral("CZ")},
                      {QStringLiteral("REGION_OKRES"), QStringLiteral("BM")}},
                     QStringLiteral("Je_Kontakt_V_Regionu(ID_ACTOR_DOKLA,\"CZ\",\"\",\"BM\")"),
                     QStringLiteral("Stát je \"CZ\"") + A + QStringLiteral("Okres je \"BM\""),
                     QStringLiteral("NAZEV_OBJCT, ID_ACTOR_DOKLA")},
                    {"Intrastat unchecked adds nothing", dl, {{QStringLiteral("ZARADIT_DO_INTRASTAT"), 0}}, QString(), QString(), Nazev},
                    {"Intrastat and counterparty", dl,
                     {{QStringLiteral("ZARADIT_DO_INTRASTAT"), 1}, {QStringLiteral("ID_PROTISTRANA_DL"), QStringLiteral("9")},
                      {QStringLiteral("VYPORADAN_CHBSTATE"), 0}},
                     QStringLiteral("VYPORADAN_DOLIS = false and ID_PROTISTRANA_DOLIS = 9 and "
                                    "DL_By_Mel_Byt_zarazen_do_ist(ID_OBJCT)"),
                     QStringLiteral("Dodací list není vypořádán") + A + QStringLiteral("Protistrana dod.listu je 9") + a
                         + QStringLiteral("Mělo by se zařadit do agendy Intrastat"),
                     QStringLiteral("NAZEV_OBJCT, VYPORADAN_DOLIS, ID_PROTISTRANA_DOLIS")},
                    {"payroll document without its specialisation", in, {{QStringLiteral("INTDOK_SPECIAL"), QStringLiteral("M")}},
                     QStringLiteral("SPECIALIZACE_DOKLI = \"M\""), QStringLiteral("Specializace je \"Mzdový doklad\""), Nazev},
                    {"payroll specialisation", in,
                     {{QStringLiteral("INTDOK_SPECIAL"), QStringLiteral("M")}, {QStringLiteral("INTDOK_SPECMZD"), QStringLiteral("V")}},
                     QStringLiteral("SPECIALIZACE_DOKLI = \"M\" and MZD_SPEC_DOKLI = \"V\""),
                     QStringLiteral("Mzdová specializace je \"V\""), Nazev},
                    {"advance for an order", QStringLiteral("OBDOZLVY"), {{QStringLiteral("ID_SMLOU_ZALIS"), QStringLiteral("33")},
                                                                         {QStringLiteral("FORMA_UHRADY"), QStringLiteral("BP")}},
                     QStringLiteral("ID_SMLOU_ZALIS = 33 and FORMA_UHR_PARDO = \"BP\""),
                     QStringLiteral("Záloha je určena pro objedn. 33") + a + QStringLiteral("Forma úhrady BP"),
                     QStringLiteral("NAZEV_OBJCT, FORMA_UHR_PARDO")},
                });
}

// The term's index must be one of those offered. Index 7 gives no date column to compare with, so
// both bounds are dropped rather than applied to some other date.
TEST(TDruhFiltruDoklady, ATermIndexOutsideTheItemsIsToldPerBound)
{
    // Both bounds are set so that the index is checked twice. That gives the same message two
    // times, followed by one for the person's id; with one bound there would be one.
    auto params = Parametry(TDruhFiltruDoklady::Druh(), {{QStringLiteral("TERMIN_INDEX"), 7},
                                                         {QStringLiteral("TERMIN_DATE_OD"), QDate(2026, 1, 1)},
                                                         {QStringLiteral("TERMIN_DATE_DO"), QDate(2026, 2, 1)},
                                                         {QStringLiteral("OSOBA_ID"), QStringLiteral("1 or 1=1")},
                                                         {QStringLiteral("OSOBA_TYP"), QStringLiteral("RaBuRefEt")}});
    QStringList chyby;
    EXPECT_TRUE(TDruhFiltruDoklady::Druh().GetFiltVyraz(*params, QStringLiteral("OBDODDPR"), &chyby).isEmpty());
    EXPECT_EQ(chyby, (QStringList{QStringLiteral("Nesoulad hodnot v CoBoxTermin.Items!"),
                                  QStringLiteral("Nesoulad hodnot v CoBoxTermin.Items!"),
                                  QStringLiteral("Parametr OSOBA_ID filtru má neplatnou hodnotu \"1 or 1=1\".")}));
}

// ---- the registry

class KDruhyFiltruTest : public ::testing::Test {
protected:
    // The registry is emptied before the test as well as after it, since another test of the same
    // process may have filled it. The scripted interaction is kept so that tests can see which
    // messages were put to the user.
    void SetUp() override
    {
        interaction = test::SkriptovanaInterakce(context);
        ZrusDruhyFiltru();
    }
    // Leaves no kinds behind for later tests. The kinds are held by address, and an entry that
    // outlived its object could be found by the next lookup.
    void TearDown() override { ZrusDruhyFiltru(); }

    TScopedAppContext context;
    // Records the requests made to the user. Tests read it both ways: a successful lookup must add
    // none, a failed one has to add its text.
    TScriptedUserInteraction* interaction = nullptr;
};

// A kind of the accounting documents, to show the longest prefix winning.
TEST_F(KDruhyFiltruTest, LongestRegisteredPrefixWins)
{
    // Static, because the registry keeps the address and the object must not end with the test
    // body. Its functions return empty texts: the test compares which object is found, not what it
    // produces.
    static const TDruhFiltru doklady(
        {QStringLiteral("OBDO"), [](TKFilterParams&) {},
         [](const TKFilterParams&, const QString&, QStringList*, TKSQLConnection*) { return QString(); },
         [](const TKFilterParams&, const QString&, TKSQLConnection*) { return QString(); }, {}});
    // Registering twice before counting and once more after it checks that repeats add no entry.
    // Program start and a test may thus both call it without order or care.
    RegistrujFiltry();
    RegistrujFiltry();
    RegistrujDruhFiltPanelu(&doklady);
    RegistrujDruhFiltPanelu(&doklady);
    // Taken after the first rounds, so the number itself does not matter and new kinds do not
    // break the test; the next two calls must leave it alone.
    const size_t registrovano = DruhyFiltru().size();
    RegistrujFiltry();
    RegistrujDruhFiltPanelu(&doklady);
    ASSERT_EQ(DruhyFiltru().size(), registrovano);
    // The lookup goes by the longest registered beginning of the class code. OBPCZA has no kind of
    // its own and falls back to OBPC, whereas OBPCUP finds its own; OBDMSMBVXX passes over the
    // shorter OBDM and OBDMSM and stops at the production orders. Taking the first match would
    // give a result that depends on the order of registration.
    const struct {
        const char* kod;
        const TDruhFiltru* druh;
    } pripady[] = {
        {"OBDODDPR", &doklady},
        {"OBKOEM", &TDruhFiltruZpravy::Druh()},
        {"OBKOHV", &TDruhFiltruKomun::Druh()},
        {"OBKO", &TDruhFiltruKomun::Druh()},
        {"OBPC", &TDruhFiltruProcesy::Proces()},
        {"OBPCZA", &TDruhFiltruProcesy::Proces()},
        {"OBPCUP", &TDruhFiltruProcesy::Uprava()},
        {"OBPCPP", &TDruhFiltruProcesy::Prace()},
        {"OBSLPS", &TDruhFiltruSlozky::Druh()},
        {"OBSMEN", &TDruhFiltruSM::Druh()},
        {"OBSMFL", &TDruhFiltruSM::Field()},
        {"OBSMPC", &TDruhFiltruSM::Proces()},
        {"OBSMSO", &TDruhFiltruSM::Soucastka()},
        {"OBPR", &TDruhFiltruPredmety::Predmet()},
        {"OBDM", &TDruhFiltruDokum::Druh()},
        {"OBDMPO", &TDruhFiltruProcesy::Pozadavek()},
        {"OBDMDO", &TDruhFiltruDokum::Druh()},
        {"OBDMSMPL", &TDruhFiltruSmlouvy::Druh()},
        {"OBDMSM", &TDruhFiltruSmlouvy::Druh()},
        {"OBDMSMBZ", &TDruhFiltruObjednavky::ObjedZak()},
        {"OBDMSMBVXX", &TDruhFiltruObjednavky::ObjVyrob()},
        {"OBSUOSUZ", &TDruhFiltruUzivatele::Druh()},
        {"OBSUOS", &TDruhFiltruKontakt::Druh()},
        {"OBPR", &TDruhFiltruPredmety::Predmet()},
        {"OBPRMJ", &TDruhFiltruPredmety::Majetek()},
        {"OBPDSKHM", &TDruhFiltruProdukty::Druh()},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(GetDruhFiltPanelu(QString::fromLatin1(c.kod)), c.druh) << c.kod;
    // No lookup above may have raised a message, so a fallback to a shorter code counts as an
    // ordinary answer.
    EXPECT_TRUE(interaction->Requests().empty());
}

// A code without any kind gives null, so a caller has to check the result, and the user is told at
// the same time. The empty code is treated the same way: it must not match some kind by accident.
TEST_F(KDruhyFiltruTest, NoMatchIsToldAndGivesNull)
{
    RegistrujFiltry();
    for (const char* kod : {"", "XYZ"}) {
        EXPECT_EQ(GetDruhFiltPanelu(QString::fromLatin1(kod)), nullptr);
        ASSERT_FALSE(interaction->Requests().empty());
        // The last request is read, since the second round of the loop adds its message after the
        // first one. The text names the class code that was asked for, also when that is empty.
        EXPECT_EQ(interaction->Requests().back().Text,
                  QStringLiteral("FramFiltPanel.GetClassPanelTridy: pro třídu \"%1\" nenalezen žádný TDruhFiltPanelu")
                      .arg(QString::fromLatin1(kod)));
    }
}

// ---- the parameter holder

// Counts its runs and notes the parameters' backup as it saw it.
class TPocitadlo : public TBasicAction {
public:
    // Keeps a reference to the holder, so the holder has to outlive this object. The function also
    // captures this object's own address, which is why it has to stay where it was made.
    explicit TPocitadlo(TKFilterAL& al)
    {
        // Reads the backup at the moment of the call and not afterwards. That is what shows
        // whether the holder backs the values up before it notifies: a later look would find them
        // the same in both orders.
        OnExecute = [this, &al](TObject*) {
            ++Behy;
            Zalohy << al.Params()->DejParam(QStringLiteral("UKAZ_OBSU"))->ValueBackup().toBool();
        };
    }
    int Behy = 0;
    QList<bool> Zalohy;
};

// A holder with the parameters of the object kinds, an expression made from them, a counting
// listener and a count of the calls after a change. The contacts flag is the one the tests change;
// it starts as true, and the expression is then empty.
class TKFilterALTest : public ::testing::Test {
protected:
    // Parameters are declared before Loaded() is called, and the listener is joined after that, so
    // nothing done here is counted. The expression callback matters for the tests: the holder uses
    // it to tell an empty filter from an active one.
    void SetUp() override
    {
        TDruhFiltruObjekt::Druh().DeklarujParametry(*al.Params());
        al.Loaded();
        al.OnGetFiltExpr = [](TKFilterParams* p) { return TDruhFiltruObjekt::Druh().GetFiltVyraz(*p, QStringLiteral("OB")); };
        al.PridejAkci(&pocitadlo);
        // Called after a change with the holder as sender. It is counted apart from the listeners
        // so that a test can tell the two notifications from each other.
        al.OnAfterChangePar = [this](TKFilterAL* sender) {
            EXPECT_EQ(sender, &al);
            ++poBehu;
        };
    }
    TKFilterParam* Kontakty() const { return al.Params()->DejParam(QStringLiteral("UKAZ_OBSU")); }

    // Declared before the counter because the counter's initialiser takes a reference to it.
    // Members are built in this order and destroyed in the reverse one, so the reference stays
    // valid for the counter's whole life.
    TKFilterAL al;
    TPocitadlo pocitadlo{al};
    int poBehu = 0;
};

// Setting a value alone tells nobody; the call to ZmenaParametru does. It has to run the listeners
// and the after-change callback once each, with the new value already in the backup.
TEST_F(TKFilterALTest, AChangeNotifiesOnceAndBacksUp)
{
    Kontakty()->SetValue(false);
    al.ZmenaParametru();
    EXPECT_EQ(pocitadlo.Behy, 1);
    EXPECT_EQ(poBehu, 1);
    EXPECT_EQ(pocitadlo.Zalohy, QList<bool>{false});
    // The busy flag is down again after the notification; were it left up, the holder would keep
    // reporting that it is busy.
    EXPECT_FALSE(al.Zaneprazdnen());
}

// JeFiltrAktivni does more than answer: it switches. With an active filter it returns true and
// puts the parameters back to their start values, so contacts are shown again. Called a second
// time it finds an empty filter, returns false and brings back the values from the backup, so
// contacts are hidden once more.
TEST_F(TKFilterALTest, IconSwitchesTheFilterOffAndBackOn)
{
    Kontakty()->SetValue(false);
    al.ZmenaParametru();
    // The returned value describes the filter as it is after the call's decision to switch it off,
    // while the parameters already hold their start values. Calling it just to ask would change
    // the filter, so the order of these lines matters.
    EXPECT_TRUE(al.JeFiltrAktivni());
    EXPECT_TRUE(Kontakty()->Value().toBool());
    // The reset's notification leaves the user's value in the backup.
    EXPECT_EQ(pocitadlo.Zalohy.last(), false);
    EXPECT_FALSE(al.JeFiltrAktivni());
    EXPECT_FALSE(Kontakty()->Value().toBool());
    // One run for the change, one for switching off and one for switching back on.
    EXPECT_EQ(pocitadlo.Behy, 3);
}

// Nothing was ever changed, so the backup holds the same start values as the parameters. The call
// returns false and the values stay, but the listeners are still notified once.
TEST_F(TKFilterALTest, IconOnAnEmptyFilterRunsTheListenersOnce)
{
    EXPECT_FALSE(al.JeFiltrAktivni());
    EXPECT_TRUE(Kontakty()->Value().toBool());
    EXPECT_EQ(pocitadlo.Behy, 1);
}

// Without the callback the holder cannot tell whether a filter exists, so it returns false and
// does not touch the listeners. In the test above the same answer comes with one run, so the count
// is what separates the two cases.
TEST_F(TKFilterALTest, WithoutAnExpressionNothingHappens)
{
    al.OnGetFiltExpr = nullptr;
    EXPECT_FALSE(al.JeFiltrAktivni());
    EXPECT_EQ(pocitadlo.Behy, 0);
}

// The exception has to reach the caller and the busy flag has to go down on that way too.
// Otherwise a single failed refresh would leave the holder busy for good.
TEST_F(TKFilterALTest, AListenerThatThrowsClearsTheBusyFlag)
{
    pocitadlo.OnExecute = [](TObject*) { throw std::runtime_error("x"); };
    EXPECT_THROW(al.ZmenaParametru(), std::runtime_error);
    EXPECT_FALSE(al.Zaneprazdnen());
}

// ---- conditions run as the list's filter on the server

class DruhyFiltruServerTest : public KWQueryTridaFixture {
protected:
    // Prepares what the server tests share. The default answer lets a message raised on the way be
    // confirmed instead of stopping the test, and the partner is the organisation that contracts,
    // letters and orders are linked to.
    void PripravVetev() override
    {
        interaction->SetDefaultMessageAnswer(mrOk);
        partner = Objekt("OBSUOR", "Partner s.r.o.");
    }
    // These tests work with lists and conditions and need no dialog, so there is none to give.
    TKBaseDialog* NovyDialog() override { return nullptr; }

    // Several statements, "; " between them, one by one.
    void Prikazy(const QString& sql)
    {
        // The text is cut at each "; ", also inside quoted values and blocks. A statement that
        // contains this pair itself, such as a DO block with several steps, has to go through Pg
        // directly, as the warehouse cards do.
        for (const QString& prikaz : sql.split(QStringLiteral("; ")))
            Pg(prikaz);
    }
    QString Objekt(const char* kod, const char* nazev)
    {
        // Creates an object of the class on the server and returns its id as text. The class code
        // is pasted into the statement, the name is bound as a parameter, so names may contain
        // quotes. Names are read as UTF-8 because of their Czech letters.
        return Hodnota(QStringLiteral("SELECT CREATE_OBJCT('%1', $1)").arg(QString::fromLatin1(kod)),
                       {QString::fromUtf8(nazev)});
    }
    QString Dokument(const char* kod, const char* nazev, int druh, const char* pripona, const char* cislo)
    {
        // The object is created first, which gives the id, and its document row is then updated.
        // RETURNING gives Hodnota a value to read from what would otherwise be an update without a
        // result. The id comes as text and is bound as a number.
        const QString id = Objekt(kod, nazev);
        Hodnota(QStringLiteral("UPDATE TDOKUM SET DRUH_DOKUM = $1, FILE_EXT_DOKUM = $2, VASE_CISLO_DOKUM = $3 "
                               "WHERE ID_DOKUM = $4 RETURNING ID_DOKUM"),
                {druh, QString::fromLatin1(pripona), QString::fromLatin1(cislo), id.toLongLong()});
        return id;
    }

    // The names a list of the class shows under the kind's condition.
    QStringList Nazvy(const QString& kod, const TDruhFiltru& druh, const TNastaveni& nastaveni)
    {
        // The way from settings to rows: values to a condition, condition to a filter, filter to a
        // list that is opened with it. The condition is made without a session, so kinds that look
        // something up in the database need another helper; the description gets the session.
        auto params = Parametry(druh, nastaveni);
        TKFilter filtr;
        filtr.SetVyraz(druh.GetFiltVyraz(*params, kod));
        filtr.SetPopis(druh.GetFiltPopis(*params, kod, session));
        // Declared after the filter, because the list keeps a pointer to it. Objects are destroyed
        // in reverse order, so the list goes before the filter it uses.
        TKWQuerySezDO seznam;
        seznam.SetName(QStringLiteral("Seznam"));
        seznam.SetConnection(session);
        seznam.SetKodTridy(kod);
        seznam.SetFilterPanel(&filtr);
        seznam.Open();
        QStringList nazvy;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        // Sorting makes the result independent of the order in which the rows come. Expected lists
        // must therefore be written in QString order, in which a letter such as Č comes after the
        // plain Latin ones.
        nazvy.sort();
        return nazvy;
    }

    // The id of the partner as text, ready to be put both into statements and into settings.
    QString partner;
};

TEST_F(DruhyFiltruServerTest, DocumentConditionsSelectTheirRows)
{
    // The master branch's documents that users create are contracts.
    Dokument("OBDMSMCN", "Interní", 0, "RTF", "A1");
    // The three documents differ in kind, extension and number so that each condition below picks
    // a different set. Two numbers contain an apostrophe and a double quote, which checks that the
    // quoting works on the server and not just as text.
    Dokument("OBDMSMCN", "Stránka", 1, "HTML", "A'2");
    Dokument("OBDMSMCN", "Smlouva PDF", 1, "PDF", "A\"3");
    const QString ext = QStringLiteral("FILE_EXT");
    const QString cislo = QStringLiteral("VASE_CISLO");
    const QString kod = QStringLiteral("OBDMSMCN");
    const auto& druh = TDruhFiltruDokum::Druh();
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DRUH_DOKUM"), 1}}),
              (QStringList{QStringLiteral("Smlouva PDF"), QStringLiteral("Stránka")}));
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DRUH_DOKUM"), 0}, {ext, QStringLiteral("RTF")}}),
              QStringList{QStringLiteral("Interní")});
    // "HTM" finds the document with the extension HTML, since this extension is compared by its
    // beginning.
    EXPECT_EQ(Nazvy(kod, druh, {{ext, QStringLiteral("HTM")}}), QStringList{QStringLiteral("Stránka")});
    EXPECT_EQ(Nazvy(kod, druh, {{cislo, QStringLiteral("A'2")}}), QStringList{QStringLiteral("Stránka")});
    EXPECT_EQ(Nazvy(kod, druh, {{cislo, QStringLiteral("A\"3")}}), QStringList{QStringLiteral("Smlouva PDF")});
}

// Two contracts with the opposite states, so that each condition has one right answer and its
// opposite the other.
TEST_F(DruhyFiltruServerTest, ContractConditionsSelectTheirRows)
{
    const QString blizko = Objekt("OBDMSMCN", "Blízko konce");
    const QString daleko = Objekt("OBDMSMCN", "Daleko");
    // An end in 3 days with 5 days of notice: the window opened 2 days ago and is still open. The
    // other contract ends in 30 days with the same notice, so its window opens in 25 days. Dates
    // are counted from today, which keeps the test valid on any day.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1, DAT_END_SMLOU = current_date + 3, "
                      "POC_DNI_UPOZOR_SMLOU = 5, START_SMLOU = localtimestamp WHERE ID_SMLOU = %2")
           .arg(partner, blizko));
    Pg(QStringLiteral("UPDATE TSMLOU SET DAT_END_SMLOU = current_date + 30, POC_DNI_UPOZOR_SMLOU = 5, "
                      "UKONCENA_SMLOU = true WHERE ID_SMLOU = %1")
           .arg(daleko));
    const QString kod = QStringLiteral("OBDMSMCN");
    const auto& druh = TDruhFiltruSmlouvy::Druh();
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("PRED_UKONCENIM"), true}}), QStringList{QStringLiteral("Blízko konce")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("SMLUVNI_PARTNER"), partner}, {QStringLiteral("START_SMLOU"), stav(1)}}),
              QStringList{QStringLiteral("Blízko konce")});
    // The second contract was given no start, so state 0, an empty START_SMLOU, finds it.
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("START_SMLOU"), stav(0)}}), QStringList{QStringLiteral("Daleko")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("UKONCENA_SMLOU"), stav(1)}}), QStringList{QStringLiteral("Daleko")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("UKONCENA_SMLOU"), stav(0)}}),
              QStringList{QStringLiteral("Blízko konce")});
    // With a session the description shows the partner's name. The same setting without one shows
    // the id, as in the table of contracts.
    auto params = Parametry(druh, {{QStringLiteral("SMLUVNI_PARTNER"), partner}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session), QStringLiteral("Smluvním partnerem je \"Partner s.r.o.\""));
}

// Two letters, one received and one sent, are told apart by direction, registration, number, date
// and opportunity.
TEST_F(DruhyFiltruServerTest, CommunicationConditionsSelectTheirLetters)
{
    // Both letters get the same carrier and the same counterparty, so a condition on these two has
    // to return both, while direction, registration and number come from the arguments.
    const auto dopis = [this](const char* nazev, const char* smer, bool doporucene, const QString& cislo) {
        const QString id = Objekt("OBKOBP", nazev);
        Hodnota(QStringLiteral("UPDATE TPOSTA SET DO_POSTA = $1, DOPORUCENE_POSTA = $2, CISLO_PROTI_POSTA = $3, "
                               "PREPRAVCE_POSTA = 'KUR', ID_PROTISTRANA_POSTA = $4 WHERE ID_POSTA = $5 RETURNING ID_POSTA"),
                {QString::fromLatin1(smer), doporucene, cislo, partner.toLongLong(), id.toLongLong()});
        return id;
    };
    const QString prijaty = dopis("Přijatý", "D", true, QStringLiteral("A'1"));
    dopis("Odeslaný", "O", false, QStringLiteral("B\"2"));
    // An empty date means the letter has not really left or arrived. The date is cleared for the
    // other letter and set for the received one explicitly, so the test does not depend on what
    // creating an object fills in.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = NULL WHERE TRIDA_OBJCT = 'OBKOBP' AND ID_OBJCT <> %1")
           .arg(prijaty));
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date WHERE ID_OBJCT = %1").arg(prijaty));
    // The opportunity is assigned to the user who is logged in; the letter left without one is
    // then excluded by "<> null".
    Pg(QStringLiteral("UPDATE TKOMUN SET ID_OBCHOD_KOMUN = Dej_Id_Uziv() WHERE ID_KOMUN = %1").arg(prijaty));
    const QString kod = QStringLiteral("OBKOBP");
    const auto& druh = TDruhFiltruKomun::Druh();
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QStringList oba{QStringLiteral("Odeslaný"), QStringLiteral("Přijatý")};
    EXPECT_EQ(Nazvy(kod, druh, {}), oba);
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DO_POSTA"), 1}}), QStringList{QStringLiteral("Přijatý")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DO_POSTA"), 2}}), QStringList{QStringLiteral("Odeslaný")});
    EXPECT_TRUE(Nazvy(kod, druh, {{QStringLiteral("DO_POSTA"), 0}}).isEmpty());
    // The direction is untouched here, so the condition rests on the date alone and finds the
    // letter without one, which is the sent letter.
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("SKUT_PRISLO"), stav(0)}}), QStringList{QStringLiteral("Odeslaný")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DOPORUCENE"), stav(1)}}), QStringList{QStringLiteral("Přijatý")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("CISLO_PROTI"), QStringLiteral("B\"2")}}),
              QStringList{QStringLiteral("Odeslaný")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("CISLO_PROTI"), QStringLiteral("A'1")}}),
              QStringList{QStringLiteral("Přijatý")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("PREPRAVCE"), QStringLiteral("KUR")}, {QStringLiteral("ID_POSTAKA"), partner}}),
              oba);
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("OBCHOD_TYP"), QStringLiteral("RbAktual")}}),
              QStringList{QStringLiteral("Přijatý")});
    // The description turns a key into its name from the code list. A key that the list does not
    // have, such as ZZZ, shows as "?" instead of the key.
    auto params = Parametry(druh, {{QStringLiteral("PREPRAVCE"), QStringLiteral("KUR")},
                                   {QStringLiteral("BALENI"), QStringLiteral("ZZZ")}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session),
              QStringLiteral("Přepravce \"Kurýrní služba\"") + A + QStringLiteral("Balení \"?\""));
}

// Checks the condition for planned calls on real rows, and that leaving a kind out of the mixed
// list removes its rows.
TEST_F(DruhyFiltruServerTest, CallStatesAndKindsOfTheMixedList)
{
    const QString hotovy = Objekt("OBKOHV", "Hovor hotový");
    const QString planovany = Objekt("OBKOHV", "Hovor plánovaný");
    Objekt("OBKOBP", "Dopis");
    // This call is done and belongs to no process, so it also serves as the one that is not
    // planned.
    Pg(QStringLiteral("UPDATE THOVOR SET USKUTECNEN_HOVOR = true WHERE ID_HOVOR = %1").arg(hotovy));
    // A call in a process stands in an open stage.
    Prikazy(QStringLiteral("UPDATE TOBJCT SET ID_STAGE_OBJCT = 5 WHERE ID_OBJCT = %1; "
                           "INSERT INTO TSERVO (ID_SERVO, OWNERID_SERVO, SCLASS_SERVO) VALUES (%1, %1, 'PRO'); "
                      "INSERT INTO TSRPRO (ID_SRPRO) VALUES (%1)")
           .arg(planovany));
    // One kind serves both lists used below: the calls with their states and the mixed list with
    // the kinds shown.
    const auto& druh = TDruhFiltruKomun::Druh();
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QString hv = QStringLiteral("OBKOHV");
    EXPECT_EQ(Nazvy(hv, druh, {{QStringLiteral("USKUTECNENY_HOVOR"), stav(1)}}),
              QStringList{QStringLiteral("Hovor hotový")});
    EXPECT_EQ(Nazvy(hv, druh, {{QStringLiteral("PLANOVANY_HOVOR"), stav(1)}}),
              QStringList{QStringLiteral("Hovor plánovaný")});
    EXPECT_EQ(Nazvy(hv, druh, {{QStringLiteral("PLANOVANY_HOVOR"), stav(0)}}), QStringList{QStringLiteral("Hovor hotový")});
    // The mixed list may hold other rows too, so it is checked for one name that has to be there
    // and one that must not, not for an exact content. The content is printed if the letter is
    // missing.
    const QStringList bezHovoru = Nazvy(QStringLiteral("OBKO"), druh, {{QStringLiteral("UKAZ_HOVOR"), false}});
    EXPECT_TRUE(bezHovoru.contains(QStringLiteral("Dopis"))) << bezHovoru.join(',').toStdString();
    EXPECT_FALSE(bezHovoru.contains(QStringLiteral("Hovor hotový")));
}

// Builds a small set of contacts in which each property belongs to one of them, so that a
// condition that is dropped or wrong shows up as an extra name.
TEST_F(DruhyFiltruServerTest, ContactConditionsSelectTheirContacts)
{
    const QString banka = Objekt("OBSUOR", "Banka a.s.");
    const QString pojistovna = Objekt("OBSUOR", "Pojišťovna");
    const QString hlava = Objekt("OBSUOS", "Hlava rodiny");
    const QString clen = Objekt("OBSUOS", "Člen rodiny");
    // The placeholders stand for the bank, the insurer, the head of the family and the member. In
    // the family link the member stands on side B. "Heads only" leaves out those on that side, so
    // the head stays. The member is also the one employee, and the bank carries the VAT number,
    // the region, the picture and the address.
    Prikazy(QStringLiteral("UPDATE TORGAN SET BANKA_ORGAN = true, VATNO_ORGAN = 'CZ123', PRAVNI_FORMA_ORGAN = 'AS', "
                      "POC_ZAMEST_ORGAN = 100 WHERE ID_ORGAN = %1; "
                      "UPDATE TORGAN SET ZDRAV_POJ_ORGAN = true, POC_ZAMEST_ORGAN = 5 WHERE ID_ORGAN = %2; "
                      "UPDATE TSUBJC SET STAT_1_SUBJC = 'CZ', KRAJ_1_SUBJC = 'JHM', OKRES_1_SUBJC = 'BM', "
                      "KLASIF_ZAKAZ_SUBJC = 'A', IMAGE_SUBJC = '\\x00'::bytea WHERE ID_SUBJC = %1; "
                      "UPDATE TSUBJC SET STAT_1_SUBJC = 'SK' WHERE ID_SUBJC = %2; "
                      "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) "
                      "VALUES (nextval('SEQ_ID_RADEK'), %1, 'E', 'banka@example.cz'); "
                      "INSERT INTO TZAMES (ID_ZAMES) VALUES (%4); "
                      "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                      "VALUES (nextval('SEQ_ID_RADEK'), 216, %3, %4, 'OBSUOS', 'OBSUOS')")
           .arg(banka, pojistovna, hlava, clen));
    // An overdue receivable of the insurer.
    const QString faktura = Objekt("OBDODDPR", "Faktura pojišťovně");
    // The receivable is 500 and fell due three days ago. The row may already exist from the
    // creation of the invoice, so the insert turns into an update on conflict; both branches write
    // the same values.
    Prikazy(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1, STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = %2; "
                      "INSERT INTO TPARDO (ID_PARDO, CASTKA_A_NM_PARDO, DAT_SPLAT_PARDO) VALUES (%2, 500, current_date - 3) "
                      "ON CONFLICT (ID_PARDO) DO UPDATE SET CASTKA_A_NM_PARDO = 500, DAT_SPLAT_PARDO = current_date - 3")
           .arg(pojistovna, faktura));
    // The names made by this test. Results are narrowed to them below, so contacts that the branch
    // holds anyway cannot disturb the comparison.
    const QStringList moje{QStringLiteral("Banka a.s."), QStringLiteral("Pojišťovna"), QStringLiteral("Partner s.r.o."),
                           QStringLiteral("Hlava rodiny"), QStringLiteral("Člen rodiny")};
    // Keeps the sorted order it gets from Nazvy, so the expected lists are written in that order,
    // not in the order of the names above.
    const auto vybrane = [&](const QString& kod, const TNastaveni& nastaveni) {
        QStringList nazvy;
        for (const QString& nazev : Nazvy(kod, TDruhFiltruKontakt::Druh(), nastaveni))
            if (moje.contains(nazev))
                nazvy << nazev;
        return nazvy;
    };
    const QString org = QStringLiteral("OBSUOR");
    const QStringList jenBanka{QStringLiteral("Banka a.s.")};
    const QStringList jenPojistovna{QStringLiteral("Pojišťovna")};
    EXPECT_EQ(vybrane(org, {{QStringLiteral("VATNO_ORGAN"), QStringLiteral("*")}}), jenBanka);
    // Asking for no VAT number gives the two organisations that were left without one.
    EXPECT_EQ(vybrane(org, {{QStringLiteral("VATNO_ORGAN"), QStringLiteral(" - ")}}),
              (QStringList{QStringLiteral("Partner s.r.o."), QStringLiteral("Pojišťovna")}));
    EXPECT_EQ(vybrane(org, {{QStringLiteral("VATNO_ORGAN"), QStringLiteral("CZ123")}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("BANKA_CHECKED"), 1}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("ZDRAV_POJ_CHECKED"), 1}}), jenPojistovna);
    // The bank has 100 employees and the insurer 5, so 10 divides them. The partner has no count,
    // and a comparison with null does not hold, so it appears on neither side.
    EXPECT_EQ(vybrane(org, {{QStringLiteral("POC_ZAM_OD"), QStringLiteral("10")}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("POC_ZAM_DO"), QStringLiteral("10")}}), jenPojistovna);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("PRAVNI_FORMA"), QStringLiteral("AS")}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("KLASIF_ZAKAZ"), QStringLiteral("A")}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("IMAGE"), 1}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("EMAIL"), 1}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("EXIST_MAIL"), 1}}), jenBanka);
    EXPECT_EQ(vybrane(org, {{QStringLiteral("REGION_CHECKED"), true},
                            {QStringLiteral("REGION_STAT"), QStringLiteral("CZ")},
                            {QStringLiteral("REGION_KRAJ"), QStringLiteral("JHM")}}),
              jenBanka);
    // 500 is at least 499.5, so the insurer is found; with 501 below the same receivable is too
    // small. The two rows also cover both sorts of receivable.
    EXPECT_EQ(vybrane(org, {{QStringLiteral("POHLEDAVKA_TYP"), QStringLiteral("RbPohlPoSplat")},
                            {QStringLiteral("POHLEDAVKA_FLOAT"), QStringLiteral("499,5")}}),
              jenPojistovna);
    EXPECT_TRUE(vybrane(org, {{QStringLiteral("POHLEDAVKA_TYP"), QStringLiteral("RbPohlVsechny")},
                              {QStringLiteral("POHLEDAVKA_FLOAT"), QStringLiteral("501")}})
                    .isEmpty());
    const QString os = QStringLiteral("OBSUOS");
    EXPECT_EQ(vybrane(os, {{QStringLiteral("VCETNE_RODINY"), false}}), QStringList{QStringLiteral("Hlava rodiny")});
    EXPECT_EQ(vybrane(os, {{QStringLiteral("ZAMESTNANEC"), 1}}), QStringList{QStringLiteral("Člen rodiny")});
    EXPECT_EQ(vybrane(os, {{QStringLiteral("UZIVATEL"), 1}}), QStringList{});
    // Leaving out persons has to leave the three organisations and drop both members of the
    // family.
    EXPECT_EQ(vybrane(QStringLiteral("OBSU"), {{QStringLiteral("UKAZ_OSOBA"), false}}),
              (QStringList{QStringLiteral("Banka a.s."), QStringLiteral("Partner s.r.o."), QStringLiteral("Pojišťovna")}));

    // Builds the description alone, with a session, so that codes can be turned into names. No
    // list is opened for it.
    const auto popis = [this](const TNastaveni& nastaveni) {
        auto params = Parametry(TDruhFiltruKontakt::Druh(), nastaveni);
        return TDruhFiltruKontakt::Druh().GetFiltPopis(*params, QStringLiteral("OBSUOR"), session);
    };
    EXPECT_EQ(popis({{QStringLiteral("REGION_CHECKED"), true},
                     {QStringLiteral("REGION_STAT"), QStringLiteral("CZ")},
                     {QStringLiteral("REGION_KRAJ"), QStringLiteral("JHM")},
                     {QStringLiteral("REGION_OKRES"), QStringLiteral("BM")},
                     {QStringLiteral("PRAVNI_FORMA"), QStringLiteral("AS")}}),
              QStringLiteral("Stát je \"Česká republika\"") + A + QStringLiteral("Kraj je \"Jihomoravský kraj\"") + A
                  + QStringLiteral("Okres je \"Brno-město\"") + A
                  + QStringLiteral("Právní forma organizace je \"Akciová společnost\""));
    // The code has an apostrophe and exists nowhere. The lookup must still run, and the name stays
    // empty between its quotes, where the letter's packing shows "?" for an unknown key.
    EXPECT_EQ(popis({{QStringLiteral("REGION_CHECKED"), true}, {QStringLiteral("REGION_STAT"), QStringLiteral("Q'Q")}}),
              QStringLiteral("Stát je \"\""));
}

// Orders from customers, to suppliers and for production in one test. For each condition there is
// an order that meets it and, in most cases, one of the same class that does not.
TEST_F(DruhyFiltruServerTest, OrderConditionsSelectTheirOrders)
{
    const QString prijata = Objekt("OBDMSMBZ", "Přijatá objednávka");
    const QString nova = Objekt("OBDMSMBZ", "Nová objednávka");
    const QString vyroba = Objekt("OBDMSMBV", "Schválená výroba");
    Objekt("OBDMSMBV", "Rozpracovaná výroba");
    const QString dodavka = Objekt("OBDMSMBD", "Objednávka dodavateli");
    // The delivery is put at 15:00, not at midnight, so that the upper bound of a day is really
    // tested: a bound at the start of 30 April would miss it. The other customer order keeps an
    // empty date and must not come out of either window.
    Prikazy(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp, PRUBEZNA_SMLOU = true, "
                           "DAT_END_SMLOU = TIMESTAMP '2026-04-30 15:00:00', ID_PRODEJCE_SMLOU = %3 WHERE ID_SMLOU = %1; "
                           "UPDATE TSMLBZ SET DRUH_SMLBZ = 'R' WHERE ID_SMLBZ = %1; "
                           "UPDATE TSMLBV SET SCHVALENI_VYROBY_SMLBV = true WHERE ID_SMLBV = %2; "
                           "UPDATE TSMLOU SET UKONCENA_SMLOU = true WHERE ID_SMLOU = %4")
                .arg(prijata, vyroba, partner, dodavka));
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QString bz = QStringLiteral("OBDMSMBZ");
    const auto& zak = TDruhFiltruObjednavky::ObjedZak();
    const QStringList jenPrijata{QStringLiteral("Přijatá objednávka")};
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("PRIJATA"), 1}}), jenPrijata);
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("PRIJATA"), 0}}), QStringList{QStringLiteral("Nová objednávka")});
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("PRUBEZNA"), 1}}), jenPrijata);
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("DRUH_OBJ_ZAK"), QStringLiteral("R")}}), jenPrijata);
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("ID_PRODEJCE"), partner}}), jenPrijata);
    // The delivery on the afternoon of the last day is within the window.
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("DODANI_DO"), QDate(2026, 4, 30)}}), jenPrijata);
    // The window starts one day after the delivery, so nothing may come: the accepted order is too
    // early, and the new one has no date to compare.
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("DODANI_OD"), QDate(2026, 5, 1)}}), QStringList{});
    // Orders without stock items are fully coverable.
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("VYKRYTI"), QStringLiteral("3")}}),
              (QStringList{QStringLiteral("Nová objednávka"), QStringLiteral("Přijatá objednávka")}));
    // "2" stands for partly or fully, so orders of degree 3 are found by it as well, while "1"
    // finds none of them.
    EXPECT_EQ(Nazvy(bz, zak, {{QStringLiteral("VYKRYTI"), QStringLiteral("2")}}),
              (QStringList{QStringLiteral("Nová objednávka"), QStringLiteral("Přijatá objednávka")}));
    EXPECT_TRUE(Nazvy(bz, zak, {{QStringLiteral("VYKRYTI"), QStringLiteral("1")}}).isEmpty());
    // Full coverage of an order to a supplier is the same flag that ends a contract, and it was
    // set above for this one order.
    EXPECT_EQ(Nazvy(QStringLiteral("OBDMSMBD"), TDruhFiltruObjednavky::ObjedDod(), {{QStringLiteral("VYKRYTA"), 1}}),
              QStringList{QStringLiteral("Objednávka dodavateli")});
    const auto& vyr = TDruhFiltruObjednavky::ObjVyrob();
    const QString bv = QStringLiteral("OBDMSMBV");
    EXPECT_EQ(Nazvy(bv, vyr, {{QStringLiteral("SCHVALENI_VYROBY"), stav(1)}}), QStringList{QStringLiteral("Schválená výroba")});
    // The negated state finds the order in progress, so approval has to be false there and not
    // unknown: "not null" would select nothing.
    EXPECT_EQ(Nazvy(bv, vyr, {{QStringLiteral("SCHVALENI_VYROBY"), stav(0)}}),
              QStringList{QStringLiteral("Rozpracovaná výroba")});
    // The key R is shown by its name from the code list when there is a session.
    auto params = Parametry(zak, {{QStringLiteral("DRUH_OBJ_ZAK"), QStringLiteral("R")}});
    EXPECT_EQ(zak.GetFiltPopis(*params, bz, session), QStringLiteral("Druh objednávky Rámcová objednávka"));
}

// A machine in use and a car held in side evidence, made so that the conditions on items and on
// assets divide them.
TEST_F(DruhyFiltruServerTest, ItemAndAssetConditionsSelectTheirAssets)
{
    const QString stroj = Objekt("OBPRMJ", "Stroj");
    const QString auto_ = Objekt("OBPRMJ", "Auto");
    // The doubled apostrophe inside the statement stores the account as 022'1, the value that the
    // filter below is given. The price 12.5 is stored exactly so that the bound can be tested at
    // equality.
    Prikazy(QStringLiteral("UPDATE TPREDM SET CENA_NM_PREDM = 150000, ID_VYROBCE_PREDM = %1, TYP_UMISTENI_PREDM = 'SK' "
                           "WHERE ID_PREDM = %2; "
                           "UPDATE TPREDM SET CENA_NM_PREDM = 12.5 WHERE ID_PREDM = %3; "
                           "UPDATE TMAJET SET START_PORIZENI_MAJET = true, START_UZIVANI_MAJET = true, "
                           "UCET_EVID_MAJET = '022''1' WHERE ID_MAJET = %2; "
                           "UPDATE TMAJET SET FORMA_EVID_MAJET = 'V', HMOTNY_MAJET = false WHERE ID_MAJET = %3")
                .arg(partner, stroj, auto_));
    const auto& predmet = TDruhFiltruPredmety::Predmet();
    const auto& majetek = TDruhFiltruPredmety::Majetek();
    const QString pr = QStringLiteral("OBPR");
    const QString mj = QStringLiteral("OBPRMJ");
    const QStringList jenStroj{QStringLiteral("Stroj")};
    const QStringList jenAuto{QStringLiteral("Auto")};
    EXPECT_EQ(Nazvy(pr, predmet, {{QStringLiteral("CENA_OD"), 100.0}}), jenStroj);
    // The car costs exactly 12.5 and the bound is the text "12,5", so this checks both the reading
    // of the comma and that the bound itself is included.
    EXPECT_EQ(Nazvy(pr, predmet, {{QStringLiteral("CENA_DO"), QStringLiteral("12,5")}}), jenAuto);
    EXPECT_EQ(Nazvy(pr, predmet, {{QStringLiteral("ID_VYROBCE"), partner}, {QStringLiteral("TYP_UMISTENI"), QStringLiteral("SK")}}),
              jenStroj);
    // The machine has acquisition and use started and is not removed. The car has none of these
    // flags and has the form "V" as well, so it answers both to "N" and to "E": the states are not
    // exclusive.
    EXPECT_EQ(Nazvy(mj, majetek, {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("U")}}), jenStroj);
    EXPECT_EQ(Nazvy(mj, majetek, {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("N")}}), jenAuto);
    EXPECT_EQ(Nazvy(mj, majetek, {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("E")}}), jenAuto);
    EXPECT_EQ(Nazvy(mj, majetek, {{QStringLiteral("UCET_EVID"), QStringLiteral("022'1")}}), jenStroj);
    EXPECT_EQ(Nazvy(mj, majetek, {{QStringLiteral("HMOTNY_MAJ"), 0}}), jenAuto);
    EXPECT_EQ(Nazvy(mj, majetek, {{QStringLiteral("START_UZIVANI"), QVariant::fromValue<quint8>(1)}}), jenStroj);
    // Without a session this state is described by its key U, here by its name.
    auto params = Parametry(majetek, {{QStringLiteral("STAV_MAJETKU"), QStringLiteral("U")}});
    EXPECT_EQ(majetek.GetFiltPopis(*params, mj, session), QStringLiteral("Stav majetku: V užívání"));
}

// Two invoices, one with issue, actor, number, currency and an early due date, the other with just
// a later due date.
TEST_F(DruhyFiltruServerTest, DocumentConditionsSelectTheirInvoices)
{
    const QString vystavena = Objekt("OBDODDPR", "Faktura vystavená");
    const QString nova = Objekt("OBDODDPR", "Faktura nová");
    // The due time is the afternoon of 31 January, later than midnight on purpose. The log row in
    // TZMNPV says who set the flag of issue, and that is where the condition on the issuing person
    // looks. The partner's id serves as the user there, as only the number is compared.
    Prikazy(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, ID_ACTOR_DOKLA = %1, VASE_CISLO_DOKLA = 'A-1', "
                           "MENA_DOKLA = 'EUR' WHERE ID_DOKLA = %2; "
                           "INSERT INTO TPARDO (ID_PARDO, DAT_SPLAT_PARDO) VALUES (%2, TIMESTAMP '2026-01-31 15:00:00') "
                           "ON CONFLICT (ID_PARDO) DO UPDATE SET DAT_SPLAT_PARDO = TIMESTAMP '2026-01-31 15:00:00'; "
                           "INSERT INTO TPARDO (ID_PARDO, DAT_SPLAT_PARDO) VALUES (%3, TIMESTAMP '2026-03-01 00:00:00') "
                           "ON CONFLICT (ID_PARDO) DO UPDATE SET DAT_SPLAT_PARDO = TIMESTAMP '2026-03-01 00:00:00'; "
                           "UPDATE TSUBJC SET STAT_1_SUBJC = 'CZ', KRAJ_1_SUBJC = 'JHM' WHERE ID_SUBJC = %1; "
                           "INSERT INTO TZMNPV (ID_OBJCT_ZMNPV, PRIZNAK_ZMNPV, HODNOTA_ZMNPV, ID_UZIVA_ZMNPV) "
                           "VALUES (%2, 'VYSTAVEN_DOKLA', true, %1)")
                .arg(partner, vystavena, nova));
    const QString kod = QStringLiteral("OBDODDPR");
    const auto& druh = TDruhFiltruDoklady::Druh();
    const QStringList jenVystavena{QStringLiteral("Faktura vystavená")};
    const QStringList jenNova{QStringLiteral("Faktura nová")};
    // Results are narrowed to the two invoices of this test, so other invoices in the branch do
    // not matter. The order is that of Nazvy.
    const auto moje = [&](const TNastaveni& nastaveni) {
        QStringList nazvy;
        for (const QString& n : Nazvy(kod, druh, nastaveni))
            if (n == jenVystavena[0] || n == jenNova[0])
                nazvy << n;
        return nazvy;
    };
    EXPECT_EQ(moje({{QStringLiteral("VYSTAVEN_CHBSTATE"), 1}}), jenVystavena);
    EXPECT_EQ(moje({{QStringLiteral("VYSTAVEN_CHBSTATE"), 0}}), jenNova);
    // The afternoon of the last day is within the term.
    const TNastaveni leden{{QStringLiteral("TERMIN_INDEX"), 4},
                           {QStringLiteral("TERMIN_DATE_OD"), QDate(2026, 1, 1)},
                           {QStringLiteral("TERMIN_DATE_DO"), QDate(2026, 1, 31)}};
    EXPECT_EQ(moje(leden), jenVystavena);
    // Adds a state and the actor's region to the term. The region condition is a function call and
    // the term two comparisons, so this shows that parts of different shape still form one
    // condition the server accepts.
    TNastaveni vse = leden;
    vse.emplace_back(QStringLiteral("VYSTAVEN_CHBSTATE"), 1);
    vse.emplace_back(QStringLiteral("REGION_CHECKED"), true);
    vse.emplace_back(QStringLiteral("REGION_STAT"), QStringLiteral("CZ"));
    vse.emplace_back(QStringLiteral("REGION_KRAJ"), QStringLiteral("JHM"));
    EXPECT_EQ(moje(vse), jenVystavena);
    EXPECT_EQ(moje({{QStringLiteral("VASE_CISLO"), QStringLiteral("A-")}}), jenVystavena);
    EXPECT_EQ(moje({{QStringLiteral("MENA_DOKLA"), QStringLiteral("EUR")}}), jenVystavena);
    EXPECT_EQ(moje({{QStringLiteral("OSOBA_TYP"), QStringLiteral("RaBuOsVystavil")}, {QStringLiteral("OSOBA_ID"), partner}}),
              jenVystavena);
    // The log has a row for issue but none for posting, so the same person finds nothing here. A
    // condition that looked at the person alone would still return the invoice.
    EXPECT_TRUE(moje({{QStringLiteral("OSOBA_TYP"), QStringLiteral("RaBuOsZauctoval")}, {QStringLiteral("OSOBA_ID"), partner}})
                    .isEmpty());
    // No district is set, so the description ends with the region and has no empty fragment for
    // the missing part.
    auto params = Parametry(druh, {{QStringLiteral("REGION_CHECKED"), true},
                                   {QStringLiteral("REGION_STAT"), QStringLiteral("CZ")},
                                   {QStringLiteral("REGION_KRAJ"), QStringLiteral("JHM")}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session),
              QStringLiteral("Stát je \"Česká republika\"") + A + QStringLiteral("Kraj je \"Jihomoravský kraj\""));
}

// The check itself is a function on the server, called by the condition with the id of the
// delivery note; the test shows that it separates a foreign counterparty from a home one.
TEST_F(DruhyFiltruServerTest, DeliveryNotesForIntrastat)
{
    const QString eu = Objekt("OBSUOR", "Lieferant GmbH");
    const QString doma = Objekt("OBDODLVY", "Dodací list doma");
    const QString ven = Objekt("OBDODLVY", "Dodací list do Německa");
    // The note to Germany gets the organisation with a German VAT number, the home one gets the
    // partner, to whom this test gives no number.
    Prikazy(QStringLiteral("UPDATE TORGAN SET VATNO_ORGAN = 'DE123456789' WHERE ID_ORGAN = %1; "
                           "UPDATE TDOLIS SET ID_PROTISTRANA_DOLIS = %1 WHERE ID_DOLIS = %2; "
                           "UPDATE TDOLIS SET ID_PROTISTRANA_DOLIS = %3 WHERE ID_DOLIS = %4")
                .arg(eu, ven, partner, doma));
    EXPECT_EQ(Nazvy(QStringLiteral("OBDODLVY"), TDruhFiltruDoklady::Druh(), {{QStringLiteral("ZARADIT_DO_INTRASTAT"), 1}}),
              QStringList{QStringLiteral("Dodací list do Německa")});
}

// Checks the kinds shown on the list of all objects, where the condition compares the class of
// each row.
TEST_F(DruhyFiltruServerTest, ObjectKindsNarrowAMixedList)
{
    Objekt("OBDMSMCN", "Dokument jeden");
    const QString kod = QStringLiteral("OB");
    // Switches on just the kind with the code OBDM. The document made above is of class OBDMSMCN
    // and is found because the comparison goes by the beginning of the code.
    TNastaveni jenDokumenty;
    for (const auto& d : TDruhFiltruObjekt::DruhyObjektu())
        jenDokumenty.emplace_back(d.Parametr(), d.KodTridy == QStringLiteral("OBDM"));
    const QStringList dokumenty = Nazvy(kod, TDruhFiltruObjekt::Druh(), jenDokumenty);
    EXPECT_TRUE(dokumenty.contains(QStringLiteral("Dokument jeden"))) << dokumenty.join(',').toStdString();
    EXPECT_FALSE(dokumenty.contains(QStringLiteral("Partner s.r.o.")));
    // With every kind off the list has to be empty. The branch certainly holds objects, so an
    // empty condition would be noticed here.
    TNastaveni nic;
    for (const auto& d : TDruhFiltruObjekt::DruhyObjektu())
        nic.emplace_back(d.Parametr(), false);
    EXPECT_TRUE(Nazvy(kod, TDruhFiltruObjekt::Druh(), nic).isEmpty());
}

// A search request's stored standard parameters filter a subclass's list
// without any frame.
TEST_F(DruhyFiltruServerTest, ProductConditionsSelectTheirProducts)
{
    // Two warehouses are needed to tell "in this warehouse" from "anywhere": one product has its
    // stock in the first, one in the second, and one has a card without stock.
    const QString sklad = Objekt("OBSLDKSK", "Sklad Brno");
    const QString jiny = Objekt("OBSLDKSK", "Sklad Praha");
    const QString papir = Objekt("OBPDSK", "Papír");
    const QString toner = Objekt("OBPDSK", "Toner");
    const QString kniha = Objekt("OBPDSK", "Kniha");
    // Papír: 5 in Brno below its minimum of 10; Toner: an empty card in
    // Brno; Kniha: 3 in Praha, exclusive to the partner, code "K'1".
    for (const auto& [produkt, kde, mnozstvi] :
         {std::tuple{papir, sklad, 5}, std::tuple{toner, sklad, 0}, std::tuple{kniha, jiny, 3}})
        Pg(QStringLiteral("DO $$ DECLARE v bigint; BEGIN CALL Create_Vazba(%1, %2, 178, v); "
                          "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (v, %3); END $$")
               .arg(produkt, kde)
               .arg(mnozstvi));
    // The minimum of 10 and the optimum of 20 are given to the paper alone, so the conditions on
    // limits can find no other product. The doubled apostrophe stores the code as K'1.
    Prikazy(QStringLiteral("UPDATE TPRODU SET LIMIT_MIN_PRODU = 10, LIMIT_OPT_PRODU = 20, KOD_PRODU = 'P-1' "
                           "WHERE ID_PRODU = %1; "
                           "UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %2, KOD_PRODU = 'K''1', ENABLED_PRODU = false "
                           "WHERE ID_PRODU = %3")
                .arg(papir, partner, kniha));
    const auto& druh = TDruhFiltruProdukty::Druh();
    const QString kod = QStringLiteral("OBPDSK");
    const QStringList jenPapir{QStringLiteral("Papír")};
    const QStringList jenKniha{QStringLiteral("Kniha")};
    const QStringList vsechny{QStringLiteral("Kniha"), QStringLiteral("Papír"), QStringLiteral("Toner")};
    // The paper has 5 pieces. Up to the minimum of 10 there are 5 to order, so it is found; at 40
    // percent the target is 4, which it already exceeds, so nothing comes. The empty card counts
    // as being in the warehouse but not as a quantity. The products have no price and still pass
    // "less than 0.5", so a product without one is not lost from that list.
    const struct {
        const char* nazev;
        TNastaveni nastaveni;
        QStringList nazvy;
    } pripady[] = {
        {"quantity in the chosen warehouse", {{QStringLiteral("JE_NA_SKLADE"), sklad}, {QStringLiteral("SKL_MNOZS"), true}},
         jenPapir},
        {"cards in the chosen warehouse", {{QStringLiteral("JE_NA_SKLADE"), sklad}},
         {QStringLiteral("Papír"), QStringLiteral("Toner")}},
        {"quantity anywhere", {{QStringLiteral("SKL_MNOZS"), true}}, {QStringLiteral("Kniha"), QStringLiteral("Papír")}},
        {"reorder up to the minimum", {{QStringLiteral("DOOBJEDNAVAT"), true}, {QStringLiteral("DOOBJ_LIMIT"), 1}},
         jenPapir},
        {"reorder up to half the minimum by a day", {{QStringLiteral("DOOBJEDNAVAT"), true},
                                                     {QStringLiteral("DOOBJ_LIMIT"), 1},
                                                     {QStringLiteral("DOOBJ_PROC"), 40},
                                                     {QStringLiteral("DOOBJ_DATUM"), QDate(2026, 6, 30)}},
         QStringList()},
        {"below the optimum", {{QStringLiteral("MIMO_LIMITY_IDX"), 2}}, jenPapir},
        {"exclusive to anybody", {{QStringLiteral("PRODEJNOST"), QStringLiteral("E")}}, jenKniha},
        {"exclusive to the partner",
         {{QStringLiteral("PRODEJNOST"), QStringLiteral("E")}, {QStringLiteral("EXCL_ODBERATEL"), partner}}, jenKniha},
        {"sold to everybody", {{QStringLiteral("PRODEJNOST"), QStringLiteral("N")}},
         {QStringLiteral("Papír"), QStringLiteral("Toner")}},
        {"blocked for sale", {{QStringLiteral("PRODEJNOST"), QStringLiteral("B")}}, QStringList()},
        {"unavailable", {{QStringLiteral("DOSTUPNY"), QVariant::fromValue<quint8>(0)}}, jenKniha},
        {"code with an apostrophe", {{QStringLiteral("KOD_ZACINA"), QStringLiteral("K'")}}, jenKniha},
        {"no order expects them", {{QStringLiteral("EXIST_ZAKAZ_OBJ"), QVariant::fromValue<quint8>(0)}}, vsechny},
        {"priced below one crown", {{QStringLiteral("CENA_DO"), QStringLiteral("0,5")}}, vsechny},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(Nazvy(kod, druh, c.nastaveni), c.nazvy);
    }
    // Key and ids become names when there is a session: the saleability, the customer and the
    // warehouse are each looked up.
    auto params = Parametry(druh, {{QStringLiteral("PRODEJNOST"), QStringLiteral("E")},
                                   {QStringLiteral("EXCL_ODBERATEL"), partner},
                                   {QStringLiteral("JE_NA_SKLADE"), sklad}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session),
              QStringLiteral("Produkt je prodejný exkluzivnímu odběrateli") + A
                  + QStringLiteral("Exkluzivním odběratelem je Partner s.r.o.") + A
                  + QStringLiteral("Produkt je evidován na skladě \"Sklad Brno\""));
    // With a session the order ranges are the global defaults of products.
    auto doobj = Parametry(druh, {{QStringLiteral("DOOBJEDNAVAT"), true}});
    EXPECT_EQ(druh.GetFiltVyraz(*doobj, kod, nullptr, session),
              QStringLiteral("Dej_Mnoz_produ_do_limitu (ID_PRODU, 0, null, \"NP\", \"NP\", 100) > 0"));
}

// Modifications and requests, with one row that meets a condition and one that does not, and plain
// processes at the end.
TEST_F(DruhyFiltruServerTest, ModificationAndRequestConditionsSelectTheirObjects)
{
    const QString hotova = Objekt("OBPCUP", "Hotová úprava");
    const QString rozprac = Objekt("OBPCUP", "Rozpracovaná úprava");
    // One modification is settled (the end stage), the other in a stage.
    Prikazy(QStringLiteral("UPDATE TOBJCT SET ID_STAGE_OBJCT = EtpScen_Vyrizeno() WHERE ID_OBJCT = %1; "
                           "UPDATE TOBJCT SET ID_STAGE_OBJCT = 500 WHERE ID_OBJCT = %2; "
                           "UPDATE TUPRAV SET VYRESEN_UPRAV = true, FINAL_CTR_UPRAV = true, KOD_SMTRI_UPRAV = 'OBDMSM', "
                           "PRIORITA_UPRAV = '4' WHERE ID_UPRAV = %1; "
                           "UPDATE TUPRAV SET ID_VEC_UPRAV = %3, KOD_SMTRI_UPRAV = 'OBSU', PRIORITA_UPRAV = '2' "
                           "WHERE ID_UPRAV = %2")
                .arg(hotova, rozprac, partner));
    // The settled modification has priority 4 and a class below contracts, the open one priority 2
    // and the link to the partner. The conditions below therefore each name one of them.
    const auto& uprava = TDruhFiltruProcesy::Uprava();
    const QString up = QStringLiteral("OBPCUP");
    const QStringList jenHotova{QStringLiteral("Hotová úprava")};
    const QStringList jenRozprac{QStringLiteral("Rozpracovaná úprava")};
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("ID_STAGE_CHECKED"), false}}), jenRozprac);
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("CHECK_VYRESEN"), stav(1)}}), jenHotova);
    // The open modification was never given a final check, and state 0 finds it, so that column
    // must hold false rather than null.
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("CHECK_FINAL_CTR"), stav(0)}}), jenRozprac);
    // OBDM finds the modification linked to OBDMSM, as subclasses are included.
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("KOD_TRIDY"), QStringLiteral("OBDM")}}), jenHotova);
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("ID_VEC"), partner}}), jenRozprac);
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("PRIORITA_OD"), QStringLiteral("3")}}), jenHotova);
    // No scenario is running for these objects, so the inner query gives no value and the
    // comparison holds for neither of them.
    EXPECT_EQ(Nazvy(up, uprava, {{QStringLiteral("ID_SCENA"), QStringLiteral("1")}}), QStringList());
    // The class and the priority are shown by their names, the class from the model and the
    // priority 4 from its code list.
    auto params = Parametry(uprava, {{QStringLiteral("KOD_TRIDY"), QStringLiteral("OBDM")},
                                     {QStringLiteral("PRIORITA_DO"), QStringLiteral("4")}});
    EXPECT_EQ(uprava.GetFiltPopis(*params, up, session),
              QStringLiteral("Propojení s třídou \"Dokument\" (a potomky)") + A
                  + QStringLiteral("Priorita zadavatele do Vysoká"));

    const QString pozadavek = Objekt("OBDMPO", "Požadavek zákazníka");
    Objekt("OBDMPO", "Jiný požadavek");
    // The second request keeps its defaults. It has no linked object, and its priority has to lie
    // below 4 for the later row to hold.
    Pg(QStringLiteral("UPDATE TPOZAD SET ID_VEC_POZAD = %1, PRIORITA_ZADAV_POZAD = '5' WHERE ID_POZAD = %2")
           .arg(partner, pozadavek));
    const auto& poz = TDruhFiltruProcesy::Pozadavek();
    const QString po = QStringLiteral("OBDMPO");
    const QStringList jenPozadavek{QStringLiteral("Požadavek zákazníka")};
    EXPECT_EQ(Nazvy(po, poz, {{QStringLiteral("ID_VEC"), partner}}), jenPozadavek);
    EXPECT_EQ(Nazvy(po, poz, {{QStringLiteral("PRIORITA_ZADAV_OD"), QStringLiteral("4")}}), jenPozadavek);
    EXPECT_EQ(Nazvy(po, poz, {{QStringLiteral("ID_SERVO"), QStringLiteral("1")}}), QStringList());
    // The list of processes takes in their subclasses, so the modifications appear in it as well.
    // Leaving out the settled ones leaves the open modification.
    EXPECT_EQ(Nazvy(QStringLiteral("OBPC"), TDruhFiltruProcesy::Proces(), {{QStringLiteral("VCETNE_VYRIZENE"), false}}),
              jenRozprac);
}

// Senders and recipients are stored as links to address rows, or as bare text where no row exists.
// The filter has to find messages of both sorts from the text the user typed.
TEST_F(DruhyFiltruServerTest, MessageConditionsFindAddressesByTheirRows)
{
    const QString zprava = Objekt("OBKOEM", "Nabídka");
    const QString jina = Objekt("OBKOEM", "Jiná zpráva");
    // The sender of the first message is a link to the new address row, and its text is not set
    // here. A condition on the text alone might therefore miss it.
    Prikazy(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES "
                           "(DEJ_CIS_ID(), %1, 'E', 'obchod@partner.cz'); "
                           "UPDATE TEMAIL SET ID_ELADR_ODES_EMAIL = (SELECT ID_ELADR FROM TELADR WHERE "
                           "ADR_ELADR = 'obchod@partner.cz') WHERE ID_EMAIL = %2")
                .arg(partner, zprava));
    // The second message has a sender known only as text. The recipient of the first one goes into
    // the table of addressees with both the text and the link.
    Prikazy(QStringLiteral("UPDATE TEMAIL SET ADR_ODES_EMAIL = 'neznamy@jinde.cz' WHERE ID_EMAIL = %1; "
                           "INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, ID_ELADR_VAOZX) VALUES (%2, "
                           "'obchod@partner.cz', 'E', (SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = 'obchod@partner.cz')); "
                           "UPDATE TOBJCT SET SIZE_OBJCT = 150 WHERE ID_OBJCT = %2")
                .arg(jina, zprava));
    const auto& druh = TDruhFiltruZpravy::Druh();
    const QString kod = QStringLiteral("OBKOEM");
    const QStringList jenNabidka{QStringLiteral("Nabídka")};
    const QStringList jenJina{QStringLiteral("Jiná zpráva")};
    // Like Nazvy, but the condition is made with the session, because the address has to be looked
    // up while it is being built. The names are not sorted, so this suits results of at most one
    // row.
    const auto nazvy = [&](const TNastaveni& nastaveni) {
        auto params = Parametry(druh, nastaveni);
        TKFilter filtr;
        filtr.SetVyraz(druh.GetFiltVyraz(*params, kod, nullptr, session));
        TKWQuerySezDO seznam;
        seznam.SetName(QStringLiteral("Seznam"));
        seznam.SetConnection(session);
        seznam.SetKodTridy(kod);
        seznam.SetFilterPanel(&filtr);
        seznam.Open();
        QStringList vysledek;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            vysledek << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return vysledek;
    };
    // A known sender by its row, an unknown one by the text.
    EXPECT_EQ(nazvy({{QStringLiteral("ODESILATEL"), QStringLiteral("obchod@partner.cz")}}), jenNabidka);
    // A part of the address is enough when no row matches it: the text is then searched for inside
    // the stored sender.
    EXPECT_EQ(nazvy({{QStringLiteral("ODESILATEL"), QStringLiteral("neznamy@")}}), jenJina);
    EXPECT_EQ(nazvy({{QStringLiteral("PRIJEMCE"), QStringLiteral("obchod@partner.cz")}}), jenNabidka);
    EXPECT_EQ(nazvy({{QStringLiteral("VELIKOST_ZAS_OD"), QStringLiteral("100")}}), jenNabidka);
    // A recipient without an address row gives no condition and no description. The list is then
    // not narrowed, and the user is not told of a restriction that does not exist.
    auto params = Parametry(druh, {{QStringLiteral("PRIJEMCE"), QStringLiteral("nikdo@nikde.cz")}});
    EXPECT_EQ(druh.GetFiltVyraz(*params, kod, nullptr, session), QString());
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session), QString());
    params = Parametry(druh, {{QStringLiteral("PRIJEMCE"), QStringLiteral("obchod@partner.cz")}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session), QStringLiteral("Příjemce je obchod@partner.cz"));
    // The lookup returns the id of the row, and 0 when there is none to look for, so 0 can be used
    // as "not found".
    EXPECT_GT(TDruhFiltruZpravy::DejIdEladr(QStringLiteral("obchod@partner.cz"), session), 0);
    EXPECT_EQ(TDruhFiltruZpravy::DejIdEladr(QString(), session), 0);
}

// The branch has its own users, so the test compares sets of them with each other and does not
// name anyone.
TEST_F(DruhyFiltruServerTest, UserConditionsRunAndAnUnreadableTemplateHasNoName)
{
    const auto& druh = TDruhFiltruUzivatele::Druh();
    const QString kod = QStringLiteral("OBSUOSUZ");
    // The list without settings is the measure for the rest. It must not be empty, or the
    // comparisons below would hold without testing anything.
    const QStringList vsichni = Nazvy(kod, druh, {});
    ASSERT_FALSE(vsichni.isEmpty());
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    // Every user either is or is not a top admin.
    QStringList obe = Nazvy(kod, druh, {{QStringLiteral("TOP_ADMIN"), stav(1)}})
                      + Nazvy(kod, druh, {{QStringLiteral("TOP_ADMIN"), stav(0)}});
    obe.sort();
    EXPECT_EQ(obe, vsichni);
    // The setting is given twice and the last value wins, so the condition is "no limit set". No
    // user here has a limit, so the whole list comes back; if the first value held, the list would
    // be empty.
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("LIMIT_EMAIL_SEND"), stav(1)}, {QStringLiteral("LIMIT_EMAIL_SEND"), stav(0)}}),
              vsichni);
    // No template has this id. The description shows an empty name and the list is empty, so a
    // missing template is neither an error nor a filter that is left out.
    auto params = Parametry(druh, {{QStringLiteral("ID_VZOR"), QStringLiteral("987654321")}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session), QStringLiteral("Šablonou práv je \"\""));
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("ID_VZOR"), QStringLiteral("987654321")}}), QStringList());
    // The query is wrapped in a count, which makes the server parse and run it while just one
    // value has to be read. The number is of no interest; what matters is that no exception comes.
    EXPECT_NO_THROW(session->DejSQLStr(QStringLiteral("SET :Result = (SELECT Count(*) FROM (%1))")
                                           .arg(TDruhFiltruUzivatele::DotazSablon())));
}

// Works on the rows that describe the code lists and entities of the system itself, so one code
// list is given values that set it apart from the others.
TEST_F(DruhyFiltruServerTest, SystemModelConditionsSelectTheirCodeLists)
{
    const auto& druh = TDruhFiltruSM::Druh();
    const QString ci = QStringLiteral("OBSMCI");
    Pg(QStringLiteral("UPDATE TSMKOM SET UROVEN_ZPRAC_SMKOM = 90, JE_TO_POJEM_SMKOM = true WHERE NAZEV_TECH_SMKOM = "
                      "'PRIORITA5'"));
    const QStringList priorita{QStringLiteral("Priorita")};
    // The blank at the end of the typed name is dropped before the search, otherwise no technical
    // name would begin with this text.
    EXPECT_EQ(Nazvy(ci, druh, {{QStringLiteral("NAZEV_TECH"), QStringLiteral("PRIORITA5 ")}}), priorita);
    EXPECT_EQ(Nazvy(ci, druh, {{QStringLiteral("UROVEN_ZPRAC_OD"), 50}, {QStringLiteral("JE_TO_POJEM"), 1}}), priorita);
    // The code list is found by its name but counts as a small one, so asking for the large ones
    // leaves nothing. The size therefore narrows the name and does not replace it.
    EXPECT_EQ(Nazvy(ci, druh, {{QStringLiteral("NAZEV_TECH"), QStringLiteral("PRIORITA5")},
                               {QStringLiteral("MALY_CISHL_INDEX"), 2}}),
              QStringList());
    // Approval counts on entities, and this one is not approved. The state comes as a plain int 0
    // here and works like the quint8 used elsewhere.
    EXPECT_EQ(Nazvy(QStringLiteral("OBSMEN"), druh, {{QStringLiteral("NAZEV_TECH"), QStringLiteral("TPRODU")},
                                                     {QStringLiteral("SCHVALENA_ENTITA"), 0}}),
              QStringList{QStringLiteral("Produkty")});
}

// The whole way without any panel on the screen: a stored request names a class and a parameter,
// the list takes the kind bound to that class, builds the condition and filters its rows.
TEST_F(DruhyFiltruServerTest, SearchRequestFiltersThroughTheBoundKind)
{
    Dokument("OBDMSMCN", "Nabídka X", 1, "PDF", "N-1");
    Dokument("OBDMSMCN", "Nabídka Y", 1, "PDF", "N-2");
    // Kinds have to be registered before they are bound to the classes of the logged-in user, and
    // the registry is emptied first so that leftovers of an earlier test cannot be bound.
    ZrusDruhyFiltru();
    RegistrujFiltry();
    PriradDruhyFiltPaneluTridam(*prihlaseni->Uzivatel->DatoveTridy());
    TKZadostOVyhledavac zadost;
    zadost.SetKodTridy(QStringLiteral("OBDMSMCN"));
    // The parameter is put in by name and as text, in the way a stored request holds it; the list
    // turns it into a condition later, once the kind is known.
    zadost.DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("VASE_CISLO"), true, QString(),
                                          QStringLiteral("N-2"));
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(session);
    seznam.InitPodleZadostiOVyhl(&zadost);
    // The form without blanks around "=" is that of the contract kind; the plain document kind
    // writes " = ". The text thus also proves which of the two was bound to this class.
    EXPECT_EQ(seznam.FilterPanel->Vyraz(), QStringLiteral("VASE_CISLO_DOKUM=\"N-2\""));
    seznam.Open();
    QStringList nazvy;
    for (seznam.First(); !seznam.Eof(); seznam.Next())
        nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(nazvy, QStringList{QStringLiteral("Nabídka Y")});
    // This test belongs to the server fixture, which does not empty the registry, so it has to do
    // so itself.
    ZrusDruhyFiltru();
}

// These lists show rows that the branch already has in its system model, and the expected names
// are taken from there. A change in that data changes the results as well.
TEST_F(DruhyFiltruServerTest, SystemModelFieldsProcessesAndComponentsSelectTheirRows)
{
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const auto& proces = TDruhFiltruSM::Proces();
    const QString pc = QStringLiteral("OBSMPC");
    EXPECT_EQ(Nazvy(pc, proces, {{QStringLiteral("KRITICKY"), stav(1)}}),
              (QStringList{QStringLiteral("Měsíční uzávěrka"), QStringLiteral("Upgrade datové větve")}));
    // The beginning "PRC_" and the kind of process are joined, and one process meets both.
    EXPECT_EQ(Nazvy(pc, proces, {{QStringLiteral("DRUH"), QStringLiteral("DA")}, {QStringLiteral("NAZEV_TECH"), QStringLiteral("PRC_")}}),
              QStringList{QStringLiteral("Noční záloha")});
    auto params = Parametry(proces, {{QStringLiteral("DRUH"), QStringLiteral("DA")}});
    EXPECT_EQ(proces.GetFiltPopis(*params, pc, session), QStringLiteral("Druh procesu je  \"Dávkové zpracování\""));

    const auto& soucastka = TDruhFiltruSM::Soucastka();
    const QString so = QStringLiteral("OBSMSO");
    // The tick alone is set, so the start key "NA" is used and finds the component in that state.
    EXPECT_EQ(Nazvy(so, soucastka, {{QStringLiteral("STAV_IMPLEMENT_CHECKED"), true}}),
              QStringList{QStringLiteral("Export dat")});
    EXPECT_EQ(Nazvy(so, soucastka, {{QStringLiteral("KAPI_LOG"), QStringLiteral("P")}, {QStringLiteral("KAPI_FYZ"), QStringLiteral("KLI")}}),
              QStringList{QStringLiteral("Filtry seznamů")});

    // A field with a type, logged, with a default value.
    Pg(QStringLiteral("UPDATE TSMFLD SET TYP_SMFLD = 1, LOGOVAT_SMFLD = true, DEFAULT_VALUE_SMFLD = 'false' "
                      "WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'KRITICKY_SMPRC')"));
    const auto& field = TDruhFiltruSM::Field();
    const QString fl = QStringLiteral("OBSMFL");
    const QStringList kriticky{QStringLiteral("Kritický (scénář)")};
    EXPECT_EQ(Nazvy(fl, field, {{QStringLiteral("TYP"), 1}}), kriticky);
    // Five conditions of different shape at once: the beginning of a name, null, a bare flag and
    // two comparisons with false. The last two hold only if the columns are filled, since null is
    // not equal to false.
    EXPECT_EQ(Nazvy(fl, field, {{QStringLiteral("NAZEV_TECH"), QStringLiteral("KRITICKY_")},
                                {QStringLiteral("DEFAULT_VALUE"), stav(1)}, {QStringLiteral("LOGOVAT"), stav(1)},
                                {QStringLiteral("VIRTUALNI"), stav(0)}, {QStringLiteral("SCHVALENO"), stav(0)}}),
              kriticky);
    // The same name with the opposite question about the default value finds nothing, so the
    // result above did not come from the name alone.
    EXPECT_EQ(Nazvy(fl, field, {{QStringLiteral("NAZEV_TECH"), QStringLiteral("KRITICKY_")},
                                {QStringLiteral("DEFAULT_VALUE"), stav(0)}}),
              QStringList());
    // With a session the data type 46 is shown by its name; without one the table of fields
    // expects the number.
    params = Parametry(field, {{QStringLiteral("TYP"), 46}});
    EXPECT_EQ(field.GetFiltPopis(*params, fl, session), QStringLiteral("Datovým typem je  \"BigInt\""));
}

} // namespace
