/*
 * Keeps the application locked behind a modal window until the login's password is accepted. The
 * OK button leads to Potvrd, which has the server check the text over the shared connection and
 * then raises FOdemceno; done reads that flag and drops every other attempt to close.
 */
#include "app/shell/start/FrmPassDlgApl.h"

#include "app/shell/start/KOvereniHesla.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPassDlgApl::TPassDlgApl(QWidget* owner, TSQLQuovaConnection& spojeni) : TKForm(owner), FSpojeni(spojeni)
{
    setObjectName(QStringLiteral("PassDlgApl"));
    setWindowTitle(QStringLiteral("Lumavia je uzamčena"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SetZavirejEsc(false);
    FText = new QLabel(QStringLiteral("Zadejte heslo pro opětovný přístup.\nJe to stejné heslo, jakým jste se přihlásil(a)\n"
                                      "do Lumravie"));
    FHeslo = new QLineEdit;
    FHeslo->setEchoMode(QLineEdit::Password);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Potvrd(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText);
    layout->addWidget(FHeslo);
    layout->addWidget(ok, 0, Qt::AlignRight);
    Loaded();
}

void TPassDlgApl::Potvrd()
{
    // Compared by the server as typed: the login's password is case-sensitive.
    if (!JeHesloUzivatele(FSpojeni, FHeslo->text())) {
        FHeslo->clear();
        TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("To není správné heslo"),
                                                            TMsgDlgType::mtError, mbOK);
        return;
    }
    // Set before the result, because done refuses mrOk while this flag is still false.
    FOdemceno = true;
    SetModalResult(mrOk);
}

void TPassDlgApl::done(int result)
{
    // mrCancel, or mrOk without an accepted password, ends here without reaching TKForm::done, so
    // the window stays open.
    if (FOdemceno && result == mrOk)
        TKForm::done(result);
}
