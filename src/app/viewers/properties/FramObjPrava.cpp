/*
 * Edits the three rights strings that TOBJCT keeps for one object. SetAktObj loads them, asks the
 * server whether the user may change them and resets the save action; typing enables the action,
 * and ActUlozitExecute writes all three strings in one UPDATE. The enabled state of FActUlozit is
 * the only record of unsaved edits, and the properties dialog reads and clears it as such.
 */
#include "app/viewers/properties/FramObjPrava.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

struct TSloupecPrav {
    const char* Sloupec;
    const char* Popis;
};
// The order is shared by position: entry i labels FPrava[i], which takes column i of the SELECT in
// SetAktObj and feeds Own, Grp and Oth in the UPDATE. Reorder one and the others must follow.
constexpr TSloupecPrav SloupcePrav[] = {
    {"PRAVA_OWN_OBJCT", "Vlastník:"}, {"PRAVA_GRP_OBJCT", "Vlastnická skupina:"}, {"PRAVA_OTH_OBJCT", "Ostatní:"}};

} // namespace

TFrameObjPrava::TFrameObjPrava(QWidget* parent) : QWidget(parent), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameObjPrava"));
    auto* rozvrh = new QFormLayout(this);
    rozvrh->addRow(new QLabel(QStringLiteral("Práva: R čtení, W zápis, D mazání"), this));
    // Accepts zero to three of the letters in either case and any order; "rw" passes here and is
    // stored as "RW", because saving turns it to upper case.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[RWDrwd]{0,3}")), this);
    for (int i = 0; i < 3; ++i) {
        FPrava[i] = new QLineEdit(this);
        FPrava[i]->setObjectName(QLatin1String(SloupcePrav[i].Sloupec));
        FPrava[i]->setValidator(validator);
        // textEdited fires for typing but not for setText, so loading strings in SetAktObj does
        // not mark them as changed.
        connect(FPrava[i], &QLineEdit::textEdited, this, [this] { FActUlozit->setEnabled(true); });
        rozvrh->addRow(QString::fromUtf8(SloupcePrav[i].Popis), FPrava[i]);
    }
    FActUlozit = new QAction(QStringLiteral("Uložit práva"), this);
    FActUlozit->setObjectName(QStringLiteral("ActUlozitPrava"));
    FActUlozit->setEnabled(false);
    connect(FActUlozit, &QAction::triggered, this, [this] { ActUlozitExecute(); });
}

TFrameObjPrava::~TFrameObjPrava() = default;

void TFrameObjPrava::SetAktObj(const TKDatObjekt* objekt)
{
    FObjekt->Assign(objekt);
    TKCteni cteni(&TDbZakl::Current().WDbLumravia(),
                  QStringLiteral("SELECT PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
    // If the object has no row, all three fields are emptied, so nothing from the previous object
    // stays.
    for (int i = 0; i < 3; ++i)
        FPrava[i]->setText(cteni.Data().Eof() ? QString() : cteni.Data().Fields()[i]->AsString());
    FSmiMenit = TDbZakl::Current().WDbLumravia().DejSQLBool(
        QStringLiteral("SET :Result = (Je_Top_Admin() OR EXISTS (SELECT * FROM TOBJCT WHERE ID_OBJCT = :<Id AND "
                       "ID_OWNUSR_OBJCT = Dej_Id_Uziv()))"),
        false, {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
    for (QLineEdit* prava : FPrava)
        prava->setReadOnly(!FSmiMenit);
    FActUlozit->setEnabled(false);
}

void TFrameObjPrava::ActUlozitExecute()
{
    try {
        TDbZakl::Current().WDbLumravia().ProvedSQL(
            QStringLiteral("UPDATE TOBJCT SET PRAVA_OWN_OBJCT = :<Own, PRAVA_GRP_OBJCT = :<Grp, PRAVA_OTH_OBJCT = :<Oth "
                           "WHERE ID_OBJCT = :<Id"),
            {SQLArgText(QStringLiteral("Own"), FPrava[0]->text().toUpper()),
             SQLArgText(QStringLiteral("Grp"), FPrava[1]->text().toUpper()),
             SQLArgText(QStringLiteral("Oth"), FPrava[2]->text().toUpper()),
             SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
        // Reached only if the UPDATE did not throw. After a failure the action stays enabled,
        // which is how the dialog knows that the edits are still unsaved.
        FActUlozit->setEnabled(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozitPravaExecute"));
    }
}
