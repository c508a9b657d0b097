/*
 * Asks for a new password, typed twice, and hands it to the caller through NoveHeslo once the
 * modal run ends. The same window serves three situations: a user changing a password, a password
 * set for a new user, and a connected user whose password has expired or was never entered. DoShow
 * picks the texts and the visible fields from the state set beforehand, so the connection and the
 * mode have to be in place before Spust. OK closes the window only after VstupJeSpravny accepts
 * the input; nothing here stores the new password.
 */
#include "app/shell/start/FrmLoginHeslo.h"

#include "app/shell/start/KHlaseniPrihlaseni.h"
#include "app/shell/start/KOvereniHesla.h"
#include "app/shell/start/KVlastniciVlastnosti.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/KModalRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lower limits for the window height in pixels; the password change needs more because it also
// shows the row for the old password.
constexpr int VyskaZmeny = 169;
constexpr int VyskaNovehoHesla = 140;

QLineEdit* HesloveEdit(QWidget* rodic)
{
    auto* edit = new QLineEdit(rodic);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

TFormLoginHeslo::TFormLoginHeslo(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetHelpKeyword(QStringLiteral("K_Konfigurace_UzivPref_H#ZMENA_HESLA"));
    FStTextHlava = new QLabel(this);
    FStTextHlava->setWordWrap(true);
    FStTextHlava->setFrameShape(QFrame::StyledPanel);
    FStTextHlava->setAutoFillBackground(true);
    FStTextHlava->setBackgroundRole(QPalette::Base);
    FStTextHlava->setMargin(6);
    FKEdOldPwd = HesloveEdit(this);
    FEdNewPwd1 = HesloveEdit(this);
    FEdNewPwd2 = HesloveEdit(this);
    // Kept in a member, unlike the other two row labels, because DoShow hides it together with its
    // field.
    FLblOldPwd = new QLabel(QStringLiteral("Původní heslo"), this);
    auto* pole = new QFormLayout;
    pole->addRow(FLblOldPwd, FKEdOldPwd);
    pole->addRow(QStringLiteral("Nové heslo"), FEdNewPwd1);
    pole->addRow(QStringLiteral("Potvrdit nové heslo"), FEdNewPwd2);
    FBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBtnOK->setDefault(true);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    FBtnStorno = new QPushButton(QStringLiteral("Storno"), this);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnOK);
    tlacitka->addWidget(FBtnStorno);
    auto* okno = new QVBoxLayout(this);
    okno->addWidget(FStTextHlava);
    okno->addLayout(pole);
    okno->addLayout(tlacitka);
}

// Reads the server's minimum password length once, so a later change of the property is not
// noticed until this is called again. Text that is not a number, a negative value or a null
// connection all give 0, which turns the length check off: " 8 " yields 8, "-3" yields 0.
void TFormLoginHeslo::SetConnection(TKSQLConnection* connection)
{
    FConnection = connection;
    bool cislo = false;
    const int delka = connection
        ? connection->GetPropertyValueEx(SqlServer, QStringLiteral("MinPasswordLen"), 0).trimmed().toInt(&cislo)
        : 0;
    FMinDelka = cislo ? qMax(delka, 0) : 0;
}

int TFormLoginHeslo::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

QString TFormLoginHeslo::NoveHeslo() const
{
    return FEdNewPwd1->text();
}

void TFormLoginHeslo::DoShow()
{
    TKForm::DoShow();
    // The old password is asked for only when the user changes a password; in the other modes the
    // row is hidden and VstupJeSpravny skips its check.
    FLblOldPwd->setVisible(FZmenaHesla);
    FKEdOldPwd->setVisible(FZmenaHesla);
    const QString uzivatel = FConnection ? FConnection->UserName() : QString();
    // The order decides: the change mode wins even if a new user's name is set, and the connected
    // user's own expired or missing password is what remains.
    if (FZmenaHesla) {
        setWindowTitle(QStringLiteral("Změna hesla"));
        FStTextHlava->setText(QStringLiteral("Nové heslo pro uživatele ") + uzivatel);
    } else if (!FNovyUzivatel.isEmpty()) {
        setWindowTitle(QStringLiteral("Zadání nového hesla"));
        FStTextHlava->setText(QStringLiteral("Heslo nového uživatele ") + FNovyUzivatel
                              + QStringLiteral(".\r\nSdělte mu jej, při prvním přihlášení si jej může změnit."));
    } else {
        setWindowTitle(QStringLiteral("Zadání nového hesla"));
        // A password on the connection means the user logged in with one that has expired; an
        // empty one means none was entered yet.
        if (FConnection && !FConnection->Password().isEmpty())
            FStTextHlava->setText(QStringLiteral("Vašemu heslu vypršela platnost (")
                + FConnection->GetPropertyValueEx(SqlServer, QStringLiteral("PasswordExpiration"), 0)
                + QStringLiteral(" dní).\r\nNyní musíte zadat (nové) heslo a dobře si jej zapamatovat."));
        else
            FStTextHlava->setText(QStringLiteral("Vaše heslo ještě nebylo zadáno. Zadejte jej nyní.\r\n"
                                                 "Dobře si jej zapamatujte, příště bude nutné pro přihlášení."));
    }
    // The system's client heights, grown where the fonts need more.
    setFixedSize(qMax(width(), 360), qMax(FZmenaHesla ? VyskaZmeny : VyskaNovehoHesla, sizeHint().height()));
    (FZmenaHesla ? FKEdOldPwd : FEdNewPwd1)->setFocus();
}

// Checks the old password, then the match of the two new ones, then the length, and stops at the
// first failure with one warning. Without a connection the old password cannot be confirmed, so a
// change is refused.
bool TFormLoginHeslo::VstupJeSpravny()
{
    try {
        if (FZmenaHesla && !(FConnection && JeHesloUzivatele(*FConnection, FKEdOldPwd->text()))) {
            HlaseniVarovani(QStringLiteral("Špatné původní heslo!"));
            FKEdOldPwd->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        // An exception during the check counts as a refusal: its text is shown and the window
        // stays open.
        HlaseniVarovani(DejTextVyjimky(e));
        return false;
    }
    if (FEdNewPwd1->text() != FEdNewPwd2->text()) {
        HlaseniVarovani(QStringLiteral("Nepodařilo se ověřit heslo!\r\nMusíte zadat do obou polí stejné heslo,\r\n"
                             "Lumravia tak ověří, že nedošlo k překlepu"));
        FEdNewPwd1->setFocus();
        return false;
    }
    // Testing the first field is enough, as both are equal by now. With a minimum of 8, seven
    // characters are refused and eight pass.
    if (FMinDelka > 0 && FEdNewPwd1->text().size() < FMinDelka) {
        HlaseniVarovani(QStringLiteral("Minimální délka hesla je %1 znaků!").arg(FMinDelka));
        FEdNewPwd1->setFocus();
        return false;
    }
    return true;
}

// Both buttons end here, so the check cannot be bypassed by OK, while Storno closes without
// looking at the fields. Returning without the base call keeps the window open with the typed text
// for correction.
void TFormLoginHeslo::done(int result)
{
    if (result == mrOk && !VstupJeSpravny())
        return;
    TKForm::done(result);
}
