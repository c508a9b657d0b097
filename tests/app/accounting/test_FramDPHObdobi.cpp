// The VAT periods of the demonstration branch in their frame: opened on the
// first open period, a period saved through the panel, the reopen rule
// with its warning (and the server's own check, also against a plain
// UPDATE), closing through the return's hook, and the two settings of the
// VAT-number check: not written when not read or unchanged, an address with
// quotes kept intact, missing months shown as 0.
#include "app/accounting/FramDPHObdobi.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

class FramDPHObdobiTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = false; "
                          "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBDO' AND PROMENNA_GLINF LIKE 'VATNO_VALID_%'"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    std::unique_ptr<TFrameDPHObdobi> Frame()
    {
        auto f = std::make_unique<TFrameDPHObdobi>();
        f->resize(800, 600);
        f->Pripojit();
        return f;
    }
    static int Idi(const TFrameDPHObdobi& f)
    {
        return f.QueDaObdobi()->FieldByName(QStringLiteral("IDI_DPHOB"))->AsInteger();
    }
    static bool Uzavreno(int idi)
    {
        return Hodnota("SELECT UZAVRENO_DPHOB FROM TDPHOB WHERE IDI_DPHOB = $1", {idi}) == u"t";
    }
    static QString Nastaveni(const char* promenna)
    {
        return Hodnota("SELECT coalesce(BLOB_GLINF, HODNOTA_GLINF, '<null>') FROM TGLINF WHERE SEKCE_GLINF = 'OBDO' "
                       "AND PROMENNA_GLINF = $1",
                       {QString::fromLatin1(promenna)});
    }
};

TEST_F(FramDPHObdobiTest, OpensOnTheFirstOpenPeriodAndSavesThePanel)
{
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = IDI_DPHOB <= 202602"));
    auto f = Frame();
    EXPECT_EQ(Idi(*f), 202603);
    EXPECT_TRUE(f->Akce(QStringLiteral("ActObdobiEdit"))->isEnabled());
    EXPECT_TRUE(f->Akce(QStringLiteral("ActObdobiUzavrit"))->isVisible());
    EXPECT_FALSE(f->Akce(QStringLiteral("ActObdobiOtevrit"))->isVisible());
    f->Akce(QStringLiteral("ActObdobiEdit"))->trigger();
    ASSERT_TRUE(f->Edituje());
    f->EdtNazev()->setText(QStringLiteral("DPH březen"));
    f->EdtZalKoef()->setValue(0.85);
    f->Akce(QStringLiteral("ActObdobiSave"))->trigger();
    EXPECT_FALSE(f->Edituje()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT NAZEV_DPHOB || ' ' || ZAL_KOEF_DPHOB FROM TDPHOB WHERE IDI_DPHOB = 202603"),
              QStringLiteral("DPH březen 0.8500"));
    EXPECT_EQ(Idi(*f), 202603);

    // A closed period offers no edit; the server refuses a change as well.
    f->QueDaObdobi()->Locate(QStringLiteral("IDI_DPHOB"), 202601, {});
    EXPECT_FALSE(f->Akce(QStringLiteral("ActObdobiEdit"))->isEnabled());
    EXPECT_TRUE(f->Akce(QStringLiteral("ActObdobiOtevrit"))->isVisible());
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("UPDATE TDPHOB SET NAZEV_DPHOB = 'x' WHERE IDI_DPHOB = 202601")));
    f->Odpojit();
}

TEST_F(FramDPHObdobiTest, AllClosedStaysOnTheFirstRow)
{
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = true"));
    auto f = Frame();
    EXPECT_EQ(Idi(*f), Hodnota("SELECT IDI_DPHOB FROM TDPHOB ORDER BY DT_START_DPHOB LIMIT 1").toInt());
    f->Odpojit();
}

// Only the last closed period opens again, after a question; the others
// get the warning and stay closed. The server applies the same rule.
TEST_F(FramDPHObdobiTest, TheReopenRuleAndItsWarning)
{
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = IDI_DPHOB <= 202603"));
    auto f = Frame();
    f->QueDaObdobi()->Locate(QStringLiteral("IDI_DPHOB"), 202602, {});
    f->Akce(QStringLiteral("ActObdobiOtevrit"))->trigger();
    EXPECT_EQ(dialog->Varovani(),
              QStringList{QStringLiteral("Období \"DPH únor 2026\" nelze otevřít, protože existuje nižší neuzavřené "
                                         "nebo vyšší uzavřené období.")});
    EXPECT_TRUE(Uzavreno(202602));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Otevri_Obdobi_Dph(202602)")));
    EXPECT_TRUE(Uzavreno(202602));

    f->QueDaObdobi()->Locate(QStringLiteral("IDI_DPHOB"), 202603, {});
    dialog->Odpovedi = {mrNo};
    f->Akce(QStringLiteral("ActObdobiOtevrit"))->trigger();
    EXPECT_TRUE(Uzavreno(202603));
    dialog->Odpovedi = {mrYes};
    f->Akce(QStringLiteral("ActObdobiOtevrit"))->trigger();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).last(),
              QStringLiteral("Opravdu chcete znovu otevřít období DPH?"));
    EXPECT_FALSE(Uzavreno(202603));
    EXPECT_EQ(Idi(*f), 202603);
    EXPECT_TRUE(f->Akce(QStringLiteral("ActObdobiUzavrit"))->isVisible());
    f->Odpojit();
}

// Closing goes through the return's routine (a hook here) and the server:
// a period after an open one is refused, and no client closes one by a
// plain UPDATE.
TEST_F(FramDPHObdobiTest, ClosingGoesThroughTheServersRoutine)
{
    auto f = Frame();
    int volano = 0;
    f->OnUzavriObdobi = [&](QWidget*, int obdobi, const QString&) {
        ++volano;
        Session().ProvedSQL(QStringLiteral("CALL Uzavri_Obdobi_Dph(:<Idi)"), {SQLArgInt(QStringLiteral("Idi"), obdobi)});
    };
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Uzavri_Obdobi_Dph(202602)")));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = true WHERE IDI_DPHOB = 202601")));
    EXPECT_FALSE(Uzavreno(202601));
    ASSERT_EQ(Idi(*f), 202601);
    f->Akce(QStringLiteral("ActObdobiUzavrit"))->trigger();
    EXPECT_EQ(volano, 1);
    EXPECT_TRUE(Uzavreno(202601)) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(f->QueDaObdobi()->FieldByName(QStringLiteral("UZAVRENO_DPHOB"))->AsBoolean());
    f->Odpojit();
}

// Without the administrator of accounting the server neither opens nor
// closes a period, whatever the client offers.
TEST_F(FramDPHObdobiTest, APlainUserNeitherClosesNorOpens)
{
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = IDI_DPHOB <= 202601"));
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Otevri_Obdobi_Dph(202601)")));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Uzavri_Obdobi_Dph(202602)")));
    EXPECT_TRUE(Uzavreno(202601));
    EXPECT_FALSE(Uzavreno(202602));
}

TEST_F(FramDPHObdobiTest, TheSettingsAreWrittenOnlyWhenReadAndChanged)
{
    {
        // Never attached: nothing read, nothing written.
        TFrameDPHObdobi f;
        f.UpDownMesice()->setValue(7);
        f.Odpojit();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TGLINF WHERE SEKCE_GLINF = 'OBDO' AND PROMENNA_GLINF LIKE 'VATNO_VALID_%'"), QStringLiteral("0"));
    {
        // Read and left as they were: the form's defaults are no settings.
        auto f = Frame();
        EXPECT_EQ(f->UpDownMesice()->value(), 0);
        EXPECT_EQ(f->EdtAdresa()->text(), TKObdobiDph::VychoziAdresa());
        f->Odpojit();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TGLINF WHERE SEKCE_GLINF = 'OBDO' AND PROMENNA_GLINF LIKE 'VATNO_VALID_%'"), QStringLiteral("0"));
    const QString adresa = QStringLiteral("https://example.org/over?a=\"x\"&b='y'");
    {
        auto f = Frame();
        f->EdtAdresa()->setText(adresa);
        f->UpDownMesice()->setValue(6);
        f->Odpojit();
    }
    EXPECT_EQ(Nastaveni("VATNO_VALID_URL"), adresa);
    EXPECT_EQ(Nastaveni("VATNO_VALID_POCMES"), QStringLiteral("6"));
    auto f = Frame();
    EXPECT_EQ(f->EdtAdresa()->text(), adresa);
    EXPECT_EQ(f->UpDownMesice()->value(), 6);
    f->Odpojit();
}

TEST_F(FramDPHObdobiTest, LeavingWithAPendingEditAsks)
{
    auto f = Frame();
    f->Akce(QStringLiteral("ActObdobiEdit"))->trigger();
    f->EdtNazev()->setText(QStringLiteral("Změna"));
    dialog->Odpovedi = {mrCancel};
    EXPECT_FALSE(f->LzeOpustit());
    EXPECT_TRUE(f->Edituje());
    dialog->Odpovedi = {mrNo};
    EXPECT_TRUE(f->LzeOpustit());
    EXPECT_FALSE(f->Edituje());
    EXPECT_EQ(Hodnota("SELECT NAZEV_DPHOB FROM TDPHOB WHERE IDI_DPHOB = 202601"), QStringLiteral("DPH leden 2026"));
    // A save the panel refuses keeps the edit and the tab.
    f->Akce(QStringLiteral("ActObdobiEdit"))->trigger();
    f->EdtNazev()->clear();
    dialog->Odpovedi = {mrYes};
    EXPECT_FALSE(f->LzeOpustit());
    EXPECT_TRUE(f->Edituje());
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Období DPH musí mít název."))) << Zpravy().join(u'|').toStdString();
    f->Odpojit();
}

} // namespace
