/*
 * Lists the logged exceptions under a panel of filter controls and shows the details of the
 * current row below the grid. A change signal from a filter control runs OsetriZmenuFiltru, which
 * turns Filtr() into a condition, reopens FQueUdalosti with it and refreshes the grid and the
 * detail. Moving to another row refreshes the detail alone, through the AfterScroll hook. FPlneni
 * mutes the change signals while the pick lists are being filled, so the constructor builds the
 * controls first, then fills them, and loads the rows last.
 */
#include "app/shell/monitoring/FrmPrehledVyjimek.h"

#include "app/shell/monitoring/KTextyMrizky.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/RtfNaHtml.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shown as the first item of both the user and the subsystem list. Filtr() passes on the item
// data, not this text.
const QString Neurceno = QStringLiteral("<neurčeno>");

} // namespace

TFormPrehledVyjimek::TFormPrehledVyjimek(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner)
    , FSpojeni(spojeni)
    , FQueUdalosti(std::make_unique<TSQLQuovaDataSet>())
    , FZdroj(std::make_unique<TDataSource>())
{
    FQueUdalosti->SetName(QStringLiteral("QueUdalosti"));
    FQueUdalosti->SetConnection(&spojeni);
    FQueUdalosti->SetCommandText(SqlPrehleduVyjimek());
    FQueUdalosti->SetOrder(QStringLiteral("DAT_OBJES"));
    FQueUdalosti->SetOrdered(true);
    // UkazRadek writes to labels that Vytvor creates, so the query must not be opened before
    // Vytvor has run.
    FQueUdalosti->AfterScroll = [this](TDataSet*) { UkazRadek(); };
    FZdroj->SetDataSet(FQueUdalosti.get());
    Vytvor();
    NaplnSeznamy();
    Loaded();
    // NaplnSeznamy suppressed the reloads its own changes would have caused, so the first load has
    // to be asked for here.
    OsetriZmenuFiltru();
}

TFormPrehledVyjimek::~TFormPrehledVyjimek()
{
    // The model is a child of the form and is deleted by the base class, after the unique_ptr
    // members are gone. It must let go of FZdroj here, and the hook is cleared so that closing
    // cannot call back into UkazRadek.
    FModel->SetDataSource(nullptr);
    FQueUdalosti->AfterScroll = nullptr;
    FQueUdalosti->Close();
}

// Creates the controls, lays them out and connects the signals last, so that the initial values
// set here start no reload.
void TFormPrehledVyjimek::Vytvor()
{
    setObjectName(QStringLiteral("FormPrehledVyjimek"));
    setWindowTitle(QStringLiteral("Přehled výskytů výjimek"));
    FComUzivatel = new QComboBox(this);
    // The initial range reaches ten days back: opened on 20 May, the form starts with 10 May to 20
    // May.
    FDatOd = new QDateEdit(QDate::currentDate().addDays(-10), this);
    FDatDo = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* datum : {FDatOd, FDatDo}) {
        datum->setCalendarPopup(true);
        datum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    }
    FComSubsystem = new QComboBox(this);
    FEdCislo = new QLineEdit(this);
    FEdHodnota = new QLineEdit(this);
    FEdRutina = new QLineEdit(this);
    FComZavaznost = new TKComboCiselnik(this);
    FComZavaznost->SetPovinny(false);
    FComZavaznost->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    auto* filtry = new QGridLayout;
    // Each filter takes two grid columns, the label and its control: sloupec 2 puts the label in
    // column 4 and the control in column 5.
    const auto pridej = [filtry](int radek, int sloupec, const QString& popis, QWidget* prvek) {
        filtry->addWidget(new QLabel(popis), radek, sloupec * 2);
        filtry->addWidget(prvek, radek, sloupec * 2 + 1);
    };
    pridej(0, 0, QStringLiteral("Uživatel:"), FComUzivatel);
    pridej(0, 1, QStringLiteral("Od:"), FDatOd);
    pridej(0, 2, QStringLiteral("Do:"), FDatDo);
    pridej(1, 0, QStringLiteral("Subsystém:"), FComSubsystem);
    pridej(1, 1, QStringLiteral("Číslo:"), FEdCislo);
    pridej(1, 2, QStringLiteral("Závažnost:"), FComZavaznost);
    pridej(2, 0, QStringLiteral("Hodnota:"), FEdHodnota);
    pridej(2, 1, QStringLiteral("Rutina:"), FEdRutina);

    FModel = new TDataSetModel(this);
    FModel->SetDataSource(FZdroj.get());
    // Widgets created without a parent from here on get one when they are added to the splitter or
    // to a layout.
    FMrizka = new QTableView;
    ZobrazRadkyDat(*FMrizka, *FModel);
    auto* detail = new QWidget;
    auto* detailSloupec = new QGridLayout(detail);
    FLblUdalost = new QLabel;
    FLblUdalost->setObjectName(QStringLiteral("LblUdalost"));
    FLblZavaznost = new QLabel;
    FLblZavaznost->setObjectName(QStringLiteral("LblZavaznost"));
    FLblObjekt = new QLabel;
    FLblObjekt->setObjectName(QStringLiteral("LblObjekt"));
    FZprava = new QTextBrowser;
    FZprava->setReadOnly(true);
    detailSloupec->addWidget(new QLabel(QStringLiteral("Událost:")), 0, 0);
    detailSloupec->addWidget(FLblUdalost, 0, 1);
    detailSloupec->addWidget(new QLabel(QStringLiteral("Závažnost:")), 1, 0);
    detailSloupec->addWidget(FLblZavaznost, 1, 1);
    detailSloupec->addWidget(new QLabel(QStringLiteral("Objekt:")), 2, 0);
    detailSloupec->addWidget(FLblObjekt, 2, 1);
    detailSloupec->addWidget(FZprava, 3, 0, 1, 2);
    auto* delic = new QSplitter(Qt::Vertical);
    delic->addWidget(FMrizka);
    delic->addWidget(detail);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtry);
    layout->addWidget(delic, 1);
    resize(860, 600);

    // One slot serves all filters because it reads the controls again instead of using the
    // signal's argument. The line edits send textChanged, so each typed character reloads the
    // list.
    const auto zmena = [this] { OsetriZmenuFiltru(); };
    connect(FComUzivatel, &QComboBox::currentIndexChanged, this, zmena);
    connect(FComSubsystem, &QComboBox::currentIndexChanged, this, zmena);
    connect(FComZavaznost, &QComboBox::currentIndexChanged, this, zmena);
    connect(FDatOd, &QDateEdit::dateChanged, this, zmena);
    connect(FDatDo, &QDateEdit::dateChanged, this, zmena);
    for (QLineEdit* edit : {FEdCislo, FEdHodnota, FEdRutina})
        connect(edit, &QLineEdit::textChanged, this, zmena);
}

void TFormPrehledVyjimek::NaplnSeznamy()
{
    // Adding the first item to an empty combo box moves its index from -1 to 0 and emits
    // currentIndexChanged. Without this flag that would run the query before the lists are
    // complete.
    FPlneni = true;
    FComZavaznost->Loaded();
    FComZavaznost->SetHodnota(FComZavaznost->NeurcenyKlic());
    FComUzivatel->addItem(Neurceno, QStringLiteral("0"));
    // One local dataset reads both lists in turn; it is closed before it gets the next command
    // text.
    TSQLQuovaDataSet seznam;
    seznam.SetConnection(&FSpojeni);
    seznam.SetCommandText(QStringLiteral(
        "SELECT ID_UZIVA, NAZEV_OBJCT FROM TUZIVA, TOBJCT WHERE ID_OBJCT = ID_UZIVA AND NOT SABLONA_OBJCT "
        "ORDER BY NAZEV_OBJCT"));
    seznam.Open();
    for (seznam.First(); !seznam.Eof(); seznam.Next())
        FComUzivatel->addItem(seznam.Fields()[1]->AsString(), seznam.Fields()[0]->AsString());
    seznam.Close();
    // The subsystems that have messages of their own.
    FComSubsystem->addItem(Neurceno, QStringLiteral("X"));
    seznam.SetCommandText(QStringLiteral("SELECT DISTINCT SUBSYS_EXCPT FROM TEXCPT ORDER BY SUBSYS_EXCPT"));
    seznam.Open();
    for (seznam.First(); !seznam.Eof(); seznam.Next())
        FComSubsystem->addItem(seznam.Fields()[0]->AsString(), seznam.Fields()[0]->AsString());
    seznam.Close();
    FPlneni = false;
}

int TFormPrehledVyjimek::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

TKFiltrVyjimek TFormPrehledVyjimek::Filtr() const
{
    TKFiltrVyjimek filtr;
    filtr.IdUzivatele = FComUzivatel->currentData().toString();
    filtr.Od = FDatOd->date();
    filtr.Do = FDatDo->date();
    filtr.Subsystem = FComSubsystem->currentData().toString();
    filtr.Cislo = FEdCislo->text();
    filtr.Hodnota = FEdHodnota->text();
    filtr.Rutina = FEdRutina->text();
    const QString zavaznost = FComZavaznost->Hodnota();
    // Both an empty value and the code list's own "not set" key become "X", the same mark the
    // subsystem list uses for its first item. A chosen "5" passes through unchanged.
    filtr.Zavaznost = zavaznost.isEmpty() || zavaznost == FComZavaznost->NeurcenyKlic() ? QStringLiteral("X") : zavaznost;
    return filtr;
}

void TFormPrehledVyjimek::OsetriZmenuFiltru()
{
    if (FPlneni)
        return;
    const QString filtr = FiltrVyjimek(Filtr());
    // The grid is detached while the dataset is closed and reopened, and attached again only when
    // the new fields are ready.
    FModel->SetDataSource(nullptr);
    FQueUdalosti->Close();
    FQueUdalosti->SetFilter(filtr);
    // An empty condition switches filtering off instead of applying an empty filter.
    FQueUdalosti->SetFilteredValue(!filtr.isEmpty());
    FQueUdalosti->Open();
    ZobrazTextyMemo(*FQueUdalosti);
    FModel->SetDataSource(FZdroj.get());
    // Called directly so that the detail matches the new result, including an empty one, which
    // clears it.
    UkazRadek();
}

void TFormPrehledVyjimek::UkazRadek()
{
    const bool radek = FQueUdalosti->Active() && !FQueUdalosti->IsEmpty();
    // Gives an empty string when there is no current row, so every label below is cleared without
    // a check of its own.
    const auto text = [this, radek](const char* pole) {
        return radek ? FQueUdalosti->FieldByName(QString::fromLatin1(pole))->AsString() : QString();
    };
    FLblUdalost->setText(text("UDALOST"));
    FLblUdalost->setToolTip(FLblUdalost->text());
    const QString zavaznost = text("RESP_OBJES");
    // The row holds only the severity's key; its text comes from the code list of the filter
    // combo. Without a key or a code list the label stays empty.
    FLblZavaznost->setText(zavaznost.isEmpty() || !FComZavaznost->Ciselnik()
                               ? QString()
                               : FComZavaznost->Ciselnik()->DejText(zavaznost));
    FLblZavaznost->setStyleSheet(zavaznost == QLatin1String("5") ? QStringLiteral("color: red;") : QString());
    FLblObjekt->setText(text("ID_OBJCT_OBJES"));
    const QString zprava = text("MESSAGE_OBJES");
    // Messages are stored either as RTF or as plain text, and the opening characters decide. Plain
    // text goes through setPlainText so that characters such as "<" are shown as they are and not
    // read as markup.
    if (zprava.startsWith(QLatin1String("{\\rtf")))
        FZprava->setHtml(RtfNaHtml(zprava.toLatin1(), true));
    else
        FZprava->setPlainText(zprava);
}
