/*
 * Lets the user choose one object of a class, either in an edit field with a search or in a
 * drop-down list. Both controls exist from the start and FRezim says which one is shown and read;
 * if it is undecided, the first SetKodTridy settles it by the number of objects. A filter meant to
 * influence that decision has to be set before the class. Every change of choice ends in
 * ObnovTlacitka, and after a viewer has been open ZvolId binds the choice again.
 */
#include "app/viewers/dialogs/FrmDialogObjekt.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A class whose objects are too many to count: every object, every
// accounting document, every product.
bool JeVelkaTrida(const QString& kod)
{
    // OB is compared whole, because as a prefix it would also match every other code that begins
    // with it. The other two are prefixes in either case: obdo1 counts as large, OBX does not.
    return kod == QLatin1String("OB") || kod.startsWith(QLatin1String("OBDO"), Qt::CaseInsensitive) ||
           kod.startsWith(QLatin1String("OBPD"), Qt::CaseInsensitive);
}

TKDatoveTridy* DatoveTridy()
{
    auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // Null when the current user is not a TKUserLumra.
    return uzivatel ? uzivatel->DatoveTridy() : nullptr;
}

} // namespace

TFormDialogObjekt::TFormDialogObjekt(QWidget* owner)
    : TKForm(owner, k_mpsNone), FFiltrSeznamu(std::make_unique<TKFilter>())
{
    setObjectName(QStringLiteral("FormDialogObjekt"));
    setWindowTitle(QStringLiteral("Výběr objektu"));
    resize(420, 150);
    auto* sloupec = new QVBoxLayout(this);
    // Keeps the layout from imposing its own minimum size on the window.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    auto* pruh = new QToolBar(this);
    pruh->setObjectName(QStringLiteral("KXToolBar"));
    FActNovyObj = pruh->addAction(QApplication::style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("ActNovyObj"));
    FActNovyObj->setObjectName(QStringLiteral("ActNovyObj"));
    FActViewObjekt = pruh->addAction(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                     QStringLiteral("Prohlížeč objektu"));
    FActViewObjekt->setObjectName(QStringLiteral("ActViewObjekt"));
    FActViewObjekt->setToolTip(QStringLiteral("Prohlížeč zvoleného objektu"));
    sloupec->addWidget(pruh);
    FSkupina = new TKGroupBox(this);
    FSkupina->setObjectName(QStringLiteral("KGrpBoxVyber"));
    FSkupina->setTitle(QStringLiteral("Vyberte"));
    auto* volba = new QVBoxLayout(FSkupina);
    FEdit = new TKEditObjekt(FSkupina);
    FEdit->setObjectName(QStringLiteral("KEditVyber"));
    FCombo = new TKComboObjekt(FSkupina);
    FCombo->setObjectName(QStringLiteral("KComboVyber"));
    // "<neurčeno>" first: no choice until the user makes one.
    FCombo->SetPovinny(false);
    volba->addWidget(FEdit);
    volba->addWidget(FCombo);
    sloupec->addWidget(FSkupina, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BitBtnOk"));
    FOk->setDefault(true);
    FCancel = new QPushButton(QStringLiteral("Storno"), this);
    FCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FCancel);
    sloupec->addLayout(tlacitka);
    SetCancelButton(FCancel);
    FEdit->Loaded();
    FCombo->Loaded();
    // While the mode is undecided this hides both controls.
    UkazRezim();

    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FActViewObjekt, &QAction::triggered, this, [this] { ActViewObjektExecute(); });
    connect(FActNovyObj, &QAction::triggered, this, [this] { ActNovyObjExecute(); });
    const auto zmena = [this](QWidget*) { ObnovTlacitka(); };
    FEdit->OnChange = zmena;
    FEdit->OnUserChange = zmena;
    FCombo->OnClick = [this](QObject*) { ObnovTlacitka(); };
    connect(FCombo, &QComboBox::currentIndexChanged, this, [this] { ObnovTlacitka(); });
    // Runs when the edit field prepares a search, so it takes the filter valid at that moment. An
    // empty filter leaves the request as it came.
    FEdit->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        if (!TKFilter::JePrazdny(GetFilterKontext()))
            zadost->SetFilter(GetFilterKontext());
    };
    ObnovTlacitka();
}

TFormDialogObjekt::~TFormDialogObjekt() = default;

void TFormDialogObjekt::SetCaption(const QString& text)
{
    setWindowTitle(text);
}

void TFormDialogObjekt::SetRezim(quint8 rezim)
{
    // A mode set before the class makes SetKodTridy skip the counting.
    FRezim = rezim;
    UkazRezim();
}

void TFormDialogObjekt::UkazRezim()
{
    FEdit->setVisible(FRezim == rzEdit);
    FCombo->setVisible(FRezim == rzCombo);
}

TKFilter* TFormDialogObjekt::GetFilterKontext()
{
    // Until the mode is rzEdit the dialog's own filter applies, also while it is undecided. The
    // pointer stays owned by the field or the dialog.
    return FRezim == rzEdit ? FEdit->FilterKontext() : FFiltrSeznamu.get();
}

void TFormDialogObjekt::SetFilterKontext(const TKFilter* filtr)
{
    if (FRezim == rzEdit) {
        // Null means no restriction, so the filter is emptied in either mode.
        if (filtr)
            FEdit->SetFilterKontext(filtr);
        else
            FEdit->FilterKontext()->Vymaz(true);
        return;
    }
    if (filtr)
        FFiltrSeznamu->Assign(filtr);
    else
        FFiltrSeznamu->Vymaz(true);
    // The list reads its objects again only for another condition.
    FCombo->SetFilterKontext(FFiltrSeznamu.get());
}

int TFormDialogObjekt::PocetObjektu()
{
    const TKFilter* filtr = GetFilterKontext();
    // The filter's expression is appended inside the subquery: a condition A = 1 becomes " and A =
    // 1" after the class condition.
    const QString podminka = TKFilter::JePrazdny(filtr) ? QString() : QStringLiteral(" and ") + filtr->Vyraz();
    // Without a filter a large class is not counted at all. The number returned only has to exceed
    // MaxPolozekSeznamu, so that SetKodTridy picks the edit field. With a filter even these
    // classes are counted.
    if (podminka.isEmpty() && JeVelkaTrida(FKodTridy))
        return 99999;
    return DejKSQLConnection()->DejSQLInt(
        QStringLiteral("SET :Result = (SELECT Count(*) from TOBJCT where TRIDA_OBJCT .= :<KodTridy") + podminka +
            QLatin1Char(')'),
        0, {SQLArgText(QStringLiteral("KodTridy"), FKodTridy)});
}

void TFormDialogObjekt::SetKodTridy(const QString& kod)
{
    // Setting the same class again keeps the current choice.
    if (kod == FKodTridy)
        return;
    // Stored before the count, because PocetObjektu reads the class from this field.
    FKodTridy = kod;
    try {
        if (FRezim == rzNeurcen) {
            // Decided only once: later classes keep the control chosen for the first, however many
            // objects they have. A count equal to the limit still gets the list.
            FRezim = PocetObjektu() > MaxPolozekSeznamu ? rzEdit : rzCombo;
            UkazRezim();
        }
        if (FRezim == rzEdit) {
            // The old id is cleared before the class changes, as it belongs to an object of the
            // previous class.
            FEdit->SetIdObjektu(QString());
            FEdit->SetKodTridy(kod);
        } else {
            FCombo->SetFilterKontext(FFiltrSeznamu.get());
            FCombo->SetIDObjektu(QString());
            FCombo->SetKodTridy(kod);
        }
        FSkupina->setTitle(QStringLiteral("Vyberte %1").arg(DejKSQLConnection()->DejNazevTridy(kod, 4)));
    } catch (std::exception& e) {
        // An error is reported and not passed on, so the buttons are still brought up to date
        // below.
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetKodTridy(") + kod + QLatin1Char(')'));
    }
    ObnovTlacitka();
}

void TFormDialogObjekt::NastavObjekt(const TKDatObjekt* objekt)
{
    if (!objekt) {
        FEdit->SetIdObjektu(QString());
        ObnovTlacitka();
        return;
    }
    // The class has to come first: a new one clears the chosen id and may still decide which
    // control is in use.
    SetKodTridy(objekt->KodTridy());
    if (FRezim == rzEdit)
        FEdit->SetIdObjektu(objekt->Id());
    else
        FCombo->SetIDObjektu(objekt->Id());
    ObnovTlacitka();
}

QString TFormDialogObjekt::VybraneId() const
{
    return FRezim == rzEdit ? FEdit->IdObjektu() : FCombo->IDObjektu();
}

void TFormDialogObjekt::ObnovTlacitka()
{
    // An empty id means nothing is chosen, so there is neither anything to confirm nor to view.
    const bool zvoleno = !VybraneId().isEmpty();
    FOk->setEnabled(zvoleno);
    FActViewObjekt->setEnabled(zvoleno);
}

TKDatObjekt* TFormDialogObjekt::DejVybranyObjekt()
{
    // Returns the object held by the control in use, not a copy, so a later change of choice can
    // alter it. The overload with a reference copies it for callers that need it longer.
    TKDatObjekt* objekt = FRezim == rzEdit ? &FEdit->Objekt() : FCombo->GetObjekt();
    const QString id = VybraneId();
    // The control's object can lag behind the chosen id; it is brought to that id only when the
    // two differ.
    if (objekt && !id.isEmpty() && objekt->Id() != id)
        objekt->Stabilizuj(id);
    return objekt;
}

void TFormDialogObjekt::DejVybranyObjekt(TKDatObjekt& objekt)
{
    if (TKDatObjekt* vybrany = DejVybranyObjekt())
        objekt.Assign(vybrany);
}

int TFormDialogObjekt::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

// Binds the choice again after another window may have changed the objects.
void TFormDialogObjekt::ZvolId(const QString& kodTridy, const QString& id)
{
    if (FRezim == rzEdit) {
        FEdit->SetKodTridy(kodTridy);
        FEdit->SetIdObjektu(id);
    } else {
        // The list is filled again before the id is set, so that an object created meanwhile is
        // there to be selected. The class code is used only by the edit field.
        FCombo->NaplnItems();
        FCombo->SetIDObjektu(id);
    }
    ObnovTlacitka();
}

void TFormDialogObjekt::ActViewObjektExecute()
{
    const TKDatObjekt* objekt = DejVybranyObjekt();
    if (!objekt || objekt->Id().isEmpty())
        return;
    // Copied before the viewer opens, since the object belongs to the control and may change
    // meanwhile.
    const QString id = objekt->Id();
    TGlobAkce::Current().OtevriProhlizecObjektu(*objekt, this);
    ZvolId(FKodTridy, id);
}

QString TFormDialogObjekt::TridaNovehoObjektu()
{
    const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DatoveTridy(), FKodTridy, true);
    // A class that can be created and has at most one creatable class is used without asking. If
    // it counts three, or cannot itself be created, the user picks from the tree rooted at it.
    if (trida->GetCanCreate() && trida->PocetVytvoritelnych() <= 1)
        return FKodTridy;
    TFormDialogVyberTridu volba(this);
    volba.SetTridaRoot(FKodTridy);
    volba.TreeTridy()->expandAll();
    if (TKModalRunner::Current().Spust(volba) != mrOk)
        return QString();
    const TKDatovaTrida* zvolena = volba.GetVybranaTrida();
    // The code is returned by value because the picker is destroyed on return. An empty text, for
    // a cancelled dialog or no class picked, makes ActNovyObjExecute stop.
    return zvolena ? zvolena->KodTridy() : QString();
}

void TFormDialogObjekt::ActNovyObjExecute()
{
    const QString kod = TridaNovehoObjektu();
    if (kod.isEmpty())
        return;
    TKZadostOprohlizec zadost;
    zadost.SetKodTridy(kod);
    zadost.SetRezim(kzp_Novy);
    // Handed over, the request comes back with the object the viewer saved.
    zadost.SetPredatZadost(2);
    TGlobAkce::Current().OtevriProhlizec(zadost, this);
    // If the request comes back without a loaded object, the earlier choice stays as it was.
    if (zadost.Objekt() && zadost.Objekt()->Nacten())
        ZvolId(zadost.Objekt()->KodTridy(), zadost.Objekt()->Id());
}
