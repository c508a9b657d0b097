// The survey viewer over two surveys whose variants have the same numbers:
// a move swaps two neighbours of the survey shown and nothing of the other,
// the first variant does not move up, and variants of the same order are
// not swapped. The recorded answers name who gave them.
#include "app/contacts/FmeViewAnketa.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/contacts/model/KAnketa.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"

#include <QAction>

namespace {

// Tests of the survey viewer. The variants are written with SQL past the viewer and every check of
// the order reads the table back, so a move counts when it has reached the database and not just
// the dataset on screen.
class FmeViewAnketaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKontakty();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The viewers are closed while the base fixture still stands; its own TearDown comes last,
        // the reverse of SetUp.
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }

    // A survey with variants of the answers in their order (numbered 1, 2...).
    static QString Anketa(const QString& nazev, const QStringList& odpovedi)
    {
        const QString id = NovyObjekt(QStringLiteral("OBKOAN"), nazev);
        // The insert gives neither IDI_ANVAR nor PORADI_ANVAR: the database fills both in and
        // counts from 1 in each survey. The text goes into the statement between apostrophes, so
        // an answer passed here must not contain one.
        for (const QString& odpoved : odpovedi)
            Pg(QStringLiteral("INSERT INTO TANVAR (ID_ANKET_ANVAR, ODPOVED_ANVAR) VALUES (%1, '%2')").arg(id, odpoved));
        return id;
    }
    // "number:order" of each variant, by number.
    static QString Poradi(const QString& anketa)
    {
        // Sorted by the number and not by the order, so a swap shows behind the colons: 1:1 2:2
        // 3:3 becomes 1:2 2:1 3:3.
        return Hodnota("SELECT string_agg(IDI_ANVAR || ':' || PORADI_ANVAR, ' ' ORDER BY IDI_ANVAR) FROM TANVAR "
                       "WHERE ID_ANKET_ANVAR = $1",
                       {anketa.toLongLong()});
    }
};

TEST(KAnketa, TheSwapNamesTheSurveyInBothStatements)
{
    // Each pair is the variant's number and its order. Variant 1 gets the 20 of variant 2, and
    // variant 2 gets the 10 of variant 1. Without the survey in WHERE, the variants 1 and 2 of
    // other surveys would be changed too.
    EXPECT_EQ(KAnketa::SqlZamenyPoradi(77, {1, 10}, {2, 20}),
              QStringLiteral("UPDATE TANVAR SET PORADI_ANVAR = 20 WHERE ID_ANKET_ANVAR = 77 AND IDI_ANVAR = 1;\r\n"
                             "UPDATE TANVAR SET PORADI_ANVAR = 10 WHERE ID_ANKET_ANVAR = 77 AND IDI_ANVAR = 2;"));
}

TEST_F(FmeViewAnketaTest, AMoveSwapsTheNeighboursOfItsOwnSurveyOnly)
{
    const QStringList odpovedi{QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("Nevím")};
    const QString prvni = Anketa(QStringLiteral("Spokojenost s dodávkou"), odpovedi);
    const QString druha = Anketa(QStringLiteral("Zájem o katalog"), odpovedi);
    // The starting state is asserted because the later checks rest on it: both surveys have the
    // same numbers and orders.
    ASSERT_EQ(Poradi(prvni), QStringLiteral("1:1 2:2 3:3"));
    ASSERT_EQ(Poradi(druha), QStringLiteral("1:1 2:2 3:3"));
    // The answer is recorded before the viewer opens, so that the dataset finds it on its first
    // read.
    Pg(QStringLiteral("INSERT INTO TANKOD (ID_ANKET_ANKOD, IDI_ANVAR_ANKOD, ID_UZIVA_ANKOD, ID_ALIAS_KONT_ANKOD) "
                      "SELECT %1, 1, (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'), "
                      "(SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920')")
           .arg(prvni));
    GlobAkce().OtevriProhlizecId(prvni, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewAnketa*>(Prohlizec(prvni));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    TKWQuery* varianty = prohlizec->QueVarianty();
    ASSERT_EQ(varianty->RecordCount(), 3);
    TKWQuery* zaznamy = prohlizec->QueOdpovedi();
    ASSERT_EQ(zaznamy->RecordCount(), 1);
    // Both columns store an id and display a name; the expected name is read from TOBJCT by that
    // very id.
    for (const auto* pole : {"ID_UZIVA_ANKOD", "ID_ALIAS_KONT_ANKOD"}) {
        SCOPED_TRACE(pole);
        const TField* f = zaznamy->FieldByName(QLatin1String(pole));
        EXPECT_FALSE(f->DisplayText().isEmpty());
        EXPECT_NE(f->DisplayText(), f->AsString()) << "a name, not the id";
        EXPECT_EQ(f->DisplayText(), Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {f->AsLargeInt()}));
    }
    EXPECT_EQ(zaznamy->FieldByName(QStringLiteral("ID_UZIVA_ANKOD"))->DisplayLabel(), QStringLiteral("Uživatel"));
    EXPECT_EQ(zaznamy->FieldByName(QStringLiteral("ID_ALIAS_KONT_ANKOD"))->DisplayLabel(), QStringLiteral("Kontakt"));
    EXPECT_FALSE(prohlizec->ActVariantaUp()->isEnabled()) << "the first variant has none above";
    EXPECT_TRUE(prohlizec->ActVariantaDown()->isEnabled());

    // The first one up changes nothing.
    prohlizec->PosunRadek(-1);
    // PosunRadek is called directly because triggering a disabled action does nothing. The method
    // itself has to stop at the first row, and without a message.
    EXPECT_EQ(Poradi(prvni), QStringLiteral("1:1 2:2 3:3"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    prohlizec->ActVariantaDown()->trigger();
    EXPECT_EQ(Poradi(prvni), QStringLiteral("1:2 2:1 3:3"));
    EXPECT_EQ(Poradi(druha), QStringLiteral("1:1 2:2 3:3")) << "the other survey's variants of the same numbers";
    // The cursor follows the variant and not the position: variant 1 is now second, which is why
    // the move up becomes enabled.
    EXPECT_EQ(varianty->FieldByName(QStringLiteral("IDI_ANVAR"))->AsInteger(), 1) << "the moved variant stays current";
    EXPECT_TRUE(prohlizec->ActVariantaUp()->isEnabled());

    // Two variants of one order are not swapped; the message tells why.
    const struct {
        // Order 0 counts as none defined and has its own message; any equal pair would leave a
        // swap without effect, as 5 and 5 here.
        int Poradi;
        const char* Zprava;
    } shodne[] = {{0, "Řádky nelze zaměnit, nemají nadefinováno pořadí."},
                  {5, "Řádky nelze zaměnit, mají nadefinováno shodné pořadí."}};
    for (const auto& p : shodne) {
        Pg(QStringLiteral("UPDATE TANVAR SET PORADI_ANVAR = %1 WHERE ID_ANKET_ANVAR = %2").arg(p.Poradi).arg(prvni));
        // The update went past the viewer, so its data are read again. The cursor then goes to the
        // first row, where a move down has a neighbour to meet.
        prohlizec->NactiDataPoZmeneObjektu();
        varianty->First();
        VymazZpravy();
        prohlizec->PosunRadek(1);
        EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(p.Zprava)});
        const QString stejne = QString::number(p.Poradi);
        EXPECT_EQ(Poradi(prvni), QStringLiteral("1:%1 2:%1 3:%1").arg(stejne));
    }
    EXPECT_EQ(Poradi(druha), QStringLiteral("1:1 2:2 3:3"));
}

} // namespace
