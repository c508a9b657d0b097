// The internal-error dialog and its texts: the exception's description,
// the copy keys, the template check and the mail's version texts.
#include "app/shell/errors/FrmInterniChyba.h"
#include "app/shell/errors/KInterniChyba.h"
#include "dbkit/ESQLQuovaException.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The text is "E: ", the class name, an empty line, the message and another empty line, with CRLF
// line ends. An exception that carries more adds it after that, as ESysException does with its
// error code.
TEST(KInterniChyba, ExceptionsAreNamedByTheirClassWithWhatTheyCarry)
{
    EXPECT_EQ(TextInterniChyby(EConvertError(QStringLiteral("„abc“ není číslo"))),
              "E: EConvertError\r\n\r\n„abc“ není číslo\r\n\r\n");
    EXPECT_EQ(TextInterniChyby(std::runtime_error("disk plný")), "E: std::runtime_error\r\n\r\ndisk plný\r\n\r\n");
    // The 13 passed here has to come back as the line ErrorCode:13. Only the start and the end of
    // the text are compared, which leaves the message between them open.
    const ESysException sys(SYS_FILE, {QStringLiteral("/tmp/x")}, false, 13);
    EXPECT_TRUE(TextInterniChyby(sys).startsWith("E: ESysException\r\n\r\n"));
    EXPECT_TRUE(TextInterniChyby(sys).endsWith("\r\n\r\nErrorCode:13\r\n"));
    EXPECT_EQ(OddelovacReportu(), QString(40, u'-') + "\r\n\r\n");
}

// One remaining placeholder is enough to refuse the description. The search is exact: quotes and
// letter case both count, so "to a to" in quotes is refused while the bare words pass.
TEST(KInterniChyba, TheTemplateIsRefusedUntilEveryPlaceholderIsGone)
{
    // The unchanged template, joined with CRLF, is also the first case of the table.
    const QString sablona = SablonaPopisuOkolnosti().join("\r\n");
    EXPECT_EQ(SablonaPopisuOkolnosti().size(), 30);
    const struct {
        QString Popis;
        bool Prijat;
    } pripady[] = {
        {sablona, false},
        {QStringLiteral("Od data DD.MM.RRRR"), false},
        {QStringLiteral("- xxx"), false},
        {QStringLiteral("v dialogu zadám \"to a to\""), false},
        {QStringLiteral("stanice \"té a té\""), false},
        {QStringLiteral("uživateli \"tomu a tomu\""), false},
        {QStringLiteral("v modulu \"tom a tom\""), false},
        {QStringLiteral("dialog \"ten a ten\""), false},
        {QStringLiteral("složka \"tu a tu\""), false},
        // Without the quotes, or in another case, the words are the user's own.
        {QStringLiteral("zadám to a to"), true},
        {QStringLiteral("XXX dd.mm.rrrr"), true},
        {QStringLiteral("Od 3. 5. při tisku faktury spadne náhled."), true},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(KontrolaPopisu(c.Popis), c.Prijat) << c.Popis.toStdString();
    EXPECT_TRUE(VarovaniKontrolyPopisu().startsWith("Nejdříve, prosím, řádně vyplňte popis okolností"));
}

TEST(KInterniChyba, VersionTexts)
{
    // Zero stands for an unknown client version and gives a sentence instead of 0.0.0.0.
    EXPECT_EQ(TextVerzeKlienta(0), "Verze klientských knihoven se liší!");
    // Each byte is one part of the version, from the highest down: 0F is 15, 02 is 2, 0A is 10 and
    // 01 is 1.
    EXPECT_EQ(TextVerzeKlienta(0x0F020A01), "15.2.10.1");
    EXPECT_EQ(TextVerzeProgramu(QString()), "Unknown.Unknown.Unknown");
    EXPECT_EQ(TextVerzeProgramu("2.5.3.117"), "2.5.3.117");
    // Missing parts are filled with zeros up to four, while an empty version gives the Unknown
    // text above and no zeros.
    EXPECT_EQ(TextVerzeProgramu("2.5"), "2.5.0.0");
}

TEST(KInterniChyba, MailBodyLinesAfterLines)
{
    // The members are filled by position, so their order must match the structure: server, branch,
    // user, date, server version, client version, program version, computer and system.
    const TKSystemoveUdaje u{"local", "LUMRA_DEMO", "DEMOSPRAVCE", "19.12.2026 18:40", "15.4.0.0", "1.0.0.0",
                             "2.5.3.117", "stanice", "Debian GNU/Linux 12"};
    // The report brings its own closing separator. The mail body adds only the heading of the
    // description after it, so a report without the separator would run straight into that
    // heading.
    const QString telo = TeloMailuInterniChyby(u, QStringLiteral("E: X\r\n\r\nzpráva\r\n\r\n") + OddelovacReportu(),
                                               QStringLiteral("Tisk faktury"));
    const QString cara(40, u'-');
    EXPECT_EQ(telo, "Toto je automaticky generovaný mail o interní chybě\r\n" + cara + "\r\n\r\nSystémové informace: "
                    "\r\n\r\nServer    : local\r\nDat.větev : LUMRA_DEMO\r\nUživatel  : DEMOSPRAVCE\r\n"
                    "Datum     : 19.12.2026 18:40\r\n\r\nVerze SQL serveru: 15.4.0.0\r\n      SQL klienta: 1.0.0.0\r\n"
                    "      Lumravie    : 2.5.3.117\r\nJméno počítače   : stanice\r\n"
                    "Verze systému    : Debian GNU/Linux 12\r\n" + cara + "\r\n\r\nE: X\r\n\r\nzpráva\r\n\r\n" + cara
                        + "\r\n\r\nPopis okolností, za jakých k chybě došlo:\r\n\r\nTisk faktury");
}

TEST(FrmInterniChyba, CopyKeysTakeCaptionAndTextWithCtrlAlone)
{
    TScopedAppContext kontext;
    TFormInterniChyba dialog(nullptr, nullptr);
    dialog.SetPropException(std::runtime_error("chyba"));
    EXPECT_GE(dialog.width(), 230);
    EXPECT_FALSE(dialog.BtnMail()->isEnabled()) << "no session, no support address";
    // The copy holds the window's caption, a line of 60 dashes and the shown text. The separator
    // inside reports has only 40 dashes.
    const QString ocekavany = "Lumravia - interní chyba\r\n" + QString(60, u'-') + "\r\n" + dialog.Xlbl()->text();
    const struct {
        Qt::Key Klavesa;
        Qt::KeyboardModifiers Modifikatory;
        bool Kopiruje;
    } pripady[] = {
        {Qt::Key_C, Qt::ControlModifier, true},
        {Qt::Key_Insert, Qt::ControlModifier, true},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_C, Qt::NoModifier, false},
        {Qt::Key_Insert, Qt::ShiftModifier, false},
    };
    for (const auto& c : pripady) {
        // The clipboard is reset before each key. Without this, the text copied by an earlier case
        // would still be there and the cases that must not copy would fail.
        QApplication::clipboard()->setText(QStringLiteral("předtím"));
        // Modifiers have to match exactly: Ctrl+C copies, Ctrl+Shift+C does not, and Shift+Insert
        // leaves the clipboard alone as well.
        QTest::keyClick(&dialog, c.Klavesa, c.Modifikatory);
        EXPECT_EQ(QApplication::clipboard()->text(), c.Kopiruje ? ocekavany : QStringLiteral("předtím"))
            << int(c.Klavesa) << " " << int(c.Modifikatory);
    }
}

// The function must keep a stack frame of its own, because the test looks for its name in the
// dialog's text. Inlined into the test body, it could vanish from the stack.
[[gnu::noinline]] void VyhodChybuProgramu()
{
    throw std::length_error("příliš dlouhé");
}

TEST(FrmInterniChyba, AFaultOfTheProgramNamesItsPlaceAndTheReportCarriesTheStack)
{
    TScopedAppContext kontext;
    TFormInterniChyba dialog(nullptr, nullptr);
    try {
        // The exception has to be really thrown, since the place and the stack are what is
        // checked; an object merely constructed has no place of throwing.
        VyhodChybuProgramu();
    } catch (const std::exception& e) {
        // The exception lives only until the handler ends, yet the text and the report are read
        // after it. The dialog must therefore take over all it needs during this call.
        dialog.SetPropException(e);
    }
    const QString text = dialog.Xlbl()->text();
    EXPECT_TRUE(text.startsWith("E: std::length_error\r\n\r\npříliš dlouhé\r\n\r\n")) << text.toStdString();
    // The check stops before the line number, so edits to this file do not break it. File name and
    // namespace are part of the expected text, and renaming either one needs a change here.
    EXPECT_TRUE(text.contains(" - test_FrmInterniChyba.cpp - (anonymous namespace)::VyhodChybuProgramu() - řádek "))
        << text.toStdString();
    const QString report = dialog.Report();
    EXPECT_TRUE(report.startsWith("Error info: \r\n\r\nE.ClassName: std::length_error\r\nE.Message: příliš dlouhé\r\n"
                                  "Address: \r\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("\r\nStack: \r\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("AFaultOfTheProgramNamesItsPlace")) << "the caller's frame";
    // With no focused control the list of components is empty and the separator follows its
    // heading directly.
    EXPECT_TRUE(report.endsWith("ActiveComponent, parents:\r\n\r\n" + OddelovacReportu())) << "nothing focused";

    // The system's own exceptions say what they carry, without a place.
    try {
        // This one is thrown as well, so the missing place comes from the kind of exception and
        // not from how it arose. The dialog is reused, which also shows that nothing of the
        // previous report remains.
        throw EConvertError(QStringLiteral("„x“ není číslo"));
    } catch (const std::exception& e) {
        dialog.SetPropException(e);
    }
    // Full equality proves that the report has no address, stack or component part: it is the
    // plain text followed by the separator.
    EXPECT_EQ(dialog.Report(), TextInterniChyby(EConvertError(QStringLiteral("„x“ není číslo"))) + OddelovacReportu());
}

TEST(FrmInterniChyba, InternalMessageIsShownAndNotMailed)
{
    TScopedAppContext kontext;
    TKEObj_MsgInternalError zprava;
    zprava.Routine = QStringLiteral("TKDoklad.Uloz");
    zprava.Text = QStringLiteral("Neznámý druh řádku");
    TFormInterniChyba dialog(nullptr, nullptr);
    // An internal message enters through its own method instead of SetPropException, and the shown
    // text and the report are then the same string, without a separator.
    dialog.NastavInterniChybu(zprava);
    EXPECT_EQ(dialog.Xlbl()->text(), DejTextInterniChyby(zprava));
    EXPECT_EQ(dialog.Report(), DejTextInterniChyby(zprava));
    // The dialog is never shown here, so isVisible would be false for any of its child widgets.
    // isHidden tells whether the button itself was hidden.
    EXPECT_TRUE(dialog.BtnMail()->isHidden());
}

} // namespace
