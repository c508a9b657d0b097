// The banks' code list on the demonstration branch: a new bank made with
// its organisation marked as a bank and every value stored, the SWIFT code
// of a saved bank kept, the question before an edit is left, and a user
// who may not change the code list refused by the server.
#include "app/accounting/FramVelCisBanky.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Drives the banks' frame through its actions and edit boxes, then checks the outcome twice: in
// the frame and by a direct query on the tables. Every test starts logged in and with a SWIFT code
// of its own, which SetUp makes. The helper types a whole bank into the frame, and the lookups
// find that bank again by this code. The frame has to be attached before it is used and is
// detached at the end of the test.
class FramVelCisBankyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The remainder plus 1000000 lies between 1000000 and 9999999, so the code has 11
        // characters whatever the hash. A hash of 9000005 leaves 5 and gives TEST1000005.
        swift = QStringLiteral("TEST") + QString::number(qHash(test::UniqueName("banka")) % 9000000 + 1000000);
    }
    void Vypln(TFrameVelCisBanky& frame, const QString& nazev)
    {
        frame.EdNazev()->setText(nazev);
        // A read-only QLineEdit still accepts setText from code, so the helper has to check the
        // flag itself; otherwise it would overwrite the code of a saved bank.
        if (!frame.EdSwift()->isReadOnly())
            frame.EdSwift()->setText(swift);
        frame.EdSmerKod()->setText(QStringLiteral("7777"));
        frame.EdMaska()->setText(QStringLiteral("999999-9999999999"));
        frame.EdZeme()->setText(QStringLiteral("CZ"));
    }
    QString Banka() const
    {
        // The three rows share one id, so a missing organisation yields no row at all. A null in
        // any column makes the whole joined text null, and the boolean comes out as "true" because
        // it is turned into text.
        return Hodnota("SELECT b.NAZEV_BANKY || '/' || o.NAZEV_OBJCT || '/' || b.SMER_KOD_BANKY || '/' || "
                       "b.MASKA_CISLA_BANKY || '/' || b.ZEME_BANKY || '/' || g.BANKA_ORGAN FROM TBANKY b "
                       "JOIN TOBJCT o ON o.ID_OBJCT = b.ID_BANKY JOIN TORGAN g ON g.ID_ORGAN = b.ID_BANKY "
                       "WHERE b.SWIFT_BANKY = $1",
                       {swift});
    }

    QString swift;
};

TEST_F(FramVelCisBankyTest, ANewBankMakesItsOrganisationAndASavedBankKeepsItsSwiftCode)
{
    TFrameVelCisBanky frame;
    frame.Pripojit(false);
    ASSERT_TRUE(frame.QueBanky()->Active());
    frame.Akce(QStringLiteral("ActNovaBanka"))->trigger();
    EXPECT_EQ(Zpravy(), QStringList{TKBanky::InfoNovaBanka()});
    EXPECT_EQ(frame.Rezim(), TFrameVelCisBanky::TRezim::Vkladani);
    EXPECT_FALSE(frame.EdSwift()->isReadOnly());
    Vypln(frame, QStringLiteral("Testovací banka"));
    ASSERT_TRUE(frame.UlozitBanku()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Banka(), "Testovací banka/Testovací banka/7777/999999-9999999999/CZ/true");
    EXPECT_EQ(frame.QueBanky()->FieldByName(QStringLiteral("SWIFT_BANKY"))->AsString(), swift);

    frame.Akce(QStringLiteral("ActEditaceBanky"))->trigger();
    EXPECT_EQ(frame.Rezim(), TFrameVelCisBanky::TRezim::Editace);
    EXPECT_TRUE(frame.EdSwift()->isReadOnly());
    // The box is read-only now, so the helper changes the name and leaves the code alone.
    Vypln(frame, QStringLiteral("Banka přejmenovaná"));
    ASSERT_TRUE(frame.UlozitBanku()) << Zpravy().join(u'\n').toStdString();
    // The row is still found by the old code, and the new name has reached both the bank and its
    // organisation.
    EXPECT_EQ(Banka(), "Banka přejmenovaná/Banka přejmenovaná/7777/999999-9999999999/CZ/true");
    frame.Odpojit();
}

TEST_F(FramVelCisBankyTest, LeavingAnEditAsksWhetherToSaveIt)
{
    TFrameVelCisBanky frame;
    frame.Pripojit(false);
    frame.NovaBanka();
    Vypln(frame, QStringLiteral("Banka k otázce"));
    const struct {
        int odpoved;
        bool lzeOdejit;
        TFrameVelCisBanky::TRezim rezim;
    } odpovedi[] = {
        {mrCancel, false, TFrameVelCisBanky::TRezim::Vkladani},
        {mrNo, true, TFrameVelCisBanky::TRezim::Prohlizeni},
    };
    // Cancel has to come first: it keeps the insertion open, so that No still has something to
    // abandon.
    for (const auto& o : odpovedi) {
        SCOPED_TRACE(o.odpoved);
        dialog->VychoziOdpoved = o.odpoved;
        EXPECT_EQ(frame.CanChangeAktObj(), o.lzeOdejit);
        EXPECT_EQ(frame.Rezim(), o.rezim);
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TBANKY WHERE SWIFT_BANKY = $1", {swift}), "0");
    // No ended the insertion, so a new one is started; the same code can be used because nothing
    // was stored.
    frame.NovaBanka();
    Vypln(frame, QStringLiteral("Banka k otázce"));
    dialog->VychoziOdpoved = mrYes;
    EXPECT_TRUE(frame.CanChangeAktObj());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TBANKY WHERE SWIFT_BANKY = $1", {swift}), "1");
    frame.Odpojit();
}

TEST_F(FramVelCisBankyTest, AUserWhoMayNotChangeTheBanksIsRefusedWithNothingWritten)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFrameVelCisBanky frame;
    frame.Pripojit(false);
    frame.NovaBanka();
    Vypln(frame, QStringLiteral("Cizí banka"));
    EXPECT_FALSE(frame.UlozitBanku());
    EXPECT_EQ(frame.Rezim(), TFrameVelCisBanky::TRezim::Vkladani);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TBANKY WHERE SWIFT_BANKY = $1", {swift}), "0");
    // The organisation is a row of its own, so a save that stopped halfway would show here and not
    // in TBANKY.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Cizí banka'"), "0");
    frame.Odpojit();
}

} // namespace
