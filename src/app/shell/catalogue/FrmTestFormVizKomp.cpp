/*
 * Builds two tab pages of controls and pairs most of the edits with a label showing the value the
 * edit reports. PridejRadek makes each pair: it takes a function that reads the value, calls it
 * once for the initial text and again whenever editing finishes. Edit and label are tied by object
 * name alone, which is how Hodnota finds the label later, so an edit needs its name before it is
 * passed in.
 */
#include "app/shell/catalogue/FrmTestFormVizKomp.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditMzdObdobi.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKSpeedSearchEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The edit's number, or what the edit says of its text.
QString TextHodnoty(TKEdit& edit)
{
    // UserValue may throw on text it cannot convert. Catching it here turns that into a label
    // text, so no exception leaves the slot that refreshes the label. An invalid QVariant means no
    // value and is shown as empty.
    try {
        const QVariant hodnota = edit.UserValue();
        return hodnota.isValid() ? hodnota.toString() : QStringLiteral("(prázdná)");
    } catch (std::exception&) {
        return QStringLiteral("(neplatná hodnota)");
    }
}

} // namespace

TFormTestFormVizKomp::TFormTestFormVizKomp(QWidget* owner) : TKForm(owner), FStranky(new QTabWidget)
{
    setObjectName(QStringLiteral("FormTestFormVizKomp"));
    setWindowTitle(QStringLiteral("Tester vizualnich komponent"));
    FStranky->addTab(StrankaEditaci(), QStringLiteral("Editace"));
    FStranky->addTab(StrankaOstatni(), QStringLiteral("Ostatní"));
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: what the window shows must not
    // change its own limits while it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(FStranky);
    resize(520, 360);
    Loaded();
}

// The reader function is called at once, so the edit's type and starting value must be set before
// this call, or the label starts with an outdated text.
void TFormTestFormVizKomp::PridejRadek(QFormLayout& formular, const QString& popis, QLineEdit* edit,
                                       std::function<QString()> hodnota)
{
    auto* radek = new QWidget;
    auto* vedle = new QHBoxLayout(radek);
    vedle->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(hodnota());
    // For EdCastka the label is named EdCastkaHodnota; Hodnota builds the same name, so the suffix
    // must be changed in both places together.
    label->setObjectName(edit->objectName() + QStringLiteral("Hodnota"));
    label->setMinimumWidth(140);
    vedle->addWidget(edit, 1);
    vedle->addWidget(label);
    // The label is the context object, so the connection ends when the label is destroyed. The
    // function is moved into the handler only here, after its first call above.
    connect(edit, &QLineEdit::editingFinished, label,
            [label, hodnota = std::move(hodnota)] { label->setText(hodnota()); });
    formular.addRow(popis, radek);
}

QWidget* TFormTestFormVizKomp::StrankaEditaci()
{
    auto* stranka = new QWidget;
    auto* formular = new QFormLayout(stranka);
    FEdCastka = new TKEdit;
    FEdCastka->setObjectName(QStringLiteral("EdCastka"));
    FEdCastka->SetUserDataType(k_uCurrency);
    FEdCastka->SetUserValue(12345.5);
    // The function reads the member through this, so FEdCastka must already be assigned when the
    // row is added; the same holds for the other edits on this page.
    PridejRadek(*formular, QStringLiteral("Částka"), FEdCastka, [this] { return TextHodnoty(*FEdCastka); });
    FEdCislo = new TKEdit;
    FEdCislo->setObjectName(QStringLiteral("EdCislo"));
    FEdCislo->SetUserDataType(k_uInteger);
    PridejRadek(*formular, QStringLiteral("Celé číslo"), FEdCislo, [this] { return TextHodnoty(*FEdCislo); });
    FEdCas = new TKEditTime;
    FEdCas->setObjectName(QStringLiteral("EdCas"));
    FEdCas->SetHoursInDay(8);
    // 9 * 3600 + 30 * 60 = 34200 seconds. An 8-hour day has 28800, so the value is one day and 1 h
    // 30 min, which tries out the carry into days.
    FEdCas->SetSecs(9 * 3600 + 30 * 60);
    PridejRadek(*formular, QStringLiteral("Pracnost (den 8 h)"), FEdCas,
                [this] { return QStringLiteral("%1 s").arg(FEdCas->Secs()); });
    FEdMzdObdobi = new TKEditMzdObdobi;
    FEdMzdObdobi->setObjectName(QStringLiteral("EdMzdObdobi"));
    FEdMzdObdobi->SetNrmMzdObdobi(202601);
    PridejRadek(*formular, QStringLiteral("Mzdové období"), FEdMzdObdobi,
                [this] { return QString::number(FEdMzdObdobi->NrmMzdObdobi()); });
    auto* hledani = new TKSpeedSearchEdit;
    hledani->setObjectName(QStringLiteral("EdRychleHledani"));
    hledani->setPlaceholderText(QStringLiteral("Rychlé hledání"));
    // Added straight to the form without PridejRadek, so it has no value label and Hodnota returns
    // null for it.
    formular->addRow(QStringLiteral("Rychlé hledání"), hledani);
    return stranka;
}

// These controls are not kept in members; after construction they can be reached only through the
// page or by object name.
QWidget* TFormTestFormVizKomp::StrankaOstatni()
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* volba = new TKCheckBox(QStringLiteral("Zaškrtávací pole"));
    volba->setObjectName(QStringLiteral("ChBoxVolba"));
    auto* memo = new TKMemo;
    memo->setObjectName(QStringLiteral("MemoText"));
    memo->setPlainText(QStringLiteral("Víceřádkový text.\nDruhý řádek."));
    sloupec->addWidget(volba);
    sloupec->addWidget(memo, 1);
    return stranka;
}

QLabel* TFormTestFormVizKomp::Hodnota(const QLineEdit* edit) const
{
    // Searches all descendants, because the labels sit several levels down inside the tab pages.
    // The result is null for an edit that was not added through PridejRadek.
    return findChild<QLabel*>(edit->objectName() + QStringLiteral("Hodnota"));
}
