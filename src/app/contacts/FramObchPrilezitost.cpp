/*
 * Edits the handling part of a communication that the query holds. The solver and the priority are
 * bound to fields of the data source, while the box and the two dates are carried by hand: Nacti
 * copies them from the query and the signal handlers write the user's changes back. FNacita stops
 * the date handlers while Nacti fills the pickers, and FEdituje is asked anew each time whether
 * editing is on. NastavEditObchPril derives what may be edited from the box, so it has to run
 * after the box or the edit mode changes.
 */
#include "app/contacts/FramObchPrilezitost.h"

#include "nonvisual/datasets/TKWQueryKomunikace.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

TFramObchPrilezitost::TFramObchPrilezitost(QWidget* parent, TKWQueryKomunikace* query, TDataSource* zdroj,
                                           std::function<bool()> edituje)
    : QWidget(parent), FQuery(query), FEdituje(std::move(edituje))
{
    setObjectName(QStringLiteral("FramObchPrilezitost"));
    auto* rozvrh = new QGridLayout(this);
    FChBoxObchPril = new TKCheckBox(QStringLiteral("Je to obchodní příležitost"), this);
    FChBoxObchPril->setObjectName(QStringLiteral("ChBoxObchPril"));
    // Uses clicked because setChecked in Nacti does not emit it, so loading never looks like a
    // user's decision.
    connect(FChBoxObchPril, &QCheckBox::clicked, this, [this] { ChBoxObchPrilClick(); });
    rozvrh->addWidget(FChBoxObchPril, 0, 0, 1, 4);
    FEdResitel = new TKDBEditObjekt(this);
    FEdResitel->setObjectName(QStringLiteral("EdObjResitel"));
    FEdResitel->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    FEdResitel->SetDataSource(zdroj);
    FEdResitel->SetDataField(QStringLiteral("ID_OBCHOD_KOMUN"));
    rozvrh->addWidget(new QLabel(QStringLiteral("Řešitel"), this), 1, 0);
    rozvrh->addWidget(FEdResitel, 1, 1, 1, 3);
    FDatePickODo = Datum("DatePickODo");
    FDatePickOVyr = Datum("DatePickOVyr");
    // The pickers' first day stands for no date.
    const auto datum = [](const QDateEdit* picker, const QDate& d) {
        // With a valid date the null time becomes midnight, so the stored value has no time part.
        return d == picker->minimumDate() ? TDateTime(0) : FromQDateTime(QDateTime(d, QTime()));
    };
    connect(FDatePickODo, &QDateEdit::dateChanged, this, [this, datum](const QDate& d) {
        // Setting a picker in Nacti also emits dateChanged; without the FNacita test, loading
        // would write the values back to the query.
        if (!FNacita && FEdituje())
            FQuery->SetDtLimitVyrizeni(datum(FDatePickODo, d));
    });
    connect(FDatePickOVyr, &QDateEdit::dateChanged, this, [this, datum](const QDate& d) {
        if (!FNacita && FEdituje())
            FQuery->SetDtVyrizeni(datum(FDatePickOVyr, d));
    });
    rozvrh->addWidget(new QLabel(QStringLiteral("Vyřídit do"), this), 2, 0);
    rozvrh->addWidget(FDatePickODo, 2, 1);
    rozvrh->addWidget(new QLabel(QStringLiteral("Vyřízeno"), this), 2, 2);
    rozvrh->addWidget(FDatePickOVyr, 2, 3);
    FCoPriorita = new TKDBComboCiselnik(this);
    FCoPriorita->setObjectName(QStringLiteral("KDBCoCisPriorita"));
    FCoPriorita->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    FCoPriorita->SetDataSource(zdroj);
    FCoPriorita->SetDataField(QStringLiteral("PRIORITA_ZODPOVED_OBJCT"));
    rozvrh->addWidget(new QLabel(QStringLiteral("Priorita"), this), 3, 0);
    rozvrh->addWidget(FCoPriorita, 3, 1);
    rozvrh->setRowStretch(4, 1);
    rozvrh->setColumnStretch(3, 1);
}

QDateEdit* TFramObchPrilezitost::Datum(const char* jmeno)
{
    auto* picker = new QDateEdit(this);
    picker->setObjectName(QLatin1String(jmeno));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setMinimumDate(ToQDateTime(0).date());
    // Qt shows this text in place of the minimum date. It is a space because an empty text would
    // turn the feature off and the minimum date would appear.
    picker->setSpecialValueText(QStringLiteral(" "));
    return picker;
}

bool TFramObchPrilezitost::Nacti()
{
    // The earlier value comes back on every way out, an exception included.
    const QScopedValueRollback<bool> nacita(FNacita, true);
    const bool je = FQuery->Active() && FQuery->JeVyrizovano();
    FChBoxObchPril->setChecked(je);
    const auto nastav = [](QDateEdit* picker, TDateTime hodnota) {
        // A value of 0 or less becomes the minimum date, which looks blank; picking that day again
        // gives 0 in the date handlers.
        picker->setDate(hodnota > 0 ? ToQDateTime(hodnota).date() : picker->minimumDate());
    };
    nastav(FDatePickODo, FQuery->DtLimitVyrizeni);
    nastav(FDatePickOVyr, FQuery->DtVyrizeni);
    NastavEditObchPril();
    return je;
}

void TFramObchPrilezitost::ResetEnabVisib()
{
    FChBoxObchPril->SetReadOnly(!FQuery->MuzeMenitVyrizeni());
    NastavEditObchPril();
}

void TFramObchPrilezitost::NastavEditObchPril()
{
    const bool je = FChBoxObchPril->isChecked();
    // The requirement follows the box alone, whether or not editing is on, and is skipped when the
    // query has no such field.
    if (TField* resitel = FQuery->FindField(QStringLiteral("ID_OBCHOD_KOMUN")))
        resitel->SetRequired(je);
    const bool menit = je && FEdituje();
    FEdResitel->SetReadOnly(!menit);
    FDatePickODo->setReadOnly(!menit);
    FDatePickOVyr->setReadOnly(!menit);
    FCoPriorita->setEnabled(menit);
}

void TFramObchPrilezitost::ChBoxObchPrilClick()
{
    if (!FChBoxObchPril->ReadOnly() && FEdituje())
        FQuery->SetVyrizovat(FChBoxObchPril->isChecked());
    // The box is loaded again from the query, so a click that was not passed on or not accepted
    // springs back. The focus test below therefore sees the query's state, not the click.
    Nacti();
    if (FChBoxObchPril->isChecked() && FEdituje())
        FEdResitel->setFocus();
}
