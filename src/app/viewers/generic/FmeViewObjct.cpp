/*
 * Builds the viewer for the root class "OB": a detail page bound to the object query, one page for
 * each registered class tab, and a page with the linked objects. The frames and the list on those
 * pages are made when their page is first shown. A change of the object and a change of the page
 * run the same two refreshes, which load only the page that is current. The viewer's own tab
 * entries and the registered ones are matched by index. On closing, the frames and the list are
 * given null before the base class closes.
 */
#include "app/viewers/generic/FmeViewObjct.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/generic/KZalozkyTrid.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/lists/KKartyTridy.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One group of captioned data-aware controls.
QGroupBox* Skupina(QWidget* rodic, const QString& titulek, const std::vector<std::pair<QString, QWidget*>>& radky)
{
    auto* skupina = new QGroupBox(titulek, rodic);
    auto* rozvrh = new QFormLayout(skupina);
    for (const auto& [popisek, prvek] : radky)
        rozvrh->addRow(popisek, prvek);
    return skupina;
}

} // namespace

// Until the agendas bring viewers of their own, the generic viewer shows the
// stages of any object that runs or ran through a process.
TFmViewObjct::TFmViewObjct(QWidget* owner) : TFmView(owner, QStringLiteral("OB"), true, true)
{
    setObjectName(QStringLiteral("FmViewObjct"));
    auto* query = new TKWQueryTrida(nullptr);
    // The query becomes a Qt child of the viewer and is freed with it.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueObjct"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OB"));
    SetQueObjekt(query);
    VytvorDetail();
    // The registered tabs go in before the linked objects, which sets their order in the tab bar.
    // The page-change handler is connected only after these pages are in, so adding them does not
    // run the refreshes.
    VytvorZalozkyTrid();
    VytvorPropojene();
    FKartyTridy = new TKartyTridy(PgCtrViewObjct());
    FKartyTridy->OnZobrazSeznam = [this](const QString& kodTridy, QChar nalehavost) {
        ZobrazPropojene(kodTridy, nalehavost);
    };
}

// The pages go after this part of the viewer, and may change the current
// one as they go.
TFmViewObjct::~TFmViewObjct()
{
    // Having the viewer as the connection's context is not enough: Qt drops such connections in
    // the QObject destructor, when FZalozkyTrid and the other members are already gone, while the
    // handler would still use them.
    disconnect(FZmenaZalozky);
}

void TFmViewObjct::VytvorPropojene()
{
    FTabShPropojene = new QWidget(PgCtrViewObjct());
    FTabShPropojene->setObjectName(QStringLiteral("TabShPropojene"));
    auto* rozvrh = new QVBoxLayout(FTabShPropojene);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(FTabShPropojene, QStringLiteral("&Propojené objekty"));
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        ObnovPropojene();
        ObnovZalozkyTrid();
    });
}

// Makes the list at the first call and returns the same one afterwards; FTabShPropojene and its
// layout must exist by then.
TFmManyViewObjct* TFmViewObjct::SeznamPropojenych()
{
    if (!FManyView) {
        FManyView = new TFmManyViewObjct(FTabShPropojene);
        FTabShPropojene->layout()->addWidget(FManyView);
        FManyView->show();
    }
    return FManyView;
}

// Adds one entry per registered tab in the order of registration, so index i means the same tab
// here and in ZalozkyTrid(); the loops below depend on that. The pages start hidden and without a
// frame, as no object is shown yet.
void TFmViewObjct::VytvorZalozkyTrid()
{
    for (const TKZalozkaTridy& registrovana : ZalozkyTrid()) {
        auto* stranka = new QWidget(PgCtrViewObjct());
        stranka->setObjectName(registrovana.Jmeno);
        (new QVBoxLayout(stranka))->setContentsMargins(0, 0, 0, 0);
        PgCtrViewObjct()->addTab(stranka, registrovana.Titulek);
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(stranka), false);
        FZalozkyTrid.push_back({stranka, nullptr});
    }
}

// Shows the tabs that fit the class of the current object and hides the others. Only the current
// page goes further: its frame is made if needed and is handed the object.
void TFmViewObjct::ObnovZalozkyTrid()
{
    const std::vector<TKZalozkaTridy>& registrovane = ZalozkyTrid();
    const TKDatObjekt* objekt = GetAktObj();
    const QString kod = objekt ? objekt->KodTridy() : QString();
    const bool novy = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
    // A tab registered after this viewer was built has no page here, so the loop ends with the
    // shorter of the two lists.
    for (std::size_t i = 0; i < FZalozkyTrid.size() && i < registrovane.size(); ++i) {
        TZalozkaTridy& zalozka = FZalozkyTrid[i];
        // The registered code is a prefix: "OBA" would fit the classes "OBA" and "OBA1", but not
        // "OB". Without an object the code is empty and no tab fits.
        const bool patri = !kod.isEmpty() && kod.startsWith(registrovane[i].KodTridy);
        // Hiding the current tab makes Qt pick another one, and its currentChanged runs this
        // method again from inside the loop. The nested run may fill in a Ramec but does not
        // change the size of FZalozkyTrid, so the reference stays valid.
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(zalozka.Stranka), patri);
        if (!patri || PgCtrViewObjct()->currentWidget() != zalozka.Stranka)
            continue;
        // A failure in one tab's functions is reported and the loop goes on with the next tab.
        // When Vytvor throws, Ramec stays null and the next refresh of the page tries again.
        try {
            if (!zalozka.Ramec) {
                zalozka.Ramec = registrovane[i].Vytvor(zalozka.Stranka, GetFormProperty());
                zalozka.Stranka->layout()->addWidget(zalozka.Ramec);
            }
            registrovane[i].Nastav(zalozka.Ramec, novy ? nullptr : objekt);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
        }
    }
}

// Names are not checked for uniqueness at registration; with duplicates the first registered tab
// wins, here and in RamecTridy.
QWidget* TFmViewObjct::ZalozkaTridy(const QString& jmeno) const
{
    for (const TZalozkaTridy& zalozka : FZalozkyTrid)
        if (zalozka.Stranka->objectName() == jmeno)
            return zalozka.Stranka;
    return nullptr;
}

// Null has two meanings: no tab of that name, or a tab whose frame has not been made yet.
QWidget* TFmViewObjct::RamecTridy(const QString& jmeno) const
{
    for (const TZalozkaTridy& zalozka : FZalozkyTrid)
        if (zalozka.Stranka->objectName() == jmeno)
            return zalozka.Ramec;
    return nullptr;
}

// Asks the frames made so far, in tab order. The first refusal ends the check, so later frames and
// the base class are not asked; a tab without a frame or without a LzeOpustit does not object.
bool TFmViewObjct::ZkontrolujUlozeni()
{
    const std::vector<TKZalozkaTridy>& registrovane = ZalozkyTrid();
    for (std::size_t i = 0; i < FZalozkyTrid.size() && i < registrovane.size(); ++i)
        if (FZalozkyTrid[i].Ramec && registrovane[i].LzeOpustit && !registrovane[i].LzeOpustit(FZalozkyTrid[i].Ramec))
            return false;
    return TFmView::ZkontrolujUlozeni();
}

// The frames write their settings before the base method runs, so whatever that does with the
// form's properties already includes them. A tab that was never shown has no frame and leaves its
// stored settings as they were.
void TFmViewObjct::UlozFormProperty()
{
    const std::vector<TKZalozkaTridy>& registrovane = ZalozkyTrid();
    for (std::size_t i = 0; i < FZalozkyTrid.size() && i < registrovane.size(); ++i)
        if (FZalozkyTrid[i].Ramec && registrovane[i].Uloz)
            registrovane[i].Uloz(FZalozkyTrid[i].Ramec, GetFormProperty());
    TFmView::UlozFormProperty();
}

void TFmViewObjct::ObnovPropojene()
{
    if (PgCtrViewObjct()->currentWidget() != FTabShPropojene)
        return;
    // A new object has no row yet to load, nor links: the list waits for
    // the save, which shows the saved object again.
    const bool novy = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
    // This call makes the list on the first visit to the page, which is why the check of the
    // current page has to come before it.
    SeznamPropojenych()->SetMasterObjekt(novy ? nullptr : GetAktObj());
}

// Switching the page comes first: if another page was current, currentChanged makes the list and
// gives it the shown object. If the page was current already, no signal comes and the existing
// list only gets the new filters.
void TFmViewObjct::ZobrazPropojene(const QString& kodTridy, QChar nalehavost)
{
    PgCtrViewObjct()->setCurrentWidget(FTabShPropojene);
    TFmManyViewObjct* seznam = SeznamPropojenych();
    seznam->SetKodTridyAktual(kodTridy);
    // The urgency goes to two places: the combo shows it to the user and the query filters by it.
    seznam->CoCisNalehavost()->SetHodnota(QString(nalehavost));
    seznam->GetQueSeznamDO()->SetMasterNalehavost(nalehavost);
}

void TFmViewObjct::DoClose(TCloseAction& action)
{
    // The frames let go of the object while it still exists; the base class closes only after
    // them, the list and the class cards.
    const std::vector<TKZalozkaTridy>& registrovane = ZalozkyTrid();
    for (std::size_t i = 0; i < FZalozkyTrid.size() && i < registrovane.size(); ++i)
        if (FZalozkyTrid[i].Ramec)
            registrovane[i].Nastav(FZalozkyTrid[i].Ramec, nullptr);
    if (FManyView)
        FManyView->SetMasterObjekt(nullptr);
    FKartyTridy->Zavri();
    TFmView::DoClose(action);
}

// The base method comes first, as the refreshes after it read the new object through GetAktObj.
// Both also run on a page change, so a page that is not current now catches up when the user turns
// to it.
void TFmViewObjct::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    ObnovPropojene();
    ObnovZalozkyTrid();
    FKartyTridy->ZobrazObjekt(GetAktObj());
}

void TFmViewObjct::VytvorDetail()
{
    TDataSource* zdroj = DsObjekt();
    // The control is passed twice because it is both a widget and a data control, and the two
    // bases are set up separately. The field "ID_OBJCT" gives the object name "DBID_OBJCT".
    const auto pole = [&](QWidget* prvek, TKDataControl* data, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
        data->SetDataSource(zdroj);
        data->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    const auto text = [&](const char* jmeno) {
        auto* prvek = new TKDBText(TabShDetail());
        pole(prvek, prvek, jmeno);
        // Loaded comes last, when the source and the field are already set; the link labels below
        // keep the same order after their lookup table and columns.
        prvek->Loaded();
        return prvek;
    };
    // People and stages are objects: the label shows the object's name.
    const auto odkaz = [&](const char* jmeno) {
        auto* prvek = new TKDBTextOdkazem(TabShDetail());
        prvek->SetTabulkaNazvu(QStringLiteral("TOBJCT"));
        prvek->SetSloupecText(QStringLiteral("NAZEV_OBJCT"));
        prvek->SetSloupecId(QStringLiteral("ID_OBJCT"));
        pole(prvek, prvek, jmeno);
        prvek->Loaded();
        return prvek;
    };
    const auto edit = [&](const char* jmeno) {
        auto* prvek = new TKDBEdit(TabShDetail());
        return pole(prvek, prvek, jmeno);
    };
    // The period is looked up in TDUCOB by its own key, not among the objects, so the odkaz helper
    // does not fit it.
    auto* obdobi = new TKDBTextOdkazem(TabShDetail());
    obdobi->SetTabulkaNazvu(QStringLiteral("TDUCOB"));
    obdobi->SetSloupecText(QStringLiteral("NAZEV_DUCOB"));
    obdobi->SetSloupecId(QStringLiteral("IDI_DUCOB"));
    pole(obdobi, obdobi, "DUCOB_OBJCT");
    obdobi->Loaded();

    QWidget* nazev = edit("NAZEV_OBJCT");
    SetPrvniEdit(nazev);
    // The grid has two columns: the names across both in row 0, the basic information on the left
    // over rows 1 and 2 beside the stage and the dates, and the text across both in row 3.
    auto* rozvrh = new QGridLayout(TabShDetail());
    rozvrh->addWidget(Skupina(TabShDetail(), QStringLiteral("Název"),
                              {{QString(), nazev}, {QString(), edit("NAZEV_EXT_OBJCT")}}),
                      0, 0, 1, 2);
    rozvrh->addWidget(Skupina(TabShDetail(), QStringLiteral("Základní informace"),
                              {{QStringLiteral("Třída"), text("TRIDA_OBJCT")},
                               {QStringLiteral("Období"), obdobi},
                               {QStringLiteral("Id"), text("ID_OBJCT")},
                               {QStringLiteral("Autor"), odkaz("ID_AUTOR_OBJCT")},
                               {QStringLiteral("Vlastník"), odkaz("ID_OWNUSR_OBJCT")}}),
                      1, 0, 2, 1);
    rozvrh->addWidget(Skupina(TabShDetail(), QStringLiteral("Etapa"),
                              {{QStringLiteral("Referent"), odkaz("ID_REFET_OBJCT")},
                               {QStringLiteral("Aktuální"), odkaz("ID_STAGE_OBJCT")}}),
                      1, 1);
    rozvrh->addWidget(Skupina(TabShDetail(), QStringLiteral("Datum"),
                              {{QStringLiteral("uskutečnění"), text("DAT_VZNIK_OBJCT")},
                               {QStringLiteral("vzniku"), text("DAT_CREATE_OBJCT")},
                               {QStringLiteral("modifikace"), text("DAT_MODIF_OBJCT")}}),
                      2, 1);
    auto* popis = new TKDBMemo(TabShDetail());
    pole(popis, popis, "TEXT_OBJCT");
    rozvrh->addWidget(popis, 3, 0, 1, 2);
    // Only the row of the text stretches, so a taller window gives its extra height to the memo.
    rozvrh->setRowStretch(3, 1);
}

void TFmViewObjct::Registruj()
{
    TKTridaOkna trida;
    // Registration stores just this factory; a viewer and its query are built when the factory is
    // called with an owner.
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewObjct(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OB"), QStringLiteral("TFmViewObjct"),
                       QStringLiteral("Obecný prohlížeč libovolného objektu"), trida, false, 0);
}
