// The marketing action viewer over the demonstration firm's spring offer:
// the lists of its tabs are made when their tab first shows, list what is
// linked to the action (the contacts by their own relation) and follow
// the action shown.
#include "app/contacts/FmeViewMarka.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/TKDBEdit.h"

#include <QTabWidget>

namespace {

class FmeViewMarkaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKontakty();
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    }
    void TearDown() override
    {
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }
};

TEST_F(FmeViewMarkaTest, EachTabMakesItsListOnceAndListsWhatIsLinkedToTheAction)
{
    const QString akce = IdObjektu(QStringLiteral("OBPCMA"), QStringLiteral("Jarní nabídka kancelářského papíru"));
    ASSERT_FALSE(akce.isEmpty());
    GlobAkce().OtevriProhlizecId(akce, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewMarka*>(Prohlizec(akce));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->EdNazev()->text(), QStringLiteral("Jarní nabídka kancelářského papíru"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(prohlizec->Seznam(i), nullptr) << "a tab never shown makes no list";

    const int ocekavane[] = {2, 1, 2};
    for (int i = 0; i < 3; ++i) {
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Zalozka(i));
        TFmManyViewObjct* seznam = prohlizec->Seznam(i);
        ASSERT_NE(seznam, nullptr) << i;
        EXPECT_EQ(seznam->MasterObjekt()->Id(), akce);
        EXPECT_EQ(seznam->GetQueSeznamDO()->RecordCount(), ocekavane[i]) << i;
    }
    EXPECT_EQ(prohlizec->Seznam(2)->TypVazby(), 133);
    // Back on a tab for the same action: the same list, not read again.
    TFmManyViewObjct* kontakty = prohlizec->Seznam(2);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Zalozka(2));
    EXPECT_EQ(prohlizec->Seznam(2), kontakty);
    EXPECT_EQ(kontakty->MasterObjekt()->Id(), akce);
}

} // namespace
