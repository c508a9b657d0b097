// The journal folder view over the demonstration branch: row captions and
// ends of openings, an opening of the shown user arriving by the server's
// event, a running entry's end moving with the timer, and another user's
// journal refused by the server.
#include "app/calendar/FmeFolderViewJournal.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/WaitUntil.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/trees/TKTreeVsechnyTridy.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

TEST(FmeFolderViewJournalPravidla, CaptionsAndEnds)
{
    const QString nazev40 = QStringLiteral("Dodávka materiálu pro stavbu v Kolíně 01");
    ASSERT_EQ(nazev40.size(), 40);
    const QString nazev30 = nazev40.left(30);
    struct TPripadTitulku {
        const char* Trida;
        QString Cislo;
        QString Nazev;
        QString Titulek;
    };
    const TPripadTitulku pripady[] = {
        {"OBDOFV", QStringLiteral("FV2027001"), nazev40, QStringLiteral("FV2027001, ") + nazev40.left(27) + "..."},
        {"OBDMSMOB", QStringLiteral("OB7"), nazev30, QStringLiteral("OB7, ") + nazev30},
        {"OBDOFV", QString(), nazev40, nazev40},
        {"OBSUOR", QStringLiteral("123"), nazev40 + nazev40, (nazev40 + nazev40).left(39) + "..."},
    };
    for (const TPripadTitulku& p : pripady)
        EXPECT_EQ(TFmFolderViewJournal::TitulekRadku(QLatin1String(p.Trida), p.Cislo, p.Nazev), p.Titulek)
            << p.Trida;

    const TDateTime ted = EncodeDateTime(2027, 1, 13, 15, 30, 0, 0);
    bool bezi = true;
    EXPECT_EQ(TFmFolderViewJournal::KonecZaznamu(ted - 0.25, ted - 0.1, ted, bezi), ted - 0.1);
    EXPECT_FALSE(bezi);
    EXPECT_EQ(TFmFolderViewJournal::KonecZaznamu(ted - 0.25, ted - 0.25, ted, bezi), ted);
    EXPECT_TRUE(bezi);
    EXPECT_DOUBLE_EQ(TFmFolderViewJournal::KonecZaznamu(ted - 1, ted - 1, ted, bezi), ted - 1 + 1.0 / 24);
    EXPECT_FALSE(bezi);
}

class TOknoDeniku : public TKForm {
public:
    TOknoDeniku()
    {
        auto* layout = new QVBoxLayout(this);
        Pohled = new TFmFolderViewJournal(this);
        layout->addWidget(Pohled);
        resize(900, 500);
    }
    TFmFolderViewJournal* Pohled;
};

class FmeFolderViewJournalTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TOBJES WHERE TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW' AND EXCODE_OBJES = 'OPEN'"));
        Firma = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%'");
    }
    void TearDown() override
    {
        okno.reset();
        ProhlizeceTest::TearDown();
    }
    void Ukaz(const QString& idUzivatele)
    {
        okno = std::make_unique<TOknoDeniku>();
        okno->show();
        TKDatObjekt uzivatel;
        ASSERT_TRUE(uzivatel.Stabilizuj(idUzivatele, QString(), false));
        okno->Pohled->ZobrazSlozku(&uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
    }
    qint64 Otevri()
    {
        return Session().DejSQLInt64(QStringLiteral("SET :Result = Objct_Log_Open_Since(:<Id, \"FmView\", NULL)"), 0,
                                     {SQLArgId(QStringLiteral("Id"), Firma)});
    }
    const TAxisData& Radky() const { return okno->Pohled->TimeAxis()->Data(); }
    // The event refreshes an active window at once; offscreen no window is
    // active, so the view waits to be shown again.
    bool Prisla()
    {
        if (okno->Pohled->CekaRefresh())
            okno->Pohled->ObnovPoNavratu();
        return !Radky().empty();
    }

    QString Firma;
    std::unique_ptr<TOknoDeniku> okno;
};

TEST_F(FmeFolderViewJournalTest, AnOpeningArrivesByTheEventAndRunsUntilNow)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Ukaz(TDbZakl::Current().UserLumra().IdUzivatele());
    EXPECT_EQ(okno->Pohled->PanelJakoFNP()->text(), QStringLiteral(" Deník"));
    ASSERT_TRUE(Radky().empty());
    TDateTime ted = Now();
    okno->Pohled->Ted = [&ted] { return ted; };
    // The event thread logs in and registers on its own: an opening before
    // that would go unheard.
    ASSERT_TRUE(test::WaitUntil([&] { return okno->Pohled->SlysiZmeny(); }));

    ASSERT_GT(Otevri(), 0);
    ASSERT_TRUE(test::WaitUntil([&] { return Prisla(); }));
    ASSERT_EQ(Radky().size(), 1u);
    EXPECT_EQ(QString::number(Radky()[0].ObjctID), Firma);
    ASSERT_EQ(Radky()[0].SubRecords.size(), 1u);
    EXPECT_TRUE(okno->Pohled->BeziDoTed());
    EXPECT_DOUBLE_EQ(Radky()[0].SubRecords[0].DateTo, ted);

    // The timer's rebuild moves the running end though the count stays (on
    // the opening's day: past midnight a running entry shows its first hour).
    ted += std::min(5.0 / 24 / 60, (DateOf(ted) + 1 - ted) / 2);
    okno->Pohled->TimeAxis()->ActualTimeTick();
    EXPECT_DOUBLE_EQ(Radky()[0].SubRecords[0].DateTo, ted);

    // A second opening of the object lies on its row.
    ASSERT_GT(Otevri(), 0);
    ASSERT_TRUE(test::WaitUntil([&] { return Prisla() && Radky()[0].SubRecords.size() == 2; }));
    EXPECT_EQ(Radky().size(), 1u);

    // A double click on the row opens the object's viewer.
    TFmFolderViewJournal& view = *okno->Pohled;
    QStringList otevrene;
    view.OnOtevriProhlizec = [&](TKZadostOprohlizec& zadost, bool) {
        otevrene << (zadost.Objekt() ? zadost.Objekt()->Id() : QString());
    };
    view.TimeAxisAxisClickEvent(Radky()[0], Qt::LeftButton, false);
    EXPECT_TRUE(otevrene.isEmpty());
    EXPECT_EQ(view.GetAktObj()->Id(), Firma);
    view.TimeAxisAxisClickEvent(Radky()[0], Qt::LeftButton, true);
    EXPECT_EQ(otevrene, QStringList{Firma});

    // A class narrows the rows to it and its subclasses, and names itself
    // in the title; "OB" shows all without a name.
    const std::tuple<const char*, size_t, bool> tridy[] = {{"OBDO", 0, true}, {"OBSU", 1, true}, {"OB", 1, false}};
    for (const auto& [kod, radku, pripona] : tridy) {
        SCOPED_TRACE(kod);
        view.StromTrid()->SelectKodTridy(QLatin1String(kod));
        view.ComboTridy()->CloseUp();
        EXPECT_EQ(Radky().size(), radku);
        EXPECT_EQ(view.PanelJakoFNP()->text().contains(QStringLiteral("Druh: ")), pripona);
    }

    // "Včera" in the week range goes to the Monday of yesterday's week.
    view.ActJournalRozsah(avt1Week);
    view.JdiNaDen(-1);
    EXPECT_EQ(view.TimeAxis()->StartDate(), WeekStart(DateOf(Session().DejCasServeru()) - 1));
    EXPECT_TRUE(view.Akce("ActJournalTyden")->isChecked());
    EXPECT_FALSE(view.Akce("ActJournalDen")->isChecked());

    // Closed with its window, the view runs nothing of the main loop while
    // the window is torn down; its event leaves the session after that.
    const size_t akciPredZavrenim = TDbZakl::Current().WDbLumravia().EventActions().size();
    bool smyckaBezela = false;
    QTimer::singleShot(0, [&] { smyckaBezela = true; });
    okno.reset();
    EXPECT_FALSE(smyckaBezela);
    EXPECT_TRUE(test::WaitUntil([&] {
        return TDbZakl::Current().WDbLumravia().EventActions().size() == akciPredZavrenim - 1;
    }));
}

// A plain user asking for the administrator's journal gets a title with
// the name and no rows: the server keeps another's journal to itself.
TEST_F(FmeFolderViewJournalTest, AnotherUsersJournalNeedsTheRight)
{
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    Pg(QStringLiteral("INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, "
                      "ID_UZIVA_OBJES, DAT_OBJES, DT_END_OBJES) VALUES (nextval('seq_id_objes'), %1, 'D', 'VIW', "
                      "'OPEN', %2, localtimestamp - interval '1 minute', localtimestamp)")
           .arg(Firma, spravce));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    Ukaz(spravce);
    EXPECT_TRUE(okno->Pohled->PanelJakoFNP()->text().startsWith(QStringLiteral(" Deník (")));
    EXPECT_TRUE(Radky().empty());

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Ukaz(spravce);
    EXPECT_EQ(Radky().size(), 1u);
}

} // namespace
