/*
 * Gathers the upgrade tools for one session in a single window: source and target on top, the
 * upgrade sequence in the middle, the server log below. SetConnection hands the session to both
 * frames and decides by the list mode whether the three main actions are enabled. The two upgrade
 * procedures pass MuzemToPustit and then a warning before they run, and the log is read again
 * afterwards. The checks and the import open modal windows of their own on the same session.
 */
#include "app/shell/upgrade/FrmUpgraServis.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KInterakce.h"
#include "app/shell/upgrade/FramUpgraSeq.h"
#include "app/shell/upgrade/FramUpgraSourceTarget.h"
#include "app/shell/upgrade/FrmUpgraCtrIntegrity.h"
#include "app/shell/upgrade/FrmUpgraCtrRec.h"
#include "app/shell/upgrade/FrmUpgraImportMaster.h"
#include "app/shell/upgrade/KKontrolaKomponent.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {


// True only for an explicit Yes; No is the default button, so a hasty Enter does not start a
// procedure.
bool PotvrdiVarovani(const QString& otazka)
{
    return Interakce().MessageDlg(otazka, TMsgDlgType::mtWarning, mbYes | mbNo, mbNo) == mrYes;
}

} // namespace

TFormUpgraServis::TFormUpgraServis(QWidget* owner)
    : TKForm(owner)
    , FSourceTarget(new TFrameUpgraSourceTarget)
    , FSeq(new TFrameUpgraSeq)
    , FMemoLog(new QPlainTextEdit)
    , FActKontrolaKomponent(new QAction(QStringLiteral("Kontrola syntaxe komponent"), this))
    , FActImportMaster(new QAction(QStringLiteral("Import _Lumra_Master"), this))
    , FActUpgraPrepare(new QAction(QStringLiteral("Upgra_Prepare"), this))
    , FActUpgraMasterData(new QAction(QStringLiteral("Upgra_Master_Data"), this))
{
    setWindowTitle(QStringLiteral("Aktualizace databázových objektů, struktur a matričních dat"));
    // The source and target frame brings its own button panel, which is hidden here because the
    // toolbars below start the procedures.
    FSourceTarget->PanelTlacitek()->hide();
    // Lets the sequence frame ask for a fresh log without knowing this window.
    FSeq->OnRefreshLog = [this] { RefreshSqlLog(); };
    FMemoLog->setObjectName(QStringLiteral("MemoLog"));
    FMemoLog->setReadOnly(true);
    FMemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* podpurne = new QToolBar(QStringLiteral("KXBarPodpurne"));
    auto* integrita = podpurne->addAction(QStringLiteral("Záznamy porušující integritu"), this,
        &TFormUpgraServis::ActIntegritaExecute);
    integrita->setToolTip(QStringLiteral("Zobrazit seznam tabulek, které porušují referenční integritu"));
    auto* pocty = podpurne->addAction(QStringLiteral("Počty záznamů v tabulkách"), this,
        &TFormUpgraServis::ActPoctyExecute);
    pocty->setToolTip(QStringLiteral("Zobrazit počty záznamů tabulek"));
    FActKontrolaKomponent->setObjectName(QStringLiteral("ActKontrolaKomponent"));
    // Inserted before the integrity action, so the component check comes first in the toolbar
    // although it is added later.
    podpurne->insertAction(integrita, FActKontrolaKomponent);
    connect(FActKontrolaKomponent, &QAction::triggered, this, &TFormUpgraServis::ActKontrolaKomponentExecute);
    podpurne->addAction(QStringLiteral("Refresh LOG"), this, &TFormUpgraServis::RefreshSqlLog);
    auto* hlavni = new QToolBar(QStringLiteral("KXBarHlavni"));
    hlavni->addAction(FActImportMaster);
    hlavni->addSeparator();
    hlavni->addAction(FActUpgraPrepare);
    hlavni->addAction(FActUpgraMasterData);
    connect(FActImportMaster, &QAction::triggered, this, &TFormUpgraServis::ActImportMasterExecute);
    connect(FActUpgraPrepare, &QAction::triggered, this, &TFormUpgraServis::ActUpgraPrepareExecute);
    connect(FActUpgraMasterData, &QAction::triggered, this, &TFormUpgraServis::ActUpgraMasterDataExecute);
    // Disabled until SetConnection has seen a session whose list mode allows them.
    for (QAction* a : {FActImportMaster, FActUpgraPrepare, FActUpgraMasterData})
        a->setEnabled(false);

    auto* delic = new QSplitter(Qt::Vertical);
    delic->addWidget(FSourceTarget);
    delic->addWidget(FSeq);
    delic->addWidget(FMemoLog);
    // Index 1 is the sequence frame, the only one with a stretch factor, so it takes the extra
    // height when the window grows.
    delic->setStretchFactor(1, 3);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(podpurne);
    rozlozeni->addWidget(hlavni);
    rozlozeni->addWidget(delic, 1);
    resize(900, 760);
}

TFormUpgraServis::~TFormUpgraServis() = default;

int TFormUpgraServis::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormUpgraServis::SetConnection(TKSQLConnection* spojeni)
{
    FSpojeni = spojeni;
    FSourceTarget->NastavSpojeni(spojeni);
    FSeq->NastavSpojeni(spojeni);
    if (spojeni) {
        // The mode is worked out once per session and used twice: it sets how the sequence frame
        // behaves, and only the value "X" enables import, prepare and master data.
        const QString rezim = DejRezimSeznamu(*spojeni);
        FSeq->NastavRezim(rezim);
        setWindowTitle(spojeni->ServerName() + QStringLiteral(", ") + spojeni->Application() + QStringLiteral(",  ")
                       + spojeni->UserName());
        for (QAction* a : {FActImportMaster, FActUpgraPrepare, FActUpgraMasterData})
            a->setEnabled(rezim == QLatin1String("X"));
    }
    // Runs for a null session too, which empties the log.
    RefreshSqlLog();
}

void TFormUpgraServis::RefreshSqlLog()
{
    FMemoLog->setPlainText(FSpojeni ? DejNedavnyLog(*FSpojeni).join(QLatin1Char('\n')) : QString());
}

// An empty reason means the step may run; any other text is shown to the user and refuses it. The
// session is dereferenced without a check, so one must be set. Both upgrade procedures call this
// before they ask for confirmation.
bool TFormUpgraServis::MuzemToPustit()
{
    const QString duvod = DuvodZakazuKroku(FSpojeni->JeMasterServer(), FSpojeni->Application(), true);
    if (duvod.isEmpty())
        return true;
    Interakce().ShowMessage(duvod);
    return false;
}

// A step being edited blocks closing before the base class is asked, so the edit has to be
// finished or dropped first.
bool TFormUpgraServis::CloseQuery()
{
    if (FSeq->Edituje()) {
        Interakce().ShowMessage(QStringLiteral("nelze - edituje se sekvenční krok"));
        return false;
    }
    return TKForm::CloseQuery();
}

void TFormUpgraServis::ActKontrolaKomponentExecute()
{
    try {
        ZobrazKontroluKomponent(*FSpojeni);
    } catch (std::exception& e) {
        // The error is reported here with the method's name as its context and goes no further, so
        // the window stays usable.
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormUpgraServis.ActKontrolaKomponentExecute"));
    }
}

void TFormUpgraServis::ActIntegritaExecute()
{
    // The window lives on the stack: Spust returns once it is closed, and it is destroyed at the
    // end of the method.
    TFormUpgraCtrIntegrity okno(this);
    okno.SetSpojeni(FSpojeni);
    okno.Spust();
}

void TFormUpgraServis::ActPoctyExecute()
{
    TFormUpgraCtrRec okno(this);
    okno.SetSpojeni(FSpojeni);
    okno.Spust();
}

void TFormUpgraServis::ActImportMasterExecute()
{
    TFormUpgraImportMaster okno(this);
    okno.SetConnection(FSpojeni);
    // Replaces the default text, which claims that a newer version was found; opened by hand from
    // here, nothing has compared the versions.
    okno.SetInfo(QStringLiteral("...na vlastní zodpovědnost..."));
    okno.Spust();
}

void TFormUpgraServis::ActUpgraPrepareExecute()
{
    // The order matters: the second condition is evaluated only if the first lets the step
    // through, so a forbidden step shows its reason and no confirmation question.
    if (!MuzemToPustit()
        || !PotvrdiVarovani(QStringLiteral("Spustit ") + FSourceTarget->ZdrojovaAplikace()
                    + QStringLiteral(".Upgra_Prepare a tlačit do ") + FSpojeni->Application()
                    + QStringLiteral("???")))
        return;
    // The sequence frame is detached from the session while the prepare procedure runs and bound
    // again afterwards, so it does not work with the upgrade list during the run.
    FSeq->NastavSpojeni(nullptr);
    FSourceTarget->ProvedPrepare();
    FSeq->NastavSpojeni(FSpojeni);
    RefreshSqlLog();
}

void TFormUpgraServis::ActUpgraMasterDataExecute()
{
    if (!MuzemToPustit()
        || !PotvrdiVarovani(QStringLiteral("Spustit Upgra_Master_Data se zdrojem ") + FSourceTarget->ZdrojovaAplikace()
                    + QStringLiteral(" a cílem ") + FSpojeni->Application() + QStringLiteral("???\r\nPřed provedením "
                                                                                     "se velmi doporučuje zavřít "
                                                                                     "všechna ostatní okna Lumravie.")))
        return;
    try {
        // Declared inside the try block, so the wait cursor is gone before the catch block reports
        // an error.
        TWaitCursor kurzor(crSQLWait);
        PrenesMatricniData(*FSpojeni, FSourceTarget->ZdrojovaAplikace(), FSpojeni->Application());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormUpgraServis.ActUpgraMasterDataExecute"));
    }
    // Reached after a failure as well, as the exception is handled above, so the log also shows
    // what a failed run left there.
    RefreshSqlLog();
}
