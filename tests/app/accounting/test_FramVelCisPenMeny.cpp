// The currencies' code list on the demonstration branch: a currency with
// its money product opens the product's viewer for editing and viewing, one
// without a product offers nothing, a new currency included.
#include "app/accounting/FramVelCisPenMeny.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QAction>

namespace {

// Attaches the currencies' frame at a chosen currency and records as text each request it makes to
// open a viewer. The tests compare that record with the expected class, mode and product id. The
// position code has to be set before the frame is attached.
class FramVelCisPenMenyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        frame.OnOtevri = [this](const TKZadostOprohlizec& zadost) {
            // A request becomes "class mode id", for example "OBPDSKPE 3 " followed by the id;
            // without an object the id part stays empty.
            pozadavky << QStringLiteral("%1 %2 %3").arg(zadost.DejKodTridy()).arg(zadost.GetRezim())
                             .arg(zadost.Objekt() ? zadost.Objekt()->Id() : QString());
        };
    }
    void TearDown() override
    {
        // The frame is a member and lives on after TearDown, so it is detached by hand before the
        // base fixture's own teardown.
        frame.Odpojit();
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }

    TFrameVelCisPenMeny frame;
    QStringList pozadavky;
};

TEST_F(FramVelCisPenMenyTest, ACurrencyWithItsMoneyProductOpensTheProductsViewer)
{
    const QString koruna = IdObjektu(QStringLiteral("OBPDSKPE"), QStringLiteral("Česká koruna"));
    ASSERT_FALSE(koruna.isEmpty());
    // The lower-case code still has to find the row CZK.
    frame.KodPozice = QStringLiteral("czk");
    frame.Pripojit(false);
    ASSERT_TRUE(frame.QueMeny()->Active()) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(frame.QueMeny()->FieldByName(QStringLiteral("IDS_PMENY"))->AsString(), "CZK");
    EXPECT_EQ(frame.DejIdMeny(), koruna);
    // Compared with the right itself, so the test holds whether or not the user may add
    // currencies.
    EXPECT_EQ(frame.Akce(QStringLiteral("ActNovaMena"))->isEnabled(), frame.PravoVlozitPlatidlo());
    ASSERT_TRUE(frame.Akce(QStringLiteral("ActEditaceMeny"))->isEnabled());
    ASSERT_TRUE(frame.Akce(QStringLiteral("ActProhlizecMeny"))->isEnabled());
    frame.Akce(QStringLiteral("ActEditaceMeny"))->trigger();
    frame.Akce(QStringLiteral("ActProhlizecMeny"))->trigger();
    // The requests come in the order of the triggers: editing asks for mode 3, viewing for mode 1,
    // both for the same product.
    EXPECT_EQ(pozadavky, (QStringList{QStringLiteral("OBPDSKPE 3 ") + koruna, QStringLiteral("OBPDSKPE 1 ") + koruna}));
    EXPECT_EQ(frame.QueMeny()->FieldByName(QStringLiteral("IDS_PMENY"))->AsString(), "CZK");
}

TEST_F(FramVelCisPenMenyTest, ACurrencyWithoutAMoneyProductOffersNothing)
{
    frame.KodPozice = QStringLiteral("USD");
    frame.Pripojit(false);
    ASSERT_EQ(frame.QueMeny()->FieldByName(QStringLiteral("IDS_PMENY"))->AsString(), "USD");
    EXPECT_EQ(frame.DejIdMeny(), "");
    EXPECT_FALSE(frame.Akce(QStringLiteral("ActEditaceMeny"))->isEnabled());
    EXPECT_FALSE(frame.Akce(QStringLiteral("ActProhlizecMeny"))->isEnabled());
    // Called directly because a disabled QAction ignores trigger(); the methods themselves must
    // make no request.
    frame.NovaMena();
    frame.EditaceMeny();
    EXPECT_EQ(pozadavky, QStringList());
}

} // namespace
