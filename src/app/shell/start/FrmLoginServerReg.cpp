/*
 * Collects the address of a database server and registers it with the kernel or removes its
 * registration. KontrolaUdaju runs after each change of the name, address, port or database and
 * enables the buttons, so Registruj works only on details that passed the checks. SetServerName
 * fills the fields from an existing registration, which Registruj then overwrites as a whole after
 * a question. The window closes only when the registry change succeeded or the user cancelled.
 */
#include "app/shell/start/FrmLoginServerReg.h"

#include "app/shell/start/KHlaseniPrihlaseni.h"
#include "kernel/TServerRegistry.h"
#include "platform/TRegistry.h"
#include "visual/controls/KHlaseni.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString VychoziPort = QStringLiteral("5432");
const QString KlicPrihlaseni = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database\\");

// Returns 0 for text that is not a usable port, and the callers test for that: " 5432 " gives
// 5432, while "0", "70000" and "abc" give 0.
int Port(const QString& text)
{
    bool cislo = false;
    const int port = text.trimmed().toInt(&cislo);
    return cislo && port > 0 && port <= 65535 ? port : 0;
}

bool JeIPv4(const QString& adresa)
{
    const QStringList casti = adresa.split(QLatin1Char('.'));
    if (casti.size() != 4)
        return false;
    for (const QString& cast : casti) {
        bool cislo = false;
        const int hodnota = cast.toInt(&cislo);
        if (cast.isEmpty() || cast.size() > 3 || !cislo || hodnota < 0 || hodnota > 255)
            return false;
    }
    return true;
}

// Removes the system's remembered login of the server; its absence is fine.
void SmazPosledniPrihlaseni(const QString& server)
{
    TRegistry registr;
    registr.SetRootKey(HKEY_LOCAL_MACHINE);
    // A server nobody has logged in to from here has no such key, so its existence is checked
    // before the deletion.
    if (registr.KeyExists(KlicPrihlaseni + server))
        registr.DeleteKey(KlicPrihlaseni + server);
}

} // namespace

TFormLoginServerReg::TFormLoginServerReg(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setWindowTitle(QStringLiteral("Registrace nové databáze"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetHelpKeyword(QStringLiteral("FormLoginServer_H#REGISTRACE"));
    FEdName = new QLineEdit(this);
    // The question marks make this a pattern to complete: they are not allowed in an address, so
    // Reg stays disabled until they are replaced.
    FEdIP = new QLineEdit(QStringLiteral("192.168.?.?"), this);
    FEdPort = new QLineEdit(VychoziPort, this);
    FEdDatabase = new QLineEdit(QStringLiteral("lumravia"), this);
    FCoBoxSslMode = new QComboBox(this);
    // The default mode carries empty data. Registruj stores that data and not the caption, so the
    // profile gets an empty SslMode.
    FCoBoxSslMode->addItem(QStringLiteral("výchozí (vzdálený počítač ověřit úplně)"), QString());
    for (const char* rezim : {"verify-full", "verify-ca", "require", "prefer", "allow", "disable"})
        FCoBoxSslMode->addItem(QString::fromLatin1(rezim), QString::fromLatin1(rezim));
    FEdSslRootCert = new QLineEdit(this);
    FEdSslRootCert->setPlaceholderText(QStringLiteral("soubor certifikační autority serveru"));
    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("Jméno"), FEdName);
    pole->addRow(QStringLiteral("IP adresa"), FEdIP);
    pole->addRow(QStringLiteral("Port"), FEdPort);
    pole->addRow(QStringLiteral("Databáze"), FEdDatabase);
    pole->addRow(QStringLiteral("Zabezpečení"), FCoBoxSslMode);
    pole->addRow(QStringLiteral("Kořenový certifikát"), FEdSslRootCert);

    FBtnReg = new QPushButton(QStringLiteral("Reg"), this);
    FBtnReg->setToolTip(QStringLiteral("Zaregistrovat server s těmito údaji"));
    FBtnReg->setDefault(true);
    connect(FBtnReg, &QPushButton::clicked, this, &TFormLoginServerReg::Registruj);
    FBtnStorno = new QPushButton(QStringLiteral("Storno"), this);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    FBtnUnreg = new QPushButton(QStringLiteral("Unreg"), this);
    FBtnUnreg->setToolTip(QStringLiteral("Odregistrovat server"));
    connect(FBtnUnreg, &QPushButton::clicked, this, &TFormLoginServerReg::Odregistruj);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FBtnUnreg);
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnReg);
    tlacitka->addWidget(FBtnStorno);
    auto* okno = new QVBoxLayout(this);
    okno->addLayout(pole);
    okno->addLayout(tlacitka);

    for (QLineEdit* edit : {FEdName, FEdIP, FEdPort, FEdDatabase})
        connect(edit, &QLineEdit::textChanged, this, &TFormLoginServerReg::KontrolaUdaju);
    // An empty port is refilled only when the editing ends; doing it in textChanged would put 5432
    // back while the user is still clearing the field to type another port.
    connect(FEdPort, &QLineEdit::editingFinished, this, [this] {
        if (FEdPort->text().trimmed().isEmpty())
            FEdPort->setText(VychoziPort);
    });
    KontrolaUdaju();
}

// "10.0.0" would pass as a host name, so the numeric form is decided first and refused there. A
// host name has at most 253 characters in labels of 1 to 63, and no label begins or ends with a
// hyphen. Empty text matches neither pattern.
bool TFormLoginServerReg::JePlatnaAdresa(const QString& adresa)
{
    // Digits and dots alone are an IPv4 address and follow its rules.
    static const QRegularExpression jenCisla(QStringLiteral("^[0-9.]+$"));
    static const QRegularExpression nazev(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}"
                       "[A-Za-z0-9])?)*$"));
    if (jenCisla.match(adresa).hasMatch())
        return JeIPv4(adresa);
    return nazev.match(adresa).hasMatch();
}

// An unknown name is only written into its field and the other fields keep their values. Host,
// port and database are replaced only by values the profile really has.
void TFormLoginServerReg::SetServerName(const QString& name)
{
    FEdName->setText(name);
    TServerProfile profil;
    if (name.isEmpty() || !TServerRegistry::Find(name, profil))
        return;
    if (!profil.Host.isEmpty())
        FEdIP->setText(profil.Host);
    if (profil.Port > 0)
        FEdPort->setText(QString::number(profil.Port));
    if (!profil.Database.isEmpty())
        FEdDatabase->setText(profil.Database);
    // findData gives -1 for a mode that is not offered, and qMax turns it into item 0, the default
    // mode.
    FCoBoxSslMode->setCurrentIndex(qMax(0, FCoBoxSslMode->findData(profil.SslMode)));
    FEdSslRootCert->setText(profil.SslRootCert);
    // The client certificate and key have no field in the window. They are kept here so that
    // Registruj can write them back; without this, saving a changed address would drop them.
    FSslCert = profil.SslCert;
    FSslKey = profil.SslKey;
}

QString TFormLoginServerReg::GetServerName() const
{
    return FEdName->text();
}

int TFormLoginServerReg::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormLoginServerReg::KontrolaUdaju()
{
    const QString jmeno = FEdName->text().trimmed();
    FBtnReg->setEnabled(!jmeno.isEmpty() && JePlatnaAdresa(FEdIP->text().trimmed()) && Port(FEdPort->text()) > 0
                        && !FEdDatabase->text().trimmed().isEmpty());
    FBtnUnreg->setEnabled(!jmeno.isEmpty());
}

void TFormLoginServerReg::Registruj()
{
    // Repeats the button's state for a call that does not come from a click, because the values
    // below are used without another check.
    if (!FBtnReg->isEnabled())
        return;
    const QString jmeno = FEdName->text().trimmed();
    TServerProfile profil;
    if (TServerRegistry::Find(jmeno, profil)
        && !DotazAnoNe(QStringLiteral("Databáze %1 je již zaregistrovaná!\r\nOpravdu si přejete změnit údaje pro přístup k "
                                 "databázi %1?")
                      .arg(jmeno)))
        return;
    // Find may have filled the profile with the old registration, so it starts empty again and
    // holds only what is set below.
    profil = TServerProfile();
    profil.Host = FEdIP->text().trimmed();
    profil.Port = Port(FEdPort->text());
    profil.Database = FEdDatabase->text().trimmed();
    profil.SslMode = FCoBoxSslMode->currentData().toString();
    // A relative path would depend on the folder a client starts in.
    const QString koren = FEdSslRootCert->text().trimmed();
    profil.SslRootCert = koren.isEmpty() ? koren : QFileInfo(koren).absoluteFilePath();
    profil.SslCert = FSslCert;
    profil.SslKey = FSslKey;
    // A failed registration shows the reason and keeps the window open, so the input is not lost.
    try {
        TServerRegistry::Register(jmeno, profil);
    } catch (const std::exception& e) {
        HlaseniVarovani(QStringLiteral("Server %1 NEBY zaregistrován - chyba otevírání registru\r\n").arg(jmeno)
              + QString::fromUtf8(e.what()));
        return;
    }
    HlaseniInfo(QStringLiteral("Server %1 byl zaregistrován").arg(jmeno));
    done(mrOk);
}

void TFormLoginServerReg::Odregistruj()
{
    const QString jmeno = FEdName->text().trimmed();
    if (jmeno.isEmpty())
        return;
    TServerProfile profil;
    // The local server is refused first, in whatever case its name is typed, before the lookup and
    // the question.
    if (jmeno.compare(QLatin1String(TServerRegistry::LocalServerName), Qt::CaseInsensitive) == 0) {
        HlaseniVarovani(QStringLiteral("Registraci serveru ") + VUvozovkach(jmeno)
              + QStringLiteral(" nelze odstranit, je to lokální server"));
        return;
    }
    if (!TServerRegistry::Find(jmeno, profil)) {
        HlaseniVarovani(VUvozovkach(jmeno)
              + QStringLiteral(" není registrovaný server, nebude se nic odregistrovávat, případně nedostatek práv."));
        return;
    }
    if (!DotazAnoNe(QStringLiteral("Opravdu si přejete odstranit registraci serveru ") + VUvozovkach(jmeno)
               + QLatin1Char('?')))
        return;
    TServerRegistry::Unregister(jmeno);
    // Unregister's success is judged by looking the server up again; if it is still found, the
    // remembered login is kept and the window stays open.
    if (TServerRegistry::Find(jmeno, profil)) {
        HlaseniVarovani(QStringLiteral("Server %1 se nepodařilo odregistrovat!").arg(jmeno));
        return;
    }
    SmazPosledniPrihlaseni(jmeno);
    HlaseniInfo(QStringLiteral("Server %1 byl odregistrován.").arg(jmeno));
    // A result of its own lets the caller tell a removed registration from a new one and from a
    // cancelled window.
    done(Odregistrovan);
}
