/*
 * Drives the general filter panel: parameters are loaded into the controls, the controls are
 * written back, and the resulting full-text filter is handed to a data set. User actions end in
 * DoVisualToParams, some after a handler has brought dependent controls in line.
 * NastavTriduADataset switches the class; there the class code has to be set before templates,
 * date kinds, folders and actor are refreshed, since these read it or the data class found from
 * it. FKdeStav holds the last accepted search place and is shared by loading, saving and the click
 * handler.
 */
#include "visual/filters/TFrameFiltryObec.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TDruhFiltruObecny.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarObecny.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The exclamation among the system's event sounds.
constexpr int zvukVykricnik = 8;

const QString FulltextVypnut = QStringLiteral("Fulltextový systém je vypnut - požadovanou činnost nelze provést");

// Makes an edit for a short code that turns typed letters into capitals. setText does not emit
// textEdited, so the correction inside the handler does not call it again.
QLineEdit* KodovyEdit(int delka, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(delka);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text != text.toUpper())
            edit->setText(text.toUpper());
    });
    return edit;
}

// An unset id is stored as "0", the same value as the unset row in the template list, so both an
// empty combo and that row mean no restriction.
QString IdNeboNula(const QString& id)
{
    return id.isEmpty() ? QStringLiteral("0") : id;
}

} // namespace

TFrameFiltryObec::TFrameFiltryObec(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruObecny::Druh(), parent), FGrDatumy(new QGroupBox(QStringLiteral("Datum"), this)),
      FComboDatum(new QComboBox(FGrDatumy)), FDatumOd(DatumovyPicker(FGrDatumy)), FDatumDo(DatumovyPicker(FGrDatumy)),
      FLbOd(new QLabel(QStringLiteral("od"), FGrDatumy)), FLbDo(new QLabel(QStringLiteral("do"), FGrDatumy)),
      FDucobOd(new TKLookupCombo(FGrDatumy)), FDucobDo(new TKLookupCombo(FGrDatumy)), FUcObd(new TKLookupCombo(FGrDatumy)),
      FKde(new QButtonGroup(this)), FSlovo(new QComboBox(this)), FGrOsoby(new QGroupBox(this)),
      FAutOsoby(new QCheckBox(QStringLiteral("Autorizované osoby"), FGrOsoby)), FAutor(ComboUzivatelu(FGrOsoby)),
      FReferent(ComboUzivatelu(FGrOsoby)), FRefEtapy(ComboUzivatelu(FGrOsoby)), FOwnUser(ComboUzivatelu(FGrOsoby)),
      FOwnGroup(new TKLookupCombo(FGrOsoby)), FCisRada(KodovyEdit(4, this)), FBtnCisRada(new QToolButton(this)),
      FJazyk(KodovyEdit(3, this)), FBtnJazyk(new QToolButton(this)),
      FOdezva(new QCheckBox(QStringLiteral("Čekám odezvu"), this)), FSablony(new TKLookupCombo(this)),
      FLbAkter(new QLabel(QStringLiteral("Aktér"), this)), FAkter(new TKEditObjekt(this)),
      FVlastni(new QCheckBox(QStringLiteral("Pouze vlastní objekty"), this)),
      FJeVeSlozce(new QCheckBox(QStringLiteral("Je ve složce"), this)), FSlozka(new TKEditObjekt(this)),
      FBtnStrom(new QToolButton(this)),
      FPlanKonec(new QLineEdit(this)), FGrPriorita(new QGroupBox(this)),
      FPriorita(new QCheckBox(QStringLiteral("Priorita"), FGrPriorita)), FPriorOd(new TKComboCiselnik(FGrPriorita)),
      FPriorDo(new TKComboCiselnik(FGrPriorita))
{
    // DejFiltr casts the panel's filter to TKFilterFullText, so the filter installed here has to
    // be of that type.
    SetFiltr(std::make_unique<TKFilterFullText>());
    // The handler asks for KodTridy() when it is called, so it judges emptiness for the class set
    // at that moment and needs no renewal after a class change.
    KFilterAL().OnGetIsFilterEmpty = [this](TKFilterParams* params) {
        return TDruhFiltruObecny::GetIsFilterEmpty(*params, KodTridy(), DejKSQLConnection());
    };

    auto* layout = new QVBoxLayout(this);
    auto* datumy = new QGridLayout(FGrDatumy);
    datumy->addWidget(FComboDatum, 0, 0, 1, 2);
    datumy->addWidget(FLbOd, 1, 0);
    // The date picker and the period combos share grid cells on purpose: ZobrazDatumy makes at
    // most one widget of a cell visible, according to the date kind.
    datumy->addWidget(FDatumOd, 1, 1);
    datumy->addWidget(FDucobOd, 1, 1);
    datumy->addWidget(FUcObd, 1, 1);
    datumy->addWidget(FLbDo, 2, 0);
    datumy->addWidget(FDatumDo, 2, 1);
    datumy->addWidget(FDucobDo, 2, 1);
    layout->addWidget(FGrDatumy);

    auto* kde = new QGroupBox(QStringLiteral("Kde obsahuje vzorek "), this);
    auto* kdeLayout = new QVBoxLayout(kde);
    const QStringList mista = {QStringLiteral("V textu (obsahu) nebo v názvu"), QStringLiteral("Pouze v textu (obsahu)"),
                               QStringLiteral("Pouze v názvu - celé slovo"), QStringLiteral("Pouze v názvu - začátek slova")};
    // The button's id is its position in the list and also the value stored in WORDS_KDE. Ids 0
    // and 1 search the text and need the full-text system, 2 and 3 search the name; the tests for
    // kde <= 1 rely on this order.
    for (int i = 0; i < mista.size(); ++i) {
        auto* radio = new QRadioButton(mista[i], kde);
        FKde->addButton(radio, i);
        kdeLayout->addWidget(radio);
    }
    layout->addWidget(kde);
    auto* vzorek = new QGroupBox(QStringLiteral("Vzorek"), this);
    FSlovo->setEditable(true);
    (new QVBoxLayout(vzorek))->addWidget(FSlovo);
    layout->addWidget(vzorek);

    auto* osoby = new QFormLayout(FGrOsoby);
    osoby->addRow(FAutOsoby);
    osoby->addRow(QStringLiteral("Autor"), FAutor);
    osoby->addRow(QStringLiteral("R.násl.et."), FReferent);
    osoby->addRow(QStringLiteral("R.akt.et."), FRefEtapy);
    osoby->addRow(QStringLiteral("Vlast.už."), FOwnUser);
    osoby->addRow(QStringLiteral("Vlast.sk."), FOwnGroup);
    layout->addWidget(FGrOsoby);

    auto* ostatni = new QGroupBox(QStringLiteral("Ostatní"), this);
    auto* ost = new QFormLayout(ostatni);
    const auto sTlacitkem = [ostatni](QLineEdit* edit, QToolButton* tlacitko) {
        auto* radek = new QHBoxLayout;
        tlacitko->setText(QStringLiteral("..."));
        radek->addWidget(edit);
        radek->addWidget(tlacitko);
        return radek;
    };
    ost->addRow(QStringLiteral("Čís. řada"), sTlacitkem(FCisRada, FBtnCisRada));
    ost->addRow(QStringLiteral("Jazyk objektu"), sTlacitkem(FJazyk, FBtnJazyk));
    ost->addRow(FOdezva);
    ost->addRow(QStringLiteral("Vytvořeno podle šablony"), FSablony);
    FAkter->SetKodTridy(QStringLiteral("OBSU"));
    ost->addRow(FLbAkter, FAkter);
    ost->addRow(FVlastni);
    FJeVeSlozce->setTristate(true);
    // The middle state means that the folder plays no part in the filter, and it matches the
    // read-only edit and disabled button set up below.
    FJeVeSlozce->setCheckState(Qt::PartiallyChecked);
    FSlozka->SetKodTridy(QStringLiteral("OBSL"));
    FSlozka->setReadOnly(true);
    FBtnStrom->setObjectName(QStringLiteral("BtnStrom"));
    FBtnStrom->setEnabled(false);
    ost->addRow(FJeVeSlozce, sTlacitkem(FSlozka, FBtnStrom));
    layout->addWidget(ostatni);

    auto* planKonec = new QGroupBox(QStringLiteral("Plánovaný konec aktuální etapy"), this);
    auto* plan = new QHBoxLayout(planKonec);
    plan->addWidget(FPlanKonec);
    plan->addWidget(new QLabel(QStringLiteral("a méně dní do konce"), planKonec));
    layout->addWidget(planKonec);

    auto* priorita = new QFormLayout(FGrPriorita);
    FPriorOd->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    FPriorDo->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    priorita->addRow(FPriorita);
    priorita->addRow(QStringLiteral("Od"), FPriorOd);
    priorita->addRow(QStringLiteral("Do"), FPriorDo);
    layout->addWidget(FGrPriorita);
    layout->addStretch();

    connect(FComboDatum, &QComboBox::activated, this, &TFrameFiltryObec::KComboBoxDatumChange);
    // The date handlers hang on editingFinished, so the range is corrected when the user leaves
    // the field and not while a date is still being typed.
    connect(FDatumOd, &QDateEdit::editingFinished, this, &TFrameFiltryObec::DatumOdChangeOnExit);
    connect(FDatumDo, &QDateEdit::editingFinished, this, &TFrameFiltryObec::DatumDoChangeOnExit);
    for (TKLookupCombo* combo : {FDucobOd, FDucobDo, FUcObd, FOwnGroup, FSablony})
        connect(combo, &QComboBox::activated, this, &TFrameFiltryObec::DoVisualToParams);
    for (TKComboUzivatel* combo : {FAutor, FReferent, FRefEtapy, FOwnUser})
        connect(combo, &QComboBox::activated, this, &TFrameFiltryObec::DoVisualToParams);
    connect(FKde, &QButtonGroup::idClicked, this, &TFrameFiltryObec::RGrpKdeObsahujeClick);
    connect(FSlovo->lineEdit(), &QLineEdit::editingFinished, this, &TFrameFiltryObec::DoVisualToParams);
    connect(FAutOsoby, &QCheckBox::clicked, this, &TFrameFiltryObec::ChBoxAutOsobyClick);
    connect(FPriorita, &QCheckBox::clicked, this, &TFrameFiltryObec::ChBoxPrioritaClick);
    connect(FPriorOd, &QComboBox::activated, this, &TFrameFiltryObec::DoVisualToParams);
    connect(FPriorDo, &QComboBox::activated, this, &TFrameFiltryObec::DoVisualToParams);
    for (QLineEdit* edit : {FCisRada, FJazyk, FPlanKonec})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltryObec::DoVisualToParams);
    // Both buttons share VyberCiselnik and differ in the edit they fill and the table they offer.
    connect(FBtnCisRada, &QToolButton::clicked, this, [this] { VyberCiselnik(FCisRada, QStringLiteral("TCRADY")); });
    connect(FBtnJazyk, &QToolButton::clicked, this, [this] { VyberCiselnik(FJazyk, QStringLiteral("TLANGS")); });
    connect(FOdezva, &QCheckBox::clicked, this, &TFrameFiltryObec::DoVisualToParams);
    connect(FVlastni, &QCheckBox::clicked, this, &TFrameFiltryObec::DoVisualToParams);
    connect(FJeVeSlozce, &QCheckBox::clicked, this, &TFrameFiltryObec::KChBoxJeVeSlozceClick);
    connect(FBtnStrom, &QToolButton::clicked, this, &TFrameFiltryObec::BtnStromClick);
    FAkter->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    FSlozka->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };

    FOwnGroup->NaplnObjektyTridy(QStringLiteral("OBSUGR"), QString(), true, QStringLiteral("neurčeno"));
    // The periods do not depend on the class, so they are read once here. The date kinds and
    // folders do, and NastavTriduADataset fills them again on each class change.
    NaplnObdobi();
    NaplnDruhyDatumu();
    NastavSlozky();
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarObecny(p); };
    Dokonci();
}

void TFrameFiltryObec::NastavSekci(TKFiltrSection* sekce)
{
    sekce->SetCaption(QStringLiteral("Obecný filtr (všechny druhy)"));
}

// The errors met while building the expression are shown to the user one at a time, and whatever
// expression was built is still returned.
QString TFrameFiltryObec::GetFilterExpr(TKFilterParams* params) const
{
    QStringList chyby;
    const QString vyraz = TDruhFiltruObecny::Druh().GetFiltVyraz(*params, KodTridy(), &chyby, DejKSQLConnection());
    for (const QString& chyba : chyby)
        ZobrazZpravu(chyba);
    return vyraz;
}

QString TFrameFiltryObec::GetFilterPopis(TKFilterParams* params) const
{
    return TDruhFiltruObecny::Druh().GetFiltPopis(*params, KodTridy(), DejKSQLConnection());
}

QString TFrameFiltryObec::GetFiltPole(const QString& pole) const
{
    return TDruhFiltruObecny::Druh().GetFiltPole(*GetParams(), pole, KodTridy(), DejKSQLConnection());
}

// Goes through the handler installed in the constructor, so the panel and the filter component
// share one definition of an empty filter.
bool TFrameFiltryObec::JeFiltrPrazdny()
{
    return KFilterAL().OnGetIsFilterEmpty(GetParams());
}

// Copies the searched words and their place from the parameters into the filter on each call,
// because they travel beside the filter expression. Code that needs the full-text part has to get
// the filter here and not through the base method.
TKFilter* TFrameFiltryObec::DejFiltr()
{
    auto& filtr = static_cast<TKFilterFullText&>(*TFrameFiltPanel::DejFiltr());
    filtr.SetSlova(GetParams()->DejParam(QStringLiteral("WORDS_TEXT"))->Value().toString());
    filtr.SetKde(quint8(GetParams()->DejParam(QStringLiteral("WORDS_KDE"))->Value().toInt()));
    return &filtr;
}

void TFrameFiltryObec::PredejFiltr(TKWQuerySezDO* dataSet)
{
    dataSet->SetFilterFullText(static_cast<TKFilterFullText*>(DejFiltr()));
}

// The letter X switches full text off; without global information it counts as switched on.
bool TFrameFiltryObec::JeFulltextVypnut() const
{
    TKBaseGlobInfo* info = DejGlobInfo();
    return info && info->FulltxtRefrOnline() == QLatin1Char('X');
}

// Handles the class and the data set separately: the lists are reloaded when the class differs,
// and the data set is replaced when its pointer differs. Calling it again with the same pair
// changes nothing and runs no query.
void TFrameFiltryObec::NastavTriduADataset(const QString& kodTridy, TKWQuerySezDO* dataSet)
{
    if (kodTridy != KodTridy()) {
        SetKodTridy(kodTridy);
        NaplnSablony();
        auto* uzivatel = qobject_cast<TKUserLumra*>(DejKSQLConnection() ? DejKSQLConnection()->UserLumra() : nullptr);
        // Without a connection, a user of the expected type, his data classes or a class code the
        // pointer becomes null, and NastavSlozky and NastavAktera then use their defaults.
        FDatovaTrida = uzivatel && uzivatel->DatoveTridy() && !kodTridy.isEmpty()
                           ? uzivatel->DatoveTridy()->DejTriduPodleKodu(kodTridy, false)
                           : nullptr;
        // FDatovaTrida has to be assigned before these calls, since the folder class and the actor
        // field are read from it.
        NaplnDruhyDatumu();
        NastavSlozky();
        NastavAktera();
    }
    if (dataSet != GetDataSet()) {
        SetDataSet(dataSet);
        // Parameters are announced as changed to a newly attached data set; detaching with null
        // announces nothing.
        if (dataSet)
            KFilterAL().ZmenaParametru();
    }
}

// Reloads the templates for the current class and drops the chosen one, since a template of the
// previous class need not be in the new list. The reset stands after the try block, so it happens
// even when the read fails.
void TFrameFiltryObec::NaplnSablony()
{
    FSablony->clear();
    FSablony->PridejPolozku(QStringLiteral("0"), QStringLiteral("<neurčeno>"));
    try {
        if (TKSQLConnection* session = DejKSQLConnection())
            for (const auto& [id, nazev] : NactiKodyANazvy(*session, TDruhFiltruObecny::DotazSablon(KodTridy())))
                FSablony->PridejPolozku(id, nazev);
    } catch (Exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnSablony"));
    }
    GetParams()->DejParam(QStringLiteral("ID_SABLO"))->SetValue(QStringLiteral("0"));
    FSablony->SetHodnota(QStringLiteral("0"));
}

void TFrameFiltryObec::NaplnObdobi()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    try {
        const auto napln = [](TKLookupCombo* combo, const std::vector<TKKodNazev>& polozky) {
            for (const auto& [id, nazev] : polozky)
                combo->PridejPolozku(id, nazev);
        };
        // The partial periods are read once and put into both combos, so the start and the end
        // offer the same rows.
        const std::vector<TKKodNazev> castecna = NactiKodyANazvy(*session, TDruhFiltruObecny::DotazCastecnychObdobi());
        napln(FDucobOd, castecna);
        napln(FDucobDo, castecna);
        napln(FUcObd, NactiKodyANazvy(*session, TDruhFiltruObecny::DotazUcetnichObdobi()));
    } catch (Exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnObdobi"));
    }
    // The partial periods span the whole year until the user narrows them.
    if (FDucobDo->count() > 0)
        FDucobDo->setCurrentIndex(FDucobDo->count() - 1);
}

// Keeps the selected position, not the selected kind, when the list changes. With position 5
// chosen and a new list of four items the first item is selected instead. On the first fill the
// position is -1, which passes the test, so nothing is selected until ParamsToVisual picks a kind
// by its value.
void TFrameFiltryObec::NaplnDruhyDatumu()
{
    const int vybrany = FComboDatum->currentIndex();
    FComboDatum->clear();
    for (const TDruhDatumu& d : TDruhFiltruObecny::DruhyDatumu(KodTridy()))
        FComboDatum->addItem(d.Text, d.Hodnota);
    FComboDatum->setCurrentIndex(vybrany < FComboDatum->count() ? vybrany : 0);
    ZobrazDatumy();
}

// Limits the folder edit to the folders that suit the current class, using OBSLPS when no data
// class is known.
void TFrameFiltryObec::NastavSlozky()
{
    const QString slozky = FDatovaTrida ? FDatovaTrida->DejKodTridySlozky() : QStringLiteral("OBSLPS");
    TKFilter kontext;
    kontext.SetVyraz(TDruhFiltruObecny::VyrazVolbySlozky(slozky));
    kontext.SetPopis(TDruhFiltruObecny::PopisVolbySlozky(slozky, DejKSQLConnection()));
    FSlozka->SetFilterKontext(&kontext);
    ZobrazSlozku();
}

// Labels the actor edit after the class's actor field and enables it, or clears and disables it
// when the class has no such field. Without a data dictionary the field's own name serves as the
// label.
void TFrameFiltryObec::NastavAktera()
{
    const QString pole = FDatovaTrida ? FDatovaTrida->PoleActor() : QString();
    auto* info = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    TKDatovySlovnik* slovnik = info ? info->DatovySlovnik() : nullptr;
    if (!pole.isEmpty()) {
        FLbAkter->setText(slovnik ? slovnik->DejLabel(pole) : pole);
        FAkter->setEnabled(true);
        return;
    }
    FLbAkter->setText(QStringLiteral("Aktér"));
    FAkter->setEnabled(false);
    // The value and its backup are both emptied, so neither keeps an actor chosen for the previous
    // class.
    TKFilterParam* akter = GetParams()->DejParam(QStringLiteral("ID_AKTER"));
    akter->SetValue(QString());
    akter->SetValueBackup(QString());
    // The cleared parameter goes to the edit first. In the opposite order VisualToParams would
    // take the old id from the edit and store it again.
    DoParamsToVisual();
    DoVisualToParams();
}

// The test tells no selection, -1, from a kind with the value 0; without it the missing data would
// also read as 0.
int TFrameFiltryObec::DruhDatumu() const
{
    return FComboDatum->currentIndex() < 0 ? -1 : FComboDatum->currentData().toInt();
}

void TFrameFiltryObec::ZobrazDatumy()
{
    const int druh = DruhDatumu();
    // Kinds 1, 2, 3 and 6 use the two date pickers, 4 the pair of partial periods and 5 a single
    // period; any other value, -1 included, hides them all. A new kind has to be added here and,
    // unless it works with the pickers, also in ParamsToVisual and VisualToParams, which treat the
    // remaining kinds as dates.
    const bool pickery = druh == 1 || druh == 2 || druh == 3 || druh == 6;
    FLbOd->setVisible(pickery || druh == 4);
    FLbDo->setVisible(pickery || druh == 4);
    FDatumOd->setVisible(pickery);
    FDatumDo->setVisible(pickery);
    FDucobOd->setVisible(druh == 4);
    FDucobDo->setVisible(druh == 4);
    FUcObd->setVisible(druh == 5);
}

void TFrameFiltryObec::KComboBoxDatumChange()
{
    ZobrazDatumy();
    DoVisualToParams();
}

void TFrameFiltryObec::DatumOdChangeOnExit()
{
    // The date just edited wins and the other one follows. With an end of 5 March, a start changed
    // to 10 March moves the end to 10 March too. A range with one side unset is left alone.
    if (DatumPickeru(FDatumOd) > 0 && DatumPickeru(FDatumDo) > 0 && FDatumDo->date() < FDatumOd->date())
        FDatumDo->setDate(FDatumOd->date());
    DoVisualToParams();
}

void TFrameFiltryObec::DatumDoChangeOnExit()
{
    // The mirror of DatumOdChangeOnExit: an end moved before the start pulls the start back to the
    // same day.
    if (DatumPickeru(FDatumOd) > 0 && DatumPickeru(FDatumDo) > 0 && FDatumDo->date() < FDatumOd->date())
        FDatumOd->setDate(FDatumDo->date());
    DoVisualToParams();
}

void TFrameFiltryObec::ChBoxAutOsobyClick()
{
    // Walks the direct children alone, so the labels and combos of the group are switched while
    // the inner parts of the combos keep their own visibility. A control added to the group is
    // covered without further code.
    for (QWidget* w : FGrOsoby->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != FAutOsoby)
            w->setVisible(FAutOsoby->isChecked());
    DoVisualToParams();
}

void TFrameFiltryObec::ChBoxPrioritaClick()
{
    // The same folding as for the persons: the tick box itself stays visible so that the group can
    // be opened again.
    for (QWidget* w : FGrPriorita->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != FPriorita)
            w->setVisible(FPriorita->isChecked());
    DoVisualToParams();
}

void TFrameFiltryObec::RGrpKdeObsahujeClick()
{
    // With full text off, a click on one of the two text searches is answered by a sound and the
    // last accepted button is checked again. setChecked does not emit idClicked, so the handler is
    // not entered a second time.
    if (JeFulltextVypnut() && FKde->checkedId() <= 1) {
        PrehrajZvukUdalosti(zvukVykricnik);
        if (QAbstractButton* puvodni = FKde->button(FKdeStav))
            puvodni->setChecked(true);
    }
    DoVisualToParams();
}

// Keeps the folder edit and the tree button usable in both decided states, because "is in the
// folder" and "is not in the folder" both need to name one.
void TFrameFiltryObec::ZobrazSlozku()
{
    const bool nerozhodnuto = FJeVeSlozce->checkState() == Qt::PartiallyChecked;
    FSlozka->setReadOnly(nerozhodnuto);
    FSlozka->setEnabled(!nerozhodnuto);
    FBtnStrom->setEnabled(!nerozhodnuto);
}

void TFrameFiltryObec::KChBoxJeVeSlozceClick()
{
    ZobrazSlozku();
    DoVisualToParams();
}

// The folder from the tree: the Databox and the class's own folder class.
void TFrameFiltryObec::BtnStromClick()
{
    TFolderChoiceDialog volba;
    TKFolderTypes druhy;
    druhy.set(20);
    volba.SetDruhySlozek(druhy);
    // An unknown class or the general OBSLPS leaves the dialog's class unset; a more specific
    // folder class is passed on.
    const QString slozky = FDatovaTrida ? FDatovaTrida->DejKodTridySlozky() : QString();
    if (!slozky.isEmpty() && slozky != QLatin1String("OBSLPS"))
        volba.SetKodTridy(slozky);
    if (!volba.Execute())
        return;
    FSlozka->SetIdObjektu(volba.IdSlozky());
    DoVisualToParams();
}

// The edit's current text goes in as the starting value and is replaced when the dialog reports a
// choice. A cancel arrives either as false or as EAbort, and both leave the edit and the
// parameters as they were.
void TFrameFiltryObec::VyberCiselnik(QLineEdit* edit, const QString& tabulka)
{
    QString hodnota = edit->text();
    try {
        if (DejCiselnikProHodnotu(tabulka, hodnota, this)) {
            edit->setText(hodnota);
            DoVisualToParams();
        }
    } catch (const EAbort&) {
        // The user cancelled the choice.
    }
}

void TFrameFiltryObec::ParamsToVisual()
{
    TKFilterParams* p = GetParams();
    const auto hodnota = [p](const char* jmeno) { return p->DejParam(QString::fromLatin1(jmeno))->Value(); };
    FSlovo->setEditText(hodnota("WORDS_TEXT").toString());
    int kde = hodnota("WORDS_KDE").toInt();
    // A stored text search cannot be offered while full text is off, so the user is told and the
    // search falls back to the start of a word in the name, id 3.
    if (JeFulltextVypnut() && kde <= 1) {
        ZobrazZpravu(FulltextVypnut);
        kde = 3;
    }
    FKdeStav = kde;
    if (QAbstractButton* radio = FKde->button(kde))
        radio->setChecked(true);
    FAutOsoby->setChecked(hodnota("AUTORIZOVANE_OSOBY").toBool());
    // setChecked does not emit clicked, so the handler is called directly to fold or unfold the
    // group; the priority group below needs the same.
    ChBoxAutOsobyClick();
    FAutor->SetIdUzivatele(hodnota("ID_AUTOR").toString());
    FReferent->SetIdUzivatele(hodnota("ID_REFET_NEXT").toString());
    FRefEtapy->SetIdUzivatele(hodnota("ID_REFET_AKT").toString());
    FOwnUser->SetIdUzivatele(hodnota("ID_OWNUSR_OBJCT").toString());
    FOwnGroup->SetHodnota(hodnota("ID_OWNGRP_OBJCT").toString());
    const int druh = hodnota("DATUM_VOLBA").toInt();
    // The kind is looked up by its value, because its position depends on the class. A kind the
    // class does not offer gives -1, which leaves the combo without a selection and hides the date
    // controls.
    FComboDatum->setCurrentIndex(FComboDatum->findData(druh));
    ZobrazDatumy();
    // DATUM_OD and DATUM_DO hold period ids for kinds 4 and 5 and dates otherwise, so the kind has
    // to be known before they are read.
    if (druh == 4) {
        FDucobOd->SetHodnota(hodnota("DATUM_OD").toString());
        FDucobDo->SetHodnota(hodnota("DATUM_DO").toString());
    } else if (druh == 5) {
        FUcObd->SetHodnota(hodnota("DATUM_OD").toString());
    } else {
        NastavPicker(FDatumOd, hodnota("DATUM_OD"));
        NastavPicker(FDatumDo, hodnota("DATUM_DO"));
    }
    FPlanKonec->setText(hodnota("POCET_DNI_ETAPY").toString());
    FCisRada->setText(hodnota("CIS_RADA").toString());
    FJazyk->setText(hodnota("LANG_LANGS").toString());
    FOdezva->setChecked(hodnota("ID_VAAVI_CHECKED").toBool());
    FVlastni->setChecked(hodnota("ID_VLASTNIK_CHECKED").toBool());
    FSablony->SetHodnota(hodnota("ID_SABLO").toString());
    FAkter->SetIdObjektu(hodnota("ID_AKTER").toString());
    // The parameter holds the number of Qt's check state: 0 unchecked, 1 undecided, 2 checked.
    // VisualToParams stores it the same way.
    FJeVeSlozce->setCheckState(Qt::CheckState(hodnota("JE_VE_SLOZCE").toInt()));
    FSlozka->SetIdObjektu(hodnota("ID_SLOZKY").toString());
    // The edit and the button follow the state just loaded, since setting it from code does not
    // run the click handler.
    ZobrazSlozku();
    FPriorita->setChecked(hodnota("CHECK_PRIORITA").toBool());
    ChBoxPrioritaClick();
    FPriorOd->SetHodnota(hodnota("PRIORITA_OD").toString());
    FPriorDo->SetHodnota(hodnota("PRIORITA_DO").toString());
}

void TFrameFiltryObec::VisualToParams()
{
    TKFilterParams* p = GetParams();
    const auto nastav = [p](const char* jmeno, const QVariant& hodnota) {
        p->DejParam(QString::fromLatin1(jmeno))->SetValue(hodnota);
    };
    nastav("WORDS_TEXT", FSlovo->currentText());
    int kde = FKde->checkedId();
    // checkedId gives -1 when no button is checked, which also falls under this test. The radio
    // button is corrected along with the stored value so that the panel shows the search that will
    // run.
    if (JeFulltextVypnut() && kde <= 1) {
        ZobrazZpravu(FulltextVypnut);
        kde = 3;
        FKde->button(kde)->setChecked(true);
    }
    FKdeStav = kde;
    nastav("WORDS_KDE", kde);
    // The persons below are saved whether or not the box is ticked, so a selection survives
    // folding the group; the priority range is treated alike.
    nastav("AUTORIZOVANE_OSOBY", FAutOsoby->isChecked());
    nastav("ID_AUTOR", IdNeboNula(FAutor->IdUzivatele()));
    nastav("ID_REFET_NEXT", IdNeboNula(FReferent->IdUzivatele()));
    nastav("ID_REFET_AKT", IdNeboNula(FRefEtapy->IdUzivatele()));
    nastav("ID_OWNUSR_OBJCT", IdNeboNula(FOwnUser->IdUzivatele()));
    nastav("ID_OWNGRP_OBJCT", IdNeboNula(FOwnGroup->Hodnota()));
    const int druh = DruhDatumu();
    nastav("DATUM_VOLBA", druh);
    if (druh == 4) {
        nastav("DATUM_OD", FDucobOd->Hodnota().toInt());
        nastav("DATUM_DO", FDucobDo->Hodnota().toInt());
    } else if (druh == 5) {
        nastav("DATUM_OD", FUcObd->Hodnota().toInt());
        // A single period has no end, so DATUM_DO is zeroed and does not keep a value left by
        // another kind.
        nastav("DATUM_DO", 0);
    } else {
        nastav("DATUM_OD", DatumPickeru(FDatumOd));
        nastav("DATUM_DO", DatumPickeru(FDatumDo));
    }
    const QString dni = FPlanKonec->text().trimmed();
    // Starts as true so that an empty field passes and clears the restriction. "14" is stored as
    // text, whereas "14a" brings up the message and leaves the previous parameter value in place.
    bool cele = true;
    if (!dni.isEmpty())
        dni.toLongLong(&cele);
    if (cele)
        nastav("POCET_DNI_ETAPY", dni);
    else
        ZobrazZpravu(TDruhFiltruObecny::ChybaPoctuDni());
    nastav("CIS_RADA", FCisRada->text());
    nastav("LANG_LANGS", FJazyk->text());
    nastav("ID_VAAVI_CHECKED", FOdezva->isChecked());
    nastav("ID_VLASTNIK_CHECKED", FVlastni->isChecked());
    nastav("ID_SABLO", IdNeboNula(FSablony->Hodnota()));
    // The actor and the folder are stored as the edits give them, so an unset one is not turned
    // into "0" here as the persons and the template are.
    nastav("ID_AKTER", FAkter->IdObjektu());
    nastav("JE_VE_SLOZCE", QVariant::fromValue<quint8>(quint8(FJeVeSlozce->checkState())));
    nastav("ID_SLOZKY", FSlozka->IdObjektu());
    nastav("CHECK_PRIORITA", FPriorita->isChecked());
    nastav("PRIORITA_OD", FPriorOd->Hodnota());
    nastav("PRIORITA_DO", FPriorDo->Hodnota());
}
