/*
 * Shows the source and target branches with their data versions, loads the source's list of steps
 * into the target when asked to, and then records the tables' row counts. Setting a connection
 * fills the labels and decides whether loading is possible and whether it is required. The main
 * button runs loading, counting and finally UkonciKrok(mrOk), in that order. FPrepareOk links
 * these paths: once loading fails it stays false until NastavPruvodce sets it again, and until
 * then counting no longer ends the step.
 */
#include "app/shell/upgrade/FramUpgraSourceTarget.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KInterakce.h"
#include "app/shell/upgrade/KKontrolaTabulek.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KKrokyUpgrade.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


QLabel* VybiratelnaHodnota()
{
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TFrameUpgraSourceTarget::TFrameUpgraSourceTarget(QWidget* parent)
    : TFrameUpgra(parent)
    , FLbZdroj(VybiratelnaHodnota())
    , FLbVerzeZdroje(VybiratelnaHodnota())
    , FLbCil(VybiratelnaHodnota())
    , FLbVerzePozadovana(VybiratelnaHodnota())
    , FLbVerzeSkutecna(VybiratelnaHodnota())
    , FLbVerzeMozna(VybiratelnaHodnota())
    , FLbDoporuceno(new QLabel)
    , FPanelTlacitek(new QWidget)
    , FChBUpgraPrepare(new QCheckBox)
    , FBtnDalsi(new QPushButton(QStringLiteral("Další")))
    , FBtnStorno(new QPushButton(QStringLiteral("Storno")))
{
    auto* zdroj = new QGroupBox(QStringLiteral("Servisní datová větev (zdroj)"));
    auto* zdrojForm = new QFormLayout(zdroj);
    zdrojForm->addRow(QStringLiteral("Aplikace:"), FLbZdroj);
    zdrojForm->addRow(QStringLiteral("Verze dat:"), FLbVerzeZdroje);
    auto* cil = new QGroupBox(QStringLiteral("Aktualizovaná datová větev (cíl)"));
    auto* cilForm = new QFormLayout(cil);
    cilForm->addRow(QStringLiteral("Aplikace:"), FLbCil);
    cilForm->addRow(QStringLiteral("Požadovaná pro Lumravia.exe:"), FLbVerzePozadovana);
    cilForm->addRow(QStringLiteral("Skutečná (LAST_UPGRA):"), FLbVerzeSkutecna);
    cilForm->addRow(QString(), new QLabel(QStringLiteral("(číslo posledního provedeného příkazu pro úpravu dat)")));
    cilForm->addRow(QStringLiteral("Možná podle TUPGRA:"), FLbVerzeMozna);
    cilForm->addRow(QString(), new QLabel(QStringLiteral("(nejvyšší číslo příkazu v seznamu příkazů)")));
    cilForm->addRow(QString(), FLbDoporuceno);
    auto* info = new QLabel(QStringLiteral(
        "Pokud je verze dat v servisní větvi vyšší, než možná verze dat v aktualizované větvi, nahrajte do "
        "aktualizované větve seznam příkazů, tj. klepněte na tlačítko Nahrát."));
    info->setWordWrap(true);
    FChBUpgraPrepare->setObjectName(QStringLiteral("ChBUpgraPrepare"));
    // Follows the box however it changes, so setChecked in ZrefresujInfoNaPlose also switches the
    // caption. The initial text matches an unchecked box, for which toggled is not emitted.
    connect(FChBUpgraPrepare, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
        FBtnDalsi->setText(zaskrtnuto ? QStringLiteral("Nahrát") : QStringLiteral("Další"));
    });
    connect(FBtnDalsi, &QPushButton::clicked, this, &TFrameUpgraSourceTarget::BtnDalsiClick);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { UkonciKrok(mrCancel); });
    FBtnDalsi->setDefault(true);
    auto* tlacitka = new QHBoxLayout(FPanelTlacitek);
    tlacitka->addWidget(FChBUpgraPrepare);
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnDalsi);
    tlacitka->addWidget(FBtnStorno);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(zdroj);
    rozlozeni->addWidget(cil);
    rozlozeni->addWidget(info);
    rozlozeni->addStretch();
    rozlozeni->addWidget(FPanelTlacitek);
}

bool TFrameUpgraSourceTarget::NastavPruvodce(bool pruvodce)
{
    // Apart from the member's initial value this is the only place that can make the flag true.
    // With pruvodce false, BtnDalsiClick still records the row counts but does not end the step.
    FPrepareOk = pruvodce;
    return TFrameUpgra::NastavPruvodce(pruvodce);
}

void TFrameUpgraSourceTarget::NastavSpojeni(TKSQLConnection* spojeni)
{
    // The base goes first because the refresh below reads the connection back through Spojeni()
    // and dereferences it, which is also why null skips the refresh.
    TFrameUpgra::NastavSpojeni(spojeni);
    if (spojeni)
        ZrefresujInfoNaPlose();
}

void TFrameUpgraSourceTarget::ZrefresujInfoNaPlose()
{
    TKSQLConnection& spojeni = *Spojeni();
    const QString cil = spojeni.Application();
    FLbZdroj->setText(ZdrojovaAplikace());
    FLbCil->setText(cil);
    FLbDoporuceno->setText(QStringLiteral("(doporučeno nahrát do aplikace ") + cil + QLatin1Char(')'));
    FChBUpgraPrepare->setText(QStringLiteral("Nahrát \"upgrade data\" do aplikace ") + cil);
    const TKVerzeVetvi verze = DejVerzeVetvi(spojeni, ZdrojovaAplikace());
    FLbVerzeZdroje->setText(verze.Zdroj.isEmpty() ? QStringLiteral("aplikace na serveru není") : verze.Zdroj);
    FLbVerzePozadovana->setText(QString::number(PozadovanaVerzeDat));
    FLbVerzeSkutecna->setText(verze.Skutecna);
    FLbVerzeMozna->setText(verze.Mozna);
    // Nothing can be loaded from a source branch that is not on the server.
    FNahravaniPovoleno = !spojeni.JeMasterServer() && !verze.Zdroj.isEmpty();
    if (!FNahravaniPovoleno) {
        FLbDoporuceno->hide();
        // Unchecking makes BtnDalsiClick skip the loading and go straight to the row counts, and
        // puts the caption back to "Další".
        FChBUpgraPrepare->setChecked(false);
        FChBUpgraPrepare->setEnabled(false);
        return;
    }
    const bool shoda = SeznamySeShoduji(spojeni, ZdrojovaAplikace(), cil);
    // Differing lists show the recommendation and check and lock the box, so the button has to
    // load first. Matching lists leave it unchecked but enabled, so loading again is the user's
    // choice.
    FLbDoporuceno->setVisible(!shoda);
    FChBUpgraPrepare->setChecked(!shoda);
    FChBUpgraPrepare->setEnabled(shoda);
}

void TFrameUpgraSourceTarget::ActUpgraPrepareExecute()
{
    if (!FNahravaniPovoleno)
        return;
    FBtnDalsi->setEnabled(false);
    // Its destructor refreshes the log and labels and re-enables the button on a normal return as
    // well as on an exception. It is declared before kurzor, so the wait cursor ends first. After
    // a load that made the lists equal, the refresh unchecks and unlocks the box.
    struct TPoNahrani {
        TFrameUpgraSourceTarget* Frame;
        ~TPoNahrani()
        {
            Frame->DoRefreshLog();
            Frame->ZrefresujInfoNaPlose();
            Frame->FBtnDalsi->setEnabled(true);
        }
    } poNahrani{this};
    TWaitCursor kurzor;
    // A false result is not an exception: ProvedPrepare still returns true and the row counts are
    // recorded, but the cleared flag keeps the step from ending with mrOk.
    if (!NahrajSeznamKroku(*Spojeni(), ZdrojovaAplikace(), Spojeni()->Application())) {
        FPrepareOk = false;
        Interakce().ShowMessage(QStringLiteral("Při provádění procedury Upgra_Prepare došlo k chybě!"));
    }
}

bool TFrameUpgraSourceTarget::ProvedPrepare()
{
    try {
        ActUpgraPrepareExecute();
        return true;
    } catch (const std::exception& e) {
        FPrepareOk = false;
        Interakce().MessageDlg(DejTextVyjimky(e), TMsgDlgType::mtError, mbOK);
        return false;
    }
}

void TFrameUpgraSourceTarget::BtnDalsiClick()
{
    if (FChBUpgraPrepare->isChecked() && !ProvedPrepare())
        return;
    FBtnDalsi->setEnabled(false);
    try {
        TWaitCursor kurzor;
        // False asks for the state before the upgrade, the same call that FrmUpgraCtrRec makes for
        // "Zachytit stav PŘED".
        ZachytPoctyZaznamu(*Spojeni(), false);
    } catch (std::exception& e) {
        FBtnDalsi->setEnabled(true);
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFrameUpgraSourceTarget.BtnDalsiClick"));
        return;
    }
    FBtnDalsi->setEnabled(true);
    if (FPrepareOk)
        UkonciKrok(mrOk);
}
