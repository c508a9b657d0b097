// A contact's accounts: the journal totals of its documents in the period
// range (an account on both sides listed once, another contact's and a
// later period's entries left out), the chosen account's entries, and the
// margins of the result accounts only, 0 % without revenue.
#include "app/accounting/FramKontaktUcty.h"
#include "app/accounting/model/KUctyKontaktu.h"
#include "app/accounting/support/PlatebniKalendarFixture.h"

#include "app/shell/frame/SluzbyObjektu.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/AppContext.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QSplitter>

namespace {

struct TPripadMarze {
    const char* Popis;
    const char* TypRV;
    const char* Druh;
    bool Vynosy;
    int Md, Dal;
    // The totals as products' revenue, products' costs, goods' revenue,
    // goods' costs, services, other revenue, other costs.
    int Cekane[7];
};

TEST(KMarzeKontaktu, EachKindAddsToItsLineAndOnlyResultAccountsCount)
{
    const TPripadMarze pripady[] = {
        {"tržby výrobků", "V", "TRV", true, 10, 110, {100, 0, 0, 0, 0, 0, 0}},
        {"tržby zboží", "V", "TRZ", true, 0, 50, {0, 0, 50, 0, 0, 0, 0}},
        {"služby", "V", "TRS", true, 5, 25, {0, 0, 0, 0, 20, 0, 0}},
        {"náklady výrobků", "V", "NAV", false, 70, 10, {0, 60, 0, 0, 0, 0, 0}},
        {"náklady zboží", "V", "NAZ", false, 30, 0, {0, 0, 0, 30, 0, 0, 0}},
        {"jiný výnos", "V", "", true, 1, 9, {0, 0, 0, 0, 0, 8, 0}},
        {"jiný náklad", "V", "XYZ", false, 9, 1, {0, 0, 0, 0, 0, 0, 8}},
        {"rozvahový účet s druhem tržeb", "R", "TRZ", false, 0, 500, {0, 0, 0, 0, 0, 0, 0}},
        {"bez syntetického účtu", "", "", false, 40, 0, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const TPripadMarze& p : pripady) {
        TKMarzeKontaktu m;
        m.Pricti(QLatin1String(p.TypRV), QLatin1String(p.Druh), p.Vynosy, Currency(p.Md), Currency(p.Dal));
        const Currency dostal[] = {m.TrzbyVyrobky(), m.NakladyVyrobky(), m.TrzbyZbozi(), m.NakladyZbozi(),
                                   m.TrzbySluzby(), m.JineTrzby(), m.JineNaklady()};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(dostal[i], Currency(p.Cekane[i])) << p.Popis << " #" << i;
    }

    // Products' costs without their revenue: a loss, and 0 %.
    TKMarzeKontaktu bezTrzeb;
    bezTrzeb.Pricti(QStringLiteral("V"), QStringLiteral("NAV"), false, Currency(300), Currency());
    EXPECT_EQ(bezTrzeb.MarzeVyrobky(), Currency(-300));
    EXPECT_EQ(bezTrzeb.MarzeVyrobkyProc(), 0.0);
    EXPECT_EQ(bezTrzeb.HrubaMarzeProc(), 0.0);
    // The total percentage is over both revenues together.
    bezTrzeb.Pricti(QStringLiteral("V"), QStringLiteral("TRZ"), true, Currency(), Currency(1000));
    bezTrzeb.Pricti(QStringLiteral("V"), QStringLiteral("NAZ"), false, Currency(500), Currency());
    EXPECT_DOUBLE_EQ(bezTrzeb.MarzeZboziProc(), 50.0);
    EXPECT_EQ(bezTrzeb.HrubaMarze(), Currency(200));
    EXPECT_DOUBLE_EQ(bezTrzeb.HrubaMarzeProc(), 20.0);
}

class FramKontaktUctyTest : public PlatebniKalendarTest {
protected:
    // A document of the contact with its number, for the journal to name.
    QString Doklad(const QString& kontakt)
    {
        const QString id = NovyDoklad(kontakt);
        const QString cislo = test::UniqueName("uk");
        Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = '%2' WHERE ID_OBJCT = %1").arg(id, cislo));
        return cislo;
    }
    static void Zaznam(const QString& cislo, const char* md, const char* dal, int castka, int ducob)
    {
        Pg(QStringLiteral("INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, "
                          "UCET_MD_UDENI, UCET_DAL_UDENI, IDI_DUCOB_UDENI) VALUES ('%1', '%1', %2, "
                          "make_date(%3 / 100, %3 % 100, 10), '%4', '%5', %3)")
               .arg(cislo)
               .arg(castka)
               .arg(ducob)
               .arg(QLatin1String(md), QLatin1String(dal)));
    }
    static QString Radky(TKWQuery& q)
    {
        QStringList radky;
        q.ScanRecords([&](const TBookmark&) {
            radky << QStringLiteral("%1 %2/%3").arg(q.FieldByName(QStringLiteral("UCET_UROZA"))->AsString(),
                                                    q.FieldByName(QStringLiteral("CASTKA_MD_UDENI"))->AsString(),
                                                    q.FieldByName(QStringLiteral("CASTKA_DAL_UDENI"))->AsString());
            return false;
        });
        return radky.join(QStringLiteral(", "));
    }
};

TEST_F(FramKontaktUctyTest, TotalsEntriesAndMarginsOfTheRange)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), test::UniqueName("uk"));
    const QString prodej = Doklad(kontakt);
    const QString nakup = Doklad(kontakt);
    Zaznam(prodej, "311-001", "604-001", 1000, 202601);
    Zaznam(prodej, "311-001", "343-001", 210, 202601);
    Zaznam(nakup, "504-001", "311-001", 600, 202602);
    Zaznam(nakup, "518-001", "311-001", 50, 202602);
    Zaznam(nakup, "311-001", "602-001", 300, 202602);
    Zaznam(prodej, "311-001", "604-001", 5000, 202603);
    Zaznam(Doklad(QString()), "311-001", "604-001", 777, 202601);
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    TKDatObjekt objekt;
    objekt.SetId(kontakt);
    objekt.SetNazev(QStringLiteral("Odběratel"));
    TFrameKontaktUcty ramec;
    ramec.SetDucobOd(202601);
    ramec.SetDucobDo(202602);
    ramec.SetAktObj(&objekt);
    ASSERT_TRUE(ramec.QueUcty().Active()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Radky(ramec.QueUcty()), QStringLiteral("311-001 1510/650, 343-001 0/210, 504-001 600/0, 518-001 50/0, "
                                                     "602-001 0/300, 604-001 0/1000"));
    EXPECT_EQ(ramec.QueUcty().FieldByName(QStringLiteral("NAZEV_UCTU"))->AsString().isEmpty(), false);

    // The first account's entries: every one with it on either side.
    EXPECT_EQ(ramec.NadpisDetailu(), QStringLiteral("Detailní výpis pro účet 311-001"));
    EXPECT_EQ(ramec.QueDetail().RecordCount(), 5);
    ASSERT_TRUE(ramec.QueUcty().Locate(QStringLiteral("UCET_UROZA"), QStringLiteral("604-001"), {}));
    ASSERT_EQ(ramec.QueDetail().RecordCount(), 1);
    EXPECT_EQ(ramec.QueDetail().FieldByName(QStringLiteral("CASTKA_DAL_UDENI"))->AsCurrency(), Currency(1000));
    EXPECT_EQ(ramec.QueDetail().FieldByName(QStringLiteral("CASTKA_MD_UDENI"))->AsCurrency(), Currency());
    EXPECT_FALSE(ramec.QueDetail().FieldByName(QStringLiteral("ID_DOKLA"))->AsString().isEmpty());
    // The printed lists' titles.
    EXPECT_EQ(ramec.QueUcty().TiskSestNadpis(), QStringLiteral("Výpis účtů kontaktu Odběratel"));
    EXPECT_EQ(ramec.QueUcty().TiskSestFiltPopis(),
              QStringLiteral("Dílčí účetní období od ") + Hodnota("SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = 202601")
                  + QStringLiteral(" do ") + Hodnota("SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = 202602"));
    EXPECT_EQ(ramec.QueDetail().TiskSestNadpis(), QStringLiteral("Detailní výpis účtu 604-001 kontaktu Odběratel"));

    // Goods 1000 against 600, services 300, other costs 50; no products.
    EXPECT_EQ(ramec.Marze().MarzeZbozi(), Currency(400));
    EXPECT_EQ(ramec.Marze().CistaMarze(), Currency(650));
    EXPECT_EQ(ramec.TextMarze(QStringLiteral("Marže - zboží %")), QStringLiteral("40,00"));
    EXPECT_EQ(ramec.TextMarze(QStringLiteral("Marže - výrobky %")), QStringLiteral("0,00"));
    EXPECT_EQ(ramec.TextMarze(QStringLiteral("Čistá marže")), QStringLiteral("650,00"));

    // A double click on an account opens its detail over the range.
    QString detail;
    TOknaSluzeb::Current().DetailUctu = [&](QWidget*, const QString& ucet, int obdobi, int od, int po) {
        detail = QStringLiteral("%1 %2 %3-%4").arg(ucet).arg(obdobi).arg(od).arg(po);
    };
    TAppContext::Current().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    ramec.GridUcty()->ActionDblClick()->Execute();
    TAppContext::Current().Remove<TSluzbyObjektu>();
    TOknaSluzeb::Current() = {};
    EXPECT_EQ(detail, QStringLiteral("604-001 2026 202601-202602"));

    // A longer range reopens with the later entry.
    ramec.SetDucobDo(202603);
    EXPECT_TRUE(Radky(ramec.QueUcty()).endsWith(QStringLiteral("604-001 0/6000")));
    EXPECT_EQ(ramec.Marze().TrzbyZbozi(), Currency(6000));

    // Without a contact nothing is open and the margins are back to 0.
    ramec.SetAktObj(nullptr);
    EXPECT_FALSE(ramec.QueUcty().Active());
    EXPECT_FALSE(ramec.QueDetail().Active());
    EXPECT_EQ(ramec.NadpisDetailu(), QStringLiteral("Detailní výpis pro účet <není účet>"));
    EXPECT_EQ(ramec.TextMarze(QStringLiteral("Tržby - zboží")), QStringLiteral("0,00"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();

    // The layout's sizes go to the settings and back.
    TKIniFile ini;
    ramec.UlozFormProperty(&ini);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TFrameKontaktUcty"), QStringLiteral("PnlMarzeWidth"), 0), 200);
    ini.WriteInteger(QStringLiteral("TFrameKontaktUcty"), QStringLiteral("PnlMarzeWidth"), 260);
    ramec.NactiFormProperty(&ini);
    ramec.UlozFormProperty(&ini);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TFrameKontaktUcty"), QStringLiteral("PnlMarzeWidth"), 0), 260);
}

} // namespace
