/*
 * Opens one modal window around the number-series frame of a class. The window loads its stored
 * state first, the frame gets its series next, and the modal run comes last, because the window is
 * a local that lives only inside this call.
 */
#include "app/viewers/dialogs/FrmInfoCisRada.h"

#include "app/viewers/dialogs/FramVelCisCisRady.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "visual/forms/TKForm.h"

#include <QVBoxLayout>

void ZobrazCiselneRadyTridy(QWidget* vlastnik, const TKDatovaTrida& trida, const QString& kodRady)
{
    TKForm okno(vlastnik, k_mpsAuto, true, QStringLiteral("UserLumraInfoCisRada"));
    okno.setObjectName(QStringLiteral("UserLumraInfoCisRada"));
    okno.setWindowTitle(QStringLiteral("Číselné řady druhu ") + trida.Nazev());
    auto* ramec = new TFrameVelCisCisRady(&okno);
    // Read before the layout below takes over the frame and may change its size.
    const QSize velikost = ramec->size();
    auto* rozvrh = new QVBoxLayout(&okno);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(ramec);
    okno.Loaded();
    if (!okno.JePoziceNactena())
        okno.resize(velikost);
    ramec->ZobrazRady(trida.KodTridy(), kodRady);
    ZobrazFormular(&okno, true);
}
