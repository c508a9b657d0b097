#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/filters/TDruhFiltruDokum.h"
#include "nonvisual/filters/TDruhFiltruKomun.h"
#include "nonvisual/filters/TDruhFiltruObjekt.h"
#include "nonvisual/filters/TDruhFiltruSmlouvy.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/data/TBasicAction.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using TNastaveni = std::vector<std::pair<QString, QVariant>>;

// The kind's parameters at their start values, then the settings.
std::unique_ptr<TKFilterParams> Parametry(const TDruhFiltru& druh, const TNastaveni& nastaveni)
{
    auto params = std::make_unique<TKFilterParams>();
    druh.DeklarujParametry(*params);
    for (const auto& [jmeno, hodnota] : nastaveni)
        params->DejParam(jmeno)->SetValue(hodnota);
    return params;
}

struct TPripad {
    const char* nazev;
    QString kodTridy;
    TNastaveni nastaveni;
    QString vyraz;
    QString popis;
    QString pole;
};

void OverPripady(const TDruhFiltru& druh, const std::vector<TPripad>& pripady)
{
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        auto params = Parametry(druh, c.nastaveni);
        QStringList chyby;
        EXPECT_EQ(druh.GetFiltVyraz(*params, c.kodTridy, &chyby), c.vyraz);
        EXPECT_EQ(druh.GetFiltPopis(*params, c.kodTridy), c.popis);
        EXPECT_EQ(druh.GetFiltPole(*params, QStringLiteral("NAZEV_OBJCT")), c.pole);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('|')).toStdString();
    }
}

const QString A = QStringLiteral("\r\n a zároveň \r\n");
const QString Nazev = QStringLiteral("NAZEV_OBJCT");

TEST(TDruhFiltruObjekt, ShownKindsGiveAnAlternativeInParentheses)
{
    const auto nic = [] {
        TNastaveni n;
        for (const auto& druh : TDruhFiltruObjekt::DruhyObjektu())
            n.emplace_back(druh.Parametr(), false);
        return n;
    }();
    TNastaveni kontaktyAKomunikace = nic;
    kontaktyAKomunikace[0].second = true;
    kontaktyAKomunikace[1].second = true;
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

TEST(TDruhFiltruDokum, KindExtensionAndReferenceNumber)
{
    const QString druh = QStringLiteral("DRUH_DOKUM");
    const QString ext = QStringLiteral("FILE_EXT");
    const QString cislo = QStringLiteral("VASE_CISLO");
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

TEST(TDruhFiltruDokum, AStoredKindThatIsNoNumberAddsNothingAndIsTold)
{
    auto params = Parametry(TDruhFiltruDokum::Druh(), {{QStringLiteral("DRUH_DOKUM"), QStringLiteral("1 or 1=1")},
                                                      {QStringLiteral("VASE_CISLO"), QStringLiteral("X")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruDokum::Druh().GetFiltVyraz(*params, QStringLiteral("OBDM"), &chyby),
              QStringLiteral("VASE_CISLO_DOKUM = \"X\""));
    EXPECT_EQ(chyby, QStringList{QStringLiteral("Parametr DRUH_DOKUM filtru má neplatnou hodnotu \"1 or 1=1\".")});
}

TEST(TDruhFiltruSmlouvy, PartnerStatesAndSubclassChoices)
{
    const QString predUkoncenim =
        QStringLiteral("(Curr_Lumra_Date() >= (TimeStamp2Date(DAT_END_SMLOU) - POC_DNI_UPOZOR_SMLOU)) and "
                       "(Curr_Lumra_Date() <= TimeStamp2Date(DAT_END_SMLOU) )");
    const QString pl = QStringLiteral("ODESLAN_PLAPR");
    const QString od = QStringLiteral("ZPRACOVANA_ODVOL");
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

TEST(TDruhFiltruSmlouvy, BadStoredValuesLeaveAValidCondition)
{
    auto params = Parametry(TDruhFiltruSmlouvy::Druh(), {{QStringLiteral("SMLUVNI_PARTNER"), QStringLiteral("1;drop")},
                                                        {QStringLiteral("START_SMLOU"), QStringLiteral("7")},
                                                        {QStringLiteral("UKONCENA_SMLOU"), QStringLiteral("1")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruSmlouvy::Druh().GetFiltVyraz(*params, QStringLiteral("OBDMSM"), &chyby),
              QStringLiteral("UKONCENA_SMLOU"));
    EXPECT_EQ(chyby.size(), 2) << chyby.join(QLatin1Char('|')).toStdString();
}

TEST(TDruhFiltruKomun, OpportunityPostKindsAndCalls)
{
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QString bp = QStringLiteral("OBKOBP");
    const QString hv = QStringLiteral("OBKOHV");
    const QString ko = QStringLiteral("OBKO");
    const QString planovany =
        QStringLiteral("(ID_STAGE_OBJCT<>EtpScen_Vyrizeno()) and Exists(SELECT * from TSRPRO JOIN TSERVO ON "
                       "(ID_SRPRO=ID_SERVO) WHERE OwnerId_Servo=ID_OBJCT AND sclass_servo=\"PRO\")");
    const QString sPostou = QStringLiteral("NAZEV_OBJCT, DO_POSTA");
    const QString typ = QStringLiteral("OBCHOD_TYP");
    const QString smer = QStringLiteral("DO_POSTA");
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

TEST(TDruhFiltruKomun, BadStoredIdsAddNothingAndAreTold)
{
    auto params = Parametry(TDruhFiltruKomun::Druh(), {{QStringLiteral("OBCHOD_TYP"), QStringLiteral("RbAktual")},
                                                      {QStringLiteral("ID_OBCHOD"), QStringLiteral("5 or 1=1")},
                                                      {QStringLiteral("ID_POSTAKA"), QStringLiteral("1;drop")},
                                                      {QStringLiteral("DO_POSTA"), QStringLiteral("D")}});
    QStringList chyby;
    EXPECT_EQ(TDruhFiltruKomun::Druh().GetFiltVyraz(*params, QStringLiteral("OBKOBP"), &chyby), QStringLiteral("false"));
    EXPECT_EQ(chyby.size(), 3) << chyby.join(QLatin1Char('|')).toStdString();
}

// ---- the registry

class KDruhyFiltruTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        interaction = test::SkriptovanaInterakce(context);
        ZrusDruhyFiltru();
    }
    void TearDown() override { ZrusDruhyFiltru(); }

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
};

// A kind of the accounting documents, to show the longest prefix winning.
TEST_F(KDruhyFiltruTest, LongestRegisteredPrefixWins)
{
    static const TDruhFiltru doklady(
        {QStringLiteral("OBDO"), [](TKFilterParams&) {},
         [](const TKFilterParams&, const QString&, QStringList*, TKSQLConnection*) { return QString(); },
         [](const TKFilterParams&, const QString&, TKSQLConnection*) { return QString(); }, {}});
    RegistrujFiltry();
    RegistrujFiltry();
    RegistrujDruhFiltPanelu(&doklady);
    RegistrujDruhFiltPanelu(&doklady);
    const size_t registrovano = DruhyFiltru().size();
    RegistrujFiltry();
    RegistrujDruhFiltPanelu(&doklady);
    ASSERT_EQ(DruhyFiltru().size(), registrovano);
    const struct {
        const char* kod;
        const TDruhFiltru* druh;
    } pripady[] = {
        {"OBDODDPR", &doklady},
        {"OBKOEM", &TDruhFiltruKomun::Druh()},
        {"OBKO", &TDruhFiltruKomun::Druh()},
        {"OBPC", &TDruhFiltruObjekt::Druh()},
        {"OBDM", &TDruhFiltruDokum::Druh()},
        {"OBDMPO", &TDruhFiltruDokum::Druh()},
        {"OBDMSMPL", &TDruhFiltruSmlouvy::Druh()},
        {"OBDMSM", &TDruhFiltruSmlouvy::Druh()},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(GetDruhFiltPanelu(QString::fromLatin1(c.kod)), c.druh) << c.kod;
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(KDruhyFiltruTest, NoMatchIsToldAndGivesNull)
{
    RegistrujFiltry();
    for (const char* kod : {"", "XYZ"}) {
        EXPECT_EQ(GetDruhFiltPanelu(QString::fromLatin1(kod)), nullptr);
        ASSERT_FALSE(interaction->Requests().empty());
        EXPECT_EQ(interaction->Requests().back().Text,
                  QStringLiteral("FramFiltPanel.GetClassPanelTridy: pro třídu \"%1\" nenalezen žádný TDruhFiltPanelu")
                      .arg(QString::fromLatin1(kod)));
    }
}

// ---- the parameter holder

// Counts its runs and notes the parameters' backup as it saw it.
class TPocitadlo : public TBasicAction {
public:
    explicit TPocitadlo(TKFilterAL& al)
    {
        OnExecute = [this, &al](TObject*) {
            ++Behy;
            Zalohy << al.Params()->DejParam(QStringLiteral("UKAZ_OBSU"))->ValueBackup().toBool();
        };
    }
    int Behy = 0;
    QList<bool> Zalohy;
};

class TKFilterALTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDruhFiltruObjekt::Druh().DeklarujParametry(*al.Params());
        al.Loaded();
        al.OnGetFiltExpr = [](TKFilterParams* p) { return TDruhFiltruObjekt::Druh().GetFiltVyraz(*p, QStringLiteral("OB")); };
        al.PridejAkci(&pocitadlo);
        al.OnAfterChangePar = [this](TKFilterAL* sender) {
            EXPECT_EQ(sender, &al);
            ++poBehu;
        };
    }
    TKFilterParam* Kontakty() const { return al.Params()->DejParam(QStringLiteral("UKAZ_OBSU")); }

    TKFilterAL al;
    TPocitadlo pocitadlo{al};
    int poBehu = 0;
};

TEST_F(TKFilterALTest, AChangeNotifiesOnceAndBacksUp)
{
    Kontakty()->SetValue(false);
    al.ZmenaParametru();
    EXPECT_EQ(pocitadlo.Behy, 1);
    EXPECT_EQ(poBehu, 1);
    EXPECT_EQ(pocitadlo.Zalohy, QList<bool>{false});
    EXPECT_FALSE(al.Zaneprazdnen());
}

TEST_F(TKFilterALTest, IconSwitchesTheFilterOffAndBackOn)
{
    Kontakty()->SetValue(false);
    al.ZmenaParametru();
    EXPECT_TRUE(al.JeFiltrAktivni());
    EXPECT_TRUE(Kontakty()->Value().toBool());
    // The reset's notification leaves the user's value in the backup.
    EXPECT_EQ(pocitadlo.Zalohy.last(), false);
    EXPECT_FALSE(al.JeFiltrAktivni());
    EXPECT_FALSE(Kontakty()->Value().toBool());
    EXPECT_EQ(pocitadlo.Behy, 3);
}

TEST_F(TKFilterALTest, IconOnAnEmptyFilterRunsTheListenersOnce)
{
    EXPECT_FALSE(al.JeFiltrAktivni());
    EXPECT_TRUE(Kontakty()->Value().toBool());
    EXPECT_EQ(pocitadlo.Behy, 1);
}

TEST_F(TKFilterALTest, WithoutAnExpressionNothingHappens)
{
    al.OnGetFiltExpr = nullptr;
    EXPECT_FALSE(al.JeFiltrAktivni());
    EXPECT_EQ(pocitadlo.Behy, 0);
}

TEST_F(TKFilterALTest, AListenerThatThrowsClearsTheBusyFlag)
{
    pocitadlo.OnExecute = [](TObject*) { throw std::runtime_error("x"); };
    EXPECT_THROW(al.ZmenaParametru(), std::runtime_error);
    EXPECT_FALSE(al.Zaneprazdnen());
}

// ---- conditions run as the list's filter on the server

class DruhyFiltruServerTest : public KWQueryTridaFixture {
protected:
    void PripravVetev() override
    {
        interaction->SetDefaultMessageAnswer(mrOk);
        partner = Objekt("OBSUOR", "Partner s.r.o.");
    }
    TKBaseDialog* NovyDialog() override { return nullptr; }

    QString Objekt(const char* kod, const char* nazev)
    {
        return Hodnota(QStringLiteral("SELECT CREATE_OBJCT('%1', $1)").arg(QString::fromLatin1(kod)),
                       {QString::fromUtf8(nazev)});
    }
    QString Dokument(const char* kod, const char* nazev, int druh, const char* pripona, const char* cislo)
    {
        const QString id = Objekt(kod, nazev);
        Hodnota(QStringLiteral("UPDATE TDOKUM SET DRUH_DOKUM = $1, FILE_EXT_DOKUM = $2, VASE_CISLO_DOKUM = $3 "
                               "WHERE ID_DOKUM = $4 RETURNING ID_DOKUM"),
                {druh, QString::fromLatin1(pripona), QString::fromLatin1(cislo), id.toLongLong()});
        return id;
    }

    // The names a list of the class shows under the kind's condition.
    QStringList Nazvy(const QString& kod, const TDruhFiltru& druh, const TNastaveni& nastaveni)
    {
        auto params = Parametry(druh, nastaveni);
        TKFilter filtr;
        filtr.SetVyraz(druh.GetFiltVyraz(*params, kod));
        filtr.SetPopis(druh.GetFiltPopis(*params, kod, session));
        TKWQuerySezDO seznam;
        seznam.SetName(QStringLiteral("Seznam"));
        seznam.SetConnection(session);
        seznam.SetKodTridy(kod);
        seznam.SetFilterPanel(&filtr);
        seznam.Open();
        QStringList nazvy;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        nazvy.sort();
        return nazvy;
    }

    QString partner;
};

TEST_F(DruhyFiltruServerTest, DocumentConditionsSelectTheirRows)
{
    // The master branch's documents that users create are contracts.
    Dokument("OBDMSMCN", "Interní", 0, "RTF", "A1");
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
    EXPECT_EQ(Nazvy(kod, druh, {{ext, QStringLiteral("HTM")}}), QStringList{QStringLiteral("Stránka")});
    EXPECT_EQ(Nazvy(kod, druh, {{cislo, QStringLiteral("A'2")}}), QStringList{QStringLiteral("Stránka")});
    EXPECT_EQ(Nazvy(kod, druh, {{cislo, QStringLiteral("A\"3")}}), QStringList{QStringLiteral("Smlouva PDF")});
}

TEST_F(DruhyFiltruServerTest, ContractConditionsSelectTheirRows)
{
    const QString blizko = Objekt("OBDMSMCN", "Blízko konce");
    const QString daleko = Objekt("OBDMSMCN", "Daleko");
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
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("START_SMLOU"), stav(0)}}), QStringList{QStringLiteral("Daleko")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("UKONCENA_SMLOU"), stav(1)}}), QStringList{QStringLiteral("Daleko")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("UKONCENA_SMLOU"), stav(0)}}),
              QStringList{QStringLiteral("Blízko konce")});
    auto params = Parametry(druh, {{QStringLiteral("SMLUVNI_PARTNER"), partner}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session), QStringLiteral("Smluvním partnerem je \"Partner s.r.o.\""));
}

TEST_F(DruhyFiltruServerTest, CommunicationConditionsSelectTheirLetters)
{
    const auto dopis = [this](const char* nazev, const char* smer, bool doporucene, const QString& cislo) {
        const QString id = Objekt("OBKOBP", nazev);
        Hodnota(QStringLiteral("UPDATE TPOSTA SET DO_POSTA = $1, DOPORUCENE_POSTA = $2, CISLO_PROTI_POSTA = $3, "
                               "PREPRAVCE_POSTA = 'KUR', ID_PROTISTRANA_POSTA = $4 WHERE ID_POSTA = $5 RETURNING ID_POSTA"),
                {QString::fromLatin1(smer), doporucene, cislo, partner.toLongLong(), id.toLongLong()});
        return id;
    };
    const QString prijaty = dopis("Přijatý", "D", true, QStringLiteral("A'1"));
    dopis("Odeslaný", "O", false, QStringLiteral("B\"2"));
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = NULL WHERE TRIDA_OBJCT = 'OBKOBP' AND ID_OBJCT <> %1")
           .arg(prijaty));
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date WHERE ID_OBJCT = %1").arg(prijaty));
    Pg(QStringLiteral("UPDATE TKOMUN SET ID_OBCHOD_KOMUN = Dej_Id_Uziv() WHERE ID_KOMUN = %1").arg(prijaty));
    const QString kod = QStringLiteral("OBKOBP");
    const auto& druh = TDruhFiltruKomun::Druh();
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QStringList oba{QStringLiteral("Odeslaný"), QStringLiteral("Přijatý")};
    EXPECT_EQ(Nazvy(kod, druh, {}), oba);
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DO_POSTA"), 1}}), QStringList{QStringLiteral("Přijatý")});
    EXPECT_EQ(Nazvy(kod, druh, {{QStringLiteral("DO_POSTA"), 2}}), QStringList{QStringLiteral("Odeslaný")});
    EXPECT_TRUE(Nazvy(kod, druh, {{QStringLiteral("DO_POSTA"), 0}}).isEmpty());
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
    auto params = Parametry(druh, {{QStringLiteral("PREPRAVCE"), QStringLiteral("KUR")},
                                   {QStringLiteral("BALENI"), QStringLiteral("ZZZ")}});
    EXPECT_EQ(druh.GetFiltPopis(*params, kod, session),
              QStringLiteral("Přepravce \"Kurýrní služba\"") + A + QStringLiteral("Balení \"?\""));
}

TEST_F(DruhyFiltruServerTest, CallStatesAndKindsOfTheMixedList)
{
    const QString hotovy = Objekt("OBKOHV", "Hovor hotový");
    const QString planovany = Objekt("OBKOHV", "Hovor plánovaný");
    Objekt("OBKOBP", "Dopis");
    Pg(QStringLiteral("UPDATE THOVOR SET USKUTECNEN_HOVOR = true WHERE ID_HOVOR = %1").arg(hotovy));
    Pg(QStringLiteral("INSERT INTO TSERVO (ID_SERVO, OWNERID_SERVO, SCLASS_SERVO) VALUES (%1, %1, 'PRO'); "
                      "INSERT INTO TSRPRO (ID_SRPRO) VALUES (%1)")
           .arg(planovany));
    const auto& druh = TDruhFiltruKomun::Druh();
    const auto stav = [](quint8 s) { return QVariant::fromValue<quint8>(s); };
    const QString hv = QStringLiteral("OBKOHV");
    EXPECT_EQ(Nazvy(hv, druh, {{QStringLiteral("USKUTECNENY_HOVOR"), stav(1)}}),
              QStringList{QStringLiteral("Hovor hotový")});
    EXPECT_EQ(Nazvy(hv, druh, {{QStringLiteral("PLANOVANY_HOVOR"), stav(1)}}),
              QStringList{QStringLiteral("Hovor plánovaný")});
    EXPECT_EQ(Nazvy(hv, druh, {{QStringLiteral("PLANOVANY_HOVOR"), stav(0)}}), QStringList{QStringLiteral("Hovor hotový")});
    const QStringList bezHovoru = Nazvy(QStringLiteral("OBKO"), druh, {{QStringLiteral("UKAZ_HOVOR"), false}});
    EXPECT_TRUE(bezHovoru.contains(QStringLiteral("Dopis"))) << bezHovoru.join(',').toStdString();
    EXPECT_FALSE(bezHovoru.contains(QStringLiteral("Hovor hotový")));
}

TEST_F(DruhyFiltruServerTest, ObjectKindsNarrowAMixedList)
{
    Objekt("OBDMSMCN", "Dokument jeden");
    const QString kod = QStringLiteral("OB");
    TNastaveni jenDokumenty;
    for (const auto& d : TDruhFiltruObjekt::DruhyObjektu())
        jenDokumenty.emplace_back(d.Parametr(), d.KodTridy == QStringLiteral("OBDM"));
    const QStringList dokumenty = Nazvy(kod, TDruhFiltruObjekt::Druh(), jenDokumenty);
    EXPECT_TRUE(dokumenty.contains(QStringLiteral("Dokument jeden"))) << dokumenty.join(',').toStdString();
    EXPECT_FALSE(dokumenty.contains(QStringLiteral("Partner s.r.o.")));
    TNastaveni nic;
    for (const auto& d : TDruhFiltruObjekt::DruhyObjektu())
        nic.emplace_back(d.Parametr(), false);
    EXPECT_TRUE(Nazvy(kod, TDruhFiltruObjekt::Druh(), nic).isEmpty());
}

// A search request's stored standard parameters filter a subclass's list
// without any frame.
TEST_F(DruhyFiltruServerTest, SearchRequestFiltersThroughTheBoundKind)
{
    Dokument("OBDMSMCN", "Nabídka X", 1, "PDF", "N-1");
    Dokument("OBDMSMCN", "Nabídka Y", 1, "PDF", "N-2");
    ZrusDruhyFiltru();
    RegistrujFiltry();
    PriradDruhyFiltPaneluTridam(*prihlaseni->Uzivatel->DatoveTridy());
    TKZadostOVyhledavac zadost;
    zadost.SetKodTridy(QStringLiteral("OBDMSMCN"));
    zadost.DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("VASE_CISLO"), true, QString(),
                                          QStringLiteral("N-2"));
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(session);
    seznam.InitPodleZadostiOVyhl(&zadost);
    EXPECT_EQ(seznam.FilterPanel->Vyraz(), QStringLiteral("VASE_CISLO_DOKUM=\"N-2\""));
    seznam.Open();
    QStringList nazvy;
    for (seznam.First(); !seznam.Eof(); seznam.Next())
        nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(nazvy, QStringList{QStringLiteral("Nabídka Y")});
    ZrusDruhyFiltru();
}

} // namespace
