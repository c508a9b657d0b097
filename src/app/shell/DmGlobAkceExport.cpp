// The global actions' export and print aids: the application started after
// an export, its settings window, and the daily check of the print margins.
#include "app/shell/DmGlobAkce.h"

#include "app/shell/DmDbZakl.h"
#include "app/shell/FrmCfgApplAfterExport.h"
#include "app/shell/KAplikacePoExportu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/TLumraRegistry.h"
#include "platform/UserInteraction.h"
#include "report/Presentation.h"
#include "report/PrinterGeometry.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

TUserInteraction& Interakce()
{
    return TAppContext::Current().UserInteraction();
}

QString Uvozovky(const QString& text)
{
    return u'"' + text + u'"';
}

// The form filler named in the settings store, if any.
QString SubstituceFormFilleru()
{
    // Read from the machine-wide settings, so the value is the same for every user of the station.
    // A missing key or value gives an empty text, which NajdiFormFiller receives as it is together
    // with the program's folder.
    TLumraRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Zornetsoft\\Lumravia\\Substituce"))
        || !registry.ValueExists(QStringLiteral("%QuovaFormFiller")))
        return QString();
    return registry.ReadString(QStringLiteral("%QuovaFormFiller"));
}

// The program as it will run: a path, or a name found on the search path;
// empty when it is neither an existing nor an executable file.
QString SpustitelnyProgram(const QString& program)
{
    // A slash makes it a path, and the search path is then not consulted. A relative one counts
    // from the current directory: "tools/fill" run in "/opt/app" becomes "/opt/app/tools/fill".
    if (program.contains(u'/')) {
        const QFileInfo soubor(program);
        return soubor.isFile() && soubor.isExecutable() ? soubor.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

// Edits the settings under this station's name; only a top administrator who answers Yes gets the
// section shared by all stations, and any other answer keeps the station's own. The result is the
// window's "continue" box, read after the window has run, and does not tell whether anything was
// changed.
bool TGlobAkce::NastavApplPoExportu(const QString& idDefinice)
{
    QString sekce = JmenoStanice();
    if (FDbZakl.UserLumra().GetTopAdmin()
        && Interakce().MessageDlg(QStringLiteral("Můžete editovat nastavení \"aplikace po exportu\" pro stanici ")
                   + Uvozovky(sekce) + QStringLiteral("\r\nnebo globální nastavení pro všechny.\r\n\r\n"
                                                     "Editovat společné nastavení pro všechny?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo)
            == mrYes)
        sekce = SekceVsechStanic;
    TFormCfgApplAfterExport okno(QApplication::activeWindow(), FDbZakl.WDbLumravia(), idDefinice, sekce);
    okno.Spust();
    return okno.Pokracovat();
}

// Passes through a chain of conditions, each ending with false, and reaches the start only when
// all hold. False therefore covers a definition with nothing to start, a user who declined and a
// failed start alike; only the failures to find a program are told to the user here.
bool TGlobAkce::ExecApplAfterExport(const QString& idDefinice, const QString& soubor)
{
    if (idDefinice.isEmpty() || soubor.isEmpty())
        return false;
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    const TKSQLArgs id{SQLArgText(QStringLiteral("Id"), idDefinice)};
    // One query covers both an unknown definition and one without export parameters, before the
    // parameters and the form are read.
    if (!session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TDEFPR WHERE ID_DEFPR = :<Id "
                                           "AND EXPORT_PARAMS_DEFPR IS NOT NULL)"),
            false, id))
        return false;
    const QString ini = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT EXPORT_PARAMS_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id)"), QString(), id);
    const QString formular = FormularExportu(session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT XSLT_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id)"), QString(), id));
    TAplikacePoExportu aplikace;
    // Past this point there is an application to run and its mode allows it: Zeptat asks first,
    // any remaining mode starts without a question.
    if (!NactiAplikaciPoExportu(ini, JmenoStanice(), aplikace) || aplikace.Aplikace.isEmpty()
        || aplikace.Rezim == TRezimSpusteni::Nespoustet)
        return false;
    if (aplikace.Rezim == TRezimSpusteni::Zeptat
        && Interakce().MessageDlg(QStringLiteral("Chcete nyní nad vyexportovaným souborem ") + Uvozovky(soubor)
                   + QStringLiteral("\r\nspustit aplikaci ") + Uvozovky(aplikace.Aplikace) + QStringLiteral("?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo)
            != mrYes)
        return false;
    const QString slozkaProgramu = QCoreApplication::applicationDirPath();
    TPrikazAplikace prikaz = SestavPrikaz(aplikace, soubor, formular, slozkaProgramu);
    // The registry is read only for a command that holds the placeholder.
    if (prikaz.Program.contains(QLatin1String("%QuovaFormFiller"), Qt::CaseInsensitive)) {
        const QString filler = NajdiFormFiller(SubstituceFormFilleru(), slozkaProgramu);
        if (filler.isEmpty()) {
            Interakce().MessageDlg(QStringLiteral("POZOR, nepodařilo se nahradit symbol \"%QuovaFormFiller\" v příkazu "
                                                  "pro spuštění aplikace !"),
                TMsgDlgType::mtError, mbOK);
            return false;
        }
        // Has to ignore case just as the test above does, otherwise "%quovaformfiller" would pass
        // the test and stay in the command. It also has to come before SpustitelnyProgram, which
        // looks for a real file.
        prikaz.Program.replace(QLatin1String("%QuovaFormFiller"), filler, Qt::CaseInsensitive);
    }
    // Kept apart from prikaz.Program, because an empty result still needs the configured name for
    // the message.
    const QString program = SpustitelnyProgram(prikaz.Program);
    if (program.isEmpty()) {
        Interakce().MessageDlg(QStringLiteral("Aplikaci po exportu ") + Uvozovky(prikaz.Program)
                + QStringLiteral(" nelze spustit: taková aplikace neexistuje nebo ji nelze spustit."),
            TMsgDlgType::mtError, mbOK);
        return false;
    }
    // Started without waiting; the file is one argument whatever its name holds.
    return QProcess::startDetached(program, prikaz.Argumenty);
}

void TGlobAkce::KontrolaOkrajuTisku()
{
    // The settings may be null while the server is down. The check then still runs, but the wish
    // not to be asked again cannot be kept. A setting not stored yet reads as true, so the
    // question is on by default.
    TKIniFile* nastaveni = GetFormProperty();
    if (nastaveni && !nastaveni->ReadBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), true))
        return;
    TPrinterGeometry geometrie;
    if (!GetPrinterGeometry(geometrie))
        return;
    // The printer's own offset, converted to millimetres. The left and top margins are set
    // relative to it, while the recommended ones count from the paper's edge, so it is added for
    // the comparison and subtracted when writing.
    const int offsetX = geometrie.MmX(geometrie.OffsetX);
    const int offsetY = geometrie.MmY(geometrie.OffsetY);
    int vlevo = 0, vpravo = 0, nahore = 0, dole = 0;
    // The order here is left, right, top, bottom, unlike QMargins, which is built as left, top,
    // right, bottom.
    Get_print_margins(&vlevo, &vpravo, &nahore, &dole);
    // Whole millimetres compared exactly. With an offset of 4 mm a left margin of 14 gives the
    // recommended 18 and passes, while 15 gives 19 and brings the dialog up. Right and bottom are
    // compared without an offset.
    if (vlevo + offsetX == DoporuceneOkraje.left() && nahore + offsetY == DoporuceneOkraje.top()
        && vpravo == DoporuceneOkraje.right() && dole == DoporuceneOkraje.bottom())
        return;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Prověření nastavení tiskárny"));
    dialog.SetInfoText(QStringLiteral("Aktuální nastavení okrajů tisku a formátu\r\nstránky pro tisk neodpovídá "
                                      "hodnotám,\r\nkteré jsou pro Lumraviu doporučeny."));
    // The part after the bar is the item's key, by which the choice is preset and read back below.
    dialog.SetItems({QStringLiteral("Opravit nyní automaticky|O"), QStringLiteral("Ponechat hodnoty tak, jak jsou|P")});
    dialog.SetSelectedItem(QStringLiteral("O"));
    dialog.SetPovinnyVyber(true);
    dialog.SetCheckCaption(QStringLiteral("Příště tento dotaz nezobrazovat"));
    dialog.SetCheckValue(Qt::Unchecked);
    // A cancelled dialog changes nothing and ignores the check box, so the question comes again at
    // a later check.
    if (!dialog.Execute())
        return;
    // For an offset of 4 mm across and 3 mm down this writes left 14 and top 12, which the
    // comparison above accepts next time as 18 and 15.
    if (dialog.SelectedItem() == u"O")
        Print_margins(DoporuceneOkraje.left() - offsetX, DoporuceneOkraje.right(), DoporuceneOkraje.top() - offsetY,
            DoporuceneOkraje.bottom());
    // Applies to both choices, so a user may keep differing margins and silence the question for
    // good. The value goes into the module's settings, which UlozNastaveni writes back.
    if (dialog.CheckValue() == Qt::Checked && nastaveni)
        nastaveni->WriteBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), false);
}
