/*
 * Shows the rows imported into one bank statement and turns them, one at a time, into rows of that
 * document. SetIdBanvy opens the query for a statement; a move of its cursor runs PoPosunu, which
 * fills the detail labels and lets NastavAkce decide what may be done with the row.
 * ActZpracujExecute opens the row form prefilled by PripravParametry and, if it is confirmed,
 * marks the imported row and looks for the next unprocessed one. The two tick boxes and the toggle
 * action feed one filter. FQueBanVyp has to be set before a row can be processed.
 */
#include "app/documents/FramBanVypImp.h"

#include "app/documents/FrmRadekDokladuBanVyp.h"
#include "app/documents/model/KImportBanVyp.h"
#include "app/documents/model/KRadekBanVyp.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The value N in this column means a row still to be processed: it is drawn red, sought by
// NajdiNezpracovany and is the one state in which ActZpracuj is enabled.
const QString PoleStavu = QStringLiteral("EXP_TO_DOKOB_BANOX");

// The columns of the grid, in its order; the other selected ones are hidden.
const char* const SloupceMrizky[] = {
    "CASTKA_BANOX", "PV_BANOX", "VARS_BANOX", "SPES_BANOX", "EXP_TO_DOKOB_BANOX", "PAR_VARS_BANOX", "PAR_SPEC_BANOX",
    "PAR_ACTOR_BANOX", "PAR_CASTKA_BANOX", "PAR_UCET_BANOX", "NAZEV_PROTISTRANY_BANOX", "ID_PROTISTRANY_BANOX",
    "CISLO_BANUC_BANOX", "SMER_KOD_BANKY", "SWIFT_BANUC_BANOX", "NAZEV_BANKY", "MENA_BANOX", "POCET_SUBJC_BANOX",
    "PORADI_IMP_BANOX", "KROK_VICE_BANOX"};

} // namespace

TFrameBanVypImp::TFrameBanVypImp(QWidget* parent)
    : QWidget(parent), FQueBanox(std::make_unique<TKWQuery>()), FDsBanox(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameBanVypImp"));
    FQueBanox->setObjectName(QStringLiteral("QueBanox"));
    FQueBanox->SetConnection(DejKSQLConnection());
    FQueBanox->SetCommandText(SqlRadku());
    FQueBanox->SetOrder(TKImportBanVyp::PoradiRadku());
    FDsBanox->SetDataSet(FQueBanox.get());
    // The handler writes to labels that VytvorOvladani makes further down, so the query must not
    // be opened before that; SetIdBanvy opens it later.
    FQueBanox->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    FQueBanox->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = TitulekTisku(); };
    VytvorOvladani();
    NastavAkce();
}

TFrameBanVypImp::~TFrameBanVypImp()
{
    FQueBanox->Close();
}

QString TFrameBanVypImp::SqlRadku()
{
    // The select list comes from the grid's own table, so a column added there is fetched as well.
    QStringList sloupce;
    for (const char* sloupec : SloupceMrizky)
        sloupce << QLatin1String(sloupec);
    return TKImportBanVyp::SqlImportovanychRadku(sloupce);
}

void TFrameBanVypImp::VytvorOvladani()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("TlbImpData"));
    FItemStatus = lista->addAction(QStringLiteral("Zobrazit nezpracované řádky"));
    FItemStatus->setObjectName(QStringLiteral("KXItemStatus"));
    connect(FItemStatus, &QAction::triggered, this, [this] { PrepniZobrazeni(); });
    FPrijmy = new QCheckBox(QStringLiteral("Příjmy"), lista);
    FPrijmy->setObjectName(QStringLiteral("KChBoxPrijmy"));
    FVydej = new QCheckBox(QStringLiteral("Výdeje"), lista);
    FVydej->setObjectName(QStringLiteral("KChBoxVydej"));
    for (QCheckBox* box : {FPrijmy, FVydej}) {
        box->setChecked(true);
        lista->addWidget(box);
        QCheckBox* druhy = box == FPrijmy ? FVydej : FPrijmy;
        // At least one of the two stays ticked.
        connect(box, &QCheckBox::toggled, this, [this, druhy](bool zaskrtnuto) {
            if (!zaskrtnuto && !druhy->isChecked()) {
                // Unticking Příjmy while it is the last one ticks Výdeje. The other box's signal
                // is blocked, so the filter is built once for the click, after both boxes have
                // their final state.
                const QSignalBlocker blok(druhy);
                druhy->setChecked(true);
            }
            GenerujFiltr();
        });
    }
    lista->addSeparator();
    FActZpracuj = lista->addAction(QStringLiteral("Zpracovat řádek"));
    FActZpracuj->setObjectName(QStringLiteral("ActZpracuj"));
    FActZpracuj->setToolTip(QStringLiteral("Zpracovat řádek"));
    connect(FActZpracuj, &QAction::triggered, this, [this] { ActZpracujExecute(); });
    FActEvidUcet = lista->addAction(QStringLiteral("Evidovat účet"));
    FActEvidUcet->setObjectName(QStringLiteral("ActEvidUcet"));
    connect(FActEvidUcet, &QAction::triggered, this, [this] { EvidujUcet(); });
    rozvrh->addWidget(lista);

    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridImpData"));
    FGrid->SetDataSource(FDsBanox.get());
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetPovolVysilat(false);
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolPresun(false);
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the action's state, so a processed row does not open.
        if (FActZpracuj->isEnabled())
            ActZpracujExecute();
    });
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        if (index == FGrid->currentIndex() || !FGrid->Model())
            return;
        const auto hodnota = [&](const QString& pole) {
            // Values are read from the same row through the grid's columns. A column the grid
            // lacks gives a null value, which counts as neither N, nor a contact, nor an existing
            // account.
            const int sloupec = FGrid->ColumnByFieldName(pole);
            return sloupec < 0 ? QVariant() : index.sibling(index.row(), sloupec).data(Qt::EditRole);
        };
        const TField* pole = FGrid->Model()->FieldOfColumn(index.column());
        if (hodnota(PoleStavu).toString() == QLatin1String("N"))
            volby.palette.setColor(QPalette::Text, Qt::red);
        // Blue on the name: the counterparty is known but its account is not recorded, the same
        // condition that enables ActEvidUcet. Being the later test, it wins over red in that cell.
        if (pole && pole->FieldName() == QLatin1String("NAZEV_PROTISTRANY_BANOX")
            && !hodnota(QStringLiteral("ID_PROTISTRANY_BANOX")).isNull() && !hodnota(QStringLiteral("UCET_EXISTS")).toBool())
            volby.palette.setColor(QPalette::Text, Qt::blue);
    };
    rozvrh->addWidget(FGrid, 1);

    auto* detail = new QGroupBox(this);
    auto* mrizka = new QGridLayout(detail);
    FLblCastka = new QLabel(QStringLiteral("Částka - příjem"), detail);
    FLblCastka->setObjectName(QStringLiteral("LblCastka"));
    FLblProtistrana = new QLabel(QStringLiteral("Plátce"), detail);
    FLblProtistrana->setObjectName(QStringLiteral("LblProtistrana"));
    FDetail = new QLabel(detail);
    FDetail->setObjectName(QStringLiteral("LblDetail"));
    FDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FShoda = new QLabel(detail);
    FShoda->setObjectName(QStringLiteral("LblShoda"));
    mrizka->addWidget(FLblCastka, 0, 0);
    mrizka->addWidget(FLblProtistrana, 0, 1);
    mrizka->addWidget(FDetail, 1, 0, 1, 2);
    mrizka->addWidget(FShoda, 2, 0, 1, 2);
    rozvrh->addWidget(detail);
}

QString TFrameBanVypImp::TitulekTisku() const
{
    return JePlatneId(FIdBanvy)
        ? QStringLiteral("Položky importované do dokladu ") + DejKSQLConnection()->DejCisloObjektu(FIdBanvy)
        : QString();
}

void TFrameBanVypImp::SetIdBanvy(const QString& id)
{
    // The same id is skipped when its rows are already open, but loaded again when the query is
    // closed, as after a failed opening. A repeated empty id has nothing to do.
    if (id == FIdBanvy && (id.isEmpty() || FQueBanox->Active()))
        return;
    FIdBanvy = id;
    try {
        // Closed first, since the parameter belongs to the next opening; filter and order are set
        // before Open, so the rows come up filtered and sorted. An empty id leaves the query
        // closed.
        FQueBanox->Close();
        if (!id.isEmpty())
            FQueBanox->ParamByName(QStringLiteral("IdBanvy"))->SetAsLargeInt(IdNaCislo(id));
        GenerujFiltr();
        FQueBanox->SetOrdered(true);
        if (!id.isEmpty()) {
            FQueBanox->Open();
            // Kept from the user's sight but needed in code: UCET_EXISTS decides the blue name and
            // the state of ActEvidUcet.
            for (const char* sloupec : {"ID_BANVY_BANOX", "DATUM_BANOX", "KSYM_BANOX", "SWIFT_BANKY", "UCET_EXISTS"})
                FGrid->SetColumnVisible(QLatin1String(sloupec), false);
            NajdiNezpracovany();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdBanvy"));
    }
    NastavAkce();
}

void TFrameBanVypImp::RefreshData()
{
    if (!FQueBanox->Active())
        return;
    try {
        FQueBanox->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshData"));
    }
    NastavAkce();
}

QString TFrameBanVypImp::Filtr() const
{
    return TKImportBanVyp::Filtr(FJenNezpracovane, FPrijmy->isChecked(), FVydej->isChecked());
}

void TFrameBanVypImp::GenerujFiltr()
{
    try {
        // Also reached with the query closed, from SetIdBanvy; the filter then waits for the next
        // Open.
        FQueBanox->SetFilter(Filtr());
        FQueBanox->SetFilteredValue(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GenerujFiltr"));
    }
    NastavAkce();
}

void TFrameBanVypImp::PrepniZobrazeni()
{
    // The caption names what the next click will do, not what is shown now: while unprocessed rows
    // alone are listed, it offers all of them.
    FJenNezpracovane = !FJenNezpracovane;
    const QString text = FJenNezpracovane ? QStringLiteral("Zobrazit všechny řádky") : QStringLiteral("Zobrazit nezpracované řádky");
    FItemStatus->setText(text);
    FItemStatus->setToolTip(text);
    GenerujFiltr();
}

void TFrameBanVypImp::NajdiNezpracovany()
{
    // With no unprocessed row left Locate finds nothing and the cursor stays where it was.
    if (FQueBanox->Active() && !FQueBanox->IsEmpty())
        FQueBanox->Locate(PoleStavu, QStringLiteral("N"), {});
}

QString TFrameBanVypImp::Hodnota(const char* pole) const
{
    // No row reads as an empty string, so callers can compare without testing the query first.
    if (!FQueBanox->Active() || FQueBanox->IsEmpty())
        return QString();
    return FQueBanox->FieldByName(QLatin1String(pole))->AsString();
}

void TFrameBanVypImp::PoPosunu()
{
    // Any value but V, and also no row at all, is labelled as a receipt.
    const bool vydej = Hodnota("PV_BANOX") == QLatin1String("V");
    FLblCastka->setText(vydej ? QStringLiteral("Částka - výdej") : QStringLiteral("Částka - příjem"));
    FLblProtistrana->setText(vydej ? QStringLiteral("Příjemce") : QStringLiteral("Plátce"));
    if (!FQueBanox->Active() || FQueBanox->IsEmpty()) {
        FDetail->clear();
        FShoda->clear();
    } else {
        // The values go into one arg call, which replaces the marks all at once: a %2 inside a
        // counterparty's name stays as text.
        FDetail->setText(QStringLiteral("Var. symbol: %1   Částka: %2   Spec. symbol: %3\n%4   Číslo účtu: %5   "
                                        "Kód banky: %6   Swift: %7   Název banky: %8")
                             .arg(Hodnota("VARS_BANOX"), Hodnota("CASTKA_BANOX"), Hodnota("SPES_BANOX"),
                                  Hodnota("NAZEV_PROTISTRANY_BANOX"), Hodnota("CISLO_BANUC_BANOX"),
                                  Hodnota("SMER_KOD_BANKY"), Hodnota("SWIFT_BANKY"), Hodnota("NAZEV_BANKY")));
        const auto znacka = [&](const char* pole) {
            return FQueBanox->FieldByName(QLatin1String(pole))->AsBoolean() ? QStringLiteral("☑") : QStringLiteral("☐");
        };
        FShoda->setText(QStringLiteral("Shoda: %1 částka  %2 protistrana  %3 var. symbol  %4 spec. symbol")
                            .arg(znacka("PAR_CASTKA_BANOX"), znacka("PAR_ACTOR_BANOX"), znacka("PAR_VARS_BANOX"),
                                 znacka("PAR_SPEC_BANOX")));
    }
    NastavAkce();
}

void TFrameBanVypImp::NastavAkce()
{
    // The row actions need a record in browse state. The filter controls need just the browse
    // state, so a filter that matches nothing can still be taken back.
    const bool prohlizi = FQueBanox->Active() && FQueBanox->State() == TDataSetState::dsBrowse;
    const bool radek = prohlizi && !FQueBanox->IsEmpty();
    FActZpracuj->setEnabled(radek && Hodnota("EXP_TO_DOKOB_BANOX") == QLatin1String("N"));
    FItemStatus->setEnabled(prohlizi);
    FPrijmy->setEnabled(prohlizi);
    FVydej->setEnabled(prohlizi);
    FActEvidUcet->setEnabled(radek && !Hodnota("ID_PROTISTRANY_BANOX").isEmpty()
                             && !FQueBanox->FieldByName(QStringLiteral("UCET_EXISTS"))->AsBoolean());
}

QVariantMap TFrameBanVypImp::PripravParametry() const
{
    // Needs a current row: the amount is read straight from the field, not through Hodnota.
    QVariantMap parametry;
    parametry.insert(QStringLiteral("JEDINY_RADEK"), true);
    parametry.insert(QStringLiteral("PV_BANOB"), Hodnota("PV_BANOX"));
    const QString cislo = Hodnota("CISLO_BANUC_BANOX");
    // An account "0" is none: its bank code means nothing.
    if (!cislo.isEmpty() && cislo != QLatin1String("0"))
        parametry.insert(QStringLiteral("SWIFT_BANOB"), Hodnota("SWIFT_BANUC_BANOX"));
    parametry.insert(QStringLiteral("CISLO_BANUC_BANOB"), cislo);
    // The symbol goes over as a number: 0012345 becomes 12345. An empty one is left out, since
    // toLongLong would turn it into 0.
    const QString vs = Hodnota("VARS_BANOX");
    if (!vs.isEmpty())
        parametry.insert(QStringLiteral("VARS_PEDOB"), vs.toLongLong());
    parametry.insert(QStringLiteral("MNOZ_DOKOB"), FQueBanox->FieldByName(QStringLiteral("CASTKA_BANOX"))->AsFloat());
    const QString kontakt = Hodnota("ID_PROTISTRANY_BANOX");
    if (!kontakt.isEmpty())
        parametry.insert(QStringLiteral("ID_SUBJC_PEDOB"), kontakt.toLongLong());
    return parametry;
}

void TFrameBanVypImp::ActZpracujExecute()
{
    if (!FQueBanVyp) {
        if (TKBaseUser* uzivatel = DejUzivatele())
            uzivatel->MsgError(QStringLiteral("Není nastaven QueBanVyp"), QString(), 0, kve_0, QString());
        return;
    }
    // Taken before the form opens, so the mark goes to the row the work started with, wherever the
    // cursor is afterwards.
    const QString poradi = Hodnota("PORADI_IMP_BANOX");
    TKWQueryObsah obsah;
    obsah.SetConnection(DejKSQLConnection());
    obsah.SetKodTridy(FQueBanVyp->GetKodTridy());
    obsah.SetIdObjektu(FIdBanvy);
    try {
        obsah.Open();
        // A form that is not confirmed leaves the row at N. After a confirmed one the mark is
        // written by statement and import order, and the refresh has to come before the search, or
        // the old N would still be found.
        if (OtevriRadekBanVyp(window(), &obsah, FQueBanVyp, TFormRadekDokladuBanVyp::RezimNovy, PripravParametry())) {
            TKImportBanVyp::OznacZpracovany(*DejKSQLConnection(), FIdBanvy, poradi.toInt());
            FQueBanox->Refresh();
            NajdiNezpracovany();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZpracujExecute"));
    }
    obsah.Close();
    NastavAkce();
}

bool TFrameBanVypImp::EvidujUcet()
{
    bool hotovo = false;
    try {
        TKRadekBanVyp::PripojUcet(*DejKSQLConnection(), Hodnota("ID_PROTISTRANY_BANOX"), Hodnota("CISLO_BANUC_BANOX"),
                                  Hodnota("SWIFT_BANUC_BANOX"), Hodnota("MENA_BANOX"));
        hotovo = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("EvidujUcet"));
    }
    // Runs after success and failure alike: UCET_EXISTS is read anew, and with it the blue name
    // and the action's state are settled again.
    RefreshData();
    return hotovo;
}
