/*
 * Edits a date kind, a date interval and two check boxes of the general filter. The interval is
 * not stored as an item: VisualToParams turns it into the dates DATUM_OD and DATUM_DO, and
 * IntervalDat finds the item again by comparing those dates with freshly computed starts. Both
 * directions rely on ZacatekIntervalu, Dnes and UcetniObdobi, so they must agree on whole days.
 * The two combo handlers keep kind and interval consistent before the transfer.
 */
#include "visual/filters/TKXFilterBarObecny.h"

#include "nonvisual/filters/TDruhFiltruObecny.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <cmath>

namespace {

// Index of the accounting period, the last item of ComboDatumInt. The items before it, 1 to 6,
// count back from today, and the loop in IntervalDat uses this value as its end.
constexpr int intObdobi = 7;

std::pair<TDateTime, TDateTime> ObdobiServeru()
{
    TKSQLConnection* session = DejKSQLConnection();
    // Without a session both dates are 0, which the callers read as no accounting period.
    return session ? TDruhFiltruObecny::UcetniObdobiDne(*session) : std::pair<TDateTime, TDateTime>{0, 0};
}

TDateTime Den(const QVariant& hodnota)
{
    // Cuts off the time of day, so 45000.75 becomes 45000 and can be compared with whole days. A
    // value that is no number converts to 0, and zero or less means no date.
    const double d = hodnota.toDouble();
    return d > 0 ? std::floor(d) : 0;
}

} // namespace

// Both sources are replaceable functions and are called without a check, so a replacement must not
// be empty.
TKXFilterBarObecny::TKXFilterBarObecny(QWidget* parent)
    : TKXFilterBar(parent), Dnes([] { return Date(); }), UcetniObdobi(ObdobiServeru)
{
    SetRadekDoku(1);
}

// Works on whole days: with today at 45000, item 2 gives 44993 and item 3 gives 44986. Item 0 and
// any index outside the list give 0. The accounting period's start is returned as supplied, and
// callers apply DateOf themselves.
TDateTime TKXFilterBarObecny::ZacatekIntervalu(int polozka) const
{
    const TDateTime dnes = DateOf(Dnes());
    switch (polozka) {
    case 1: return dnes - 1;
    case 2: return dnes - 7;
    case 3: return dnes - 14;
    case 4: return IncMonth(dnes, -1);
    case 5: return IncMonth(dnes, -3);
    case 6: return IncYear(dnes, -1);
    case intObdobi: return UcetniObdobi().first;
    default: return 0;
    }
}

QCheckBox* TKXFilterBarObecny::PridejZaskrtavatko(const QString& popisek, const QString& jmeno)
{
    PridejPopisek(popisek);
    auto* box = new QCheckBox(this);
    box->setObjectName(jmeno);
    box->setFixedSize(12, 12);
    // The signal clicked is not raised by setChecked, so ParamsToVisual can set the box without
    // starting a transfer.
    connect(box, &QCheckBox::clicked, this, &TKXFilterBarObecny::DoVisualToParams);
    addWidget(box);
    return box;
}

void TKXFilterBarObecny::VytvorPolozky()
{
    FComboDatum = new QComboBox(this);
    FComboDatum->setObjectName(QStringLiteral("ComboDatum"));
    FComboDatum->setFixedWidth(150);
    FComboDatum->addItems({QStringLiteral("<žádné datum>"), QStringLiteral("Záznamu do databáze"),
                           QStringLiteral("Poslední modifikace"), QStringLiteral("Reálného vzniku objektu")});
    addWidget(FComboDatum);
    FComboDatumInt = new QComboBox(this);
    FComboDatumInt->setObjectName(QStringLiteral("ComboDatumInt"));
    // At least as wide as designed, and wide enough to read "<bez omezení>".
    FComboDatumInt->setMinimumWidth(100);
    FComboDatumInt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FComboDatumInt->addItems({QStringLiteral("<bez omezení>"), QStringLiteral("1 den"), QStringLiteral("1 týden"),
                              QStringLiteral("2 týdny"), QStringLiteral("1 měsíc"), QStringLiteral("3 měsíce"),
                              QStringLiteral("1 rok"), QStringLiteral("V tomto úč.obd.")});
    addWidget(FComboDatumInt);
    // Connected to activated, which setCurrentIndex does not raise. The handlers can therefore
    // correct the other combo without calling each other.
    connect(FComboDatum, &QComboBox::activated, this, &TKXFilterBarObecny::ComboDatumClick);
    connect(FComboDatumInt, &QComboBox::activated, this, &TKXFilterBarObecny::ComboDatumIntClick);
    PridejOddelovac();
    FCheckOdezva = PridejZaskrtavatko(QStringLiteral("Čekám odezvu"), QStringLiteral("CheckOdezva"));
    PridejPopisek(QString());
    FCheckPouzeVlastni = PridejZaskrtavatko(QStringLiteral("Pouze vlastní objekty"), QStringLiteral("CheckPouzeVlastni"));
    TKXFilterBar::VytvorPolozky();
}

// A date kind without an interval gets the shortest one; no kind clears it.
void TKXFilterBarObecny::ComboDatumClick()
{
    if (FComboDatum->currentIndex() > 0 && FComboDatumInt->currentIndex() == 0) {
        FComboDatumInt->setCurrentIndex(1);
        FComboDatumInt->setFocus();
    } else if (FComboDatum->currentIndex() == 0 && FComboDatumInt->currentIndex() != 0) {
        FComboDatumInt->setCurrentIndex(0);
    }
    // One transfer at the end writes the corrected pair, never a kind without its interval.
    DoVisualToParams();
}

void TKXFilterBarObecny::ComboDatumIntClick()
{
    // The reverse of ComboDatumClick: an interval without a kind gets the first real kind, and
    // removing the interval removes the kind.
    if (FComboDatumInt->currentIndex() > 0 && FComboDatum->currentIndex() <= 0) {
        FComboDatum->setCurrentIndex(1);
        FComboDatum->setFocus();
    } else if (FComboDatumInt->currentIndex() == 0 && FComboDatum->currentIndex() > 0) {
        FComboDatum->setCurrentIndex(0);
    }
    DoVisualToParams();
}

int TKXFilterBarObecny::IntervalDat(TDateTime od, TDateTime do_) const
{
    const auto obdobi = UcetniObdobi();
    // Both ends must match the period, and a period starting at 0 matches nothing.
    const bool jeObdobi = obdobi.first > 0 && od == DateOf(obdobi.first) && do_ == DateOf(obdobi.second);
    // An interval counted back from today may end at 0 or today. With today at 45000, a start of
    // 44993 fails item 1 (44999) and returns item 2. These items are tried first, so they win over
    // an accounting period with the same dates.
    if (od > 0 && (do_ == 0 || do_ == DateOf(Dnes()))) {
        for (int polozka = 1; polozka < intObdobi; ++polozka)
            if (ZacatekIntervalu(polozka) == od)
                return polozka;
        return jeObdobi ? intObdobi : -1;
    }
    if (jeObdobi)
        return intObdobi;
    // A closed range that fits no item gives -1, which leaves the combo blank; without a start or
    // an end here, the result is item 0.
    return od > 0 && do_ > 0 ? -1 : 0;
}

void TKXFilterBarObecny::ParamsToVisual()
{
    TKFilterParams* p = GetParams();
    const int druh = p->DejParam(QStringLiteral("DATUM_VOLBA"))->Value().toInt();
    // Kinds the bar does not offer show as none chosen.
    FComboDatum->setCurrentIndex(druh < FComboDatum->count() ? druh : -1);
    // Without a kind the stored dates are not looked at, and the interval shows "<bez omezení>".
    if (druh <= 0)
        FComboDatumInt->setCurrentIndex(0);
    else
        FComboDatumInt->setCurrentIndex(IntervalDat(Den(p->DejParam(QStringLiteral("DATUM_OD"))->Value()),
                                                    Den(p->DejParam(QStringLiteral("DATUM_DO"))->Value())));
    FCheckOdezva->setChecked(p->DejParam(QStringLiteral("ID_VAAVI_CHECKED"))->Value().toBool());
    FCheckPouzeVlastni->setChecked(p->DejParam(QStringLiteral("ID_VLASTNIK_CHECKED"))->Value().toBool());
}

void TKXFilterBarObecny::VisualToParams()
{
    TKFilterParams* p = GetParams();
    p->DejParam(QStringLiteral("DATUM_VOLBA"))->SetValue(FComboDatum->currentIndex());
    const int interval = FComboDatumInt->currentIndex();
    // A blank interval, -1, stands for dates the bar cannot express, so both stored dates stay
    // untouched.
    if (interval >= 0) {
        const TDateTime zacatek = ZacatekIntervalu(interval);
        // Only the accounting period has an end; the other items store 0. With today at 45000,
        // item 1 writes 44999 and 0. If the start is 0, as for item 0 or a missing period, both
        // dates become 0.
        const TDateTime konec = interval == intObdobi ? DateOf(UcetniObdobi().second) : 0;
        p->DejParam(QStringLiteral("DATUM_OD"))->SetValue(zacatek > 0 ? DateOf(zacatek) : 0);
        p->DejParam(QStringLiteral("DATUM_DO"))->SetValue(zacatek > 0 ? konec : 0);
    }
    p->DejParam(QStringLiteral("ID_VAAVI_CHECKED"))->SetValue(FCheckOdezva->isChecked());
    p->DejParam(QStringLiteral("ID_VLASTNIK_CHECKED"))->SetValue(FCheckPouzeVlastni->isChecked());
    TKXFilterBar::VisualToParams();
}
