/*
 * Moves an object list to the object whose number the user types. The dialog component creates its
 * window on first use, hands it the list before each modal run, and the window turns the number
 * into an object id through the database and then locates that id in the list's column ID_OBJCT.
 * Both classes hold the list through a guarded pointer, which turns null when the list is
 * destroyed, so it is tested before use. Execute returns true however the window was closed, so a
 * caller cannot tell a hit from a cancel by it.
 */
#include "visual/dialogs/TKHledejCisloDialog.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "platform/data/TField.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/KModalRunner.h"

#include "platform/UserInteraction.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Prefers the list's own connection, so that a number is resolved over the same connection the
// list reads from. A null list or a connection of another class falls back to DejKSQLConnection().
TKSQLConnection* Session(TKWQuerySezDO* list)
{
    auto* session = list ? dynamic_cast<TKSQLConnection*>(list->Connection()) : nullptr;
    return session ? session : DejKSQLConnection();
}

} // namespace

TFormHledejCislo::TFormHledejCislo(QWidget* owner) : TKForm(owner, k_mpsNone, true, QString())
{
    setObjectName(QStringLiteral("FormHledejCislo"));
    setWindowTitle(QStringLiteral("Hledání podle čísla"));
    SetHelpKeyword(QStringLiteral("FormHledejCislo_H"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(208 + 20, 96 + 20);
    auto* nadpis = new QLabel(QStringLiteral("Zadej číslo pro hledání objektu"), this);
    nadpis->setObjectName(QStringLiteral("KLbNadpis"));
    nadpis->setGeometry(10, 10, 208, 17);
    FEditCislo = new TKEdit(this);
    FEditCislo->setObjectName(QStringLiteral("EditCislo"));
    FEditCislo->setGeometry(10, 30, 208, 21);
    // Object numbers are upper case: what is typed becomes so at once.
    connect(FEditCislo, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText puts the cursor at the end, so its position is restored; otherwise typing into
        // the middle of a number would continue behind it. setText does not emit textEdited, so
        // the handler does not call itself.
        const int pozice = FEditCislo->cursorPosition();
        FEditCislo->setText(text.toUpper());
        FEditCislo->setCursorPosition(pozice);
    });
    FNajit = new QPushButton(QStringLiteral("Najít"), this);
    FNajit->setObjectName(QStringLiteral("BitBtnNajit"));
    FNajit->setGeometry(58, 78, 75, 25);
    FNajit->setDefault(true);
    connect(FNajit, &QPushButton::clicked, this, [this] { BitBtnHledejClick(); });
    FStorno = new QPushButton(QStringLiteral("Storno"), this);
    FStorno->setObjectName(QStringLiteral("BitBtnStorno"));
    FStorno->setGeometry(143, 78, 75, 25);
    FStorno->setAutoDefault(false);
    connect(FStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFormHledejCislo::SetQueData(TKWQuerySezDO* value)
{
    FQueData = value;
    FNajit->setEnabled(value != nullptr);
    if (!value || !value->Active())
        return;
    // A list without a current id leaves the text of the edit as it was.
    const TField* id = value->FindField(QStringLiteral("ID_OBJCT"));
    if (!id || id->IsNull())
        return;
    try {
        FEditCislo->setText(UdajObjektu(*Session(value), tooCislo, id->AsString()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormHledejCislo.SetQueData"));
    }
}

void TFormHledejCislo::BitBtnHledejClick()
{
    if (!FQueData)
        return;
    qint64 id = 0;
    try {
        id = IdObjektuPodleCisla(*Session(FQueData), FEditCislo->text());
    } catch (std::exception&) {
        // A failed read counts as no object.
        id = 0;
    }
    // Id 0 stands for no object and skips the Locate. An object that exists but is not in this
    // list ends in the same message as an unknown number.
    if (id != 0 && FQueData->Locate(QStringLiteral("ID_OBJCT"), id, TLocateOptions())) {
        SetModalResult(mrOk);
        return;
    }
    ZobrazZpravu(QStringLiteral("Takový záznam není nalezen"));
}

void TFormHledejCislo::DoShow()
{
    TKForm::DoShow();
    FEditCislo->setFocus();
}

TKHledejCisloDialog::TKHledejCisloDialog(TComponent* owner) : TComponent(owner) {}

TKHledejCisloDialog::~TKHledejCisloDialog()
{
    // The pointer is already null if a parent widget has destroyed the form, so it is not deleted
    // twice.
    delete FForm;
}

void TKHledejCisloDialog::SetQueData(TKWQuerySezDO* value)
{
    FQueData = value;
    if (FForm)
        FForm->SetQueData(value);
}

bool TKHledejCisloDialog::Execute()
{
    // An owner that is not a widget gives a null parent, and the window is then created without
    // one.
    if (!FForm)
        FForm = new TFormHledejCislo(qobject_cast<QWidget*>(parent()));
    FForm->SetQueData(FQueData);
    TKModalRunner::Current().Spust(*FForm);
    return true;
}
