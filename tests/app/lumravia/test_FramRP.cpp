/*
 * Exercises the registry that leads from a class code to a summary frame, the cache that creates,
 * reuses and evicts such frames, and what a frame shows of its object. The fixture logs in as
 * DEMOSPRAVCE and refills the emptied registry before each test; tests that need other frames
 * empty it again or add their own class. Objects are made by Objekt and stay owned by the test,
 * while the cache and the frames receive plain pointers. Loads, messages and opened windows are
 * observed through a query event, the recorded requests and the recorded calls.
 */
#include "app/viewers/summary/FramRP.h"

#include "app/contacts/FramRP_OBSU.h"
#include "app/lumravia/RegistraceKlienta.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/summary/FramRP_OB.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/controls/KLabely.h"
#include "visual/support/DemoVisualFixture.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// A frame whose form has no query.
class TFrameBezDotazu : public TFrameRP {
public:
    // The missing-query message begins with this object name, so the text expected in that test
    // depends on it.
    TFrameBezDotazu() { setObjectName(QStringLiteral("FrameBezDotazu")); }
    static QString DejKodTridy() { return QStringLiteral("OBXX"); }

protected:
    // Left empty, so nothing this class does can fill the name label.
    void NactiAzobraz() override {}
};

// The registry, the cache and the loading of the base, over the demo firm.
class FramRPTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The registry is reached through a free function and outlives a test, so it is emptied
        // before the registrations fill it.
        VyprazdniRegistrFrameRP();
        RegistrujProhlizece();
        RegistrujAgendy();
        rodic.resize(400, 600);
    }

    void TearDown() override
    {
        // Removes classes a test added for itself, such as TFrameBezDotazu, before the next
        // fixture starts.
        VyprazdniRegistrFrameRP();
        DemoVisualTest::TearDown();
    }

    // A failed load is recorded but the object is still returned; ASSERT_TRUE would not compile
    // here because it needs a function returning void.
    std::unique_ptr<TKDatObjekt> Objekt(const QString& id)
    {
        auto objekt = std::make_unique<TKDatObjekt>();
        EXPECT_TRUE(objekt->Stabilizuj(id));
        return objekt;
    }

    // Host of the cached frames. As a fixture member it outlives the caches, which are locals of
    // the test bodies.
    QWidget rodic;
};

TEST_F(FramRPTest, TheFrameIsFoundByTheCodeShortenedTwoCharactersAtATime)
{
    // Pairs of asked code and expected frame. OBSUOSUZ goes through OBSUOS to OBSU; OBSLDS goes
    // through OBSL to OB, because the longer OBSLDKPO is no shortened form of it. OBDMSMBD has a
    // frame of its own, while OBDMSMBZ falls back to OBDMSM.
    const struct {
        const char* kod;
        const char* ramec;
    } pripady[] = {
        {"OB", "OB"},           {"OBKODO", "OB"},         {"OBSUOR", "OBSU"},     {"OBSUOSUZ", "OBSU"},
        {"OBDODDPR", "OBDODD"}, {"OBDOSKPR", "OBDOSK"},   {"OBDOIN", "OBDO"},     {"OBSLDKPO", "OBSLDKPO"},
        {"OBSLDS", "OB"},       {"OBDMSMBZ", "OBDMSM"},   {"OBPDSK", "OBPD"},     {"OBSMTR", "OBSM"},
        {"OBDMSMBD", "OBDMSMBD"}, {"OBSMEN", "OBSMEN"},   {"OBKOHV", "OBKOHV"},   {"OBKODP", "OB"},
    };
    for (const auto& p : pripady) {
        const TFrameRPClass* trida = DejFrameRPClass(QString::fromLatin1(p.kod));
        ASSERT_NE(trida, nullptr) << p.kod;
        EXPECT_EQ(trida->DejKodTridy(), QString::fromLatin1(p.ramec)) << p.kod;
    }
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(FramRPTest, WithoutTheFallbackFrameACodeGetsAMessageAndNoFrame)
{
    VyprazdniRegistrFrameRP();
    RegistrujFrameRP<TFrameRP_OBSU>();
    // Registered twice on purpose: the size below must stay 1.
    RegistrujFrameRP<TFrameRP_OBSU>();
    EXPECT_EQ(RegistrFrameRP().size(), 1u);
    EXPECT_EQ(DejFrameRPClass(QStringLiteral("OBSUOR")), TridaFrameRP<TFrameRP_OBSU>());

    TFrameRPcache cache(true, 3);
    // OBKODO shortens to OBKO and then OB, and with OB gone from the registry nothing is left to
    // match.
    EXPECT_EQ(cache.DejFrame(QStringLiteral("OBKODO")), nullptr);
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text,
              QStringLiteral("FramRP.DejFrameRPClass: pro třídu \"OBKODO\" nenalezen žádný TFrameRP"));
    // A failed lookup must not occupy a place in the cache.
    EXPECT_EQ(cache.Pocet(), 0);
}

TEST_F(FramRPTest, AFrameWithoutItsQueryIsNamedAndShowsNothing)
{
    // Added beside the regular frames, so OBXXYY stops at OBXX before it can reach OB.
    RegistrujFrameRP<TFrameBezDotazu>();
    TFrameRPcache cache(true, 3);
    TFrameRP* frame = cache.DejFrame(QStringLiteral("OBXXYY"));
    ASSERT_NE(frame, nullptr);
    // The message is already there when DejFrame returns, before an object is set.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("FrameBezDotazu - neexistuje instance QueObjekt !!"));
    const auto objekt = Objekt(IdObjektu("OBSLDKSK", "Hlavní sklad"));
    frame->SetObjekt(objekt.get());
    EXPECT_EQ(frame->LblNazev()->text(), QString());
}

TEST_F(FramRPTest, TheCacheReusesAFramePerClassAndEvictsTheLeastRecentlyUsed)
{
    TFrameRPcache cache(true, 2);
    // Asked for 2, the cache reports 3, so it takes a fourth frame class to force an eviction.
    EXPECT_EQ(cache.Kapacita(), 3);
    cache.SetRodic(&rodic);
    TFrameRP* ob = cache.DejFrame(QStringLiteral("OB"));
    TFrameRP* kontakt = cache.DejFrame(QStringLiteral("OBSUOR"));
    // OBSUOS and OBSUOR both shorten to OBSU, so the very same instance has to come back.
    EXPECT_EQ(cache.DejFrame(QStringLiteral("OBSUOS")), kontakt);
    EXPECT_TRUE(ob->isHidden());
    EXPECT_EQ(kontakt->parentWidget(), &rodic);
    cache.DejFrame(QStringLiteral("OBDO"));
    ASSERT_EQ(cache.Pocet(), 3);
    // Lets the clock move on, so the fourth request cannot share its time with the earlier ones.
    QTest::qWait(2);
    cache.DejFrame(QStringLiteral("OBPD"));
    ASSERT_EQ(cache.Pocet(), 3);
    QStringList kody;
    for (int i = 0; i < cache.Pocet(); ++i)
        kody << cache.Frame(i)->Trida()->DejKodTridy();
    // OB was asked for first and never again, so it is the one to go; the others keep their order
    // and the new frame comes last.
    EXPECT_EQ(kody, (QStringList{QStringLiteral("OBSU"), QStringLiteral("OBDO"), QStringLiteral("OBPD")}));
    EXPECT_EQ(cache.DejAktFrame()->Trida()->DejKodTridy(), QStringLiteral("OBPD"));
    // The host is not shown in this test, so isVisible would be false for any frame; isVisibleTo
    // asks only about the frame itself.
    EXPECT_TRUE(cache.DejAktFrame()->isVisibleTo(&rodic));
}

TEST_F(FramRPTest, TheSameObjectTwiceIsLoadedOnceAndObnovReloadsIt)
{
    TFrameRPcache cache(true, 3);
    cache.SetRodic(&rodic);
    TFrameRP* frame = cache.DejFrame(QStringLiteral("OBSUOR"));
    int otevreni = 0;
    // Counts the openings of the frame's query, which is how a load is told from a skipped one.
    frame->Dotaz()->AfterOpen = [&](TDataSet*) { ++otevreni; };
    const auto kontakt = Objekt(IdObjektu("OBSUOR", "Pekárna U Splavu s.r.o."));
    const auto jiny = Objekt(IdObjektu("OBSUOR", "Velkoobchod Kvádr a.s."));
    // The expected counts are running totals. Showing the same object again stays at 1, a forced
    // reload makes 2, another object 3, and returning to the first makes 4, since only the last
    // object shown is remembered.
    const struct {
        const TKDatObjekt* objekt;
        bool obnov;
        int otevreni;
    } kroky[] = {{kontakt.get(), false, 1}, {kontakt.get(), false, 1}, {kontakt.get(), true, 2},
                 {jiny.get(), false, 3},    {jiny.get(), false, 3},    {kontakt.get(), false, 4}};
    for (const auto& k : kroky) {
        if (k.obnov)
            ObnovFrameRP(frame, k.objekt);
        else
            cache.ZobrazObjekt(k.objekt);
        EXPECT_EQ(otevreni, k.otevreni) << k.objekt->Nazev().toStdString();
    }
    EXPECT_EQ(cache.DejAktObjekt()->Id(), kontakt->Id());
    EXPECT_EQ(frame->LblNazev()->text(), kontakt->Nazev());
}

TEST_F(FramRPTest, AContactShowsWhatItsKindHasBesideTheCountry)
{
    const struct {
        const char* trida;
        const char* popisek;
    } pripady[] = {{"OBSUOR", "IČO"}, {"OBSUOS", "Naroz."}, {"OBSUOSUZ", "Naroz."}};
    TFrameRPcache cache(true, 3);
    cache.SetRodic(&rodic);
    for (const auto& p : pripady) {
        // The minimum over no rows is null, which the next line catches as an empty id.
        const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = $1", {p.trida});
        ASSERT_FALSE(id.isEmpty()) << p.trida;
        const auto kontakt = Objekt(id);
        cache.ZobrazObjekt(kontakt.get());
        // The three classes share the OBSU frame, so the caption has to change with the object and
        // not only when a frame is created.
        auto* frame = qobject_cast<TFrameRP_OBSU*>(cache.DejAktFrame());
        ASSERT_NE(frame, nullptr) << p.trida;
        EXPECT_EQ(frame->findChild<TKLabel*>(QStringLiteral("LblVznik"))->text(), QString::fromUtf8(p.popisek));
    }
    const QString organizace = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    const QString ico = Hodnota("SELECT ICO_ORGAN FROM TORGAN WHERE ID_ORGAN = $1", {organizace.toLongLong()});
    // The object lives only to the end of this statement; the lines below read what the labels
    // already hold.
    cache.ZobrazObjekt(Objekt(organizace).get());
    const QList<TKLabel*> labely = cache.DejAktFrame()->findChildren<TKLabel*>();
    EXPECT_TRUE(std::any_of(labely.begin(), labely.end(), [&](TKLabel* l) { return l->text() == ico; })) << ico.toStdString();
}

TEST_F(FramRPTest, ADoubleClickOnTheNameOpensTheViewerOnlyWhenTheCacheAllowsIt)
{
    const auto kontakt = Objekt(Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'"));
    // Each pass gets a new cache and a cleared call list, so the second result owes nothing to the
    // first.
    for (const bool smi : {false, true}) {
        okno->VymazVolani();
        TFrameRPcache cache(true, 3);
        cache.SetRodic(&rodic);
        cache.SetSmiOtevritProhlizec(smi);
        cache.ZobrazObjekt(kontakt.get());
        rodic.show();
        QTest::mouseDClick(cache.DejAktFrame()->LblNazev(), Qt::LeftButton);
        EXPECT_EQ(okno->Volani(), smi ? QStringList{QStringLiteral("ProhlObjct ") + kontakt->Id()} : QStringList{});
    }
}

TEST_F(FramRPTest, TheLinkPanelNamesTheFarSideOnlyForARealLink)
{
    TFrameRPcache cache(true, 3);
    cache.SetRodic(&rodic);
    const QString sklad = IdObjektu("OBSLDKSK", "Hlavní sklad");
    cache.ZobrazObjekt(Objekt(sklad).get());
    TKVazba vazba(Session());
    // An id of 0 counts as no link, just as the null pointer further down does; both give the
    // general caption.
    vazba.SetId(QStringLiteral("0"));
    cache.NastavVazbu(&vazba);
    EXPECT_EQ(cache.DejAktFrame()->PnlTypPropojeni()->text(), QStringLiteral("Typ propojení"));
    cache.NastavVazbu(nullptr);
    EXPECT_EQ(cache.DejAktFrame()->PnlTypPropojeni()->text(), QStringLiteral("Typ propojení"));
}

// At the width a frame asks for, every caption is whole and each value
// keeps its least width; a host gives it that much (the module window's
// summary panel does).
TEST_F(FramRPTest, AtTheWidthItAsksForNoCaptionIsCut)
{
    TFrameRP_OB frame(&rodic);
    frame.resize(frame.SirkaSPopisky(), 500);
    rodic.show();
    frame.show();
    // Lets the layout settle before widths are read.
    QCoreApplication::processEvents();
    int popisku = 0;
    for (const char* text : {"Druh", "Číslo", "Dat. uskut.", "Vytvořeno", "Změněno", "Období", "Autor", "Zodpovídá"}) {
        for (const TKLabel* popisek : frame.findChildren<TKLabel*>())
            if (popisek->text() == QString::fromUtf8(text)) {
                ++popisku;
                EXPECT_GE(popisek->width(), popisek->sizeHint().width()) << text;
            }
    }
    // Without this count a missing or renamed caption would go unnoticed, because the loop checks
    // only the labels it finds.
    EXPECT_EQ(popisku, 8);
    // Narrower, the captions give way before the values.
    frame.resize(frame.SirkaSPopisky() - 20, 500);
    QCoreApplication::processEvents();
    int zkracenych = 0;
    for (const TKLabel* popisek : frame.findChildren<TKLabel*>())
        zkracenych += !popisek->text().isEmpty() && popisek->width() < popisek->sizeHint().width() ? 1 : 0;
    EXPECT_GT(zkracenych, 0);
}

} // namespace
