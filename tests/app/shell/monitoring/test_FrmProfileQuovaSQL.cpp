#include "app/shell/monitoring/FrmProfileQuovaSQL.h"
#include "app/shell/monitoring/KProfilServeru.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/data/TField.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class ProfileTest : public SpravaVetveTest {
protected:
    // The hits of the profile's statements whose text holds the marker.
    int Zasahy(const QString& znacka, const QString& tabulka = QStringLiteral("_IV_PROFILE"),
               const QString& pripona = QString())
    {
        return session->DejSQLInt(QStringLiteral("SET :Result = (SELECT coalesce(sum(HIT_COUNT%2), 0) FROM %1 WHERE "
                                                 "SQL%2 .=. :<Znacka)")
                                      .arg(tabulka, pripona),
                                  0, {SQLArgText(QStringLiteral("Znacka"), znacka)});
    }
    void Spust(const QString& znacka, int kolikrat)
    {
        for (int i = 0; i < kolikrat; ++i)
            session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) AS %1 FROM TOBJCT WHERE ID_OBJCT = %2)")
                                   .arg(znacka)
                                   .arg(i));
    }
};

std::vector<QString> Pole(const std::vector<TKSloupecProfilu>& sloupce)
{
    std::vector<QString> pole;
    for (const TKSloupecProfilu& s : sloupce)
        pole.push_back(s.Pole);
    return pole;
}

} // namespace

TEST(KProfilServeru, TheListsStatementsByTableAndView)
{
    const TKDotazyProfilu pamet = DotazyProfilu(k_tpIvProfile, k_mpDetail, QStringLiteral("X"));
    EXPECT_EQ(pamet.Profil,
              QStringLiteral("SELECT _IV_PROFILE.*, SUBSTRING(SQL FROM 1 FOR 128) as SQL_STR FROM _IV_PROFILE"));
    EXPECT_EQ(pamet.Procedura, QStringLiteral("SELECT * FROM _IV_PROFILE WHERE CATEGORY_NAME=\"Source line\" AND "
                                              "OBJECT_NAME=:Objekt AND LINE_NUMBER IS NOT NULL"));
    EXPECT_EQ(pamet.Filtr, QString());
    EXPECT_EQ(pamet.RazeniProfilu, QStringLiteral("OBJECT_NAME"));
    EXPECT_EQ(pamet.RazeniProcedury, QStringLiteral("LINE_NUMBER"));

    const TKDotazyProfilu kopie = DotazyProfilu(k_tpTkprof, k_mpProcedury, QStringLiteral("Routine"));
    EXPECT_EQ(kopie.Profil, QStringLiteral("SELECT TKPROF.*, SUBSTRING(SQL_KPROF FROM 1 FOR 128) as SQL_STR_KPROF FROM "
                                           "TKPROF WHERE CATEGORY_NAME_KPROF=\"Routine\" AND LINE_NUMBER_KPROF IS NULL"));
    EXPECT_EQ(kopie.Filtr, QStringLiteral("CATEGORY_NAME_KPROF=\"Routine\""));
    EXPECT_EQ(kopie.RazeniProcedury, QStringLiteral("LINE_NUMBER_KPROF"));
}

TEST(KProfilServeru, AveragesOnlyInTheCopy)
{
    EXPECT_EQ(Pole(SloupceProfilu(k_tpIvProfile, k_mpDetail, false)),
              (std::vector<QString>{"CATEGORY_NAME", "OBJECT_NAME", "LINE_NUMBER", "BRUTTO_TIME", "NETTO_TIME",
                                    "HIT_COUNT", "SQL_STR"}));
    EXPECT_EQ(Pole(SloupceProfilu(k_tpTkprof, k_mpDetail, false)),
              (std::vector<QString>{"CATEGORY_NAME_KPROF", "OBJECT_NAME_KPROF", "LINE_NUMBER_KPROF",
                                    "BRUTTO_TIME_KPROF", "BRUTTO_TIME_AVG_KPROF", "NETTO_TIME_KPROF",
                                    "NETTO_TIME_AVG_KPROF", "HIT_COUNT_KPROF", "SQL_STR_KPROF"}));
    EXPECT_EQ(Pole(SloupceProfilu(k_tpIvProfile, k_mpProcedury, true)),
              (std::vector<QString>{"LINE_NUMBER", "BRUTTO_TIME", "NETTO_TIME", "HIT_COUNT"}));
    EXPECT_EQ(SloupceProfilu(k_tpIvProfile, k_mpDetail, false).front().Sirka, 90);
    EXPECT_EQ(SloupceProfilu(k_tpIvProfile, k_mpDetail, false).back().Sirka, 350);
}

TEST_F(ProfileTest, StatementsAppearWithTheirCountsResetEmptiesTheCopyAverages)
{
    VyprazdniProfil(*session);
    const QString znacka = test::UniqueName(QStringLiteral("profznacka"));
    Spust(znacka, 3);
    EXPECT_EQ(Zasahy(znacka), 3);
    // Copied at once: the server's profile holds a bounded number of
    // statements and drops the least used ones while the other databases'
    // sessions add theirs.
    EXPECT_GT(KopirujProfil(*session), 0);
    EXPECT_EQ(Zasahy(znacka, QStringLiteral("TKPROF"), QStringLiteral("_KPROF")), 3);
    EXPECT_EQ(session->DejSQLInt(QStringLiteral(
                  "SET :Result = (SELECT count(*) FROM TKPROF WHERE BRUTTO_TIME_AVG_KPROF <> "
                  "CASE WHEN HIT_COUNT_KPROF <> 0 THEN round(BRUTTO_TIME_KPROF / HIT_COUNT_KPROF, 3) ELSE 0 END)")),
              0);
    // A routine the statements called counts its calls with its times.
    // The session hands its routine counts to the server when it goes idle.
    session->DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Uziv()"));
    session->ProvedSQL(QStringLiteral("SELECT pg_stat_force_next_flush()"));
    EXPECT_TRUE(test::WaitUntil([&] {
        return session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM _IV_PROFILE WHERE "
                                                 "CATEGORY_NAME = \"Routine\" AND OBJECT_NAME = \"DEJ_ID_UZIV\" AND "
                                                 "HIT_COUNT > 0 AND BRUTTO_TIME >= NETTO_TIME)"))
            > 0;
    }));

    VyprazdniProfil(*session);
    EXPECT_EQ(Zasahy(znacka), 0);
    // The copy stays until it is made again.
    EXPECT_EQ(Zasahy(znacka, QStringLiteral("TKPROF"), QStringLiteral("_KPROF")), 3);
}

TEST_F(ProfileTest, AnOrdinaryUserIsRefusedTheProfile)
{
    const QString heslo = QStringLiteral("Profil-zkouska-2026");
    const QString login = Branch->CreateUser(QStringLiteral("prof_uzivatel"), heslo);
    std::unique_ptr<TKSQLConnection> uzivatel = test::NoveSpojeni(Db->ServerName(), login, heslo);
    uzivatel->SetUserLumra(new TRecordingUser(uzivatel.get()));
    uzivatel->SetApplication(Branch->Application());
    uzivatel->SetConnected(true);
    ASSERT_TRUE(uzivatel->Connected());
    EXPECT_ANY_THROW(VyprazdniProfil(*uzivatel));
    EXPECT_ANY_THROW(KopirujProfil(*uzivatel));
    EXPECT_ANY_THROW(uzivatel->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM _IV_PROFILE)")));
}

TEST_F(ProfileTest, TheWindowByTableAndView)
{
    TFormProfileQuovaSQL okno(nullptr, *session);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Profilování QuovaSQL"));
    okno.Inicializuj();
    // The server counts every session and profiles no lines: said, not switched.
    EXPECT_TRUE(okno.ChBoxProfileAll()->isChecked());
    EXPECT_FALSE(okno.ChBoxProfileLines()->isChecked());
    EXPECT_FALSE(okno.ChBoxProfileAll()->isEnabled());
    EXPECT_FALSE(okno.LblPostgres()->text().isEmpty());
    EXPECT_FALSE(okno.QueClients()->FieldByName(QStringLiteral("PROFILED_THREAD"))->Visible());
    EXPECT_GT(okno.QueProfile()->RecordCount(), 0);
    EXPECT_TRUE(okno.PnlProc()->isHidden());
    EXPECT_TRUE(okno.QueProfile()->FieldByName(QStringLiteral("SQL_STR"))->Visible());

    KopirujProfil(*session);
    okno.SetTabulka(k_tpTkprof);
    EXPECT_TRUE(okno.QueProfile()->FieldByName(QStringLiteral("BRUTTO_TIME_AVG_KPROF"))->Visible());
    okno.SetModel(k_mpProcedury);
    EXPECT_FALSE(okno.PnlProc()->isHidden());
    EXPECT_TRUE(okno.QueProc()->Active());
    ASSERT_FALSE(okno.QueProfile()->IsEmpty());
    EXPECT_EQ(okno.QueProfile()->FieldByName(QStringLiteral("CATEGORY_NAME_KPROF"))->AsString(), QStringLiteral("Routine"));

    // A routine's row opens it at line 0; the SQL text of a statement in a window.
    QStringList otevrene;
    okno.OnOtevriProceduru = [&](const QString& jmeno, int radek) { otevrene << jmeno + QStringLiteral(":%1").arg(radek); };
    okno.ActUkazProcProfileExecute(QStringLiteral("OBJECT_NAME_KPROF"));
    ASSERT_EQ(otevrene.size(), 1);
    EXPECT_TRUE(otevrene[0].endsWith(QStringLiteral(":0")));
    EXPECT_EQ(otevrene[0].chopped(2), okno.QueProfile()->FieldByName(QStringLiteral("OBJECT_NAME_KPROF"))->AsString());

    okno.SetModel(k_mpDetail);
    okno.SetTabulka(k_tpIvProfile);
    EXPECT_EQ(okno.QueProfile()->FindField(QStringLiteral("BRUTTO_TIME_AVG_KPROF")), nullptr);
    // The category filter through its choice: "Routine" of the list.
    runner->PridejOdpoved({mrOk, 3});
    okno.ActUkazProcProfileExecute(QStringLiteral("CATEGORY_NAME"));
    EXPECT_EQ(okno.Kategorie(), QStringLiteral("Routine"));
    EXPECT_EQ(okno.QueProfile()->Filter(), QStringLiteral("CATEGORY_NAME=\"Routine\""));
}
