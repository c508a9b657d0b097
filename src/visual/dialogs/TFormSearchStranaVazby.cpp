/*
 * Settles which of two objects stands on which side of a relation when its type has the same class
 * on both. UrciStranyVazby tests the type, gives the form two temporary objects and calls Vyber,
 * which checks the data, writes both variants into labels and shows the form. A press on a label
 * is turned into a choice by the event filter, and the radio buttons in turn drive OK. The duty to
 * choose is enforced in done, where a refused result leaves the form open.
 */
#include "visual/dialogs/TFormSearchStranaVazby.h"

#include "visual/dialogs/KObjektoveDialogy.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int MinimalniSirka = 255;

// Null both when there is no list of types and when the list does not know the number.
TKTypVazby* NajdiTyp(int idTypVazby)
{
    TKTypyVazeb* typy = DejTypyVazeb(DejKSQLConnection());
    return typy ? typy->DejTypVazby(idTypVazby) : nullptr;
}

} // namespace

// Members are initialised in the order of their declaration, so FStrany must stay declared before
// FRB1 and FRB2, which take it as parent. Sharing that parent also makes the two buttons exclude
// each other.
TFormSearchStranaVazby::TFormSearchStranaVazby(QWidget* owner)
    : TKForm(owner), FPrvni(std::make_unique<TKBaseDatObjekt>()), FDruhy(std::make_unique<TKBaseDatObjekt>()),
      FKomentar(new QLabel(this)), FStrany(new QGroupBox(this)), FRB1(new QRadioButton(FStrany)),
      FRB2(new QRadioButton(FStrany)), FOk(new TKBitBtn(QStringLiteral("OK"), this)),
      FCancel(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormSearchStranaVazby"));
    setWindowTitle(QStringLiteral("Upřesnění propojení"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    auto* sloupec = new QVBoxLayout(this);
    // Parts shown and hidden while the form is open leave its size to the form.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    sloupec->setContentsMargins(10, 10, 10, 10);

    FKomentar->setObjectName(QStringLiteral("KStatTextComment"));
    FKomentar->setText(QStringLiteral("U tohoto propojení nelze jednoznačně určit,\r\nkterý objekt má být na které "
                                      "straně.\r\nVyberte správnou variantu."));
    FKomentar->setAlignment(Qt::AlignCenter);
    FKomentar->setFrameShape(QFrame::Box);
    // A label does not paint its Window colour unless it fills its background, so the tooltip
    // colour set below depends on this.
    FKomentar->setAutoFillBackground(true);
    QPalette paleta = FKomentar->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    FKomentar->setPalette(paleta);
    sloupec->addWidget(FKomentar);

    FStrany->setObjectName(QStringLiteral("KGrBoxStrany"));
    auto* mrizka = new QGridLayout(FStrany);
    FRB1->setObjectName(QStringLiteral("RB1"));
    FRB2->setObjectName(QStringLiteral("RB2"));
    FObjektA1 = Popisek(QStringLiteral("KLbObjektA1"), FStrany);
    FNazev1 = Popisek(QStringLiteral("KLbNazevPropojeni1"), FStrany);
    FObjektB1 = Popisek(QStringLiteral("KLbObjektB1"), FStrany);
    FObjektA2 = Popisek(QStringLiteral("KLbObjektA2"), FStrany);
    FNazev2 = Popisek(QStringLiteral("KLbNazevPropojeni2"), FStrany);
    FObjektB2 = Popisek(QStringLiteral("KLbObjektB2"), FStrany);
    // Each radio button spans the three rows of labels that describe its variant.
    mrizka->addWidget(FRB1, 0, 0, 3, 1);
    mrizka->addWidget(FObjektA1, 0, 1);
    mrizka->addWidget(FNazev1, 1, 1);
    mrizka->addWidget(FObjektB1, 2, 1);
    mrizka->addWidget(FRB2, 3, 0, 3, 1);
    mrizka->addWidget(FObjektA2, 3, 1);
    mrizka->addWidget(FNazev2, 4, 1);
    mrizka->addWidget(FObjektB2, 5, 1);
    sloupec->addWidget(FStrany, 1);

    auto* tlacitka = new QHBoxLayout;
    FOk->setObjectName(QStringLiteral("KBitBtnOk"));
    FCancel->setObjectName(QStringLiteral("KBitBtnCancel"));
    PridejOkZrusit(*this, *tlacitka, FOk, FCancel);
    sloupec->addLayout(tlacitka);
    connect(FRB1, &QRadioButton::toggled, this, [this] { NastavOk(); });
    connect(FRB2, &QRadioButton::toggled, this, [this] { NastavOk(); });
    setMinimumWidth(MinimalniSirka);
    resize(265 + 20, 197 + 20);
}

// Defined here because the unique pointers need the complete TKBaseDatObjekt to delete it; the
// header only declares the class.
TFormSearchStranaVazby::~TFormSearchStranaVazby() = default;

QLabel* TFormSearchStranaVazby::Popisek(const QString& jmeno, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(jmeno);
    // Without the filter a press on this label would not select its variant.
    label->installEventFilter(this);
    return label;
}

void TFormSearchStranaVazby::SetPrvniObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FPrvni, objekt);
}

void TFormSearchStranaVazby::SetDruhyObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FDruhy, objekt);
}

void TFormSearchStranaVazby::SetMusiVybrat(bool value)
{
    FMusiVybrat = value;
    // This blocks just the button; Escape still gets as far as done, which refuses it.
    FCancel->setEnabled(!value);
}

// The caller's druha is written on OK alone and keeps its value whenever the answer is false.
bool TFormSearchStranaVazby::Vyber(bool& druha)
{
    const TKTypVazby* typ = NajdiTyp(FIdTypVazby);
    // The type must be known before Vypln, which takes it by reference.
    if (!FPrvni->Nacten() || !FDruhy->Nacten() || !typ) {
        if (auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele()))
            user->MsgError(QStringLiteral("Dialog nemá nastavené všechny objekty."), QString(), 0, kve_Velka,
                           QString());
        return false;
    }
    Vypln(*typ);
    // Loaded runs once per form, however often Vyber is called.
    if (!FNacteno) {
        Loaded();
        FNacteno = true;
    }
    if (ZobrazFormular(this, true) != mrOk)
        return false;
    // OK gets through done only with a variant chosen, so an unchecked FRB2 means variant 1.
    druha = FRB2->isChecked();
    return true;
}

void TFormSearchStranaVazby::Vypln(const TKTypVazby& typ)
{
    // Both variants list the objects in the same order, the first above and the second below. What
    // differs is the relation's name between them: NazevA in variant 1, NazevB in variant 2.
    FObjektA1->setText(FPrvni->Nazev());
    FObjektA2->setText(FPrvni->Nazev());
    FObjektB1->setText(FDruhy->Nazev());
    FObjektB2->setText(FDruhy->Nazev());
    FNazev1->setText(typ.NazevA.toLower());
    FNazev2->setText(typ.NazevB.toLower());
    const QFontMetrics metrika(font());
    int sirka = minimumWidth();
    // The 50 pixels leave room beside the text: a name 300 wide asks for 350, while one up to 205
    // stays within the minimum of 255.
    for (const QString& text : {FPrvni->Nazev(), FDruhy->Nazev(), typ.NazevA, typ.NazevB})
        sirka = std::max(sirka, metrika.horizontalAdvance(text) + 50);
    // Nothing is cut: the comment and every variant fit whole.
    layout()->activate();
    const QSize potreba = layout()->sizeHint();
    // The width is worked out afresh for each pair of objects, whereas the height can only grow.
    resize(std::max(sirka, potreba.width()), std::max(height(), potreba.height()));
}

void TFormSearchStranaVazby::NastavOk()
{
    FOk->setEnabled(FRB1->isChecked() || FRB2->isChecked());
}

void TFormSearchStranaVazby::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    // No toggle has to have happened before the form appears, so the state of OK is computed here
    // as well.
    NastavOk();
}

bool TFormSearchStranaVazby::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not swallowed and goes on to the base class. A press on FNazev2, for example,
    // checks FRB2, whose toggled signal then enables OK.
    if (event->type() == QEvent::MouseButtonPress) {
        QRadioButton* volba = (watched == FObjektA1 || watched == FNazev1 || watched == FObjektB1) ? FRB1
                              : (watched == FObjektA2 || watched == FNazev2 || watched == FObjektB2) ? FRB2
                                                                                                        : nullptr;
        if (volba) {
            volba->setChecked(true);
            volba->setFocus();
        }
    }
    return TKForm::eventFilter(watched, event);
}

void TFormSearchStranaVazby::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Handled here without the base class, so that Escape carries mrCancel into the check in
        // done.
        done(mrCancel);
        return;
    }
    TKForm::keyPressEvent(event);
}

void TFormSearchStranaVazby::done(int result)
{
    // Returning without the base call is what keeps the form open. The message needs a
    // TKUserLumra; with another kind of user the refusal is silent.
    if (FMusiVybrat && result != mrOk) {
        if (auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele()))
            user->HlasHlaseni(false, QStringLiteral("Je nutno vybrat jednu z možností a potvrdit volbu tlačítkem OK"),
                              QString(), QString(), kve_0, 0);
        return;
    }
    // OK needs a chosen variant, whoever presses it.
    if (result == mrOk && !FRB1->isChecked() && !FRB2->isChecked())
        return;
    TKForm::done(result);
}

bool JeNejednoznacnaVazba(int idTypVazby)
{
    if (idTypVazby == 1)
        return false;
    const TKTypVazby* typ = NajdiTyp(idTypVazby);
    // An unknown type counts as unambiguous, so UrciStranyVazby opens no window for it.
    return typ && typ->TridaA == typ->TridaB;
}

bool UrciStranyVazby(int idTypVazby, const QString& prvni, const QString& druhy, QWidget* owner)
{
    if (!JeNejednoznacnaVazba(idTypVazby))
        return false;
    TFormSearchStranaVazby form(owner);
    form.SetMusiVybrat(true);
    form.SetIdTypVazby(idTypVazby);
    // One object serves for both calls because the form copies it: renaming it for the second call
    // leaves the first copy alone. It is marked as loaded because Vyber rejects objects that are
    // not.
    TKBaseDatObjekt objekt;
    objekt.SetNacten(true);
    objekt.SetNazev(prvni);
    form.SetPrvniObjekt(&objekt);
    objekt.SetNazev(druhy);
    form.SetDruhyObjekt(&objekt);
    bool druha = false;
    // True takes both OK and variant 2. Variant 1 and a failed Vyber both give false, which
    // callers cannot tell apart.
    return form.Vyber(druha) && druha;
}
