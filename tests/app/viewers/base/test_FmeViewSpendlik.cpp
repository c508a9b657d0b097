// The viewer pinned to the linked list it was opened from, its steps along
// that list, and the linking commands: the parent's viewer, the basket, the
// crossroads and the captions of the delete submenu.
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/TypyVazeb.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <QMenu>

namespace {


// Opens viewers from a real linked list. Firma() or Osoba() creates the objects and their links
// and shows them in the frame, OtevriZeSeznamu() opens the current row, and Prispendli() pins the
// viewer to the list. Viewers put into otevrene are closed in TearDown, before the frame whose
// list they follow is released.
class FmeViewSpendlikTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        frame = std::make_unique<TFmManyViewObjct>(nullptr);
    }
    void TearDown() override
    {
        // A viewer may already be gone, closed by its test or never opened; the QPointer is then
        // null and is skipped.
        for (TFmView* prohlizec : otevrene)
            if (prohlizec)
                prohlizec->close();
        frame.reset();
        NovyObjektTest::TearDown();
    }

    // A firm with its employees linked, listed by the frame (by name).
    void Firma(const QString& nazev, const QStringList& zamestnanci)
    {
        // Fills osoby and vazby in step: the link of osoby[i] is vazby[i]. Tests find a person's
        // link by that shared index, so nothing may be added to one list alone.
        firma = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        for (const QString& jmeno : zamestnanci) {
            const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), jmeno);
            osoby << osoba;
            vazby << Vazba(TypZamestnanec, osoba, firma);
        }
        UkazMastera(firma);
    }
    // A person with the firms she works for: the viewers of firms.
    void Osoba(const QString& jmeno, const QStringList& firmy)
    {
        // The reverse of Firma(): here the person is the master and the firms are the rows. Only
        // vazby is filled; firma and osoby stay as they were.
        const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), jmeno);
        for (const QString& nazev : firmy)
            vazby << Vazba(TypZamestnanec, osoba, NovyObjekt(QStringLiteral("OBSUOR"), nazev));
        UkazMastera(osoba);
    }
    void UkazMastera(const QString& id)
    {
        const TKDatObjekt master = Objekt(id);
        frame->SetMasterObjekt(&master);
        // A failed assertion leaves only this helper, not the test that called it. The test would
        // go on with a closed list, and this message would be the first failure to read.
        ASSERT_TRUE(frame->GetQueSeznamDO()->Active()) << Zpravy().join(u'\n').toStdString();
    }
    // The viewer of the list's current row, as the list's view command opens it.
    TFmView* OtevriZeSeznamu()
    {
        // The id is taken before the command runs, because the viewer is then looked up by it.
        const QString id = frame->GetAktObj()->Id();
        frame->KActQueViewExecute();
        TFmView* prohlizec = Prohlizec(id);
        // A viewer that exists may still be loading, so its initialisation is awaited. The check
        // does not stop the function, which has a value to return: the result can be null, and
        // callers assert it before use.
        EXPECT_TRUE(prohlizec && test::WaitUntil([&] { return prohlizec->Inicializovan(); }))
            << Zpravy().join(u'\n').toStdString();
        otevrene << prohlizec;
        return prohlizec;
    }
    TKWQuerySezDO& Seznam() const { return *frame->GetQueSeznamDO(); }
    static void Prispendli(TFmView& prohlizec)
    {
        // Checking the action from code does not emit its triggered signal, so the click handler
        // is called by hand. The check comes first because a user's click would also have switched
        // the action before the handler ran.
        prohlizec.Akce().SpendlikDrziSe->setChecked(true);
        prohlizec.TBXItemSpendlikDrziSeClick();
    }

    std::unique_ptr<TFmManyViewObjct> frame;
    // Id of the master made by Firma(); empty in a test that did not call it.
    QString firma;
    QStringList osoby;
    QStringList vazby;
    // Guarded pointers, since a viewer can be destroyed before TearDown reaches it.
    QList<QPointer<TFmView>> otevrene;
};

TEST_F(FmeViewSpendlikTest, ThePinMovesTheViewerToTheListsRowAndTheStepsFollowTheList)
{
    // Three rows are the fewest that give a first, a middle and a last one. The list goes by name:
    // Alena, Bohdan, Cyril.
    Firma(QStringLiteral("Špendlíková s.r.o."),
          {QStringLiteral("Alena Špendlíková"), QStringLiteral("Bohdan Špendlík"), QStringLiteral("Cyril Špendlík")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    const QString prvni = prohlizec->GetAktObj()->Id();
    // Unpinned, the viewer stays where it is.
    Seznam().Next();
    // The list now stands on the second row while the viewer still shows the first. Pinning has to
    // close that gap at once, without another step in the list.
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), prvni);
    Prispendli(*prohlizec);
    ASSERT_TRUE(prohlizec->JePrispendlen());
    const QString druhy = Seznam().AktObjekt->Id();
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), druhy);
    EXPECT_EQ(prohlizec->QueObjekt()->GetIdObjektu(), druhy);
    EXPECT_EQ(prohlizec->GetMasterObj()->Id(), firma);
    // Following the list changes the link along with the object. If the row is Bohdan, index 1 in
    // osoby, the viewer must hold vazby[1].
    EXPECT_EQ(prohlizec->GetVazba()->Id(), vazby.at(osoby.indexOf(druhy)));
    // Next to the last row, and once more: the viewer stays on the last one.
    prohlizec->Akce().DsSeznamNext->trigger();
    const QString posledni = Seznam().AktObjekt->Id();
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), posledni);
    // The list is already on its last row, so this step has nowhere to go; it must neither move
    // the viewer nor drop the pin.
    prohlizec->TBXItemSpendlikNextClick();
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), posledni);
    prohlizec->Akce().DsSeznamPrior->trigger();
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), druhy);
    EXPECT_TRUE(prohlizec->JePrispendlen());
    // The filter is case-sensitive: it catches messages about the "špendlík" function but not the
    // names in this test, which have a capital letter.
    EXPECT_TRUE(Zpravy().filter(QStringLiteral("špendlík")).isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeViewSpendlikTest, ThePinIsRefusedWhileEditingAndOverAnEmptyList)
{
    Firma(QStringLiteral("Editovaná s.r.o."), {QStringLiteral("Dana Editovaná")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    // An open edit is the only obstacle here, as the list still has its row.
    prohlizec->QueObjekt()->Edit();
    VymazZpravy();
    Prispendli(*prohlizec);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Teď tenhle knoflík nemačkat !")});
    EXPECT_FALSE(prohlizec->JePrispendlen());
    // Prispendli() checked the action itself, so a refusal has to uncheck it again, or the button
    // would show a pin that is not there.
    EXPECT_FALSE(prohlizec->Akce().SpendlikDrziSe->isChecked());
    // Ends the edit, so that the second refusal can come only from the empty list.
    prohlizec->QueObjekt()->Cancel();

    // The list loses its rows: the pin cannot go on and is disabled.
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(vazby.first()));
    // The row was deleted directly in the database; the open list keeps showing it until it is
    // refreshed.
    Seznam().Refresh();
    ASSERT_TRUE(Seznam().IsEmpty());
    VymazZpravy();
    Prispendli(*prohlizec);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Řídící seznam je prázdný, funkci nelze zapnout")});
    EXPECT_FALSE(prohlizec->JePrispendlen());
    EXPECT_FALSE(prohlizec->Akce().SpendlikDrziSe->isEnabled());
}

TEST_F(FmeViewSpendlikTest, APinnedViewerSavesItsEditBeforeItFollowsTheList)
{
    Firma(QStringLiteral("Ukládající s.r.o."), {QStringLiteral("Eva Ukládající"), QStringLiteral("František Ukládající")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    Prispendli(*prohlizec);
    const QString prvni = prohlizec->GetAktObj()->Id();
    // Editing starts after the pin is on, the order that is allowed; the test above covers the
    // opposite one.
    prohlizec->QueObjekt()->Edit();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("TEXT_OBJCT"))->SetAsString(QStringLiteral("Změněný text"));
    prohlizec->TBXItemSpendlikNextClick();
    // Read from the database, not from the viewer, which has moved to the other person by now. It
    // proves that the step stored the text and did not discard it.
    EXPECT_EQ(Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {prvni.toLongLong()}),
              QStringLiteral("Změněný text"));
    EXPECT_NE(prohlizec->GetAktObj()->Id(), prvni);
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), Seznam().AktObjekt->Id());
    EXPECT_TRUE(prohlizec->JePrispendlen());
}

TEST_F(FmeViewSpendlikTest, ASaveThatRepositionsTheListElsewhereTurnsThePinOff)
{
    // A list of some organisations: the new one is not among them, so the
    // list that looks for it after the save lands elsewhere.
    NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Přesunutá s.r.o."));
    TKWQuerySezDO seznam;
    seznam.SetConnection(&Session());
    seznam.SetKodTridy(QStringLiteral("OBSUOR"));
    TKFilter kontext;
    // The filter lets through one name only, and the object saved below gets a different one, so
    // no refresh can bring it into this list.
    kontext.SetVyraz(QStringLiteral("NAZEV_OBJCT = 'Přesunutá s.r.o.'"));
    seznam.SetFilterKontext(&kontext);
    seznam.Open();
    ASSERT_FALSE(seznam.IsEmpty()) << Zpravy().join(u'\n').toStdString();
    TDataSource zdroj;
    zdroj.SetDataSet(&seznam);
    QPointer<TFmView> prohlizec =
        OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetDataSource(&zdroj); });
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    otevrene << prohlizec;
    // Pinned directly, not through the button, while the new object is still being inserted.
    prohlizec->SetPrispendlen(true);
    VymazZpravy();
    const QString novy = UlozPodNazvem(*prohlizec, QStringLiteral("Nepropojená s.r.o."));
    ASSERT_FALSE(novy.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The viewer stays with the object it saved; it is the pin that gives way, not the viewer that
    // jumps to the list's row.
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), novy);
    EXPECT_FALSE(prohlizec->JePrispendlen());
    EXPECT_FALSE(prohlizec->Akce().SpendlikDrziSe->isChecked());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Funkce \"špendlík\" byla automaticky vypnuta.\r\n"
                                                 "Důvodem je nemožnost synchronizace nadřízeného seznamu s obsahem "
                                                 "prohlížeče.")))
        << Zpravy().join(u'\n').toStdString();
    // The list and its data source are locals of this test and end with it. TearDown would close
    // the viewer only after they were gone.
    prohlizec->close();
}

TEST_F(FmeViewSpendlikTest, TheParentsViewerOpensOrTheUserIsToldThereIsNone)
{
    Firma(QStringLiteral("Rodičovská s.r.o."), {QStringLiteral("Jana Dcera")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    struct TPripad {
        const char* Otec;
        bool Otevre;
    };
    // NULL and 0 both mean no parent. One viewer serves all three cases and is not reloaded
    // between them, so the command has to work with the parent stored at the moment it runs.
    for (const TPripad& p : {TPripad{"NULL", false}, TPripad{"0", false}, TPripad{"firma", true}}) {
        // The word "firma" stands for the id known only at run time; the other two values go into
        // the statement as they are.
        Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2")
               .arg(QLatin1String(p.Otec) == QLatin1String("firma") ? firma : QLatin1String(p.Otec), osoby.first()));
        VymazZpravy();
        prohlizec->ActViewParentObjctExecute();
        if (p.Otevre) {
            EXPECT_TRUE(Prohlizec(firma)) << Zpravy().join(u'\n').toStdString();
            otevrene << Prohlizec(firma);
        } else {
            EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Objekt nemá žádný nadřazený objekt (složku...).")}) << p.Otec;
        }
    }
}

TEST_F(FmeViewSpendlikTest, TheCrossroadsItemMakesAndEndsTheUsersLink)
{
    Firma(QStringLiteral("Rozcestná s.r.o."), {QStringLiteral("Karel Rozcestný")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    // Counts in the database the links of type 226 with the person on side A, so the checks do not
    // depend on what the menu item shows.
    const auto pocet = [&] {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 226",
                       {osoby.first().toLongLong()})
            .toInt();
    };
    QAction* polozka = prohlizec->Akce().ItMnObjRozcestnik;
    EXPECT_FALSE(polozka->isChecked());
    polozka->trigger();
    EXPECT_EQ(pocet(), 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(prohlizec->JeVazbaUzivatele(226));
    // The reload sets the check mark anew from the stored link, so the mark below is not just a
    // leftover of the click.
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_TRUE(polozka->isChecked());
    // The same item works as a switch: a second trigger removes the link, and the mark goes
    // without a reload.
    polozka->trigger();
    EXPECT_EQ(pocet(), 0);
    EXPECT_FALSE(polozka->isChecked());
}

TEST_F(FmeViewSpendlikTest, TheBasketTakesTheObjectOnceAndTheDragCarriesIt)
{
    Firma(QStringLiteral("Košíková s.r.o."), {QStringLiteral("Libor Košík")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    ASSERT_TRUE(kos);
    // The basket belongs to the global info, not to this viewer, and may already hold something,
    // so only the difference is checked: two triggers add one object.
    const int pred = kos->Count();
    prohlizec->Akce().ActVlozitDoSchranky->trigger();
    prohlizec->Akce().ActVlozitDoSchranky->trigger();
    EXPECT_EQ(kos->Count(), pred + 1);
    TKDragObject* tazeni = prohlizec->ImgDaDStartDrag();
    ASSERT_TRUE(tazeni);
    EXPECT_EQ(tazeni->DejPrvniObjekt()->Id(), osoby.first());
    // The drag may be sent out but not as a move, so a drop cannot take the object away from where
    // it is.
    EXPECT_TRUE(tazeni->PovolVysilat);
    EXPECT_FALSE(tazeni->PovolPresun);
    EXPECT_EQ(tazeni->Tlacitko, Qt::RightButton);
}

TEST_F(FmeViewSpendlikTest, TheDeleteSubmenuNamesTheMasterOrTheUsersInBox)
{
    Firma(QStringLiteral("Odstraňovaná s.r.o."), {QStringLiteral("Marta Odstraňovaná")});
    TFmView* prohlizec = OtevriZeSeznamu();
    ASSERT_TRUE(prohlizec);
    // The captions are put together when the submenu pops up, so that handler has to run before
    // they are read.
    prohlizec->SubMnOdstranitPopup();
    QAction* akce = prohlizec->Akce().ActDeletePropojeni;
    // Only the beginning and the end are compared; the words between them depend on the relation
    // and are left open.
    EXPECT_TRUE(akce->text().startsWith(QStringLiteral("Odstranit propojení s ")));
    EXPECT_TRUE(akce->text().endsWith(QStringLiteral(" \"Odstraňovaná s.r.o.\""))) << akce->text().toStdString();
    EXPECT_TRUE(akce->toolTip().startsWith(QStringLiteral("Odstranit propojení typu \"")));
    EXPECT_TRUE(akce->toolTip().endsWith(QStringLiteral("\" s objektem \"Odstraňovaná s.r.o.\"")))
        << akce->toolTip().toStdString();

    // A notice to the user: the user is its side B.
    TKVazba avizo;
    // The request also carries the firm as its master, so the caption could name it as above. The
    // user on side B of this link has to take precedence.
    avizo.SetIdTypu(171);
    avizo.SetIdA(firma);
    avizo.SetIdB(TDbZakl::Current().UserLumra().IdUzivatele());
    TKZadostOprohlizec zadost;
    const TKDatObjekt objekt = Objekt(osoby.first());
    const TKDatObjekt master = Objekt(firma);
    zadost.SetObjekt(&objekt);
    zadost.SetMasterObjekt(&master);
    zadost.SetVazba(&avizo);
    // The new viewer shows the same person and is looked up by the same id, so the first one is
    // closed beforehand.
    prohlizec->close();
    GlobAkce().OtevriProhlizec(zadost, nullptr);
    TFmView* zAviza = Prohlizec(osoby.first());
    ASSERT_TRUE(zAviza && test::WaitUntil([&] { return zAviza->Inicializovan(); }));
    otevrene << zAviza;
    zAviza->SubMnOdstranitPopup();
    EXPECT_EQ(zAviza->Akce().ActDeletePropojeni->text(), QStringLiteral("Odstranit z mého InBoxu"));
}

} // namespace
