/*
 * Shows the server's profiling statistics, the logged-in clients and, for a selected procedure,
 * its lines. NastavDotazy is the centre: the choice of table, the choice of view and FKategorie
 * together determine the queries, and whatever changes one of them calls it to close, set up and
 * reopen the lists. The line list follows the current profile row through QueProfileAfterScroll.
 * Inicializuj has to be called after construction, since the constructor prepares the queries but
 * opens none of them itself. Clicks run inside Proved, which reports exceptions.
 */
#include "app/shell/monitoring/FrmProfileQuovaSQL.h"

#include "app/shell/monitoring/FrmEditSqlProc.h"
#include "app/shell/monitoring/KTextyMrizky.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKListChoiceForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString SekceProfilovani = QStringLiteral("TFormProfileQuovaSQL");

QTableView* NovaMrizka(TDataSetModel* model)
{
    auto* mrizka = new QTableView;
    ZobrazRadkyDat(*mrizka, *model);
    return mrizka;
}

// Builds a framed set of radio buttons whose ids are their positions in volby. Tabulka() and
// Model() cast these ids straight to their enums, so the order of the labels must match the enum
// values. The list must not be empty, because button 0 is checked without a test; the group is
// exclusive, so one button then stays checked. The frame comes back through ramecek for the caller
// to place in a layout.
QButtonGroup* NovaSkupina(QWidget* rodic, const QString& titulek, const QStringList& volby, QGroupBox*& ramecek)
{
    ramecek = new QGroupBox(titulek, rodic);
    auto* sloupec = new QVBoxLayout(ramecek);
    auto* skupina = new QButtonGroup(rodic);
    for (int i = 0; i < volby.size(); ++i) {
        auto* volba = new QRadioButton(volby[i], ramecek);
        skupina->addButton(volba, i);
        sloupec->addWidget(volba);
    }
    skupina->button(0)->setChecked(true);
    return skupina;
}

// Pairs a column of the client query with its caption in the grid.
struct TKlient {
    const char* Pole;
    const char* Popis;
};

// Inicializuj looks up each name with FieldByName and uses the result unchecked, so every entry
// must also stand in the SELECT list in the constructor. The captions contain accented letters and
// are read as UTF-8.
const TKlient SloupceKlientu[] = {
    {"PROFILED_THREAD", "Profilováno"}, {"LOGIN_NAME", "Přihl.jméno"}, {"CLIENT_NUMBER", "Číslo klienta"},
    {"SEL_SCHEMA_NAME", "Datová větev"}, {"STATE", "Stav"}, {"CONNECTION", "Připojení"},
    {"NET_ADDRESS", "IP adresa"}, {"DETACHED", "DETACHED"}, {"WORKER_THREAD", "Pracovní"},
    {"OWN_CONNECTION", "Moje připojení"}, {"TRANSACTION_OPEN", "TRANSACTION_OPEN"},
    {"ISOLATION_LEVEL", "ISOLATION_LEVEL"}, {"SQL_OPTIONS", "SQL_OPTIONS"},
    {"LOCK_WAITING_TIMEOUT", "LOCK_WAITING_TIMEOUT"}, {"COMM_ENCRYPTION", "COMM_ENCRYPTION"},
    {"SESSION_NUMBER", "SESSION_NUMBER"}, {"THREAD_NAME", "THREAD_NAME"}};

} // namespace

TFormProfileQuovaSQL::TFormProfileQuovaSQL(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner, k_mpsHiWiPos)
    , FSpojeni(spojeni)
    , FQueProfile(std::make_unique<TSQLQuovaDataSet>())
    , FQueProc(std::make_unique<TSQLQuovaDataSet>())
    , FQueClients(std::make_unique<TSQLQuovaDataSet>())
    , FDsProfile(std::make_unique<TDataSource>())
    , FDsProc(std::make_unique<TDataSource>())
    , FDsClients(std::make_unique<TDataSource>())
{
    // Each dataset gets its name, the shared connection and its own data source in one pass. The
    // pointers are borrowed; the unique_ptr members keep ownership.
    for (auto& [data, zdroj, jmeno] : {std::tuple{FQueProfile.get(), FDsProfile.get(), "QueProfile"},
                                       std::tuple{FQueProc.get(), FDsProc.get(), "QueProc"},
                                       std::tuple{FQueClients.get(), FDsClients.get(), "QueClients"}}) {
        data->SetName(QString::fromLatin1(jmeno));
        data->SetConnection(&spojeni);
        zdroj->SetDataSet(data);
    }
    FQueClients->SetCommandText(QStringLiteral(
        "SELECT PROFILED_THREAD, LOGIN_NAME, CLIENT_NUMBER, SEL_SCHEMA_NAME, STATE, CONNECTION, NET_ADDRESS, DETACHED, "
        "WORKER_THREAD, OWN_CONNECTION, TRANSACTION_OPEN, ISOLATION_LEVEL, SQL_OPTIONS, LOCK_WAITING_TIMEOUT, "
        "COMM_ENCRYPTION, SESSION_NUMBER, THREAD_NAME FROM _IV_LOGGED_USERS"));
    // The line list's object name is its parameter.
    FQueProc->SetOptions(FQueProc->Options() | dsoAutoParams);
    FQueProfile->AfterScroll = [this](TDataSet*) { QueProfileAfterScroll(); };
    // The double-click handlers open a procedure through this callback and call it without a
    // check, so it must always hold a function. A line number of 0 is passed when no particular
    // line is meant.
    OnOtevriProceduru = [this](const QString& jmeno, int radek) { OtevriProceduru(this, FSpojeni, jmeno, radek); };
    Vytvor();
    Loaded();
}

TFormProfileQuovaSQL::~TFormProfileQuovaSQL()
{
    // The hook goes first, so that closing the profile cannot start another query for the lines.
    // The models are children of the form and outlive the data sources held by unique_ptr, so they
    // are detached before those are destroyed.
    FQueProfile->AfterScroll = nullptr;
    for (TDataSetModel* model : {FModelProfile, FModelProc, FModelClients})
        model->SetDataSource(nullptr);
    for (TSQLQuovaDataSet* data : {FQueProfile.get(), FQueProc.get(), FQueClients.get()})
        data->Close();
}

// Builds the upper panel with the switches and clients, the lower one with the choices and the two
// profile grids, and connects the signals last.
void TFormProfileQuovaSQL::Vytvor()
{
    setObjectName(QStringLiteral("FormProfileQuovaSQL"));
    setWindowTitle(QStringLiteral("Profilování QuovaSQL"));
    setModal(false);
    FModelProfile = new TDataSetModel(this);
    FModelProc = new TDataSetModel(this);
    FModelClients = new TDataSetModel(this);

    FPnlTop = new QWidget;
    auto* horni = new QHBoxLayout(FPnlTop);
    horni->setContentsMargins(0, 0, 0, 0);
    auto* prepinace = new QGridLayout;
    FChBoxProfileAll = new QCheckBox(QStringLiteral("Profilovat všechna vlákna"));
    FChBoxProfileLines = new QCheckBox(QStringLiteral("Profilovat po řádcích"));
    FLblProfileAll = new QLabel;
    FLblProfileLines = new QLabel;
    // PostgreSQL decides both with the server's settings: shown, not switched.
    FChBoxProfileAll->setEnabled(false);
    FChBoxProfileLines->setEnabled(false);
    FLblPostgres = new QLabel(QStringLiteral(
        "PostgreSQL sbírá statistiku příkazů a rutin za všechna připojení najednou; profil po řádcích procedur ani "
        "profil jednoho připojení neposkytuje."));
    FLblPostgres->setWordWrap(true);
    auto* vyprazdnit = new QPushButton(QStringLiteral("Vyprázdnit _IV_PROFILE"));
    vyprazdnit->setObjectName(QStringLiteral("BtnProfilClear"));
    auto* kopie = new QPushButton(QStringLiteral("_IV_PROFILE => TKPROF"));
    kopie->setObjectName(QStringLiteral("BtnProfilDoTkprof"));
    prepinace->addWidget(FChBoxProfileAll, 0, 0);
    prepinace->addWidget(FLblProfileAll, 0, 1);
    prepinace->addWidget(FChBoxProfileLines, 1, 0);
    prepinace->addWidget(FLblProfileLines, 1, 1);
    prepinace->addWidget(FLblPostgres, 2, 0, 1, 2);
    prepinace->addWidget(vyprazdnit, 3, 0);
    prepinace->addWidget(kopie, 3, 1);
    prepinace->setRowStretch(4, 1);
    horni->addLayout(prepinace);
    FMrizkaKlientu = NovaMrizka(FModelClients);
    horni->addWidget(FMrizkaKlientu, 1);

    QGroupBox* ramecekTabulky = nullptr;
    QGroupBox* ramecekModelu = nullptr;
    FRGrpKteraTabulka = NovaSkupina(this, QStringLiteral("Tabulka"),
                                    {QStringLiteral("Paměťová tabulka _IV_PROFILE"),
                                     QStringLiteral("Fyzická pomocná tabulka TKPROF")},
                                    ramecekTabulky);
    FRGrpModel = NovaSkupina(this, QStringLiteral("Zobrazení"),
                             {QStringLiteral("Detailní přehled všech záznamů v jedné tabulce"),
                              QStringLiteral("Celkové časy v procedurách <=> detailní rozpis pro napozicovanou proceduru")},
                             ramecekModelu);
    auto* volby = new QHBoxLayout;
    volby->addWidget(ramecekTabulky);
    volby->addWidget(ramecekModelu, 1);

    FMrizkaProfilu = NovaMrizka(FModelProfile);
    FPnlProc = new QWidget;
    auto* proc = new QVBoxLayout(FPnlProc);
    proc->setContentsMargins(0, 0, 0, 0);
    FLblProcedura = new QLabel;
    FLblProcedura->setObjectName(QStringLiteral("LblProcedura"));
    FMrizkaProc = NovaMrizka(FModelProc);
    proc->addWidget(FLblProcedura);
    proc->addWidget(FMrizkaProc, 1);
    FSplitProc = new QSplitter(Qt::Horizontal);
    FSplitProc->addWidget(FMrizkaProfilu);
    FSplitProc->addWidget(FPnlProc);
    // The line panel starts hidden; NastavDotazy shows it when the procedure view is chosen.
    FPnlProc->hide();
    FSplitHorni = new QSplitter(Qt::Vertical);
    auto* dolni = new QWidget;
    auto* dolniSloupec = new QVBoxLayout(dolni);
    dolniSloupec->setContentsMargins(0, 0, 0, 0);
    dolniSloupec->addLayout(volby);
    dolniSloupec->addWidget(FSplitProc, 1);
    FSplitHorni->addWidget(FPnlTop);
    FSplitHorni->addWidget(dolni);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(FSplitHorni);
    resize(1000, 700);

    connect(vyprazdnit, &QPushButton::clicked, this, [this] { Proved([this] { BtnProfilClearClick(); }, "BtnProfilClearClick"); });
    connect(kopie, &QPushButton::clicked, this,
            [this] { Proved([this] { BtnProfilDoTkprofClick(); }, "BtnProfilDoTkprofClick"); });
    // idClicked comes from user clicks only, not from setChecked. Code that checks a button itself
    // therefore has to call NastavDotazy, as SetTabulka and SetModel do.
    for (QButtonGroup* skupina : {FRGrpKteraTabulka, FRGrpModel})
        connect(skupina, &QButtonGroup::idClicked, this, [this] { Proved([this] { NastavDotazy(); }, "RGrpClick"); });
    // The clicked column decides what happens, so its field name is passed on. The name is copied
    // into the lambda because the action may close and reopen the dataset the field belongs to.
    connect(FMrizkaProfilu, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (TField* pole = FModelProfile->FieldOfColumn(index.column()))
            Proved([this, jmeno = pole->FieldName()] { ActUkazProcProfileExecute(jmeno); }, "ActUkazProcProfileExecute");
    });
    // Here the column does not matter: the action works from the current rows of both lists.
    connect(FMrizkaProc, &QTableView::doubleClicked, this,
            [this] { Proved([this] { ActUkazProcLineExecute(); }, "ActUkazProcLineExecute"); });
}

// Runs a handler and reports a std::exception under the form's name and the given routine, so that
// it does not travel into Qt's event loop. Direct callers of SetTabulka, SetModel or Inicializuj
// do not pass through here and receive the exception themselves.
void TFormProfileQuovaSQL::Proved(const std::function<void()>& akce, const char* rutina)
{
    try {
        akce();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormProfileQuovaSQL.") + QString::fromLatin1(rutina));
    }
}

void TFormProfileQuovaSQL::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const int horni = ini->ReadInteger(SekceProfilovani, QStringLiteral("TopHeight"), 145);
    const int procedura = ini->ReadInteger(SekceProfilovani, QStringLiteral("ProcWidth"), 281);
    // The saved size goes to one pane and the rest to the other, but at least 100. With the
    // defaults and a form of 1000 by 700 this gives 145 and 555 in height, and 719 and 281 in
    // width.
    FSplitHorni->setSizes({horni, std::max(100, height() - horni)});
    FSplitProc->setSizes({std::max(100, width() - procedura), procedura});
    // A stored id that matches no button is ignored and the present choice stays. Checking a
    // button this way starts no query; the restored choice takes effect at the next NastavDotazy.
    const auto volba = [](QButtonGroup* skupina, int id) {
        if (QAbstractButton* tlacitko = skupina->button(id))
            tlacitko->setChecked(true);
    };
    volba(FRGrpKteraTabulka, ini->ReadInteger(SekceProfilovani, QStringLiteral("RGrpKteraTabulka"), 0));
    volba(FRGrpModel, ini->ReadInteger(SekceProfilovani, QStringLiteral("RGrpModel"), 0));
}

void TFormProfileQuovaSQL::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty()) {
        // The section and key names must stay the same as those read in NactiFormProperty,
        // otherwise the layout and the choices are not restored.
        ini->WriteInteger(SekceProfilovani, QStringLiteral("TopHeight"), FPnlTop->height());
        ini->WriteInteger(SekceProfilovani, QStringLiteral("ProcWidth"), FPnlProc->width());
        ini->WriteInteger(SekceProfilovani, QStringLiteral("RGrpKteraTabulka"), FRGrpKteraTabulka->checkedId());
        ini->WriteInteger(SekceProfilovani, QStringLiteral("RGrpModel"), FRGrpModel->checkedId());
    }
}

TKTabulkaProfilu TFormProfileQuovaSQL::Tabulka() const
{
    return static_cast<TKTabulkaProfilu>(FRGrpKteraTabulka->checkedId());
}

void TFormProfileQuovaSQL::SetTabulka(TKTabulkaProfilu tabulka)
{
    FRGrpKteraTabulka->button(tabulka)->setChecked(true);
    NastavDotazy();
}

TKModelProfilu TFormProfileQuovaSQL::Model() const
{
    return static_cast<TKModelProfilu>(FRGrpModel->checkedId());
}

void TFormProfileQuovaSQL::SetModel(TKModelProfilu model)
{
    FRGrpModel->button(model)->setChecked(true);
    NastavDotazy();
}

void TFormProfileQuovaSQL::Inicializuj()
{
    // Has to come first: the visibility of PROFILED_THREAD below depends on the check box that
    // this call sets.
    ObnovStavProfilovani();
    // The grid is attached again only after captions and visibility are set, so it takes over the
    // finished columns.
    FModelClients->SetDataSource(nullptr);
    FQueClients->Open();
    for (const TKlient& sloupec : SloupceKlientu) {
        TField* pole = FQueClients->FieldByName(QString::fromLatin1(sloupec.Pole));
        pole->SetDisplayLabel(QString::fromUtf8(sloupec.Popis));
    }
    ZobrazTextyMemo(*FQueClients);
    // Every session is profiled: there is nothing to switch per client.
    FQueClients->FieldByName(QStringLiteral("PROFILED_THREAD"))->SetVisible(!FChBoxProfileAll->isChecked());
    FModelClients->SetDataSource(FDsClients.get());
    // The statistics show every user's statement texts: the server gives
    // them to database administrators only.
    if (!FSpojeni.AmIDbAdmin()) {
        // The client list above stays available to everyone; only the profile queries are left
        // unopened, and the label tells the reason.
        FLblPostgres->setText(QStringLiteral("Profil serveru vidí jen správce databáze (DB_ADMIN)."));
        return;
    }
    NastavDotazy();
}

// Reads both settings from the server and shows each as a check box and as a word. Only the answer
// 1 counts as on. The boxes are disabled for the user, but setChecked still works on them.
void TFormProfileQuovaSQL::ObnovStavProfilovani()
{
    for (auto [zapnuti, stav, polozka] : {std::tuple{FChBoxProfileAll, FLblProfileAll, 42},
                                          std::tuple{FChBoxProfileLines, FLblProfileLines, 43}}) {
        const bool zapnuto = FSpojeni.GetServerInfo(polozka) == 1;
        zapnuti->setChecked(zapnuto);
        stav->setText(zapnuto ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    }
}

void TFormProfileQuovaSQL::BtnProfilClearClick()
{
    if (TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Vyprázdnit _IV_PROFILE?"),
                                                            TMsgDlgType::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    VyprazdniProfil(FSpojeni);
    // A profile that was not open before is not opened by clearing it; an open one is read again
    // to show the new state.
    if (FQueProfile->Active())
        NastavDotazy();
}

void TFormProfileQuovaSQL::BtnProfilDoTkprofClick()
{
    if (TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Nahradit obsah tabulky TKPROF aktuálním obsahem tabulky _IV_PROFILE?"),
            TMsgDlgType::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    // The lists may be reading TKPROF, the very table whose content is about to be replaced, so
    // both are detached and closed before the copy and reopened by NastavDotazy after it.
    FModelProfile->SetDataSource(nullptr);
    FModelProc->SetDataSource(nullptr);
    FQueProfile->Close();
    FQueProc->Close();
    KopirujProfil(FSpojeni);
    NastavDotazy();
}

// Rebuilds both lists from the current choices. Command text, filter and order are changed only
// while the datasets are closed, and the models are detached for that time. The line query is only
// prepared here; QueProfileAfterScroll opens it once the profile has a current row.
void TFormProfileQuovaSQL::NastavDotazy()
{
    FModelProfile->SetDataSource(nullptr);
    FModelProc->SetDataSource(nullptr);
    FQueProfile->Close();
    FQueProc->Close();
    const TKDotazyProfilu dotazy = DotazyProfilu(Tabulka(), Model(), FKategorie);
    FQueProfile->SetCommandText(dotazy.Profil);
    FQueProfile->SetFilter(dotazy.Filtr);
    FQueProfile->SetFilteredValue(!dotazy.Filtr.isEmpty());
    FQueProfile->SetOrder(dotazy.RazeniProfilu);
    FQueProfile->SetOrdered(true);
    FQueProc->SetCommandText(dotazy.Procedura);
    FQueProc->SetOrder(dotazy.RazeniProcedury);
    FQueProc->SetOrdered(true);
    // Must precede the closing call to QueProfileAfterScroll, which does nothing while this panel
    // is hidden.
    FPnlProc->setVisible(Model() == k_mpProcedury);
    FQueProfile->Open();
    NastavSloupce(*FQueProfile, false);
    FModelProfile->SetDataSource(FDsProfile.get());
    // Widths belong to the grid's columns, which exist only once the model is attached, so this
    // cannot be done in NastavSloupce. Each column is matched by field name regardless of case; a
    // width of 0 or less leaves the column as it is.
    for (const TKSloupecProfilu& sloupec : SloupceProfilu(Tabulka(), Model(), false)) {
        for (int i = 0; sloupec.Sirka > 0 && i < FModelProfile->columnCount(); ++i) {
            const TField* pole = FModelProfile->FieldOfColumn(i);
            if (pole && pole->FieldName().compare(sloupec.Pole, Qt::CaseInsensitive) == 0)
                FMrizkaProfilu->setColumnWidth(i, sloupec.Sirka);
        }
    }
    QueProfileAfterScroll();
}

void TFormProfileQuovaSQL::NastavSloupce(TSQLQuovaDataSet& data, bool procedura)
{
    ZobrazTextyMemo(data);
    // Everything is hidden first, then the columns listed for the chosen table and view are shown
    // and captioned. A listed column that the query did not return is skipped.
    for (int i = 0; i < data.FieldCount(); ++i)
        data.Fields()[i]->SetVisible(false);
    for (const TKSloupecProfilu& sloupec : SloupceProfilu(Tabulka(), Model(), procedura)) {
        if (TField* pole = data.FindField(sloupec.Pole)) {
            pole->SetVisible(true);
            pole->SetDisplayLabel(sloupec.Popis);
        }
    }
}

void TFormProfileQuovaSQL::QueProfileAfterScroll()
{
    // isVisibleTo(this) tells whether the panel would show together with the form, so it also
    // works before the form itself is displayed, when isVisible() would still be false.
    if (!FPnlProc->isVisibleTo(this) || !FQueProfile->Active())
        return;
    // Field names carry a suffix that depends on the chosen table, so fixed names are completed
    // with it here and in the double-click handlers.
    const QString p = DejPriponu(Tabulka());
    const QString objekt =
        FQueProfile->IsEmpty() ? QString() : FQueProfile->FieldByName(QStringLiteral("OBJECT_NAME") + p)->AsString();
    FLblProcedura->setText(objekt);
    FModelProc->SetDataSource(nullptr);
    FQueProc->Close();
    // The parameter takes effect when the query is opened, hence the close, set, open order. With
    // an empty profile the object name is empty too, and the query runs with that.
    FQueProc->ParamByName(QStringLiteral("Objekt"))->SetAsString(objekt);
    FQueProc->Open();
    NastavSloupce(*FQueProc, true);
    FModelProc->SetDataSource(FDsProc.get());
}

void TFormProfileQuovaSQL::ActUkazProcProfileExecute(const QString& pole)
{
    if (!FQueProfile->Active() || FQueProfile->IsEmpty())
        return;
    const QString p = DejPriponu(Tabulka());
    const QString kategorie = FQueProfile->FieldByName(QStringLiteral("CATEGORY_NAME") + p)->AsString();
    // Compared by prefix because the field name may end with the table's suffix. The SQL column
    // opens the full text from the separate SQL field, the category column offers the category
    // filter, and other columns open the procedure if the row is a "Routine".
    if (pole.startsWith(QLatin1String("SQL_STR"), Qt::CaseInsensitive)) {
        ZobrazSql(FQueProfile->FieldByName(QStringLiteral("SQL") + p)->AsString());
    } else if (pole.startsWith(QLatin1String("CATEGORY_NAME"), Qt::CaseInsensitive)) {
        VyberKategorii();
    } else if (kategorie == QLatin1String("Routine")) {
        OnOtevriProceduru(FQueProfile->FieldByName(QStringLiteral("OBJECT_NAME") + p)->AsString(), 0);
    }
}

void TFormProfileQuovaSQL::ActUkazProcLineExecute()
{
    // Both lists need a current row: the profile gives the category and the object name, the line
    // list gives the line to open at.
    if (!FQueProfile->Active() || FQueProfile->IsEmpty() || !FQueProc->Active() || FQueProc->IsEmpty())
        return;
    const QString p = DejPriponu(Tabulka());
    if (FQueProfile->FieldByName(QStringLiteral("CATEGORY_NAME") + p)->AsString() != QLatin1String("Routine"))
        return;
    OnOtevriProceduru(FQueProfile->FieldByName(QStringLiteral("OBJECT_NAME") + p)->AsString(),
                      FQueProc->FieldByName(QStringLiteral("LINE_NUMBER") + p)->AsInteger());
}

void TFormProfileQuovaSQL::ZobrazSql(const QString& text)
{
    if (text.isEmpty())
        return;
    QDialog okno(this);
    okno.setWindowTitle(QStringLiteral("Profilování"));
    auto* sloupec = new QVBoxLayout(&okno);
    sloupec->addWidget(new QLabel(QStringLiteral("SQL"), &okno));
    auto* memo = new QPlainTextEdit(text, &okno);
    memo->setReadOnly(true);
    memo->setFont(QFont(QStringLiteral("Courier New")));
    sloupec->addWidget(memo);
    // The window takes 70 percent of the usable screen: 1344 by 756 on a free area of 1920 by
    // 1080.
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        okno.resize(obrazovka->availableGeometry().size() * 0.7);
    TKModalRunner::Current().Spust(okno);
}

void TFormProfileQuovaSQL::VyberKategorii()
{
    static const QStringList klice{QStringLiteral("X"), QStringLiteral("Activity"), QStringLiteral("Critical section"),
                                   QStringLiteral("Routine"), QStringLiteral("SQL statement"), QStringLiteral("Thread")};
    // The shown texts are a copy of the keys with only the first replaced, so a row number is
    // valid in both lists. Choosing row 3 stores "Routine".
    QStringList texty = klice;
    texty[0] = QStringLiteral("<všechno>");
    TKListChoiceForm volba(texty, QStringLiteral("Filtr na kategorii"), false, QString(), this);
    // An unknown category gives index -1, which becomes 0 and so preselects the first row, the one
    // for everything.
    volba.Seznam()->setCurrentRow(std::max(0, static_cast<int>(klice.indexOf(FKategorie))));
    // Cancelling, or confirming without a selected row, leaves both the category and the open
    // lists untouched.
    if (TKModalRunner::Current().Spust(volba) != mrOk || volba.VybranyIndex() < 0)
        return;
    FKategorie = klice.at(volba.VybranyIndex());
    NastavDotazy();
}
