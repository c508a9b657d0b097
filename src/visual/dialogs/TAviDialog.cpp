/*
 * Lets the user compose a notice about an object and creates one for each person addressed, with
 * lists taken apart into their members. The component holds the presets and the address list,
 * builds the form on the first Execute and keeps it for later runs. Execute hands the presets
 * over, the form applies them when it is shown, and its done override refuses to close with OK
 * while something required is empty. After OK the component reads the choices back from the closed
 * form, so the form has to outlive the sending. Priprav starts a new notice; the objects are set
 * after it and before Execute.
 */
#include "visual/dialogs/TAviDialog.h"

#include "nonvisual/model/TKTypyVazeb.h"
#include "visual/dialogs/KObjektoveDialogy.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/controls/TKRichEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A null link, an unstable one and one whose type is RoleAviza all answer false; for these
// showEvent takes the link panel away.
bool JeStabilniVazba(const TKVazba* vazba)
{
    return vazba && vazba->Stabilni() && vazba->IdTypu() != TKTypVazby::RoleAviza;
}

} // namespace

// ---- the form

TFormAviDialog::TFormAviDialog(QWidget* owner)
    : TKForm(owner), FAdresati(new TKEditElAdr(this)), FAvizObjekt(new QComboBox(this)),
      FPanelVazba(new QWidget(this)), FTypPropojeni(new QLabel(FPanelVazba)),
      FProtiObjektHodnota(new QLabel(FPanelVazba)),
      FAvizPropojeni(new QCheckBox(QStringLiteral("Avízovat propojení"), FPanelVazba)),
      FPanelTypAviza(new QWidget(this)), FComTypAviza(new TKComboCiselnik(FPanelTypAviza)),
      FLbVlastnost(new QLabel(QStringLiteral("Vlastnost:"), FPanelTypAviza)), FVlastnost(new QComboBox(FPanelTypAviza)),
      FNastavit(new QRadioButton(QStringLiteral("Nastavit"), FPanelTypAviza)),
      FOdnastavit(new QRadioButton(QStringLiteral("Odnastavit"), FPanelTypAviza)), FText(new TKRichEdit(this)),
      FZpetVazba(new QCheckBox(QStringLiteral("Chci zpětnou vazbu"), this)),
      FSchvaleni(new QCheckBox(QStringLiteral("při schválení"), this)),
      FOdmitnuti(new QCheckBox(QStringLiteral("při odmítnutí"), this)), FComPriorita(new TKComboCiselnik(this)),
      FPravoEdit(new QGroupBox(QStringLiteral("Povolit editaci"), this)),
      FPovolEdit(new QCheckBox(QStringLiteral("povoleno"), FPravoEdit)),
      FOdeslat(new TKBitBtn(QStringLiteral("Odeslat"), this)), FOdvolat(new TKBitBtn(QStringLiteral("Odvolat"), this))
{
    setObjectName(QStringLiteral("FormAviDialog"));
    setWindowTitle(QStringLiteral("Tvorba avíza"));
    SetHelpKeyword(QStringLiteral("FormAviDialog_H"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    setMinimumSize(497, 360);
    FAdresati->setObjectName(QStringLiteral("KEditElAdrAdresati"));
    FAvizObjekt->setObjectName(QStringLiteral("ComboBoxAvizObjekt"));
    FPanelVazba->setObjectName(QStringLiteral("PanelVazba"));
    FAvizPropojeni->setObjectName(QStringLiteral("CheckBoxAvizPropojeni"));
    FComTypAviza->setObjectName(QStringLiteral("KComCisTypAviza"));
    FVlastnost->setObjectName(QStringLiteral("ComboBoxVlastnost"));
    FNastavit->setObjectName(QStringLiteral("RdBtnNastavit"));
    FOdnastavit->setObjectName(QStringLiteral("RdBtnOdnastavit"));
    FText->setObjectName(QStringLiteral("KREText"));
    FComPriorita->setObjectName(QStringLiteral("KComCisPriorita"));
    FPravoEdit->setObjectName(QStringLiteral("GrBoxPravoEdit"));
    FPovolEdit->setObjectName(QStringLiteral("ChBoxPovolEdit"));
    FOdeslat->setObjectName(QStringLiteral("BitBtnOdeslat"));
    FOdvolat->setObjectName(QStringLiteral("BitBtnOdvolat"));
    // The address edit works directly on the list given in SetAdresati, so these two settings
    // decide the kind of entries it puts there.
    FAdresati->SetDruhPolozek(dpe_InterUziva);
    FAdresati->SetDruhKopieZasilky(k_dkOrig);
    FComTypAviza->SetJmenoCiselniku(QStringLiteral("TYP_AVIZA"));
    FComTypAviza->SetDisabledItems({QStringLiteral("ODE"), QStringLiteral("ODP"), QStringLiteral("UCA")});
    FComPriorita->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    FComPriorita->SetDisabledItems({QStringLiteral("ODE"), QStringLiteral("ODP")});
    FNastavit->setChecked(true);

    auto* sloupec = new QVBoxLayout(this);
    // Parts shown and hidden while the form is open leave its size to the form.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    auto* zaklad = new QGridLayout;
    zaklad->addWidget(new QLabel(QStringLiteral("Komu:"), this), 0, 0);
    zaklad->addWidget(FAdresati, 0, 1);
    zaklad->addWidget(new QLabel(QStringLiteral("Avizovat objekt:"), this), 1, 0);
    zaklad->addWidget(FAvizObjekt, 1, 1);
    sloupec->addLayout(zaklad);

    auto* vazba = new QGridLayout(FPanelVazba);
    vazba->setContentsMargins(0, 0, 0, 0);
    vazba->addWidget(new QLabel(QStringLiteral("Typ propojení:"), FPanelVazba), 0, 0);
    vazba->addWidget(FTypPropojeni, 0, 1);
    vazba->addWidget(new QLabel(QStringLiteral("Protiobjekt:"), FPanelVazba), 1, 0);
    vazba->addWidget(FProtiObjektHodnota, 1, 1);
    vazba->addWidget(FAvizPropojeni, 2, 1);
    sloupec->addWidget(FPanelVazba);

    auto* typ = new QGridLayout(FPanelTypAviza);
    typ->setContentsMargins(0, 0, 0, 0);
    typ->addWidget(new QLabel(QStringLiteral("Typ avíza:"), FPanelTypAviza), 0, 0);
    typ->addWidget(FComTypAviza, 0, 1);
    typ->addWidget(FLbVlastnost, 0, 2);
    typ->addWidget(FVlastnost, 0, 3);
    typ->addWidget(FNastavit, 1, 3);
    typ->addWidget(FOdnastavit, 1, 4);
    sloupec->addWidget(FPanelTypAviza);

    sloupec->addWidget(new QLabel(QStringLiteral("Text (připomínky):"), this));
    sloupec->addWidget(FText, 1);
    auto* spodek = new QHBoxLayout;
    auto* zpetna = new QGroupBox(this);
    zpetna->setObjectName(QStringLiteral("GroupBoxZpetnaVazba"));
    auto* zpetnaRadky = new QVBoxLayout(zpetna);
    zpetnaRadky->addWidget(FZpetVazba);
    zpetnaRadky->addWidget(FSchvaleni);
    zpetnaRadky->addWidget(FOdmitnuti);
    spodek->addWidget(zpetna);
    auto* priorita = new QGroupBox(QStringLiteral("Priorita"), this);
    priorita->setObjectName(QStringLiteral("GrBoxPriorita"));
    (new QVBoxLayout(priorita))->addWidget(FComPriorita);
    spodek->addWidget(priorita);
    (new QVBoxLayout(FPravoEdit))->addWidget(FPovolEdit);
    // Hidden until NastavPravoEdit finds an addressee who lacks the write right.
    FPravoEdit->hide();
    spodek->addWidget(FPravoEdit);
    sloupec->addLayout(spodek);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOdeslat);
    tlacitka->addWidget(FOdvolat);
    sloupec->addLayout(tlacitka);

    // Both buttons go through the overridden done, which checks the input for mrOk only; mrAbort
    // closes the form at once and Execute then answers false.
    connect(FOdeslat, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FOdvolat, &QPushButton::clicked, this, [this] { done(mrAbort); });
    connect(FAvizObjekt, &QComboBox::currentIndexChanged, this, [this] { ComboBoxAvizObjektChange(); });
    connect(FVlastnost, &QComboBox::currentIndexChanged, this, [this] { NastavRdBtnVlastnosti(); });
    // The clicked signal comes from the user's action and not from setChecked, so
    // NactiZpetnouVazbu and Vycisti can set these boxes without starting the handlers.
    connect(FZpetVazba, &QCheckBox::clicked, this, [this] { ZpetVazbaClick(); });
    connect(FSchvaleni, &QCheckBox::clicked, this, [this] { VazbyClick(); });
    connect(FOdmitnuti, &QCheckBox::clicked, this, [this] { VazbyClick(); });
    FComTypAviza->OnChange = [this](QObject*) { KComCisTypAvizaChange(); };
    // The addressees may have changed when the focus leaves the edit, so the offer of the edit
    // right is worked out again.
    FAdresati->OnExit = [this](QObject*) { NastavPravoEdit(); };
    resize(558 + 20, 378 + 20);
}

TFormAviDialog::~TFormAviDialog() = default;

void TFormAviDialog::SetUserLumra(TKUserLumra* value)
{
    FUser = value;
    // A null user takes the connection away from the address edit as well.
    FAdresati->SetConnection(value ? value->Connection() : nullptr);
}

void TFormAviDialog::SetAdresati(TSeznamAdresatu* seznam)
{
    // The list is not copied here: the form reads the same TSeznamAdresatu that the component owns
    // and later walks through when sending.
    FSeznam = seznam;
    FAdresati->SetSeznamAdresatu(seznam);
}

void TFormAviDialog::SetObjekty(TKBaseDatObjekt* objekt, const TKBaseDatObjekt* protiObjekt, const TKVazba* vazba)
{
    // The form keeps bare pointers, so the caller's objects and link must live until the run is
    // over. They take effect in showEvent, which fills the combo from them.
    FObjekt = objekt;
    FProtiObjekt = protiObjekt;
    FVazba = vazba;
}

void TFormAviDialog::Vycisti()
{
    FAvizObjekt->clear();
    FAvizPropojeni->setChecked(false);
    // INF and 3 are the values the user sees when no preset is given, because showEvent replaces
    // them only by non-empty presets.
    FComTypAviza->SetHodnota(QStringLiteral("INF"));
    FComPriorita->SetHodnota(QStringLiteral("3"));
    FVlastnost->clear();
    FText->Clear();
    for (QCheckBox* box : {FZpetVazba, FSchvaleni, FOdmitnuti})
        box->setChecked(false);
    // The presets go too; otherwise the next showEvent would put the old type and priority back
    // over the defaults.
    FTypAviza.clear();
    FProcVlastnost.clear();
    FPriorita.clear();
}

void TFormAviDialog::NactiZpetnouVazbu()
{
    // Without a user there are no preferences and every box ends up unchecked. Execute calls this
    // before each showing, so the feedback boxes start from the preferences and not from the
    // previous run.
    TKMemIniData* pref = FUser ? FUser->Preference() : nullptr;
    const auto cti = [pref](const char* klic) {
        return pref && pref->ReadBool(QStringLiteral("AVPR"), QString::fromLatin1(klic), false);
    };
    FSchvaleni->setChecked(cti("AV_PRIJETI_REFERENTEM"));
    FOdmitnuti->setChecked(cti("AV_ODMITNUTI_REFERENTEM"));
    // The main box follows from the two others, the same rule VazbyClick keeps.
    FZpetVazba->setChecked(FSchvaleni->isChecked() || FOdmitnuti->isChecked());
}

int TFormAviDialog::DejZpetnouVazbu() const
{
    // A sum of flags: approval gives 2, refusal 4, both 6 and neither 0. The main box adds
    // nothing, as it only mirrors the other two.
    return (FSchvaleni->isChecked() ? 2 : 0) + (FOdmitnuti->isChecked() ? 4 : 0);
}

void TFormAviDialog::ZpetVazbaClick()
{
    if (FVZpetneVazbe)
        return;
    // The flag keeps the two handlers from answering each other's changes while one of them sets
    // the boxes.
    FVZpetneVazbe = true;
    FSchvaleni->setChecked(FZpetVazba->isChecked());
    FOdmitnuti->setChecked(FZpetVazba->isChecked());
    FVZpetneVazbe = false;
}

void TFormAviDialog::VazbyClick()
{
    if (FVZpetneVazbe)
        return;
    FVZpetneVazbe = true;
    // The main box stays checked while at least one of the two is: unchecking approval with
    // refusal still checked gives 4, so it remains.
    FZpetVazba->setChecked(DejZpetnouVazbu() != 0);
    FVZpetneVazbe = false;
}

const TKBaseDatObjekt* TFormAviDialog::VybranyObjekt() const
{
    // The positions come from the order in which showEvent fills the combo: 0 is FObjekt, 1 is
    // FProtiObjekt. An empty combo has index -1 and answers FObjekt, which may be null before
    // SetObjekty.
    return FAvizObjekt->currentIndex() == 1 ? FProtiObjekt : FObjekt;
}

QString TFormAviDialog::TypAviza() const
{
    return FComTypAviza->Hodnota();
}

QString TFormAviDialog::Priorita() const
{
    return FComPriorita->Hodnota();
}

QString TFormAviDialog::Vlastnost() const
{
    // Empty for the unspecified item and for a combo without a selection; done relies on that to
    // recognise a missing property.
    return FVlastnost->currentData().toString();
}

bool TFormAviDialog::Nastavit() const
{
    return FNastavit->isChecked();
}

bool TFormAviDialog::AvizovatVazbu() const
{
    return FPanelVazba->isVisible() && FAvizPropojeni->isChecked();
}

bool TFormAviDialog::PovolitEditaci() const
{
    return FPovolEdit->isChecked();
}

QByteArray TFormAviDialog::Text() const
{
    return FText->SaveToStream();
}

void TFormAviDialog::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    // Worked on as a copy, so that dropping the link permission for this showing leaves
    // FPovolZmeny as the component set it.
    TAviPovolZmeny povol = FPovolZmeny;
    if (!JeStabilniVazba(FVazba))
        povol &= ~TAviPovolZmeny(pzmVazba);
    FAdresati->setEnabled(povol.testFlag(pzmAdresat));
    FAvizObjekt->setEnabled(povol.testFlag(pzmObjekt));
    FPanelVazba->setEnabled(povol.testFlag(pzmVazba));
    FComTypAviza->setEnabled(povol.testFlag(pzmTypAviza));
    {
        // Without the block, clearing and filling would run ComboBoxAvizObjektChange on a
        // half-filled combo, each time with a query for the properties. It is called once by hand
        // after the block ends.
        const QSignalBlocker blokace(FAvizObjekt);
        FAvizObjekt->clear();
        // FObjekt must come first, since VybranyObjekt reads the position. Execute opens the form
        // only with a loaded Objekt, so position 0 is taken by it; a null or unloaded counterpart
        // is left out.
        for (const TKBaseDatObjekt* o : {static_cast<const TKBaseDatObjekt*>(FObjekt), FProtiObjekt})
            if (o && o->Nacten())
                FAvizObjekt->addItem(o->Nazev());
        FAvizObjekt->setCurrentIndex(0);
    }
    ComboBoxAvizObjektChange();
    FPanelVazba->setVisible(povol.testFlag(pzmVazba));
    // An empty preset keeps what the combo already holds: the default after Vycisti, or the choice
    // of the previous run.
    if (!FTypAviza.isEmpty())
        FComTypAviza->SetHodnota(FTypAviza);
    // Called whether or not a preset was applied, so the property controls match the type from the
    // first showing.
    KComCisTypAvizaChange();
    if (!FPriorita.isEmpty())
        FComPriorita->SetHodnota(FPriorita);
    NastavPravoEdit();
    // With addressees already given the user goes straight to the text, otherwise to the address
    // edit.
    if (FSeznam && FSeznam->Count() > 0)
        FText->setFocus();
    else
        FAdresati->setFocus();
}

void TFormAviDialog::ComboBoxAvizObjektChange()
{
    if (JeStabilniVazba(FVazba) || (FVazba && FVazba->Stabilni())) {
        const TKBaseDatObjekt* vybrany = VybranyObjekt();
        // The end of the link that is not chosen. Choosing the counterpart swaps the labels: the
        // link is named from the counterpart's side and FObjekt is shown as the opposite object.
        const TKBaseDatObjekt* druhy = vybrany == FObjekt ? FProtiObjekt : FObjekt;
        FTypPropojeni->setText(vybrany ? FVazba->DejNazevStrany(vybrany->Id()) : QString());
        FProtiObjektHodnota->setText(druhy ? druhy->Nazev() : QString());
    }
    NaplnComboVlastnost();
}

void TFormAviDialog::KComCisTypAvizaChange()
{
    // Only the NPV type works with a property, and done demands a chosen property for that type
    // alone.
    const bool npv = TypAviza() == QLatin1String("NPV");
    for (QWidget* w : std::initializer_list<QWidget*>{FVlastnost, FLbVlastnost, FNastavit, FOdnastavit})
        w->setVisible(npv);
}

// The properties of the chosen object's class and of every class above it.
void TFormAviDialog::NaplnComboVlastnost()
{
    // Adding the first item already changes the current index, which would start
    // NastavRdBtnVlastnosti and its query too early; it is called once at the end instead.
    const QSignalBlocker blokace(FVlastnost);
    FVlastnost->clear();
    // The unspecified item carries empty data and stays the only one when there is no object, user
    // or class code.
    FVlastnost->addItem(NeurcenoVCiselniku, QString());
    const TKBaseDatObjekt* objekt = VybranyObjekt();
    if (!objekt || !FUser)
        return;
    if (objekt->KodTridy().isEmpty())
        return;
    int vybrany = -1;
    // Holds the last code made of FINAL_CTR_ and exactly five more characters: a 15 character code
    // loses its last 5 and leaves the 10 compared below. The min keeps chopped within range for
    // codes shorter than 5.
    int finalni = -1;
    try {
        for (const TProcesniVlastnost& vlastnost : ProcesniVlastnosti(*FUser->Connection(), objekt->KodTridy())) {
            const QString& kod = vlastnost.Kod;
            FVlastnost->addItem(vlastnost.Nazev, kod.left(26));
            // The preset is compared with the whole code, while the item's data carries at most
            // its first 26 characters, and those are what Vlastnost answers.
            if (kod == FProcVlastnost)
                vybrany = FVlastnost->count() - 1;
            else if (kod.chopped(std::min<qsizetype>(5, kod.size())) == QLatin1String("FINAL_CTR_"))
                finalni = FVlastnost->count() - 1;
        }
    } catch (std::exception& e) {
        // The items added before the failure stay and the selection below is made from them.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnComboVlastnost"));
    }
    // The preset wins, then the FINAL_CTR_ property, then the last item. With nothing but the
    // unspecified item the last one is index 0, so the index is valid in each case.
    FVlastnost->setCurrentIndex(vybrany >= 0 ? vybrany : finalni >= 0 ? finalni : FVlastnost->count() - 1);
    NastavRdBtnVlastnosti();
}

void TFormAviDialog::NastavRdBtnVlastnosti()
{
    const QString kod = Vlastnost();
    const TKBaseDatObjekt* objekt = VybranyObjekt();
    bool nastaveno = false;
    // The database is asked only for a non-empty code that JeKodVlastnosti accepts; for the
    // unspecified item the answer stays false and FNastavit is checked.
    if (!kod.isEmpty() && objekt && FUser && JeKodVlastnosti(kod)) {
        try {
            // The radio buttons offer the opposite of the present state: a property already set on
            // the object preselects FOdnastavit, one not set or not readable preselects FNastavit.
            nastaveno = JeVlastnostNastavena(*FUser->Connection(), kod, objekt->Id());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastavRdBtnVlastnosti"));
            nastaveno = false;
        }
    }
    (nastaveno ? FOdnastavit : FNastavit)->setChecked(true);
}

bool TFormAviDialog::SmiUdelitPravo()
{
    if (!FUser || !FObjekt || !FObjekt->Nacten())
        return false;
    if (FUser->GetTopAdmin())
        return true;
    // The owner is looked up only when the object does not know it yet and is then stored in the
    // object, so later calls, one after each exit from the address edit, need no further query.
    if (FObjekt->IdOwnUsr().isEmpty())
        FObjekt->SetIdOwnUsr(VlastnikObjektu(*FUser->Connection(), FObjekt->Id()));
    return FObjekt->IdOwnUsr() == FUser->IdUzivatele();
}

// Only the top administrator or the object's owner may grant the right,
// and only to users who do not have it.
void TFormAviDialog::NastavPravoEdit()
{
    // Collects the names of the users lacking the right, one per line. The same text decides
    // whether the group is visible and fills its tool tip.
    QString seznam;
    if (FSeznam && SmiUdelitPravo()) {
        TKSQLConnection* spojeni = FUser->Connection();
        for (int i = 0; i < FSeznam->Count(); ++i) {
            // Entries without IdOsoby, such as lists, are passed over here, so their members are
            // not named in the offer.
            const QString id = FSeznam->Item(i).IdOsoby;
            if (!id.isEmpty() && spojeni->DejTriduObjektu(id).startsWith(QLatin1String("OBSUOSUZ")) &&
                !spojeni->PravoObjctUziv(FObjekt->Id(), TKSQLConnection::PristupZapis, id))
                seznam += spojeni->DejNazevObjektu(id) + QStringLiteral("\r\n");
        }
    }
    // Hiding the group also unchecks the box, so a consent given for earlier addressees cannot
    // reach VytvorVazbu after they were removed.
    FPravoEdit->setVisible(!seznam.isEmpty());
    if (seznam.isEmpty())
        FPovolEdit->setChecked(false);
    else
        FPravoEdit->setToolTip(QStringLiteral("Tito uživatelé nemají právo editovat\r\navízovaný objekt \"") +
                               FObjekt->Nazev() + QStringLiteral("\":\r\n\r\n") + seznam +
                               QStringLiteral("\r\nPovolit těmto uživatelům editaci?"));
}

void TFormAviDialog::done(int result)
{
    // Other results than mrOk skip the checks, so the user can leave an incomplete form.
    if (result == mrOk) {
        // The address edit finishes its input first.
        if (FAdresati->hasFocus() && !FAdresati->Prevezmi())
            return;
        QString proc;
        // Only one message is shown, the missing property before the missing addressee.
        if (TypAviza() == QLatin1String("NPV") && Vlastnost().isEmpty())
            proc = QStringLiteral("Nelze odeslat, není zvolena procesní vlastnost.\r\nZvolte procesní vlastnost nebo "
                                  "vyberte jiný typ avíza.");
        else if (!FSeznam || FSeznam->Count() == 0)
            proc = QStringLiteral("Nelze odeslat, není vyplněna položka \"Komu\".");
        // The form stays open on a problem even without a user to show the message through.
        if (!proc.isEmpty()) {
            if (FUser)
                FUser->MsgInfo(proc, QString(), 0, 0, kve_0, QString());
            return;
        }
    }
    TKForm::done(result);
}

// ---- the component

TAviDialog::TAviDialog(TComponent* owner) : TComponent(owner), FAdresati(std::make_unique<TSeznamAdresatu>())
{
}

TAviDialog::~TAviDialog() = default;

void TAviDialog::Loaded()
{
    // Remembers the values set up so far as the defaults that Priprav returns to; changes made
    // after this call last only until the next Priprav.
    FTypAvizaNacteny = FTypAviza;
    FPovolZmenyNactene = FPovolZmeny;
}

void TAviDialog::OverUzivatele() const
{
    // Priprav lets this exception through to its caller, while Execute reports it and answers
    // false.
    if (!FUser)
        throw ExceptLumravia(QStringLiteral("Není nastavena property UserLumra"), {}, kve_Stredni,
                             const_cast<TAviDialog*>(this), QStringLiteral("Execute"), QStringLiteral("11"));
}

void TAviDialog::SetAvizovatVazbu(bool value)
{
    // The value is kept because the form may not exist yet; Execute then checks the box itself
    // when there is a link.
    FAvizovatVazbu = value;
    if (FForm && value)
        FForm->CheckBoxAvizPropojeni()->setChecked(true);
}

void TAviDialog::Priprav()
{
    OverUzivatele();
    // The objects and the link are dropped here, so they have to be set after this call; Execute
    // refuses to run without a loaded Objekt.
    Objekt = nullptr;
    ProtiObjekt = nullptr;
    Vazba = nullptr;
    FAdresati->Clear();
    FTypAviza = FTypAvizaNacteny;
    FPovolZmeny = FPovolZmenyNactene;
    if (FForm)
        FForm->Vycisti();
}

bool TAviDialog::Execute()
{
    try {
        OverUzivatele();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
    // Checked before the form is built: both showEvent and VytvorVazbu count on a loaded object.
    if (!Objekt || !Objekt->Nacten()) {
        FUser->MsgInfo(QStringLiteral("Objekt k avízování není připraven."), QString(), 0, 0, kve_0, QString());
        return false;
    }
    // Built once and kept. A run without Priprav in between therefore still shows the text written
    // in the previous one.
    if (!FForm) {
        FForm = std::make_unique<TFormAviDialog>();
        // The user comes before Loaded so that the address edit has its connection by then.
        FForm->SetUserLumra(FUser);
        FForm->Loaded();
        FForm->KComCisTypAviza()->Loaded();
        FForm->KComCisPriorita()->Loaded();
        FForm->Vycisti();
    }
    TFormAviDialog& form = *FForm;
    // The presets are handed over on every run and before the showing, because showEvent is where
    // they are turned into the state of the controls.
    form.SetUserLumra(FUser);
    form.SetPovolZmeny(FPovolZmeny);
    form.SetAdresati(FAdresati.get());
    form.SetObjekty(Objekt, ProtiObjekt, Vazba);
    form.SetTypAviza(FTypAviza);
    form.SetProcVlastnost(ProcVlastnost);
    form.SetPriorita(Priorita);
    form.NactiZpetnouVazbu();
    if (Vazba && FAvizovatVazbu)
        form.CheckBoxAvizPropojeni()->setChecked(true);
    VycentrujNaAktivnim(form);
    if (ZobrazFormular(&form, true) != mrOk)
        return false;
    bool vsechna = true;
    try {
        // One server time is taken for the whole run, so that all notices sent together carry the
        // same Skupina.
        const TDateTime skupina = FUser->Connection()->DejCasServeru();
        for (int i = 0; i < FAdresati->Count(); ++i) {
            const TAdresatZasilky& adresat = FAdresati->Item(i);
            // The call stands to the left of the && so that it runs even after an earlier
            // addressee failed; vsechna only remembers that a failure happened.
            if (!adresat.IdOsoby.isEmpty())
                vsechna = !VytvorVazbu(adresat.IdOsoby, form.PovolitEditaci(), skupina).isEmpty() && vsechna;
            else if (!adresat.IdOrganizace.isEmpty()) {
                // An organisation leads to notices only when its class starts with OBSUDL, and
                // they go to its members. An entry with neither id counts as a failure.
                if (FUser->Connection()->DejTriduObjektu(adresat.IdOrganizace).startsWith(QLatin1String("OBSUDL")))
                    vsechna = PosliClenum(adresat.IdOrganizace, skupina) && vsechna;
            } else
                vsechna = false;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
    return vsechna;
}

// A list's members each get the notice, without the edit right; the first
// failure stops the rest of the list.
bool TAviDialog::PosliClenum(const QString& idSeznamu, TDateTime skupina)
{
    // The edit right is refused here because the form names only the directly addressed persons
    // when it asks for consent.
    for (const QString& clen : ClenoveSeznamu(*FUser->Connection(), idSeznamu))
        if (VytvorVazbu(clen, false, skupina).isEmpty())
            return false;
    // A list without members also counts as sent.
    return true;
}

QString TAviDialog::VytvorVazbu(const QString& idSubjektu, bool pravoEditace, TDateTime skupina)
{
    // Exceptions end here as an empty id, so one failed addressee does not stop the loop in
    // Execute.
    try {
        TFormAviDialog& form = *FForm;
        // The notice concerns the object picked in the combo, which may be the counterpart rather
        // than Objekt.
        const TKBaseDatObjekt* objekt = form.VybranyObjekt();
        TKSQLConnection* spojeni = FUser->Connection();
        const bool sVazbou = JeStabilniVazba(Vazba) && form.AvizovatVazbu();
        TNoveAvizo avizo;
        avizo.IdSubjektu = idSubjektu;
        avizo.IdObjektu = objekt->Id();
        avizo.IdVazby = sVazbou ? Vazba->Id() : QString();
        avizo.TypAviza = form.TypAviza();
        avizo.Skupina = skupina;
        avizo.Vlastnost = form.Vlastnost();
        avizo.Nastavit = form.Nastavit();
        // The edit hands its content over as bytes, read here as UTF-8.
        avizo.Text = QString::fromUtf8(form.Text());
        avizo.ZpetnaVazba = form.DejZpetnouVazbu();
        // A priority that is empty or not a number becomes 0.
        avizo.Priorita = form.Priorita().toInt();
        const qint64 idVazby = VytvorAvizo(*spojeni, avizo);
        // Only a positive number is a created notice; zero or less is passed on as an empty id,
        // which callers take for a failure.
        if (idVazby <= 0)
            return {};
        const QString id = QString::number(idVazby);
        // The right is granted after the notice exists, because its id goes along with the grant,
        // and only to a user who cannot write to the object yet.
        if (pravoEditace && !spojeni->PravoObjctUziv(objekt->Id(), TKSQLConnection::PristupZapis, idSubjektu))
            UdelPravoEditace(*spojeni, objekt->Id(), idSubjektu, id);
        return id;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("VytvorVazbu"));
        return {};
    }
}
