/*
 * Shows the units of an organisation as a tree, with the name and address of the selected one, and
 * runs the commands that create, edit, delete and view units. SetKontakt takes the organisation
 * and Obnov rebuilds the tree below it. ZmenaJednotky then reads the selected unit and sets
 * FIdJednotky and FIdOtceJednotky, from which RefrAkce enables the actions and the commands take
 * their target. Creating, editing and deleting rebuild the tree through Obnov once their dialog is
 * done; viewing does not.
 */
#include "app/contacts/FramOrgJednotky.h"

#include "app/contacts/model/KDotazyZalozekKontaktu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tree, new units and the lookups before editing or deleting share this class code.
const QString KodJednotky = QStringLiteral("OBSUOJ");
// The relation of a unit to its organisation.
constexpr int TypVazbyJednotky = 130;

// The toolbar shows the short text, the menus and hints the whole caption.
QAction* Akce(QWidget* vlastnik, const char* jmeno, const QString& text, const QString& kratce,
              const QString& napoveda = QString())
{
    // The widget is the action's parent and deletes it. An empty hint falls back to the whole
    // caption.
    auto* akce = new QAction(text, vlastnik);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setIconText(kratce);
    akce->setToolTip(napoveda.isEmpty() ? text : napoveda);
    vlastnik->addAction(akce);
    return akce;
}

} // namespace

TFrameOrgJednotky::TFrameOrgJednotky(QWidget* owner)
    : QWidget(owner), FOrganizace(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameOrgJednotky"));
    FActInsert = Akce(this, "KActQueInsert", QStringLiteral("Nová organizační jednotka"), QStringLiteral("Nová"),
                      QStringLiteral("Vložit novou organizační jednotku"));
    FActInsertKopie = Akce(this, "KActQueInsertKopie", QStringLiteral("Nová organizační jednotka kopií aktuální"),
                           QStringLiteral("Kopií aktuální"));
    FActInsertSablona = Akce(this, "KActQueInsertSablona", QStringLiteral("Nová organizační jednotka podle šablony"),
                             QStringLiteral("Podle šablony"));
    FActEdit = Akce(this, "KActQueEdit", QStringLiteral("Editovat organizační jednotku"), QStringLiteral("Editovat"));
    FActDelete = Akce(this, "KActQueDelete", QStringLiteral("Smazat organizační jednotku"), QStringLiteral("Smazat"));
    FActView = Akce(this, "KActQueView", QStringLiteral("Zobrazit organizační jednotku"),
                    QStringLiteral("Zobrazit"), QStringLiteral("Zobrazit jednotku"));
    QAction* rozbalit = Akce(this, "ActFullExpand", QStringLiteral("Rozbalit všechny větve"), QStringLiteral("Rozbalit"));
    QAction* sbalit = Akce(this, "ActFullCollaps", QStringLiteral("Sbalit všechny větve"), QStringLiteral("Sbalit"));
    // The three insert actions differ only in the mode they pass to NovaJednotka.
    connect(FActInsert, &QAction::triggered, this, [this] { NovaJednotka(kzp_Novy); });
    connect(FActInsertKopie, &QAction::triggered, this, [this] { NovaJednotka(kzp_Kopie); });
    connect(FActInsertSablona, &QAction::triggered, this, [this] { NovaJednotka(kzp_ZeSablony); });
    connect(FActEdit, &QAction::triggered, this, &TFrameOrgJednotky::EditujJednotku);
    connect(FActDelete, &QAction::triggered, this, &TFrameOrgJednotky::SmazJednotku);
    connect(FActView, &QAction::triggered, this, &TFrameOrgJednotky::ZobrazJednotku);

    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    auto* nova = new QToolButton(lista);
    nova->setObjectName(QStringLiteral("BtnNovaJednotka"));
    // A click on the button itself inserts a plain new unit; its arrow opens the menu with all
    // three ways.
    nova->setPopupMode(QToolButton::MenuButtonPopup);
    nova->setDefaultAction(FActInsert);
    auto* menuNove = new QMenu(nova);
    menuNove->addActions({FActInsert, FActInsertKopie, FActInsertSablona});
    nova->setMenu(menuNove);
    lista->addWidget(nova);
    lista->addActions({FActEdit, FActDelete, FActView});
    lista->addSeparator();
    lista->addActions({rozbalit, sbalit});
    rozvrh->addWidget(lista);

    FStrom = new TKDBTreeViewTrida(this);
    FStrom->setObjectName(QStringLiteral("KDBTreeJednotky"));
    // Inactive until Obnov supplies the organisation's id as the root.
    FStrom->SetActive(false);
    FStrom->SetDataBase(&TDbZakl::Current().WDbLumravia());
    FStrom->SetKodTridy(KodJednotky);
    FStrom->SetKorenID(QStringLiteral("0"));
    FStrom->PovolPresun = true;
    connect(FStrom, &QTreeWidget::currentItemChanged, this, &TFrameOrgJednotky::ZmenaJednotky);
    connect(rozbalit, &QAction::triggered, FStrom, &QTreeWidget::expandAll);
    connect(sbalit, &QAction::triggered, FStrom, &QTreeWidget::collapseAll);
    rozvrh->addWidget(FStrom, 1);

    FLblNazev = new QLabel(this);
    FLblNazev->setObjectName(QStringLiteral("LblNazevJednotky"));
    FLblAdresa = new QLabel(this);
    FLblAdresa->setObjectName(QStringLiteral("LblAdresaJednotky"));
    rozvrh->addWidget(FLblNazev);
    rozvrh->addWidget(FLblAdresa);
    // Nothing is selected yet, so this first call empties the labels and disables the actions.
    ZmenaJednotky();
}

// Defaulted here, where TKDatObjekt is a complete type, as deleting the object held by FOrganizace
// requires.
TFrameOrgJednotky::~TFrameOrgJednotky() = default;

void TFrameOrgJednotky::SetKontakt(const TKDatObjekt* organizace)
{
    // Null or an organisation without an id empties the frame: the tree is closed, and
    // ZmenaJednotky clears the labels and disables the actions.
    if (!organizace || organizace->Id().isEmpty()) {
        FOrganizace = std::make_unique<TKDatObjekt>();
        FStrom->SetActive(false);
        ZmenaJednotky();
        return;
    }
    // The same organisation, once loaded, is not copied again, but the tree is rebuilt in either
    // case.
    if (FOrganizace->Id() != organizace->Id() || !FOrganizace->Nacten())
        FOrganizace->Assign(organizace);
    Obnov();
}

void TFrameOrgJednotky::Obnov()
{
    if (FOrganizace->Id().isEmpty())
        return;
    // Kept aside because closing the tree can fire ZmenaJednotky, which clears FIdJednotky.
    const QString vybrana = FIdJednotky;
    FStrom->SetActive(false);
    FStrom->SetKorenID(FOrganizace->Id());
    FStrom->SetActive(true);
    if (!vybrana.isEmpty())
        FStrom->SelectNodeById(vybrana);
    // Covers a first load and a unit that is no longer in the tree.
    if (!FStrom->Selected() && FStrom->TopCount() > 0)
        FStrom->SetSelected(FStrom->TopItem(0));
    // Called directly so that the labels and actions are right even if the tree sent no change of
    // selection.
    ZmenaJednotky();
}

void TFrameOrgJednotky::ZmenaJednotky()
{
    // Cleared before reading, so a failed query or a missing row leaves no unit for the commands
    // to act on.
    FIdJednotky.clear();
    FIdOtceJednotky.clear();
    QString nazev;
    QString adresa;
    try {
        TKDatObjekt* jednotka = FStrom->Active() && FStrom->Selected() ? FStrom->DejAktObjekt() : nullptr;
        if (jednotka && !jednotka->Id().isEmpty()) {
            TKCteni cteni(&TDbZakl::Current().WDbLumravia(), KDotazyZalozekKontaktu::SqlJednotky(), {SQLArgId(QStringLiteral("Id"), jednotka->Id())});
            TDataSet& data = cteni.Data();
            if (!data.Eof()) {
                // The id is taken only once the row is found. The fields are read by position, so
                // the column order of SqlJednotky must match the indexes 0 to 4 used here.
                FIdJednotky = jednotka->Id();
                // Trimming removes the joining space when one of the two parts is empty.
                nazev = (data.Fields()[0]->AsString() + QLatin1Char(' ') + data.Fields()[1]->AsString()).trimmed();
                const QString ulice = data.Fields()[2]->AsString();
                // The comma appears only with a street: "Dlouhá 5" and "Praha" give "Dlouhá 5,
                // Praha", while an empty street gives "Praha".
                adresa = (ulice.isEmpty() ? QString() : ulice + QStringLiteral(", ")) + data.Fields()[3]->AsString();
                FIdOtceJednotky = data.Fields()[4]->AsString();
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZmenaJednotky"));
    }
    // Outside the try block, so after an error the labels are emptied and the actions are still
    // updated.
    FLblNazev->setText(nazev);
    FLblAdresa->setText(adresa.trimmed());
    RefrAkce();
}

void TFrameOrgJednotky::RefrAkce()
{
    // A plain or template insert needs just the organisation; copying, editing, deleting and
    // viewing need a selected unit.
    const bool organizace = !FOrganizace->Id().isEmpty();
    const bool jednotka = !FIdJednotky.isEmpty();
    for (QAction* akce : {FActInsert, FActInsertSablona})
        akce->setEnabled(organizace);
    for (QAction* akce : {FActInsertKopie, FActEdit, FActDelete, FActView})
        akce->setEnabled(jednotka);
}

void TFrameOrgJednotky::NovaJednotka(quint8 rezim)
{
    // Copying also needs a unit to copy from; the other modes do without one.
    if (FOrganizace->Id().isEmpty() || (rezim == kzp_Kopie && FIdJednotky.isEmpty()))
        return;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        TKDatObjekt rodic;
        if (rezim == kzp_Kopie) {
            objekt.Stabilizuj(FIdJednotky, KodJednotky);
            // A copy gets the parent of its source: copying unit 30 that lies under 20 gives
            // parent 20. When the parent id is empty, the organisation stands in.
            rodic.Stabilizuj(FIdOtceJednotky.isEmpty() ? FOrganizace->Id() : FIdOtceJednotky);
        } else {
            // Only the class is set, as there is no source unit. The parent is the organisation
            // even when a unit is selected in the tree.
            objekt.SetKodTridy(KodJednotky);
            rodic.Stabilizuj(FOrganizace->Id());
        }
        zadost.SetObjekt(&objekt);
        zadost.SetRodic(&rodic);
        zadost.SetMasterObjekt(FOrganizace.get());
        // Passes on the relation to the parent with its type already set. Like the objects above,
        // it is a local that lives until the viewer call returns.
        TKVazba vazba(&session);
        vazba.SetIdTypu(TypVazbyJednotky);
        vazba.SetStabilni(true);
        zadost.SetVazba(&vazba);
        zadost.SetRezim(rezim);
        ZobrazProhlizecModalne(window(), zadost);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueInsertExecute"));
    }
    // Runs after an error too, so the tree is read again whatever the viewer did.
    Obnov();
}

void TFrameOrgJednotky::EditujJednotku()
{
    if (FIdJednotky.isEmpty())
        return;
    try {
        TKZadostOprohlizec zadost;
        TKDatObjekt jednotka;
        // A unit that cannot be resolved ends the command here, without a rebuild of the tree.
        if (!jednotka.Stabilizuj(FIdJednotky, KodJednotky))
            return;
        zadost.SetObjekt(&jednotka);
        zadost.SetRezim(kzp_Editovat);
        ZobrazProhlizecModalne(window(), zadost);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueEditExecute"));
    }
    Obnov();
}

void TFrameOrgJednotky::SmazJednotku()
{
    if (FIdJednotky.isEmpty())
        return;
    try {
        TKDatObjekt jednotka;
        if (!jednotka.Stabilizuj(FIdJednotky, KodJednotky))
            return;
        TDeleteDialog dialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(&jednotka);
        // A refused dialog returns before the id is cleared, so the tree and its selection stay
        // untouched.
        if (!dialog.Execute())
            return;
        // Without this Obnov would look for the deleted unit; with no id it goes on to the first
        // top item. After an exception the id normally remains and the unit is selected again.
        FIdJednotky.clear();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDeleteExecute"));
    }
    Obnov();
}

void TFrameOrgJednotky::ZobrazJednotku()
{
    // Works from the id alone and leaves the tree as it is.
    if (!FIdJednotky.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(FIdJednotky, window(), false);
}
