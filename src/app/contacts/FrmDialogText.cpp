/*
 * Runs a modal prompt for one line of text whose OK button follows a single rule kept in NastavOk.
 * Typing, SetText and SetTextPovinny all lead back to that method. RozliseniExportu wraps the
 * whole exchange: it configures a dialog on the stack, runs it through TKModalRunner and returns
 * the text or nothing.
 */
#include "app/contacts/FrmDialogText.h"

#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// QLineEdit's own limit stands for "any length".
constexpr int NeomezenyText = 32767;
}

TFormDialogText::TFormDialogText(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogText"));
    setWindowTitle(QStringLiteral("Zadání textu"));
    setMinimumWidth(380);
    auto* hlavni = new QVBoxLayout(this);
    FKomentar = new QLabel(this);
    FKomentar->setObjectName(QStringLiteral("LblKomentar"));
    FKomentar->setWordWrap(true);
    hlavni->addWidget(FKomentar);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("EdText"));
    hlavni->addWidget(FEdit);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FOk->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    connect(FEdit, &QLineEdit::textChanged, this, &TFormDialogText::NastavOk);
    connect(FOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    NastavOk();
}

void TFormDialogText::SetKomentar(const QString& text)
{
    FKomentar->setText(text);
}

void TFormDialogText::SetText(const QString& text)
{
    // setText emits textChanged when the text differs, so NastavOk follows through the connection
    // made in the constructor.
    FEdit->setText(text);
}

void TFormDialogText::SetMaxLength(int delka)
{
    // Zero and negative lengths lift the limit; a shorter limit also cuts text already in the
    // field.
    FEdit->setMaxLength(delka > 0 ? delka : NeomezenyText);
}

QString TFormDialogText::GetText() const
{
    return FEdit->text();
}

void TFormDialogText::SetTextPovinny(bool value)
{
    FTextPovinny = value;
    NastavOk();
}

void TFormDialogText::NastavOk()
{
    FOk->setEnabled(!(FTextPovinny && FEdit->text().isEmpty()));
}

std::optional<QString> TFormDialogText::RozliseniExportu(QWidget* owner)
{
    TFormDialogText dialog(owner);
    dialog.SetKomentar(QStringLiteral("Zadejte vámi požadované rozlišení jména exportního souboru."));
    dialog.SetText(QString());
    dialog.SetMaxLength(10);
    dialog.SetTextPovinny(true);
    // Every result other than mrOk gives nullopt, so a returned string has at least one character,
    // because OK is disabled while the required field is empty.
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return std::nullopt;
    return dialog.GetText();
}

void TFormDialogText::showEvent(QShowEvent* event)
{
    NastavOk();
    TKForm::showEvent(event);
}
