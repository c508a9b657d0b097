// The viewer opener over the demonstration branch: which viewer opens,
// when an open one is reused, and every refusal with its text.
#include "app/shell/errors/OtevreniObjektu.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KPonechanaOkna.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <functional>

namespace {

// The tests find this object by its name and class OBSUOR through IdObjektu, so no ID of the
// demonstration data is fixed here.
const QString PekarnaOtvirace = QStringLiteral("Pekárna U Splavu s.r.o.");

// Adds the ready-made requests and the two database switches, the closed branch and the locked
// server. The switches write real rows, so a test that turns one on also turns it off again.
class OtviracProhlizecuTest : public ProhlizeceTest {
protected:
    // Reads the class list of the current user and dereferences the found class unchecked, so the
    // code must exist in that list.
    static QString NazevTridy(const QString& kod)
    {
        return TDbZakl::Current().UserLumra().DatoveTridy()->DejTriduPodleKodu(kod)->Nazev();
    }
    // A request for the object of the id in the mode.
    static std::unique_ptr<TKZadostOprohlizec> Zadost(const QString& id, quint8 rezim)
    {
        auto zadost = std::make_unique<TKZadostOprohlizec>();
        TKDatObjekt objekt;
        objekt.Stabilizuj(id);
        zadost->SetObjekt(&objekt);
        zadost->SetRezim(rezim);
        return zadost;
    }
    // A request for a new object of the class.
    static std::unique_ptr<TKZadostOprohlizec> ZadostNoveho(const QString& kodTridy)
    {
        // A new object has no ID yet; the class code alone tells what is to be created.
        auto zadost = std::make_unique<TKZadostOprohlizec>();
        TKDatObjekt objekt;
        objekt.SetKodTridy(kodTridy);
        zadost->SetObjekt(&objekt);
        zadost->SetRezim(kzp_Novy);
        return zadost;
    }
    // The branch closed to clients (a closing of periods) or open again.
    static void UzavriVetev(bool uzavrena)
    {
        // Deleting by the prefix takes both the flag and its reason, so a repeated call leaves no
        // duplicate rows and the call with false is just this delete.
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE PROMENNA_GLINF LIKE 'BLOKACE_KLIENTU%'"));
        // The reason in the second row is shown to the user: a refusal reads "Nelze otevřít
        // prohlížeč" with "Uzávěrka" on the next line.
        if (uzavrena)
            Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', "
                              "'BLOKACE_KLIENTU', 'TRUE'), ('LUMRAVIA', 'BLOKACE_KLIENTU_DUVOD', 'Uzávěrka')"));
    }
    // An empty name just removes the lock. Otherwise the old row is replaced, so at most one
    // computer holds the server.
    void NastavZamekServeru(const QString& pocitac)
    {
        Pg(QStringLiteral("DELETE FROM _lumra_sys.properties WHERE owner = '@LUMRAVIA' AND name = 'onlyonestat'"));
        if (!pocitac.isEmpty())
            Pg(QStringLiteral("INSERT INTO _lumra_sys.properties (owner, name, value) VALUES "
                              "('@LUMRAVIA', 'onlyonestat', '%1')")
                   .arg(pocitac));
    }
};

TEST_F(OtviracProhlizecuTest, AnObjectOpensInTheGenericViewerOnceAndAModalRequestGetsItsOwn)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace);
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    ASSERT_EQ(PocetProhlizecu(), 1) << Zpravy().join(u'\n').toStdString();
    TFmView* prohlizec = Prohlizec(id);
    // The cast of a null pointer is null too, so this also stops the test when no viewer was
    // found, before the pointer is used below.
    ASSERT_TRUE(dynamic_cast<TFmViewObjct*>(prohlizec));
    EXPECT_TRUE(prohlizec->isVisible());
    EXPECT_EQ(prohlizec->windowTitle(), PekarnaOtvirace + QStringLiteral(" - ") + NazevTridy(QStringLiteral("OBSUOR")));
    EXPECT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBNAZEV_OBJCT"))->text(), PekarnaOtvirace);
    // The item of the "Objekty" menu takes the caption.
    EXPECT_EQ(GlobAkce().PolozkyObjektu().first()->text(), prohlizec->windowTitle());

    // The same request again must find the open viewer: the count stays at 1 instead of rising to
    // 2.
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    EXPECT_EQ(PocetProhlizecu(), 1);

    // Through a link the open viewer (which has none) does not serve.
    auto sVazbou = Zadost(id, kzp_Zobrazit);
    // The ID need not belong to a real link; it is enough that the request has one and the open
    // viewer has none.
    TKVazba vazba;
    vazba.SetId(QStringLiteral("123456"));
    sVazbou->SetVazba(&vazba);
    IViewObjct* jiny = CreateProhlizec(nullptr, *sVazbou);
    ASSERT_TRUE(jiny);
    // The cast brings the viewer to its IViewObjct base, so that the two compared pointers are of
    // one type.
    EXPECT_NE(jiny, static_cast<IViewObjct*>(prohlizec));
    EXPECT_EQ(PocetProhlizecu(), 2);
    // Back to one viewer before the next part, which again expects exactly two.
    delete jiny->GetForm();

    auto modalni = Zadost(id, kzp_Zobrazit);
    // No link this time: this flag alone must keep the opener from handing back the open viewer.
    modalni->SetPredatZadost(1);
    IViewObjct* druhy = CreateProhlizec(nullptr, *modalni);
    ASSERT_TRUE(druhy);
    EXPECT_NE(druhy, static_cast<IViewObjct*>(prohlizec));
    EXPECT_EQ(PocetProhlizecu(), 2);
    delete druhy->GetForm();
    // The first viewer has outlived both of the others.
    EXPECT_EQ(PocetProhlizecu(), 1);
}

// With a modal window active the user decides whether a second viewer of
// an open object is worth it.
TEST_F(OtviracProhlizecuTest, AnOpenViewerUnderAModalWindowIsReusedOnlyWhenTheUserSaysNo)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace);
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    IViewObjct* otevreny = Prohlizec(id);
    ASSERT_TRUE(otevreny);
    QDialog modalni;
    // Qt applies modality when a window is shown, so it has to be set before show().
    modalni.setModal(true);
    modalni.show();
    // Without an active modal window the opener would have no reason to ask, and the checks below
    // would test something else.
    ASSERT_TRUE(QApplication::activeModalWidget());
    // The answer no gives a null result, not the open viewer, so a caller must not take null for
    // an error. The temporary request lives until the end of the whole statement, long enough for
    // the call.
    EXPECT_EQ(CreateProhlizec(nullptr, *Zadost(id, kzp_Zobrazit)), nullptr);
    ASSERT_EQ(dialog->Texty().size(), 1);
    EXPECT_TRUE(dialog->Texty().constFirst().startsWith(QStringLiteral("POZOR\r\nProhlížeč již je otevřen")));
    dialog->VychoziOdpoved = mrYes;
    IViewObjct* druhy = CreateProhlizec(nullptr, *Zadost(id, kzp_Zobrazit));
    // Set back before the assert, which may leave the test early.
    dialog->VychoziOdpoved = mrNo;
    ASSERT_TRUE(druhy);
    EXPECT_NE(druhy, otevreny);
    delete druhy->GetForm();
    modalni.hide();
}

TEST_F(OtviracProhlizecuTest, RefusalsTellWhyAndOpenNothing)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace);
    // One refusal: the label for the trace, the action that must be refused and a part of the text
    // the user gets.
    struct TPripad {
        const char* Nazev;
        std::function<void()> Otevri;
        QString Text;
    };
    TKUserLumra& user = TDbZakl::Current().UserLumra();
    // The actions capture the locals of this test by reference and run in the loop below, while
    // those locals still live.
    const std::vector<TPripad> pripady{
        {"missing object", [&] { GlobAkce().OtevriProhlizecId(QStringLiteral("999999999999"), nullptr, false); },
         QStringLiteral("Objekt neexistuje, byl asi smazán. Načtěte aktuální data.")},
        {"class that only groups",
         [&] { GlobAkce().OtevriProhlizec(*ZadostNoveho(QStringLiteral("OBSU")), nullptr); },
         QStringLiteral("Druh \"%1\" neumožňuje vytváření objektů.\r\nPoužijte režim, ve kterém zvolíte "
                        "konkrétnější poddruh.")
             .arg(NazevTridy(QStringLiteral("OBSU")))},
        {"folder of notices",
         [&] {
             // The full InBox case asks for the same class without a link, so the refusal here
             // comes from the type of the link, not from the class.
             auto zadost = ZadostNoveho(QStringLiteral("OBSUOR"));
             TKVazba vazba;
             vazba.SetIdTypu(171);
             zadost->SetVazba(&vazba);
             GlobAkce().OtevriProhlizec(*zadost, nullptr);
         },
         QStringLiteral("V této složce není vytváření nového objektu povoleno")},
        {"full InBox",
         [&] {
             // Zero leaves the user no new object. The user object is shared with the rest of the
             // session, so the count goes back to -1 within the same case.
             user.SetPovolenoNovychObjektu(0);
             GlobAkce().OtevriProhlizec(*ZadostNoveho(QStringLiteral("OBSUOR")), nullptr);
             user.SetPovolenoNovychObjektu(-1);
         },
         QStringLiteral("PARDON!\r\nNelze vytvářet nový objekt, dokud nepročisíte InBox.")},
        {"exact viewer",
         [&] {
             // The class OBSUOR is served by the generic viewer, which is enough for an ordinary
             // request but not for one that insists on a viewer of just that class.
             auto zadost = Zadost(id, kzp_Zobrazit);
             zadost->SetPresnyProhlizec(1);
             GlobAkce().OtevriProhlizec(*zadost, nullptr);
         },
         QStringLiteral("Není prohlížeč pro druh objektu OBSUOR\ra přitom je exaktně požadován právě ten")},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        // The list is emptied for each case, so the last message below belongs to this one.
        VymazZpravy();
        pripad.Otevri();
        // Must be fatal: constLast() may not be called on an empty list.
        ASSERT_FALSE(Zpravy().isEmpty());
        EXPECT_TRUE(Zpravy().constLast().contains(pripad.Text)) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(PocetProhlizecu(), 0);
    }
}

TEST_F(OtviracProhlizecuTest, AServerLockedElsewhereRefusesAPlainUser)
{
    NastavZamekServeru(QStringLiteral("JINY-POCITAC"));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    GlobAkce().OtevriProhlizecId(IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace), nullptr, false);
    // The lock is lifted before the results are checked. The messages are already collected, so
    // this does not change them.
    NastavZamekServeru({});
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Prohlížeč nelze otevřít.\r\nServer %1 byl uzamčen z počítače "
                                                   "\"JINY-POCITAC\".\r\nIhned ukončete práci s Lumravií.")
                                        .arg(Session().ServerName())});
    EXPECT_EQ(PocetProhlizecu(), 0);
}

// The lock is the same as in the test above and the login alone differs: the text turns from a ban
// into a warning and the viewer still opens.
TEST_F(OtviracProhlizecuTest, AServerLockedElsewhereOnlyWarnsTheTopAdministrator)
{
    NastavZamekServeru(QStringLiteral("JINY-POCITAC"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    GlobAkce().OtevriProhlizecId(IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace), nullptr, false);
    NastavZamekServeru({});
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Prohlížeč by se neměl otevírat.\r\nServer %1 byl uzamčen z "
                                                   "počítače \"JINY-POCITAC\".\r\nUrychleně ukončete práci s Lumravií.")
                                        .arg(Session().ServerName())});
    EXPECT_EQ(PocetProhlizecu(), 1);
}

// Whether the client may work and whether the user may see the object are
// asked together; each still refuses alone, with its own text. A request
// by the object's ID brings their answers from its header read; an unread
// one (as a request from a link may come) asks them at the check, so that
// the hidden object's header does not refuse it first.
TEST_F(OtviracProhlizecuTest, AClosedBranchOrAHiddenObjectRefusesWithItsOwnText)
{
    const QString videny = IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace);
    const QString skryty = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna jen pro správce"));
    // With no owning group and no rights for others DEMOOBCHODNIK cannot see the object, while
    // DEMOSPRAVCE still opens it in the table below.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %1").arg(skryty));
    // The ID and the class are set by hand and no header is read, so the request carries no
    // answers. The result is dropped, as the loop counts the open viewers instead.
    const auto neprectena = [](const QString& id) {
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        objekt.SetIdObjektu(id);
        objekt.SetKodTridy(QStringLiteral("OBSUOR"));
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(kzp_Zobrazit);
        CreateProhlizec(nullptr, zadost);
    };
    // PodleId picks the way in: by the ID with a header read, or the unread request. An empty Text
    // means that no message at all may come. Id is a reference to one of the two strings above,
    // which must outlive the table.
    struct TPripad {
        const char* Login;
        bool Uzavrena;
        const QString& Id;
        bool PodleId;
        int Prohlizecu;
        QString Text;
    };
    const QString zavreno = QStringLiteral("Nelze otevřít prohlížeč\r\nUzávěrka");
    const QString skryto = QStringLiteral("Nemáte povoleno zobrazení tohoto objektu");
    const QString neprecteno = QStringLiteral("Objekt neexistuje, byl asi smazán");
    // When both reasons hold, the way in decides the text. For DEMOOBCHODNIK, a closed branch and
    // the hidden object, the unread request reports the closing, while the one by ID already fails
    // at the header read and says the object does not exist. DEMOSPRAVCE passes in both ways.
    const std::vector<TPripad> pripady{
        {"DEMOOBCHODNIK", false, videny, false, 1, {}},
        {"DEMOOBCHODNIK", true, videny, false, 0, zavreno},
        {"DEMOOBCHODNIK", false, skryty, false, 0, skryto},
        {"DEMOOBCHODNIK", true, skryty, false, 0, zavreno},
        {"DEMOSPRAVCE", true, skryty, false, 1, {}},
        {"DEMOOBCHODNIK", false, videny, true, 1, {}},
        {"DEMOOBCHODNIK", true, videny, true, 0, zavreno},
        {"DEMOOBCHODNIK", false, skryty, true, 0, neprecteno},
        {"DEMOOBCHODNIK", true, skryty, true, 0, neprecteno},
        {"DEMOSPRAVCE", true, videny, true, 1, {}},
        {"DEMOSPRAVCE", true, skryty, true, 1, {}},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(std::string(pripad.Login) + (pripad.Uzavrena ? " closed " : " open ") + pripad.Id.toStdString()
                     + (pripad.PodleId ? " by its ID" : " unread"));
        Prihlas(QString::fromLatin1(pripad.Login));
        // Closed after the login, so that it is the opening of the viewer that meets the closing.
        UzavriVetev(pripad.Uzavrena);
        VymazZpravy();
        if (pripad.PodleId)
            GlobAkce().OtevriProhlizecId(pripad.Id, nullptr, false);
        else
            neprectena(pripad.Id);
        UzavriVetev(false);
        EXPECT_EQ(PocetProhlizecu(), pripad.Prohlizecu);
        // An empty text needs a branch of its own, because contains() with an empty string is true
        // for any message.
        if (pripad.Text.isEmpty())
            EXPECT_EQ(Zpravy(), QStringList());
        else
            EXPECT_TRUE(!Zpravy().isEmpty() && Zpravy().constLast().contains(pripad.Text))
                << Zpravy().join(u'\n').toStdString();
        // The next case counts from zero again.
        ZavriProhlizece();
    }
}

// The answers a header read brought serve the check that follows it at
// once, for its object, once: a request checked later (after a dialog),
// again, or for another object asks the server anew. The branch closes or
// opens between the read and the check.
TEST_F(OtviracProhlizecuTest, TheHeaderReadsAnswersServeOnlyTheCheckRightAfterIt)
{
    const QString pekarna = IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace);
    const QString jina = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna na náměstí"));
    // What happens between the header read and the check: nothing, a wait, an earlier check of the
    // same request, or a change of its object.
    enum class TPozdeji { Nic, PoChvili, Znovu, JinyObjekt };
    struct TPripad {
        const char* Popis;
        bool UzavrenaPriCteni;
        TPozdeji Pozdeji;
        int Prohlizecu;
    };
    // In each case the old answer and the new state disagree, so the result shows which was used.
    // In the first the read says open and the branch then closes: 0 viewers prove a new question,
    // 1 would mean the stale answer.
    const std::vector<TPripad> pripady{
        {"checked later, closed since", false, TPozdeji::PoChvili, 0},
        {"checked later, opened since", true, TPozdeji::PoChvili, 1},
        {"checked again, closed since", false, TPozdeji::Znovu, 0},
        {"another object, closed since", false, TPozdeji::JinyObjekt, 0},
    };
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Popis);
        UzavriVetev(pripad.UzavrenaPriCteni);
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        ASSERT_TRUE(PripravZadostObjektu(pekarna, false, objekt, zadost));
        // One round trip: the header read asked the opening's questions.
        ASSERT_TRUE(objekt.OdpovediOtevreni());
        EXPECT_EQ(objekt.OdpovediOtevreni()->SmiPracovat, !pripad.UzavrenaPriCteni);
        // The first check uses the answers up while the branch is still as it was read. Its viewer
        // is closed, so that the second check cannot simply find it open.
        if (pripad.Pozdeji == TPozdeji::Znovu) {
            EXPECT_NE(CreateProhlizec(nullptr, zadost), nullptr);
            ZavriProhlizece();
        }
        // Turns the state round after the read, so the stored answer is now wrong.
        UzavriVetev(!pripad.UzavrenaPriCteni);
        VymazZpravy();
        // The wait must be longer than the answers stay valid. If their validity were raised above
        // 700 ms, both cases with a wait would fail.
        if (pripad.Pozdeji == TPozdeji::PoChvili)
            QTest::qWait(700);
        // The class stays the same and the ID changes, so the answers must be tied to the object
        // they were read for.
        if (pripad.Pozdeji == TPozdeji::JinyObjekt) {
            TKDatObjekt jiny;
            jiny.SetIdObjektu(jina);
            jiny.SetKodTridy(QStringLiteral("OBSUOR"));
            zadost.SetObjekt(&jiny);
        }
        CreateProhlizec(nullptr, zadost);
        UzavriVetev(false);
        EXPECT_EQ(PocetProhlizecu(), pripad.Prohlizecu);
        // A message must come exactly when no viewer opened.
        EXPECT_EQ(Zpravy().isEmpty(), pripad.Prohlizecu == 1) << Zpravy().join(u'\n').toStdString();
        ZavriProhlizece();
    }
}

TEST_F(OtviracProhlizecuTest, AModuleObjectFromAListOpensItsModuleOtherwiseAViewer)
{
    int otevreno = 0;
    TKTridaOkna modul;
    // Counts its calls, which tells a module window from a viewer, as CreateProhlizec does not
    // return the module's window.
    modul.Vytvor = [&otevreno](QWidget* vlastnik) {
        ++otevreno;
        return new TKForm(vlastnik);
    };
    RegistrujModul(QStringLiteral("KON"), modul);
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Hodnota("SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'KON'");
    ASSERT_FALSE(id.isEmpty());

    // Null here means that the module opened in place of a viewer; the counter below tells it from
    // a refusal.
    EXPECT_EQ(CreateProhlizec(nullptr, *Zadost(id, kzp_Primo)), nullptr);
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(PocetProhlizecu(), 0);

    IViewObjct* prohlizec = CreateProhlizec(nullptr, *Zadost(id, kzp_Zobrazit));
    ASSERT_TRUE(dynamic_cast<TFmViewObjct*>(prohlizec));
    // Still 1: the same object in the display mode went to the generic viewer and left the module
    // alone.
    EXPECT_EQ(otevreno, 1);
    delete DejPopiskuModulu(QStringLiteral("KON"))->Okno();
}

// The keeper of closed windows: one a key and four in all, a window taken
// once, one of another maker freed when asked for, the rest freed by the
// keeper's end.
TEST_F(OtviracProhlizecuTest, TheKeeperHoldsOneWindowAKeyAFewInAllAndFreesAnotherMakers)
{
    // The addresses of these two stand for two makers. Their values are equal, so only the
    // addresses can tell them apart.
    const int puvod = 0;
    const int jinyPuvod = 0;
    // QPointer turns null when its window is freed, which lets the test see what the keeper did
    // without touching a dead window.
    std::vector<QPointer<TKForm>> okna;
    // With a limit of four these are windows 0 to 5: 0 to 3 fill the keeper, 4 is the one too many
    // and 5 is never handed over.
    for (int i = 0; i < TKPonechanaOkna::Limit + 2; ++i)
        okna.emplace_back(new TKForm(nullptr, k_mpsNone));
    {
        TKPonechanaOkna drzene;
        EXPECT_TRUE(drzene.Ponechej(QStringLiteral("OBSUOR"), &puvod, okna[0]));
        // A refused window stays with the caller: window 1 is turned down twice here and then kept
        // under K1.
        EXPECT_FALSE(drzene.Ponechej(QStringLiteral("OBSUOR"), &puvod, okna[1])) << "one a key";
        EXPECT_FALSE(drzene.Ponechej(QString(), &puvod, okna[1])) << "no key";
        // Starts at 1 because OBSUOR already holds one place; K1 to K3 fill the rest.
        for (int i = 1; i < TKPonechanaOkna::Limit; ++i)
            EXPECT_TRUE(drzene.Ponechej(QStringLiteral("K%1").arg(i), &puvod, okna[i]));
        EXPECT_FALSE(drzene.Ponechej(QStringLiteral("NAVIC"), &puvod, okna[TKPonechanaOkna::Limit])) << "the limit";
        EXPECT_EQ(drzene.Pocet(), TKPonechanaOkna::Limit);

        // Taking a window hands it over to the caller, so the keeper's end must leave window 0
        // alive.
        EXPECT_EQ(drzene.Vezmi(QStringLiteral("OBSUOR"), &puvod), okna[0].data());
        EXPECT_EQ(drzene.Vezmi(QStringLiteral("OBSUOR"), &puvod), nullptr) << "taken once";
        EXPECT_FALSE(drzene.Drzi(okna[0]));
        // A registration made anew: the window of the old one goes.
        EXPECT_EQ(drzene.Vezmi(QStringLiteral("K1"), &jinyPuvod), nullptr);
        EXPECT_TRUE(okna[1].isNull());
        // A window freed elsewhere is forgotten.
        delete okna[2].data();
        // Of four, window 0 was taken, 1 freed for its other maker and 2 deleted from outside, so
        // K3 is left alone.
        EXPECT_EQ(drzene.Pocet(), TKPonechanaOkna::Limit - 3);
        // Window 4, refused before at the limit, now fits, and the key OBSUOR is free again since
        // its window was taken.
        EXPECT_TRUE(drzene.Ponechej(QStringLiteral("OBSUOR"), &puvod, okna[TKPonechanaOkna::Limit]));
    }
    // The keeper has ended. Windows 3 and 4 went with it, 1 and 2 before; 0 was taken out and 5
    // never given, so these two live and are deleted below.
    for (int i = 0; i < TKPonechanaOkna::Limit + 2; ++i)
        EXPECT_EQ(okna[i].isNull(), i != 0 && i != TKPonechanaOkna::Limit + 1) << i;
    delete okna[0].data();
    delete okna[TKPonechanaOkna::Limit + 1].data();
}

// The generic viewer is not kept: closed, it is freed as before.
TEST_F(OtviracProhlizecuTest, AClosedGenericViewerIsFreed)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = IdObjektu(QStringLiteral("OBSUOR"), PekarnaOtvirace);
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    // A plain pointer would dangle once the viewer is freed; this one turns null, which the wait
    // below relies on.
    const QPointer<TFmView> prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(ZavrenJePonechan(prohlizec));
    // The viewer need not be gone the moment it closes, so its end is waited for.
    EXPECT_TRUE(test::WaitUntil([&] { return prohlizec.isNull(); }));
    EXPECT_EQ(GlobAkce().PonechanaOkna().Pocet(), 0);
}

} // namespace

