/*
 * Checks the overview of SQL users' rights on three levels: the statement text and its filter from
 * DotazPravUzivatelu, the window TFormUserRights over a live session, and the free routines that
 * show or offer that window. The window cases first create logins and grant them roles on the
 * server, and only then call SetAplikace, so the rows they read already reflect the grants. Radky
 * turns the window's data set into a map of login to flag string, and the expectations are written
 * in that form. An empty branch name means the overview without branch roles throughout.
 */
#include "app/shell/support/SpravaVetveFixture.h"
#include "app/shell/upgrade/FrmUserRights.h"
#include "app/shell/upgrade/KPravaUzivatelu.h"
#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TField.h"

#include <QCheckBox>
#include <QTableView>
#include <QTest>
#include <map>

namespace {

const QString HesloPrav = QStringLiteral("Prava-zkouska-2026");

class PravaUzivateluTest : public SpravaVetveTest {
protected:
    // The rows of the overview by login: the flags in column order.
    static std::map<QString, QString> Radky(TFormUserRights& okno)
    {
        std::map<QString, QString> radky;
        // This is the window's own data set, so reading it moves the window's current row and
        // leaves it past the last one.
        TSQLQuovaDataSet& data = *okno.QuePrava();
        for (data.First(); !data.Eof(); data.Next()) {
            QString priznaky;
            // Field 0 is the login, so the flags start at 1. A user with the first and third group
            // gives "A-A".
            for (int i = 1; i < data.FieldCount(); ++i)
                priznaky += data.Fields()[i]->AsBoolean() ? u'A' : u'-';
            // Lower case matches the lowered names the cases keep from CreateUser; without it the
            // lookups would miss.
            radky[data.Fields()[0]->AsString().toLower()] = priznaky;
        }
        return radky;
    }
};

} // namespace

TEST(KPravaUzivatelu, TheStatementAsTheServerGetsIt)
{
    const QString skupiny = QStringLiteral(
        "select logname, get_membership(logname, CATEG_USER, \"DB_ADMIN\", CATEG_GROUP, true) as db_admin, "
        "get_membership(logname, CATEG_USER, \"CONFIG_ADMIN\", CATEG_GROUP, true) as config_admin, "
        "get_membership(logname, CATEG_USER, \"SECURITY_ADMIN\", CATEG_GROUP, true) as security_admin");
    const QString odkud = QStringLiteral(" from usertab where category = chr(categ_user) and not (logname .= \"UT_\")");
    // With no branch the statement has the three group columns and nothing between them and the
    // FROM part.
    const TKDotazPrav bezVetve = DotazPravUzivatelu(QString());
    EXPECT_EQ(bezVetve.Prikaz, skupiny + odkud);
    EXPECT_EQ(bezVetve.Filtr, QStringLiteral("db_admin or config_admin or security_admin"));

    const TKDotazPrav sVetvi = DotazPravUzivatelu(QStringLiteral("LUMRA_DEMO"));
    EXPECT_EQ(sVetvi.Prikaz,
              skupiny
                  + QStringLiteral(", get_membership(logname, CATEG_USER, \"LUMRA_DEMO.AUTHOR\", CATEG_ROLE, true) as `autor`, "
                                   "get_membership(logname, CATEG_USER, \"LUMRA_DEMO.ADMINISTRATOR\", CATEG_ROLE, true) "
                                   "as `administrator`")
                  + odkud);
    // The filter names the same columns the statement adds, so both must change together when a
    // column is added.
    EXPECT_EQ(sVetvi.Filtr, QStringLiteral("db_admin or config_admin or security_admin or `autor` or `administrator`"));
    // A branch name stays a literal, whatever it holds.
    EXPECT_TRUE(DotazPravUzivatelu(QStringLiteral("A\"B")).Prikaz.contains(QStringLiteral("\"A\"\"B.AUTHOR\"")));
}

TEST_F(PravaUzivateluTest, UsersWithSomeRightUnlessTheFilterIsOff)
{
    const QString spravce = Db->CreateUser(QStringLiteral("prava_spravce"), HesloPrav).toLower();
    const QString autor = Db->CreateUser(QStringLiteral("prava_autor"), HesloPrav).toLower();
    const QString bezPrav = Db->CreateUser(QStringLiteral("prava_nikdo"), HesloPrav).toLower();
    const QString technicky = Db->CreateUser(QStringLiteral("ut_prava"), HesloPrav).toLower();
    // The branch role is quoted because its name holds a dot. The technical login gets db_admin on
    // purpose, so that its absence below cannot come from having no rights.
    Pg(QStringLiteral("GRANT db_admin TO %1; GRANT security_admin TO %1; GRANT db_admin TO %2; GRANT \"%3.author\" TO %4")
           .arg(spravce, technicky, Branch->Application().toLower(), autor));

    TFormUserRights okno(nullptr, *session);
    okno.SetAplikace(QString());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přehled práv uživatelů SQL"));
    // Without a branch only the groups are columns.
    EXPECT_EQ(okno.QuePrava()->FieldCount(), 4);
    std::map<QString, QString> radky = Radky(okno);
    EXPECT_EQ(radky[spravce], QStringLiteral("A-A"));
    // His one role belongs to the branch, which is no column here, so all his flags are false. The
    // check uses count because operator[] would insert the missing login.
    EXPECT_EQ(radky.count(autor), 0u);
    EXPECT_EQ(radky.count(bezPrav), 0u);
    // The statement itself leaves out logins starting with UT_, so this one stays away with the
    // filter off too.
    EXPECT_EQ(radky.count(technicky), 0u);
    // The grid shows the login itself.
    const QAbstractItemModel& model = *okno.Mrizka()->model();
    QStringList zobrazene;
    for (int i = 0; i < model.rowCount(); ++i)
        zobrazene << model.data(model.index(i, 0)).toString().toLower();
    EXPECT_TRUE(zobrazene.contains(spravce)) << zobrazene.join(u' ').toStdString();

    // The click lands near the left edge, on the box itself, and goes through the real signal, so
    // the filter reacts as it does for a user.
    QTest::mouseClick(okno.ChBoxFiltr(), Qt::LeftButton, {}, QPoint(4, okno.ChBoxFiltr()->height() / 2));
    ASSERT_FALSE(okno.ChBoxFiltr()->isChecked());
    radky = Radky(okno);
    EXPECT_EQ(radky[bezPrav], QStringLiteral("---"));
    EXPECT_EQ(radky[autor], QStringLiteral("---"));
    EXPECT_EQ(radky.count(technicky), 0u);
    // In the order of the logins.
    QStringList loginy;
    for (const auto& [login, priznaky] : radky)
        loginy << login;
    QStringList serazene = loginy;
    std::sort(serazene.begin(), serazene.end());
    EXPECT_EQ(loginy, serazene);
}

TEST_F(PravaUzivateluTest, TheBranchAddsItsRoles)
{
    const QString autor = Db->CreateUser(QStringLiteral("prava_autor"), HesloPrav).toLower();
    Pg(QStringLiteral("GRANT \"%1.author\" TO %2").arg(Branch->Application().toLower(), autor));

    TFormUserRights okno(nullptr, *session);
    okno.SetAplikace(Branch->Application());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přehled práv uživatelů SQL, větev ") + Branch->Application());
    // The login, three groups and two branch roles. It is fatal because column 5 is read next.
    ASSERT_EQ(okno.QuePrava()->FieldCount(), 6);
    EXPECT_EQ(okno.Mrizka()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("administrátor"));
    // The author is shown for the branch's role alone.
    EXPECT_EQ(Radky(okno)[autor], QStringLiteral("---A-"));

    // The free routines run the window modally; a refused action offers it.
    runner->Odpovez(mrCancel);
    ZobrazPravaUzivatelu(nullptr, *session, Branch->Application());
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Přehled práv uživatelů SQL, větev ") + Branch->Application());
    // Refusing the question returns false and opens nothing, so the count of run windows stays at
    // 1.
    interaction->AnswerMessage(mrNo);
    EXPECT_FALSE(NabidniPravaUzivatelu(nullptr, *session, Branch->Application()));
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Zobrazit přehled práv uživatelů SQL?"));
    EXPECT_EQ(runner->Spustena().size(), 1);
    interaction->AnswerMessage(mrYes);
    runner->Odpovez(mrCancel);
    // The result tells that the offer was taken, not how the window ended: it is true although the
    // window is closed with Cancel.
    EXPECT_TRUE(NabidniPravaUzivatelu(nullptr, *session, QString()));
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Přehled práv uživatelů SQL"));
}
