/*
 * Builds the product filter panel, keeps dependent controls shown or hidden, and copies values
 * between the controls and the filter parameters. The constructor creates and connects everything;
 * SetKodTridy then adapts the panel and some parameters to the class of the list. ParamsToVisual
 * and VisualToParams walk the same tables of control and parameter name pairs, with special cases
 * written out beside them. User changes end in DoVisualToParams, some after a handler has checked
 * the input or changed visibility.
 */
#include "visual/filters/TFrameFiltPanelProdukty.h"

#include "nonvisual/filters/TDruhFiltruPredmety.h"
#include "nonvisual/filters/TDruhFiltruProdukty.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KTabulkoveCiselniky.h"
#include "nonvisual/model/TKFilterParams.h"
#include "platform/Exception.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarProdukty.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shares its order with FDruhy and with the captions in the constructor. Index 3 is UKAZ_PENIZE,
// the box that ChBoxPenize returns, so a new kind must not shift the positions.
const char* const UkazParametry[] = {"UKAZ_HMSKL", "UKAZ_NEHMSKL", "UKAZ_FINSKL", "UKAZ_PENIZE", "UKAZ_NESKL"};

QLineEdit* EditCeny(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

// The controls are created with the panel as parent, and the layouts below move them under their
// group boxes. Initialisation follows the order of declaration in the class, not the order written
// here.
TFrameFiltPanelProdukty::TFrameFiltPanelProdukty(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruProdukty::Druh(), parent), FCenaOd(EditCeny(this)), FCenaDo(EditCeny(this)),
      FCenSkup(new QLineEdit(this)), FGrTridy(new QGroupBox(QStringLiteral("Zobrazit produkt"), this)),
      FSpecProd(CiselnikFiltru(QStringLiteral("DPH_SPECPROD"), this)),
      FZpusZdan(CiselnikFiltru(QStringLiteral("DPH_ZPUSZDAN"), this)), FSklad(new TKComboObjekt(this)),
      FNaSkl(new QCheckBox(QStringLiteral("mn. > 0"), this)), FDostupny(TristavovyBox(QStringLiteral("Dostupný"), this)),
      FKodZac(new QLineEdit(this)), FExistZak(TristavovyBox(QStringLiteral("Exist. v zákaz. objedn."), this)),
      FExistDod(TristavovyBox(QStringLiteral("Exist. v dodav. objedn."), this)),
      FProdejnost(CiselnikFiltru(QStringLiteral("PRODEJNOST"), this)),
      FLbExclOdber(new QLabel(QStringLiteral("Exkl.odběr."), this)), FExclOdber(EditObjektu(QStringLiteral("OBSU"), this)),
      FTypZaruky(CiselnikFiltru(QStringLiteral("TYP_ZARUK"), this)), FKodCelSaz(new QLineEdit(this)),
      FDodavatel(EditObjektu(QStringLiteral("OBSU"), this)), FDodPrim(ZaskrtnutyBox(QStringLiteral("( primární"), this)),
      FVyrobce(EditObjektu(QStringLiteral("OBSU"), this)), FGrDoobjednavat(new QGroupBox(this)),
      FDoobjednavat(new QCheckBox(QStringLiteral("Doobjednávat"), this)), FProcento(new QSpinBox(this)),
      FLimit(new QComboBox(this)), FRozsahDodav(CiselnikFiltru(QStringLiteral("RSPOBJ_DOKOV"), this)),
      FRozsahZakaz(CiselnikFiltru(QStringLiteral("RSPOBJ_DOKOV"), this)), FDatumDo(new QDateEdit(this)),
      FGrMimoLimity(new QGroupBox(this)), FMimoLimity(new QCheckBox(QStringLiteral("Sklad.zásoba mimo limity"), this))
{
    // Price.
    auto* cena = new QGroupBox(QStringLiteral("Cena"), this);
    auto* ceny = new QGridLayout(cena);
    ceny->addWidget(new QLabel(QStringLiteral("Od"), cena), 0, 0);
    // The price fields span two columns, because the price group row below needs the third one for
    // its button.
    ceny->addWidget(FCenaOd, 0, 1, 1, 2);
    ceny->addWidget(new QLabel(QStringLiteral("do"), cena), 1, 0);
    ceny->addWidget(FCenaDo, 1, 1, 1, 2);
    for (QLineEdit* edit : {FCenaOd, FCenaDo})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    FCenSkup->setMaxLength(4);
    // Capitals are enforced while typing, "ab1" becoming "AB1". The setText call does not emit
    // textEdited, so there is no recursion.
    connect(FCenSkup, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            FCenSkup->setText(text.toUpper());
    });
    // The price group does not go straight to DoVisualToParams like the prices, since its code is
    // first looked up in the code list.
    connect(FCenSkup, &QLineEdit::editingFinished, this, &TFrameFiltPanelProdukty::KEditCenSkupExit);
    auto* tlacitko = new QToolButton(cena);
    tlacitko->setText(QStringLiteral("··"));
    connect(tlacitko, &QToolButton::clicked, this, &TFrameFiltPanelProdukty::KEditCenSkupClickButton);
    ceny->addWidget(new QLabel(QStringLiteral("Cen. skupina"), cena), 2, 0);
    ceny->addWidget(FCenSkup, 2, 1);
    ceny->addWidget(tlacitko, 2, 2);

    // Kinds of product.
    auto* tridy = new QVBoxLayout(FGrTridy);
    const char* const druhy[] = {"Hmotný skladovatelný", "Nehmotný skladovatelný", "Finanční skladovatelný",
                                 "Peníze - měna", "Neskladovatelný"};
    for (size_t i = 0; i < FDruhy.size(); ++i) {
        FDruhy[i] = ZaskrtnutyBox(QString::fromUtf8(druhy[i]), FGrTridy);
        tridy->addWidget(FDruhy[i]);
        connect(FDruhy[i], &QCheckBox::clicked, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    }

    // Basic data.
    FSklad->SetPovinny(false);
    // Limits the choice to objects of this class. The warehouse is optional; no choice is stored
    // as "0".
    FSklad->SetKodTridy(QStringLiteral("OBSLDKSK"));
    FSklad->OnClick = [this](QObject*) { DoVisualToParams(); };
    FNaSkl->setToolTip(QStringLiteral("Produkt je skladem (skladové množství je větší než 0)"));
    auto* zakl = new QFormLayout;
    zakl->addRow(QStringLiteral("Specifikace"), FSpecProd);
    zakl->addRow(QStringLiteral("Způsob zdanění"), FZpusZdan);
    auto* sklad = new QHBoxLayout;
    sklad->addWidget(FSklad, 1);
    sklad->addWidget(FNaSkl);
    zakl->addRow(QStringLiteral("Je na skladě"), sklad);
    zakl->addRow(FDostupny);
    zakl->addRow(QStringLiteral("Kód začíná na"), FKodZac);
    zakl->addRow(FExistZak);
    zakl->addRow(FExistDod);
    zakl->addRow(QStringLiteral("Prodejnost"), FProdejnost);
    zakl->addRow(FLbExclOdber, FExclOdber);
    zakl->addRow(QStringLiteral("Typ.záruky"), FTypZaruky);
    zakl->addRow(QStringLiteral("Kód cel.sazeb."), FKodCelSaz);
    // FProdejnost is left out on purpose: its own handler also has to show or hide the exclusive
    // customer before the parameters are written.
    for (TKComboCiselnik* combo : {FSpecProd, FZpusZdan, FTypZaruky})
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    connect(FProdejnost, &QComboBox::activated, this, &TFrameFiltPanelProdukty::CoCisProdejnostChange);
    for (QCheckBox* box : {FNaSkl, FDostupny, FExistZak, FExistDod, FDodPrim})
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    for (QLineEdit* edit : {FKodZac, FKodCelSaz})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelProdukty::DoVisualToParams);

    // Contacts.
    auto* kontakty = new QGroupBox(QStringLiteral("Kontakty"), this);
    auto* osoby = new QFormLayout(kontakty);
    auto* dodavatel = new QHBoxLayout;
    dodavatel->addWidget(FDodavatel, 1);
    dodavatel->addWidget(FDodPrim);
    dodavatel->addWidget(new QLabel(QStringLiteral(")"), kontakty));
    osoby->addRow(QStringLiteral("Dodavatel"), dodavatel);
    osoby->addRow(QStringLiteral("Výrobce"), FVyrobce);
    for (TKEditObjekt* edit : {FExclOdber, FDodavatel, FVyrobce})
        edit->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };

    // Reorder.
    FProcento->setRange(0, 1000);
    FProcento->setValue(100);
    FProcento->setToolTip(QStringLiteral("Určení množstevní hranice pro doobjednávání"));
    // The position of an item is the value of DOOBJ_LIMIT: 0 is "nulového" and 3 "maximálního".
    // Inserting or reordering items would change the meaning of values already stored.
    FLimit->addItems({QStringLiteral("nulového"), QStringLiteral("minimálního"), QStringLiteral("optimálního"),
                      QStringLiteral("maximálního")});
    FDatumDo->setCalendarPopup(true);
    // A date edit cannot be left blank, so the latest allowed date stands for no limit. The
    // tooltip shows the user which date that is.
    FDatumDo->setMaximumDate(TDruhFiltruProdukty::Neomezeno());
    FDatumDo->setToolTip(QStringLiteral("Neomezeno: %1").arg(TDruhFiltruProdukty::Neomezeno().toString(QStringLiteral("d.M.yyyy"))));
    // Laying the controls out here makes them children of the group, together with the labels that
    // addRow creates. ChBoxDoobjednavatClick depends on this, as it searches the group's children.
    auto* doobj = new QFormLayout(FGrDoobjednavat);
    doobj->addRow(FDoobjednavat);
    auto* hranice = new QHBoxLayout;
    hranice->addWidget(FProcento);
    hranice->addWidget(FLimit, 1);
    doobj->addRow(QStringLiteral("Do % množ."), hranice);
    doobj->addRow(QStringLiteral("Stav položek objed. u dodavatele"), FRozsahDodav);
    doobj->addRow(QStringLiteral("Stav položek objed. u zákazníka"), FRozsahZakaz);
    doobj->addRow(QStringLiteral("Započítat položky do"), FDatumDo);
    connect(FDoobjednavat, &QCheckBox::clicked, this, &TFrameFiltPanelProdukty::ChBoxDoobjednavatClick);
    connect(FProcento, &QSpinBox::editingFinished, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    connect(FLimit, &QComboBox::activated, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    for (TKComboCiselnik* combo : {FRozsahDodav, FRozsahZakaz})
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    connect(FDatumDo, &QDateEdit::editingFinished, this, &TFrameFiltPanelProdukty::DoVisualToParams);

    // Stock outside the limits.
    auto* mimo = new QVBoxLayout(FGrMimoLimity);
    mimo->addWidget(FMimoLimity);
    const char* const limity[] = {"Pod minimem", "Pod optimem", "Nad maximem"};
    // Radio buttons with the same parent exclude one another, so at most one of the three is
    // checked. Their order gives the values 1 to 3 of MIMO_LIMITY_IDX.
    for (size_t i = 0; i < FLimity.size(); ++i) {
        FLimity[i] = new QRadioButton(QString::fromUtf8(limity[i]), FGrMimoLimity);
        mimo->addWidget(FLimity[i]);
        connect(FLimity[i], &QRadioButton::clicked, this, &TFrameFiltPanelProdukty::DoVisualToParams);
    }
    // One button is preselected so that ticking the main box gives a valid index at once, here 2.
    // With none checked the index would be 0, which means the condition is off.
    FLimity[1]->setChecked(true);
    connect(FMimoLimity, &QCheckBox::clicked, this, &TFrameFiltPanelProdukty::KChBoxMimoLimityClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cena);
    layout->addWidget(FGrTridy);
    layout->addLayout(zakl);
    layout->addWidget(kontakty);
    layout->addWidget(FGrDoobjednavat);
    layout->addWidget(FGrMimoLimity);
    layout->addStretch();
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarProdukty(p); };
    // Sets the first visibility by hand, because activated comes only from a user's choice.
    NastavExclOdberVis();
    Dokonci();
}

// Read by both copying methods, so a code list combo added here is copied both ways; its signal
// still has to be connected in the constructor. The two reorder ranges are missing because they
// are written only while reordering is ticked.
std::vector<std::pair<TKComboCiselnik*, QString>> TFrameFiltPanelProdukty::Ciselniky() const
{
    return {{FSpecProd, QStringLiteral("SPEC_PROD")},
            {FZpusZdan, QStringLiteral("ZPUS_ZDAN")},
            {FProdejnost, QStringLiteral("PRODEJNOST")},
            {FTypZaruky, QStringLiteral("TYP_ZARUKY")}};
}

// Boxes with a third state. They need StavBoxu and StavParametru for the conversion, so they are
// kept apart from the boxes copied as plain true or false.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelProdukty::TristavoveBoxy() const
{
    return {{FDostupny, QStringLiteral("DOSTUPNY")},
            {FExistZak, QStringLiteral("EXIST_ZAKAZ_OBJ")},
            {FExistDod, QStringLiteral("EXIST_DODAV_OBJ")}};
}

// Texts copied without trimming or checking. The prices are not here because CenyDoParametru has
// to validate them first.
std::vector<std::pair<QLineEdit*, QString>> TFrameFiltPanelProdukty::Texty() const
{
    return {{FCenSkup, QStringLiteral("KOD_PROSK")},
            {FKodZac, QStringLiteral("KOD_ZACINA")},
            {FKodCelSaz, QStringLiteral("KOD_CEL_SAZ")}};
}

// Called with the class of the list. The base class goes first, then the parameters and the two
// groups that depend on the class are set.
void TFrameFiltPanelProdukty::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    // Only the exact code "OBPD" shows the kinds; a longer code that begins with it hides them.
    FGrTridy->setVisible(kodTridy == QLatin1String("OBPD"));
    TKFilterParams* params = GetParams();
    // All kinds are switched on for every class, also where the group is hidden and the user could
    // not tick them back.
    for (const char* jmeno : UkazParametry)
        params->DejParam(QLatin1String(jmeno))->SetValue(true);
    // The ranges start at the global defaults, so only another range counts.
    const QString dodav = TDruhFiltruProdukty::RozsahDodav(TKFilterParams(), DejKSQLConnection());
    // An empty parameter set is passed so that the result does not depend on the values now in
    // this filter.
    const QString zakaz = TDruhFiltruProdukty::RozsahZakaz(TKFilterParams(), DejKSQLConnection());
    for (const auto& [jmeno, rozsah] : {std::pair{"DOOBJ_ROZSAH_DODAV", dodav}, std::pair{"DOOBJ_ROZSAH_ZAKAZ", zakaz}}) {
        // With no default range the parameter keeps its value, start and backup.
        if (rozsah.isEmpty())
            continue;
        TKFilterParam* p = params->DejParam(QLatin1String(jmeno));
        // All three get the same range, so an untouched parameter does not differ from its start
        // value. Setting the value alone would make the default look like a choice of the user.
        p->SetValue(rozsah);
        p->SetValueStart(rozsah);
        p->SetValueBackup(rozsah);
    }
    // Compares the first six characters, so "OBPDSK" and any longer code starting with it show the
    // group. For "OBPD" left(6) returns just "OBPD", and the group is hidden.
    FGrMimoLimity->setVisible(kodTridy.left(6) == QLatin1String("OBPDSK"));
}

void TFrameFiltPanelProdukty::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    // Takes the parameter for granted, so the filter kind must define every name used in this
    // method.
    const auto hodnota = [params](const QString& jmeno) { return params->DejParam(jmeno)->Value(); };
    FCenaOd->setText(hodnota(QStringLiteral("CENA_OD")).toString());
    FCenaDo->setText(hodnota(QStringLiteral("CENA_DO")).toString());
    for (const auto& [edit, jmeno] : Texty())
        edit->setText(hodnota(jmeno).toString());
    for (size_t i = 0; i < FDruhy.size(); ++i)
        FDruhy[i]->setChecked(hodnota(QLatin1String(UkazParametry[i])).toBool());
    for (const auto& [combo, jmeno] : Ciselniky())
        combo->SetHodnota(hodnota(jmeno).toString());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(hodnota(jmeno)));
    const QString sklad = hodnota(QStringLiteral("JE_NA_SKLADE")).toString();
    // "0" stands for no warehouse and must not reach the combo as an id; VisualToParams makes the
    // opposite change.
    FSklad->SetIDObjektu(sklad == QLatin1String("0") ? QString() : sklad);
    FNaSkl->setChecked(hodnota(QStringLiteral("SKL_MNOZS")).toBool());
    FExclOdber->SetIdObjektu(hodnota(QStringLiteral("EXCL_ODBERATEL")).toString());
    FDodavatel->SetIdObjektu(hodnota(QStringLiteral("DODAVATEL")).toString());
    FDodPrim->setChecked(hodnota(QStringLiteral("PRIM_DOD")).toBool());
    FVyrobce->SetIdObjektu(hodnota(QStringLiteral("VYROBCE")).toString());
    FProcento->setValue(hodnota(QStringLiteral("DOOBJ_PROC")).toInt());
    FLimit->setCurrentIndex(hodnota(QStringLiteral("DOOBJ_LIMIT")).toInt());
    FRozsahDodav->SetHodnota(hodnota(QStringLiteral("DOOBJ_ROZSAH_DODAV")).toString());
    FRozsahZakaz->SetHodnota(hodnota(QStringLiteral("DOOBJ_ROZSAH_ZAKAZ")).toString());
    FDatumDo->setDate(ToQDate(DatumHodnoty(hodnota(QStringLiteral("DOOBJ_DATUM")))));
    FDoobjednavat->setChecked(hodnota(QStringLiteral("DOOBJEDNAVAT")).toBool());
    ChBoxDoobjednavatClick();
    NastavExclOdberVis();
    // 0 means the condition is off and 1 to 3 choose a button: 2 checks FLimity[1], "Pod optimem".
    // Any other value leaves the buttons as they were.
    const int index = hodnota(QStringLiteral("MIMO_LIMITY_IDX")).toInt();
    FMimoLimity->setChecked(index > 0);
    if (index >= 1 && index <= 3)
        FLimity[size_t(index - 1)]->setChecked(true);
    KChBoxMimoLimityClick();
}

// Both fields are checked before either is written, so the stored bounds remain a pair. With "100"
// and "abc" the message appears and not even the 100 is stored. An empty field passes and is
// stored as empty text.
void TFrameFiltPanelProdukty::CenyDoParametru()
{
    double castka = 0;
    for (QLineEdit* edit : {FCenaOd, FCenaDo})
        if (const QString text = edit->text().trimmed(); !text.isEmpty() && !CisloZTextu(text, castka)) {
            ZobrazZpravu(TDruhFiltruPredmety::ChybaCeny());
            return;
        }
    // The trimmed text is stored, not the number in castka, which serves only the check.
    GetParams()->DejParam(QStringLiteral("CENA_OD"))->SetValue(FCenaOd->text().trimmed());
    GetParams()->DejParam(QStringLiteral("CENA_DO"))->SetValue(FCenaDo->text().trimmed());
}

// Called only while reordering is ticked. Otherwise these parameters keep their last values
// instead of taking over those of the hidden controls.
void TFrameFiltPanelProdukty::DoobjednaniDoParametru()
{
    TKFilterParams* params = GetParams();
    params->DejParam(QStringLiteral("DOOBJ_LIMIT"))->SetValue(FLimit->currentIndex());
    params->DejParam(QStringLiteral("DOOBJ_PROC"))->SetValue(FProcento->value());
    for (const auto& [combo, jmeno] : {std::pair{FRozsahDodav, "DOOBJ_ROZSAH_DODAV"}, std::pair{FRozsahZakaz, "DOOBJ_ROZSAH_ZAKAZ"}}) {
        TKFilterParam* p = params->DejParam(QLatin1String(jmeno));
        // KlicNeboStart gets the parameter too, because its start value was set to the global
        // default in SetKodTridy.
        p->SetValue(KlicNeboStart(*combo, *p));
    }
    params->DejParam(QStringLiteral("DOOBJ_DATUM"))->SetValue(FDatumDo->date());
}

void TFrameFiltPanelProdukty::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // A wrong price ends only this helper, not the whole copy.
    CenyDoParametru();
    for (const auto& [edit, jmeno] : Texty())
        params->DejParam(jmeno)->SetValue(edit->text());
    for (size_t i = 0; i < FDruhy.size(); ++i)
        params->DejParam(QLatin1String(UkazParametry[i]))->SetValue(FDruhy[i]->isChecked());
    for (const auto& [combo, jmeno] : Ciselniky()) {
        TKFilterParam* p = params->DejParam(jmeno);
        p->SetValue(KlicNeboStart(*combo, *p));
    }
    for (const auto& [box, jmeno] : TristavoveBoxy())
        params->DejParam(jmeno)->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    // The combo gives an empty id when nothing is chosen, but the parameter uses "0" for that.
    const QString sklad = FSklad->IDObjektu();
    params->DejParam(QStringLiteral("JE_NA_SKLADE"))->SetValue(sklad.isEmpty() ? QStringLiteral("0") : sklad);
    params->DejParam(QStringLiteral("SKL_MNOZS"))->SetValue(FNaSkl->isChecked());
    params->DejParam(QStringLiteral("EXCL_ODBERATEL"))->SetValue(FExclOdber->IdObjektu());
    params->DejParam(QStringLiteral("DODAVATEL"))->SetValue(FDodavatel->IdObjektu());
    params->DejParam(QStringLiteral("PRIM_DOD"))->SetValue(FDodPrim->isChecked());
    params->DejParam(QStringLiteral("VYROBCE"))->SetValue(FVyrobce->IdObjektu());
    params->DejParam(QStringLiteral("DOOBJEDNAVAT"))->SetValue(FDoobjednavat->isChecked());
    if (FDoobjednavat->isChecked())
        DoobjednaniDoParametru();
    // The index stays 0 while the main box is unticked, even though a hidden button remains
    // checked. Otherwise it is the button's position plus one, so "Nad maximem" gives 3. The test
    // of !index ends the loop at the first match.
    int index = 0;
    for (size_t i = 0; FMimoLimity->isChecked() && i < FLimity.size() && !index; ++i)
        if (FLimity[i]->isChecked())
            index = int(i) + 1;
    params->DejParam(QStringLiteral("MIMO_LIMITY_IDX"))->SetValue(index);
}

// The current code goes in as the starting value and the chosen one comes back in the same
// variable. A false result leaves field and parameters alone.
void TFrameFiltPanelProdukty::KEditCenSkupClickButton()
{
    QString hodnota = FCenSkup->text();
    try {
        if (DejCiselnikProHodnotu(QStringLiteral("TPROSK"), hodnota, this)) {
            FCenSkup->setText(hodnota);
            // setText does not emit editingFinished, so the new code has to be passed on
            // explicitly.
            DoVisualToParams();
        }
    } catch (const EAbort&) {
        // The user cancelled the choice.
    }
}

// An empty code is accepted, and without a connection the code is taken unchecked. An unknown code
// brings the focus back and opens the list; the early return keeps that code from being written
// here.
void TFrameFiltPanelProdukty::KEditCenSkupExit()
{
    const QString kod = FCenSkup->text();
    TKSQLConnection* session = DejKSQLConnection();
    if (!kod.isEmpty() && session
        && !JeKodCiselniku(*session, *DejTabulkovyCiselnik(QStringLiteral("TPROSK")), kod)) {
        FCenSkup->setFocus();
        KEditCenSkupClickButton();
        return;
    }
    DoVisualToParams();
}

// Hides or shows everything in the group except the box itself, since a hidden box could not be
// ticked again. The search also finds the row labels, which have no member of their own.
// ParamsToVisual calls this too, because setChecked does not emit clicked.
void TFrameFiltPanelProdukty::ChBoxDoobjednavatClick()
{
    const bool zaskrtnuto = FDoobjednavat->isChecked();
    for (QWidget* prvek : FGrDoobjednavat->findChildren<QWidget*>())
        if (prvek != FDoobjednavat)
            prvek->setVisible(zaskrtnuto);
    DoVisualToParams();
}

// The customer field is shown or hidden first, then the parameters are written.
void TFrameFiltPanelProdukty::CoCisProdejnostChange()
{
    NastavExclOdberVis();
    DoVisualToParams();
}

// Only the value "E" shows the exclusive customer with its label. Nothing but visibility changes,
// so the field keeps its customer while hidden.
void TFrameFiltPanelProdukty::NastavExclOdberVis()
{
    const bool exkluzivni = FProdejnost->Hodnota() == QLatin1String("E");
    FLbExclOdber->setVisible(exkluzivni);
    FExclOdber->setVisible(exkluzivni);
}

// Hidden buttons keep their selection, so ticking the box again returns to the last limit chosen.
void TFrameFiltPanelProdukty::KChBoxMimoLimityClick()
{
    for (QRadioButton* rb : FLimity)
        rb->setVisible(FMimoLimity->isChecked());
    DoVisualToParams();
}
