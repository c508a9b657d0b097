// The global actions' services over the demonstration branch: a search
// folder is made only from a list, and an unfiltered list asks first.
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilter.h"

namespace {

// Calls the global actions as the administrator and judges them by their effects: messages told,
// dialogs run, rows in TSLVYH and the mail handed over. The fixture signs in first and then gives
// the list its connection and class code, so the list works over the signed-in session. Results
// are compared with counts taken just before the call, so they do not depend on what the branch
// already holds.
class DmGlobAkceSluzbyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        seznam.SetConnection(&Session());
        seznam.SetKodTridy(QStringLiteral("OBSUOS"));
    }
    int PocetSlozek() const
    {
        return Hodnota("SELECT count(*) FROM TSLVYH").toInt();
    }

    TKWQuerySezDO seznam;
};

TEST_F(DmGlobAkceSluzbyTest, WithoutAListNoFolderIsMade)
{
    GlobAkce().VytvorVyhledavaciSlozku(nullptr, nullptr);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Není k dispozici datový zdroj, nelze tedy tvořit vyhledávací složku")});
}

TEST_F(DmGlobAkceSluzbyTest, AnUnfilteredListAsksAndNoMakesNothing)
{
    const int slozek = PocetSlozek();
    const std::size_t dialogu = runner->Spustena().size();
    // The answer has to be scripted before the call, because the question is asked and answered
    // inside it.
    interaction->AnswerMessage(mrNo);
    GlobAkce().VytvorVyhledavaciSlozku(&seznam, nullptr);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_TRUE(interaction->Requests().back().Text.startsWith(
        QStringLiteral("V seznamu není nastaven žádný filtr")));
    EXPECT_EQ(runner->Spustena().size(), dialogu);
    EXPECT_EQ(PocetSlozek(), slozek);

    // A filtered list goes straight to the folder choice; cancelling it
    // makes nothing either.
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("NAZEV_OBJCT .= \"Q\""));
    seznam.SetFilterUziv(&filtr);
    // From here a difference of zero questions and one dialog separates the filtered path from the
    // one above, where a question came and no dialog ran.
    const std::size_t otazek = interaction->Requests().size();
    runner->Odpovez(mrCancel);
    GlobAkce().VytvorVyhledavaciSlozku(&seznam, nullptr);
    EXPECT_EQ(interaction->Requests().size(), otazek);
    EXPECT_EQ(runner->Spustena().size(), dialogu + 1);
    EXPECT_EQ(PocetSlozek(), slozek);
}

// The mail goes unchanged to the process's mail sender, under the hourglass.
TEST_F(DmGlobAkceSluzbyTest, AMailGoesToTheSenderUnderTheHourglass)
{
    struct TOdeslane : IKMailSender {
        QStringList* Maily;
        TScriptedUserInteraction* Interakce;
        bool SKurzorem = false;
        void PosliMail(const QString& od, const QString& komu, const QString& predmet, const QString& text) override
        {
            *Maily << QStringList{od, komu, predmet, text}.join(u'|');
            // The cursor is read during the sending itself, since by the time PosliMail returns it
            // is back to crDefault.
            SKurzorem = Interakce->Cursor() == crHourGlass;
        }
    };
    QStringList maily;
    auto odesilatel = std::make_unique<TOdeslane>();
    odesilatel->Maily = &maily;
    odesilatel->Interakce = interaction;
    // The context takes ownership of the sender below, so this plain pointer is the way left to
    // read SKurzorem after the call.
    TOdeslane* posta = odesilatel.get();
    context.Context().Set<IKMailSender>(std::move(odesilatel));
    EXPECT_TRUE(GlobAkce().PosliMail(QStringLiteral("a@b.cz"), QStringLiteral("c@d.cz"), QStringLiteral("Předmět"),
                                     QStringLiteral("Text"), 0, QString()));
    EXPECT_EQ(maily, QStringList{QStringLiteral("a@b.cz|c@d.cz|Předmět|Text")});
    EXPECT_TRUE(posta->SKurzorem);
    EXPECT_EQ(interaction->Cursor(), crDefault);
}

} // namespace
