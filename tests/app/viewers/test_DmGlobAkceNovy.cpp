// The "Nový ..." commands of the global actions over the demonstration
// branch: which commands a class's submenu gets by the number of creatable
// classes below it, when the submenu is rebuilt, the recently created
// classes, and the viewer request each command hands the viewer opener.
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKActQue.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXItemAkce.h"

#include <QMenu>
#include <QThread>

namespace {

const QString KopieBezSeznamu = QStringLiteral("TGlobAkce.ActQueInsExecute: QueSez.IsEmpty, nelze nový kopií");

// What the viewer opener was asked for.
struct TZachycenaZadost {
    quint8 Rezim = 0;
    QString KodTridy;
    QString KodTridyObjektu;
    quint8 Priznak = 0;
    quint8 SablonaUrcena = 0;
    bool ToHotLine = false;
    TDataSource* DataSource = nullptr;
};

class DmGlobAkceNovyTest : public ProhlizeceTest {
protected:
    // Means may not be created as such: a class whose only creatable class
    // is its one subclass (assets). Accounting documents as such may: a big
    // subtree whose class has its own command.
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        Pg(QStringLiteral("UPDATE TSMTRI SET CAN_CREATE_SMTRI = false WHERE KOD_TRIDY_SMTRI = 'OBPR';"
                          "UPDATE TSMTRI SET CAN_CREATE_SMTRI = true WHERE KOD_TRIDY_SMTRI = 'OBDO'"));
    }
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        DejVlozeneTridy().Clear();
        TRegistryShellu::Current().CreateProhlizec = [this](QWidget*, TKZadostOprohlizec& zadost) -> IViewObjct* {
            TZachycenaZadost z;
            z.Rezim = zadost.GetRezim();
            z.KodTridy = zadost.KodTridy();
            z.KodTridyObjektu = zadost.Objekt() ? zadost.Objekt()->KodTridy() : QString();
            z.Priznak = zadost.Priznak();
            z.SablonaUrcena = zadost.SablonaUrcena();
            z.DataSource = zadost.DataSource();
            z.ToHotLine = zadost.MaParams() && zadost.DejParams()->FindParam(QStringLiteral("ToHotLine"));
            zadosti.push_back(z);
            return nullptr;
        };
        menu = std::make_unique<TKXSubmenuItem>(QStringLiteral("Nový"), nullptr);
        menu->Menu()->addAction(QStringLiteral("Před"));
        TGlobAkce::PridejOddelovaceInsAkci(menu->Menu());
        menu->Menu()->addAction(QStringLiteral("Za"));
    }
    TKDatovaTrida& Trida(const QString& kod) const
    {
        return *TDbZakl::Current().UserLumra().DatoveTridy()->DejTriduPodleKodu(kod);
    }
    // The area's items.
    QList<QAction*> Oblast() const
    {
        int prvni = -1;
        int druhy = -1;
        menu->NajdiOddelovace(TGlobAkce::TagOddelovaceInsAkci, prvni, druhy);
        return menu->Menu()->actions().mid(prvni + 1, druhy - prvni - 1);
    }
    static TKActQueInsert* Akce(QAction* polozka)
    {
        auto* item = qobject_cast<TKXItemAkce*>(polozka);
        return item ? dynamic_cast<TKActQueInsert*>(item->Akce()) : nullptr;
    }
    // The visible commands as "class mode" (1 new, 2 copy, 3 template, 4 import),
    // "*" after the mode when the command shows its class's image.
    QStringList Prikazy() const
    {
        QStringList prikazy;
        for (QAction* polozka : Oblast()) {
            if (!polozka->isVisible())
                continue;
            TKActQueInsert* akce = Akce(polozka);
            prikazy << (akce ? QStringLiteral("%1 %2%3")
                                   .arg(akce->Trida()->KodTridy())
                                   .arg(akce->InsertRezim())
                                   .arg(akce->ObrazekZTridy ? QStringLiteral("*") : QString())
                             : polozka->text());
        }
        return prikazy;
    }
    QString Vloz(const QString& kod, bool vynutit = false, quint8 priznaky = 0, TDataSource* zdroj = nullptr)
    {
        QString prvni;
        GlobAkce().VlozInsActDoMenu(menu.get(), kod, zdroj, vynutit, prvni, {}, priznaky);
        return prvni;
    }
    QAction* Polozka(const QString& kod, int rezim) const
    {
        for (QAction* polozka : Oblast())
            if (TKActQueInsert* akce = Akce(polozka); akce && akce->Trida()->KodTridy() == kod
                                                      && akce->InsertRezim() == rezim && polozka->isVisible())
                return polozka;
        ADD_FAILURE() << "no command " << kod.toStdString() << " " << rezim;
        return nullptr;
    }
    void Spust(const QString& kod, int rezim)
    {
        if (QAction* polozka = Polozka(kod, rezim))
            polozka->trigger();
    }
    // The creatable subclasses of the class (user's order), for the cases
    // that depend on the branch's class tree.
    QStringList VytvoritelnePodtridy(const QString& kod) const
    {
        QStringList kody;
        const TKDatoveTridy& tridy = *TDbZakl::Current().UserLumra().DatoveTridy();
        for (int i = 0; i < tridy.PocetTrid(); ++i) {
            const TKDatovaTrida& t = *tridy.Trida(i);
            if (t.KodTridy().startsWith(kod) && t.KodTridy() != kod && t.PravoIns() && t.GetCanCreate())
                kody << t.KodTridy();
        }
        return kody;
    }

    std::unique_ptr<TKXSubmenuItem> menu;
    std::vector<TZachycenaZadost> zadosti;
};

TEST_F(DmGlobAkceNovyTest, TheCommandsFollowTheNumberOfCreatableClasses)
{
    // A big subtree offers only the recently created subclasses: the list's
    // other classes, the class itself and codes of no class are passed over.
    ASSERT_GT(Trida(QStringLiteral("OBDO")).PocetVytvoritelnych(), 6);
    const QStringList doklady = VytvoritelnePodtridy(QStringLiteral("OBDO"));
    ASSERT_GE(doklady.size(), 6);
    DejVlozeneTridy().SetDelimitedText(QStringList{doklady.at(0), QStringLiteral("OBKOEM"), QStringLiteral("OBDO"),
                                                   QStringLiteral("OBDOXXXX"), doklady.at(1), doklady.at(2),
                                                   doklady.at(3), doklady.at(4), doklady.at(5)}
                                           .join(u','));
    // Activities as such cannot be created: only their subclasses are offered.
    ASSERT_FALSE(Trida(QStringLiteral("OBPC")).PravoIns() && Trida(QStringLiteral("OBPC")).GetCanCreate());
    const QStringList podtridy = VytvoritelnePodtridy(QStringLiteral("OBPC"));
    ASSERT_GE(podtridy.size(), 2);
    ASSERT_LE(podtridy.size(), 6);
    QStringList procesy;
    for (const QString& kod : podtridy)
        procesy << kod + QStringLiteral(" 1*");

    struct Case {
        const char* Kod;
        int Pocet;
        QStringList Prikazy;
        bool ZPoslednich;
    };
    const Case cases[] = {
        // One creatable class that can be imported: all four ways.
        {"OBKOEM", 1, {"OBKOEM 1", "OBKOEM 2", "OBKOEM 3", "OBKOEM 4"}, false},
        // No import definition: three.
        {"OBKOHV", 1, {"OBKOHV 1", "OBKOHV 2", "OBKOHV 3"}, false},
        // A class that cannot be created itself offers its only creatable
        // subclass in all its ways, with the subclass's image.
        {"OBPR", 1, {"OBPRMJ 1*", "OBPRMJ 2*", "OBPRMJ 3*"}, false},
        // Two to six: one insert command each.
        {"OBPC", int(procesy.size()), procesy, false},
        {"OBDO",
         Trida(QStringLiteral("OBDO")).PocetVytvoritelnych(),
         {"OBDO 1*", doklady.at(0) + " 1*", doklady.at(1) + " 1*", doklady.at(2) + " 1*", doklady.at(3) + " 1*",
          doklady.at(4) + " 1*"},
         true},
    };
    for (const Case& c : cases) {
        const QString kod = QString::fromLatin1(c.Kod);
        SCOPED_TRACE(c.Kod);
        EXPECT_EQ(Trida(kod).PocetVytvoritelnych(), c.Pocet);
        const QString prvni = Vloz(kod);
        EXPECT_EQ(Prikazy(), c.Prikazy);
        EXPECT_EQ(prvni, c.Prikazy.first().section(u' ', 0, 0));
        EXPECT_EQ(GlobAkce().DejPrvniInsTriduMenu(menu.get()), prvni);
        EXPECT_EQ(menu->Naplneno(), c.ZPoslednich);
        EXPECT_EQ(menu->KodTridyInsAkce(), kod);
        // The items around the area stay.
        EXPECT_EQ(menu->Menu()->actions().first()->text(), QStringLiteral("Před"));
        EXPECT_EQ(menu->Menu()->actions().last()->text(), QStringLiteral("Za"));
    }
    // The items are reused: the area never held more than the largest build.
    EXPECT_EQ(Oblast().size(), 6);
    // Captions come from the class.
    Vloz(QStringLiteral("OBKOEM"));
    EXPECT_EQ(Oblast().at(0)->text(), Trida(QStringLiteral("OBKOEM")).CaptionNovy());
    EXPECT_EQ(Oblast().at(1)->text(), Trida(QStringLiteral("OBKOEM")).CaptionKopii());
    EXPECT_EQ(Oblast().at(3)->text(), Trida(QStringLiteral("OBKOEM")).CaptionImportem());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(DmGlobAkceNovyTest, TheSubmenuIsRebuiltOnlyWhenItIsOutOfDate)
{
    Vloz(QStringLiteral("OBKOEM"));
    // A hidden command shows whether the next call rebuilt the area.
    Akce(Oblast().at(1))->SetVisible(false);
    Vloz(QStringLiteral("OBKOEM"));
    EXPECT_EQ(Prikazy().size(), 3) << "same class, same list: unchanged";
    Vloz(QStringLiteral("OBKOEM"), true);
    EXPECT_EQ(Prikazy().size(), 4) << "forced";

    Akce(Oblast().at(1))->SetVisible(false);
    QThread::msleep(2);
    DejVlozeneTridy().PosunNahoru(QStringLiteral("OBKOHV"));
    Vloz(QStringLiteral("OBKOEM"));
    EXPECT_EQ(Prikazy().size(), 4) << "a new object of another class was saved";

    GlobAkce().SkryjInsAkce(menu.get());
    EXPECT_TRUE(Prikazy().isEmpty());
    Vloz(QStringLiteral("OBKOEM"));
    EXPECT_EQ(Prikazy().size(), 4) << "hidden commands come back";
    Vloz(QStringLiteral("OBKOHV"));
    EXPECT_EQ(Prikazy(), (QStringList{"OBKOHV 1", "OBKOHV 2", "OBKOHV 3"})) << "another class";
}

TEST_F(DmGlobAkceNovyTest, ASubmenuWithoutTheSeparatorsOrWithoutCommands)
{
    QString prvni = QStringLiteral("x");
    EXPECT_THROW(GlobAkce().VlozInsActDoMenu(nullptr, QStringLiteral("OBKOEM"), nullptr, false, prvni), ExceptLumravia);
    EXPECT_THROW(GlobAkce().DejPrvniInsTriduMenu(nullptr), ExceptLumravia);

    // No commands yet: nothing to start with.
    EXPECT_EQ(GlobAkce().DejPrvniInsTriduMenu(menu.get()), QString());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není definován výchozí druh pro volbu \"Nový ...\"")});

    // Without the tagged separators nothing is placed, but the class is noted.
    TKXSubmenuItem holy(QStringLiteral("Nový"), nullptr);
    holy.Menu()->addAction(QStringLiteral("Jediná"));
    prvni.clear();
    GlobAkce().VlozInsActDoMenu(&holy, QStringLiteral("OBKOEM"), nullptr, false, prvni);
    EXPECT_EQ(holy.Menu()->actions().size(), 1);
    EXPECT_EQ(prvni, QString());
    EXPECT_EQ(holy.KodTridyInsAkce(), QStringLiteral("OBKOEM"));
}

TEST_F(DmGlobAkceNovyTest, EachCommandAsksTheViewerOpenerForItsNewObject)
{
    Vloz(QStringLiteral("OBKOEM"), false, 0x10);
    struct Case {
        int Rezim;
        quint8 RezimZadosti;
    };
    for (const Case c : {Case{1, 4}, Case{3, 6}, Case{4, 7}}) {
        SCOPED_TRACE(c.Rezim);
        zadosti.clear();
        Spust(QStringLiteral("OBKOEM"), c.Rezim);
        ASSERT_EQ(zadosti.size(), 1u);
        EXPECT_EQ(zadosti[0].Rezim, c.RezimZadosti);
        EXPECT_EQ(zadosti[0].KodTridy, QStringLiteral("OBKOEM"));
        EXPECT_EQ(zadosti[0].Priznak & 0x10, 0x10);
    }
    // A copy needs a list with a current row.
    zadosti.clear();
    Spust(QStringLiteral("OBKOEM"), 2);
    EXPECT_TRUE(zadosti.empty());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(KopieBezSeznamu)) << Zpravy().join(u'\n').toStdString();

    // The caller's own handler takes the place of the default one.
    QString spusteno;
    QString prvni;
    GlobAkce().VlozInsActDoMenu(
        menu.get(), QStringLiteral("OBKOHV"), nullptr, false, prvni,
        [&](TObject* sender) { spusteno = dynamic_cast<TKActQueInsert*>(sender)->Trida()->KodTridy(); });
    zadosti.clear();
    Spust(QStringLiteral("OBKOHV"), 1);
    EXPECT_EQ(spusteno, QStringLiteral("OBKOHV"));
    EXPECT_TRUE(zadosti.empty());

    // Only an insert action can be executed.
    TKActQueView jina;
    EXPECT_THROW(GlobAkce().ActQueInsExecute(&jina), EInvalidCast);
}

TEST_F(DmGlobAkceNovyTest, ACommandOverAListTakesTheRequestFromTheList)
{
    struct Case {
        const char* Kod;
        bool Prazdny;
    };
    for (const Case c : {Case{"OBSUOR", false}, Case{"OBKODO", true}}) {
        SCOPED_TRACE(c.Kod);
        TKWQuerySezDO seznam;
        seznam.SetConnection(&Session());
        seznam.SetKodTridy(QString::fromLatin1(c.Kod));
        seznam.Open();
        ASSERT_EQ(seznam.IsEmpty(), c.Prazdny);
        TDataSource zdroj;
        zdroj.SetDataSet(&seznam);
        Vloz(QString::fromLatin1(c.Kod), true, 0, &zdroj);
        zadosti.clear();
        VymazZpravy();
        QAction* kopie = Polozka(QString::fromLatin1(c.Kod), 2);
        ASSERT_TRUE(kopie);
        EXPECT_EQ(kopie->isEnabled(), !c.Prazdny);
        // Run also when disabled: a caller's own menu may not follow the list.
        GlobAkce().ActQueInsExecute(Akce(kopie));
        if (c.Prazdny) {
            EXPECT_TRUE(zadosti.empty());
            EXPECT_TRUE(Zpravy().join(u'\n').contains(KopieBezSeznamu)) << Zpravy().join(u'\n').toStdString();
        } else {
            ASSERT_EQ(zadosti.size(), 1u);
            EXPECT_EQ(zadosti[0].Rezim, 5);
            EXPECT_EQ(zadosti[0].KodTridy, QString::fromLatin1(c.Kod));
            EXPECT_EQ(zadosti[0].DataSource, &zdroj);
        }
        // The commands must not outlive the list they read.
        GlobAkce().SkryjInsAkce(menu.get());
        menu.reset();
        menu = std::make_unique<TKXSubmenuItem>(QStringLiteral("Nový"), nullptr);
        TGlobAkce::PridejOddelovaceInsAkci(menu->Menu());
    }
}

TEST_F(DmGlobAkceNovyTest, TheNewMailAndTheMailToTheSupportDesk)
{
    GlobAkce().KActQueNewMail()->trigger();
    GlobAkce().ActMailPodpora()->trigger();
    ASSERT_EQ(zadosti.size(), 2u);
    for (const TZachycenaZadost& z : zadosti) {
        EXPECT_EQ(z.Rezim, 4);
        EXPECT_EQ(z.KodTridyObjektu, QStringLiteral("OBKOEM"));
    }
    EXPECT_FALSE(zadosti[0].ToHotLine);
    EXPECT_TRUE(zadosti[1].ToHotLine);
    EXPECT_EQ(zadosti[1].SablonaUrcena, 1);
    EXPECT_EQ(GlobAkce().KActQueNewMail()->text(), QStringLiteral("Nová zásilka (e-mail)"));
    EXPECT_EQ(GlobAkce().ActMailPodpora()->text(), QStringLiteral("Poslat e-mail na pracoviště podpory"));
}

TEST_F(DmGlobAkceNovyTest, TheRecentClassesAreNewestFirstStampedAndKeptPerUser)
{
    TKStringListInsAct& vlozene = DejVlozeneTridy();
    for (const char* kod : {"OBKOEM", "OBKOHV", "OBDODDPR", "OBKOEM"})
        vlozene.PosunNahoru(QString::fromLatin1(kod));
    EXPECT_EQ(vlozene.DelimitedText(), QStringLiteral("OBKOEM,OBDODDPR,OBKOHV"));
    const QDateTime zmena = vlozene.CasZmeny;
    QThread::msleep(2);
    vlozene.PosunNahoru(QStringLiteral("OBKOEM"));
    EXPECT_EQ(vlozene.CasZmeny, zmena) << "already first: no change";

    GlobAkce().ZaznamenejZobrazeniOkna();
    GlobAkce().UlozNastaveni();
    EXPECT_TRUE(Hodnota("SELECT COMP_PROP_GLIFK FROM TGLIFK WHERE FORM_NAME_GLIFK = 'GlobAkce' AND ID_UZIVA_GLIFK = $1",
                        {TKBaseUser::DejIdUzivatele(&TDbZakl::Current().UserLumra()).toLongLong()})
                    .contains(QStringLiteral("INS_CLASS_LIST=OBKOEM,OBDODDPR,OBKOHV")));

    // The next run reads them back and stamps the list.
    vlozene.Clear();
    TGlobAkce dalsi(TDbZakl::Current());
    const QDateTime pred = QDateTime::currentDateTime();
    dalsi.ObnovVlozeneTridy();
    EXPECT_EQ(vlozene.DelimitedText(), QStringLiteral("OBKOEM,OBDODDPR,OBKOHV"));
    EXPECT_GE(vlozene.CasZmeny, pred);
}

} // namespace
