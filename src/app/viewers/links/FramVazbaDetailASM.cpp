/*
 * Edits two person fields of one TVAASM row through the row-editing base class and narrows the
 * choice of persons to those linked with side A. The constructor binds both editors to the base's
 * detail data source. Each load first lets the base read its data, then takes side A from the
 * link's row and rebuilds the one filter both editors share.
 */
#include "app/viewers/links/FramVazbaDetailASM.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"

#include <QFormLayout>

TFrameVazbaDetailASM::TFrameVazbaDetailASM(QWidget* parent)
    : TFrameVazbaDetailRadek(parent, QStringLiteral("TVAASM"), QStringLiteral("ID_VAASM"),
                             {"ActASMEdit", "ActASMCancel", "ActASMSave", QStringLiteral("Editovat kontakty")}),
      FFiltr(std::make_unique<TKFilter>())
{
    setObjectName(QStringLiteral("FrameVazbaDetailASM"));
    ActCancel()->setText(QStringLiteral("Zrušit editaci kontaktů"));
    ActPost()->setText(QStringLiteral("Uložit kontakty"));
    // Asked when an edit is left unsaved; the answer of the yes/no/cancel question decides what
    // happens to it.
    QueDetail()->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Nejsou uloženy kontakty. Uložit je?")));
    };
    // Takes the member pointer by reference, so one call both makes the editor and stores it in
    // FStatZast or FStycDust.
    const auto osoba = [this](TKDBEditObjekt*& cil, const char* jmeno, const char* sloupec, const QString& titulek) {
        cil = new TKDBEditObjekt(this);
        cil->setObjectName(QLatin1String(jmeno));
        cil->SetKodTridy(QStringLiteral("OBSUOS"));
        cil->SetDataSource(DsDetail());
        cil->SetDataField(QLatin1String(sloupec));
        Formular()->addRow(titulek, cil);
    };
    osoba(FStatZast, "EdObjStatZast", "ID_STAT_ZAST_VAASM", QStringLiteral("Statutární zástupce"));
    osoba(FStycDust, "EdObjStycDust", "ID_STYC_DUST_VAASM", QStringLiteral("Kontaktní osoba"));
}

TFrameVazbaDetailASM::~TFrameVazbaDetailASM() = default;

// The persons offered are those related to side A in either direction.
void TFrameVazbaDetailASM::NactiDetail(qint64 idVazby)
{
    TFrameVazbaDetailRadek::NactiDetail(idVazby);
    // Without the link's row there is no side A to build the filter from.
    if (QueVazba()->IsEmpty())
        return;
    const QString idA = QString::number(QueVazba()->FieldByName(QStringLiteral("ID_A_VAZBY"))->AsLargeInt());
    // The ID is written into the SQL text as a number. For side A = 12, a person passes when
    // TVAZBY has a row with ID_B_VAZBY = 12 and the person as side A, or ID_A_VAZBY = 12 and the
    // person as side B.
    FFiltr->SetVyraz(QStringLiteral("Exists (SELECT * FROM TVAZBY WHERE ID_B_VAZBY = ") + idA +
                     QStringLiteral(" and ID_A_VAZBY = ID_OBJCT) OR Exists (SELECT * FROM TVAZBY WHERE ID_A_VAZBY = ") +
                     idA + QStringLiteral(" and ID_B_VAZBY = ID_OBJCT)"));
    FFiltr->SetPopis(QStringLiteral("Osoba má cokoliv společného s organizací"));
    FStatZast->SetFilterKontext(FFiltr.get());
    FStycDust->SetFilterKontext(FFiltr.get());
}

bool TFrameVazbaDetailASM::UlozDetail()
{
    return UlozEditaci(true);
}
