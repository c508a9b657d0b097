/*
 * Extends the methodology viewer with two rows for knowledge-base entries and registers it under
 * the object class OBDMZB. The base constructor runs first, so the detail tab, its form layout and
 * the data source are there when the rows are added.
 */
#include "app/calendar/FmeViewZnalBase.h"

#include "app/calendar/KTridaVeci.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>

TFmViewZnalBase::TFmViewZnalBase(QWidget* owner)
    : TFmViewPolitika(owner, QStringLiteral("OBDMZB"), QStringLiteral("FmViewZnalBase"))
{
    QWidget* detail = TabShDetail();
    auto* typ = new TKDBComboCiselnik(detail);
    typ->setObjectName(QStringLiteral("KDBCoCisTypZnBaz"));
    typ->SetJmenoCiselniku(QStringLiteral("TYP_KN_BASE"));
    typ->SetDataSource(DsObjekt());
    typ->SetDataField(QStringLiteral("TYP_ZNBAZ"));
    Radky()->addRow(QStringLiteral("Typ znalostní báze"), typ);
    auto* cislo = NaseCislo(detail, *this);
    // The number is only displayed here; typing into it is blocked.
    cislo->setReadOnly(true);
    Radky()->addRow(QStringLiteral("Naše číslo"), cislo);
}

void TFmViewZnalBase::Registruj()
{
    TKTridaOkna trida;
    // The lambda captures nothing; every call makes a new viewer with the passed widget as owner.
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewZnalBase(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDMZB"), QStringLiteral("TFmViewZnalBase"),
                       QStringLiteral("Prohlížeč znalostní báze"), trida, false, 0);
}
