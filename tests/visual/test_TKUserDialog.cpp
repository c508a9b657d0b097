// The user message dialog: texts with the object's lines, answers with and
// without a user interface, the timed box, the log and the critical mail.
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/TRegistry.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKListChoiceForm.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/forms/TKUserDialog.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// One recorded mail: the recipient, the subject and the body.
struct TMail {
    QString Adresat, Predmet, Text;
};

// Stands in for the mail sender and only records what it is given. The first argument of PosliMail
// is not kept.
class TPosta : public IKMailSender {
public:
    explicit TPosta(std::vector<TMail>& maily) : Maily(maily) {}
    void PosliMail(const QString&, const QString& adresat, const QString& predmet, const QString& text) override
    {
        Maily.push_back({adresat, predmet, text});
    }
    // A reference, because the sender is handed over to the context through a unique_ptr while the
    // test goes on reading the vector.
    std::vector<TMail>& Maily;
};

class TKUserDialogTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // lines below would use a runner that may not be set.
        ASSERT_FALSE(HasFatalFailure());
        // Every box shown is looked at before its answer.
        runner->OnZobrazeno = [this](QDialog& okno) {
            // Only message boxes are recorded; the list window is a different class and leaves no
            // entry in Texty.
            if (auto* box = qobject_cast<TKMessageForm*>(&okno)) {
                Texty << box->Text();
                QStringList tlacitka;
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    tlacitka << b->text();
                // One entry for each box with its captions joined, such as "Ano,Ne", so a missing,
                // extra or reordered button changes the string.
                Tlacitka << tlacitka.join(u',');
            }
        };
    }

    // An object the user owns, so that the user may read it.
    void Objekt(qint64 id, const char* trida, const char* nazev, const char* cislo)
    {
        // A null cislo is stored as SQL NULL, not as an empty string. The text test depends on
        // that for the object without a number.
        ASSERT_FALSE(test::Sql(Admin,
                               "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNUSR_OBJCT) "
                               "VALUES ($1, $2, $3, $4, $5)",
                               {id, QString::fromLatin1(trida), QString::fromUtf8(nazev),
                                cislo ? QVariant(QString::fromLatin1(cislo)) : QVariant(), idUzivatele.toLongLong()}));
    }

    int PocetLogu(const QString& text)
    {
        // Counts the dialog's own log rows with exactly this message, so each test logs texts of
        // its own.
        return test::SqlValue(Admin, "SELECT count(*) FROM TOBJES WHERE SUBSYS_OBJES = 'DLG' AND MESSAGE_OBJES = $1",
                              {text})
            .toInt();
    }

    TKSQLConnection& Session() { return *prihlaseni->Session; }

    // Texts as the box displayed them, in the order of showing. Tlacitka grows in step, so equal
    // indexes belong to the same box.
    QStringList Texty;
    QStringList Tlacitka;
};

// The object's lines: a person and an organisation are named without a
// number, another object gets its number first.
TEST_F(TKUserDialogTest, MessageTextNamesTheObject)
{
    // Static, so the ids keep growing if the test is repeated in one process and an object is not
    // inserted under the same id twice. The first id used is 7100001.
    static qint64 dalsiId = 7100000;
    // Konec is what the dialog adds after "Hotovo". The two OBDODDPR cases differ only in the
    // number: with FV-7 there is a line for it, with null that line is left out.
    const struct {
        const char* Trida;
        const char* Cislo;
        QString Konec;
    } pripady[] = {
        {"OBSUOS", "K-1", QStringLiteral("\r\rOsoba: Jan Novák")},
        {"OBSUOR", "K-2", QStringLiteral("\r\rOrganizace: Jan Novák")},
        {"OBDODDPR", "FV-7", QStringLiteral("\r\rČíslo: FV-7\rNázev: Jan Novák")},
        {"OBDODDPR", nullptr, QStringLiteral("\r\rNázev: Jan Novák")},
    };
    for (const auto& p : pripady) {
        const qint64 id = ++dalsiId;
        Objekt(id, p.Trida, "Jan Novák", p.Cislo);
        // The answer is queued before the call, because the call returns only after the box has
        // been answered.
        runner->Odpovez(mrOk);
        EXPECT_EQ(dialog->ZpravaInfo(QStringLiteral("Hotovo"), QString::number(id), QStringLiteral("Jan Novák"), kve_0,
                                     0),
                  mrOk);
        EXPECT_EQ(dialog->DejTextZpravy(), QStringLiteral("Hotovo") + p.Konec) << p.Trida;
    }
    runner->Odpovez(mrOk);
    dialog->ZpravaInfo(QStringLiteral("Bez objektu"), QString(), QString(), kve_0, 0);
    // Without an object a single "\r" still follows the message. The dialog keeps "\r" in its own
    // text, while the box shows it as "\n".
    EXPECT_EQ(dialog->DejTextZpravy(), QStringLiteral("Bez objektu\r"));
    EXPECT_EQ(Texty.last(), QStringLiteral("Bez objektu\n"));
}

TEST_F(TKUserDialogTest, ButtonsFollowTheKindAndHelp)
{
    // Answers are used up in the order they were queued, so these four belong to the four calls
    // below in turn.
    runner->Odpovez(mrOk);
    runner->Odpovez(mrNo);
    runner->Odpovez(mrCancel);
    runner->Odpovez(mrOk);
    EXPECT_EQ(dialog->ZpravaInfo(QStringLiteral("i"), QString(), QString(), kve_0, 0), mrOk);
    EXPECT_EQ(dialog->DotazAnoNe(QStringLiteral("d"), QString(), QString(), kve_0, 0), mrNo);
    // The last argument is 12 here and 0 in the other calls, and only this box gets the Nápověda
    // button.
    EXPECT_EQ(dialog->DotazAnoNeStorno(QStringLiteral("v"), QString(), QString(), kve_0, 12), mrCancel);
    EXPECT_EQ(dialog->ZpravaChyba(QStringLiteral("c"), QString(), QString(), kve_0, 0), mrOk);
    EXPECT_EQ(Tlacitka, (QStringList{QStringLiteral("OK"), QStringLiteral("Ano,Ne"),
                                     QStringLiteral("Ano,Ne,Storno,Nápověda"), QStringLiteral("OK")}));
}

// The logged-in user's operations reach the dialog.
TEST_F(TKUserDialogTest, UsersMessagesGoThroughTheDialog)
{
    runner->Odpovez(mrYes);
    EXPECT_EQ(prihlaseni->Uzivatel->MsgConfirm(QStringLiteral("Pokračovat?"), QString(), 0, 0, kve_0, QString()),
              mrYes);
    EXPECT_EQ(Texty, QStringList{QStringLiteral("Pokračovat?\n")});
}

// Without a user interface nothing is shown and no question is confirmed.
TEST_F(TKUserDialogTest, WithoutUserInterfaceNothingIsConfirmed)
{
    // No answer is queued in this test, since no box may appear.
    Session().SetTypGui(k_guiNone);
    // The question methods return 0 here, which is neither mrYes nor mrNo. A caller that acts only
    // on mrYes does nothing.
    EXPECT_EQ(dialog->DotazAnoNe(QStringLiteral("Smazat?"), QString(), QString(), kve_0, 0), 0);
    EXPECT_EQ(dialog->DotazAnoNeStorno(QStringLiteral("Smazat?"), QString(), QString(), kve_0, 0), 0);
    // Shown directly, the prepared question gets the answer that does nothing.
    dialog->SetDruh(k_dzDotaz);
    // Zobraz takes another path than the methods above: it leaves its answer in Vysledek, and that
    // is mrNo rather than 0.
    dialog->Zobraz();
    EXPECT_EQ(dialog->Vysledek(), mrNo);
    dialog->SetDruh(k_dzVarovani);
    dialog->Zobraz();
    EXPECT_EQ(dialog->Vysledek(), mrNo);
    EXPECT_TRUE(runner->Spustena().isEmpty());
}

TEST_F(TKUserDialogTest, ClosingProgramAnswersAtOnce)
{
    // The closing state is shared through TKStavOken::Current() and is not part of the dialog, so
    // it has to be set before the calls.
    TKStavOken::Current().SetZaviraniProbiha(true);
    EXPECT_EQ(dialog->ZpravaInfo(QStringLiteral("i"), QString(), QString(), kve_0, 0), mrOk);
    // Nobody confirmed anything: a deletion or an overwrite is never done.
    EXPECT_EQ(dialog->DotazAnoNe(QStringLiteral("d"), QString(), QString(), kve_0, 0), mrNo);
    // The answer depends on the buttons offered: a question with Storno gives mrCancel, a plain
    // one mrNo, and messages give mrOk.
    EXPECT_EQ(dialog->DotazAnoNeStorno(QStringLiteral("v"), QString(), QString(), kve_0, 0), mrCancel);
    EXPECT_EQ(dialog->ZpravaChyba(QStringLiteral("c"), QString(), QString(), kve_0, 0), mrOk);
    EXPECT_TRUE(runner->Spustena().isEmpty());
}

TEST_F(TKUserDialogTest, TimedBoxClosesItselfWithCancel)
{
    TKModalniOdpoved cekat;
    // The runner gives no answer and waits for the box to close by itself, for at most
    // MaxCekaniMs.
    cekat.CekatNaZavreni = true;
    cekat.MaxCekaniMs = 5000;
    runner->PridejOdpoved(cekat);
    QElapsedTimer cas;
    cas.start();
    // The last argument is the box's time in milliseconds. Running out counts as mrCancel even
    // though an information box has only OK.
    EXPECT_EQ(dialog->ZpravaInfo(QStringLiteral("Za chvíli zmizím"), QString(), QString(), kve_0, 0, 200), mrCancel);
    // The bound lies under the runner's limit of 5000 ms, so passing means that the box's own 200
    // ms ended the wait.
    EXPECT_LT(cas.elapsed(), 4000);
}

// A mouse moving over the box after the first second restarts its time.
TEST_F(TKUserDialogTest, MovingMouseKeepsTheTimedBoxOpen)
{
    TKModalniOdpoved cekat;
    cekat.CekatNaZavreni = true;
    cekat.MaxCekaniMs = 10000;
    runner->PridejOdpoved(cekat);
    // Replaces the recorder from SetUp, so this box leaves nothing in Texty.
    runner->OnZobrazeno = [](QDialog& okno) {
        // The box is the timer's context object, so the call is dropped if the box is gone before
        // 1100 ms pass.
        QTimer::singleShot(1100, &okno, [&okno] {
            QMouseEvent pohyb(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&okno, &pohyb);
        });
    };
    QElapsedTimer cas;
    cas.start();
    EXPECT_EQ(dialog->ZpravaInfo(QStringLiteral("Čekám"), QString(), QString(), kve_0, 0, 1500), mrCancel);
    // Without the move the box would close after about 1500 ms. The move at 1100 ms starts the
    // time again, giving about 1100 + 1500 = 2600 ms, and 2400 leaves some room for timer
    // inaccuracy.
    EXPECT_GE(cas.elapsed(), 2400);
}

TEST_F(TKUserDialogTest, MessagesAreLoggedFromTheLogLevelUp)
{
    Session().SetUrovenLogovani(kve_Stredni);
    // Both boxes are shown and answered whatever the log level is; the level decides only about
    // the log row.
    runner->Odpovez(mrOk);
    runner->Odpovez(mrNo);
    dialog->ZpravaInfo(QStringLiteral("Pod úrovní"), QString(), QString(), kve_Mala, 0);
    dialog->DotazAnoNe(QStringLiteral("Na úrovni"), QString(), QString(), kve_Stredni, 0);
    EXPECT_EQ(PocetLogu(QStringLiteral("Pod úrovní")), 0);
    // The limit itself is included: a message of exactly the set level is logged.
    EXPECT_EQ(PocetLogu(QStringLiteral("Na úrovni")), 1);
    // The columns are joined so that one comparison covers them. A NULL in any of them makes the
    // whole SQL expression NULL and fails the check too.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT TYPE_OBJES || '/' || EXCODE_OBJES || '/' || VALUE_OBJES || '/' || "
                                    "RESP_OBJES FROM TOBJES WHERE MESSAGE_OBJES = 'Na úrovni'"),
              QStringLiteral("D/3/7/2"));
}

TEST_F(TKUserDialogTest, NothingIsLoggedWithoutABranch)
{
    TKUserDialog bezVetve;
    TKSQLConnection jine;
    // This connection is never opened or given a branch. The dialog still shows its box and gets
    // the answer.
    bezVetve.SetConnection(&jine);
    runner->Odpovez(mrOk);
    // Critical importance is used so that the log level cannot be the reason for the empty log.
    bezVetve.ZpravaInfo(QStringLiteral("Bez větve"), QString(), QString(), kve_Kriticka, 0);
    EXPECT_EQ(PocetLogu(QStringLiteral("Bez větve")), 0);
}

TEST_F(TKUserDialogTest, MissingConnectionIsReportedNotRaised)
{
    TKUserDialog bezSpojeni;
    runner->Odpovez(mrOk);
    // The missing connection does not reach the caller as an exception: the result is 0 and the
    // error text ends up among the calls recorded by okno.
    EXPECT_EQ(bezSpojeni.ZpravaInfo(QStringLiteral("x"), QString(), QString(), kve_0, 0), 0);
    ASSERT_FALSE(okno->Volani().isEmpty());
    EXPECT_TRUE(okno->Volani().last().contains(QStringLiteral("Není přiřazen Connection")));
}

// The critical error goes to support only with the user's consent and a
// configured address.
TEST_F(TKUserDialogTest, CriticalErrorIsMailedOnlyWithConsent)
{
    std::vector<TMail> maily;
    context.Context().Set<IKMailSender>(std::make_unique<TPosta>(maily));
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
    // An address left in the registry would spoil the first case, which needs none to be
    // configured.
    reg.DeleteValue(QStringLiteral("AdresaPodpory"));

    runner->Odpovez(mrOk);
    dialog->ZpravaChyba(QStringLiteral("Bez adresy"), QString(), QString(), kve_Kriticka, 0);
    EXPECT_TRUE(maily.empty());

    reg.WriteString(QStringLiteral("AdresaPodpory"), QStringLiteral("podpora@firma.cz"));
    runner->Odpovez(mrOk);
    // The consent question goes through interaction, while the message box itself is answered by
    // the runner. They are two separate queues.
    interaction->AnswerMessage(mrNo);
    dialog->ZpravaChyba(QStringLiteral("Bez souhlasu"), QString(), QString(), kve_Kriticka, 0);
    EXPECT_TRUE(maily.empty());

    runner->Odpovez(mrOk);
    // Two answers are queued this time. The mail goes out although the second one is mrNo.
    interaction->AnswerMessage(mrYes);
    interaction->AnswerMessage(mrNo);
    dialog->ZpravaChyba(QStringLiteral("Se souhlasem"), QStringLiteral("42"), QStringLiteral("Faktura"), kve_Kriticka,
                        0);
    // Removed before the checks: a failed ASSERT leaves the test at once and would keep the
    // address in the registry for later tests.
    reg.DeleteValue(QStringLiteral("AdresaPodpory"));
    ASSERT_EQ(maily.size(), 1u);
    EXPECT_EQ(maily[0].Adresat, QStringLiteral("podpora@firma.cz"));
    EXPECT_EQ(maily[0].Predmet, Session().ServerName() + QStringLiteral(" - MsgError kritická"));
    const QStringList radky = maily[0].Text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 9);
    EXPECT_EQ(radky[0], QStringLiteral("Server: ") + Session().ServerName());
    EXPECT_EQ(radky[1], QStringLiteral("Dat.větev: ") + Session().Application());
    EXPECT_EQ(radky[2], QStringLiteral("Uživatel: (neuveden)"));
    // The body has nine lines. Those from index 4 on are compared as a block, with empty lines
    // setting off the error text; the line at index 3 is not compared.
    EXPECT_EQ(radky.mid(4), (QStringList{QString(), QStringLiteral("Chyba: Se souhlasem"), QString(),
                                         QStringLiteral("Id objektu: 42"), QStringLiteral("Název objektu: Faktura")}));
}

TEST_F(TKUserDialogTest, ListChoice)
{
    TKModalniOdpoved odpoved{mrOk};
    // The row to choose, counted from zero, so the result 1 stands for "druhá".
    odpoved.Index = 1;
    runner->PridejOdpoved(odpoved);
    EXPECT_EQ(dialog->DlgListChoice({QStringLiteral("první"), QStringLiteral("druhá")}, QStringLiteral("Volba"), false,
                                    QString()),
              1);
    runner->Odpovez(mrCancel);
    // Cancelling gives -1, which cannot be mistaken for the first row, 0.
    EXPECT_EQ(dialog->DlgListChoice({QStringLiteral("první")}, QStringLiteral("Volba"), false, QString()), -1);

    // This answers a message box, not a list window: an empty list is reported to the user and the
    // result is -1, even though the answer is mrOk.
    runner->Odpovez(mrOk);
    EXPECT_EQ(dialog->DlgListChoice({}, QStringLiteral("Volba"), false, QString()), -1);
    EXPECT_EQ(Texty.last(), QStringLiteral("TKUserDialog.DlgListChoice - vstupni Seznam je prazdny!\n"));
}

// ---- the list window's layout

class TKListChoiceFormTest : public VisualTest {};

TEST_F(TKListChoiceFormTest, ObligatoryChoiceHasOnlyChooseAndNoCloseIcon)
{
    TKListChoiceForm povinne({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("Volba"), true, QString());
    EXPECT_EQ(povinne.findChildren<QPushButton*>().size(), 1);
    EXPECT_FALSE(povinne.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The only button takes the rightmost place, 95 from the edge. In the window that may be left,
    // Zpet stands there and Zvolit moves to 178.
    EXPECT_EQ(povinne.findChild<QPushButton*>(QStringLiteral("Zvolit"))->x(), povinne.width() - 95);
    povinne.show();
    // Reject is what Escape triggers in a QDialog. An obligatory choice must not be left that way,
    // so the window stays visible.
    povinne.reject();
    EXPECT_TRUE(povinne.isVisible());

    TKListChoiceForm volne({QStringLiteral("a")}, QStringLiteral("Volba"), false, QString());
    EXPECT_EQ(volne.findChild<QPushButton*>(QStringLiteral("Zvolit"))->x(), volne.width() - 178);
    EXPECT_EQ(volne.findChild<QPushButton*>(QStringLiteral("Zpet"))->x(), volne.width() - 95);
}

TEST_F(TKListChoiceFormTest, SizeFollowsTheItemsAndHeader)
{
    TKListChoiceForm kratke({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QStringLiteral("V"), false,
                            QString());
    EXPECT_EQ(kratke.width(), 190);
    QListWidget* seznam = kratke.Seznam();
    // The height follows the row height of the current style and font: three rows plus 26. The
    // width is the window's less 18, here 172.
    EXPECT_EQ(seznam->geometry(), QRect(5, 5, 190 - 18, 3 * seznam->sizeHintForRow(0) + 26));
    EXPECT_EQ(seznam->currentRow(), 0);
    auto* zvolit = kratke.findChild<QPushButton*>(QStringLiteral("Zvolit"));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get just below the
    // list, and then the gap of 8.
    EXPECT_EQ(zvolit->y(), seznam->geometry().bottom() + 1 + 8);
    EXPECT_EQ(kratke.height(), zvolit->y() + zvolit->height() + 34);

    const QString dlouha(300, QLatin1Char('m'));
    TKListChoiceForm siroke({dlouha}, QStringLiteral("V"), false, QStringLiteral("Záhlaví"));
    // Three hundred wide letters need far more room than this, so the width stops at 600.
    EXPECT_EQ(siroke.width(), 600);
    // The header takes the top: 5 above it, 50 for its height and 5 below put the list at 60
    // instead of 5.
    EXPECT_EQ(siroke.Seznam()->y(), 60);
    EXPECT_EQ(siroke.findChild<QLabel*>(QStringLiteral("Zahlavi"))->geometry(), QRect(5, 5, 600 - 18, 50));

    // Short items under a longer title: the window keeps its title whole.
    const QString titulek = QStringLiteral("Vyberte druh nového subjektu ze seznamu");
    TKListChoiceForm sTitulkem({QStringLiteral("a")}, titulek, false, QString());
    EXPECT_GE(sTitulkem.width(), QFontMetrics(sTitulkem.font()).horizontalAdvance(titulek) + 90);
}

} // namespace
