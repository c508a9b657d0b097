// The VAT numbers of the demonstration branch's organisations: the frame's
// list with its icons and colours, "Vytvořit z IČO", a change of validity
// with its history line, disconnecting a number another organisation still
// uses, and the check with the user: a number of another state refused
// with nothing opened, the check page's query, and the history line
// written with and without an earlier history.
#include "app/accounting/FramVatDialog.h"
#include "app/accounting/OverPlatnostVatNo.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "app/accounting/FrmDialogPlatnostVatno.h"
#include "app/accounting/model/KVatNo.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrlQuery>

namespace {

// Each test starts logged in as DEMOSPRAVCE with the wholesaler's two numbers put back to a known
// state, so an earlier test cannot change what the next one sees. Page opening is replaced by a
// recorder that keeps the addresses. Tests drive the frame through its actions, with replies
// scripted beforehand in dialog and runner, and then compare the outcome with what the database
// holds.
class FramVatDialogTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The id must be known before the SQL below, which uses it as %1. Links in TVATOR are
        // deleted before the numbers they name and inserted after them. The Slovak number has an
        // end date and no last check; the Czech one has no end date, one history line, and is the
        // organisation's default through VATNO_ORGAN.
        kvadr = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Velkoobchod Kvádr a.s."));
        // The wholesaler's two numbers as the demonstration firm has them.
        Pg(QStringLiteral("DELETE FROM TVATOR WHERE VATNO_VATOR IN ('SK2021414213', 'CZ14142139'); "
                          "DELETE FROM TVATNO WHERE VATNO_VATNO IN ('SK2021414213', 'CZ14142139'); "
                          "INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO, "
                          "DT_LAST_VALID_VATNO, HIST_VALID_VATNO) VALUES "
                          "('SK2021414213', 'SK', '2019-05-01', '2025-06-30', NULL, ''), "
                          "('CZ14142139', 'CZ', '2015-01-01', NULL, '2026-01-12', '12.1.2026 10:15:00, "
                          "Kratochvílová Alžběta, Ověření platnosti: DIČ JE platné'); "
                          "INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (%1, 'SK2021414213'), "
                          "(%1, 'CZ14142139'); UPDATE TORGAN SET VATNO_ORGAN = 'CZ14142139' WHERE ID_ORGAN = %1")
               .arg(kvadr));
        stranky.clear();
        // The opener is a replaceable callable. Returning true reports the page as opened, so the
        // check goes on to its dialog.
        OtevriStrankuVatNo() = [this](const QUrl& url) {
            stranky << url;
            return true;
        };
    }
    void TearDown() override
    {
        // The recorder captured this fixture's address, so it is removed before the fixture goes
        // away; a later call would otherwise write into a destroyed list.
        OtevriStrankuVatNo() = nullptr;
        ProhlizeceTest::TearDown();
    }
    // Opens the frame on one organisation. The choice for an organisation without a number is
    // already asked during this call, so replies must be queued before it.
    std::unique_ptr<TFrameVatDialog> Frame(const QString& id)
    {
        auto f = std::make_unique<TFrameVatDialog>();
        f->resize(700, 500);
        TKDatObjekt organizace;
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns one.
        EXPECT_TRUE(organizace.Stabilizuj(id));
        // The organisation object dies when this helper returns, so the frame has to take what it
        // needs from it during this call.
        f->SetAktOrgan(&organizace);
        return f;
    }
    // Reads the stored history with its own query, so the result does not depend on what the
    // frame's dataset holds.
    static QString Historie(const char* cislo)
    {
        return Hodnota("SELECT HIST_VALID_VATNO FROM TVATNO WHERE VATNO_VATNO = $1", {QString::fromLatin1(cislo)});
    }

    QString kvadr;
    QList<QUrl> stranky;
};

TEST_F(FramVatDialogTest, ListsTheNumbersOfAnOrganisationWithTheirState)
{
    // The count of live frames is compared with this starting value, not with a fixed number.
    const int zivych = TFrameVatDialog::PocetZivych();
    auto f = Frame(kvadr);
    EXPECT_EQ(TFrameVatDialog::PocetZivych(), zivych + 1);
    EXPECT_TRUE(f->LzeZobrazit);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("DIČ (VatNo) - Velkoobchod Kvádr a.s."));
    EXPECT_EQ(f->QueVatNo()->RecordCount(), 2);
    // Positioned on the default number, blue in the list.
    EXPECT_EQ(f->EdtVatNo()->text(), QStringLiteral("CZ14142139"));
    EXPECT_TRUE(f->JeVychoziAktualni());
    EXPECT_EQ(f->DejVatNoOrgan(), QStringLiteral("CZ14142139"));
    // Moves the current record from the default number to the Slovak one; the checks that follow
    // concern that record. Its validity ended on 30 June 2025, and it was never checked.
    ASSERT_TRUE(f->QueVatNo()->Locate(QStringLiteral("VATNO_VATNO"), QStringLiteral("SK2021414213"), {}));
    EXPECT_FALSE(f->PlatneAktualni());
    EXPECT_EQ(f->IkonaAktualni(), TKVatNo::IkonaNeovereno);
    // Only the wholesaler uses this number here. The test of a shared number expects the same
    // action to be visible.
    EXPECT_FALSE(f->Akce(QStringLiteral("ActUkazOrganizace"))->isVisible());
    // Another state's prefix than its own is no warning here.
    EXPECT_TRUE(dialog->Varovani().isEmpty()) << dialog->Varovani().join(u'|').toStdString();
    f->Zavri();
    // Destroyed explicitly, since the pointer would otherwise keep the frame alive until after the
    // count is compared.
    f.reset();
    EXPECT_EQ(TFrameVatDialog::PocetZivych(), zivych);
}

TEST_F(FramVatDialogTest, ANewOrganisationGetsItsNumberFromItsCompanyId)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Nová ") + test::UniqueName("org"));
    Pg(QStringLiteral("UPDATE TORGAN SET ICO_ORGAN = '87654321' WHERE ID_ORGAN = %1").arg(organizace));
    {
        // Cancelled: the host shows nothing.
        auto f = Frame(organizace);
        // No choice was queued, which counts as a cancel. The recorded text has the title, a colon
        // and the items separated by semicolons.
        EXPECT_FALSE(f->LzeZobrazit);
        EXPECT_EQ(dialog->VolbySeznamu,
                  QStringList{QStringLiteral("Vytvoření nového DIČ (VatNo):Vytvořit z IČO;Zadávat bez pomoci")});
    }
    // Index 0 picks the first item, "Vytvořit z IČO". Company id 87654321 then becomes CZ87654321
    // with state CZ.
    dialog->Volby = {0};
    auto f = Frame(organizace);
    EXPECT_TRUE(f->LzeZobrazit);
    EXPECT_EQ(f->QueVatNo()->RecordCount(), 1) << Zpravy().join(u'|').toStdString();
    // The join returns a value only if both the number and its link to the organisation were
    // saved.
    EXPECT_EQ(Hodnota("SELECT STAT_VATNO FROM TVATNO, TVATOR WHERE VATNO_VATNO = VATNO_VATOR AND ID_ORGAN_VATOR = $1",
                      {organizace.toLongLong()}),
              QStringLiteral("CZ"));
    EXPECT_EQ(f->EdtVatNo()->text(), QStringLiteral("CZ87654321"));
    f->Zavri();
}

TEST_F(FramVatDialogTest, AChangedValidityIsSavedWithItsHistoryLine)
{
    auto f = Frame(kvadr);
    // The frame opens on the default number, so the edit concerns CZ14142139 without a Locate.
    f->Akce(QStringLiteral("ActVatEdit"))->trigger();
    ASSERT_TRUE(f->Edituje());
    f->DtKonec()->setDate(QDate(2030, 12, 31));
    f->Akce(QStringLiteral("ActVatPost"))->trigger();
    EXPECT_FALSE(f->Edituje()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT DT_END_VATNO FROM TVATNO WHERE VATNO_VATNO = 'CZ14142139'"), QStringLiteral("2030-12-31"));
    const QStringList radky = Historie("CZ14142139").split(QStringLiteral("\r\n"));
    // One line comes from SetUp and one from this save. The check is fatal because the next line
    // indexes the second entry.
    ASSERT_EQ(radky.size(), 2);
    // The old end date was empty, so nothing stands between the two spaces before "=>".
    EXPECT_TRUE(radky[1].endsWith(QStringLiteral(", Konec platnosti DIČ  => 31.12.2030"))) << radky[1].toStdString();

    // Closing with an edit pending drops it with a notice.
    f->Akce(QStringLiteral("ActVatEdit"))->trigger();
    f->DtKonec()->setDate(QDate(2031, 1, 1));
    f->Zavri();
    EXPECT_EQ(dialog->Informace().last(), QStringLiteral("Dialog se zavírá bez uložení právě editovaných změn."));
    // The date of the first save is still stored; the pending 2031-01-01 never reached the table.
    EXPECT_EQ(Hodnota("SELECT DT_END_VATNO FROM TVATNO WHERE VATNO_VATNO = 'CZ14142139'"), QStringLiteral("2030-12-31"));
}

// A number two organisations use: disconnecting it from one keeps it for
// the other and says how many still use it; the last one removes it.
TEST_F(FramVatDialogTest, DeletingASharedNumberReportsWhatRemains)
{
    // The bakery gets only a link. The number stays a single row in TVATNO used by two
    // organisations.
    const QString pekarna = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."));
    Pg(QStringLiteral("INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (%1, 'SK2021414213')").arg(pekarna));
    {
        auto f = Frame(kvadr);
        // Without this move the deletion would hit the default number, on which the frame opens.
        ASSERT_TRUE(f->QueVatNo()->Locate(QStringLiteral("VATNO_VATNO"), QStringLiteral("SK2021414213"), {}));
        EXPECT_TRUE(f->Akce(QStringLiteral("ActUkazOrganizace"))->isVisible());
        // The confirmation is queued before the trigger, because the action asks for it while it
        // runs.
        dialog->Odpovedi = {mrYes};
        f->Akce(QStringLiteral("ActVatDel"))->trigger();
        // Two organisations used the number and one was just disconnected, so the message counts
        // 1.
        EXPECT_EQ(dialog->Informace(),
                  QStringList{QStringLiteral("DIČ bylo odpojeno od organizace \"Velkoobchod Kvádr a.s.\",\r\nale ještě "
                                             "jej používají další organizace v počtu 1")});
        EXPECT_EQ(f->QueVatNo()->RecordCount(), 1);
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVATNO WHERE VATNO_VATNO = 'SK2021414213'"), QStringLiteral("1"));
    // Clears the message of the first disconnection, so that the empty list expected below speaks
    // only for the second.
    dialog->Zpravy.clear();
    auto f = Frame(pekarna);
    ASSERT_TRUE(f->QueVatNo()->Locate(QStringLiteral("VATNO_VATNO"), QStringLiteral("SK2021414213"), {}));
    dialog->Odpovedi = {mrYes};
    f->Akce(QStringLiteral("ActVatDel"))->trigger();
    EXPECT_TRUE(dialog->Informace().isEmpty());
    // With the last link gone, the number's own row is removed too.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVATNO WHERE VATNO_VATNO = 'SK2021414213'"), QStringLiteral("0"));
    f->Zavri();
}

// A plain user who may not write the organisation changes none of its
// numbers, past the frame too.
TEST_F(FramVatDialogTest, TheServerRefusesAUserWhoMayNotWriteTheOrganisation)
{
    // Created while the administrator is still logged in; the rights set below leave the group and
    // others with reading only.
    const QString cizi = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí ") + test::UniqueName("org"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1; "
                      "INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, HIST_VALID_VATNO) VALUES ('CZ66600066', 'CZ', 'a'); "
                      "INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (%1, 'CZ66600066')")
           .arg(cizi));
    Odhlas();
    Prihlas(QStringLiteral("DEMOSKLADNIK"));
    // Built after the second login, so its calls run in the session of the plain user.
    TKVatNo vatNo(Session());
    EXPECT_ANY_THROW(vatNo.ZapisHistorii(QStringLiteral("CZ66600066"), QStringLiteral("x"), QString(), QDate()));
    EXPECT_ANY_THROW(vatNo.Odpoj(QStringLiteral("CZ66600066"), cizi));
    EXPECT_ANY_THROW(vatNo.Uprav(QStringLiteral("CZ66600066"), QStringLiteral("CZ66600067"), QStringLiteral("CZ"), QDate(),
                                 QDate(), QStringLiteral("b")));
    // The register's own policy hides its rows from a plain UPDATE.
    EXPECT_EQ(Session().ProvedSQL(QStringLiteral("UPDATE TVATNO SET HIST_VALID_VATNO = 'x'")), 0);
    // The initial 'a' and the single link show that none of the refused calls left a partial
    // change.
    EXPECT_EQ(Historie("CZ66600066"), QStringLiteral("a"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVATOR WHERE VATNO_VATOR = 'CZ66600066'"), QStringLiteral("1"));
}

TEST_F(FramVatDialogTest, ANumberOfAnotherStateIsRefusedWithNothingOpened)
{
    Pg(QStringLiteral("INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO) VALUES ('SK99887766', 'CZ')"));
    // The row exists, but its prefix SK differs from its state CZ. The second number fails
    // earlier, as it has no row at all.
    EXPECT_FALSE(OverPlatnostVatNo(QStringLiteral("SK99887766")));
    EXPECT_FALSE(OverPlatnostVatNo(QStringLiteral("XX00000000")));
    EXPECT_TRUE(stranky.isEmpty());
    EXPECT_EQ(dialog->Varovani(),
              (QStringList{QStringLiteral("DIČ (VatNo) nelze ověřit, začátek DIČ \"SK\" se neshoduje se státem (resp. "
                                          "prefixem \"CZ\" státu)"),
                           QStringLiteral("DIČ (VatNo) XX00000000 neexistuje v tabulce TVATNO!")}));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

// The user confirms: a first line without a break, then one after the
// earlier history; "NENÍ platné" sets the end of validity as a date.
TEST_F(FramVatDialogTest, TheCheckWritesTheHistoryLine)
{
    Pg(QStringLiteral("INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO) VALUES ('CZ55544433', 'CZ'), ('12345678', 'CZ')"));
    QString info;
    // Runs while the dialog is displayed, before the queued answer closes it, so its label can
    // still be read. The cast skips windows of other types.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* d = qobject_cast<TFormDialogPlatnostVatno*>(&okno))
            info = d->LblInfo()->text();
    };
    // Queued first, because the check returns only once its dialog has been answered.
    runner->Odpovez(mrOk);
    EXPECT_TRUE(OverPlatnostVatNo(QStringLiteral("CZ55544433"))) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(info.startsWith(QStringLiteral("Organizace \"<není u žádné organizace>\"\nOvěření provádí uživatel ")))
        << info.toStdString();
    ASSERT_EQ(stranky.size(), 1);
    // The number is split for the page: CZ55544433 gives ms=CZ and vat=55544433, without the
    // prefix.
    EXPECT_EQ(QUrlQuery(stranky[0]).queryItemValue(QStringLiteral("vat")), QStringLiteral("55544433"));
    EXPECT_EQ(QUrlQuery(stranky[0]).queryItemValue(QStringLiteral("ms")), QStringLiteral("CZ"));
    const QString prvni = Historie("CZ55544433");
    EXPECT_FALSE(prvni.contains(u'\n'));
    EXPECT_TRUE(prvni.endsWith(QStringLiteral(", Ověření platnosti: DIČ JE platné"))) << prvni.toStdString();
    // Compared inside the database, so the server's own date decides; "t" is its text for true.
    EXPECT_EQ(Hodnota("SELECT DT_LAST_VALID_VATNO = current_date FROM TVATNO WHERE VATNO_VATNO = 'CZ55544433'"),
              QStringLiteral("t"));

    // Replaces the earlier handler and fills in the form as a user would before confirming: not
    // valid, ended on 28 February 2026.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* d = qobject_cast<TFormDialogPlatnostVatno*>(&okno)) {
            d->RBNe()->setChecked(true);
            d->DtPickKonecPlatnosti()->setDate(QDate(2026, 2, 28));
        }
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(OverPlatnostVatNo(QStringLiteral("CZ55544433")));
    const QStringList radky = Historie("CZ55544433").split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 2);
    // The first line must survive unchanged, since the new one is appended after a line break.
    EXPECT_EQ(radky[0], prvni);
    EXPECT_TRUE(radky[1].endsWith(QStringLiteral(", Konec platnosti DIČ: 28.2.2026"))) << radky[1].toStdString();
    EXPECT_EQ(Hodnota("SELECT DT_END_VATNO FROM TVATNO WHERE VATNO_VATNO = 'CZ55544433'"), QStringLiteral("2026-02-28"));

    // Storno writes nothing; a number of digits goes to the page unchanged.
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(OverPlatnostVatNo(QStringLiteral("12345678")));
    // The row was inserted without a history. A null and an empty QString compare as equal, so
    // either passes.
    EXPECT_EQ(Historie("12345678"), QString());
    // The page is opened before the user answers, so the cancelled check counts as well: two
    // confirmed and one cancelled make three.
    ASSERT_EQ(stranky.size(), 3);
    EXPECT_EQ(stranky[2], QUrl(TKVatNo::AdresaJazykove()));
}

} // namespace
