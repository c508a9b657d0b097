/*
 * Lets the user choose a server and log in, and keeps the list of servers this client remembers.
 * The list joins two sources, the kernel's registrations and the subkeys of the program's registry
 * key; only entries from the second can be forgotten here. A login copies the edits into the
 * shared session and connects it; a kernel error goes to ChybaPrihlaseni, which explains it and
 * leaves the window open for another try. DoShow disconnects the session first, so each showing
 * starts from a closed connection.
 */
#include "app/shell/start/FrmLoginServer.h"

#include "app/shell/help/KKliceProduktu.h"
#include "app/shell/start/IStartOkna.h"
#include "app/shell/start/KInterakce.h"
#include "dbkit/ESQLQuovaException.h"
#include "kernel/KernelErrors.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {



// Each subkey of the program's key is named after a server, so the subkey names are the list. A
// key that does not open gives an empty list.
QStringList ServeryProgramu()
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    return reg.OpenKeyReadOnly(KlicProgramu) ? reg.GetKeyNames() : QStringList();
}

QString PosledniServer()
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    return reg.OpenKeyReadOnly(KlicProgramu) ? reg.ReadString(QStringLiteral("LastServer")) : QString();
}

// The user remembered for the server by this client; empty when none.
QString UzivatelServeru(const QString& server)
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    return reg.OpenKeyReadOnly(KlicProgramu + QLatin1Char('\\') + server) ? reg.ReadString(QStringLiteral("User"))
                                                                          : QString();
}

// Deletes the server's whole subkey and with it the remembered user. The result tells the callers
// whether they may drop the server from the combo as well.
bool ZapomenServer(const QString& server)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    return reg.DeleteKey(KlicProgramu + QLatin1Char('\\') + server);
}

// Selects the text of a focused edit, else focuses it.
void OznacNeboZamer(QLineEdit* edit)
{
    if (edit->hasFocus())
        edit->selectAll();
    else
        edit->setFocus();
}

} // namespace

TFormLoginServer::TFormLoginServer(TKSQLConnection& session, IStartOkna& okna, QWidget* owner)
    : TKForm(owner, k_mpsNone), FSession(session), FOkna(okna)
{
    setObjectName(QStringLiteral("FormLoginServer"));
    setWindowTitle(Titulek(QCoreApplication::applicationVersion()));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    SetHelpKeyword(QStringLiteral("FormLoginServer_H"));
    auto* sloupec = new QVBoxLayout(this);
    auto* pole = new QFormLayout;
    FComboServerName = new QComboBox(this);
    FComboServerName->setObjectName(QStringLiteral("ComboServerName"));
    FComboServerName->setEditable(true);
    FComboServerName->setMaxVisibleItems(20);
    // A typed name stays in the edit line and is not added to the list, so a name found in the
    // list is one that came from the registry or from a registration. ChybaPrihlaseni and the Del
    // key rely on that difference.
    FComboServerName->setInsertPolicy(QComboBox::NoInsert);
    FComboServerName->setToolTip(QStringLiteral("Klávesou DEL lze odstranit server ze seznamu"));
    // The filter sees Del before the combo does, which would otherwise take it as text editing.
    FComboServerName->installEventFilter(this);
    pole->addRow(QStringLiteral("Jméno databáze:"), FComboServerName);
    FEdUserName = new QLineEdit(this);
    FEdUserName->setObjectName(QStringLiteral("EdUserName"));
    pole->addRow(QStringLiteral("Jméno uživatele:"), FEdUserName);
    FEdUserPassword = new QLineEdit(this);
    FEdUserPassword->setObjectName(QStringLiteral("EdUserPassword"));
    FEdUserPassword->setEchoMode(QLineEdit::Password);
    pole->addRow(QStringLiteral("Heslo:"), FEdUserPassword);
    FComboLang = new QComboBox(this);
    FComboLang->setObjectName(QStringLiteral("ComboLang"));
    FComboLang->addItems({QStringLiteral("Čeština"), QStringLiteral("Angličtina"), QStringLiteral("Ruština")});
    FComboLang->setCurrentIndex(0);
    FComboLang->setEnabled(false);
    pole->addRow(QStringLiteral("Jazyk:"), FComboLang);
    sloupec->addLayout(pole);
    auto* tlacitka = new QHBoxLayout;
    FBtnNewServer = new QPushButton(QStringLiteral("Nová databáze..."), this);
    FBtnNewServer->setObjectName(QStringLiteral("BtnNewServer"));
    FBtnNewServer->setToolTip(QStringLiteral("Registrace nové databáze"));
    // Without autoDefault the buttons leave Enter to keyPressEvent, which turns it into a login.
    FBtnNewServer->setAutoDefault(false);
    FBtnPrihlasit = new QPushButton(QStringLiteral("Přihlásit"), this);
    FBtnPrihlasit->setObjectName(QStringLiteral("BtnPrihlasit"));
    FBtnPrihlasit->setAutoDefault(false);
    FBtnStorno = new QPushButton(QStringLiteral("Storno"), this);
    FBtnStorno->setObjectName(QStringLiteral("BtnStorno"));
    FBtnStorno->setAutoDefault(false);
    tlacitka->addWidget(FBtnNewServer);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnPrihlasit);
    tlacitka->addWidget(FBtnStorno);
    sloupec->addLayout(tlacitka);
    connect(FBtnPrihlasit, &QPushButton::clicked, this, &TFormLoginServer::BtnPrihlasitClick);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FBtnNewServer, &QPushButton::clicked, this, &TFormLoginServer::BtnNewServerClick);
    // The activated signal comes only when the user picks an item, not when code changes the
    // selection. That is why DoShow, SmazServer and SmazNeregistrovane call ComboServerNameSelect
    // themselves.
    connect(FComboServerName, &QComboBox::activated, this, &TFormLoginServer::ComboServerNameSelect);
    NaplnServery();
    // As high as the fields and buttons need, no empty band between them;
    // wide enough for the version in the title bar.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

TFormLoginServer::~TFormLoginServer() = default;

QString TFormLoginServer::Titulek(const QString& verzeProgramu)
{
    return QStringLiteral("Verze ") + TextVerze(verzeProgramu);
}

QString TFormLoginServer::TextVerze(const QString& verzeProgramu)
{
    const QStringList cisla = verzeProgramu.split(u'.', Qt::SkipEmptyParts);
    const auto cislo = [&](int i) { return cisla.value(i, QStringLiteral("Unknown")); };
    const QString hlavni = cisla.size() >= 2 ? cislo(0) + u'.' + cislo(1) : QStringLiteral("Unknown");
    return QStringLiteral("%1, release %2 (build %3)").arg(hlavni, cislo(2), cislo(3));
}

QStringList TFormLoginServer::SeznamServeru()
{
    QStringList servery = TServerRegistry::Names();
    // Names are compared without regard to case, so a server registered as PRODEJ and remembered
    // as prodej is listed once, in the kernel's spelling.
    for (const QString& server : ServeryProgramu())
        if (!servery.contains(server, Qt::CaseInsensitive))
            servery << server;
    return servery;
}

bool TFormLoginServer::JeRegistrovany(const QString& server)
{
    TServerProfile profil;
    return TServerRegistry::Find(server, profil);
}

void TFormLoginServer::NaplnServery()
{
    FComboServerName->clear();
    FComboServerName->addItems(SeznamServeru());
    // MatchFixedString ignores case. If the last server is unknown or no longer listed, the first
    // item is selected; an empty list leaves the combo empty.
    const int posledni = FComboServerName->findText(PosledniServer(), Qt::MatchFixedString);
    if (posledni >= 0)
        FComboServerName->setCurrentIndex(posledni);
    else if (FComboServerName->count() > 0)
        FComboServerName->setCurrentIndex(0);
}

void TFormLoginServer::DoShow()
{
    TKForm::DoShow();
    FSession.SetConnected(false);
    FSession.SetApplication(QString());
    // The server has to be in the combo before the user is filled in, because
    // ComboServerNameSelect looks the user up by the combo's text. A user already in the session
    // takes precedence over the remembered one.
    if (!FSession.ServerName().isEmpty())
        FComboServerName->setCurrentText(FSession.ServerName());
    if (!FSession.UserName().isEmpty())
        FEdUserName->setText(FSession.UserName());
    else
        ComboServerNameSelect();
    // The session's password stays in the session: shown back, it could be
    // read from the edit (or its memory) by anyone at the window.
    FEdUserPassword->clear();
    // The focus goes to the first detail still missing: the server, then the user, and with both
    // present the password.
    if (FComboServerName->currentText().isEmpty())
        FComboServerName->setFocus();
    else if (!FEdUserName->text().isEmpty())
        FEdUserPassword->setFocus();
    else
        FEdUserName->setFocus();
}

// Replaces the user edit with the user remembered for the chosen server, and clears it when there
// is none. With no server chosen the edit keeps its text.
void TFormLoginServer::ComboServerNameSelect()
{
    const QString server = FComboServerName->currentText();
    if (server.isEmpty())
        return;
    // The kernel's registrations keep no user; only this client's do.
    FEdUserName->setText(UzivatelServeru(server));
}

void TFormLoginServer::BtnPrihlasitClick()
{
    // An empty user logs in as Anonymous. The edit shows it in this form, while the session gets
    // ANONYMOUS like any other name in upper case.
    if (FEdUserName->text().isEmpty())
        FEdUserName->setText(QStringLiteral("Anonymous"));
    FSession.SetServerName(FComboServerName->currentText());
    FSession.SetUserName(FEdUserName->text().toUpper());
    FSession.SetPassword(FEdUserPassword->text());
    // The name, user and password are set above, before the connection is opened with them. Only
    // the kernel's exception is handled here; another type passes to the caller. After an error no
    // modal result is set, so the window stays open with what was typed.
    try {
        FSession.SetConnected(true);
    } catch (const ESQLQuovaException& e) {
        ChybaPrihlaseni(e.ErrorNum(), DejTextVyjimky(e));
        return;
    }
    SetModalResult(FSession.Connected() ? mrOk : mrCancel);
}

// Turns a kernel error number into a message and puts the focus where the user can correct the
// input. The user is taken from the session, so the message shows the name in the upper case it
// was sent in; the server comes from the combo.
void TFormLoginServer::ChybaPrihlaseni(int cislo, const QString& text)
{
    const QString server = FComboServerName->currentText();
    const QString uzivatel = FSession.UserName();
    switch (cislo) {
    case KSE_SERVER_NOT_FOUND:
    case KSE_CONNECTION_LOST:
        // A name that is not in the list was typed, so the user is asked to correct it. A listed
        // one may be out of date, so its removal is offered; SmazServer still refuses it if it is
        // registered.
        if (FComboServerName->findText(server, Qt::MatchFixedString) < 0) {
            Interakce().MessageDlg(QStringLiteral("Server \"%1\" nebyl nalezen v síti.\r\nZadejte platné jméno SQL serveru.")
                                       .arg(server),
                                   TMsgDlgType::mtInformation, mbOK);
            FComboServerName->setFocus();
        } else if (Interakce().MessageDlg(
                       QStringLiteral("Server \"%1\" nebyl nalezen v síti. Odstranit jej ze seznamu?").arg(server),
                       TMsgDlgType::mtError, mbYes | mbNo)
                   == mrYes) {
            SmazServer();
        }
        return;
    case KSE_BAD_LOGIN:
        // The server does not say whether the user or the password was
        // wrong, so that nobody learns which logins exist.
        Interakce().MessageDlg(
            QStringLiteral("Uvedeno nesprávné jméno nebo heslo pro uživatele \"%1\".\r\nZadejte platné heslo.")
                .arg(uzivatel),
            TMsgDlgType::mtError, mbOK);
        // After Enter the password edit usually still has the focus, and its text is selected so
        // that typing replaces it. After a click on the button the focus is moved back instead.
        OznacNeboZamer(FEdUserPassword);
        return;
    case KSE_OBJECT_NOT_FOUND:
        Interakce().MessageDlg(QStringLiteral("Uživatel \"%1\" v databázi \"%2\" neexistuje.\r\nZadejte platné jméno "
                                              "uživatele.")
                                   .arg(uzivatel, server),
                               TMsgDlgType::mtError, mbOK);
        OznacNeboZamer(FEdUserName);
        return;
    case CDK_NO_SERVER_NAME:
        Interakce().MessageDlg(QStringLiteral("Není zadené jméno serveru.\r\nRozbalte seznam (combo) a vyberte jméno."),
                               TMsgDlgType::mtInformation, mbOK);
        FComboServerName->setFocus();
        return;
    default:
        Interakce().ShowMessage(text);
    }
}

void TFormLoginServer::BtnNewServerClick()
{
    QString jmeno;
    // The registration window returns the server's name in jmeno. mrOk adds the name if needed and
    // selects it, mrNo takes it off the list, and another result leaves the combo as it was.
    const int vysledek = FOkna.RegistraceServeru(FComboServerName->currentText(), jmeno);
    if (vysledek == mrOk) {
        if (FComboServerName->findText(jmeno, Qt::MatchFixedString) < 0)
            FComboServerName->addItem(jmeno);
        FComboServerName->setCurrentIndex(FComboServerName->findText(jmeno, Qt::MatchFixedString));
    } else if (vysledek == mrNo) {
        const int index = FComboServerName->findText(jmeno, Qt::MatchFixedString);
        if (index >= 0)
            FComboServerName->removeItem(index);
        // Removing an item can make the combo show a neighbouring server, so the text is emptied
        // to avoid a login to one the user did not choose.
        FComboServerName->setCurrentText(QString());
    }
}

void TFormLoginServer::SmazServer()
{
    const QString server = FComboServerName->currentText();
    // The order matters: a registered server is refused before anything is deleted, and the list
    // changes only after the registry key is gone. Otherwise the server would vanish from the
    // window and return at the next start.
    if (JeRegistrovany(server)) {
        Interakce().ShowMessage(QStringLiteral("Registrovaný server - nelze odstranit"));
        return;
    }
    if (!ZapomenServer(server)) {
        Interakce().ShowMessage(QStringLiteral("Server se nepodařilo odstranit"));
        return;
    }
    const int index = FComboServerName->findText(server, Qt::MatchFixedString);
    if (index >= 0)
        FComboServerName->removeItem(index);
    ComboServerNameSelect();
}

void TFormLoginServer::SmazNeregistrovane()
{
    if (Interakce().MessageDlg(QStringLiteral("Odstranit ze seznamu všechny neregistrované servery?"),
                               TMsgDlgType::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    // Runs from the end because a removal shifts the later items down. Going upwards, removing
    // item 1 would move item 2 to its place and the loop would skip it. A server whose key cannot
    // be deleted stays listed.
    for (int i = FComboServerName->count() - 1; i >= 0; --i) {
        const QString server = FComboServerName->itemText(i);
        if (!JeRegistrovany(server) && ZapomenServer(server))
            FComboServerName->removeItem(i);
    }
    ComboServerNameSelect();
}

bool TFormLoginServer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FComboServerName && event->type() == QEvent::KeyPress) {
        auto* klavesa = static_cast<QKeyEvent*>(event);
        if (klavesa->key() == Qt::Key_Delete) {
            if (klavesa->modifiers() & Qt::ControlModifier) {
                SmazNeregistrovane();
                return true;
            }
            // Del removes a server only when the whole text is a list entry. With PRODEJ listed,
            // Del in the unfinished text PROD still edits the text. Ctrl+Del above is taken
            // whatever the text is.
            if (FComboServerName->findText(FComboServerName->currentText(), Qt::MatchFixedString) >= 0) {
                SmazServer();
                return true;
            }
        }
    }
    return TKForm::eventFilter(watched, event);
}

void TFormLoginServer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the server combo is left to the base class, so confirming a server there does
        // not start a login; from the other fields it does.
        if (!FComboServerName->hasFocus() && !(FComboServerName->lineEdit() && FComboServerName->lineEdit()->hasFocus())) {
            FBtnPrihlasit->click();
            return;
        }
        break;
    case Qt::Key_Escape:
        SetModalResult(mrCancel);
        return;
    default:
        break;
    }
    TKForm::keyPressEvent(event);
}
