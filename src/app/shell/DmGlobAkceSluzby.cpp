// The global actions' services for agenda windows: a search folder from a
// list's conditions, a mail through the session.
#include "app/shell/DmGlobAkce.h"

#include "app/shell/DmDbZakl.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/AppContext.h"
#include "platform/TStringList.h"
#include "platform/UserInteraction.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TFolderChoiceDialog.h"

#include <QApplication>

namespace {

const QString TridaSlozkyVyhledavaci = QStringLiteral("OBSLPS");

// A list narrowed by its master record counts as filtered, even when JeBezFiltru reports no
// conditions of its own.
bool JeFiltrovany(TKWQuerySezDO& seznam)
{
    return !seznam.JeBezFiltru() || !seznam.MasterIdObjct().isEmpty();
}

} // namespace

// Works through guards before anything is created: a missing list, an unfiltered list the user
// does not confirm, a cancelled dialog and a parent that cannot be loaded each end it early.
// Standard exceptions thrown from the dialog onwards end in ZpracujVyjimku and do not reach the
// caller.
void TGlobAkce::VytvorVyhledavaciSlozku(TKWQuerySezDO* seznam, QWidget* vlastnik)
{
    TUserInteraction& interakce = TAppContext::Current().UserInteraction();
    if (!seznam) {
        interakce.ShowMessage(QStringLiteral("Není k dispozici datový zdroj, nelze tedy tvořit vyhledávací složku"));
        return;
    }
    // The question is asked only for an unfiltered list, because && stops at the first false
    // operand. Closing the box counts as a refusal, since only mrYes goes on.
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
        // The kinds for the search folder's own class come first and are then handed to the second
        // call as its starting set. A list without a class, or with an empty folder code, keeps
        // the first set.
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
        // The index follows the order of the two Add calls: 0 opens the new folder, 1 does not.
        // The test after the creation relies on it.
        volba.SetRadioItemIndex(0);
        if (!volba.Execute())
            return;
        TKDatObjekt otec;
        // The parent's class code is needed for the creation, so it is read only once Stabilizuj
        // has succeeded.
        if (!otec.Stabilizuj(volba.IdSlozky()))
            return;
        QString idSlozky;
        seznam->VytvorVyhlSlozku(volba.NazevNoveSlozky(), otec.KodTridy(), idSlozky, volba.IdSlozky().toLongLong());
        // An idSlozky still empty after the call means there is no folder to open. Without an
        // owner the browser goes to the active window.
        if (!idSlozky.isEmpty() && volba.RadioItemIndex() == 0)
            OtevriProhlizecId(idSlozky, vlastnik ? vlastnik : QApplication::activeWindow(), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VytvorVyhledavaciSlozku"));
    }
}

bool TGlobAkce::PosliMail(const QString& odesilatel, const QString& prijemce, const QString& predmet,
                          const QString& text, qint16 typMailu, const QString& idObjct)
{
    // Being a local, the cursor object lasts until SendMail has returned its result.
    TWaitCursor kurzor;
    return TDbZakl::Current().WDbLumravia().SendMail(odesilatel, prijemce, predmet, text, typMailu, idObjct);
}
