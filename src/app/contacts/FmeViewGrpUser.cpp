/*
 * Shows one user group on tabs: its names and members, the roles with the people who hold them in
 * the group, and the group's calendar. When the object changes, the write right is checked and
 * only the tab in front is loaded; the other tabs load when the user switches to them. IdSkupiny()
 * decides for the three tabs whether there is a saved group to show. Moving in the role grid
 * drives the role's text and the frame with its holders. The calendar frame is made on first
 * showing, and its settings are read then and written back when the form's settings are stored.
 */
#include "app/contacts/FmeViewGrpUser.h"

#include "app/contacts/FmeManyViewGroupUsers.h"
#include "app/contacts/FramUserGroup.h"
#include "app/contacts/model/KSkupinyUzivatelu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/IFolderView.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/grid/TKDBGrid.h"
#include "nonvisual/model/TKIniFile.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaSkupiny = QStringLiteral("OBSUGR");
constexpr int RoleClenstvi = 140;
constexpr int RoleKalendareSkupiny = 182;

// The object query, the role query, the holders' frame and the right check all take their
// connection from here, so they work on the same database.
TKSQLConnection& SpojeniSkupiny()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFmViewGrpUser::TFmViewGrpUser(QWidget* owner)
    : TFmView(owner, TridaSkupiny, true), FQueRole(std::make_unique<TKWQuery>()),
      FDsRole(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FmViewGrpUser"));
    // Made without an owner and then parented to the viewer, which deletes it together with its
    // other children.
    auto* query = new TKWQueryTrida(nullptr);
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueObjekt"));
    query->SetConnection(&SpojeniSkupiny());
    query->SetKodTridy(TridaSkupiny);
    SetQueObjekt(query);
    VytvorDetail();
    VytvorRole();
    FTabKalendar = new QWidget(PgCtrViewObjct());
    FTabKalendar->setObjectName(QStringLiteral("TabShKalendar"));
    (new QVBoxLayout(FTabKalendar))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(FTabKalendar, QStringLiteral("Kalendář"));
    // Connected only after both tabs are added. Until Inicializovan() is true a change of tab
    // loads nothing.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozku();
    });
    // Each dimension takes the larger value: a stored 900 x 400 becomes 900 x 560.
    resize(size().expandedTo(QSize(760, 560)));
}

// The tab widget is a child, deleted by the QWidget destructor after this class's own members are
// gone. A currentChanged sent while its pages go would run the lambda on a half-destroyed viewer,
// so the connection is cut first. The scroll handler also captures this and is cleared before the
// role query is freed.
TFmViewGrpUser::~TFmViewGrpUser()
{
    disconnect(FZmenaZalozky);
    FQueRole->AfterScroll = nullptr;
}

void TFmViewGrpUser::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewGrpUser(vlastnik); };
    RegistrujProhlizec(TridaSkupiny, QStringLiteral("TFmViewGrpUser"), QStringLiteral("Prohlížeč skupiny uživatelů"),
                       trida, false, 0);
}

// The two edits are bound to the object's data source and follow the record by themselves. The
// member list is not bound: it gets its group in TabShDetailRefreshObsahu.
void TFmViewGrpUser::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    auto* sloupec = new QVBoxLayout(detail);
    auto* hlavicka = new QGroupBox(QStringLiteral("Název"), detail);
    auto* nazvy = new QVBoxLayout(hlavicka);
    auto* nazev = new TKDBEdit(hlavicka);
    nazev->setObjectName(QStringLiteral("DBEditNazev"));
    nazev->SetDataSource(DsObjekt());
    nazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    auto* rozsireni = new TKDBEdit(hlavicka);
    rozsireni->setObjectName(QStringLiteral("DBEditNazevExt"));
    rozsireni->SetDataSource(DsObjekt());
    rozsireni->SetDataField(QStringLiteral("NAZEV_EXT_OBJCT"));
    nazvy->addWidget(nazev);
    nazvy->addWidget(rozsireni);
    sloupec->addWidget(hlavicka);
    SetPrvniEdit(nazev);
    auto* titulek = new QLabel(QStringLiteral("Uživatelé ve skupině"), detail);
    titulek->setObjectName(QStringLiteral("LblUzivatele"));
    titulek->setWhatsThis(QStringLiteral("FmManyViewGroupUsers_H"));
    QFont tucne = titulek->font();
    tucne.setBold(true);
    titulek->setFont(tucne);
    sloupec->addWidget(titulek);
    FClenove = new TFmManyViewGroupUsers(detail);
    sloupec->addWidget(FClenove, 1);
}

// Only builds the page. The role query stays closed until TabShRoleRefreshObsahu first opens it.
void TFmViewGrpUser::VytvorRole()
{
    QTabWidget* stranky = PgCtrViewObjct();
    FTabRole = new QWidget(stranky);
    FTabRole->setObjectName(QStringLiteral("TabShRole"));
    auto* rozvrh = new QVBoxLayout(FTabRole);
    FTitulekRoli = new QLabel(FTabRole);
    FTitulekRoli->setObjectName(QStringLiteral("LblTitulekRoli"));
    rozvrh->addWidget(FTitulekRoli);
    auto* deleni = new QSplitter(Qt::Horizontal, FTabRole);
    auto* levy = new QWidget(deleni);
    auto* seznam = new QVBoxLayout(levy);
    seznam->setContentsMargins(0, 0, 0, 0);
    FQueRole->setObjectName(QStringLiteral("QueRole"));
    FQueRole->SetConnection(&SpojeniSkupiny());
    FQueRole->SetCommandText(KSkupinyUzivatelu::SqlRoli());
    // The handler uses FTextRole and FFramUsers, which are created further down; this holds
    // because nothing opens the query before the method ends.
    FQueRole->AfterScroll = [this](TDataSet*) { QueRoleAfterScroll(); };
    FDsRole->SetDataSet(FQueRole.get());
    FGridRole = new TKDBGrid(levy);
    FGridRole->setObjectName(QStringLiteral("KDBGrRole"));
    FGridRole->SetDataSource(FDsRole.get());
    seznam->addWidget(FGridRole, 2);
    FActViewRole = new QAction(QStringLiteral("Role"), this);
    FActViewRole->setObjectName(QStringLiteral("ActViewRole"));
    FActViewRole->setToolTip(QStringLiteral("Zobrazit prohlížeč role"));
    connect(FActViewRole, &QAction::triggered, this, &TFmViewGrpUser::ActViewRoleExecute);
    // A double click calls the method directly, while the button below goes through the action and
    // so does nothing when the action is disabled. The clicked index is dropped: the role comes
    // from the query's current row.
    connect(FGridRole, &QAbstractItemView::doubleClicked, this, &TFmViewGrpUser::ActViewRoleExecute);
    auto* tlacitko = new QPushButton(FActViewRole->text(), levy);
    tlacitko->setObjectName(QStringLiteral("BtnRole"));
    tlacitko->setToolTip(FActViewRole->toolTip());
    connect(tlacitko, &QPushButton::clicked, FActViewRole, &QAction::trigger);
    seznam->addWidget(tlacitko, 0, Qt::AlignLeft);
    FTextRole = new TKRichEdit(levy);
    FTextRole->setObjectName(QStringLiteral("KRichEdRole"));
    FTextRole->setReadOnly(true);
    seznam->addWidget(FTextRole, 1);
    FFramUsers = new TFrameUserGroup(deleni, SpojeniSkupiny());
    deleni->setStretchFactor(0, 2);
    deleni->setStretchFactor(1, 1);
    rozvrh->addWidget(deleni, 1);
    stranky->addTab(FTabRole, QStringLiteral("Role a jejich obsazení"));
}

// An empty result means "no saved group" to the callers: the query is missing or closed, the
// record is still being inserted, or the id is absent or null. The member list and the holders'
// frame then get null instead of an object.
QString TFmViewGrpUser::IdSkupiny() const
{
    const TKWQueryTrida* query = QueObjekt();
    if (!query || !query->Active() || query->State() == TDataSetState::dsInsert)
        return {};
    const TField* id = query->FindField(QStringLiteral("ID_OBJCT"));
    return id && !id->IsNull() ? id->AsString() : QString();
}

// ---- Loading --------------------------------------------------------------------------

void TFmViewGrpUser::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    FClenove->SetTypVazby(RoleClenstvi);
    FClenove->SetTypVazbyMenitelny(false);
    const QString id = IdSkupiny();
    // Starts as false, so a group without an id or a right check that throws leaves removing
    // members switched off. The error is reported and the tab is still refreshed.
    bool zapis = false;
    try {
        zapis = !id.isEmpty() && SpojeniSkupiny().PravoObjctUziv(id, TKSQLConnection::PristupZapis, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    FClenove->SetPovolitOdstraneniPropojeni(zapis);
    ObnovZalozku();
}

// Called on a change of object and on a change of tab, so a hidden tab may lag behind until it is
// shown and loaded anew. Errors are caught here because Qt does not support exceptions passing
// through a signal. A page other than these three is left alone.
void TFmViewGrpUser::ObnovZalozku()
{
    QWidget* aktualni = PgCtrViewObjct()->currentWidget();
    try {
        if (aktualni == TabShDetail())
            TabShDetailRefreshObsahu();
        else if (aktualni == FTabRole)
            TabShRoleRefreshObsahu();
        else if (aktualni == FTabKalendar)
            TabShKalendarRefreshObsahu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
    }
}

void TFmViewGrpUser::TabShDetailRefreshObsahu()
{
    FClenove->SetMasterObjekt(IdSkupiny().isEmpty() ? nullptr : GetAktObj());
}

void TFmViewGrpUser::TabShRoleRefreshObsahu()
{
    if (FQueRole->Active())
        FQueRole->Refresh();
    else
        FQueRole->Open();
    const TKDatObjekt* skupina = IdSkupiny().isEmpty() ? nullptr : GetAktObj();
    // The group must be set before the role. A scroll reported while the query was opening or
    // refreshing ran before this line, which is why QueRoleAfterScroll() is called once more at
    // the end.
    FFramUsers->SetSkupina(skupina);
    FTitulekRoli->setText(QStringLiteral("Role v rámci skupiny \"%1\"").arg(skupina ? skupina->Nazev() : QString()));
    QueRoleAfterScroll();
}

void TFmViewGrpUser::QueRoleAfterScroll()
{
    const bool radek = FQueRole->Active() && !FQueRole->IsEmpty();
    // Cleared before any test, so that a role without text, or an empty list, does not keep the
    // text of the previous role.
    FTextRole->Clear();
    if (!radek) {
        FFramUsers->SetRole(nullptr);
        return;
    }
    // A local object carrying the row's id; the pointer given to the frame is good only until this
    // method returns.
    TKDatObjekt role;
    role.Stabilizuj(FQueRole->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), QString(), false);
    FFramUsers->SetRole(&role);
    if (const TField* text = FQueRole->FindField(QStringLiteral("TEXT_OBJCT")); text && !text->IsNull())
        FTextRole->LoadFromStream(text->AsBytes());
}

void TFmViewGrpUser::ActViewRoleExecute()
{
    // The id below can be read only from an open query with a row, so a double click in an empty
    // grid ends here.
    if (!FQueRole->Active() || FQueRole->IsEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(FQueRole->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), this, true);
    FFramUsers->Obnov();
}

// ---- The calendar -------------------------------------------------------------------

QAction* TFmViewGrpUser::AkceKalendare(const char* jmeno) const
{
    // The actions are reached by object name inside the calendar's frame. The result is null
    // without a calendar or without such an action, so each caller tests it.
    return FKalendar ? FKalendar->Ramec()->findChild<QAction*>(QLatin1String(jmeno)) : nullptr;
}

// The calendar never shows the group's tasks: its own "ShowTasks" is
// written off before its settings are read, and the action is hidden.
void TFmViewGrpUser::VytvorKalendar()
{
    // The descriptor must carry exactly this code and a frame factory. Otherwise FKalendar stays
    // null, the tab stays empty and the next showing tries again.
    const TKPopiskaFolderView* popiska = DejPopiskuFolderView(QStringLiteral("SYS_KALENDAR"));
    if (!popiska || popiska->Kod() != QLatin1String("SYS_KALENDAR") || !popiska->VytvorFrame())
        return;
    FKalendar = popiska->VytvorFrame()(FTabKalendar);
    if (!FKalendar)
        return;
    FTabKalendar->layout()->addWidget(FKalendar->Ramec());
    // Used when the form has no settings: the reads below then fall back to their defaults, and
    // what is written into it is lost on return.
    TKIniFile prazdne;
    TKIniFile* ulozene = GetFormProperty();
    TKIniFile& nastaveni = ulozene ? *ulozene : prazdne;
    nastaveni.WriteBool(FKalendar->Ramec()->objectName(), QStringLiteral("ShowTasks"), false);
    FKalendar->NactiIni(nastaveni, QStringLiteral("OB"));
    if (QAction* ukoly = AkceKalendare("ActKalendarZobrazovatUkoly")) {
        ukoly->setChecked(false);
        ukoly->setVisible(false);
    }
    if (QAction* pracovni = AkceKalendare("ActKalendarPracovniDny"))
        pracovni->setChecked(nastaveni.ReadBool(objectName(), QStringLiteral("PracovniTyden"), false));
    // Only the first letter counts: "M" picks the month, "T" the week, anything else the day,
    // which is also the default. trigger() is used because setChecked() would not emit triggered.
    const QString typ = nastaveni.ReadString(objectName(), QStringLiteral("ViewType"), QStringLiteral("D")).left(1);
    if (QAction* pohled = AkceKalendare(typ == QLatin1String("M")   ? "ActKalendarMesic"
                                        : typ == QLatin1String("T") ? "ActKalendarTyden"
                                                                    : "ActKalendarDen"))
        pohled->trigger();
}

void TFmViewGrpUser::TabShKalendarRefreshObsahu()
{
    if (!FKalendar)
        VytvorKalendar();
    // For a group not yet saved the frame is still created, but no folder is passed to it.
    if (FKalendar && !IdSkupiny().isEmpty())
        FKalendar->ZobrazSlozku(GetAktObj(), RoleKalendareSkupiny, nullptr, QStringLiteral("OB"), 17);
}

void TFmViewGrpUser::UlozFormProperty()
{
    TFmView::UlozFormProperty();
    TKIniFile* nastaveni = GetFormProperty();
    // If the calendar was never shown, its stored settings stay as they are.
    if (!FKalendar || !nastaveni)
        return;
    if (const QAction* pracovni = AkceKalendare("ActKalendarPracovniDny"))
        nastaveni->WriteBool(objectName(), QStringLiteral("PracovniTyden"), pracovni->isChecked());
    // The first checked view is stored as the letter VytvorKalendar reads back: a checked week is
    // saved as "T" and triggers ActKalendarTyden next time. With none checked the old value stays.
    for (const auto& [akce, typ] : {std::pair{"ActKalendarDen", "D"}, {"ActKalendarTyden", "T"}, {"ActKalendarMesic", "M"}})
        if (const QAction* pohled = AkceKalendare(akce); pohled && pohled->isChecked()) {
            nastaveni->WriteString(objectName(), QStringLiteral("ViewType"), QLatin1String(typ));
            break;
        }
    FKalendar->UlozIni(*nastaveni);
}

// ---- A new group ----------------------------------------------------------------------

void TFmViewGrpUser::QueObjektNewRecord(TDataSet* dataSet)
{
    // The base class fills the new record first, so the value set below is the one that remains.
    TFmView::QueObjektNewRecord(dataSet);
    if (TField* misto = QueObjekt()->FindField(QStringLiteral("MISTO_1_SUBJC")))
        misto->SetAsString(QStringLiteral("X"));
}

bool TFmViewGrpUser::LzeZalozitObjekt(QString& duvod)
{
    // The base class's verdict can only be made stricter here. A group needs a stable master
    // object in the request; if it is missing, the message is added on a new line after any reason
    // the base already gave, so the user reads both.
    bool lze = TFmView::LzeZalozitObjekt(duvod);
    const TKZadostOprohlizec* zadost = Zadost();
    const TKDatObjekt* otec = zadost ? zadost->MasterObjekt() : nullptr;
    if (!otec || !otec->Stabilni()) {
        if (!duvod.trimmed().isEmpty())
            duvod += QStringLiteral("\r\n");
        duvod += QStringLiteral("Skupina uživatelů nemá nadřazený objekt");
        lze = false;
    }
    return lze;
}
