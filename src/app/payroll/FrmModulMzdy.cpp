/*
 * Builds the payroll window's own controls around the agenda template and keeps the working
 * payroll period the same in the global info, the period combo and the labels. A choice in the
 * combo is written to the global info, and the period event, handled in event(), brings the combo
 * in line, passes the news to the folder views and repaints the labels. FMeniSeObdobi is set while
 * the window itself writes the period, so that a notification arriving during the write leaves the
 * combo alone. The persons page has no data of its own: its grid shows the list of the current
 * folder view, attached anew each time the template takes over that view's actions.
 */
#include "app/payroll/FrmModulMzdy.h"

#include "app/payroll/FrmMzdStart.h"
#include "app/payroll/IFolderViewMzdyOsoby.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/style/KBarvy.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Both names are compared case-sensitively with the field names of the list, so a column spelled
// differently stays hidden.
const QString PoleStavu = QStringLiteral("STAV_ZPRAC_OSMES");
const QString PoleNazvu = QStringLiteral("NAZEV_OBJCT");
// The folder kind whose double click leads to the persons page.
constexpr TKFolderType DruhZamestnancu = 37;
// The cream and blue of the labels while the working period is the open one.
const QColor Kremova(255, 251, 240);

// Fetched anew at each use instead of being kept in a member, so it follows whatever
// TDbZakl::Current() is at that moment.
TKGlobInfo& GlobInfo()
{
    return TDbZakl::Current().GlobInfo();
}

// The processing state of a person drawn as the global image list's image,
// centred, one pixel below the cell's top; nothing for another state and
// nothing in an empty list.
class TKStavOsobyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class is not called, so the number itself is never written and a selected row shows
    // no highlight in this column.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, option.palette.base());
        bool ok = false;
        // A value that is not a number clears ok and draws nothing; without the flag it would read
        // as 0, which is a real state with image 7.
        const int stav = index.data(Qt::EditRole).toInt(&ok);
        const int obrazek = ok ? TFormModulMzdy::ObrazekStavu(stav) : -1;
        const TKTBImageList* ikony = TAppContext::Current().Find<TKTBImageList>();
        // Guards the index against a shorter image list: state 6 asks for image 99 and so needs at
        // least 100 images.
        if (obrazek < 0 || !ikony || obrazek >= ikony->Count())
            return;
        const QSize velikost(16, 16);
        const QPoint kde(option.rect.left() + (option.rect.width() - velikost.width()) / 2, option.rect.top() + 1);
        painter->drawPixmap(kde, ikony->Icon(obrazek).pixmap(velikost));
    }
};

} // namespace

TFormModulMzdy::TFormModulMzdy(QWidget* owner) : TFormModulAgendy(owner, QStringLiteral("MZD"), QStringLiteral("OBDO"))
{
    setObjectName(QStringLiteral("FormModulMzdy"));
    KDBTrViSlozky()->SetModulName(QStringLiteral("MZD"));
    // The filter page is not offered in this window.
    PgCtrStromy()->setTabVisible(PgCtrStromy()->indexOf(TabShStdFiltry()), false);
    SetZalozkaFiltru(nullptr);
    connect(KDBTrViSlozky(), &QTreeWidget::itemDoubleClicked, this, [this] { KDBTrViSlozkyDblClick(); });
    PostavVolbuObdobi();
    PostavIndikaci();
    PostavOsoby();
    FInsOsoba = PridejAkciNovehoObjektu("KActQueInsOsoba", QStringLiteral("Nová osoba"), QStringLiteral("OBSUOS"),
                                        k_InsImport);
    // Comes last because it fills the combo and may run the start dialog over this window; a
    // period notification arriving meanwhile uses the labels and the recount button built above.
    NaplnComboObdobi();
}

TFormModulMzdy::~TFormModulMzdy()
{
    // The handler goes first, so that detaching the data set below cannot call back into a window
    // being destroyed.
    FDsOsoby.OnStateChange = nullptr;
    // The grid is a child widget and is deleted only in the QWidget destructor, after the member
    // FDsOsoby is gone, so it has to let go of the data source here.
    FGridOsoby->SetDataSource(nullptr);
    FDsOsoby.SetDataSet(nullptr);
}

bool TFormModulMzdy::JeMzdovaUcetni(const TKUserLumra& user)
{
    return user.GetAccountAdmin() || user.GetTopAdmin();
}

bool TFormModulMzdy::LzeOtevrit()
{
    // The role is tested before the template's check, so a user without it gets this one message
    // and nothing else is asked.
    if (!JeMzdovaUcetni(TDbZakl::Current().UserLumra())) {
        ZobrazVarovani(QStringLiteral("Modul je dostupný pouze pro mzdové účetní. To Vy nejste."));
        return false;
    }
    return TFormModulCW::LzeOtevrit();
}

// State 3 gives image 98, while a state not listed, such as 1, gives -1, which the delegate takes
// as an empty cell.
int TFormModulMzdy::ObrazekStavu(int stav)
{
    switch (stav) {
    case 0: return 7;
    case 3: return 98;
    case 6: return 99;
    case 8: return 89;
    case 9: return 23;
    default: return -1;
    }
}

// ---- Construction -------------------------------------------------------------------

void TFormModulMzdy::PostavVolbuObdobi()
{
    FPanelVolby = new QWidget(SloupecNavigace());
    FPanelVolby->setObjectName(QStringLiteral("KPnlVolbaPracMzdObd"));
    FPanelVolby->setAutoFillBackground(true);
    QPalette paleta = FPanelVolby->palette();
    paleta.setColor(QPalette::Window, BarvaZCisla(quint32(GlobInfo().ColorFolderPanel)));
    FPanelVolby->setPalette(paleta);
    auto* sloupec = new QVBoxLayout(FPanelVolby);
    sloupec->setContentsMargins(4, 3, 4, 3);
    sloupec->setSpacing(2);
    sloupec->addWidget(new QLabel(QStringLiteral("Pracovní období"), FPanelVolby));
    FComboObdobi = new QComboBox(FPanelVolby);
    FComboObdobi->setObjectName(QStringLiteral("KLoCoPracMzdObdobi"));
    // The activated signal comes only from the user's choice, so the setCurrentIndex calls
    // elsewhere in this class do not start a period change.
    connect(FComboObdobi, &QComboBox::activated, this, [this] { KLoCoPracMzdObdobiClick(); });
    sloupec->addWidget(FComboObdobi);
    // Relies on the navigation column already having a QVBoxLayout, as the cast is unchecked;
    // index 0 puts the panel above everything else in the column.
    static_cast<QVBoxLayout*>(SloupecNavigace()->layout())->insertWidget(0, FPanelVolby);
}

void TFormModulMzdy::PostavIndikaci()
{
    FPanelIndikace = new QWidget(PanelPravy());
    FPanelIndikace->setObjectName(QStringLiteral("KPnlIndikaceMzdObdobi"));
    FPanelIndikace->setAutoFillBackground(true);
    auto* radek = new QHBoxLayout(FPanelIndikace);
    radek->setContentsMargins(6, 2, 6, 2);
    FLblPracovni = new QLabel(FPanelIndikace);
    FLblPracovni->setObjectName(QStringLiteral("KLblPracMzdObd"));
    QFont pismo = FLblPracovni->font();
    pismo.setBold(true);
    FLblPracovni->setFont(pismo);
    FLblOtevrene = new QLabel(FPanelIndikace);
    FLblOtevrene->setObjectName(QStringLiteral("KLblOtevreneMzdObd"));
    radek->addWidget(FLblPracovni);
    radek->addWidget(FLblOtevrene);
    radek->addStretch(1);
    if (auto* obsah = qobject_cast<QBoxLayout*>(PanelPravy()->layout()))
        obsah->insertWidget(0, FPanelIndikace);
}

void TFormModulMzdy::PostavOsoby()
{
    // Created without a parent; the tab widget becomes its owner in addTab below.
    FTabOsoby = new QWidget;
    FTabOsoby->setObjectName(QStringLiteral("TabSheetSeznamOsob"));
    auto* sloupec = new QVBoxLayout(FTabOsoby);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* filtr = new QWidget(FTabOsoby);
    filtr->setObjectName(QStringLiteral("KPnlZamFiltr"));
    auto* radek = new QHBoxLayout(filtr);
    radek->setContentsMargins(4, 2, 4, 2);
    FComboFiltr = new QComboBox(filtr);
    FComboFiltr->setObjectName(QStringLiteral("KCoBoxFiltrOsoby"));
    // The position of an entry is the filter index passed to SetFiltrOsob and received by
    // ZmenaFiltruOsob, so the order must match the interface: "Zaměstnanci - vyřazení" is 4,
    // "Všechny osoby" is 7.
    FComboFiltr->addItems({QStringLiteral("Zaměstnanci - aktivní"), QStringLiteral("Zaměstnanci - aktivní - problém"),
                           QStringLiteral("Zaměstnanci - aktivní - varování"), QStringLiteral("Zaměstnanci - potenciální"),
                           QStringLiteral("Zaměstnanci - vyřazení"), QStringLiteral("Zaměstnanci všichni"),
                           QStringLiteral("Ne-zaměstnanci"), QStringLiteral("Všechny osoby")});
    connect(FComboFiltr, &QComboBox::activated, this, [this] { KCoBoxFiltrOsobyClick(); });
    FBtnPrepocet = new QPushButton(QStringLiteral("Přep"), filtr);
    FBtnPrepocet->setObjectName(QStringLiteral("BtnRefrVycetky"));
    FBtnPrepocet->setToolTip(QStringLiteral("Přepočet výčetek všech osob otevřeného období"));
    connect(FBtnPrepocet, &QPushButton::clicked, this, [this] { BtnRefrVycetkyClick(); });
    radek->addWidget(FComboFiltr, 1);
    radek->addWidget(FBtnPrepocet);
    sloupec->addWidget(filtr);

    FGridOsoby = new TKDBGrid(FTabOsoby);
    FGridOsoby->setObjectName(QStringLiteral("KDBGridOsoby"));
    FGridOsoby->SetDataSource(&FDsOsoby);
    FGridOsoby->SetFieldQuickSearch(PoleNazvu);
    FGridOsoby->SetPovolVysilat(false);
    FGridOsoby->setDragEnabled(false);
    // Owned by the grid as its parent, because setItemDelegateForColumn takes no ownership; the
    // one instance is reused whichever column holds the state.
    FStavDelegate = new TKStavOsobyDelegate(FGridOsoby);
    sloupec->addWidget(FGridOsoby, 1);
    FDsOsoby.OnStateChange = [this](TDataSource*) { DsOsobyStateChange(); };

    PgCtrStromy()->addTab(FTabOsoby, QStringLiteral("Osoby"));
    // Stays hidden until PrevezmiAkceFolderView finds a view with a list of persons.
    PgCtrStromy()->setTabVisible(PgCtrStromy()->indexOf(FTabOsoby), false);
    // Connected after the page is added and hidden, so that setting it up does not run the
    // handler.
    connect(PgCtrStromy(), &QTabWidget::currentChanged, this, [this] { PgCtrStromyChange(); });
}

// ---- The working period -------------------------------------------------------------

std::vector<std::pair<QString, QString>> TFormModulMzdy::NactiObdobi(TKSQLConnection& session)
{
    std::vector<std::pair<QString, QString>> obdobi;
    // The number is read as text because it becomes the combo's item data, which is looked up by
    // QString::number of a period; the two spellings have to agree.
    TKCteni cteni(&session, QStringLiteral("SELECT Int2Str(NRM_MZOBD), Mz_Dej_Nrm_MzObd_as_String(NRM_MZOBD) "
                                           "from TMZOBD order by NRM_MZOBD"));
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        obdobi.emplace_back(data.Fields()[0]->AsString(), data.Fields()[1]->AsString());
    return obdobi;
}

void TFormModulMzdy::InicializujAgendu(TKSQLConnection& session, const TKVychoziUdajeMezd& udaje)
{
    TKSQLQuovaStoredProc& proc = *session.StProcPomocny();
    // The helper procedure object belongs to the session and is shared, so its name is set before
    // any parameter is addressed.
    proc.SetProcName(QStringLiteral("Mz_Init_Global"));
    proc.ParamByName(QStringLiteral("NrmMzdObdobi"))->SetAsInteger(udaje.PrvniObdobi);
    proc.ParamByName(QStringLiteral("NarokNaDovolenou"))->SetAsInteger(udaje.NarokNaDovolenou);
    proc.ParamByName(QStringLiteral("PodporujePodnikatele"))->SetAsBoolean(udaje.PodporovatPodnikatele);
    proc.ParamByName(QStringLiteral("VytvaretDoklady"))->SetAsBoolean(udaje.TvoritUcDoklady);
    proc.ParamByName(QStringLiteral("CisRadaDokl"))->SetAsString(udaje.CisRada);
    // An exception is not caught here; in NaplnComboObdobi it skips both the change of the working
    // period and the second reading of the list.
    proc.Execute();
}

// Reads the periods and, when there are none, offers the start dialog. On OK the agenda is
// initialised, the first period becomes the working one and the list is read again: with 202403
// entered, the item carrying "202403" is then looked up and selected. After Storno the list stays
// empty and the combo ends up disabled.
void TFormModulMzdy::NaplnComboObdobi()
{
    FComboObdobi->clear();
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    std::vector<std::pair<QString, QString>> obdobi;
    try {
        obdobi = NactiObdobi(session);
        if (obdobi.empty()) {
            TKGlobInfo& globInfo = GlobInfo();
            TFormMzdStart dialog(this, TFormMzdStart::NactiVychoziUdaje(session, globInfo, QDate::currentDate()),
                                 TFormMzdStart::DelkaCisRady(globInfo));
            if (TKModalRunner::Current().Spust(dialog) == mrOk) {
                const TKVychoziUdajeMezd udaje = dialog.Udaje();
                InicializujAgendu(session, udaje);
                // The change is this window's own: the combo is filled below.
                FMeniSeObdobi = true;
                globInfo.SetMzdObdPracovni(udaje.PrvniObdobi);
                FMeniSeObdobi = false;
                obdobi = NactiObdobi(session);
            }
        }
    } catch (std::exception& e) {
        // The setter may have thrown with the flag still set; left true, later changes from
        // elsewhere would no longer move the combo. Whichever call threw, obdobi is empty at this
        // point, so the combo is disabled below.
        FMeniSeObdobi = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnComboObdobi"));
    }
    for (const auto& [cislo, text] : obdobi)
        FComboObdobi->addItem(text, cislo);
    FComboObdobi->setEnabled(!obdobi.empty());
    if (obdobi.empty())
        return;
    const int pracovni = GlobInfo().MzdObdPracovni();
    // findData returns -1 for a period that is not in the list, which clears the selection and
    // leads to the warning.
    FComboObdobi->setCurrentIndex(FComboObdobi->findData(QString::number(pracovni)));
    if (FComboObdobi->currentIndex() < 0)
        ZobrazVarovani(QStringLiteral("!POZOR!\r\nOtevřené období (%1) se nepodařilo identifikovat.").arg(pracovni));
}

void TFormModulMzdy::KLoCoPracMzdObdobiClick()
{
    IFolderView* osoby = PrvniFramOsob();
    // The first persons view may hold unfinished edits and can refuse to close; the period is then
    // not written at all.
    if (osoby && !osoby->LzeZavrit()) {
        ZobrazZpravu(QStringLiteral("Pracovní období zůstane nezměněno."));
        // The combo already shows the new choice when activated arrives, so it has to be put back
        // to the period still in force.
        FComboObdobi->setCurrentIndex(FComboObdobi->findData(QString::number(GlobInfo().MzdObdPracovni())));
        return;
    }
    FMeniSeObdobi = true;
    try {
        GlobInfo().SetMzdObdPracovni(FComboObdobi->currentData().toString().toInt());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KLoCoPracMzdObdobiClick"));
    }
    FMeniSeObdobi = false;
}

// Runs for changes made here and elsewhere alike; the flag skips only the combo part, since the
// views and the labels need the news in both cases.
void TFormModulMzdy::CMMzdObdobiPracChange()
{
    if (!FMeniSeObdobi) {
        const QString pracovni = QString::number(GlobInfo().MzdObdPracovni());
        if (FComboObdobi->currentData().toString() != pracovni)
            FComboObdobi->setCurrentIndex(FComboObdobi->findData(pracovni));
        // Still different means that findData found nothing, for example when the period moved to
        // 202404 and the combo ends at 202403; the list is then read again.
        if (FComboObdobi->currentData().toString() != pracovni)
            NaplnComboObdobi();
    }
    // Posted rather than sent, so the views react after this handler has returned. Each view needs
    // an event object of its own, because Qt deletes a posted event once it is delivered.
    for (IFolderView* frame : FolderViews())
        QCoreApplication::postEvent(frame->Ramec(), new QEvent(CMMzdObdobiPracChangeEvent));
    ObnovPopiskyObdobi();
}

void TFormModulMzdy::CMMzdObdobiPrepocetVse()
{
    if (IFolderView* osoby = PrvniFramOsob())
        osoby->RefreshData();
}

void TFormModulMzdy::ObnovPopiskyObdobi()
{
    TKGlobInfo& globInfo = GlobInfo();
    const int otevrene = globInfo.DejMzdObdOtevrene();
    FLblPracovni->setText(QStringLiteral("Pracovní období: ") + globInfo.DejMzdObdPracovniText()
                          + QStringLiteral(", Fáze: ") + globInfo.GetMzdObdPracFazeAsString());
    FLblOtevrene->setText(QStringLiteral("( otevřené období je ") + TKGlobInfo::DejMzdObdText(otevrene)
                          + QStringLiteral(" )"));
    // With 202404 open and 202403 as the working period this is true: the second label appears and
    // the bar takes the ordinary colours. When both are equal the label is hidden and the bar
    // turns cream with blue text.
    const bool jine = otevrene != globInfo.MzdObdPracovni();
    FLblOtevrene->setVisible(jine);
    QPalette panel = FPanelIndikace->palette();
    panel.setColor(QPalette::Window, jine ? QApplication::palette().color(QPalette::Button) : Kremova);
    FPanelIndikace->setPalette(panel);
    QPalette popisek = FLblPracovni->palette();
    popisek.setColor(QPalette::WindowText, jine ? QApplication::palette().color(QPalette::WindowText) : QColor(Qt::blue));
    FLblPracovni->setPalette(popisek);
    const quint8 faze = globInfo.FazeMzdObdPrac();
    // The recount is offered only in phases 1 to 3 of the working period.
    FBtnPrepocet->setVisible(faze >= 1 && faze <= 3);
    // The callback is examined only here, so one assigned later shows on the button at the next
    // refresh of the labels.
    FBtnPrepocet->setEnabled(static_cast<bool>(OnPrepocetVsechVycetek));
}

// Returning true marks the two payroll events as handled; all others go on to the template.
bool TFormModulMzdy::event(QEvent* udalost)
{
    if (udalost->type() == CMMzdObdobiPracChangeEvent) {
        CMMzdObdobiPracChange();
        return true;
    }
    if (udalost->type() == CMMzdObdobiPrepocetVseEvent) {
        CMMzdObdobiPrepocetVse();
        return true;
    }
    return TFormModulAgendy::event(udalost);
}

// ---- The template's operations ------------------------------------------------------

void TFormModulMzdy::PripojilSeServer()
{
    TFormModulAgendy::PripojilSeServer();
    // The constructor does not fill the labels itself, so they need this call to show a period
    // when no period event has come yet.
    ObnovPopiskyObdobi();
}

void TFormModulMzdy::StromSlozekChanging(TKDBTreeFolders* strom, TKTreeFolderNode* uzel, bool& povolitZmenu)
{
    TFormModulAgendy::StromSlozekChanging(strom, uzel, povolitZmenu);
    // The view is asked only while the template still allows the change, so the user is not
    // troubled about a move already refused.
    if (IFolderView* osoby = PrvniFramOsob(); osoby && povolitZmenu)
        povolitZmenu = osoby->LzeZavrit();
}

void TFormModulMzdy::PrevezmiAkceFolderView()
{
    TFormModulAgendy::PrevezmiAkceFolderView();
    IFolderView* frame = AktFolderView();
    TKWQuerySezDO* seznam = frame ? frame->GetQueSeznam() : nullptr;
    // The class code decides whether the list holds persons; a view without a list, or with
    // another class, detaches the grid.
    const bool osoby = seznam && seznam->GetKodTridy().startsWith(QLatin1String("OBSUOS"), Qt::CaseInsensitive);
    FDsOsoby.SetDataSet(osoby ? seznam : nullptr);
    // Called directly, so the columns are arranged without depending on a state change: the list
    // may already be open when it is attached.
    DsOsobyStateChange();
    if (auto* framOsob = dynamic_cast<IFolderViewMzdyOsoby*>(frame))
        framOsob->SetOnZmenaFiltru([this](int index) { ZmenaFiltruOsob(index); });
    // Must follow SetDataSet, as OsobyViditelne looks only at the data source.
    PgCtrStromy()->setTabVisible(PgCtrStromy()->indexOf(FTabOsoby), OsobyViditelne());
}

bool TFormModulMzdy::OsobyViditelne() const
{
    return FDsOsoby.DataSet() != nullptr;
}

// ---- Persons ------------------------------------------------------------------------

std::vector<IFolderViewMzdyOsoby*> TFormModulMzdy::FramyOsob() const
{
    std::vector<IFolderViewMzdyOsoby*> framy;
    for (IFolderView* frame : FolderViews())
        if (auto* osoby = dynamic_cast<IFolderViewMzdyOsoby*>(frame))
            framy.push_back(osoby);
    return framy;
}

IFolderView* TFormModulMzdy::PrvniFramOsob() const
{
    const std::vector<IFolderViewMzdyOsoby*> framy = FramyOsob();
    // Casts back across to IFolderView; callers must expect null, which is the result while no
    // persons view exists.
    return framy.empty() ? nullptr : dynamic_cast<IFolderView*>(framy.front());
}

void TFormModulMzdy::PgCtrStromyChange()
{
    if (PgCtrStromy()->currentWidget() != FTabOsoby)
        return;
    for (IFolderViewMzdyOsoby* osoby : FramyOsob())
        osoby->UkazOsobu();
    // The page may have had no final width while it was hidden, so the columns are measured again
    // once it is in front.
    RozmerSloupcuOsob();
}

void TFormModulMzdy::KDBTrViSlozkyDblClick()
{
    const auto* uzel = dynamic_cast<const TKTreeFolderNode*>(KDBTrViSlozky()->Selected());
    // A null selection makes the cast null, and the last condition keeps a double click from
    // switching to a hidden page.
    if (uzel && uzel->Druh() == DruhZamestnancu && OsobyViditelne())
        PgCtrStromy()->setCurrentWidget(FTabOsoby);
}

void TFormModulMzdy::KCoBoxFiltrOsobyClick()
{
    const std::vector<IFolderViewMzdyOsoby*> framy = FramyOsob();
    if (!framy.empty())
        framy.front()->SetFiltrOsob(FComboFiltr->currentIndex());
}

void TFormModulMzdy::ZmenaFiltruOsob(int index)
{
    // Only displays the choice made by the view; with signals blocked, nothing is sent back to it
    // as a new filter.
    const QSignalBlocker blokace(FComboFiltr);
    FComboFiltr->setCurrentIndex(index);
}

void TFormModulMzdy::BtnRefrVycetkyClick()
{
    // Calling an empty std::function would throw. The data set passed on is null when no persons
    // list is attached.
    if (OnPrepocetVsechVycetek)
        OnPrepocetVsechVycetek(FDsOsoby.DataSet());
}

// Only the state and the name are listed; the state only when the list has it.
void TFormModulMzdy::DsOsobyStateChange()
{
    TDataSet* data = FDsOsoby.DataSet();
    // A closed list has no columns to arrange, so the previous layout stays until it opens.
    if (!data || !data->Active())
        return;
    const bool maStav = data->FindField(PoleStavu) != nullptr;
    TDataSetModel* model = FGridOsoby->Model();
    for (int sloupec = 0; sloupec < model->columnCount(); ++sloupec) {
        const TField* pole = model->FieldOfColumn(sloupec);
        const QString jmeno = pole ? pole->FieldName() : QString();
        // A column without a field has an empty name and is hidden too.
        FGridOsoby->setColumnHidden(sloupec, jmeno != PoleNazvu && !(maStav && jmeno == PoleStavu));
        // Delegates are bound to column numbers, not fields, so every other column is reset;
        // otherwise the state images could remain on a column that holds another field in the next
        // list.
        FGridOsoby->setItemDelegateForColumn(sloupec, jmeno == PoleStavu ? FStavDelegate : nullptr);
    }
    RozmerSloupcuOsob();
}

// One column is 30 pixels narrower than the page; of two, the name takes
// what the state leaves.
void TFormModulMzdy::RozmerSloupcuOsob()
{
    const int sirka = FTabOsoby->width();
    const int stav = FGridOsoby->ColumnByFieldName(PoleStavu);
    const int nazev = FGridOsoby->ColumnByFieldName(PoleNazvu);
    // Without a name column, as when no list is attached, there is nothing to size.
    if (nazev < 0)
        return;
    if (stav < 0 || FGridOsoby->isColumnHidden(stav))
        FGridOsoby->setColumnWidth(nazev, std::max(20, sirka - 30));
    else
        FGridOsoby->setColumnWidth(nazev, std::max(20, sirka - FGridOsoby->columnWidth(stav) - 30));
}
