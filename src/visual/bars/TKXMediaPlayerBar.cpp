/*
 * Drives a supplied player from toolbar items. Choosing a file opens it and starts playing through
 * Spust, which is also the way back after a stop; stopping closes the file and disables pause and
 * stepping. The handlers hang on the triggered signal, which setChecked does not emit, so code can
 * set the check marks without running a handler again.
 */
#include "visual/bars/TKXMediaPlayerBar.h"

#include "platform/UserInteraction.h"
#include "visual/bars/TKXItem.h"
#include "visual/forms/KModalRunner.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

constexpr int ObrazekPlay = 2;
constexpr int ObrazekStop = 24;

TKXItem* Polozka(TKXToolBar* bar, const QString& text, const QString& napoveda, bool zaskrtavaci = false)
{
    auto* polozka = new TKXItem(text, bar);
    NastavNapovedu(polozka, napoveda);
    polozka->setCheckable(zaskrtavaci);
    // Disabled until Spust runs. It is first reached through SouborClick, which returns without a
    // player, so the other handlers use the player without a test.
    polozka->setEnabled(false);
    bar->addAction(polozka);
    return polozka;
}

} // namespace

IKPrehravac::~IKPrehravac() = default;

TKXMediaPlayerBar::TKXMediaPlayerBar(QWidget* parent, std::unique_ptr<IKPrehravac> prehravac)
    : TKXToolBar(QStringLiteral("Přehrávač"), parent), FPrehravac(std::move(prehravac))
{
    setObjectName(QStringLiteral("KXMediaPlayerBar"));
    FPolozkaSoubor = new TKXItem(QStringLiteral("Soubor ..."), this);
    FPolozkaSoubor->SetDisplayMode(nbdmTextOnly);
    NastavNapovedu(FPolozkaSoubor, QStringLiteral("Volba souboru"));
    addAction(FPolozkaSoubor);
    FPlay = Polozka(this, QStringLiteral("Play"), QStringLiteral("Spustit přehrávání"), true);
    FPlay->SetImageIndex(ObrazekPlay);
    FPauza = Polozka(this, QStringLiteral("II"), QStringLiteral("Pauza"), true);
    FZpet = Polozka(this, QStringLiteral("<"), QString());
    FVpred = Polozka(this, QStringLiteral(">"), QString());
    connect(FPolozkaSoubor, &QAction::triggered, this, [this] { SouborClick(); });
    connect(FPlay, &QAction::triggered, this, [this](bool zapnuto) { PlayClick(zapnuto); });
    connect(FPauza, &QAction::triggered, this, [this](bool zapnuto) { PauzaClick(zapnuto); });
    connect(FZpet, &QAction::triggered, this, [this] { Posun(-1); });
    connect(FVpred, &QAction::triggered, this, [this] { Posun(1); });
    // A child widget that was not explicitly hidden would appear together with its parent.
    if (!FPrehravac)
        setVisible(false);
}

TKXMediaPlayerBar::~TKXMediaPlayerBar() = default;

void TKXMediaPlayerBar::setVisible(bool visible)
{
    // Without a player a request to show the bar turns into hiding it.
    TKXToolBar::setVisible(visible && FPrehravac);
}

void TKXMediaPlayerBar::VyberSoubor()
{
    FPolozkaSoubor->trigger();
}

void TKXMediaPlayerBar::Pozastav()
{
    if (FPauza->isEnabled())
        FPauza->trigger();
}

void TKXMediaPlayerBar::SouborClick()
{
    if (!FPrehravac)
        return;
    QFileDialog dialog(window(), QStringLiteral("Otevřít"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the previous file and its playback untouched.
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    FSoubor = dialog.selectedFiles().constFirst();
    NastavNapovedu(FPolozkaSoubor, QStringLiteral("Volba souboru (nyní ") + QFileInfo(FSoubor).fileName()
                                       + QLatin1Char(')'));
    FPrehravac->Otevri(FSoubor);
    Spust();
}

// The file must already be open in the player; both callers call Otevri just before.
void TKXMediaPlayerBar::Spust()
{
    FPrehravac->Prehraj();
    FPlay->setChecked(true);
    FPlay->SetImageIndex(ObrazekStop);
    // SetImageIndex only stores the number, so the icon has to be set again from the list.
    NastavIkonu(FPlay, Images());
    PovolOvladani(true);
    // PovolOvladani leaves Play alone, so once a file has been chosen it stays enabled and can
    // restart after a stop.
    FPlay->setEnabled(true);
}

// The action has already flipped its check: on is the new state.
void TKXMediaPlayerBar::PlayClick(bool zapnuto)
{
    if (zapnuto) {
        // Stopping closed the file, so it is opened again before playing.
        FPrehravac->Otevri(FSoubor);
        Spust();
        return;
    }
    FPrehravac->Zavri();
    FPlay->SetImageIndex(ObrazekPlay);
    NastavIkonu(FPlay, Images());
    PovolOvladani(false);
}

void TKXMediaPlayerBar::PauzaClick(bool zapnuto)
{
    if (zapnuto)
        FPrehravac->Pozastav();
    else
        FPrehravac->Prehraj();
}

void TKXMediaPlayerBar::Posun(int smer)
{
    const int krok = QGuiApplication::keyboardModifiers() & Qt::ControlModifier ? KrokSCtrl : Krok;
    // Pauses before reading the position, then marks the pause item to match. From 10000 ms a step
    // back goes to 8000, with Ctrl to 4000.
    FPrehravac->Pozastav();
    FPauza->setChecked(true);
    FPrehravac->NastavPozici(FPrehravac->Pozice() + smer * krok);
}

void TKXMediaPlayerBar::PovolOvladani(bool povolit)
{
    FPauza->setEnabled(povolit);
    FZpet->setEnabled(povolit);
    FVpred->setEnabled(povolit);
    // Clears the mark without emitting triggered, so PauzaClick does not call Prehraj on the
    // closed player.
    if (!povolit)
        FPauza->setChecked(false);
}
