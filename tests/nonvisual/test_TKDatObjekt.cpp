#include "nonvisual/model/TKDatObjekt.h"
#include "common/Utf8.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "platform/AppContext.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using test::S;

// The search window: records the objects it was asked for.
class THledani : public IKHledaniObjektu {
public:
    void HledejObjekt(TKDatObjekt& objekt) override { Dotazy << objekt.KodTridy() + QLatin1Char(':') + objekt.Nazev(); }
    QStringList Dotazy;
};

TEST(TKDatObjektTest, ClearedObjectBindsAndAnswersWithoutSession)
{
    TScopedAppContext context;
    TKDatObjekt objekt;
    EXPECT_TRUE(objekt.NavazovatTridu());
    EXPECT_EQ(objekt.Realne(), 1.0);
    EXPECT_FALSE(objekt.MaIdentifikator());
    EXPECT_FALSE(objekt.JeDostupny());
    EXPECT_FALSE(objekt.MaPravo(0));
    EXPECT_EQ(objekt.DejNazevCinnosti(), S("Činnosti"));
    EXPECT_EQ(objekt.DejHintZobrazeni(), S("Zobrazit prohlížeč"));
    // Without a class register nothing is bound and nothing raises.
    objekt.SetKodTridy(S("OBDO"));
    EXPECT_EQ(objekt.DatovaTrida(), nullptr);
    EXPECT_EQ(objekt.DejHintEditace(), S("Editovat objekt \"\""));
}

TEST(TKDatObjektTest, ChangeNotificationFollowsTheStabilisedFlag)
{
    TKDatObjekt objekt;
    int zmeny = 0;
    objekt.OnChange = [&](TKDatObjekt*) { ++zmeny; };
    objekt.SetStabilni(true);
    objekt.SetStabilni(true);
    EXPECT_EQ(zmeny, 1);
    objekt.Vymaz();
    EXPECT_EQ(zmeny, 2);
    objekt.Vymaz();
    EXPECT_EQ(zmeny, 2);
}

TEST(TKDatObjektTest, ContextFilterIsACopyClearedQuietly)
{
    TKFilter filtr;
    filtr.SetVyraz(S("TYP_OBJCT = 1"));
    filtr.SetPopis(S("jen typ 1"));
    TKDatObjekt objekt;
    int zmeny = 0;
    objekt.Filter()->OnChange = [&](TObject*) { ++zmeny; };
    objekt.SetFilter(&filtr);
    filtr.SetVyraz(S("TYP_OBJCT = 2"));
    EXPECT_EQ(objekt.Filter()->Vyraz(), S("TYP_OBJCT = 1"));
    EXPECT_EQ(objekt.Filter()->Popis(), S("jen typ 1"));
    const int poKopii = zmeny;
    objekt.SetFilter(nullptr);
    EXPECT_TRUE(objekt.Filter()->JePrazdny());
    EXPECT_EQ(zmeny, poKopii);
    // Clearing the object keeps its filter.
    objekt.SetFilter(&filtr);
    objekt.Vymaz();
    EXPECT_EQ(objekt.Filter()->Vyraz(), S("TYP_OBJCT = 2"));
}

class TKDatObjektServerTest : public DatObjektFixture {
protected:
    std::unique_ptr<TKDatObjekt> Nacteny(const char* id)
    {
        auto objekt = std::make_unique<TKDatObjekt>();
        EXPECT_TRUE(objekt->Stabilizuj(S(id))) << id;
        return objekt;
    }
};

TEST_F(TKDatObjektServerTest, LoadingReadsTheHeaderAndBindsTheClass)
{
    TKDatObjekt objekt;
    int zmeny = 0;
    objekt.OnChange = [&](TKDatObjekt*) { ++zmeny; };
    ASSERT_TRUE(objekt.Stabilizuj(S("91007")));
    EXPECT_TRUE(objekt.Stabilni());
    EXPECT_EQ(zmeny, 1);
    EXPECT_EQ(objekt.KodTridy(), S("OBDODDPR"));
    EXPECT_EQ(objekt.Nazev(), S("Faktura Modrá"));
    // A number longer than twenty characters comes whole.
    EXPECT_EQ(objekt.Cislo(), S("FV-2026-0015-ABCDEFGHIJKLMNOPQR"));
    ASSERT_NE(objekt.DatovaTrida(), nullptr);
    EXPECT_EQ(objekt.DatovaTrida()->KodTridy(), S("OBDODDPR"));
    EXPECT_EQ(objekt.GetIdDruhe(), QString());

    struct Case {
        const char* Id;
        const char* OwnUsr;
        const char* OwnGrp;
        qint32 Typ;
        quint8 Uroven;
    };
    // A NULL owner is empty, an owner 0 is "0"; the logged-in user is 91016.
    for (const Case& c : {Case{"91001", "91004", "", 3, 3}, Case{"91002", "", "0", 0, 3},
                          Case{"91015", "91016", "", 0, 1}, Case{"91016", "91016", "", 0, 2}}) {
        SCOPED_TRACE(c.Id);
        auto o = Nacteny(c.Id);
        EXPECT_EQ(o->IdOwnUsr(), S(c.OwnUsr));
        EXPECT_EQ(o->IdOwnGrp(), S(c.OwnGrp));
        EXPECT_EQ(o->Typ(), c.Typ);
        EXPECT_EQ(o->DejUrovenVlastnictvi(), c.Uroven);
    }
}

TEST_F(TKDatObjektServerTest, StabilisedOrPreparedObjectsAreNotReadAgain)
{
    auto nacteny = Nacteny("91001");
    TKDatObjekt& objekt = *nacteny;
    objekt.SetNazev(S("Změněno"));
    EXPECT_TRUE(objekt.Stabilizuj());
    EXPECT_EQ(objekt.Nazev(), S("Změněno"));
    // With an ID it always reads again.
    EXPECT_TRUE(objekt.Stabilizuj(S("91001")));
    EXPECT_EQ(objekt.Nazev(), S("Modrá Hvězda s.r.o."));

    // A list row gave ID, class and name: no row needs to exist.
    TKDatObjekt radek;
    radek.SetNavazovatTridu(false);
    radek.SetIdObjektu(S("99999999"));
    radek.SetKodTridy(S("OBSUOS"));
    radek.SetNazev(S("Z řádku"));
    EXPECT_TRUE(radek.Stabilizuj());
    EXPECT_TRUE(radek.Stabilni());
    ASSERT_NE(radek.DatovaTrida(), nullptr);
    EXPECT_EQ(radek.DatovaTrida()->KodTridy(), S("OBSUOS"));
    EXPECT_TRUE(okno.Interni.isEmpty());
}

TEST_F(TKDatObjektServerTest, MissingObjectIsReportedAndNotStabilised)
{
    for (const char* id : {"99999999", "12a"}) {
        SCOPED_TRACE(id);
        okno.Interni.clear();
        TKDatObjekt objekt;
        EXPECT_FALSE(objekt.Stabilizuj(S(id), S("OBDO")));
        EXPECT_FALSE(objekt.Stabilni());
        ASSERT_EQ(okno.Interni.size(), 1);
        EXPECT_TRUE(okno.Interni[0].contains(S("Nejspíš neexistuje objekt ID: %1 třídy OBDO").arg(S(id))))
            << okno.Interni[0].toStdString();
        // Without the report flag nothing is shown.
        EXPECT_FALSE(objekt.Stabilizuj(S(id), QString(), false));
        EXPECT_EQ(okno.Interni.size(), 1);
    }
}

TEST_F(TKDatObjektServerTest, UnknownClassRaisesAndClearsTheStabilisedFlag)
{
    auto nacteny = Nacteny("91001");
    TKDatObjekt& objekt = *nacteny;
    try {
        objekt.SetKodTridy(S("OBXXXX"));
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), S("SetKodTridy"));
        EXPECT_TRUE(e.MsgStd().contains(S("\"OBXXXX\""))) << e.MsgStd().toStdString();
    }
    EXPECT_FALSE(objekt.Stabilni());
}

TEST_F(TKDatObjektServerTest, FolderKnowsWhetherItSearches)
{
    struct Case {
        const char* Id;
        bool Vyhledavaci;
    };
    for (const Case& c : {Case{"91014", true}, Case{"91015", false}, Case{"91001", false}}) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(Nacteny(c.Id)->JeVyhledavaciSlozka(), c.Vyhledavaci);
    }
}

// The opener chooses a mail's viewer by the flags the header read brought:
// a mail's own flags as they are at that read, nothing for another class.
TEST_F(TKDatObjektServerTest, TheHeaderReadBringsAMailsFlagsAsTheyAreNow)
{
    for (const char* sql : {"INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES "
                            "(91960, 'OBKOEM', 'Poptávka'), (91961, 'OBKOEM', 'Datová zpráva')",
                            "INSERT INTO TKOMUN (ID_KOMUN) VALUES (91960), (91961)",
                            "INSERT INTO TEMAIL (ID_EMAIL, FLAGS_EMAIL) VALUES (91960, 0), (91961, 64)"})
        ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
    struct Case {
        const char* Id;
        std::optional<qint32> Priznaky;
    };
    for (const Case& c : {Case{"91960", 0}, Case{"91961", 64}, Case{"91001", std::nullopt}}) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(Nacteny(c.Id)->PriznakyMailu(), c.Priznaky);
    }
    auto mail = Nacteny("91960");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET FLAGS_EMAIL = 64 WHERE ID_EMAIL = 91960"));
    EXPECT_TRUE(mail->Stabilizuj(S("91960")));
    EXPECT_EQ(mail->PriznakyMailu(), 64);
    // Another object read into it carries no mail's flags.
    EXPECT_TRUE(mail->Stabilizuj(S("91001")));
    EXPECT_EQ(mail->PriznakyMailu(), std::nullopt);
    mail->Vymaz();
    EXPECT_EQ(mail->PriznakyMailu(), std::nullopt);
}

TEST_F(TKDatObjektServerTest, CopyCarriesTheHeaderAndClassButNotTheTexts)
{
    auto cil = Nacteny("91001");
    EXPECT_EQ(cil->DejHintEditace(), S("Editovat organizaci \"Modrá Hvězda s.r.o.\""));
    auto zdroj = Nacteny("91007");
    cil->Assign(zdroj.get());
    EXPECT_EQ(cil->GetIdObjektu(), S("91007"));
    EXPECT_EQ(cil->DatovaTrida(), zdroj->DatovaTrida());
    EXPECT_TRUE(cil->Stabilni());
    EXPECT_EQ(cil->DejHintEditace(), S("Editovat fakturu vydanou \"Faktura Modrá\""));
}

TEST_F(TKDatObjektServerTest, TypedTextFindsObjectsInLookupOrder)
{
    struct Case {
        const char* Trida;
        const char* Text;
        const char* Id;
        qint32 Vysledek;
    };
    const Case cases[] = {
        // The registration number wins over an organisation of that name.
        {"OBSUOR", "27074358", "91001", 0},
        {"OBSUOR", " 5501 ", "91001", 0},
        {"OBSUOR", "123456789/0800", "91002", 0},
        {"OBSU", "jan@novak.cz", "91004", 0},
        {"OBSUOS", "801231/1234", "91004", 0},
        {"OBPR", "SN-42", "91005", 0},
        {"OBPD", "SR-M6", "91006", 0},
        {"OBPD", "8590000000001", "91006", 0},
        {"OBDO", "20260015", "91007", 0},
        // Several documents of the symbol: the name decides.
        {"OBDO", "777", "91010", 0},
        // A person's symbol is no organisation.
        {"OBSUOR", "7700", "", 0},
        // A name holding quotes is compared as typed.
        {"OB", "Firma \"Modrá\" s.r.o.", "91011", 0},
        // No space and the mask's "-": the number, upper-cased.
        {"OBDO", "fv-2026-0016", "91008", 0},
        {"OBSUOR", "Servi", "91012", 0},
        {"OBSUOR", "Alfa Beta", "", 3},
        {"OBSUOR", "Nic takového", "", 0},
        {"OBSUOR", "", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Trida) + " " + c.Text);
        TKDatObjekt objekt;
        objekt.SetKodTridy(S(c.Trida));
        objekt.SetNazev(S(c.Text));
        EXPECT_TRUE(objekt.StabilizujPodleNazvu(0, false, false));
        EXPECT_EQ(objekt.GetIdObjektu(), S(c.Id));
        EXPECT_EQ(objekt.Stabilni(), *c.Id != 0);
        EXPECT_EQ(objekt.VysledekHledani(), c.Vysledek);
    }
    EXPECT_TRUE(okno.Interni.isEmpty()) << okno.Interni.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TKDatObjektServerTest, SearchModesConditionAndSearchWindow)
{
    auto vlastni = std::make_unique<THledani>();
    THledani* hledani = vlastni.get();
    context.Context().Set<IKHledaniObjektu>(std::move(vlastni));
    auto hledej = [](const char* trida, const char* text, int rezim, bool bezSpecialnich, bool celaSlova,
                     const QString& podminka = QString()) {
        TKDatObjekt objekt;
        objekt.SetKodTridy(S(trida));
        objekt.SetNazev(S(text));
        TKFilter filtr;
        filtr.SetVyraz(podminka);
        objekt.SetFilter(&filtr);
        EXPECT_TRUE(objekt.StabilizujPodleNazvu(rezim, bezSpecialnich, celaSlova));
        return std::make_pair(objekt.GetIdObjektu(), objekt.VysledekHledani());
    };
    // Two whole-word matches: outcome 2, and mode 1 asks the search window.
    EXPECT_EQ(hledej("OBSUOR", "Alfa Beta", 1, false, true), std::make_pair(QString(), 2));
    EXPECT_EQ(hledani->Dotazy, QStringList{S("OBSUOR:Alfa Beta")});
    // Mode 2 asks even when one was found; mode 0 never.
    EXPECT_EQ(hledej("OBSUOR", "Servis", 2, false, true).first, S("91012"));
    EXPECT_EQ(hledani->Dotazy.size(), 2);
    EXPECT_EQ(hledej("OBSUOR", "Nic", 0, false, true).first, QString());
    EXPECT_EQ(hledani->Dotazy.size(), 2);
    // Without the special lookups a registration number is only a name.
    EXPECT_EQ(hledej("OBSUOR", "27074358", 0, true, false).first, S("91003"));
    // The context condition narrows the names.
    EXPECT_EQ(hledej("OBSUOR", "Alfa Beta", 0, false, false, S("ID_OBJCT = 91013")).first, S("91013"));
    // A condition alone with one match finds it.
    EXPECT_EQ(hledej("OBSUOR", "", 0, false, false, S("ID_OBJCT = 91002")).first, S("91002"));
}

TEST_F(TKDatObjektServerTest, SearchStatementsAsSent)
{
    TKDatObjekt objekt;
    objekt.SetKodTridy(S("OB"));
    objekt.SetNazev(S("Cosi Jiného"));
    TKFilter filtr;
    filtr.SetVyraz(S("TYP_OBJCT = 0"));
    objekt.SetFilter(&filtr);
    EXPECT_TRUE(objekt.StabilizujPodleNazvu(0, true, true));
    const QString zaklad = S("SELECT USER ID_OBJCT\r\nfrom\r\n  TOBJCT \r\n where (TYP_OBJCT = 0)");
    const QString pocet = S("SELECT Count(*) into :RESULT from (");
    auto slova = [&](const char* podvybery) {
        return pocet + S("SELECT USER ID_OBJCT from (") + S(podvybery) + S(") as SLOVA, (") + zaklad
               + S(") as OBJEKTY where ID_OBJCT = ID_WORDS)");
    };
    EXPECT_EQ(odeslano,
              QStringList({pocet + zaklad + S(" and (NAZEV_OBJCT = :<Nazev))"),
                           slova("SELECT * from (SELECT ID_WORDS as ID_WORDS from TWORDS index IDX_TEXT_TRIDA_WORDS "
                                 "where TEXT_WORDS = \"cosi\" and TRIDA_WORDS .= \"OB\")  intersect (SELECT ID_WORDS "
                                 "as ID_WORDS from TWORDS index IDX_TEXT_TRIDA_WORDS where TEXT_WORDS = \"jiného\" and "
                                 "TRIDA_WORDS .= \"OB\") "),
                           slova("SELECT * from (SELECT DISTINCT ID_WORDS as ID_WORDS from TWORDS index "
                                 "IDX_CAST_TEXT_WORDS where TEXT_WORDS .= \"cosi\")  intersect (SELECT DISTINCT "
                                 "ID_WORDS as ID_WORDS from TWORDS index IDX_CAST_TEXT_WORDS where TEXT_WORDS .= "
                                 "\"jiného\") ")}));
    EXPECT_EQ(objekt.VysledekHledani(), 0);
    EXPECT_TRUE(okno.Interni.isEmpty());
}

TEST_F(TKDatObjektServerTest, FailedSearchIsReportedAndGivesFalse)
{
    TKDatObjekt objekt;
    objekt.SetKodTridy(S("OBSUOR"));
    objekt.SetNazev(S("Cokoli"));
    objekt.Filter()->SetVyraz(S("NEEXISTUJICI_SLOUPEC = 1"));
    EXPECT_FALSE(objekt.StabilizujPodleNazvu(0, true, false));
    ASSERT_EQ(okno.Interni.size(), 1);
    EXPECT_TRUE(okno.Interni[0].contains(S("Chybné ukončení"))) << okno.Interni[0].toStdString();
    EXPECT_TRUE(okno.Interni[0].contains(S("Nepodařilo se zjistit počet záznamů pro dotaz")));
}

TEST_F(TKDatObjektServerTest, ServerQuestionsAboutADocument)
{
    auto faktura = Nacteny("91007");
    EXPECT_TRUE(faktura->GetJeVystaven());
    EXPECT_EQ(faktura->GetMena(), S("EUR"));
    EXPECT_EQ(faktura->GetCastkaCelkem(), Currency::FromString(S("1234,5678")));
    EXPECT_EQ(faktura->DejIdActor(), S("91001"));
    EXPECT_EQ(faktura->DejZobrazovanyNazev(), faktura->Cislo());
    EXPECT_EQ(faktura->DejNazevCinnosti(), S("Činnosti pro \"FV-2026-0015-ABCDEFGHIJKLMNOPQR\""));
    EXPECT_GT(faktura->DejDatVytvoreni(), 40000.0);
    EXPECT_EQ(faktura->DejDatVzniku(), 0.0);

    auto jina = Nacteny("91008");
    EXPECT_FALSE(jina->GetJeVystaven());
    EXPECT_EQ(jina->GetMena(), QString());
    EXPECT_EQ(jina->GetCastkaCelkem(), Currency());

    auto firma = Nacteny("91001");
    EXPECT_FALSE(firma->GetJeVystaven());
    EXPECT_EQ(firma->GetMena(), QString());
    EXPECT_EQ(firma->DejZobrazovanyNazev(), S("Modrá Hvězda s.r.o."));
    EXPECT_EQ(firma->DejIdActor(), S("91001"));
    // The logged-in user's own person has no actor.
    EXPECT_EQ(Nacteny("91016")->DejIdActor(), QString());
    EXPECT_TRUE(Nacteny("91016")->JePrihlasenyUzivatel());
    EXPECT_EQ(Nacteny("91004")->DejIdActor(), S("91004"));
}

TEST_F(TKDatObjektServerTest, LanguageRightsAndFolders)
{
    EXPECT_EQ(Nacteny("91004")->DejJazyk(), S("eng"));
    EXPECT_EQ(Nacteny("91001")->DejJazyk(), QString());
    // Without an ID: the branch's language.
    session->ProvedSQL(S("SET SystemLang = \"CSY\""));
    EXPECT_EQ(TKDatObjekt().DejJazyk(), S("ces"));
    // The superuser may do anything with an object.
    EXPECT_TRUE(Nacteny("91001")->MaPravo(1));
    EXPECT_TRUE(Nacteny("91001")->JeDostupny());

    auto faktura = Nacteny("91007");
    auto slozka = Nacteny("91015");
    TKDatObjekt ucetni;
    ucetni.SetKodTridy(S("OBSLPS"));
    EXPECT_FALSE(faktura->PatriDoSlozky(slozka.get()));
    EXPECT_TRUE(faktura->PatriDoSlozky(&ucetni));
    EXPECT_FALSE(faktura->PatriDoSlozky(nullptr));
    EXPECT_FALSE(TKDatObjekt().PatriDoSlozky(&ucetni));
}

TEST_F(TKDatObjektServerTest, ConditionsThatFailCountAsFalse)
{
    auto faktura = Nacteny("91007");
    struct Case {
        const char* Podminka;
        bool Vysledek;
        bool Chyba;
    };
    const Case cases[] = {
        {"", true, false},
        {" \r\n", true, false},
        {"1 = 1", true, false},
        {"1 = 2", false, false},
        {"(SELECT TRIDA_OBJCT .= \"OBDO\" from TOBJCT where ID_OBJCT = :ID_OBJCT)", true, false},
        {":TRIDA_OBJCT = \"OBSUOR\"", false, false},
        {"SET :Result = :TRIDA_OBJCT = \"OBDODDPR\"", true, false},
        {"nesmysl((", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Podminka);
        dialog->Zpravy.clear();
        EXPECT_EQ(faktura->OverVyraz(S(c.Podminka)), c.Vysledek);
        EXPECT_EQ(dialog->Chyby().size(), c.Chyba ? 1 : 0);
    }
    EXPECT_EQ(dialog->Chyby().value(0), S("Výraz \"nesmysl((\" se nepodařilo vyhodnotit!"));
}

TEST_F(TKDatObjektServerTest, ActionTextsUseTheClassInItsCase)
{
    auto faktura = Nacteny("91007");
    faktura->SetNazev(S("Faktura za opravu střechy"));
    faktura->ZrusPopisky();
    EXPECT_EQ(faktura->DejHintEditace(), S("Editovat fakturu vydanou \"Faktura za opravu střechy\""));
    EXPECT_EQ(faktura->DejHintOdstraneni(), S("Odstranit ÚPLNĚ fakturu vydanou \"Faktura za opravu střechy\""));
    EXPECT_EQ(faktura->DejHintZobrazeni(), S("Zobrazit fakturu vydanou \"Faktura za opravu střechy\""));
    EXPECT_EQ(faktura->DejCaptionEditace(), S("Editovat fakturu vydanou \"Faktura za opravu…\""));
    EXPECT_EQ(faktura->DejCaptionOdstraneni(), S("Odstranit ÚPLNĚ fakturu vydanou \"Faktura za opravu…\""));
    EXPECT_EQ(faktura->DejCaptionZobrazeni(), S("Zobrazit fakturu vydanou \"Faktura za opravu…\""));
    // Cached until cleared.
    faktura->SetNazev(S("Jiná"));
    EXPECT_EQ(faktura->DejHintEditace(), S("Editovat fakturu vydanou \"Faktura za opravu střechy\""));

    TKDatObjekt trida;
    trida.SetKodTridy(S("OBSMTR"));
    trida.SetNazev(S("Faktura"));
    EXPECT_EQ(trida.DejHintEditace(), S("Editovat Třídu \"Faktura\""));
    TKDatObjekt objekt;
    objekt.SetKodTridy(S("OB"));
    objekt.SetNazev(S("Cokoli"));
    EXPECT_EQ(objekt.DejHintOdstraneni(), S("Odstranit ÚPLNĚ objekt \"Cokoli\""));
}

TEST_F(TKDatObjektServerTest, RelationHintFollowsTheTargetGender)
{
    auto firma = Nacteny("91001");
    TKDatoveTridy* tridy = lumra->DatoveTridy();
    const TKDatovaTrida* faktury = tridy->DejTriduPodleKodu(S("OBDODDPR"));
    const TKDatovaTrida* osoby = tridy->DejTriduPodleKodu(S("OBSUOS"));
    EXPECT_EQ(firma->DejHintPropojeni(faktury, 0),
              S("Vytvořit propojení mezi\r\norganizací \"Modrá Hvězda s.r.o.\"\r\na zvolenou fakturou vydanou"));
    EXPECT_EQ(firma->DejHintPropojeni(osoby, 141),
              S("Vytvořit propojení\r\ntypu Zaměstnanec organizace\r\nmezi organizací \"Modrá Hvězda s.r.o.\"\r\n"
                "a zvolenou osobou"));
    EXPECT_EQ(firma->DejHintPropojeni(tridy->DejTriduPodleKodu(S("OBSUOSUZ")), 0),
              S("Vytvořit propojení mezi\r\norganizací \"Modrá Hvězda s.r.o.\"\r\na zvoleným uživatelem"));
    EXPECT_EQ(TKDatObjekt().DejHintPropojeni(osoby, 141), S("Vytvořit propojení"));
}

} // namespace
