/*
 * Guides the user through the upgrade of a branch, one frame at a time, above a view of the server
 * log. Closing is what drives it: CloseQuery drops the current frame, picks the next step, shows
 * it through NastavKrok and refuses the close, until the finish step lets the window go. FKrok and
 * FFrame always change together in NastavKrok, and done records the wanted result that CloseQuery
 * then reads. SpustAktualizaciVetve wraps this in the access checks, the maintenance window and
 * the index revision.
 */
#include "app/shell/upgrade/FrmUpgraWizard.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KInterakce.h"
#include "app/shell/upgrade/FramUpgraFinish.h"
#include "app/shell/upgrade/FramUpgraMatricniData.h"
#include "app/shell/upgrade/FramUpgraSeq.h"
#include "app/shell/upgrade/FramUpgraSourceTarget.h"
#include "app/shell/upgrade/FrmDialogReIndex.h"
#include "app/shell/upgrade/FrmUserRights.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The numbers are more than names: DalsiKrok adds one to reach the next step, and NastavKrok uses
// them as an index into its table of states.
constexpr int KrokZdrojCil = 1;
constexpr int KrokSekvence = 2;
constexpr int KrokMatricniData = 3;
constexpr int KrokOpakovani = 4;
constexpr int KrokDokonceni = 5;


} // namespace

TFormUpgraWizard::TFormUpgraWizard(QWidget* owner)
    : TKForm(owner), FHorniPanel(new QWidget), FMemoLog(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("Aktualizace datové větve"));
    SetHelpKeyword(QStringLiteral("FormUpgraWizard_H"));
    FMemoLog->setObjectName(QStringLiteral("MemoLog"));
    FMemoLog->setReadOnly(true);
    FMemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The layout installs itself on the panel; NastavKrok later reaches it through layout() to put
    // in the frame of the step.
    new QVBoxLayout(FHorniPanel);
    FHorniPanel->layout()->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Vertical);
    delic->addWidget(FHorniPanel);
    delic->addWidget(FMemoLog);
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 1);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(delic);
    resize(760, 620);
}

TFormUpgraWizard::~TFormUpgraWizard() = default;

int TFormUpgraWizard::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormUpgraWizard::SetConnection(TKSQLConnection* spojeni)
{
    FSpojeni = spojeni;
    // Step 1 starts at once, so the backup question appears here, before Spust shows the window.
    if (spojeni)
        NastavKrok(KrokZdrojCil);
    RefreshSqlLog();
}

void TFormUpgraWizard::RefreshSqlLog()
{
    FMemoLog->setPlainText(FSpojeni ? DejNedavnyLog(*FSpojeni).join(QLatin1Char('\n')) : QString());
}

TFrameUpgra* TFormUpgraWizard::VytvorFrame(int krok)
{
    switch (krok) {
    case KrokZdrojCil: return new TFrameUpgraSourceTarget;
    case KrokSekvence: return new TFrameUpgraSeq;
    case KrokMatricniData: return new TFrameUpgraMatricniData;
    // The retry uses the same frame type as the sequence step, only switched to repeat mode.
    case KrokOpakovani: {
        auto* seq = new TFrameUpgraSeq;
        seq->NastavOpakovani(true);
        return seq;
    }
    default: return new TFrameUpgraFinish;
    }
}

void TFormUpgraWizard::NastavKrok(int krok)
{
    if (krok == KrokZdrojCil
        && Interakce().MessageDlg(
               QStringLiteral("Před provedením modifikací databáze je nutno mít provedenou zálohu") + CrLf
                   + QStringLiteral("- instalačního programu LumraviaInst.exe, který jste dosud provozovali") + CrLf
                   + QStringLiteral("- databázového souboru qv8.fil") + CrLf + CrLf
                   + QStringLiteral("Potvrzujete, že tyto předpoklady jsou splněny a má se spustit proces modifikace?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo)
               != mrYes)
        krok = KrokDokonceni;
    // After a No to the backup question the local step is already 5, so the finish page opens and
    // no state is written.
    FKrok = krok;
    FFrame = VytvorFrame(krok);
    FFrame->setParent(FHorniPanel);
    FFrame->NastavPruvodce(true);
    FFrame->NastavSpojeni(FSpojeni);
    FFrame->OnRefreshLog = [this] { RefreshSqlLog(); };
    // Measured only after the guide mode and the session are set, so the minimum height fits the
    // frame as it will be shown.
    FHorniPanel->setMinimumHeight(FFrame->sizeHint().height());
    FHorniPanel->layout()->addWidget(FFrame);
    FFrame->show();
    // The finish page writes "0" only when the branch is really done.
    static const char* const Stavy[] = {nullptr, nullptr, "1", "2", "3"};
    // Steps 2, 3 and 4 store "1", "2" and "3" as the state of the branch; steps 1 and 5 write
    // nothing here, which is why the table starts with two null entries.
    if (krok >= KrokSekvence && krok <= KrokOpakovani)
        NastavStavAktualizace(*FSpojeni, QLatin1String(Stavy[krok]));
    QApplication::beep();
}

void TFormUpgraWizard::done(int result)
{
    // Stored before the base class runs, because CloseQuery needs it to tell a finished step
    // (mrOk) from an attempt to leave early.
    FPozadovanyVysledek = result;
    TKForm::done(result);
}

int TFormUpgraWizard::DalsiKrok() const
{
    switch (FKrok) {
    // The retry step is entered only if some steps failed: 3 leads to 4 or straight to 5. The
    // others simply count up, 1 to 2, 2 to 3 and 4 to 5. CloseQuery does not call this for step 5.
    case KrokMatricniData: return MaNeuspesneKroky(*FSpojeni) ? KrokOpakovani : KrokDokonceni;
    default: return FKrok + 1;
    }
}

bool TFormUpgraWizard::CloseQuery()
{
    if (!TKForm::CloseQuery())
        return false;
    if (!FFrame)
        return true;
    // Asked only when a step other than the last is left without mrOk. Yes closes the window and
    // ends the upgrade, No goes on to the next step, and Cancel, the default, stays on the current
    // one.
    if (FKrok != KrokDokonceni && FPozadovanyVysledek != mrOk) {
        switch (Interakce().MessageDlg(QStringLiteral("Přerušit celý proces aktualizace?"), TMsgDlgType::mtConfirmation,
            mbYes | mbNo | mbCancel, mbCancel)) {
        case mrYes: return true;
        case mrNo: break;
        default: return false;
        }
    }
    // Must be read before the frame is let go below. On other steps the cast gives null and the
    // flag keeps its value.
    if (auto* konec = qobject_cast<TFrameUpgraFinish*>(FFrame))
        FDokonceno = konec->Dokonceno();
    const int dalsi = FKrok == KrokDokonceni ? 0 : DalsiKrok();
    FFrame->hide();
    // Deletion waits for the event loop, so a frame whose own button started the close is not
    // destroyed while its handler is still running.
    FFrame->deleteLater();
    FFrame = nullptr;
    if (dalsi == 0)
        return true;
    // Returning false after showing the next frame keeps the window open; this is how the wizard
    // moves forward.
    NastavKrok(dalsi);
    return false;
}

bool SpustAktualizaciVetve(TKSQLConnection& spojeni, QWidget* hlavniOkno)
{
    if (JsouPripojeniJini(spojeni)) {
        Interakce().ShowMessage(QStringLiteral("Aktualizaci nelze provést, na serveru jsou připojeni uživatelé"));
        return false;
    }
    if (!MaPravaAktualizace(spojeni)) {
        if (Interakce().MessageDlg(
                QStringLiteral("Aktualizaci nelze provést - nemáte dostatečná práva pro aktualizaci této datové větve.")
                    + CrLf
                    + QStringLiteral("Datovou větev smí aktualizovat pouze její AUTOR, navíc to musí být config_admin, "
                                     "db_admin i security_admin.")
                    + CrLf + QStringLiteral("Zobrazit přehled práv uživatelů SQL?"),
                TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo)
            == mrYes)
            ZobrazPravaUzivatelu(hlavniOkno, spojeni, spojeni.Application());
        return false;
    }
    // Created only after both refusals and alive until the function returns, so it covers the
    // index revision as well as the wizard.
    TKUdrzbaServeru udrzba(spojeni);
    {
        TFormDialogReIndex revize(hlavniOkno, spojeni);
        // The revision gets its defaults and starts by itself only if the server name lacks the X_
        // prefix and it is no development server. For "x_test" the comparison ignores case, so the
        // dialog opens without auto start.
        if (!spojeni.ServerName().startsWith(QStringLiteral("X_"), Qt::CaseInsensitive)
            && !spojeni.JeVyvojovyServer()) {
            revize.NastavVychozi();
            revize.SetAutoStart(true);
        }
        revize.Spust();
    }
    TFormUpgraWizard pruvodce(hlavniOkno);
    pruvodce.SetConnection(&spojeni);
    pruvodce.Spust();
    // The modal result is not used: the answer is the flag taken from the finish page, so an
    // upgrade broken off early gives false.
    return pruvodce.Dokonceno();
}
