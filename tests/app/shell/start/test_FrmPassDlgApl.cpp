// The application lock over the master branch: only the login's password, as typed.
#include "app/shell/start/FrmPassDlgApl.h"
#include "app/shell/support/PrihlasenyShellFixture.h"

#include <QLineEdit>

namespace {

using PassDlgApl = PrihlasenyShellTest;

TEST_F(PassDlgApl, LockOpensOnlyWithTheLoginsPasswordAsTyped)
{
    TPassDlgApl zamek(nullptr, *p.Session);
    EXPECT_EQ(zamek.windowTitle(), QStringLiteral("Lumavia je uzamčena"));
    EXPECT_EQ(zamek.EdtHeslo()->echoMode(), QLineEdit::Password);
    zamek.show();
    // Nothing but the password closes it.
    zamek.reject();
    // On a plain QDialog done() hides the window whatever the result code, so a lock that stays
    // visible here must be intercepting it.
    zamek.done(mrOk);
    EXPECT_TRUE(zamek.isVisible());

    // The lower-case password shows that case counts, and the null string shows that an empty
    // answer is refused too. The three wrong answers raise one message apiece, so the list checked
    // after the loop holds the same text three times.
    for (const QString& spatne : {Heslo.toLower(), QStringLiteral("abc"), QString()}) {
        interaction->AnswerMessage(mrOk);
        zamek.EdtHeslo()->setText(spatne);
        zamek.Potvrd();
        EXPECT_TRUE(zamek.isVisible());
        EXPECT_FALSE(zamek.Odemceno());
    }
    EXPECT_EQ(Zpravy(), QStringList(3, QStringLiteral("To není správné heslo")));
    zamek.EdtHeslo()->setText(Heslo);
    zamek.Potvrd();
    EXPECT_TRUE(zamek.Odemceno());
    EXPECT_FALSE(zamek.isVisible());
    EXPECT_EQ(zamek.result(), mrOk);
}

} // namespace
