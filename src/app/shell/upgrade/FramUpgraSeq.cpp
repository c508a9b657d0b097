/*
 * Shows the upgrade commands in a grid and on a detail page, both over one dataset, and runs them
 * one at a time on the connection. The buttons act on the dataset's current row: SpustKrok
 * executes it, then PosunPoKroku reopens the list and decides whether to move on, stay or end the
 * wizard step. NastavSpojeni has to supply a connection before a step can run. FBeziVse and FStop
 * tie the loop of ActExecManyExecute to the handlers that run while it lets events through. The
 * wizard, retry and login modes decide which controls are shown and enabled, mostly in
 * RefreshActions.
 */
#include "app/shell/upgrade/FramUpgraSeq.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KInterakce.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KKrokyUpgrade.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KMemo.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The list's key: AktualniKrok reads it and Locate finds a step by it.
const QString Id = QStringLiteral("ID_UPGRA");

// A field of the list and its caption.
struct TPopisPole {
    const char* Pole;
    const char* Popis;
};
// Grid captions of the list's columns; the others are not shown.
constexpr TPopisPole SloupceSeznamu[] = {
    {"ID_UPGRA", "Příkaz"},           {"ENABLED_UPGRA", "Provádět"},      {"DT_CRE_UPGRA", "Datum vzniku příkazu"},
    {"OBJ_NAME_UPGRA", "Jméno objektu"}, {"OBJ_CATEG_UPGRA", "Kategorie"}, {"ID_UZIVA_UPGRA", "Autor"},
    {"EXEC_SOURCE_UPGRA", "Prov.zdroj"}, {"EXEC_TARGET_UPGRA", "Prov.na cíli"},
};
// The read-only facts of the detail page.
constexpr TPopisPole SloupceDetailu[] = {
    {"ID_UPGRA", "ID"},
    {"ID_UZIVA_UPGRA", "Autor"},
    {"DT_CRE_UPGRA", "Vytvořeno"},
    {"OBJ_NAME_UPGRA", "Objekt"},
    {"EXEC_SOURCE_UPGRA", "Chyba ve zdroji"},
    {"EXEC_TARGET_UPGRA", "Chyba v cíli"},
    {"OBJ_FOLDER_UPGRA", "Složka"},
    {"OBJ_FLAGS_UPGRA", "Příznaky"},
};
// The dataset still has to deliver these fields, because the detail page is bound to the first
// four; only the grid hides them.
constexpr const char* SkryteSloupce[] = {"COMMAND_UPGRA", "POZN_UPGRA", "OBJ_FOLDER_UPGRA", "OBJ_FLAGS_UPGRA", "_recnum"};

// Background of the memos while the list is not being edited.
const QColor SedaNeupravitelna(0xdf, 0xdf, 0xdf);

// The icons of the category column, by DejIndexIkonyKategorie: a plain
// command, then table, view, query, program, procedure, trigger and
// sequence, each a letter on a colour of its own.
QList<QIcon> IkonyKategorii()
{
    struct TVzhled {
        const char* Pismeno;
        QRgb Barva;
    };
    // The position in this array is the icon's index, so the order must stay in step with
    // DejIndexIkonyKategorie.
    static constexpr TVzhled vzhledy[] = {
        {"SQL", 0x7f8c8d}, {"T", 0x2980b9},  {"P", 0x16a085},  {"D", 0x8e44ad},
        {"Z", 0xd35400},   {"Pr", 0x27ae60}, {"Tr", 0xc0392b}, {"S", 0x2c3e50},
    };
    QList<QIcon> ikony;
    for (const TVzhled& v : vzhledy) {
        QPixmap obrazek(16, 16);
        obrazek.fill(Qt::transparent);
        QPainter kresba(&obrazek);
        kresba.setRenderHint(QPainter::Antialiasing);
        kresba.setPen(Qt::NoPen);
        kresba.setBrush(QColor(v.Barva));
        // Inset by half a pixel, so the smoothed edge of the square stays inside the 16 by 16
        // pixmap.
        kresba.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        const int delka = int(qstrlen(v.Pismeno));
        QFont pismo = kresba.font();
        // Longer marks get a smaller font to fit the square: "SQL" 6 pixels, "Pr" 8 and "T" 10.
        pismo.setPixelSize(delka > 2 ? 6 : delka > 1 ? 8 : 10);
        pismo.setBold(true);
        kresba.setFont(pismo);
        kresba.setPen(Qt::white);
        kresba.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QLatin1String(v.Pismeno));
        // The painter has to let go of the pixmap before an icon is made from it.
        kresba.end();
        ikony << QIcon(obrazek);
    }
    return ikony;
}

// Draws the category column as its icon, centred, instead of the number.
class TIkonyKategorii : public QStyledItemDelegate {
public:
    // The icons are drawn once for the delegate and reused for each cell.
    explicit TIkonyKategorii(QObject* parent) : QStyledItemDelegate(parent), FIkony(IkonyKategorii()) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The invalid index makes the base class draw the background and the selection without the
        // number; the icon then goes over them.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        // For an index outside the list, value() returns an empty icon, so nothing is drawn
        // instead of reading out of bounds.
        FIkony.value(DejIndexIkonyKategorie(index.data(Qt::EditRole).toString()))
            .paint(painter, option.rect, Qt::AlignCenter);
    }

private:
    QList<QIcon> FIkony;
};


// "No" is the default button, and any result other than "Yes" counts as a refusal.
bool Potvrdi(const QString& otazka)
{
    return Interakce().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo) == mrYes;
}

} // namespace

TFrameUpgraSeq::TFrameUpgraSeq(QWidget* parent)
    : TFrameUpgra(parent)
    , FQueUpgra(std::make_unique<TSQLQuovaDataSet>())
    , FZdroj(std::make_unique<TDataSource>())
    , FStranky(new QTabWidget)
    , FGrid(new TKDBGrid)
{
    FQueUpgra->SetName(QStringLiteral("QueUpgra"));
    FQueUpgra->SetCommandText(SqlSeznamuKroku());
    FZdroj->SetDataSet(FQueUpgra.get());
    // A change of a single field is passed over. A change reported without a field, such as a move
    // to another row, refreshes the buttons and the category name, which is worked out from the
    // code and so cannot be bound to a field.
    FZdroj->OnDataChange = [this](TDataSource*, TField* pole) {
        if (pole)
            return;
        RefreshActions();
        const TField* kategorie = FQueUpgra->Active() ? FQueUpgra->FindField(QStringLiteral("OBJ_CATEG_UPGRA")) : nullptr;
        FNazevKategorie->setText(kategorie ? DejNazevKategorie(kategorie->AsString().trimmed()) : QString());
    };
    // Entering or leaving edit or insert switches the editors between read-only and writable and
    // changes which actions are available.
    FZdroj->OnStateChange = [this](TDataSource*) {
        NastavEditaci();
        RefreshActions();
    };
    // VytvorListu has to come before VytvorTlacitka, which ends by calling NastavActions and so
    // needs the toolbar's actions. The layout below then takes the widgets made by all four.
    VytvorSeznam();
    VytvorDetail();
    VytvorListu();
    VytvorTlacitka();
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(FLista);
    rozlozeni->addWidget(FStranky, 1);
    rozlozeni->addWidget(FPanelButtons);
    // Both setters touch widgets created above, so they come last. They give the starting state:
    // the whole list unfiltered, the toolbar shown and the button panel hidden.
    NastavOpakovani(false);
    NastavPruvodce(false);
}

// The query and the data source are members and are destroyed before the base class deletes the
// child widgets. The grid is therefore detached while its source still exists, and the query is
// closed while the widgets its handlers touch are still alive.
TFrameUpgraSeq::~TFrameUpgraSeq()
{
    FGrid->SetDataSource(nullptr);
    FQueUpgra->Close();
}

void TFrameUpgraSeq::VytvorSeznam()
{
    FGrid->setObjectName(QStringLiteral("DbGrUpgra"));
    // Only created here; NastavSpojeni attaches it once the list is open and the position of the
    // category column can be looked up.
    FIkonyKategorii = new TIkonyKategorii(FGrid);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->SetDataSource(FZdroj.get());
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviRadek(index, volby);
    };
    FStranky->addTab(FGrid, QStringLiteral("Seznam"));
}

void TFrameUpgraSeq::VytvorDetail()
{
    auto* detail = new QWidget;
    auto* mrizka = new QGridLayout(detail);
    // The step's facts, read only, two to a line.
    auto* fakta = new QGridLayout;
    // Each fact takes two grid columns, the caption and the value, and two facts share a row.
    // Number 5 goes to row 2, with its caption in column 2 and its value in column 3.
    const auto pridej = [&](int poradi, const QString& popis, QWidget* hodnota) {
        fakta->addWidget(new QLabel(popis), poradi / 2, (poradi % 2) * 2);
        fakta->addWidget(hodnota, poradi / 2, (poradi % 2) * 2 + 1);
    };
    int poradi = 0;
    for (const TPopisPole& s : SloupceDetailu) {
        auto* text = new TKDBText;
        text->setObjectName(QLatin1String(s.Pole));
        text->SetDataSource(FZdroj.get());
        text->SetDataField(QLatin1String(s.Pole));
        pridej(poradi++, QString::fromUtf8(s.Popis), text);
    }
    // A plain label filled by the OnDataChange handler. The loop above leaves poradi at 8, so it
    // starts row 4 on the left.
    FNazevKategorie = new QLabel;
    FNazevKategorie->setObjectName(QStringLiteral("NazevKategorie"));
    pridej(poradi, QStringLiteral("Kategorie"), FNazevKategorie);
    fakta->setColumnStretch(1, 1);
    fakta->setColumnStretch(3, 1);
    mrizka->addLayout(fakta, 0, 0, 1, 2);
    FPovoleno = new TKDBCheckBox;
    FPovoleno->setText(QStringLiteral("Povoleno"));
    FPovoleno->SetDataSource(FZdroj.get());
    FPovoleno->SetDataField(QStringLiteral("ENABLED_UPGRA"));
    FMemoPrikaz = new TKDBMemo;
    FMemoPrikaz->setObjectName(QStringLiteral("MemoPrikaz"));
    FMemoPrikaz->SetDataSource(FZdroj.get());
    FMemoPrikaz->SetDataField(QStringLiteral("COMMAND_UPGRA"));
    FMemoPozn = new TKDBMemo;
    FMemoPozn->SetDataSource(FZdroj.get());
    FMemoPozn->SetDataField(QStringLiteral("POZN_UPGRA"));
    mrizka->addWidget(FPovoleno, 1, 0, 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Příkaz")), 2, 0, Qt::AlignTop);
    mrizka->addWidget(FMemoPrikaz, 2, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Poznámka")), 3, 0, Qt::AlignTop);
    mrizka->addWidget(FMemoPozn, 3, 1);
    mrizka->setRowStretch(2, 4);
    mrizka->setRowStretch(3, 1);
    FStranky->addTab(detail, QStringLiteral("Detail"));
    // Puts the editors into their read-only look at once, without waiting for the first change of
    // state.
    NastavEditaci();
}

// Creates an action owned by the frame. The lambda keeps the member pointer and calls it on this
// frame, dropping the checked flag that the signal carries.
QAction* TFrameUpgraSeq::Akce(const QString& text, const QString& hint, void (TFrameUpgraSeq::*provedeni)())
{
    auto* akce = new QAction(text, this);
    akce->setToolTip(hint);
    connect(akce, &QAction::triggered, this, [this, provedeni] { (this->*provedeni)(); });
    return akce;
}

void TFrameUpgraSeq::VytvorListu()
{
    FLista = new QToolBar;
    FLista->setObjectName(QStringLiteral("KXDbBarUpgra"));
    FLista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FActInsert = Akce(QStringLiteral("Vložit"), QStringLiteral("Vložit záznam"), &TFrameUpgraSeq::ActInsertExecute);
    FActEdit = Akce(QStringLiteral("Editovat"), QStringLiteral("Editovat záznam"), &TFrameUpgraSeq::ActEditExecute);
    FActCancel = Akce(QStringLiteral("Zrušit"), QStringLiteral("Zrušit editaci"), &TFrameUpgraSeq::ActCancelExecute);
    FActPost = Akce(QStringLiteral("Uložit"), QStringLiteral("Uložit"), &TFrameUpgraSeq::ActPostExecute);
    FActDelete = Akce(QStringLiteral("Smazat"), QStringLiteral("Smazat záznam"), &TFrameUpgraSeq::ActDeleteExecute);
    FActFixModifs = Akce(QStringLiteral("Fix_modif_objects"), QStringLiteral("Fix_modif_object"),
        &TFrameUpgraSeq::ActFixModifsExecute);
    FActExecOne = Akce(QStringLiteral("Provést jeden krok"), QStringLiteral("Spustit jeden krok"),
        &TFrameUpgraSeq::ActExecOneExecute);
    FActExecMany = Akce(QStringLiteral("Provést všechny kroky"), QStringLiteral("Spustit všechny kroky"),
        &TFrameUpgraSeq::ActExecManyExecute);
    FActStopMany = Akce(QStringLiteral("Stop"), QStringLiteral("Zastavit provádění kroků"),
        &TFrameUpgraSeq::ActStopManyExecute);
    FLista->addActions({FActInsert, FActEdit, FActCancel, FActPost, FActDelete, FActFixModifs, FActExecOne,
        FActExecMany, FActStopMany});
}

void TFrameUpgraSeq::VytvorTlacitka()
{
    FPanelButtons = new QWidget;
    FPanelButtons->setObjectName(QStringLiteral("PanelButtons"));
    FInfo = new QLabel;
    FInfo->setWordWrap(true);
    FRbPotvrzovat = new QRadioButton(QStringLiteral("Potvrzovat každý krok"));
    FRbVse = new QRadioButton(QStringLiteral("Provést všechny kroky bez dotazu"));
    // Running everything without questions is the default; NastavOpakovani switches to the other
    // choice for a retry.
    FRbVse->setChecked(true);
    FBtnProvest = new QPushButton(QStringLiteral("Provést"));
    FBtnProvest->setDefault(true);
    FBtnStorno = new QPushButton(QStringLiteral("Storno"));
    FBtnStop = new QPushButton(QStringLiteral("Stop"));
    FBtnPrvniNovy = new QPushButton(QStringLiteral("První nový"));
    FBtnPrvniNovy->setToolTip(QStringLiteral("Napozicovat první nový záznam"));
    connect(FBtnProvest, &QPushButton::clicked, this, &TFrameUpgraSeq::ActProvestExecute);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { UkonciKrok(mrCancel); });
    connect(FBtnStop, &QPushButton::clicked, this, &TFrameUpgraSeq::ActStopManyExecute);
    connect(FBtnPrvniNovy, &QPushButton::clicked, this, &TFrameUpgraSeq::ActPrvniNovyExecute);
    auto* volby = new QVBoxLayout;
    volby->addWidget(FRbPotvrzovat);
    volby->addWidget(FRbVse);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addLayout(volby);
    tlacitka->addStretch();
    for (QPushButton* b : {FBtnPrvniNovy, FBtnStop, FBtnProvest, FBtnStorno})
        tlacitka->addWidget(b);
    auto* panel = new QVBoxLayout(FPanelButtons);
    panel->addWidget(FInfo);
    panel->addLayout(tlacitka);
    // Starts in the idle state, with "Provést" enabled and both forms of "Stop" unavailable.
    NastavActions(true);
}

bool TFrameUpgraSeq::NastavPruvodce(bool pruvodce)
{
    TFrameUpgra::NastavPruvodce(pruvodce);
    FLista->setVisible(!pruvodce);
    FPanelButtons->setVisible(pruvodce);
    // In the wizard RefreshActions returns before it reaches the toolbar's actions, so these two
    // have to be enabled here or they would keep whatever state they had before.
    if (pruvodce) {
        FActExecOne->setEnabled(true);
        FActExecMany->setEnabled(true);
    }
    return pruvodce;
}

void TFrameUpgraSeq::NastavSpojeni(TKSQLConnection* spojeni)
{
    // The base class goes first, because PrvniKrok below reads the connection through Spojeni().
    TFrameUpgra::NastavSpojeni(spojeni);
    FQueUpgra->Close();
    FQueUpgra->SetConnection(spojeni);
    // Without a connection the list stays closed, and AktualniKrok then reports 0.
    if (!spojeni) {
        RefreshActions();
        return;
    }
    // The highest step already done, as stored in the database. ObarviRadek greys the steps up to
    // it in the wizard, and SpustKrok raises it as further steps succeed.
    FPosledniKrok = spojeni->DejPromennouInt(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA"));
    FMasterServer = spojeni->JeMasterServer();
    // Opens on the first step still to be run, the row on which the wizard enables "Provést".
    OtevriSeznam(PrvniKrok());
    for (const TPopisPole& s : SloupceSeznamu)
        FGrid->SetPopisSloupce(QLatin1String(s.Pole), QString::fromUtf8(s.Popis));
    for (const char* pole : SkryteSloupce)
        FGrid->SetColumnVisible(QLatin1String(pole), false);
    // The lookup needs the columns of the open list. A negative result means the column is not
    // there, and the delegate is then left out.
    if (const int kategorie = FGrid->ColumnByFieldName(QStringLiteral("OBJ_CATEG_UPGRA")); kategorie >= 0)
        FGrid->setItemDelegateForColumn(kategorie, FIkonyKategorii);
    RefreshActions();
}

void TFrameUpgraSeq::NastavRezim(const QString& rezim)
{
    if (rezim == FRezim)
        return;
    FRezim = rezim;
    // A closed list has no row to judge the actions by; NastavSpojeni calls RefreshActions itself
    // after opening it.
    if (FQueUpgra->Active())
        RefreshActions();
}

void TFrameUpgraSeq::NastavOpakovani(bool opakovani)
{
    FOpakovani = opakovani;
    if (opakovani) {
        FInfo->setText(QStringLiteral("Některé kroky se před synchronizací matričních dat nepodařilo provést. Možná že "
                                      "teď, po synchronizaci, třeba projdou."));
        FBtnProvest->setEnabled(true);
        FActExecOne->setEnabled(true);
        // A retry goes step by step: ActProvestExecute tests FOpakovani as well, and both radio
        // buttons are locked below so the choice cannot be changed.
        FRbPotvrzovat->setChecked(true);
    } else {
        FInfo->setText(QStringLiteral("Aktualizace datových struktur - je potřeba provést nové příkazy sekvenční "
                                      "aktualizace. Tyto příkazy jsou v seznamu zobrazeny černě. Tlačítko Provést je "
                                      "k dispozici, když je vybrán první černý řádek seznamu."));
    }
    FRbPotvrzovat->setEnabled(!opakovani);
    FRbVse->setEnabled(!opakovani);
    // Leaving the retry mode clears the filter text as well as switching filtering off, so the
    // whole list shows again.
    FQueUpgra->SetFilter(opakovani ? FiltrOpakovani() : QString());
    FQueUpgra->SetFilteredValue(opakovani);
}

// Closes and opens the query to read the results that a run has just written, then sets the row. A
// retry starts at the first row left by the filter. Otherwise the row is naKroku or, when that is
// 0 or not in the list, the last one.
void TFrameUpgraSeq::OtevriSeznam(int naKroku)
{
    FQueUpgra->Close();
    FQueUpgra->Open();
    if (FOpakovani)
        FQueUpgra->First();
    else if (naKroku <= 0 || !FQueUpgra->Locate(Id, naKroku, {}))
        FQueUpgra->Last();
}

// 0 stands for no current step, which the callers test before they run anything.
int TFrameUpgraSeq::AktualniKrok() const
{
    if (!FQueUpgra->Active() || FQueUpgra->IsEmpty())
        return 0;
    return FQueUpgra->FieldByName(Id)->AsInteger();
}

// Asks the connection on each call and keeps no copy, so the answer follows the steps just run; 0
// without a connection.
int TFrameUpgraSeq::PrvniKrok()
{
    return Spojeni() ? Spojeni()->DejPrvniKrokSekvence() : 0;
}

// A closed or empty list counts as its end, so the loop in ActExecManyExecute does not start on
// it.
bool TFrameUpgraSeq::JeNaKonci() const
{
    return !FQueUpgra->Active() || FQueUpgra->IsEmpty() || FQueUpgra->Eof();
}

bool TFrameUpgraSeq::Edituje() const
{
    const TDataSetState stav = FQueUpgra->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

// DuvodZakazuKroku returns the reason why steps must not run here, and an empty text is the
// permission. A reason is shown to the user, so callers just return on false.
bool TFrameUpgraSeq::MuzemToPustit()
{
    const QString duvod = DuvodZakazuKroku(FMasterServer, Spojeni() ? Spojeni()->Application() : QString(), false);
    if (duvod.isEmpty())
        return true;
    Interakce().ShowMessage(duvod);
    return false;
}

// The description of the step is read from the current row, so id must be that row's step; both
// callers pass AktualniKrok().
bool TFrameUpgraSeq::SpustKrok(int id)
{
    // Collected before the step runs, for the error message; PosunPoKroku later reopens the list
    // and may leave the row.
    TKKrokUpgrade krok;
    krok.Id = id;
    krok.IdAutora = FQueUpgra->FieldByName(QStringLiteral("ID_UZIVA_UPGRA"))->AsString();
    krok.Vytvoreno = FQueUpgra->FieldByName(QStringLiteral("DT_CRE_UPGRA"))->AsString();
    krok.Kategorie = FQueUpgra->FieldByName(QStringLiteral("OBJ_CATEG_UPGRA"))->AsString();
    krok.Objekt = FQueUpgra->FieldByName(QStringLiteral("OBJ_NAME_UPGRA"))->AsString();
    QString chyba;
    bool provedeno = false;
    {
        TWaitCursor kurzor(crSQLWait);
        provedeno = ProvedKrokUpgrade(*Spojeni(), id, chyba);
        if (!provedeno)
            Interakce().MessageDlg(ZpravaChybyKroku(*Spojeni(), krok, chyba), TMsgDlgType::mtError, mbOK);
    }
    DoRefreshLog();
    // The mark only grows: with 120 stored, a retry of step 95 leaves 120, while step 121 raises
    // it to 121.
    if (provedeno && id > FPosledniKrok)
        FPosledniKrok = id;
    // 0 tells PosunPoKroku that the step failed and the list must stay on it.
    PosunPoKroku(provedeno ? id : 0);
    // Ends the loop of ActExecManyExecute, which would otherwise run the same failed step again,
    // since the list has not moved.
    if (!provedeno)
        FStop = true;
    return provedeno;
}

// After a step: the retry list drops what went through; the whole list
// moves past a step done and stays on a failed one (the step after it
// must wait for it).
void TFrameUpgraSeq::PosunPoKroku(int id)
{
    // Reopening loses the position, so the row to return to is chosen first: the step just done
    // or, after a failure, the one still current.
    const int naKroku = id > 0 ? id : AktualniKrok();
    OtevriSeznam(naKroku);
    // The reopened list is filtered again, so a step that went through is gone from it. An empty
    // list means nothing is left to retry, and the wizard step ends with success.
    if (FOpakovani) {
        FQueUpgra->First();
        if (FQueUpgra->IsEmpty())
            UkonciKrok(mrOk);
        RefreshActions();
        return;
    }
    if (id <= 0) {
        RefreshActions();
        return;
    }
    // The list stands on the step just done. With steps 118, 119 and 120, finishing 119 moves to
    // 120, while finishing 120 reaches Eof and takes the branch below.
    FQueUpgra->Next();
    if (FQueUpgra->Eof()) {
        // The whole sequence is done. The wizard calls OznamZmenuProcedur and closes its step; the
        // service window stays open with both run actions disabled.
        if (Pruvodce()) {
            OznamZmenuProcedur(*Spojeni());
            FBtnProvest->setEnabled(false);
            UkonciKrok(mrOk);
        } else {
            FActExecOne->setEnabled(false);
            FActExecMany->setEnabled(false);
        }
        // Tells a running ActExecManyExecute that there is nothing more to do.
        FStop = true;
        return;
    }
    RefreshActions();
}

void TFrameUpgraSeq::ActExecOneExecute()
{
    if (!MuzemToPustit() || AktualniKrok() == 0)
        return;
    // A retry asks no question, as each step there already needs a click of its own. The step
    // number is read again after the answer.
    if (FOpakovani || Potvrdi(QStringLiteral("Opravdu provést sekvenční příkaz?")))
        SpustKrok(AktualniKrok());
}

void TFrameUpgraSeq::ActExecManyExecute()
{
    if (!MuzemToPustit())
        return;
    // Brings up "Stop" before the first step starts.
    NastavActions(false);
    FBeziVse = true;
    // An earlier stop or failed step leaves the flag set, and the loop would then not start.
    FStop = false;
    // The destructor restores the controls on every way out of the loop, an exception included.
    // FBeziVse is cleared first because RefreshActions reads it: while it is set, "Storno" stays
    // disabled. NastavActions enables "Provést" for any row, and RefreshActions then corrects that
    // by the current one.
    struct TKonecBehu {
        TFrameUpgraSeq* Frame;
        ~TKonecBehu()
        {
            Frame->FBeziVse = false;
            Frame->NastavActions(true);
            Frame->RefreshActions();
        }
    } konec{this};
    // SpustKrok moves the list itself, so nothing is advanced here. The loop ends at the end of
    // the list, after a failure or "Stop", or once the frame is no longer visible, for instance
    // when the wizard has gone on to another page.
    while (!JeNaKonci() && !FStop && isVisible()) {
        SpustKrok(AktualniKrok());
        // Lets the click on "Stop" and the repainting through between two steps.
        QCoreApplication::processEvents();
    }
}

void TFrameUpgraSeq::ActStopManyExecute()
{
    // Only a request: the step being run is finished, and the loop tests the flag before the next
    // one.
    FStop = true;
    NastavActions(true);
}

void TFrameUpgraSeq::ActProvestExecute()
{
    // Everything is run at once only outside a retry; in all other cases one click runs one step.
    if (FRbVse->isChecked() && !FOpakovani)
        ActExecManyExecute();
    else
        ActExecOneExecute();
}

void TFrameUpgraSeq::ActPrvniNovyExecute()
{
    const int prvni = PrvniKrok();
    // When there is no new step, or it is not in the list, the last row is taken, as in
    // OtevriSeznam.
    if (prvni <= 0 || !FQueUpgra->Locate(Id, prvni, {}))
        FQueUpgra->Last();
}

// True means idle and false a run of all steps. The panel's buttons are enabled and disabled,
// while in the toolbar "Stop" and the action running all steps take each other's place.
void TFrameUpgraSeq::NastavActions(bool povolit)
{
    FBtnStop->setEnabled(!povolit);
    FBtnProvest->setEnabled(povolit);
    FActStopMany->setVisible(!povolit);
    FActExecMany->setVisible(povolit);
}

void TFrameUpgraSeq::RefreshActions()
{
    if (!FQueUpgra->Active())
        return;
    const int krok = AktualniKrok();
    if (Pruvodce()) {
        // In the wizard steps must be run in order, so "Provést" works only on the first new one:
        // when that is 121, selecting 125 disables it. In a retry the current row is compared with
        // itself, so any row will do.
        const int prvni = FOpakovani ? krok : PrvniKrok();
        // During a run of all steps NastavActions decides about this button, and the row changes
        // caused by the run must not enable it.
        if (!FBeziVse)
            FBtnProvest->setEnabled(krok != 0 && krok == prvni);
        FBtnStorno->setEnabled(!FBeziVse);
        FBtnPrvniNovy->setEnabled(krok != prvni);
        return;
    }
    const bool edituje = Edituje();
    // Inserting, editing, deleting and running all need a list that is neither being run nor
    // edited.
    const bool volno = !FBeziVse && !edituje;
    // "W" and "X" may write, and "X" alone may delete, run steps and record modifications. Any
    // other mode, an empty one included, leaves these actions disabled.
    const bool pise = FRezim == QLatin1String("W") || FRezim == QLatin1String("X");
    const bool vse = FRezim == QLatin1String("X");
    // The empty list is tested first, so no field is read without a row. A null EXEC_SOURCE_UPGRA
    // means the step has not run in the source yet: mode "W" may edit such a step, but not one
    // where the field holds a value, even 0.
    const bool neprovedenoVeZdroji = FQueUpgra->IsEmpty()
                                     || FQueUpgra->FieldByName(QStringLiteral("EXEC_SOURCE_UPGRA"))->IsNull();
    FActInsert->setEnabled(volno && pise);
    FActEdit->setEnabled(volno && !FQueUpgra->IsEmpty() && (vse || (pise && neprovedenoVeZdroji)));
    // "Editovat" and "Zrušit" take turns, so just one of them is visible.
    FActEdit->setVisible(!edituje);
    FActCancel->setVisible(edituje);
    FActCancel->setEnabled(edituje);
    FActPost->setEnabled(edituje);
    const bool spousteni = volno && !FQueUpgra->IsEmpty() && vse;
    FActDelete->setEnabled(spousteni);
    FActExecOne->setEnabled(spousteni);
    FActExecMany->setEnabled(spousteni);
    FActFixModifs->setEnabled(!FBeziVse && vse);
}

void TFrameUpgraSeq::NastavEditaci()
{
    const bool edituje = Edituje();
    for (TKDBMemo* memo : {FMemoPrikaz, FMemoPozn}) {
        // The editors are null until VytvorDetail has created them, and the data source's state
        // handler calls this method too.
        if (!memo)
            continue;
        memo->SetReadOnly(!edituje);
        QPalette barvy = memo->palette();
        barvy.setColor(QPalette::Base, edituje ? QColor(Qt::white) : SedaNeupravitelna);
        memo->setPalette(barvy);
    }
    if (FPovoleno)
        FPovoleno->SetReadOnly(!edituje);
}

void TFrameUpgraSeq::ActInsertExecute()
{
    // The detail page holds the command's memo, which gets the focus at the end.
    FStranky->setCurrentIndex(1);
    FQueUpgra->Append();
    // The key is filled in at once, because ActPostExecute uses it to find the new step after
    // saving.
    FQueUpgra->FieldByName(Id)->SetAsInteger(DejCisloNovehoKroku(*Spojeni()));
    FQueUpgra->FieldByName(QStringLiteral("ENABLED_UPGRA"))->SetAsBoolean(true);
    FQueUpgra->FieldByName(QStringLiteral("DT_CRE_UPGRA"))->SetAsDateTime(QDateTime::currentDateTime());
    // Without a logged-in user the author stays empty.
    if (const TKBaseUser* uzivatel = Spojeni()->UserLumra())
        FQueUpgra->FieldByName(QStringLiteral("ID_UZIVA_UPGRA"))->SetAsString(uzivatel->IdUzivatele());
    FMemoPrikaz->setFocus();
}

void TFrameUpgraSeq::ActEditExecute()
{
    FStranky->setCurrentIndex(1);
    FQueUpgra->Edit();
}

void TFrameUpgraSeq::ActCancelExecute()
{
    FQueUpgra->Cancel();
}

// A plain command (no object) must parse before it is saved; a new step is
// saved with the state of the objects recorded first.
void TFrameUpgraSeq::ActPostExecute()
{
    // Taking the focus from the memo and calling UpdateRecord bring text that is still only in the
    // controls into the record, so the checks below read what the user sees.
    FLista->setFocus();
    FQueUpgra->UpdateRecord();
    if (FQueUpgra->FieldByName(QStringLiteral("OBJ_CATEG_UPGRA"))->IsNull()) {
        const QString chyba
            = ChybaSyntaxePrikazu(*Spojeni(), FQueUpgra->FieldByName(QStringLiteral("COMMAND_UPGRA"))->AsString());
        // A syntax error is shown and the record stays in editing, so the command can be corrected
        // and saved again.
        if (!chyba.isEmpty()) {
            Interakce().MessageDlg(chyba, TMsgDlgType::mtError, mbOK);
            return;
        }
    }
    // Both values are taken before Post, after which the state is no longer dsInsert.
    const bool novy = FQueUpgra->State() == TDataSetState::dsInsert;
    const int krok = FQueUpgra->FieldByName(Id)->AsInteger();
    if (!novy) {
        FQueUpgra->Post();
        return;
    }
    try {
        // When the recording throws, Post is skipped and the new step stays unsaved in the editor.
        ZaznamenejZmenyObjektu(*Spojeni());
        FQueUpgra->Post();
        OtevriSeznam(krok);
    } catch (const std::exception&) {
        Interakce().ShowMessage(QStringLiteral("Nepodařilo se podchytit stav objektů!"));
    }
}

void TFrameUpgraSeq::ActDeleteExecute()
{
    if (Potvrdi(QStringLiteral("Opravdu smazat sekvenční příkaz?")))
        FQueUpgra->Delete();
}

void TFrameUpgraSeq::ActFixModifsExecute()
{
    try {
        const int pocet = ZaznamenejZmenyObjektu(*Spojeni());
        if (pocet <= 0) {
            Interakce().ShowMessage(QStringLiteral("Fix_modif_objects - nezaznamenány žádné nové modifikace"));
        } else {
            // The current step is read before OtevriSeznam closes the query, so the list comes
            // back on the same row, now with the recorded modifications.
            OtevriSeznam(AktualniKrok());
            Interakce().ShowMessage(QStringLiteral("Fix_modif_objects - zaznamenaných modifikací: %1").arg(pocet));
        }
    } catch (const std::exception&) {
        Interakce().ShowMessage(QStringLiteral("Provedení funkce Fix_Modif_Objects selhalo!"));
    }
    // Reached after a failure too, so the log is up to date either way.
    DoRefreshLog();
}

// The row drawn, not the current one, decides its colour.
void TFrameUpgraSeq::ObarviRadek(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    // Reads a field of the row being drawn through the grid's model, without moving the dataset; a
    // column the grid does not have gives an empty value.
    const auto hodnota = [&](const QString& pole) {
        const int sloupec = FGrid->ColumnByFieldName(pole);
        return sloupec < 0 ? QVariant() : index.sibling(index.row(), sloupec).data();
    };
    if (Pruvodce()) {
        // With 120 as the last step done, steps up to 120 are grey and 121 keeps the default
        // colour. In a retry no row is greyed, although the steps listed may lie below that mark.
        if (!FOpakovani && hodnota(Id).toInt() <= FPosledniKrok)
            volby.palette.setColor(QPalette::Text, Qt::gray);
        return;
    }
    // On the master server the result in the source decides, elsewhere the result on the target.
    const QVariant provedeni
        = hodnota(FMasterServer ? QStringLiteral("EXEC_SOURCE_UPGRA") : QStringLiteral("EXEC_TARGET_UPGRA"));
    // Blue marks a step not run yet and red one with a result above zero; the rest keep the
    // default colour. The empty value is tested first because toInt() would turn it into 0, the
    // same as a stored 0.
    if (provedeni.isNull() || provedeni.toString().isEmpty())
        volby.palette.setColor(QPalette::Text, Qt::blue);
    else if (provedeni.toInt() > 0)
        volby.palette.setColor(QPalette::Text, Qt::red);
}
