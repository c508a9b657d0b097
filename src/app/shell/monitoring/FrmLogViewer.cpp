/*
 * Shows the server log from the database in a filtered grid with a detail pane, and imports new
 * log files into it. A change in the filter panel goes through FiltrChange to NastavFiltr, which
 * reopens the dataset with a new condition and sets up the columns again. Moving in the dataset
 * calls UkazRadek, which fills the detail. The caller opens the data with Otevri; an import ends
 * there as well, because it may bring new values for the filter lists. The grid's model is
 * detached whenever the dataset is closed and reopened.
 */
#include "app/shell/monitoring/FrmLogViewer.h"

#include "app/shell/monitoring/KTextyMrizky.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKListChoiceForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString SekceProhlizeceLogu = QStringLiteral("TFormLogViewer");

} // namespace

// Prepares the query and its source before Vytvor, which hands the source to the grid's model. The
// dataset is not opened here; that waits for Otevri.
TFormLogViewer::TFormLogViewer(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner, k_mpsHiWiPos)
    , FSpojeni(spojeni)
    , FQueLog(std::make_unique<TSQLQuovaDataSet>())
    , FZdroj(std::make_unique<TDataSource>())
{
    FQueLog->SetName(QStringLiteral("QueLog"));
    FQueLog->SetConnection(&spojeni);
    FQueLog->SetCommandText(SqlLogu());
    FQueLog->SetOrder(QStringLiteral("ID_LGTBL"));
    FQueLog->SetOrdered(true);
    FQueLog->AfterScroll = [this](TDataSet*) { UkazRadek(); };
    FZdroj->SetDataSet(FQueLog.get());
    Vytvor();
    Loaded();
}

// The model is a child of the form and outlives the dataset and source held by the members, so it
// is detached first. The callback is dropped before Close, so that closing cannot reach UkazRadek
// during destruction.
TFormLogViewer::~TFormLogViewer()
{
    FModel->SetDataSource(nullptr);
    FQueLog->AfterScroll = nullptr;
    FQueLog->Close();
}

void TFormLogViewer::Vytvor()
{
    setObjectName(QStringLiteral("FormLogViewer"));
    setWindowTitle(QStringLiteral("LogViewer"));
    auto* lista = new QToolBar(this);
    // A refused or failed import is shown; the window stays.
    FActNacistNovy = lista->addAction(QStringLiteral("Načíst nový log"), this, [this] {
        // Caught here because an exception must not pass from a slot into Qt's event loop.
        try {
            KXItemNacistNovyClick();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TFormLogViewer.KXItemNacistNovyClick"));
        }
    });
    QAction* filtrPanel = lista->addAction(QStringLiteral("Filtr"));
    filtrPanel->setToolTip(QStringLiteral("Zobrazit / skrýt filtrovací panel"));
    filtrPanel->setCheckable(true);
    filtrPanel->setChecked(true);
    QAction* nahled = lista->addAction(QStringLiteral("Náhled"));
    nahled->setToolTip(QStringLiteral("Zobrazit / skrýt náhled"));
    nahled->setCheckable(true);
    nahled->setChecked(true);

    FPnlFiltr = new QWidget;
    auto* filtry = new QGridLayout(FPnlFiltr);
    filtry->setContentsMargins(0, 0, 0, 0);
    FChBoxOd = new QCheckBox(QStringLiteral("Od:"));
    FChBoxDo = new QCheckBox(QStringLiteral("Do:"));
    const QDate dnes = QDate::currentDate();
    // The range is preset to the whole of today, but it limits nothing until its box is checked.
    FDatOd = new QDateTimeEdit(QDateTime(dnes, QTime(0, 0)));
    FDatDo = new QDateTimeEdit(QDateTime(dnes, QTime(23, 59, 59)));
    for (QDateTimeEdit* cas : {FDatOd, FDatDo}) {
        cas->setCalendarPopup(true);
        cas->setDisplayFormat(QStringLiteral("d.M.yyyy hh:mm:ss"));
    }
    FComSituace = new QComboBox;
    FComAplikace = new QComboBox;
    FComUzivatel = new QComboBox;
    FEdObsahuje = new QLineEdit;
    FEdNeobsahuje = new QLineEdit;
    FEdKontext = new QLineEdit;
    filtry->addWidget(FChBoxOd, 0, 0);
    filtry->addWidget(FDatOd, 0, 1);
    filtry->addWidget(FChBoxDo, 1, 0);
    filtry->addWidget(FDatDo, 1, 1);
    // Puts a label into the given grid cell and its field into the cell to the right.
    const auto pridej = [filtry](int radek, int sloupec, const QString& popis, QWidget* prvek) {
        filtry->addWidget(new QLabel(popis), radek, sloupec);
        filtry->addWidget(prvek, radek, sloupec + 1);
    };
    pridej(0, 2, QStringLiteral("Situace:"), FComSituace);
    pridej(1, 2, QStringLiteral("Aplikace:"), FComAplikace);
    pridej(2, 2, QStringLiteral("Uživatel:"), FComUzivatel);
    pridej(0, 4, QStringLiteral("Zpráva obsahuje:"), FEdObsahuje);
    pridej(1, 4, QStringLiteral("Zpráva neobsahuje:"), FEdNeobsahuje);
    pridej(2, 4, QStringLiteral("Kontext obsahuje:"), FEdKontext);
    FComSituace->setMaximumWidth(320);

    FModel = new TDataSetModel(this);
    FModel->SetDataSource(FZdroj.get());
    FMrizka = new QTableView;
    ZobrazRadkyDat(*FMrizka, *FModel);
    FPnlBott = new QWidget;
    auto* detail = new QVBoxLayout(FPnlBott);
    detail->setContentsMargins(0, 0, 0, 0);
    FDetail = new QPlainTextEdit;
    FDetail->setReadOnly(true);
    detail->addWidget(FDetail);
    auto* delic = new QSplitter(Qt::Vertical);
    delic->addWidget(FMrizka);
    delic->addWidget(FPnlBott);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(lista);
    sloupec->addWidget(FPnlFiltr);
    sloupec->addWidget(delic, 1);
    resize(900, 600);

    // The toggled signal carries the new state, so it can drive setVisible directly.
    connect(filtrPanel, &QAction::toggled, FPnlFiltr, &QWidget::setVisible);
    connect(nahled, &QAction::toggled, FPnlBott, &QWidget::setVisible);
    // Connected after the starting values are set, so building the panel runs no query. Later
    // every change does, including each typed character in the text fields.
    const auto zmena = [this] { FiltrChange(); };
    for (QComboBox* seznam : {FComSituace, FComAplikace, FComUzivatel})
        connect(seznam, &QComboBox::currentIndexChanged, this, zmena);
    for (QCheckBox* zapnuti : {FChBoxOd, FChBoxDo})
        connect(zapnuti, &QCheckBox::toggled, this, zmena);
    for (QDateTimeEdit* cas : {FDatOd, FDatDo})
        connect(cas, &QDateTimeEdit::dateTimeChanged, this, zmena);
    for (QLineEdit* edit : {FEdObsahuje, FEdNeobsahuje, FEdKontext})
        connect(edit, &QLineEdit::textChanged, this, zmena);
}

void TFormLogViewer::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    // The height of the detail pane is kept between runs, with 150 used when none was stored.
    if (TKIniFile* ini = GetFormProperty())
        FPnlBott->resize(FPnlBott->width(), ini->ReadInteger(SekceProhlizeceLogu, QStringLiteral("PnlBott-Height"), 150));
}

void TFormLogViewer::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteInteger(SekceProhlizeceLogu, QStringLiteral("PnlBott-Height"), FPnlBott->height());
}

// The lists come first, because NastavFiltr reads the chosen values from them.
void TFormLogViewer::Otevri()
{
    NaplnSeznamyFiltru();
    NastavFiltr();
}

int TFormLogViewer::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

// The first row carries "~" as its value for "not specified", and Filtr passes that on as it
// stands. Other rows keep the raw log value as data, even where a situation is displayed under a
// different text.
void TFormLogViewer::NaplnSeznam(QComboBox* seznam, const QStringList& hodnoty, bool situace)
{
    seznam->clear();
    seznam->addItem(QStringLiteral("<neurčeno>"), QStringLiteral("~"));
    for (const QString& hodnota : hodnoty)
        seznam->addItem(situace ? TextSituace(hodnota) : hodnota, hodnota);
    seznam->setCurrentIndex(0);
}

void TFormLogViewer::NaplnSeznamyFiltru()
{
    // Clearing and filling a combo emits currentIndexChanged; the flag makes FiltrChange ignore
    // it, otherwise the log would be queried repeatedly with half-filled lists.
    FPlneni = true;
    NaplnSeznam(FComSituace, HodnotyLogu(FSpojeni, QStringLiteral("SITUATION_LGTBL")), true);
    NaplnSeznam(FComAplikace, HodnotyLogu(FSpojeni, QStringLiteral("APL_LGTBL")), false);
    NaplnSeznam(FComUzivatel, HodnotyLogu(FSpojeni, QStringLiteral("USER_LGTBL")), false);
    FPlneni = false;
}

// Collects the panel's state. A date whose box is unchecked stays unset in the result, whatever
// its field shows.
TKFiltrLogu TFormLogViewer::Filtr() const
{
    TKFiltrLogu filtr;
    if (FChBoxOd->isChecked())
        filtr.Od = FDatOd->dateTime();
    if (FChBoxDo->isChecked())
        filtr.Do = FDatDo->dateTime();
    filtr.Situace = FComSituace->currentData().toString();
    filtr.Aplikace = FComAplikace->currentData().toString();
    filtr.Uzivatel = FComUzivatel->currentData().toString();
    filtr.Obsahuje = FEdObsahuje->text();
    filtr.Neobsahuje = FEdNeobsahuje->text();
    filtr.Kontext = FEdKontext->text();
    return filtr;
}

void TFormLogViewer::FiltrChange()
{
    if (!FPlneni)
        NastavFiltr();
}

// Applies the current filter by closing and reopening the dataset. The order matters: the
// condition is set while it is closed, and the columns are set up once it is open.
void TFormLogViewer::NastavFiltr()
{
    const QString filtr = FiltrLogu(Filtr());
    // The grid is detached for the change and attached again only after NastavSloupce, so it never
    // shows fields that are not set up yet.
    FModel->SetDataSource(nullptr);
    FQueLog->Close();
    FQueLog->SetFilter(filtr);
    // An empty condition switches filtering off, so the whole log is shown.
    FQueLog->SetFilteredValue(!filtr.isEmpty());
    FQueLog->Open();
    NastavSloupce();
    FModel->SetDataSource(FZdroj.get());
    // Called directly so that the detail fits the new result even when it is empty and there is no
    // row to move to.
    UkazRadek();
}

// Needs an open dataset, as it works on its fields, and is repeated after each opening. This table
// selects and labels the fields but does not move them: changing its order does not reorder the
// columns.
void TFormLogViewer::NastavSloupce()
{
    struct TSloupec {
        const char* Pole;
        const char* Popis;
    };
    static const TSloupec sloupce[] = {
        {"TS_LGTBL", "Čas"}, {"USER_LGTBL", "Uživatel"}, {"MSG_SHORT_LGTBL", "Zpráva"},
        {"CLNUM_LGTBL", "Číslo klienta"}, {"APL_LGTBL", "Aplikace"}, {"SITUATION_LGTBL", "Situace"},
        {"SESSION_LGTBL", "Relace"}, {"ID_LGTBL", "ID"}};
    ZobrazTextyMemo(*FQueLog);
    // Everything is hidden first, so a field missing from the table, such as the context, is not
    // shown as a column.
    for (int i = 0; i < FQueLog->FieldCount(); ++i)
        FQueLog->Fields()[i]->SetVisible(false);
    for (const TSloupec& sloupec : sloupce) {
        TField* pole = FQueLog->FieldByName(QString::fromLatin1(sloupec.Pole));
        pole->SetVisible(true);
        // The labels contain Czech letters and are read as UTF-8; the field names are plain ASCII.
        pole->SetDisplayLabel(QString::fromUtf8(sloupec.Popis));
    }
}

void TFormLogViewer::UkazRadek()
{
    // Without a row there is nothing to read, so the text of the previous row is removed.
    if (!FQueLog->Active() || FQueLog->IsEmpty()) {
        FDetail->clear();
        return;
    }
    // The context follows the message after a blank line; when it is empty, the message stands
    // alone without trailing lines.
    const QString kontext = FQueLog->FieldByName(QStringLiteral("CONTEXT_LGTBL"))->AsString();
    FDetail->setPlainText(FQueLog->FieldByName(QStringLiteral("MESSAGE_LGTBL"))->AsString()
                          + (kontext.isEmpty() ? QString() : QStringLiteral("\n\n") + kontext));
}

// An empty table is loaded without asking, since there is nothing to lose. Otherwise the user
// decides, and closing the choice without OK means doing nothing.
TKNacteniLogu TFormLogViewer::VolbaNacteni()
{
    if (FSpojeni.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TLGTBL)")) == 0)
        return TKNacteniLogu::Pripojit;
    TKListChoiceForm volba({QStringLiteral("Neprovádět nic"), QStringLiteral("Vyčistit tabulku a načíst nový obsah"),
                            QStringLiteral("Připojit k obsahu nový log")},
                           QStringLiteral("Načíst nový log"), false,
                           QStringLiteral("Tabulka s logem není prázdná. Přejete si"), this);
    if (TKModalRunner::Current().Spust(volba) != mrOk)
        return TKNacteniLogu::Nic;
    // The index follows the order of the texts above: 0 does nothing, 1 clears the table first and
    // 2 appends. No selection also ends in the default branch.
    switch (volba.VybranyIndex()) {
    case 1:
        return TKNacteniLogu::Vycistit;
    case 2:
        return TKNacteniLogu::Pripojit;
    default:
        return TKNacteniLogu::Nic;
    }
}

// Asks how to load and then which file; leaving either question ends the method before the grid or
// the table is touched.
void TFormLogViewer::KXItemNacistNovyClick()
{
    const TKNacteniLogu volba = VolbaNacteni();
    if (volba == TKNacteniLogu::Nic)
        return;
    const QStringList soubory = SouboryLogu(FSpojeni);
    TKListChoiceForm vyber(soubory, QStringLiteral("Log serveru"), false,
                           QStringLiteral("Soubory logu databázového serveru (CSV)"), this);
    // The index is checked here because it is used below to pick from soubory, the same list the
    // form was given.
    if (TKModalRunner::Current().Spust(vyber) != mrOk || vyber.VybranyIndex() < 0)
        return;
    TWaitCursor kurzor;
    // The dataset is closed for the import, so the grid does not hold a result whose rows are
    // being replaced.
    FModel->SetDataSource(nullptr);
    FQueLog->Close();
    NactiLog(FSpojeni, soubory.at(vyber.VybranyIndex()), volba);
    // Refills the filter lists, as the import may add applications or users. This returns the
    // three combos to "not specified", while the dates and text fields keep their values.
    Otevri();
}
