// Activities: the menu by class level, the enabled rule, the server's
// rights with their cache, the question before a run and the run by code.
#include "visual/actions/KProvedNastav.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/support/DemoVisualFixture.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KPravaCinnosti.h"
#include "nonvisual/model/KPriznakyObjektu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/DB.h"

#include <algorithm>
#include <QMenu>
#include <algorithm>

namespace {

// The texts of the visible items, "-" for a separator.
QStringList PolozkyMenu(const QMenu& menu)
{
    // Hidden items are left out, so a menu that keeps its surplus items hidden compares equal to a
    // freshly built one.
    QStringList texty;
    for (QAction* a : menu.actions())
        if (a->isVisible())
            texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texty;
}

// These tests need no login. Pridej registers activities in the context's list, and NaplnSubMn or
// TKSubMnCinnosti builds a menu from that list for a class code. PolozkyMenu then turns the menu
// into texts that can be compared.
class TKActCinnostMenu : public VisualTest {
protected:
    // The list becomes the owner of the new activity, so the returned pointer is borrowed and must
    // not be deleted by a test. The code is made from the caption, which keeps the codes apart
    // when the captions differ.
    TKActCinnost* Pridej(const QString& kodTridy, const QString& caption, TMenuSkupProhl skupina = mpcCinnosti)
    {
        auto* akce = new TKActCinnost();
        akce->SetKodTridy(kodTridy);
        akce->SetKodCinnosti(QStringLiteral("K_") + caption);
        akce->SetCaption(caption);
        akce->SetMenuProCinnost(skupina);
        seznam->Registruj(akce);
        return akce;
    }

    void SetUp() override
    {
        VisualTest::SetUp();
        seznam = &DejSeznamCinnosti();
    }

    // Levels OBDODLPR (two), OBDODL (one), OBDO (none) and OB (one), with
    // activities of other classes and groups that never show.
    void Naplneny()
    {
        // The order of registration matters: Vystavit and Tisk share a level and are expected in
        // this order, although activities of other levels are registered between them.
        Pridej(QStringLiteral("OBDODLPR"), QStringLiteral("Vystavit"));
        Pridej(QStringLiteral("OB"), QStringLiteral("Poslat"));
        Pridej(QStringLiteral("OBDODL"), QStringLiteral("Zaúčtovat"));
        Pridej(QStringLiteral("OBDODLPR"), QStringLiteral("Tisk"));
        Pridej(QStringLiteral("OBDODLXX"), QStringLiteral("Cizí"));
        Pridej(QStringLiteral("OBKO"), QStringLiteral("Kontakt"));
        Pridej(QStringLiteral("OBDODL"), QStringLiteral("Nástroj"), mpcNastroje);
    }

    // The context's list, which the submenu reads.
    TKActListCinnosti* seznam = nullptr;
    QMenu menu;
};

TEST_F(TKActCinnostMenu, MostSpecificLevelFirstWithSeparatorsOnlyBetweenFilledLevels)
{
    Naplneny();
    // Pocet counts activities without the separators: OBDODLPR gives four activities but six menu
    // entries.
    struct Pripad {
        QString Kod;
        int Pocet;
        QStringList Polozky;
    } pripady[] = {
        {QStringLiteral("OBDODLPR"), 4,
         {QStringLiteral("Vystavit"), QStringLiteral("Tisk"), QStringLiteral("-"), QStringLiteral("Zaúčtovat"),
          QStringLiteral("-"), QStringLiteral("Poslat")}},
        // Seven characters: three and a half levels round to four (the whole code).
        {QStringLiteral("OBDODLP"), 2, {QStringLiteral("Zaúčtovat"), QStringLiteral("-"), QStringLiteral("Poslat")}},
        {QStringLiteral("OBKOEM"), 2, {QStringLiteral("Kontakt"), QStringLiteral("-"), QStringLiteral("Poslat")}},
        {QStringLiteral("XY"), 0, {}},
    };
    // For OBDODLPR the levels run from the whole code through OBDODL and OBDO to OB. OBDO has no
    // activity and so brings no second separator. Nástroj fits by its class but belongs to another
    // group.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Kod.toStdString());
        QMenu m;
        EXPECT_EQ(NaplnSubMn(*seznam, &m, p.Kod, QString(), 0, mpcCinnosti, k_Odkazem), p.Pocet);
        EXPECT_EQ(PolozkyMenu(m), p.Polozky);
        // Without a menu the function only counts, and it has to give the same number as when it
        // fills one.
        EXPECT_EQ(NaplnSubMn(*seznam, nullptr, p.Kod, QString(), 0, mpcCinnosti, k_Odkazem), p.Pocet);
    }
}

TEST_F(TKActCinnostMenu, ReuseModeReusesItemsAndHidesAndDetachesTheSurplus)
{
    Naplneny();
    // The value -1 selects the reuse mode. The first fill makes six entries and the second needs
    // three, so there is a surplus to deal with.
    ASSERT_EQ(NaplnSubMn(*seznam, &menu, QStringLiteral("OBDODLPR"), QString(), -1, mpcCinnosti, k_Odkazem), 4);
    const QList<QAction*> pred = menu.actions();
    ASSERT_EQ(NaplnSubMn(*seznam, &menu, QStringLiteral("OBKO"), QString(), -1, mpcCinnosti, k_Odkazem), 2);
    EXPECT_EQ(PolozkyMenu(menu), (QStringList{QStringLiteral("Kontakt"), QStringLiteral("-"), QStringLiteral("Poslat")}));
    // The pointers are compared, not the texts: it has to be the same action with new content.
    EXPECT_EQ(menu.actions().first(), pred.first()) << "the first item is reused";
    for (QAction* a : menu.actions())
        if (auto* p = qobject_cast<TKPolozkaCinnosti*>(a); p && !p->isVisible()) {
            // A hidden item has let go of its activity, so it holds no pointer to one that the
            // menu no longer offers.
            EXPECT_EQ(p->Akce(), nullptr);
        }
    // The menu itself remembers the class it was last filled for.
    EXPECT_EQ(menu.property("KodTridyCinnosti").toString(), QStringLiteral("OBKO"));
}

TEST_F(TKActCinnostMenu, BetweenTaggedSeparatorsTheOldItemsGo)
{
    Naplneny();
    menu.addAction(QStringLiteral("Před"));
    // Two separators with this tag enclose the part given to activities. Staré lies between them
    // and is replaced, while Před and Po lie outside and have to stay.
    menu.addSeparator()->setData(TagOddelovaceCinnosti);
    menu.addAction(QStringLiteral("Staré"));
    menu.addSeparator()->setData(TagOddelovaceCinnosti);
    menu.addAction(QStringLiteral("Po"));
    EXPECT_EQ(NaplnSubMn(*seznam, &menu, QStringLiteral("OBKO"), QString(), TagOddelovaceCinnosti, mpcCinnosti,
                         k_Odkazem),
              2);
    // Of the three separators the outer two are the tagged ones, which are kept for the next fill;
    // the middle one parts the levels OBKO and OB.
    EXPECT_EQ(PolozkyMenu(menu), (QStringList{QStringLiteral("Před"), QStringLiteral("-"), QStringLiteral("Kontakt"),
                                          QStringLiteral("-"), QStringLiteral("Poslat"), QStringLiteral("-"),
                                          QStringLiteral("Po")}));

    // A menu without the tagged pair has no place for activities: the call reports it, returns
    // zero and leaves the menu as it was.
    QMenu bez;
    bez.addAction(QStringLiteral("Jen položka"));
    EXPECT_EQ(NaplnSubMn(*seznam, &bez, QStringLiteral("OBKO"), QString(), TagOddelovaceCinnosti, mpcCinnosti,
                         k_Odkazem),
              0);
    // Taking the last entry of an empty list is not allowed in Qt, so the test stops here if
    // nothing was reported.
    ASSERT_FALSE(okno->Volani().isEmpty());
    EXPECT_TRUE(okno->Volani().last().contains(QStringLiteral("Nenalezen úvodní a koncový separátor pro činnosti")))
        << okno->Volani().join(u'\n').toStdString();
    EXPECT_EQ(PolozkyMenu(bez), QStringList{QStringLiteral("Jen položka")});
}

TEST_F(TKActCinnostMenu, OwnInstancesCarryTheSettingsAndGoWithTheirItems)
{
    TKActCinnost* vzor = Pridej(QStringLiteral("OB"), QStringLiteral("Poslat"));
    vzor->SetDotazText(QStringLiteral("Opravdu?"));
    vzor->SetDisplayModeToolBar(nbdmTextOnly);
    ASSERT_EQ(NaplnSubMn(*seznam, &menu, QStringLiteral("OBKO"), QString(), 0, mpcCinnosti, k_VlastniInstance), 1);
    auto* polozka = qobject_cast<TKPolozkaCinnosti*>(menu.actions().first());
    ASSERT_NE(polozka, nullptr);
    TKActCinnost* kopie = polozka->Akce();
    ASSERT_NE(kopie, nullptr);
    // In this mode the item holds a copy and not the registered activity; in the cases above it
    // refers to the one in the list.
    EXPECT_NE(kopie, vzor);
    EXPECT_EQ(kopie->Caption(), QStringLiteral("Poslat"));
    EXPECT_EQ(kopie->DotazText(), QStringLiteral("Opravdu?"));
    // The display mode is expected on the menu item itself, not only on the copied activity.
    EXPECT_EQ(polozka->DisplayMode(), nbdmTextOnly);
    EXPECT_TRUE(polozka->LumraDynamicItem());
}

// A second login registers the same activities again: the list holds each
// once (and frees it once), and one menu item shows it.
TEST_F(TKActCinnostMenu, AnActivityRegisteredAgainIsHeldOnce)
{
    TKActCinnost* akce = Pridej(QStringLiteral("OB"), QStringLiteral("Poslat"));
    seznam->Registruj(akce);
    EXPECT_EQ(std::count(seznam->Cinnosti().begin(), seznam->Cinnosti().end(), akce), 1);
    // Being registered twice must not change the ownership: the list still owns the activity, and
    // still frees it.
    EXPECT_EQ(akce->Owner(), seznam);
    EXPECT_EQ(NaplnSubMn(*seznam, &menu, QStringLiteral("OBKO"), QString(), 0, mpcCinnosti, k_Odkazem), 1);
}

// The menu shows an activity's key beside its caption.
TEST_F(TKActCinnostMenu, ItemsShowTheirShortcuts)
{
    TKActCinnost* akce = Pridej(QStringLiteral("OB"), QStringLiteral("Poslat"));
    akce->SetShortCut(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P).toCombined());
    ASSERT_EQ(NaplnSubMn(*seznam, &menu, QStringLiteral("OBKO"), QString(), 0, mpcCinnosti, k_Odkazem), 1);
    const QAction* polozka = menu.actions().first();
    EXPECT_EQ(polozka->shortcut(), QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_P));
    // In this context Qt fires the key only while the widget holding the action has the focus, so
    // the menu shows the key without claiming it for the whole window.
    EXPECT_EQ(polozka->shortcutContext(), Qt::WidgetShortcut);
}

// Without activity rights and without an object nothing is asked of the
// server: the rule is the dataset state and the content editing alone.
TEST_F(TKActCinnostMenu, EnabledFollowsTheDatasetStateAndTheContentEditing)
{
    // With dsBrowse as the limit, browsing enables while editing and inserting do not; with
    // dsInsert both of those pass. The last three rows keep browsing and vary the flags: content
    // editing disables only when its check is on, and Povoleno set to false disables by itself.
    struct Pripad {
        TDataSetState Nejvyssi;
        TDataSetState Stav;
        bool KontrolaObsahu;
        bool EditObsahu;
        bool Povoleno;
        bool Ceka;
    } pripady[] = {
        {TDataSetState::dsBrowse, TDataSetState::dsBrowse, false, false, true, true},
        {TDataSetState::dsBrowse, TDataSetState::dsEdit, false, false, true, false},
        {TDataSetState::dsBrowse, TDataSetState::dsInsert, false, false, true, false},
        {TDataSetState::dsInsert, TDataSetState::dsEdit, false, false, true, true},
        {TDataSetState::dsInsert, TDataSetState::dsInsert, false, false, true, true},
        {TDataSetState::dsBrowse, TDataSetState::dsBrowse, true, true, true, false},
        {TDataSetState::dsBrowse, TDataSetState::dsBrowse, false, true, true, true},
        {TDataSetState::dsBrowse, TDataSetState::dsBrowse, false, false, false, false},
    };
    int i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(i++);
        TKActCinnost akce;
        akce.SetAkceptovatPrava(false);
        akce.SetStateForEnabled(p.Nejvyssi);
        akce.SetCheckEditObsah(p.KontrolaObsahu);
        akce.SetEditObsahu(p.EditObsahu);
        akce.SetStavDatasetu(p.Stav);
        akce.SetPovoleno(p.Povoleno);
        // The state already has its value here, so setting it again might change nothing. Going
        // through dsInactive forces a real change with all the other settings in place.
        akce.SetStavDatasetu(TDataSetState::dsInactive);
        akce.SetStavDatasetu(p.Stav);
        EXPECT_EQ(akce.Enabled(), p.Ceka);
    }
}

TEST_F(TKActCinnostMenu, AnActivityWithoutCodeOrOfAnotherClassSaysSo)
{
    TKActCinnost akce;
    akce.SetName(QStringLiteral("ActTisk"));
    akce.SetKodTridy(QStringLiteral("OBDO"));
    // An activity without a code is refused at once, and the message is the first request
    // collected below.
    EXPECT_FALSE(akce.GetEnabledPrava());
    TKDatObjekt mail;
    mail.SetKodTridy(QStringLiteral("OBKOEM"));
    mail.SetNazev(QStringLiteral("Pozdrav"));
    akce.SetKodCinnosti(QStringLiteral("TISK"));
    // OBKOEM does not begin with OBDO, so the object is refused. The activity keeps an empty
    // object, which is why its class can still be asked.
    akce.SetAktObjekt(&mail);
    EXPECT_TRUE(akce.AktObjekt()->KodTridy().isEmpty());
    QStringList texty;
    for (const TUserRequest& r : interaction->Requests())
        texty << r.Text;
    // Other requests may lie between the two, so only the first and the last text are compared,
    // and the list must hold both.
    ASSERT_GE(texty.size(), 2);
    EXPECT_EQ(texty[0], QStringLiteral("TKActCinnost \"ActTisk\" - není zadán kód činnosti"));
    // The lines of the message are parted by carriage returns: the place, the problem, the object
    // with its class, and the class that was needed.
    EXPECT_EQ(texty.last(), QStringLiteral("TKActCinnost.SetAktObjekt\rpokus o přiřazení objektu nesprávného druhu\r"
                                           "Pozdrav/OBKOEM\rMěl by být OBDO"));
}

TEST_F(TKActCinnostMenu, SubmenuRebuildsOnlyForAnotherClass)
{
    Naplneny();
    TKSubMnCinnosti sub;
    TKDatObjekt doklad;
    doklad.SetKodTridy(QStringLiteral("OBDODLPR"));
    doklad.SetNazev(QStringLiteral("Dodací list 7"));
    sub.SetAktObjekt(&doklad);
    EXPECT_EQ(sub.title(), doklad.DejNazevCinnosti());
    // The submenu can tell that it has something to offer before it is filled.
    EXPECT_TRUE(sub.JeNejakaCinnost());
    sub.Naplnit(false, nullptr);
    EXPECT_TRUE(sub.Naplneno());
    EXPECT_EQ(sub.KodTridyCinnosti(), QStringLiteral("OBDODLPR"));
    const QList<QAction*> polozky = sub.actions();
    // Four activities and two separators, as in the table for OBDODLPR above.
    EXPECT_EQ(PolozkyMenu(sub).size(), 6);
    sub.Naplnit(false, nullptr);
    // The lists hold pointers, so equality means the second call for the same class kept the very
    // same actions.
    EXPECT_EQ(sub.actions(), polozky);
    for (QAction* a : sub.actions())
        if (auto* p = qobject_cast<TKPolozkaCinnosti*>(a); p && p->Akce()) {
            EXPECT_EQ(p->Akce()->AktObjekt()->KodTridy(), QStringLiteral("OBDODLPR"));
        }
    TKDatObjekt mail;
    mail.SetKodTridy(QStringLiteral("OBKOEM"));
    sub.SetAktObjekt(&mail);
    // An object of another class only marks the submenu as not filled; the new items come with the
    // next Naplnit.
    EXPECT_FALSE(sub.Naplneno());
    sub.Naplnit(false, nullptr);
    EXPECT_EQ(PolozkyMenu(sub), (QStringList{QStringLiteral("Kontakt"), QStringLiteral("-"), QStringLiteral("Poslat")}));
    // The first activity is that of the more specific level, OBKO, ahead of the one for OB.
    EXPECT_EQ(sub.DejAkci<TKActCinnost>()->Caption(), QStringLiteral("Kontakt"));
}

// ---- Over the demonstration branch ----------------------------------------------------

class TKActCinnostServer : public DemoVisualTest {
protected:
    // The lowest and highest id give two different documents of one class, which the tests of kept
    // answers need. All activity grants are deleted, so a test starts with none and adds its own
    // through Povol. The administrator's tests below pass without any grant.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
        druha = Hodnota("SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
        ASSERT_NE(faktura, druha);
        Pg(QStringLiteral("DELETE FROM TPRCIN"));
    }

    void Povol(const QString& kod, const QString& login, const QString& trida = QStringLiteral("OBDO"))
    {
        // The arguments fill the placeholders by number, so the user's id goes to %2 although %3
        // stands before it. The default class OBDO covers documents of class OBDODDPR, and an
        // empty class makes a grant for global activities.
        Pg(QStringLiteral("INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) "
                          "VALUES (nextval('seq_id_radek'), '%1', '%3', %2)")
               .arg(kod, IdUzivatele(login), trida));
    }

    void Sleduj()
    {
        // Statements are recorded from this call on. The tests call it after the login, so that
        // the login does not enter the counts.
        Session()->OnTraceSQL = [this](const QString& prikaz) { odeslane << prikaz; };
    }

    std::unique_ptr<TKDatObjekt> Doklad(const QString& id)
    {
        // A failed load is reported, but the object is still returned and the test goes on with
        // it.
        auto objekt = std::make_unique<TKDatObjekt>();
        EXPECT_TRUE(objekt->Stabilizuj(id));
        return objekt;
    }

    // The object owned by the administrator, the rights given to the group
    // of all users and none to the others.
    void PravaSkupiny(const QString& id, const QString& skupiny)
    {
        // The user of these tests is neither the owner nor given anything as one of the others, so
        // the group's rights alone decide: R lets the document be read, an empty text hides it.
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_OTH_OBJCT = '', PRAVA_GRP_OBJCT = '%2', "
                          "ID_OWNGRP_OBJCT = (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' "
                          "AND NAZEV_OBJCT = 'Všichni uživatelé') WHERE ID_OBJCT = %3")
               .arg(IdUzivatele(QStringLiteral("DEMOSPRAVCE")), skupiny, id));
    }

    QString Priznak(const char* sloupec, const QString& id)
    {
        // A column name cannot be a bound parameter, so it is put into the text, while the id is
        // bound. The temporary byte array lives until the end of the full expression and thus
        // through the call. The flag comes back as text, t or f.
        return Hodnota(QStringLiteral("SELECT %1 FROM TDOKLA WHERE ID_DOKLA = $1").arg(QLatin1String(sloupec))
                           .toUtf8()
                           .constData(),
                       {id});
    }

    QString faktura;
    QString druha;
    QStringList odeslane;
};

TEST_F(TKActCinnostServer, TheServerDecidesOncePerObject)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    Sleduj();
    TKActCinnost akce;
    akce.SetKodTridy(QStringLiteral("OBDO"));
    akce.SetKodCinnosti(QStringLiteral("ODESLAT_DOKLA"));
    auto prvni = Doklad(faktura);
    akce.SetAktObjekt(prvni.get());
    EXPECT_FALSE(akce.Enabled()) << "not granted";
    const int dotazu = odeslane.size();
    // The exact number of statements is left open; what matters below is whether it grows.
    EXPECT_GE(dotazu, 1);
    // The grant comes after the first answer, so a new question would now be answered yes. The
    // refusal that follows can only be the kept answer.
    Povol(QStringLiteral("ODESLAT_DOKLA"), QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_FALSE(akce.GetEnabledPrava()) << "the answer is kept for the object";
    // A change of the dataset state recomputes the enabling from the kept answer and sends
    // nothing.
    akce.SetStavDatasetu(TDataSetState::dsBrowse);
    EXPECT_EQ(odeslane.size(), dotazu);
    auto druhy = Doklad(druha);
    // Setting another object drops the kept answer, and the grant made above now counts.
    akce.SetAktObjekt(druhy.get());
    EXPECT_TRUE(akce.Enabled()) << "a new object is asked again";
    EXPECT_GT(odeslane.size(), dotazu);
}

// Without the activity rights only the object's read right counts: a user
// who reads the document may run it, one who cannot read it may not.
TEST_F(TKActCinnostServer, WithoutActivityRightsTheReadRightDecides)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKActCinnost akce;
    akce.SetKodTridy(QStringLiteral("OBDO"));
    akce.SetKodCinnosti(QStringLiteral("ODESLAT_DOKLA"));
    akce.SetAkceptovatPrava(false);
    // The document is created here, so changing its rights does not touch the demonstration
    // documents that other tests use.
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura k právům')");
    const auto prava = [&](const QString& skupiny) { PravaSkupiny(id, skupiny); };
    prava(QStringLiteral("R"));
    auto doklad = Doklad(id);
    akce.SetAktObjekt(doklad.get());
    EXPECT_TRUE(akce.GetEnabledPrava());
    prava(QString());
    // The same object is asked again without being set anew. Unlike an activity with rights of its
    // own, this one keeps no answer outside a save.
    EXPECT_FALSE(akce.GetEnabledPrava());
}

// Within a save the activities without rights of their own share one
// answer per object; a change of the rights drops it, and outside a save
// each activity asks again.
TEST_F(TKActCinnostServer, WithinASaveTheActivitiesAskTheReadRightOncePerObject)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura ukládaná')");
    const auto prava = [&](const QString& skupiny) { PravaSkupiny(id, skupiny); };
    prava(QStringLiteral("R"));
    auto doklad = Doklad(id);
    std::vector<std::unique_ptr<TKActCinnost>> akce;
    // The codes differ, but without rights of their own the activities all ask the same question:
    // may the user read this object.
    for (const char* kod : {"ODESLAT_DOKLA", "TISK_DOKLA", "KOPIE_DOKLA"}) {
        auto& a = akce.emplace_back(std::make_unique<TKActCinnost>());
        a->SetKodTridy(QStringLiteral("OBDO"));
        a->SetKodCinnosti(QLatin1String(kod));
        a->SetAkceptovatPrava(false);
        a->SetAktObjekt(doklad.get());
    }
    Sleduj();
    const auto vsechny = [&] {
        bool smi = true;
        // The question stands before the && on purpose. The other way round, one refusal would
        // skip the remaining activities, and the statement counts below would no longer hold.
        for (const auto& a : akce)
            smi = a->GetEnabledPrava() && smi;
        return smi;
    };
    {
        // The sharing lasts as long as this variable, so the braces around it mark the save.
        const TKPravoCteniJednou ulozeni;
        EXPECT_TRUE(vsechny());
        EXPECT_TRUE(vsechny());
        // Two rounds over three activities are six questions, answered by one statement.
        EXPECT_EQ(odeslane.size(), 1) << odeslane.join(u'\n').toStdString();
        // The right is taken away in the database only. Changes made this way do not appear in the
        // trace, so the next count can rise only by the activities' own questions.
        prava(QString());
        EXPECT_TRUE(vsechny()) << "the answer holds within the save";
        // Forgetting has to be asked for by whoever changes the rights, since the shared answer
        // does not notice the change itself.
        TKPravoCteniJednou::Zapomen();
        EXPECT_FALSE(vsechny()) << "the rights changed";
        EXPECT_EQ(odeslane.size(), 2);
    }
    prava(QStringLiteral("R"));
    EXPECT_TRUE(vsechny());
    // Two statements from the save and one for each of the three activities.
    EXPECT_EQ(odeslane.size(), 5) << "outside a save each activity asks";
}

// Where the activities' rights are collected (the folder view's row) the
// read right of the activities without rights of their own comes in their
// statement (sent past the statement trace), and each activity ends as
// enabled as when it asks alone.
TEST_F(TKActCinnostServer, CollectedTheReadRightComesWithTheActivitiesRights)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura v seznamu')");
    const auto prava = [&](const QString& skupiny) { PravaSkupiny(id, skupiny); };
    prava(QStringLiteral("R"));
    auto doklad = Doklad(id);
    Sleduj();
    // Cte is expected of the two activities without rights of their own, Odeslat of the one with
    // them. Without the grant only the latter is refused; without the read right all three are,
    // although the code is granted.
    struct TPripad {
        QString Skupiny;
        bool Povoleno;
        bool Cte;
        bool Odeslat;
    };
    for (const TPripad& p : {TPripad{QStringLiteral("R"), true, true, true}, TPripad{QStringLiteral("R"), false, true, false},
                             TPripad{QString(), true, false, false}}) {
        SCOPED_TRACE((p.Skupiny + (p.Povoleno ? QStringLiteral(" povoleno") : QString())).toStdString());
        prava(p.Skupiny);
        Pg(QStringLiteral("DELETE FROM TPRCIN"));
        if (p.Povoleno)
            Povol(QStringLiteral("ODESLAT_DOKLA"), QStringLiteral("DEMOOBCHODNIK"));
        std::vector<std::unique_ptr<TKActCinnost>> akce;
        // The activity with rights of its own stands between the two without, so an answer given
        // to the wrong neighbour would show.
        for (const auto& [kod, sPravy] : {std::pair{"TISK_DOKLA", false}, {"ODESLAT_DOKLA", true}, {"KOPIE_DOKLA", false}}) {
            auto& a = akce.emplace_back(std::make_unique<TKActCinnost>());
            a->SetKodTridy(QStringLiteral("OBDO"));
            a->SetKodCinnosti(QLatin1String(kod));
            a->SetAkceptovatPrava(sPravy);
        }
        odeslane.clear();
        {
            const TKPravoCteniJednou cteni;
            // Local variables are destroyed in reverse order, so the collecting ends first, while
            // the read right is still being shared. Swapping the two lines would change that.
            const TKPravaCinnostiNaJednou cinnosti;
            for (const auto& a : akce)
                a->SetAktObjekt(doklad.get());
        }
        // An empty trace shows that none of the three activities asked on its own.
        EXPECT_TRUE(odeslane.isEmpty()) << odeslane.join(u'\n').toStdString();
        EXPECT_EQ(akce[0]->Enabled(), p.Cte);
        EXPECT_EQ(akce[1]->Enabled(), p.Odeslat);
        EXPECT_EQ(akce[2]->Enabled(), p.Cte);
        EXPECT_FALSE(TKPravoCteniJednou::Sdili());
        EXPECT_EQ(akce[0]->GetEnabledPrava(), p.Cte) << "its own question says the same";
        // Reading Enabled sent nothing; the one statement comes from the direct question just
        // above, which is asked after the sharing has ended.
        EXPECT_EQ(odeslane.size(), 1);
    }
}

// Collected activities with rights of their own, several on each of two
// objects, take in one statement the answers each gets asking alone: a
// granted code, a code granted for another class, one not granted, one
// asked twice, and an object the user may not read.
TEST_F(TKActCinnostServer, CollectedActivitiesOfSeveralObjectsAnswerAsAlone)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString ctena = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura čtená')");
    const QString skryta = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura skrytá')");
    PravaSkupiny(ctena, QStringLiteral("R"));
    PravaSkupiny(skryta, QStringLiteral("R"));
    std::vector<std::unique_ptr<TKDatObjekt>> doklady;
    doklady.push_back(Doklad(ctena));
    doklady.push_back(Doklad(skryta));
    // Both documents are loaded while they can still be read, and only then is the second one
    // hidden.
    PravaSkupiny(skryta, QString());
    Povol(QStringLiteral("ODESLAT_DOKLA"), QStringLiteral("DEMOOBCHODNIK"));
    Povol(QStringLiteral("TISK_DOKLA"), QStringLiteral("DEMOOBCHODNIK"), QStringLiteral("OBKO"));
    // The first code is repeated at the end, so the same question is collected twice for each
    // document.
    const char* const kody[] = {"ODESLAT_DOKLA", "TISK_DOKLA", "KOPIE_DOKLA", "ODESLAT_DOKLA"};
    const auto akce = [&](const char* kod) {
        auto a = std::make_unique<TKActCinnost>();
        a->SetKodTridy(QStringLiteral("OBDO"));
        a->SetKodCinnosti(QLatin1String(kod));
        return a;
    };
    // The activities are kept outside the collecting scope, so they are still alive when it ends
    // and can receive their answers.
    std::vector<std::unique_ptr<TKActCinnost>> spolu;
    {
        const TKPravaCinnostiNaJednou cinnosti;
        for (const auto& doklad : doklady)
            for (const char* kod : kody)
                spolu.emplace_back(akce(kod))->SetAktObjekt(doklad.get());
    }
    int povolenych = 0;
    // The eight activities lie document by document, four codes each. Index 5 is therefore
    // document 5 / 4 = 1 with code 5 % 4 = 1, the hidden document and TISK_DOKLA.
    for (size_t i = 0; i < spolu.size(); ++i) {
        SCOPED_TRACE(i);
        auto sama = akce(kody[i % std::size(kody)]);
        sama->SetAktObjekt(doklady[i / std::size(kody)].get());
        EXPECT_EQ(spolu[i]->Enabled(), sama->Enabled());
        povolenych += int(sama->Enabled());
    }
    // Comparing the two ways alone would also pass if both refused everything. The two allowed are
    // indexes 0 and 3; TISK_DOKLA is granted for OBKO only and does not count for a document.
    EXPECT_EQ(povolenych, 2) << "the granted code of the readable document, asked twice";
}

// Read, update and activity questions mixed in one statement, an object's
// activities sharing one call, an object's read and update rights sharing
// one column: each answer is the one its question gets asked alone,
// whatever the others before it.
TEST_F(TKActCinnostServer, MixedRightsInOneStatementAnswerAsEachAlone)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString ctena = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura čtená')");
    const QString skryta = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura skrytá')");
    PravaSkupiny(ctena, QStringLiteral("R"));
    PravaSkupiny(skryta, QString());
    Povol(QStringLiteral("ODESLAT_DOKLA"), QStringLiteral("DEMOOBCHODNIK"));
    using D = TDruhPrava;
    // Objects and kinds of question alternate, and two questions are repeated: 1 returns as 6, and
    // 2 as 8. An answer shifted by one place or kept from the previous object would therefore
    // show. Read and update questions carry no code.
    const std::vector<TOtazkaCinnosti> otazky = {
        {ctena, QStringLiteral("KOPIE_DOKLA"), D::Cinnost},   {ctena, QStringLiteral("ODESLAT_DOKLA"), D::Cinnost},
        {skryta, QString(), D::Cteni},                        {ctena, QString(), D::Cteni},
        {ctena, QString(), D::Zmena},                         {skryta, QStringLiteral("ODESLAT_DOKLA"), D::Cinnost},
        {ctena, QStringLiteral("ODESLAT_DOKLA"), D::Cinnost}, {skryta, QString(), D::Zmena},
        {skryta, QString(), D::Cteni},
    };
    const auto spolu = PravaUzivCinnosti(*Session(), otazky);
    ASSERT_TRUE(spolu);
    // The answers are matched to the questions by position, so the sizes must agree before they
    // are indexed.
    ASSERT_EQ(spolu->size(), otazky.size());
    for (size_t i = 0; i < otazky.size(); ++i) {
        SCOPED_TRACE(i);
        const auto sama = PravaUzivCinnosti(*Session(), {otazky[i]});
        ASSERT_TRUE(sama);
        EXPECT_EQ((*spolu)[i], sama->front());
    }
    // The loop shows only that both ways agree; the checks from here on fix what some of the
    // answers have to be.
    EXPECT_TRUE((*spolu)[1]) << "the granted code of the readable document";
    EXPECT_FALSE((*spolu)[2]) << "the hidden document's read right";
    EXPECT_FALSE((*spolu)[5]) << "the granted code of the hidden document";
    EXPECT_TRUE((*spolu)[4]) << "the readable document's update right, in its read right's column";
    EXPECT_FALSE((*spolu)[7]) << "the hidden document's update right, in its read right's column";
}

// An answer that came with another question (a viewer's own) serves the
// activities within a save without a question of theirs; outside a save it
// is not kept.
TEST_F(TKActCinnostServer, AReadRightGivenWithinASaveIsTheActivitiesAnswer)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto doklad = Doklad(faktura);
    TKActCinnost akce;
    akce.SetKodTridy(QStringLiteral("OBDO"));
    akce.SetKodCinnosti(QStringLiteral("ODESLAT_DOKLA"));
    akce.SetAkceptovatPrava(false);
    akce.SetAktObjekt(doklad.get());
    Sleduj();
    // Whatever the real answer is, its opposite is used as the given one, so the two can be told
    // apart below.
    const bool cte = akce.GetEnabledPrava();
    EXPECT_EQ(odeslane.size(), 1);
    EXPECT_FALSE(TKPravoCteniJednou::Sdili());
    // Given while nothing is being shared, this answer has to be lost.
    TKPravoCteniJednou::Pamatuj(doklad->GetId(), !cte);
    {
        const TKPravoCteniJednou ulozeni;
        EXPECT_TRUE(TKPravoCteniJednou::Sdili());
        EXPECT_EQ(akce.GetEnabledPrava(), cte) << "nothing given before the save is kept";
        EXPECT_EQ(odeslane.size(), 2);
        // The answer asked for just now is dropped first, so that the opposite one can take its
        // place.
        TKPravoCteniJednou::Zapomen();
        TKPravoCteniJednou::Pamatuj(doklad->GetId(), !cte);
        EXPECT_EQ(akce.GetEnabledPrava(), !cte) << "the given answer";
        EXPECT_EQ(odeslane.size(), 2) << odeslane.join(u'\n').toStdString();
    }
    EXPECT_FALSE(TKPravoCteniJednou::Sdili());
    EXPECT_EQ(akce.GetEnabledPrava(), cte) << "asked again after the save";
    // One question before the save, one within it and one after it; the given answer cost none.
    EXPECT_EQ(odeslane.size(), 3);
}

// A global activity is granted with an empty class; the answer holds until
// the code changes.
TEST_F(TKActCinnostServer, AGlobalActivityAsksOncePerCode)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKActCinnGlob akce;
    akce.SetKodCinnosti(QStringLiteral("UZAVRIT_ROK"));
    EXPECT_FALSE(akce.Enabled());
    // The grant comes after the answer was kept, so it has no effect until the code is set to
    // something else and back.
    Povol(QStringLiteral("UZAVRIT_ROK"), QStringLiteral("DEMOOBCHODNIK"), QString());
    EXPECT_FALSE(akce.GetEnabledPrava()) << "kept";
    akce.SetKodCinnosti(QStringLiteral("JINA"));
    EXPECT_FALSE(akce.Enabled());
    akce.SetKodCinnosti(QStringLiteral("UZAVRIT_ROK"));
    EXPECT_TRUE(akce.Enabled());
    // A granted right is not enough: Povoleno set to false still disables the activity.
    akce.SetPovoleno(false);
    EXPECT_FALSE(akce.Enabled());
}

// Issuing an issued document is cancelling its issue: that right counts.
TEST_F(TKActCinnostServer, IssuingAnIssuedDocumentAsksTheRightToCancelTheIssue)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto doklad = Doklad(faktura);
    // The test makes sense only with a document already issued, so it stops here otherwise.
    ASSERT_TRUE(doklad->GetJeVystaven());
    struct Pripad {
        QString Povolena;
        bool Ceka;
    } pripady[] = {{QStringLiteral("VYSTAVEN_DOKLA"), false}, {QStringLiteral("ODVYSTAVEN_DOKLA"), true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Povolena.toStdString());
        Pg(QStringLiteral("DELETE FROM TPRCIN"));
        Povol(p.Povolena, QStringLiteral("DEMOOBCHODNIK"));
        // A new activity is made for each case, so no answer kept from the previous one can be
        // used.
        TKActCinnost akce;
        akce.SetKodTridy(QStringLiteral("OBDO"));
        // The activity's code is the same in both cases. Only the grant changes, and only the one
        // for ODVYSTAVEN_DOKLA enables it.
        akce.SetKodCinnosti(QStringLiteral("VYSTAVEN_DOKLA"));
        akce.SetAktObjekt(doklad.get());
        EXPECT_EQ(akce.Enabled(), p.Ceka);
    }
}

TEST_F(TKActCinnostServer, TheQuestionComesFirstAndOnlyYesRuns)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    int behu = 0;
    TKActCinnostUniv akce;
    akce.SetName(QStringLiteral("ActOdeslat"));
    akce.SetKodTridy(QStringLiteral("OBDO"));
    akce.SetKodCinnosti(QStringLiteral("ODESLAT_DOKLA"));
    akce.SetDotazText(QStringLiteral("Odeslat doklad?"));
    akce.OnExecute = [&](TObject*) { ++behu; };
    // No answer is queued for this run: without an object the activity stops with a message before
    // it gets to its question.
    akce.Execute();
    EXPECT_EQ(behu, 0) << "no object";
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text,
              QStringLiteral("ActOdeslat.AktObjekt.IdObjct je prázdný, akci nelze provést"));

    auto doklad = Doklad(faktura);
    akce.SetAktObjekt(doklad.get());
    ASSERT_TRUE(akce.Enabled());
    // The windows run so far are counted here, so the final check sees just the two questions, one
    // refused and one confirmed.
    const auto oken = runner->Spustena().size();
    runner->Odpovez(mrNo);
    akce.Execute();
    EXPECT_EQ(behu, 0);
    runner->Odpovez(mrYes);
    akce.Execute();
    EXPECT_EQ(behu, 1);
    // Both queued answers were used, so the question was really asked each time.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(runner->Spustena().size(), oken + 2);
}

TEST_F(TKActCinnostServer, FlagQueryIsBuiltFromTheDictionaryOnly)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The flag found is handed back through this reference; the return value tells whether the
    // dictionary knows it.
    TKPriznakObjektu priznak;
    ASSERT_TRUE(NajdiPriznak(QStringLiteral("VYTISTEN_DOKLA"), priznak));
    EXPECT_EQ(DotazNaPriznak(priznak),
              QStringLiteral("SELECT VYTISTEN_DOKLA into :Result from TDOKLA where ID_DOKLA = :<IdObjct"));
    // The built query is also run, with the id passed as an argument, and compared with the column
    // read directly.
    EXPECT_EQ(Session()->DejSQLBool(DotazNaPriznak(priznak), true,
                                    {SQLArgId(QStringLiteral("IdObjct"), faktura)}),
              Priznak("VYTISTEN_DOKLA", faktura) == QLatin1String("t"));
    // A known suffix is not enough, nor is a known prefix: the code has to be found as a whole.
    // One of the texts carries SQL and still ends in _DOKLA.
    for (const char* kod : {"NEZNAMY_DOKLA", "VYTISTEN_XXXXX", "X; DROP TABLE TDOKLA; --_DOKLA", "DOKLA", ""}) {
        SCOPED_TRACE(kod);
        EXPECT_FALSE(NajdiPriznak(QString::fromUtf8(kod), priznak));
    }
}

TEST_F(TKActCinnostServer, RunByCodeSwitchesTheFlagOnlyWithTheRight)
{
    // The list is empty, so no registered activity can answer for a code and the run has to go
    // through the document's flag.
    const TKActListCinnosti prazdny;
    struct Pripad {
        QString Login;
        QString Kod;
        bool Vysledek;
        QString Vytisten;
        bool BezSql;
    } pripady[] = {
        {QStringLiteral("DEMOSPRAVCE"), QStringLiteral("NEZNAMY_KOD_DOKLA\"; --"), false, QStringLiteral("f"), true},
        {QStringLiteral("DEMOOBCHODNIK"), QStringLiteral("VYTISTEN_DOKLA"), false, QStringLiteral("f"), false},
        {QStringLiteral("DEMOSPRAVCE"), QStringLiteral("VYTISTEN_DOKLA"), true, QStringLiteral("t"), false},
        {QStringLiteral("DEMOSPRAVCE"), QStringLiteral("VYTISTEN_DOKLA"), true, QStringLiteral("f"), false},
    };
    // The cases run in order and share one document, so they start from a known value. The refused
    // ones leave f, the administrator's first run switches it to t and the second back to f.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYTISTEN_DOKLA = false"));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE((p.Login + u' ' + p.Kod).toStdString());
        Prihlas(p.Login);
        Sleduj();
        // Only what ProvedNastav itself sends is to be counted, so statements recorded for the
        // previous case are dropped.
        odeslane.clear();
        EXPECT_EQ(ProvedNastav(prazdny, QStringLiteral("OBDODDPR"), p.Kod, faktura), p.Vysledek);
        EXPECT_EQ(Priznak("VYTISTEN_DOKLA", faktura), p.Vytisten);
        // A code the dictionary does not know is refused before any statement is sent.
        if (p.BezSql) {
            EXPECT_TRUE(odeslane.isEmpty()) << odeslane.join(u'\n').toStdString();
        }
        if (!p.Vysledek) {
            ASSERT_FALSE(interaction->Requests().empty());
            EXPECT_FALSE(interaction->Requests().back().Text.isEmpty());
        }
    }
}

TEST_F(TKActCinnostServer, RunByCodeReportsAMissingProcedure)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // Earlier messages are cleared, so the text found below comes from this run.
    okno->VymazVolani();
    // A flag of the model that has no switch procedure on the server.
    EXPECT_FALSE(ProvedNastav(TKActListCinnosti(), QStringLiteral("OBDODDPR"), QStringLiteral("DOBROPIS_DOKLA"),
                              faktura));
    // The message names the procedure that was looked for, PAN_ followed by the flag's code.
    EXPECT_TRUE(okno->Volani().join(u'\n').contains(QStringLiteral("PAN_DOBROPIS_DOKLA")))
        << okno->Volani().join(u'\n').toStdString();
}

TEST_F(TKActCinnostServer, RunByCodeRunsTheRegisteredActivityWithTheRight)
{
    TKActListCinnosti seznam;
    auto* akce = new TKActCinnostUniv();
    akce->SetKodTridy(QStringLiteral("OBDO"));
    akce->SetKodCinnosti(QStringLiteral("ODESLAT_DOKLA"));
    QStringList behy;
    akce->OnExecute = [&](TObject* sender) {
        // The id is read while the activity runs, which shows that the run by code gave it the
        // right object first.
        behy << static_cast<TKActCinnost*>(sender)->AktObjekt()->GetIdObjektu();
    };
    seznam.Registruj(akce);
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Being registered is not enough: without the grant the activity is found but not run.
    EXPECT_FALSE(ProvedNastav(seznam, QStringLiteral("OBDODDPR"), QStringLiteral("ODESLAT_DOKLA"), faktura));
    EXPECT_TRUE(behy.isEmpty());
    Povol(QStringLiteral("ODESLAT_DOKLA"), QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_TRUE(ProvedNastav(seznam, QStringLiteral("OBDODDPR"), QStringLiteral("ODESLAT_DOKLA"), faktura));
    EXPECT_EQ(behy, QStringList{faktura});
    // An id that is not a plain number is refused even with the right granted, and the count after
    // it shows that the activity did not run again.
    EXPECT_FALSE(ProvedNastav(seznam, QStringLiteral("OBDODDPR"), QStringLiteral("ODESLAT_DOKLA"), QStringLiteral("1 or 1=1")));
    EXPECT_EQ(behy.size(), 1);
}

} // namespace
