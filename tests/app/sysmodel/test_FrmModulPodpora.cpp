// The support module window over the demonstration branch: the class bar
// returning each class to the folder it was left in, the remembered paths
// in the form settings, the navigation-tree choices (a class tree whose
// root the branch lacks, the non-stock products narrowing the list) and the
// condition of a class of the system model.
#include "app/sysmodel/FrmModulPodpora.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QToolBar>

namespace {

class FrmModulPodporaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Closing the window is not closing the program.
        mainForm->SetSamostatneOkno(true);
        Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulPodpora'"));
    }
    void TearDown() override
    {
        okno.reset();
        ProhlizeceTest::TearDown();
    }
    TFormModulPodpora& Otevri()
    {
        okno = std::make_unique<TFormModulPodpora>(nullptr);
        okno->Loaded();
        okno->show();
        QCoreApplication::processEvents();
        return *okno;
    }
    QString Vyber(TKFolderType druh)
    {
        okno->TreeViewSlozky()->SelectDruhUzlu(druh);
        return okno->TreeViewSlozky()->GetNodePath();
    }
    QStringList Tucne() const
    {
        QStringList tucne;
        for (QAction* polozka : okno->KXBarTridy()->actions())
            if (polozka->font().bold())
                tucne << polozka->text();
        return tucne;
    }

    std::unique_ptr<TFormModulPodpora> okno;
};

TEST_F(FrmModulPodporaTest, EachClassReturnsToTheFolderItWasLeftIn)
{
    Otevri();
    EXPECT_EQ(okno->DejKodTridy(), "OBDMPO");
    EXPECT_EQ(Tucne(), QStringList{"Požadavky"});
    EXPECT_EQ(okno->KLoComStromy()->count(), 7);
    EXPECT_EQ(okno->KLoComStromy()->currentText(), "Kategorie a projekty");
    for (int druh : {1, 2, 5, 13, 20, 21})
        EXPECT_TRUE(okno->TreeViewSlozky()->DruhyUzlu().test(std::size_t(druh))) << druh;

    okno->PolozkaTridy(QStringLiteral("OBPCPP"))->trigger();
    EXPECT_EQ(okno->DejKodTridy(), "OBPCPP");
    EXPECT_EQ(Tucne(), QStringList{"Práce"});
    const QString prace = Vyber(13);
    okno->PolozkaTridy(QStringLiteral("OBPCUP"))->trigger();
    EXPECT_EQ(okno->CestaTridy(QStringLiteral("OBPCPP")), prace);
    const QString upravy = Vyber(5);
    ASSERT_NE(upravy, prace);
    okno->PolozkaTridy(QStringLiteral("OBPCPP"))->trigger();
    EXPECT_EQ(okno->TreeViewSlozky()->GetNodePath(), prace);
    EXPECT_EQ(okno->QueTabulkaModulu().GetKodTridy(), "OBPCPP");
    okno->PolozkaTridy(QStringLiteral("OBPCUP"))->trigger();
    EXPECT_EQ(okno->TreeViewSlozky()->GetNodePath(), upravy);

    // The paths and the class live in the form settings: the next window
    // opens on the modifications and knows where work items were left.
    // Closed as the user closes it: the window writes its settings and goes.
    okno->SetRezimUkladani(k_ruUlozit);
    QPointer<TFormModulPodpora> zavirane = okno.release();
    zavirane->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(zavirane.isNull());
    Otevri();
    EXPECT_EQ(okno->DejKodTridy(), "OBPCUP");
    EXPECT_EQ(okno->CestaTridy(QStringLiteral("OBPCPP")), prace);
    EXPECT_EQ(okno->CestaTridy(QStringLiteral("OBPCUP")), upravy);
}

TEST_F(FrmModulPodporaTest, TheNavigationTreeChoices)
{
    Otevri();
    QComboBox* stromy = okno->KLoComStromy();
    // A class tree whose class or root object the branch lacks says so.
    stromy->setCurrentIndex(stromy->findData(QStringLiteral("OBSMPC")));
    okno->KLoComStromyChange();
    EXPECT_EQ(Zpravy(), QStringList{"V datové větvi chybí kořen stromu \"SM - procesy\" (třída OBSMPC, objekt 968)."});
    EXPECT_EQ(okno->StromSeskupeni(), okno->TreeViewTrida());

    // The products list the modifications of the current product.
    okno->PolozkaTridy(QStringLiteral("OBPCUP"))->trigger();
    NovyObjekt(QStringLiteral("OBPDNS"), QStringLiteral("Servis tiskáren"));
    stromy->setCurrentIndex(stromy->findData(QStringLiteral("OBPDNS")));
    okno->KLoComStromyChange();
    EXPECT_FALSE(okno->DbGrProdukty()->isHidden());
    EXPECT_TRUE(okno->TreeViewTrida()->isHidden());
    ASSERT_TRUE(okno->QueProdukty().Active());
    ASSERT_FALSE(okno->QueProdukty().IsEmpty());
    EXPECT_EQ(okno->QueTabulkaModulu().MasterIdObjct(), okno->QueProdukty().AktObjekt->Id());
    EXPECT_EQ(okno->QueTabulkaModulu().MasterTypVazby(), 0);

    // Back to the folders.
    stromy->setCurrentIndex(0);
    okno->KLoComStromyChange();
    EXPECT_TRUE(okno->DbGrProdukty()->isHidden());
    EXPECT_FALSE(okno->QueProdukty().Active());
    EXPECT_FALSE(okno->TreeViewSlozky()->isHidden());
    EXPECT_EQ(okno->StromSeskupeni(), okno->TreeViewSlozky());
}

TEST_F(FrmModulPodporaTest, TheConditionOfAModelClassIsAQuotedLiteral)
{
    EXPECT_EQ(TFormModulPodpora::VyrazTridyUprav(QStringLiteral("OBSMTR")), "KOD_SMTRI_UPRAV .= \"OBSMTR\"");
    EXPECT_EQ(TFormModulPodpora::VyrazTridyUprav(QStringLiteral("A\"B")), "KOD_SMTRI_UPRAV .= \"A\"\"B\"");
    // Run on the server as the list's filter: the modifications of the class.
    Otevri();
    okno->PolozkaTridy(QStringLiteral("OBPCUP"))->trigger();
    TKFilter filtr;
    filtr.SetVyraz(TFormModulPodpora::VyrazTridyUprav(QStringLiteral("OBSU")));
    okno->QueTabulkaModulu().SetMasterIdObjct(QString());
    okno->QueTabulkaModulu().SetFilterKontext(&filtr);
    okno->QueTabulkaModulu().RefrNeboOtevri();
    EXPECT_TRUE(okno->QueTabulkaModulu().Active());
}

} // namespace
