// The about box: the version texts and checks, the data version and the
// main client's logins, counted and listed with two of them connected.
#include "app/shell/catalogue/FrmOaplikaci.h"
#include "app/shell/catalogue/KOaplikaci.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "kernel/KernelObjects.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"
#include "visual/dialogs/TFormDialogSqlUniv.h"

#include <QLabel>

namespace {

TEST(KOaplikaci, VersionTextsAndChecks)
{
    struct TPripad {
        TKVerze Verze;
        const char* Text;
        bool NizsiNezMinimum;
    } const pripady[] = {
        {{8, 1, 4, 7}, "8.1c (build7)", false},
        {{8, 1, 3, 7}, "8.1b (build7)", true},
        {{8, 0, 0, 12}, "8.0beta (build12)", true},
        {{8, 1, 1, 9}, "8.1 (build9)", true},
        {{9, 0, 2, 0}, "9.0a (build0)", false},
    };
    const TKVerze minimum = {8, 1, 4, 7};
    for (const TPripad& p : pripady) {
        EXPECT_EQ(VerzeNaText(p.Verze[0], p.Verze[1], p.Verze[2], p.Verze[3]), p.Text);
        EXPECT_EQ(JeVerzeNizsi(p.Verze, minimum), p.NizsiNezMinimum) << p.Text;
    }
    // Each byte of the word is one number, the highest first: 08, 01, 04, 07.
    EXPECT_EQ(VerzeZeSlova(0x08010407u), minimum);
    EXPECT_EQ(TextVerzeOAplikaci(QStringLiteral("1.2.3.4")), "Verze: 1.2, release 3 (build 4)");
    EXPECT_EQ(TextVerzeOAplikaci(QStringLiteral("1.2")), "Verze: 1.2, release 0 (build 0)");
    QLabel stav;
    TFormOaplikaci::NastavStavVerze(&stav, true);
    EXPECT_EQ(stav.text(), "!!!");
    EXPECT_TRUE(stav.font().bold());
    EXPECT_EQ(stav.palette().color(QPalette::WindowText), QColor(Qt::red));
    // The same label is used again, so the second call also has to undo the bold type.
    TFormOaplikaci::NastavStavVerze(&stav, false);
    EXPECT_EQ(stav.text(), "OK");
    EXPECT_FALSE(stav.font().bold());
}

class OaplikaciTest : public SpravaVetveTest {
protected:
    static void SetUpTestSuite()
    {
        SpravaVetveTest::SetUpTestSuite();
        tobjnum cislo = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("_sysext"), CATEG_APPL, cislo));
        test::Pg(Admin, QStringLiteral("GRANT USAGE ON SCHEMA _sysext TO everybody"));
    }

    // Opens a connection that counts as a login of the main client, with the program's name and
    // the application set once it is connected. The caller owns it, and destroying it ends the
    // login.
    std::unique_ptr<TKSQLConnection> Klient(const QString& login)
    {
        std::unique_ptr<TKSQLConnection> s = test::NoveSpojeni(Db->ServerName(), login, Heslo);
        s->SetConnected(true);
        EXPECT_TRUE(s->Connected());
        s->SetKlientskyProgram(QStringLiteral("LUMRAVIA"));
        s->SetApplication(Branch->Application());
        return s;
    }

    const QString Heslo = QStringLiteral("Heslo-zkousky-2");
};

TEST_F(OaplikaciTest, TheDataVersionAndTheLoggedInList)
{
    // Both calls pass the same name; the logins to use are the ones returned, and they differ.
    const QString prvni = Branch->CreateUser(QStringLiteral("zkoap"), Heslo);
    const QString druhy = Branch->CreateUser(QStringLiteral("zkoap"), Heslo);
    auto a = Klient(prvni);
    auto b = Klient(druhy);
    QStringList prihlaseni;
    TKCteni cteni(session.get(), SqlPrihlasenychUzivatelu());
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        prihlaseni << data.FieldByName(QStringLiteral("USER_LOGNAME_CLNTS"))->AsString().trimmed().toLower();
    QStringList ocekavani{prvni.toLower(), druhy.toLower()};
    // Only the expected names are sorted, so the query itself has to return its rows ordered by
    // login.
    ocekavani.sort();
    EXPECT_EQ(prihlaseni, ocekavani);

    TKGlobInfo info;
    // Both clients are connected while the box is built, so its label counts two.
    TFormOaplikaci okno(nullptr, *a, info);
    EXPECT_EQ(okno.LbVerzeDat()->text(), QString::number(PozadovanaVerzeDat) + "(no-pdf)");
    EXPECT_EQ(okno.LbPrihlaseno()->text(), "Aktuálně přihlášeno: 2");
    EXPECT_EQ(okno.LbServerStav()->text(), "OK") << "the test server is new enough";
    // Stays at -1 unless the list dialog is really shown.
    int radku = -1;
    runner->OnZobrazeno = [&](QDialog& dialog) {
        if (auto* seznam = qobject_cast<TFormDialogSqlUniv*>(&dialog))
            radku = seznam->QueData()->RecordCount();
    };
    runner->Odpovez(mrOk);
    // One client leaves before the click. The list is read afresh and shows one login, although
    // the label counted two.
    b.reset();
    okno.LbPrihlasenoClick();
    EXPECT_EQ(runner->Spustena(), QStringList{"Přehled aktuálně přihlášených uživatelů (celkem 1)"});
    EXPECT_EQ(radku, 1);
}

} // namespace
