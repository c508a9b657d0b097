// The action bus: an action goes to the active form first, then to the
// other forms and registered windows in creation order, until one takes it.
#include "platform/data/TBasicAction.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKActionBus.h"
#include "visual/forms/TKForm.h"
#include "visual/support/VisualFixture.h"

#include <QWidget>

namespace {

// Names of the targets that were offered the action, in the order they were called. The list is
// shared by all tests here, so SetUp has to empty it before each one.
QStringList ZaznamSbernice;

// The target logs its name before it answers, so a refusal is recorded just like an acceptance;
// FBere decides only the returned answer.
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
    // Targets are owned by their Qt parent, which is why none of them is deleted by hand.
    new TCil(&prvni, QStringLiteral("P1"), false);
    auto* panel = new QWidget(&druhy);
    new TCil(panel, QStringLiteral("D1"), false);
    new TCil(&druhy, QStringLiteral("D2"), false);
    // A plain QWidget is not a TKForm, so it has to be registered. It comes last although druhy,
    // made after prvni, has already jumped ahead as the active form.
    QWidget vlastni;
    new TCil(&vlastni, QStringLiteral("V1"), true);
    TKActionBus::Current().Registruj(&vlastni);
    TKStavOken::Current().SetPosledniAktivni(&druhy);

    EXPECT_TRUE(TKActionBus::Current().Nabidni(&akce));
    EXPECT_EQ(ZaznamSbernice, (QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("P1"),
                                   QStringLiteral("V1")}));
}

// The order is the window's tree as it is now, not the order the targets
// were made in: a target moved under another panel, raised above its
// siblings or inside a window owned by the form goes where it now stands.
TEST_F(TKActionBusTest, TargetsInTheOrderOfTheWindowsTreeAsItIsNow)
{
    TKForm form;
    auto* horni = new QWidget(&form);
    auto* dolni = new QWidget(&form);
    auto* presunuty = new TCil(dolni, QStringLiteral("Presunuty"), false);
    new TCil(horni, QStringLiteral("H1"), false);
    new TCil(&form, QStringLiteral("F1"), false);
    auto* zvednuty = new TCil(&form, QStringLiteral("Zvednuty"), false);
    new TCil(&form, QStringLiteral("F2"), false);
    TKForm vlastneny(&form);
    new TCil(&vlastneny, QStringLiteral("W1"), false);
    // Reparenting appends the target to the children of horni, behind H1. The raise below likewise
    // moves Zvednuty to the end of the form's children, past even the owned window that holds W1.
    presunuty->setParent(horni);
    zvednuty->raise();
    TKStavOken::Current().SetPosledniAktivni(&form);

    EXPECT_FALSE(TKActionBus::Current().Nabidni(&akce, TKActionBus::rAktivniFormular));
    EXPECT_EQ(ZaznamSbernice, (QStringList{QStringLiteral("H1"), QStringLiteral("Presunuty"), QStringLiteral("F1"),
                                   QStringLiteral("F2"), QStringLiteral("W1"), QStringLiteral("Zvednuty")}));
}

TEST_F(TKActionBusTest, TargetFreedByAnEarlierOneIsNotOffered)
{
    TKForm form;
    // Made without a parent so that its pointer can be given to TRusici first; joining the form
    // afterwards places it behind Rusici. It would accept the action, so a call to it would turn
    // the result below into true.
    auto* dalsi = new TCil(nullptr, QStringLiteral("Dalsi"), true);
    class TRusici : public TCil {
    public:
        TRusici(QWidget* parent, QWidget* obet) : TCil(parent, QStringLiteral("Rusici"), false), FObet(obet) {}
        bool ExecuteAction(TBasicAction* action) override
        {
            // Frees a sibling while the bus is in the middle of its round. The widget's destructor
            // takes it off the form, so the form does not delete it again.
            delete FObet;
            return TCil::ExecuteAction(action);
        }

    private:
        QWidget* FObet;
    };
    new TRusici(&form, dalsi);
    dalsi->setParent(&form);
    TKStavOken::Current().SetPosledniAktivni(&form);

    EXPECT_FALSE(TKActionBus::Current().Nabidni(&akce, TKActionBus::rAktivniFormular));
    EXPECT_EQ(ZaznamSbernice, QStringList{QStringLiteral("Rusici")});
}

TEST_F(TKActionBusTest, HandledActionGoesNoFurther)
{
    TKForm prvni;
    new TCil(&prvni, QStringLiteral("P1"), true);
    // P2 would accept too; its absence from the record shows that the round ended at P1.
    new TCil(&prvni, QStringLiteral("P2"), true);
    EXPECT_TRUE(TKActionBus::Current().Nabidni(&akce));
    EXPECT_EQ(ZaznamSbernice, QStringList{QStringLiteral("P1")});
}

TEST_F(TKActionBusTest, ActiveFormOnlyReachesNoOtherForm)
{
    TKForm aktivni;
    TKForm jiny;
    new TCil(&aktivni, QStringLiteral("A"), false);
    // J accepts everything, so the false result means it was not asked.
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
    // Nothing is called to take the window off the bus: its deletion alone must be enough.
    delete vlastni;
    EXPECT_FALSE(TKActionBus::Current().Nabidni(&akce));
    EXPECT_TRUE(ZaznamSbernice.isEmpty());
}

} // namespace
