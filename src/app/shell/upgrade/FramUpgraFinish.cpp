/*
 * Shows the last step of the upgrade: the number of tables with broken integrity, two optional
 * check windows and the finishing button. NastavSpojeni has to supply a session first, because the
 * button handlers work with it. Finishing marks the branch as upgraded only if the upgrade is
 * complete, but closes the step either way.
 */
#include "app/shell/upgrade/FramUpgraFinish.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/upgrade/FrmUpgraCtrIntegrity.h"
#include "app/shell/upgrade/FrmUpgraCtrRec.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameUpgraFinish::TFrameUpgraFinish(QWidget* parent)
    : TFrameUpgra(parent), FLbIntegrita(new QLabel), FBtnDokoncit(new QPushButton(QStringLiteral("Dokončit")))
{
    auto* info = new QLabel(QStringLiteral("Proběhly úpravy datových struktur a nahrání nových matričních dat. Před "
                                           "dokončením aktualizace této datové větve můžete provést ještě tyto "
                                           "kontroly:"));
    info->setWordWrap(true);
    auto* integrita = new QPushButton(QStringLiteral("Záznamy porušující integritu"));
    integrita->setToolTip(QStringLiteral("Zobrazit seznam tabulek, které porušují referenční integritu"));
    auto* pocty = new QPushButton(QStringLiteral("Počty záznamů v tabulkách"));
    pocty->setToolTip(QStringLiteral("Zobrazit počty záznamů tabulek"));
    connect(integrita, &QPushButton::clicked, this, &TFrameUpgraFinish::BtnIntegritaClick);
    connect(pocty, &QPushButton::clicked, this, &TFrameUpgraFinish::BtnPoctyClick);
    connect(FBtnDokoncit, &QPushButton::clicked, this, &TFrameUpgraFinish::BtnDokoncitClick);
    FBtnDokoncit->setDefault(true);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(info);
    rozlozeni->addWidget(FLbIntegrita);
    rozlozeni->addWidget(integrita);
    rozlozeni->addWidget(pocty);
    rozlozeni->addStretch();
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnDokoncit);
    rozlozeni->addLayout(tlacitka);
}

void TFrameUpgraFinish::NastavSpojeni(TKSQLConnection* spojeni)
{
    // The base goes first, so that Spojeni() already answers the new session for the button
    // handlers. Without a session the label keeps its previous text.
    TFrameUpgra::NastavSpojeni(spojeni);
    if (!spojeni)
        return;
    // Counted once, when the session is set; opening the check windows later does not update the
    // label.
    const int pocet = PocetPorusenychTabulek(*spojeni);
    FLbIntegrita->setText(pocet > 0
                              ? QStringLiteral("Počet tabulek, ve kterých je porušená integrita: %1").arg(pocet)
                              : QStringLiteral("Nejsou žádné záznamy porušující integritu"));
}

void TFrameUpgraFinish::BtnIntegritaClick()
{
    // The window lives on the stack, so it exists only until Spust returns.
    TFormUpgraCtrIntegrity okno(window());
    okno.SetSpojeni(Spojeni());
    okno.NastavPruvodce(true);
    okno.Spust();
}

void TFrameUpgraFinish::BtnPoctyClick()
{
    TFormUpgraCtrRec okno(window());
    okno.SetSpojeni(Spojeni());
    okno.NastavPruvodce(true);
    okno.Spust();
}

// A branch that did not get through every step is not marked upgraded: the
// start would otherwise let the program work on data it does not fit.
void TFrameUpgraFinish::BtnDokoncitClick()
{
    TKSQLConnection& spojeni = *Spojeni();
    // Asked at the moment of the click, so the decision rests on the current state of the branch
    // and not on what held when the step opened.
    if (JeAktualizaceHotova(spojeni)) {
        DokonciAktualizaci(spojeni, spojeni.Application());
        // Set only on this path. The step ends with mrOk in both cases, so this flag and not the
        // window's result tells a finished upgrade from an incomplete one.
        FDokonceno = true;
    } else {
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Aktualizace datové větve %1 není dokončena: větev nedosáhla verze dat %2 nebo v ní "
                           "zůstaly neprovedené kroky. Stav aktualizace zůstává beze změny.")
                .arg(spojeni.Application())
                .arg(PozadovanaVerzeDat),
            TMsgDlgType::mtWarning, mbOK);
    }
    // The log is refreshed before the result is given, while the host window is still open.
    DoRefreshLog();
    UkonciKrok(mrOk);
}
