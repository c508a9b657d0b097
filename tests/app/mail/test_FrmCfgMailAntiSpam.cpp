// The spam tabs of the mail settings window over the demonstration branch:
// rules put in, moved and approved in the order they apply, the refused
// mails marked, deleted and released, and what an ordinary user sees.
#include "app/mail/FrmCfgMail.h"

#include "app/mail/FramAntiSpam.h"
#include "app/mail/FramCfgMail.h"
#include "app/mail/FramSpamy.h"
#include "app/mail/FrmDialogOdesilatel.h"
#include "app/mail/support/ZaznamUzivatele.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "visual/support/DemoVisualFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Exercises the rules frame and the refused mails frame inside the mail settings window, from rows
// that the tests write directly into TFSPAM and TXSPAM. The rows have to be in place before the
// window is built or its tab shown, because the frames load them then. Actions are called on the
// frames, the replies to their questions come from uzivatel, and results are checked in the
// frames' lists and again in the tables. Row numbers in the frames start at 0, while the stored
// rule positions here start at 1.
class FrmCfgMailAntiSpamTest : public DemoVisualTest {
protected:
    // The base fixture goes first, because the deletes need its database. Emptying both tables
    // lets the tests count rows and name positions exactly.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TFSPAM; DELETE FROM TXSPAM"));
    }
    // Adds approved rules whose value repeats their original position: Filtry({1, 2}) stores R1 at
    // 1 and R2 at 2. After a move the value still tells where a rule began.
    static void Filtry(const QList<int>& pozice)
    {
        for (int p : pozice)
            Pg(QStringLiteral("INSERT INTO TFSPAM (ORDER_FSPAM, TYPE_FSPAM, VALUE_FSPAM, ADMIN_SCHVALIL_FSPAM) "
                              "VALUES (%1, 'OR', 'R%1', true)")
                   .arg(p));
    }
    // Gives the whole order as one text, for example "1:R1 2:R2", so gaps and shifts show in a
    // single comparison. Without the coalesce a rule with a null value would vanish from it,
    // because string_agg skips nulls.
    static QString Poradi()
    {
        return Hodnota("SELECT string_agg(ORDER_FSPAM || ':' || coalesce(VALUE_FSPAM, ''), ' ' ORDER BY ORDER_FSPAM) "
                       "FROM TFSPAM");
    }
    // Mail i is dated i hours back, so the highest number is the oldest: with three mails, spam3
    // comes first when sorted by age.
    static void Odmitnute(int pocet)
    {
        for (int i = 1; i <= pocet; ++i)
            Pg(QStringLiteral("INSERT INTO TXSPAM (EADR_SENDER_XSPAM, SUBJECT_XSPAM, TYPE_XSPAM, VALUE_XSPAM, "
                              "ADDR_TO_XSPAM, TS_XSPAM) VALUES ('spam%1@spam.test', 'Výhra %1', 'OK', '@spam.test', "
                              "'>>> To: <<<', localtimestamp - interval '%1 hours')")
                   .arg(i));
    }
    // Picks an entry by its key, as a user would. Qt emits activated only for a user's choice and
    // not for setCurrentIndex, so it is emitted here by hand. A failed ASSERT leaves only this
    // helper, not the calling test.
    static void Zvol(QComboBox* combo, const char* klic)
    {
        const int index = combo->findData(QLatin1String(klic));
        ASSERT_GE(index, 0) << klic;
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    TZaznamUzivatele uzivatel;
};

TEST_F(FrmCfgMailAntiSpamTest, RulesAreInsertedMovedAndApprovedInTheirOrder)
{
    Filtry({1, 2, 3, 4});
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    // Typed into the settings frame and not saved. The rules frame takes the domain from there,
    // and it reappears below in the value of the OL rule.
    okno.FrameCfg()->EdDomena()->setText(QStringLiteral("firma.test"));
    okno.ZobrazAntiSpam();
    TFrameAntiSpam& f = *okno.FrameAntiSpam();
    EXPECT_EQ(okno.Zalozky()->tabText(okno.Zalozky()->currentIndex()), QStringLiteral("Antispamová ochrana"));
    ASSERT_EQ(f.Grid()->rowCount(), 4);
    // The first rule is the current one after loading, so there is nowhere higher to move it.
    EXPECT_FALSE(f.Tlacitko(QStringLiteral("Posunout o jedno výš"))->isEnabled());

    // A new rule at the third: the value and action of OL are its own.
    f.SetAktualni(2);
    f.NovyFiltr();
    // While a new rule is being edited, another one cannot be started; saving returns the frame to
    // Prohlizeni.
    EXPECT_EQ(f.Stav(), TFrameAntiSpam::TStav::Novy);
    EXPECT_FALSE(f.Tlacitko(QStringLiteral("Nový filtr"))->isEnabled());
    EXPECT_NE(f.Tlacitko(QStringLiteral("Odvolat změny")), nullptr);
    Zvol(f.CbTyp(), "OL");
    EXPECT_EQ(f.EdHodnota()->text(), QStringLiteral("?????@firma.test"));
    EXPECT_EQ(f.CbPrijem()->currentData().toString(), QStringLiteral("O"));
    EXPECT_FALSE(f.EdHodnota()->isEnabled());
    // Leaving OL unlocks the value again, so a value of the rule's own can be typed.
    Zvol(f.CbTyp(), "SO");
    EXPECT_TRUE(f.EdHodnota()->isEnabled());
    f.EdHodnota()->setText(QStringLiteral("NOVY"));
    Zvol(f.CbPrijem(), "P");
    ASSERT_TRUE(f.UlozitFiltr());
    // The new rule takes position 3, and the old third and fourth move on to 4 and 5.
    EXPECT_EQ(Poradi(), QStringLiteral("1:R1 2:R2 3:NOVY 4:R3 5:R4"));
    EXPECT_EQ(f.Filtry()[size_t(f.Aktualni())].Poradi, 3);
    EXPECT_EQ(f.Stav(), TFrameAntiSpam::TStav::Prohlizeni);

    // Moved down twice it passes the old third and fourth; the last stays.
    f.Posunout(false);
    // Each step swaps the rule with its neighbour: NOVY goes from 3 to 4 and then to 5, while R3
    // and R4 move up to 3 and 4. The selection follows it to row 4, the last one.
    f.Posunout(false);
    EXPECT_EQ(Poradi(), QStringLiteral("1:R1 2:R2 3:R3 4:R4 5:NOVY"));
    EXPECT_EQ(f.Aktualni(), 4);
    EXPECT_FALSE(f.Tlacitko(QStringLiteral("Posunout o jedno níž"))->isEnabled());

    // An edit cancelled changes nothing; a deletion leaves the others' places.
    f.ZmenitFiltr();
    f.EdHodnota()->setText(QStringLiteral("jine"));
    f.OdvolatZmeny();
    EXPECT_EQ(f.EdHodnota()->text(), QStringLiteral("NOVY"));
    // Row 1 is the rule at position 2, R2.
    f.SetAktualni(1);
    uzivatel.Odpoved = mrYes;
    f.SmazatFiltr();
    EXPECT_EQ(uzivatel.Dotazy.last(), QStringLiteral("Opravdu chcete smazat antispamový filtr?"));
    // Position 2 stays empty, since deleting does not renumber. The selection passes to the next
    // rule, the one at position 3.
    EXPECT_EQ(Poradi(), QStringLiteral("1:R1 3:R3 4:R4 5:NOVY"));
    EXPECT_EQ(f.Filtry()[size_t(f.Aktualni())].Poradi, 3);
}

// One of two rules is set back to unapproved before the window is built, and the window then has
// to point it out by itself.
TEST_F(FrmCfgMailAntiSpamTest, UnapprovedRulesAreShownFirstUntilApproved)
{
    Filtry({1, 2});
    Pg(QStringLiteral("UPDATE TFSPAM SET ADMIN_SCHVALIL_FSPAM = false WHERE ORDER_FSPAM = 2"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    // The notice is expected from showing the window, so the test cannot stop at constructing it.
    okno.show();
    TFrameAntiSpam& f = *okno.FrameAntiSpam();
    ASSERT_FALSE(uzivatel.Informace.isEmpty());
    EXPECT_EQ(uzivatel.Informace.last(), QStringLiteral("Existují neschválené antispamové podmínky, nyní budou zobrazeny"));
    EXPECT_EQ(okno.Zalozky()->currentWidget(), &f);
    ASSERT_EQ(f.Filtry().size(), 1u);
    EXPECT_EQ(f.Filtry()[0].Poradi, 2);
    EXPECT_TRUE(f.Tlacitko(QStringLiteral("Schválit"))->isEnabled());
    f.Schvalit();
    // The list is still limited to unapproved rules, so approving the only one empties it. Turning
    // the limit off brings back both.
    EXPECT_TRUE(f.Filtry().empty());
    f.SetJenNeschvalene(false);
    EXPECT_EQ(f.Filtry().size(), 2u);
    EXPECT_FALSE(f.Tlacitko(QStringLiteral("Schválit"))->isEnabled());
}

TEST_F(FrmCfgMailAntiSpamTest, RefusedMailsAreMarkedDeletedAndReleased)
{
    Odmitnute(3);
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    okno.ZobrazSpamy();
    TFrameSpamy& f = *okno.FrameSpamy();
    ASSERT_EQ(f.Grid()->rowCount(), 3);
    // Oldest first, the addressees below.
    EXPECT_EQ(f.Grid()->item(0, 2)->text(), QStringLiteral("spam3@spam.test"));
    EXPECT_EQ(f.MemoAdresati()->toPlainText(), QStringLiteral(">>> To: <<<"));

    uzivatel.Odpoved = mrYes;
    // With nothing marked, the frame only informs and deletes nothing, even though the prepared
    // reply is yes.
    f.SmazatOznacene();
    EXPECT_EQ(uzivatel.Informace.last(), QStringLiteral("Nejsou označeny žádné odmítnuté zásilky, není co mazat"));
    EXPECT_EQ(f.Grid()->rowCount(), 3);

    // Row 1 is spam2: the mails are 3, 2 and 1 hours old and the oldest is on top.
    f.SetAktualni(1);
    f.OznacitSpam();
    EXPECT_EQ(f.BtnOznacit()->text(), QStringLiteral("Odznačit e-mail"));
    EXPECT_EQ(f.Grid()->item(1, 0)->text(), QStringLiteral("✔"));
    // A released mail drops its mark and is no longer marked with the others.
    f.Prijmout();
    EXPECT_TRUE(f.Oznacene().isEmpty());
    EXPECT_EQ(Hodnota("SELECT STAV_PRIJMU_XSPAM FROM TXSPAM WHERE EADR_SENDER_XSPAM = 'spam2@spam.test'"),
        QStringLiteral("1"));
    // Marks 2 of the 3 mails, leaving out the released one. That is why spam2 alone survives the
    // deletion below.
    f.OznacitVse();
    EXPECT_EQ(f.Oznacene().size(), 2);
    f.SmazatOznacene();
    EXPECT_EQ(uzivatel.Dotazy.last(), QStringLiteral("Opravdu chcete smazat vybrané záznamy o spamech?"));
    ASSERT_EQ(f.Grid()->rowCount(), 1);
    EXPECT_EQ(f.Zasilky()[0].Odesilatel, QStringLiteral("spam2@spam.test"));
    EXPECT_TRUE(f.Oznacene().isEmpty());
}

// The sender of a refused mail goes to the assignment dialog when no
// contact holds the address, to its occurrences when one does, nowhere
// when several do.
TEST_F(FrmCfgMailAntiSpamTest, ARefusedSendersAddressIsAssignedOnlyWhenNoContactHoldsIt)
{
    const QString firma = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."));
    const QString osoba = Hodnota("SELECT max(ID_OBJCT)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS'");
    ASSERT_FALSE(firma.isEmpty());
    // Adds an e-mail address to a contact and returns the ID of the address row, which is what the
    // occurrences window is later expected to receive.
    const auto adresa = [](const QString& kontakt, const char* text) {
        return Hodnota("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES (DEJ_CIS_ID(), $1, "
                       "'E', $2) RETURNING ID_ELADR::text",
            {kontakt.toLongLong(), QString::fromUtf8(text)});
    };
    const QString jedna = adresa(firma, "jeden@drzitel.test");
    adresa(firma, "dva@drzitele.test");
    adresa(osoba, "dva@drzitele.test");
    // The ages of 3, 2 and 1 hours fix the rows: 0 is the address nobody holds, 1 the one with a
    // single holder, 2 the one shared by the company and the person.
    Pg(QStringLiteral("INSERT INTO TXSPAM (EADR_SENDER_XSPAM, TS_XSPAM) VALUES ('nikdo@nikde.test', localtimestamp - "
                      "interval '3 hours'), ('jeden@drzitel.test', localtimestamp - interval '2 hours'), "
                      "('dva@drzitele.test', localtimestamp - interval '1 hour')"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    QString vyskyt;
    // Replaces the service that opens the occurrences window and only notes the ID it is given. It
    // is shared state holding a reference to a local variable, so it is cleared at the end of the
    // test.
    TOknaSluzeb::Current().VyskytElAdr = [&](QWidget*, const QString& idEladr) { vyskyt = idEladr; };
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    okno.ZobrazSpamy();
    TFrameSpamy& f = *okno.FrameSpamy();
    ASSERT_EQ(f.Grid()->rowCount(), 3);
    EXPECT_TRUE(f.BtnPriradit()->isEnabled());

    QString odesilatel;
    // Runs when the dialog is shown, so it has to be set before PriraditAdresu. The sender's text
    // is copied out here, while the dialog and its label exist.
    runner->OnZobrazeno = [&](QDialog& dialog) {
        auto* prirazeni = qobject_cast<TFormDialogOdesilatel*>(&dialog);
        ASSERT_NE(prirazeni, nullptr);
        EXPECT_EQ(prirazeni->DejTypyAdres(), QStringLiteral("E"));
        odesilatel = prirazeni->findChild<QLabel*>(QStringLiteral("KLbOdesilatelValue"))->text();
    };
    // The dialog is cancelled, so the address is not assigned to anyone.
    runner->PridejOdpoved({mrCancel});
    f.SetAktualni(0);
    f.PriraditAdresu();
    EXPECT_EQ(odesilatel, QStringLiteral("nikdo@nikde.test"));
    EXPECT_TRUE(uzivatel.Informace.isEmpty());
    runner->OnZobrazeno = nullptr;

    f.SetAktualni(1);
    f.PriraditAdresu();
    EXPECT_EQ(uzivatel.Informace.last(),
        QStringLiteral("Adresa již v databázi existuje, zobrazí se dialog s informacemi o výskytech."));
    EXPECT_EQ(vyskyt, jedna);

    // Emptied so that the last check shows that the third case did not open the occurrences at
    // all.
    vyskyt.clear();
    f.SetAktualni(2);
    f.PriraditAdresu();
    EXPECT_EQ(uzivatel.Informace.last(), QStringLiteral("Adresa již v databázi existuje u více kontaktů, nelze přiřazovat"));
    EXPECT_TRUE(vyskyt.isEmpty());
    TOknaSluzeb::Current().VyskytElAdr = nullptr;
}

TEST_F(FrmCfgMailAntiSpamTest, TheReviewClosesWhenNothingIsLeft)
{
    Odmitnute(1);
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    okno.SetKontrolaSpamu(true);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Kontrola odmítnutých zásilek"));
    EXPECT_FALSE(okno.Zalozky()->isTabVisible(okno.Zalozky()->indexOf(okno.FrameCfg())));
    EXPECT_FALSE(okno.Zalozky()->isTabVisible(okno.Zalozky()->indexOf(okno.FrameAntiSpam())));
    EXPECT_EQ(okno.Zalozky()->currentWidget(), okno.FrameSpamy());
    // The window has to be visible first; otherwise the later check that it is closed would hold
    // without the deletion.
    okno.show();
    uzivatel.Odpoved = mrYes;
    // SmazatSpam deletes the current mail without any mark, unlike SmazatOznacene. It was the only
    // one, so the window closes itself.
    okno.FrameSpamy()->SmazatSpam();
    EXPECT_EQ(uzivatel.Dotazy.last(), QStringLiteral("Opravdu chcete smazat napozicovaný spam?"));
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TXSPAM"), QStringLiteral("0"));
}

TEST_F(FrmCfgMailAntiSpamTest, AnOrdinaryUserSeesTheRulesOnly)
{
    Filtry({1});
    Odmitnute(2);
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, false);
    EXPECT_FALSE(okno.Zalozky()->isTabVisible(okno.Zalozky()->indexOf(okno.FrameCfg())));
    EXPECT_EQ(okno.Zalozky()->currentWidget(), okno.FrameSpamy());
    // The server shows him no refused mail, and he may change no rule.
    EXPECT_EQ(okno.FrameSpamy()->Grid()->rowCount(), 0);
    TFrameAntiSpam& f = *okno.FrameAntiSpam();
    EXPECT_EQ(f.Grid()->rowCount(), 1);
    // The buttons are looked up by their caption, so these texts have to match the ones on the
    // buttons letter for letter.
    for (const char* akce : {"Nový filtr", "Změnit fitlr", "Smazat filtr", "Schválit"})
        EXPECT_FALSE(f.Tlacitko(QString::fromUtf8(akce))->isEnabled()) << akce;
}

} // namespace
