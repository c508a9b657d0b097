/*
 * Compares a call-off with a customer order for one product at a time and applies the outcome to
 * the order. NastavObjednavku comes first; choosing a call-off then fills the product combo, and
 * NactiOdvolavku has KOdvolavka fill the comparison before the query opens on it. The user edits
 * the rows in the grid, where the operation changes through a dialog, and BtnAplikovatClick posts
 * an open edit and hands the product over. FProduktNacteny names the product whose rows were
 * loaded, which may differ from the one selected in the combo.
 */
#include "app/orders/FrmZpracOdvolavku.h"

#include "app/orders/model/KOdvolavka.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "platform/data/DataSetModel.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The first field is the row's operation as it stands, which the user may change; the second is
// the proposed one, which decides what the dialog offers.
const QString PoleOperace = QStringLiteral("OPERACE_ODVOL");
const QString PoleOperaceOrig = QStringLiteral("OPER_ORIG_ODVOL");

// Silver leaves the switch and shares the grey return below with any value that has no case of its
// own.
QColor BarvaOdvolavky(KOdvolavka::TBarva barva)
{
    switch (barva) {
    case KOdvolavka::TBarva::Cervena:
        return QColor(Qt::red);
    case KOdvolavka::TBarva::Modra:
        return QColor(Qt::blue);
    case KOdvolavka::TBarva::Cerna:
        return QColor(Qt::black);
    case KOdvolavka::TBarva::Stribrna:
        break;
    }
    return QColor(192, 192, 192);
}

// The program's session (the client's, or a tool's that shows the window).
TKSQLConnection& SessionOdvolavky()
{
    return *DejKSQLConnection();
}

} // namespace

TFormZpracOdvolavku::TFormZpracOdvolavku(QWidget* owner)
    : TKForm(owner),
      FEdOdvolavka(new TKEditObjekt(this)),
      FCoProdukty(new QComboBox(this)),
      FBtnProdukt(new QPushButton(QStringLiteral("Produkt"), this)),
      FBtnAplikovat(new QPushButton(QStringLiteral("Aplikovat odvolávku - promítnout změny do objednávky"), this)),
      FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>()),
      FGrid(new TKDBGrid(this))
{
    setObjectName(QStringLiteral("FormZpracOdvolavku"));
    setWindowTitle(QStringLiteral("Zpracování odvolávky"));
    SetPosition(TPosition::poOwnerFormCenter);
    FEdOdvolavka->setObjectName(QStringLiteral("KEdObjOdvolavka"));
    FEdOdvolavka->SetKodTridy(QStringLiteral("OBDMSMOD"));
    FCoProdukty->setObjectName(QStringLiteral("KLoCoProdukty"));
    FBtnProdukt->setObjectName(QStringLiteral("BtnOpenProdukt"));
    FBtnProdukt->setEnabled(false);
    FBtnAplikovat->setObjectName(QStringLiteral("BtnAplikovat"));
    FBtnAplikovat->setEnabled(false);

    FQue->setObjectName(QStringLiteral("QueOdvolavka"));
    FQue->SetConnection(&SessionOdvolavky());
    FQue->SetCommandText(KOdvolavka::TextDotazu());
    FQue->SetPrimaryKey(QStringLiteral("ID_ODVOL"));
    // Runs on every opening, so the read-only flags and captions are set again each time a
    // comparison is loaded.
    FQue->AfterOpen = [this](TDataSet*) { QueOdvolavkaAfterOpen(); };
    // Rows come from the comparison only.
    FQue->BeforeInsert = [](TDataSet*) { Abort(); };
    FDs->SetDataSet(FQue.get());
    // Typing into a cell starts an edit by itself; the fields marked read-only after opening are
    // the ones kept out of this.
    FDs->SetAutoEdit(true);
    FGrid->setObjectName(QStringLiteral("KDBGridOdvolavka"));
    FGrid->SetDataSource(FDs.get());
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolVysilat(false);
    // The operation travels with each row of the model as extra value 0. The painter below needs
    // it for whichever row is being drawn, not just for the dataset's current one.
    FGrid->Model()->SetDoplnkovaPole({PoleOperace});
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TField* pole = FGrid->Model()->FieldOfColumn(index.column());
        // Boolean columns and columns without a field keep their default look; the others get only
        // their text colour changed.
        if (!pole || pole->DataType() == TFieldType::ftBoolean)
            return;
        const QString operace = FGrid->Model()->DoplnkovaHodnota(index.row(), 0).toString();
        volby.palette.setColor(QPalette::Text, BarvaOdvolavky(KOdvolavka::BarvaOperace(operace)));
    };
    FGrid->installEventFilter(this);

    auto* zmenit = new QAction(QStringLiteral("Změnit stav položky"), this);
    zmenit->setObjectName(QStringLiteral("ActZmenitStav"));
    FGrid->addAction(zmenit);
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(zmenit, &QAction::triggered, this, [this] { ActZmenitStavExecute(); });

    // The search request is narrowed at the moment it is raised, so it uses the order set at that
    // time. Without an order, or with one that has no actor, the request passes unchanged.
    FEdOdvolavka->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        const QString akter = FObjednavka ? FObjednavka->DejIdActor() : QString();
        if (akter.isEmpty())
            return;
        zadost->DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("SMLUVNI_PARTNER"), true, QString(), akter);
        zadost->DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("ZPRACOVANA_ODVOL"), true, 2, 0);
    };
    FEdOdvolavka->OnUserChange = [this](QWidget*) { KEdObjOdvolavkaChangeOnExit(); };
    FCoProdukty->installEventFilter(this);
    connect(FCoProdukty, &QComboBox::currentIndexChanged, this, [this] { NastavTlacitka(); });
    connect(FBtnProdukt, &QPushButton::clicked, this, [this] { BtnOpenProduktClick(); });
    connect(FBtnAplikovat, &QPushButton::clicked, this, [this] { BtnAplikovatClick(); });

    auto* hlavni = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Odvolávka"), FEdOdvolavka);
    auto* produkt = new QHBoxLayout;
    produkt->addWidget(FCoProdukty, 1);
    produkt->addWidget(FBtnProdukt);
    formular->addRow(QStringLiteral("Produkt"), produkt);
    hlavni->addLayout(formular);
    hlavni->addWidget(FGrid, 1);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("BtnZavrit"));
    SetCancelButton(zavrit);
    connect(zavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FBtnAplikovat);
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    hlavni->addLayout(tlacitka);
    resize(720, 460);
}

TFormZpracOdvolavku::~TFormZpracOdvolavku()
{
    // The grid is a child widget, deleted only by the base class, while the data source is a
    // member and goes earlier. Detaching it here keeps the grid from holding a pointer to a
    // destroyed source.
    FGrid->SetDataSource(nullptr);
}

void TFormZpracOdvolavku::NastavObjednavku(const TKDatObjekt* objednavka)
{
    FObjednavka = objednavka;
    // The old filter is dropped first, because an empty expression returns below and would
    // otherwise leave the previous order's restriction in force.
    FEdOdvolavka->SetFilterKontext(nullptr);
    const QString prijemce = FObjednavka ? KOdvolavka::IdPrijemce(SessionOdvolavky(), FObjednavka->Id()) : QString();
    const QString vyraz = KOdvolavka::FiltrPrijemce(prijemce);
    if (vyraz.isEmpty())
        return;
    TKFilter filtr;
    filtr.SetVyraz(vyraz);
    filtr.SetPopis(QStringLiteral("Příjemcem je ") + FQue->NazevObjektu(prijemce));
    FEdOdvolavka->SetFilterKontext(&filtr);
}

QString TFormZpracOdvolavku::IdOdvolavky() const
{
    return FEdOdvolavka->IdObjektu();
}

QString TFormZpracOdvolavku::IdProduktu() const
{
    return FCoProdukty->currentData().toString();
}

void TFormZpracOdvolavku::KEdObjOdvolavkaChangeOnExit()
{
    FProduktNacteny.clear();
    FCoProdukty->clear();
    if (IdOdvolavky().isEmpty()) {
        FQue->Close();
    } else {
        for (const KOdvolavka::TProdukt& produkt : KOdvolavka::Produkty(SessionOdvolavky(), IdOdvolavky()))
            FCoProdukty->addItem(produkt.Nazev, produkt.Id);
        if (FCoProdukty->count() > 0) {
            // A change of index only refreshes the buttons, so the first product's comparison has
            // to be requested explicitly.
            FCoProdukty->setCurrentIndex(0);
            NactiOdvolavku();
        } else {
            FQue->Close();
        }
    }
    NastavTlacitka();
}

void TFormZpracOdvolavku::NactiOdvolavku()
{
    // Closing the rows and forgetting the product before the check means that an incomplete choice
    // leaves no rows and a disabled apply button, not the earlier product's comparison.
    FQue->Close();
    FProduktNacteny.clear();
    if (!FObjednavka || IdOdvolavky().isEmpty() || IdProduktu().isEmpty()) {
        NastavTlacitka();
        return;
    }
    // Napln gets the order, the call-off and the product, while the query below is bound to the
    // order alone. It therefore has to run before Open, or the grid would not show this product's
    // rows.
    KOdvolavka::Napln(SessionOdvolavky(), FObjednavka->Id(), IdOdvolavky(), IdProduktu());
    // Recorded only once Napln has returned. If it throws, the field stays empty, and leaving the
    // product combo tries the load again.
    FProduktNacteny = IdProduktu();
    FQue->ParamByName(QStringLiteral("IdSmlbz"))->SetValue(FObjednavka->Id().toLongLong());
    FQue->Open();
    NastavTlacitka();
}

void TFormZpracOdvolavku::QueOdvolavkaAfterOpen()
{
    // These columns describe the order's present state and the operation, so typing over them is
    // blocked; the new quantity and the new date stay editable. A column the query does not return
    // is skipped.
    for (const char* jmeno : {"OPERACE_ODVOL", "OPER_ORIG_ODVOL", "TS_OLD_ODVOL", "MNOZ_OLD_ODVOL"})
        if (TField* pole = FQue->FindField(QString::fromLatin1(jmeno)))
            pole->SetReadOnly(true);
    const QStringList popisy = {QStringLiteral("Operace"), QStringLiteral("Navržená operace"),
                                QStringLiteral("Dosavadní termín"), QStringLiteral("Dosavadní množství"),
                                QStringLiteral("Nové množství"), QStringLiteral("Nový termín")};
    // Runs parallel to the captions above: the entry at index 3, MNOZ_OLD_ODVOL, gets "Dosavadní
    // množství". An entry added to one list needs its partner at the same index in the other.
    const QStringList pole = {PoleOperace, PoleOperaceOrig, QStringLiteral("TS_OLD_ODVOL"),
                              QStringLiteral("MNOZ_OLD_ODVOL"), QStringLiteral("MNOZ_NEW_ODVOL"),
                              QStringLiteral("TS_NEW_ODVOL")};
    for (int i = 0; i < pole.size(); ++i)
        if (TField* f = FQue->FindField(pole[i]))
            f->SetDisplayLabel(popisy[i]);
    // Both columns are hidden only in the grid. The dataset still needs ID_ODVOL as its primary
    // key, and the proposed operation is read when the user changes a row's state.
    FGrid->SetColumnVisible(QStringLiteral("ID_ODVOL"), false);
    FGrid->SetColumnVisible(PoleOperaceOrig, false);
}

void TFormZpracOdvolavku::NastavTlacitka()
{
    FBtnProdukt->setEnabled(FCoProdukty->currentIndex() >= 0);
    // Applying depends on the loaded rows, not on the combo: while another product is merely
    // selected, the button stays enabled and still concerns the product that was loaded.
    FBtnAplikovat->setEnabled(FQue->Active() && !FQue->IsEmpty());
}

void TFormZpracOdvolavku::ActZmenitStavExecute()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Volba operace"));
    volba.SetRadioGroupTitle(QStringLiteral("Zvolte požadovanou operaci s položkou"));
    // The choices follow from the proposed operation, not from the current one, so a row changed
    // once offers the same list the next time.
    volba.SetItems(KOdvolavka::PolozkyOperaci(FQue->FieldByName(PoleOperaceOrig)->AsString()));
    volba.SetSelectedItem(FQue->FieldByName(PoleOperace)->AsString().trimmed());
    if (!volba.Execute())
        return;
    FQue->Edit();
    // The read-only flag guards the grid's cell, not this choice.
    TField* operace = FQue->FieldByName(PoleOperace);
    operace->SetReadOnly(false);
    operace->SetAsString(volba.SelectedItem());
    // Posted at once, so the choice does not wait in an open edit until the user leaves the row.
    // The flag is restored only afterwards, which closes the cell to typing again.
    FQue->Post();
    operace->SetReadOnly(true);
}

void TFormZpracOdvolavku::BtnAplikovatClick()
{
    TDbZakl& zakl = TDbZakl::Current();
    // The conditions are checked from left to right, so the user is asked only when there is an
    // order and a loaded product. Any answer other than 6 leaves everything as it was.
    if (!FObjednavka || FProduktNacteny.isEmpty()
        || zakl.DotazAnoNe(KOdvolavka::DotazAplikace, FObjednavka->Id(), FObjednavka->Nazev()) != 6)
        return;
    // A cell edit may still be open when the button is clicked; without this Post its values would
    // be missing from the rows being applied.
    if (FQue->Active() && FQue->State() != TDataSetState::dsBrowse)
        FQue->Post();
    // The product whose rows the user saw and edited.
    KOdvolavka::Zpracuj(SessionOdvolavky(), FObjednavka->Id(), IdOdvolavky(), FProduktNacteny);
    // The comparison is used up once it has been applied. Closing the rows disables the button,
    // and the emptied product makes the next departure from the combo load a fresh comparison,
    // even for the same product.
    FQue->Close();
    FProduktNacteny.clear();
    NastavTlacitka();
    zakl.ZpravaInfo(KOdvolavka::ZpravaAplikovano, FObjednavka->Id(), FObjednavka->Nazev());
}

void TFormZpracOdvolavku::BtnOpenProduktClick()
{
    if (IdProduktu().isEmpty()) {
        FBtnProdukt->setEnabled(false);
        return;
    }
    TGlobAkce::Current().OtevriProhlizecId(IdProduktu(), this, true);
}

bool TFormZpracOdvolavku::eventFilter(QObject* objekt, QEvent* event)
{
    // Loads only when the product left in the combo differs from the loaded one. With A loaded,
    // stepping to B and back to A before leaving does nothing, while leaving on B loads B once.
    if (objekt == FCoProdukty && event->type() == QEvent::FocusOut && IdProduktu() != FProduktNacteny
        && !IdProduktu().isEmpty())
        NactiOdvolavku();
    // Enter on the operation opens the dialog and is consumed here, so the grid does not act on
    // the same key press. In the editable columns the key goes on as usual.
    if (objekt == FGrid && event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            const TField* pole = FGrid->SelectedField();
            const QString jmeno = pole ? pole->FieldName() : QString();
            if (jmeno == PoleOperace) {
                ActZmenitStavExecute();
                return true;
            }
            // Enter in the other read-only columns does nothing.
            if (jmeno == PoleOperaceOrig || jmeno == QLatin1String("TS_OLD_ODVOL")
                || jmeno == QLatin1String("MNOZ_OLD_ODVOL"))
                return true;
        }
    }
    return TKForm::eventFilter(objekt, event);
}
