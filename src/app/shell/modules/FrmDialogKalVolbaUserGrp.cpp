/*
 * Lets the user pick one calendar owner through three radios, two of which have an object list
 * beside them. Every change of a radio or a list ends in KCoVybChange, which asks DejIdVybrane for
 * the current choice and enables OK only when it is not empty. A caller may set the filter and the
 * preselected id first and reads DejIdVybrane afterwards. The user list's object is kept in the
 * form's settings, the kind of owner is not.
 */
#include "app/shell/modules/FrmDialogKalVolbaUserGrp.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KComboObjekt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The class codes serve twice: they fill the two lists, and SetIdVybrane compares them with the
// class of a given id to find the right radio.
const QString KalTridaUzivatele = QStringLiteral("OBSUOSUZ");
const QString KalTridaSkupiny = QStringLiteral("OBSUGR");
const QString KalKlicUzivatele = QStringLiteral("IdUziva");

// Makes an optional list of the objects of one class. The parent given here owns it.
TKComboObjekt* KalSeznamObjektu(const QString& jmeno, const QString& kodTridy, QWidget* rodic)
{
    auto* seznam = new TKComboObjekt(rodic);
    seznam->setObjectName(jmeno);
    seznam->SetPovinny(false);
    seznam->SetKodTridy(kodTridy);
    seznam->setMinimumWidth(220);
    return seznam;
}

} // namespace

TFormDialogKalVolbaUserGrp::TFormDialogKalVolbaUserGrp(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogKalVolbaUserGrp"));
    setWindowTitle(QStringLiteral("Kalendář uživatele / skupiny"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    SetHelpKeyword(QStringLiteral("FmFolderViewKalendar_H#CIZI_KALENDAR"));

    FGrpBox = new QGroupBox(QStringLiteral("Chci zobrazit kalendář"), this);
    FGrpBox->setObjectName(QStringLiteral("KGrpBoxKalendar"));
    const QString jmeno = TDbZakl::Current().UserLumra().CeleJmeno();
    FRBMuj = new QRadioButton(QStringLiteral("Můj vlastní (%1)").arg(jmeno), FGrpBox);
    FRBMuj->setObjectName(QStringLiteral("RBKalMuj"));
    FRBUzivatele = new QRadioButton(QStringLiteral("Uživatele"), FGrpBox);
    FRBUzivatele->setObjectName(QStringLiteral("RBKalUzivatele"));
    FRBSkupiny = new QRadioButton(QStringLiteral("Skupiny"), FGrpBox);
    FRBSkupiny->setObjectName(QStringLiteral("RBKalSkupiny"));
    FUzivatel = KalSeznamObjektu(QStringLiteral("KCoVybUzivatel"), KalTridaUzivatele, FGrpBox);
    FSkupina = KalSeznamObjektu(QStringLiteral("KCoVybSkupina"), KalTridaSkupiny, FGrpBox);
    auto* mrizka = new QGridLayout(FGrpBox);
    mrizka->addWidget(FRBMuj, 0, 0, 1, 2);
    mrizka->addWidget(FRBUzivatele, 1, 0);
    mrizka->addWidget(FUzivatel, 1, 1);
    mrizka->addWidget(FRBSkupiny, 2, 0);
    mrizka->addWidget(FSkupina, 2, 1);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FBtnOK = tlacitka->button(QDialogButtonBox::Ok);
    FBtnOK->setObjectName(QStringLiteral("BtnOK"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { SetModalResult(mrOk); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { SetModalResult(mrCancel); });
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    sloupec->addWidget(FGrpBox);
    sloupec->addWidget(tlacitka);

    // A switch between radios emits toggled twice, once for the radio going off and once for the
    // one going on. Reacting only to the latter runs RBClick once, with the new radio already
    // checked.
    for (QRadioButton* radio : {FRBMuj, FRBUzivatele, FRBSkupiny})
        connect(radio, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto)
                RBClick();
        });
    FUzivatel->OnClick = [this](QObject*) { KCoVybChange(); };
    FSkupina->OnClick = [this](QObject*) { KCoVybChange(); };
    FRBMuj->setChecked(true);
    RBClick();
    // Comes last, so that the base class finds the radios and lists in place when it finishes
    // loading the form.
    Loaded();
}

TFormDialogKalVolbaUserGrp::~TFormDialogKalVolbaUserGrp() = default;

// Narrows the users only; the list of groups is not filtered here.
void TFormDialogKalVolbaUserGrp::SetFilterKontext(const TKFilter* filter)
{
    FUzivatel->SetFilterKontext(filter);
}

void TFormDialogKalVolbaUserGrp::SetIdVybrane(const QString& id)
{
    if (id.isEmpty())
        return;
    TDbZakl& zakl = TDbZakl::Current();
    // The own id is compared first, which spares the database question for its class. It also
    // means that the logged-in user's id selects the first radio and not the user list.
    if (id == zakl.UserLumra().IdUzivatele()) {
        FRBMuj->setChecked(true);
    } else {
        const QString trida = zakl.WDbLumravia().DejTriduObjektu(id);
        if (trida == KalTridaUzivatele) {
            FRBUzivatele->setChecked(true);
            FUzivatel->SetIDObjektu(id);
        } else if (trida == KalTridaSkupiny) {
            FRBSkupiny->setChecked(true);
            FSkupina->SetIDObjektu(id);
        }
    }
    // Offers the user's default group when none is set yet, whichever radio is checked, so a later
    // switch to groups starts with a value.
    if (FSkupina->IDObjektu().isEmpty())
        FSkupina->SetIDObjektu(zakl.GlobInfo().IdDfltGroup);
    // Needed although checking a radio already ran RBClick: that happened before the list had its
    // object. With a group id, the radio's change still finds an empty FSkupina and disables OK;
    // this call sees the id and enables it.
    RBClick();
}

// Only the checked radio decides. An object left in a hidden list, such as the user restored from
// the settings, is not returned.
QString TFormDialogKalVolbaUserGrp::DejIdVybrane() const
{
    if (FRBMuj->isChecked())
        return TDbZakl::Current().UserLumra().IdUzivatele();
    if (FRBUzivatele->isChecked())
        return FUzivatel->IDObjektu();
    if (FRBSkupiny->isChecked())
        return FSkupina->IDObjektu();
    return {};
}

void TFormDialogKalVolbaUserGrp::SetNadpis(const QString& text)
{
    FGrpBox->setTitle(text);
}

void TFormDialogKalVolbaUserGrp::RBClick()
{
    FUzivatel->setVisible(FRBUzivatele->isChecked());
    FSkupina->setVisible(FRBSkupiny->isChecked());
    KCoVybChange();
}

void TFormDialogKalVolbaUserGrp::KCoVybChange()
{
    FBtnOK->setEnabled(!DejIdVybrane().isEmpty());
}

// Fills the user list only and leaves the radios alone, so a remembered user is offered once the
// user radio is chosen. An empty or missing value keeps the list as it is.
void TFormDialogKalVolbaUserGrp::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        if (const QString id = ini->ReadString(Sekce(), KalKlicUzivatele, QString()); !id.isEmpty())
            FUzivatel->SetIDObjektu(id);
}

void TFormDialogKalVolbaUserGrp::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    // Written whichever radio is checked; an empty list stores an empty text, which the reading
    // above skips.
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteString(Sekce(), KalKlicUzivatele, FUzivatel->IDObjektu());
}
