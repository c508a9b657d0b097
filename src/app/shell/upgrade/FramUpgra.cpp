/*
 * Holds the session and wizard flag for the upgrade frames, and passes log refreshes and step
 * results on to the host.
 */
#include "app/shell/upgrade/FramUpgra.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/TKForm.h"

TFrameUpgra::TFrameUpgra(QWidget* parent) : QWidget(parent) {}

bool TFrameUpgra::NastavPruvodce(bool pruvodce)
{
    FPruvodce = pruvodce;
    return FPruvodce;
}

void TFrameUpgra::NastavSpojeni(TKSQLConnection* spojeni)
{
    FSpojeni = spojeni;
    FZdrojovaAplikace = spojeni ? spojeni->DejJmenoMasterAplikace() : QString();
}

void TFrameUpgra::DoRefreshLog()
{
    if (OnRefreshLog)
        OnRefreshLog();
}

void TFrameUpgra::UkonciKrok(int vysledek)
{
    // Inside a window that is not a TKForm the result is dropped without notice.
    if (auto* form = qobject_cast<TKForm*>(window()))
        form->SetModalResult(vysledek);
}
