// Window descriptors, viewer requests, open-viewer items, search windows,
// code generators, the drag object and the form stored procedure.
#include "visual/trees/TKDragObject.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/actions/TKFormGenKodProdu.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKWStoredProc.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/RecordingDialog.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/data/TParams.h"

#include <QApplication>
#include <QTest>

namespace {

QStringList ZpravyPopisky(const TScriptedUserInteraction& interakce)
{
    QStringList texty;
    for (const TUserRequest& r : interakce.Requests())
        texty << r.Text;
    return texty;
}

TKTridaOkna TridaForm(int& vytvoreno)
{
    return {[&vytvoreno](QWidget* vlastnik) {
                ++vytvoreno;
                return new TKForm(vlastnik);
            },
            {}};
}

class TKPopiskaOknaTest : public VisualTest {};

TEST_F(TKPopiskaOknaTest, OneWindowPerDescriptorBroughtBackWhenMinimised)
{
    EXPECT_FALSE(OtevriOkno(nullptr));
    EXPECT_EQ(ZpravyPopisky(*interaction).value(0), QStringLiteral("TKPopiskaOkna.OtevriOkno - spuštění nad objektem NIL"));

    int vytvoreno = 0;
    TKPopiskaOkna popiska;
    popiska.SetKod(QStringLiteral("KOD_DELSI_NEZ_DVACET_ZNAKU"));
    EXPECT_EQ(popiska.Kod(), QStringLiteral("KOD_DELSI_NEZ_DVACET"));
    popiska.SetTridaOkna(TridaForm(vytvoreno));
    ASSERT_TRUE(OtevriOkno(&popiska));
    TKForm* okno = popiska.Okno();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    okno->showMinimized();
    QTest::qWait(1);
    ASSERT_TRUE(OtevriOkno(&popiska));
    EXPECT_EQ(popiska.Okno(), okno);
    EXPECT_FALSE(popiska.Okno()->isMinimized());
    EXPECT_EQ(vytvoreno, 1);
    delete okno;
    EXPECT_EQ(popiska.Okno(), nullptr) << "the window's going clears the descriptor";
    ASSERT_TRUE(OtevriOkno(&popiska));
    EXPECT_EQ(vytvoreno, 2);
    delete popiska.Okno();

    TKPopiskaOkna kopie;
    popiska.SetNazev(QStringLiteral("Doklady"));
    kopie.Assign(&popiska);
    EXPECT_EQ(kopie.Kod(), popiska.Kod());
    EXPECT_EQ(kopie.Nazev(), QStringLiteral("Doklady"));
    EXPECT_TRUE(static_cast<bool>(kopie.TridaOkna()));
}

TEST_F(TKPopiskaOknaTest, AClearedRequestKeepsItsTemplateFilter)
{
    TKZadostOprohlizec zadost;
    QWidget dok;
    zadost.SetDockHost(&dok);
    zadost.SetJakoSablonu(true);
    zadost.SetZalozka(QStringLiteral("tsObsah"));
    zadost.SetFiltrProVolbuSablony(QStringLiteral("CISLO_OBJCT .= \"FV\""));
    zadost.SetZavritPoUlozeni(true);
    zadost.SetRezim(kzp_Novy);

    TKZadostOprohlizec kopie;
    kopie.Assign(&zadost);
    EXPECT_EQ(kopie.DockHost(), &dok);
    EXPECT_TRUE(kopie.JakoSablonu());
    EXPECT_EQ(kopie.Zalozka(), QStringLiteral("tsObsah"));
    EXPECT_TRUE(kopie.FiltrProVolbuSablony().isEmpty());
    EXPECT_FALSE(kopie.ZavritPoUlozeni());
    EXPECT_EQ(kopie.GetRezim(), kzp_Novy);

    zadost.Vycistit();
    EXPECT_EQ(zadost.DockHost(), nullptr);
    EXPECT_FALSE(zadost.JakoSablonu());
    EXPECT_TRUE(zadost.Zalozka().isEmpty());
    EXPECT_EQ(zadost.GetRezim(), kzp_Zobrazit);
    EXPECT_EQ(zadost.FiltrProVolbuSablony(), QStringLiteral("CISLO_OBJCT .= \"FV\""));
    EXPECT_TRUE(zadost.ZavritPoUlozeni());
}

TEST_F(TKPopiskaOknaTest, DragObjectStartsEachDragClean)
{
    TKDragObject drag;
    EXPECT_EQ(drag.Objekty().Count(), 0);
    TKDatObjekt* prvni = drag.DejPrvniObjekt();
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(drag.Objekty().Count(), 1);
    EXPECT_EQ(drag.DejPrvniObjekt(), prvni);
    prvni->SetNazev(QStringLiteral("Faktura"));
    TKDatObjekt master;
    master.SetKodTridy(QStringLiteral("OBSLDS"));
    drag.SetMaster(&master);
    drag.PovolPresun = drag.PovolVysilat = drag.Zpracovano = true;
    drag.Vycisti();
    EXPECT_TRUE(drag.DejPrvniObjekt()->Nazev().isEmpty());
    EXPECT_TRUE(drag.Master()->KodTridy().isEmpty());
    EXPECT_FALSE(drag.PovolPresun || drag.PovolVysilat || drag.Zpracovano);
    EXPECT_TRUE(drag.Interni);
}

// A generator that composes the code from one line edit.
class TGenerator : public TKFormGenKodProdu {
public:
    int Slozeni = 0;

protected:
    void SlozKod() override
    {
        ++Slozeni;
        SetKod(QStringLiteral("KOD-%1").arg(Slozeni));
    }
    int RozlozKod() override
    {
        FRozkladam = true;
        VisualChange(this);
        FRozkladam = false;
        return 7;
    }
};

TEST_F(TKPopiskaOknaTest, GeneratorsByTemplateAndComposingOnlyFromTheControls)
{
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("5")), nullptr);
    RegistrujGenerator({QStringLiteral("A"), [](const QString& id) { return id == QLatin1String("5"); },
                        [](QWidget*) -> TKFormGenKodProdu* { return nullptr; }});
    RegistrujGenerator({QStringLiteral("B"), [](const QString& id) { return id == QLatin1String("*") || id == QLatin1String("5"); },
                        [](QWidget*) -> TKFormGenKodProdu* { return new TGenerator(); }});
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("5"))->Nazev, QStringLiteral("A"));
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("*"))->Nazev, QStringLiteral("B"));
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("6")), nullptr);
    // Registered again under its name, a class keeps its place first.
    RegistrujGenerator({QStringLiteral("A"), [](const QString& id) { return id == QLatin1String("6"); },
                        [](QWidget*) -> TKFormGenKodProdu* { return nullptr; }});
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("5"))->Nazev, QStringLiteral("B"));
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("6"))->Nazev, QStringLiteral("A"));

    // With the goods setting read by the caller, a class that names its
    // value serves only under it (in any case, blanks trimmed); one that
    // names none serves under any.
    RegistrujGenerator({QStringLiteral("C"), [](const QString& id) { return id == QLatin1String("7"); },
                        [](QWidget*) -> TKFormGenKodProdu* { return nullptr; }, QStringLiteral("ZAPNUTO")});
    const struct {
        const char* Sablona;
        const char* Nastaveni;
        const char* Trida;
    } pripady[] = {
        {"7", "ZAPNUTO", "C"}, {"7", " zapnuto ", "C"}, {"7", "", nullptr}, {"7", "JINE", nullptr},
        {"6", "JINE", "A"},    {"*", "", "B"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Sablona) + " / " + p.Nastaveni);
        const TKTridaGeneratoru* trida =
            DejGeneratorKoduProduktu(QLatin1String(p.Sablona), QLatin1String(p.Nastaveni));
        EXPECT_EQ(trida ? trida->Nazev : QString(), p.Trida ? QLatin1String(p.Trida) : QString());
    }
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("7"))->Nazev, QStringLiteral("C"))
        << "without the setting every class is asked";

    TGenerator g;
    EXPECT_EQ(g.GetKodProduktu(), QString(20, u' '));
    EXPECT_EQ(g.SetKodProduktu(QStringLiteral("ABC")), 7);
    EXPECT_EQ(g.Slozeni, 0) << "no composing while a code is decomposed";
    g.VisualChange(nullptr);
    EXPECT_EQ(g.GetKodProduktu(), QStringLiteral("KOD-1"));
}

// ---- Over the demonstration branch ----------------------------------------------------

// A search window that serves the classes beginning with its prefix.
TKTridaVyhledavace Vyhledavac(const QString& nazev, const QString& prefix, int& vytvoreno)
{
    return {nazev, [prefix](const TKZadostOVyhledavac& z) { return z.DejKodTridy().startsWith(prefix); },
            [&vytvoreno](QWidget* owner, TKZadostOVyhledavac& z) {
                ++vytvoreno;
                return new TKFormBaseSearch(owner, &z);
            }};
}

class TKPopiskaOknaServer : public DemoVisualTest {
protected:
    void PrihlasSZaznamem(qint16 odpoved = mrOk)
    {
        prihlaseni = std::make_unique<test::TPrihlaseni>();
        ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                                  test::DemoPassword, new test::TRecordingDialog(odpoved)));
    }
};

TEST_F(TKPopiskaOknaServer, NoWindowWhileTheServerIsDownOrBacksUp)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    int vytvoreno = 0;
    TKPopiskaModulu modul;
    modul.SetTridaOkna(TridaForm(vytvoreno));

    cdp_t zaloha = Db->LoginSuperuser();
    ASSERT_FALSE(test::Sql(zaloha, "SET application_name = 'pg_dump'"));
    EXPECT_FALSE(modul.OtevriOkno());
    EXPECT_EQ(vytvoreno, 0);
    EXPECT_EQ(ZpravyPopisky(*interaction).last(), QStringLiteral("Modul nelze otevřít, probíhá zálohování serveru"));
    TKZadostOVyhledavac zadost;
    EXPECT_FALSE(OtevriVyhledavac(zadost, false));
    EXPECT_EQ(ZpravyPopisky(*interaction).last(), QStringLiteral("Nelze otevřít vyhledávač, probíhá zálohování serveru"));
    ASSERT_FALSE(test::Sql(zaloha, "SET application_name = 'lumravia'"));
    ASSERT_TRUE(modul.OtevriOkno());
    EXPECT_EQ(vytvoreno, 1);
    delete modul.Okno();

    Session()->SetServerDown();
    EXPECT_FALSE(modul.OtevriOkno());
    TKPopiskaOkna okno;
    okno.SetTridaOkna(TridaForm(vytvoreno));
    EXPECT_FALSE(okno.OtevriOkno());
    EXPECT_EQ(vytvoreno, 1);
    EXPECT_EQ(ZpravyPopisky(*interaction).last(), QStringLiteral("TKPopiskaOkna.OtevriOkno - oserver je odpojen, ukončete práci"));
}

TEST_F(TKPopiskaOknaServer, AnOpenViewerItemKnowsTheClassOfItsObject)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
    TTBXItemProhlizec polozka(QStringLiteral("Faktura"));
    polozka.SetIdObjektu(faktura);
    EXPECT_EQ(polozka.KodTridy(), QStringLiteral("OBDODDPR"));
    TTBXItemProhlizec kopie;
    polozka.SetIdVazby(QStringLiteral("77"));
    polozka.AssignTo(kopie);
    EXPECT_EQ(kopie.text(), QStringLiteral("Faktura"));
    EXPECT_EQ(kopie.KodTridy(), QStringLiteral("OBDODDPR"));
    EXPECT_EQ(kopie.IdVazby(), QStringLiteral("77"));
    polozka.SetIdObjektu(QString());
    EXPECT_TRUE(polozka.KodTridy().isEmpty());
}

TEST_F(TKPopiskaOknaServer, SearchWindowPreferenceFallbackAndReuse)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKZadostOVyhledavac vse;
    EXPECT_FALSE(OtevriVyhledavac(vse, false));
    EXPECT_EQ(ZpravyPopisky(*interaction).last(), QStringLiteral("Není registrován žádný vyhledávač objektů"));
    EXPECT_FALSE(VyberVyhledavac(QStringLiteral("NIKDO")));

    int orig = 0;
    int kontakty = 0;
    RegistrujVyhledavac(Vyhledavac(NazevVychozihoVyhledavace, QStringLiteral("OB"), orig), false);
    RegistrujVyhledavac(Vyhledavac(QStringLiteral("KONTAKTY"), QStringLiteral("OBSU"), kontakty), false);
    RegistrujVyhledavac(Vyhledavac(QStringLiteral("KONTAKTY"), QStringLiteral("OBSU"), kontakty), true);
    EXPECT_EQ(PreferovanyVyhledavac(), QStringLiteral("KONTAKTY"));
    EXPECT_TRUE(VyberVyhledavac(QStringLiteral("NEZNAMY")));
    EXPECT_EQ(PreferovanyVyhledavac(), NazevVychozihoVyhledavace);
    ASSERT_TRUE(VyberVyhledavac(QStringLiteral("KONTAKTY")));

    // The preferred one refuses a request for all objects: the first that takes it.
    ASSERT_TRUE(OtevriVyhledavac(vse, false));
    EXPECT_EQ(orig, 1);
    EXPECT_EQ(kontakty, 0);
    TKFormBaseSearch* posledni = PosledniVyhledavac();
    ASSERT_NE(posledni, nullptr);
    EXPECT_EQ(posledni->Vyhledavac(), &vse);
    ASSERT_TRUE(OtevriVyhledavac(vse, false));
    EXPECT_EQ(orig, 1) << "the open one is brought back";
    ASSERT_TRUE(OtevriVyhledavac(vse, true));
    EXPECT_EQ(orig, 2) << "choosing gets its own";
    EXPECT_EQ(PosledniVyhledavac(), posledni);

    TKZadostOVyhledavac modalni(1, 0, QStringLiteral("OB"), 0, 0);
    runner->Odpovez(mrCancel);
    ASSERT_TRUE(OtevriVyhledavac(modalni, false));
    EXPECT_EQ(orig, 3) << "a modal request always gets a new window";
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);

    TKZadostOVyhledavac kontakt;
    kontakt.SetKodTridy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(OtevriVyhledavac(kontakt, false));
    EXPECT_EQ(kontakty, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TKFormBaseSearch*>(w))
            delete w;
}

TEST_F(TKPopiskaOknaServer, StoredProcedureTellsTextOKOnlyOnTrue)
{
    PrihlasSZaznamem();
    const QString schema = Demo->Application().toLower();
    test::PgPrikazy(Admin, QStringLiteral(
        "CREATE FUNCTION %1.zkus_kladne(a integer) RETURNS boolean LANGUAGE sql AS $$ SELECT a > 0 $$;"
        "CREATE PROCEDURE %1.zkus_proceduru(a integer) LANGUAGE sql AS $$ SELECT 1 $$")
        .arg(schema));
    TKWStoredProc proc;
    proc.SetConnection(Session());
    proc.SetTextOK(QStringLiteral("OK"));
    proc.SetProcName(QStringLiteral("zkus_kladne"));
    EXPECT_TRUE(proc.Options().testFlag(TSQLQuovaSSOption::ssoAutoParams));
    struct Pripad {
        int A;
        int Zprav;
    } pripady[] = {{5, 1}, {5, 2}, {-1, 2}};
    for (const Pripad& p : pripady) {
        proc.ParamByName(QStringLiteral("a"))->SetAsInteger(p.A);
        proc.Execute();
        EXPECT_EQ(prihlaseni->Dialog->Texty(test::TRecordingDialog::dInformace).size(), p.Zprav);
    }
    EXPECT_EQ(proc.Statement(), QStringLiteral("SET :>") + proc.ResultParam()->Name() + QStringLiteral("=`zkus_kladne`(:<a)"));
    EXPECT_EQ(prihlaseni->Dialog->Texty(test::TRecordingDialog::dInformace).value(0), QStringLiteral("OK"));

    TKWStoredProc procedura;
    procedura.SetConnection(Session());
    procedura.SetTextOK(QStringLiteral("OK"));
    procedura.SetProcName(QStringLiteral("zkus_proceduru"));
    procedura.ParamByName(QStringLiteral("a"))->SetAsInteger(1);
    procedura.Execute();
    EXPECT_EQ(procedura.Statement(), QStringLiteral("CALL `zkus_proceduru`(:<a)"));
    EXPECT_EQ(prihlaseni->Dialog->Texty(test::TRecordingDialog::dInformace).size(), 2);
}

} // namespace
