/*
 * Prints the inventory of accounts as of the end of a part period or as of the working date.
 * Nastav stores the part period, writes both possible dates into the captions and presets the
 * choice of accounts. Promenne turns the selected option into the print variables, and
 * TiskniInventuru passes them to the report query, so Nastav has to come before either of them for
 * the part period to be known.
 */
#include "app/accounting/FrmDialogTiskInvUct.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "report/KWQueryTisk.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The last second of the day.
QDateTime KonecDne(const QDate& den)
{
    // Milliseconds stay zero, so 31 December gives 23:59:59.000 of that day.
    return QDateTime(den, QTime(23, 59, 59));
}

TKSeznamObdobi* Obdobi()
{
    // The cast gives null both when there is no global object and when it is of another type, so
    // callers must test the result.
    const auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return glob ? glob->SeznamObdobi() : nullptr;
}

} // namespace

TFormDialogTiskInvUct::TFormDialogTiskInvUct(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogTiskInvUct"));
    setWindowTitle(QStringLiteral("Tisk inventarizace účtů"));
    SetHelpKeyword(QStringLiteral("MOD_FormKnihyVykazy_H#TISK_INV_UCT"));
    auto* sloupec = new QVBoxLayout(this);
    auto* stav = new QGroupBox(QStringLiteral("Stav k"), this);
    auto* stavy = new QVBoxLayout(stav);
    FStavDucob = new QRadioButton(QStringLiteral("Dílčí období"), stav);
    FStavDucob->setObjectName(QStringLiteral("RBStavDucob"));
    FStavDucob->setToolTip(QStringLiteral("Zvolené koncové dílčí účetní období"));
    FStavDucob->setChecked(true);
    FStavDatum = new QRadioButton(QStringLiteral("Aktuální datum"), stav);
    FStavDatum->setObjectName(QStringLiteral("RBStavDatum"));
    FStavDatum->setToolTip(QStringLiteral("Aktuální provozní datum zvolené při startu"));
    stavy->addWidget(FStavDucob);
    stavy->addWidget(FStavDatum);
    sloupec->addWidget(stav);
    FVolba = new TBoxVolbaUctu(this);
    sloupec->addWidget(FVolba);
    PridejTlacitkaTisku(*this, *sloupec);
}

void TFormDialogTiskInvUct::Nastav(int ducobDo, const TVyberUctu& vyber)
{
    FDucobDo = ducobDo;
    const TKDilciUcObdobi* dilci = Obdobi() ? Obdobi()->DejDilciObdobiIdi(ducobDo) : nullptr;
    // If the part period is not found, the general caption replaces the name, which also removes
    // the name left by an earlier call.
    FStavDucob->setText(dilci ? dilci->Nazev : QStringLiteral("Dílčí období"));
    FStavDatum->setText(ToQDateTime(TDbZakl::Current().UserLumra().CurrLumraDate()).date().toString(
        QStringLiteral("d.M.yyyy")));
    FVolba->Nastav(vyber);
    // The captions have just changed their length, so the window is fitted to them again.
    adjustSize();
}

TFormDialogTiskInvUct::TPromenne TFormDialogTiskInvUct::Promenne() const
{
    TPromenne p;
    p.Prefix = FVolba->Prefix();
    const TKSeznamObdobi* seznam = Obdobi();
    if (FStavDatum->isChecked()) {
        // The working date of the user is used, not the system clock. The part period is looked up
        // from it; when none matches, both identifiers are 0 but the date is still filled.
        const QDateTime datum = ToQDateTime(TDbZakl::Current().UserLumra().CurrLumraDate());
        const TKDilciUcObdobi* dilci =
            seznam ? seznam->DejDilciObdobiKDatu(TDbZakl::Current().UserLumra().CurrLumraDate()) : nullptr;
        p.DucobDo = dilci ? dilci->Idi : 0;
        p.Obdobi = dilci ? dilci->IdiUcObd : 0;
        p.Do = KonecDne(datum.date());
        return p;
    }
    const TKDilciUcObdobi* dilci = seznam ? seznam->DejDilciObdobiIdi(FDucobDo) : nullptr;
    // The stored identifier is passed even when its period is not found; in that case the
    // accounting period is 0 and the date stays null.
    p.DucobDo = FDucobDo;
    p.Obdobi = dilci ? dilci->IdiUcObd : 0;
    // Only the day of DtEnd is used; its time is replaced by the last second of that day.
    p.Do = dilci ? KonecDne(ToQDateTime(dilci->DtEnd).date()) : QDateTime();
    return p;
}

void TFormDialogTiskInvUct::TiskniInventuru()
{
    const TPromenne p = Promenne();
    TKWQueryTisk tisk;
    tisk.SetConnection(DejKSQLConnection());
    tisk.NactiPopisTiskSest(QStringLiteral("X_INVENTARIZACE_UCTU"), QString(), QString());
    tisk.SetPrn(QStringLiteral("PrnDucObEnd"), p.DucobDo);
    tisk.SetPrn(QStringLiteral("PrnUcobd"), p.Obdobi);
    tisk.SetPrn(QStringLiteral("PrnDateTimeDo"), p.Do);
    tisk.SetPrn(QStringLiteral("PrnString1"), p.Prefix);
    tisk.Tiskni(nullptr, true, QString(), nullptr, true);
}

void TFormDialogTiskInvUct::keyPressEvent(QKeyEvent* udalost)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+P goes to the base class. The key only
    // closes the dialog with mrOk; it does not print by itself.
    if (udalost->key() == Qt::Key_P && udalost->modifiers() == Qt::ControlModifier) {
        SetModalResult(mrOk);
        return;
    }
    TKForm::keyPressEvent(udalost);
}
