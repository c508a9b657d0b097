/*
 * Shows the source export of the service branch next to the branch on the server and, on
 * confirmation, replaces the latter. SetConnection stores the session and fills the labels; the
 * install action then checks who may import and who is logged in, and hands over to Importuj.
 * Importuj stacks guard objects for events, maintenance and the server lock, so each return path
 * undoes them in reverse order. The modal result becomes mrOk only when the import returns true;
 * after a refusal or an error the window stays open with its message shown.
 */
#include "app/shell/upgrade/FrmUpgraImportMaster.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KInterakce.h"
#include "app/shell/upgrade/FrmUserRights.h"
#include "kernel/KernelLocks.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString Nezjisteno = QStringLiteral("nepodařilo se zjistit");
const QString Master = QStringLiteral("_lumra_master");


// Starts each value label with the "could not be found out" text, so whatever NactiUdaje fails to
// read keeps saying so. The label has no parent yet; the form layout it is added to gives it one.
QLabel* NezjistenaHodnota()
{
    return new QLabel(Nezjisteno);
}

// The server locked (cd_Lock_server) while the object lives.
class TZamekServeru {
public:
    // A non-zero return from cd_Lock_server counts as failure. Throwing from the constructor means
    // the destructor does not run, so a lock that was not obtained is not released either.
    explicit TZamekServeru(TKSQLConnection& session) : FSession(session)
    {
        if (cd_Lock_server(FSession.Handle()))
            throw ExceptLumravia(QStringLiteral("Nepodařilo se zamknout server!"));
    }
    ~TZamekServeru() { cd_Unlock_server(FSession.Handle()); }
    TZamekServeru(const TZamekServeru&) = delete;
    TZamekServeru& operator=(const TZamekServeru&) = delete;

private:
    TKSQLConnection& FSession;
};

// The session's server events off while the object lives, back on after.
class TBezUdalosti {
public:
    // Restores events to on, not to their former state, so it suits only a session whose events
    // were on before.
    explicit TBezUdalosti(TKSQLConnection& session) : FSession(session) { FSession.NastavUdalosti(false); }
    ~TBezUdalosti() { FSession.NastavUdalosti(true); }
    TBezUdalosti(const TBezUdalosti&) = delete;
    TBezUdalosti& operator=(const TBezUdalosti&) = delete;

private:
    TKSQLConnection& FSession;
};

} // namespace

TFormUpgraImportMaster::TFormUpgraImportMaster(QWidget* owner)
    : TKForm(owner)
    , FActInstall(new QAction(QStringLiteral("Další"), this))
    , FInfo(new QLabel(QStringLiteral("Na zdrojové cestě byla nalezena novější verze servisní datové větve "
                                      "_Lumra_Master. Přejete-li si datovou větev v databázovém serveru "
                                      "zaktualizovat, stiskněte tlačítko Další.")))
    , FLbZdrojCesta(NezjistenaHodnota())
    , FLbZdrojDatum(NezjistenaHodnota())
    , FLbZdrojKontrola(NezjistenaHodnota())
    , FLbCilDatabaze(NezjistenaHodnota())
    , FLbCilAplikace(NezjistenaHodnota())
    , FLbCilDatum(NezjistenaHodnota())
    , FLbCilKontrola(NezjistenaHodnota())
    , FLbStav(new QLabel)
    , FBtnStorno(new QPushButton(QStringLiteral("Storno")))
{
    setWindowTitle(QStringLiteral("Import _Lumra_Master.apl do databáze"));
    FInfo->setWordWrap(true);
    auto* zdroj = new QGroupBox(QStringLiteral("Zdroj"));
    auto* zdrojForm = new QFormLayout(zdroj);
    zdrojForm->addRow(QStringLiteral("Cesta"), FLbZdrojCesta);
    zdrojForm->addRow(QStringLiteral("Datum"), FLbZdrojDatum);
    zdrojForm->addRow(QStringLiteral("Kontrolní číslo"), FLbZdrojKontrola);
    auto* cil = new QGroupBox(QStringLiteral("Cíl"));
    auto* cilForm = new QFormLayout(cil);
    cilForm->addRow(QStringLiteral("Databáze"), FLbCilDatabaze);
    cilForm->addRow(QStringLiteral("Aplikace"), FLbCilAplikace);
    cilForm->addRow(QStringLiteral("Datum"), FLbCilDatum);
    cilForm->addRow(QStringLiteral("Kontrolní číslo"), FLbCilKontrola);
    cilForm->addRow(FLbStav);
    auto* dalsi = new QPushButton(FActInstall->text());
    // The button only triggers the action, so a click and a trigger from code take the same path
    // through ActInstallExecute.
    connect(dalsi, &QPushButton::clicked, FActInstall, &QAction::trigger);
    connect(FActInstall, &QAction::triggered, this, &TFormUpgraImportMaster::ActInstallExecute);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Storno is the default button and Spust also gives it the focus, so pressing Enter right
    // after the window opens cancels instead of starting the import.
    FBtnStorno->setDefault(true);
    SetCancelButton(FBtnStorno);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(dalsi);
    tlacitka->addWidget(FBtnStorno);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(FInfo);
    rozlozeni->addWidget(zdroj);
    rozlozeni->addWidget(cil);
    rozlozeni->addLayout(tlacitka);
}

int TFormUpgraImportMaster::Spust()
{
    FBtnStorno->setFocus();
    return TKModalRunner::Current().Spust(*this);
}

// A null session is only stored; the labels are filled just for a real one. ActInstallExecute
// dereferences the pointer, so a session must be set before the action runs.
void TFormUpgraImportMaster::SetConnection(TKSQLConnection* spojeni)
{
    FSpojeni = spojeni;
    if (spojeni)
        NactiUdaje();
}

void TFormUpgraImportMaster::SetInfo(const QString& text)
{
    FInfo->setText(text);
}

void TFormUpgraImportMaster::NactiUdaje()
{
    QString zprava;
    TDateTime cas = 0;
    int velikost = 0;
    QString kontrola;
    FSpojeni->KontrolaMasterAplikace(zprava, cas, velikost, kontrola);
    FLbZdrojCesta->setText(QDir::toNativeSeparators(DejCestuMaster()));
    // Time and size start at zero, and a value still not above zero leaves the label at its
    // initial text.
    if (cas > 0)
        FLbZdrojDatum->setText(ToQDateTime(cas).toString(QStringLiteral("d.M.yyyy hh:mm:ss")));
    if (velikost > 0)
        FLbZdrojKontrola->setText(QString::number(velikost));
    FLbCilDatabaze->setText(FSpojeni->ServerName());
    FLbCilAplikace->setText(Master);
    // The check text from KontrolaMasterAplikace comes first; the stored server property is asked
    // only when that is empty. If both are empty, the target date and check labels stay as they
    // were.
    if (kontrola.isEmpty())
        kontrola = FSpojeni->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplMasterCheck"), 0);
    // The text "Err" stands for a branch that does not exist, which is no obstacle: the import
    // creates it.
    if (kontrola == QLatin1String("Err")) {
        FLbCilDatum->setText(QStringLiteral("Aplikace neexistuje, bude naimportována nová čistá instance"));
        FLbCilKontrola->clear();
    } else if (!kontrola.isEmpty()) {
        // The part before the first # is the date, all after it the check number: "1.2.2020#15#7"
        // gives "1.2.2020" and "15#7".
        FLbCilDatum->setText(kontrola.section(QLatin1Char('#'), 0, 0));
        FLbCilKontrola->setText(kontrola.section(QLatin1Char('#'), 1));
    }
}

void TFormUpgraImportMaster::NastavStav(const QString& text, const QColor& barva)
{
    FLbStav->setText(text);
    QPalette barvy = FLbStav->palette();
    barvy.setColor(QPalette::WindowText, barva);
    FLbStav->setPalette(barvy);
    QFont pismo = FLbStav->font();
    pismo.setBold(true);
    FLbStav->setFont(pismo);
    // The import that follows blocks this thread, so pending events are handled here to get the
    // new text painted before it starts.
    QCoreApplication::processEvents();
}

void TFormUpgraImportMaster::ActInstallExecute()
{
    TKSQLConnection& spojeni = *FSpojeni;
    if (spojeni.JeMasterServer()) {
        Interakce().ShowMessage(QStringLiteral("Jsi přihlášen na MasterServer, takže raději nebudeme provádět NIC."));
        return;
    }
    // Authorship matters only when there is an old branch to delete; without one the check is
    // skipped. The offered rights overview is information only, and the import is refused whatever
    // the answer.
    const bool existuje = spojeni.ExistujeMaster();
    if (existuje && !JeAutorMastera(spojeni)) {
        if (Interakce().MessageDlg(QStringLiteral("Aktualizaci nelze provést - nemáte právo smazat dosavadní servisní "
                                                "datovou větev %1.\r\n\r\nDatovou větev může smazat pouze její AUTOR."
                                                "\r\nZobrazit přehled práv uživatelů SQL?")
                                     .arg(Master),
                TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo)
            == mrYes)
            ZobrazPravaUzivatelu(this, spojeni, Master);
        return;
    }
    if (JsouPrihlaseniOstatni(spojeni)) {
        Interakce().ShowMessage(QStringLiteral("Je potřeba, aby se ostatní uživatelé odhlásili"));
        return;
    }
    if (Importuj())
        SetModalResult(mrOk);
}

bool TFormUpgraImportMaster::Importuj()
{
    TKSQLConnection& spojeni = *FSpojeni;
    // Declared first and so destroyed last: events come back on only after the maintenance object
    // has gone.
    TBezUdalosti bezUdalosti(spojeni);
    std::unique_ptr<TKUdrzbaServeru> udrzba;
    try {
        // Has a try block of its own so that a failure here gets the message about worker threads
        // and not the general import error.
        udrzba = std::make_unique<TKUdrzbaServeru>(spojeni);
    } catch (const std::exception&) {
        Interakce().ShowMessage(QStringLiteral("Nepodařilo se zastavit pracovní vlákna!"));
        return false;
    }
    // Asked again once maintenance has begun, since the check in ActInstallExecute came earlier;
    // this one also speaks of another connection of the same user.
    if (JeNekdoDalsiPripojeny(spojeni)) {
        Interakce().ShowMessage(QStringLiteral("Nelze pokracovat, na serveru je stále někdo přihlášený\r\n"
                                             "(pravděpodobně jiné připojení uživatele %1)")
                                  .arg(spojeni.UserName()));
        return false;
    }
    try {
        // Lock and wait cursor live inside the try block, so both are released before the catch
        // block shows its message box. Otherwise the server would stay locked until the user
        // answered.
        TZamekServeru zamek(spojeni);
        TWaitCursor kurzor(crSQLWait);
        NastavStav(QStringLiteral("Probíhá import %1").arg(Master), Qt::red);
        // The trial import must come before the real one: an exception here jumps to the catch
        // block while the old branch is still untouched.
        ZkusImportMastera(spojeni, DejCestuMaster());
        if (!spojeni.ImportujMaster(20, true))
            return false;
        NastavStav(QStringLiteral("Import OK%1").arg(Master), Qt::blue);
        return true;
    } catch (const std::exception& e) {
        // Clears the red progress text, which would otherwise still claim a running import behind
        // the error message.
        NastavStav(QString(), Qt::black);
        Interakce().MessageDlg(DejTextVyjimky(e), TMsgDlgType::mtError, mbOK);
        return false;
    }
}
