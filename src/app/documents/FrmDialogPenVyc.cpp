/*
 * Lets the user count the cash of one currency by denomination and compares the sum with the
 * expected total. The caller sets the currency, cash desk, date and expected total first, then
 * Execute prepares the data once, loads the grid, computes the totals and runs the dialog modally.
 * Each edited count is stored through FPenVyc, after which the grid and the totals are read again,
 * so what is shown comes from stored data. Printing uses the same row query and the totals last
 * computed.
 */
#include "app/documents/FrmDialogPenVyc.h"

#include "app/documents/model/KPenVyc.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels and the column widths set in the constructor.
enum { SloupecNazev, SloupecPocet, SloupecCastka };

QString Dve(double castka) { return FormatFloat(QStringLiteral("#,##0.00"), castka); }

QLabel* Hodnota(QWidget* rodic, const char* jmeno)
{
    auto* label = new QLabel(rodic);
    label->setObjectName(QLatin1String(jmeno));
    return label;
}

} // namespace

TFormDialogPenVyc::TFormDialogPenVyc(QWidget* owner)
    : TKForm(owner), FMena(std::make_unique<TKDatObjekt>()), FPokladna(std::make_unique<TKDatObjekt>()),
      FQuePenVyc(std::make_unique<TKWQuery>())
{
    setObjectName(QStringLiteral("FormDialogPenVyc"));
    setWindowTitle(QStringLiteral("Peněžní výčetka"));
    FQuePenVyc->setObjectName(QStringLiteral("QuePenVyc"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* hlavicka = new QFormLayout;
    FLblMena = Hodnota(this, "LblMena");
    FLblPokladna = Hodnota(this, "LblPokladna");
    FLblDatum = Hodnota(this, "LblDatum");
    hlavicka->addRow(QStringLiteral("Měna"), FLblMena);
    hlavicka->addRow(QStringLiteral("Pokladna"), FLblPokladna);
    hlavicka->addRow(QStringLiteral("Datum uzávěrky"), FLblDatum);
    rozvrh->addLayout(hlavicka);

    FGrid = new QTableWidget(0, 3, this);
    FGrid->setObjectName(QStringLiteral("DBGridPenVyc"));
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Počet"), QStringLiteral("Částka")});
    FGrid->setColumnWidth(SloupecNazev, 183);
    FGrid->setColumnWidth(SloupecPocet, 58);
    FGrid->setColumnWidth(SloupecCastka, 86);
    FGrid->verticalHeader()->hide();
    FGrid->setMinimumWidth(360);
    // A typed count is saved when the cell is left; Enter moves to the next row.
    connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* polozka) {
        // Filling the grid in NactiRadky also emits itemChanged; without FNacita each loaded count
        // would be saved again and start another reload.
        if (FNacita || polozka->column() != SloupecPocet)
            return;
        bool ok = false;
        // Text that is not a whole number, and a negative one, is stored as 0: "12" gives 12,
        // while "abc", "-3" and an empty cell give 0.
        const int pocet = polozka->text().trimmed().toInt(&ok);
        NastavPocet(polozka->row(), ok && pocet >= 0 ? pocet : 0);
    });
    rozvrh->addWidget(FGrid, 1);

    auto* vysledky = new QFormLayout;
    FLblMaByt = Hodnota(this, "LblCelkemMaByt");
    FLblCelkemJe = Hodnota(this, "LblCelkemJe");
    FLblRozdil = Hodnota(this, "LblRozdil");
    vysledky->addRow(QStringLiteral("Celkem má být"), FLblMaByt);
    vysledky->addRow(QStringLiteral("Podle výčetky je"), FLblCelkemJe);
    vysledky->addRow(QStringLiteral("Rozdíl"), FLblRozdil);
    rozvrh->addLayout(vysledky);

    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BtnOK"));
    QPushButton* storno = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    QPushButton* mena = tlacitka->addButton(QStringLiteral("Měna"), QDialogButtonBox::ActionRole);
    mena->setObjectName(QStringLiteral("BtnMena"));
    QPushButton* tisk = tlacitka->addButton(QStringLiteral("Tisk"), QDialogButtonBox::ActionRole);
    tisk->setObjectName(QStringLiteral("BtnTisk"));
    FActTisk = new QAction(QStringLiteral("Tisk"), this);
    FActTisk->setObjectName(QStringLiteral("ActTisk"));
    FActTisk->setToolTip(QStringLiteral("Tisk peněžní výčetky"));
    tisk->setToolTip(FActTisk->toolTip());
    connect(FActTisk, &QAction::triggered, this, [this] { ActTiskExecute(); });
    // The button only triggers the action, so both ways of printing end in ActTiskExecute.
    connect(tisk, &QPushButton::clicked, FActTisk, &QAction::trigger);
    connect(mena, &QPushButton::clicked, this, [this] {
        if (!FMena->Id().isEmpty())
            TGlobAkce::Current().OtevriProhlizecObjektu(*FMena, this);
    });
    // Moving the focus from an open cell editor to the grid commits its text, which runs
    // itemChanged and NastavPocet. The total is computed after that, so it includes the last count
    // before the dialog closes.
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        // A count still being typed counts.
        if (QWidget* editor = FGrid->focusWidget(); editor && editor != FGrid)
            FGrid->setFocus();
        PrepoctiCelkem();
        accept();
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rozvrh->addWidget(tlacitka);
}

TFormDialogPenVyc::~TFormDialogPenVyc()
{
    FQuePenVyc->Close();
}

// Empty until Priprav has created FPenVyc.
QString TFormDialogPenVyc::JmenoTabulky() const
{
    return FPenVyc ? FPenVyc->Tabulka() : QString();
}

TKSQLConnection& TFormDialogPenVyc::Session() const
{
    return TDbZakl::Current().WDbLumravia();
}

// Null leaves an empty object, never a null pointer, so the other methods can read FMena without a
// check. Call it before the first load: FPenVyc takes the currency id once, in Priprav.
void TFormDialogPenVyc::SetMena(const TKDatObjekt* mena)
{
    FMena = std::make_unique<TKDatObjekt>();
    if (mena)
        FMena->Assign(mena);
    FLblMena->setText(FMena->Nazev());
}

void TFormDialogPenVyc::SetPokladna(const TKDatObjekt* pokladna)
{
    FPokladna = std::make_unique<TKDatObjekt>();
    if (pokladna)
        FPokladna->Assign(pokladna);
    FLblPokladna->setText(FPokladna->Nazev());
}

void TFormDialogPenVyc::SetDatumUzaverky(const QDateTime& datum)
{
    FDatumUzaverky = datum;
    FLblDatum->setText(datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy H:mm:ss")) : QString());
}

// Does not recompute the difference; the new value enters it at the next PrepoctiCelkem.
void TFormDialogPenVyc::SetCelkemMaBytSkut(double castka)
{
    FCelkemMaByt = castka;
    FLblMaByt->setText(Dve(castka));
}

void TFormDialogPenVyc::SetCelkemJeSkut(double castka)
{
    FCelkemJe = castka;
    FLblCelkemJe->setText(Dve(castka));
}

void TFormDialogPenVyc::SetRozdil(double castka)
{
    FRozdil = castka;
    FLblRozdil->setText(Dve(castka));
    // Any difference shows in red bold, none in the window's own text.
    const bool jiny = qRound64(castka * 100) != 0;
    // Font and palette start from the form's own each time, so a difference that returns to zero
    // loses the bold and the red.
    QFont pismo = font();
    pismo.setBold(jiny);
    FLblRozdil->setFont(pismo);
    QPalette paleta = palette();
    if (jiny)
        paleta.setColor(QPalette::WindowText, Qt::red);
    FLblRozdil->setPalette(paleta);
}

// The row query runs on the same connection as FPenVyc, and its SQL is taken after FPenVyc is
// prepared. The flag is set last: if a step throws, the next Nacti starts the preparation again.
void TFormDialogPenVyc::Priprav()
{
    FPenVyc = std::make_unique<TKPenVyc>(Session(), FMena->Id());
    FPenVyc->Priprav();
    FQuePenVyc->SetConnection(&Session());
    FQuePenVyc->SetCommandText(FPenVyc->SqlRadku());
    FPripraven = true;
}

void TFormDialogPenVyc::NactiRadky()
{
    // Closing and reopening runs the query again, which brings in the counts saved since the last
    // load.
    FQuePenVyc->Close();
    FQuePenVyc->Open();
    FNacita = true;
    FGrid->setRowCount(0);
    for (FQuePenVyc->First(); !FQuePenVyc->Eof(); FQuePenVyc->Next()) {
        const int radek = FGrid->rowCount();
        FGrid->insertRow(radek);
        auto* nazev = new QTableWidgetItem(FQuePenVyc->FieldByName(QStringLiteral("NAZEV_PROMJ_PENVYC"))->AsString().trimmed());
        // The name and the amount are read-only, which leaves the count as the one column the user
        // can edit.
        nazev->setFlags(nazev->flags() & ~Qt::ItemIsEditable);
        FGrid->setItem(radek, SloupecNazev, nazev);
        auto* pocet = new QTableWidgetItem(FQuePenVyc->FieldByName(QStringLiteral("POCET_PENVYC"))->AsString());
        pocet->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FGrid->setItem(radek, SloupecPocet, pocet);
        auto* castka = new QTableWidgetItem(Dve(FQuePenVyc->FieldByName(QStringLiteral("CASTKA_CELKEM_PENVYC"))->AsFloat()));
        castka->setFlags(castka->flags() & ~Qt::ItemIsEditable);
        castka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FGrid->setItem(radek, SloupecCastka, castka);
    }
    // The loop ends past the last row. The query goes back to the first one, as ActTiskExecute
    // passes this same query to the print.
    FQuePenVyc->First();
    FNacita = false;
}

// The row is identified by the name shown in its first column, not by its index. That text is read
// before NactiRadky, which deletes the grid's items. If saving throws, the reload and the totals
// are skipped and the error is reported.
void TFormDialogPenVyc::NastavPocet(int radek, int pocet)
{
    const QTableWidgetItem* nazev = FGrid->item(radek, SloupecNazev);
    if (!nazev)
        return;
    try {
        FPenVyc->UlozPocet(nazev->text(), pocet);
        NactiRadky();
        PrepoctiCelkem();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavPocet"));
    }
}

// The difference is counted minus expected: 1250 counted against 1300 expected gives -50, so a
// shortage is negative.
void TFormDialogPenVyc::PrepoctiCelkem()
{
    const double celkem = FPenVyc->Celkem();
    SetCelkemJeSkut(celkem);
    SetRozdil(celkem - FCelkemMaByt);
}

// Preparation happens only on the first successful call; later calls just reload the rows. An
// exception is reported here and turned into false.
bool TFormDialogPenVyc::Nacti()
{
    try {
        if (!FPripraven)
            Priprav();
        NactiRadky();
        // The total is that of the counts kept, also when reopened.
        PrepoctiCelkem();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
        return false;
    }
}

// When loading fails the dialog is not shown and the result is false, the same as for a cancel.
bool TFormDialogPenVyc::Execute()
{
    return Nacti() && TKModalRunner::Current().Spust(*this) == mrOk;
}

// Passes the header values and the three totals as they stand, without recomputing them. Only the
// day of the closing date is passed, without its time, and an invalid date becomes an empty value.
// The cash desk id is set only when there is one.
void TFormDialogPenVyc::PripravTisk(TKWQueryTisk& tisk) const
{
    tisk.NactiPopisTiskSest(QStringLiteral("X_PEN_VYC"), QStringLiteral("PK_PEN_VYC"), QStringLiteral("Tvw_penvyc"));
    tisk.SetPrn(QStringLiteral("PrnString255"), FMena->Nazev());
    tisk.SetPrn(QStringLiteral("PrnBigInt1"), FMena->Id());
    tisk.SetPrn(QStringLiteral("PrnTitle"), FPokladna->Nazev());
    tisk.SetPrn(QStringLiteral("PrnDatumOd"), FDatumUzaverky.isValid() ? QVariant(FDatumUzaverky.date()) : QVariant());
    tisk.SetPrn(QStringLiteral("PrnMoney1"), FCelkemMaByt);
    tisk.SetPrn(QStringLiteral("PrnMoney2"), FCelkemJe);
    tisk.SetPrn(QStringLiteral("PrnMoney3"), FRozdil);
    if (!FPokladna->Id().isEmpty())
        tisk.SetPrnID(FPokladna->Id());
}

void TFormDialogPenVyc::ActTiskExecute()
{
    try {
        TKWQueryTisk tisk;
        tisk.SetConnection(&Session());
        PripravTisk(tisk);
        tisk.Tiskni(nullptr, true, QString(), FQuePenVyc.get(), true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskExecute"));
    }
}
