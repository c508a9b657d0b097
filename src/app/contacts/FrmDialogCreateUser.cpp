#include "app/contacts/FrmDialogCreateUser.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TField.h"

#include "platform/UserInteraction.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int ZvukVychozi = 6;

// Typing into the new login: control keys, ASCII letters, digits and the
// underscore pass, anything else is dropped with the default beep.
class TFiltrLoginu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* cil, QEvent* udalost) override
    {
        if (udalost->type() != QEvent::KeyPress)
            return QObject::eventFilter(cil, udalost);
        const QString text = static_cast<QKeyEvent*>(udalost)->text();
        for (QChar znak : text)
            if (!(znak.unicode() < 32 || znak == u'_' || (znak >= u'0' && znak <= u'9') || (znak >= u'A' && znak <= u'Z')
                  || (znak >= u'a' && znak <= u'z'))) {
                PrehrajZvukUdalosti(ZvukVychozi);
                return true;
            }
        return QObject::eventFilter(cil, udalost);
    }
};

} // namespace

TFormDialogCreateUser::TFormDialogCreateUser(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session)
{
    setObjectName(QStringLiteral("FormDialogCreateUser"));
    setWindowTitle(QStringLiteral("Založení nového uživatele"));
    auto* hlavni = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    FEdJmeno = new QLineEdit(this);
    FEdPrijmeni = new QLineEdit(this);
    formular->addRow(QStringLiteral("Jméno"), FEdJmeno);
    formular->addRow(QStringLiteral("Příjmení"), FEdPrijmeni);
    hlavni->addLayout(formular);
    FRbNovy = new QRadioButton(QStringLiteral("Založit nového uživatele serveru"), this);
    FRbNovy->setChecked(true);
    FEdLogin = new QLineEdit(this);
    FEdLogin->setObjectName(QStringLiteral("EdLogin"));
    FEdLogin->setMaxLength(64);
    FEdLogin->installEventFilter(new TFiltrLoginu(FEdLogin));
    FRbExistujici = new QRadioButton(QStringLiteral("Použít existujícího uživatele serveru"), this);
    FCbLoginy = new QComboBox(this);
    FCbLoginy->setObjectName(QStringLiteral("CbLoginy"));
    hlavni->addWidget(FRbNovy);
    hlavni->addWidget(FEdLogin);
    hlavni->addWidget(FRbExistujici);
    hlavni->addWidget(FCbLoginy);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBtnOK->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addWidget(FBtnOK);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    for (QLineEdit* edit : {FEdJmeno, FEdPrijmeni})
        connect(edit, &QLineEdit::textChanged, this, &TFormDialogCreateUser::ObnovOK);
    // The login is upper case as typed.
    connect(FEdLogin, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int kde = FEdLogin->cursorPosition();
        FEdLogin->setText(text.toUpper());
        FEdLogin->setCursorPosition(kde);
    });
    connect(FEdLogin, &QLineEdit::textChanged, this, &TFormDialogCreateUser::ObnovOK);
    connect(FCbLoginy, &QComboBox::currentIndexChanged, this, &TFormDialogCreateUser::ObnovOK);
    connect(FRbNovy, &QRadioButton::toggled, this, &TFormDialogCreateUser::PrepniDruh);
    connect(FBtnOK, &QPushButton::clicked, this, &TFormDialogCreateUser::BtnOKClick);
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    PrepniDruh();
}

void TFormDialogCreateUser::SetJmeno(const QString& jmeno) { FEdJmeno->setText(jmeno); }

void TFormDialogCreateUser::SetPrijmeni(const QString& prijmeni) { FEdPrijmeni->setText(prijmeni); }

void TFormDialogCreateUser::SetJmenaEditovatelna(bool editovatelna)
{
    FJmenaEditovatelna = editovatelna;
    for (QLineEdit* edit : {FEdJmeno, FEdPrijmeni}) {
        edit->setReadOnly(!editovatelna);
        edit->setFocusPolicy(editovatelna ? Qt::StrongFocus : Qt::NoFocus);
        edit->setBackgroundRole(editovatelna ? QPalette::Base : QPalette::Button);
    }
    ObnovOK();
}

QString TFormDialogCreateUser::DejJmeno() const { return FEdJmeno->text().trimmed(); }

QString TFormDialogCreateUser::DejPrijmeni() const { return FEdPrijmeni->text().trimmed(); }

bool TFormDialogCreateUser::NovyLogin() const { return FRbNovy->isChecked(); }

QString TFormDialogCreateUser::DejLogin() const
{
    return NovyLogin() ? FEdLogin->text().trimmed() : FCbLoginy->currentText();
}

void TFormDialogCreateUser::NactiLoginy()
{
    FCbLoginy->clear();
    try {
        TKCteni cteni(&FSession, KDotazyKontaktu::SqlVolnychLoginu());
        TDataSet& data = cteni.Data();
        for (data.First(); !data.Eof(); data.Next())
            FCbLoginy->addItem(data.Fields()[0]->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormActivate"));
    }
    ObnovOK();
}

void TFormDialogCreateUser::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    NactiLoginy();
    FEdJmeno->setFocus();
}

void TFormDialogCreateUser::PrepniDruh()
{
    const bool novy = FRbNovy->isChecked();
    FEdLogin->setEnabled(novy);
    FCbLoginy->setEnabled(!novy);
    if (novy) {
        FEdJmeno->setFocus();
        FEdJmeno->selectAll();
    } else {
        FCbLoginy->setFocus();
    }
    ObnovOK();
}

void TFormDialogCreateUser::ObnovOK()
{
    const bool jmena = !FJmenaEditovatelna || !DejJmeno().isEmpty() || !DejPrijmeni().isEmpty();
    const bool login = NovyLogin() ? !FEdLogin->text().trimmed().isEmpty() : FCbLoginy->currentIndex() >= 0;
    FBtnOK->setEnabled(jmena && login);
}

void TFormDialogCreateUser::BtnOKClick() { done(mrOk); }

void TFormDialogCreateUser::done(int result)
{
    if (result == mrOk) {
        ObnovOK();
        if (!FBtnOK->isEnabled())
            return;
        if (NovyLogin() && FCbLoginy->findText(DejLogin(), Qt::MatchFixedString) >= 0) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Nelze, tento uživatel již existuje!"));
            FEdLogin->setFocus();
            FEdLogin->selectAll();
            return;
        }
    }
    TKForm::done(result);
}
