#include "nonvisual/model/TKDatovySlovnik.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TWbField> Field(const QString& nazev)
{
    auto f = std::make_unique<TWbField>();
    f->NazevTech = nazev;
    f->Label = QStringLiteral("L ") + nazev;
    return f;
}

// Names that the server's collation and the ordinal order sort
// differently, and stock fields past the ninth.
QStringList Nazvy(int pocet)
{
    QStringList nazvy{QStringLiteral("MNOZ_SKLADEM_PRODU"), QStringLiteral("ID_OBJCT"), QStringLiteral("IDS_STRED"),
        QStringLiteral("ID_A_VAZBY"), QStringLiteral("IDA_X"), QStringLiteral("A_B"), QStringLiteral("AB"),
        QStringLiteral("A1"), QStringLiteral("Z")};
    for (int i = 1; i <= 12; ++i)
        nazvy << QStringLiteral("MNOZ_SKLADEM_PRODU_%1").arg(i);
    for (int i = 0; nazvy.size() < pocet; ++i)
        nazvy << QStringLiteral("POLE_%1_%2").arg(QChar(QLatin1Char('A' + i % 26))).arg(i);
    return nazvy;
}

TEST(DatovySlovnik, EveryNameIsFoundWhateverTheOrderItCameIn)
{
    for (int pocet : {0, 1, 11, 12, 1000}) {
        TKDatovySlovnik slovnik;
        QStringList nazvy = Nazvy(pocet).mid(0, pocet);
        QStringList zamichane = nazvy;
        std::shuffle(zamichane.begin(), zamichane.end(), *QRandomGenerator::global());
        for (const QString& n : zamichane)
            slovnik.PridejField(Field(n));
        ASSERT_EQ(slovnik.PocetFieldu(), pocet);
        for (const QString& n : nazvy) {
            const TWbField* f = slovnik.DejField(n.toLower());
            ASSERT_NE(f, nullptr) << n.toStdString() << " of " << pocet;
            EXPECT_EQ(f->NazevTech, n);
        }
        EXPECT_EQ(slovnik.DejField(QString()), nullptr);
        EXPECT_EQ(slovnik.DejField(QStringLiteral("NEZNAME_POLE")), nullptr);
        EXPECT_EQ(slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU_13")), nullptr);
        EXPECT_EQ(slovnik.DejLabel(QStringLiteral("neznamE")), QString());
    }
}

TEST(DatovySlovnik, HintsWithTechnicalNamesSwitchOnAndOff)
{
    TKDatovySlovnik slovnik;
    const QString dlouhy = QStringLiteral("Začátek, ") + QString(250, QLatin1Char('x'));
    for (const auto& [nazev, hint] : {std::pair{QStringLiteral("A"), QStringLiteral("Bez čárky")},
             std::pair{QStringLiteral("B"), QStringLiteral("S čárkou, a dál")}, std::pair{QStringLiteral("C"), dlouhy}}) {
        auto f = Field(nazev);
        f->Hint = hint;
        slovnik.PridejField(std::move(f));
    }
    // Off in a dictionary loaded without names: a hint with ", " loses its head.
    slovnik.SetHintVcetneTechNaz(true);
    slovnik.SetHintVcetneTechNaz(false);
    EXPECT_EQ(slovnik.DejField(QStringLiteral("A"))->Hint, QStringLiteral("Bez čárky"));
    EXPECT_EQ(slovnik.DejField(QStringLiteral("B"))->Hint, QStringLiteral("S čárkou, a dál"));
    EXPECT_EQ(slovnik.DejField(QStringLiteral("C"))->Hint, dlouhy.left(200));
    slovnik.SetHintVcetneTechNaz(true);
    EXPECT_EQ(slovnik.DejField(QStringLiteral("A"))->Hint, QStringLiteral("A, Bez čárky"));
}

TEST(WbField, ExpressionsOfAField)
{
    TWbField f;
    f.NazevTech = QStringLiteral("ID_PARTNER_DOKLA");
    f.DefaultValue = QStringLiteral("A + :P1 * (:P2)");
    EXPECT_EQ(f.DejVyrazBezParametru(), QStringLiteral("A + null * (null)"));
    f.DefaultValue = QStringLiteral("f(:A,:B)");
    EXPECT_EQ(f.DejVyrazBezParametru(), QStringLiteral("f(null,null)"));
    f.Zobrazeni = 1;
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("DejNazevObjct_I(ID_PARTNER_DOKLA)"));
    EXPECT_EQ(f.DejTridaBunky(), QStringLiteral("style=\"white-space:normal;\""));
    f.Zobrazeni = 0;
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("ID_PARTNER_DOKLA"));
    f.TypSloupce = 4;
    EXPECT_EQ(f.DejStylSirky(), QStringLiteral("style=\"width:8ex;\""));
    EXPECT_FALSE(f.LzeSoucet());
    f.NazevTech = QStringLiteral("POCET_DOKLA");
    EXPECT_TRUE(f.LzeSoucet());
    f.NazevTechTypu = QStringLiteral("_ID_OBJCT");
    EXPECT_FALSE(f.LzeSoucet());
    f.NazevTechTypu = QStringLiteral("_MNOZSTVI");
    EXPECT_EQ(f.DejTridaBunky(), QStringLiteral("class=\"mnoz\""));
    f.TypSloupce = 7;
    f.Sirka = 40;
    EXPECT_EQ(f.DejStylSirky(), QStringLiteral("style=\"width:40ex;\""));
    f.TypSloupce = 99;
    EXPECT_EQ(f.DejStylSirky(), QString());

    TKStdCiselnik mena;
    mena.Nastav(true, QStringLiteral("MENA"), 0, {}, {}, {}, {}, {}, {});
    f.CiselnikObj = &mena;
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("Dej_Text_Ciselnik_I(\"MENA\", POCET_DOKLA)"));
    f.TypSloupce = 45;
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("Dej_Text_Ciselnik_I(\"MENA\", Int2Str(POCET_DOKLA))"));

    TWbField kopie;
    kopie.DispWidth = 5;
    kopie.Assign(f);
    EXPECT_EQ(kopie.NazevTech, f.NazevTech);
    EXPECT_EQ(kopie.CiselnikObj, &mena);
    EXPECT_EQ(kopie.DispWidth, 5);
    EXPECT_TRUE(kopie.NazevTechTypu.isEmpty());
}

// The dictionary of the master branch with twelve stocks the user may read.
class MasterDictionary : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) SELECT 990000 + n, 'OBSLDKSK', 'Sklad ' || n "
            "FROM generate_series(1, 12) AS n"));
    }

    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        slovnik.SetConnection(session.get());
        slovnik.NaplnData(3, 4, false);
    }

    TKDatovySlovnik slovnik;
};

TEST_F(MasterDictionary, LoadsFieldsEntitiesCodeListsAndRelationTypes)
{
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    EXPECT_TRUE(slovnik.Naplneno());
    EXPECT_GT(slovnik.PocetFieldu(), 100);
    EXPECT_GT(slovnik.PocetEntit(), 10);
    EXPECT_GT(slovnik.SeznamCiselniku()->Polozky().Count(), 0);
    EXPECT_GT(slovnik.TypyVazeb()->PocetTypu(), 0);
    for (int i = 1; i < slovnik.PocetFieldu(); ++i)
        ASSERT_LT(QString::compare(slovnik.Field(i - 1)->NazevTech, slovnik.Field(i)->NazevTech), 0) << i;
    for (int i = 0; i < slovnik.PocetFieldu(); ++i)
        ASSERT_EQ(slovnik.DejField(slovnik.Field(i)->NazevTech), slovnik.Field(i));

    const TWbField* nazev = slovnik.DejField(QStringLiteral("nazev_objct"));
    ASSERT_NE(nazev, nullptr);
    EXPECT_FALSE(nazev->Label.isEmpty());
    EXPECT_TRUE(nazev->Priznaky & fwZeSlovniku);
    const TWbField* id = slovnik.DejField(QStringLiteral("ID_OBJCT"));
    ASSERT_NE(id, nullptr);
    EXPECT_FALSE(id->GetKopirovat());
    const TWbField* zanik = slovnik.DejField(QStringLiteral("DAT_ZANIK_OBJCT"));
    if (zanik) {
        EXPECT_EQ(zanik->Alignment, 3);
        EXPECT_EQ(zanik->DispWidth, 13);
    }
    ASSERT_NE(slovnik.DejEntitu(QStringLiteral("TOBJCT")), nullptr);
    EXPECT_EQ(slovnik.DejEntitu(QStringLiteral("tobjct")), nullptr);
}

TEST_F(MasterDictionary, StockFieldsFollowTheQuantityAndAreFound)
{
    for (int n = 1; n <= 12; ++n) {
        const TWbField* f = slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU_%1").arg(n));
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->TypSloupce, 6);
        EXPECT_EQ(f->Nazev, QStringLiteral("Množ.skl. %1").arg(n));
        EXPECT_EQ(f->Titulek, f->Nazev);
        EXPECT_TRUE(f->Label.isEmpty());
        EXPECT_EQ(f->Priznaky, 0);
        EXPECT_EQ(f->NazevTechTypu, QStringLiteral("_MNOZSTVI"));
        EXPECT_TRUE(f->Hint.startsWith(QStringLiteral("Zůstatek skladu \"Sklad ")));
    }
    EXPECT_EQ(slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU_13")), nullptr);
    ASSERT_NE(slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU")), nullptr);
}

} // namespace
