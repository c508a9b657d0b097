/*
 * Shows the calendar of the folder object next to a task list, with entries opened, inserted,
 * dragged and removed, and offers two activities that insert an object from elsewhere. Moves in
 * time end in FillData, which reads entries for the calendar's visible interval, filters and
 * colours them, hands them over in one buffer and passes bold days to the navigator. Calendar and
 * navigator follow each other, with FSledujeNavigator stopping the echo. A click or a choice in
 * the task list sets the current link and object, on which the removing actions work. Postav must
 * run before any method that looks up an action by name.
 */
#include "app/calendar/FmeFolderViewKalendar.h"

#include "app/calendar/FramSeznamUkolu.h"
#include "app/calendar/FramVazbaUkol.h"
#include "app/calendar/model/PravidlaVazbyUkol.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/FrmDialogKalVolbaUserGrp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/calendar/KVCasy.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/calendar/FrmKalenYear.h"
#include "visual/calendar/KWCalenNavig.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

// The starting width of the calendar pane, also the default when no width is saved and the part
// NactiIni subtracts to size the task list.
constexpr int SirkaKalendare = 518;
// An invitation still waiting for its answer is valid until this day.
const QDate PlatnostCekajicihoPozvani(2032, 12, 31);

TKSQLConnection& SpojeniKalendare()
{
    return TDbZakl::Current().WDbLumravia();
}

QString IdPrihlasenehoKal()
{
    return TDbZakl::Current().UserLumra().IdUzivatele();
}

// Both placeholders are filled by one arg call, so a "%1" inside the owner's name stays as text.
// The class name is asked for in case 2 to fit the sentence, as in "kalendář uživatele X".
QString DotazCiziho(const char* vzor, const QString& kodTridyVlastnika, const QString& nazev)
{
    return QString::fromUtf8(vzor).arg(NazevTridyVPadu(SpojeniKalendare(), kodTridyVlastnika, 2), nazev);
}

const char* const TextCizihoKalendare =
    "Nejste ve vlastním kalendáři, toto je kalendář %1 %2.\r\nOpravdu sem chcete vkládat záznam ?";
const char* const TextCizichUkolu =
    "Nejste ve vlastních úkolech, toto jsou úkoly %1 %2.\r\nOpravdu sem chcete vkládat záznam ?";

// Reads back the time record's id that PridejZaznam stores from byte 4 of OwnerData; both places
// must use the same offset. The bytes are copied with memcpy, as the buffer need not be aligned
// for a qint64.
qint64 IdCasu(const TCalendar3Record& r)
{
    qint64 id = 0;
    std::memcpy(&id, r.OwnerData.data() + 4, sizeof id);
    return id;
}

// The two activities, kept by the application's context until the
// activity list takes them over at the login (and frees them with itself).
struct TCinnostiKalendare {
    // Both activities start without an owner, which is what the destructor goes by.
    TCinnostiKalendare() : DoKalendare(new TKActCinnostInsToKal), DoUkolu(new TKActCinnostInsToTaskList) {}
    ~TCinnostiKalendare()
    {
        // An activity that has got an owner is left to it, and a QPointer is null once its object
        // has been destroyed, so neither is freed twice.
        for (TKActCinnost* cinnost : {static_cast<TKActCinnost*>(DoKalendare), static_cast<TKActCinnost*>(DoUkolu)})
            if (cinnost && !cinnost->Owner())
                delete cinnost;
    }

    QPointer<TKActCinnostInsToKal> DoKalendare;
    QPointer<TKActCinnostInsToTaskList> DoUkolu;
};

// Without an object the hint is the general sentence. With one it names the object over two lines:
// "Vložit", the class in case 4 and the name cut to 20, then konec on the second line.
QString DynamickyHint(const TKDatObjekt* objekt, const char* bezObjektu, const char* konec)
{
    if (!objekt || objekt->Id().isEmpty())
        return QString::fromUtf8(bezObjektu);
    return QStringLiteral("Vložit ") + NazevTridyVPadu(SpojeniKalendare(), objekt->KodTridy(), 4) + QStringLiteral(" \"") +
           ZkratText(objekt->Nazev(), 20, QStringLiteral("..."), true) + QStringLiteral("\"\r\n") +
           QString::fromUtf8(konec);
}

} // namespace

// ---- Rules of the entries ------------------------------------------------------

quint32 TFmFolderViewKalendar::BarvaZaznamu(bool primarni, int druh, int stav, bool vlastniPrihlaseny)
{
    // Chooses the colour by order of precedence: an entry that is not primary is grey whatever its
    // other values, then druh decides, and stav counts only for druh 3 and for druh 1 when
    // vlastniPrihlaseny is false. For example druh 1 with stav 2 gives 14145535, but white when
    // vlastniPrihlaseny is true. Unknown values of druh or stav fall to white.
    constexpr quint32 Bila = 16777215;
    if (!primarni)
        return 14737632;
    const auto podleStavu = [&] {
        switch (stav) {
        case 1: return quint32(16773338);
        case 2: return quint32(14145535);
        default: return Bila;
        }
    };
    switch (druh) {
    case 2: return 65535;
    case 3: return podleStavu();
    case 1: return vlastniPrihlaseny ? Bila : podleStavu();
    default: return Bila;
    }
}

// Gives the last day an entry covers, for marking days. An end at exactly midnight belongs to the
// day before: 100.0 to 101.0 gives 100.0. With a start at noon, 100.5 to 101.0 also gives 100.0,
// which is before the start, so the caller has to take the later of the two. An end not after the
// start comes back unchanged.
TDateTime TFmFolderViewKalendar::KonecZaznamu(TDateTime od, TDateTime doCasu)
{
    if (doCasu > od && doCasu == std::floor(doCasu))
        return doCasu - 1;
    return doCasu;
}

QString TFmFolderViewKalendar::TitulekKalendare(const QString& kodTridy, const QString& nazev)
{
    if (kodTridy == KodTridyUzivatele)
        return QStringLiteral("Kalendář uživatele \"%1\"").arg(nazev);
    if (kodTridy == KodTridySkupiny)
        return QStringLiteral("Kalendář skupiny \"%1\"").arg(nazev);
    return QStringLiteral("Alokace času pro objekt \"%1\"").arg(nazev);
}

// Only druh 2 names the group and the author, so the caller's two names have no effect for other
// values.
QString TFmFolderViewKalendar::TextOdmitnutiPresunu(int druh, const QString& skupina, const QString& autor)
{
    QString text = QStringLiteral("Nemáte oprávnění manipulovat s tímto kalendářovým záznamem.\r\n");
    if (druh == 2)
        return text + QStringLiteral("Je to záznam v kalendáři skupiny ") + skupina + QStringLiteral(",\r\n") +
               QStringLiteral("může s ním manipulovat pouze autor záznamu ") + autor;
    return text + QStringLiteral("Není to vlastní záznam.");
}

// ---- Construction ----------------------------------------------------------------

TFmFolderViewKalendar::TFmFolderViewKalendar(QWidget* owner)
    : TFmFolderView(owner, QStringLiteral("SYS_KALENDAR"))
    , FUdalosti(std::make_unique<TKWQueryUdalosti>())
    , FAktVazba(std::make_unique<TKVazba>(&SpojeniKalendare()))
    , FAktObjekt(std::make_unique<TKDatObjekt>())
    , FPravyKlik(EmptyCalendarRecord())
{
    // The object name is set first, because the error handler of the actions reports under it and
    // NactiIni and UlozIni use it as the settings section.
    setObjectName(QStringLiteral("FmFolderViewKalendar"));
    FUdalosti->SetConnection(&SpojeniKalendare());
    // The controls must exist before the preferences are applied, as NactiPreference writes
    // straight into FKalendar.
    Postav();
    NactiPreference(TDbZakl::Current().UserLumra().PreferenceKal(), QStringLiteral("KAL"));
}

TFmFolderViewKalendar::~TFmFolderViewKalendar()
{
    // The navigator is created without a parent and DejDetail hands it out for display elsewhere,
    // so the view's own child cleanup does not cover it.
    delete FNavigator;
}

TKTridaFolderView TFmFolderViewKalendar::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewKalendar(vlastnik); };
}

void TFmFolderViewKalendar::Registruj()
{
    // This part runs on each call; the check below keeps a repeated call from creating and
    // registering a second pair of activities.
    RegistrujFolderView(QStringLiteral("SYS_KALENDAR"), QStringLiteral("TFmFolderViewKalendar"), Trida());
    TAppContext& kontext = TAppContext::Current();
    if (kontext.Find<TCinnostiKalendare>())
        return;
    auto& cinnosti = kontext.Set(std::make_unique<TCinnostiKalendare>());
    RegistrujCinnost(cinnosti.DoKalendare.data());
    RegistrujCinnost(cinnosti.DoUkolu.data());
}

// Creates an action owned by the view and named so that Akce can find it. The slot is wrapped
// because an exception must not pass through Qt's signal delivery; it is reported here instead,
// and the view goes on.
QAction* TFmFolderViewKalendar::NovaAkce(const char* jmeno, const QString& titulek,
                                         void (TFmFolderViewKalendar::*obsluha)())
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    connect(akce, &QAction::triggered, this, [this, obsluha] {
        try {
            (this->*obsluha)();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, objectName());
        }
    });
    return akce;
}

QAction* TFmFolderViewKalendar::Akce(const char* jmeno) const
{
    // Finds the action among the view's children by object name, null when there is none. Callers
    // here use the result unchecked, so a name changed in Postav must be changed at its uses too.
    return findChild<QAction*>(QLatin1String(jmeno));
}

// Builds the controls, then the actions, then the bar and popup that use them, then the navigator.
// The final ActDen needs all of these.
void TFmFolderViewKalendar::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    FTitulek = new QLabel(QStringLiteral(" Kalendář"), this);
    FTitulek->setObjectName(QStringLiteral("PanelJakoFNP"));
    QFont tucne = FTitulek->font();
    tucne.setBold(true);
    FTitulek->setFont(tucne);
    {
        const TKGlobInfo& nastaveni = TDbZakl::Current().GlobInfo();
        const quint32 pozadi = quint32(nastaveni.ColorFolderPanel);
        const quint32 pismo = quint32(nastaveni.ColorFolderText);
        // The settings hold red in the lowest byte and blue in the third, so the bytes are taken
        // apart before QColor gets them: 0x0000FF is pure red, not blue.
        const auto barva = [](quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); };
        FTitulek->setAutoFillBackground(true);
        FTitulek->setStyleSheet(
            QStringLiteral("background: %1; color: %2").arg(barva(pozadi).name(), barva(pismo).name()));
    }
    sloupec->addWidget(FTitulek);

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("SplitterUkoly"));
    FKalendar = new TKDBCalendar3(FSplitter);
    FKalendar->setObjectName(QStringLiteral("Kalendar"));
    FKalendar->setMinimumWidth(100);
    FKalendar->setContextMenuPolicy(Qt::CustomContextMenu);
    FUkoly = new TFrameSeznamUkolu(FSplitter);
    FUkoly->setObjectName(QStringLiteral("FrameUkoly"));
    FSplitter->addWidget(FKalendar);
    FSplitter->addWidget(FUkoly);
    FSplitter->setSizes({SirkaKalendare, 300});
    sloupec->addWidget(FSplitter, 1);

    // The first date is set before the handlers are attached, so it cannot start a load or reach
    // the navigator, which does not exist yet.
    FKalendar->SetDate(DateOf(Now()));
    // A double click arrives through the same event as a click and is told apart by carrying no
    // button.
    FKalendar->OnClickEvent = [this](TKWCalendar3*, const TCalendar3Record& r, Qt::MouseButton b,
                                     Qt::KeyboardModifiers s, TDateTime t) {
        KalendarClickEvent(r, b, s, t, b == Qt::NoButton);
    };
    FKalendar->OnEndInternalDragEvent = [this](TKWCalendar3*, const TCalendar3Record& r, bool& prijmout) {
        KalendarEndInternalDragEvent(r, prijmout);
    };
    // Whatever the program's own drag object carries may hover here; whether it holds an object
    // with an id is tested only at the drop.
    FKalendar->OnDragOverView = [](TKWCalendar3*, const TKDragObject* zdroj, const QPoint&, bool& prijmout) {
        prijmout = zdroj != nullptr;
    };
    // The drop point decides the start time of the new entry. The insertion itself, with its
    // question for a calendar that is not the user's own, is in VlozDoKalendare.
    FKalendar->OnDragDropView = [this](TKWCalendar3*, TKDragObject* zdroj, const QPoint& bod) {
        if (!zdroj)
            return;
        const QString id = zdroj->DejPrvniObjekt()->Id();
        if (!id.isEmpty())
            VlozDoKalendare(id, FKalendar->DateTimeAtViewPoint(bod));
    };
    // A changed date loads data only when the visible interval changed too, since ObnovData does
    // not force FillData. An explicit refresh below does force it.
    FKalendar->OnChangeDate = [this](TKWCalendar3*, TDateTime) {
        SynchronizujNavigator();
        ObnovData();
    };
    FKalendar->OnRefreshEvent = [this](TKWCalendar3*) { RefreshData(); };
    connect(FKalendar, &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        // The time under the pointer is kept before the menu opens, because the inserting actions
        // chosen from it run later and take their start from FCasKliknuti.
        FCasKliknuti = FKalendar->DateTimeAtScreenPoint(FKalendar->mapToGlobal(bod));
        FKontextPopup = 1;
        // The items are shown, hidden and renamed for the calendar before the menu appears;
        // FKontextPopup must be set first, as it decides which.
        KXSubMnPopUpPopup();
        FolderViewPopupMenu()->popup(FKalendar->mapToGlobal(bod));
    });
    FUkoly->GridSeznam()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FUkoly->GridSeznam(), &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        FKontextPopup = 2;
        KXSubMnPopUpPopup();
        FolderViewPopupMenu()->popup(FUkoly->GridSeznam()->viewport()->mapToGlobal(bod));
    });
    // A choice in the task list becomes the current entry with source 2, so that a later removal
    // asks about tasks and refreshes this list.
    FUkoly->OnVyber = [this] { NastavAktualni(FUkoly->DejIdVazby(), FUkoly->DejIdObjektu(), 2); };

    QAction* den = NovaAkce("ActKalendarDen", QStringLiteral("Den"), &TFmFolderViewKalendar::ActDen);
    QAction* tyden = NovaAkce("ActKalendarTyden", QStringLiteral("Týden"), &TFmFolderViewKalendar::ActTyden);
    QAction* mesic = NovaAkce("ActKalendarMesic", QStringLiteral("Měsíc"), &TFmFolderViewKalendar::ActMesic);
    for (QAction* a : {den, tyden, mesic})
        a->setCheckable(true);
    QAction* pracovni = NovaAkce("ActKalendarPracovniDny", QStringLiteral("V týdnu pouze pracovní dny"),
                                 &TFmFolderViewKalendar::ActPracovniDny);
    pracovni->setCheckable(true);
    QAction* dnes = NovaAkce("ActKalendarDnes", QStringLiteral("Dnešní den"), &TFmFolderViewKalendar::ActDnes);
    QAction* rocni = NovaAkce("ActKalendarRocniKalendar", QStringLiteral("Roční kalendář"),
                              &TFmFolderViewKalendar::ActRocniKalendar);
    QAction* udalost = NovaAkce("ActKalendarNovaUdalost", QStringLiteral("Nová událost..."),
                                &TFmFolderViewKalendar::ActNovaUdalost);
    QAction* ukol = NovaAkce("ActKalendarNovyUkol", QStringLiteral("Nový úkol..."), &TFmFolderViewKalendar::ActNovyUkol);
    QAction* ukoly = NovaAkce("ActKalendarZobrazovatUkoly", QStringLiteral("Zobrazovat úkoly"),
                              &TFmFolderViewKalendar::ActZobrazovatUkoly);
    // Checked to match the task list, which starts visible. NactiIni compares this mark with the
    // saved setting before it triggers the action.
    ukoly->setCheckable(true);
    ukoly->setChecked(true);
    NovaAkce("ActKalendarProhlizec", QStringLiteral("Prohlížeč..."), &TFmFolderViewKalendar::ActKalendarProhlizec);
    QAction* smazatObjekt = NovaAkce("ActKalendarSmazatObjekt", QStringLiteral("Odstranit objekt"),
                                     &TFmFolderViewKalendar::ActDelObjektExecute);
    QAction* smazatVazbu = NovaAkce("ActPropojeniSmazat", QStringLiteral("Odstranit propojení"),
                                    &TFmFolderViewKalendar::ActDelPropojeniExecute);
    QAction* vlozitKal = NovaAkce("ActKalendarVlozitObjekt", QStringLiteral("Vybrat objekt a vložit do kalendáře..."),
                                  &TFmFolderViewKalendar::ActKalendarVlozitObjekt);
    QAction* vlozitUkol = NovaAkce("ActUkolyVlozitObjekt", QStringLiteral("Vybrat objekt a vložit do úkolů..."),
                                   &TFmFolderViewKalendar::ActUkolyVlozitObjekt);
    QAction* uzivateli = NovaAkce("ActPridatUzivatele", QStringLiteral("Vložit do kalendáře uživateli..."),
                                  &TFmFolderViewKalendar::ActPridatUzivatele);
    uzivateli->setToolTip(QStringLiteral("Vybrat uživatele a vložit objekt do jeho kalendáře"));
    // Hidden until SetRezim switches to mode 1.
    uzivateli->setVisible(false);
    QAction* zitra = NovaAkce("ActKalendarZitra", QStringLiteral("Zítra"), &TFmFolderViewKalendar::ActZitra);
    // This button moves to today and keeps the day, week or month scope, while ActKalendarDnes in
    // the popup also switches to the day.
    QAction* dnesTl = new QAction(QStringLiteral("Dnes"), this);
    dnesTl->setObjectName(QStringLiteral("ActKalendarDnesTlacitko"));
    connect(dnesTl, &QAction::triggered, this, [this] { JdiNaDen(DateOf(SpojeniKalendare().DejCasServeru())); });

    FLista = new QToolBar(this);
    FLista->setObjectName(QStringLiteral("KXBarKalendar"));
    FLista->addWidget(new QLabel(QStringLiteral("Rozsah "), FLista));
    for (QAction* a : {den, tyden, mesic, rocni})
        FLista->addAction(a);
    FLista->addSeparator();
    FLista->addAction(dnesTl);
    FLista->addAction(zitra);
    sloupec->addWidget(FLista);

    // The popup: the view's own items at the top.
    QMenu* popup = FolderViewPopupMenu();
    // The items are put before the first existing item, so they stand in the order of the calls
    // below. If the popup were empty, this would be null and Qt would append them instead.
    QAction* prvni = popup->actions().value(0);
    auto* vlozit = new QAction(QStringLiteral("Vložit objekt"), this);
    vlozit->setObjectName(QStringLiteral("ItVlozitObjekt"));
    // One item serves both places: it triggers the inserting action of the task list or of the
    // calendar, by where the popup was opened.
    connect(vlozit, &QAction::triggered, this, [this, vlozitKal, vlozitUkol] {
        (FKontextPopup == 2 ? vlozitUkol : vlozitKal)->trigger();
    });
    auto* odstranit = new QMenu(QStringLiteral("Odstranit"), popup);
    odstranit->setObjectName(QStringLiteral("SubMnOdstranitKalendar"));
    odstranit->addAction(smazatObjekt);
    odstranit->addAction(smazatVazbu);
    auto* zobrazeni = new QMenu(QStringLiteral("Zobrazení"), popup);
    zobrazeni->setObjectName(QStringLiteral("SubMnZobrazeniKalendar"));
    for (QAction* a : {dnes, den, tyden, mesic, pracovni, ukoly})
        zobrazeni->addAction(a);
    popup->insertActions(prvni, {udalost, ukol, vlozit, uzivateli});
    popup->insertMenu(prvni, odstranit);
    popup->insertMenu(prvni, zobrazeni);
    popup->insertSeparator(prvni);
    for (QAction* a : {den, tyden, mesic, pracovni, ukoly})
        SubMnZobrazeni()->addAction(a);

    FNavigator = new TKWCalenNavigator;
    FNavigator->setObjectName(QStringLiteral("KalNavigator"));
    // A selection in the navigator brings its scope and date over together; its refresh only
    // reloads when the interval differs.
    FNavigator->OnSelectDate = [this](TKWCalenNavigator*, Qt::MouseButton, Qt::KeyboardModifiers, TDateTime,
                                      TCalendar3ViewType) { PrevezmiZNavigatoru(); };
    FNavigator->OnRefreshEvent = [this](TKWCalenNavigator*) { ObnovData(); };
    // Sets the day scope and the matching check marks. No folder object is set yet, so nothing is
    // loaded.
    ActDen();
}

// ---- The folder-view slots ------------------------------------------------------

void TFmFolderViewKalendar::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                         const QString& kodTridy, quint8 rezimVyberu)
{
    // A null folder counts as an empty id. The same folder again is left alone, so the shown data
    // and the current entry stay; a reload of it has to go through RefreshData.
    const QString id = slozka ? slozka->Id() : QString();
    if (id == SlozkaObjekt()->Id())
        return;
    TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    SynchronizujNavigator();
    RefrEnabAkce();
    // The load is forced, because another folder may be shown over the very interval that is
    // already loaded, and FillData(false) would then keep the old entries.
    RefreshData();
    FUkoly->SetDatum(DateOf(TDbZakl::Current().UserLumra().CurrLumraDate()));
    // A hidden task list is not given the object, which spares its query; ZobrazUkoly passes it on
    // when the list is shown. The test is relative to this view, so it holds even while the view
    // itself is not on screen.
    if (FUkoly->isVisibleTo(this))
        FUkoly->SetObjekt(SlozkaObjekt());
}

void TFmFolderViewKalendar::RefreshData()
{
    // Reloads both halves without regard to the interval and settles any refresh that
    // ZpracujUdalost has put off.
    FillData(true);
    FUkoly->RefreshQuery();
    FCekaRefresh = false;
}

void TFmFolderViewKalendar::ObnovPoNavratu()
{
    // Makes up for a server event that came while the window was inactive or the view was not the
    // one displayed.
    if (FCekaRefresh)
        RefreshData();
}

QWidget* TFmFolderViewKalendar::DejDetail()
{
    return FNavigator;
}

TKVazba* TFmFolderViewKalendar::GetVazba()
{
    return FAktVazba.get();
}

TKDatObjekt* TFmFolderViewKalendar::GetAktObj()
{
    return FAktObjekt.get();
}

void TFmFolderViewKalendar::Aktivuj()
{
    FKalendar->setFocus();
}

void TFmFolderViewKalendar::SetRezim(quint8 rezim)
{
    if (rezim == FRezim)
        return;
    // The mode is stored before the move to today, because FillData reads it to choose the
    // entries.
    FRezim = rezim;
    if (rezim == 1) {
        FNavigatorPropojen = false;
        // The action is triggered, not just unchecked, so that ActZobrazovatUkoly runs and really
        // hides the list. The check before it matters, as a trigger toggles and would show a
        // hidden list.
        if (Akce("ActKalendarZobrazovatUkoly")->isChecked())
            Akce("ActKalendarZobrazovatUkoly")->trigger();
        JdiNaDen(DateOf(SpojeniKalendare().DejCasServeru()));
    }
    Akce("ActPridatUzivatele")->setVisible(rezim == 1);
}

void TFmFolderViewKalendar::NactiPreference(TKMemIniData* preference, const QString& sekce)
{
    // Other sections, or a user without preferences, leave the calendar's settings as they are.
    if (preference && sekce == QLatin1String("KAL"))
        ApplyCalendarSettings(*FKalendar, *preference);
}

// The popup follows where it opened: the task list or the calendar.
void TFmFolderViewKalendar::KXSubMnPopUpPopup()
{
    // The base method prepares the common items first; the lines after it then have the last word
    // on this view's own.
    const bool ukoly = FKontextPopup == 2;
    TFmFolderView::KXSubMnPopUpPopup();
    Akce("ActKalendarNovyUkol")->setVisible(ukoly);
    Akce("ActKalendarNovaUdalost")->setVisible(!ukoly);
    Akce("ItVlozitObjekt")->setVisible(FRezim == 0);
    Akce("ActPropojeniSmazat")->setText(ukoly ? QStringLiteral("Odstranit propojení do seznamu úkolů")
                                              : QStringLiteral("Odstranit propojení do kalendáře"));
}

// ---- Loading ---------------------------------------------------------------------

bool TFmFolderViewKalendar::FillData(bool vynutit)
{
    // Without vynutit an unchanged interval means there is nothing to do, and false says that
    // nothing was read. This makes repeated ObnovData calls cheap when several events report one
    // move.
    const auto [od, doCasu] = FKalendar->GetViewInterval();
    if (!vynutit && od == FNactenoOd && doCasu == FNactenoDo)
        return false;
    const TDateTime start = Now();
    // The interval is noted before reading, because FiltrujZaznam tests each entry for overlap
    // against these two fields.
    FNactenoOd = od;
    FNactenoDo = doCasu;
    FTucne.ClearLoadedMarks();
    const TKDatObjekt* vlastnik = SlozkaObjekt();
    FTitulek->setText(u' ' + TitulekKalendare(vlastnik->KodTridy(), vlastnik->Nazev()));
    TCalendar3RecordBuffer zaznamy;
    if (!vlastnik->Id().isEmpty()) {
        const bool subjekt = vlastnik->KodTridy() == KodTridyUzivatele || vlastnik->KodTridy() == KodTridySkupiny;
        // The first pass reads the owner's entries, the second those of groups. The second runs
        // only in mode 0 and for a user or a group. The order matters: PridejZaznam drops a group
        // entry that the list already holds, so the owner's version is the one that stays.
        for (bool skupiny : {false, true}) {
            if (skupiny && (FRezim != 0 || !subjekt))
                break;
            FUdalosti->NastavMastera(*vlastnik, FRezim == 1, skupiny);
            FUdalosti->Open();
            for (FUdalosti->First(); !FUdalosti->Eof(); FUdalosti->Next()) {
                TDateTime zOd = 0;
                TDateTime zDo = 0;
                if (FiltrujZaznam(zOd, zDo))
                    PridejZaznam(skupiny, zOd, zDo, zaznamy);
            }
            FUdalosti->Close();
        }
    }
    // The buffer is handed over even when it is empty, which clears the entries of the previous
    // folder.
    FKalendar->SetData(std::move(zaznamy));
    // The bold days come from the marks that FiltrujZaznam made during this load, so they are
    // passed on after both passes.
    if (FNavigatorPropojen && FNavigator) {
        TDayList dny;
        FTucne.GetMarkedDays(dny);
        FNavigator->SetBoldDays(dny);
    }
    SpojeniKalendare().LogWriteLumraKlient(QStringLiteral("TFmFolderViewKalendar.FillData"), start);
    return true;
}

// Works out the times of the query's current row and says whether to show it. The day marks are
// made before the two later tests, so an entry outside the interval or refused by the class filter
// still marks its days.
bool TFmFolderViewKalendar::FiltrujZaznam(TDateTime& od, TDateTime& doCasu)
{
    // An entry with a time record uses that record's displayed times; one without uses the start
    // and limit end of the link. A row with either end missing is neither marked nor shown.
    const bool maCas = FUdalosti->DejIdVcasy() > 0;
    const QDateTime zOd = maCas ? FUdalosti->DejZacatekZobrazeni() : FUdalosti->DejZacatek();
    const QDateTime zDo = maCas ? FUdalosti->DejKonecZobrazeni() : FUdalosti->DejLimitKonce();
    if (!zOd.isValid() || !zDo.isValid())
        return false;
    od = FromQDateTime(zOd);
    doCasu = FromQDateTime(zDo);
    // The shortened end may fall before the start, so the later of the two is used. An entry from
    // 100.5 to 101.0 shortens to 100.0 and is marked at 100.5, within its only day.
    FTucne.MarkRange(std::max(od, KonecZaznamu(od, doCasu)), od);
    // The overlap by the span itself: shortened, an entry of one whole day
    // would have no length and be shown on no day.
    if (!IntervalsOverlap(false, od, doCasu, FNactenoOd, FNactenoDo))
        return false;
    // Without a class filter set, each class is shown.
    return !OnZobrazitTridu || OnZobrazitTridu(FUdalosti->DejTriduB());
}

void TFmFolderViewKalendar::PridejZaznam(bool skupiny, TDateTime od, TDateTime doCasu, TCalendar3RecordBuffer& zaznamy)
{
    const qint64 idB = FUdalosti->DejIdB();
    // In the group pass an entry for the same object with the same start and end is already in the
    // list and is skipped. The same object at another time is still added. The times are compared
    // exactly, so a shifted copy counts as another entry.
    if (skupiny)
        for (const TCalendar3Record& r : zaznamy)
            if (r.ObjctID == idB && r.DateFrom == od && r.DateTo == doCasu)
                return;
    TCalendar3Record r = EmptyCalendarRecord();
    // The remark is converted only when the calendar displays remarks at all, and never for druh
    // 1, whose caption stands alone.
    const int druh = FUdalosti->DejDruhUcasti();
    r.Caption = FUdalosti->DejText();
    if (FKalendar->ViewRemarkType() != VR_NONE && druh != 1)
        r.Remark = PlainText(FUdalosti->FieldByName(QStringLiteral("POZNAMKA_KAL_VAZBY"))->AsString()).trimmed();
    r.DateFrom = od;
    r.DateTo = doCasu;
    r.ObjctID = idB;
    r.ObjctClass = FUdalosti->DejTriduB().toLatin1();
    r.RecordID = FUdalosti->DejIdVazby();
    // OwnerData carries what the calendar hands back on a click or drag: byte 0 is the primary
    // mark, bytes 4 to 11 the id of the time record, which IdCasu reads.
    r.OwnerData[0] = FUdalosti->JePrimarni() ? 1 : 0;
    const qint64 idCasu = FUdalosti->DejIdVcasy();
    std::memcpy(r.OwnerData.data() + 4, &idCasu, sizeof idCasu);
    const int stav = FUdalosti->DejStavPozvani();
    // The first flag is read again in KalendarEndInternalDragEvent, where it decides whether the
    // entry may be moved.
    r.OwnerFlags[0] = quint8(druh);
    r.OwnerFlags[1] = quint8(stav);
    r.Color = BarvaZaznamu(FUdalosti->JePrimarni(), druh, stav, FAktObjekt->Id() == IdPrihlasenehoKal());
    zaznamy.push_back(std::move(r));
}

QString TFmFolderViewKalendar::PlainText(const QString& poznamka)
{
    if (poznamka.isEmpty())
        return QString();
    // The converter is created at the first remark that is not empty and kept for the others, as
    // one load may convert many. Wrapping is off because the control is never laid out for
    // reading.
    if (!FPrevodnik) {
        FPrevodnik = std::make_unique<TKRichEdit>();
        FPrevodnik->setLineWrapMode(QTextEdit::NoWrap);
    }
    FPrevodnik->LoadFromStream(poznamka.toUtf8());
    return FPrevodnik->toPlainText();
}

// ---- The current entry ------------------------------------------------------------

void TFmFolderViewKalendar::NastavAktualni(const QString& idVazby, const QString& idObjektu, quint8 zdroj)
{
    // Both ids take an empty string or "-1" as none. A link or object is loaded from the database
    // only when its id differs from the current one, so repeated clicks on one entry cost no
    // query.
    if (idVazby.isEmpty() || idVazby == QLatin1String("-1"))
        FAktVazba->Vymaz();
    else if (idVazby != FAktVazba->Id())
        FAktVazba->Stabilizuj(idVazby);
    if (idObjektu.isEmpty() || idObjektu == QLatin1String("-1")) {
        FAktObjekt->Clear();
        // Source 0 goes with no object. A click in the calendar passes 1 and the task list passes
        // 2; the removing methods read this to choose the question and whether to refresh the
        // tasks.
        FZdrojVyberu = 0;
    } else {
        if (idObjektu != FAktObjekt->Id())
            FAktObjekt->Stabilizuj(idObjektu, QString(), false);
        FZdrojVyberu = zdroj;
    }
    RefrEnabAkce();
}

void TFmFolderViewKalendar::VymazAktualni()
{
    // The remembered right click goes too, so that ActKalendarProhlizec cannot open an entry that
    // has just been removed.
    FAktVazba->Vymaz();
    FAktObjekt->Clear();
    FPravyKlik = EmptyCalendarRecord();
    RefrEnabAkce();
}

void TFmFolderViewKalendar::KalendarClickEvent(const TCalendar3Record& zaznam, Qt::MouseButton tlacitko,
                                               Qt::KeyboardModifiers, TDateTime cas, bool dvojklik)
{
    // Ids of zero or less come from a click on an empty place and turn into an empty string, which
    // clears the current entry.
    const auto id = [](qint64 hodnota) { return hodnota > 0 ? QString::number(hodnota) : QString(); };
    NastavAktualni(id(zaznam.RecordID), id(zaznam.ObjctID), 1);
    if (dvojklik) {
        TKUserLumra* uzivatel = &TDbZakl::Current().UserLumra();
        // While the counter is raised, OtevriZaznam opens an existing entry for editing instead of
        // viewing. The guard below lowers it on each way out, including an exception, so later
        // openings do not inherit it.
        TKUserLumra::ZvysCitac(uzivatel);
        struct TCitac {
            TKUserLumra* U;
            ~TCitac() { TKUserLumra::SnizCitac(U); }
        } citac{uzivatel};
        // A double click has three results: on an entry it opens it, on an empty place in the week
        // or month it goes to that day, and elsewhere it starts a new event at the clicked time.
        if (zaznam.ObjctID > 0 && zaznam.RecordID > 0) {
            OtevriZaznam(QString::fromLatin1(zaznam.ObjctClass), 1, id(zaznam.RecordID), id(zaznam.ObjctID));
        } else if (FKalendar->ViewType() == cvt3Week || FKalendar->ViewType() == cvt3Month) {
            // The scope changes before the date, so JdiNaDen loads the interval of the single day.
            SetViewType(cvt3Day);
            JdiNaDen(DateOf(cas));
        } else if (cas != -1) {
            // A time of -1 means that no time was hit, and nothing is created. Otherwise
            // OtevriZaznam takes the start from this field.
            FCasKliknuti = cas;
            OtevriZaznam(QStringLiteral("OBPCCE"), 0, QString(), QString());
        }
        return;
    }
    // Only the right button records the entry and time, for the popup's actions.
    if (tlacitko == Qt::RightButton) {
        FPravyKlik = zaznam;
        FCasKliknuti = cas;
    }
}

void TFmFolderViewKalendar::KalendarEndInternalDragEvent(const TCalendar3Record& zaznam, bool& prijmout)
{
    TVCasyRecord cas;
    const qint64 idCasu = IdCasu(zaznam);
    const bool maCas = LoadTimeRecord(cas, idCasu);
    // The rights are those of the dragged entry's link, whatever was selected before.
    if (FAktVazba->Id() != QString::number(zaznam.RecordID))
        NastavAktualni(QString::number(zaznam.RecordID), QString::number(zaznam.ObjctID), 2);
    // Moving is allowed for druh 4, and for druh 2 only when the user owns the link. For example,
    // a group's entry made by a colleague is refused and the message names the group and the
    // author.
    const int druh = zaznam.OwnerFlags[0];
    const bool smi = druh == 4 || (druh == 2 && FAktVazba->JeVlastnik());
    if (!smi) {
        prijmout = false;
        TKSQLConnection& s = SpojeniKalendare();
        TDbZakl::Current().ZpravaInfo(
            TextOdmitnutiPresunu(druh, FAktVazba->IdA().isEmpty() ? QString() : s.DejNazevObjektu(FAktVazba->IdA()),
                                 FAktVazba->IdAutor().isEmpty() ? QString() : s.DejNazevObjektu(FAktVazba->IdAutor())),
            FAktObjekt->Id(), FAktObjekt->Nazev());
        return;
    }
    // A drop at the original place writes nothing, so a mere touch of an entry does not change the
    // database. Without a time record there is nothing to move either.
    if (!maCas || (cas.DT_VIEW_START_VCASY == zaznam.DateFrom && cas.DT_VIEW_END_VCASY == zaznam.DateTo))
        return;
    cas.DT_VIEW_START_VCASY = zaznam.DateFrom;
    cas.DT_VIEW_END_VCASY = zaznam.DateTo;
    // The displayed times are saved first. For a primary time record the link carries the same
    // start and end, so it is updated as well; other records leave the link alone.
    SaveTimeRecord(cas, idCasu, zaznam.RecordID);
    if (cas.PRIMARY_VCASY) {
        FAktVazba->SetDtActualStart(zaznam.DateFrom);
        FAktVazba->SetDtLimitEnd(zaznam.DateTo);
        FAktVazba->Ulozit();
    }
}

// ---- Opening and inserting ---------------------------------------------------------

bool TFmFolderViewKalendar::PotvrdCiziKalendar()
{
    // No question is asked in the logged-in user's own calendar. In another one the insertion goes
    // on only for the answer 6; any other answer counts as a refusal.
    const TKDatObjekt* vlastnik = SlozkaObjekt();
    if (vlastnik->Id() == IdPrihlasenehoKal())
        return true;
    return TDbZakl::Current().DotazAnoNe(DotazCiziho(TextCizihoKalendare, vlastnik->KodTridy(), vlastnik->Nazev()),
                                         vlastnik->Id(), vlastnik->Nazev()) == 6;
}

TFormVazbaUkol& TFmFolderViewKalendar::FormVazba()
{
    // The form is created at the first insertion and reused while the view lives.
    if (!FFormVazba)
        FFormVazba = std::make_unique<TFormVazbaUkol>(window());
    return *FFormVazba;
}

bool TFmFolderViewKalendar::VlozDoKalendare(const QString& idObjektu, TDateTime cas)
{
    if (!PotvrdCiziKalendar())
        return false;
    const TKDatObjekt* vlastnik = SlozkaObjekt();
    // The direction of the link depends on the folder. A class starting with "OBSU" goes on side A
    // and the inserted object on side B. In the calendar of any other object the sides are
    // swapped, so dropping a user there puts the user on side A.
    const bool subjekt = vlastnik->KodTridy().startsWith(QLatin1String("OBSU"));
    const QString idA = subjekt ? vlastnik->Id() : idObjektu;
    const QString idB = subjekt ? idObjektu : vlastnik->Id();
    // A time of zero or less is passed as an invalid QDateTime, meaning that no start was given.
    return FormVazba().VlozDoKalendare(idA, idB, cas > 0 ? ToQDateTime(cas) : QDateTime());
}

bool TFmFolderViewKalendar::VlozDoUkolu(const QString& idObjektu)
{
    const bool vlozeno = FormVazba().VlozDoUkolu(QString(), idObjektu, QDate());
    // The list is refreshed whatever the form returned.
    FUkoly->RefreshQuery();
    return vlozeno;
}

// Fills the shared request and opens a viewer. An empty idObjektu means a new object of kodTridy;
// then the class and druhUdalosti count. For an existing object those two are not used, and the
// link and object are loaded by their ids.
void TFmFolderViewKalendar::OtevriZaznam(const QString& kodTridy, int druhUdalosti, const QString& idVazby,
                                         const QString& idObjektu)
{
    TKZadostOprohlizec& zadost = Zadost();
    // The request is shared between openings, so values from the previous one have to go before it
    // is filled.
    zadost.Vycistit();
    const TKDatObjekt* vlastnik = SlozkaObjekt();
    if (idObjektu.isEmpty()) {
        if (!PotvrdCiziKalendar())
            return;
        TParams* parametry = zadost.DejParams();
        // The new record starts at the clicked time, or now when no time was kept.
        parametry->CreateParam(TFieldType::ftDateTime, QStringLiteral("CLICKDATETIME"), TParamType::ptInput)
            ->SetAsDateTime(ToQDateTime(FCasKliknuti > 0 ? FCasKliknuti : Now()));
        parametry->CreateParam(TFieldType::ftInteger, QStringLiteral("EVENTTYPE"), TParamType::ptInput)
            ->SetAsInteger(druhUdalosti);
        TKDatObjekt novy;
        novy.SetKodTridy(kodTridy);
        zadost.SetObjekt(&novy);
        zadost.SetKodTridy(kodTridy);
        // An "OBPCTS" record is created without a master object and link; other classes are tied
        // to the calendar's owner through a link whose side A is the owner.
        if (kodTridy != QLatin1String("OBPCTS")) {
            zadost.SetMasterObjekt(vlastnik);
            TKVazba vazba;
            vazba.SetIdTypu(RoleKalendare);
            vazba.SetIdA(vlastnik->Id());
            vazba.SetStabilni(true);
            zadost.SetVazba(&vazba);
        }
        zadost.SetRezim(kzp_Novy);
    } else {
        TKDatObjekt objekt;
        objekt.Stabilizuj(idObjektu, QString(), false);
        zadost.SetObjekt(&objekt);
        zadost.SetMasterObjekt(vlastnik);
        TKVazba vazba(&SpojeniKalendare());
        vazba.Stabilizuj(idVazby);
        zadost.SetVazba(&vazba);
        // A double click raises the counter and so gets editing. An opening from the popup without
        // it only views.
        zadost.SetRezim(TKUserLumra::JeCitac(&TDbZakl::Current().UserLumra()) ? kzp_Editovat : kzp_Zobrazit);
    }
    // A handler set from outside takes over the opening entirely. Without one the view creates the
    // viewer itself, and nothing opens if none is created.
    if (OnOtevriProhlizec) {
        OnOtevriProhlizec(zadost, false);
        return;
    }
    if (IViewObjct* prohlizec = CreateProhlizec(window(), zadost))
        prohlizec->ShowProhlizec(false);
}

void TFmFolderViewKalendar::ActNovaUdalost()
{
    OtevriZaznam(QStringLiteral("OBPCCE"), 0, QString(), QString());
}

void TFmFolderViewKalendar::ActNovyUkol()
{
    OtevriZaznam(QStringLiteral("OBPCTS"), 1, QString(), QString());
}

void TFmFolderViewKalendar::ActKalendarProhlizec()
{
    // Opens the entry last clicked with the right button, if it was one. The record is cleared
    // afterwards, so a second call without a new right click does nothing.
    if (FPravyKlik.ObjctID > 0 && FPravyKlik.RecordID > 0 && !FPravyKlik.ObjctClass.isEmpty())
        OtevriZaznam(QString::fromLatin1(FPravyKlik.ObjctClass), 1, QString::number(FPravyKlik.RecordID),
                     QString::number(FPravyKlik.ObjctID));
    FPravyKlik = EmptyCalendarRecord();
}

namespace {

// The object to insert from the search window; empty for none.
QString VyberObjektKVlozeni(QWidget* vlastnik, const QString& kodTridy)
{
    TKDatObjekt objekt;
    // An exception from the search window is treated like a cancelled choice, so callers have one
    // empty result to test.
    try {
        if (!TGlobAkce::Current().VyberObjekt(kodTridy, vlastnik, objekt, QString(), 0, nullptr))
            return QString();
    } catch (const std::exception&) {
        return QString();
    }
    // An object was chosen but has no valid id, so it cannot be linked; the user is told, unlike
    // after a cancelled choice.
    if (!JePlatneId(objekt.Id())) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Zvolený objekt není možné (zatím) připojit."));
        return QString();
    }
    return objekt.Id();
}

} // namespace

void TFmFolderViewKalendar::ActKalendarVlozitObjekt()
{
    // The question comes before the search window, so that a user who refuses is not made to pick
    // an object first.
    if (!PotvrdCiziKalendar())
        return;
    const QString id = VyberObjektKVlozeni(window(), QStringLiteral("OB"));
    if (!id.isEmpty())
        VlozDoKalendare(id, FCasKliknuti);
}

void TFmFolderViewKalendar::ActUkolyVlozitObjekt()
{
    const QString id = VyberObjektKVlozeni(window(), QStringLiteral("OB"));
    if (!id.isEmpty())
        VlozDoUkolu(id);
}

void TFmFolderViewKalendar::ActPridatUzivatele()
{
    const QString uzivatel = VyberObjektKVlozeni(window(), KodTridyUzivatele);
    if (uzivatel.isEmpty())
        return;
    // The chosen user is side A and the folder object side B, so the object lands in that user's
    // calendar. Without a clicked time no start is passed.
    FormVazba().VlozDoKalendare(uzivatel, SlozkaObjekt()->Id(), FCasKliknuti > 0 ? ToQDateTime(FCasKliknuti) : QDateTime());
    // The interval has not changed, so only a forced reload can show the new link.
    RefreshData();
}

// ---- Removing ----------------------------------------------------------------------

void TFmFolderViewKalendar::ActDelPropojeniExecute()
{
    // Both the object and its link are needed: the link is what gets removed, the object is what
    // the question names.
    if (FAktObjekt->Id().isEmpty() || FAktVazba->Id().isEmpty())
        return;
    const QString popis = NazevTridyVPadu(SpojeniKalendare(), FAktObjekt->KodTridy(), 2) + u' ' + FAktObjekt->Nazev();
    const QString otazka = FZdrojVyberu == 2 ? QStringLiteral("Odstranit zařazení ") + popis + QStringLiteral(" do úkolů?")
                                             : QStringLiteral("Odstranit propojení ") + popis + QStringLiteral(" do kalendáře?");
    if (TDbZakl::Current().DotazAnoNe(otazka, FAktObjekt->Id(), FAktObjekt->Nazev()) != 6)
        return;
    // The current object must be on one side of the current link. If the two have come apart, the
    // removal would hit a link other than the one the user confirmed, so it is reported and
    // abandoned.
    if (FAktVazba->IdA() != FAktObjekt->Id() && FAktVazba->IdB() != FAktObjekt->Id()) {
        TDbZakl::Current().UserLumra().MsgError(QStringLiteral("TFmFolderViewKalendar.ActKalendarSmazatPropojeniExecute - kontrole "
                                                      "kolem mazani se nelibi, ze aktualni objekt nefiguruje v mazane "
                                                      "vazbe!"),
                                                 FAktObjekt->Id(), 0, kve_Stredni, QString());
        return;
    }
    // The server decides by the user's rights (Delete_Vazba).
    try {
        // A separate copy is loaded by id and removed only if that load succeeds, while FAktVazba
        // stays untouched until VymazAktualni.
        TKVazba vazba(&SpojeniKalendare());
        if (vazba.Stabilizuj(FAktVazba->Id()))
            vazba.Smazat(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActKalendarSmazatPropojeniExecute"));
    }
    const quint8 zdroj = FZdrojVyberu;
    VymazAktualni();
    // Only the task list is refreshed here, and not for a choice made in the calendar. The
    // calendar reloads when the server's "@UK_DEL_VAZBA" event arrives.
    if (zdroj != 1)
        FUkoly->RefreshQuery();
}

void TFmFolderViewKalendar::ActDelObjektExecute()
{
    if (FAktObjekt->Id().isEmpty())
        return;
    // The id is kept aside, because after the base method has run it is needed to ask whether the
    // object still exists. If it does, the deletion was declined or failed, and the current entry
    // stays selected.
    const QString id = FAktObjekt->Id();
    TFmFolderView::ActDelObjektExecute();
    if (SpojeniKalendare().ExistsLumraObj(id))
        return;
    const quint8 zdroj = FZdrojVyberu;
    VymazAktualni();
    if (zdroj != 1)
        FUkoly->RefreshQuery();
}

// ---- Server events -----------------------------------------------------------------

void TFmFolderViewKalendar::ZpracujUdalost(TSQLQuovaEvent* udalost, bool oknoAktivni, bool zobrazeny)
{
    static const QStringList Udalosti{QStringLiteral("@UK_INS_VAZBA"), QStringLiteral("@UK_UPD_VAZBA"),
                                      QStringLiteral("@UK_DEL_VAZBA")};
    // Only the three link events matter, and only while this view is visible.
    if (!udalost || !isVisible() || !Udalosti.contains(udalost->EventName()))
        return;
    const QString parametr = udalost->ReceivedParam();
    // The parameter is a text divided by colons; the parts asked for by 2 and 3 are the link type
    // and the id of side A.
    const QString typ = DejCastRetezce(parametr, u':', 2);
    const QString idA = DejCastRetezce(parametr, u':', 3);
    const QString vlastnik = SlozkaObjekt()->Id();
    if (typ == QLatin1String("182")) {
        // For type 182 side A is either the folder itself or a group, since group entries also
        // appear in this calendar. The owner is compared first, which saves the class query for
        // the folder's own links.
        if (idA != vlastnik && SpojeniKalendare().DejTriduObjektu(idA) != KodTridySkupiny)
            return;
        // In an inactive window or an undisplayed view the reload is put off until ObnovPoNavratu.
        // Several events in the meantime lead to one reload.
        if (zobrazeny && oknoAktivni)
            RefreshData();
        else
            FCekaRefresh = true;
    } else if (typ == QLatin1String("172") && idA == vlastnik && zobrazeny) {
        FUkoly->RefreshQuery();
    }
}

// ---- View switching ----------------------------------------------------------------

void TFmFolderViewKalendar::SetViewType(TCalendar3ViewType typ)
{
    // Changes the scope without loading; the callers load once they have also set the date.
    FKalendar->SetViewType(typ);
    NastavZaskrtnutiRozsahu();
}

void TFmFolderViewKalendar::ActDen()
{
    SetViewType(cvt3Day);
    // The check covers the call at the end of Postav, when no folder has been set.
    if (!SlozkaObjekt()->Id().isEmpty())
        ObnovData();
}

void TFmFolderViewKalendar::ActTyden()
{
    // The week has two forms, and the working-days mark chooses between them, so it must be set
    // before this runs.
    SetViewType(Akce("ActKalendarPracovniDny")->isChecked() ? cvt3WorkDays : cvt3Week);
    ObnovData();
}

void TFmFolderViewKalendar::ActMesic()
{
    SetViewType(cvt3Month);
    ObnovData();
}

void TFmFolderViewKalendar::ActPracovniDny()
{
    // With a week shown, the new mark takes effect at once. In the day or month view it is only
    // remembered for the next ActTyden.
    if (FKalendar->ViewType() == cvt3WorkDays || FKalendar->ViewType() == cvt3Week)
        ActTyden();
}

void TFmFolderViewKalendar::ActDnes()
{
    ActDen();
    // Today is taken from the server's clock, so a wrong clock on the workstation does not move
    // the calendar.
    JdiNaDen(DateOf(SpojeniKalendare().DejCasServeru()));
}

void TFmFolderViewKalendar::ActRocniKalendar()
{
    // The yearly calendar gets the navigator's bold days, or none when the two are not linked. A
    // negative result means no day was picked, and the view stays as it was.
    const TDayList* tucne = FNavigatorPropojen && FNavigator ? &FNavigator->BoldDays() : nullptr;
    const TDateTime den = VyberDenZRocnihoKalendare(this, BarvyRocnihoKalendare, tucne, FKalendar->Date());
    if (den < 0)
        return;
    ActDen();
    JdiNaDen(DateOf(den));
}

void TFmFolderViewKalendar::ActZitra()
{
    JdiNaDen(DateOf(SpojeniKalendare().DejCasServeru()) + 1);
}

void TFmFolderViewKalendar::JdiNaDen(TDateTime den)
{
    // The date must be set first: the navigator copies it and FillData derives the interval from
    // it.
    FKalendar->SetDate(den);
    SynchronizujNavigator();
    ObnovData();
}

void TFmFolderViewKalendar::NastavZaskrtnutiRozsahu()
{
    // The marks are set from the calendar's real scope. Triggering a checkable action toggles its
    // mark, so choosing the current scope again would otherwise leave it unchecked.
    const TCalendar3ViewType typ = FKalendar->ViewType();
    Akce("ActKalendarDen")->setChecked(typ == cvt3Day);
    Akce("ActKalendarTyden")->setChecked(typ == cvt3WorkDays || typ == cvt3Week);
    Akce("ActKalendarMesic")->setChecked(typ == cvt3Month);
}

void TFmFolderViewKalendar::ObnovData()
{
    if (SlozkaObjekt()->Id().isEmpty())
        return;
    // The calendar is read only for a new interval, but the task list is queried each time.
    FillData(false);
    FUkoly->RefreshQuery();
}

void TFmFolderViewKalendar::SynchronizujNavigator()
{
    // Does nothing while the navigator is itself the source of the change, which would otherwise
    // be sent back to it.
    if (!FNavigatorPropojen || FSledujeNavigator || !FNavigator)
        return;
    FNavigator->SetViewType(FKalendar->ViewType());
    // For a week the navigator is set three days on, to the middle of the week: from Monday 30
    // June it turns to Thursday 3 July and shows the month holding the larger part. The selected
    // date stays the calendar's own.
    FNavigator->SetDate(FKalendar->Date() + (FKalendar->ViewType() == cvt3Week ? 3 : 0));
    FNavigator->SetSelectedDate(FKalendar->Date());
}

void TFmFolderViewKalendar::PrevezmiZNavigatoru()
{
    if (!FNavigatorPropojen || FSledujeNavigator || !FNavigator)
        return;
    // SetDate below may report a change of date, which calls SynchronizujNavigator; the flag makes
    // that call return at once.
    FSledujeNavigator = true;
    switch (FNavigator->ViewType()) {
    case cvt3Day: SetViewType(cvt3Day); break;
    case cvt3Month: SetViewType(cvt3Month); break;
    // Other scopes of the navigator become a week, full or working days by the mark.
    default: SetViewType(Akce("ActKalendarPracovniDny")->isChecked() ? cvt3WorkDays : cvt3Week); break;
    }
    // No selection leaves the calendar's date alone, and only the scope changes.
    if (FNavigator->SelectedDate() > 0)
        FKalendar->SetDate(FNavigator->SelectedDate());
    FSledujeNavigator = false;
    ObnovData();
}

void TFmFolderViewKalendar::ActZobrazovatUkoly()
{
    ZobrazUkoly(Akce("ActKalendarZobrazovatUkoly")->isChecked());
}

void TFmFolderViewKalendar::ZobrazUkoly(bool zobrazit)
{
    FUkoly->setVisible(zobrazit);
    if (zobrazit) {
        FUkoly->SetObjekt(SlozkaObjekt());
        return;
    }
    // Taking the object away empties the hidden list. The current entry is cleared too, as it may
    // have been chosen there and the removing actions would work on something no longer seen.
    FUkoly->SetObjekt(nullptr);
    FAktVazba->Vymaz();
    FAktObjekt->Clear();
    RefrEnabAkce();
}

// ---- Settings ----------------------------------------------------------------------

void TFmFolderViewKalendar::NactiIni(TKIniFile& nastaveni, const QString& prefixSekce)
{
    TFmFolderView::NactiIni(nastaveni, prefixSekce);
    FSekce = objectName();
    // The link to the navigator is off while the scope and date are being restored, so it does not
    // follow the intermediate steps. The previous value is put back at the end, so a view unlinked
    // by SetRezim stays unlinked.
    const bool propojen = FNavigatorPropojen;
    FNavigatorPropojen = false;
    // Must come before the scope is triggered, because ActTyden reads this mark. Setting the mark
    // does not run the action.
    Akce("ActKalendarPracovniDny")->setChecked(nastaveni.ReadBool(FSekce, QStringLiteral("PracovniTyden"), false));
    const QString typ = nastaveni.ReadString(FSekce, QStringLiteral("ViewType"), QStringLiteral("D"));
    Akce(typ == QLatin1String("M") ? "ActKalendarMesic" : typ == QLatin1String("T") ? "ActKalendarTyden" : "ActKalendarDen")
        ->trigger();
    QAction* ukoly = Akce("ActKalendarZobrazovatUkoly");
    // A trigger toggles, so it is used only when the saved state differs from the present one.
    if (nastaveni.ReadBool(FSekce, QStringLiteral("ShowTasks"), true) != ukoly->isChecked())
        ukoly->trigger();
    // The task list gets what is left beside the default width, but at least 100: a view 900 wide
    // gives 382, one 550 wide gives 100 instead of 32.
    if (ukoly->isChecked())
        FSplitter->setSizes({nastaveni.ReadInteger(FSekce, QStringLiteral("KalendarWidth"), SirkaKalendare),
                             std::max(100, width() - SirkaKalendare)});
    TKMemIniData* pref = TDbZakl::Current().UserLumra().PreferenceKal();
    const TDateTime dnes = DateOf(SpojeniKalendare().DejCasServeru());
    // With OPEN_CAL_TYPE at 1 the calendar opens at the date saved last, or today if none is
    // saved; otherwise it opens today.
    if (pref && pref->ReadInteger(QStringLiteral("CALV"), QStringLiteral("OPEN_CAL_TYPE"), 0) == 1)
        FKalendar->SetDate(nastaveni.ReadFloat(FSekce, QStringLiteral("LastDate"), dnes));
    else
        FKalendar->SetDate(dnes);
    FUkoly->NactiIni(&nastaveni);
    FNavigatorPropojen = propojen;
}

void TFmFolderViewKalendar::UlozIni(TKIniFile& nastaveni)
{
    TFmFolderView::UlozIni(nastaveni);
    // The section is normally set by NactiIni; this covers a view whose settings were never read.
    if (FSekce.isEmpty())
        FSekce = objectName();
    nastaveni.WriteBool(FSekce, QStringLiteral("PracovniTyden"), Akce("ActKalendarPracovniDny")->isChecked());
    if (Akce("ActKalendarDen")->isChecked())
        nastaveni.WriteString(FSekce, QStringLiteral("ViewType"), QStringLiteral("D"));
    else if (Akce("ActKalendarTyden")->isChecked())
        nastaveni.WriteString(FSekce, QStringLiteral("ViewType"), QStringLiteral("T"));
    else if (Akce("ActKalendarMesic")->isChecked())
        nastaveni.WriteString(FSekce, QStringLiteral("ViewType"), QStringLiteral("M"));
    const bool ukoly = Akce("ActKalendarZobrazovatUkoly")->isChecked();
    nastaveni.WriteBool(FSekce, QStringLiteral("ShowTasks"), ukoly);
    TKMemIniData* pref = TDbZakl::Current().UserLumra().PreferenceKal();
    if (pref && pref->ReadInteger(QStringLiteral("CALV"), QStringLiteral("OPEN_CAL_TYPE"), 0) == 1)
        nastaveni.WriteFloat(FSekce, QStringLiteral("LastDate"), FKalendar->Date());
    FUkoly->UlozIni(&nastaveni);
    // The width is saved only with the tasks shown. Without them the calendar fills the whole
    // view, and that width would squeeze the list at the next start.
    if (ukoly)
        nastaveni.WriteInteger(FSekce, QStringLiteral("KalendarWidth"), FKalendar->width());
}

// ---- The unit's routines -----------------------------------------------------------

namespace {

// The common part of the two routines below, which work without an open calendar view. It refuses
// empty ids, asks before writing to another user, and gives vloz a form of its own that lives just
// for the call.
bool VlozObjekt(const QString& idObjektu, const QString& idVlastnika, const char* dotaz,
                const std::function<bool(TFormVazbaUkol&)>& vloz)
{
    if (idObjektu.isEmpty() || idVlastnika.isEmpty())
        return false;
    if (idVlastnika != IdPrihlasenehoKal() &&
        TDbZakl::Current().DotazAnoNe(QString::fromUtf8(dotaz).arg(QStringLiteral("uživatele"),
                                                                    SpojeniKalendare().DejNazevObjektu(idVlastnika))) != 6)
        return false;
    TFormVazbaUkol form(QApplication::activeWindow());
    return vloz(form);
}

} // namespace

// The owner goes on side A and the object on side B. Returns false also when the user declines the
// question.
bool VlozObjektDoKalendare(const QString& idObjektu, const QString& idVlastnika, const QDateTime& start)
{
    return VlozObjekt(idObjektu, idVlastnika, TextCizihoKalendare,
                      [&](TFormVazbaUkol& form) { return form.VlozDoKalendare(idVlastnika, idObjektu, start); });
}

bool VlozObjektDoUkolu(const QString& idObjektu, const QString& idVlastnika, const QDate& start)
{
    return VlozObjekt(idObjektu, idVlastnika, TextCizichUkolu,
                      [&](TFormVazbaUkol& form) { return form.VlozDoUkolu(idVlastnika, idObjektu, start); });
}

// ---- The activities ----------------------------------------------------------------

TKActCinnostInsToKal::TKActCinnostInsToKal(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OB"));
    SetKodCinnosti(QStringLiteral("INSERT_TO_KAL"));
    SetAkceptovatPrava(false);
    SetCaption(QStringLiteral("Vložit do kalendáře..."));
    SetHint(QStringLiteral("Vložit zvolený objekt do kalendáře"));
    SetImageIndex(148);
    SetMenuProCinnost(mpcObjekt);
}

TKActCinnost* TKActCinnostInsToKal::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostInsToKal(owner);
    // The new instance takes over the settings of this one, so changes made after construction are
    // carried along.
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostInsToKal::SetAktObjekt(const TKDatObjekt* objekt)
{
    // The base method stores the object first, as the hint is made from AktObjekt().
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(DynamickyHint(AktObjekt(), "Vložit objekt do vlastního kalendáře", "do vlastního kalendáře"));
}

bool TKActCinnostInsToKal::ExecuteCinnost()
{
    QString cil = IdPrihlasenehoKal();
    // Holding Shift skips the choice and inserts straight into the user's own calendar.
    if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        TFormDialogKalVolbaUserGrp volba(QApplication::activeWindow());
        volba.SetIdVybrane(cil);
        volba.SetNadpis(QStringLiteral("Cílový kalendář"));
        const TKGlobInfo& nastaveni = TDbZakl::Current().GlobInfo();
        const QString system = nastaveni.IdUserSystem;
        const QString mailer = QString::number(nastaveni.IdUserLumraMailer);
        TKFilter filtr;
        filtr.SetPopis(QStringLiteral("Uživatelé, kterým mohu nahlížet do kalendáře"));
        // Offers internal users except the system and mailer accounts, and of those only the user,
        // or everyone for a top manager or administrator, or those with a link of role 222 to the
        // user. An invalid account id is replaced by 0, so the expression stays complete.
        filtr.SetVyraz(QStringLiteral("ID_UZIVA <> %1 and INTERNI_UZIVA and ID_UZIVA <> %2 AND (ID_UZIVA = IdUserLumra or "
                                      "LoggedTopManager or LoggedAdminTop or Exists ( SELECT * from TVAZBY index "
                                      "IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY = 222 AND ID_A_VAZBY = ID_UZIVA AND "
                                      "ID_B_VAZBY = IdUserLumra))")
                           .arg(JePlatneId(system) ? system : QStringLiteral("0"),
                                JePlatneId(mailer) ? mailer : QStringLiteral("0")));
        volba.SetFilterKontext(&filtr);
        if (ZobrazFormular(&volba, true) != QDialog::Accepted)
            return false;
        cil = volba.DejIdVybrane();
    }
    // The dialog may be accepted without a choice, and the activity may run without a current
    // object; neither inserts anything.
    if (cil.isEmpty() || !AktObjekt())
        return false;
    TFormVazbaUkol form(QApplication::activeWindow());
    return form.VlozDoKalendare(cil, AktObjekt()->Id(), QDateTime());
}

TKActCinnostInsToTaskList::TKActCinnostInsToTaskList(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OB"));
    SetKodCinnosti(QStringLiteral("INSERT_TO_TASKLIST"));
    SetAkceptovatPrava(false);
    SetCaption(QStringLiteral("Vložit do úkolů..."));
    SetHint(QStringLiteral("Vloží zvolený objekt do seznamu úkolů"));
    SetImageIndex(147);
    SetMenuProCinnost(mpcObjekt);
}

TKActCinnost* TKActCinnostInsToTaskList::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostInsToTaskList(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostInsToTaskList::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(DynamickyHint(AktObjekt(), "Vložit objekt do vlastních úkolů", "do vlastních úkolů"));
}

bool TKActCinnostInsToTaskList::ExecuteCinnost()
{
    QString resitel = IdPrihlasenehoKal();
    if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        TKDatObjekt volba;
        // The logged-in user is loaded as the preset choice, so confirming the window at once
        // gives the task to them. The filter limits the choice to internal users.
        volba.Stabilizuj(resitel, QString(), false);
        TKFilter filtr;
        filtr.SetVyraz(QStringLiteral("INTERNI_UZIVA"));
        filtr.SetPopis(QStringLiteral("Pouze interní"));
        if (!TGlobAkce::Current().VyberObjekt(KodTridyUzivatele, QApplication::activeWindow(), volba,
                                              QStringLiteral("Řešitel úkolu"), 0, &filtr))
            return false;
        resitel = volba.Id();
    }
    if (resitel.isEmpty() || !AktObjekt())
        return false;
    TFormVazbaUkol form(QApplication::activeWindow());
    // An empty date leaves the start of the task unset at this point.
    return form.VlozDoUkolu(resitel, AktObjekt()->Id(), QDate());
}
