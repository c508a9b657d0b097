/*
 * Builds the filter panel for contact lists and moves its values between the widgets and the named
 * filter parameters. Handlers keep dependent widgets in step before passing on to the inherited
 * DoVisualToParams: country fills region, region fills district, and the bank and insurer boxes
 * release each other. ParamsToVisual has to repeat that cascade from the top, since a code can be
 * selected only once its list is filled. SetKodTridy shows the groups that suit the class code.
 * The constructor fills the country list, sets the starting state and ends with Dokonci.
 */
#include "visual/filters/TFrameFiltPanelKontakt.h"

#include "nonvisual/filters/TDruhFiltruKontakt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/filters/KRegionyFiltru.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarKontakty.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order has to match FDruhy, because box and name are joined by index: index 2 is both "Organ.
// jednotka" and UKAZ_ORGJED.
const QStringList& ParametryDruhuKontaktu()
{
    static const QStringList jmena{QStringLiteral("UKAZ_OSOBA"), QStringLiteral("UKAZ_ORGANIZACE"),
                                   QStringLiteral("UKAZ_ORGJED"), QStringLiteral("UKAZ_SKUPUZIV"),
                                   QStringLiteral("UKAZ_DISTSEZ")};
    return jmena;
}

} // namespace

// The group boxes come before the widgets they own, in the field order of the class, so that each
// parent exists when its children are created.
TFrameFiltPanelKontakt::TFrameFiltPanelKontakt(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruKontakt::Druh(), parent), FGrRegion(new QGroupBox(QStringLiteral("Region"), this)),
      FRegion(new QCheckBox(QStringLiteral("Země / Kraj / Okres"), FGrRegion)), FZeme(new QComboBox(FGrRegion)),
      FKraj(new QComboBox(FGrRegion)), FOkres(new QComboBox(FGrRegion)),
      FGrPohledavky(new QGroupBox(QStringLiteral("Pohledávky"), this)),
      FPohlVsechny(new QRadioButton(QStringLiteral("Všechny, nad ..."), FGrPohledavky)),
      FPohlPoSplat(new QRadioButton(QStringLiteral("Po splatnosti, nad ..."), FGrPohledavky)),
      FPohlNesledovat(new QRadioButton(QStringLiteral("Bez omezení"), FGrPohledavky)),
      FPohledavka(new QLineEdit(QStringLiteral("0"), FGrPohledavky)),
      FGrOrgan(new QGroupBox(QStringLiteral("Organizace"), this)), FPravForma(new TKComboCiselnik(FGrOrgan)),
      FBanka(TristavovyBox(QStringLiteral("Banka"), FGrOrgan)), FZdravPoj(TristavovyBox(QStringLiteral("Zdrav. poj."), FGrOrgan)),
      FPocZamOd(new QLineEdit(FGrOrgan)), FPocZamDo(new QLineEdit(FGrOrgan)), FDic(new QLineEdit(FGrOrgan)),
      FGrOsoby(new QGroupBox(QStringLiteral("Osoby"), this)), FUziv(TristavovyBox(QStringLiteral("Uživatelé"), FGrOsoby)),
      FZames(TristavovyBox(QStringLiteral("Zaměstnanci"), FGrOsoby)),
      FRodina(ZaskrtnutyBox(QStringLiteral("Včetně členů rodin"), FGrOsoby)),
      FObrazek(TristavovyBox(QStringLiteral("Obrázek"), this)), FMail(TristavovyBox(QStringLiteral("Výchozí e-mail"), this)),
      FGrTridy(new QGroupBox(QStringLiteral("Zobrazit druh"), this)),
      FDruhy{ZaskrtnutyBox(QStringLiteral("Osoba"), FGrTridy), ZaskrtnutyBox(QStringLiteral("Organizace"), FGrTridy),
             ZaskrtnutyBox(QStringLiteral("Organ. jednotka"), FGrTridy), ZaskrtnutyBox(QStringLiteral("Skupina uživ."), FGrTridy),
             ZaskrtnutyBox(QStringLiteral("Distrib. seznam"), FGrTridy)},
      FGrElAdresy(new QGroupBox(QStringLiteral("El. adresy"), this)),
      FExistMail(TristavovyBox(QStringLiteral("Existuje mail. adr."), FGrElAdresy)),
      FExistFax(TristavovyBox(QStringLiteral("Existuje fax. číslo"), FGrElAdresy)),
      FExistTel(TristavovyBox(QStringLiteral("Existuje tel. číslo"), FGrElAdresy)), FKlasif(new TKComboCiselnik(this)),
      FObchodnik(ComboUzivatelu(this))
{
    FZeme->setToolTip(QStringLiteral("Země"));
    FKraj->setToolTip(QStringLiteral("Kraj"));
    FOkres->setToolTip(QStringLiteral("Okres"));
    // Checks the button without running RbPohledClick, which is called at the end of the
    // constructor to disable the amount field.
    FPohlNesledovat->setChecked(true);
    FPohledavka->setToolTip(QStringLiteral("Zobrazit kontakty s pohledávkami vyššími, než je tato hodnota"));
    FBanka->setToolTip(QStringLiteral("Organizace je banka / Organizace není banka"));
    FZdravPoj->setToolTip(
        QStringLiteral("Organizace je zdravotní pojišťovna / Organizace není zdravotní pojišťovna"));
    FPocZamOd->setAlignment(Qt::AlignRight);
    FPocZamDo->setAlignment(Qt::AlignRight);
    FPocZamOd->setToolTip(QStringLiteral("Zobrazit kontakty s počtem zaměstnanců vyššími, než je tato hodnota"));
    FPocZamDo->setToolTip(QStringLiteral("Zobrazit kontakty s počtem zaměstnanců nižšími, než je tato hodnota"));
    FDic->setToolTip(QStringLiteral("Zadejte buď konkrétní DIČ, nebo znak * pro libovolné DIČ (všichni plátci DPH), "
                                    "nebo znak - pro prázdné DIČ (všichni neplátci DPH)"));
    for (TKComboCiselnik* combo : {FPravForma, FKlasif})
        combo->SetPovinny(false);
    FPravForma->SetJmenoCiselniku(QStringLiteral("PRAV_FORMA"));
    FKlasif->SetJmenoCiselniku(QStringLiteral("KLASIF_ZAKAZ"));

    auto* region = new QVBoxLayout(FGrRegion);
    // The list type is spelled out because a check box and combo boxes have no common type that
    // the compiler could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{FRegion, FZeme, FKraj, FOkres})
        region->addWidget(w);
    auto* pohledavky = new QVBoxLayout(FGrPohledavky);
    for (QWidget* w : std::initializer_list<QWidget*>{FPohlVsechny, FPohlPoSplat, FPohlNesledovat, FPohledavka})
        pohledavky->addWidget(w);
    auto* organ = new QFormLayout(FGrOrgan);
    organ->addRow(QStringLiteral("Právní forma"), FPravForma);
    organ->addRow(FBanka);
    organ->addRow(FZdravPoj);
    // A row with a single widget spans both columns, so this label serves as a heading for the two
    // limits below it.
    organ->addRow(new QLabel(QStringLiteral("Počet zaměstnanců"), FGrOrgan));
    organ->addRow(QStringLiteral("Od"), FPocZamOd);
    organ->addRow(QStringLiteral("do"), FPocZamDo);
    organ->addRow(QStringLiteral("DIČ"), FDic);
    auto* osoby = new QVBoxLayout(FGrOsoby);
    for (QCheckBox* box : {FUziv, FZames, FRodina})
        osoby->addWidget(box);
    auto* tridy = new QVBoxLayout(FGrTridy);
    for (QCheckBox* box : FDruhy)
        tridy->addWidget(box);
    auto* adresy = new QVBoxLayout(FGrElAdresy);
    for (QCheckBox* box : {FExistMail, FExistFax, FExistTel})
        adresy->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{FGrRegion, FGrPohledavky, FGrOrgan, FGrOsoby, FObrazek, FMail,
                                                      FGrTridy, FGrElAdresy})
        layout->addWidget(w);
    // Created without a parent; addLayout below hands it to the panel's main layout.
    auto* obchod = new QFormLayout;
    obchod->addRow(QStringLiteral("Klasifikace zákazníka"), FKlasif);
    obchod->addRow(QStringLiteral("Obchodník pečující o kontakt"), FObchodnik);
    layout->addLayout(obchod);
    layout->addStretch();

    // The connected clicked and activated signals come from user action, not from setChecked or
    // setCheckState. ParamsToVisual therefore calls the handlers itself where dependent widgets
    // must follow.
    connect(FRegion, &QCheckBox::clicked, this, &TFrameFiltPanelKontakt::ChBoxZemeKrajOkresClick);
    connect(FZeme, &QComboBox::activated, this, &TFrameFiltPanelKontakt::LoCoZemeChange);
    connect(FKraj, &QComboBox::activated, this, &TFrameFiltPanelKontakt::LoCoKrajChange);
    connect(FOkres, &QComboBox::activated, this, &TFrameFiltPanelKontakt::DoVisualToParams);
    // The handler needs to know which button was clicked, so each connection carries its own.
    for (QRadioButton* rb : {FPohlVsechny, FPohlPoSplat, FPohlNesledovat})
        connect(rb, &QRadioButton::clicked, this, [this, rb] { RbPohledClick(rb); });
    for (QLineEdit* edit : {FPohledavka, FPocZamOd, FPocZamDo, FDic})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelKontakt::DoVisualToParams);
    // The two boxes share a handler that also changes the other one, so it has to be told which
    // was clicked.
    for (QCheckBox* box : {FBanka, FZdravPoj})
        connect(box, &QCheckBox::clicked, this, [this, box] { ChBoxBankaClick(box); });
    // The bank and insurer boxes are left out here because ChBoxBankaClick already calls
    // DoVisualToParams; a second connection would store twice for one click.
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (box != FBanka && box != FZdravPoj)
            connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelKontakt::DoVisualToParams);
    for (QCheckBox* box : FDruhy)
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelKontakt::DoVisualToParams);
    connect(FRodina, &QCheckBox::clicked, this, &TFrameFiltPanelKontakt::DoVisualToParams);
    for (QComboBox* combo : std::initializer_list<QComboBox*>{FPravForma, FKlasif, FObchodnik})
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelKontakt::DoVisualToParams);

    // The countries have to be in the combo before LoCoZemeChange reads the selected one to fill
    // the two lower levels.
    NaplnComboRegionu(FZeme, SqlStatu());
    LoCoZemeChange();
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarKontakty(p); };
    SetKodTridy(QString());
    // The start values were set without signals, so the two handlers are called to hide the region
    // combos and disable the amount field where needed.
    ChBoxZemeKrajOkresClick();
    RbPohledClick(FPohlNesledovat);
    Dokonci();
}

// The one table of three-state boxes for connecting, loading and storing. FRodina isn't here
// because it has two states and is stored as a plain bool.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelKontakt::TristavoveBoxy() const
{
    return {{FObrazek, QStringLiteral("IMAGE")},         {FMail, QStringLiteral("EMAIL")},
            {FBanka, QStringLiteral("BANKA_CHECKED")},   {FZdravPoj, QStringLiteral("ZDRAV_POJ_CHECKED")},
            {FUziv, QStringLiteral("UZIVATEL")},         {FZames, QStringLiteral("ZAMESTNANEC")},
            {FExistMail, QStringLiteral("EXIST_MAIL")}, {FExistFax, QStringLiteral("EXIST_FAX")},
            {FExistTel, QStringLiteral("EXIST_TEL")}};
}

// The base takes the code first. The region and receivables groups don't depend on it and stay as
// they are.
void TFrameFiltPanelKontakt::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    FGrOrgan->setVisible(TDruhFiltruKontakt::MaOrganizace(kodTridy));
    FGrOsoby->setVisible(TDruhFiltruKontakt::MaOsoby(kodTridy));
    FGrTridy->setVisible(TDruhFiltruKontakt::MaDruhy(kodTridy));
    FGrElAdresy->setVisible(TDruhFiltruKontakt::MaElAdresy(kodTridy));
}

// The combos are only hidden, not cleared. Their codes are still stored, and REGION_CHECKED tells
// separately whether the region filter is on.
void TFrameFiltPanelKontakt::ChBoxZemeKrajOkresClick()
{
    for (QComboBox* combo : {FZeme, FKraj, FOkres})
        combo->setVisible(FRegion->isChecked());
    DoVisualToParams();
}

// Refills the regions for the selected country and passes on to LoCoKrajChange, as the districts
// depend on both. The values are stored once, at the end of that chain.
void TFrameFiltPanelKontakt::LoCoZemeChange()
{
    const QString zeme = KodRegionu(FZeme);
    // Without a country there is nothing to select regions by, so an empty query takes the place
    // of the region query.
    NaplnComboRegionu(FKraj, zeme.isEmpty() ? TKDotaz() : SqlKraju(zeme));
    LoCoKrajChange();
}

// Refills the districts from the country and region selected now, then stores the values. It needs
// both codes; if either is empty, the combo gets an empty query.
void TFrameFiltPanelKontakt::LoCoKrajChange()
{
    const QString zeme = KodRegionu(FZeme);
    const QString kraj = KodRegionu(FKraj);
    NaplnComboRegionu(FOkres, zeme.isEmpty() || kraj.isEmpty() ? TKDotaz() : SqlOkresu(zeme, kraj));
    DoVisualToParams();
}

// The amount is only disabled for "Bez omezení". Its text stays and is still written to
// POHLEDAVKA_FLOAT, so it returns when another button is chosen.
void TFrameFiltPanelKontakt::RbPohledClick(QRadioButton* sender)
{
    FPohledavka->setEnabled(sender != FPohlNesledovat);
    DoVisualToParams();
}

// The two conditions exclude each other: clicking one box puts the other into its middle state. If
// the bank box is ticked while the insurer box is ticked too, the insurer box goes to
// PartiallyChecked before the values are stored.
void TFrameFiltPanelKontakt::ChBoxBankaClick(QCheckBox* sender)
{
    // A call that comes back in while the first is still running returns at once, so the boxes
    // can't keep resetting each other.
    if (FVBance)
        return;
    FVBance = true;
    (sender == FBanka ? FZdravPoj : FBanka)->setCheckState(Qt::PartiallyChecked);
    DoVisualToParams();
    FVBance = false;
}

// The region switch, the family box and the kinds are read without a fallback, so those parameters
// have to be in the set. The texts read through the helper may be absent.
void TFrameFiltPanelKontakt::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    // An absent parameter reads as an empty string, the same as one with an empty value.
    const auto text = [params](const char* jmeno) {
        const TKFilterParam* p = params->DejParam(QString::fromLatin1(jmeno));
        return p ? p->Value().toString() : QString();
    };
    // The states are set directly and not through ChBoxBankaClick, so the bank and insurer boxes
    // both take what is stored.
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (const TKFilterParam* p = params->DejParam(jmeno))
            box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    // Each level's reload empties the next, so they go from the top.
    FRegion->setChecked(params->DejParam(QStringLiteral("REGION_CHECKED"))->Value().toBool());
    ChBoxZemeKrajOkresClick();
    NastavKodRegionu(FZeme, text("REGION_STAT"));
    // Fills the regions of the country just selected, so that the stored region code can be found
    // on the next step.
    LoCoZemeChange();
    NastavKodRegionu(FKraj, text("REGION_KRAJ"));
    // LoCoZemeChange has already filled the districts once, but before the stored region was
    // selected. This second call fills them for the right region.
    LoCoKrajChange();
    NastavKodRegionu(FOkres, text("REGION_OKRES"));
    const QString typ = text("POHLEDAVKA_TYP");
    // Text other than the two known names, including that of an absent parameter, selects
    // FPohlNesledovat.
    QRadioButton* rb = typ == QLatin1String("RbPohlVsechny")   ? FPohlVsechny
                       : typ == QLatin1String("RbPohlPoSplat") ? FPohlPoSplat
                                                               : FPohlNesledovat;
    rb->setChecked(true);
    // Sets the enabled state of the amount field, which setChecked alone would leave unchanged.
    RbPohledClick(rb);
    FPohledavka->setText(text("POHLEDAVKA_FLOAT"));
    FPravForma->SetHodnota(text("PRAVNI_FORMA"));
    FKlasif->SetHodnota(text("KLASIF_ZAKAZ"));
    FRodina->setChecked(params->DejParam(QStringLiteral("VCETNE_RODINY"))->Value().toBool());
    for (size_t i = 0; i < FDruhy.size(); ++i)
        FDruhy[i]->setChecked(params->DejParam(ParametryDruhuKontaktu()[int(i)])->Value().toBool());
    FDic->setText(text("VATNO_ORGAN"));
    FPocZamOd->setText(text("POC_ZAM_OD"));
    FPocZamDo->setText(text("POC_ZAM_DO"));
    FObchodnik->SetIdUzivatele(text("ID_OBCHODNIK"));
}

// Writes the widgets regardless of whether they are visible or enabled. Hidden groups keep their
// values in the parameters.
void TFrameFiltPanelKontakt::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // Skips a parameter the set doesn't have.
    const auto nastav = [params](const QString& jmeno, const QVariant& hodnota) {
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(hodnota);
    };
    for (const auto& [box, jmeno] : TristavoveBoxy())
        nastav(jmeno, TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    nastav(QStringLiteral("REGION_CHECKED"), FRegion->isChecked());
    nastav(QStringLiteral("REGION_STAT"), KodRegionu(FZeme));
    nastav(QStringLiteral("REGION_KRAJ"), KodRegionu(FKraj));
    nastav(QStringLiteral("REGION_OKRES"), KodRegionu(FOkres));
    // These texts are the ones ParamsToVisual compares against, so a change here has to be made
    // there too.
    nastav(QStringLiteral("POHLEDAVKA_TYP"), FPohlVsechny->isChecked()   ? QStringLiteral("RbPohlVsechny")
                                             : FPohlPoSplat->isChecked() ? QStringLiteral("RbPohlPoSplat")
                                                                         : QStringLiteral("RbPohlNesledovat"));
    // The amount goes in as typed, without conversion to a number; the employee limits below are
    // handled the same way.
    nastav(QStringLiteral("POHLEDAVKA_FLOAT"), FPohledavka->text());
    // KlicNeboStart takes the parameter along with the combo, which nastav doesn't provide.
    if (TKFilterParam* p = params->DejParam(QStringLiteral("PRAVNI_FORMA")))
        p->SetValue(KlicNeboStart(*FPravForma, *p));
    if (TKFilterParam* p = params->DejParam(QStringLiteral("KLASIF_ZAKAZ")))
        p->SetValue(KlicNeboStart(*FKlasif, *p));
    nastav(QStringLiteral("VCETNE_RODINY"), FRodina->isChecked());
    for (size_t i = 0; i < FDruhy.size(); ++i)
        nastav(ParametryDruhuKontaktu()[int(i)], FDruhy[i]->isChecked());
    nastav(QStringLiteral("VATNO_ORGAN"), FDic->text());
    nastav(QStringLiteral("POC_ZAM_OD"), FPocZamOd->text());
    nastav(QStringLiteral("POC_ZAM_DO"), FPocZamDo->text());
    const QString obchodnik = FObchodnik->IdUzivatele();
    // No salesman is stored as "0", not as an empty string.
    nastav(QStringLiteral("ID_OBCHODNIK"), obchodnik.isEmpty() ? QStringLiteral("0") : obchodnik);
}
