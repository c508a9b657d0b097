// The start node's dashboard over the demonstration branch: the day line,
// the birthday rules of the server and of the tree, the signpost and its
// relations made by another session, the InBox summary following a notice
// of another session, the user's mail counters, and the favourite folders
// keeping a gap-free order as they are added and moved.
#include "app/calendar/FmeFolderViewDnes.h"
#include "app/calendar/FramDnesPrehledy.h"
#include "app/calendar/KDnesComps.h"
#include "app/calendar/model/DotazyDnes.h"
#include "app/calendar/model/DotazyDnesFinance.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/WaitUntil.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/controls/KLabely.h"
#include "visual/trees/TKDragObject.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

TEST(FmeFolderViewDnesPravidla, TheDayLineShowsTheFirstNameAndTheHoliday)
{
    const std::pair<const char*, const char*> svatky[] = {
        {"Mečislav, Mečislava$Nový rok", "Mečislav, Nový rok"},
        {"Bedřich, Alban, Albín, Alva, Elvis", "Bedřich"},
        {"Štěpán", "Štěpán"},
        {"$Den vzniku samostatného českého státu", ", Den vzniku samostatného českého státu"},
        {"Jan$Svátek práce$Další", "Jan, Svátek práce$Další"},
    };
    for (const auto& [text, svatek] : svatky)
        EXPECT_EQ(SvatekDne(QString::fromUtf8(text)), QString::fromUtf8(svatek)) << text;

    const std::pair<TDateTime, const char*> radky[] = {
        {EncodeDate(2027, 1, 1), "\r\nDnes je pátek, 1.ledna 2027, svátek má Mečislav, Nový rok\r\n"},
        {EncodeDate(2027, 3, 1), "\r\nDnes je pondělí, 1.března 2027, svátek má Bedřich\r\n"},
    };
    for (const auto& [den, zacatek] : radky)
        EXPECT_EQ(RadekDne(den), QString::fromUtf8(zacatek));
}

TEST(FmeFolderViewDnesPravidla, BirthdayGroupsAgesAndInboxClasses)
{
    const std::pair<int, int> skupiny[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {9, 2}, {10, -1}, {-1, -1}};
    for (const auto& [dni, skupina] : skupiny)
        EXPECT_EQ(SkupinaNarozenin(dni), skupina) << dni;

    // The age reached on the anniversary, also across the turn of a year.
    EXPECT_EQ(VekNaVyroci(EncodeDate(2027, 1, 30), 0, EncodeDate(1977, 1, 30)), 50);
    EXPECT_EQ(VekNaVyroci(EncodeDate(2026, 12, 30), 3, EncodeDate(1987, 1, 2)), 40);
    EXPECT_EQ(VekNaVyroci(EncodeDate(2027, 2, 27), 1, EncodeDate(1992, 2, 29)), 35);

    const std::pair<const char*, bool> tridy[] = {{"OB", false},     {"OBDO", true},   {"OBKO", false},
                                                 {"OBKOEM", true},  {"OBDODD", false}, {"OBKOEMPR", false}};
    for (const auto& [kod, radek] : tridy)
        EXPECT_EQ(TridaVPrehleduInboxu(QLatin1String(kod)), radek) << kod;

    EXPECT_TRUE(SqlNarozenin(false, false).isEmpty());
    EXPECT_TRUE(SqlNarozenin(true, true).contains(
        QStringLiteral("(TRIDA_OBJCT .= \"OBSUOS\" OR TRIDA_OBJCT .= \"OBSUOR\") ORDER BY NAZEV_OBJCT")));
}

// Hears the relation events as a module window does, active or not as the
// test says.
class TOknoDnes : public TKForm, public IKSqlEventForm {
public:
    TOknoDnes()
    {
        auto* layout = new QVBoxLayout(this);
        Pohled = new TFmFolderViewDnes(this);
        layout->addWidget(Pohled);
        resize(1000, 600);
    }
    void CMSqlEvent(TSQLQuovaEvent* udalost) override
    {
        Pohled->ZpracujUdalost(udalost, Aktivni, true);
    }
    TFmFolderViewDnes* Pohled;
    bool Aktivni = false;
};

class FmeFolderViewDnesTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'");
        Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_ROLES_VAZBY IN (171, 226, 227) AND ID_B_VAZBY = %1").arg(Uzivatel));
    }
    void TearDown() override
    {
        okno.reset();
        Pg(QStringLiteral("SELECT _lumra_sys.set_session_variable('xcurrlumradate', NULL)"));
        ProhlizeceTest::TearDown();
    }
    void Ukaz()
    {
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
        okno = std::make_unique<TOknoDnes>();
        okno->show();
        TKDatObjekt uzivatel;
        ASSERT_TRUE(uzivatel.Stabilizuj(Uzivatel, QString(), false));
        okno->Pohled->ZobrazSlozku(&uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
    }
    QStringList Rozcestnik() const
    {
        QStringList polozky;
        for (int i = 0; i < okno->Pohled->Rozcestnik()->count(); ++i)
            polozky << okno->Pohled->Rozcestnik()->item(i)->text();
        return polozky;
    }
    QStringList Skupina(int index) const
    {
        QStringList uzly;
        QTreeWidgetItem* skupina = okno->Pohled->Narozeniny()->Skupina(index);
        for (int i = 0; i < skupina->childCount(); ++i)
            uzly << skupina->child(i)->text(0);
        return uzly;
    }
    // A person born the given years ago with the anniversary in dni days.
    QString Osoba(const QString& jmeno, int let, int dni)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOS"), jmeno);
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = (current_date + %1 - interval '%2 years')::date, "
                          "DAT_ZANIK_OBJCT = NULL WHERE ID_OBJCT = %3")
               .arg(dni)
               .arg(let)
               .arg(id));
        return id;
    }
    QStringList Inbox() const
    {
        QStringList radky;
        QTreeWidget* seznam = okno->Pohled->Inbox();
        for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = seznam->topLevelItem(i);
            radky << r->text(0) + QLatin1Char('|') + r->text(1) + QLatin1Char('|') + r->text(2);
        }
        return radky;
    }

    QString Uzivatel;
    std::unique_ptr<TOknoDnes> okno;
};

// The server counts the days to the next anniversary from the system's
// date, across a month's and a year's end, a 29 February falling on the
// 28th in other years.
TEST_F(FmeFolderViewDnesTest, DaysToTheNextBirthday)
{
    struct TPripad {
        const char* Dnes;
        const char* Narozen;
        int Dni;
    };
    const TPripad pripady[] = {
        {"2027-01-30", "1990-01-30", 0},   {"2027-01-30", "1990-01-31", 1},   {"2027-01-30", "1990-02-01", 2},
        {"2027-01-30", "1990-02-02", 3},   {"2027-01-30", "1990-02-08", 9},   {"2027-01-30", "1990-02-09", 10},
        {"2027-01-30", "1990-01-29", 364}, {"2026-12-30", "1980-01-01", 2},   {"2026-12-31", "1980-12-31", 0},
        {"2027-02-27", "1992-02-29", 1},   {"2028-02-28", "1992-02-29", 1},   {"2028-02-29", "1992-02-29", 0},
    };
    for (const TPripad& p : pripady) {
        Pg(QStringLiteral("SELECT _lumra_sys.set_session_variable('xcurrlumradate', '%1')").arg(QLatin1String(p.Dnes)));
        EXPECT_EQ(Hodnota("SELECT Pocet_dni_do_narozenin($1::date)", {QString::fromLatin1(p.Narozen)}),
                  QString::number(p.Dni))
            << p.Dnes << " " << p.Narozen;
    }
    EXPECT_EQ(Hodnota("SELECT coalesce(Pocet_dni_do_narozenin(NULL)::text, 'null')"), QStringLiteral("null"));
}

TEST_F(FmeFolderViewDnesTest, TheSignpostBirthdaysAndTheDayLine)
{
    const QString modul = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSMMO'");
    const QString slozka = NovyObjekt(QStringLiteral("OBSL"), QStringLiteral("Složka rozcestníku"));
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma rozcestníku"));
    const QString vazbaFirmy = Vazba(226, firma, Uzivatel);
    Pg(QStringLiteral("UPDATE TVAZBY SET POZNAMKA_VAZBY = 'Volat v pondělí' WHERE ID_VAZBY = %1").arg(vazbaFirmy));
    Vazba(226, slozka, Uzivatel);
    Vazba(226, modul, Uzivatel);
    const QString nazevModulu = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {modul.toLongLong()});
    Osoba(QStringLiteral("Narozeniny Dnes"), 40, 0);
    Osoba(QStringLiteral("Narozeniny Pozítří"), 30, 2);
    Osoba(QStringLiteral("Narozeniny Za tři"), 25, 3);
    Osoba(QStringLiteral("Narozeniny Za deset"), 20, 10);

    Ukaz();
    EXPECT_TRUE(okno->Pohled->RadekDne()->text().startsWith(QStringLiteral("\r\nDnes je ")));
    EXPECT_TRUE(okno->Pohled->RadekDne()->text().contains(QStringLiteral(", svátek má ")));

    // Modules, then folders, then the rest; nothing chosen, no note.
    EXPECT_EQ(Rozcestnik(), (QStringList{QStringLiteral("Modul ") + nazevModulu, QStringLiteral("Složka rozcestníku"),
                                         QStringLiteral("Firma rozcestníku")}));
    EXPECT_TRUE(okno->Pohled->GetAktObj()->Id().isEmpty());
    okno->Pohled->Rozcestnik()->item(2)->setSelected(true);
    EXPECT_EQ(okno->Pohled->GetAktObj()->Id(), firma);
    EXPECT_EQ(okno->Pohled->GetVazba()->Id(), vazbaFirmy);
    EXPECT_EQ(okno->Pohled->Poznamka()->toPlainText(), QStringLiteral("Volat v pondělí"));

    // Taking the firm out asks first; a No keeps it.
    QStringList otazky;
    bool souhlas = false;
    okno->Pohled->OnDotaz = [&](const QString& otazka) {
        otazky << otazka;
        return souhlas;
    };
    okno->Pohled->VyradZRozcestniku();
    EXPECT_EQ(Rozcestnik().size(), 3);
    ASSERT_EQ(otazky.size(), 1);
    EXPECT_TRUE(otazky[0].endsWith(QStringLiteral(" \"Firma rozcestníku\" z rozcestníku?"))) << otazky[0].toStdString();
    souhlas = true;
    okno->Pohled->VyradZRozcestniku();
    EXPECT_EQ(Rozcestnik().size(), 2);
    EXPECT_TRUE(okno->Pohled->Poznamka()->toPlainText().isEmpty());
    okno->Pohled->ZaradDoRozcestniku(firma);
    EXPECT_EQ(Rozcestnik().last(), QStringLiteral("Firma rozcestníku"));

    // The same owner shown again loads nothing; a refresh does.
    Vazba(226, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma pozdější")), Uzivatel);
    TKDatObjekt tyz;
    ASSERT_TRUE(tyz.Stabilizuj(Uzivatel, QString(), false));
    okno->Pohled->ZobrazSlozku(&tyz, 0, nullptr, QStringLiteral("OB"), 0);
    EXPECT_EQ(Rozcestnik().size(), 3);
    okno->Pohled->RefreshData();
    EXPECT_EQ(Rozcestnik().size(), 4);

    // Objects dropped from a list are linked in; one without an ID is passed over.
    TKDragObject tazeni;
    TKDatObjekt osoba;
    ASSERT_TRUE(osoba.Stabilizuj(Osoba(QStringLiteral("Přetažená osoba"), 33, 100), QString(), false));
    tazeni.Objekty().PridejObjekt(osoba, false);
    tazeni.Objekty().PridejObjekt(TKDatObjekt(), false);
    okno->Pohled->UpustDoRozcestniku(tazeni);
    EXPECT_TRUE(Rozcestnik().contains(QStringLiteral("Přetažená osoba")));
    EXPECT_EQ(Rozcestnik().size(), 5);

    // Birthdays by their groups with the age reached; ten days away is out.
    EXPECT_TRUE(Skupina(0).contains(QStringLiteral("Narozeniny Dnes (40)")));
    EXPECT_TRUE(Skupina(1).contains(QStringLiteral("Narozeniny Pozítří (30)")));
    EXPECT_TRUE(Skupina(2).contains(QStringLiteral("Narozeniny Za tři (25)")));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Skupina(i).contains(QStringLiteral("Narozeniny Za deset (20)")));
    EXPECT_TRUE(okno->Pohled->Narozeniny()->Skupina(1)->isExpanded());
    EXPECT_FALSE(okno->Pohled->Narozeniny()->Skupina(2)->isExpanded());
    // Neither kind: the groups stay, empty.
    okno->Pohled->ChBoxOsoby()->setChecked(false);
    EXPECT_EQ(okno->Pohled->Narozeniny()->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Skupina(i).isEmpty());
    EXPECT_TRUE(okno->Pohled->Narozeniny()->Skupina(1)->isExpanded());
    okno->Pohled->ChBoxOsoby()->setChecked(true);
    EXPECT_TRUE(Skupina(1).contains(QStringLiteral("Narozeniny Pozítří (30)")));
}

// A signpost relation another session makes for the user reaches the
// dashboard by the server's event: in a window not active it waits for the
// window's next activation, in the active one it shows at once. Another
// owner's signpost and the user's favourites do not count.
TEST_F(FmeFolderViewDnesTest, AnotherSessionsSignpostRelations)
{
    Ukaz();
    EXPECT_TRUE(Rozcestnik().isEmpty());
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma z jiného klienta"));
    Vazba(226, objekt, spravce);
    Vazba(227, objekt, Uzivatel);
    Vazba(226, objekt, Uzivatel);
    ASSERT_TRUE(test::WaitUntil([&] { return okno->Pohled->CekaRefresh(); }));
    EXPECT_TRUE(Rozcestnik().isEmpty());
    okno->Pohled->ObnovPoNavratu();
    EXPECT_EQ(Rozcestnik(), QStringList{QStringLiteral("Firma z jiného klienta")});
    EXPECT_FALSE(okno->Pohled->CekaRefresh());

    okno->Aktivni = true;
    const QString druhy = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Druhá firma z jiného klienta"));
    Vazba(226, druhy, Uzivatel);
    ASSERT_TRUE(test::WaitUntil([&] { return Rozcestnik().size() == 2; }));
    EXPECT_FALSE(okno->Pohled->CekaRefresh());
}

// The summary has its total always; a notice another session sends adds
// its class with the unread count, opening it lowers that count.
TEST_F(FmeFolderViewDnesTest, ANoticeOfAnotherSessionUpdatesTheInboxSummary)
{
    Ukaz();
    EXPECT_EQ(Inbox(), QStringList{QStringLiteral("CELKEM|0|0")});
    const QString objekt = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Avizovaná zpráva"));
    const QString avizo = Vazba(171, objekt, Uzivatel);
    Pg(QStringLiteral("INSERT INTO TVAAVI (ID_VAAVI, OTEVRENO_VAAVI) VALUES (%1, false)").arg(avizo));
    ASSERT_TRUE(test::WaitUntil([&] { return Inbox().size() == 2; }));
    EXPECT_EQ(Inbox()[0], QStringLiteral("CELKEM|1|1"));
    EXPECT_TRUE(Inbox()[1].endsWith(QStringLiteral("|1|1"))) << Inbox()[1].toStdString();
    Pg(QStringLiteral("UPDATE TVAAVI SET OTEVRENO_VAAVI = true WHERE ID_VAAVI = %1").arg(avizo));
    okno->Pohled->Inbox()->Napln();
    EXPECT_EQ(Inbox()[0], QStringLiteral("CELKEM|1|0"));
}

// A user without mail sees zeros and a plain largest mail; the counters of
// another user are his own or a mail administrator's business.
TEST_F(FmeFolderViewDnesTest, TheUsersMailCounters)
{
    Pg(QStringLiteral("UPDATE TUZIVA SET EML_POCET_UZIVA = NULL WHERE ID_UZIVA = %1").arg(Uzivatel));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL WHERE TRIDA_OBJCT LIKE 'OBKOEM%' AND ID_OWNUSR_OBJCT = %1")
           .arg(Uzivatel));
    Ukaz();
    EXPECT_EQ(okno->Pohled->HodnotaMailu(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(okno->Pohled->HodnotaMailu(2)->text(), QStringLiteral("0 kB"));
    EXPECT_EQ(okno->Pohled->HodnotaMailu(3)->text(), QStringLiteral("0,00 %"));
    EXPECT_EQ(Hodnota("SELECT EML_POCET_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {Uzivatel.toLongLong()}),
              QStringLiteral("0"));

    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Oda_OBSU_EML_Pocty_Refresh(%1)").arg(spravce)));
    // Everyone's counters and the firm's totals are the mail administrators'.
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Oda_OBSU_EML_Pocty_Refresh(NULL)")));
    EXPECT_ANY_THROW(Session().ProvedSQL(SqlPrepoctiObjemZasilek()));
    // A mailbox's volume: of a list he is a member of, not of one he may
    // not read.
    const QString cizi = NovyObjekt(QStringLiteral("OBSUDL"), QStringLiteral("Cizí seznam"));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = '' "
                      "WHERE ID_OBJCT = %2")
           .arg(spravce, cizi));
    const QString objemSchranky = QStringLiteral("CALL Dej_objem_zasilek(%1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    EXPECT_ANY_THROW(Session().ProvedSQL(objemSchranky.arg(cizi)));
    EXPECT_NO_THROW(Session().ProvedSQL(
        objemSchranky.arg(IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta")))));

    // Twenty mails of 1 to 20 kB, one deleted (it counts no more): the
    // largest twentieth is the largest mail.
    QString nejvetsi;
    for (int i = 1; i <= 21; ++i) {
        const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Zásilka %1").arg(i));
        Pg(QStringLiteral("INSERT INTO TEMAIL (ID_EMAIL) VALUES (%1) ON CONFLICT DO NOTHING").arg(mail));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, SIZE_OBJCT = %2, DELETED_OBJCT = %3 WHERE ID_OBJCT = %4")
               .arg(Uzivatel)
               .arg(i * 1024)
               .arg(i == 21 ? QStringLiteral("true") : QStringLiteral("false"), mail));
        if (i == 20)
            nejvetsi = mail;
    }
    okno->Pohled->NactiMailSystem(true);
    EXPECT_EQ(okno->Pohled->HodnotaMailu(0)->text(), QStringLiteral("20"));
    EXPECT_EQ(okno->Pohled->HodnotaMailu(1)->text(), QStringLiteral("210 kB"));
    EXPECT_EQ(okno->Pohled->HodnotaMailu(2)->text(), QStringLiteral("20 kB"));
    EXPECT_EQ(okno->Pohled->HodnotaMailu(3)->text(), QStringLiteral("9,52 %"));
    EXPECT_EQ(Hodnota("SELECT EML_ID_OBJEM_MAX_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {Uzivatel.toLongLong()}), nejvetsi);
    const double podil = Hodnota("SELECT EML_PROC_Z_FIRMY_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1",
                                 {Uzivatel.toLongLong()}).toDouble();
    EXPECT_GT(podil, 0.0);
    EXPECT_LE(podil, 100.0);

    // The largest mail gone: a click says so and counts again.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(nejvetsi));
    VymazZpravy();
    auto* odkaz = static_cast<TKLabel*>(okno->Pohled->HodnotaMailu(2));
    odkaz->OnClick(odkaz);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Data nebyla platná, byla občerstvena."))) << Zpravy().join('|').toStdString();
    EXPECT_EQ(okno->Pohled->HodnotaMailu(0)->text(), QStringLiteral("19"));
}

// Folders added go last; moves pass one neighbour; the server numbers the
// order 2, 4, 6... by value, not as text (the tenth place sorted first as
// text); tabs that stay keep their list.
TEST_F(FmeFolderViewDnesTest, FavouriteFoldersKeepAGapFreeOrder)
{
    QStringList slozky;
    for (int i = 1; i <= 6; ++i)
        slozky << NovyObjekt(QStringLiteral("OBSL"), QStringLiteral("Oblíbená %1").arg(i));
    Ukaz();
    QTabWidget* stranky = okno->Pohled->Zalozky();
    stranky->setCurrentWidget(stranky->findChild<QWidget*>(QStringLiteral("TabShOblibeneSlozky")));
    TFrameDnesPrehledy* ramec = okno->Pohled->OblibeneSlozky();
    ASSERT_TRUE(ramec);
    EXPECT_TRUE(ramec->TextPrazdno()->isVisibleTo(ramec));
    EXPECT_TRUE(ramec->Akce("ActSlozkaPridat")->isEnabled());
    EXPECT_FALSE(ramec->Akce("ActSlozkaOdstranit")->isEnabled());
    EXPECT_FALSE(ramec->Akce("KXItemSlozkuVlevo")->isEnabled());

    for (const QString& id : slozky)
        ramec->PridejSlozku(id);
    auto tituly = [&] {
        QStringList t;
        for (int i = 0; i < ramec->Zalozky()->count(); ++i)
            t << ramec->Zalozky()->tabText(i).right(1);
        return t;
    };
    auto poradi = [&] {
        return Hodnota("SELECT string_agg(o.NAZEV_OBJCT || '=' || v.ODEZVA_VAZBY, ',' ORDER BY "
                       "v.ODEZVA_VAZBY::int, o.NAZEV_OBJCT) FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY WHERE "
                       "v.ID_ROLES_VAZBY = 227 AND v.ID_B_VAZBY = $1",
                       {Uzivatel.toLongLong()})
            .remove(QStringLiteral("Oblíbená "));
    };
    EXPECT_EQ(tituly(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ramec->DejAktSlozku(), slozky[5]);
    EXPECT_EQ(poradi(), QStringLiteral("1=2,2=4,3=6,4=8,5=10,6=12"));
    TFmManyViewObjct* seznamSeste = ramec->SeznamZalozky(5);
    ASSERT_TRUE(seznamSeste);

    struct TKrok {
        int Index;
        int Smer;
        QStringList Tituly;
        const char* Poradi;
    };
    const TKrok kroky[] = {
        {5, -1, {"1", "2", "3", "4", "6", "5"}, "1=2,2=4,3=6,4=8,6=10,5=12"},
        {0, -1, {"1", "2", "3", "4", "6", "5"}, "1=2,2=4,3=6,4=8,6=10,5=12"},
        {4, 1, {"1", "2", "3", "4", "5", "6"}, "1=2,2=4,3=6,4=8,5=10,6=12"},
        {0, 1, {"2", "1", "3", "4", "5", "6"}, "2=2,1=4,3=6,4=8,5=10,6=12"},
    };
    for (const TKrok& k : kroky) {
        SCOPED_TRACE(k.Poradi);
        ramec->Zalozky()->setCurrentIndex(k.Index);
        const QString presunuta = ramec->DejAktSlozku();
        ramec->PosunSlozku(k.Smer);
        EXPECT_EQ(tituly(), k.Tituly);
        EXPECT_EQ(poradi(), QLatin1String(k.Poradi));
        EXPECT_EQ(ramec->DejAktSlozku(), presunuta);
    }
    // The moved tabs kept their lists.
    EXPECT_EQ(ramec->SeznamZalozky(5), seznamSeste);

    // Equal values go by name; reading leaves them as they are.
    Pg(QStringLiteral("UPDATE TVAZBY SET ODEZVA_VAZBY = '4' WHERE ID_ROLES_VAZBY = 227 AND ID_B_VAZBY = %1").arg(Uzivatel));
    ramec->Obnov();
    EXPECT_EQ(poradi(), QStringLiteral("1=4,2=4,3=4,4=4,5=4,6=4"));
    // The next move numbers them by name around the moved one.
    ramec->VyberSlozku(slozky[0]);
    ramec->PosunSlozku(1);
    EXPECT_EQ(poradi(), QStringLiteral("2=2,1=4,3=6,4=8,5=10,6=12"));

    // Removing asks; the tab goes and the frame shows its neighbour.
    ramec->OnDotaz = [](const QString&) { return true; };
    ramec->Zalozky()->setCurrentIndex(0);
    ramec->OdstranSlozku();
    EXPECT_EQ(ramec->Zalozky()->count(), 5);
    EXPECT_FALSE(ramec->DejAktSlozku().isEmpty());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 227 AND ID_B_VAZBY = $1",
                      {Uzivatel.toLongLong()}),
              QStringLiteral("5"));
}

} // namespace
