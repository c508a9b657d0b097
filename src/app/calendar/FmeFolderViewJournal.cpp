/*
 * Shows one object's journal as periods on a time axis, with a calendar navigator as the detail
 * pane beside it. FillData is the centre: it reads the axis's visible interval, opens the journal
 * data set for the shown object, groups the records into rows by object and hands them to the
 * axis. Axis and navigator drive each other in both directions, and FSynchronizuje stops the echo.
 * FMeniSlozku mutes fills and synchronising while ZobrazSlozku switches the object, so that one
 * forced fill at the end does the work. Change events from the server either refresh at once or
 * leave FCekaRefresh set until the user returns.
 */
#include "app/calendar/FmeFolderViewJournal.h"

#include "app/shell/start/DmDbZakl.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/calendar/KCalendarDataSet.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "visual/calendar/KWCalenNavig.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

const QString TitulekDeniku = QStringLiteral(" Deník");

TKSQLConnection& SpojeniDeniku()
{
    return TDbZakl::Current().WDbLumravia();
}

// The lowest byte is red, unlike in Qt's usual RGB number: 0xFF8000 gives red 0, green 128, blue
// 255. The unsigned copy keeps the shifts well defined for negative settings, and bits above the
// 24th are dropped.
QColor BarvaPanelu(int bgr)
{
    const auto c = quint32(bgr);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

// Only the two document class prefixes get their number in front, and only when there is one. The
// name is then shortened with the limit 30 instead of 42 to leave room for the number, which
// itself is not shortened.
QString TFmFolderViewJournal::TitulekRadku(const QString& kodTridy, const QString& cislo, const QString& nazev)
{
    const bool doklad = kodTridy.startsWith(QLatin1String("OBDO")) || kodTridy.startsWith(QLatin1String("OBDMSM"));
    if (!cislo.isEmpty() && doklad)
        return cislo + QStringLiteral(", ") + ZkratText(nazev, 30, QStringLiteral("..."), true);
    return ZkratText(nazev, 42, QStringLiteral("..."), true);
}

// An end equal to the start stands for "no end known"; PridejZaznam passes it so for a null end.
// Such an entry runs up to ted if it began today, otherwise it gets one hour: a start at 10:00
// yesterday ends at 11:00 yesterday. bezi is always written, so the caller need not preset it.
TDateTime TFmFolderViewJournal::KonecZaznamu(TDateTime od, TDateTime doCasu, TDateTime ted, bool& bezi)
{
    bezi = false;
    if (doCasu != od)
        return doCasu;
    // Whole days are compared, so an open entry stops counting as running once midnight has passed
    // and falls back to the one-hour length.
    if (DateOf(od) == DateOf(ted)) {
        bezi = true;
        return ted;
    }
    return od + 1.0 / 24;
}

TFmFolderViewJournal::TFmFolderViewJournal(QWidget* owner)
    : TFmFolderView(owner, QStringLiteral("SYS_JOURNAL")),
      FDenik(std::make_unique<TKJournalDataSet>()),
      FAktObjekt(std::make_unique<TKDatObjekt>()),
      FAktVazba(std::make_unique<TKVazba>(&SpojeniDeniku()))
{
    setObjectName(QStringLiteral("FmFolderViewJournal"));
    // The clock is a replaceable function; FillData takes the end of running entries from it.
    Ted = [] { return Now(); };
    FDenik->SetConnection(&SpojeniDeniku());
    Postav();
}

TFmFolderViewJournal::~TFmFolderViewJournal()
{
    UvolniPoZanikuVlastnika(std::move(FUdalost));
    // The navigator was created without a parent in Postav, so Qt's parent-child cleanup of this
    // view does not cover it.
    delete FNavigator;
}

TKTridaFolderView TFmFolderViewJournal::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewJournal(vlastnik); };
}

void TFmFolderViewJournal::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_JOURNAL"), QStringLiteral("TFmFolderViewJournal"), Trida());
}

// Looks the action up by its object name among all descendants and gives null for an unknown one.
// NastavZaskrtnuti uses the result unchecked, so the names set in Postav and those asked for there
// must stay the same.
QAction* TFmFolderViewJournal::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

void TFmFolderViewJournal::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    FTitulek = new QLabel(TitulekDeniku, this);
    FTitulek->setObjectName(QStringLiteral("PanelJakoFNP"));
    QFont tucne = FTitulek->font();
    tucne.setBold(true);
    FTitulek->setFont(tucne);
    const TKGlobInfo& nastaveni = TDbZakl::Current().GlobInfo();
    FTitulek->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                .arg(BarvaPanelu(nastaveni.ColorFolderPanel).name(),
                                     BarvaPanelu(nastaveni.ColorFolderText).name()));
    sloupec->addWidget(FTitulek);

    FOsa = new TKWTimeAxis(this);
    FOsa->setMinimumSize(30, 30);
    FOsa->SetSizeType(TCVSize::Variable);
    FOsa->SetViewAllRecords(true);
    // Times are fractions of a day: 8.0 / 24 is 8:00 and 16.0 / 24 is 16:00.
    FOsa->SetWorkTimeStart(8.0 / 24);
    FOsa->SetWorkTimeEnd(16.0 / 24);
    FOsa->SetViewMode(avmMode2);
    FOsa->OnAxisClickEvent = [this](QObject*, const TAxisDataRecord& r, int, Qt::MouseButton tlacitko,
                                    Qt::KeyboardModifiers, bool dvojklik, TDateTime) {
        TimeAxisAxisClickEvent(r, tlacitko, dvojklik);
    };
    // The navigator follows first, then the data are read for the new interval. JdiNaDen relies on
    // this handler and does not fill by itself.
    FOsa->OnChangeDate = [this](QObject*) {
        SynchronizujNavigator();
        RefreshData();
    };
    // The timer neither reloads the bold days nor forces a rebuild; FillData then rebuilds the
    // rows only when the record count changed or an entry is still running.
    FOsa->OnActualTimeTimer = [this](QObject*) { FillData(false, false); };
    FOsa->OnRefreshEvent = [this](QObject*) { TimeAxisRefreshEvent(); };
    FOsa->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FOsa, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FolderViewPopupMenu()->popup(FOsa->mapToGlobal(bod)); });
    sloupec->addWidget(FOsa, 1);

    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXToolBarPodDenikem"));
    lista->addWidget(new QLabel(QStringLiteral("Zobrazit pouze objekty druhu "), lista));
    FStromTrid = new TKTreeVsechnyTridy(this);
    FStromTrid->setObjectName(QStringLiteral("KTreeTridyDenik"));
    FStromTrid->SetTridaRoot(QStringLiteral("OB"));
    FStromTrid->hide();
    FComboTridy = new TKComboTreeView(lista);
    FComboTridy->setObjectName(QStringLiteral("KCmbTreeTridyJournal"));
    // The tree is never shown on its own in this view; it is hidden above and serves as the
    // combo's list.
    FComboTridy->SetTreeView(FStromTrid);
    FComboTridy->OnChangeNode = [this](TKComboTreeView*, TKWTreeNode*) { ZmenaTridy(); };
    lista->addWidget(FComboTridy);
    lista->addSeparator();
    lista->addWidget(new QLabel(QStringLiteral("Rozsah "), lista));
    auto* rozsah = new QMenu(QStringLiteral("Rozsah zobrazení"), this);
    const std::tuple<const char*, QString, TTimeAxisViewType> rozsahy[] = {
        {"ActJournalDen", QStringLiteral("Den"), avt1Day},
        {"ActJournalTyden", QStringLiteral("Týden"), avt1Week},
        {"ActJournalMesic", QStringLiteral("Měsíc"), avt1Month}};
    // The same action object goes into both the toolbar and the context submenu, so one setChecked
    // in NastavZaskrtnuti updates both places.
    for (const auto& [jmeno, titulek, typ] : rozsahy) {
        auto* akce = new QAction(titulek, this);
        akce->setObjectName(QLatin1String(jmeno));
        akce->setCheckable(true);
        connect(akce, &QAction::triggered, this, [this, typ] { ActJournalRozsah(typ); });
        lista->addAction(akce);
        rozsah->addAction(akce);
    }
    lista->addSeparator();
    // The number is the offset in days from the server's today that JdiNaDen expects.
    for (const auto& [jmeno, titulek, posun] : {std::tuple{"KXBtnGoToToday", QStringLiteral("Dnes"), 0},
                                               std::tuple{"KXBtnGoToYesterday", QStringLiteral("Včera"), -1}}) {
        auto* akce = new QAction(titulek, this);
        akce->setObjectName(QLatin1String(jmeno));
        connect(akce, &QAction::triggered, this, [this, posun] { JdiNaDen(posun); });
        lista->addAction(akce);
    }
    sloupec->addWidget(lista);

    QMenu* popup = FolderViewPopupMenu();
    popup->addMenu(rozsah);
    if (QAction* odstranit = ItMenuOdstranit())
        odstranit->setVisible(false);
    if (SubMnOdstranit())
        SubMnOdstranit()->setEnabled(false);
    for (QAction* a : popup->actions())
        if (a->objectName() == QLatin1String("ItMenuInsertExt")) {
            a->setVisible(false);
            a->setEnabled(false);
        }

    FNavigator = new TKWCalenNavigator;
    FNavigator->setObjectName(QStringLiteral("DenikNavigator"));
    FNavigator->OnSelectDate = [this](TKWCalenNavigator*, Qt::MouseButton, Qt::KeyboardModifiers, TDateTime,
                                      TCalendar3ViewType) { PrevezmiZNavigatoru(); };
    // Changing the navigator's tab changes its view type without a date being picked, so it has to
    // be taken over separately from OnSelectDate.
    connect(FNavigator, &QTabWidget::currentChanged, this, [this] { PrevezmiZNavigatoru(); });
    FNavigator->OnRefreshEvent = [this](TKWCalenNavigator*) { FillData(false, false); };
    // Must come after the axis and the three range actions exist, as it reads the one and sets the
    // others.
    NastavZaskrtnuti();
}

// ---- The folder-view slots ------------------------------------------------------

QWidget* TFmFolderViewJournal::DejDetail()
{
    return FNavigator;
}

TKVazba* TFmFolderViewJournal::GetVazba()
{
    return FAktVazba.get();
}

TKDatObjekt* TFmFolderViewJournal::GetAktObj()
{
    return FAktObjekt.get();
}

void TFmFolderViewJournal::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                        const QString& kodTridy, quint8 rezimVyberu)
{
    const QString id = slozka ? slozka->Id() : QString();
    const QString zobrazeny = SlozkaObjekt()->Id();
    // Showing the same object again does nothing, and neither does going from no object to no
    // object; a null slozka counts as an empty ID.
    if (id.isEmpty() ? zobrazeny.isEmpty() : id == zobrazeny)
        return;
    // The owner's name is added to the title only for somebody else's journal, which saves the
    // name lookup for the user's own.
    FPriponaUzivatele = !id.isEmpty() && id != TDbZakl::Current().UserLumra().IdUzivatele()
                            ? QStringLiteral(" (") + SpojeniDeniku().DejNazevObjektu(id) + QLatin1Char(')')
                            : QString();
    AktualizujTitulek();
    {
        // Selecting a class and moving the axis below fire handlers that would each read the data.
        // While the flag is set FillData and SynchronizujNavigator return at once, which is why
        // both are called again after it is cleared.
        FMeniSlozku = true;
        TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
        // The tree gets its user just once, here or in NactiIni, whichever runs first.
        if (!FStromTrid->UserLumra())
            FStromTrid->SetUserLumra(&TDbZakl::Current().UserLumra());
        if (!FStromTrid->Selected() && FStromTrid->TopItem(0))
            FStromTrid->SetSelected(FStromTrid->TopItem(0));
        FComboTridy->CloseUp();
        JdiNaDen(0);
        NastavZaskrtnuti();
        FMeniSlozku = false;
    }
    // The shown user's news only.
    if (!FUdalost) {
        // Created for the first object and then reused; later objects only change the mask.
        FUdalost = std::make_unique<TKSQLQuovaEventAction>();
        FUdalost->OnExecute = [this](TObject*) {
            ZpracujUdalost(FUdalost->Event(), window()->isActiveWindow(), isVisible());
        };
        FUdalost->Event()->SetEventName(QStringLiteral("@UK_CHANGE_OBJES"));
        FUdalost->Event()->SetParamExact(false);
        FUdalost->SetConnection(&SpojeniDeniku());
    }
    // Listening is switched off while the mask changes and comes back only for an object with an
    // ID. The colon closes the ID, so that the mask "123:" fits "123:45" but not "1234:5".
    FUdalost->SetActive(false);
    FUdalost->Event()->SetParamMask(id + QLatin1Char(':'));
    FUdalost->SetActive(!id.isEmpty());
    SynchronizujNavigator();
    // Forced, because two users may have the same number of records and the count alone would
    // leave the former user's rows standing. The bold days belong to the user too, so they are
    // reloaded as well.
    FillData(true, true);
    FOsa->ScrollToEnd();
    RefrEnabAkce();
}

bool TFmFolderViewJournal::SlysiZmeny() const
{
    return FUdalost && FUdalost->Active();
}

// Rebuilds the rows in any case but keeps the bold days. The time stored here also holds back
// TimeAxisRefreshEvent for the next two seconds.
void TFmFolderViewJournal::RefreshData()
{
    FillData(false, true);
    FPosledniRefresh = QDateTime::currentDateTime();
    FCekaRefresh = false;
}

void TFmFolderViewJournal::ObnovPoNavratu()
{
    if (FCekaRefresh)
        RefreshData();
}

void TFmFolderViewJournal::ZpracujUdalost(TSQLQuovaEvent* udalost, bool oknoAktivni, bool zobrazeny)
{
    if (!udalost || udalost->EventName().compare(QLatin1String("@UK_CHANGE_OBJES"), Qt::CaseInsensitive) != 0)
        return;
    // The part before the colon is compared with the shown object once more, whole and exact,
    // since the subscription matches loosely.
    if (DejCastRetezce(udalost->ReceivedParam(), u':', 1) != SlozkaObjekt()->Id())
        return;
    // A view out of sight only notes the change; however many events arrive meanwhile,
    // ObnovPoNavratu reads the data once.
    if (oknoAktivni && zobrazeny)
        RefreshData();
    else
        FCekaRefresh = true;
}

void TFmFolderViewJournal::NactiIni(TKIniFile& nastaveni, const QString& prefixSekce)
{
    const QString sekce = FOsa->objectName();
    const int typ = nastaveni.ReadInteger(sekce, QStringLiteral("AxisViewType"), 0);
    // Clamped because SynchronizujNavigator uses the view type as an index into a table of three;
    // a stored 7 becomes 2.
    FOsa->SetViewType(TTimeAxisViewType(std::clamp(typ, 0, 2)));
    const QString kod = nastaveni.ReadString(sekce, QStringLiteral("KodTridy"), prefixSekce);
    if (!FStromTrid->UserLumra())
        FStromTrid->SetUserLumra(&TDbZakl::Current().UserLumra());
    FStromTrid->SelectKodTridy(kod);
    FComboTridy->CloseUp();
    NastavZaskrtnuti();
}

void TFmFolderViewJournal::UlozIni(TKIniFile& nastaveni)
{
    const QString sekce = FOsa->objectName();
    nastaveni.WriteInteger(sekce, QStringLiteral("AxisViewType"), int(FOsa->ViewType()));
    // With no class selected the key is not written, so a previously stored class stays in the
    // settings.
    if (const QString kod = VybranaTrida(); !kod.isEmpty())
        nastaveni.WriteString(sekce, QStringLiteral("KodTridy"), kod);
}

// ---- The data -------------------------------------------------------------------

QString TFmFolderViewJournal::VybranaTrida() const
{
    const TKTreeNodePopisTridy* uzel = FComboTridy->GetSelected();
    return uzel ? uzel->KodTridy() : QString();
}

// Judges the record the data set currently stands on, so it may be called only while FDenik is
// open. No selection and the root "OB" both let everything through.
bool TFmFolderViewJournal::JeVybranaTrida() const
{
    const QString kod = VybranaTrida();
    if (kod.isEmpty() || kod == QLatin1String("OB"))
        return true;
    // Codes are compared as prefixes, not for equality, because the class tree is expressed in the
    // codes themselves.
    return ZacinaNa(kod, FDenik->FldTridaObjct()->AsString());
}

// Each object has one row on the axis and each of its journal records adds a period to it: three
// records of one document give one row with three periods. The caption and class come from the
// object's first record.
void TFmFolderViewJournal::PridejZaznam(TDateTime ted)
{
    const qint64 id = FDenik->FldIdObjct()->AsLargeInt();
    auto radek = std::find_if(FRadky.begin(), FRadky.end(), [id](const TAxisDataRecord& r) { return r.ObjctID == id; });
    const QString trida = FDenik->FldTridaObjct()->AsString();
    if (radek == FRadky.end()) {
        TAxisDataRecord novy;
        novy.ObjctID = id;
        novy.ObjctClass = trida;
        novy.Caption = TitulekRadku(trida, FDenik->FldCisloObjct()->AsString(), FDenik->FldNazevObjct()->AsString());
        novy.Enabled = true;
        novy.Color = 16777215;
        FRadky.push_back(std::move(novy));
        // push_back may move the vector's storage and invalidate the iterator, so it is taken
        // anew.
        radek = FRadky.end() - 1;
    }
    TAxisDataSubRecord obdobi;
    obdobi.ObjctID = id;
    obdobi.ObjctClass = trida;
    obdobi.DateFrom = FromQDateTime(FDenik->FldDateObjes()->AsDateTime());
    // A null end is replaced by the start, the form in which KonecZaznamu recognises an entry
    // without an end.
    const TDateTime konec = FDenik->FldDtEndObjes()->IsNull()
                                ? obdobi.DateFrom
                                : FromQDateTime(FDenik->FldDtEndObjes()->AsDateTime());
    bool bezi = false;
    obdobi.EndDate1 = obdobi.EndDate2 = obdobi.DateTo = KonecZaznamu(obdobi.DateFrom, konec, ted, bezi);
    // Collected over all records, so one running entry is enough to keep the timer rebuilding.
    FBeziDoTed = FBeziDoTed || bezi;
    obdobi.RowIndex = int(radek - FRadky.begin());
    obdobi.Color = 16776960;
    radek->SubRecords.push_back(std::move(obdobi));
}

// dny also reloads the navigator's bold days; vynutit rebuilds the rows even when the record count
// is unchanged. Nothing is read while the view is hidden or the object is being switched.
void TFmFolderViewJournal::FillData(bool dny, bool vynutit)
{
    if (FMeniSlozku || !isVisible())
        return;
    const TDateTime zacatekLogu = Now();
    TDateTime od = 0;
    TDateTime po = 0;
    FOsa->GetViewInterval(od, po);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto obnovKurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (dny)
        FDny.clear();
    {
        // The object and interval are set on a closed data set, so that the following Open reads
        // with the new values.
        FDenik->Close();
        FDenik->SetShownObject(SlozkaObjekt());
        FDenik->SetIntervalStart(od);
        FDenik->SetIntervalEnd(po);
        FDenik->Open();
        const auto zavri = qScopeGuard([this] { FDenik->Close(); });
        // Running entries end at the moment of each rebuild: the timer
        // rebuilds while one runs, whatever the count.
        const int pocet = FDenik->RecordCount();
        if (pocet != FPocetRadku || vynutit || FBeziDoTed) {
            // This is the count before the class filter, so choosing another class does not change
            // it; ZmenaTridy therefore has to go through the forced refresh.
            FPocetRadku = pocet;
            // Read once, so that all running entries of one rebuild end at the same moment.
            const TDateTime ted = Ted();
            // Must be cleared before the loop, as PridejZaznam only ever adds to it; otherwise one
            // running entry would force rebuilds for good.
            FBeziDoTed = false;
            FRadky.clear();
            for (FDenik->First(); !FDenik->Eof(); FDenik->Next())
                if (JeVybranaTrida())
                    PridejZaznam(ted);
        }
    }
    SortAxisData(FRadky, 1);
    // Runs even when the rows were not rebuilt; the axis then receives the rows kept from the
    // previous fill.
    FOsa->SetData(FRadky);
    if (dny) {
        LoadJournalDays(*SlozkaObjekt(), &SpojeniDeniku(), FDny);
        FNavigator->SetBoldDays(FDny);
    }
    SpojeniDeniku().LogWriteLumraKlient(QStringLiteral("TFmFolderViewJournal.FillData"), zacatekLogu);
}

void TFmFolderViewJournal::TimeAxisRefreshEvent()
{
    // A request 1.5 seconds after the last refresh is dropped, one after 2 seconds is served.
    // Before the first refresh the time is invalid and nothing is held back.
    if (FPosledniRefresh.isValid() && FPosledniRefresh.msecsTo(QDateTime::currentDateTime()) < 2000)
        return;
    FillData(true, true);
    FPosledniRefresh = QDateTime::currentDateTime();
}

// ---- The axis and the navigator -------------------------------------------------

void TFmFolderViewJournal::ActJournalRozsah(TTimeAxisViewType typ)
{
    if (FOsa->ViewType() != typ)
        FOsa->SetViewType(typ);
    // Needed even when the range stays the same: clicking a checkable action toggles it, so a
    // click on the already checked one would leave no range checked.
    NastavZaskrtnuti();
}

void TFmFolderViewJournal::NastavZaskrtnuti()
{
    Akce("ActJournalDen")->setChecked(FOsa->ViewType() == avt1Day);
    Akce("ActJournalTyden")->setChecked(FOsa->ViewType() == avt1Week);
    Akce("ActJournalMesic")->setChecked(FOsa->ViewType() == avt1Month);
}

void TFmFolderViewJournal::JdiNaDen(int posun)
{
    // The day comes from the server's clock, not the local one. The offset is applied before
    // rounding to the start of the range: in the month view on 1 March, "Včera" lands in February
    // and shows it from the 1st.
    const TDateTime den = DateOf(SpojeniDeniku().DejCasServeru()) + posun;
    switch (FOsa->ViewType()) {
    case avt1Week: FOsa->SetStartDate(WeekStart(den)); break;
    case avt1Month: FOsa->SetStartDate(MonthStart(den)); break;
    default: FOsa->SetStartDate(den); break;
    }
}

void TFmFolderViewJournal::SynchronizujNavigator()
{
    if (FMeniSlozku || FSynchronizuje)
        return;
    const QScopedValueRollback synchronizuje(FSynchronizuje, true);
    // Indexed by the axis's view type, so the order must follow day, week, month.
    static const TCalendar3ViewType Typy[] = {cvt3Day, cvt3Week, cvt3Month};
    FNavigator->SetViewType(Typy[FOsa->ViewType()]);
    // In the week view the calendar is pointed at the fourth day, so that it opens the month
    // holding most of the week: a week starting on the 30th of a 30-day month is shown by the 3rd
    // of the next. The selected date stays the real start.
    FNavigator->SetDate(FOsa->StartDate() + (FOsa->ViewType() == avt1Week ? 3 : 0));
    FNavigator->SetSelectedDate(FOsa->StartDate());
}

void TFmFolderViewJournal::PrevezmiZNavigatoru()
{
    if (FMeniSlozku || FSynchronizuje)
        return;
    // The axis reports its new date through OnChangeDate, which calls SynchronizujNavigator; the
    // flag makes that call return while the data refresh in the same handler still runs.
    const QScopedValueRollback synchronizuje(FSynchronizuje, true);
    switch (FNavigator->ViewType()) {
    case cvt3Day: FOsa->SetViewType(avt1Day); break;
    case cvt3Week: FOsa->SetViewType(avt1Week); break;
    case cvt3Month: FOsa->SetViewType(avt1Month); break;
    default: break;
    }
    // Zero means no day is selected; the axis then keeps its start and takes over only the view
    // type.
    if (FNavigator->SelectedDate() > 0)
        FOsa->SetStartDate(FNavigator->SelectedDate());
    NastavZaskrtnuti();
}

void TFmFolderViewJournal::TimeAxisAxisClickEvent(const TAxisDataRecord& rec, Qt::MouseButton button,
                                                  bool doubleClick)
{
    // An ID of -1 marks a place on the axis without an object; the last chosen object stays
    // current.
    if (rec.ObjctID == -1)
        return;
    const QString id = QString::number(rec.ObjctID);
    // Any mouse button selects, so the context menu works with the row under a right click.
    // Clicking the current object again skips setting it and refreshing the actions.
    if (id != FAktObjekt->Id()) {
        FAktObjekt->Stabilizuj(id, QString(), false);
        RefrEnabAkce();
    }
    // Comes after the object was set, so that the triggered action finds the clicked one through
    // GetAktObj.
    if (doubleClick && button == Qt::LeftButton)
        ActProhlizec()->trigger();
}

// ---- The class and the title ----------------------------------------------------

void TFmFolderViewJournal::ZmenaTridy()
{
    RefreshData();
    const TKTreeNodePopisTridy* uzel = FComboTridy->GetSelected();
    const QString kod = uzel ? uzel->KodTridy() : QString();
    // The root "OB" filters nothing, so it adds nothing to the title, just like an empty
    // selection.
    FPriponaTridy = uzel && uzel->DatovaTrida() && !kod.isEmpty() && kod != QLatin1String("OB")
                        ? QStringLiteral("\t\t\tDruh: ") + uzel->DatovaTrida()->Nazev()
                        : QString();
    AktualizujTitulek();
}

void TFmFolderViewJournal::AktualizujTitulek()
{
    // Composed from the stored suffixes each time, so a change of user keeps the class part and
    // the other way round.
    FTitulek->setText(TitulekDeniku + FPriponaUzivatele + FPriponaTridy);
}
