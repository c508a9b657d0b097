/*
 * Lists the documents of one warehouse and works out the date of its last closing from the number
 * of a part period. PripravRodice does this when a parent is set and keeps the result;
 * DatumUzaverky merely returns it. A closing made while the same warehouse stays open is therefore
 * not seen until the parent is set again.
 */
#include "app/documents/FmeManyChildDoklSkl.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"

#include <QFormLayout>

namespace {

TFmManyChildDoklady::TTexty TextySkladu()
{
    return {QStringLiteral("Doklady po poslední uzávěrce"), QStringLiteral("Doklady po poslední uzávěrce"),
            QStringLiteral("Příjmový"), QStringLiteral("Výdajový"), QStringLiteral("TRIDA_OBJCT=\"OBDOSKPR\""),
            QStringLiteral("TRIDA_OBJCT=\"OBDOSKVY\"")};
}

} // namespace

TFmManyChildDoklSkl::TFmManyChildDoklSkl(QWidget* owner)
    : TFmManyChildDoklady(owner, QStringLiteral("FmManyChildDoklSkl"), QStringLiteral("OBDOSK"), TextySkladu())
{
    QWidget* nahled = PripravNahled(*this);
    QFormLayout* zaklad = PridejSkupinu(nahled, QStringLiteral("Základní údaje"));
    PridejPole(zaklad, QStringLiteral("Sklad"), DsObjekt(), QStringLiteral("OTEC_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Číslo dokladu"), DsObjekt(), QStringLiteral("CISLO_OBJCT"));
    PridejSpolecnyNahled(nahled, zaklad);
}

// A warehouse never closed counts as closed to the end of part period 1.
void TFmManyChildDoklSkl::PripravRodice(const TKDatObjekt* objekt)
{
    // Period 1 also remains in force when there is no parent or the read fails.
    int idi = 1;
    if (objekt && !objekt->Id().isEmpty()) {
        try {
            idi = TDbZakl::Current().WDbLumravia().DejSQLInt(
                QStringLiteral("SET :Result = (SELECT IDI_DUCOB_UZAV_SLSKL from TSLSKL where ID_SLSKL = :<Id)"), 1,
                {SQLArgId(QStringLiteral("Id"), objekt->Id())});
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SetParentObjekt"));
        }
    }
    // Both the list of periods and the period itself may be missing. The date is then 0 and the
    // documents after the closing start at day 1.
    const TKSeznamObdobi* obdobi = TDbZakl::Current().GlobInfo().SeznamObdobi();
    const TKDilciUcObdobi* dilci = obdobi ? obdobi->DejDilciObdobiIdi(idi) : nullptr;
    FDatumUzaverky = dilci ? dilci->DtEnd : 0;
}
