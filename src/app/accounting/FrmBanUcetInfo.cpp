/*
 * Shows the header of one bank account and, on two tabs, the rows that use it. SetUcet is the
 * entry: it stores the account, forgets what was loaded, reads the header into FInfo and calls
 * NaplnZalozku. That method fills the tab in front when its flag says it is not loaded yet, and it
 * runs again on a tab change or when Filtrovat clears the payments flag. Details are read only
 * when FInfo grants the right and an account number is set.
 */
#include "app/accounting/FrmBanUcetInfo.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormBanUcetInfo::TFormBanUcetInfo(QWidget* owner)
    : TKForm(owner), FQuePlatby(std::make_unique<TKWQuery>()), FQueVyskyty(std::make_unique<TKWQuery>()),
      FDsPlatby(std::make_unique<TDataSource>()), FDsVyskyty(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormBanUcetInfo"));
    setWindowTitle(QStringLiteral("Použití bankovního účtu"));
    for (TKWQuery* q : {FQuePlatby.get(), FQueVyskyty.get()})
        q->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQuePlatby->SetName(QStringLiteral("QuePrijmyVydeje"));
    FQueVyskyty->SetName(QStringLiteral("QueJineVyskyty"));
    FQueVyskyty->SetCommandText(TKBanUcty::SqlJinychVyskytu());
    FDsPlatby->SetDataSet(FQuePlatby.get());
    FDsVyskyty->SetDataSet(FQueVyskyty.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* hlavicka = new QFormLayout;
    auto popisek = [this](const char* jmeno) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(jmeno));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    FLblKontakt = popisek("LblKontakt");
    FLblCislo = popisek("LblCisloUctu");
    FLblSwift = popisek("LblSwift");
    FLblAutor = popisek("LblAutor");
    FLblZmeneno = popisek("LblZmeneno");
    FLblPoznamka = popisek("LblPoznamka");
    FLblPoznamka->setWordWrap(true);
    FLblZanik = popisek("LblZanik");
    FLblZanik->setStyleSheet(QStringLiteral("color: red"));
    FLblZanikTitulek = new QLabel(QStringLiteral("Zánik"), this);
    hlavicka->addRow(QStringLiteral("Kontakt"), FLblKontakt);
    hlavicka->addRow(QStringLiteral("Číslo účtu"), FLblCislo);
    hlavicka->addRow(QStringLiteral("Swift"), FLblSwift);
    hlavicka->addRow(QStringLiteral("Posledně účet modifikoval(a)"), FLblAutor);
    hlavicka->addRow(QStringLiteral("Okamžik poslední modifikace"), FLblZmeneno);
    hlavicka->addRow(QStringLiteral("Poznámka "), FLblPoznamka);
    hlavicka->addRow(FLblZanikTitulek, FLblZanik);
    rozvrh->addLayout(hlavicka);

    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrl"));
    auto* platby = new QWidget(FZalozky);
    auto* rozvrhPlateb = new QVBoxLayout(platby);
    auto* filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Filtr na var.symbol"), platby));
    FEdFiltr = new QLineEdit(platby);
    FEdFiltr->setObjectName(QStringLiteral("EdFiltrVS"));
    FEdFiltr->setValidator(new QIntValidator(0, 2147483647, FEdFiltr));
    filtr->addWidget(FEdFiltr);
    auto* filtrovat = new QPushButton(QStringLiteral("Filtrovat"), platby);
    filtrovat->setObjectName(QStringLiteral("BtnFiltrovat"));
    connect(filtrovat, &QPushButton::clicked, this, [this] { Filtrovat(); });
    filtr->addWidget(filtrovat);
    filtr->addStretch(1);
    rozvrhPlateb->addLayout(filtr);
    FGridPlatby = new TKDBGrid(platby);
    FGridPlatby->setObjectName(QStringLiteral("DbGrPlatby"));
    FGridPlatby->SetDataSource(FDsPlatby.get());
    connect(FGridPlatby, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == FGridPlatby->ColumnByFieldName(QStringLiteral("VARS_PEDOB")))
            PrepniFiltr(index.data(Qt::DisplayRole).toString());
    });
    rozvrhPlateb->addWidget(FGridPlatby, 1);
    FZalozky->addTab(platby, QStringLiteral("Příjmy a výdeje"));
    FGridVyskyty = new TKDBGrid(FZalozky);
    FGridVyskyty->setObjectName(QStringLiteral("DbGrJineVyskyty"));
    FGridVyskyty->SetDataSource(FDsVyskyty.get());
    FZalozky->addTab(FGridVyskyty, QStringLiteral("Jiné výskyty"));
    // Connected after both pages exist, so building the tabs starts no query.
    connect(FZalozky, &QTabWidget::currentChanged, this, [this] { NaplnZalozku(); });
    rozvrh->addWidget(FZalozky, 1);
    resize(640, 480);
}

// The grids are children of the form and outlive the data sources and queries held as members, so
// the links are cut here from the grid down to the query while the objects still exist.
TFormBanUcetInfo::~TFormBanUcetInfo()
{
    FGridPlatby->SetDataSource(nullptr);
    FGridVyskyty->SetDataSource(nullptr);
    FDsPlatby->SetDataSet(nullptr);
    FDsVyskyty->SetDataSet(nullptr);
}

void TFormBanUcetInfo::SetUcet(const QString& swift, const QString& cislo, const QString& idSubjc)
{
    FSwift = swift;
    FCislo = cislo;
    // Both flags fall together with the closing of the queries; a flag left set would keep the tab
    // empty for the new account.
    FPlatbyNacteny = false;
    FVyskytyNacteny = false;
    FQuePlatby->Close();
    FQueVyskyty->Close();
    try {
        FInfo = TKBanUcty::NactiInfo(TDbZakl::Current().WDbLumravia(), swift, cislo, idSubjc,
                                     TDbZakl::Current().UserLumra().GetRoleDfltSkupiny());
    } catch (std::exception&) {
        // Starts from a blank record, so nothing of the previous account stays in the header after
        // a failed read.
        FInfo = TKInfoBanUctu();
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Chyba při čtení podrobností o bankovním účtu z databáze"));
    }
    FLblKontakt->setText(FInfo.Kontakt);
    // When the read gave no number, the one passed in is shown, so the window still says which
    // account was asked for.
    FLblCislo->setText(FInfo.CisloUctu.isEmpty() ? cislo : FInfo.CisloUctu);
    FLblSwift->setText(swift);
    FLblAutor->setText(FInfo.Autor);
    FLblZmeneno->setText(FInfo.Zmeneno.isValid() ? FInfo.Zmeneno.toString(QStringLiteral("d.M.yyyy H:mm:ss")) : QString());
    FLblPoznamka->setText(FInfo.Poznamka);
    FLblZanik->setText(FInfo.Zanik.isValid() ? FInfo.Zanik.toString(QStringLiteral("d.M.yyyy")) : QString());
    // The title is hidden along with the value, so an account without an end date shows no empty
    // row label.
    FLblZanik->setVisible(FInfo.Zanik.isValid());
    FLblZanikTitulek->setVisible(FInfo.Zanik.isValid());
    if (!FInfo.SmiDetaily)
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nemáte právo k zobrazení podrobných informací o tomto účtu"));
    // Called directly, since the tab widget sends no signal when the page in front stays the same.
    NaplnZalozku();
}

void TFormBanUcetInfo::Filtrovat()
{
    // Only the payments are marked. If the other tab is in front, NaplnZalozku leaves them alone
    // and they are read when their tab is shown.
    FPlatbyNacteny = false;
    NaplnZalozku();
}

void TFormBanUcetInfo::PrepniFiltr(const QString& varSymbol)
{
    // With 123 in the edit, a double click on 123 empties it and shows all payments again; a
    // double click on 456 replaces it and filters by 456.
    FEdFiltr->setText(FEdFiltr->text() == varSymbol ? QString() : varSymbol);
    Filtrovat();
}

void TFormBanUcetInfo::NaplnZalozku()
{
    // Without the right, or before SetUcet gave a number, the tabs stay as they are and no query
    // is opened.
    if (!FInfo.SmiDetaily || FCislo.isEmpty())
        return;
    try {
        if (FZalozky->currentIndex() == 0 && !FPlatbyNacteny) {
            // The text decides which command is used: an empty one, or one of spaces only, gives
            // the command without the filter. The parameter ParVarSymbol is set just in the
            // filtered case, under the same condition.
            const QString vs = FEdFiltr->text().trimmed();
            FQuePlatby->Close();
            FQuePlatby->SetCommandText(TKBanUcty::SqlPlateb(!vs.isEmpty()));
            FQuePlatby->ParamByName(QStringLiteral("ParSwift"))->SetAsString(FSwift);
            FQuePlatby->ParamByName(QStringLiteral("ParCisloUctu"))->SetAsString(FCislo);
            if (!vs.isEmpty())
                FQuePlatby->ParamByName(QStringLiteral("ParVarSymbol"))->SetAsString(vs);
            FQuePlatby->Open();
            // Set after Open, so a failed read leaves the flag down and showing the tab again
            // repeats the attempt. The other branch follows the same rule.
            FPlatbyNacteny = true;
        } else if (FZalozky->currentIndex() == 1 && !FVyskytyNacteny) {
            FQueVyskyty->Close();
            FQueVyskyty->ParamByName(QStringLiteral("Swift"))->SetAsString(FSwift);
            FQueVyskyty->ParamByName(QStringLiteral("Cislo"))->SetAsString(FCislo);
            // No holder known: every link is another one.
            FQueVyskyty->ParamByName(QStringLiteral("IdSubjc"))->SetAsLargeInt(FInfo.IdSubjc.toLongLong());
            FQueVyskyty->Open();
            FVyskytyNacteny = true;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnZalozku"));
    }
}
