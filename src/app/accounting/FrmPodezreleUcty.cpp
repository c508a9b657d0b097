/*
 * Lists suspicious accounts of a period in five queries, next to a sixth query with the statements
 * to check against. Obnov reads everything for the period in the combo box; scrolling the
 * statements rereads only the unassigned accounts, and changing the partial period rereads only
 * the three balance lists. SetVykaz switches the window to the check of one statement, and it must
 * follow SetObdobi and SetDilciIndex because it reads the lists at once. KontrolaPodezrelychUctu
 * performs these calls in that order and decides whether the window has to be shown at all.
 */
#include "app/accounting/FrmPodezreleUcty.h"

#include "app/accounting/model/KPodezreleUcty.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Runs a handler and passes a std::exception to ZpracujVyjimku under the routine name given. Qt
// does not support exceptions thrown out of a slot, so the handlers here that reach the database
// go through this wrapper.
template <class F>
void ChranenePodezrele(const char* rutina, F&& f)
{
    try {
        f();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

// The balance queries return more fields than the grids show; NactiZustatky hides all of them and
// then shows these again.
const char* const SloupceZustatku[] = {"UCET_UROZA", "NAZEV_UROZA", "ZUSTATEK_UROZA", "INVENT_UROZA", "KOREKCE_UROZA",
                                       "DZPR_UROZA"};

} // namespace

TFormPodezreleUcty::TFormPodezreleUcty(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormPodezreleUcty"));
    setWindowTitle(QStringLiteral("Kontrola podezřelých účtů"));
    setMinimumSize(710, 175);
    // Each list is a read-only query with its own data source, built before the grids because
    // Mrizka hands the data source to the grid it creates.
    for (TSeznam* s : {&FVykazy, &FNezarazene, &FDefinice, &FZustatekNula, &FZustatekKladny, &FZustatekZaporny}) {
        s->Que = std::make_unique<TKWQuery>();
        s->Que->SetConnection(DejKSQLConnection());
        s->Que->SetReadOnly(true);
        s->Ds = std::make_unique<TDataSource>();
        s->Ds->SetDataSet(s->Que.get());
    }
    FVykazy.Que->SetCommandText(KPodezreleUcty::SqlVykazu());
    FNezarazene.Que->SetCommandText(KPodezreleUcty::SqlNezarazenych());
    FDefinice.Que->SetCommandText(KPodezreleUcty::SqlDefinic());
    FZustatekNula.Que->SetCommandText(KPodezreleUcty::SqlZustatku(u'0'));
    FZustatekKladny.Que->SetCommandText(KPodezreleUcty::SqlZustatku(u'+'));
    FZustatekZaporny.Que->SetCommandText(KPodezreleUcty::SqlZustatku(u'-'));
    // The unassigned accounts depend on the current statement, so they follow its cursor. While
    // controls are disabled the handler does nothing: Obnov opens the statements and locates one
    // in them, and would otherwise read the dependent list for rows passed on the way.
    FVykazy.Que->AfterScroll = [this](TDataSet*) {
        if (!FVykazy.Que->ControlsDisabled())
            ChranenePodezrele("QueHlVykazuAfterScroll", [this] { NactiNezarazene(); });
    };

    auto* rozvrh = new QVBoxLayout(this);
    auto* hlavicka = new QHBoxLayout;
    FComboObdobi = new TKComboUcObdobi(this);
    FComboObdobi->setObjectName(QStringLiteral("ComboObdobi"));
    FComboObdobi->NaplnData();
    FComboDucobK = new TKComboDilciObdobi(this);
    FComboDucobK->setObjectName(QStringLiteral("ComboDucobK"));
    FComboDucobK->SetDfltObdobi(cdo_Posledni);
    auto* popisDucob = new QLabel(QStringLiteral("Dílčí období k"), this);
    hlavicka->addWidget(new QLabel(QStringLiteral("Účetní období"), this));
    hlavicka->addWidget(FComboObdobi);
    hlavicka->addWidget(popisDucob);
    hlavicka->addWidget(FComboDucobK);
    hlavicka->addStretch(1);
    rozvrh->addLayout(hlavicka);

    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrPodezrele"));
    auto* zarazeni = new QWidget(FZalozky);
    auto* zarazeniRozvrh = new QHBoxLayout(zarazeni);
    auto* levy = new QVBoxLayout;
    levy->addWidget(Mrizka(zarazeni, "GridVykazy", FVykazy), 1);
    FLblBezHv = new QLabel(KPodezreleUcty::VarovaniBezHv(), zarazeni);
    FLblBezHv->setStyleSheet(QStringLiteral("color: red"));
    FLblBezHv->setVisible(false);
    levy->addWidget(FLblBezHv);
    zarazeniRozvrh->addLayout(levy, 1);
    zarazeniRozvrh->addWidget(Mrizka(zarazeni, "GridNezarazene", FNezarazene), 2);
    FZalozky->addTab(zarazeni, QStringLiteral("Zařazení do výkazu"));
    auto* definice = new QWidget(FZalozky);
    (new QVBoxLayout(definice))->addWidget(Mrizka(definice, "GridDefinice", FDefinice));
    FZalozky->addTab(definice, QStringLiteral("Definice účtů"));
    FZustatky = new QTabWidget(FZalozky);
    // The pages are added in the order zero, plus, minus. SetVykaz relies on it when it pairs page
    // i with character i of "0+-".
    for (const auto& [seznam, titulek, jmeno] :
         {std::tuple{&FZustatekNula, "Požadovaný zůstatek nulový", "GridZustatekNula"},
          std::tuple{&FZustatekKladny, "Požadovaný zůstatek kladný", "GridZustatekKladny"},
          std::tuple{&FZustatekZaporny, "Požadovaný zůstatek záporný", "GridZustatekZaporny"}})
        FZustatky->addTab(Mrizka(FZustatky, jmeno, *seznam), QString::fromUtf8(titulek));
    FZalozky->addTab(FZustatky, QStringLiteral("Chybný zůstatek"));
    rozvrh->addWidget(FZalozky, 1);
    // The partial period affects only the balance queries, so its label and combo box show only on
    // that page. They are hidden by hand below because the first page is already current and no
    // change signal comes for it.
    connect(FZalozky, &QTabWidget::currentChanged, this, [this, popisDucob](int) {
        const bool zustatky = FZalozky->currentWidget() == FZustatky;
        popisDucob->setVisible(zustatky);
        FComboDucobK->setVisible(zustatky);
    });
    popisDucob->setVisible(false);
    FComboDucobK->setVisible(false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FPokracovat = new QPushButton(QStringLiteral("Pokračovat"), this);
    FPokracovat->setObjectName(QStringLiteral("BtnPokracovat"));
    FPokracovat->setVisible(false);
    FZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    FZavrit->setObjectName(QStringLiteral("BtnZavrit"));
    tlacitka->addWidget(FPokracovat);
    tlacitka->addWidget(FZavrit);
    rozvrh->addLayout(tlacitka);
    connect(FPokracovat, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The signal activated comes from a user's choice and not from setting the index in code, so
    // SetObdobi does not reread the lists by itself. SetRok must precede Obnov, since the balance
    // queries take their upper limit from the partial period combo box.
    connect(FComboObdobi, qOverload<int>(&QComboBox::activated), this, [this] {
        ChranenePodezrele("ComboObdobiChange", [this] {
            if (const TKUcetniObdobi* o = FComboObdobi->GetObdobi())
                FComboDucobK->SetRok(o->Idi);
            Obnov();
        });
    });
    connect(FComboDucobK, qOverload<int>(&QComboBox::activated), this,
            [this] { ChranenePodezrele("ComboDucobKChange", [this] { NactiZustatky(); }); });
    resize(900, 520);
    // Starts with the logged-in period, if there is one. This only sets the combo boxes; the lists
    // are read by Obnov.
    if (const TKUcetniObdobi* o = dynamic_cast<TKGlobInfo*>(DejGlobInfo())->UcetniObdobi)
        SetObdobi(o->Idi);
}

TFormPodezreleUcty::~TFormPodezreleUcty()
{
    // The queries and data sources are members and are destroyed before the QWidget base deletes
    // the child grids. The grids are therefore detached first, or they would still point to
    // destroyed data sources, and the scroll handler is dropped so that it cannot run during the
    // teardown.
    FVykazy.Que->AfterScroll = nullptr;
    for (TKDBGrid* g : findChildren<TKDBGrid*>())
        g->SetDataSource(nullptr);
}

TKDBGrid* TFormPodezreleUcty::Mrizka(QWidget* rodic, const char* jmeno, TSeznam& seznam)
{
    auto* g = new TKDBGrid(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->SetDataSource(seznam.Ds.get());
    TKWQuery* q = seznam.Que.get();
    const auto detail = [this, q] { ChranenePodezrele("ActDetailUctuExecute", [this, q] { OtevriDetail(*q); }); };
    // The statements list gets no detail action: its rows are statements, while OtevriDetail reads
    // an account number from UCET_UROZA.
    if (&seznam != &FVykazy) {
        connect(g, &QAbstractItemView::doubleClicked, this, detail);
        connect(g, &QAbstractItemView::activated, this, detail);
    }
    return g;
}

// Maps '+' and '-' to their lists; any other character, '0' included, gives the zero-balance list.
TKWQuery* TFormPodezreleUcty::QueZustatek(QChar znamenko) const
{
    return (znamenko == u'+' ? FZustatekKladny : znamenko == u'-' ? FZustatekZaporny : FZustatekNula).Que.get();
}

void TFormPodezreleUcty::SetObdobi(int idiUcObd)
{
    FComboObdobi->SetObdobi(idiUcObd);
    if (const TKUcetniObdobi* o = FComboObdobi->GetObdobi())
        FComboDucobK->SetRok(o->Idi);
}

void TFormPodezreleUcty::SetDilciIndex(int index)
{
    // Index 0 and indexes past the end leave the combo box as it is. With 12 items, 1 to 11 are
    // accepted, and 0 or 12 keep the current choice.
    if (index > 0 && index < FComboDucobK->count())
        FComboDucobK->setCurrentIndex(index);
}

// An empty id gives the general check, where the period can be changed and no page is hidden. With
// an id the lists are read first, because the visibility of each page is decided from the rows
// found.
void TFormPodezreleUcty::SetVykaz(const QString& idVykazu)
{
    FVykaz = idVykazu;
    const bool sVykazem = !FVykaz.isEmpty();
    FPokracovat->setVisible(sVykazem);
    FZavrit->setText(sVykazem ? QStringLiteral("Zrušit") : QStringLiteral("Zavřít"));
    FComboObdobi->setEnabled(!sVykazem);
    Obnov();
    if (!sVykazem)
        return;
    // Only what is wrong with the statement shows.
    const auto ukaz = [this](QTabWidget* zalozky, QWidget* stranka, bool viditelna) {
        zalozky->setTabVisible(zalozky->indexOf(stranka), viditelna);
    };
    ukaz(FZalozky, FZalozky->widget(0), !FNezarazene.Que->IsEmpty());
    ukaz(FZalozky, FZalozky->widget(1), !FDefinice.Que->IsEmpty());
    bool nejaky = false;
    for (int i = 0; i < FZustatky->count(); ++i) {
        // Page i belongs to character i: page 0 to '0', page 1 to '+', page 2 to '-'. The outer
        // balance page stays visible when at least one of the three has a row.
        const bool radky = !QueZustatek(QStringLiteral("0+-").at(i))->IsEmpty();
        ukaz(FZustatky, FZustatky->widget(i), radky);
        nejaky = nejaky || radky;
    }
    ukaz(FZalozky, FZustatky, nejaky);
}

// True when none of the five lists of accounts has a row. The statements list is not counted,
// since its rows are the choices and not findings.
bool TFormPodezreleUcty::NicPodezreleho() const
{
    if (!FNezarazene.Que->IsEmpty() || !FDefinice.Que->IsEmpty())
        return false;
    for (QChar z : QStringLiteral("0+-"))
        if (!QueZustatek(z)->IsEmpty())
            return false;
    return true;
}

QString TFormPodezreleUcty::NazevVykazu() const
{
    // Gives the name of the current statement, so after SetVykaz it is the one Locate found; empty
    // when the list is closed or has no rows.
    return FVykazy.Que->Active() && !FVykazy.Que->IsEmpty()
               ? FVykazy.Que->FieldByName(QStringLiteral("NAZEV_UVYHL"))->AsString()
               : QString();
}

// The lower limit of the balances is the first partial period of the chosen year, or 0 when there
// is no year or it has no partial periods.
int TFormPodezreleUcty::ObdobiOd() const
{
    const TKUcetniObdobi* o = FComboObdobi->GetObdobi();
    return o && o->PrvniDilci ? o->PrvniDilci->Idi : 0;
}

int TFormPodezreleUcty::ObdobiDo() const
{
    const TKDilciUcObdobi* d = FComboDucobK->GetObdobi();
    return d ? d->Idi : 0;
}

// The statements must be open and positioned before NactiNezarazene, which takes the statement id
// from their current row. Without a chosen period, the parameter is 0.
void TFormPodezreleUcty::Obnov()
{
    const TKUcetniObdobi* o = FComboObdobi->GetObdobi();
    const int obdobi = o ? o->Idi : 0;
    for (TKWQuery* q : {FVykazy.Que.get(), FDefinice.Que.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(obdobi);
    }
    {
        // Holds back the scroll handler while the list opens and moves to the requested statement;
        // the explicit call of NactiNezarazene below then reads the dependent list once.
        FVykazy.Que->DisableControls();
        FVykazy.Que->Open();
        if (!FVykaz.isEmpty())
            FVykazy.Que->Locate(QStringLiteral("ID_UVYHL"), FVykaz.toLongLong(), {});
        FVykazy.Que->EnableControls();
    }
    NactiNezarazene();
    FDefinice.Que->Open();
    NactiZustatky();
}

void TFormPodezreleUcty::NactiNezarazene()
{
    const TKUcetniObdobi* o = FComboObdobi->GetObdobi();
    TKWQuery& q = *FNezarazene.Que;
    q.Close();
    q.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(o ? o->Idi : 0);
    const bool vykaz = FVykazy.Que->Active() && !FVykazy.Que->IsEmpty();
    q.ParamByName(QStringLiteral("PAR_VYKAZ"))
        ->SetAsLargeInt(vykaz ? FVykazy.Que->FieldByName(QStringLiteral("ID_UVYHL"))->AsLargeInt() : 0);
    q.Open();
    // The warning shows for a statement of type 'R' whose RADEK_HV_UVYHL is blank. Testing vykaz
    // first keeps the fields from being read when there is no current statement.
    FLblBezHv->setVisible(vykaz && FVykazy.Que->FieldByName(QStringLiteral("TYP_UVYHL"))->AsString().trimmed() == u'R'
                          && FVykazy.Que->FieldByName(QStringLiteral("RADEK_HV_UVYHL"))->AsString().trimmed().isEmpty());
}

void TFormPodezreleUcty::NactiZustatky()
{
    const TKUcetniObdobi* o = FComboObdobi->GetObdobi();
    for (QChar z : QStringLiteral("0+-")) {
        TKWQuery& q = *QueZustatek(z);
        q.Close();
        q.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(o ? o->Idi : 0);
        q.ParamByName(QStringLiteral("PAR_OD"))->SetAsInteger(ObdobiOd());
        q.ParamByName(QStringLiteral("PAR_DO"))->SetAsInteger(ObdobiDo());
        // Captures the sign by value, because the loop variable is gone by the time the title is
        // asked for; the period text is read from the combo box at that moment.
        q.OnGetTiskSestNadpis = [z, this](TKWQuery*, QString& text) {
            text = KPodezreleUcty::NadpisZustatku(z, FComboObdobi->currentText());
        };
        q.Open();
        // Visibility is set again after every Open: first everything off, then the listed columns
        // on, so a column added to the query stays hidden until it is named in SloupceZustatku.
        for (int i = 0; i < q.FieldCount(); ++i)
            q.Fields()[i]->SetVisible(false);
        for (const char* pole : SloupceZustatku)
            q.FieldByName(QLatin1String(pole))->SetVisible(true);
    }
}

void TFormPodezreleUcty::OtevriDetail(TKWQuery& seznam)
{
    // A double click or Enter can arrive with no row to read, and then nothing is opened.
    if (!seznam.Active() || seznam.IsEmpty())
        return;
    const TKUcetniObdobi* o = FComboObdobi->GetObdobi();
    TSluzbyObjektu::Current().OtevriProhlizecUctu(seznam.FieldByName(QStringLiteral("UCET_UROZA"))->AsString(), this,
                                                   o ? o->Idi : 0, 0, 0);
}

bool KontrolaPodezrelychUctu(const QString& idVykazu, int idiUcObd, int dilciIndex, QWidget* vlastnik)
{
    TFormPodezreleUcty okno(vlastnik);
    okno.Loaded();
    // Zero or less keeps the logged-in period that the constructor chose.
    if (idiUcObd > 0)
        okno.SetObdobi(idiUcObd);
    okno.SetDilciIndex(dilciIndex);
    okno.SetVykaz(idVykazu);
    // The window is not shown when a statement was given and nothing was found. Without a
    // statement it is shown even with empty lists, as the user can still pick another period
    // there.
    if (!idVykazu.isEmpty() && okno.NicPodezreleho()) {
        TDbZakl::Current().ZpravaInfo(KPodezreleUcty::ZpravaVykazOk(okno.NazevVykazu()));
        return true;
    }
    return TKModalRunner::Current().Spust(okno) == mrOk;
}
