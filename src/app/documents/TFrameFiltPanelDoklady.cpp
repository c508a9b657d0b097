/*
 * Builds the filter panel for documents and carries its values between the controls and the filter
 * parameters. The constructor creates the groups from top to bottom; SetKodTridy then shows those
 * that make sense for the chosen document class. ParamsToVisual and VisualToParams are mirror
 * images and share the tables of control and parameter pairs, so a control added to one direction
 * needs the other too. Handlers of user actions first bring dependent controls into line and then
 * end in DoVisualToParams. The country, region and district combos form a chain in which each
 * level refills the one below it.
 */
#include "app/documents/TFrameFiltPanelDoklady.h"

#include "app/documents/TKXFilterBarDoklady.h"
#include "nonvisual/filters/TDruhFiltruDoklady.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/KRegionyFiltru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

TKComboCiselnik* Ciselnik(const QString& jmeno, QWidget* parent)
{
    auto* combo = new TKComboCiselnik(parent);
    combo->SetPovinny(false);
    combo->SetJmenoCiselniku(jmeno);
    return combo;
}

QLineEdit* VelkymiPismeny(int delka, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(delka);
    // The signal textEdited comes from typing only, not from setText, so the correction does not
    // call itself. Text already in capitals is left alone because setText would move the cursor to
    // the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text != text.toUpper())
            edit->setText(text.toUpper());
    });
    return edit;
}

// The boxes of the document's states with their captions, in the order of
// their parameters.
const std::vector<std::pair<const char*, QString>>& PopiskyStavu()
{
    // The caption "Uhrazeno" occurs twice with different parameters. SetKodTridy shows the first
    // for other documents and the second for delivery notes, so the two are not visible together
    // after it has run.
    static const std::vector<std::pair<const char*, QString>> stavy{
        {"Vystaveno", QStringLiteral("VYSTAVEN_CHBSTATE")},
        {"Zaúčtováno", QStringLiteral("ZAUCTOVAN_CHBSTATE")},
        {"Uhrazeno", QStringLiteral("UHRAZEN_CHBSTATE")},
        {"Vyrovnáno", QStringLiteral("VYROVNAN_CHBSTATE")},
        {"Ovlivní agendu DPH", QStringLiteral("AGENDA_DPH_CHBSTATE")},
        {"Doklad je dobropisem", QStringLiteral("DOBROPIS_CHBSTATE")},
        {"Vypořádáno", QStringLiteral("VYPORADAN_CHBSTATE")},
        {"Uhrazeno", QStringLiteral("UHRAZEN_DL_CHBSTATE")},
        {"Provize stanovena", QStringLiteral("PROV_STAN_CHBSTATE")},
        {"Provize zúčtována", QStringLiteral("PROV_ZUCT_CHBSTATE")},
    };
    return stavy;
}

} // namespace

TFrameFiltPanelDoklady::TFrameFiltPanelDoklady(QWidget* parent) : TFrameFiltPanel(TDruhFiltruDoklady::Druh(), parent)
{
    // The groups stack from the top; each part adds its own.
    auto* sloupec = new QVBoxLayout(this);
    // The layout created above must already exist, since each of these methods appends its groups
    // through layout().
    VytvorTermin();
    VytvorOsobu();
    VytvorVlastnosti();
    VytvorDalsi();
    sloupec->addStretch();
    // Countries come first, because the call below derives the regions and districts from the
    // selected country.
    NaplnComboRegionu(FZeme, SqlStatu());
    LoCoZemeChange();
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarDoklady(p); };
    // An empty code matches none of the class prefixes tested, so the panel starts in its general
    // form until a class is set.
    SetKodTridy(QString());
    NastavTermin();
    ChBoxZemeKrajOkresClick();
    RaBuOsobaClick(FOsoby.back());
    Dokonci();
}

void TFrameFiltPanelDoklady::VytvorTermin()
{
    auto* skupina = new QGroupBox(QStringLiteral("Termín"), this);
    auto* form = new QFormLayout(skupina);
    FTermin = new QComboBox(skupina);
    // The position is the stored value: it goes into TERMIN_INDEX, SloupecTerminu translates it to
    // a column and ParamsToVisual limits it to 0 to 4. Adding or reordering items means changing
    // those places too.
    FTermin->addItems({QStringLiteral("<neurčeno>"), QStringLiteral("Vystaveno"), QStringLiteral("Zdanitelné plnění"),
                       QStringLiteral("Zaúčtováno"), QStringLiteral("Splatnost")});
    FTerminOd = DatumovyPicker(skupina);
    FTerminDo = DatumovyPicker(skupina);
    form->addRow(FTermin);
    form->addRow(QStringLiteral("Od"), FTerminOd);
    form->addRow(QStringLiteral("Do"), FTerminDo);
    layout()->addWidget(skupina);
    connect(FTermin, &QComboBox::activated, this, &TFrameFiltPanelDoklady::CoBoxTerminClick);
    for (QDateEdit* picker : {FTerminOd, FTerminDo})
        connect(picker, &QDateEdit::editingFinished, this, &TFrameFiltPanelDoklady::DoVisualToParams);
}

// These names are both the object names of the radio buttons and the values stored in OSOBA_TYP.
// Their order must match the captions in VytvorOsobu, and the entry without restriction must stay
// last, because other methods find it with FOsoby.back().
QStringList TFrameFiltPanelDoklady::JmenaOsob() const
{
    return {QStringLiteral("RaBuZodpovedOsoba"), QStringLiteral("RaBuRefEt"), QStringLiteral("RaBuOsVystavil"),
            QStringLiteral("RaBuOsZauctoval"), QStringLiteral("RaBuOsVsechno")};
}

void TFrameFiltPanelDoklady::VytvorOsobu()
{
    auto* skupina = new QGroupBox(QStringLiteral("Osoba"), this);
    auto* sloupec = new QVBoxLayout(skupina);
    const QStringList jmena = JmenaOsob();
    const char* const popisky[] = {"Zodpovědná osoba", "Referent aktuální etapy", "Vystavil", "Zaúčtoval",
                                   "Bez omezení"};
    for (int i = 0; i < jmena.size(); ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(popisky[i]), skupina);
        rb->setObjectName(jmena[i]);
        sloupec->addWidget(rb);
        // The signal clicked is raised by the user and not by setChecked, so ParamsToVisual can
        // select a button without replacing the stored user.
        connect(rb, &QRadioButton::clicked, this, [this, rb] { RaBuOsobaClick(rb); });
        FOsoby.push_back(rb);
    }
    FOsoby.back()->setChecked(true);
    FUzivatel = ComboUzivatelu(skupina);
    sloupec->addWidget(FUzivatel);
    layout()->addWidget(skupina);
    connect(FUzivatel, &QComboBox::activated, this, &TFrameFiltPanelDoklady::DoVisualToParams);
}

void TFrameFiltPanelDoklady::VytvorVlastnosti()
{
    auto* skupina = new QGroupBox(QStringLiteral("Vlastnosti"), this);
    auto* sloupec = new QVBoxLayout(skupina);
    for (const auto& [popisek, jmeno] : PopiskyStavu()) {
        QCheckBox* box = TristavovyBox(QString::fromUtf8(popisek), skupina);
        sloupec->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelDoklady::DoVisualToParams);
        // The box is kept with its parameter name, which lets the transfers in both directions run
        // over one list and ChBoxStav find a box by name.
        FStavy.emplace_back(box, jmeno);
    }
    layout()->addWidget(skupina);
}

// Groups that depend on the document class are kept in members for SetKodTridy; those for
// currency, area and "Vaše číslo" are local because they stay visible for every class.
void TFrameFiltPanelDoklady::VytvorDalsi()
{
    FGrTyp = new QGroupBox(QStringLiteral("Druh dokladu"), this);
    auto* typ = new QFormLayout(FGrTyp);
    FPrijmovy = ZaskrtnutyBox(QStringLiteral("Příjmový"), FGrTyp);
    FVydajovy = ZaskrtnutyBox(QStringLiteral("Výdajový"), FGrTyp);
    FLbOtec = new QLabel(FGrTyp);
    FOtec = new TKLookupCombo(FGrTyp);
    typ->addRow(FPrijmovy, FVydajovy);
    typ->addRow(FLbOtec, FOtec);

    FGrUcty = new QGroupBox(this);
    auto* ucty = new QFormLayout(FGrUcty);
    FDruhUctuBox = new QCheckBox(QStringLiteral("Druh účtu"), FGrUcty);
    FDruhUctu = Ciselnik(QStringLiteral("DRUH_UCTU"), FGrUcty);
    ucty->addRow(FDruhUctuBox, FDruhUctu);
    FUcetBox = new QCheckBox(QStringLiteral("Účet"), FGrUcty);
    FUcet = new QLineEdit(FGrUcty);
    ucty->addRow(FUcetBox, FUcet);
    // The panel is only a temporary parent for this edit and the next combo: adding them to the
    // layouts of their own groups further down moves them there.
    FMena = VelkymiPismeny(3, this);
    FOblast = Ciselnik(QStringLiteral("OBLAST_URC"), this);

    FGrAkter = new QGroupBox(QStringLiteral("Aktér"), this);
    auto* akter = new QFormLayout(FGrAkter);
    FDic = new QLineEdit(FGrAkter);
    FRegion = new QCheckBox(QStringLiteral("Země / Kraj / Okres"), FGrAkter);
    FZeme = new QComboBox(FGrAkter);
    FKraj = new QComboBox(FGrAkter);
    FOkres = new QComboBox(FGrAkter);
    akter->addRow(QStringLiteral("DIČ"), FDic);
    akter->addRow(FRegion);
    for (QComboBox* combo : {FZeme, FKraj, FOkres})
        akter->addRow(combo);

    FGrUcel = new QGroupBox(QStringLiteral("Účel dodávky"), this);
    auto* ucel = new QVBoxLayout(FGrUcel);
    FUcel = Ciselnik(QStringLiteral("UCEL_DODAV"), FGrUcel);
    FSmlZalis = new TKEditObjekt(FGrUcel);
    FSmlZalis->SetKodTridy(QStringLiteral("OBDMSM"));
    FIntrastat = TristavovyBox(QStringLiteral("Zařadit pro Intrastat"), FGrUcel);
    for (QWidget* w : std::initializer_list<QWidget*>{FUcel, FSmlZalis, FIntrastat})
        ucel->addWidget(w);

    FGrForma = new QGroupBox(QStringLiteral("Forma úhrady"), this);
    FForma = Ciselnik(QStringLiteral("FORMA_UHR"), FGrForma);
    (new QVBoxLayout(FGrForma))->addWidget(FForma);
    auto* vaseCislo = new QGroupBox(QStringLiteral("Vaše číslo"), this);
    FVaseCislo = new QLineEdit(vaseCislo);
    (new QVBoxLayout(vaseCislo))->addWidget(FVaseCislo);

    FGrProtistrana = new QGroupBox(this);
    auto* protistrana = new QFormLayout(FGrProtistrana);
    FProtistrana = new TKEditObjekt(FGrProtistrana);
    FProtistrana->SetKodTridy(QStringLiteral("OBSU"));
    FDoprava = Ciselnik(QStringLiteral("ZPUS_DOPR"), FGrProtistrana);
    protistrana->addRow(QStringLiteral("Protistrana"), FProtistrana);
    protistrana->addRow(QStringLiteral("Způsob dopravy"), FDoprava);

    FGrSpec = new QGroupBox(QStringLiteral("Specializace interního dokladu"), this);
    auto* specializace = new QVBoxLayout(FGrSpec);
    FSpec = Ciselnik(QStringLiteral("SPC_INT_DOKL"), FGrSpec);
    FSpecMzd = Ciselnik(QStringLiteral("MZD_SPEC_DOK"), FGrSpec);
    specializace->addWidget(FSpec);
    specializace->addWidget(FSpecMzd);

    auto* mena = new QGroupBox(QStringLiteral("Měna"), this);
    (new QVBoxLayout(mena))->addWidget(FMena);
    auto* oblast = new QGroupBox(QStringLiteral("Oblast sídla"), this);
    (new QVBoxLayout(oblast))->addWidget(FOblast);
    // The order in this list is the order on the screen, below the groups made by the earlier
    // methods.
    for (QWidget* w : std::initializer_list<QWidget*>{FGrTyp, FGrUcty, mena, oblast, FGrAkter, FGrUcel, FGrForma, vaseCislo,
                                                      FGrProtistrana, FGrSpec})
        layout()->addWidget(w);

    for (QCheckBox* box : {FPrijmovy, FVydajovy, FIntrastat})
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelDoklady::DoVisualToParams);
    // These two boxes exclude each other, so their clicks go through PrepniUcty, which sends the
    // values itself.
    for (QCheckBox* box : {FDruhUctuBox, FUcetBox})
        connect(box, &QCheckBox::clicked, this, [this, box] { PrepniUcty(box); });
    connect(FOtec, &QComboBox::activated, this, &TFrameFiltPanelDoklady::DoVisualToParams);
    for (QLineEdit* edit : {FUcet, FMena, FDic, FVaseCislo})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelDoklady::DoVisualToParams);
    for (const auto& [combo, jmeno] : Ciselniky())
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelDoklady::DoVisualToParams);
    // FSpec is also in the list connected above; this slot additionally shows or hides the combo
    // that depends on it.
    connect(FSpec, &QComboBox::activated, this, &TFrameFiltPanelDoklady::CoCisIntDoklSpecChange);
    connect(FRegion, &QCheckBox::clicked, this, &TFrameFiltPanelDoklady::ChBoxZemeKrajOkresClick);
    connect(FZeme, &QComboBox::activated, this, &TFrameFiltPanelDoklady::LoCoZemeChange);
    connect(FKraj, &QComboBox::activated, this, &TFrameFiltPanelDoklady::LoCoKrajChange);
    connect(FOkres, &QComboBox::activated, this, &TFrameFiltPanelDoklady::DoVisualToParams);
    for (TKEditObjekt* edit : {FSmlZalis, FProtistrana})
        edit->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
}

// Returns null for a name that is not in PopiskyStavu. SetKodTridy uses the result without a test,
// so the names there must match that table exactly.
QCheckBox* TFrameFiltPanelDoklady::ChBoxStav(const QString& parametr) const
{
    for (const auto& [box, jmeno] : FStavy)
        if (jmeno == parametr)
            return box;
    return nullptr;
}

// Both transfer directions go through this table. The signal connections do not, so a new edit
// must also be added to the list in VytvorDalsi.
std::vector<std::pair<QLineEdit*, QString>> TFrameFiltPanelDoklady::Texty() const
{
    return {{FUcet, QStringLiteral("UCET")},
            {FMena, QStringLiteral("MENA_DOKLA")},
            {FDic, QStringLiteral("VATNO_ACTOR_DOKLA")},
            {FVaseCislo, QStringLiteral("VASE_CISLO")}};
}

// Besides both transfers, the connections in VytvorDalsi run over this table, so a code-list combo
// added here is fully wired, provided it is created before them.
std::vector<std::pair<TKComboCiselnik*, QString>> TFrameFiltPanelDoklady::Ciselniky() const
{
    return {{FDruhUctu, QStringLiteral("DRUH_UCTU")},  {FOblast, QStringLiteral("OBLAST_SIDLA")},
            {FUcel, QStringLiteral("UCEL_DODAVKY")},
            {FForma, QStringLiteral("FORMA_UHRADY")},  {FDoprava, QStringLiteral("ZPUSOB_DOPR")},
            {FSpec, QStringLiteral("INTDOK_SPECIAL")}, {FSpecMzd, QStringLiteral("INTDOK_SPECMZD")}};
}

void TFrameFiltPanelDoklady::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    const bool dodaciList = TDruhFiltruDoklady::JeDodaciList(kodTridy);
    const bool zaloha = TDruhFiltruDoklady::JeZaloha(kodTridy);
    FGrTyp->setVisible(TDruhFiltruDoklady::MaSmer(kodTridy));
    // Only cash documents and warehouse documents have a parent to choose, and the combo is
    // refilled with cash desks or warehouses accordingly. Other classes leave its label and
    // content as they were.
    if (kodTridy == QLatin1String("OBDOPEPO") || kodTridy.startsWith(QLatin1String("OBDOSK"))) {
        const bool pokladna = kodTridy == QLatin1String("OBDOPEPO");
        FLbOtec->setText(pokladna ? QStringLiteral("Pokladna") : QStringLiteral("Sklad"));
        FOtec->NaplnObjektyTridy(pokladna ? QStringLiteral("OBSLDKPO") : QStringLiteral("OBSLDKSK"), QString(), true,
                                 QStringLiteral("neurčeno"));
    }
    // A parent chosen for the previous class means nothing for the new one: the id of a cash desk
    // must not remain as a warehouse. The value "0" stands for no choice, as in VisualToParams.
    if (TKFilterParam* otec = GetParams()->DejParam(QStringLiteral("OTEC_OBJ")))
        otec->SetValue(QStringLiteral("0"));
    FGrAkter->setVisible(kodTridy != QLatin1String("OBDOPEBV") && !kodTridy.startsWith(QLatin1String("OBDOSK")));
    FGrForma->setVisible(kodTridy.startsWith(QLatin1String("OBDODD")) || zaloha);
    FGrProtistrana->setVisible(dodaciList);
    FGrSpec->setVisible(kodTridy == QLatin1String("OBDOIN"));
    // Advances show the contract edit and other classes the purpose combo in the same group, so
    // the title changes with them.
    FSmlZalis->setVisible(zaloha);
    FUcel->setVisible(!zaloha);
    FGrUcel->setTitle(zaloha ? QStringLiteral("Určeno pro obj.") : QStringLiteral("Účel dodávky"));
    FIntrastat->setVisible(dodaciList);
    FGrUcty->setVisible(!dodaciList);
    for (const char* jmeno : {"ZAUCTOVAN_CHBSTATE", "UHRAZEN_CHBSTATE", "VYROVNAN_CHBSTATE", "AGENDA_DPH_CHBSTATE"})
        ChBoxStav(QString::fromLatin1(jmeno))->setVisible(!dodaciList);
    ChBoxStav(QStringLiteral("DOBROPIS_CHBSTATE"))->setVisible(kodTridy.startsWith(QLatin1String("OBDODD"), Qt::CaseInsensitive));
    for (const char* jmeno : {"VYPORADAN_CHBSTATE", "UHRAZEN_DL_CHBSTATE", "PROV_STAN_CHBSTATE", "PROV_ZUCT_CHBSTATE"})
        ChBoxStav(QString::fromLatin1(jmeno))->setVisible(dodaciList);
    // The visibility of the payroll combo depends on a value and not on the class, so it is worked
    // out again at the end.
    CoCisIntDoklSpecChange();
}

// At most one of the two boxes stays checked. Checking "Účet" while "Druh účtu" is on clears the
// latter and swaps the visible inputs; unchecking the active one leaves both off and both inputs
// hidden.
void TFrameFiltPanelDoklady::PrepniUcty(QCheckBox* sender)
{
    // Unchecking the other box clicks it again: that click is not a choice.
    if (FPrepinaUcty)
        return;
    FPrepinaUcty = true;
    (sender == FDruhUctuBox ? FUcetBox : FDruhUctuBox)->setChecked(false);
    FDruhUctu->setVisible(FDruhUctuBox->isChecked());
    FUcet->setVisible(FUcetBox->isChecked());
    DoVisualToParams();
    // The flag is released only here, so a return added above this line would make the panel
    // ignore all later clicks on the two boxes.
    FPrepinaUcty = false;
}

void TFrameFiltPanelDoklady::NastavTermin()
{
    // The dates and their labels show only for a term.
    const bool datumy = !TDruhFiltruDoklady::SloupecTerminu(FTermin->currentIndex()).isEmpty();
    // The cast is unchecked and relies on VytvorTermin placing the pickers in a group with a form
    // layout. Hiding the whole row takes the "Od" and "Do" labels along.
    auto* form = static_cast<QFormLayout*>(FTerminOd->parentWidget()->layout());
    form->setRowVisible(FTerminOd, datumy);
    form->setRowVisible(FTerminDo, datumy);
}

void TFrameFiltPanelDoklady::CoBoxTerminClick()
{
    NastavTermin();
    DoVisualToParams();
}

// Without restriction the user is reset to "0" and the combo disabled. With a role selected, an
// empty user or "0" is replaced by the logged-in one, while a user already chosen is kept when
// switching between roles.
void TFrameFiltPanelDoklady::RaBuOsobaClick(QRadioButton* sender)
{
    const bool bezOmezeni = sender == FOsoby.back();
    FUzivatel->setEnabled(!bezOmezeni);
    if (bezOmezeni)
        FUzivatel->SetIdUzivatele(QStringLiteral("0"));
    else if (FUzivatel->IdUzivatele().isEmpty() || FUzivatel->IdUzivatele() == QLatin1String("0"))
        FUzivatel->SetIdUzivatele(TKBaseUser::DejIdUzivatele(DejUzivatele()));
    DoVisualToParams();
}

// Hiding the combos does not clear them: their codes are still written to the parameters, next to
// REGION_CHECKED.
void TFrameFiltPanelDoklady::ChBoxZemeKrajOkresClick()
{
    for (QComboBox* combo : {FZeme, FKraj, FOkres})
        combo->setVisible(FRegion->isChecked());
    DoVisualToParams();
}

void TFrameFiltPanelDoklady::LoCoZemeChange()
{
    const QString zeme = KodRegionu(FZeme);
    // Without a country the query is an empty string, so no regions are asked for. The call below
    // then handles the districts and sends the values, which is why this method does not send them
    // itself.
    NaplnComboRegionu(FKraj, zeme.isEmpty() ? QString() : SqlKraju(zeme));
    LoCoKrajChange();
}

void TFrameFiltPanelDoklady::LoCoKrajChange()
{
    const QString zeme = KodRegionu(FZeme);
    const QString kraj = KodRegionu(FKraj);
    // Districts need both codes, as a region is looked up within its country.
    NaplnComboRegionu(FOkres, zeme.isEmpty() || kraj.isEmpty() ? QString() : SqlOkresu(zeme, kraj));
    DoVisualToParams();
}

void TFrameFiltPanelDoklady::CoCisIntDoklSpecChange()
{
    // The payroll specialization applies only to the value "M"; otherwise the combo is hidden, but
    // its value is not cleared.
    FSpecMzd->setVisible(FSpec->Hodnota() == QLatin1String("M"));
    DoVisualToParams();
}

void TFrameFiltPanelDoklady::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    // A parameter missing from the set gives an invalid QVariant, which reads as 0, false or an
    // empty text, so each control falls back to its neutral state.
    const auto hodnota = [params](const QString& jmeno) {
        const TKFilterParam* p = params->DejParam(jmeno);
        return p ? p->Value() : QVariant();
    };
    // A stored index outside the list is pulled to the nearest end: -1 becomes 0 and 7 becomes 4.
    FTermin->setCurrentIndex(qBound(0, hodnota(QStringLiteral("TERMIN_INDEX")).toInt(), 4));
    NastavPicker(FTerminOd, hodnota(QStringLiteral("TERMIN_DATE_OD")));
    NastavPicker(FTerminDo, hodnota(QStringLiteral("TERMIN_DATE_DO")));
    NastavTermin();
    const int osoba = JmenaOsob().indexOf(hodnota(QStringLiteral("OSOBA_TYP")).toString());
    // An unknown or empty name gives -1 from indexOf and selects the last button, the one without
    // restriction.
    FOsoby[osoba < 0 ? FOsoby.size() - 1 : size_t(osoba)]->setChecked(true);
    FUzivatel->SetIdUzivatele(hodnota(QStringLiteral("OSOBA_ID")).toString());
    for (const auto& [box, jmeno] : FStavy)
        box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(hodnota(jmeno)));
    FIntrastat->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(hodnota(QStringLiteral("ZARADIT_DO_INTRASTAT"))));
    FProtistrana->SetIdObjektu(hodnota(QStringLiteral("ID_PROTISTRANA_DL")).toString());
    FSmlZalis->SetIdObjektu(hodnota(QStringLiteral("ID_SMLOU_ZALIS")).toString());
    // The direction is a sum of 1 for income and 2 for expense: 3 checks both boxes and 0 neither.
    const int smer = hodnota(QStringLiteral("DRUH_DOKLADU")).toInt();
    FPrijmovy->setChecked(smer == 1 || smer == 3);
    FVydajovy->setChecked(smer == 2 || smer == 3);
    FDruhUctuBox->setChecked(hodnota(QStringLiteral("DRUH_UCTU_CHECKED")).toBool());
    // Should both flags be stored, the account kind wins, which keeps the rule that PrepniUcty
    // enforces for clicks.
    FUcetBox->setChecked(!FDruhUctuBox->isChecked() && hodnota(QStringLiteral("UCET_CHECKED")).toBool());
    // Setting the boxes from code raises no clicked signal, so the visibility of the inputs has to
    // be set here as well.
    FDruhUctu->setVisible(FDruhUctuBox->isChecked());
    FUcet->setVisible(FUcetBox->isChecked());
    for (const auto& [edit, jmeno] : Texty())
        edit->setText(hodnota(jmeno).toString());
    FOtec->SetHodnota(hodnota(QStringLiteral("OTEC_OBJ")).toString());
    for (const auto& [combo, jmeno] : Ciselniky())
        combo->SetHodnota(hodnota(jmeno).toString());
    CoCisIntDoklSpecChange();
    FRegion->setChecked(hodnota(QStringLiteral("REGION_CHECKED")).toBool());
    ChBoxZemeKrajOkresClick();
    // Each reload empties the levels below, so they are set from the top.
    NastavKodRegionu(FZeme, hodnota(QStringLiteral("REGION_STAT")).toString());
    LoCoZemeChange();
    NastavKodRegionu(FKraj, hodnota(QStringLiteral("REGION_KRAJ")).toString());
    LoCoKrajChange();
    NastavKodRegionu(FOkres, hodnota(QStringLiteral("REGION_OKRES")).toString());
}

void TFrameFiltPanelDoklady::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // Parameters that the current set does not contain are skipped, so the same code serves sets
    // of different content.
    const auto nastav = [params](const QString& jmeno, const QVariant& hodnota) {
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(hodnota);
    };
    nastav(QStringLiteral("TERMIN_INDEX"), FTermin->currentIndex());
    nastav(QStringLiteral("TERMIN_DATE_OD"), DatumPickeru(FTerminOd));
    nastav(QStringLiteral("TERMIN_DATE_DO"), DatumPickeru(FTerminDo));
    const QStringList jmena = JmenaOsob();
    // Radio buttons in one group exclude each other, so one name at most is written. Index i is
    // valid in both lists because VytvorOsobu made the buttons from the same names.
    for (size_t i = 0; i < FOsoby.size(); ++i)
        if (FOsoby[i]->isChecked())
            nastav(QStringLiteral("OSOBA_TYP"), jmena[int(i)]);
    const QString uzivatel = FUzivatel->IdUzivatele();
    // An empty selection is stored as "0", the same value that RaBuOsobaClick uses for no user.
    nastav(QStringLiteral("OSOBA_ID"), uzivatel.isEmpty() ? QStringLiteral("0") : uzivatel);
    for (const auto& [box, jmeno] : FStavy)
        nastav(jmeno, TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    nastav(QStringLiteral("ZARADIT_DO_INTRASTAT"), TKXFilterBarZaskrtnuti::StavParametru(FIntrastat->checkState()));
    nastav(QStringLiteral("ID_PROTISTRANA_DL"), FProtistrana->IdObjektu());
    nastav(QStringLiteral("ID_SMLOU_ZALIS"), FSmlZalis->IdObjektu());
    // Income alone gives 1, expense alone 2, both 3 and neither 0; ParamsToVisual takes the sum
    // apart in the same way.
    nastav(QStringLiteral("DRUH_DOKLADU"), (FPrijmovy->isChecked() ? 1 : 0) + (FVydajovy->isChecked() ? 2 : 0));
    nastav(QStringLiteral("DRUH_UCTU_CHECKED"), FDruhUctuBox->isChecked());
    nastav(QStringLiteral("UCET_CHECKED"), FUcetBox->isChecked());
    for (const auto& [edit, jmeno] : Texty())
        nastav(jmeno, edit->text());
    const QString otec = FOtec->Hodnota();
    nastav(QStringLiteral("OTEC_OBJ"), otec.isEmpty() ? QStringLiteral("0") : otec);
    // The parameter itself is needed to work out the value, not just its name, so the lambda above
    // is not used here.
    for (const auto& [combo, jmeno] : Ciselniky())
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(KlicNeboStart(*combo, *p));
    nastav(QStringLiteral("REGION_CHECKED"), FRegion->isChecked());
    nastav(QStringLiteral("REGION_STAT"), KodRegionu(FZeme));
    nastav(QStringLiteral("REGION_KRAJ"), KodRegionu(FKraj));
    nastav(QStringLiteral("REGION_OKRES"), KodRegionu(FOkres));
}
