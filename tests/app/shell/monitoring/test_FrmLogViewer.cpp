/*
 * Checks the import of the server's log into TLGTBL and the window that filters it. A case
 * provokes an error with a unique marker in its message, imports the log until that line arrives,
 * and then finds it again through the window's filters. The file dialogs are answered by a runner
 * whose replies are queued in the order in which the dialogs open. Further cases cover the text of
 * the statement and filter, the refusal of ordinary users and the refusal of foreign file names.
 */
#include "app/shell/monitoring/FrmLogViewer.h"
#include "app/shell/monitoring/KLogServeru.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString HesloLogu = QStringLiteral("Log-zkouska-2026");

class LogViewerTest : public SpravaVetveTest {
protected:
    // Provokes an error whose message carries the marker: the server logs it.
    void Chyba(const QString& znacka)
    {
        // The marker is not a number, so the CAST fails on the server and the error message quotes
        // the text that could not be converted.
        EXPECT_ANY_THROW(session->DejSQLInt(QStringLiteral("SET :Result = CAST(\"%1\" AS INTEGER)").arg(znacka)));
    }
    // Imports the current log until a line with the marker arrived (the
    // server's log collector writes it a moment later); its count.
    int NactiSeZnackou(const QString& znacka)
    {
        int pocet = 0;
        // Each pass imports with Vycistit, so the table is filled afresh and the count does not
        // add up over repeated attempts.
        const bool dorazila = test::WaitUntil([&] {
            NactiLog(*session, QString(), TKNacteniLogu::Vycistit);
            pocet = session->DejSQLInt(
                QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL WHERE MESSAGE_LGTBL .=. :<Znacka)"), 0,
                {SQLArgText(QStringLiteral("Znacka"), znacka)});
            return pocet > 0;
        });
        EXPECT_TRUE(dorazila) << znacka.toStdString();
        return pocet;
    }
    static QStringList Zpravy(TFormLogViewer& okno)
    {
        QStringList zpravy;
        TSQLQuovaDataSet& data = *okno.QueLog();
        for (data.First(); !data.Eof(); data.Next())
            zpravy << data.FieldByName(QStringLiteral("SITUATION_LGTBL"))->AsString();
        return zpravy;
    }
};

} // namespace

TEST(KLogServeru, TheViewersStatementAndFilter)
{
    EXPECT_EQ(SqlLogu(), QStringLiteral("SELECT * FROM (SELECT DateTime2TimeStamp(DT_LGTBL, TM_LGTBL) AS TS_LGTBL, "
                                        "TLGTBL.*, CAST(MESSAGE_LGTBL AS Char(100)) AS MSG_SHORT_LGTBL FROM TLGTBL) "
                                        "AS LOG_SERVERU"));
    EXPECT_EQ(FiltrLogu({}), QString());
    TKFiltrLogu vse;
    vse.Od = QDateTime(QDate(2026, 12, 19), QTime(8, 0));
    vse.Do = QDateTime(QDate(2026, 12, 19), QTime(17, 30, 5));
    vse.Situace = QStringLiteral("E");
    vse.Aplikace = QStringLiteral("lumravia");
    vse.Uzivatel = QStringLiteral("nov\"ak");
    vse.Obsahuje = QStringLiteral("division");
    vse.Neobsahuje = QStringLiteral("connection");
    vse.Kontext = QStringLiteral("SELECT");
    EXPECT_EQ(FiltrLogu(vse),
              QStringLiteral("TS_LGTBL >= TIMESTAMP'2026-12-19 08:00:00' AND TS_LGTBL <= TIMESTAMP'2026-12-19 17:30:05' "
                             "AND SITUATION_LGTBL = \"E\" AND APL_LGTBL = \"lumravia\" AND USER_LGTBL = \"nov\"\"ak\" "
                             "AND MESSAGE_LGTBL .=. \"division\" AND not (MESSAGE_LGTBL .=. \"connection\") "
                             "AND CONTEXT_LGTBL .=. \"SELECT\""));
}

TEST(KLogServeru, SituationTexts)
{
    EXPECT_EQ(TextSituace(QStringLiteral("E")), QStringLiteral("E uživatelská chyba"));
    EXPECT_EQ(TextSituace(QStringLiteral("w")), QStringLiteral("w přepis hodnoty v záznamu v tabulce"));
    EXPECT_EQ(TextSituace(QStringLiteral("Z")), QStringLiteral("Z ??? neznámá situace"));
}

TEST_F(LogViewerTest, AnErrorOfTheTestImportedAndFiltered)
{
    const QString znacka = test::UniqueName(QStringLiteral("logznacka"));
    Chyba(znacka);
    EXPECT_GE(NactiSeZnackou(znacka), 1);
    const int radku = session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL)"));

    TFormLogViewer okno(nullptr, *session);
    okno.Otevri();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("LogViewer"));
    ASSERT_GE(okno.ComSituace()->findData(QStringLiteral("E")), 1);
    EXPECT_EQ(okno.ComSituace()->itemText(okno.ComSituace()->findData(QStringLiteral("E"))),
              QStringLiteral("E uživatelská chyba"));
    EXPECT_EQ(okno.ComSituace()->itemText(0), QStringLiteral("<neurčeno>"));
    EXPECT_EQ(okno.QueLog()->RecordCount(), radku);

    okno.ComSituace()->setCurrentIndex(okno.ComSituace()->findData(QStringLiteral("E")));
    okno.EdObsahuje()->setText(znacka);
    ASSERT_EQ(okno.QueLog()->RecordCount(), 1);
    EXPECT_EQ(okno.QueLog()->FieldByName(QStringLiteral("USER_LGTBL"))->AsString(), session->UserName().toLower());
    EXPECT_TRUE(okno.QueLog()->FieldByName(QStringLiteral("CONTEXT_LGTBL"))->AsString().contains(QStringLiteral("Příkaz: ")));
    EXPECT_FALSE(okno.QueLog()->FieldByName(QStringLiteral("TS_LGTBL"))->IsNull());
    okno.EdNeobsahuje()->setText(znacka);
    EXPECT_EQ(okno.QueLog()->RecordCount(), 0);

    // A second import: "Připojit k obsahu nový log" of the current file doubles the lines.
    runner->PridejOdpoved({mrOk, 2});
    runner->PridejOdpoved({mrOk, 0});
    okno.KXItemNacistNovyClick();
    EXPECT_GE(session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL)")), 2 * radku);
    // "Neprovádět nic" leaves the table as it is and asks for no file.
    runner->PridejOdpoved({mrOk, 0});
    const int predtim = session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL)"));
    okno.KXItemNacistNovyClick();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL)")), predtim);
}

TEST_F(LogViewerTest, AnEmptyTableIsAppendedToWithoutAsking)
{
    Pg(QStringLiteral("TRUNCATE TLGTBL"));
    TFormLogViewer okno(nullptr, *session);
    okno.Otevri();
    // Only the file is chosen: the current one, first of the list.
    runner->PridejOdpoved({mrOk, 0});
    okno.KXItemNacistNovyClick();
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Log serveru")});
    EXPECT_GT(okno.QueLog()->RecordCount(), 0);
}

TEST_F(LogViewerTest, AnOrdinaryUserIsRefusedTheLog)
{
    const QString login = Branch->CreateUser(QStringLiteral("log_uzivatel"), HesloLogu);
    std::unique_ptr<TKSQLConnection> uzivatel = test::NoveSpojeni(Db->ServerName(), login, HesloLogu);
    uzivatel->SetUserLumra(new TRecordingUser(uzivatel.get()));
    uzivatel->SetApplication(Branch->Application());
    uzivatel->SetConnected(true);
    ASSERT_TRUE(uzivatel->Connected());
    const auto odmitnuto = [](const std::function<void()>& pokus) {
        try {
            pokus();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what()).contains(QStringLiteral("DB_ADMIN"));
        }
        return false;
    };
    EXPECT_TRUE(odmitnuto([&] { NactiLog(*uzivatel, QString(), TKNacteniLogu::Pripojit); }));
    EXPECT_TRUE(odmitnuto([&] { SouboryLogu(*uzivatel); }));
    // The table is there, but shows him no line.
    EXPECT_EQ(uzivatel->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL)")), 0);
    // A file that is not one of the server's logs is never read.
    EXPECT_ANY_THROW(NactiLog(*session, QStringLiteral("../postgresql.conf"), TKNacteniLogu::Pripojit));
    EXPECT_ANY_THROW(NactiLog(*session, QStringLiteral("/etc/passwd"), TKNacteniLogu::Pripojit));
}
