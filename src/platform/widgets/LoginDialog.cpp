/*
 * Builds the modal form that asks for a database user and password, with the server's name in a
 * row under a fixed window title. The caller fills in proposals before exec and reads the fields
 * afterwards, while the dialog still exists.
 */
#include "platform/widgets/LoginDialog.h"

#include "platform/UserInteraction.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLoginDialog::TLoginDialog(const QString& serverName, QWidget* parent)
    : QDialog(parent)
    , FUserName(new QLineEdit(this))
    , FPassword(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Přihlášení k databázi"));
    FUserName->setObjectName(QStringLiteral("UserName"));
    FPassword->setObjectName(QStringLiteral("Password"));
    FPassword->setEchoMode(QLineEdit::Password);

    // Created without a parent; addLayout below hands it to the dialog's main layout.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Databáze:"), new QLabel(serverName, this));
    form->addRow(QStringLiteral("Uživatel:"), FUserName);
    form->addRow(QStringLiteral("Heslo:"), FPassword);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the captions change; the buttons keep their standard roles, on which the accepted and
    // rejected signals depend.
    buttons->button(QDialogButtonBox::Ok)->setText(MsgDlgButtonCaption(mbOK));
    buttons->button(QDialogButtonBox::Cancel)->setText(MsgDlgButtonCaption(mbCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The text is returned as typed, with no trimming, and can be read after a cancel too.
QString TLoginDialog::UserName() const { return FUserName->text(); }

// A proposed user name puts the caret into the password.
void TLoginDialog::SetUserName(const QString& value)
{
    FUserName->setText(value);
    (value.isEmpty() ? FUserName : FPassword)->setFocus();
}

QString TLoginDialog::Password() const { return FPassword->text(); }

// Leaves the focus alone, unlike SetUserName.
void TLoginDialog::SetPassword(const QString& value) { FPassword->setText(value); }
