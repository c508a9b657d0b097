/*
 * Shows and edits a task, its link to the person concerned, and the tree of its subtasks. The link
 * lives in a separate frame: query callbacks start and cancel its editing, its dates are handed to
 * the query before the post, and the link itself is saved after the row, under the row's id. A
 * task made from an order or from another task takes its parent, and where known its order, from
 * that master. The subtask tree is built when its tab is first opened and then follows the current
 * task.
 */
#include "app/contacts/FmeViewUkol.h"

#include "app/contacts/FramKalenTaskUcastnici.h"
#include "app/contacts/FramUkolyStrom.h"
#include "app/contacts/KDetailUkolu.h"
#include "app/contacts/model/KUcastniciUdalosti.h"
#include "app/contacts/model/KUkoly.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaUkolu = QStringLiteral("OBPCTS");
const QString TridaObjednavky = QStringLiteral("OBDMSMBZ");
// The relation type of the task link. A link of another type given to the viewer is not taken over
// for a new task.
constexpr int RoleUkolu = 172;

TKSQLConnection& SpojeniUkolu()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFmViewUkol::TFmViewUkol(QWidget* owner) : TFmView(owner, TridaUkolu, false)
{
    setObjectName(QStringLiteral("FmViewUkol"));
    FQueUkol = new TKWQueryUkol(nullptr);
    KDetailUkolu::PripravDotaz(*FQueUkol, *this, QStringLiteral("QueryUkol"), TridaUkolu);
    SetQueObjekt(FQueUkol);
    FQueUkol->AfterEdit = [this](TDataSet*) { QueryUkolAfterEdit(); };
    FQueUkol->BeforeCancel = [this](TDataSet*) { QueryUkolBeforeCancel(); };
    VytvorDetail();
    VytvorZalozky();
    resize(size().expandedTo(QSize(760, 560)));
}

TFmViewUkol::~TFmViewUkol()
{
    // The callbacks reach FVazbaUkol, which is destroyed before the base class, so they are taken
    // off while it still exists.
    FQueUkol->AfterEdit = nullptr;
    FQueUkol->BeforeCancel = nullptr;
}

void TFmViewUkol::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* {
        auto* prohlizec = new TFmViewUkol(vlastnik);
        // Centres the viewer over the owner's top-level window. For a window at (100, 100) sized
        // 1000 x 800 the centre is (599, 499); a 760 x 560 viewer has its own at (379, 279), so it
        // moves to (220, 220). Without an owner the position is left alone.
        if (vlastnik)
            prohlizec->move(vlastnik->window()->geometry().center() - prohlizec->rect().center());
        return prohlizec;
    };
    trida.ZpracujZadost = [](TKBaseZadostOprohlizec& zadost) { return KDetailUkolu::ZpracujZadost(zadost, RoleUkolu); };
    RegistrujProhlizec(TridaUkolu, QStringLiteral("TFmViewUkol"), QStringLiteral("Prohlížeč úkolu"), trida, false, 0);
}

// Makes an object editor bound to one field of the task. It is created under the detail page;
// adding it to the form moves it under the group box.
TKDBEditObjekt* TFmViewUkol::NovyEditObjektu(const char* jmeno, const QString& pole, const QString& kodTridy)
{
    auto* edit = new TKDBEditObjekt(TabShDetail());
    edit->setObjectName(QLatin1String(jmeno));
    edit->SetKodTridy(kodTridy);
    edit->SetDataSource(DsObjekt());
    edit->SetDataField(pole);
    return edit;
}

void TFmViewUkol::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    auto* sloupec = new QVBoxLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    TKDBEdit* nazev = KDetailUkolu::PridejNazev(*form, hlavicka, DsObjekt());
    FEdAkter = NovyEditObjektu("EdObjAkter", QStringLiteral("ID_ACTOR_TASKS"), QStringLiteral("OBSU"));
    form->addRow(QStringLiteral("Aktér"), FEdAkter);
    FEdObjednavka = NovyEditObjektu("EdObjObjednavka", QStringLiteral("ID_SMLBZ_TASKS"), TridaObjednavky);
    form->addRow(QStringLiteral("Obj.od.zák."), FEdObjednavka);
    FEdOtec = NovyEditObjektu("EdObjOtec", QStringLiteral("OTEC_OBJCT"), QStringLiteral("OB"));
    form->addRow(QStringLiteral("Otec"), FEdOtec);
    sloupec->addWidget(hlavicka);
    SetPrvniEdit(nazev);
    FVazbaUkol = KDetailUkolu::PridejRamecVazby(*sloupec, detail, QStringLiteral("FrameVazbaUkol"));
}

void TFmViewUkol::VytvorZalozky()
{
    QTabWidget* stranky = PgCtrViewObjct();
    FTabUcastnici = new QWidget(stranky);
    FTabUcastnici->setObjectName(QStringLiteral("TabSheetUcastnici"));
    auto* ucastnici = new QVBoxLayout(FTabUcastnici);
    ucastnici->setContentsMargins(0, 0, 0, 0);
    FUcastnici = new TFrameTaskUcastnici(FTabUcastnici);
    ucastnici->addWidget(FUcastnici);
    // A hidden tab still holds its index. With the detail at 0, the participants sit at 1 and the
    // subtasks at 2, though the user sees the subtasks right behind the detail.
    int index = stranky->indexOf(TabShDetail()) + 1;
    stranky->insertTab(index, FTabUcastnici, QStringLiteral("Úč&astníci"));
    // The participants of a task are not kept yet: the layout stays out of sight.
    stranky->setTabVisible(index, false);
    FTabPodUkoly = new QWidget(stranky);
    FTabPodUkoly->setObjectName(QStringLiteral("TabSheetPodUkoly"));
    (new QVBoxLayout(FTabPodUkoly))->setContentsMargins(0, 0, 0, 0);
    stranky->insertTab(index + 1, FTabPodUkoly, QStringLiteral("Dílčí úkoly"));
    connect(stranky, &QTabWidget::currentChanged, this, [this, stranky] {
        // Ignores the tab changes that come while the viewer is still being built, so the tree is
        // not made too early.
        if (Inicializovan() && stranky->currentWidget() == FTabPodUkoly)
            TabSheetPodUkolyRefreshObsahu();
    });
}

// ---- Loading --------------------------------------------------------------------------

void TFmViewUkol::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    // A new row has no stored link to read; QueObjektNewRecord prepares one in the frame.
    if (id.isEmpty() || FQueUkol->State() == TDataSetState::dsInsert)
        return;
    try {
        NactiUkolovouVazbu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // Stands after the try, so a link that failed to load does not keep the tree on the previous
    // task. A tree that is not visible gets its root when its tab is opened.
    if (FStrom && PgCtrViewObjct()->currentWidget() == FTabPodUkoly)
        TabSheetPodUkolyRefreshObsahu();
}

void TFmViewUkol::NactiUkolovouVazbu()
{
    if (!FVazbaUkol)
        return;
    TKVazba vazba(&SpojeniUkolu());
    // Dereferences the current object, so the caller must have checked that there is one.
    KUcastniciUdalosti::NactiVazbuProhlizece(SpojeniUkolu(), vazba, GetVazba(), *GetAktObj(), RoleUkolu, false, false);
    FVazbaUkol->SetVazba(vazba);
}

void TFmViewUkol::TabSheetPodUkolyRefreshObsahu()
{
    if (!FStrom) {
        FStrom = new TFrameUkolyStrom(FTabPodUkoly);
        FTabPodUkoly->layout()->addWidget(FStrom);
    }
    const bool novy = FQueUkol->State() == TDataSetState::dsInsert;
    // A task still being inserted has no subtasks to show, so the tree gets no root.
    FStrom->SetKorenUkol(novy ? nullptr : GetAktObj());
}

// ---- A new task, edit and cancel --------------------------------------------------------

void TFmViewUkol::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    if (JeSablona(FQueUkol) || !FVazbaUkol)
        return;
    TKVazba vazba(&SpojeniUkolu());
    if (const TKVazba* zadana = GetVazba(); zadana && zadana->IdTypu() == RoleUkolu)
        vazba.Assign(zadana);
    // Set whether or not a link was taken over, because a fresh TKVazba has to carry the task's
    // relation type before it goes to the frame.
    vazba.SetIdTypu(RoleUkolu);
    FVazbaUkol->SetVazba(vazba);
    // An empty time: a new task has no clicked calendar time to start from. It is given before
    // NovaVazba, which begins the new link.
    FVazbaUkol->SetCasKliknuti({});
    FVazbaUkol->NovaVazba();
}

void TFmViewUkol::NastavPole(const QString& jmeno, const QString& hodnota)
{
    // A field the query does not have is passed over without an error.
    if (TField* pole = FQueUkol->FindField(jmeno))
        pole->SetAsString(hodnota);
}

// Fills a new task from the object it is made under. A person just switches off the prefilled
// link, an order becomes both parent and order, and a task becomes the parent and lends its own
// order.
void TFmViewUkol::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    const QString kod = master ? master->KodTridy() : QString();
    if (kod.startsWith(QLatin1String("OBSUOSUZ")))
        SetPredvyplnitVazbu(false);
    const bool objednavka = kod.startsWith(TridaObjednavky);
    // A missing master gives an empty code and leaves here too, so master can be dereferenced
    // below.
    if (!objednavka && !kod.startsWith(TridaUkolu))
        return;
    NastavPole(QStringLiteral("OTEC_OBJCT"), master->Id());
    if (objednavka) {
        NastavPole(QStringLiteral("ID_SMLBZ_TASKS"), master->Id());
    } else {
        try {
            // For a subtask made under task T whose order is Z, the parent is T and the order Z.
            // If T has no order, the field stays as it was; if the lookup fails, the error is
            // reported and the parent already set is kept.
            const QString zakazka = KUkoly::ZakazkaUkolu(SpojeniUkolu(), master->Id());
            if (!zakazka.isEmpty())
                NastavPole(QStringLiteral("ID_SMLBZ_TASKS"), zakazka);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
        }
    }
    SetPredvyplnitVazbu(false);
}

void TFmViewUkol::QueryUkolAfterEdit()
{
    // A template has no link of its own to edit, so its frame is left out.
    if (!JeSablona(FQueUkol) && FVazbaUkol)
        FVazbaUkol->Edituj();
}

void TFmViewUkol::QueryUkolBeforeCancel()
{
    if (FVazbaUkol)
        FVazbaUkol->Zrus();
}

// ---- Saving ---------------------------------------------------------------------------

bool TFmViewUkol::ZkontrolujUlozeni()
{
    // Marks the link's changes on the query first; the base class's check then runs with them
    // known.
    KDetailUkolu::OznacZmenyVazby(*FQueUkol, FVazbaUkol.get());
    return TFmView::ZkontrolujUlozeni();
}

void TFmViewUkol::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmView::QueObjektBeforePost(dataSet);
    if (!FVazbaUkol)
        return;
    const QDateTime zacatek = FVazbaUkol->Zacatek();
    const QDateTime konec = FVazbaUkol->Konec();
    // The dates belong to the link frame, so they are copied to the query before the row is
    // posted. A missing date goes over as 0, which also overwrites the value of an earlier save.
    FQueUkol->StartPrvniEtapy = zacatek.isValid() ? FromQDateTime(zacatek) : 0;
    FQueUkol->LimitKonecPrvniEtapy = konec.isValid() ? FromQDateTime(konec) : 0;
}

void TFmViewUkol::QueObjektPostDependent(TDataSet* dataSet)
{
    TFmView::QueObjektPostDependent(dataSet);
    if (JeSablona(FQueUkol) || !FVazbaUkol)
        return;
    // The link needs the id of the task's row, so it is written in this later step and not
    // together with the dates above.
    if (const TField* id = FQueUkol->FindField(QStringLiteral("ID_OBJCT")))
        FVazbaUkol->UlozVazbu(id->AsString());
}
