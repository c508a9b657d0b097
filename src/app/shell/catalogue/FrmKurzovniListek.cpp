/*
 * Wraps the rate frame in a window and guards its closing: a result passes on to TKForm only after
 * the frame reports no unsaved changes.
 */
#include "app/shell/catalogue/FrmKurzovniListek.h"

#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/start/DmDbZakl.h"

#include <QVBoxLayout>

TFormKurzovniListek::TFormKurzovniListek(QWidget* owner) : TKForm(owner), FFrame(new TFrameKurzMeny(this))
{
    setObjectName(QStringLiteral("FormKurzovniListek"));
    setWindowTitle(QStringLiteral("Kurzovní lístek"));
    (new QVBoxLayout(this))->addWidget(FFrame);
    // expandedTo takes the larger value per dimension: a hint of 600 x 300 gives 600 x 420.
    resize(FFrame->sizeHint().expandedTo(QSize(520, 420)));
}

void TFormKurzovniListek::done(int result)
{
    if (FFrame->MaNeulozeneZmeny()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Kurzovní lístek má neuložené změny: uložte je, nebo změněné řádky vraťte."));
        // Returning without calling the base leaves the window open with its edits, whatever
        // result was asked for.
        return;
    }
    TKForm::done(result);
}
