// The global actions' export and print aids: the application started after
// an export, its settings window, and the daily check of the print margins.
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/catalogue/FrmCfgApplAfterExport.h"
#include "app/shell/catalogue/KAplikacePoExportu.h"
#include "app/shell/catalogue/KXmlExportDaD.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/KInterakce.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDefExportProc.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/TLumraRegistry.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "platform/FileWriteError.h"
#include "report/Presentation.h"
#include "report/PrinterGeometry.h"
#include "visual/controls/KHlaseni.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QSaveFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {



// The form filler named in the settings store, if any.
QString SubstituceFormFilleru()
{
    // A missing key or value is no error: the caller gets an empty string and passes it on to
    // NajdiFormFiller. The key is opened for reading only, and the value is asked for only once
    // the key is open.
    TLumraRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Zornetsoft\\Lumravia\\Substituce"))
        || !registry.ValueExists(QStringLiteral("%QuovaFormFiller")))
        return QString();
    return registry.ReadString(QStringLiteral("%QuovaFormFiller"));
}

} // namespace

// Both exports call this after checking their definition and before asking for a file. No command
// counts as success. A command that fails is reported here under the caller's name in rutina and
// gives false, which ends the export; a failure to read the command itself goes up as an
// exception.
bool TGlobAkce::ProvedPrikazPredExportem(const QString& idDefinice, const QString& idObjektu, const QString& rutina)
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    const QString prikaz = PrvniText(&session, QStringLiteral("SELECT EXEC_BEFORE_PRINT_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id"),
                                     {SQLArgText(QStringLiteral("Id"), idDefinice)})
                               .trimmed();
    if (prikaz.isEmpty())
        return true;
    try {
        // The command runs on the user's own login, written only by top administrators and developers.
        TKSQLArgs args;
        // The argument is added only when the command mentions the object, so a command without
        // the parameter runs with an empty argument list.
        if (prikaz.contains(QLatin1String(":IdObjct"), Qt::CaseInsensitive))
            args.push_back(SQLArgIdNebNull(QStringLiteral("IdObjct"), idObjektu));
        // Commands are stored with ":IdObjct", while the arguments here bind to names written
        // ":<Name". "P(:idobjct)" therefore runs as "P(:<IdObjct)". The search and the replacement
        // both ignore case and have to stay alike, or the argument would have no place to go.
        session.ProvedSQL(QString(prikaz).replace(QLatin1String(":IdObjct"), QLatin1String(":<IdObjct"),
                              Qt::CaseInsensitive),
            args);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
        return false;
    }
}

// Returns the chosen path, or an empty string when the user cancels. The folder last used is read
// under klic, but nothing is written here: the callers store the new folder after the export has
// succeeded.
QString TGlobAkce::ZvolSouborExportu(const QString& klic, const QString& navrh)
{
    TKIniFile* nastaveni = GetFormProperty();
    const QString slozka = nastaveni ? nastaveni->ReadString(QStringLiteral("TGlobAkce"), klic, QString()) : QString();
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!slozka.isEmpty())
        dialog.setDirectory(slozka);
    dialog.selectFile(navrh);
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// A definition without a routine, or with an unknown one, throws to the caller. Later failures are
// reported here and give false, as do a cancelled dialog and an export without data. The command
// before the export runs ahead of the file dialog, so it has already run when the user cancels.
bool TGlobAkce::SqlExportObjctExec(const QString& idDefinice, const QString& idObjektu, const QString& soubor)
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    TKDefExportProc definice(idObjektu, &session);
    definice.SetIdDefinice(idDefinice);
    const QString rutina = definice.NazevRutiny().trimmed();
    if (rutina.isEmpty())
        throw ExceptLumravia(QStringLiteral("V exportní definici %1 není určena SQL rutina").arg(idDefinice), {}, kve_Velka,
            nullptr, QStringLiteral("Xxxxxx"));
    if (!session.DejSQLBool(QStringLiteral("SET :Result = EXIST_QV_OBJEKT(:<Nazev, 16)"), false,
            {SQLArgText(QStringLiteral("Nazev"), rutina)}))
        throw ExceptLumravia(QStringLiteral("V exportní definici %1 je chybné jméno SQL rutiny.\r\n%2 - taková neexistuje !!")
                                 .arg(idDefinice, rutina),
            {}, kve_Velka, nullptr, QStringLiteral("Xxxxxx"));
    if (!ProvedPrikazPredExportem(idDefinice, idObjektu, QStringLiteral("SqlExportExec")))
        return false;
    const QString pripona = definice.DejPriponu();
    // The definition's extension is added only to a name without one. With routine "EXP_A" and
    // extension "csv", an empty soubor proposes "EXP_A.csv", "out" becomes "out.csv" and "out.txt"
    // stays.
    QString navrh = soubor.isEmpty() ? rutina + u'.' + pripona : soubor;
    if (QFileInfo(navrh).suffix().isEmpty())
        navrh += u'.' + pripona;
    // The key holds the definition's id, so each definition remembers its own folder; the prefix
    // keeps it apart from the keys of the XML export. Definition 12 gives "SQL-EXPORT-12".
    const QString klic = QStringLiteral("SQL-EXPORT-") + idDefinice;
    QString cil = ZvolSouborExportu(klic, navrh);
    if (cil.isEmpty())
        return false;
    // The user can retype the name in the dialog, so the extension is completed once more on the
    // result.
    if (QFileInfo(cil).suffix().isEmpty())
        cil += u'.' + pripona;
    try {
        // The whole export is built in memory first. An empty result or an error in the routine is
        // thus known before the target is opened, and a file already there is kept.
        QBuffer data;
        data.open(QIODevice::ReadWrite);
        ExportObjToStream(idObjektu, idDefinice, &data);
        if (data.data().isEmpty()) {
            Interakce().MessageDlg(QStringLiteral("Nevyexportovala se žádná data"), TMsgDlgType::mtInformation, mbOK);
            return false;
        }
        // QSaveFile writes to a temporary file and puts it in place of the target only on commit.
        // If opening, a short write or the commit fails, the exception leaves the old file as it
        // was.
        QSaveFile vystup(cil);
        if (!vystup.open(QIODevice::WriteOnly) || vystup.write(data.data()) != data.data().size() || !vystup.commit())
            throw Exception(FileWriteError(cil, vystup));
        // This must follow the commit, since the application is given the final path. The result
        // is ignored: having no application to start does not make the export fail.
        ExecApplAfterExport(idDefinice, cil);
        if (TKIniFile* nastaveni = GetFormProperty())
            nastaveni->WriteString(QStringLiteral("TGlobAkce"), klic, QFileInfo(cil).absolutePath());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SqlExportObjctExec"));
        return false;
    }
}

// Returns an open dataset owned by the caller. A source name can't be bound as an SQL parameter
// and is joined into the statement, so it first has to match the identifier pattern: "V_DATA2"
// passes, while "2X", "A B" and an empty name throw.
std::unique_ptr<TDataSet> TGlobAkce::OtevriDataDaD(const QString& idDefinice, const QString& zdroj,
    const QString& podminka)
{
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifikator.match(zdroj).hasMatch())
        throw ExceptLumravia(QStringLiteral("V exportní definici %1 je chybné jméno dotazu s daty: \"%2\"")
                                 .arg(idDefinice, zdroj),
            {}, kve_Velka, nullptr, QStringLiteral("XmlExportExec"));
    auto dotaz = std::make_unique<TKWQuery>();
    dotaz->SetConnection(&FDbZakl.WDbLumravia());
    // The condition is the calling program's own text, never the user's.
    dotaz->SetCommandText(QStringLiteral("SELECT * from ") + zdroj
        + (podminka.trimmed().isEmpty() ? QString() : QStringLiteral(" where ") + podminka));
    dotaz->Open();
    return dotaz;
}

// True means that the file was committed and passed the check; false comes after an error message.
// A target that can't be opened throws instead. For a definition that is not structured, data must
// not be null; a structured one does not use it.
bool TGlobAkce::ZapisSouborDaD(const TDadDefinice& dad, const QString& idDefinice, const QString& nazevDaD,
    TDataSet* data, const QString& soubor)
{
    QSaveFile vystup(soubor);
    if (!vystup.open(QIODevice::WriteOnly))
        throw Exception(FileWriteError(soubor, vystup));
    if (dad.JeStrukturovana()) {
        // A structured definition gets its data by source name through the callback, which opens a
        // new dataset without a condition. The caller's dataset and condition therefore have no
        // effect on this branch.
        ZapisXmlDaD(
            dad, [this, &idDefinice](const QString& zdroj) { return OtevriDataDaD(idDefinice, zdroj, QString()); },
            vystup);
    } else {
        // The dataset can belong to the caller and be shown in a window. Its row is remembered and
        // its controls are switched off while the export reads it.
        const TBookmark pozice = data->Bookmark();
        data->DisableControls();
        try {
            ZapisXmlDaD(dad, *data, vystup);
        } catch (...) {
            // The same restoring as after success, needed here because the exception leaves the
            // function. The row is set back before the controls are enabled, so they do not show
            // the row where the export stopped. The uncommitted file is dropped.
            data->GotoBookmark(pozice);
            data->EnableControls();
            throw;
        }
        data->GotoBookmark(pozice);
        data->EnableControls();
    }
    // The check is given the path, so it has to wait until commit has put the file there. An
    // earlier write error also shows up here, because commit then returns false and the check is
    // skipped.
    if (vystup.commit() && OverXmlDaD(dad, soubor))
        return true;
    Interakce().MessageDlg(QStringLiteral("Export skončil chybou.\r\nResult=False,  DadName=") + VUvozovkach(u'*' + nazevDaD)
            + QStringLiteral(",   DestFileName=") + VUvozovkach(soubor),
        TMsgDlgType::mtError, mbOK);
    return false;
}

// Rows come from data when the caller passes it, otherwise from a dataset opened here. Errors in
// the definition throw; a cancelled dialog, missing data and reported failures give false. When
// blob is given, the finished file is also stored in that field.
bool TGlobAkce::ExportujDleDaD(const QString& idDefinice, TDataSet* data, const QString& podminka, bool jenSDaty,
    const QString& idObjektu, const QString& soubor, TField* blob)
{
    // Holding Ctrl when the export starts opens the settings of the follow-up application first.
    // Leaving them without consent to go on ends the export before the command runs or a file is
    // chosen.
    if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && !NastavApplPoExportu(idDefinice))
        return false;
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    TKDefExportProc definice(idObjektu, &session);
    definice.SetIdDefinice(idDefinice);
    const QString nazevDaD = definice.NazevRutiny().trimmed();
    if (nazevDaD.isEmpty())
        throw ExceptLumravia(QStringLiteral("V exportní definici %1 není určena DaD definice").arg(idDefinice), {},
            kve_Velka, nullptr, QStringLiteral("Xxxxxx"));
    if (!session.ExistujeWbObjekt(nazevDaD, 4))
        throw ExceptLumravia(
            QStringLiteral("V exportní definici %1 je chybné jméno DaD definice.\r\n%2 - to není DaD !!").arg(idDefinice, nazevDaD),
            {}, kve_Velka, nullptr, QStringLiteral("Xxxxxx"));
    // The text is taken apart before any data is opened, because it decides whether a single
    // dataset is needed and names the default source.
    const TDadDefinice dad = RozlozDaD(nazevDaD, PrvniText(&session, QStringLiteral("SELECT DEJ_QV_OBJEKT(:<Nazev, 4)"),
                                                           {SQLArgText(QStringLiteral("Nazev"), nazevDaD)}));
    if (!ProvedPrikazPredExportem(idDefinice, idObjektu, QStringLiteral("XmlExportExec")))
        return false;
    // Declared outside the block because data will point into it: the dataset has to live until
    // the file is written.
    std::unique_ptr<TDataSet> vlastni;
    if (!data && !dad.JeStrukturovana()) {
        // A query named in the export definition wins over the source in the DaD text. The
        // condition is applied only here; a dataset passed in is exported with the rows it has.
        const QString dotaz = definice.NazevDotazu().trimmed();
        try {
            vlastni = OtevriDataDaD(idDefinice, dotaz.isEmpty() ? dad.Zdroj : dotaz, podminka);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("XmlExportExec"));
            return false;
        }
        data = vlastni.get();
    }
    // A structured definition without a passed dataset has data null at this point, so it is
    // exported without this test.
    if (jenSDaty && data && data->IsEmpty()) {
        Interakce().MessageDlg(QStringLiteral("Nejsou žádná data, která by se mohla exportovat"),
            TMsgDlgType::mtInformation, mbOK);
        return false;
    }
    const QString klic = QStringLiteral("XML-EXPORT-") + idDefinice;
    const QString cil = ZvolSouborExportu(klic, soubor.isEmpty() ? nazevDaD + QStringLiteral(".xml") : soubor);
    if (cil.isEmpty())
        return false;
    try {
        if (!ZapisSouborDaD(dad, idDefinice, nazevDaD, data, cil))
            return false;
        ExecApplAfterExport(idDefinice, cil);
        if (blob) {
            TDataSet* cilova = blob->DataSet();
            // A record already being edited or inserted is left open, and posting it stays with
            // whoever began the edit. Otherwise the edit is opened and posted here, so the field
            // is saved at once.
            const bool editoval = cilova->State() == TDataSetState::dsEdit || cilova->State() == TDataSetState::dsInsert;
            if (!editoval)
                cilova->Edit();
            QFile zapsany(cil);
            if (!zapsany.open(QIODevice::ReadOnly))
                throw Exception(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(cil, zapsany.errorString()));
            blob->SetAsBytes(zapsany.readAll());
            if (!editoval)
                cilova->Post();
        }
        if (TKIniFile* nastaveni = GetFormProperty())
            nastaveni->WriteString(QStringLiteral("TGlobAkce"), klic, QFileInfo(cil).absolutePath());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("XmlExportExec"));
        return false;
    }
}

// Returns whether the export should go on. Settings are kept per station, under the station's
// name. Only a top administrator is asked about the section shared by all stations; anyone else
// edits their own station's.
bool TGlobAkce::NastavApplPoExportu(const QString& idDefinice)
{
    QString sekce = JmenoStanice();
    if (FDbZakl.UserLumra().GetTopAdmin()
        && Interakce().MessageDlg(QStringLiteral("Můžete editovat nastavení \"aplikace po exportu\" pro stanici ")
                   + VUvozovkach(sekce) + QStringLiteral("\r\nnebo globální nastavení pro všechny.\r\n\r\n"
                                                     "Editovat společné nastavení pro všechny?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo)
            == mrYes)
        sekce = SekceVsechStanic;
    TFormCfgApplAfterExport okno(QApplication::activeWindow(), FDbZakl.WDbLumravia(), idDefinice, sekce);
    okno.Spust();
    return okno.Pokracovat();
}

// False covers every case in which nothing was started: no settings, starting switched off, a
// refusal by the user or a missing form filler. Only the last of these shows an error message.
bool TGlobAkce::ExecApplAfterExport(const QString& idDefinice, const QString& soubor)
{
    if (idDefinice.isEmpty() || soubor.isEmpty())
        return false;
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    const TKSQLArgs id{SQLArgText(QStringLiteral("Id"), idDefinice)};
    if (!session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TDEFPR WHERE ID_DEFPR = :<Id "
                                           "AND EXPORT_PARAMS_DEFPR IS NOT NULL)"),
            false, id))
        return false;
    const QString ini =
        PrvniText(&session, QStringLiteral("SELECT EXPORT_PARAMS_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id"), id);
    const QString formular =
        FormularExportu(PrvniText(&session, QStringLiteral("SELECT XSLT_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id"), id));
    TAplikacePoExportu aplikace;
    // NactiAplikaciPoExportu fills aplikace, so it has to stand first; the two tests after it read
    // what it filled.
    if (!NactiAplikaciPoExportu(ini, JmenoStanice(), aplikace) || aplikace.Aplikace.isEmpty()
        || aplikace.Rezim == TRezimSpusteni::Nespoustet)
        return false;
    // The question belongs to the Zeptat mode alone. Any answer but Yes, closing the dialog
    // included, leaves the application unstarted.
    if (aplikace.Rezim == TRezimSpusteni::Zeptat
        && Interakce().MessageDlg(QStringLiteral("Chcete nyní nad vyexportovaným souborem ") + VUvozovkach(soubor)
                   + QStringLiteral("\r\nspustit aplikaci ") + VUvozovkach(aplikace.Aplikace) + QStringLiteral("?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo)
            != mrYes)
        return false;
    const QString slozkaProgramu = QCoreApplication::applicationDirPath();
    TPrikazAplikace prikaz = SestavPrikaz(aplikace, soubor, formular, slozkaProgramu);
    // The form filler is looked up only when the command names its symbol, so other applications
    // start on stations without one. An unresolved symbol stops the start, as the program path
    // would make no sense.
    if (prikaz.Program.contains(QLatin1String("%QuovaFormFiller"), Qt::CaseInsensitive)) {
        const QString filler = NajdiFormFiller(SubstituceFormFilleru(), slozkaProgramu);
        if (filler.isEmpty()) {
            Interakce().MessageDlg(QStringLiteral("POZOR, nepodařilo se nahradit symbol \"%QuovaFormFiller\" v příkazu "
                                                  "pro spuštění aplikace !"),
                TMsgDlgType::mtError, mbOK);
            return false;
        }
        prikaz.Program.replace(QLatin1String("%QuovaFormFiller"), filler, Qt::CaseInsensitive);
    }
    return SpustAplikaci(prikaz, QStringLiteral("Aplikaci po exportu"));
}

void TGlobAkce::KontrolaOkrajuTisku()
{
    TKIniFile* nastaveni = GetFormProperty();
    if (nastaveni && !nastaveni->ReadBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), true))
        return;
    // The PDF printer a station without printers prints to has no margins
    // of its own to mend: nothing to ask at every start.
    const TPrintSettings& tiskarna = TPresentation::Current().Settings();
    if (tiskarna.PrintsToPdf() && tiskarna.PrinterFile.isEmpty())
        return;
    TPrinterGeometry geometrie;
    if (!GetPrinterGeometry(geometrie))
        return;
    // The recommended left and top margins count from the paper's edge, the stored ones from the
    // printer's offset. With an offset of 4 mm, a stored 6 matches a recommended 10, since 6 + 4 =
    // 10. Right and bottom are compared directly.
    const int offsetX = geometrie.MmX(geometrie.OffsetX);
    const int offsetY = geometrie.MmY(geometrie.OffsetY);
    int vlevo = 0, vpravo = 0, nahore = 0, dole = 0;
    Get_print_margins(&vlevo, &vpravo, &nahore, &dole);
    if (vlevo + offsetX == DoporuceneOkraje.left() && nahore + offsetY == DoporuceneOkraje.top()
        && vpravo == DoporuceneOkraje.right() && dole == DoporuceneOkraje.bottom())
        return;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Prověření nastavení tiskárny"));
    dialog.SetInfoText(QStringLiteral("Aktuální nastavení okrajů tisku a formátu\r\nstránky pro tisk neodpovídá "
                                      "hodnotám,\r\nkteré jsou pro Lumraviu doporučeny."));
    dialog.SetItems({QStringLiteral("Opravit nyní automaticky|O"), QStringLiteral("Ponechat hodnoty tak, jak jsou|P")});
    dialog.SetSelectedItem(QStringLiteral("O"));
    dialog.SetPovinnyVyber(true);
    dialog.SetCheckCaption(QStringLiteral("Příště tento dotaz nezobrazovat"));
    dialog.SetCheckValue(Qt::Unchecked);
    // Cancelling changes no margins and ignores the check box, so the question comes again at the
    // next check.
    if (!dialog.Execute())
        return;
    // The reverse of the comparison above: the offset is taken off left and top, so a recommended
    // 10 with an offset of 4 is set as 6.
    if (dialog.SelectedItem() == u"O")
        Print_margins(DoporuceneOkraje.left() - offsetX, DoporuceneOkraje.right(), DoporuceneOkraje.top() - offsetY,
            DoporuceneOkraje.bottom());
    // Stored after either answer. The false written here is what the test at the start of the
    // method reads to return at once.
    if (dialog.CheckValue() == Qt::Checked && nastaveni)
        nastaveni->WriteBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), false);
}
