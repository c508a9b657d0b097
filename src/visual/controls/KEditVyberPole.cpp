/*
 * Filters a dataset by the text being typed, through one query parameter. Change either restarts a
 * single-shot timer or, with no delay, goes straight to ProcTimer, which checks that there is
 * something to filter and calls Filtruj. A scope guard holds the wait cursor and the disabled
 * controls while the query is refreshed.
 */
#include "visual/controls/KEditVyberPole.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

namespace {

// Puts the screen cursor and the dataset's controls back whatever happens.
class TObnovaPoFiltru {
public:
    explicit TObnovaPoFiltru(TDataSet* data) : FData(data)
    {
        TAppContext::Current().UserInteraction().BeginWaitCursor(crSQLWait);
        FData->DisableControls();
    }
    ~TObnovaPoFiltru()
    {
        FData->EnableControls();
        TAppContext::Current().UserInteraction().EndWaitCursor();
    }
    // A copy would enable the controls and end the wait cursor a second time.
    TObnovaPoFiltru(const TObnovaPoFiltru&) = delete;
    TObnovaPoFiltru& operator=(const TObnovaPoFiltru&) = delete;

private:
    TDataSet* FData;
};

} // namespace

TKEditVyberPole::TKEditVyberPole(QWidget* parent) : TKEdit(parent), FTimer(new QTimer(this))
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { ProcTimer(); });
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    SetZpozdeni(user ? user->Volby().EditVybPoleDelay : 500);
    clear();
    SetState(TDataSetState::dsEdit);
}

void TKEditVyberPole::SetZpozdeni(int value)
{
    FZpozdeni = value;
    // Stopping drops a run still waiting under the old delay; the next change starts one with the
    // new interval.
    FTimer->stop();
    FTimer->setInterval(value);
}

void TKEditVyberPole::NastavBarvu()
{
    // The base colouring runs first and stands whenever the edit is unfocused or not editable;
    // only the Base colour is replaced afterwards.
    TKEdit::NastavBarvu();
    if (!JeEditovatelny() || !hasFocus())
        return;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    setPalette(paleta);
}

void TKEditVyberPole::Change()
{
    TKEdit::Change();
    if (FZpozdeni > 0)
        FTimer->start();
    else
        ProcTimer();
}

void TKEditVyberPole::ProcTimer()
{
    // Called directly, this also cancels the waiting run, so the same text isn't filtered twice.
    FTimer->stop();
    TDataSet* data = FZdroj ? FZdroj->DataSet() : nullptr;
    if (!data || FParamName.isEmpty() || !data->Active())
        return;
    try {
        Filtruj();
    } catch (const std::exception&) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("TKEditVyberPole.ProcTimer - chyba při pokusu o nastavení filtru"));
    }
}

void TKEditVyberPole::Filtruj()
{
    TDataSet* data = FZdroj->DataSet();
    // Unwinding destroys the guard before ProcTimer's handler shows its message, so the cursor and
    // controls are restored by then.
    TObnovaPoFiltru obnova(data);
    auto* dotaz = qobject_cast<TSQLQuovaDataSet*>(data);
    if (!dotaz)
        throw EAbort(QStringLiteral("Datová sada nemá parametry"));
    // The parameter has to be set before the refresh that is to use it.
    dotaz->ParamByName(FParamName)->SetAsString(text());
    data->Refresh();
}
