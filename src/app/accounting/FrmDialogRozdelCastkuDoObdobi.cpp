/*
 * Divides an amount over the months or quarters of a date range in a single window that stays open
 * beside the rest of the program. A changed amount or date runs OvladaceZmeneny, which decides
 * whether the split button is enabled; the button, or Enter in the end date, runs Rozdelit.
 * Rozdelit passes the values of the controls to the static Rozdel, which uses no window state, and
 * puts the shares both into the list and into FVysledky, where DejCastkuMesice reads them. Ukaz
 * and Instance share one guarded pointer to the window.
 */
#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"

#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Returned by reference, because Ukaz stores a newly made window through it.
QPointer<TFormDialogRozdelCastkuDoObdobi>& JedineOkno()
{
    // QPointer turns null by itself once the window is destroyed, so a closed window is seen as
    // absent and not as a dangling address.
    static QPointer<TFormDialogRozdelCastkuDoObdobi> okno;
    return okno;
}

// The last day of the period that starts on the date.
QDate KonecObdobi(const QDate& od, bool poKvartalech)
{
    int mesic = od.month();
    // Integer division moves the month up to the last one of its quarter: May gives (5 + 2) / 3 =
    // 2, times 3 = 6, June. December gives 4 * 3 = 12, so the result never leaves the year.
    if (poKvartalech)
        mesic = ((mesic + 2) / 3) * 3;
    const QDate prvni(od.year(), mesic, 1);
    return prvni.addDays(prvni.daysInMonth() - 1);
}

// Enter in the end date runs ">>".
class TEnterRozdeli : public QObject {
public:
    // The window is also the parent of the filter, so the filter does not outlive the window that
    // FOkno points to.
    TEnterRozdeli(TFormDialogRozdelCastkuDoObdobi* okno) : QObject(okno), FOkno(okno) {}
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
            // While the button is disabled the key goes on to its usual handling, so Enter cannot
            // start a split that the button would refuse.
            if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && FOkno->BtnRozdel()->isEnabled()) {
                FOkno->Rozdelit();
                return true;
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    TFormDialogRozdelCastkuDoObdobi* FOkno;
};

} // namespace

TFormDialogRozdelCastkuDoObdobi::TFormDialogRozdelCastkuDoObdobi(QWidget* owner)
    : TKForm(owner), FCastka(new TKEdit(this)), FOd(new TKSpecialDatePicker(this)), FDo(new TKSpecialDatePicker(this)),
      FPoMesicich(new QRadioButton(QStringLiteral("po měsících"), this)),
      FPoKvartalech(new QRadioButton(QStringLiteral("po kvartálech"), this)), FZaokr(new QComboBox(this)),
      FRozdel(new QPushButton(QStringLiteral(">>"), this)), FList(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FormDialogRozdelCastkuDoObdobi"));
    setWindowTitle(QStringLiteral("Dialog Rozděl částku do období"));
    setAttribute(Qt::WA_DeleteOnClose);
    FCastka->setObjectName(QStringLiteral("KEdCastka"));
    FCastka->SetUserDataType(k_uCurrency);
    FCastka->OnChangeOnExit = [this](QWidget*) { OvladaceZmeneny(); };
    // Both dates start undetermined, which together with the empty amount is why the split button
    // starts disabled below.
    for (TKSpecialDatePicker* datum : {FOd, FDo}) {
        datum->SetPovolNeurceno(true);
        datum->SetDate(DatumNeurceno);
        datum->OnDateChangedByUser = [this](QObject*, TDateTime) { OvladaceZmeneny(); };
    }
    FOd->setObjectName(QStringLiteral("DtPickOd"));
    FDo->setObjectName(QStringLiteral("DtPickDo"));
    FDo->installEventFilter(new TEnterRozdeli(this));
    auto* skupina = new QGroupBox(QStringLiteral("Rozdělit"), this);
    skupina->setObjectName(QStringLiteral("RadioDelit"));
    auto* radia = new QVBoxLayout(skupina);
    radia->addWidget(FPoMesicich);
    radia->addWidget(FPoKvartalech);
    FPoKvartalech->setChecked(true);
    FZaokr->setObjectName(QStringLiteral("ComboZaokr"));
    // The order of these items must match the table in Faktor(), which is indexed by the position
    // in the combo.
    FZaokr->addItems({QStringLiteral("haléře"), QStringLiteral("desetihaléře"), QStringLiteral("padesátihaléře"),
                      QStringLiteral("celé koruny")});
    FZaokr->setCurrentIndex(3);
    FRozdel->setObjectName(QStringLiteral("BtnRozdel"));
    FRozdel->setEnabled(false);
    connect(FRozdel, &QPushButton::clicked, this, [this] { Rozdelit(); });
    FList->setObjectName(QStringLiteral("ListView"));
    FList->setRootIsDecorated(false);
    FList->setHeaderLabels({QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Částka")});
    FList->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* radek) { KopirujCastku(radek); });
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Částka"), FCastka);
    formular->addRow(QStringLiteral("Počáteční datum"), FOd);
    formular->addRow(QStringLiteral("Koncové datum"), FDo);
    formular->addRow(skupina);
    formular->addRow(QStringLiteral("Zaokrouhlovat na"), FZaokr);
    formular->addRow(FRozdel);
    auto* hlavni = new QHBoxLayout(this);
    hlavni->addLayout(formular);
    hlavni->addWidget(FList, 1);
}

TFormDialogRozdelCastkuDoObdobi::~TFormDialogRozdelCastkuDoObdobi() = default;

TFormDialogRozdelCastkuDoObdobi* TFormDialogRozdelCastkuDoObdobi::Ukaz(QWidget* owner)
{
    QPointer<TFormDialogRozdelCastkuDoObdobi>& okno = JedineOkno();
    // The owner counts only when a window is made; an existing window keeps the owner it has and
    // is just brought to the front.
    if (!okno) {
        okno = new TFormDialogRozdelCastkuDoObdobi(owner);
        okno->Loaded();
    }
    okno->show();
    okno->raise();
    return okno;
}

TFormDialogRozdelCastkuDoObdobi* TFormDialogRozdelCastkuDoObdobi::Instance()
{
    return JedineOkno();
}

// Each pass takes one period off the start of the range. Example by months with factor 1: 1000
// from 15 January to 31 March 2024 is 77 days. January has 17 days and gets 220.78, rounded to
// 221; 779 is left for 60 days, so February with 29 gets 376.52, rounded to 377; March takes the
// remaining 402, and the sum is again 1000.
std::vector<TKCastkaObdobi> TFormDialogRozdelCastkuDoObdobi::Rozdel(Currency castka, const QDate& od,
                                                                    const QDate& doDne, bool poKvartalech, int faktor)
{
    std::vector<TKCastkaObdobi> obdobi;
    double zbyva = castka.ToDouble();
    for (QDate zacatek = od; zacatek.isValid() && zacatek <= doDne;) {
        // The daily rate is worked out anew from what is left, so the rounding error of one share
        // is spread over the later periods. The loop condition ensures at least one day here, so
        // the divisor is not zero.
        const double denne = zbyva / static_cast<double>(zacatek.daysTo(doDne) + 1);
        const QDate konec = std::min(KonecObdobi(zacatek, poKvartalech), doDne);
        // The last period takes the remainder unrounded, so it can hold hundredths even when whole
        // units are chosen: 100.50 within one month stays 100.50.
        double podil = zbyva;
        if (konec != doDne) {
            // Halves go to the even neighbour, as the default rounding does.
            podil = std::nearbyint(faktor * static_cast<double>(zacatek.daysTo(konec) + 1) * denne) / faktor;
            zbyva -= podil;
        }
        obdobi.push_back({zacatek, konec, Currency::FromDouble(podil)});
        // After a partial first period the next one starts on the first day of a month or quarter.
        // Once konec equals doDne, this step ends the loop.
        zacatek = konec.addDays(1);
    }
    return obdobi;
}

int TFormDialogRozdelCastkuDoObdobi::Faktor() const
{
    // Steps per whole unit: hundredths, tenths, halves and wholes. With nothing selected the index
    // is -1, which the clamp turns into 0, hundredths.
    static const int faktory[] = {100, 10, 2, 1};
    return faktory[std::clamp(FZaokr->currentIndex(), 0, 3)];
}

Currency TFormDialogRozdelCastkuDoObdobi::Castka() const
{
    // A blank field counts as zero, which keeps the split button disabled.
    const QVariant hodnota = FCastka->text().trimmed().isEmpty() ? QVariant() : FCastka->UserValue();
    return hodnota.isValid() ? Currency::FromDouble(hodnota.toDouble()) : Currency();
}

void TFormDialogRozdelCastkuDoObdobi::OvladaceZmeneny()
{
    FRozdel->setEnabled(Castka() > Currency() && !FOd->JeNeurceno() && !FDo->JeNeurceno());
}

void TFormDialogRozdelCastkuDoObdobi::Rozdelit()
{
    // Both results are emptied first, so a shorter split leaves no shares of the previous one;
    // records without a period stay at their default values.
    FList->clear();
    FVysledky = {};
    const std::vector<TKCastkaObdobi> obdobi = Rozdel(Castka(), ToQDateTime(FOd->Date()).date(),
                                                      ToQDateTime(FDo->Date()).date(), FPoKvartalech->isChecked(), Faktor());
    for (std::size_t i = 0; i < obdobi.size(); ++i) {
        const TKCastkaObdobi& o = obdobi[i];
        auto* radek = new QTreeWidgetItem(FList, {DateToStr(FromQDate(o.Od)), DateToStr(FromQDate(o.Do)),
                                                  FormatFloat(QStringLiteral("0.00"), o.Castka.ToDouble())});
        radek->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The list shows all periods, but only the first PocetVysledku are kept: a range of 14
        // months gives 14 lines and 12 records.
        if (i < FVysledky.size())
            FVysledky[i] = o;
    }
}

void TFormDialogRozdelCastkuDoObdobi::DejCastkuMesice(int index, TKCastkaObdobi& vysledek) const
{
    // The index counts from one, so 1 reads element 0 and 12 reads element 11.
    if (index >= 1 && index <= PocetVysledku)
        vysledek = FVysledky[static_cast<std::size_t>(index - 1)];
}

void TFormDialogRozdelCastkuDoObdobi::KopirujCastku(QTreeWidgetItem* radek)
{
    if (!radek)
        return;
    // The text goes out just as the list shows it, with two decimals; the beep tells the user that
    // the copy was made.
    QApplication::clipboard()->setText(radek->text(2));
    QApplication::beep();
}

void TFormDialogRozdelCastkuDoObdobi::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    FCastka->setFocus();
}

void TFormDialogRozdelCastkuDoObdobi::DoClose(TCloseAction& action)
{
    TKForm::DoClose(action);
    // Set after the base class has run, so that its choice is replaced: the window is freed rather
    // than hidden, and Ukaz can later make a new one with empty fields.
    action = TCloseAction::caFree;
}
