/*
 * Shows one organisation's detail record in data-bound editors and lets the user edit, cancel or
 * save it in place. SetKontakt picks the record: it binds the shared query and data source for an
 * organisation and unbinds them for other contacts. Toolbar clicks and the keys caught in event
 * and keyPressEvent end in the same three actions, whose commands run through Proved, which
 * reports errors. RefrAkce then derives the enabled actions from the query's state. LzeOpustit has
 * to be called before the contact changes, since SetKontakt cancels an edit still open.
 */
#include "app/contacts/FramDetailInfoOrg.h"

#include "app/contacts/model/KDotazyZalozekKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QAction>
#include <QKeyEvent>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sloupec serves both as the field name and as the tail of the editor's object name, for example
// DBEdit_CF_CELKEM_PC_ORGAN. It is read as Latin-1 and Popis as UTF-8, so accented text belongs in
// Popis only.
struct TPoleDetailu {
    const char* Sloupec;
    const char* Popis;
};
// The edited columns in their order on the tab.
const TPoleDetailu PoleDetailu[] = {
    {"CF_CELKEM_ZAM_ORGAN", "Počet zaměstnanců celkem"},
    {"CF_CELKEM_ZAM_ADM_ORGAN", "Počet zaměstnanců v administrativě"},
    {"CF_CELKEM_PC_ORGAN", "Počet PC"},
    {"CF_IT_MANAGER_ORGAN", "IT manager"},
    {"CF_NAZEV_EIS_ORGAN", "EIS-název"},
    {"CF_CENA_LIC_EIS_ORGAN", "Celková cena licence (základní cena jejich SW)"},
    {"CF_CENA_PAUSAL_EIS_ORGAN", "Měsíční platby za jejich SW pro IS (pokud je platí)"},
};

QAction* Akce(QWidget* vlastnik, const char* jmeno, const QString& text, const QString& napoveda,
              const QKeySequence& klavesa)
{
    // The viewer has its own F2 and Ctrl+S: a shortcut of the same keys
    // would make both ambiguous, so the frame takes its keys itself while
    // the focus is inside it.
    auto* akce = new QAction(text, vlastnik);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda + QStringLiteral(" (") + klavesa.toString(QKeySequence::NativeText) + u')');
    // The key is kept only as a property, which AkceKlavesy compares with the pressed keys.
    akce->setProperty("Klavesa", klavesa);
    return akce;
}

} // namespace

TFrameDetailInfoOrg::TFrameDetailInfoOrg(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameDetailInfoOrg"));
    FQue->setObjectName(QStringLiteral("QueDetail"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(KDotazyZalozekKontaktu::SqlDetailuOrganizace());
    FQue->SetPrimaryKey(QStringLiteral("ID_ORGAN"));
    // RefrAkce uses the actions and the toolbar button created below, so the dataset is not
    // attached here but later, in SetKontakt.
    FDs->OnStateChange = [this](TDataSource*) { RefrAkce(); };

    FActEdit = Akce(this, "ActEdit", QStringLiteral("Editace detailu"),
                    QStringLiteral("Editace detailních informací organizace"), QKeySequence(Qt::Key_F2));
    FActCancel = Akce(this, "ActCancel", QStringLiteral("Zrušit změny"), QStringLiteral("Zrušit změny"),
                      QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    FActUlozit = Akce(this, "ActUlozit", QStringLiteral("Uložit"),
                      QStringLiteral("Uložit detailní informace organizace"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(FActEdit, &QAction::triggered, this, [this] { Proved("ActEditExecute", [this] { FQue->Edit(); }); });
    connect(FActCancel, &QAction::triggered, this,
            [this] { Proved("ActCancelExecute", [this] { FQue->Cancel(); }); });
    connect(FActUlozit, &QAction::triggered, this,
            [this] { Proved("ActUlozitExecute", [this] { FQue->PostWithoutAsking(); }); });

    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    FTlacitkoEditace = new QToolButton(lista);
    FTlacitkoEditace->setObjectName(QStringLiteral("TlacitkoEditace"));
    FTlacitkoEditace->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lista->addWidget(FTlacitkoEditace);
    lista->addAction(FActUlozit);
    rozvrh->addWidget(lista);

    auto* formular = new QFormLayout;
    auto* podvojne = new TKDBCheckBox(this);
    podvojne->setObjectName(QStringLiteral("DBChbPodUc"));
    podvojne->setText(QStringLiteral("Podvojné účetnictví"));
    podvojne->SetAllowGrayed(true);
    podvojne->SetDataField(QStringLiteral("CF_POD_UC_ORGAN"));
    podvojne->SetDataSource(FDs.get());
    formular->addRow(QString(), podvojne);
    for (const TPoleDetailu& pole : PoleDetailu) {
        auto* edit = new TKDBEdit(this);
        edit->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(pole.Sloupec));
        edit->SetDataField(QLatin1String(pole.Sloupec));
        edit->SetDataSource(FDs.get());
        edit->Loaded();
        formular->addRow(QString::fromUtf8(pole.Popis), edit);
    }
    rozvrh->addLayout(formular);
    auto* poznamka = new TKDBRichEdit(this);
    poznamka->setObjectName(QStringLiteral("DBRichEditPoznamka"));
    poznamka->SetDataField(QStringLiteral("CF_POZNAMKA_ORGAN"));
    poznamka->SetDataSource(FDs.get());
    rozvrh->addWidget(new QLabel(QStringLiteral("Poznámka"), this));
    rozvrh->addWidget(poznamka, 1);
    // With no dataset attached yet, this disables all three actions and gives the toolbar button
    // its first action, edit.
    RefrAkce();
}

TFrameDetailInfoOrg::~TFrameDetailInfoOrg()
{
    // Cleared before the dataset is detached, so that a state change reported by the detaching
    // cannot call RefrAkce during destruction.
    FDs->OnStateChange = nullptr;
    FDs->SetDataSet(nullptr);
}

void TFrameDetailInfoOrg::Otevri()
{
    if (!FQue->Active())
        FQue->Open();
    RefrAkce();
}

void TFrameDetailInfoOrg::Obnov()
{
    if (FQue->Active())
        FQue->Refresh();
    RefrAkce();
}

bool TFrameDetailInfoOrg::JeOrganizace() const
{
    // The prefix admits every class whose code begins with OBSUOR; a user's code such as OBSUOSUZ
    // differs in the sixth letter and is refused.
    return !FKontakt->Id().isEmpty() && FKontakt->KodTridy().startsWith(QLatin1String("OBSUOR"));
}

void TFrameDetailInfoOrg::SetKontakt(const TKDatObjekt* kontakt)
{
    FKontakt = std::make_unique<TKDatObjekt>();
    if (kontakt)
        FKontakt->Assign(kontakt);
    try {
        // An edit still open is dropped here without a question.
        if (FQue->State() != TDataSetState::dsBrowse && FQue->Active())
            FQue->Cancel();
        if (!JeOrganizace()) {
            // Detached before the query closes, so vazano in RefrAkce is false and all three
            // actions end up disabled.
            FDs->SetDataSet(nullptr);
            FQue->Close();
            RefrAkce();
            return;
        }
        FDs->SetDataSet(FQue.get());
        // Otevri opens only an inactive query. Without this Close the rows of the previous
        // organisation would stay, whatever the parameter says.
        FQue->Close();
        FQue->ParamByName(QStringLiteral("IdOrg"))->SetAsLargeInt(FKontakt->Id().toLongLong());
        Otevri();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetKontakt"));
    }
    RefrAkce();
}

// A disabled action does not match. Ctrl+S outside an edit therefore finds nothing here and is
// left to the viewer.
QAction* TFrameDetailInfoOrg::AkceKlavesy(const QKeyEvent& klavesa) const
{
    const QKeySequence stisknuta(klavesa.keyCombination());
    for (QAction* akce : {FActEdit, FActCancel, FActUlozit})
        if (akce->isEnabled() && akce->property("Klavesa").value<QKeySequence>() == stisknuta)
            return akce;
    return nullptr;
}

bool TFrameDetailInfoOrg::event(QEvent* udalost)
{
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key arrive as an ordinary key press, which keyPressEvent then turns into the action.
    if (udalost->type() == QEvent::ShortcutOverride && AkceKlavesy(*static_cast<QKeyEvent*>(udalost))) {
        udalost->accept();
        return true;
    }
    return QWidget::event(udalost);
}

void TFrameDetailInfoOrg::keyPressEvent(QKeyEvent* klavesa)
{
    if (QAction* akce = AkceKlavesy(*klavesa)) {
        akce->trigger();
        klavesa->accept();
        return;
    }
    QWidget::keyPressEvent(klavesa);
}

bool TFrameDetailInfoOrg::LzeOpustit()
{
    if (!FQue->Active() || FQue->State() == TDataSetState::dsBrowse)
        return true;
    bool ulozeno = false;
    Proved("ActUlozitExecute", [this, &ulozeno] {
        FQue->PostWithoutAsking();
        // Proved swallows the exception of a failed save, so success is read from the state:
        // ulozeno stays false unless the query has returned to browsing.
        ulozeno = FQue->State() == TDataSetState::dsBrowse;
    });
    return ulozeno;
}

void TFrameDetailInfoOrg::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    // Runs after a failure too, because the command may have changed the state before it threw.
    RefrAkce();
}

void TFrameDetailInfoOrg::RefrAkce()
{
    // Every state other than browsing counts as editing. An organisation without a row has nothing
    // to edit, so its edit action stays disabled.
    const bool vazano = FDs->DataSet() && FQue->Active();
    const bool edituje = vazano && FQue->State() != TDataSetState::dsBrowse;
    FActEdit->setEnabled(vazano && !edituje && !FQue->IsEmpty());
    FActCancel->setEnabled(edituje);
    FActUlozit->setEnabled(edituje);
    FTlacitkoEditace->setDefaultAction(edituje ? FActCancel : FActEdit);
}
