// The child-object list over the demonstration branch: the parent and the
// grey empty list, new children (a copy in the class of the child it
// copies, a class that cannot create refused) and the preview's width.
#include "app/viewers/lists/FmeManyChild.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QSplitter>

namespace {

// Runs a child-object list frame against the demonstration database and checks its rows, actions,
// opening requests and messages. Each test inserts a parent and children through SQL, hands the
// parent to the frame and then reads the result back from the list dataset or from what the
// opening hook recorded. The hook stands in for a real viewer, so a request to open one ends as a
// line of text and a parent id. Login has to come before the frame is built, because both of its
// datasets take the session's connection.
class FmeManyChildTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        auto seznam = std::make_unique<TKWQuerySezDO>();
        seznam->SetConnection(&Session());
        // Ordering by name fixes the row numbers, which the tests rely on when they pick a child
        // by its record number.
        seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
        auto objekt = std::make_unique<TKWQueryTrida>(nullptr);
        objekt->SetConnection(&Session());
        frame = std::make_unique<TFmManyChild>(nullptr, QStringLiteral("FmManyChildTest"), QStringLiteral("OBSU"),
                                               std::move(seznam), std::move(objekt));
        frame->OnOtevriProhlizec = [this](TKZadostOprohlizec& zadost, bool modalne) {
            // Mode, class and modality become one string, such as "5 OBSUOR modal"; a non-modal
            // request would end in a space.
            Otevrene << QStringLiteral("%1 %2 %3").arg(zadost.GetRezim()).arg(zadost.DejKodTridy(),
                                                                           modalne ? QStringLiteral("modal") : QString());
            IdRodice = zadost.MaRodice() ? zadost.DejRodic()->Id() : QString();
        };
    }
    void TearDown() override
    {
        // The frame goes while the session is still up; left to the member's destructor, it would
        // outlive the base TearDown.
        frame.reset();
        ProhlizeceTest::TearDown();
    }

    QString Potomek(const QString& kodTridy, const QString& nazev, const QString& otec)
    {
        const QString id = NovyObjekt(kodTridy, nazev);
        // The ids are spliced in unquoted, so both must be numeric text. The parent is set behind
        // the list's back, so children are added before the list is opened.
        Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(otec, id));
        return id;
    }
    void UkazRodice(const QString& id)
    {
        TKDatObjekt rodic;
        // A failed assertion leaves only this helper, not the calling test, which goes on with the
        // frame's previous parent.
        ASSERT_TRUE(rodic.Stabilizuj(id));
        frame->SetParentObjekt(&rodic);
    }
    QStringList Nazvy() const
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
        // Records count from 1, and a closed dataset gives an empty list. The walk leaves the
        // cursor on the last row, so a test that needs a certain child must set the record again.
        for (int radek = 1; seznam->Active() && radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        return nazvy;
    }

    std::unique_ptr<TFmManyChild> frame;
    QStringList Otevrene;
    QString IdRodice;
};

TEST_F(FmeManyChildTest, TheParentsChildrenAreListedOnceAndNoParentGreysTheList)
{
    const QString rodic = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mateřská a.s."));
    Potomek(QStringLiteral("OBSUOR"), QStringLiteral("Dceřiná a.s."), rodic);
    Potomek(QStringLiteral("OBSUOS"), QStringLiteral("Eva Potomková"), rodic);
    NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Cizí osoba"));
    int otevreni = 0;
    frame->GetQueSeznamDO()->BeforeOpen = [&otevreni](TDataSet*) { ++otevreni; };
    UkazRodice(rodic);
    // The same parent, loaded anew, must not open the dataset a second time.
    UkazRodice(rodic);
    EXPECT_EQ(otevreni, 1);
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Dceřiná a.s."), QStringLiteral("Eva Potomková")}))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(frame->KActQueDelObjekt()->isEnabled());
    EXPECT_FALSE(frame->ActNewObjektImport()->isVisible());
    frame->SetParentObjekt(nullptr);
    EXPECT_FALSE(frame->GetQueSeznamDO()->Active());
    EXPECT_EQ(frame->DBGrid()->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
    EXPECT_FALSE(frame->KActQueDelObjekt()->isEnabled());
}

TEST_F(FmeManyChildTest, ACopyTakesTheClassOfTheChildItCopies)
{
    const QString rodic = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kopírovací a.s."));
    Potomek(QStringLiteral("OBSUOR"), QStringLiteral("Alfa pobočka"), rodic);
    Potomek(QStringLiteral("OBSUOS"), QStringLiteral("Beta osoba"), rodic);
    UkazRodice(rodic);
    // Stops here unless both rows exist, since the cases below move to records 1 and 2.
    ASSERT_EQ(Nazvy().size(), 2) << Zpravy().join(u'\n').toStdString();
    struct TPripad {
        int Radek;
        QString Otevreno;
    };
    // Alfa sorts before Beta, so record 1 is the OBSUOR child and record 2 the OBSUOS one.
    const TPripad pripady[] = {{1, QStringLiteral("5 OBSUOR modal")}, {2, QStringLiteral("5 OBSUOS modal")}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Radek);
        Otevrene.clear();
        frame->GetQueSeznamDO()->SetRecNo(p.Radek);
        // OBSU is passed in both cases, yet the class expected in the request is that of the
        // current row.
        frame->NewObjExec(kzp_Kopie, QStringLiteral("OBSU"));
        EXPECT_EQ(Otevrene, QStringList{p.Otevreno});
        EXPECT_EQ(IdRodice, rodic);
    }
    // A class that cannot create objects is refused with its reason.
    Otevrene.clear();
    // Emptied so that the single message counted below can only be the refusal.
    VymazZpravy();
    frame->NewObjExec(kzp_Novy, QStringLiteral("OBSU"));
    EXPECT_TRUE(Otevrene.isEmpty());
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().first().contains(QStringLiteral("neumožňuje vytváření objektů"))) << Zpravy().first().toStdString();
}

TEST_F(FmeManyChildTest, ThePopupsActivitiesTakeTheCurrentChild)
{
    const QString rodic = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Činná a.s."));
    const QString potomek = Potomek(QStringLiteral("OBSUOS"), QStringLiteral("Ivana Činná"), rodic);
    UkazRodice(rodic);
    // Raising the signal by hand runs the popup's preparation without opening a menu.
    Q_EMIT frame->KXPopMnSeznam()->aboutToShow();
    // The count is asserted first because the loop would pass silently over an empty set.
    ASSERT_EQ(frame->CinnostiPopupu().size(), 4u);
    for (TKActCinnost* cinnost : frame->CinnostiPopupu())
        EXPECT_EQ(cinnost->AktObjekt()->Id(), potomek) << typeid(*cinnost).name();
    EXPECT_EQ(frame->SubMnCinnosti()->AktObjekt()->Id(), potomek);
    // Without a parent nothing is handed on.
    frame->SetParentObjekt(nullptr);
    Q_EMIT frame->KXPopMnSeznam()->aboutToShow();
    for (TKActCinnost* cinnost : frame->CinnostiPopupu())
        EXPECT_TRUE(cinnost->AktObjekt()->Id().isEmpty());
}

TEST_F(FmeManyChildTest, WithoutAStoredWidthThePreviewIs320PixelsWide)
{
    // The frame is sized and shown first: a child of a hidden window never reports itself visible,
    // and the 1000 pixels leave room for the preview's 320.
    frame->resize(1000, 400);
    frame->show();
    TKIniFile ini;
    frame->NactiIni(&ini);
    EXPECT_TRUE(frame->PanelQuickView()->isVisible());
    EXPECT_EQ(frame->SplitterRight()->sizes().value(1), 320);
}

} // namespace
