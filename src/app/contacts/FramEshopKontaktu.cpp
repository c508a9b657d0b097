/*
 * Shows and changes one contact's web shop login and password, with a grid of access statistics
 * below. SetKontakt stores the contact and Obnov loads it, the login on each refresh and the
 * statistics only when the contact has changed. The read-only flag of the login edit is the single
 * record of whether an edit is open, and NastavAkceEshopu derives the enabled actions from it and
 * from the displayed texts. Saving and deleting write through the session and then read the stored
 * values back with NactiEshop.
 */
#include "app/contacts/FramEshopKontaktu.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These texts are also compared in NastavAkceEshopu to tell whether a login or password exists, so
// display and comparison have to use the same constants.
const QString Nezadano = QStringLiteral("<nezadáno>");
const QString Zadano = QStringLiteral("<zadáno>");
const QString Prazdne = QStringLiteral("<prázdné>");
// The answer of DotazAnoNe that lets a deletion go on; with any other answer nothing is deleted.
constexpr int Ano = 6;

} // namespace

TFrameEshopKontaktu::TFrameEshopKontaktu(QWidget* parent, TKSQLConnection& session)
    : QWidget(parent), FSession(session), FQueStatistika(std::make_unique<TKWQuery>()),
      FDsStatistika(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameEshopKontaktu"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    FActEdit = new QAction(QStringLiteral("Editovat"), this);
    FActCancel = new QAction(QStringLiteral("Zrušit"), this);
    FActSave = lista->addAction(QStringLiteral("Uložit"), this, &TFrameEshopKontaktu::ActEshopSaveExecute);
    FActDel = lista->addAction(QStringLiteral("Zrušit registraci do eshopu"), this,
                               &TFrameEshopKontaktu::ActEshopDelExecute);
    FActDelPwd = lista->addAction(QStringLiteral("Zrušit heslo"), this, &TFrameEshopKontaktu::ActEshopDelPwdExecute);
    connect(FActEdit, &QAction::triggered, this, &TFrameEshopKontaktu::ActEshopEditExecute);
    connect(FActCancel, &QAction::triggered, this, &TFrameEshopKontaktu::ActEshopCancelExecute);
    // The first button edits, or cancels the edit.
    FBtnPrvni = new QToolButton(lista);
    // Inserted before the save action, which was added to the bar earlier, to stand first.
    lista->insertWidget(FActSave, FBtnPrvni);
    rozvrh->addWidget(lista);

    auto* formular = new QFormLayout;
    FEdLogin = new QLineEdit(this);
    FEdLogin->setObjectName(QStringLiteral("EdEshopLogin"));
    FEdLogin->setMaxLength(64);
    formular->addRow(QStringLiteral("Přihlašovací jméno"), FEdLogin);
    FLblHeslo = new QLabel(this);
    formular->addRow(QStringLiteral("Heslo"), FLblHeslo);
    FEdHeslo = new QLineEdit(this);
    FEdHeslo->setObjectName(QStringLiteral("EdEshopHeslo"));
    FEdHeslo->setEchoMode(QLineEdit::Password);
    FEdHeslo->setPlaceholderText(QStringLiteral("nové heslo (prázdné: beze změny)"));
    formular->addRow(QStringLiteral("Nové heslo"), FEdHeslo);
    rozvrh->addLayout(formular);

    auto* titulek = new QLabel(QStringLiteral("Statistika přístupů"), this);
    rozvrh->addWidget(titulek);
    FQueStatistika->SetConnection(&FSession);
    FDsStatistika->SetDataSet(FQueStatistika.get());
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridStatistika"));
    FGrid->SetDataSource(FDsStatistika.get());
    rozvrh->addWidget(FGrid, 1);
    // The frame starts outside an edit. The flag has to be set before NastavAkceEshopu reads it.
    FEdLogin->setReadOnly(true);
    NastavAkceEshopu();
}

TFrameEshopKontaktu::~TFrameEshopKontaktu() = default;

void TFrameEshopKontaktu::SetKontakt(const QString& id, const QString& kodTridy)
{
    FId = id;
    FKodTridy = kodTridy;
    // A change of contact ends an open edit, and Obnov then replaces whatever was typed.
    FEdLogin->setReadOnly(true);
    Obnov();
}

void TFrameEshopKontaktu::Obnov()
{
    try {
        NactiEshop();
        // A refresh of the same contact keeps the loaded statistics. The query is closed before
        // the id is tested, so an empty id leaves the grid without data.
        if (FIdStatistiky != FId) {
            FQueStatistika->Close();
            FIdStatistiky = FId;
            if (!FId.isEmpty()) {
                FQueStatistika->SetCommandText(KDotazyKontaktu::SqlStatistikyEshopu(FKodTridy));
                FQueStatistika->ParamByName(QStringLiteral("IdAlias"))->SetAsLargeInt(FId.toLongLong());
                FQueStatistika->Open();
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShSuwebRefreshObsahu"));
    }
}

void TFrameEshopKontaktu::NactiEshop()
{
    // Reset first, so that a contact without a row shows the marker for no login and no text for
    // the password.
    FEdLogin->setText(Nezadano);
    FLblHeslo->clear();
    FEdHeslo->clear();
    if (!FId.isEmpty()) {
        TKCteni cteni(&FSession,
                      KDotazyKontaktu::SqlEshopu(),
                      {SQLArgId(QStringLiteral("Id"), FId)});
        TDataSet& data = cteni.Data();
        if (!data.Eof()) {
            FEdLogin->setText(data.Fields()[0]->AsString());
            // The second column says only whether a password is set; the password itself is not
            // loaded.
            FLblHeslo->setText(data.Fields()[1]->AsBoolean() ? Zadano : Prazdne);
        }
    }
    NastavAkceEshopu();
}

void TFrameEshopKontaktu::NastavAkceEshopu()
{
    const bool cteni = FEdLogin->isReadOnly();
    const bool kontakt = !FId.isEmpty();
    // Outside an edit the user can start one or delete; during an edit only cancel and save are
    // enabled. Deleting the registration needs a login, deleting the password needs one that is
    // set.
    FActEdit->setEnabled(cteni && kontakt);
    FActCancel->setEnabled(!cteni);
    FActSave->setEnabled(!cteni);
    FActDel->setEnabled(cteni && FEdLogin->text() != Nezadano);
    FActDelPwd->setEnabled(cteni && FLblHeslo->text() == Zadano);
    FEdHeslo->setEnabled(!cteni);
    FBtnPrvni->setDefaultAction(cteni ? FActEdit : FActCancel);
}

void TFrameEshopKontaktu::ActEshopEditExecute()
{
    FEdLogin->setReadOnly(false);
    // The marker is not a login; left in the edit, it would be saved as one.
    if (FEdLogin->text() == Nezadano)
        FEdLogin->clear();
    FEdLogin->setFocus();
    NastavAkceEshopu();
}

void TFrameEshopKontaktu::ActEshopCancelExecute()
{
    // Set before the reload, because NactiEshop ends in NastavAkceEshopu, which reads this flag.
    FEdLogin->setReadOnly(true);
    NactiEshop();
}

// Runs a statement whose only parameter is the contact's id. An error is reported here and not
// passed on, so the callers reload the data in either case.
void TFrameEshopKontaktu::Proved(const QString& sql, const QString& rutina)
{
    try {
        FSession.ProvedSQL(sql, {SQLArgId(QStringLiteral("Id"), FId)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

void TFrameEshopKontaktu::ActEshopSaveExecute()
{
    const QString login = FEdLogin->text().trimmed();
    try {
        FSession.ProvedSQL(KDotazyKontaktu::SqlUlozLoginEshopu(),
                           {SQLArgId(QStringLiteral("Id"), FId), SQLArgText(QStringLiteral("Text"), login)});
        // An empty edit means that the password stays unchanged. Unlike the login, the password is
        // sent untrimmed, exactly as typed.
        if (!FEdHeslo->text().isEmpty())
            FSession.ProvedSQL(KDotazyKontaktu::SqlNastavHesloEshopu(),
                               {SQLArgId(QStringLiteral("Id"), FId), SQLArgText(QStringLiteral("Text"), FEdHeslo->text())});
    } catch (std::exception& e) {
        // The edit stays, so that nothing typed is lost.
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActEshopSaveExecute"));
        return;
    }
    FEdLogin->setReadOnly(true);
    // Reads back what the server has stored and empties the password edit.
    NactiEshop();
}

void TFrameEshopKontaktu::ActEshopDelExecute()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu zrušit celou registraci?"), FId, FEdLogin->text()) == Ano)
        Proved(KDotazyKontaktu::SqlZrusRegistraciEshopu(), QStringLiteral("ActEshopDelExecute"));
    // Runs after a refusal and after an error too, so the tab shows the stored state.
    NactiEshop();
}

void TFrameEshopKontaktu::ActEshopDelPwdExecute()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu zrušit heslo do Eshopu?"), FId, FEdLogin->text()) == Ano)
        Proved(KDotazyKontaktu::SqlZrusHesloEshopu(), QStringLiteral("ActEshopDelPwdExecute"));
    NactiEshop();
}
