// The global actions' services for agenda windows: a search folder from a
// list's conditions, the notices of a class, the VAT return, a mail
// through the session.
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/catalogue/FrmDialogDphUzav.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/TStringList.h"
#include "platform/UserInteraction.h"
#include "report/Presentation.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>

namespace {

// Class whose permitted folder kinds are the starting set for the choice of the parent folder.
const QString TridaSlozkyVyhledavaci = QStringLiteral("OBSLPS");
// The notices' node of a folder tree.
constexpr int DruhUzluAviz = 5;

// A link to a master object narrows the list as well, so it counts as a condition even without a
// filter.
bool JeFiltrovany(TKWQuerySezDO& seznam)
{
    return !seznam.JeBezFiltru() || !seznam.MasterIdObjct().isEmpty();
}

} // namespace

// Asks for a parent folder and a name, then lets the list create a search folder from its own
// conditions. Cancelling the dialog, or a parent that cannot be loaded, ends it before anything is
// created.
void TGlobAkce::VytvorVyhledavaciSlozku(TKWQuerySezDO* seznam, QWidget* vlastnik)
{
    TUserInteraction& interakce = TAppContext::Current().UserInteraction();
    if (!seznam) {
        interakce.ShowMessage(QStringLiteral("Není k dispozici datový zdroj, nelze tedy tvořit vyhledávací složku"));
        return;
    }
    // The question is asked for an unfiltered list alone, and any answer other than Yes stops.
    if (!JeFiltrovany(*seznam)
        && interakce.MessageDlg(QStringLiteral("V seznamu není nastaven žádný filtr, musíte podmínky hledání zadat "
                                               "ručně.\r\nMá se opravdu vytvářet vyhledávací složka ??"),
                                TMsgDlgType::mtConfirmation, mbYes | mbNo)
               != mrYes)
        return;
    try {
        TFolderChoiceDialog volba;
        const TKDatovaTrida* trida = seznam->Trida;
        const QString kodSlozek = trida ? trida->DejKodTridySlozky() : QString();
        // The kinds for a search folder come first. If the list's class has a folder class of its
        // own, the second call receives them as its starting set.
        TKFolderTypes druhy = TFolderChoiceDialog::DruhyProTridu(TridaSlozkyVyhledavaci, {});
        if (!kodSlozek.isEmpty())
            druhy = TFolderChoiceDialog::DruhyProTridu(kodSlozek, druhy);
        volba.SetDruhySlozek(druhy);
        volba.RichEdit()->setPlainText(QStringLiteral("Proveďte následující kroky:\n"
                                                      "  - zvolte složku, pod kterou se má vytvořit nová vyhledávací "
                                                      "složka\n  - zadejte název nové složky\n"
                                                      "  - stiskněte tlačítko OK"));
        volba.SetZobrazNovouSlozku(true);
        volba.SetRadioCaption(QStringLiteral("Po vytvoření složky"));
        volba.RadioItems()->Add(QStringLiteral("Otevřít prohlížeč vytvořené složky"));
        volba.RadioItems()->Add(QStringLiteral("Pokračovat bez otevření prohlížeče"));
        // Preselects opening the viewer. The index follows the order of the two Add calls above
        // and is tested as 0 after the creation.
        volba.SetRadioItemIndex(0);
        if (!volba.Execute())
            return;
        TKDatObjekt otec;
        // The parent is loaded because its class code is needed for the new folder.
        if (!otec.Stabilizuj(volba.IdSlozky()))
            return;
        QString idSlozky;
        seznam->VytvorVyhlSlozku(volba.NazevNoveSlozky(), otec.KodTridy(), idSlozky, volba.IdSlozky().toLongLong());
        // An empty id means that no folder came back, so there is nothing to open. Without an
        // owner the active window is used.
        if (!idSlozky.isEmpty() && volba.RadioItemIndex() == 0)
            OtevriProhlizecId(idSlozky, vlastnik ? vlastnik : QApplication::activeWindow(), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VytvorVyhledavaciSlozku"));
    }
}

// Shows the notices in the window of module PRJ, the one behind the fixed item "Informační
// centrum". The rights are reset before the window opens, so the order of the two steps matters.
void TGlobAkce::UkazAvizaTridy(const QString& kodTridy)
{
    if (TKDatoveTridy* tridy = FDbZakl.UserLumra().DatoveTridy())
        tridy->ResetPrav();
    TKPopiskaModulu* popiska = DejPopiskuModulu(QStringLiteral("PRJ"));
    if (!popiska || !popiska->OtevriOkno())
        return;
    // The window may not implement IModulLumra. The cast then gives null and the window is just
    // left open.
    if (auto* modul = dynamic_cast<IModulLumra*>(popiska->Okno()))
        modul->ZobrazDruhUzlu(DruhUzluAviz, kodTridy);
}

QString TGlobAkce::SqlPohledVykazuDph()
{
    // Leads from the period to its return and on to the attached print definition. TiskniVykazDph
    // treats an empty result as no report attached.
    return QStringLiteral("SET :Result = (SELECT QVNM_POHLED_DEFPR from TDPHHL, TDPHOB, TDEFPR where "
                          "IDI_DPHHL_DPHOB = IDI_DPHHL and IDI_DPHOB = :<Obdobi and "
                          "ID_DEFPR = ID_DEFPR_DPH_TISK_DPHHL )");
}

QString TGlobAkce::SqlPromenneTiskuDph()
{
    // Sets the variables the report view works from, so it must run before Print_view.
    return QStringLiteral("BEGIN\r\nSET PrnDphObdobi = :<Obdobi;\r\nSET PrnString1   = :<Dic;\r\nEND");
}

QString TGlobAkce::SqlUzavritObdobiDph()
{
    return QStringLiteral("CALL Uzavri_Obdobi_Dph(:<Obdobi)");
}

// Optionally computes the return, then optionally prints it and offers to close the period.
// FTiskVykazuDph admits one run at a time, as the preview may still be open when the command is
// chosen again.
void TGlobAkce::GenPrintVykazDph(QWidget* okno, int obdobi, bool nabidnoutUzavreni, bool tisk, bool generovat,
                                 const QString& dic)
{
    if (FTiskVykazuDph) {
        FDbZakl.ZpravaVarovani(QStringLiteral("Není ukončeno minulé zobrazení výkazu, zřejmě je otevřeno okno "
                                              "náhledu.\r\nNelze realizovat další tisk."));
        return;
    }
    // Tested before the flag is raised; without a period or a tax number there is nothing to do.
    if (obdobi == 0 || dic.isEmpty())
        return;
    FTiskVykazuDph = true;
    // Lowers the flag on every way out, including the early return without printing and an
    // exception. A flag left raised would block all later printing.
    const struct TKonecTisku {
        bool& Priznak;
        ~TKonecTisku() { Priznak = false; }
    } konec{FTiskVykazuDph};
    try {
        if (generovat) {
            TWaitCursor kurzor;
            // A shared helper object, so the procedure name and both parameters are set before
            // each run.
            TKSQLQuovaStoredProc& proc = *FDbZakl.WDbLumravia().StProcPomocny();
            proc.SetProcName(QStringLiteral("UKV_DELEJ_VYKAZ_DPH"));
            proc.ParamByName(QStringLiteral("DPHOBD"))->SetAsInteger(obdobi);
            proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(dic);
            proc.Execute();
        }
        // Without printing the run ends here, so closing the period is not offered either.
        if (!tisk)
            return;
        const bool vytisteno = TiskniVykazDph(okno, obdobi, dic);
        // Offered even when nothing was printed; the dialog is told which case it is.
        if (nabidnoutUzavreni)
            UzavriObdobiDph(obdobi, dic, vytisteno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GenPrintVykazDph"));
    }
}

// The return's report view over the print variables, in the preview over
// the window; true when it was printed.
bool TGlobAkce::TiskniVykazDph(QWidget* okno, int obdobi, const QString& dic)
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    // Empty is also the default, so a missing row and a missing report take the same path.
    const QString pohled = session.DejSQLStr(SqlPohledVykazuDph(), {}, {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    if (pohled.isEmpty()) {
        FDbZakl.ZpravaInfo(QStringLiteral("K tomuto výkazu není připojena žádná sestava!"));
        return false;
    }
    session.ProvedSQL(SqlPromenneTiskuDph(),
                      {SQLArgInt(QStringLiteral("Obdobi"), obdobi), SQLArgText(QStringLiteral("Dic"), dic)});
    Set_printer(0, 9999999, 1, 9999, 1, 0, 999);
    // A false result ends the run as not printed, before the preview is set up.
    if (!Print_opt(okno))
        return false;
    Set_preview_type(2, okno);
    TPrintViewResult vysledek;
    // Counts as printed when Print_view succeeds and Outcome is 0: 0 + 1 equals 1, while an
    // Outcome of 1 gives 2.
    return Print_view(QStringLiteral("*") + pohled, nullptr, -1, -1, vysledek) && vysledek.Outcome + 1 == 1;
}

void TGlobAkce::UzavriObdobiDph(int obdobi, const QString& dic, bool vytisteno)
{
    TKGlobInfo& globInfo = FDbZakl.GlobInfo();
    // Needed just for the name shown in the dialog. If the list or the period is missing, the name
    // stays empty and the dialog still opens.
    const TKDphObdobi* udaje = globInfo.SeznamObdobi() ? globInfo.SeznamObdobi()->DejDphObdobiIdi(obdobi) : nullptr;
    TFormDialogDphUzav dialog(AktivniOkno());
    dialog.Nastav(obdobi, udaje ? udaje->Nazev : QString(), dic, vytisteno);
    if (TKModalRunner::Current().Spust(dialog) != mrYes)
        return;
    // The database closes the period first and the closed periods are read again afterwards; in
    // the reverse order globInfo would miss this one.
    FDbZakl.WDbLumravia().ProvedSQL(SqlUzavritObdobiDph(), {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    globInfo.NactiUzavreneDphObdobi();
}

// Passes the arguments on unchanged and returns the session's result. The session comes from
// TDbZakl::Current(), not from FDbZakl, and exceptions are left to the caller.
bool TGlobAkce::PosliMail(const QString& odesilatel, const QString& prijemce, const QString& predmet,
                          const QString& text, qint16 typMailu, const QString& idObjct)
{
    TWaitCursor kurzor;
    return TDbZakl::Current().WDbLumravia().SendMail(odesilatel, prijemce, predmet, text, typMailu, idObjct);
}
