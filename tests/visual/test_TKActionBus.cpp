// The action bus: an action goes to the active form first, then to the
// other forms and registered windows in creation order, until one takes it.
#include "platform/data/TBasicAction.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKActionBus.h"
#include "visual/forms/TKForm.h"
#include "visual/support/VisualFixture.h"

#include <QWidget>

namespace {

QStringList ZaznamSbernice;

class TCil : public QWidget, public IKActionTarget {
public:
    TCil(QWidget* parent, const QString& jmeno, bool bere) : QWidget(parent), FBere(bere) { setObjectName(jmeno); }
    bool ExecuteAction(TBasicAction*) override
    {
        ZaznamSbernice << objectName();
        return FBere;
    }

private:
    bool FBere;
};

class TKActionBusTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        ZaznamSbernice.clear();
    }
    TBasicAction akce;
};

TEST_F(TKActionBusTest, ActiveFormFirstThenTheOthersInCreationOrder)
{
    TKForm prvni;
    TKForm druhy;
    new TCil(&prvni, QStringLiteral("P1"), false);
    auto* panel = new QWidget(&druhy);
    new TCil(panel, QStringLiteral("D1"), false);
    new TCil(&druhy, QStringLiteral("D2"), false);
    QWidget vlastni;
    new TCil(&vlastni, QStringLiteral("V1"), true);
    TKActionBus::Current().Registruj(&vlastni);
    TKStavOken::Current().SetPosledniAktivni(&druhy);

    EXPECT_TRUE(TKActionBus::Current().Nabidni(&akce));
    EXPECT_EQ(ZaznamSbernice, (QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("P1"),
                                   QStringLiteral("V1")}));
}

TEST_F(TKActionBusTest, HandledActionGoesNoFurther)
{
    TKForm prvni;
    new TCil(&prvni, QStringLiteral("P1"), true);
    new TCil(&prvni, QStringLiteral("P2"), true);
    EXPECT_TRUE(TKActionBus::Current().Nabidni(&akce));
    EXPECT_EQ(ZaznamSbernice, QStringList{QStringLiteral("P1")});
}

TEST_F(TKActionBusTest, ActiveFormOnlyReachesNoOtherForm)
{
    TKForm aktivni;
    TKForm jiny;
    new TCil(&aktivni, QStringLiteral("A"), false);
    new TCil(&jiny, QStringLiteral("J"), true);
    TKStavOken::Current().SetPosledniAktivni(&aktivni);
    EXPECT_FALSE(TKActionBus::Current().Nabidni(&akce, TKActionBus::rAktivniFormular));
    EXPECT_EQ(ZaznamSbernice, QStringList{QStringLiteral("A")});
}

TEST_F(TKActionBusTest, ClosedWindowIsForgotten)
{
    auto* vlastni = new QWidget;
    new TCil(vlastni, QStringLiteral("V"), true);
    TKActionBus::Current().Registruj(vlastni);
    delete vlastni;
    EXPECT_FALSE(TKActionBus::Current().Nabidni(&akce));
    EXPECT_TRUE(ZaznamSbernice.isEmpty());
}

} // namespace
