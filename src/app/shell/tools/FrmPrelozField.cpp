/*
 * Edits the translations of one field of one object, with a query feeding a grid and two edit
 * boxes through a shared data source. TPrelozFieldDialog drives the form: Priprav hands over the
 * session and keys with Nastav, fills the labels and calls FormShow, which opens the list; Execute
 * then runs the form modally. Actions go through one wrapper that reports exceptions and refreshes
 * the buttons. The query's state decides which actions are enabled and whether closing must first
 * save a row.
 */
#include "app/shell/tools/FrmPrelozField.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/KPrekladyUdaju.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString PoleJazyk = QStringLiteral("LANG_LANGS_OBLTX");
const QString PolePreklad = QStringLiteral("PREKLAD_OBLTX");
const QString PoleObjekt = QStringLiteral("ID_OBJCT_OBLTX");
const QString PoleUdaj = QStringLiteral("NAZEV_TECH_SMKOM_OBLTX");

// Gives the preferred translation language as a row key, so " de " becomes "DE". An empty result,
// also given for a null session or a GlobInfo of another type, tells FormShow to preselect no row.
QString JazykPrekladu(TKSQLConnection* session)
{
    auto* glob = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
    return glob ? glob->PrefLangPreklNazev.trimmed().toUpper() : QString();
}

QLabel* Hodnota()
{
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

TFormPrelozFieldDialog::TFormPrelozFieldDialog(QWidget* owner)
    : TKForm(owner), FQuery(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    FQuery->SetCommandText(QString::fromLatin1(SqlPrekladyUdaje));
    // Each new row gets the object and field it belongs to, since the edit boxes offer only the
    // language and the text. The members are read when the row is created, so Nastav must have
    // been called by then.
    FQuery->OnNewRecord = [this](TDataSet* ds) {
        ds->FieldByName(PoleObjekt)->SetAsString(FIdObjektu);
        ds->FieldByName(PoleUdaj)->SetAsString(FNazevFieldu);
    };
    // The answer to the question is turned into the query's save decision by UlozeniPodleOdpovedi.
    // Uloz and CloseQuery post without going through this question.
    FQuery->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Změny nejsou uloženy. Uložit?"), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel));
    };
    FDs->SetDataSet(FQuery.get());
    FDs->OnStateChange = [this](TDataSource*) { RefreshPrekladButtons(); };
    FDs->OnDataChange = [this](TDataSource*, TField*) { RefreshPrekladButtons(); };
    Vytvor();
    Loaded();
}

TFormPrelozFieldDialog::~TFormPrelozFieldDialog()
{
    // Both handlers capture this and use the query and the actions. They are cleared before the
    // members are destroyed, so a late notification cannot reach a half-destroyed form.
    FDs->OnStateChange = nullptr;
    FDs->OnDataChange = nullptr;
}

// Makes an action whose trigger runs the given member function. Exceptions are caught inside the
// slot because Qt does not support letting them pass through its event loop; rutina names the
// routine in the report. The refresh stands after the catch, so the buttons are right after a
// failed step too.
QAction* TFormPrelozFieldDialog::Akce(const QString& text, const QKeySequence& klavesa, const QString& rutina,
                                      void (TFormPrelozFieldDialog::*krok)())
{
    auto* akce = new QAction(text, this);
    akce->setShortcut(klavesa);
    akce->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window makes its shortcut work without a toolbar entry. Cancel
    // needs this, since the toolbar shows it only while a row is edited.
    addAction(akce);
    connect(akce, &QAction::triggered, this, [this, krok, rutina] {
        try {
            (this->*krok)();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, rutina);
        }
        RefreshPrekladButtons();
    });
    return akce;
}

void TFormPrelozFieldDialog::Vytvor()
{
    setObjectName(QStringLiteral("FormPrelozFieldDialog"));
    setWindowTitle(QStringLiteral("Překlad údaje"));
    SetHelpKeyword(QStringLiteral("FormPrelozFieldDialog_H"));
    FActInsert = Akce(QStringLiteral("Nový"), QKeySequence(Qt::Key_Insert), QStringLiteral("ActPrekladInsertExecute"),
                      &TFormPrelozFieldDialog::Vloz);
    FActEdit = Akce(QStringLiteral("Opravit"), QKeySequence(Qt::Key_F2), QStringLiteral("ActPrekladEditExecute"),
                    &TFormPrelozFieldDialog::Edituj);
    FActCancel = Akce(QStringLiteral("Zrušit změny"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
                      QStringLiteral("ActPrekladCancelExecute"), &TFormPrelozFieldDialog::Zrus);
    FActPost = Akce(QStringLiteral("Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("ActPrekladApplPostExecute"),
                    &TFormPrelozFieldDialog::Uloz);
    FActDelete = Akce(QStringLiteral("Smazat"), QKeySequence(Qt::Key_Delete), QStringLiteral("ActPrekladDeleteExecute"),
                      &TFormPrelozFieldDialog::Smaz);

    auto* lista = new QToolBar;
    lista->addAction(FActInsert);
    // A separate button is used here, not a plain toolbar action, so that RefreshPrekladButtons
    // can swap its default action between edit and cancel.
    FBtnEdit = new QToolButton;
    FBtnEdit->setDefaultAction(FActEdit);
    lista->addWidget(FBtnEdit);
    lista->addAction(FActPost);
    lista->addAction(FActDelete);

    FNazevObjektu = Hodnota();
    FNazevUdaje = Hodnota();
    FPuvodniText = Hodnota();
    auto* hlavicka = new QFormLayout;
    hlavicka->addRow(QStringLiteral("Název objektu"), FNazevObjektu);
    hlavicka->addRow(QStringLiteral("Název údaje"), FNazevUdaje);
    hlavicka->addRow(QStringLiteral("Původní text"), FPuvodniText);

    FMrizka = new TKDBGrid;
    FMrizka->SetDataSource(FDs.get());
    FJazyk = new TKDBEdit;
    FJazyk->setObjectName(QStringLiteral("EdtJazyk"));
    FJazyk->SetDataSource(FDs.get());
    FJazyk->SetDataField(PoleJazyk);
    // Its button opens the language code list through the registered chooser.
    FJazyk->SetButtonVisible(true);
    FPreklad = new TKDBEdit;
    FPreklad->setObjectName(QStringLiteral("EdtPreklad"));
    FPreklad->SetDataSource(FDs.get());
    FPreklad->SetDataField(PolePreklad);
    auto* detail = new QFormLayout;
    detail->addRow(QStringLiteral("Jazyk"), FJazyk);
    detail->addRow(QStringLiteral("Překlad"), FPreklad);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista);
    layout->addLayout(hlavicka);
    layout->addWidget(FMrizka, 1);
    layout->addLayout(detail);
    resize(560, 420);
}

void TFormPrelozFieldDialog::SetImages(TCustomImageList* images)
{
    FMrizka->SetImages(images);
}

// Only stores what to edit; nothing is read until FormShow. Changing the keys alone leaves an open
// list showing the old rows until then.
void TFormPrelozFieldDialog::Nastav(TKSQLConnection* session, const QString& nazevFieldu, const QString& idObjektu,
                                    bool editovatHned)
{
    // The list is closed before the connection changes, because it was opened over the old one.
    // The same session keeps the binding.
    if (FQuery->Connection() != session) {
        FQuery->Close();
        FQuery->SetConnection(session);
    }
    FNazevFieldu = nazevFieldu;
    FIdObjektu = idObjektu;
    FEditovatHned = editovatHned;
}

void TFormPrelozFieldDialog::FormShow()
{
    try {
        // The form is reused, so the list may still be open for earlier keys. New parameter values
        // take effect only when the query is opened again.
        FQuery->Close();
        FQuery->ParamByName(QStringLiteral("PAR_FIELDNAME"))->SetAsString(FNazevFieldu);
        // An empty or non-numeric id converts to 0.
        FQuery->ParamByName(QStringLiteral("PAR_IDOBJCT"))->SetAsLargeInt(FIdObjektu.toLongLong());
        FQuery->Open();
        if (TField* id = FQuery->FindField(PoleObjekt))
            id->SetVisible(false);
        const QString jazyk = JazykPrekladu(KConnection(FQuery.get()));
        // Without a preferred language the list just opens, even when editing at once was asked
        // for.
        if (FEditovatHned && !jazyk.isEmpty()) {
            // With "DE" preferred, an existing DE row goes into edit. Otherwise a row is appended
            // with DE filled in, so the user only types the translation; appending without the
            // search could add a second row for the language.
            if (FQuery->Locate(PoleJazyk, jazyk, {})) {
                FQuery->Edit();
            } else {
                FQuery->Append();
                FQuery->FieldByName(PoleJazyk)->SetAsString(jazyk);
            }
            FPreklad->setFocus();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
    RefreshPrekladButtons();
}

bool TFormPrelozFieldDialog::Edituje() const
{
    const TDataSetState stav = FQuery->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

void TFormPrelozFieldDialog::Vloz()
{
    // Appending fires OnNewRecord, which fills the keys. The cursor goes to the language because a
    // row added this way has none yet, whereas Edituj goes straight to the translation.
    FQuery->Append();
    FJazyk->setFocus();
}

void TFormPrelozFieldDialog::Edituj()
{
    FQuery->Edit();
    FPreklad->setFocus();
}

void TFormPrelozFieldDialog::Zrus()
{
    FQuery->Cancel();
}

void TFormPrelozFieldDialog::Uloz()
{
    FQuery->PostWithoutAsking();
}

void TFormPrelozFieldDialog::Smaz()
{
    FQuery->Delete();
}

// A closed query disables all five actions, an empty list leaves only insert, and a row being
// edited leaves only cancel and save. It runs on each data source notification as well as after
// each action, so it must not change the data itself.
void TFormPrelozFieldDialog::RefreshPrekladButtons()
{
    const bool edituje = FQuery->Active() && Edituje();
    // Counting the rows of a list being edited would ask about its changes.
    const bool prazdny = !FQuery->Active() || (!edituje && FQuery->RecordCount() == 0);
    FActInsert->setEnabled(FQuery->Active() && !edituje);
    FActEdit->setEnabled(!edituje && !prazdny);
    FActDelete->setEnabled(!edituje && !prazdny);
    FActCancel->setEnabled(edituje);
    FActPost->setEnabled(edituje);
    // The one button serves both steps: it cancels during an edit and otherwise starts one.
    FBtnEdit->setDefaultAction(edituje ? FActCancel : FActEdit);
}

bool TFormPrelozFieldDialog::CloseQuery()
{
    // Closing saves a row in progress without asking, so DoClose normally finds nothing unsaved.
    // The base class still has the last word on whether the window may close.
    if (FQuery->Active() && Edituje()) {
        try {
            FQuery->PostWithoutAsking();
        } catch (std::exception& e) {
            // A refused save keeps the window and what was typed.
            ZpracujVyjimku(e, nullptr, QStringLiteral("FormCloseQuery"));
            return false;
        }
    }
    return TKForm::CloseQuery();
}

void TFormPrelozFieldDialog::DoClose(TCloseAction& action)
{
    // The list is closed but the form object stays with its owner, and the next FormShow reopens
    // the query.
    FQuery->Close();
    TKForm::DoClose(action);
}

// ---- Component -------------------------------------------------------------------

TPrelozFieldDialog::TPrelozFieldDialog() = default;

TPrelozFieldDialog::~TPrelozFieldDialog() = default;

void TPrelozFieldDialog::Priprav(TKSQLConnection& session, bool editovatHned)
{
    // The form is made once and kept for later calls, so the session, keys and images are set
    // again each time.
    if (!FForm)
        FForm = std::make_unique<TFormPrelozFieldDialog>();
    FForm->Nastav(&session, FNazevFieldu, FIdObjektu, editovatHned);
    FForm->SetImages(FImageList);
    TKDatovySlovnik* slovnik = DejDatovySlovnik(&session);
    // Thrown before any label is changed. Execute reports it and returns false without showing the
    // window.
    if (!slovnik)
        throw ExceptLumravia(QStringLiteral("Datový slovník není načten."));
    // Fetched before the labels are set, so if this raises, the header does not end up mixing the
    // old object with the new one.
    const QString puvodni = DejPuvodniText(session, *slovnik, FNazevFieldu, FIdObjektu);
    FForm->LblNazevObjektu()->setText(session.DejNazevObjektu(FIdObjektu));
    FForm->LblNazevUdaje()->setText(slovnik->DejLabel(FNazevFieldu.toUpper()));
    FForm->LblPuvodniText()->setText(puvodni);
    // FormShow reports its own exceptions and does not pass them on. If the list fails to open,
    // this method still returns normally and Execute goes on to show the window.
    FForm->FormShow();
}

// True means the window was shown and closed, however the user left it, because the modal result
// is not looked at. It does not say that a translation was changed.
bool TPrelozFieldDialog::Execute(TKSQLConnection& session, bool editovatHned)
{
    try {
        Priprav(session, editovatHned);
        TKModalRunner::Current().Spust(*FForm);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
        return false;
    }
}
