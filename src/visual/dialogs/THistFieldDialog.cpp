/*
 * Shows the recorded changes of one field or one process property of an object, as a grid with the
 * details of the current row below. The base form owns the query and its data source, while the
 * derived forms add the header and prepare the query in NastavParametry. Each showing closes the
 * query, sets its connection, lets the derived form prepare it and opens it, so the object and the
 * field or property must be set beforehand. The two components create their form at the first
 * Execute, reuse it afterwards and delete it with themselves.
 */
#include "visual/dialogs/THistFieldDialog.h"

#include "nonvisual/datasets/KHistorieHodnot.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDataSource.h"
#include "visual/forms/KModalRunner.h"

#include "platform/UserInteraction.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString NeniVeSlovniku = QStringLiteral("!! nenalezen !!");

QLabel* Popis(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// The object name is built from the column, for example DbTxtDATE_OBJES. Sharing the data source
// with the grid makes the text follow the grid's current row.
TKDBText* Datovy(const QString& pole, TDataSource* zdroj, QWidget* parent)
{
    auto* text = new TKDBText(parent);
    text->setObjectName(QStringLiteral("DbTxt") + pole);
    text->SetDataSource(zdroj);
    text->SetDataField(pole);
    return text;
}

} // namespace

// ---- TFormHistorieBase

TFormHistorieBase::TFormHistorieBase(QWidget* owner, const QString& sloupecHodnoty)
    : TKForm(owner, k_mpsNone, true, QString()),
      FQuery(std::make_unique<TKWQuery>()),
      FZdroj(std::make_unique<TKDataSource>())
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A minimum of its own keeps the layout from setting one on the shown window.
    setMinimumSize(400, 300);
    resize(533, 354);
    FQuery->SetName(QStringLiteral("QueHistorie"));
    // Added to the options already set, which stay as they are.
    FQuery->SetOptions(FQuery->Options() | dsoAutoParams);
    // The call reaches the derived form's version, which is how TFormHistFielduObjektu hooks its
    // own formatting into the opening.
    FQuery->AfterOpen = [this](TDataSet*) { QueHistorieAfterOpen(); };
    FZdroj->SetName(QStringLiteral("DsHistorie"));
    FZdroj->SetDataSet(FQuery.get());

    auto* sloupec = new QVBoxLayout(this);
    FHlavicka = new QWidget(this);
    FHlavicka->setObjectName(QStringLiteral("KPanelHlavicka"));
    sloupec->addWidget(FHlavicka);
    FModel = new TDataSetModel(this);
    FModel->SetDataSource(FZdroj.get());
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("KDBGridInfo"));
    ZobrazRadkyDat(*FGrid, *FModel);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    sloupec->addWidget(FGrid, 1);

    FPopis = new QGroupBox(QStringLiteral("Popis změny"), this);
    FPopis->setObjectName(QStringLiteral("GrboxHodnMaster"));
    auto* radky = new QFormLayout(FPopis);
    radky->addRow(Popis(QStringLiteral("Datum provedení změny:"), FPopis),
                  Datovy(QStringLiteral("DATE_OBJES"), FZdroj.get(), FPopis));
    // The two histories keep the new value in different columns, hence the constructor's
    // parameter.
    radky->addRow(Popis(QStringLiteral("Nová hodnota:"), FPopis), Datovy(sloupecHodnoty, FZdroj.get(), FPopis));
    radky->addRow(Popis(QStringLiteral("Změnu provedl:"), FPopis),
                  Datovy(QStringLiteral("NAZEV_OBJCT"), FZdroj.get(), FPopis));
    sloupec->addWidget(FPopis);
}

TFormHistorieBase::~TFormHistorieBase()
{
    // The model is a child widget object of the form and is deleted only after the members, so it
    // must let go of the data source first. The source lets go of the query for the same reason.
    FModel->SetDataSource(nullptr);
    FZdroj->SetDataSet(nullptr);
}

TKLabel* TFormHistorieBase::Hodnota(const QString& jmeno, QWidget* parent)
{
    auto* label = new TKLabel(parent);
    label->setObjectName(jmeno);
    label->SetColorLabelTyp(cltUserBackGround);
    return label;
}

void TFormHistorieBase::DoShow()
{
    TKForm::DoShow();
    try {
        // The form is reused, so the query may still hold an earlier history; it has to be closed
        // before it gets a connection and new content.
        FQuery->Close();
        FQuery->SetConnection(DejKSQLConnection());
        NastavParametry();
        FQuery->Open();
        // Set after the opening, when the columns of the result are known.
        FGrid->setColumnWidth(0, 108);
        FGrid->setColumnWidth(1, 200);
        FGrid->setColumnWidth(2, 190);
    } catch (std::exception& e) {
        // The error is reported and goes no further, so the window still appears, without its
        // data.
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
}

void TFormHistorieBase::DoClose(TCloseAction& action)
{
    FQuery->Close();
    TKForm::DoClose(action);
}

void TFormHistorieBase::QueHistorieAfterOpen()
{
    // A result without this column is accepted and merely goes without the caption.
    if (TField* kdo = FQuery->FindField(QStringLiteral("NAZEV_OBJCT")))
        kdo->SetDisplayLabel(QStringLiteral("Změnu provedl"));
}

// ---- TFormHistFielduObjektu

TFormHistFielduObjektu::TFormHistFielduObjektu(QWidget* owner)
    : TFormHistorieBase(owner, QStringLiteral("NEW_VALUE_OBJEM"))
{
    setObjectName(QStringLiteral("FormHistFielduObjektu"));
    setWindowTitle(QStringLiteral("Historie údaje"));
    auto* radky = new QFormLayout(Hlavicka());
    FLbNazevObj = Hodnota(QStringLiteral("LbNazevObj"), Hlavicka());
    FLbDruh = Hodnota(QStringLiteral("LbDruh"), Hlavicka());
    FLbNazevField = Hodnota(QStringLiteral("LbNazevField"), Hlavicka());
    FLbPopisField = Hodnota(QStringLiteral("LbPopisField"), Hlavicka());
    radky->addRow(Popis(QStringLiteral("Název objektu"), Hlavicka()), FLbNazevObj);
    radky->addRow(Popis(QStringLiteral("Druh a číslo"), Hlavicka()), FLbDruh);
    radky->addRow(Popis(QStringLiteral("Název údaje"), Hlavicka()), FLbNazevField);
    radky->addRow(Popis(QStringLiteral("Popis"), Hlavicka()), FLbPopisField);
}

void TFormHistFielduObjektu::SetNazevFieldu(const QString& nazev)
{
    // Kept even when the dictionary does not know the name, since the history is looked up by it.
    FNazevFieldu = nazev;
    TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TWbField* wb = slovnik ? slovnik->DejField(nazev) : nullptr;
    FLbNazevField->setText(wb ? wb->Nazev : NeniVeSlovniku);
    FLbPopisField->setText(wb ? wb->Hint : NeniVeSlovniku);
    // The technical name serves as a tooltip only beside a dictionary text; otherwise the tooltip
    // left by an earlier field is cleared.
    FLbNazevField->setToolTip(wb ? nazev : QString());
    FLbPopisField->setToolTip(wb ? nazev : QString());
}

void TFormHistFielduObjektu::SetIdObjct(const QString& id)
{
    FIdObjct = id;
    // Cleared before anything can fail or return early, so that a reused form does not show the
    // previous object's name.
    FLbNazevObj->clear();
    FLbDruh->clear();
    TKSQLConnection* session = DejKSQLConnection();
    if (id.isEmpty() || !session)
        return;
    try {
        const std::optional<TZahlaviObjektu> zahlavi = ZahlaviObjektu(*session, id);
        if (!zahlavi)
            return;
        FLbNazevObj->setText(zahlavi->Nazev);
        // Class name and number share one label, in the form "class, number".
        FLbDruh->setText(session->DejNazevTridy(zahlavi->Trida, 1) + QStringLiteral(", ") + zahlavi->Cislo);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdObjct"));
    }
}

void TFormHistFielduObjektu::NastavParametry()
{
    // Reset ahead of the opening, so that each showing can report one formatting error of its own.
    FChybaOhlasena = false;
    PripravHistoriiFieldu(*QueHistorie(), FIdObjct, FNazevFieldu);
}

void TFormHistFielduObjektu::QueHistorieAfterOpen()
{
    TFormHistorieBase::QueHistorieAfterOpen();
    // Only the displayed text is replaced; the field keeps its stored value, from which
    // TextHodnoty derives the text each time.
    if (TField* hodnota = QueHistorie()->FindField(QStringLiteral("NEW_VALUE_OBJEM")))
        hodnota->OnGetText = [this](TField* field, QString& text, bool) { text = TextHodnoty(field->Value()); };
}

QString TFormHistFielduObjektu::TextHodnoty(const QVariant& ulozena)
{
    try {
        return TextZmenyHodnoty(*DejKSQLConnection(), FNazevFieldu, ulozena);
    } catch (std::exception& e) {
        // Reported once per showing: a grid asks for every visible cell.
        if (!FChybaOhlasena) {
            FChybaOhlasena = true;
            ZpracujVyjimku(e, nullptr, QStringLiteral("FldNewValueGetText"));
        }
    }
    // After a failed conversion the cell shows the stored value as it is, not a blank.
    return ulozena.toString();
}

// ---- TFormHistProcVlDialog

TFormHistProcVlDialog::TFormHistProcVlDialog(QWidget* owner) : TFormHistorieBase(owner, QStringLiteral("VALUE_OBJES"))
{
    setObjectName(QStringLiteral("FormHistProcVlDialog"));
    setWindowTitle(QStringLiteral("Historie procesní vlastnosti"));
    auto* radky = new QFormLayout(Hlavicka());
    FLbNazev = Hodnota(QStringLiteral("LbNazev"), Hlavicka());
    FLbJmeno = Hodnota(QStringLiteral("LbJmeno"), Hlavicka());
    radky->addRow(Popis(QStringLiteral("Název vlastnosti:"), Hlavicka()), FLbNazev);
    radky->addRow(Popis(QStringLiteral("Technický název:"), Hlavicka()), FLbJmeno);
}

// Stores what the overload without parameters later passes to the query, so it must run before the
// form is shown.
bool TFormHistProcVlDialog::NastavParametry(const QString& idObjct, const QString& kodVlastnosti)
{
    FIdObjct = idObjct;
    // A code of ABC gives PAN_ABC, which is both shown as the technical name and used to look up
    // the history.
    FRutina = QStringLiteral("PAN_") + kodVlastnosti;
    FLbJmeno->setText(FRutina);
    FLbNazev->clear();
    try {
        TKSQLConnection* session = DejKSQLConnection();
        const QString trida = session->DejTriduObjektu(idObjct);
        // A property of a parent class holds for its subclasses.
        FLbNazev->setText(NazevVlastnosti(*session, kodVlastnosti, trida));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavParametry"));
        // By now the object and the routine are stored, so the history can still be opened; only
        // the property's name is lacking.
        return false;
    }
}

void TFormHistProcVlDialog::NastavParametry()
{
    PripravHistoriiVlastnosti(*QueHistorie(), FIdObjct, FRutina);
}

// ---- the components

THistFieldDialog::THistFieldDialog(TComponent* owner) : TComponent(owner) {}

THistFieldDialog::~THistFieldDialog()
{
    // The form is created without an owner, so nothing else here deletes it; deleting null does
    // nothing.
    delete FForm;
}

bool THistFieldDialog::Execute()
{
    if (!FForm)
        FForm = new TFormHistFielduObjektu();
    // Passed on at every run because the form outlives a single Execute and the properties may
    // have changed since. It has to happen before Spust, as the query is prepared while the form
    // is being shown.
    FForm->SetNazevFieldu(FNazevFieldu);
    FForm->SetIdObjct(FIdObjct);
    FForm->SetImages(FImageList);
    TKModalRunner::Current().Spust(*FForm);
    // True however the window was closed, because the modal result is not looked at.
    return true;
}

int THistFieldDialog::GetPocetZaznamu()
{
    // Without a field or an object the answer is zero and the database is not asked.
    if (FNazevFieldu.isEmpty() || FIdObjct.isEmpty())
        return 0;
    try {
        return PocetZmenFieldu(*DejKSQLConnection(), FIdObjct, FNazevFieldu);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetPocetZaznamu"));
        // An error gives zero too, so zero alone does not prove that there were no changes.
        return 0;
    }
}

THistProcVlDialog::THistProcVlDialog(TComponent* owner) : TComponent(owner) {}

THistProcVlDialog::~THistProcVlDialog()
{
    delete FForm;
}

bool THistProcVlDialog::Execute()
{
    if (!FForm)
        FForm = new TFormHistProcVlDialog();
    // The result is ignored: if the property's name cannot be found out, the window opens all the
    // same.
    FForm->NastavParametry(FIdObjct, FKodVlastnosti);
    FForm->SetImages(FImageList);
    TKModalRunner::Current().Spust(*FForm);
    return true;
}
