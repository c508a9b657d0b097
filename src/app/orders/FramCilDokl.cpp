/*
 * Manages one target document: its class selects a content query, and its id fills the heading,
 * the grid and the state of the actions. NastavTridu comes first, then NastavDoklad, whether
 * called by the user's choice, the preselection or the making of a new document; both end in
 * Reload and RefrAkce. Two content queries exist side by side, and QueObsah picks between them by
 * the current class. Transfer of order rows is a separate path: it opens its own document and row
 * queries on the first row, keeps them for the following ones and drops them in UkonciPrenos.
 */
#include "app/orders/FramCilDokl.h"

#include "app/documents/FmeViewDokl.h"
#include "app/documents/model/KZapisDavka.h"
#include "app/orders/model/KObjedZapisDavka.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/IViewObjct.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The program's session (the client's, or a tool's that shows the window).
TKSQLConnection& SessionCile()
{
    // The constructor already uses this, so the session must exist before the first frame is made.
    return *DejKSQLConnection();
}

// What a delivery note's items read: the columns shown, the key, the
// order's and the ordered price's; none of the class's dear computed ones.
const QString SloupcePolozek = QStringLiteral(
    "ID_DOKOV, PORADI_DOKOV, DRUH_PRSKA, NAZEV_DOKOV, MNOZ_DL_DOKOV, MER_JED_DOKOV, CENA_OBJED_DOKOV, "
    "MENA_OBJED_DOKOV, CENA_OBJ_CELK_DOKOV, UCEL_DODAVKY_DOKOV, OK_DODAV_DOKOV, ID_OBJED_DOKOV, ID_DOLIS_DOKOV, "
    "ID_PRODU_DOKOV, ZPUS_ZDAN_PRODU, STAV_OBJED_DOKOV");

} // namespace

// Works in three passes: finds the listed fields, sets the visibility of every grid column, then
// orders the visible ones. Without a dataset the grid is left as it is.
void UkazSloupce(TKDBGrid& grid, std::initializer_list<TSloupec> sloupce)
{
    TDataSet* data = grid.DataSet();
    if (!data)
        return;
    QStringList jmena;
    for (const TSloupec& s : sloupce) {
        const QString jmeno = QString::fromLatin1(s.Pole);
        TField* pole = data->FindField(jmeno);
        // A listed field that the dataset lacks is skipped, and the later columns close up the
        // gap.
        if (!pole)
            continue;
        jmena << jmeno;
        // A label equal to the field name means that no caption was set, so one given elsewhere is
        // never overwritten.
        if (pole->DisplayLabel() == pole->FieldName())
            pole->SetDisplayLabel(QString::fromUtf8(s.Popis));
    }
    // Goes over all the columns, so those hidden by an earlier list come back when this one names
    // them.
    for (const QString& jmeno : grid.VsechnySloupce())
        grid.SetColumnVisible(jmeno, jmena.contains(jmeno));
    QHeaderView* hlavicka = grid.horizontalHeader();
    for (int i = 0; i < jmena.size(); ++i) {
        const int sloupec = grid.ColumnByFieldName(jmena[i]);
        // moveSection wants visual positions, while the column index is logical, and each move
        // shifts the others; hence the fresh conversion. With columns A, B, C and the list C, A, C
        // moves from 2 to 0, giving C, A, B; A is then already at 1.
        if (sloupec >= 0)
            hlavicka->moveSection(hlavicka->visualIndex(sloupec), i);
    }
}

TFrameCilDokl::TFrameCilDokl(QWidget* owner)
    : QWidget(owner),
      FLblTrida(new QLabel(this)),
      FEdDoklCis(new TKEditObjekt(this)),
      FLblAkter(new QLabel(this)),
      FLblDatum(new QLabel(this)),
      FActNovyObj(new QAction(QStringLiteral("Nový objekt"), this)),
      FActClear(new QAction(QStringLiteral("Odpojit"), this)),
      FActViewObj(new QAction(QStringLiteral("Prohlížeč"), this)),
      FActVystavitUi(new QAction(QStringLiteral("Vystavit"), this)),
      FBtnVystavit(new QToolButton(this)),
      FActVystavit(std::make_unique<TKActCinnostVystavit>()),
      FQueObsah(std::make_unique<TKWQueryObsah>()),
      FQuePolozky(std::make_unique<TKWQueryObsDokov>()),
      FDsObsah(std::make_unique<TDataSource>()),
      FGrid(new TKDBGrid(this))
{
    FLblTrida->setObjectName(QStringLiteral("LblTrida"));
    FEdDoklCis->setObjectName(QStringLiteral("EdDoklCis"));
    FLblAkter->setObjectName(QStringLiteral("LblAkter"));
    FLblDatum->setObjectName(QStringLiteral("LblDatum"));
    FActNovyObj->setObjectName(QStringLiteral("ActNovyObj"));
    FActNovyObj->setToolTip(QStringLiteral("Založit nový objekt"));
    FActClear->setObjectName(QStringLiteral("ActClear"));
    FActClear->setToolTip(QStringLiteral("Vyčistit objekt"));
    FActViewObj->setObjectName(QStringLiteral("ActViewObj"));
    FActViewObj->setToolTip(QStringLiteral("Zobrazit prohlížeč objektu"));
    FActVystavitUi->setObjectName(QStringLiteral("ActVystavit"));
    FBtnVystavit->setObjectName(QStringLiteral("BtnVystavit"));
    // The button takes its caption and enabled state from the visible action; the work itself is
    // done by FActVystavit.
    FBtnVystavit->setDefaultAction(FActVystavitUi);
    FQueObsah->SetConnection(&SessionCile());
    FQuePolozky->SetConnection(&SessionCile());
    FQuePolozky->SetSloupce(SloupcePolozek);
    FGrid->setObjectName(QStringLiteral("GridObsah"));
    // The grid stays on this data source for the frame's whole life; NastavTridu only changes the
    // dataset behind it.
    FGrid->SetDataSource(FDsObsah.get());
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Runs when a search is requested and reads the class and the actor at that moment, so values
    // set after construction apply.
    FEdDoklCis->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        zadost->SetKodTridy(FEdDoklCis->KodTridy());
        zadost->DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("VYSTAVEN_CHBSTATE"), true, 2, 0);
        zadost->DejFilterParams()->NastavParam(kfs_Obecna, QStringLiteral("ID_AKTER"), true, QString(),
                                               FIdAkteraZdroje);
    };
    // The target is changed before the callback, so the listener already sees the new document.
    FEdDoklCis->OnUserChange = [this](QWidget*) {
        NastavDoklad(FEdDoklCis->IdObjektu());
        if (OnJinyDokladVcili)
            OnJinyDokladVcili(this);
    };
    connect(FActNovyObj, &QAction::triggered, this, [this] { ActNovyObjExecute(); });
    // Clearing from the toolbar does not call OnJinyDokladVcili, unlike a change made in the
    // number edit.
    connect(FActClear, &QAction::triggered, this, [this] { NastavDoklad(QString()); });
    connect(FActViewObj, &QAction::triggered, this, [this] { ActViewObjExecute(); });
    // The reload afterwards brings the caption in line with the new issue state.
    connect(FActVystavitUi, &QAction::triggered, this, [this] {
        FActVystavit->Execute();
        Reload();
    });

    FEdDoklCis->setMinimumWidth(160);
    auto* nastroje = new QToolBar(this);
    nastroje->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    nastroje->addAction(FActNovyObj);
    nastroje->addAction(FActClear);
    nastroje->addAction(FActViewObj);
    nastroje->addSeparator();
    nastroje->addWidget(FBtnVystavit);
    QFont tucne = FLblTrida->font();
    tucne.setBold(true);
    FLblTrida->setFont(tucne);
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(FLblTrida);
    hlava->addStretch();
    hlava->addWidget(nastroje);
    auto* udaje = new QHBoxLayout;
    udaje->addWidget(FEdDoklCis, 1);
    udaje->addWidget(new QLabel(QStringLiteral("Aktér:"), this));
    udaje->addWidget(FLblAkter, 1);
    udaje->addWidget(new QLabel(QStringLiteral("Dat. uskut.:"), this));
    udaje->addWidget(FLblDatum);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(2, 2, 2, 2);
    rozvrh->addLayout(hlava);
    rozvrh->addLayout(udaje);
    rozvrh->addWidget(FGrid, 1);
    // No class is set yet, so this starts with every action disabled.
    RefrAkce();
}

TFrameCilDokl::~TFrameCilDokl()
{
    // The grid is a child widget and outlives the members held by unique_ptr, FDsObsah among them,
    // so it has to let go of the source first.
    FGrid->SetDataSource(nullptr);
    UkonciPrenos();
}

// Call this before NastavTridu: the preselection there uses the actor, and setting the same class
// again will not repeat it.
void TFrameCilDokl::NastavZdrojovyObjekt(const TKDatObjekt& zdroj, const QString& idAktera)
{
    FZdroj.Assign(&zdroj);
    FIdAkteraZdroje = idAktera;
}

bool TFrameCilDokl::JeDodaciList() const
{
    return KObjedZapisDavka::JeDodaciList(FTrida);
}

// The answer follows FTrida, so it changes as soon as the class does. The casts give both branches
// the common base type.
TKWQuerySeznamObsahu* TFrameCilDokl::QueObsah() const
{
    return JeDodaciList() ? static_cast<TKWQuerySeznamObsahu*>(FQuePolozky.get())
                          : static_cast<TKWQuerySeznamObsahu*>(FQueObsah.get());
}

void TFrameCilDokl::NastavTridu(const QString& kodTridy)
{
    if (kodTridy == FTrida)
        return;
    // The old id belongs to the old class, so it goes before the class changes.
    FCil.Vymaz();
    FTrida = kodTridy;
    // A class missing from the dictionary is the dictionary's error.
    TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kodTridy, true);
    // A class without a dictionary entry is shown by its code.
    FLblTrida->setText(trida ? trida->Nazev() : kodTridy);
    FEdDoklCis->SetKodTridy(kodTridy);
    QueObsah()->SetKodTridy(kodTridy);
    // The new class may use the other query; without this the grid would go on showing the
    // previous one.
    FDsObsah->SetDataSet(QueObsah());
    Reload();
    // An empty result means there is nothing to preselect, and the frame stays without a document.
    const QString jediny = KObjedZapisDavka::JedinyNevystavenyDodaciList(SessionCile(), FIdAkteraZdroje, kodTridy);
    if (!jediny.isEmpty()) {
        NastavDoklad(jediny);
        if (OnJinyDokladVcili)
            OnJinyDokladVcili(this);
    }
    RefrAkce();
}

void TFrameCilDokl::NastavDoklad(const QString& idDokladu)
{
    // Open transfer queries belong to the previous document, so they are closed before the id
    // changes.
    UkonciPrenos();
    if (idDokladu.isEmpty())
        FCil.Vymaz();
    else
        FCil.Stabilizuj(idDokladu, FTrida, true);
    Reload();
}

void TFrameCilDokl::Reload()
{
    TKWQuerySeznamObsahu* obsah = QueObsah();
    // Closed before it gets another id. Without a target it stays closed, which leaves the grid
    // empty.
    obsah->Close();
    if (MaDoklad()) {
        FEdDoklCis->SetIdObjektu(FCil.Id());
        const KObjedZapisDavka::TUdajeCile udaje = KObjedZapisDavka::UdajeCile(SessionCile(), FCil.Id());
        FLblAkter->setText(udaje.Akter);
        FLblDatum->setText(udaje.Vytvoren);
        obsah->SetIdObjektu(FCil.Id());
        // Must be open before UkazSloupce, which looks up the fields in the dataset.
        obsah->Open();
        // Amounts of content rows for an invoice or a stock document, the
        // ordered total for a delivery note.
        if (JeDodaciList())
            UkazSloupce(*FGrid, {{"NAZEV_DOKOV", "Název"}, {"MNOZ_DL_DOKOV", "Množství"}, {"MER_JED_DOKOV", "MJ"},
                                 {"CENA_OBJED_DOKOV", "Cena"}, {"CENA_OBJ_CELK_DOKOV", "Cena celkem"},
                                 {"UCEL_DODAVKY_DOKOV", "Účel dodávky"}, {"OK_DODAV_DOKOV", "Potvrzeno"},
                                 {"ID_OBJED_DOKOV", "Objednávka"}});
        else
            UkazSloupce(*FGrid, {{"NAZEV_DOKOV", "Název"}, {"MNOZ_DOKOB", "Množství"},
                                 {"CASTKA_ZAKL_DOKOB", "Základ"}, {"CASTKA_DPH_DOKOB", "DPH"},
                                 {"MER_JED_DOKOV", "MJ"}, {"CENA_OBJED_DOKOV", "Cena"},
                                 {"UCEL_DODAVKY_DOKOV", "Účel dodávky"}, {"ID_OBJED_DOKOV", "Objednávka"}});
    } else {
        FEdDoklCis->SetIdObjektu(QString());
        FLblAkter->clear();
        FLblDatum->clear();
    }
    RefrAkce();
}

// Lighter than Reload: the same document's content is read again, while the actor, the date and
// the column setup stay untouched.
void TFrameCilDokl::Obnov()
{
    if (MaDoklad()) {
        QueObsah()->Close();
        QueObsah()->Open();
    }
    RefrAkce();
}

void TFrameCilDokl::RefrAkce()
{
    const bool trida = !FTrida.isEmpty();
    FActNovyObj->setEnabled(trida);
    FActClear->setEnabled(trida && MaDoklad());
    FActViewObj->setEnabled(trida && MaDoklad());
    // The issue action works on the current target, or on null when there is none.
    FActVystavit->SetAktObjekt(MaDoklad() ? &FCil : nullptr);
    FActVystavit->SetPovoleno(MaDoklad());
    FActVystavitUi->setEnabled(MaDoklad());
    // The caption needs a question to the database, so it is asked only with a target. Without one
    // the last caption stays on the disabled action.
    if (MaDoklad())
        FActVystavitUi->setText(JeVystaven() ? QStringLiteral("OD-vystavit") : QStringLiteral("Vystavit"));
}

bool TFrameCilDokl::JeVystaven() const
{
    // Without a document the test stops at MaDoklad and no query is sent.
    return MaDoklad() && KZapisDavka::JeVystaven(SessionCile(), FCil.Id());
}

void TFrameCilDokl::ActNovyObjExecute()
{
    TKDatObjekt novy;
    // The new object has a class but no id yet; an id appears only once it is saved.
    novy.SetKodTridy(FTrida);
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    // The batch's source acts as the master of the new document.
    zadost.SetMasterObjekt(&FZdroj);
    zadost.SetZavritPoUlozeni(true);
    zadost.SetPriznak(2);
    zadost.SetPredatZadost(1);
    IViewObjct* prohlizec = CreateProhlizec(this, zadost);
    if (!prohlizec)
        return;
    prohlizec->ShowProhlizec(true);
    // The request is read after the viewer returns. If nothing was saved, the id is empty and the
    // current target stays.
    const TKDatObjekt* ulozeny = zadost.Objekt();
    if (ulozeny && !ulozeny->Id().isEmpty())
        NastavDoklad(ulozeny->Id());
}

void TFrameCilDokl::ActViewObjExecute()
{
    if (!MaDoklad())
        return;
    TGlobAkce::Current().OtevriProhlizecId(FCil.Id(), this, true);
    // The content may have been changed in the viewer, so it is read again.
    Obnov();
}

void TFrameCilDokl::OtevriDoklad()
{
    // Lets a run of rows share the open queries: ten rows into one document open them once.
    // Another target id, or a missing row query, starts afresh.
    if (FQueDoklad && FQueDoklad->GetIdObjektu() == FCil.Id() && FQueRadek)
        return;
    UkonciPrenos();
    FQueDoklad = std::make_unique<TKWQueryTridaDokla>();
    FQueDoklad->SetConnection(&SessionCile());
    FQueDoklad->SetKodTridy(FTrida);
    FQueDoklad->SetIdObjektu(FCil.Id());
    FQueDoklad->Open();
    FDsDoklad = std::make_unique<TDataSource>();
    // The row query finds its document through this source, so the document is opened and attached
    // first.
    FDsDoklad->SetDataSet(FQueDoklad.get());
    FQueRadek = std::make_unique<TKWQueryRadekObsahu>();
    FQueRadek->SetConnection(&SessionCile());
    FQueRadek->SetDsDoklad(FDsDoklad.get());
    FQueRadek->SetKodTridy(FTrida);
    FQueRadek->Open();
}

void TFrameCilDokl::PriradRadky(const QStringList& idDokov)
{
    // Does nothing for other kinds of target or an empty list, so the caller need not tell the
    // targets apart.
    if (MaDoklad() && JeDodaciList() && !idDokov.isEmpty())
        KObjedZapisDavka::PrirazKDodacimuListu(SessionCile(), FCil.Id(), idDokov);
}

bool TFrameCilDokl::PrenesRadek(const QString& idDokov, const QString& mena, int rezim, Currency dph, Currency cena,
                                double mnozstvi)
{
    // False here means that nothing was tried: there is no target, or it is a delivery note, whose
    // rows go through PriradRadky.
    if (!MaDoklad() || JeDodaciList())
        return false;
    OtevriDoklad();
    // For class OBDOSKVY the mode is always 0: a rezim of 2 is passed on as 0 there, but as 2 for
    // any other class.
    return FQueRadek->InsertByJoin(idDokov, mena, mnozstvi, cena, dph,
                                   FTrida == QLatin1String("OBDOSKVY") ? 0 : rezim);
}

// Releases in reverse order of use: the row query reads through FDsDoklad, which points at
// FQueDoklad. The null checks allow a call when nothing is open, as the destructor and
// NastavDoklad may make.
void TFrameCilDokl::UkonciPrenos()
{
    if (FQueRadek)
        FQueRadek->Close();
    FQueRadek.reset();
    FDsDoklad.reset();
    if (FQueDoklad)
        FQueDoklad->Close();
    FQueDoklad.reset();
}
