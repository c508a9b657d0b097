/*
 * Adds one edit field, bound to CISLO_JEDNACI_VAOBX, to the form of the one-row detail; opening,
 * editing and saving the link's TVAOBX row are left to the base class.
 */
#include "app/viewers/links/FramVazbaDetailOBX.h"

#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>

TFrameVazbaDetailOBX::TFrameVazbaDetailOBX(QWidget* parent)
    : TFrameVazbaDetailRadek(parent, QStringLiteral("TVAOBX"), QStringLiteral("ID_VAOBX"),
                             {"ActCisJednEdit", "ActCisJednCancel", "ActCisJednPost", QStringLiteral("Editace")})
{
    setObjectName(QStringLiteral("FrameVazbaDetailOBX"));
    auto* cislo = new TKDBEdit(this);
    cislo->setObjectName(QStringLiteral("DbEdCisloJednaci"));
    cislo->SetDataSource(DsDetail());
    cislo->SetDataField(QStringLiteral("CISLO_JEDNACI_VAOBX"));
    Formular()->addRow(QStringLiteral("Číslo jednací"), cislo);
}
