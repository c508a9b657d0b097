// The attachment list of a mail row and the sending dialog over the
// demonstration branch: what may be done in which state, files dropped,
// received attachments opened and saved, an attachment saved as a document;
// a document's content edited in an outside program and in the HTML editor.
#include "app/mail/KDBPrilohy.h"

#include "app/mail/FrmDialogFWMail.h"
#include "app/mail/FramObsahDokumentu.h"
#include "app/mail/FramWebEditor.h"
#include "app/viewers/generic/KZalozkyTrid.h"
#include "common/WaitUntil.h"
#include "platform/SystemInfo.h"
#include "app/mail/RegistrujPostu.h"
#include "app/mail/support/PostaPresServery.h"
#include "app/shell/start/DmDbZakl.h"
#include "visual/actions/TKActCinnost.h"
#include "app/mail/FrmDialogOdeslani.h"
#include "app/mail/model/KPrilohyMailu.h"
#include "common/RecordingDialog.h"
#include "common/TestBranch.h"
#include "platform/ScriptedUserInteraction.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "platform/CodePage.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSource.h"
#include "visual/forms/KModalRunner.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QDropEvent>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <gmime/gmime.h>

namespace {

// A received mail with a PDF, a text and a shell script attached.
const char* const PrijatyMail = "From: odesilatel@x.example\r\n"
                                "To: prijemce@x.example\r\n"
                                "Subject: Prilohy\r\n"
                                "Message-Id: <prilohy-1@x.example>\r\n"
                                "MIME-Version: 1.0\r\n"
                                "Content-Type: multipart/mixed; boundary=\"hranice\"\r\n"
                                "\r\n"
                                "--hranice\r\n"
                                "Content-Type: text/plain; charset=utf-8\r\n"
                                "\r\n"
                                "Tělo zprávy\r\n"
                                "--hranice\r\n"
                                "Content-Type: application/pdf; name=\"smlouva.pdf\"\r\n"
                                "Content-Disposition: attachment; filename=\"smlouva.pdf\"\r\n"
                                "Content-Transfer-Encoding: base64\r\n"
                                "\r\n"
                                "JVBERi0xLjQKJcOkw7zDtsOfCg==\r\n"
                                "--hranice\r\n"
                                "Content-Type: text/plain; name=\"poznamka.txt\"\r\n"
                                "Content-Disposition: attachment; filename=\"poznamka.txt\"\r\n"
                                "\r\n"
                                "poznamka\r\n"
                                "--hranice\r\n"
                                "Content-Type: application/octet-stream; name=\"spust.sh\"\r\n"
                                "Content-Disposition: attachment; filename=\"spust.sh\"\r\n"
                                "\r\n"
                                "#!/bin/sh\r\n"
                                "echo ahoj\r\n"
                                "--hranice--\r\n";

// The fixture for the mail tests. NovyMail writes a row, Otevri puts the attachment list over it,
// and the tests then trigger the list's actions. What would reach the user is caught in several
// places: dialog keeps messages and questions (answered mrYes unless a test sets Odpovedi), runner
// answers modal windows, and otevrene keeps the paths meant for outside programs.
class KDBPrilohyTest : public DemoVisualTest {
protected:
    // The base class goes first because Db and Demo, which the login reads, come from it. GMime
    // has to be initialised before a message is parsed, and that already happens in NovyMail. A
    // failed assertion here makes gtest skip the test body.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        g_mime_init();
        p = std::make_unique<test::TPrihlaseni>();
        dialog = new test::TRecordingDialog(mrYes);
        ASSERT_TRUE(test::Prihlas(*p, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                                  test::DemoPassword, dialog));
        ASSERT_TRUE(slozka.isValid());
    }
    void TearDown() override
    {
        // The recorded calls of the main window may not contain an internal error, whatever the
        // test itself checked. With no match the join gives an empty string, which Qt compares as
        // equal to the null QString; otherwise the failure prints the calls found.
        EXPECT_EQ(okno->Volani().filter(QStringLiteral("CMWievInternalError")).join(u'|'), QString());
        // The list goes first because it holds pointers to the message and, through the data
        // source, to the dataset. The login goes last, since all three were made with its session.
        prilohy.reset();
        zprava.reset();
        mail.reset();
        p.reset();
        DemoVisualTest::TearDown();
    }

    // A mail of the demo firm: a draft written here, or received with the
    // raw text (its labels as the analysis makes them).
    QString NovyMail(bool prijaty, const QByteArray& surova = PrijatyMail)
    {
        // The new object's id is also the key of its TEMAIL row, so a received mail needs an
        // UPDATE and no INSERT. Without the branch below the row stays as CREATE_OBJCT made it,
        // and the tests use it as a draft.
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBKOEM', 'Nabídka s přílohami')");
        if (prijaty) {
            // The labels come from the program's own analysis, so STRUKT_EMAIL agrees with the
            // parts found in DATA_EMAIL. The order is fixed: the text is set, decoded, analysed,
            // and only then are Popisky read.
            TKMimeMess analyza(p->Session.get());
            analyza.SetText(surova);
            analyza.DecodeMessage();
            analyza.AnalyzujZpravu();
            // The raw mail is stored as text converted from UTF-8, so a test mail has to be valid
            // UTF-8 as a whole. Content in other character sets or binary content must therefore
            // be passed in base64. RETURNING gives Hodnota a value to read from the UPDATE.
            Hodnota("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0, DATA_EMAIL = $1, "
                    "STRUKT_EMAIL = $2 WHERE ID_EMAIL = $3 RETURNING ID_EMAIL",
                    {QString::fromUtf8(surova), analyza.Popisky().DejText(), id.toLongLong()});
        }
        return id;
    }

    // Builds the dataset, the list and the message over one mail row. A test may call it again for
    // another mail, which replaces the three objects; otrevene is left alone, so its count carries
    // on from the mail before unless the test clears it.
    void Otevri(const QString& id)
    {
        mail = std::make_unique<TKWQueryMail>();
        mail->SetConnection(p->Session.get());
        mail->SetKodTridy(QStringLiteral("OBKOEM"));
        // The class and the id choose the row, so both are set before Open.
        mail->SetIdObjektu(id);
        mail->Open();
        zdroj.SetDataSet(mail.get());
        prilohy = std::make_unique<TKDBPrilohy>(*p->Session);
        prilohy->NastavSloupce();
        prilohy->SetDataField(QStringLiteral("STRUKT_EMAIL"));
        prilohy->SetDataFieldObsah(QStringLiteral("DATA_EMAIL"));
        zprava = std::make_unique<TKMimeMess>(p->Session.get());
        prilohy->SetZasilkaSynapse(zprava.get());
        // The data source is connected last, when the columns, both field names and the message
        // object are in place, so the list has all it needs to read the row.
        prilohy->SetDataSource(&zdroj);
        // Stands in for starting an outside program: the path is only recorded, and true reports
        // the opening as successful. An attachment the list refuses to open therefore shows as an
        // unchanged otevrene.
        prilohy->OnOtevriSoubor = [this](const QString& soubor) {
            otevrene << soubor;
            return true;
        };
    }
    // Selects by position in the list, counted from zero. The actions that work with one
    // attachment take the current item, so a test calls this before triggering them.
    void Vyber(int index) { prilohy->setCurrentItem(prilohy->topLevelItem(index)); }
    // Writes a file into the test's temporary folder and gives its full path. The QFile closes as
    // the function returns, so the content is on the disk before the caller uses the path.
    QString Soubor(const QString& jmeno, const QByteArray& obsah)
    {
        const QString cesta = slozka.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
    // Packs one action into two characters, enabled first and visible second: "EV" is enabled and
    // visible, "-V" is visible but greyed, "--" is neither. A failed comparison of whole lists
    // then stays readable.
    QString Stav(QAction* akce) const
    {
        return QString(QChar(akce->isEnabled() ? u'E' : u'-')) + QChar(akce->isVisible() ? u'V' : u'-');
    }
    // The order here is the order of the columns in the table of expected states in
    // WhatMayBeDoneFollowsTheMailsStateAndTheSelection. An action added or moved here has to be
    // added or moved there too.
    QStringList Stavy() const
    {
        return {Stav(prilohy->ActVybratObjekty()),      Stav(prilohy->ActVybratSoubory()),
                Stav(prilohy->ActOdstranitPrilohu()),   Stav(prilohy->ActZobrazitVProhlizeci()),
                Stav(prilohy->ActZobrazitPrilohu()),    Stav(prilohy->ActUlozitJakoObjekt()),
                Stav(prilohy->ActUlozitJakoSoubor()),   Stav(prilohy->ActUlozitVsechnySoubory())};
    }

    // Declared first, so of these members it is destroyed last, after the objects that work with
    // its session.
    std::unique_ptr<test::TPrihlaseni> p;
    // A plain pointer to the object passed to Prihlas in SetUp; the fixture reads the records
    // through it and does not delete it.
    test::TRecordingDialog* dialog = nullptr;
    // QTemporaryDir removes the folder with its content when the fixture ends, so files made by
    // Soubor or saved here need no tidying.
    QTemporaryDir slozka;
    TDataSource zdroj;
    std::unique_ptr<TKMimeMess> zprava;
    std::unique_ptr<TKWQueryMail> mail;
    std::unique_ptr<TKDBPrilohy> prilohy;
    QStringList otevrene;
};

// Both mails are made once and reopened for the cases. The first two draft cases end with Cancel,
// so their file is not stored in the row. The case that posts is the last one on the draft; placed
// earlier, it would leave a file attached for the cases after it.
TEST_F(KDBPrilohyTest, WhatMayBeDoneFollowsTheMailsStateAndTheSelection)
{
    const QString koncept = NovyMail(false);
    const QString prijaty = NovyMail(true);
    // Enabled/visible of: objects, files, remove, viewer, show, as document, as file, all files.
    const struct {
        // Printed when a case fails, since the rows cannot be told apart by their states alone.
        const char* Pripad;
        QString Id;
        bool Editovat;
        // The index of the attachment to select, or -1 to leave the selection as the list made it.
        int Vyber;
        QStringList Ocekavano;
    } pripady[] = {
        {"draft in edit, nothing selected", koncept, true, -1,
         {"EV", "EV", "-V", "-V", "-V", "--", "--", "--"}},
        {"draft in edit, a file selected", koncept, true, 0, {"EV", "EV", "EV", "-V", "EV", "--", "--", "--"}},
        {"draft browsed", koncept, false, -1, {"--", "--", "--", "-V", "-V", "--", "--", "--"}},
        {"received, nothing selected", prijaty, false, -1, {"--", "--", "--", "-V", "-V", "-V", "-V", "EV"}},
        {"received, a part selected", prijaty, false, 0, {"--", "--", "--", "-V", "EV", "EV", "EV", "EV"}},
    };
    const QString soubor = Soubor(QStringLiteral("nabidka.txt"), "nabídka");
    for (const auto& c : pripady) {
        Otevri(c.Id);
        if (c.Id == koncept) {
            // The file is added in edit for the browsed draft as well and then posted. Its row
            // thus shows that the actions are off because of the dataset's state, and not because
            // the list is empty.
            mail->Edit();
            prilohy->PridejSoubor(soubor);
            if (!c.Editovat)
                mail->Post();
        }
        if (c.Vyber >= 0)
            Vyber(c.Vyber);
        EXPECT_EQ(Stavy(), c.Ocekavano) << c.Pripad;
        // Files may be dropped in the same cases in which the row is in edit, so one column of the
        // table serves both as the setting and as the expected answer.
        EXPECT_EQ(prilohy->PrijimatSoubory(), c.Editovat) << c.Pripad;
        // Only a draft still in edit has changes to throw away; the posted draft and the received
        // mail are already browsing.
        if (mail->State() != TDataSetState::dsBrowse)
            mail->Cancel();
    }
}

TEST_F(KDBPrilohyTest, FilesDroppedOnADraftAreAttachedAndANameWithASemicolonIsRefused)
{
    Otevri(NovyMail(false));
    mail->Edit();
    // The refresh is called directly after the change of state, so the checks that follow do not
    // depend on the dataset announcing it.
    prilohy->RefrActEnabled();
    ASSERT_TRUE(prilohy->PrijimatSoubory());
    const QString dobry = Soubor(QStringLiteral("cenik.pdf"), QByteArray(1500, 'x'));
    // A label in STRUKT_EMAIL is one line of fields separated by semicolons. Stored as it is, the
    // name a;b.txt would be read back as the field "a" followed by the field "b.txt", and the
    // later fields would shift by one.
    const QString spatny = Soubor(QStringLiteral("a;b.txt"), "x");
    prilohy->show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dobry), QUrl::fromLocalFile(spatny)});
    // A Qt item view receives drag and drop through its viewport, so the events are sent there and
    // not to the list itself. The enter event must be accepted first, as in a real drag, where a
    // refused enter is followed by no drop.
    QDragEnterEvent vstup(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(prilohy->viewport(), &vstup);
    EXPECT_TRUE(vstup.isAccepted());
    QDropEvent pusteni(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(prilohy->viewport(), &pusteni);
    // Of the two files one is attached and one refused: a bad name does not stop the rest of the
    // drop, and the single request below belongs to the refused file.
    ASSERT_EQ(prilohy->topLevelItemCount(), 1);
    EXPECT_EQ(prilohy->topLevelItem(0)->text(0), QStringLiteral("cenik.pdf"));
    // The 1500 bytes are shown as 2 kb, so the started second kilobyte counts and is not cut off.
    EXPECT_EQ(prilohy->topLevelItem(0)->text(1), QStringLiteral("2 kb"));
    EXPECT_TRUE(mail->FieldByName(QStringLiteral("STRUKT_EMAIL"))->AsString().startsWith(QStringLiteral("cenik.pdf;")));
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_TRUE(interaction->Requests().front().Text.contains(QStringLiteral("středník")));
    // The file gone from the disk: a warning with its path, nothing opened.
    QFile::remove(dobry);
    // The label is still in the list although the file is gone. Only showing the attachment goes
    // to the disk, so that is where the loss is noticed.
    Vyber(0);
    prilohy->ActZobrazitPrilohu()->trigger();
    EXPECT_TRUE(otevrene.isEmpty());
    ASSERT_FALSE(dialog->Varovani().isEmpty());
    EXPECT_TRUE(dialog->Varovani().constLast().contains(dobry)) << dialog->Varovani().constLast().toStdString();
    // Not a draft in edit: nothing is taken.
    mail->Cancel();
    // After Cancel the row is browsing again; the refresh takes the new state over into
    // PrijimatSoubory.
    prilohy->RefrActEnabled();
    EXPECT_FALSE(prilohy->PrijimatSoubory());
}

// One test for the ways an attachment can leave the list: opened with its bytes, saved on a
// question, refused, or converted to another character set. It reopens the list over three mails
// in turn, and the counts in otevrene continue from the first to the second.
TEST_F(KDBPrilohyTest, AReceivedAttachmentOpensItsBytesAndAScriptIsOnlySavedOnRequest)
{
    Otevri(NovyMail(true));
    ASSERT_EQ(prilohy->topLevelItemCount(), 3);
    Vyber(0);
    prilohy->ActZobrazitPrilohu()->trigger();
    ASSERT_EQ(otevrene.size(), 1);
    QFile otevreny(otevrene.constFirst());
    ASSERT_TRUE(otevreny.open(QIODevice::ReadOnly));
    // What is compared is the decoded content, so the base64 transfer encoding of the mail must be
    // gone from the opened file.
    EXPECT_EQ(otevreny.readAll(), QByteArray::fromBase64("JVBERi0xLjQKJcOkw7zDtsOfCg=="));
    EXPECT_TRUE(otevrene.constFirst().startsWith(TKCustomPrilohy::SlozkaOtevrenych()));
    // Opened attachments are private to the user. In Qt's permission flags the two lowest
    // hexadecimal digits are the rights of the group and of others, so the mask 0x0077 picks
    // exactly those six bits, and none may be set.
    EXPECT_EQ(QFileInfo(TKCustomPrilohy::SlozkaOtevrenych()).permissions() & 0x0077, 0);

    // The script: refused, the question answered yes saves it where chosen.
    Vyber(2);
    const QString cil = slozka.filePath(QStringLiteral("ulozeny.sh"));
    // The answer is queued before the trigger, because the file dialog runs modally inside it. The
    // fields are the result, an optional choice in the window and the chosen path; a file dialog
    // needs no choice, hence std::nullopt.
    runner->PridejOdpoved({mrOk, std::nullopt, cil});
    prilohy->ActZobrazitPrilohu()->trigger();
    // Still only the PDF from before: answering yes leads to saving, and the script does not reach
    // OnOtevriSoubor.
    EXPECT_EQ(otevrene.size(), 1);
    ASSERT_FALSE(dialog->Texty(test::TRecordingDialog::dDotaz).isEmpty());
    EXPECT_TRUE(dialog->Texty(test::TRecordingDialog::dDotaz).constLast().contains(QStringLiteral("program nebo skript")));
    QFile ulozeny(cil);
    ASSERT_TRUE(ulozeny.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ulozeny.readAll().startsWith("#!/bin/sh"));

    // Packed attachments of a Windows mail client go to no program either;
    // answered no, nothing is saved.
    Otevri(NovyMail(true, "From: a@x.example\r\nTo: b@x.example\r\nSubject: W\r\nMIME-Version: 1.0\r\n"
                          "Content-Type: multipart/mixed; boundary=\"w\"\r\n\r\n--w\r\nContent-Type: text/plain\r\n\r\n"
                          "text\r\n--w\r\nContent-Type: application/ms-tnef; name=\"WINMAIL.DAT\"\r\n"
                          "Content-Disposition: attachment; filename=\"WINMAIL.DAT\"\r\n\r\nx\r\n--w--\r\n"));
    ASSERT_EQ(prilohy->topLevelItemCount(), 1);
    Vyber(0);
    // Replaces the default yes for the next question. No file dialog is expected after a no, so no
    // answer is queued in runner for it.
    dialog->Odpovedi = {static_cast<qint16>(mrNo)};
    prilohy->ActZobrazitPrilohu()->trigger();
    EXPECT_EQ(otevrene.size(), 1);
    EXPECT_TRUE(dialog->Texty(test::TRecordingDialog::dDotaz).constLast().contains(QStringLiteral("WINMAIL.DAT")));
    // Nothing is left in the queue, so the answer prepared for the script's file dialog was really
    // used.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);

    // A text without a charset of its own opens as it came, or, with Ctrl
    // held, read in the charset the user picks; one that names its charset
    // is told so and opens as it came.
    Otevri(NovyMail(true, "From: a@x.example\r\nTo: b@x.example\r\nSubject: C\r\nMIME-Version: 1.0\r\n"
                          "Content-Type: multipart/mixed; boundary=\"c\"\r\n\r\n--c\r\nContent-Type: text/plain\r\n\r\n"
                          "text\r\n--c\r\nContent-Type: text/plain; name=\"cesky.txt\"\r\n"
                          "Content-Disposition: attachment; filename=\"cesky.txt\"\r\n"
                          "Content-Transfer-Encoding: base64\r\n\r\nnmx1nW916Gv9IGv58g==\r\n"
                          "--c\r\nContent-Type: text/plain; charset=iso-8859-2; name=\"pevny.txt\"\r\n"
                          "Content-Disposition: attachment; filename=\"pevny.txt\"\r\n"
                          "Content-Transfer-Encoding: base64\r\n\r\nvmx1u2916Gv9IGv58g==\r\n--c--\r\n"));
    ASSERT_EQ(prilohy->topLevelItemCount(), 2);
    // Opens one attachment with the Ctrl key reported as held or not, and gives the bytes of the
    // file that would be opened. Clearing otevrene first makes the expected count 1 for each call.
    // With nothing opened, value(0) is an empty path and the result is empty instead of a read
    // past the end.
    const auto otevri = [&](int index, bool ctrl) {
        prilohy->OnStisknutCtrl = [ctrl] { return ctrl; };
        Vyber(index);
        otevrene.clear();
        prilohy->ActZobrazitPrilohu()->trigger();
        EXPECT_EQ(otevrene.size(), 1);
        QFile soubor(otevrene.value(0));
        return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
    };
    // Without Ctrl the bytes come through unchanged, with no window and no conversion.
    EXPECT_EQ(otevri(0, false), QByteArray::fromBase64("nmx1nW916Gv9IGv58g=="));
    QStringList nabidka;
    // Called when the window is on the screen, before the queued answer is applied, so the checked
    // button it notes is the charset offered by default and not the one chosen by the test.
    runner->OnZobrazeno = [&](QDialog& okno) {
        nabidka << okno.windowTitle();
        for (const QRadioButton* volba : okno.findChildren<QRadioButton*>())
            if (volba->isChecked())
                nabidka << volba->text();
    };
    runner->PridejOdpoved({mrOk, 3});
    // The chosen charset is used for reading, and the opened file is written in UTF-8; that is why
    // the result is decoded as UTF-8 here, while the call without Ctrl is compared as raw bytes.
    EXPECT_EQ(QString::fromUtf8(otevri(0, true)), QStringLiteral("žluťoučký kůň"));
    // The hook refers to the local nabidka and would add to it for later windows too, so it is
    // taken off before the list is checked.
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("Definice výchozího charsetu pro tuto přílohu"),
                                    QStringLiteral("Středoevropská (Windows)")}));
    // No answer is queued for this call: an attachment with its own charset brings a message and
    // not the window with the choice.
    EXPECT_EQ(otevri(1, true), QByteArray::fromBase64("vmx1u2916Gv9IGv58g=="));
    EXPECT_TRUE(dialog->Informace().contains(QStringLiteral("Příloha má pevně určený CharSet, nemá smysl to měnit")));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

// Runs the same saving twice, once with no and once with yes. Only poznamka.txt exists beforehand,
// so one answer is enough for three attachments, and the other two have to be saved in both runs.
TEST_F(KDBPrilohyTest, SavingAllAsksBeforeOverwritingAndSkipsOnNo)
{
    Otevri(NovyMail(true));
    for (const int odpoved : {mrNo, mrYes}) {
        // A new folder for each answer; otherwise the files saved in the first run would bring
        // questions of their own in the second.
        QTemporaryDir cil;
        QFile stary(cil.filePath(QStringLiteral("poznamka.txt")));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
        // Closed so that the old content is on the disk before the saving, and so that the same
        // object can be opened again for reading afterwards.
        stary.close();
        dialog->Odpovedi = {static_cast<qint16>(odpoved)};
        runner->PridejOdpoved({mrOk, std::nullopt, cil.path()});
        prilohy->ActUlozitVsechnySoubory()->trigger();
        EXPECT_TRUE(QFile::exists(cil.filePath(QStringLiteral("smlouva.pdf")))) << odpoved;
        EXPECT_TRUE(QFile::exists(cil.filePath(QStringLiteral("spust.sh")))) << odpoved;
        ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
        // The attachment is compared without a line end: in MIME the CR LF before a boundary
        // belongs to the boundary, so poznamka.txt holds just "poznamka".
        EXPECT_EQ(stary.readAll(), odpoved == mrYes ? QByteArray("poznamka") : QByteArray("stary")) << odpoved;
    }
}

TEST_F(KDBPrilohyTest, SavingAsADocumentWritesTheDocumentAndBothRelations)
{
    const QString id = NovyMail(true);
    const QString slozkaDokumentu = Hodnota("SELECT CREATE_OBJCT('OBSLDS', 'Smlouvy')");
    Otevri(id);
    // The finished document would be shown to the user; the empty handler keeps the test from
    // opening a window.
    prilohy->OnZobrazObjekt = [](const TKDatObjekt&) {};
    // Answers for the user where the document is to be placed: the folder's id goes out through
    // the reference, and true lets the saving go on.
    prilohy->OnCreateLumraObj = [&](QString& otec) {
        otec = slozkaDokumentu;
        return true;
    };
    Vyber(0);
    prilohy->ActUlozitJakoObjekt()->trigger();
    // The id of the new document is not returned by the action, so it is looked up through its
    // relation to the mail, with the document on side A and the mail on side B. An empty result
    // means that the document or this relation was not written; the recorded dialogs are then
    // printed.
    const QString dokument = Hodnota("SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_ROLES_VAZBY = 6",
                                     {id.toLongLong()});
    ASSERT_FALSE(dokument.isEmpty()) << dialog->Zaznamy().join(u'|').toStdString();
    // The length proves that the decoded file was stored and not its base64 text: 28 characters
    // ending with two padding signs give 28 / 4 * 3 - 2 = 19 bytes.
    EXPECT_EQ(Hodnota("SELECT FILE_EXT_DOKUM || '/' || DRUH_DOKUM || '/' || length(OBSAH_DOKUM) FROM TDOKUM WHERE "
                      "ID_DOKUM = $1",
                      {dokument.toLongLong()}),
              QStringLiteral("PDF/1/19"));
    // The second relation, to the folder given by OnCreateLumraObj, exists exactly once.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {dokument.toLongLong(), slozkaDokumentu.toLongLong()}),
              QStringLiteral("1"));
    // Read from the database and not from the open dataset, so the change of the label has to be
    // stored. The semicolons on both sides make the id a whole field, not a part of a longer
    // number.
    EXPECT_TRUE(Hodnota("SELECT STRUKT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()})
                    .contains(u';' + dokument + u';'));
}

// The data-box list reads a file of the message of its row, also when the
// one message object of a viewer held another row's message before.
TEST_F(KDBPrilohyTest, TheDataBoxListFiltersTheServicesFormatsAndReadsTheFilesOfItsRow)
{
    // The filter is a chain of pairs, a name and its masks, each closed by a bar. The first pair
    // joins the masks of the kinds that follow, so a new format has to appear both there and in a
    // pair of its own.
    const QString filtr = TKDBPrilohyDZ::FiltrIsds();
    EXPECT_TRUE(filtr.startsWith(QStringLiteral("Vše podporované v ISDS|*.pdf;*.htm;*.html;*.txt;")));
    EXPECT_TRUE(filtr.contains(QStringLiteral(";*.tst;*.tsr;|PDF|*.pdf|HTML dokument|*.htm;*.html|")));
    EXPECT_TRUE(filtr.endsWith(QStringLiteral("|Časové razítko|*.tst;*.tsr|")));

    // Writes a received data message with one file and two labels. The sixth field of a label is
    // the number of the part: 0 for pokyny.txt, which the message holds, and 5 for chybi.txt,
    // which it does not.
    const auto prijata = [&](const QByteArray& obsah) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBKOEM', 'Přijatá datová zpráva')");
        TReturnedMessage zprava;
        zprava.dmDm->dmID = id;
        zprava.dmDm->VytvorSoubor(QString::fromLatin1(obsah.toBase64()), QStringLiteral("text/plain"), QString(),
                                  QString(), QString(), QStringLiteral("main"), QStringLiteral("pokyny.txt"));
        Hodnota("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0, FLAGS_EMAIL = 64, "
                "DATA_EMAIL = $1, STRUKT_EMAIL = $2 WHERE ID_EMAIL = $3 RETURNING ID_EMAIL",
                {Cp1250ToUnicode(zprava.DejXml()),
                 QStringLiteral("pokyny.txt;pokyny.txt;;text/plain;1;0;TXT;\r\nchybi.txt;chybi.txt;;text/plain;1;5;TXT;"),
                 id.toLongLong()});
        return id;
    };
    // One message object serves both passes on purpose, while the dataset, the source and the list
    // are new each time. If the list trusted the message already loaded, the second pass would
    // read the first text again.
    TKDBDatovaZprava datova(p->Session.get());
    for (const QByteArray& obsah : {QByteArray("Pokyny první zprávy"), QByteArray("Pokyny druhé zprávy")}) {
        SCOPED_TRACE(obsah.constData());
        TKWQueryMail radek;
        radek.SetConnection(p->Session.get());
        radek.SetKodTridy(QStringLiteral("OBKOEM"));
        radek.SetIdObjektu(prijata(obsah));
        radek.Open();
        TDataSource zdrojDz;
        zdrojDz.SetDataSet(&radek);
        TKDBPrilohyDZ dz(*p->Session);
        dz.SetDataField(QStringLiteral("STRUKT_EMAIL"));
        dz.SetDataFieldObsah(QStringLiteral("DATA_EMAIL"));
        dz.SetDatovaZprava(&datova);
        dz.SetDataSource(&zdrojDz);
        // Both labels are listed, also the one without a file: the list is built from
        // STRUKT_EMAIL, and the message is asked only when a part is read.
        ASSERT_EQ(dz.topLevelItemCount(), 2);
        QByteArray data;
        EXPECT_TRUE(dz.NacpiPartDoStreamu(QStringLiteral("0"), data));
        EXPECT_EQ(data, obsah);
        // A label whose file the message does not hold.
        const qsizetype informaci = dialog->Informace().size();
        EXPECT_FALSE(dz.NacpiPartDoStreamu(QStringLiteral("5"), data));
        // The recorded messages grow over both passes, so only those added since the count was
        // taken are compared.
        EXPECT_EQ(dialog->Informace().mid(informaci), QStringList{QStringLiteral("Příloha nebyla nalezena")});
        // The list lets go of the data source before the objects of this pass end.
        dz.SetDataSource(nullptr);
    }
}

// The caption holds at most thirty characters of the name. Exactly thirty stay whole; with
// thirty-one the first 27 are kept and three dots added, which is thirty again. The three names
// stand below, on and just above that limit.
TEST_F(KDBPrilohyTest, TheSendingDialogsCaptionAndItsWrites)
{
    const struct {
        const char* Nazev;
        const char* Titulek;
    } nazvy[] = {
        {"Krátká věc", "Odeslání zásilky - Krátká věc"},
        {"Přesně třicet znaků dlouhá věc", "Odeslání zásilky - Přesně třicet znaků dlouhá věc"},
        {"Věc o třiceti jednom znaku, dlo", "Odeslání zásilky - Věc o třiceti jednom znaku,..."},
    };
    for (const auto& n : nazvy)
        EXPECT_EQ(TFormDialogOdeslani::Titulek(QString::fromUtf8(n.Nazev)), QString::fromUtf8(n.Titulek)) << n.Nazev;

    const QString id = NovyMail(false);
    Otevri(id);
    // Confirmed unchanged: the row stays untouched.
    {
        TFormDialogOdeslani okno(nullptr, *p->Session);
        okno.SetQueMail(mail.get());
        // Prepared before Execute, which runs the window modally and returns true for mrOk.
        runner->Odpovez(mrOk);
        EXPECT_TRUE(okno.Execute());
        // The draft has no attachments, so there is nothing to remove and the choice is disabled.
        EXPECT_FALSE(okno.OdstranitPrilohy()->isEnabled());
        EXPECT_EQ(mail->State(), TDataSetState::dsBrowse);
        // The column is still null, which coalesce turns into "-". Confirming a window in which
        // nothing was changed must not fill in default values.
        EXPECT_EQ(Hodnota("SELECT coalesce(DIAKRITIKA_EMAIL, '-') FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
                  QStringLiteral("-"));
    }
    {
        TFormDialogOdeslani okno(nullptr, *p->Session);
        okno.SetQueMail(mail.get());
        // The controls are set while the window is shown, as a user would do it, and so before
        // mrOk closes it and the changes are written.
        runner->OnZobrazeno = [&okno](QDialog&) {
            okno.Podepsat()->setChecked(true);
            okno.UchovatUMe().Neuchovavat->setChecked(true);
        };
        runner->Odpovez(mrOk);
        EXPECT_TRUE(okno.Execute());
        runner->OnZobrazeno = nullptr;
    }
    // The mask leaves only bit 2 of the flags, so other flags of the mail do not matter; its text
    // "2" is joined with the value of DIAKRITIKA_EMAIL, "D". An unset bit would give "0D".
    EXPECT_EQ(Hodnota("SELECT (FLAGS_EMAIL & 2)::text || DIAKRITIKA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1",
                      {id.toLongLong()}),
              QStringLiteral("2D"));
    // This setting is stored outside the mail's row, in the text kept under KVAL in TCLOBY.
    EXPECT_TRUE(Hodnota("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1 AND KOD_CLOBY = 'KVAL'",
                        {id.toLongLong()})
                    .contains(QStringLiteral("PLATNOSTODES=0")));
}

TEST_F(KDBPrilohyTest, TheExportDefinitionIsTheOnlyOneThatFitsOrTheUsersChoice)
{
    // The condition on the class is a match from the start: OBDMBE fits definitions for OB, OBDM
    // or OBDMBE. Ordering by the length of the code puts the most specific of them first.
    EXPECT_EQ(SqlDefiniciExportu(QStringLiteral("OBDMBE"), true),
              QStringLiteral("SELECT NAZEV_DEFPR, ID_DEFPR, FNM_EXT_DEFPR, ENAB_EXPR_DEFPR FROM TDEFPR WHERE \"OBDMBE\" .= "
                             "KOD_TRIDY_DEFPR and TYP_DEFPR = 4 and ENABLED_DEFPR and \"DSP\" .=. EXP_TYPE_DEFPR and "
                             "(FNM_EXT_DEFPR <> \"HTML\" or KOD_TRIDY_DEFPR = \"OB\") and ID_DEFPR <> \"PROEX-1\" ORDER BY "
                             "StrLength(KOD_TRIDY_DEFPR) DESC, PORADI_DEFPR"));
    // None for the class: the message and no id.
    EXPECT_EQ(VyberIdDefExp(*p->Session, QStringLiteral("OBZZ"), true, nullptr), QString());
    EXPECT_EQ(dialog->Informace(), QStringList{QStringLiteral("Pro tento druh objektu neexistuje žádný druh exportu.")});
    // Four rows for four reasons: a general class, a more specific one, a condition that is false,
    // and one that gets disabled in the next statement.
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, "
                      "ENAB_EXPR_DEFPR) VALUES ('ZK-OB', 'OB', 'Obecný export', 4, 'S', 'TXT', NULL), "
                      "('ZK-DOK', 'OBDM', 'Dokument jako soubor', 4, 'S', 'PDF', NULL), "
                      "('ZK-NIKDY', 'OBDM', 'Nikdy', 4, 'S', 'XML', 'false'), "
                      "('ZK-VYPNUTY', 'OBDM', 'Vypnutý', 4, 'S', 'DOC', NULL)"));
    Pg(QStringLiteral("UPDATE TDEFPR SET ENABLED_DEFPR = false WHERE ID_DEFPR = 'ZK-VYPNUTY'"));
    const auto definice = DejDefiniceExportu(*p->Session, QStringLiteral("OBDMBE"), false);
    QStringList idcka;
    // Only the rows made by this test are compared, so definitions already in the demonstration
    // data cannot disturb the order.
    for (const TDefiniceExportu& d : definice)
        if (d.Id.startsWith(QLatin1String("ZK-")))
            idcka << d.Id;
    // The more specific class first; the disabled one not at all.
    EXPECT_EQ(idcka, (QStringList{QStringLiteral("ZK-DOK"), QStringLiteral("ZK-NIKDY"), QStringLiteral("ZK-OB")}));
    // Without asking the first one; the condition that never holds drops its row.
    EXPECT_EQ(VyberIdDefExp(*p->Session, QStringLiteral("OBDMBE"), false, nullptr), QStringLiteral("ZK-DOK"));
    const QString dokument = Hodnota("SELECT CREATE_OBJCT('OBDMBE', 'Smlouva')");
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(dokument, QString(), false));
    // The choice counts from zero among the offered rows. With ZK-NIKDY dropped they are ZK-DOK
    // and ZK-OB, so 1 means ZK-OB; were the condition ignored, the same answer would give
    // ZK-NIKDY.
    runner->PridejOdpoved({mrOk, 1});
    EXPECT_EQ(VyberIdDefExp(*p->Session, QStringLiteral("OBDMBE"), true, &objekt), QStringLiteral("ZK-OB"));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

// Both functions are static and work on plain text, so this test needs no login and stands outside
// the fixture.
TEST(FrmDialogFWMailBezDat, TheDeliveryAddressAndThePriority)
{
    // The address is taken from "for <...>" in a Received header. The cases are a plain header,
    // one folded to a second line that starts with a tab, a first header without an address
    // followed by one written in lower case, and another header whose similar text must not count.
    const struct {
        QStringList Hlavicka;
        const char* Adresa;
    } pripady[] = {
        {{QStringLiteral("Received: from a.example by b.example for <jana@x.example>; Mon, 7 Dec 2026")}, "jana@x.example"},
        {{QStringLiteral("Received: from a.example by b.example"), QStringLiteral("\tfor <petr@x.example>; Mon")},
         "petr@x.example"},
        {{QStringLiteral("Received: from a.example by b.example; Mon"), QStringLiteral("received: by c for <eva@x.example>")},
         "eva@x.example"},
        {{QStringLiteral("Subject: for <nikdo@x.example>")}, ""},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(TFormDialogFWMail::AdresaDoruceni(c.Hlavicka), QString::fromLatin1(c.Adresa)) << c.Hlavicka.join(u'|').toStdString();
    // The scale is turned round, the key being 6 minus the value: 1 gives 5 and 5 gives 1, while 3
    // stays. Zero, a number of two digits and an empty value have no key.
    const std::pair<const char*, const char*> priority[] = {{"1", "5"}, {"5", "1"}, {"3", "3"}, {"0", ""}, {"12", ""}, {"", ""}};
    for (const auto& [hodnota, klic] : priority)
        EXPECT_EQ(TFormDialogFWMail::KlicPriority(QString::fromLatin1(hodnota)), QString::fromLatin1(klic)) << hodnota;
}

TEST_F(KDBPrilohyTest, AForwardedMailIsPreviewedOnceWithItsHeaderAndSavedAsEml)
{
    // The mail passed two servers. The first delivery address, skryta, is in neither To nor Cc, so
    // the preview should show it as a blind copy; the second, jana, is an ordinary addressee.
    const QByteArray preposlany = "From: Petr <petr@x.example>\r\n"
                                  "To: jana@x.example\r\n"
                                  "Cc: kopie@x.example\r\n"
                                  "Received: from c by d for <skryta@x.example>; Mon, 7 Dec 2026\r\n"
                                  "Received: from a by b for <jana@x.example>; Mon, 7 Dec 2026\r\n"
                                  "Subject: Terminy\r\n"
                                  "Date: Fri, 4 Dec 2026 15:40:00 +0100\r\n"
                                  "X-Priority: 2\r\n"
                                  "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
                                  "Stavba začne v březnu.\r\n";
    const QByteArray obal = "From: jana@x.example\r\nTo: obchod@x.example\r\nSubject: Fw\r\nMIME-Version: 1.0\r\n"
                            "Content-Type: multipart/mixed; boundary=\"h\"\r\n\r\n--h\r\nContent-Type: text/plain\r\n\r\n"
                            "viz\r\n--h\r\nContent-Type: message/rfc822\r\n\r\n"
                            + preposlany + "--h--\r\n";
    TKMimeMess zprava(p->Session.get());
    zprava.SetText(obal);
    zprava.DecodeMessage();
    // Parts are numbered from zero: 0 is the covering text, 1 the attached mail.
    GMimeObject* part = zprava.DejPart(QStringLiteral("1"));
    ASSERT_NE(part, nullptr);
    QWidget vlastnik;
    // Called twice for the same part. The second call must find the preview that is already open
    // by its identity, so the owner ends up with one window and not two.
    ZobrazPreposlanyMail(&vlastnik, *p->Session, part);
    ZobrazPreposlanyMail(&vlastnik, *p->Session, part);
    const QList<TFormDialogFWMail*> nahledy = vlastnik.findChildren<TFormDialogFWMail*>();
    ASSERT_EQ(nahledy.size(), 1);
    TFormDialogFWMail& nahled = *nahledy.constFirst();
    // No Message-Id: date, sender and subject, cut to 64.
    EXPECT_EQ(nahled.Identita(), QStringLiteral("Fri, 4 Dec 2026 15:40:00 +0100Petr <petr@x.example>Terminy").left(64));
    EXPECT_EQ(nahled.Pole("EdKomu")->text(), QStringLiteral("jana@x.example"));
    EXPECT_EQ(nahled.Pole("EdKopie")->text(), QStringLiteral("kopie@x.example"));
    EXPECT_EQ(nahled.Pole("EdSlepa")->text(), QStringLiteral("skryta@x.example"));
    // X-Priority 2 becomes the key 4 (6 - 2), and the name belonging to that key is read from the
    // same code table the program uses.
    EXPECT_EQ(nahled.Pole("EdPriorita")->text(), Hodnota("SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = 'PRIORITA5' "
                                                         "AND KLIC_CISOB = '4'"));
    EXPECT_EQ(nahled.Memo()->toPlainText().trimmed(), QStringLiteral("Stavba začne v březnu."));
    const QStringList radky = nahled.RadkyTisku();
    EXPECT_EQ(radky.mid(0, 3), (QStringList{QStringLiteral("NÁHLED NA PŘEPOSLANÝ MAIL"), QString(),
                                            QStringLiteral("Od: Petr <petr@x.example>")}));
    // The list is searched for a whole line, so the printed line holds the caption alone; the test
    // below expects it to be missing when there is no blind copy.
    EXPECT_TRUE(radky.contains(QStringLiteral("Slepá: ")));
    EXPECT_TRUE(radky.contains(QString(66, u'-')));
    // The name is given without an extension, and the file is then looked for as terminy.eml, so
    // the saving has to add it.
    runner->PridejOdpoved({mrOk, std::nullopt, slozka.filePath(QStringLiteral("terminy"))});
    nahled.UlozJako();
    QFile eml(slozka.filePath(QStringLiteral("terminy.eml")));
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    // The CR LF before the boundary belongs to the boundary; the parser
    // writes the attached mail with its own line ends.
    EXPECT_EQ(eml.readAll().replace("\r\n", "\n"), preposlany.chopped(2).replace("\r\n", "\n"));
    // Deleted now and not together with its owner, because the last check of the test needs this
    // preview to be gone. Its destructor takes it out of the owner's children, so it is not
    // deleted twice.
    delete &nahled;

    // A delivery address that is an addressee already (in any case) is no blind copy.
    QByteArray znama = preposlany;
    // Both delivery addresses now belong to jana, one of them in capitals. The changed subject
    // gives this mail an identity of its own, so it is not mistaken for the first one.
    znama.replace("skryta@", "JANA@").replace("Subject: Terminy", "Subject: Terminy 2");
    TFormDialogFWMail druhy(nullptr, *p->Session);
    // The window lives on the stack, so Qt must not delete it when it closes.
    druhy.setAttribute(Qt::WA_DeleteOnClose, false);
    druhy.Nacti(znama);
    druhy.Execute(false);
    EXPECT_EQ(druhy.Pole("EdSlepa")->text(), QString());
    EXPECT_FALSE(druhy.RadkyTisku().contains(QStringLiteral("Slepá: ")));
    // The second preview is still there but has another identity, so finding nothing shows that
    // the deleted window was taken off the list of open ones.
    EXPECT_EQ(TFormDialogFWMail::Otevreny(QStringLiteral("Fri, 4 Dec 2026 15:40:00 +0100Petr <petr@x.example>Terminy").left(64)),
              nullptr);
}

// The run's Postfix delivers, Dovecot hands the mail out by POP3; stored as
// received, its binary attachment opens with the bytes that were sent.
TEST_F(KDBPrilohyTest, AnAttachmentOfAMailFetchedByPop3OpensTheBytesSent)
{
    // Since 7 and 256 have no common divisor, each run of 256 bytes holds every byte value once,
    // zero, CR and LF included. A step that treated the content as text or changed line ends would
    // be noticed.
    QByteArray bajty(3000, '\0');
    for (int i = 0; i < bajty.size(); ++i)
        bajty[i] = static_cast<char>(i * 7 % 256);
    // The addresses are not known in advance, so the mail is put together in a function that
    // receives them. The result is the mail as fetched, with whatever the servers added to it.
    const QByteArray prijata =
        DorucPresServery(QStringLiteral("prilohy-od"), QStringLiteral("prilohy-pro"), [&](const QString& od, const QString& pro) {
            return "From: " + od.toUtf8() + "\r\nTo: " + pro.toUtf8()
                   + "\r\nSubject: Data\r\nMIME-Version: 1.0\r\n"
                     "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n"
                     "Content-Type: text/plain\r\n\r\nviz\r\n--b\r\n"
                     "Content-Type: application/octet-stream; name=\"mereni.bin\"\r\n"
                     "Content-Disposition: attachment; filename=\"mereni.bin\"\r\n"
                     "Content-Transfer-Encoding: base64\r\n\r\n"
                   + bajty.toBase64() + "\r\n--b--\r\n";
        });
    // An empty result means that the mail was not delivered or not fetched, and the checks of the
    // list would say nothing then.
    ASSERT_FALSE(prijata.isEmpty());
    Otevri(NovyMail(true, prijata));
    ASSERT_EQ(prilohy->topLevelItemCount(), 1);
    EXPECT_EQ(prilohy->topLevelItem(0)->text(0), QStringLiteral("mereni.bin"));
    Vyber(0);
    prilohy->ActZobrazitPrilohu()->trigger();
    ASSERT_EQ(otevrene.size(), 1);
    QFile otevreny(otevrene.constFirst());
    ASSERT_TRUE(otevreny.open(QIODevice::ReadOnly));
    EXPECT_EQ(otevreny.readAll(), bajty);
}

// The activities are compared in the order of their registration and with repeats: SEND_MAIL and
// ODPOVED_MAIL stand in the list twice. Adding, removing or moving a registration for mails has to
// be followed here.
TEST_F(KDBPrilohyTest, TheMailsActivitiesAreRegisteredForMails)
{
    RegistrujPostu();
    QStringList kody;
    for (const TKActCinnost* cinnost : TRegistryShellu::Current().Cinnosti)
        if (cinnost && cinnost->KodTridy() == QLatin1String("OBKOEM"))
            kody << cinnost->KodCinnosti() + u'=' + cinnost->Caption();
    EXPECT_EQ(kody, (QStringList{QStringLiteral("PRILOHY_MAILU=Přílohy"), QStringLiteral("MOZNOSTI_ODESLANI=Možnosti odeslání"),
                                 QStringLiteral("ADRESATI_Z_PROHLIZECU=Adresáti z otevřených kontaktů"),
                                 QStringLiteral("SEND_MAIL=Odeslat"), QStringLiteral("ODPOVED_MAIL=Odpovědět"),
                                 QStringLiteral("SEND_FW_MAIL=Přeposlat"), QStringLiteral("POSTOUPIT_MAIL=Postoupit"),
                                 QStringLiteral("ODSTRANIT_PREDCHOZI_ZASILKY=Odstranit předchozí zásilky"),
                                 QStringLiteral("UPRESNIT_ODES_MAIL=Upřesnit odesílatele"),
                                 QStringLiteral("RETURN_TO_KONCEPT=Vrátit zásilku do konceptů"),
                                 QStringLiteral("SET_LIMIT_SEND_KB=Zvětšit limit velikosti zásilky"),
                                 QStringLiteral("ZAZNAM_UPOM_MAIL=Záznam upomínky plateb"),
                                 QStringLiteral("SEND_MAIL=Odeslat"), QStringLiteral("ODPOVED_MAIL=Odpovědět")}));
}

// A draft's object attachment with the extension PDF is printed by its
// print definition; the file opened is the report engine's PDF.
TEST_F(KDBPrilohyTest, ADraftsObjectAttachmentInPdfIsPrintedByTheReportEngine)
{
    // Any organisation will do; ordering by the id makes the choice the same in each run.
    const QString firma = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' ORDER BY ID_OBJCT LIMIT 1");
    ASSERT_FALSE(firma.isEmpty());
    Otevri(NovyMail(false));
    mail->Edit();
    // The label is written straight into the field, with the object's id in the second and third
    // field, PDF as the extension and the print definition last. Both places marked %1 are filled
    // by the one arg call.
    mail->FieldByName(QStringLiteral("STRUKT_EMAIL"))
        ->SetAsString(QStringLiteral("Firma.pdf;%1;%1;;0;;PDF;STD-ORGANIZACE").arg(firma));
    // No refresh is called in between: the list follows the change of the field by itself.
    ASSERT_EQ(prilohy->topLevelItemCount(), 1);
    Vyber(0);
    prilohy->ActZobrazitPrilohu()->trigger();
    ASSERT_EQ(otevrene.size(), 1) << dialog->Zaznamy().join(u'|').toStdString();
    EXPECT_TRUE(otevrene.constFirst().startsWith(TKCustomPrilohy::SlozkaOtevrenych()));
    QFile pdf(otevrene.constFirst());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF")) << otevrene.constFirst().toStdString();
    mail->Cancel();
}

// Objects from the basket: one question, one export definition for all,
// each object once.
TEST_F(KDBPrilohyTest, ObjectsFromTheBasketAreAttachedWithTheirExportDefinition)
{
    // The class OBSU is the beginning of both OBSUOR and OBSUOS, so this one definition fits the
    // organisation from the basket and the person dragged in later.
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR) "
                      "VALUES ('ZK-KONTAKT', 'OBSU', 'Kontakt jako text', 4, 'S', 'TXT')"));
    // The only definition that fits is taken without asking.
    const QString ostatni = Hodnota("SELECT coalesce(string_agg(quote_literal(ID_DEFPR), ','), '''''') FROM TDEFPR "
                                    "WHERE TYP_DEFPR = 4 AND ENABLED_DEFPR AND ID_DEFPR <> 'ZK-KONTAKT'");
    Pg(QStringLiteral("UPDATE TDEFPR SET ENABLED_DEFPR = false WHERE ID_DEFPR IN (%1)").arg(ostatni));
    const QString firma = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' ORDER BY ID_OBJCT LIMIT 1");
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(firma, QString(), false));
    TKLumraObjBasket* kosik = p->GlobInfo->DejObjBasket();
    ASSERT_NE(kosik, nullptr);
    kosik->PridejObjekt(objekt, false);
    Otevri(NovyMail(false));
    mail->Edit();
    // Trigger does nothing on a disabled action, so the actions must learn of the edit before the
    // loop.
    prilohy->RefrActEnabled();
    // The second round offers the same basket again and must add nothing, hence the single item
    // expected below.
    for (int i = 0; i < 2; ++i)
        prilohy->ActVybratObjekty()->trigger();
    ASSERT_EQ(prilohy->topLevelItemCount(), 1);
    // A reference into the list's own labels, read only before the drop adds another one.
    const TKPopiskaPrilohy& popiska = prilohy->DejSeznamPopisek().Item(0);
    EXPECT_EQ(popiska.IdObjektu, firma);
    EXPECT_EQ(popiska.IdDefExportu, QStringLiteral("ZK-KONTAKT"));
    EXPECT_TRUE(popiska.Jmeno.endsWith(QStringLiteral(".TXT"))) << popiska.Jmeno.toStdString();
    EXPECT_TRUE(dialog->Texty(test::TRecordingDialog::dDotaz).constFirst().startsWith(
        QStringLiteral("Vložit objekty v počtu 1 z L-Schránky?")));

    // The same object dragged from a list of the program is there already;
    // another one dragged in is added.
    const QString osoba = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' ORDER BY ID_OBJCT LIMIT 1");
    TKDatObjekt druhy;
    ASSERT_TRUE(druhy.Stabilizuj(osoba, QString(), false));
    TKDragObject tazeni(nullptr);
    // The organisation is already attached and the person is not, so one drop checks both
    // outcomes: the count goes from one to two and not to three.
    tazeni.Objekty().PridejObjekt(objekt, false);
    tazeni.Objekty().PridejObjekt(druhy, false);
    // The objects travel through this static pointer; the MIME data is empty and only marks the
    // drag as one of the program's own.
    TKDragObject::Aktivni = &tazeni;
    QMimeData data;
    data.setData(TKDragObject::MimeTyp, QByteArray());
    QDragEnterEvent vstup(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(prilohy->viewport(), &vstup);
    EXPECT_TRUE(vstup.isAccepted());
    QDropEvent pusteni(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(prilohy->viewport(), &pusteni);
    // The pointer must not outlive tazeni, a local object that a later drop would otherwise still
    // reach.
    TKDragObject::Aktivni = nullptr;
    ASSERT_EQ(prilohy->topLevelItemCount(), 2);
    EXPECT_EQ(prilohy->DejSeznamPopisek().Item(1).IdObjektu, osoba);
    mail->Cancel();
    // Enables the definitions switched off at the start, and only those, so any that were disabled
    // before stay so.
    Pg(QStringLiteral("UPDATE TDEFPR SET ENABLED_DEFPR = true WHERE ID_DEFPR IN (%1)").arg(ostatni));
}

} // namespace

// The content tab of documents: the working file named safely in the user's
// data folder, the program's change stored when it ends, a second start
// refused, a missing program or none for the type; an HTML document in the
// editor stored in its own character set, a web document in the web mode.
TEST_F(KDBPrilohyTest, ADocumentsContentIsEditedInItsProgramOrInTheHtmlEditor)
{
    RegistrujPostu();
    bool registrovana = false;
    for (const TKZalozkaTridy& zalozka : ZalozkyTrid())
        registrovana |= zalozka.KodTridy == QLatin1String("OBDMBE") && zalozka.Jmeno == QLatin1String("TabShObsah");
    EXPECT_TRUE(registrovana);

    // The working files go to the user's data folder, so it is moved into the test's temporary
    // one. The former value is kept for the end of the test.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", slozka.path().toLocal8Bit());
    // Makes a document with the given extension, content and web design, and returns its id with
    // the object. A caller that gives no design stores null. The frame works with the object
    // through a plain pointer, so the caller has to keep the pair alive while the document is set.
    const auto dokument = [&](const char* pripona, const QByteArray& obsah, const QVariant& design = {}) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMBE', 'Poznámka')");
        // The number holds characters that would lead to another folder if used in a path. Each of
        // "/", ".", "." and "/" becomes an underscore, so the file name starts with DOK____7_.
        Hodnota("UPDATE TOBJCT SET CISLO_OBJCT = 'DOK/../7' WHERE ID_OBJCT = $1 RETURNING 1", {id.toLongLong()});
        Hodnota("UPDATE TDOKUM SET OBSAH_DOKUM = $1, FILE_EXT_DOKUM = $2, DRUH_DOKUM = 1, IDI_WDSGN_DOKUM = $3 "
                "WHERE ID_DOKUM = $4 RETURNING 1",
                {obsah, QString::fromLatin1(pripona), design, id.toLongLong()});
        auto objekt = std::make_unique<TKDatObjekt>();
        objekt->SetIdObjektu(id);
        return std::pair{id, std::move(objekt)};
    };
    // Reads the stored bytes as WIN1250. Content saved in another character set, such as UTF-8,
    // would come out with different Czech letters and fail the comparison.
    const auto obsah = [&](const QString& id) {
        return Hodnota("SELECT convert_from(OBSAH_DOKUM, 'WIN1250') FROM TDOKUM WHERE ID_DOKUM = $1",
                       {id.toLongLong()});
    };
    const auto zpravy = [&] {
        QStringList texty;
        for (const TUserRequest& r : interaction->Requests())
            texty << r.Text;
        return texty;
    };

    auto [idTxt, txt] = dokument("TXT", "původně");
    TFrameObsahDokumentu ramec(*p->Session);
    ramec.NastavDokument(txt.get());
    EXPECT_EQ(ramec.WebEditor(), nullptr);
    EXPECT_FALSE(ramec.BtnUlozit()->isVisibleTo(&ramec));
    // Instead of the program for the type a shell is started, which overwrites the file and ends.
    // With sh -c the first argument after the command is $0, so this relies on the frame adding
    // the path of the working file behind the given arguments.
    ramec.OnNajdiAplikaci = [](const QString&) {
        return TObsluznaAplikace{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf 'opraveno' > \"$0\"")}};
    };
    ramec.OtevriExterne();
    const QString soubor = ramec.PracovniSoubor();
    EXPECT_EQ(QFileInfo(soubor).absolutePath(), GetUserDataDir());
    EXPECT_TRUE(QFileInfo(soubor).fileName().startsWith(QStringLiteral("DOK____7_"))) << soubor.toStdString();
    EXPECT_TRUE(soubor.endsWith(QStringLiteral(".txt")));
    // Started again at once, while the first program is still being watched; the refusal is
    // checked later as the first of the collected messages.
    ramec.OtevriExterne();
    // The end of the program is noticed through the event loop, so the test waits for the state
    // instead of reading the database straight away. In that state the content has been stored and
    // the frame waits for the file to be released.
    ASSERT_TRUE(test::WaitUntil([&] { return ramec.RezimCekani() == TFrameObsahDokumentu::rcSoubor; }));
    EXPECT_EQ(obsah(idTxt), QStringLiteral("opraveno"));
    // One event for one change: the refused second start must not write another.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND MESSAGE_OBJES = 'Změna dokumentu'",
                      {idTxt.toLongLong()}),
              QStringLiteral("1"));
    EXPECT_EQ(ramec.LblStavCekani()->text(), QStringLiteral("Čekání na uvolnění souboru"));
    // Leaving the document ends the watch and deletes the working file.
    ramec.NastavDokument(nullptr);
    // The file was still there in the state before, waiting to be released; setting no document is
    // what removes it.
    EXPECT_FALSE(QFileInfo::exists(soubor));
    EXPECT_EQ(ramec.RezimCekani(), TFrameObsahDokumentu::rcZadne);

    ramec.NastavDokument(txt.get());
    // First no program is known for the type, then a program is known but does not exist. Both
    // have to end with no watch running and no working file left in the data folder.
    ramec.OnNajdiAplikaci = [](const QString&) { return TObsluznaAplikace{}; };
    ramec.OtevriExterne();
    ramec.OnNajdiAplikaci = [](const QString&) { return TObsluznaAplikace{QStringLiteral("/neexistuje/editor"), {}}; };
    ramec.OtevriExterne();
    EXPECT_EQ(ramec.RezimCekani(), TFrameObsahDokumentu::rcZadne);
    EXPECT_TRUE(QDir(GetUserDataDir()).isEmpty());
    const QStringList texty = zpravy();
    // The count covers the whole test so far: one refused second start and the two failures above.
    // The successful start gave no message.
    ASSERT_EQ(texty.size(), 3) << texty.join(u'|').toStdString();
    EXPECT_EQ(texty[0], QStringLiteral("Externí aplikaci nelze otevírat vícenásobně"));
    EXPECT_EQ(texty[1], QStringLiteral("Pro typ \"TXT\" není nalezena obslužná externí aplikace"));
    EXPECT_TRUE(texty[2].startsWith(QStringLiteral("Program /neexistuje/editor nelze spustit"))) << texty[2].toStdString();

    // An HTML document in its code page, edited and stored in it again.
    auto [idHtml, html] = dokument("HTML", QByteArray("<html><head><meta http-equiv=content-type content=\"text/html; "
                                                      "charset=windows-1250\"></head><body><p>Dobr\xfd den</p></body></html>"));
    ramec.NastavDokument(html.get());
    ASSERT_NE(ramec.WebEditor(), nullptr);
    // No design was given, so the document opens in the HTML mode; the web document further down
    // differs by having one.
    EXPECT_EQ(ramec.WebEditor()->Rezim(), TFrameWebEditor::rzHtml);
    EXPECT_TRUE(ramec.WebEditor()->GetEditing());
    EXPECT_EQ(ramec.WebEditor()->DejText().trimmed(), QStringLiteral("Dobrý den"));
    EXPECT_FALSE(ramec.WebEditor()->JeZmeneno());
    // HTML put after or before the body is a paragraph of its own.
    ramec.WebEditor()->VlozHtml(QStringLiteral("<p>Žluťoučký kůň</p>"), false);
    ramec.WebEditor()->VlozHtml(QStringLiteral("Úvod"), true);
    EXPECT_EQ(ramec.WebEditor()->DejText().trimmed(), QStringLiteral("Úvod\nDobrý den\nŽluťoučký kůň"));
    // Set by hand, so that the saving has a change to store whether or not VlozHtml marks one.
    ramec.WebEditor()->KHTMLEdit()->SetModified(true);
    EXPECT_TRUE(ramec.UlozHtml());
    EXPECT_FALSE(ramec.WebEditor()->JeZmeneno());
    const QString ulozeny = obsah(idHtml);
    EXPECT_TRUE(ulozeny.contains(QStringLiteral("Dobrý den")) && ulozeny.contains(QStringLiteral("Žluťoučký kůň")))
        << ulozeny.toStdString();

    // The design must exist before a document refers to it by its id 901.
    Hodnota("INSERT INTO TWDSGN (IDI_WDSGN, NAZEV_WDSGN, FILENAME_WDSGN) VALUES (901, 'Portál', 'portal.css') "
            "RETURNING 1");
    auto [idWeb, web] = dokument("HTM", "<p>Novinky</p>", 901);
    ramec.NastavDokument(web.get());
    EXPECT_EQ(ramec.WebEditor()->Rezim(), TFrameWebEditor::rzWeb);
    EXPECT_TRUE(ramec.WebEditor()->DesignCss().endsWith(QStringLiteral("portal.css")));
    EXPECT_EQ(ramec.WebEditor()->DejText().trimmed(), QStringLiteral("Novinky"));
    // The objects html and web were declared after ramec and are destroyed before it, so the frame
    // has to let go of the document while it still exists. This also ends its work in the
    // temporary data folder before the variable is restored.
    ramec.NastavDokument(nullptr);
    // A null value means that the variable was not set at all; it is removed then and not left
    // behind as an empty one.
    if (data.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", data);
}
