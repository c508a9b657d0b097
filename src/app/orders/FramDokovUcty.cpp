/*
 * Lists the accounting postings behind the rows of one document, summed per account, and works out
 * revenue, cost, profit and markup for them. The period buttons and combos, the state boxes and
 * the actor field all lead to Reload, which closes both queries, builds their SQL from one shared
 * condition and opens the master. Each move in the master renames the detail box and, while that
 * box is ticked, reopens the detail for the new account. The document sits in FDoklad and the
 * range in FOd and FDo, so both must be set before Reload runs.
 */
#include "app/orders/FramDokovUcty.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The reading and the writing of the settings share this section name; changing it would orphan
// the choices users have already stored.
const QString SekceUcty = QStringLiteral("TFrameDokovUcty");
// Serves twice: as the panel's first minimum height and as the default when DET_VYPIS_HEIGHT is
// not stored.
constexpr int VychoziVyskaDetailu = 114;

// The stored numbers are not Qt's own: here 1 is checked and 2 partial, while in Qt::CheckState 1
// is partial and 2 checked. A plain cast would therefore swap the two. Any other number, such as
// 7, reads as partial.
Qt::CheckState StavBoxu(int hodnota)
{
    return hodnota == 0 ? Qt::Unchecked : hodnota == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

// The inverse of StavBoxu for 0, 1 and 2, so a state survives being stored and read. A stray 7
// read as partial is written back as 2.
int HodnotaBoxu(Qt::CheckState stav)
{
    return stav == Qt::Unchecked ? 0 : stav == Qt::Checked ? 1 : 2;
}

} // namespace

// Builds the widgets, wires them and loads the periods, but opens neither listing; that waits for
// a document from SetAktObj. The widgets belong to Qt's parent tree, while the queries and data
// sources are owned by the unique_ptr members.
TFrameDokovUcty::TFrameDokovUcty(QWidget* owner)
    : QWidget(owner), FDoklad(std::make_unique<TKDatObjekt>()), FQueMaster(std::make_unique<TKWQuery>()),
      FQueDetail(std::make_unique<TKWQuery>()), FDsMaster(std::make_unique<TDataSource>()),
      FDsDetail(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameDokovUcty"));
    TKSQLConnection* session = DejKSQLConnection();
    FQueMaster->SetConnection(session);
    FQueDetail->SetConnection(session);
    FDsMaster->SetDataSet(FQueMaster.get());
    FDsDetail->SetDataSet(FQueDetail.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* filtr = new QGridLayout;
    // Names and captions are looked up by the period option's number, so both arrays must keep the
    // order of the option constants. Slot 0 is an empty filler, and i - 1 puts option 1 into grid
    // column 0.
    const char* jmena[] = {nullptr, "RBAll", "RBLetos", "RBMesic", "RBOdDo"};
    const QString texty[] = {QString(), QStringLiteral("Bez omezení"), QStringLiteral("Letos (v tomto účetním období)"),
                             QStringLiteral("Minulý měsíc (dílčí účetní období)"), QStringLiteral("Od")};
    for (int i = vouVse; i <= vouOdDo; ++i) {
        FRb[i] = new QRadioButton(texty[i], this);
        FRb[i]->setObjectName(QLatin1String(jmena[i]));
        filtr->addWidget(FRb[i], 0, i - 1);
        // The signal is clicked because setChecked does not emit it: VyberObdobi ticks the same
        // button from code without calling itself again.
        connect(FRb[i], &QRadioButton::clicked, this, [this, i] { VyberObdobi(i); });
    }
    FComboOd = new QComboBox(this);
    FComboOd->setObjectName(QStringLiteral("KComboDucobOd"));
    FComboDo = new QComboBox(this);
    FComboDo->setObjectName(QStringLiteral("KComboDucobDo"));
    filtr->addWidget(FComboOd, 1, 2);
    filtr->addWidget(FComboDo, 1, 3);
    FChVystaveno = new QCheckBox(QStringLiteral("Vystaveno"), this);
    FChVystaveno->setObjectName(QStringLiteral("ChBStavVystaveno"));
    FChZauctovano = new QCheckBox(QStringLiteral("Zaúčtováno"), this);
    FChZauctovano->setObjectName(QStringLiteral("ChBStavZauctovano"));
    for (QCheckBox* box : {FChVystaveno, FChZauctovano}) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        // setCheckState emits no clicked either, so NactiFormProperty can restore both boxes
        // without starting a Reload for each.
        connect(box, &QCheckBox::clicked, this, [this] { Reload(); });
    }
    filtr->addWidget(FChVystaveno, 1, 0);
    filtr->addWidget(FChZauctovano, 1, 1);
    FEdAkter = new TKEditObjekt(this);
    FEdAkter->setObjectName(QStringLiteral("KEditObjActorDokla"));
    FEdAkter->SetKodTridy(QStringLiteral("OBSU"));
    // Nothing is passed on or remembered here, since Reload reads the actor's id from the field
    // itself.
    FEdAkter->OnChangeOnExit = [this](QWidget*) { Reload(); };
    filtr->addWidget(new QLabel(QStringLiteral("Aktér dokladů"), this), 2, 0);
    filtr->addWidget(FEdAkter, 2, 1, 1, 3);
    rozvrh->addLayout(filtr);

    FGridMaster = new TKDBGrid(this);
    FGridMaster->setObjectName(QStringLiteral("GridMaster"));
    FGridMaster->SetDataSource(FDsMaster.get());
    rozvrh->addWidget(FGridMaster, 2);
    auto* ziskovost = new QHBoxLayout;
    // Adds a caption and its value side by side and returns the value's label, which Ziskovost
    // later rewrites.
    const auto cislo = [this, ziskovost](const QString& popis, const char* jmeno) {
        ziskovost->addWidget(new QLabel(popis, this));
        auto* label = new QLabel(QStringLiteral("0,00"), this);
        label->setObjectName(QLatin1String(jmeno));
        ziskovost->addWidget(label);
        return label;
    };
    FLblVynosy = cislo(QStringLiteral("Výnosy:"), "LblVynosy");
    FLblNaklady = cislo(QStringLiteral("Náklady:"), "LblNaklady");
    FLblZisk = cislo(QStringLiteral("Zisk:"), "LblZisk");
    FLblMarze = cislo(QStringLiteral("Přirážka %:"), "LblMarze");
    ziskovost->addStretch(1);
    rozvrh->addLayout(ziskovost);
    FChRozpis = new QCheckBox(QStringLiteral("<není účet>"), this);
    FChRozpis->setObjectName(QStringLiteral("KChBoxZobrazitRozpis"));
    rozvrh->addWidget(FChRozpis);
    FPnlDetail = new QWidget(this);
    auto* detail = new QVBoxLayout(FPnlDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    FGridDetail = new TKDBGrid(FPnlDetail);
    FGridDetail->setObjectName(QStringLiteral("GridDetail"));
    FGridDetail->SetDataSource(FDsDetail.get());
    detail->addWidget(FGridDetail);
    FPnlDetail->setMinimumHeight(VychoziVyskaDetailu);
    // Hidden to agree with the box above, which starts unticked; its toggled signal is connected
    // just below and so is not what hides the panel.
    FPnlDetail->setVisible(false);
    rozvrh->addWidget(FPnlDetail, 1);
    // toggled also fires when the box is ticked from code, so the panel follows the box whoever
    // changes it.
    connect(FChRozpis, &QCheckBox::toggled, this, [this](bool zapnuto) { ZobrazDetail(zapnuto); });
    FQueMaster->AfterScroll = [this](TDataSet*) { PoPosunuUctu(); };
    FActViewUcet = new QAction(QStringLiteral("Podrobnosti účtu"), this);
    FActViewUcet->setObjectName(QStringLiteral("ActViewUcet"));
    connect(FActViewUcet, &QAction::triggered, this, [this] { ActViewUcetExecute(); });
    FActViewDokla = new QAction(QStringLiteral("Prohlížeč dokladu"), this);
    FActViewDokla->setObjectName(QStringLiteral("ActViewDokla"));
    connect(FActViewDokla, &QAction::triggered, this, [this] { ActViewDoklaExecute(); });
    addActions({FActViewUcet, FActViewDokla});
    // Going through the action keeps one path for the menu and the double click, and a disabled
    // action ignores the trigger.
    connect(FGridMaster, &QAbstractItemView::doubleClicked, FActViewUcet, &QAction::trigger);
    connect(FGridDetail, &QAbstractItemView::doubleClicked, FActViewDokla, &QAction::trigger);
    // The listings print under the document's and the account's names.
    FQueMaster->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = TitulekTiskuUctu(DejKSQLConnection()->DejNazevTridy(FDoklad->KodTridy(), 4), FDoklad->Cislo(),
                                FDoklad->Nazev());
    };
    // Describes the controls as they stand at printing, reading the period, then both boxes.
    FQueMaster->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = PopisFiltruUctu(TextObdobi(), FChVystaveno->checkState(), FChZauctovano->checkState());
    };
    FQueDetail->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        // The detail's title names the account under the master's cursor; with a closed or empty
        // master the account is an empty text and FieldByName is not reached.
        const QString ucet = FQueMaster->Active() && !FQueMaster->IsEmpty()
                                 ? FQueMaster->FieldByName(QStringLiteral("UCET_UROZA"))->AsString().trimmed()
                                 : QString();
        text = TitulekTiskuDetailuUctu(ucet, FDoklad->Cislo());
    };

    // Fills the combos before their signals are connected below, so loading the periods cannot
    // start a listing.
    NactiObdobi();
    // The combos count as a choice of range only under the last option. FNastavuje shuts out the
    // changes NastavRozsah makes itself, which would otherwise call back into it, the first time
    // with one combo still on its old period.
    const auto zmenaKomba = [this] {
        if (!FNastavuje && FRb[vouOdDo]->isChecked())
            NastavRozsah(FComboOd->currentData().toInt(), FComboDo->currentData().toInt());
    };
    connect(FComboOd, &QComboBox::currentIndexChanged, this, zmenaKomba);
    connect(FComboDo, &QComboBox::currentIndexChanged, this, zmenaKomba);
    // setChecked does not reach VyberObdobi, so the combos have to be disabled by hand here. The
    // range already fits the option, as NactiObdobi has set it from the first to the last period.
    FRb[vouVse]->setChecked(true);
    FComboOd->setEnabled(false);
    FComboDo->setEnabled(false);
}

TFrameDokovUcty::~TFrameDokovUcty()
{
    // The detail hangs on the master's account, so it is closed first, in the same order as in
    // Reload.
    FQueDetail->Close();
    FQueMaster->Close();
}

// Reads the part periods once, at construction. The rest of the class takes the front as the first
// period, the back as the last and the neighbour at i - 1 as the previous one, so the query must
// deliver them in time order. Columns are taken by position: id, name, accounting period, start,
// end. A failure is reported and the periods read until then are still used.
void TFrameDokovUcty::NactiObdobi()
{
    try {
        TKWQuery obdobi;
        obdobi.SetConnection(DejKSQLConnection());
        obdobi.SetCommandText(SqlDilcichObdobi);
        obdobi.Open();
        for (obdobi.First(); !obdobi.Eof(); obdobi.Next())
            FObdobi.push_back({obdobi.Fields()[0]->AsInteger(), obdobi.Fields()[1]->AsString().trimmed(),
                               obdobi.Fields()[2]->AsInteger(), obdobi.Fields()[3]->AsDateTime().date(),
                               obdobi.Fields()[4]->AsDateTime().date()});
        obdobi.Close();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiObdobi"));
    }
    FNastavuje = true;
    // Each item carries the period's id as its data, which is what currentData() returns wherever
    // a range is read from the combos.
    for (const TDilciObdobi& o : FObdobi) {
        FComboOd->addItem(o.Nazev, o.Idi);
        FComboDo->addItem(o.Nazev, o.Idi);
    }
    // Without periods FOd and FDo stay 0 and the combos empty. The left combo needs no index,
    // since Qt selects the first item added to an empty combo.
    if (!FObdobi.empty()) {
        FOd = FObdobi.front().Idi;
        FDo = FObdobi.back().Idi;
        FComboDo->setCurrentIndex(FComboDo->count() - 1);
    }
    FNastavuje = false;
}

// Position of a period by its id, or -1 when it is not in the list; the callers test for that
// before indexing.
int TFrameDokovUcty::IndexObdobi(int idi) const
{
    for (std::size_t i = 0; i < FObdobi.size(); ++i)
        if (FObdobi[i].Idi == idi)
            return int(i);
    return -1;
}

// Shows the range in the combos and reloads when it differs from the current one. An id missing
// from FObdobi leaves its combo as it was.
void TFrameDokovUcty::NastavRozsah(int od, int dO)
{
    FNastavuje = true;
    if (const int i = IndexObdobi(od); i >= 0)
        FComboOd->setCurrentIndex(i);
    if (const int i = IndexObdobi(dO); i >= 0)
        FComboDo->setCurrentIndex(i);
    FNastavuje = false;
    // Choosing the same range again costs no query, unless the master is closed: then the same
    // choice tries to open it once more.
    if (od == FOd && dO == FDo && FQueMaster->Active())
        return;
    FOd = od;
    FDo = dO;
    Reload();
}

// Returns the option whose button is ticked, or vouZadna when none is.
int TFrameDokovUcty::VybranaVolba() const
{
    for (int i = vouVse; i <= vouOdDo; ++i)
        if (FRb[i]->isChecked())
            return i;
    return vouZadna;
}

// Turns a period option into a pair of period ids and hands it to NastavRozsah. Options outside
// the known range or with a disabled button are ignored, so a caller in code can do no more than a
// user's click.
void TFrameDokovUcty::VyberObdobi(int volba)
{
    if (volba < vouVse || volba > vouOdDo || !FRb[volba]->isEnabled())
        return;
    FRb[volba]->setChecked(true);
    FComboOd->setEnabled(volba == vouOdDo);
    FComboDo->setEnabled(volba == vouOdDo);
    // The buttons and combos are already set by now, but the branches below call front() and
    // back(), which an empty vector does not allow.
    if (FObdobi.empty())
        return;
    const QDate dnes = QDate::currentDate();
    // Both ends belong to the period, so its first and its last day match.
    const auto obsahuje = [&](const TDilciObdobi& o) { return o.Od <= dnes && dnes <= o.Do; };
    switch (volba) {
    case vouVse:
        NastavRozsah(FObdobi.front().Idi, FObdobi.back().Idi);
        break;
    case vouLetos: {
        auto dnesni = std::find_if(FObdobi.begin(), FObdobi.end(), obsahuje);
        // When today lies in none of the periods, the accounting period of the last one in the
        // list is taken.
        const int ucobd = dnesni != FObdobi.end() ? dnesni->Ucobd : FObdobi.back().Ucobd;
        int od = 0;
        int dO = 0;
        for (const TDilciObdobi& o : FObdobi)
            if (o.Ucobd == ucobd) {
                // 0 marks a start not found yet: od keeps the first match while dO moves to the
                // latest. Periods 11, 12 and 13 sharing the accounting period give od = 11 and dO
                // = 13.
                od = od ? od : o.Idi;
                dO = o.Idi;
            }
        NastavRozsah(od, dO);
        break;
    }
    case vouMinulyMesic: {
        auto dnesni = std::find_if(FObdobi.begin(), FObdobi.end(), obsahuje);
        // Today in position 7 gives position 6. If today is in no period, the last one is taken;
        // if it is in the very first, the index becomes -1 and the max below lifts it back to 0.
        const int i = dnesni != FObdobi.end() ? int(dnesni - FObdobi.begin()) - 1 : int(FObdobi.size()) - 1;
        const int idi = FObdobi[std::max(i, 0)].Idi;
        NastavRozsah(idi, idi);
        break;
    }
    case vouOdDo:
        NastavRozsah(FComboOd->currentData().toInt(), FComboDo->currentData().toInt());
        break;
    }
}

void TFrameDokovUcty::SetAktObj(const TKDatObjekt* objekt)
{
    const bool slozka = objekt && JeSlozkaRadku(objekt->KodTridy());
    // Going from no document to a folder of rows leaves the unlimited option, which is disabled
    // for folders further down. FDoklad is still empty here, so the Reload this causes stops at
    // its id check and the real listing is run once, at the end.
    if (!JePlatneId(FDoklad->GetIdObjektu()) && objekt && JePlatneId(objekt->GetIdObjektu()) && slozka &&
        FRb[vouVse]->isChecked())
        VyberObdobi(vouMinulyMesic);
    if (objekt)
        FDoklad->Assign(objekt);
    else
        FDoklad->Vymaz();
    // The unlimited option is offered for a valid document that is not a folder of rows.
    FRb[vouVse]->setEnabled(JePlatneId(FDoklad->GetIdObjektu()) && !JeSlozkaRadku(FDoklad->KodTridy()));
    Reload();
}

// Repeats the listing if it is open. One that is closed, for want of a document or after a failed
// opening, stays closed.
void TFrameDokovUcty::Obnov()
{
    if (FQueMaster->Active())
        Reload();
}

// The one place where the master is opened. It works from the members and the controls, so
// whatever changed must be stored in them before the call.
void TFrameDokovUcty::Reload()
{
    FQueDetail->Close();
    FQueMaster->Close();
    const QString id = FDoklad->GetIdObjektu();
    if (!JePlatneId(id)) {
        // With the master closed this sets the figures to what is shown for no accounts, so those
        // of the previous document do not linger.
        Ziskovost();
        return;
    }
    try {
        // One condition goes into both statements, so the detail is limited by the same states and
        // actor as the sums above it.
        const QString veta = VetaUcty(FDoklad->KodTridy(), PodminkaStavuUcty(FChVystaveno->checkState(),
                                                                            FChZauctovano->checkState(),
                                                                            FEdAkter->IdObjektu()));
        FQueMaster->SetCommandText(SqlUctu(veta));
        FQueDetail->SetCommandText(SqlDetailuUctu(veta));
        // Just the master gets its parameters here; those of the detail are filled in ZobrazDetail
        // when it opens.
        FQueMaster->ParamByName(QStringLiteral("IdHlava"))->SetValue(IdNaCislo(id));
        FQueMaster->ParamByName(QStringLiteral("IdiDucobOd"))->SetValue(FOd);
        FQueMaster->ParamByName(QStringLiteral("IdiDucobDo"))->SetValue(FDo);
        FQueMaster->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Reload"));
    }
    // Both calls test whether the master is open, so after a failed opening they fall back to the
    // state without accounts.
    Ziskovost();
    PoPosunuUctu();
}

// Has the server add up revenue and cost by wrapping the master's own command text, so the figures
// rest on the same postings as the list. A failed read is reported and the figure not read stays
// 0.
void TFrameDokovUcty::Ziskovost()
{
    const bool maUcty = FQueMaster->Active() && !FQueMaster->IsEmpty();
    double vynosy = 0;
    double naklady = 0;
    if (maUcty) {
        try {
            TKSQLConnection* session = DejKSQLConnection();
            // The wrapped statements contain the master's parameters, so they need the same three
            // values.
            const TKSQLArgs args{SQLArgId(QStringLiteral("IdHlava"), FDoklad->GetIdObjektu()),
                                 SQLArgInt(QStringLiteral("IdiDucobOd"), FOd), SQLArgInt(QStringLiteral("IdiDucobDo"), FDo)};
            vynosy = session->DejSQLFloat(SqlVynosu(FQueMaster->CommandText()), 0, args);
            naklady = session->DejSQLFloat(SqlNakladu(FQueMaster->CommandText()), 0, args);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("Ziskovost"));
        }
    }
    // maUcty goes along so that a list without accounts can be told from accounts whose sums are
    // zero.
    const TZiskovost z = DejZiskovost(maUcty, vynosy, naklady);
    FLblVynosy->setText(z.Vynosy);
    FLblNaklady->setText(z.Naklady);
    FLblZisk->setText(z.Zisk);
    FLblMarze->setText(z.Marze);
}

// Brings the detail box in line with the account under the cursor: its caption, whether it can be
// used and, while ticked, the postings below.
void TFrameDokovUcty::PoPosunuUctu()
{
    const bool maUcty = FQueMaster->Active() && !FQueMaster->IsEmpty();
    const QString ucet = maUcty ? FQueMaster->FieldByName(QStringLiteral("UCET_UROZA"))->AsString().trimmed() : QString();
    FChRozpis->setText(maUcty ? QStringLiteral("Zobrazit detailní výpis pro účet %1").arg(ucet)
                              : QStringLiteral("<není účet>"));
    FChRozpis->setEnabled(maUcty);
    if (FChRozpis->isChecked())
        ZobrazDetail(true);
}

// Shows or hides the panel and reopens the detail for the current account. The query is closed in
// either case, so a hidden panel holds no rows of an earlier account. The master must be open,
// because Reload sets the detail's command text along with it.
void TFrameDokovUcty::ZobrazDetail(bool zobrazit)
{
    FPnlDetail->setVisible(zobrazit);
    FQueDetail->Close();
    if (!zobrazit || !FQueMaster->Active())
        return;
    try {
        FQueDetail->ParamByName(QStringLiteral("IdHlava"))->SetValue(IdNaCislo(FDoklad->GetIdObjektu()));
        FQueDetail->ParamByName(QStringLiteral("IdiDucobOd"))->SetValue(FOd);
        FQueDetail->ParamByName(QStringLiteral("IdiDucobDo"))->SetValue(FDo);
        // An open but empty master has no account to read, so the parameter is set to null and
        // does not keep the last account.
        if (FQueMaster->IsEmpty())
            FQueDetail->ParamByName(QStringLiteral("Ucet"))->Clear();
        else
            FQueDetail->ParamByName(QStringLiteral("Ucet"))
                ->SetValue(FQueMaster->FieldByName(QStringLiteral("UCET_UROZA"))->AsString());
        FQueDetail->Open();
        const TKGlobInfo* gi = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
        // The two centre columns appear when the setting is on; without a TKGlobInfo they are
        // hidden.
        const bool strediska = gi && const_cast<TKGlobInfo*>(gi)->DejPromennouBool(QStringLiteral("LUMRAVIA"),
                                                                                   QStringLiteral("STREDISKOVA"), false);
        for (const char* pole : {"STRED_MD_DOKPU", "STRED_DAL_DOKPU"})
            FGridDetail->SetColumnVisible(QLatin1String(pole), strediska);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazDetail"));
    }
}

// Restores the stored choices. SetAktObj should come first, because whether the document is a
// folder decides which period options are allowed.
void TFrameDokovUcty::NactiFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const bool slozka = JeSlozkaRadku(FDoklad->KodTridy());
    FPnlDetail->setMinimumHeight(ini->ReadInteger(SekceUcty, QStringLiteral("DET_VYPIS_HEIGHT"), VychoziVyskaDetailu));
    FChVystaveno->setCheckState(StavBoxu(ini->ReadInteger(SekceUcty, QStringLiteral("ChBStavVystaveno"), 2)));
    FChZauctovano->setCheckState(StavBoxu(ini->ReadInteger(SekceUcty, QStringLiteral("ChBStavZauctovano"), 2)));
    const int od = ini->ReadInteger(SekceUcty, QStringLiteral("IdiDucobOd"), 0);
    const int dO = ini->ReadInteger(SekceUcty, QStringLiteral("IdiDucobDo"), 0);
    // Moves the combos without starting a listing. Stored ids that are 0 or no longer in the list
    // are skipped.
    FNastavuje = true;
    if (od > 0 && IndexObdobi(od) >= 0)
        FComboOd->setCurrentIndex(IndexObdobi(od));
    if (dO > 0 && IndexObdobi(dO) >= 0)
        FComboDo->setCurrentIndex(IndexObdobi(dO));
    FNastavuje = false;
    FRb[vouVse]->setEnabled(!slozka);
    // The stored option passes through the same function as on writing, told whether the document
    // is a folder. VyberObdobi then either uses the combos just restored, for the last option, or
    // moves them to the range of its own option.
    const int volba = VolbaObdobiUcty(ini->ReadInteger(SekceUcty, QStringLiteral("RBFiltrIndex"), vouVse), slozka);
    if (volba != vouZadna)
        VyberObdobi(volba);
}

void TFrameDokovUcty::UlozFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    // The minimum height is what NactiFormProperty sets, so that is what is stored, not the height
    // the layout happens to give.
    ini->WriteInteger(SekceUcty, QStringLiteral("DET_VYPIS_HEIGHT"), FPnlDetail->minimumHeight());
    ini->WriteInteger(SekceUcty, QStringLiteral("IdiDucobOd"), FComboOd->currentData().toInt());
    ini->WriteInteger(SekceUcty, QStringLiteral("IdiDucobDo"), FComboDo->currentData().toInt());
    ini->WriteInteger(SekceUcty, QStringLiteral("RBFiltrIndex"), VolbaObdobiUcty(VybranaVolba(), JeSlozkaRadku(FDoklad->KodTridy())));
    ini->WriteInteger(SekceUcty, QStringLiteral("ChBStavVystaveno"), HodnotaBoxu(FChVystaveno->checkState()));
    ini->WriteInteger(SekceUcty, QStringLiteral("ChBStavZauctovano"), HodnotaBoxu(FChZauctovano->checkState()));
}

// For the previous month both combos show the same period, so one name is enough. A range reads
// like "first - last", and the unlimited option gives an empty text.
QString TFrameDokovUcty::TextObdobi() const
{
    switch (VybranaVolba()) {
    case vouLetos:
        return FRb[vouLetos]->text();
    case vouMinulyMesic:
        return FComboOd->currentText();
    case vouOdDo:
        return FComboOd->currentText() + QStringLiteral(" - ") + FComboDo->currentText();
    default:
        return {};
    }
}

void TFrameDokovUcty::ActViewUcetExecute()
{
    if (!FQueMaster->Active() || FQueMaster->IsEmpty())
        return;
    // The viewer also gets the accounting period that the start of the range belongs to, or 0 when
    // that start is not among the loaded periods.
    const int od = IndexObdobi(FOd);
    const int obdobi = od >= 0 ? FObdobi[size_t(od)].Ucobd : 0;
    TSluzbyObjektu::Current().OtevriProhlizecUctu(FQueMaster->FieldByName(QStringLiteral("UCET_UROZA"))->AsString(),
                                                   window(), obdobi, FOd, FDo);
}

void TFrameDokovUcty::ActViewDoklaExecute()
{
    if (!FQueDetail->Active() || FQueDetail->IsEmpty())
        return;
    // FindField gives null for a missing column, and the empty id that follows fails the check
    // below, so nothing opens.
    const TField* doklad = FQueDetail->FindField(QStringLiteral("ID_DOKLA"));
    const QString id = doklad ? doklad->AsString().trimmed() : QString();
    if (JePlatneId(id))
        TGlobAkce::Current().OtevriProhlizecId(id, this, true);
}
