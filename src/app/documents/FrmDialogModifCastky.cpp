/*
 * Asks how the amounts of all rows should change and by what value, and lets OK through only for a
 * chosen way with a readable value other than 0. Choosing a way resets the value to 0, typing
 * gives a quick text check, leaving the edit parses the number, and done repeats the full check.
 * After mrOk the caller reads DejZpusob and DejKoeficient.
 */
#include "app/documents/FrmDialogModifCastky.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString NadpisDokladu = QStringLiteral("Modifikovat částky všech řádků dokladu");
const QString NadpisObjednavky = QStringLiteral("Modifikovat částky všech řádků objednávky");
const QString ChybaNuly = QStringLiteral("Hodnota 0 nic nezmění, zadejte jinou.");

} // namespace

TFormDialogModifCastky::TFormDialogModifCastky(QWidget* owner)
    : TKForm(owner),
      FAbsolut(new QRadioButton(QStringLiteral("Přepočítat řádky tak, aby se celkový součet zvýšil o zadanou částku"), this)),
      FKoef(new QRadioButton(QStringLiteral("Násobit každý řádek zadaným koeficientem"), this)),
      FCelkem(new QRadioButton(QStringLiteral("Lineárně přepočítat na celkový zadaný součet všech řádků"), this)),
      FHodnota(new TKEdit(this)), FOK(new QPushButton(QStringLiteral("OK"), this)),
      FStorno(new QPushButton(QStringLiteral("Storno"), this)), FChyba(new QLabel(this))
{
    setObjectName(QStringLiteral("FormDialogModifCastky"));
    setWindowTitle(NadpisDokladu);
    SetPosition(TPosition::poOwnerFormCenter);
    FAbsolut->setObjectName(QStringLiteral("RBAbsolut"));
    FKoef->setObjectName(QStringLiteral("RBKoef"));
    FCelkem->setObjectName(QStringLiteral("RBcelkem"));
    FHodnota->setObjectName(QStringLiteral("EdHodnota"));
    FHodnota->SetUserDataType(k_uCurrency);
    FOK->setObjectName(QStringLiteral("BtnOK"));
    // No way is chosen at the start, so OK stays off until TextZmenen or HodnotaOpustena finds
    // both a way and a value.
    FOK->setEnabled(false);
    FOK->setDefault(true);
    FStorno->setObjectName(QStringLiteral("BtnStorno"));
    FChyba->setObjectName(QStringLiteral("LblChyba"));
    SetCancelButton(FStorno);
    auto* skupina = new QGroupBox(NadpisDokladu, this);
    auto* volby = new QVBoxLayout(skupina);
    // The layout moves the radio buttons from the form into the group box, where as siblings they
    // exclude one another. The clicked signal comes from the user's click and not from setChecked,
    // so checking a button in code does not reset the value.
    for (QRadioButton* radio : {FAbsolut, FKoef, FCelkem}) {
        volby->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, radio] { ZvolZpusob(radio); });
    }
    volby->addWidget(FHodnota);
    volby->addWidget(FChyba);
    FHodnota->OnChange = [this](QWidget*) { TextZmenen(); };
    FHodnota->OnExit = [this](QWidget*) { HodnotaOpustena(); };
    connect(FOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(FStorno);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(skupina);
    hlavni->addLayout(tlacitka);
}

TFormDialogModifCastky::~TFormDialogModifCastky() = default;

// Class group 4 gets the document title and any other group the order title, followed by the
// number. Null leaves the title as it was.
void TFormDialogModifCastky::SetDoklad(const TKDatObjekt* objekt)
{
    if (!objekt)
        return;
    const bool doklad = DejSkupinuTridy(objekt->KodTridy()) == 4;
    setWindowTitle((doklad ? NadpisDokladu : NadpisObjednavky) + u' ' + objekt->Cislo());
}

QString TFormDialogModifCastky::DejZpusob() const
{
    if (FAbsolut->isChecked())
        return QStringLiteral("A");
    if (FKoef->isChecked())
        return QStringLiteral("K");
    return FCelkem->isChecked() ? QStringLiteral("C") : QString();
}

// An unreadable value gives 0, which cannot be confused with an accepted one because done refuses
// 0.
double TFormDialogModifCastky::DejKoeficient() const
{
    double hodnota = 0;
    return Hodnota(hodnota) ? hodnota : 0.0;
}

// Ordinary and non-breaking spaces are removed before parsing, so "1 250" is read as 1250.
bool TFormDialogModifCastky::Hodnota(double& hodnota) const
{
    const QString text = FHodnota->text().trimmed();
    // The edit's own text shows thousands separators without the focus.
    return !text.isEmpty() && TryStrToFloat(QString(text).remove(QChar(0xA0)).remove(u' '), hodnota);
}

// The type is switched before the zero is written, so the zero is shown in the format of the new
// way. OK is disabled last, which overrides whatever a change event did during the reset.
void TFormDialogModifCastky::ZvolZpusob(QRadioButton* radio)
{
    FHodnota->SetUserDataType(radio == FKoef ? k_uReal : k_uCurrency);
    FHodnota->SetUserValue(0.0);
    FHodnota->selectAll();
    FHodnota->setFocus();
    FOK->setEnabled(false);
    FChyba->clear();
}

// Compares text only, so "0,00" keeps OK off while a typed "0" turns it on for the moment.
// HodnotaOpustena and done then refuse that 0 by its number.
void TFormDialogModifCastky::TextZmenen()
{
    const QString text = FHodnota->text().trimmed();
    FOK->setEnabled(!text.isEmpty() && text != QLatin1String("0,00") && !DejZpusob().isEmpty());
}

void TFormDialogModifCastky::HodnotaOpustena()
{
    double hodnota = 0;
    const bool zadana = Hodnota(hodnota);
    FChyba->setText(zadana && hodnota == 0.0 ? ChybaNuly : QString());
    FOK->setEnabled(!DejZpusob().isEmpty() && zadana && hodnota != 0.0);
}

// Enter can press the default button while the edit still has the focus, before HodnotaOpustena
// has run, so the check is repeated here. A refused OK returns without calling the base, which
// keeps the dialog open. Results other than mrOk pass unchecked.
void TFormDialogModifCastky::done(int result)
{
    double hodnota = 0;
    if (result == mrOk && (DejZpusob().isEmpty() || !Hodnota(hodnota) || hodnota == 0.0)) {
        FChyba->setText(ChybaNuly);
        FOK->setEnabled(false);
        return;
    }
    TKForm::done(result);
}
