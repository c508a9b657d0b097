/*
 * Builds two modal dialogs in code: one collects a start and an end date, the other has the user
 * choose between a search by a word and a full listing. Both take the same path: the constructor
 * creates the widgets and ties each closing button to done() with its own result code, Execute
 * runs the window through ZobrazFormular and passes on the outcome, and the caller then reads the
 * entered values through the accessors. In the second dialog StavChange works out from the text
 * and the radio buttons which buttons are enabled, so a new input that affects them has to be
 * connected to it too.
 */
#include "visual/dialogs/FrmDialogDateOdDo.h"

#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKSpeedSearchEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Runs in the constructor's initializer list, where the TKForm base already exists and can serve
// as parent. The parent owns the picker and deletes it with the dialog.
TKSpecialDatePicker* NovyPicker(QWidget* parent, const QString& jmeno)
{
    auto* picker = new TKSpecialDatePicker(parent);
    picker->setObjectName(jmeno);
    picker->setPlaceholderText(QStringLiteral("Neurčeno"));
    return picker;
}

} // namespace

TFormDialogDateOdDo::TFormDialogDateOdDo(QWidget* owner)
    : TKForm(owner), FPoc(NovyPicker(this, QStringLiteral("KDatePickerPoc"))),
      FKonec(NovyPicker(this, QStringLiteral("KDatePickerKonec")))
{
    setObjectName(QStringLiteral("FormDialogDateOdDo"));
    setWindowTitle(QStringLiteral("Výběr počátečního a koncového datumu"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    auto* mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Počáteční datum"), this), 0, 0);
    mrizka->addWidget(FPoc, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Koncové datum"), this), 1, 0);
    mrizka->addWidget(FKonec, 1, 1);
    sloupec->addLayout(mrizka);
    auto* tlacitka = new QHBoxLayout;
    auto* ok = new TKBitBtn(QStringLiteral("OK"), this);
    auto* storno = new TKBitBtn(QStringLiteral("Storno"), this);
    ok->setObjectName(QStringLiteral("BitBtnOk"));
    storno->setObjectName(QStringLiteral("BitBtnCancel"));
    ok->setDefault(true);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    sloupec->addLayout(tlacitka);
    // Execute compares the result with mrOk, so closing with another code counts as a refusal.
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetCancelButton(storno);
    resize(250 + 20, 98 + 20);
}

void TFormDialogDateOdDo::FormShow()
{
    FPoc->SetDateTime(FPoc->Dnes());
    FKonec->SetDateTime(FKonec->Dnes());
}

bool TFormDialogDateOdDo::Execute()
{
    // Both dates are set anew on each call, so values put into the pickers before Execute, or left
    // from an earlier run, are overwritten.
    FormShow();
    return ZobrazFormular(this, true) == mrOk;
}

TDateTime TFormDialogDateOdDo::DejDatumOd() const
{
    return FPoc->GetDateTime();
}

TDateTime TFormDialogDateOdDo::DejDatumDo() const
{
    return FKonec->GetDateTime();
}

TFormDialogKontaktyPotvrz::TFormDialogKontaktyPotvrz(QWidget* owner)
    : TKForm(owner), FHledany(new TKSpeedSearchEdit(this)), FHledat(new QPushButton(QStringLiteral("Hledat"), this)),
      FRBHledat(new QRadioButton(QStringLiteral("Hledat podle zadaného slova"), this)),
      FRBZobrazit(new QRadioButton(QStringLiteral("Opravdu chci zobrazit Veškeré Kontakty"), this)),
      FOK(new QPushButton(QStringLiteral("OK"), this)), FStorno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormDialogKontaktyPotvrz"));
    setWindowTitle(QStringLiteral("Zobrazit Veškeré Kontakty"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poOwnerFormCenter);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    auto* info = new QLabel(
        QStringLiteral("Zobrazování veškerých kontaktů značně zatěžuje server a mělo by se provádět pouze výjimečně.\r\n"
                       "Zkuste raději do následujícího pole zapsat jedno celé a výstižné slovo z názvu hledaného "
                       "kontaktu a stisknout tlačítko Hledat."),
        this);
    info->setObjectName(QStringLiteral("StTxtSpamInfo"));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    info->setFrameShape(QFrame::Box);
    info->setAutoFillBackground(true);
    QPalette paleta = info->palette();
    // The label paints the Window colour because autoFillBackground is on. The palette is a copy,
    // so the new colour takes effect with setPalette below.
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    info->setPalette(paleta);
    sloupec->addWidget(info);
    FHledany->setObjectName(QStringLiteral("KSpeedSearchEdit"));
    FHledany->setToolTip(QStringLiteral("Zapište vzorek textu z hledaného objektu nebo jeho číslo.\r\n"
                                        "Bude vyhledán v rámci druhu \"Libovolný objekt\""));
    auto* hledani = new QHBoxLayout;
    hledani->addWidget(FHledany, 1);
    hledani->addWidget(FHledat);
    sloupec->addLayout(hledani);
    sloupec->addWidget(FRBHledat);
    sloupec->addWidget(FRBZobrazit);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(FStorno);
    sloupec->addLayout(tlacitka);
    FRBHledat->setChecked(true);
    // The signals are connected further down, so setChecked above does not reach StavChange. The
    // two buttons are therefore disabled by hand, which is the state StavChange gives for an empty
    // field with the search chosen.
    FHledat->setEnabled(false);
    FOK->setEnabled(false);
    FOK->setDefault(true);
    connect(FHledany, &QLineEdit::textChanged, this, [this] { StavChange(); });
    connect(FRBHledat, &QRadioButton::toggled, this, [this] { StavChange(); });
    connect(FRBZobrazit, &QRadioButton::toggled, this, [this] { StavChange(); });
    connect(FHledat, &QPushButton::clicked, this, [this] { done(mrHledat); });
    // OK follows the radio buttons, while Hledat ignores them: with a word typed and the full
    // listing chosen, OK returns 10 and Hledat returns 20.
    connect(FOK, &QPushButton::clicked, this, [this] { done(FRBHledat->isChecked() ? mrHledat : mrVsechny); });
    connect(FStorno, &QPushButton::clicked, this, [this] { done(mrNo); });
    SetCancelButton(FStorno);
    resize(246 + 20, 200 + 20);
}

void TFormDialogKontaktyPotvrz::StavChange()
{
    // A word needs at least three characters: "ab" leaves the search disabled, "abc" enables it.
    // The full listing needs no word, so choosing it is enough to enable OK.
    const bool slovo = FHledany->text().size() > 2;
    FOK->setEnabled(FRBZobrazit->isChecked() || slovo);
    FHledat->setEnabled(slovo);
}

// Returns the raw result code, not a bool, because the caller has to tell listing, searching and
// cancelling apart. The focus is set before the window shows, so typing can start at once.
int TFormDialogKontaktyPotvrz::Execute()
{
    FHledany->setFocus();
    return ZobrazFormular(this, true);
}
