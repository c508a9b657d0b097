/*
 * Shows and edits a calendar event together with two things kept outside its own row: the calendar
 * link in the link frame, and the participants in a frame made on demand. Callbacks of the query
 * carry edit and cancel over to both frames. Saving goes in steps: the link is written in
 * DoPostDependent with the event's id, the participants in QueObjektAfterPost, with
 * FUlozitUcastniky carrying the request between them. Whether the participants' tab is visible
 * doubles as the mark of a meeting, and captions are derived from it. Templates skip the link and
 * participant steps of creating, editing and saving.
 */
#include "app/contacts/FmeViewUdalost.h"

#include "app/contacts/FramKalenEventUcastnici.h"
#include "app/contacts/KDetailUkolu.h"
#include "app/contacts/model/KUcastniciUdalosti.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaUdalosti = QStringLiteral("OBPCCE");
const QString TitulekSchuzky = QStringLiteral("Schůzka (více účastníků)");
// The relation type of the calendar link: used when a viewer request is handled, when the link is
// loaded and when a new one is prepared.
constexpr int RoleKalendare = 182;

TKSQLConnection& SpojeniUdalosti()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFmViewUdalost::TFmViewUdalost(QWidget* owner) : TFmView(owner, TridaUdalosti, true)
{
    setObjectName(QStringLiteral("FmViewUdalost"));
    FQueUdalost = new TKWQueryUdalost(nullptr);
    KDetailUkolu::PripravDotaz(*FQueUdalost, *this, QStringLiteral("QueUdalost"), TridaUdalosti);
    SetQueObjekt(FQueUdalost);
    // Both callbacks capture this, and the destructor has to take them off again.
    FQueUdalost->AfterEdit = [this](TDataSet*) { QueUdalostAfterEdit(); };
    FQueUdalost->BeforeCancel = [this](TDataSet*) { QueUdalostBeforeCancel(); };
    if (QTabWidget* stranky = PgCtrViewObjct(); stranky && TabShText())
        stranky->setTabText(stranky->indexOf(TabShText()), QStringLiteral("Text sdílený"));
    VytvorDetail();
    VytvorAkce();
    resize(size().expandedTo(QSize(760, 560)));
}

TFmViewUdalost::~TFmViewUdalost()
{
    // The handlers use FVazbaKal and FUcastnici, which are gone once the base class is being
    // destroyed. Clearing them here keeps a late edit or cancel of the query from reaching those
    // members.
    FQueUdalost->AfterEdit = nullptr;
    FQueUdalost->BeforeCancel = nullptr;
}

void TFmViewUdalost::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewUdalost(vlastnik); };
    trida.ZpracujZadost = [](TKBaseZadostOprohlizec& zadost) {
        return KDetailUkolu::ZpracujZadost(zadost, RoleKalendare);
    };
    RegistrujProhlizec(TridaUdalosti, QStringLiteral("TFmViewUdalost"), QStringLiteral("Prohlížeč události"), trida,
                       false, 0);
}

void TFmViewUdalost::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    auto* sloupec = new QVBoxLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    SetPrvniEdit(KDetailUkolu::PridejNazev(*form, hlavicka, DsObjekt()));
    sloupec->addWidget(hlavicka);
    FVazbaKal = KDetailUkolu::PridejRamecVazby(*sloupec, detail, QStringLiteral("FrameVazbaKal"));

    QTabWidget* stranky = PgCtrViewObjct();
    // The page starts empty and hidden. TabShUcastniciRefreshObsahu fills it when first needed,
    // and UkazUcastniky decides whether its tab is seen.
    FTabShUcastnici = new QWidget(stranky);
    FTabShUcastnici->setObjectName(QStringLiteral("TabShUcastnici"));
    (new QVBoxLayout(FTabShUcastnici))->setContentsMargins(0, 0, 0, 0);
    stranky->insertTab(stranky->indexOf(detail) + 1, FTabShUcastnici, QStringLiteral("Úč&astníci"));
    stranky->setTabVisible(stranky->indexOf(FTabShUcastnici), false);
    connect(stranky, &QTabWidget::currentChanged, this, [this, stranky] {
        // Until the viewer is initialised, tab changes come from its own building and must not
        // create the participants' frame.
        if (Inicializovan() && stranky->currentWidget() == FTabShUcastnici)
            TabShUcastniciRefreshObsahu();
    });
}

void TFmViewUdalost::VytvorAkce()
{
    FActUcastnici = new QAction(QStringLiteral("Zobrazit kartu Účastníci"), this);
    FActUcastnici->setObjectName(QStringLiteral("ActUcastnici"));
    FActUcastnici->setToolTip(FActUcastnici->text());
    connect(FActUcastnici, &QAction::triggered, this, [this] { ActUcastniciExecute(); });
    FActOdmitnout = new QAction(QStringLiteral("Dodatečně odmítnout schůzku"), this);
    FActOdmitnout->setObjectName(QStringLiteral("ActOdmitnout"));
    FActOdmitnout->setToolTip(FActOdmitnout->text());
    // Hidden until RefreshActions has found that the user can decline this event.
    FActOdmitnout->setVisible(false);
    connect(FActOdmitnout, &QAction::triggered, this, [this] { ActOdmitnoutExecute(); });
    // Without a main menu, or without a "MenuObjekt" in it, the actions still exist and can be
    // triggered, they just have no menu item.
    if (QMenu* objekt = MainMenu() ? MainMenu()->findChild<QMenu*>(QStringLiteral("MenuObjekt")) : nullptr) {
        objekt->addSeparator();
        objekt->addAction(FActUcastnici);
        objekt->addAction(FActOdmitnout);
    }
}

// ---- Loading --------------------------------------------------------------------------

bool TFmViewUdalost::UcastniciViditelni() const
{
    // No separate flag is kept: the tab's visibility is itself the state that ObnovTitulek and
    // NastavTitulekDetailu read.
    const QTabWidget* stranky = PgCtrViewObjct();
    return stranky->isTabVisible(stranky->indexOf(FTabShUcastnici));
}

void TFmViewUdalost::UkazUcastniky(bool ukazat)
{
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShUcastnici), ukazat);
    // The captions depend on the visibility just set, so they are made anew at once. The local
    // string only receives the text; ObnovTitulek itself passes it on to the window.
    QString titulek;
    ObnovTitulek(titulek);
}

// Lets the base class compose the caption, then swaps the class name in it for the meeting's
// wording. The detail tab's caption and the menu colour are refreshed before the early return, so
// they follow for ordinary events too.
void TFmViewUdalost::ObnovTitulek(QString& titulek)
{
    TFmView::ObnovTitulek(titulek);
    NastavTitulekDetailu();
    ObarviMenuSablony();
    const TKDatovaTrida* trida = GetAktObj()->DatovaTrida() ? GetAktObj()->DatovaTrida() : GetTridaVieweru();
    const QString druh = trida ? QStringLiteral(" - ") + trida->Nazev() : QString();
    // The last occurrence is taken, so the same words inside the event's own name stay untouched.
    // With a class named "Událost", the caption "Porada - Událost" matches at 6 and becomes
    // "Porada - Schůzka (více účastníků)". An empty druh would match at the end of the text, hence
    // the explicit -1.
    const qsizetype misto = druh.isEmpty() ? -1 : titulek.lastIndexOf(druh);
    if (!UcastniciViditelni() || misto < 0)
        return;
    titulek.replace(misto, druh.size(), QStringLiteral(" - ") + TitulekSchuzky);
    setWindowTitle(titulek);
    // The changed caption has to be repeated on the page tab and the window's menu item, or they
    // would differ from the window title. Either may be absent.
    if (QTabWidget* zalozky = ZalozkyStranky(this))
        zalozky->setTabText(zalozky->indexOf(this), titulek);
    if (QAction* polozka = PolozkaOkna())
        polozka->setText(titulek);
}

// A template's menu bar stands out in the tooltips' colour, so that no one
// takes it for an event of his calendar.
void TFmViewUdalost::ObarviMenuSablony()
{
    QMenuBar* menu = MainMenu();
    if (!menu)
        return;
    const bool sablona = JeSablona(FQueUdalost);
    // The empty style sheet matters as much as the coloured one: it takes the colour away when the
    // viewer moves from a template to an ordinary event.
    menu->setStyleSheet(sablona ? QStringLiteral("QMenuBar { background: %1; }")
                                      .arg(menu->palette().color(QPalette::ToolTipBase).name())
                                : QString());
}

void TFmViewUdalost::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    // A new row has its id already; its link is the one being made.
    if (id.isEmpty() || FQueUdalost->State() == TDataSetState::dsInsert)
        return;
    try {
        NactiKalendarniVazbu();
        // Asked anew for each loaded event, so the tab appears and disappears as the viewer moves
        // between meetings and plain events.
        UkazUcastniky(KUcastniciUdalosti::JeSchuzka(SpojeniUdalosti(), id));
        // A frame that is out of sight is left alone; the tab change refreshes it when the user
        // gets there.
        if (FUcastnici && PgCtrViewObjct()->currentWidget() == FTabShUcastnici)
            TabShUcastniciRefreshObsahu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // Outside the try, so the decline action is reconsidered even when loading the link or the
    // participants' state failed.
    RefreshActions();
}

void TFmViewUdalost::NactiKalendarniVazbu()
{
    if (!FVazbaKal)
        return;
    TKVazba vazba(&SpojeniUdalosti());
    // Gets both the link the viewer was opened with, which may be null, and the current object.
    // The object is dereferenced, so this method is called only after its id has been checked.
    KUcastniciUdalosti::NactiVazbuProhlizece(SpojeniUdalosti(), vazba, GetVazba(), *GetAktObj(), RoleKalendare, true,
                                             true);
    FVazbaKal->SetVazba(vazba);
}

void TFmViewUdalost::NastavTitulekDetailu()
{
    QTabWidget* stranky = PgCtrViewObjct();
    const TKDatovaTrida* trida = QueObjekt()->Trida;
    // The caption is chosen in this order: the meeting's wording, the class name, and "Detail"
    // when the query has no class.
    stranky->setTabText(stranky->indexOf(TabShDetail()),
                        UcastniciViditelni() ? TitulekSchuzky : (trida ? trida->Nazev() : QStringLiteral("Detail")));
}

void TFmViewUdalost::RefreshActions()
{
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    try {
        // The database is asked last, just for a saved event that is being browsed. If the
        // question throws, setVisible is not reached and the action keeps its former visibility.
        FActOdmitnout->setVisible(!id.isEmpty() && FQueUdalost->State() == TDataSetState::dsBrowse
                                  && KUcastniciUdalosti::LzeOdmitnout(SpojeniUdalosti(), id));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshActions"));
    }
}

// ---- Participants -----------------------------------------------------------------------

void TFmViewUdalost::ActUcastniciExecute()
{
    UkazUcastniky(true);
    PgCtrViewObjct()->setCurrentWidget(FTabShUcastnici);
    // Called explicitly because setCurrentWidget emits no signal when the tab is already current.
    TabShUcastniciRefreshObsahu();
}

void TFmViewUdalost::TabShUcastniciRefreshObsahu()
{
    const TDataSetState stav = FQueUdalost->State();
    const QString vlastnik = FQueUdalost->GetIdOwnUsr();
    if (!FUcastnici) {
        FUcastnici = new TFrameEventUcastnici(FTabShUcastnici, SpojeniUdalosti(), TDbZakl::Current().UserLumra());
        FTabShUcastnici->layout()->addWidget(FUcastnici);
        FUcastnici->SetIdVlastnika(vlastnik);
        // The frame may be born in the middle of an edit or a new record, after the calls that
        // switch its mode have passed. It therefore takes its mode from the query's state here.
        if (stav == TDataSetState::dsEdit)
            FUcastnici->NastavRezimEditace();
        else if (stav == TDataSetState::dsInsert)
            FUcastnici->NastavRezimNovy();
    }
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    // A different event, or a new row whose id may not tell it apart, is set on the frame afresh.
    // When the id is the one the frame already shows, rereading the participants is enough.
    if (FUcastnici->Udalost().Id() != id || stav == TDataSetState::dsInsert) {
        FUcastnici->SetUdalost(GetAktObj());
        FUcastnici->SetIdVlastnika(vlastnik);
        if (stav == TDataSetState::dsInsert)
            FUcastnici->Obnov();
    } else {
        FUcastnici->Obnov();
    }
}

// ---- A new event, edit and cancel -------------------------------------------------------

void TFmViewUdalost::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // A new event starts as a plain one; its participants' tab appears on request through
    // ActUcastniciExecute, or after a save that has made it a meeting.
    UkazUcastniky(false);
    if (JeSablona(FQueUdalost) || !FVazbaKal)
        return;
    TKSQLConnection& session = SpojeniUdalosti();
    TKVazba vazba(&session);
    // The link given to the viewer can decide the owner: an object on side A whose class starts
    // with "OBSUOSUZ" becomes the owning user, one with "OBSUGR" the owning group. Other classes
    // leave the owner as it is.
    if (const TKVazba* zadana = GetVazba()) {
        const QString idA = zadana->IdA();
        const QString trida = idA.isEmpty() ? QString() : session.DejTriduObjektu(idA);
        if (trida.startsWith(QLatin1String("OBSUOSUZ"))) {
            FQueUdalost->SetIdOwnUsr(idA);
            FQueUdalost->IdOwnUsrNoveho = idA;
        } else if (trida.startsWith(QLatin1String("OBSUGR"))) {
            FQueUdalost->SetIdOwnGrp(idA);
            FQueUdalost->IdOwnGrpNoveho = idA;
        }
        // Only a link of type 182 is taken over whole. A link of another type contributes at most
        // the owner, and the calendar link starts empty with its type set below.
        if (zadana->IdTypu() == RoleKalendare)
            vazba.Assign(zadana);
    }
    vazba.SetIdTypu(RoleKalendare);
    QDateTime start;
    if (TKZadostOprohlizec* zadost = Zadost())
        if (TParams* parametry = zadost->DejParams())
            if (TParam* klik = parametry->FindParam(QStringLiteral("CLICKDATETIME"))) {
                start = klik->AsDateTime();
                // The clicked time is used once. Left among the request's parameters, it would
                // also be given to the next new event made from the same request.
                parametry->RemoveParam(klik);
            }
    // The frame gets the link and the clicked time before NovaVazba starts the new link. Without a
    // click the time is an invalid QDateTime.
    FVazbaKal->SetVazba(vazba);
    FVazbaKal->SetCasKliknuti(start);
    FVazbaKal->NovaVazba();
    if (FUcastnici)
        FUcastnici->NastavRezimNovy();
}

void TFmViewUdalost::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    // With such a master the base class's prefilled link is switched off; the link held by the
    // frame is saved in DoPostDependent.
    if (const TKDatObjekt* master = GetMasterObj(); master && master->KodTridy().startsWith(QLatin1String("OBSUOSUZ")))
        SetPredvyplnitVazbu(false);
}

void TFmViewUdalost::QueUdalostAfterEdit()
{
    if (JeSablona(FQueUdalost))
        return;
    // The link and the participants are not part of the query's row, so they have to be put into
    // edit mode along with it.
    if (FVazbaKal)
        FVazbaKal->Edituj();
    if (FUcastnici)
        FUcastnici->NastavRezimEditace();
    RefreshActions();
}

// Runs before the query drops its changes and returns both frames to their state before the edit.
// An exception is reported here and not passed on, so the cancel itself goes ahead.
void TFmViewUdalost::QueUdalostBeforeCancel()
{
    try {
        if (FVazbaKal)
            FVazbaKal->Zrus();
        if (FUcastnici)
            FUcastnici->NastavRezimProhlizeni();
    } catch (std::exception& e) {
        TDbZakl::Current().UserLumra().HlasHlaseni(
            false, QStringLiteral("TFmViewUdalost.QueUdalostBeforeCancel, ERROR :\r\n\r\n") + QString::fromUtf8(e.what()),
            QString(), QString(), kve_0, 0);
    }
}

// ---- Saving ---------------------------------------------------------------------------

bool TFmViewUdalost::ZkontrolujUlozeni()
{
    // The frame's changes are marked on the query before the base class makes its check, so this
    // order must stay.
    KDetailUkolu::OznacZmenyVazby(*FQueUdalost, FVazbaKal.get());
    return TFmView::ZkontrolujUlozeni();
}

void TFmViewUdalost::DoPostDependent(TDataSet* dataSet)
{
    TFmView::DoPostDependent(dataSet);
    // Cleared before anything can return or throw, so a template or a failed link save leaves no
    // request from an earlier save behind.
    FUlozitUcastniky = false;
    if (JeSablona(FQueUdalost))
        return;
    const TField* id = FQueUdalost->FindField(QStringLiteral("ID_OBJCT"));
    if (FVazbaKal && id)
        FVazbaKal->UlozVazbu(id->AsString());
    // Set last: it is reached only when the link has been written without an exception, and is
    // then picked up in QueObjektAfterPost.
    FUlozitUcastniky = FUcastnici != nullptr;
}

void TFmViewUdalost::QueObjektAfterPost(TDataSet* dataSet)
{
    TFmView::QueObjektAfterPost(dataSet);
    // exchange reads the request and clears it in one step, so one save writes the participants
    // once, even if DoPost throws.
    if (!std::exchange(FUlozitUcastniky, false) || !FUcastnici)
        return;
    // A frame opened on a new event may still hold an event without an id. It needs the saved one
    // before the participants can be written to it.
    if (FUcastnici->Udalost().Id().isEmpty())
        FUcastnici->SetUdalost(GetAktObj());
    FUcastnici->DoPost();
    // The save may have added the first participants or removed the last, so the event is asked
    // again whether it is a meeting.
    UkazUcastniky(KUcastniciUdalosti::JeSchuzka(SpojeniUdalosti(), GetAktObj()->Id()));
    RefreshActions();
}

// ---- Declining afterwards -----------------------------------------------------------------

void TFmViewUdalost::ActOdmitnoutExecute()
{
    TDbZakl& db = TDbZakl::Current();
    const TKDatObjekt* udalost = GetAktObj();
    if (!udalost || udalost->Id().isEmpty())
        return;
    const QString nazev = udalost->Nazev();
    // Any answer other than yes ends here, before anything is written.
    if (db.DotazAnoNe(QStringLiteral("Dodatečně odmítnout účast na schůzce %1?").arg(nazev)) != mrYes)
        return;
    try {
        TFormPripominka okno(this);
        okno.setWindowTitle(QStringLiteral("Důvod odmítnutí"));
        okno.SetProstyText(true);
        // The user has already confirmed, so the dialog serves just to enter the reason and its
        // cancel button is disabled.
        okno.BitBtnStorno()->setEnabled(false);
        okno.BtnTisk()->setVisible(false);
        TKModalRunner::Current().Spust(okno);
        // The first line names the user and the meeting, the typed reason follows on the next. An
        // empty reason still leaves a complete message.
        const QString duvod = QStringLiteral("Uživatel %1 dodatečně odmítl účast na schůzce %2")
                                  .arg(db.UserLumra().CeleJmeno(), nazev)
                              + QStringLiteral("\r\n") + okno.DejText();
        // The relation marked and the author told in one call: never half of it.
        KUcastniciUdalosti::OdmitniUcast(SpojeniUdalosti(), udalost->Id(), duvod);
        if (FUcastnici)
            FUcastnici->Obnov();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActOdmitnoutExecute"));
    }
    // Reached after success and failure alike, so the action disappears as soon as the event can
    // no longer be declined.
    RefreshActions();
}
