/*
 * Builds preset controls for filter frames and converts a date picker's state to and from a day
 * count, in which 0 stands for no date.
 */
#include "visual/filters/KPrvkyFiltru.h"

#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"

#include <QCheckBox>
#include <QDateEdit>

QCheckBox* TristavovyBox(const QString& popisek, QWidget* parent)
{
    auto* box = new QCheckBox(popisek, parent);
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    return box;
}

QCheckBox* ZaskrtnutyBox(const QString& popisek, QWidget* parent)
{
    auto* box = new QCheckBox(popisek, parent);
    box->setChecked(true);
    return box;
}

QDateEdit* DatumovyPicker(QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    // The lowest date doubles as the value for none: Qt shows the special text for it, and
    // DatumPickeru and NastavPicker both rely on it. A new QDateEdit stands at 1 January 2000, so
    // it reads as a real date until it is set.
    picker->setMinimumDate(QDate(1900, 1, 1));
    picker->setSpecialValueText(QStringLiteral("Neurčeno"));
    picker->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    return picker;
}

TDateTime DatumPickeru(const QDateEdit* picker)
{
    // 1.1.1900 gives 0 and 2.1.1900 gives its own day count, so the lowest date cannot be used as
    // a real one.
    return picker->date() == picker->minimumDate() ? 0 : FromQDate(picker->date());
}

void NastavPicker(QDateEdit* picker, const QVariant& hodnota)
{
    const TDateTime dny = DatumHodnoty(hodnota);
    // A count of 0 or less becomes the lowest date, which DatumPickeru reads back as 0.
    picker->setDate(dny > 0 ? ToQDate(dny) : picker->minimumDate());
}

TKComboUzivatel* ComboUzivatelu(QWidget* parent)
{
    auto* combo = new TKComboUzivatel(parent);
    combo->SetPovinnyUdaj(false);
    combo->SetAutoLoginIdOnError(false);
    combo->SetDatabase(DejKSQLConnection());
    return combo;
}

TKComboCiselnik* CiselnikFiltru(const QString& jmeno, QWidget* parent)
{
    auto* combo = new TKComboCiselnik(parent);
    combo->SetPovinny(false);
    combo->SetJmenoCiselniku(jmeno);
    return combo;
}

TKEditObjekt* EditObjektu(const QString& kodTridy, QWidget* parent)
{
    auto* edit = new TKEditObjekt(parent);
    edit->SetKodTridy(kodTridy);
    return edit;
}
