/*
 * Shows one account in one accounting period: a header with its name, flags and balances, and tabs
 * with turnovers, journal, movements, documents behind the balances, occurrences and an editable
 * description. Changes of account, sub-period or scope lead to NactiUcet, which reloads the
 * header, marks the tabs as stale in FKObnove and refreshes the current one; the others load when
 * they are next opened. Until SetReaguj(true) runs on the first show, these loads return at once,
 * so an opener can set everything beforehand. The movements are read from a work table named in
 * FTabulka, which the destructor drops.
 */
#include "app/accounting/FrmUcetDetail.h"

#include "app/accounting/FramObraty.h"
#include "app/accounting/FramSouvztaznosti.h"
#include "app/shell/catalogue/FramDruhyDPH.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FrmUcetAnal.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/help/KUcetniPoradce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The pointer is dereferenced as it comes, so the connection has to exist before the form is
// created.
TKSQLConnection& SessionDetailu()
{
    return *DejKSQLConnection();
}

// Columns of the movements grid. Filtruj hides all fields of the query and then shows and labels
// those listed here, so a field missing from this table stays hidden, and a name the query lacks
// is skipped. The order here does not move columns.
const struct {
    const char* Pole;
    const char* Titulek;
} TitulkyPohybu[] = {
    {"DATUM_UCTO_UDENI_POHYB", "Datum"},   {"STRED_UCET_POHYB", "Stř. účtu"}, {"CISLO_OBJCT_POHYB", "Doklad"},
    {"OBRAT_MD_POHYB", "Obrat MD"},        {"OBRAT_DAL_POHYB", "Obrat Dal"},  {"ZUSTATEK_POHYB", "Zůstatek"},
    {"PROTIUCET_POHYB", "Protiúčet"},      {"STREDISKO_POHYB", "Středisko"},  {"TEXT_POHYB", "Text"},
    {"ID_ACTOR_OBJCT", "Aktér"},           {"PORADI_POHYB", "Pořadí"},
};

// The order is that of the tabs made in VytvorVyskyty, whose change handler uses the tab's index
// to pick a row here. When rows move, the start index 2 set there has to move with Souvztaznosti.
const struct {
    KUcetDetail::TVyskyt Vyskyt;
    const char* Titulek;
} Vyskyty[] = {
    {KUcetDetail::TVyskyt::Predkontace, "Předkontace"},
    {KUcetDetail::TVyskyt::HlavickaDokladu, "Hlavička dokladu"},
    {KUcetDetail::TVyskyt::Souvztaznosti, "Souvztažnosti"},
    {KUcetDetail::TVyskyt::DruhyDph, "Druhy DPH"},
    {KUcetDetail::TVyskyt::ZasobnikyMajetku, "Zásobníky majetku"},
    {KUcetDetail::TVyskyt::DruhyMzdy, "Druhy mzdy"},
};

// Object names of the filter edits, paired by index with the captions in VytvorPohyby, where
// positions 1 and 7 also get a code list button. Filtruj and ZmenaFiltru look the edits up by the
// same names, so a rename has to reach them too.
const char* const FiltryPohybu[] = {"EdFCisloDokl", "EdFProtiucet", "EdFText",       "EdFCastkaOd",
                                    "EdFCastkaDo",  "EdFZustatekOd", "EdFZustatekDo", "EdFStredisko"};

// Runs f and passes a std::exception to ZpracujVyjimku under the routine's name. The slots go
// through here because an exception must not travel out of a slot into Qt's event loop. Exceptions
// of other types are not caught.
template <class F>
void Chranene(const char* rutina, F&& f)
{
    try {
        f();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

// Gives a closed, read-only query on the session's connection, still without a command. QueUcet
// receives its text once in the constructor; the other queries get theirs anew with each load.
std::unique_ptr<TKWQuery> NovyDotaz(const char* jmeno)
{
    auto q = std::make_unique<TKWQuery>();
    q->SetName(QLatin1String(jmeno));
    q->SetConnection(DejKSQLConnection());
    q->SetReadOnly(true);
    return q;
}

// The grid belongs to rodic, while the data source belongs to the form's members. Members are
// destroyed before Qt deletes the child widgets, which is why the form's destructor detaches the
// grids.
TKDBGrid* NovaMrizka(QWidget* rodic, const char* jmeno, TDataSource* zdroj)
{
    auto* g = new TKDBGrid(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->SetDataSource(zdroj);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

TFormUcetDetail::TFormUcetDetail(QWidget* owner)
    : TKForm(owner), FQueUcet(NovyDotaz("QueUcet")), FQuePohyby(NovyDotaz("QuePohyby")),
      FDsPohyby(std::make_unique<TDataSource>()), FQueDoklPoc(NovyDotaz("QueDoklPoc")),
      FDsDoklPoc(std::make_unique<TDataSource>()), FQueDoklKonc(NovyDotaz("QueDoklKonc")),
      FDsDoklKonc(std::make_unique<TDataSource>()), FQueVyskyt(NovyDotaz("QueVyskyt")),
      FDsVyskyt(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormUcetDetail"));
    setWindowTitle(QStringLiteral("Podrobnosti účtu"));
    FQueUcet->SetCommandText(KUcetDetail::SqlUctu());
    FDsPohyby->SetDataSet(FQuePohyby.get());
    FDsDoklPoc->SetDataSet(FQueDoklPoc.get());
    FDsDoklKonc->SetDataSet(FQueDoklKonc.get());
    FDsVyskyt->SetDataSet(FQueVyskyt.get());
    // The heading is put together when it is asked for, from the account and combos as they stand
    // at that moment, so these callbacks are set once and need no update when the account changes.
    FQuePohyby->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        TKSQLConnection& s = SessionDetailu();
        text = KUcetDetail::NadpisPohybu(FUcet, s.DejNazevUctu(FUcet, FIdiObdobi), FComboOd->currentText(),
                                         FComboDo->currentText());
    };
    FQueDoklPoc->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KUcetDetail::NadpisDokladu(true, FUcet, SessionDetailu().DejNazevUctu(FUcet, FIdiObdobi), FNazevObdobi);
    };
    FQueDoklKonc->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KUcetDetail::NadpisDokladu(false, FUcet, SessionDetailu().DejNazevUctu(FUcet, FIdiObdobi), FNazevObdobi);
    };

    auto* rozvrh = new QVBoxLayout(this);
    // Both builders have to run before the lines below: the header panel is then found by its
    // object name, and PopisJenProCteni needs the description's actions and editor, which
    // VytvorStranky creates.
    VytvorHlavicku();
    VytvorStranky();
    rozvrh->addWidget(findChild<QWidget*>(QStringLiteral("PanelHlavicka")));
    rozvrh->addWidget(FStranky, 1);
    resize(980, 640);

    FComboUsekStred->setEnabled(Strediskova());
    FBtnPrepocet->setVisible(SpravceUctu());
    PopisJenProCteni(true);
    // Starts with the application's current accounting period if there is one; an opener may still
    // replace it through SetObdobi before the window is shown.
    if (const TKUcetniObdobi* obdobi = dynamic_cast<TKGlobInfo*>(DejGlobInfo())->UcetniObdobi)
        SetObdobi(obdobi->Idi);
    // The filter panel starts collapsed.
    FPanelFiltru->setVisible(false);
}

// Takes things apart from the outside in: grids let go of their sources, embedded frames close,
// the movements query closes, the work table is dropped and the sources lose their datasets. The
// grids outlive the form's members, so without the first step they would point at sources already
// freed.
TFormUcetDetail::~TFormUcetDetail()
{
    for (TKDBGrid* g : findChildren<TKDBGrid*>())
        g->SetDataSource(nullptr);
    // The turnovers' and journal's frames exist only if their tab was loaded at least once, hence
    // the null checks.
    if (FObraty)
        FObraty->Zavri();
    if (FDenik)
        FDenik->Zavri();
    // The query reads the work table, so it is closed before the table is dropped. The drop runs
    // through Chranene because an exception leaving a destructor would end the program.
    FQuePohyby->Close();
    // The work table goes whenever one was made, whatever the tab's state.
    if (!FTabulka.isEmpty())
        Chranene("FormDestroy", [this] { KUcetDetail::ZrusPohyby(SessionDetailu(), FTabulka); });
    for (TDataSource* d : {FDsPohyby.get(), FDsDoklPoc.get(), FDsDoklKonc.get(), FDsVyskyt.get()})
        d->SetDataSet(nullptr);
}

// ---- Widgets --------------------------------------------------------------------------------------------------

void TFormUcetDetail::VytvorHlavicku()
{
    // The panel is a grid of eight columns: account and periods in row 0, scope and buttons in row
    // 1, name and type in row 2, flags in row 3, amounts in row 4. Signals are connected at the
    // end, once the widgets their handlers read exist.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelHlavicka"));
    auto* mrizka = new QGridLayout(panel);
    mrizka->setContentsMargins(0, 0, 0, 0);

    FEdUcet = new QLineEdit(panel);
    FEdUcet->setObjectName(QStringLiteral("EdUcet"));
    FEdUcet->setReadOnly(true);
    FEdUcet->setMinimumWidth(90);
    FEdUcet->setMaximumWidth(110);
    auto* zmenit = new QAction(QStringLiteral("..."), FEdUcet);
    zmenit->setObjectName(QStringLiteral("EdUcetButton"));
    FEdUcet->addAction(zmenit, QLineEdit::TrailingPosition);
    // The account is given by SetUcet and the edit is read-only; the button just explains this and
    // shows the account's number and name.
    connect(zmenit, &QAction::triggered, this, [this] {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Účet není dovoleno měnit"), {}, FUcet + u' ' + FLblNazev->text());
    });
    FComboObdobi = new TKComboUcObdobi(panel);
    FComboObdobi->setObjectName(QStringLiteral("ComboObdobi"));
    FComboObdobi->NaplnData();
    FComboObdobi->setMinimumWidth(150);
    FComboOd = new TKComboDilciObdobi(panel);
    FComboOd->setObjectName(QStringLiteral("ComboDucobOd"));
    FComboDo = new TKComboDilciObdobi(panel);
    FComboDo->setObjectName(QStringLiteral("ComboDucobDo"));
    FComboDo->SetDfltObdobi(cdo_Posledni);
    // Each of the two combos is given the other one, so both have to be created before this point.
    FComboOd->SetDruheCombo(FComboDo);
    FComboDo->SetDruheCombo(FComboOd);
    FComboUsekStred = new QComboBox(panel);
    FComboUsekStred->setObjectName(QStringLiteral("ComboUsekStred"));
    // The item order has to match rusOrganizace, rusUsek and rusStredisko: ComboUsekStredChange
    // stores the index as the mode, and SetRezimUS uses the mode as the index.
    FComboUsekStred->addItems({QStringLiteral("Celá organizace"), QStringLiteral("Úsek"), QStringLiteral("Středisko")});
    FComboUS = new QComboBox(panel);
    FComboUS->setObjectName(QStringLiteral("ComboUS"));
    // Stays hidden while the whole organisation is chosen; ComboUsekStredChange fills and shows it
    // for the other two modes.
    FComboUS->setVisible(false);
    for (QComboBox* c : {static_cast<QComboBox*>(FComboOd), static_cast<QComboBox*>(FComboDo), FComboUsekStred})
        c->setMinimumWidth(110);

    mrizka->addWidget(new QLabel(QStringLiteral("Účet"), panel), 0, 0);
    mrizka->addWidget(FEdUcet, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Účetní období"), panel), 0, 2);
    mrizka->addWidget(FComboObdobi, 0, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Od"), panel), 0, 4);
    mrizka->addWidget(FComboOd, 0, 5);
    mrizka->addWidget(new QLabel(QStringLiteral("Do"), panel), 0, 6);
    mrizka->addWidget(FComboDo, 0, 7);
    mrizka->addWidget(FComboUsekStred, 1, 0, 1, 2);
    mrizka->addWidget(FComboUS, 1, 2, 1, 2);

    FLblNazev = new QLabel(panel);
    FLblNazev->setObjectName(QStringLiteral("LblNazev"));
    QFont tucne = FLblNazev->font();
    tucne.setBold(true);
    FLblNazev->setFont(tucne);
    FLblTyp = new QLabel(panel);
    FLblTyp->setObjectName(QStringLiteral("LblTyp"));
    FLblVynosy = new QLabel(panel);
    FLblVynosy->setObjectName(QStringLiteral("LblVynosy"));
    // These boxes display the account's flags and are not settings. Taking away mouse and focus
    // keeps the user from changing them without the greyed look of a disabled box.
    const auto priznak = [panel](const char* jmeno, const QString& text) {
        auto* c = new QCheckBox(text, panel);
        c->setObjectName(QLatin1String(jmeno));
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    FKorekce = priznak("ChBoxKorekce", QStringLiteral("Korekční"));
    FInvent = priznak("ChBoxInvent", QStringLiteral("Inventarizovatelný účet"));
    FDzpr = priznak("ChBoxDzpr", QStringLiteral("Daňově uznatelný účet"));
    mrizka->addWidget(FLblNazev, 2, 0, 1, 4);
    mrizka->addWidget(FLblTyp, 2, 4, 1, 4);
    auto* priznaky = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(FKorekce), static_cast<QWidget*>(FInvent), static_cast<QWidget*>(FDzpr),
                       static_cast<QWidget*>(FLblVynosy)})
        priznaky->addWidget(w);
    priznaky->addStretch(1);
    mrizka->addLayout(priznaky, 3, 0, 1, 8);

    // Puts a caption into the given column and the amount into the next one, so each call uses two
    // columns: the calls with 0, 2, 4 and 6 fill all eight.
    const auto castka = [panel, mrizka](const char* jmeno, const QString& popis, int sloupec) {
        auto* l = new TKLabel(panel);
        l->setObjectName(QLatin1String(jmeno));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mrizka->addWidget(new QLabel(popis, panel), 4, sloupec);
        mrizka->addWidget(l, 4, sloupec + 1);
        return l;
    };
    FLblPocatek = castka("LblPocatek", QStringLiteral("Počáteční stav"), 0);
    FLblObratMd = castka("LblObratMd", QStringLiteral("Obrat MD"), 2);
    FLblObratDal = castka("LblObratDal", QStringLiteral("Obrat Dal"), 4);
    FLblKonec = castka("LblKonec", QStringLiteral("Konečný stav"), 6);

    FBtnPrepocet = new QPushButton(QStringLiteral("Přepočet účtu"), panel);
    FBtnPrepocet->setObjectName(QStringLiteral("BtnPrepocetUctu"));
    FBtnPoradce = new QPushButton(QStringLiteral("Účetní poradce"), panel);
    FBtnPoradce->setObjectName(QStringLiteral("BtnPoradce"));
    // Without a configured program the button is disabled from the start; SpustPoradce disables it
    // later if the program fails to start.
    FBtnPoradce->setEnabled(!DejProgramUcetnihoPoradce().isEmpty());
    auto* editace = new QPushButton(QStringLiteral("Editace analytického účtu"), panel);
    editace->setObjectName(QStringLiteral("BtnEditDef"));
    editace->setVisible(SpravceUctu());
    connect(editace, &QPushButton::clicked, this, [this] { Chranene("BtnEditDefClick", [this] { EditAnalUcet(); }); });
    auto* tlacitka = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(FBtnPrepocet), static_cast<QWidget*>(editace),
                       static_cast<QWidget*>(FBtnPoradce)})
        tlacitka->addWidget(w);
    tlacitka->addStretch(1);
    mrizka->addLayout(tlacitka, 1, 4, 1, 4);

    connect(FBtnPrepocet, &QPushButton::clicked, this, [this] {
        // The recalculation can change the amounts, so the header is read again and the tabs are
        // marked as stale.
        TSluzbyObjektu::Current().PrepocetUctu(FIdiObdobi, FUcet);
        NactiUcet();
    });
    connect(FBtnPoradce, &QPushButton::clicked, this, [this] { SpustPoradce(); });
    // QComboBox emits activated for the user's choice and not when code sets the index. The
    // setters below can therefore move these combos without starting a handler, and they call
    // NactiUcet themselves.
    connect(FComboObdobi, qOverload<int>(&QComboBox::activated), this,
            [this] { Chranene("ComboObdobiChange", [this] { ComboObdobiChange(); }); });
    for (TKComboDilciObdobi* c : {FComboOd, FComboDo})
        connect(c, qOverload<int>(&QComboBox::activated), this,
                [this] { Chranene("ComboDucobChange", [this] { NactiUcet(); }); });
    connect(FComboUsekStred, qOverload<int>(&QComboBox::activated), this,
            [this] { Chranene("ComboUsekStredChange", [this] { ComboUsekStredChange(); }); });
    connect(FComboUS, qOverload<int>(&QComboBox::activated), this,
            [this] { Chranene("ComboUSChange", [this] { NactiUcet(); }); });
}

void TFormUcetDetail::VytvorStranky()
{
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrUcet"));
    // The object name given here is the key by which ObnovStranku chooses the loader and NactiUcet
    // finds the inventory tabs. Pages can be reordered freely, but a new name has to be changed in
    // those methods too.
    const auto stranka = [this](const char* jmeno, const QString& titulek, QWidget* obsah) {
        obsah->setObjectName(QLatin1String(jmeno));
        FStranky->addTab(obsah, titulek);
    };
    // The turnovers' and the journal's frames come on the tab's first use.
    for (const auto& [jmeno, titulek] : {std::pair{"TabShObraty", "Obraty"}, std::pair{"TabShDenik", "Deník"}}) {
        // The page is empty but already has a layout, because NactiObraty and NactiDenik later add
        // their frame through the page's layout().
        auto* w = new QWidget(FStranky);
        (new QVBoxLayout(w))->setContentsMargins(0, 0, 0, 0);
        stranka(jmeno, QString::fromUtf8(titulek), w);
    }
    stranka("TabShPohyby", QStringLiteral("Pohyby"), VytvorPohyby());
    stranka("TabShDoklPoc", QStringLiteral("Inventura počátečního stavu"), VytvorDoklady(true));
    stranka("TabShDoklKonc", QStringLiteral("Inventura koncového stavu"), VytvorDoklady(false));
    stranka("TabShVyskyty", QStringLiteral("Výskyty"), VytvorVyskyty());
    stranka("TabShPopis", QStringLiteral("Popis"), VytvorPopis());
    // A page is loaded on opening only if it is marked as stale, so going back and forth between
    // tabs costs no query. Connected last, so the change of current tab caused by adding the first
    // page is not handled.
    connect(FStranky, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget* w = FStranky->widget(index); w && FKObnove.contains(w))
            ObnovStranku(w);
    });
}

// Places the grid on the left and the filter on the right. Changes in the filter go to Filtruj,
// which reopens the query over the existing work table; the table itself is refilled only by
// NactiPohyby.
QWidget* TFormUcetDetail::VytvorPohyby()
{
    auto* w = new QWidget(FStranky);
    auto* rozvrh = new QHBoxLayout;
    FGridPohyby = NovaMrizka(w, "GridPohyby", FDsPohyby.get());
    // The pairing flag has no visible column, so the model is asked to carry it as an extra field.
    // Its position in this list is the 0 passed to DoplnkovaHodnota below.
    FGridPohyby->Model()->SetDoplnkovaPole({QStringLiteral("OK_PAROV_POHYB")});
    // A movement out of pairing order shows red.
    FGridPohyby->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const QVariant ok = FGridPohyby->Model()->DoplnkovaHodnota(index.row(), 0);
        // A missing or null flag leaves the normal colour; only an explicit false turns red.
        // Selected rows are left out so that their text keeps the highlight's colour.
        if (ok.isValid() && !ok.isNull() && !ok.toBool() && !(volby.state & QStyle::State_Selected))
            volby.palette.setColor(QPalette::Text, Qt::red);
    };
    connect(FGridPohyby, &QAbstractItemView::doubleClicked, this,
            [this] { Chranene("ActViewDoklPohybExecute", [this] { ProhlizecDokladuPohybu(); }); });
    rozvrh->addWidget(FGridPohyby, 1);

    auto* filtr = new QWidget(w);
    auto* sloupec = new QVBoxLayout(filtr);
    auto* tlacitka = new QHBoxLayout;
    auto* prepni = new QPushButton(QStringLiteral("Filtr"), filtr);
    prepni->setObjectName(QStringLiteral("BtnFiltr"));
    prepni->setToolTip(QStringLiteral("Ukázat/skrýt filtrovací podmínky"));
    auto* vycisti = new QPushButton(QStringLiteral("Vyčistit"), filtr);
    vycisti->setObjectName(QStringLiteral("BtnFiltrClear"));
    vycisti->setToolTip(QStringLiteral("Vyčistit filtrovací podmínky"));
    tlacitka->addWidget(prepni);
    tlacitka->addWidget(vycisti);
    sloupec->addLayout(tlacitka);
    FPanelFiltru = new QWidget(filtr);
    FPanelFiltru->setObjectName(QStringLiteral("PanelFiltr"));
    auto* formular = new QFormLayout(FPanelFiltru);
    const QStringList popisy = {QStringLiteral("Číslo dokladu"), QStringLiteral("Protiúčet"), QStringLiteral("Text"),
                                QStringLiteral("Obrat od"),      QStringLiteral("Obrat do"),  QStringLiteral("Zůstatek od"),
                                QStringLiteral("Zůstatek do"),   QStringLiteral("Středisko")};
    // The bound 8 has to equal the length of both FiltryPohybu and popisy, which are read here
    // with the same index.
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit(FPanelFiltru);
        e->setObjectName(QLatin1String(FiltryPohybu[i]));
        formular->addRow(popisy[i], e);
        if (i == 1 || i == 7) {
            // The counter-account and the centre are chosen from their code lists.
            auto* volba = new QAction(QStringLiteral("..."), e);
            e->addAction(volba, QLineEdit::TrailingPosition);
            const QString tabulka = i == 1 ? QStringLiteral("TUROZA") : QStringLiteral("TSTRED");
            connect(volba, &QAction::triggered, this, [this, e, tabulka] {
                Chranene("EdFCiselnikClickButton", [this, e, tabulka] {
                    QString hodnota = e->text();
                    if (DejCiselnikProHodnotu(tabulka, hodnota, this)) {
                        // setText resets the edit's modified flag, so the editingFinished handler
                        // would ignore the chosen value; that is why Filtruj is called directly.
                        e->setText(hodnota);
                        Filtruj();
                    }
                });
            });
        }
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // editingFinished also comes when focus merely leaves the edit, so the modified flag
            // lets through real changes only. It is reset before filtering: a message shown by
            // Filtruj takes the focus away, and the signal that follows must not start the filter
            // again.
            if (!e->isModified())
                return;
            e->setModified(false);
            Chranene("EdFiltrExit", [this, e] { ZmenaFiltru(e); });
        });
    }
    FParovProbl = new QCheckBox(QStringLiteral("Pouze párov.problémy"), FPanelFiltru);
    FParovProbl->setObjectName(QStringLiteral("ChBoxParovProbl"));
    FParovProbl->setTristate(true);
    // Partially checked is the neutral state, to which NactiUcet returns the box with each load.
    // It is set before the connection below, so it starts no filtering.
    FParovProbl->setCheckState(Qt::PartiallyChecked);
    formular->addRow(FParovProbl);
    connect(FParovProbl, &QCheckBox::stateChanged, this, [this] { Chranene("ChBoxParovProblChange", [this] { Filtruj(); }); });
    sloupec->addWidget(FPanelFiltru);
    sloupec->addStretch(1);
    // Hiding the panel does not switch the filter off: Filtruj still reads the texts of the hidden
    // edits.
    connect(prepni, &QPushButton::clicked, this, [this] { FPanelFiltru->setVisible(!FPanelFiltru->isVisible()); });
    connect(vycisti, &QPushButton::clicked, this, [this] { Chranene("BtnFiltrClearClick", [this] { VycistiFiltr(); }); });
    rozvrh->addWidget(filtr);
    auto* vnejsi = new QVBoxLayout(w);
    vnejsi->setContentsMargins(0, 0, 0, 0);
    vnejsi->addLayout(rozvrh);
    return w;
}

// Builds both inventory pages. The flag pocatek picks the object names and the data source, and at
// the end decides which pair of members keeps the label and the radio button; NactiDoklady later
// selects the same pair by the same flag.
QWidget* TFormUcetDetail::VytvorDoklady(bool pocatek)
{
    auto* w = new QWidget(FStranky);
    auto* rozvrh = new QVBoxLayout(w);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* volba = new QHBoxLayout;
    auto* jednotlive = new QRadioButton(QStringLiteral("Po jednotlivých dokladech, tvořících zůstatek"), w);
    jednotlive->setChecked(true);
    auto* poAkterech = new QRadioButton(QStringLiteral("Po aktérech dokladů (co aktér, to jeden řádek)"), w);
    poAkterech->setObjectName(pocatek ? QStringLiteral("RbPoAkterechPoc") : QStringLiteral("RbPoAkterechKon"));
    volba->addWidget(jednotlive);
    volba->addWidget(poAkterech);
    volba->addStretch(1);
    rozvrh->addLayout(volba);
    auto* rozdil = new QLabel(w);
    rozdil->setObjectName(pocatek ? QStringLiteral("LblRozdilPoc") : QStringLiteral("LblRozdilKon"));
    rozdil->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    rozdil->setVisible(false);
    rozvrh->addWidget(rozdil);
    rozvrh->addWidget(NovaMrizka(w, pocatek ? "GridDoklPoc" : "GridDoklKonc",
                                 pocatek ? FDsDoklPoc.get() : FDsDoklKonc.get()),
                      1);
    // Watching one button is enough: the two radio buttons share a parent and exclude each other,
    // so this one toggles with either choice. If the page is not the current one, it is just
    // marked and loads when opened.
    connect(poAkterech, &QRadioButton::toggled, this, [this, w] {
        FKObnove.insert(w);
        if (FStranky->currentWidget() == w)
            ObnovStranku(w);
    });
    (pocatek ? FLblRozdilPoc : FLblRozdilKon) = rozdil;
    (pocatek ? FPoAkterechPoc : FPoAkterechKon) = poAkterech;
    return w;
}

// Uses only the tab bar of FVyskyty. The pages are empty widgets, the bar is moved into this
// layout and the tab widget itself is hidden, so a single grid serves all kinds of occurrence.
QWidget* TFormUcetDetail::VytvorVyskyty()
{
    auto* w = new QWidget(FStranky);
    auto* rozvrh = new QVBoxLayout(w);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FVyskyty = new QTabWidget(w);
    FVyskyty->setObjectName(QStringLiteral("PgCtrVyskyty"));
    for (const auto& v : Vyskyty)
        FVyskyty->addTab(new QWidget(FVyskyty), QString::fromUtf8(v.Titulek));
    // Index 2 is Souvztaznosti in the table Vyskyty. It is set before the handler is connected, so
    // nothing is loaded yet.
    FVyskyty->setCurrentIndex(2);
    FGridVyskyt = NovaMrizka(w, "KDBGridVyskyt", FDsVyskyt.get());
    rozvrh->addWidget(FVyskyty->tabBar());
    FVyskyty->setVisible(false);
    rozvrh->addWidget(FGridVyskyt, 1);
    connect(FVyskyty->tabBar(), &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i < int(std::size(Vyskyty)))
            Chranene("PgCtrVyskytyChange", [this, i] { ZvolVyskyt(Vyskyty[i].Vyskyt); });
    });
    connect(FGridVyskyt, &QAbstractItemView::doubleClicked, this, [this] {
        Chranene("ActVyskytViewExecute", [this] {
            if (!FQueVyskyt->Active() || FQueVyskyt->IsEmpty())
                return;
            // What opens is decided by the fields the current query returned and not by the chosen
            // tab: ID_OBJCT opens the document browser, ID_UCSOU the account pairings and
            // IDI_DPHDR the VAT kinds. With none of them a double click does nothing.
            if (TField* id = FQueVyskyt->FindField(QStringLiteral("ID_OBJCT")))
                TGlobAkce::Current().OtevriProhlizecId(id->AsString(), this, true);
            else if (FQueVyskyt->FindField(QStringLiteral("ID_UCSOU")))
                ZobrazSouvztaznost();
            else if (FQueVyskyt->FindField(QStringLiteral("IDI_DPHDR")))
                ZobrazDruhDph();
        });
    });
    return w;
}

QWidget* TFormUcetDetail::VytvorPopis()
{
    auto* w = new QWidget(FStranky);
    auto* rozvrh = new QVBoxLayout(w);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* tlacitka = new QHBoxLayout;
    // Makes an action and a button that triggers it. The button copies the action's enabled state,
    // so PopisJenProCteni switches the actions alone and buttons and shortcuts follow. The handler
    // keeps jmeno as a bare pointer, so it has to be a string literal.
    const auto akce = [this, w, tlacitka](const char* jmeno, const QString& text, const QKeySequence& klavesa,
                                          const std::function<void()>& obsluha) {
        auto* a = new QAction(text, w);
        a->setObjectName(QLatin1String(jmeno));
        a->setShortcut(klavesa);
        // The shortcut works only while the focus is inside this page, so F2 pressed on another
        // tab does not start editing the description.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        w->addAction(a);
        auto* b = new QPushButton(text, w);
        // The first three characters are replaced: ActUlozPopis gives BtnUlozPopis.
        b->setObjectName(QStringLiteral("Btn") + QLatin1String(jmeno).mid(3));
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        tlacitka->addWidget(b);
        connect(a, &QAction::triggered, this, [jmeno, obsluha] { Chranene(jmeno, obsluha); });
    };
    akce("ActEditPopis", QStringLiteral("Editovat popis"), QKeySequence(Qt::Key_F2), [this] { EditujPopis(); });
    akce("ActZrusPopis", QStringLiteral("Zrušit změny"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
         [this] { ZrusPopis(); });
    akce("ActUlozPopis", QStringLiteral("Uložit popis"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { UlozPopisUctu(); });
    tlacitka->addStretch(1);
    rozvrh->addLayout(tlacitka);
    FPopis = new TKRichEdit(w);
    FPopis->setObjectName(QStringLiteral("RichEdPopis"));
    rozvrh->addWidget(FPopis, 1);
    return w;
}

// Searches all descendants, since QTabWidget keeps its pages in an inner stack and not directly
// below itself. A page's name therefore has to be unique within the whole tab widget, including
// the embedded frames.
QWidget* TFormUcetDetail::Stranka(const QString& jmeno) const
{
    return FStranky->findChild<QWidget*>(jmeno);
}

// Gives null for an unknown name, and the callers use the result straight away, so the name has to
// be one of those in FiltryPohybu.
QLineEdit* TFormUcetDetail::EdFiltr(const QString& jmeno) const
{
    return FPanelFiltru->findChild<QLineEdit*>(jmeno);
}

QAction* TFormUcetDetail::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

// ---- Settings by the opener -------------------------------------------------------------------------------------

bool TFormUcetDetail::Strediskova() const
{
    // False also when the global information is of another type. The result enables the scope
    // combo in the constructor and decides in Filtruj whether the two centre columns show.
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return glob && glob->Strediskova;
}

// Decides whether the recalculation and account editing buttons are visible and whether the
// description can be edited. EditAnalUcet and EditujPopis ask again when they run.
bool TFormUcetDetail::SpravceUctu() const
{
    // As the server decides (Je_Admin_Uctu): an account or a top administrator.
    const TKUserLumra& u = TDbZakl::Current().UserLumra();
    return u.GetAccountAdmin() || u.GetTopAdmin();
}

// Before the first show NactiUcet returns at once, so this just stores the number and sets the
// texts; the data follow from DoShow.
void TFormUcetDetail::SetUcet(const QString& ucet)
{
    FUcet = ucet;
    FEdUcet->setText(ucet);
    setWindowTitle(QStringLiteral("Podrobnosti účtu ") + ucet);
    NactiUcet();
}

void TFormUcetDetail::SetObdobi(int idiUcObd)
{
    if (idiUcObd == FIdiObdobi)
        return;
    // The combo is asked back after the setting, and the period is taken over only if the combo
    // really holds it. With period 2 current and 9 missing from the list, FIdiObdobi and
    // FNazevObdobi stay at period 2.
    FComboObdobi->SetObdobi(idiUcObd);
    const TKUcetniObdobi* obdobi = FComboObdobi->GetObdobi();
    if (!obdobi || obdobi->Idi != idiUcObd)
        return;
    FIdiObdobi = obdobi->Idi;
    FNazevObdobi = obdobi->Nazev;
    NactiPopis();
    // The sub-period combos are tied to the accounting period, so an opener that wants certain
    // sub-periods has to set them after this call.
    FComboOd->SetRok(FIdiObdobi);
    FComboDo->SetRok(FIdiObdobi);
}

void TFormUcetDetail::SetDucobOd(int idi)
{
    // A sub-period already chosen is skipped, which saves a full reload. SetDucobDo works the same
    // way for the other end of the range.
    if (FComboOd->GetObdobi() && FComboOd->GetObdobi()->Idi == idi)
        return;
    FComboOd->SetObdobi(idi);
    NactiUcet();
}

void TFormUcetDetail::SetDucobDo(int idi)
{
    if (FComboDo->GetObdobi() && FComboDo->GetObdobi()->Idi == idi)
        return;
    FComboDo->SetObdobi(idi);
    NactiUcet();
}

void TFormUcetDetail::SetRezimUS(int rezim)
{
    if (rezim == FRezimUS)
        return;
    // Setting the index from code does not emit activated, so the handler is called directly. It
    // also stores the new mode in FRezimUS.
    FComboUsekStred->setCurrentIndex(rezim);
    ComboUsekStredChange();
}

// Needs the mode rusUsek to be set first; otherwise it reports an error and changes nothing. For
// an unknown division findData gives -1, the combo loses its selection and DejUsek then returns an
// empty string. SetStredisko keeps the same rules for rusStredisko.
void TFormUcetDetail::SetUsek(const QString& usek)
{
    if (FRezimUS != rusUsek) {
        TDbZakl::Current().UserLumra().MsgError(
            QStringLiteral("TFormUcetDetail.SetUsek - není režim \"Úsek\", kontaktujte vývojáře."), {}, 0, kve_0, {});
        return;
    }
    if (usek == DejUsek())
        return;
    FComboUS->setCurrentIndex(FComboUS->findData(usek));
    NactiUcet();
}

void TFormUcetDetail::SetStredisko(const QString& stredisko)
{
    if (FRezimUS != rusStredisko) {
        TDbZakl::Current().UserLumra().MsgError(
            QStringLiteral("TFormUcetDetail.SetStredisko - není režim \"Středisko\", kontaktujte vývojáře."), {}, 0,
            kve_0, {});
        return;
    }
    if (stredisko == DejStredisko())
        return;
    FComboUS->setCurrentIndex(FComboUS->findData(stredisko));
    NactiUcet();
}

// Divisions and centres share the combo FComboUS, and the mode tells which of them it holds. At
// most one of DejUsek and DejStredisko is therefore non-empty, and both are empty for the whole
// organisation.
QString TFormUcetDetail::DejUsek() const
{
    return FRezimUS == rusUsek ? FComboUS->currentData().toString() : QString();
}

QString TFormUcetDetail::DejStredisko() const
{
    return FRezimUS == rusStredisko ? FComboUS->currentData().toString() : QString();
}

// A switch that goes one way: the first true starts the loading, another true does nothing, and
// false is refused with an error.
void TFormUcetDetail::SetReaguj(bool value)
{
    if (!value) {
        TDbZakl::Current().UserLumra().MsgError(
            QStringLiteral("TFormUcetDetail.SetReaguj - nepovolené vypnutí, kontaktujte vývojáře."), {}, 0, kve_0, {});
        return;
    }
    if (FReaguj)
        return;
    // Has to be set before the two calls below, since both return at once while it is false.
    FReaguj = true;
    NactiUcet();
    NactiPopis();
}

void TFormUcetDetail::DoShow()
{
    TKForm::DoShow();
    // The first load waits until here, when the opener has set period, sub-periods and account.
    // Showing the window again finds the switch already on and loads nothing.
    Chranene("FormShow", [this] { SetReaguj(true); });
}

// ---- The account and its balances --------------------------------------------------------------------------------

KUcetDetail::TRozsah TFormUcetDetail::Rozsah(bool sUsekem) const
{
    // Gathers the conditions in one place so that balances, turnovers, journal and movements cover
    // the same range. A combo without a selection gives 0. ZvolVyskyt passes false and takes only
    // the two sub-periods from the result.
    KUcetDetail::TRozsah r;
    r.Ucet = FUcet;
    r.Od = FComboOd->GetObdobi() ? FComboOd->GetObdobi()->Idi : 0;
    r.Do = FComboDo->GetObdobi() ? FComboDo->GetObdobi()->Idi : 0;
    r.Stredisko = DejStredisko();
    if (sUsekem)
        r.Usek = DejUsek();
    return r;
}

// The central reload. Balances and flags have to be ready before OznacKObnove at the end, because
// that call may run NactiDoklady, which compares its sum with FZustatky and reads the state of
// FInvent.
void TFormUcetDetail::NactiUcet()
{
    if (!FReaguj)
        return;
    FQueUcet->Close();
    FQueUcet->ParamByName(QStringLiteral("Ucet"))->SetAsString(FUcet);
    FQueUcet->ParamByName(QStringLiteral("UcObd"))->SetAsInteger(FIdiObdobi);
    FQueUcet->Open();
    // No row means that the account does not exist in this period: the name label then shows a
    // message instead, and the description of the type stays empty.
    const bool je = !FQueUcet->IsEmpty();
    const auto pole = [this](const char* jmeno) { return FQueUcet->FieldByName(QLatin1String(jmeno)); };
    FLblNazev->setText(je ? pole("NAZEV_UROZA")->AsString()
                          : KUcetDetail::ZpravaNeexistuje(FUcet, FComboObdobi->currentText()));
    // The scope's division reaches the balances too: a division's turnovers
    // beside the whole organisation's balances would not add up.
    FZustatky = KUcetDetail::NactiZustatky(SessionDetailu(), Rozsah(true));
    FLblPocatek->SetCastka(FZustatky.Pocatek);
    FLblObratMd->SetCastka(FZustatky.ObratMd);
    FLblObratDal->SetCastka(FZustatky.ObratDal);
    FLblKonec->SetCastka(FZustatky.Konec);

    // Without a row typ is empty, so neither of the two type flags below can be true. Further
    // reads of the query stand behind je or one of those flags and never touch an empty result.
    const QString typ = je ? pole("TYP_RV_UROZS")->AsString() : QString();
    QStringList popis;
    if (je) {
        // The parts are joined with commas and empty ones are left out: type R, kind 2 and sign +
        // give "Rozvahový, druh 2, znaménko +".
        popis << (typ == QLatin1String("V") ? QStringLiteral("Výsledkový") : QStringLiteral("Rozvahový"));
        if (!pole("DRUH_UROZS")->AsString().isEmpty())
            popis << QStringLiteral("druh ") + pole("DRUH_UROZS")->AsString();
        if (!pole("SIGN_UROZA")->AsString().isEmpty())
            popis << QStringLiteral("znaménko ") + pole("SIGN_UROZA")->AsString();
    }
    FLblTyp->setText(popis.join(QStringLiteral(", ")));
    const bool rozvahovy = typ == QLatin1String("R");
    const bool vysledkovy = typ == QLatin1String("V");
    FKorekce->setVisible(rozvahovy);
    FInvent->setVisible(rozvahovy);
    FDzpr->setVisible(vysledkovy);
    FLblVynosy->setVisible(vysledkovy);
    // A flag that does not belong to the account's type is cleared as well as hidden, because
    // NactiDoklady asks FInvent whether it is checked and not whether it can be seen.
    FKorekce->setChecked(rozvahovy && pole("KOREKCE_UROZA")->AsBoolean());
    FInvent->setChecked(rozvahovy && pole("INVENT_UROZA")->AsBoolean());
    FDzpr->setChecked(vysledkovy && pole("DZPR_UROZA")->AsBoolean());
    FLblVynosy->setText(vysledkovy && pole("VYNOSY_UROZS")->AsBoolean() ? QStringLiteral("Výnosy")
                                                                        : QStringLiteral("Náklady"));
    FParovProbl->setVisible(je && pole("INVENT_UROZA")->AsBoolean());
    {
        // Without the blocker the reset would emit stateChanged and run Filtruj over the work
        // table of the previous range, just before the refresh below.
        const QSignalBlocker ticho(FParovProbl);
        FParovProbl->setCheckState(Qt::PartiallyChecked);
    }
    // A profit and loss account has no inventory of balances. The tabs are switched before
    // OznacKObnove, so that the refresh goes to a page that is still shown.
    for (const char* jmeno : {"TabShDoklPoc", "TabShDoklKonc"})
        FStranky->setTabVisible(FStranky->indexOf(Stranka(QLatin1String(jmeno))), !vysledkovy);
    OznacKObnove();
}

// Marks all pages, hidden ones included, and loads just the current one, so a change of the range
// costs the queries of a single tab.
void TFormUcetDetail::OznacKObnove()
{
    for (int i = 0; i < FStranky->count(); ++i)
        FKObnove.insert(FStranky->widget(i));
    ObnovStranku(FStranky->currentWidget());
}

void TFormUcetDetail::ObnovStranku(QWidget* stranka)
{
    if (!stranka || !FReaguj)
        return;
    // The mark goes before the load. If the load fails, Chranene reports it, and returning to the
    // tab does not repeat the attempt until something marks the page again.
    FKObnove.remove(stranka);
    const QString jmeno = stranka->objectName();
    // mid(5) cuts off "TabSh", so TabShObraty is reported as TabShObratyRefreshObsahu. The
    // temporary byte array lives until the end of the whole statement, so the pointer stays valid
    // during the call. TabShPopis has no branch because NactiPopis loads the description
    // separately.
    Chranene(("TabSh" + jmeno.mid(5) + "RefreshObsahu").toUtf8().constData(), [&] {
        if (jmeno == QLatin1String("TabShObraty"))
            NactiObraty();
        else if (jmeno == QLatin1String("TabShDenik"))
            NactiDenik();
        else if (jmeno == QLatin1String("TabShPohyby"))
            NactiPohyby();
        else if (jmeno == QLatin1String("TabShDoklPoc"))
            NactiDoklady(true);
        else if (jmeno == QLatin1String("TabShDoklKonc"))
            NactiDoklady(false);
        else if (jmeno == QLatin1String("TabShVyskyty"))
            ZvolVyskyt(FVyskyt);
    });
}

void TFormUcetDetail::NactiObraty()
{
    QWidget* stranka = Stranka(QStringLiteral("TabShObraty"));
    const bool novy = !FObraty;
    if (novy) {
        FObraty = new TFrameObraty(stranka);
        FObraty->SetTitulekZalozky(false);
        stranka->layout()->addWidget(FObraty);
    }
    // The frame is created once and reused, and its whole scope is set before the load. A new
    // frame is started with Obnov, an existing one only reloads its turnovers, using this window's
    // background colour.
    const KUcetDetail::TRozsah r = Rozsah(true);
    FObraty->SetObdobiOd(r.Od);
    FObraty->SetObdobiDo(r.Do);
    FObraty->SetUsek(r.Usek);
    FObraty->SetStredisko(r.Stredisko);
    FObraty->SetUcet(FUcet);
    if (novy)
        FObraty->Obnov();
    else
        FObraty->NactiObraty(palette().color(QPalette::Window));
}

void TFormUcetDetail::NactiDenik()
{
    QWidget* stranka = Stranka(QStringLiteral("TabShDenik"));
    // Made on first use like the turnovers' frame, but a new and an existing journal are loaded by
    // the same call.
    if (!FDenik) {
        FDenik = new TFrameUcetniDenik(stranka);
        FDenik->SetTitulekZalozky(false);
        stranka->layout()->addWidget(FDenik);
    }
    const KUcetDetail::TRozsah r = Rozsah(true);
    FDenik->SetObdobiOd(r.Od);
    FDenik->SetObdobiDo(r.Do);
    FDenik->SetUsek(r.Usek);
    FDenik->SetStredisko(r.Stredisko);
    FDenik->SetUcet(FUcet);
    FDenik->NactiDenik();
}

void TFormUcetDetail::NactiPohyby()
{
    TWaitCursor kurzor;
    // The query reads the work table that is about to be filled again, so it is closed first;
    // Filtruj opens it at the end.
    FQuePohyby->Close();
    TKSQLConnection& s = SessionDetailu();
    // The name is obtained once and kept for the form's life, so repeated loads use one table. It
    // is stored before the table is filled, so the destructor cleans up even after a failed fill.
    if (FTabulka.isEmpty())
        FTabulka = s.DejJmenoTmpTabulky(QStringLiteral("POHYBY"));
    // The division narrows the movements as it narrows the turnovers.
    KUcetDetail::DelejPohyby(s, Rozsah(true), FTabulka);
    Filtruj();
}

// Returns false when a condition is invalid. The check comes before the query is closed, so the
// last good result stays in the grid under the message. Without a work table the conditions are
// merely checked and the result is true.
bool TFormUcetDetail::Filtruj()
{
    KUcetDetail::TFiltrPohybu f;
    const auto text = [this](const char* jmeno) { return EdFiltr(QLatin1String(jmeno))->text(); };
    f.Cislo = text("EdFCisloDokl");
    f.Protiucet = text("EdFProtiucet");
    f.Text = text("EdFText");
    f.ObratOd = text("EdFCastkaOd");
    f.ObratDo = text("EdFCastkaDo");
    f.ZustatekOd = text("EdFZustatekOd");
    f.ZustatekDo = text("EdFZustatekDo");
    f.Stredisko = text("EdFStredisko");
    f.Parovani = FParovProbl->isVisible() || FParovProbl->checkState() != Qt::PartiallyChecked
                     ? FParovProbl->checkState()
                     : Qt::PartiallyChecked;
    const KUcetniDenik::TPodminka filtr = KUcetDetail::SestavFiltr(f);
    if (!filtr.Chyba.isEmpty()) {
        TDbZakl::Current().ZpravaInfo(filtr.Chyba);
        return false;
    }
    if (FTabulka.isEmpty())
        return true;
    const TKDilciUcObdobi* od = FComboOd->GetObdobi();
    const TKDilciUcObdobi* po = FComboDo->GetObdobi();
    FQuePohyby->Close();
    // The query gets the range as dates, from the start of the first sub-period to the end of the
    // last one. A combo without a selection gives an empty date.
    KUcetniDenik::Pripoj(*FQuePohyby,
                         KUcetDetail::DotazPohybu(FTabulka, FUcet, od ? ToQDate(od->DtStart) : QDate(),
                                                  po ? ToQDate(po->DtEnd) : QDate()),
                         filtr);
    // Keeps the grid from following each step while the query opens and its fields are set up. The
    // guard switches it on again on return and also when Open throws.
    FQuePohyby->DisableControls();
    const auto povol = qScopeGuard([this] { FQuePohyby->EnableControls(); });
    FQuePohyby->Open();
    const bool strediskova = Strediskova();
    for (int i = 0; i < FQuePohyby->FieldCount(); ++i)
        FQuePohyby->Fields()[i]->SetVisible(false);
    for (const auto& s : TitulkyPohybu)
        if (TField* pole = FQuePohyby->FindField(QLatin1String(s.Pole))) {
            // The account's centre and the movement's centre are shown only where centres are in
            // use; the other listed columns show in both cases.
            const QString nazev = QLatin1String(s.Pole);
            pole->SetVisible(strediskova || (nazev != QLatin1String("STRED_UCET_POHYB")
                                             && nazev != QLatin1String("STREDISKO_POHYB")));
            pole->SetDisplayLabel(QString::fromUtf8(s.Titulek));
        }
    return true;
}

void TFormUcetDetail::ZmenaFiltru(QLineEdit* edit)
{
    // An invalid condition ends here, so a mistyped amount is not copied into the other edit.
    if (!Filtruj())
        return;
    // A from-amount without a to-amount looks for that amount.
    for (const auto& [od, po] : {std::pair{"EdFCastkaOd", "EdFCastkaDo"}, std::pair{"EdFZustatekOd", "EdFZustatekDo"}})
        if (edit == EdFiltr(QLatin1String(od)) && !edit->text().trimmed().isEmpty()
            && EdFiltr(QLatin1String(po))->text().trimmed().isEmpty()) {
            // With 500 in "Obrat od" and nothing in "Obrat do", the second edit becomes 500 too
            // and the next Filtruj works with 500 to 500. A to-amount already filled in is left
            // alone.
            EdFiltr(QLatin1String(po))->setText(edit->text());
            Filtruj();
        }
}

void TFormUcetDetail::VycistiFiltr()
{
    for (const char* jmeno : FiltryPohybu)
        EdFiltr(QLatin1String(jmeno))->clear();
    // Runs once after all the edits are empty. clear() does not emit editingFinished, so no
    // filtering starts in between.
    Filtruj();
}

void TFormUcetDetail::ProhlizecDokladuPohybu()
{
    if (!FQuePohyby->Active() || FQuePohyby->IsEmpty())
        return;
    // A movement carries the document's number and not its id, so the id is looked up first. A
    // result of 0 or less opens nothing.
    const qint64 id = KUcetDetail::IdObjektuCisla(
        SessionDetailu(), FQuePohyby->FieldByName(QStringLiteral("CISLO_OBJCT_POHYB"))->AsString());
    if (id > 0)
        TGlobAkce::Current().OtevriProhlizecId(QString::number(id), this, true);
}

// ---- Pairable documents ------------------------------------------------------------------------------------------

void TFormUcetDetail::NactiDoklady(bool pocatek)
{
    TKWQuery& q = pocatek ? *FQueDoklPoc : *FQueDoklKonc;
    // The opening inventory is taken at the start of the first sub-period, the closing one at the
    // end of the last. Without a selected sub-period the page stays as it was.
    const TKDilciUcObdobi* obdobi = pocatek ? FComboOd->GetObdobi() : FComboDo->GetObdobi();
    if (!obdobi)
        return;
    const QDateTime okamzik = pocatek ? KUcetDetail::OkamzikPocatku(ToQDate(obdobi->DtStart))
                                      : KUcetDetail::OkamzikKonce(ToQDate(obdobi->DtEnd));
    const bool poAkterech = (pocatek ? FPoAkterechPoc : FPoAkterechKon)->isChecked();
    q.Close();
    KUcetniDenik::Pripoj(q, KUcetDetail::DotazDokladu(FUcet, okamzik, obdobi->Uzavreno, poAkterech), {});
    q.Open();
    // Sums the listed documents for comparison with the header's balance. With an opening balance
    // of 1000 and rows of 600 and 300, TextRozdilu receives 1000 and 900.
    Currency soucet;
    for (q.First(); !q.Eof(); q.Next())
        soucet += q.FieldByName(QStringLiteral("CASTKA_K_DATU_PARDO"))->AsCurrency();
    // The summing loop leaves the query behind its last row; this brings the grid back to the
    // beginning.
    q.First();
    const QString rozdil =
        KUcetDetail::TextRozdilu(pocatek, pocatek ? FZustatky.Pocatek : FZustatky.Konec, soucet);
    QLabel* radek = pocatek ? FLblRozdilPoc : FLblRozdilKon;
    radek->setText(rozdil);
    // The difference is shown only for an account marked for inventory; for other accounts the
    // line stays hidden even when there is a text.
    radek->setVisible(!rozdil.isEmpty() && FInvent->isChecked());
}

// ---- Occurrences -------------------------------------------------------------------------------------------------

void TFormUcetDetail::ZvolVyskyt(KUcetDetail::TVyskyt vyskyt)
{
    // Remembered so that ObnovStranku can reload the same kind after the account or the range
    // changes.
    FVyskyt = vyskyt;
    FQueVyskyt->Close();
    const KUcetDetail::TRozsah r = Rozsah(false);
    KUcetniDenik::Pripoj(*FQueVyskyt, KUcetDetail::DotazVyskytu(vyskyt, FUcet, r.Od, r.Do, FIdiObdobi), {});
    FQueVyskyt->Open();
    // The key is hidden from the user but stays in the query: the double click recognises the row
    // by it, and ZobrazSouvztaznost reads it.
    if (TField* id = FQueVyskyt->FindField(QStringLiteral("ID_UCSOU")))
        id->SetVisible(false);
    for (int i = 0; i < int(std::size(Vyskyty)); ++i)
        if (Vyskyty[i].Vyskyt == vyskyt && FVyskyty->tabBar()->currentIndex() != i) {
            // When the kind was not chosen on the bar, the bar is moved to match. Without the
            // blocker its handler would call ZvolVyskyt again and open the query twice.
            const QSignalBlocker ticho(FVyskyty->tabBar());
            FVyskyty->tabBar()->setCurrentIndex(i);
        }
}

// ---- Description -------------------------------------------------------------------------------------------------

void TFormUcetDetail::NactiPopis()
{
    // Before the first show, or without an account, there is nothing to load and the editor is
    // left as it is.
    if (!FReaguj || FUcet.isEmpty())
        return;
    try {
        // The stored text is the editor's own stream in UTF-8, as UlozPopisUctu writes it. An
        // empty text clears the editor instead of being loaded as a stream.
        const QString popis = KUcetDetail::NactiPopis(SessionDetailu(), FUcet, FIdiObdobi);
        if (popis.isEmpty())
            FPopis->clear();
        else
            FPopis->LoadFromStream(popis.toUtf8());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiPopis"));
    }
}

// The one place that changes the description's state: the flag, the three actions, the editor and
// its background go together. PopisUlozen takes the flag to mean that nothing is unsaved, so it
// must not be set on its own.
void TFormUcetDetail::PopisJenProCteni(bool value)
{
    FPopisJenProCteni = value;
    Akce(QStringLiteral("ActEditPopis"))->setEnabled(value && SpravceUctu());
    Akce(QStringLiteral("ActZrusPopis"))->setEnabled(!value);
    Akce(QStringLiteral("ActUlozPopis"))->setEnabled(!value);
    FPopis->setReadOnly(value);
    QPalette p = FPopis->palette();
    p.setColor(QPalette::Base, value ? palette().color(QPalette::Window) : palette().color(QPalette::Base));
    FPopis->setPalette(p);
}

void TFormUcetDetail::EditujPopis()
{
    if (FPopisJenProCteni && SpravceUctu())
        PopisJenProCteni(false);
}

void TFormUcetDetail::ZrusPopis()
{
    // Reading the stored text again throws away what was typed; after that the editor is locked.
    NactiPopis();
    PopisJenProCteni(true);
}

void TFormUcetDetail::UlozPopisUctu()
{
    try {
        // A description of nothing but white space is saved as an empty string, so that no bare
        // formatting codes are stored and the next NactiPopis simply clears the editor.
        const QString text = FPopis->toPlainText().trimmed().isEmpty() ? QString()
                                                                        : QString::fromUtf8(FPopis->SaveToStream());
        KUcetDetail::UlozPopis(SessionDetailu(), FUcet, FIdiObdobi, text);
        // Reached only when the save did not throw. After an error the editor stays open for
        // editing, and PopisUlozen recognises the failure by that.
        PopisJenProCteni(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozPopis"));
    }
}

QString TFormUcetDetail::NazevObdobi() const
{
    return FNazevObdobi;
}

// True means that the caller may leave the current description. Yes gives true only if the save
// worked, No drops the changes, and Storno or an error gives false. CloseQuery and
// ComboObdobiChange both depend on it.
bool TFormUcetDetail::PopisUlozen()
{
    if (FPopisJenProCteni)
        return true;
    // A failure keeps the form open: nothing typed is lost unasked.
    try {
        switch (TDbZakl::Current().DotazAnoNeStorno(KUcetDetail::DotazNeulozenehoPopisu(FUcet, NazevObdobi()))) {
        case mrYes:
            UlozPopisUctu();
            return FPopisJenProCteni;
        case mrNo:
            ZrusPopis();
            return true;
        default:
            return false;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PopisUlozen"));
        return false;
    }
}

bool TFormUcetDetail::CloseQuery()
{
    return PopisUlozen() && TKForm::CloseQuery();
}

void TFormUcetDetail::ComboObdobiChange()
{
    const TKUcetniObdobi* obdobi = FComboObdobi->GetObdobi();
    if (!obdobi || obdobi->Idi == FIdiObdobi)
        return;
    // The description belongs to the account and period together. It has to be settled while
    // FIdiObdobi still holds the old period, or the text would be saved under the new one.
    if (!PopisUlozen()) {
        // The user stayed with the unsaved text, so the combo goes back to the period the form
        // still shows, without sending signals about it.
        const QSignalBlocker ticho(FComboObdobi);
        FComboObdobi->SetObdobi(FIdiObdobi);
        return;
    }
    FIdiObdobi = obdobi->Idi;
    FNazevObdobi = obdobi->Nazev;
    // The sub-period combos get the new period before NactiUcet, because Rozsah reads the range
    // from them.
    FComboOd->SetRok(FIdiObdobi);
    FComboDo->SetRok(FIdiObdobi);
    NactiUcet();
    NactiPopis();
}

void TFormUcetDetail::ComboUsekStredChange()
{
    // The combo's index is the mode itself. The list of divisions or centres is filled anew for
    // each mode, with the second column as the text and the first as the key that DejUsek and
    // DejStredisko return. An empty list leaves no selection, and the key is then empty.
    FRezimUS = FComboUsekStred->currentIndex();
    FComboUS->clear();
    if (FRezimUS != rusOrganizace) {
        TKWQuery q;
        q.SetConnection(DejKSQLConnection());
        q.SetCommandText(KUcetDetail::SqlRozsahu(FRezimUS == rusUsek));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            FComboUS->addItem(q.Fields()[1]->AsString(), q.Fields()[0]->AsString());
        if (FComboUS->count() > 0)
            FComboUS->setCurrentIndex(0);
    }
    FComboUS->setVisible(FRezimUS != rusOrganizace);
    NactiUcet();
}

void TFormUcetDetail::ZobrazSouvztaznost()
{
    const QString id = FQueVyskyt->FieldByName(QStringLiteral("ID_UCSOU"))->AsString();
    if (id.isEmpty())
        return;
    TKForm okno(this);
    okno.setObjectName(QStringLiteral("FormVyskytSouvzt"));
    okno.setWindowTitle(QStringLiteral("Souvztažnosti"));
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* souvztaznosti = new TFrameSouvztaznosti(&okno);
    rozvrh->addWidget(souvztaznosti);
    // The class is set before the frame connects, and the row is looked up only after that, when
    // there are data to search.
    souvztaznosti->SetKodTridy(FQueVyskyt->FieldByName(QStringLiteral("TRIDA_UCSOU"))->AsString());
    souvztaznosti->Pripojit(0, true);
    souvztaznosti->Najdi(id);
    okno.resize(600, 450);
    TKModalRunner::Current().Spust(okno);
    // Spust returns after the window closes, while the frame still exists on this stack, so it is
    // disconnected here. The occurrences are then read again, since the rows may have been edited
    // in the window.
    souvztaznosti->Odpojit();
    FQueVyskyt->Refresh();
}

void TFormUcetDetail::ZobrazDruhDph()
{
    const QString idi = FQueVyskyt->FieldByName(QStringLiteral("IDI_DPHDR"))->AsString();
    if (idi.isEmpty())
        return;
    TKForm okno(this);
    okno.setObjectName(QStringLiteral("FormVyskytDruhDph"));
    okno.setWindowTitle(QStringLiteral("Druhy DPH"));
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* druhy = new TFrameDruhyDPH(&okno);
    rozvrh->addWidget(druhy);
    // The same course as in ZobrazSouvztaznost: connect, find the row, run the window, disconnect
    // and refresh the list.
    druhy->Pripojit(*DejKSQLConnection(), false);
    druhy->NajdiKlic(idi);
    okno.resize(600, 450);
    TKModalRunner::Current().Spust(okno);
    druhy->Odpojit();
    FQueVyskyt->Refresh();
}

void TFormUcetDetail::EditAnalUcet()
{
    if (!SpravceUctu())
        return;
    TFormUcetAnal okno(this);
    okno.Loaded();
    // The header and tabs are reloaded only after a save, as the account's name and flags may have
    // changed; a cancelled edit costs no query.
    if (okno.Edituj(FUcet, FIdiObdobi))
        NactiUcet();
}

void TFormUcetDetail::SpustPoradce()
{
    try {
        // The adviser gets the synthetic part of the number: 518200 gives 518. If the start fails,
        // the button stays disabled for as long as this window exists.
        SpustUcetnihoPoradce(FUcet.left(3));
    } catch (std::exception&) {
        TDbZakl::Current().UserLumra().MsgError(
            QStringLiteral("Účetního poradce se nepodařilo spustit - pravděpodobně není nainstalován."), {}, 0, kve_0,
            {});
        FBtnPoradce->setEnabled(false);
    }
}

// ---- The service ---------------------------------------------------------------------------------------------

void OtevriDetailUctu(QWidget* vlastnik, const QString& ucet, int obdobi, int dilciOd, int dilciDo)
{
    // The order matters: the period comes first because it resets the sub-period combos, then the
    // sub-periods, then the account. Values of 0 or less keep the form's defaults. The data load
    // once Spust shows the window, and leaving this function destroys the form together with its
    // work table.
    TFormUcetDetail okno(vlastnik);
    okno.Loaded();
    if (obdobi > 0)
        okno.SetObdobi(obdobi);
    if (dilciOd > 0)
        okno.SetDucobOd(dilciOd);
    if (dilciDo > 0)
        okno.SetDucobDo(dilciDo);
    okno.SetUcet(ucet);
    TKModalRunner::Current().Spust(okno);
}
