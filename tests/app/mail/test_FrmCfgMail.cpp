// The mail settings window over the demonstration branch: defaults, the
// connection test against the test mail servers before saving, the
// mailbox passwords kept from ordinary users, and the automatic reply.
#include "app/mail/FrmCfgMail.h"

#include "app/mail/FramCfgMail.h"
#include "app/mail/FramPOP3Obsah.h"
#include "app/mail/FrmCfgAutOdpoved.h"
#include "app/mail/support/ZaznamUzivatele.h"
#include "common/MailTestServer.h"
#include "common/PdfText.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/support/DemoVisualFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <tuple>

namespace {

using test::TMailTestServer;

// Runs the mail settings window, the automatic reply dialog and the server's own rights on the
// stored settings. Each test logs in with Prihlas, builds its window or query on the resulting
// Session(), acts through public methods and then checks both the widgets and the stored rows.
// Hodnota prepares and reads rows and also works before any login, while Session() carries the
// rights of the logged-in user. The window's messages and questions go to uzivatel, which keeps
// them in Informace, Varovani and Dotazy and replies with Odpoved, so the reply has to be set
// before the call that asks.
class FrmCfgMailTest : public DemoVisualTest {
protected:
    // Finds a field by its settings key. EXPECT_NE does not stop the test and a null pointer is
    // still returned, so call this only with keys whose field is a line edit; the pickers, the
    // combo box and the multi-line field are cast separately in the tests.
    QLineEdit* Edit(TFrameCfgMail& frame, const char* klic)
    {
        auto* edit = qobject_cast<QLineEdit*>(frame.Pole(QLatin1String(klic)));
        EXPECT_NE(edit, nullptr) << klic;
        return edit;
    }
    // Reads one stored setting by its key, past the window, so a value seen here has really been
    // written. The coalesce turns a null value into '-'; it has nothing to act on when the row
    // itself does not exist.
    static QString Ulozeno(const char* klic)
    {
        return Hodnota("SELECT coalesce(HODNOTA_GLINF, '-') FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND "
                       "PROMENNA_GLINF = $1",
            {QLatin1String(klic)});
    }
    // The fixture's servers in the edits: POP3 and SMTP with STARTTLS.
    void NaServery(TFrameCfgMail& frame, const TMailTestServer::TSchranka& s, const QString& heslo)
    {
        const auto& servery = TMailTestServer::Instance();
        Edit(frame, "POP3_IP_ADDR")->setText(QString::fromLatin1(TMailTestServer::Host));
        Edit(frame, "POP3_IP_PORT")->setText(QString::number(servery.Pop3Port()));
        Edit(frame, "POP3_BASKET_NAME")->setText(s.Adresa);
        Edit(frame, "POP3_BASKET_PASSW")->setText(heslo);
        Edit(frame, "SMTP_IP_ADDR")->setText(QString::fromLatin1(TMailTestServer::Host));
        Edit(frame, "SMTP_IP_PORT")->setText(QString::number(servery.SmtpPort()));
        Edit(frame, "SMTP_NAME")->setText(s.Adresa);
        // Only the POP3 password comes from the parameter. SMTP gets the mailbox's real one, so a
        // wrong heslo makes the POP3 half of the connection test fail and nothing else.
        Edit(frame, "SMTP_PASSW")->setText(s.Heslo);
        // STARTTLS presents a certificate that has to chain to a known authority, so the frame is
        // given the CA file of the test servers.
        frame.SetDuveryhodneCa({servery.CaCertFile()});
    }

    // Handed to the windows by pointer. As a fixture member it outlives the windows, which are
    // locals of the test bodies, and GoogleTest builds a new one for each test, so no messages
    // carry over.
    TZaznamUzivatele uzivatel;
};

// One window goes through the whole sequence, and each part starts from what the previous one
// saved or reloaded. Moving a part changes what the later Zmeneno and Ulozeno checks see.
TEST_F(FrmCfgMailTest, DefaultsConnectionTestAndSaving)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    TFrameCfgMail& frame = *okno.FrameCfg();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Konfigurace mail-systému"));
    EXPECT_EQ(okno.Zalozky()->tabText(0), QStringLiteral("Obecné"));
    EXPECT_EQ(Edit(frame, "POP3_IP_PORT")->text(), QStringLiteral("110"));
    EXPECT_EQ(Edit(frame, "POP3_INTERVAL_SECS")->text(), QStringLiteral("60"));
    EXPECT_EQ(Edit(frame, "SMTP_IP_PORT")->text(), QStringLiteral("25"));
    EXPECT_EQ(Edit(frame, "UNKNOWN_TEXTS_CHARSET")->text(), QStringLiteral("00"));
    EXPECT_EQ(Edit(frame, "VALID_CHARS_TEL_NUM")->text(), QStringLiteral("0123456789 ()+-/"));
    EXPECT_EQ(Edit(frame, "NASOBEK_VYBERU_ISDS")->text(), QStringLiteral("60"));
    EXPECT_EQ(Edit(frame, "POP3_BASKET_PASSW")->echoMode(), QLineEdit::Password);
    // Filling the fields on load does not count as an edit. The check that an unchanged frame runs
    // no connection test depends on this.
    EXPECT_FALSE(frame.Zmeneno());

    // Changing only the SMTP login tests POP3 too; an unchanged frame tests nothing.
    EXPECT_TRUE(frame.TestPripojeni());
    // TestPripojeni returns true both when the test passes and when there is nothing to test. The
    // empty list of messages shows that it was skipped.
    EXPECT_TRUE(uzivatel.Informace.isEmpty());
    Edit(frame, "SMTP_NAME")->setText(QStringLiteral("nekdo"));
    // The SMTP login name counts towards the POP3 group, not the SMTP one. ZmenenoSmtp turns true
    // only below, after NaServery has replaced the server fields as well.
    EXPECT_TRUE(frame.ZmenenoPop3());
    EXPECT_FALSE(frame.ZmenenoSmtp());

    // A wrong mailbox password: the test fails, the save is refused on "no".
    const QString predtim = Ulozeno("POP3_BASKET_NAME");
    const auto schranka = TMailTestServer::Instance().NovaSchranka(QStringLiteral("kos"));
    NaServery(frame, schranka, QStringLiteral("spatne"));
    EXPECT_TRUE(frame.ZmenenoSmtp());
    uzivatel.Odpoved = mrNo;
    EXPECT_FALSE(frame.UlozUdaje());
    // A failed test ends in a warning, not in an information message, so the last information is
    // still the announcement made before connecting.
    EXPECT_EQ(uzivatel.Informace.last(),
        QStringLiteral("Bude proveden test připojení k POP3 a SMTP.\r\nVyčkejte na výsledek testu."));
    // Has to be an ASSERT, because last() must not be called on an empty list.
    ASSERT_FALSE(uzivatel.Varovani.isEmpty());
    // Only the fixed beginning is compared; what follows the blank line is detail about the
    // failure. The whole text is printed when the check fails.
    EXPECT_TRUE(uzivatel.Varovani.last().startsWith(QStringLiteral("Nepodařilo se připojit k POP3 serveru.\n\n")))
        << uzivatel.Varovani.last().toStdString();
    EXPECT_EQ(uzivatel.Dotazy.last(), QStringLiteral("Opravdu chcete údaje uložit?"));
    // Compared with the value read before the attempt, so the test does not depend on what the
    // branch held at the start.
    EXPECT_EQ(Ulozeno("POP3_BASKET_NAME"), predtim);

    // The right one passes and saves; an empty interval is saved and shown as 60.
    NaServery(frame, schranka, schranka.Heslo);
    // Cleared after NaServery and before saving, so the 60 below can come only from the save
    // itself, which writes it to the row and puts it back into the edit.
    Edit(frame, "POP3_INTERVAL_SECS")->clear();
    EXPECT_TRUE(frame.UlozUdaje());
    EXPECT_EQ(uzivatel.Informace.last(), QStringLiteral("Test připojení k POP3 a SMTP proběhl správně."));
    EXPECT_EQ(Ulozeno("POP3_INTERVAL_SECS"), QStringLiteral("60"));
    EXPECT_EQ(Edit(frame, "POP3_INTERVAL_SECS")->text(), QStringLiteral("60"));
    EXPECT_EQ(Ulozeno("POP3_BASKET_NAME"), schranka.Adresa);
    // A successful save makes the current values the new baseline for detecting changes.
    EXPECT_FALSE(frame.Zmeneno());

    // The POP3 tab reads the saved mailbox.
    okno.ZobrazObsahPop3();
    ASSERT_NE(okno.FramePop3(), nullptr);
    // The entry is made of the server and the mailbox name that UlozUdaje has just stored, so this
    // part has to follow the successful save.
    EXPECT_EQ(okno.FramePop3()->CbSchranka()->itemText(0), QStringLiteral("localhost, ") + schranka.Adresa);

    // The recipients are picked as objects: the fax recipient's kind sets
    // the picker's class and empties it; the IDs are saved.
    auto* spam = qobject_cast<TKEditObjekt*>(frame.Pole(QStringLiteral("ID_USER_FOR_SPAM")));
    auto* fax = qobject_cast<TKEditObjekt*>(frame.Pole(QStringLiteral("ID_USER_FOR_FAX")));
    auto* druh = qobject_cast<QComboBox*>(frame.Pole(QStringLiteral("DRUH_PRIJEMCE")));
    ASSERT_TRUE(spam && fax && druh);
    EXPECT_EQ(spam->KodTridy(), QStringLiteral("OBSUOSUZ"));
    EXPECT_EQ(druh->currentText(), QStringLiteral("Uživatel"));
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    spam->SetIdObjektu(spravce);
    fax->SetIdObjektu(spravce);
    EXPECT_FALSE(spam->text().isEmpty());
    // The fax picker holds a user at this point. Switching the kind changes its class from
    // OBSUOSUZ to OBSUDL, and a user's ID would not fit there, so the picker is emptied.
    druh->setCurrentIndex(1);
    EXPECT_EQ(fax->KodTridy(), QStringLiteral("OBSUDL"));
    EXPECT_TRUE(fax->IdObjektu().isEmpty());
    EXPECT_TRUE(frame.Zmeneno());
    EXPECT_TRUE(frame.UlozUdaje());
    EXPECT_EQ(Ulozeno("ID_USER_FOR_SPAM"), spravce);
    // The kind is stored as the index of the combo box, here 1, not as its text.
    EXPECT_EQ(Ulozeno("DRUH_PRIJEMCE"), QStringLiteral("1"));
    // Reloads the frame from the stored rows, so the two checks below prove the round trip and not
    // just what was left in the widgets.
    frame.NactiUdaje();
    EXPECT_EQ(fax->KodTridy(), QStringLiteral("OBSUDL"));
    EXPECT_EQ(spam->IdObjektu(), spravce);

    // The print shows the settings as the frame holds them: names for the
    // picked objects, a further mailbox without its password, no password.
    qobject_cast<QPlainTextEdit*>(frame.Pole(QStringLiteral("POP3_IP_ADDR#")))
        ->setPlainText(QStringLiteral("pop.druha.test;995;druha;TajneHeslo2"));
    // The directory is deleted together with this object, so the PDF has to be read while it is in
    // scope.
    QTemporaryDir slozka;
    TKWQueryTisk tisk;
    TKWQuery radky;
    // Fills both the report and its rows from the frame's widgets. That is why the further mailbox
    // typed above appears in the print although it was never saved.
    frame.PripravTisk(tisk, radky);
    tisk.SetExportPDF(true);
    tisk.PdfSoubor = slozka.filePath(QStringLiteral("posta.pdf"));
    ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), &radky, false), 1);
    const QString text = test::PdfText(tisk.PdfSoubor);
    for (const QString& cast : {QStringLiteral("Konfigurace mail-systému"), QStringLiteral("Port"),
             QString::number(TMailTestServer::Instance().SmtpPort()), QStringLiteral("pop.druha.test;995;druha"),
             QStringLiteral("Distribuční seznam"), spam->text()})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
    // The typed line pop.druha.test;995;druha;TajneHeslo2 has to be printed without its fourth
    // field, and the main mailbox's password must not appear either.
    for (const QString& tajne : {schranka.Heslo, QStringLiteral("TajneHeslo2")})
        EXPECT_FALSE(text.contains(tajne)) << text.toStdString();
    // Drops the unsaved further mailbox, so the part about leaving starts from an unchanged frame.
    frame.NactiUdaje();

    // Leaving with changes: cancel keeps the form, no drops them.
    Edit(frame, "FAX_NUM_PREFIX")->setText(QStringLiteral("0"));
    uzivatel.Odpoved = mrCancel;
    // False means the window must stay open, true that it may be left. After "no" the prefix is
    // back at its stored value, which is empty.
    EXPECT_FALSE(frame.ZeptejSeNaUlozeni());
    uzivatel.Odpoved = mrNo;
    EXPECT_TRUE(frame.ZeptejSeNaUlozeni());
    EXPECT_TRUE(Edit(frame, "FAX_NUM_PREFIX")->text().isEmpty());
}

// The passwords of the mail settings are the mail administrators': an
// ordinary user reads neither them nor the further mailboxes' list.
TEST_F(FrmCfgMailTest, PasswordsAreNotReadableByOrdinaryUsers)
{
    // The third item goes to BLOB_GLINF, with nullif storing an empty one as null. The rows may
    // already exist, hence the upsert, and RETURNING 1 gives Hodnota a value to read.
    for (const auto& [klic, hodnota, dlouha] :
        {std::tuple{"POP3_BASKET_PASSW", "tajne", ""}, std::tuple{"SMTP_PASSW", "tajne2", ""},
            std::tuple{"POP3_IP_ADDR", "pop.firma.example", "b.example;110;x;heslo"},
            std::tuple{"POP3_BASKET_NAME", "kos", ""}})
        Hodnota("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF, BLOB_GLINF) VALUES ('OBKOEM', $1, $2, "
                "nullif($3, '')) ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = "
                "excluded.HODNOTA_GLINF, BLOB_GLINF = excluded.BLOB_GLINF RETURNING 1",
            {QLatin1String(klic), QLatin1String(hodnota), QLatin1String(dlouha)});
    // Reads through Session() at the time of each call, so the same lambda serves both logins. A
    // hidden row makes the subquery null, which gives the default "nic". For a visible row concat
    // treats a null blob as empty text, so kos without a blob reads as "kos|".
    const auto cti = [this](const char* klic) {
        return Session()->DejSQLStr(QStringLiteral("SET :Result = (SELECT concat(HODNOTA_GLINF, '|', BLOB_GLINF) "
                                                   "FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = :<K)"),
            QStringLiteral("nic"), {SQLArgText(QStringLiteral("K"), QLatin1String(klic))});
    };
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Hidden rows read as none; the others as they are, not to be changed.
    EXPECT_EQ(cti("POP3_BASKET_PASSW"), QStringLiteral("nic"));
    EXPECT_EQ(cti("SMTP_PASSW"), QStringLiteral("nic"));
    // Hidden although the server name is no password: the same row's blob lists the further
    // mailboxes with theirs.
    EXPECT_EQ(cti("POP3_IP_ADDR"), QStringLiteral("nic"));
    EXPECT_EQ(cti("POP3_BASKET_NAME"), QStringLiteral("kos|"));
    // The row can be read but not updated: the statement raises no error and reports 0 changed
    // rows.
    EXPECT_EQ(Session()->ProvedSQL(
                  QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = 'x' WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = "
                                 "'POP3_BASKET_NAME'")),
        0);
    EXPECT_EQ(cti("POP3_BASKET_NAME"), QStringLiteral("kos|"));
    prihlaseni.reset();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The administrator reads the same rows in full, which proves that "nic" came from the user's
    // rights and not from missing data.
    EXPECT_EQ(cti("POP3_BASKET_PASSW"), QStringLiteral("tajne|"));
    EXPECT_EQ(cti("POP3_IP_ADDR"), QStringLiteral("pop.firma.example|b.example;110;x;heslo"));
}

// Three dialogs are opened in turn: the first is rejected, the second accepted, and the third
// shows what was stored. The blocks destroy each of the first two before the next step.
TEST_F(FrmCfgMailTest, AutomaticReplyIsSavedOnOkOnly)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString id = prihlaseni->IdUzivatele();
    {
        TFormCfgAutOdpoved okno(nullptr, *Session(), id);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Automatická odpověď"));
        okno.MemoText()->setPlainText(QStringLiteral("Jsem na dovolené."));
        okno.CbZapnuta()->setChecked(true);
        okno.reject();
    }
    // A null text becomes '-' and concat writes a false boolean as f, so "-f" means that neither
    // the text nor the switch was stored.
    EXPECT_EQ(Hodnota("SELECT concat(coalesce(TXT_REMAIL_UZIVA, '-'), ENABLED_REMAIL_UZIVA) FROM TUZIVA WHERE "
                      "ID_UZIVA = $1::bigint",
                  {id}),
        QStringLiteral("-f"));
    {
        TFormCfgAutOdpoved okno(nullptr, *Session(), id);
        okno.MemoText()->setPlainText(QStringLiteral("Jsem na dovolené."));
        okno.CbZapnuta()->setChecked(true);
        okno.accept();
    }
    TFormCfgAutOdpoved znovu(nullptr, *Session(), id);
    EXPECT_EQ(znovu.MemoText()->toPlainText(), QStringLiteral("Jsem na dovolené."));
    EXPECT_TRUE(znovu.CbZapnuta()->isChecked());
}

// The users' mail volume: a mail administrator sees everyone's, the
// server answers others for themselves only.
TEST_F(FrmCfgMailTest, MailVolumeOfTheUsers)
{
    const QString obchodnik = IdUzivatele(QStringLiteral("DEMOOBCHODNIK"));
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    // One live mail of 3000 and one deleted of 5000 for the same owner. The grid shows 3 for the
    // live one alone and 8 for 3000 + 5000 = 8000, so the two columns differ by the deleted mail.
    // The exact figures need an owner with no other counted mail.
    for (const auto& [velikost, smazana] : {std::pair{3000, false}, std::pair{5000, true}}) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBKOEM', 'Objem')");
        Hodnota("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $1::bigint, SIZE_OBJCT = $2::bigint, DELETED_OBJCT = $3::boolean "
                "WHERE ID_OBJCT = $4::bigint RETURNING 1",
            {obchodnik, velikost, smazana, id});
    }
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgMail okno(nullptr, *Session(), *prihlaseni->GlobInfo, &uzivatel, true);
    okno.ZobrazObjemZasilek();
    QTableWidget* mrizka = okno.GridObjem();
    ASSERT_NE(mrizka, nullptr);
    int radek = -1;
    // The row is looked up by login name, regardless of case, because neither the order nor the
    // number of users is fixed here. It stays -1 when the user is missing.
    for (int i = 0; i < mrizka->rowCount(); ++i)
        if (mrizka->item(i, 1)->text().compare(QStringLiteral("DEMOOBCHODNIK"), Qt::CaseInsensitive) == 0)
            radek = i;
    ASSERT_GE(radek, 0);
    EXPECT_EQ(mrizka->item(radek, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(mrizka->item(radek, 3)->text(), QStringLiteral("8"));
    prihlaseni.reset();

    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Asks the server function directly, past the window. Null becomes "skryto", which keeps a
    // refused answer apart from a volume of zero.
    const auto objem = [this](const QString& id) {
        const QVariant v = Session()->DejSQLVariant(QStringLiteral("SET :Result = Dej_Objem_Zasilek(:<Id, false)"),
            {SQLArgId(QStringLiteral("Id"), id)});
        return v.isNull() ? QStringLiteral("skryto") : v.toString();
    };
    EXPECT_EQ(objem(obchodnik), QStringLiteral("8000"));
    EXPECT_EQ(objem(spravce), QStringLiteral("skryto"));
}

} // namespace
