/*
 * Builds the viewer in which a survey is edited together with its answer variants and the answers
 * recorded for the current variant. Control runs down a chain: a change of survey calls
 * NactiVarianty, which gives the survey's id to both queries and loads the variants, and
 * QueVariantyAfterScroll then loads the answers of the variant under the cursor. FNacita holds the
 * second step back while the first one runs. Variants are posted by their own query, apart from
 * the survey, so ZkontrolujUlozeni settles them first. NastavAkceVariant recomputes the toolbar
 * from the state of both queries.
 */
#include "app/contacts/FmeViewAnketa.h"

#include "app/contacts/model/KAnketa.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString TridaAnkety = QStringLiteral("OBKOAN");
const QString PoradiVariant = QStringLiteral("PORADI_ANVAR");

// The grids show the columns a user reads; the keys stay hidden.
struct TSloupec {
    const char* Pole;
    int Sirka; // 0: hidden
};
const TSloupec SloupceVariant[] = {{"ID_ANKET_ANVAR", 0}, {"IDI_ANVAR", 0}, {"ODPOVED_ANVAR", 200},
                                   {"PORADI_ANVAR", 65}, {"POCET_ODPOVEDI_ANVAR", 65}};
const TSloupec SloupceOdpovedi[] = {{"ID_ANKOD", 0},           {"ID_ANKET_ANKOD", 0},       {"IDI_ANVAR_ANKOD", 0},
                                    {"ID_UZIVA_ANKOD", 90},    {"ID_ALIAS_KONT_ANKOD", 90}, {"TS_ZAZNAM_ANKOD", 130},
                                    {"KOMENT_ANKOD", 0}};

// Takes the table's length from the array type, so a row can be added to a table without touching
// this code. A field the dataset lacks is skipped. With {"ODPOVED_ANVAR", 200} the field is shown
// at width 200; with {"IDI_ANVAR", 0} it is hidden and its width is left alone. It needs an open
// dataset, which is why both queries call it from AfterOpen.
template <std::size_t N>
void NastavSloupce(TDataSet* dataSet, const TSloupec (&sloupce)[N])
{
    for (const TSloupec& s : sloupce)
        if (TField* pole = dataSet->FindField(QLatin1String(s.Pole))) {
            pole->SetVisible(s.Sirka > 0);
            if (s.Sirka > 0)
                pole->SetDisplayWidth(s.Sirka);
        }
}

} // namespace

// VytvorDetail has to come last. It binds the grids to FDsVarianty and FDsOdpovedi, and it makes
// the actions that NastavAkceVariant uses without a null check, so neither query may be opened
// before it has run. The queries belong to the viewer as its children, the data sources to
// unique_ptr members.
TFmViewAnketa::TFmViewAnketa(QWidget* owner) : TFmView(owner, TridaAnkety, false)
{
    setObjectName(QStringLiteral("FmViewAnketa"));
    auto* query = new TKWQueryTrida(nullptr);
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueAnketa"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(TridaAnkety);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    query->SetKodTridy(TridaAnkety);
    SetQueObjekt(query);

    FQueVarianty = new TKWQuery(nullptr);
    FQueVarianty->setParent(this);
    FQueVarianty->setObjectName(QStringLiteral("QueVarianty"));
    FQueVarianty->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueVarianty->SetCommandText(KAnketa::SqlVariant());
    FQueVarianty->SetOrder(PoradiVariant);
    FQueVarianty->SetOrdered(true);
    // The key of the survey is a hidden column, so the user could not fill it in; a new variant
    // gets it here as soon as Append starts the record.
    FQueVarianty->OnNewRecord = [this](TDataSet*) {
        FQueVarianty->FieldByName(QStringLiteral("ID_ANKET_ANVAR"))->SetAsLargeInt(IdAnkety());
    };
    FQueVarianty->AfterScroll = [this](TDataSet*) { QueVariantyAfterScroll(); };
    FQueVarianty->AfterOpen = [](TDataSet* dataSet) { NastavSloupce(dataSet, SloupceVariant); };
    FDsVarianty = std::make_unique<TDataSource>();
    FDsVarianty->SetDataSet(FQueVarianty);
    FDsVarianty->OnStateChange = [this](TDataSource*) { NastavAkceVariant(); };

    FQueOdpovedi = new TKWQuery(nullptr);
    FQueOdpovedi->setParent(this);
    FQueOdpovedi->setObjectName(QStringLiteral("QueOdpovedi"));
    FQueOdpovedi->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueOdpovedi->SetCommandText(KAnketa::SqlOdpovedi());
    FQueOdpovedi->SetOrder(QStringLiteral("TS_ZAZNAM_ANKOD"));
    FQueOdpovedi->SetOrdered(true);
    FQueOdpovedi->AfterOpen = [this](TDataSet* dataSet) { QueOdpovediAfterOpen(dataSet); };
    FDsOdpovedi = std::make_unique<TDataSource>();
    FDsOdpovedi->SetDataSet(FQueOdpovedi);

    VytvorDetail();
    resize(size().expandedTo(QSize(760, 720)));
}

// The queries are closed while the data sources and the members used by their handlers still
// exist. The unique_ptr members go right after this body, the queries themselves later, with the
// viewer's other children.
TFmViewAnketa::~TFmViewAnketa()
{
    FQueVarianty->Close();
    FQueOdpovedi->Close();
}

void TFmViewAnketa::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewAnketa(vlastnik); };
    RegistrujProhlizec(TridaAnkety, QStringLiteral("TFmViewAnketa"), QStringLiteral("Prohlížeč ankety"), trida, false, 0);
}

// Gives 0 when no survey is loaded or when its id, kept as text, is not a number;
// NastavAkceVariant takes 0 as "no survey" and allows no new variant. The const_cast is there
// because GetAktObj is not a const method.
qint64 TFmViewAnketa::IdAnkety() const
{
    const TKDatObjekt* objekt = const_cast<TFmViewAnketa*>(this)->GetAktObj();
    return objekt ? objekt->Id().toLongLong() : 0;
}

bool TFmViewAnketa::VariantyEditovany() const
{
    return JeVEditaci(FQueVarianty);
}

// ---- The form -------------------------------------------------------------------------

void TFmViewAnketa::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    auto* rozvrh = new QVBoxLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    const auto edit = [&](const char* jmeno, const char* pole) {
        auto* e = new TKDBEdit(hlavicka);
        e->setObjectName(QLatin1String(jmeno));
        e->SetDataSource(zdroj);
        e->SetDataField(QLatin1String(pole));
        return e;
    };
    TKDBEdit* nazev = edit("DBEditNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), nazev);
    auto* otazka = new TKDBMemo(hlavicka);
    otazka->setObjectName(QStringLiteral("DBMemoOtazka"));
    otazka->SetDataSource(zdroj);
    otazka->SetDataField(QStringLiteral("OTAZKA_ANKET"));
    otazka->setMaximumHeight(50);
    form->addRow(QStringLiteral("Anketní otázka"), otazka);
    form->addRow(QStringLiteral("Platnost od"), edit("DBEditOd", "DAT_VZNIK_OBJCT"));
    form->addRow(QStringLiteral("do"), edit("DBEditDo", "DAT_ZANIK_OBJCT"));
    rozvrh->addWidget(hlavicka);
    auto* delic = new QSplitter(Qt::Vertical, detail);
    delic->addWidget(VytvorVarianty(delic));
    delic->addWidget(VytvorOdpovedi(delic));
    delic->setChildrenCollapsible(false);
    // Spare height is shared 3 : 2, so of 100 extra pixels about 60 go to the variants and 40 to
    // the answers. Neither part can be dragged down to nothing.
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 2);
    rozvrh->addWidget(delic, 1);
    SetPrvniEdit(nazev);
}

QWidget* TFmViewAnketa::VytvorVarianty(QWidget* rodic)
{
    auto* panel = new QGroupBox(QStringLiteral("Varianty odpovědí"), rodic);
    panel->setObjectName(QStringLiteral("PnlVarianty"));
    auto* rozvrh = new QVBoxLayout(panel);
    auto* lista = new QToolBar(panel);
    // The target is taken by reference, so the call itself fills the member (FActIns and the
    // others) that NastavAkceVariant later switches. The order of the calls below is the order of
    // the buttons.
    const auto akce = [&](QAction*& cil, const char* jmeno, const QString& text, auto&& handler) {
        cil = new QAction(text, panel);
        cil->setObjectName(QLatin1String(jmeno));
        connect(cil, &QAction::triggered, this, handler);
        lista->addAction(cil);
    };
    // Append runs OnNewRecord, which links the new variant to its survey; the user then goes on in
    // the answer's edit, since the other columns of a variant are not offered for typing below the
    // grid.
    akce(FActIns, "ActVariantaIns", QStringLiteral("Nová varianta"), [this] {
        FQueVarianty->Append();
        FEdOdpoved->setFocus();
        NastavAkceVariant();
    });
    akce(FActEdit, "ActVariantaEdit", QStringLiteral("Opravit variantu"), [this] {
        FQueVarianty->Edit();
        NastavAkceVariant();
    });
    akce(FActCancel, "ActVariantaCancel", QStringLiteral("Zrušit změny varianty"), [this] {
        FQueVarianty->Cancel();
        NastavAkceVariant();
    });
    // A refused Post is reported and goes no further. The toolbar is then set from the query's
    // actual state, not from the assumption that the variant was saved.
    akce(FActPost, "ActVariantaPost", QStringLiteral("Uložit variantu"), [this] {
        try {
            FQueVarianty->Post();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActVariantaPostExecute"));
        }
        NastavAkceVariant();
    });
    akce(FActDel, "ActVariantaDel", QStringLiteral("Smazat variantu"), [this] {
        if (QueObjekt()->ZpravaDotaz(QStringLiteral("Opravdu smazat zvolenou variantu?"), 0) == mrYes) {
            try {
                FQueVarianty->Delete();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("ActVariantaDelExecute"));
            }
        }
        NastavAkceVariant();
    });
    akce(FActUp, "ActVariantaUp", QStringLiteral("Posunout nahoru"), [this] { PosunRadek(-1); });
    akce(FActDown, "ActVariantaDown", QStringLiteral("Posunout dolů"), [this] { PosunRadek(1); });
    rozvrh->addWidget(lista);
    FGridVarianty = new TKDBGrid(panel);
    FGridVarianty->setObjectName(QStringLiteral("GridVarianty"));
    FGridVarianty->SetDataSource(FDsVarianty.get());
    FGridVarianty->setMinimumHeight(110);
    rozvrh->addWidget(FGridVarianty, 1);
    auto* form = new QFormLayout;
    FEdOdpoved = new TKDBEdit(panel);
    FEdOdpoved->setObjectName(QStringLiteral("DBEditOdpoved"));
    FEdOdpoved->SetDataSource(FDsVarianty.get());
    FEdOdpoved->SetDataField(QStringLiteral("ODPOVED_ANVAR"));
    form->addRow(QStringLiteral("Odpověď"), FEdOdpoved);
    rozvrh->addLayout(form);
    return panel;
}

QWidget* TFmViewAnketa::VytvorOdpovedi(QWidget* rodic)
{
    auto* panel = new QGroupBox(QStringLiteral("Zaznamenané odpovědi"), rodic);
    panel->setObjectName(QStringLiteral("PnlOdpovedi"));
    auto* rozvrh = new QVBoxLayout(panel);
    auto* grid = new TKDBGrid(panel);
    grid->setObjectName(QStringLiteral("GridOdpovedi"));
    grid->SetDataSource(FDsOdpovedi.get());
    rozvrh->addWidget(grid, 1);
    auto* koment = new TKDBMemo(panel);
    koment->setObjectName(QStringLiteral("DBMemoKoment"));
    koment->SetDataSource(FDsOdpovedi.get());
    koment->SetDataField(QStringLiteral("KOMENT_ANKOD"));
    koment->setMaximumHeight(60);
    rozvrh->addWidget(koment);
    return panel;
}

// ---- Variants -------------------------------------------------------------------------

void TFmViewAnketa::NactiVarianty()
{
    // Loads the variants of the current survey and then, once, the answers of the variant the
    // cursor ended on. Opening the query moves its cursor, and without FNacita those moves would
    // load answers while the loading is still under way.
    const QScopedValueRollback<bool> nacita(FNacita, true);
    try {
        const qint64 id = IdAnkety();
        // The answers' query gets the survey here but is opened in QueVariantyAfterScroll, which
        // adds the second parameter, the variant.
        FQueOdpovedi->ParamByName(QStringLiteral("IdAnkety"))->SetAsLargeInt(id);
        FQueVarianty->ParamByName(QStringLiteral("IdAnkety"))->SetAsLargeInt(id);
        FQueVarianty->RefrNeboOtevri();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiVarianty"));
    }
    // The rollback object restores the flag only when the method ends, so it must be lowered by
    // hand here; otherwise the next call would return at once and the answers of the previous
    // survey would stay on show. After a failed load the call is made as well, so the toolbar is
    // set in either case.
    FNacita = false;
    QueVariantyAfterScroll();
}

void TFmViewAnketa::QueVariantyAfterScroll()
{
    if (FNacita)
        return;
    try {
        // A closed or empty query gives variant 0, and the answers are still reloaded with it, so
        // that the answers of the variant shown before do not remain in the grid.
        const TField* idi = FQueVarianty->Active() && !FQueVarianty->IsEmpty()
                                ? FQueVarianty->FindField(QStringLiteral("IDI_ANVAR"))
                                : nullptr;
        const int varianta = idi ? idi->AsInteger() : 0;
        // The names must be ready before the answers are opened: the grid asks for its texts
        // through OnGetText, which looks them up in this hash.
        FJmenaOdpovidajicich = KAnketa::JmenaOdpovidajicich(TDbZakl::Current().WDbLumravia(), IdAnkety(), varianta);
        FQueOdpovedi->ParamByName(QStringLiteral("IdiVarianty"))->SetAsInteger(varianta);
        FQueOdpovedi->RefrNeboOtevri();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueVariantyAfterScroll"));
    }
    NastavAkceVariant();
}

void TFmViewAnketa::QueOdpovediAfterOpen(TDataSet* dataSet)
{
    NastavSloupce(dataSet, SloupceOdpovedi);
    // Who answered is read as a name; an object the user may not read keeps its id.
    const std::pair<const char*, const char*> kdo[] = {{"ID_UZIVA_ANKOD", "Uživatel"},
                                                       {"ID_ALIAS_KONT_ANKOD", "Kontakt"}};
    for (const auto& [pole, popisek] : kdo)
        if (TField* f = dataSet->FindField(QLatin1String(pole))) {
            f->SetDisplayLabel(QString::fromUtf8(popisek));
            f->SetAlignment(Qt::AlignLeft);
            // Runs at each drawing of the cell, so it does no query of its own. A null id gives an
            // empty text and an id missing from the hash is shown as a number. The field keeps the
            // id itself; only the displayed text changes.
            f->OnGetText = [this](TField* p, QString& text, bool) {
                text = p->IsNull() ? QString() : FJmenaOdpovidajicich.value(p->AsLargeInt(), p->AsString());
            };
        }
    if (TField* kdy = dataSet->FindField(QStringLiteral("TS_ZAZNAM_ANKOD")))
        kdy->SetDisplayLabel(QStringLiteral("Zaznamenáno"));
}

// The variants can be changed only when the survey exists and is not itself in edit, so two
// unsaved edits do not mix. Edit and Cancel take turns in the toolbar: one is visible exactly when
// the other is not. It is called after anything that may change the state, the row or the number
// of rows.
void TFmViewAnketa::NastavAkceVariant()
{
    const bool pripraven = !JeVEditaci(QueObjekt()) && IdAnkety() > 0;
    const bool edituje = VariantyEditovany();
    const bool aktivni = FQueVarianty->Active();
    const int pocet = aktivni ? FQueVarianty->RecordCount() : 0;
    const int radek = aktivni ? FQueVarianty->RecNo() : 0;
    FActIns->setEnabled(pripraven && !edituje);
    FActEdit->setEnabled(pripraven && !edituje && pocet > 0);
    FActDel->setEnabled(pripraven && !edituje && pocet > 0);
    FActCancel->setEnabled(edituje);
    FActPost->setEnabled(edituje);
    FActEdit->setVisible(!edituje);
    FActCancel->setVisible(edituje);
    // Rows are numbered from 1. With three variants, the first row allows only Down, the second
    // both, the third only Up; a single variant allows neither, and neither does a closed query,
    // where both numbers are 0.
    FActUp->setEnabled(pripraven && !edituje && pocet >= 2 && radek > 1);
    FActDown->setEnabled(pripraven && !edituje && pocet >= 2 && radek < pocet);
}

// Moves a variant by exchanging its order number with that of its neighbour, found by stepping the
// grid's own cursor. Editing of a variant must be over before the call, which the enabling of the
// two actions ensures.
void TFmViewAnketa::PosunRadek(int smer)
{
    TKDatObjekt* anketa = GetAktObj();
    if (!anketa || !anketa->MaPravo(1)) {
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Řádky nelze posouvat, nemáte právo pro editaci tohoto objektu."));
        return;
    }
    // The neighbour in the grid is the neighbour in order only while the rows are sorted by
    // PORADI_ANVAR. If the user has sorted them otherwise, the right sorting is offered and the
    // method ends without a move; the next click then moves the row the user sees.
    if (FQueVarianty->Order() != PoradiVariant || !FQueVarianty->Ordered()) {
        if (QueObjekt()->ZpravaDotaz(QStringLiteral("Řádky nelze posouvat, není nastaveno správné setřídění.\r\n"
                                                    "Nastavit setřídění nyní?"),
                                     0)
            == mrYes) {
            FQueVarianty->SetOrdered(false);
            FQueVarianty->SetOrder(PoradiVariant);
            FQueVarianty->SetOrdered(true);
        }
        return;
    }
    // The user must not change the row between the two readings of the cursor. The grid is enabled
    // again after the catch, so an error does not leave it dead.
    FGridVarianty->setEnabled(false);
    try {
        const auto misto = [this] {
            return KAnketa::TMistoVarianty{FQueVarianty->FieldByName(QStringLiteral("IDI_ANVAR"))->AsInteger(),
                                           FQueVarianty->FieldByName(PoradiVariant)->AsInteger()};
        };
        // The place is copied out before MoveBy, because the same fields give the neighbour's
        // values afterwards. For example, variant 7 with order 2 moved up onto variant 4 with
        // order 1 gives prvni {7, 2} and druha {4, 1}.
        const KAnketa::TMistoVarianty prvni = misto();
        FQueVarianty->MoveBy(smer);
        const KAnketa::TMistoVarianty druha = misto();
        const QString naPrvni = KAnketa::PodminkaVarianty(prvni.Idi);
        // The same variant after the step means that the cursor was already at the edge, so a
        // sound is all that happens. Equal order numbers cannot be exchanged with any effect; the
        // message tells apart 0, taken as no order given, from a true duplicate.
        if (druha.Idi == prvni.Idi) {
            PrehrajZvukUdalosti(6);
        } else if (druha.Poradi == prvni.Poradi) {
            FQueVarianty->RefreshLocate(naPrvni);
            TDbZakl::Current().ZpravaInfo(prvni.Poradi == 0
                                              ? QStringLiteral("Řádky nelze zaměnit, nemají nadefinováno pořadí.")
                                              : QStringLiteral("Řádky nelze zaměnit, mají nadefinováno shodné pořadí."));
        } else {
            // In the example above, variant 7 ends with order 1 and variant 4 with order 2. The
            // reload then looks for variant 7 again, so the cursor stays on the row being moved
            // and repeated clicks carry it further.
            KAnketa::ZamenPoradi(TDbZakl::Current().WDbLumravia(), IdAnkety(), prvni, druha);
            FQueVarianty->RefreshLocate(naPrvni);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
    FGridVarianty->setEnabled(true);
    NastavAkceVariant();
}

// The result comes from the query's state, not from the answer: Storno touches nothing and a
// failed Post is only reported, so in both cases the variant is still in edit and the result is
// false. With no edit open, nothing is asked.
bool TFmViewAnketa::UlozVarianty()
{
    if (VariantyEditovany()) {
        const int odpoved = TDbZakl::Current().DotazAnoNeStorno(
            QStringLiteral("Varianty odpovědí nejsou uloženy. Uložit nyní?"));
        try {
            if (odpoved == mrYes)
                FQueVarianty->Post();
            else if (odpoved == mrNo)
                FQueVarianty->Cancel();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("UlozVarianty"));
        }
    }
    NastavAkceVariant();
    return !VariantyEditovany();
}

// ---- The viewer's slots ---------------------------------------------------------------

bool TFmViewAnketa::ZkontrolujUlozeni()
{
    // The variants go first; when they stay in edit, the survey itself is not asked about at all.
    return UlozVarianty() && TFmView::ZkontrolujUlozeni();
}

void TFmViewAnketa::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    NactiVarianty();
}

// A survey just founded has its id only after the post, so the variants are loaded again under the
// valid id and their toolbar opens up.
void TFmViewAnketa::QueObjektAfterPost(TDataSet* dataSet)
{
    TFmView::QueObjektAfterPost(dataSet);
    NactiVarianty();
}

// Starting or ending an edit of the survey also locks or frees the variants, which depend on it in
// NastavAkceVariant.
void TFmViewAnketa::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    NastavAkceVariant();
}
