/*
 * Puts two bound edit fields on the form of the one-row detail over TVAOPO, while the base class
 * opens, edits and saves the row.
 */
#include "app/viewers/links/FramVazbaDetailOPO.h"

#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>

TFrameVazbaDetailOPO::TFrameVazbaDetailOPO(QWidget* parent)
    : TFrameVazbaDetailRadek(parent, QStringLiteral("TVAOPO"), QStringLiteral("ID_VAOPO"),
                             {"ActPomerEdit", "ActPomerCancel", "ActPomerPost", QStringLiteral("Editace")})
{
    setObjectName(QStringLiteral("FrameVazbaDetailOPO"));
    // Both fields hang on the base's data source, so they edit the same row; the order of the
    // calls is the order on the form.
    const auto pole = [this](const char* jmeno, const char* sloupec, const QString& titulek) {
        auto* edit = new TKDBEdit(this);
        edit->setObjectName(QLatin1String(jmeno));
        edit->SetDataSource(DsDetail());
        edit->SetDataField(QLatin1String(sloupec));
        Formular()->addRow(titulek, edit);
    };
    pole("DbEdClenstvi", "PRAC_POMER_VAOPO", QStringLiteral("Typ členství"));
    pole("KDBEdPracoviste", "PRACOVISTE_VAOPO", QStringLiteral("Pracoviště"));
}
