#include "app/accounting/FramUcVykazy.h"

#include "app/accounting/model/KKonfigVykazu.h"
#include "app/accounting/model/KVykazy.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/FrmDialogVyberSestavy.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/TKWQueryVzoroveSestavy.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/KNavrhSestav.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

template <class F>
void ChraneneVykazy(const char* rutina, F&& f)
{
    try {
        f();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

QString Text(TKWQuery& q, const char* pole)
{
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(pole))->AsString() : QString();
}

qint64 Id(TKWQuery& q, const char* pole)
{
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(pole))->AsLargeInt() : 0;
}

// The dataset's controls quiet while it moves to the row wanted.
class TTichoDat {
public:
    explicit TTichoDat(TDataSet& data) : FData(data) { FData.DisableControls(); }
    ~TTichoDat() { FData.EnableControls(); }
    TTichoDat(const TTichoDat&) = delete;
    TTichoDat& operator=(const TTichoDat&) = delete;

private:
    TDataSet& FData;
};

void UkazJen(TKDBGrid* grid, const QStringList& sloupce)
{
    for (const QString& s : grid->VsechnySloupce())
        grid->SetColumnVisible(s, sloupce.contains(s));
}

} // namespace

TFrameUcVykazy::TFrameUcVykazy(QWidget* parent) : QFrame(parent), FPravo(std::make_unique<TKActCinnGlob>())
{
    setObjectName(QStringLiteral("FrameUcVykazy"));
    FPravo->SetName(QStringLiteral("ActCfgAccount"));
    FPravo->SetKodCinnosti(QStringLiteral("CFG_ACCOUNT"));
    for (TKWQuery* q : {&FQueHlVykazu, &FQueRadky, &FQueUctyRadku, &FQueUctyMimo}) {
        q->SetConnection(DejKSQLConnection());
        q->SetReadOnly(true);
    }
    FQueHlVykazu.SetName(QStringLiteral("QueHlVykazu"));
    FQueRadky.SetName(QStringLiteral("QueRadkyVykazu"));
    FQueUctyRadku.SetName(QStringLiteral("QueUctyRadku"));
    FQueUctyMimo.SetName(QStringLiteral("QueUctyMimo"));
    FQueHlVykazu.SetCommandText(KKonfigVykazu::SqlHlavicek());
    FQueRadky.SetCommandText(KKonfigVykazu::SqlRadku());
    FQueUctyRadku.SetCommandText(KKonfigVykazu::SqlUctuRadku());
    FDsHlVykazu.SetDataSet(&FQueHlVykazu);
    FDsRadky.SetDataSet(&FQueRadky);
    FDsUctyRadku.SetDataSet(&FQueUctyRadku);
    FDsUctyMimo.SetDataSet(&FQueUctyMimo);
    FQueHlVykazu.AfterScroll = [this](TDataSet*) {
        if (!FQueHlVykazu.ControlsDisabled())
            ChraneneVykazy("QueHlVykazuAfterScroll", [this] { PoPosunuVykazu(); });
    };
    FQueRadky.AfterScroll = [this](TDataSet*) {
        if (!FQueRadky.ControlsDisabled())
            ChraneneVykazy("QueRadkyVykazuAfterScroll", [this] { PoPosunuRadku(); });
    };

    auto* rozvrh = new QHBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(this);
    delic->addWidget(PostavLevy());
    delic->addWidget(PostavStredni());
    delic->addWidget(PostavPravy());
    rozvrh->addWidget(delic);
    NastavAkce();
}

TFrameUcVykazy::~TFrameUcVykazy()
{
    FQueHlVykazu.AfterScroll = nullptr;
    FQueRadky.AfterScroll = nullptr;
}

QAction* TFrameUcVykazy::PridejAkci(QWidget* lista, const char* jmeno, const QString& text, const QString& hint,
                                    const std::function<void()>& obsluha, bool zapis)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(hint);
    a->setProperty("zapis", zapis);
    if (lista)
        lista->addAction(a);
    connect(a, &QAction::triggered, this, [jmeno, obsluha] { ChraneneVykazy(jmeno, obsluha); });
    return a;
}

// Ctrl+S, F2 and Ctrl+Backspace save, edit and cancel in the panel that
// has the focus: the statements' on the left, the rows' in the middle.
void TFrameUcVykazy::NastavZkratky(QWidget* panel, const char* ulozit, const char* editovat, const char* zrusit)
{
    const struct {
        const char* Jmeno;
        QKeySequence Klavesa;
    } zkratky[] = {{ulozit, QKeySequence(Qt::CTRL | Qt::Key_S)},
                   {editovat, QKeySequence(Qt::Key_F2)},
                   {zrusit, QKeySequence(Qt::CTRL | Qt::Key_Backspace)}};
    for (const auto& z : zkratky) {
        QAction* a = Akce(QLatin1String(z.Jmeno));
        a->setShortcut(z.Klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        panel->addAction(a);
    }
}

QAction* TFrameUcVykazy::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

// ---- Layout -------------------------------------------------------------------------

QWidget* TFrameUcVykazy::PostavLevy()
{
    auto* levy = new QWidget(this);
    levy->setObjectName(QStringLiteral("PanelLevy"));
    auto* sloupec = new QVBoxLayout(levy);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* obdobi = new QFormLayout;
    FComboObdobi = new TKComboUcObdobi(levy);
    FComboObdobi->setObjectName(QStringLiteral("ComboUcObdobi"));
    FComboObdobi->NaplnData();
    if (const auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo()); glob && glob->UcetniObdobi)
        FComboObdobi->SetObdobi(glob->UcetniObdobi->Idi);
    connect(FComboObdobi, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneVykazy("ComboUcObdobiClick", [this] { ComboUcObdobiClick(); }); });
    obdobi->addRow(QStringLiteral("Účetní období"), FComboObdobi);
    sloupec->addLayout(obdobi);
    auto* lista = new QToolBar(levy);
    lista->setObjectName(QStringLiteral("TBHlVykazu"));
    PridejAkci(lista, "ActHlVykazuInsert", QStringLiteral("Nový výkaz"), QStringLiteral("Vytvořit nový účetní výkaz"),
               [this] { NovyVykaz(); });
    PridejAkci(lista, "ActHlVykazuEdit", QStringLiteral("Editace výkazu"),
               QStringLiteral("Editovat aktuální účetní výkaz"), [this] { EditujVykaz(); });
    PridejAkci(lista, "ActHlVykazuCancel", QStringLiteral("Zrušení editace"), QStringLiteral("Zrušit editaci"),
               [this] { ZrusVykaz(); });
    PridejAkci(lista, "ActHlVykazuSave", QStringLiteral("Uložení výkazu"), QStringLiteral("Uložit výkaz"),
               [this] { UlozVykaz(); });
    PridejAkci(lista, "ActHlVykazuDelete", QStringLiteral("Smazat výkaz"), QStringLiteral("Smazat účetní výkaz"),
               [this] { SmazVykaz(); });
    PridejAkci(lista, "ActHlVykazuNavrhSestavy", QStringLiteral("Navrhnout sestavu"),
               QStringLiteral("Navrhnout nebo změnit přiřazenou sestavu"), [this] { NavrhniSestavu(); });
    PridejAkci(lista, "ActHlVykazuEditCtrCommand", QStringLiteral("Editace kontrolního příkazu"),
               QStringLiteral("Editovat kontrolní příkaz výkazu"), [this] { EditujKontrolniPrikaz(); });
    PridejAkci(lista, "ActObnovSestavu", QStringLiteral("Obnova"), QStringLiteral("Obnovit sestavu podle matrice"),
               [this] { ObnovSestavu(); });
    sloupec->addWidget(lista);
    FGridVykazy = new TKDBGrid(levy);
    FGridVykazy->setObjectName(QStringLiteral("GridHlVykazu"));
    FGridVykazy->SetDataSource(&FDsHlVykazu);
    sloupec->addWidget(FGridVykazy, 1);
    auto* panel = new QFormLayout;
    FEdNazev = new QLineEdit(levy);
    FEdNazev->setObjectName(QStringLiteral("EdNazevVykazu"));
    FEdNazev->setMaxLength(100);
    FComboTyp = new QComboBox(levy);
    FComboTyp->setObjectName(QStringLiteral("DbComboCiselnikTyp"));
    FComboTyp->addItem(QStringLiteral("Rozvaha"), QStringLiteral("R"));
    FComboTyp->addItem(QStringLiteral("Výsledovka"), QStringLiteral("V"));
    FComboTyp->addItem(QStringLiteral("Ostatní"), QStringLiteral("X"));
    connect(FComboTyp, qOverload<int>(&QComboBox::activated), this, [this] { TypZmenen(); });
    FEdSestava = new QLineEdit(levy);
    FEdSestava->setObjectName(QStringLiteral("EdSestava"));
    FEdSestava->setMaxLength(31);
    FLblRadekHv = new QLabel(QStringLiteral("Řádek HV"), levy);
    FEdRadekHv = new QLineEdit(levy);
    FEdRadekHv->setObjectName(QStringLiteral("EdRadekHv"));
    FEdRadekHv->setMaxLength(10);
    panel->addRow(QStringLiteral("Název"), FEdNazev);
    panel->addRow(QStringLiteral("Typ"), FComboTyp);
    panel->addRow(QStringLiteral("Název sestavy"), FEdSestava);
    panel->addRow(FLblRadekHv, FEdRadekHv);
    sloupec->addLayout(panel);
    NastavZkratky(levy, "ActHlVykazuSave", "ActHlVykazuEdit", "ActHlVykazuCancel");
    return levy;
}

QWidget* TFrameUcVykazy::PostavStredni()
{
    auto* stredni = new QWidget(this);
    stredni->setObjectName(QStringLiteral("PanelStredni"));
    auto* sloupec = new QVBoxLayout(stredni);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(stredni);
    lista->setObjectName(QStringLiteral("TBRadkyVykazu"));
    PridejAkci(lista, "ActRadekVykazuInsert", QStringLiteral("Nový řádek"),
               QStringLiteral("Vytvořit nový řádek účetního výkazu"), [this] { NovyRadek(); });
    PridejAkci(lista, "ActRadekVykazuEdit", QStringLiteral("Editace řádku"),
               QStringLiteral("Editovat řádek aktuálního účetního výkazu"), [this] { EditujRadek(); });
    PridejAkci(lista, "ActRadekVykazuCancel", QStringLiteral("Zrušit editaci"), QStringLiteral("Zrušit editaci"),
               [this] { ZrusRadek(); });
    PridejAkci(lista, "ActRadekVykazuSave", QStringLiteral("Uložit řádek výkazu"), QStringLiteral("Uložit řádek výkazu"),
               [this] { UlozRadek(); });
    PridejAkci(lista, "ActRadekVykazuDelete", QStringLiteral("Smazat řádek"),
               QStringLiteral("Smazat aktuální řádek účetního výkazu"), [this] { SmazRadek(); });
    PridejAkci(nullptr, "ActRadekNahoru", QStringLiteral("Nahoru"), QStringLiteral("Posunout řádek výkazu nahoru"),
               [this] { PosunRadek(-1); });
    PridejAkci(nullptr, "ActRadekDolu", QStringLiteral("Dolu"), QStringLiteral("Posunout řádek výkazu dolu"),
               [this] { PosunRadek(1); });
    sloupec->addWidget(lista);
    FGridRadky = new TKDBGrid(stredni);
    FGridRadky->setObjectName(QStringLiteral("GridRadkyVykazu"));
    FGridRadky->SetDataSource(&FDsRadky);
    sloupec->addWidget(FGridRadky, 1);
    auto* panel = new QFormLayout;
    FEdSkupina = new QLineEdit(stredni);
    FEdSkupina->setObjectName(QStringLiteral("EdSkupina"));
    FEdSkupina->setMaxLength(10);
    FEdNazevRadku = new QLineEdit(stredni);
    FEdNazevRadku->setObjectName(QStringLiteral("EdNazevRadku"));
    FEdNazevRadku->setMaxLength(200);
    FEdRadek = new QLineEdit(stredni);
    FEdRadek->setObjectName(QStringLiteral("EdRadek"));
    FEdRadek->setMaxLength(10);
    FComboVlna = new QComboBox(stredni);
    FComboVlna->setObjectName(QStringLiteral("ComboVlna"));
    for (int vlna = 0; vlna <= 9; ++vlna)
        FComboVlna->addItem(QStringLiteral("%1").arg(vlna, 2, 10, QLatin1Char('0')));
    FChOtocit = new QCheckBox(QStringLiteral("Otočit znaménko"), stredni);
    FChOtocit->setObjectName(QStringLiteral("ChOtocit"));
    panel->addRow(QStringLiteral("Skupina (označení)"), FEdSkupina);
    panel->addRow(QStringLiteral("Název"), FEdNazevRadku);
    panel->addRow(QStringLiteral("Řádek"), FEdRadek);
    panel->addRow(QStringLiteral("Vlna"), FComboVlna);
    panel->addRow(FChOtocit);
    sloupec->addLayout(panel);
    NastavZkratky(stredni, "ActRadekVykazuSave", "ActRadekVykazuEdit", "ActRadekVykazuCancel");
    return stredni;
}

QWidget* TFrameUcVykazy::PostavPravy()
{
    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PageCtrRadek"));
    FTabPrirazeni = new QWidget(FZalozky);
    FTabPrirazeni->setObjectName(QStringLiteral("TabShPrirazeni"));
    auto* prirazeni = new QVBoxLayout(FTabPrirazeni);
    prirazeni->setContentsMargins(0, 0, 0, 0);
    FLblRadek = new QLabel(FTabPrirazeni);
    FLblRadek->setObjectName(QStringLiteral("LblRadek"));
    prirazeni->addWidget(FLblRadek);
    prirazeni->addWidget(new QLabel(QStringLiteral("Účty, přiřazené k řádku výkazu"), FTabPrirazeni));
    FGridUctyRadku = new TKDBGrid(FTabPrirazeni);
    FGridUctyRadku->setObjectName(QStringLiteral("GridUctyRadku"));
    FGridUctyRadku->SetDataSource(&FDsUctyRadku);
    FGridUctyRadku->SetFieldQuickSearch(QStringLiteral("UCET_UROZA_UDVYA"));
    prirazeni->addWidget(FGridUctyRadku, 1);
    auto* lista = new QToolBar(FTabPrirazeni);
    lista->setObjectName(QStringLiteral("TBUcty"));
    FLblPlus = new QLabel(QStringLiteral("+"), lista);
    lista->addWidget(FLblPlus);
    PridejAkci(lista, "ActPridatUcetPlus", QStringLiteral("Přidat +"),
               QStringLiteral("Přidat účet do aktuálního řádku výkazu\r\nv případě kladného zůstatku na účtu"),
               [this] { ZaradUcet(u'+'); });
    FLblMinus = new QLabel(QStringLiteral("-"), lista);
    lista->addWidget(FLblMinus);
    PridejAkci(lista, "ActPridatUcetMinus", QStringLiteral("Přidat -"),
               QStringLiteral("Přidat účet do aktuálního řádku výkazu\r\nv případě záporného zůstatku na účtu"),
               [this] { ZaradUcet(u'-'); });
    lista->addWidget(new QLabel(QStringLiteral("+/-"), lista));
    PridejAkci(lista, "ActPridatUcet", QStringLiteral("Přidat"), QStringLiteral("Přidat účet do aktuálního řádku výkazu"),
               [this] { ZaradUcet(u' '); });
    PridejAkci(lista, "ActUbratUcet", QStringLiteral("Ubrat"), QStringLiteral("Ubrat účet z aktuálního řádku výkazu"),
               [this] { UbratUcet(); });
    FEdHledat = new QLineEdit(lista);
    FEdHledat->setObjectName(QStringLiteral("EditVyberPoleUcet"));
    FEdHledat->setPlaceholderText(QStringLiteral("Účet"));
    connect(FEdHledat, &QLineEdit::textChanged, this,
            [this] { ChraneneVykazy("EditVyberPoleUcetChange", [this] { NaplnNezarazene(); }); });
    lista->addWidget(FEdHledat);
    prirazeni->addWidget(lista);
    FTabUcty = new QTabBar(FTabPrirazeni);
    FTabUcty->setObjectName(QStringLiteral("TabCtrUcty"));
    FTabUcty->addTab(QStringLiteral("Nezařazené v řádku"));
    FTabUcty->addTab(QStringLiteral("Nezařazené ve výkaze"));
    connect(FTabUcty, &QTabBar::currentChanged, this,
            [this] { ChraneneVykazy("TabCtrUctyChange", [this] { NaplnNezarazene(); }); });
    prirazeni->addWidget(FTabUcty);
    FGridUctyMimo = new TKDBGrid(FTabPrirazeni);
    FGridUctyMimo->setObjectName(QStringLiteral("GridUctyMimo"));
    FGridUctyMimo->SetDataSource(&FDsUctyMimo);
    prirazeni->addWidget(FGridUctyMimo, 1);
    FZalozky->addTab(FTabPrirazeni, QStringLiteral("Přiřazení účtů"));

    FTabSumarizace = new QWidget(FZalozky);
    FTabSumarizace->setObjectName(QStringLiteral("TabShSumarizace"));
    auto* sumarizace = new QVBoxLayout(FTabSumarizace);
    sumarizace->addWidget(new QLabel(QStringLiteral("Výraz pro přičítané řádky"), FTabSumarizace));
    FMemoPlus = new QPlainTextEdit(FTabSumarizace);
    FMemoPlus->setObjectName(QStringLiteral("MemoSqlPlus"));
    sumarizace->addWidget(FMemoPlus);
    sumarizace->addWidget(new QLabel(QStringLiteral("Výraz pro odečítané řádky"), FTabSumarizace));
    FMemoMinus = new QPlainTextEdit(FTabSumarizace);
    FMemoMinus->setObjectName(QStringLiteral("MemoSqlMinus"));
    sumarizace->addWidget(FMemoMinus);
    FZalozky->addTab(FTabSumarizace, QStringLiteral("Sumarizace"));
    return FZalozky;
}

// ---- Data ---------------------------------------------------------------------------

int TFrameUcVykazy::Obdobi() const
{
    const TKUcetniObdobi* o = FComboObdobi->GetObdobi();
    return o ? o->Idi : 0;
}

qint64 TFrameUcVykazy::IdVykazu() const
{
    return Id(const_cast<TKWQuery&>(FQueHlVykazu), "ID_UVYHL");
}

qint64 TFrameUcVykazy::IdRadku() const
{
    return Id(const_cast<TKWQuery&>(FQueRadky), "ID_UVYOB");
}

QString TFrameUcVykazy::TypVykazu() const
{
    const QString typ = Text(const_cast<TKWQuery&>(FQueHlVykazu), "TYP_UVYHL").trimmed();
    return typ.isEmpty() ? QStringLiteral("X") : typ.left(1);
}

QString TFrameUcVykazy::VlnaRadku() const
{
    const QString vlna = Text(const_cast<TKWQuery&>(FQueRadky), "VLNA_UVYOB");
    return vlna.isEmpty() ? QStringLiteral("00") : vlna;
}

void TFrameUcVykazy::OtevriData()
{
    ZavriData();
    OtevriVykazy(0);
}

void TFrameUcVykazy::ZavriData()
{
    for (TKWQuery* q : {&FQueUctyMimo, &FQueUctyRadku, &FQueRadky, &FQueHlVykazu})
        q->Close();
    FEditHlavicka = FNovaHlavicka = FEditRadek = FNovyRadek = false;
}

void TFrameUcVykazy::ComboUcObdobiClick()
{
    if (!UlozRozpracovane())
        return;
    OtevriVykazy(0);
}

void TFrameUcVykazy::OtevriVykazy(qint64 naId)
{
    FQueHlVykazu.Close();
    FQueHlVykazu.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(Obdobi());
    {
        const TTichoDat ticho(FQueHlVykazu);
        FQueHlVykazu.Open();
        if (naId != 0)
            FQueHlVykazu.Locate(QStringLiteral("ID_UVYHL"), naId, {});
    }
    UkazJen(FGridVykazy, {QStringLiteral("NAZEV_UVYHL")});
    PoPosunuVykazu();
}

void TFrameUcVykazy::OtevriRadky(qint64 naId)
{
    FQueRadky.Close();
    FQueUctyRadku.Close();
    if (IdVykazu() == 0) {
        PoPosunuRadku();
        return;
    }
    FQueRadky.ParamByName(QStringLiteral("ID_UVYHL"))->SetAsLargeInt(IdVykazu());
    {
        const TTichoDat ticho(FQueRadky);
        FQueRadky.Open();
        if (naId != 0)
            FQueRadky.Locate(QStringLiteral("ID_UVYOB"), naId, {});
    }
    UkazJen(FGridRadky, {QStringLiteral("SKUP_UVYOB"), QStringLiteral("NAZEV_UVYOB"), QStringLiteral("RADEK_UVYOB"),
                         QStringLiteral("VLNA_UVYOB")});
    PoPosunuRadku();
}

void TFrameUcVykazy::PoPosunuVykazu()
{
    if (FEditHlavicka)
        return;
    ZobrazVykaz();
    OtevriRadky(0);
    NastavAkce();
}

// A summation row shows its expressions; a first-wave row its accounts.
void TFrameUcVykazy::PoPosunuRadku()
{
    if (FEditRadek)
        return;
    FQueUctyRadku.Close();
    ZobrazRadek();
    const bool sumacni = KKonfigVykazu::JeSumacniRadek(VlnaRadku());
    FZalozky->setTabVisible(FZalozky->indexOf(FTabSumarizace), sumacni);
    FZalozky->setTabVisible(FZalozky->indexOf(FTabPrirazeni), !sumacni);
    FZalozky->setCurrentWidget(sumacni ? FTabSumarizace : FTabPrirazeni);
    if (!sumacni && IdRadku() != 0) {
        FQueUctyRadku.ParamByName(QStringLiteral("ID_UVYOB"))->SetAsLargeInt(IdRadku());
        FQueUctyRadku.Open();
        UkazJen(FGridUctyRadku, {QStringLiteral("ZN_PLUS"), QStringLiteral("ZN_MINUS"),
                                 QStringLiteral("UCET_UROZA_UDVYA"), QStringLiteral("NAZEV_UROZA")});
        FGridUctyRadku->SetPopisSloupce(QStringLiteral("ZN_PLUS"), QStringLiteral("+"));
        FGridUctyRadku->SetPopisSloupce(QStringLiteral("ZN_MINUS"), QStringLiteral("-"));
    }
    FLblRadek->setText(Text(FQueRadky, "NAZEV_UVYOB"));
    NaplnNezarazene();
    NastavAkce();
}

void TFrameUcVykazy::NaplnNezarazene()
{
    FQueUctyMimo.Close();
    if (FQueHlVykazu.Active() && FQueRadky.Active() && IdVykazu() != 0) {
        const QString hledat = FEdHledat->text().trimmed();
        FQueUctyMimo.SetCommandText(KKonfigVykazu::SqlNezarazenych(FTabUcty->currentIndex() == 1, !hledat.isEmpty()));
        FQueUctyMimo.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(Obdobi());
        FQueUctyMimo.ParamByName(QStringLiteral("PAR_VYKAZ"))->SetAsLargeInt(IdVykazu());
        if (TParam* radek = FQueUctyMimo.Params()->FindParam(QStringLiteral("PAR_RADEK")))
            radek->SetAsLargeInt(IdRadku());
        if (!hledat.isEmpty())
            FQueUctyMimo.ParamByName(QStringLiteral("PAR_VYHLEDAT"))->SetAsString(hledat);
        FQueUctyMimo.Open();
        UkazJen(FGridUctyMimo, {QStringLiteral("UCET_UROZA"), QStringLiteral("NAZEV_UROZA")});
    }
    NastavAkceUctu();
}

void TFrameUcVykazy::ZobrazVykaz()
{
    FEdNazev->setText(Text(FQueHlVykazu, "NAZEV_UVYHL"));
    FComboTyp->setCurrentIndex(qMax(0, FComboTyp->findData(TypVykazu())));
    FEdSestava->setText(Text(FQueHlVykazu, "SESTAVA_UVYHL"));
    FEdRadekHv->setText(Text(FQueHlVykazu, "RADEK_HV_UVYHL"));
    FKontrolniPrikaz = Text(FQueHlVykazu, "CTR_COMMAND_UVYHL");
    TypZmenen();
}

void TFrameUcVykazy::ZobrazRadek()
{
    FEdSkupina->setText(Text(FQueRadky, "SKUP_UVYOB"));
    FEdNazevRadku->setText(Text(FQueRadky, "NAZEV_UVYOB"));
    FEdRadek->setText(Text(FQueRadky, "RADEK_UVYOB"));
    FComboVlna->setCurrentText(VlnaRadku());
    FChOtocit->setChecked(FQueRadky.Active() && !FQueRadky.IsEmpty()
                          && FQueRadky.FieldByName(QStringLiteral("OTOCIT_UVYOB"))->AsBoolean());
    FChOtocit->setVisible(!KKonfigVykazu::JeSumacniRadek(VlnaRadku()));
    FMemoPlus->setPlainText(Text(FQueRadky, "SQL_PLUS_UVYOB"));
    FMemoMinus->setPlainText(Text(FQueRadky, "SQL_MINUS_UVYOB"));
}

// "Řádek HV" and the one-sided assignment belong to a balance statement.
void TFrameUcVykazy::TypZmenen()
{
    const QString typ = FComboTyp->currentData().toString();
    const bool rozvaha = typ == QLatin1String("R");
    FLblRadekHv->setVisible(rozvaha);
    FEdRadekHv->setVisible(rozvaha);
    if (!rozvaha && FEditHlavicka)
        FEdRadekHv->clear();
    for (QWidget* w : {static_cast<QWidget*>(FLblPlus), static_cast<QWidget*>(FLblMinus)})
        w->setVisible(rozvaha);
    Akce(QStringLiteral("ActPridatUcetPlus"))->setVisible(rozvaha);
    Akce(QStringLiteral("ActPridatUcetMinus"))->setVisible(rozvaha);
    FChOtocit->setText(KKonfigVykazu::TitulekZnamenka(typ));
}

void TFrameUcVykazy::NastavAkce()
{
    const bool pravo = FPravo->GetEnabledPrava();
    const bool prohlizi = FQueHlVykazu.Active() && !FEditHlavicka && !FEditRadek;
    const bool vykaz = prohlizi && IdVykazu() != 0;
    const bool radek = vykaz && FQueRadky.Active() && IdRadku() != 0;
    const auto povol = [this, pravo](const char* jmeno, bool kdy) {
        QAction* a = Akce(QLatin1String(jmeno));
        a->setEnabled(kdy && (pravo || !a->property("zapis").toBool()));
    };
    povol("ActHlVykazuInsert", prohlizi);
    povol("ActHlVykazuEdit", vykaz);
    povol("ActHlVykazuDelete", vykaz);
    povol("ActHlVykazuEditCtrCommand", vykaz);
    povol("ActHlVykazuNavrhSestavy", vykaz);
    povol("ActObnovSestavu", vykaz && !Text(FQueHlVykazu, "TYP_UVYHL").trimmed().isEmpty());
    povol("ActHlVykazuSave", FEditHlavicka);
    povol("ActHlVykazuCancel", FEditHlavicka);
    povol("ActRadekVykazuInsert", vykaz);
    povol("ActRadekVykazuEdit", radek);
    povol("ActRadekVykazuDelete", radek);
    povol("ActRadekNahoru", radek);
    povol("ActRadekDolu", radek);
    povol("ActRadekVykazuSave", FEditRadek);
    povol("ActRadekVykazuCancel", FEditRadek);
    // One button of each toolbar edits while browsing and cancels while
    // editing (a hidden action's shortcut does not fire either).
    for (const auto& [editovat, zrusit, edituje] : {std::tuple{"ActHlVykazuEdit", "ActHlVykazuCancel", FEditHlavicka},
                                                    std::tuple{"ActRadekVykazuEdit", "ActRadekVykazuCancel", FEditRadek}}) {
        Akce(QLatin1String(editovat))->setVisible(!edituje);
        Akce(QLatin1String(zrusit))->setVisible(edituje);
    }
    for (QWidget* w : {static_cast<QWidget*>(FEdNazev), static_cast<QWidget*>(FComboTyp),
                       static_cast<QWidget*>(FEdSestava), static_cast<QWidget*>(FEdRadekHv)})
        w->setEnabled(FEditHlavicka);
    for (QWidget* w : {static_cast<QWidget*>(FEdSkupina), static_cast<QWidget*>(FEdNazevRadku),
                       static_cast<QWidget*>(FEdRadek), static_cast<QWidget*>(FComboVlna),
                       static_cast<QWidget*>(FChOtocit), static_cast<QWidget*>(FMemoPlus),
                       static_cast<QWidget*>(FMemoMinus)})
        w->setEnabled(FEditRadek);
    FGridVykazy->setEnabled(!FEditHlavicka && !FEditRadek);
    FGridRadky->setEnabled(!FEditHlavicka && !FEditRadek);
    FComboObdobi->setEnabled(!FEditHlavicka && !FEditRadek);
    NastavAkceUctu();
}

void TFrameUcVykazy::NastavAkceUctu()
{
    const bool pravo = FPravo->GetEnabledPrava();
    const bool mimo = pravo && FQueUctyMimo.Active() && !FQueUctyMimo.IsEmpty() && IdRadku() != 0
                      && !KKonfigVykazu::JeSumacniRadek(VlnaRadku());
    for (const char* jmeno : {"ActPridatUcet", "ActPridatUcetPlus", "ActPridatUcetMinus"})
        Akce(QLatin1String(jmeno))->setEnabled(mimo);
    Akce(QStringLiteral("ActUbratUcet"))
        ->setEnabled(pravo && FQueUctyRadku.Active() && !FQueUctyRadku.IsEmpty());
}

// ---- Statements ---------------------------------------------------------------------

void TFrameUcVykazy::NovyVykaz()
{
    FEditHlavicka = FNovaHlavicka = true;
    FEdNazev->clear();
    FComboTyp->setCurrentIndex(0);
    FEdSestava->clear();
    FEdRadekHv->clear();
    FKontrolniPrikaz.clear();
    TypZmenen();
    NastavAkce();
    FEdNazev->setFocus();
}

void TFrameUcVykazy::EditujVykaz()
{
    FEditHlavicka = true;
    FNovaHlavicka = false;
    NastavAkce();
    FEdNazev->setFocus();
}

bool TFrameUcVykazy::UlozVykaz()
{
    if (FEdNazev->text().trimmed().isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Název výkazu musí být zadán."));
        FEdNazev->setFocus();
        return false;
    }
    KKonfigVykazu::THlavicka h;
    h.Id = FNovaHlavicka ? 0 : IdVykazu();
    h.Obdobi = Obdobi();
    h.Nazev = FEdNazev->text().trimmed();
    h.Typ = FComboTyp->currentData().toString();
    h.Sestava = FEdSestava->text();
    h.RadekHv = FEdRadekHv->text().trimmed();
    h.KontrolniPrikaz = FKontrolniPrikaz;
    const qint64 id = KKonfigVykazu::UlozHlavicku(*DejKSQLConnection(), h);
    FEditHlavicka = FNovaHlavicka = false;
    OtevriVykazy(id);
    return true;
}

void TFrameUcVykazy::ZrusVykaz()
{
    FEditHlavicka = FNovaHlavicka = false;
    PoPosunuVykazu();
}

void TFrameUcVykazy::SmazVykaz()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Ostraněním výkazu přijdete o všechna přiřazení účtů\r\n"
                                                     "k tomuto výkazu. Opravdu výkaz smazat?"))
        != mrYes)
        return;
    KKonfigVykazu::SmazHlavicku(*DejKSQLConnection(), IdVykazu());
    OtevriVykazy(0);
}

// The report's view text in the plain editor of stored views.
void TFrameUcVykazy::NavrhniSestavu()
{
    const QString sestava = Text(FQueHlVykazu, "SESTAVA_UVYHL").trimmed();
    if (sestava.isEmpty() || !FQueRadky.Active()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Název sestavy musí být zadán!"));
        return;
    }
    Edit_view(this, *DejKSQLConnection(), sestava);
}

void TFrameUcVykazy::EditujKontrolniPrikaz()
{
    QDialog okno(this);
    okno.setObjectName(QStringLiteral("FormKontrolniPrikaz"));
    okno.setWindowTitle(QStringLiteral("Editovat kontrolní příkaz výkazu"));
    auto* sloupec = new QVBoxLayout(&okno);
    sloupec->addWidget(new QLabel(QStringLiteral("Kontrolní příkaz"), &okno));
    auto* text = new QPlainTextEdit(FKontrolniPrikaz, &okno);
    text->setObjectName(QStringLiteral("MemoKontrolniPrikaz"));
    sloupec->addWidget(text);
    auto* tlacitka = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto* storno = new QPushButton(QStringLiteral("Storno"), &okno);
    connect(ok, &QPushButton::clicked, &okno, &QDialog::accept);
    connect(storno, &QPushButton::clicked, &okno, &QDialog::reject);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    sloupec->addLayout(tlacitka);
    if (TKModalRunner::Current().Spust(okno) != mrOk)
        return;
    FKontrolniPrikaz = text->toPlainText();
    if (FEditHlavicka)
        return;
    // Outside an edit the command is stored at once, the rest as it was.
    FEditHlavicka = true;
    ZobrazVykaz();
    FKontrolniPrikaz = text->toPlainText();
    UlozVykaz();
}

void TFrameUcVykazy::ObnovSestavu()
{
    const QString typ = Text(FQueHlVykazu, "TYP_UVYHL").trimmed();
    if (typ.isEmpty())
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    TFormDialogVyberSestavy vyber(this, session);
    vyber.Loaded();
    if (!FAplikaceMastera.isEmpty())
        vyber.Sestavy().SetAplikaceMastera(FAplikaceMastera);
    vyber.NastavTyp(typ);
    if (TKModalRunner::Current().Spust(vyber) != mrOk || vyber.DejIdSestavy().isEmpty())
        return;
    TKWQueryVzoroveSestavy& vzor = vyber.Sestavy();
    const QString textVzoru = KKonfigVykazu::TextSestavy(Text(vzor, "SESTAVA_UVYHL"), Text(vzor, "NAZEV_UVYHL"));
    const QString textVykazu =
        KKonfigVykazu::TextSestavy(Text(FQueHlVykazu, "SESTAVA_UVYHL"), Text(FQueHlVykazu, "NAZEV_UVYHL"));
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu přemazat definici sestavy  ") + textVykazu
                                      + QStringLiteral("\r\nmatriční sestavou  _lumra_master.") + textVzoru
                                      + u'?')
        != mrYes)
        return;
    const qint64 id = IdVykazu();
    {
        TWaitCursor kurzor;
        KVykazy::ObnovDefinici(session, vyber.DejIdSestavy().toLongLong(), id);
    }
    OtevriVykazy(id);
    TDbZakl::Current().ZpravaInfo(QStringLiteral("Sestava ") + textVykazu + QStringLiteral(" byla obnovena."));
}

// ---- Rows ---------------------------------------------------------------------------

void TFrameUcVykazy::NovyRadek()
{
    FEditRadek = FNovyRadek = true;
    for (QLineEdit* e : {FEdSkupina, FEdNazevRadku, FEdRadek})
        e->clear();
    FComboVlna->setCurrentIndex(0);
    FChOtocit->setChecked(false);
    FChOtocit->setVisible(true);
    FMemoPlus->clear();
    FMemoMinus->clear();
    NastavAkce();
    FEdSkupina->setFocus();
}

void TFrameUcVykazy::EditujRadek()
{
    FEditRadek = true;
    FNovyRadek = false;
    NastavAkce();
    FEdSkupina->setFocus();
}

bool TFrameUcVykazy::UlozRadek()
{
    if (FEdNazevRadku->text().trimmed().isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Název řádku musí být zadán."));
        FEdNazevRadku->setFocus();
        return false;
    }
    KKonfigVykazu::TRadek r;
    r.Id = FNovyRadek ? 0 : IdRadku();
    r.IdVykazu = IdVykazu();
    r.Skupina = FEdSkupina->text().trimmed();
    r.Nazev = FEdNazevRadku->text().trimmed();
    r.Radek = FEdRadek->text().trimmed();
    r.Vlna = FComboVlna->currentText();
    r.Otocit = FChOtocit->isChecked();
    r.VyrazPlus = FMemoPlus->toPlainText().trimmed();
    r.VyrazMinus = FMemoMinus->toPlainText().trimmed();
    const qint64 id = KKonfigVykazu::UlozRadek(*DejKSQLConnection(), r);
    FEditRadek = FNovyRadek = false;
    OtevriRadky(id);
    NastavAkce();
    return true;
}

void TFrameUcVykazy::ZrusRadek()
{
    FEditRadek = FNovyRadek = false;
    PoPosunuRadku();
}

void TFrameUcVykazy::SmazRadek()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat zvolený řádek výkazu?")) != mrYes)
        return;
    KKonfigVykazu::SmazRadek(*DejKSQLConnection(), IdRadku());
    OtevriRadky(0);
    NastavAkce();
}

void TFrameUcVykazy::PosunRadek(int smer)
{
    const KKonfigVykazu::TPoradi tento{IdRadku(), FQueRadky.FieldByName(QStringLiteral("PORADI_UVYOB"))->AsInteger()};
    KKonfigVykazu::TPoradi soused;
    {
        const TTichoDat ticho(FQueRadky);
        const bool konec = smer < 0 ? (FQueRadky.Prior(), FQueRadky.Bof()) : (FQueRadky.Next(), FQueRadky.Eof());
        if (!konec)
            soused = {IdRadku(), FQueRadky.FieldByName(QStringLiteral("PORADI_UVYOB"))->AsInteger()};
        FQueRadky.Locate(QStringLiteral("ID_UVYOB"), tento.Id, {});
    }
    if (soused.Id == 0 || soused.Id == tento.Id)
        return;
    KKonfigVykazu::ProhodPoradi(*DejKSQLConnection(), tento, soused);
    OtevriRadky(tento.Id);
}

// ---- Accounts -----------------------------------------------------------------------

void TFrameUcVykazy::ZaradUcet(QChar znamenko)
{
    if (!FQueUctyMimo.Active() || FQueUctyMimo.IsEmpty() || IdRadku() == 0)
        return;
    const QString ucet = Text(FQueUctyMimo, "UCET_UROZA");
    KVykazy::ZaradUcet(*DejKSQLConnection(), ucet, IdRadku(), znamenko, true);
    PoPosunuRadku();
}

void TFrameUcVykazy::UbratUcet()
{
    if (!FQueUctyRadku.Active() || FQueUctyRadku.IsEmpty())
        return;
    KVykazy::ZaradUcet(*DejKSQLConnection(), Text(FQueUctyRadku, "UCET_UROZA_UDVYA"), IdRadku(), u' ', false);
    PoPosunuRadku();
}

bool TFrameUcVykazy::UlozRozpracovane()
{
    const struct {
        bool Edituje;
        const char* Otazka;
        bool (TFrameUcVykazy::*Uloz)();
        void (TFrameUcVykazy::*Zrus)();
    } casti[] = {{FEditHlavicka, "Hlavní výkazy - nejsou uložená data. Uložit?", &TFrameUcVykazy::UlozVykaz,
                  &TFrameUcVykazy::ZrusVykaz},
                 {FEditRadek, "Řádky výkazů - nejsou uložená data. Uložit?", &TFrameUcVykazy::UlozRadek,
                  &TFrameUcVykazy::ZrusRadek}};
    for (const auto& c : casti) {
        if (!c.Edituje)
            continue;
        const int odpoved = TDbZakl::Current().DotazAnoNeStorno(QString::fromUtf8(c.Otazka));
        if (odpoved == mrCancel)
            return false;
        if (odpoved == mrYes && !(this->*c.Uloz)())
            return false;
        if (odpoved == mrNo)
            (this->*c.Zrus)();
    }
    return true;
}
