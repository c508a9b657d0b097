/*
 * Drives one window through two stages: setting up the SQL server and founding a new data branch
 * on it. SetConnection has to come first, since SetRezim reads the server through that connection,
 * shows the panels of the chosen stage and fills their fields. A finished server stage either ends
 * the window or moves it on to the branch stage. The branch stage gathers its fields into one
 * TNovaVetev, checks them, creates the login if needed and then the branch. Failures are reported
 * in place and raise FZrusitelny, which together with FVysledek decides in CloseQuery whether the
 * window may close.
 */
#include "app/shell/start/FrmUpgraSettings.h"

#include "app/shell/help/TKHelp.h"
#include "app/shell/start/FrmLoginHeslo.h"
#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KHlaseniPrihlaseni.h"
#include "app/shell/start/KInstalaceVetve.h"
#include "app/shell/start/KVlastniciVlastnosti.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// In milliseconds, as QWidget::setToolTipDuration takes it, so a hint stays up for ten seconds.
constexpr int PauzaNapovedy = 10000;
// The import of a missing master under its own name.
constexpr int ImportMastera = 20;

// The field is made without a parent; it gets one, and with it an owner, when a layout of the form
// takes it in.
QLineEdit* Pole(const QString& text = QString(), const QString& napoveda = QString())
{
    auto* pole = new QLineEdit(text);
    pole->setToolTip(napoveda);
    return pole;
}

// The spin box keeps its value within od and po, so a fresh one made by Cislo(2, 4) starts at 2,
// and a larger number set from code is cut to 4. The step affects the arrows, not typed numbers.
QSpinBox* Cislo(int od, int po, int krok = 1)
{
    auto* cislo = new QSpinBox;
    cislo->setRange(od, po);
    cislo->setSingleStep(krok);
    return cislo;
}

TKLookupCombo* Seznam(const QString& napoveda = QString())
{
    auto* seznam = new TKLookupCombo;
    seznam->setToolTip(napoveda);
    return seznam;
}

QLabel* Komentar(const QString& text)
{
    auto* komentar = new QLabel(text);
    komentar->setWordWrap(true);
    return komentar;
}

// Replaces the whole content of a list and selects by key, not by text. The caller names a
// preferred key, such as "CZK" for the currency.
void Napln(TKLookupCombo& seznam, const TPolozkySeznamu& polozky, const QString& vychozi)
{
    seznam.clear();
    for (const auto& [klic, text] : polozky)
        seznam.PridejPolozku(klic, text);
    seznam.SetHodnota(vychozi);
    // With no item selected after the preferred key was set, the first one is taken, so a filled
    // list does not end up without a choice. An empty list keeps index -1, and PrvniPrazdne then
    // catches it.
    if (seznam.currentIndex() < 0 && seznam.count() > 0)
        seznam.setCurrentIndex(0);
}

// The installation's own messages carry the failure's full text already.
void HlaseniSelhani(const std::exception& e)
{
    // The cast gives null for an exception of another type. That one goes to HlaseniChyby, as does
    // an ExceptLumravia whose MsgStd is filled.
    const auto* vlastni = dynamic_cast<const ExceptLumravia*>(&e);
    if (vlastni && vlastni->MsgStd().isEmpty())
        TAppContext::Current().UserInteraction().MessageDlg(vlastni->Message(), TMsgDlgType::mtError, mbOK);
    else
        HlaseniChyby(e);
}

// Judges the text of a key press, not the whole login. Keys without text (arrows, Shift) and
// control characters (Backspace, Enter) pass, so editing still works; otherwise only ASCII letters
// and digits do. "a7" passes, while "á", "_" and a space are refused.
bool PovolenaKlavesaLoginu(const QString& text)
{
    for (const QChar c : text)
        if (!(c.isNull() || c.category() == QChar::Other_Control || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

} // namespace

// The initializer list creates the controls loose; VytvorServer and VytvorVetev then place them in
// the two panels. Nothing is read from the server here, because the connection arrives later
// through SetConnection.
TFormUpgraSettings::TFormUpgraSettings(QWidget* owner)
    : TKForm(owner)
    , FPnlServer(new QGroupBox)
    , FLblServer(new QLabel(QStringLiteral(" SQL server ")))
    , FKLoCoPeriod(Seznam(QStringLiteral("Toto nastavení ovlivní možnost výběru při přihlašování do Lumravie")))
    , FEdHesloMinDelka(Cislo(0, 30))
    , FEdHesloExpir(Cislo(0, 365, 10))
    , FEdOffset(Pole(QString(), QStringLiteral("Hodnotu vám oznámí dodavatel")))
    , FChBDefaultComp(new QCheckBox(QStringLiteral("Chcete propříště provádět aktualizace pouze z tohoto počítače?")))
    , FChBoxLumraDemo(new QCheckBox(QStringLiteral("Nahrát demonstrační datovou větev LUMRA_DEMO")))
    , FChBoxPropTabProperties(new QCheckBox(QStringLiteral("Nastavit __PropTab properties")))
    , FChBoxTraceOptions(new QCheckBox(QStringLiteral("Nastavit trasovací options")))
    , FBtnServer(new QPushButton(QStringLiteral("Provést inicializaci serveru")))
    , FPnlVetev(new QGroupBox)
    , FEdAppl(Pole(QStringLiteral("Lumra_data"), QStringLiteral("Technický název datové větve, doporučujeme použít pouze "
                                                                "písmena bez diakritiky, případně 'podtržítko'")))
    , FEdPrijmeni(Pole())
    , FEdJmeno(Pole())
    , FKComboUsers(new QComboBox)
    , FComboICO(new QComboBox)
    , FEdOrganizace(Pole())
    , FEdDic(Pole(QString(), QStringLiteral("Tento údaj vyplňte pouze v případě, že jste PLÁTCI DPH - vyplnění ovlivní "
                                            "režim účtování v Lumravii")))
    , FEdDomena(Pole(QString(), QStringLiteral("Doménu použije program k automatickému vytváření mailových adres "
                                               "interních uživatelů")))
    , FKLoCoStat(Seznam())
    , FEdSkupina(Pole(QStringLiteral("Celá firma"), QStringLiteral("Takto bude pojmenována výchozí skupina, do které "
                                                                   "budou automaticky zařazeni nově vytváření uživatelé")))
    , FEdCisloUctu(Pole())
    , FKLoCoBanka(Seznam())
    , FKLoCoMena(Seznam())
    , FKLoCoZdrojSada(Seznam(QStringLiteral("Tato sada preferencí bude použita jako výchozí při založení nového "
                                            "uživatele")))
    , FEdAnal(Pole(QStringLiteral("100"), QStringLiteral("Při založení syntetického účtu bude automaticky vytvořen "
                                                         "první analytický s tímto číslem")))
    , FKLoCoDatVyst(Seznam(QStringLiteral("V okamžiku vystavení program zapíše do hlavičky dokladu datum podle této "
                                          "volby")))
    , FKLoCoVykazDPH(Seznam(QStringLiteral("Volba rozhoduje o tom, ze kterých dokladů budou do výkazu DPH "
                                           "započítávány částky")))
    , FChBoxVystZauctuje(new QCheckBox(QStringLiteral("Vystavením dokladu se provede i zaúčtování")))
    , FEdPocMist(Cislo(2, 4))
    , FEdDelkaStred(Cislo(1, 5))
    , FEdDelkaUsek(Cislo(1, 5))
    , FBtnAppl(new QPushButton(QStringLiteral("Založit novou datovou větev")))
    , FBtnHelp(new QPushButton(QStringLiteral("Nápověda")))
    , FBtnZavrit(new QPushButton(QStringLiteral("Zavřít")))
{
    setWindowTitle(QStringLiteral("Inicializace serveru a tvorba nové datové větve"));
    SetHelpKeyword(QStringLiteral("FormUpgraSettings_H"));
    VytvorServer();
    VytvorVetev();
    // The help button is left out of this row: SetRezim places it, since its position depends on
    // the stage.
    FTlacitka = new QHBoxLayout;
    FTlacitka->addStretch();
    FTlacitka->addWidget(FBtnZavrit);
    auto* okno = new QVBoxLayout(this);
    // The window is sized by its mode, not held by its layout.
    okno->setSizeConstraint(QLayout::SetNoConstraint);
    // Adding the panels makes everything in them a descendant of the window, which findChildren
    // below relies on to reach the hints.
    okno->addWidget(FPnlServer);
    okno->addWidget(FPnlVetev);
    okno->addLayout(FTlacitka);
    SetCancelButton(FBtnZavrit);
    connect(FBtnServer, &QPushButton::clicked, this, &TFormUpgraSettings::BtnServerClick);
    connect(FBtnAppl, &QPushButton::clicked, this, &TFormUpgraSettings::BtnApplClick);
    connect(FBtnHelp, &QPushButton::clicked, this, &TFormUpgraSettings::BtnHelpClick);
    connect(FBtnZavrit, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FKLoCoStat, &QComboBox::currentIndexChanged, this, &TFormUpgraSettings::KLoCoStatChange);
    // The filter reports when the name field loses the focus, and that starts the check in
    // EdApplExit. The login field gets its filter in NaplnLoginy.
    FEdAppl->installEventFilter(this);
    // The hints are long; they stay long enough to be read.
    for (QWidget* prvek : findChildren<QWidget*>())
        if (!prvek->toolTip().isEmpty())
            prvek->setToolTipDuration(PauzaNapovedy);
    // Both panels stay hidden until SetRezim picks the stage.
    FPnlServer->hide();
    FPnlVetev->hide();
}

// Builds the server panel. The letters D, P and N are the keys that NactiServer selects by and
// BtnServerClick reads back; the texts beside them are for display.
void TFormUpgraSettings::VytvorServer()
{
    FKLoCoPeriod->PridejPolozku(QStringLiteral("D"), QStringLiteral("Lze měnit období i provozní datum"));
    FKLoCoPeriod->PridejPolozku(QStringLiteral("P"), QStringLiteral("Lze měnit období, ale ne provozní datum"));
    FKLoCoPeriod->PridejPolozku(QStringLiteral("N"), QStringLiteral("Nelze měnit období ani provozní datum"));
    FEdHesloExpir->setSuffix(QStringLiteral(" dní"));
    FChBoxLumraDemo->setChecked(true);
    FChBoxPropTabProperties->setChecked(true);
    FChBoxTraceOptions->setChecked(true);
    const QString doporuceni = QStringLiteral("Doporučujeme ponechat toto nastavení zaškrtnuté");
    FChBoxPropTabProperties->setToolTip(doporuceni);
    FChBoxTraceOptions->setToolTip(doporuceni);
    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("Období a datum"), FKLoCoPeriod);
    pole->addRow(QStringLiteral("Minimální délka hesla"), FEdHesloMinDelka);
    pole->addRow(QStringLiteral("Expirační doba hesla"), FEdHesloExpir);
    pole->addRow(QStringLiteral("Identifikační číslo"), FEdOffset);
    // Kept in a member because SetRezim later inserts the help button into this row, between the
    // stretch and the server button.
    FServerTlacitka = new QHBoxLayout;
    FServerTlacitka->addStretch();
    FServerTlacitka->addWidget(FBtnServer);
    auto* sekce = new QVBoxLayout(FPnlServer);
    sekce->addWidget(FLblServer);
    sekce->addWidget(Komentar(QStringLiteral("Nastavení SQL serveru je platné pro všechny datové větve")));
    sekce->addLayout(pole);
    for (QCheckBox* volba : {FChBDefaultComp, FChBoxLumraDemo, FChBoxPropTabProperties, FChBoxTraceOptions})
        sekce->addWidget(volba);
    sekce->addLayout(FServerTlacitka);
}

// Builds the branch panel with the defaults that need no server. The lists that come from the
// database stay empty until NaplnSeznamy and NaplnLoginy run.
void TFormUpgraSettings::VytvorVetev()
{
    // Just the starting state: NaplnLoginy makes the field a plain choice again for a login that
    // is not a security administrator.
    FKComboUsers->setEditable(true);
    FComboICO->setEditable(true);
    // A placeholder only: the firm's own domain must be typed.
    FEdDomena->setPlaceholderText(QStringLiteral("firma.cz"));
    FKLoCoDatVyst->PridejPolozku(QStringLiteral("K"), QStringLiteral("Provozní datum"));
    FKLoCoDatVyst->PridejPolozku(QStringLiteral("U"), QStringLiteral("Datum uskutečnění účetní operace"));
    // Chosen here because this list is fixed and is not among those PrvniPrazdne checks.
    FKLoCoDatVyst->SetHodnota(QStringLiteral("K"));
    FChBoxVystZauctuje->setToolTip(
        QStringLiteral("Pokud není zaškrtnuto, bude možno vystavat a účtovat nezávisle na sobě"));
    FEdPocMist->setToolTip(QStringLiteral("V řádcích dokladů i hlavičkách bude množství vyjádřeno s touto přesností"));
    FEdDelkaStred->setToolTip(QStringLiteral("Při zadání nového střediska bude pro kód požadována tato délka"));
    FEdDelkaUsek->setToolTip(QStringLiteral("Při zadání nového úseku bude pro kód požadována tato délka"));
    // 2 lies within all three ranges: 2 to 4 for the decimal places, 1 to 5 for the two code
    // lengths.
    for (QSpinBox* delka : {FEdPocMist, FEdDelkaStred, FEdDelkaUsek})
        delka->setValue(2);

    auto* nazev = new QGroupBox(QStringLiteral("Název datové větve"));
    (new QFormLayout(nazev))->addRow(QStringLiteral("Název"), FEdAppl);

    auto* spravce = new QGroupBox(QStringLiteral("Administrátor"));
    auto* spravcePole = new QFormLayout(spravce);
    // A row added without a label spans both columns of the form layout, which gives the wrapped
    // text the full width.
    spravcePole->addRow(Komentar(QStringLiteral("Následující údaje slouží k vytvoření administrátora, který bude mít v "
                                                "této datové větvi maximální práva.")));
    spravcePole->addRow(QStringLiteral("Příjmení"), FEdPrijmeni);
    spravcePole->addRow(QStringLiteral("Jméno"), FEdJmeno);
    spravcePole->addRow(QStringLiteral("Přihlašovací jméno"), FKComboUsers);

    auto* organizace = new QGroupBox(QStringLiteral("Vlastní organizace"));
    auto* organizacePole = new QFormLayout(organizace);
    organizacePole->addRow(Komentar(QStringLiteral("Údaje slouží pro založení vaší organizace v Lumravii")));
    organizacePole->addRow(QStringLiteral("IČO"), FComboICO);
    organizacePole->addRow(QStringLiteral("Organizace"), FEdOrganizace);
    organizacePole->addRow(QStringLiteral("DIČ"), FEdDic);
    organizacePole->addRow(QStringLiteral("Doména"), FEdDomena);
    organizacePole->addRow(QStringLiteral("Domovská země"), FKLoCoStat);
    organizacePole->addRow(QStringLiteral("Název skupiny"), FEdSkupina);

    auto* ucet = new QGroupBox(QStringLiteral("Vlastní bankovní účet"));
    auto* ucetPole = new QFormLayout(ucet);
    ucetPole->addRow(Komentar(QStringLiteral("S použitím těchto údajů bude v Lumravii založen výchozí bankovní účet")));
    ucetPole->addRow(QStringLiteral("Číslo účtu"), FEdCisloUctu);
    ucetPole->addRow(QStringLiteral("Banka"), FKLoCoBanka);
    ucetPole->addRow(QStringLiteral("Měna účtu"), FKLoCoMena);

    auto* nastaveni = new QGroupBox(QStringLiteral("Nastavení datové větve"));
    auto* nastaveniPole = new QFormLayout(nastaveni);
    nastaveniPole->addRow(QStringLiteral("Výchozí sada preferencí"), FKLoCoZdrojSada);
    nastaveniPole->addRow(QStringLiteral("První analytický účet"), FEdAnal);
    nastaveniPole->addRow(QStringLiteral("Určení datumu vystavení"), FKLoCoDatVyst);
    nastaveniPole->addRow(QStringLiteral("Do výkazu DPH zařadit doklady"), FKLoCoVykazDPH);
    nastaveniPole->addRow(FChBoxVystZauctuje);
    nastaveniPole->addRow(QStringLiteral("Počet desetinných míst pro množství"), FEdPocMist);
    nastaveniPole->addRow(QStringLiteral("Délka kódu střediska"), FEdDelkaStred);
    nastaveniPole->addRow(QStringLiteral("Délka kódu úseku"), FEdDelkaUsek);

    // Two columns: name, administrator and bank account on the left, organisation and branch
    // settings on the right. The stretch under each keeps its boxes at the top when the other
    // column is taller.
    auto* levy = new QVBoxLayout;
    levy->addWidget(nazev);
    levy->addWidget(spravce);
    levy->addWidget(ucet);
    levy->addStretch();
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(organizace);
    pravy->addWidget(nastaveni);
    pravy->addStretch();
    auto* sloupce = new QHBoxLayout;
    sloupce->addLayout(levy);
    sloupce->addLayout(pravy);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnAppl);
    auto* sekce = new QVBoxLayout(FPnlVetev);
    sekce->addLayout(sloupce);
    sekce->addLayout(tlacitka);
}

int TFormUpgraSettings::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

// Must run before SetRezim, whose loading goes through FConnection without a null test. The
// pointer is only stored, so the session has to outlive the form.
void TFormUpgraSettings::SetConnection(TKSQLConnection* connection)
{
    FConnection = connection;
    FLblServer->setText(QStringLiteral(" SQL server ") + connection->ServerName());
    FEdOffset->setText(IdentifikacniCislo(connection->GetPropertyValueEx(Lumravia, QStringLiteral("Id_Offset"), 0)));
}

// Switches the stage and loads its data. Going from server to branch leaves the server panel
// visible but disabled, because the previous mode was RezimServer; a second call with RezimVetev
// would hide it.
void TFormUpgraSettings::SetRezim(int rezim)
{
    const int predchozi = FRezim;
    FRezim = rezim;
    FPnlServer->setVisible(rezim == RezimServer || predchozi == RezimServer);
    FPnlVetev->setVisible(rezim == RezimVetev);
    // Reads FRezim, so the new mode has to be stored already. It also has to precede the moving of
    // the help button, which may still sit among the server controls.
    NastavPovoleni();
    if (rezim == RezimServer) {
        setWindowTitle(QStringLiteral("Inicializace serveru"));
        // Position 1 is just behind the stretch, so the button lands to the left of the server
        // button. In the other branch it lands to the left of the closing button, and Qt takes it
        // out of its former row.
        FServerTlacitka->insertWidget(1, FBtnHelp);
        NactiServer();
    } else {
        setWindowTitle(QStringLiteral("Tvorba nové datové větve"));
        FTlacitka->insertWidget(1, FBtnHelp);
        // A failed preparation does not end the window: the lists may stay partly filled, the
        // error is shown, and the user can look at it and close.
        try {
            PripravVetev();
        } catch (const std::exception& e) {
            FZrusitelny = true;
            HlaseniSelhani(e);
        }
    }
    // The layout does not hold the window's size, so after panels appear or disappear the size is
    // set by hand.
    resize(sizeHint());
    // When the stage changes in an open window, DoShow does not run again, so the focus is moved
    // here. Before the first showing it is left to DoShow.
    if (isVisible())
        ZamerFokus();
}

// Enables the controls one by one and leaves the panels themselves alone, so the panel of the
// other stage stays readable but cannot be edited.
void TFormUpgraSettings::NastavPovoleni()
{
    const bool server = FRezim == RezimServer;
    for (QWidget* prvek : FPnlServer->findChildren<QWidget*>())
        prvek->setEnabled(server);
    for (QWidget* prvek : FPnlVetev->findChildren<QWidget*>())
        prvek->setEnabled(!server);
    // After the server stage the help button is still a child of FPnlServer, and the loop above
    // has just disabled it. Without this line it would move to the bottom row greyed out.
    FBtnHelp->setEnabled(true);
}

// Shows the values now stored on the server, so that confirming without a change passes the
// displayed ones back.
void TFormUpgraSettings::NactiServer()
{
    FKLoCoPeriod->SetHodnota(
        QString(KlicZmenyObdobi(FConnection->GetPropertyValueEx(Lumravia, QStringLiteral("EnableChangePeriod"), 0))));
    // A server met for the first time has no password policy yet.
    FEdHesloMinDelka->setValue(
        ZobrazenaMinDelkaHesla(FConnection->GetPropertyValueEx(SqlServer, QStringLiteral("MinPasswordLen"), 0)));
    // The spin box holds 0 to 365; a result above that would be shown as 365, and BtnServerClick
    // would pass on 365.
    FEdHesloExpir->setValue(
        ZobrazenaExpiraceHesla(FConnection->GetPropertyValueEx(SqlServer, QStringLiteral("PasswordExpiration"), 0)));
}

// The master comes first, so the lists and logins are queried after its import was tried.
// Exceptions are not caught here; SetRezim reports them.
void TFormUpgraSettings::PripravVetev()
{
    ZajistiMaster();
    NaplnSeznamy();
    NaplnLoginy();
}

// Returns at once when the master is present. Otherwise the user is told first, and the import
// starts after the message.
void TFormUpgraSettings::ZajistiMaster()
{
    if (FConnection->ExistujeMaster())
        return;
    HlaseniInfo(QStringLiteral("Na serveru chybí _Lumra_Master, bude doplněn."));
    FConnection->ImportujMaster(ImportMastera, true);
}

// Fills the lists that come from the server, each with its preferred key. The banks are not read
// here directly, because they depend on the country.
void TFormUpgraSettings::NaplnSeznamy()
{
    Napln(*FKLoCoZdrojSada, NactiSeznam(*FConnection, SqlSadPreferenci()), QStringLiteral("ST01"));
    Napln(*FKLoCoVykazDPH, NactiSeznam(*FConnection, SqlDruhuVykazuDph()), QStringLiteral("Z"));
    Napln(*FKLoCoMena, NactiSeznam(*FConnection, SqlMen()), QStringLiteral("CZK"));
    // Forgets the last country, so its banks are read again even if the choice is the same. With
    // "CZ" still remembered, KLoCoStatChange would return early and keep the old bank list.
    FPosledniZeme.clear();
    Napln(*FKLoCoStat, NactiSeznam(*FConnection, SqlZemi()), QStringLiteral("CZ"));
    // Covers the case where filling the country list raised no index change. If the signal has
    // already loaded the banks, the country equals the remembered one and the call returns.
    KLoCoStatChange();
}

// Offers the server's logins in two ways: a security administrator may type a new name or pick
// one, anyone else is held to the list with their own login preselected.
void TFormUpgraSettings::NaplnLoginy()
{
    FKComboUsers->clear();
    FKComboUsers->addItems(NactiLoginy(*FConnection));
    const bool spravce = FConnection->AmISecurityAdmin();
    FKComboUsers->setEditable(spravce);
    if (spravce) {
        // Installed after setEditable, since the combo box creates its line edit when it becomes
        // editable and drops it when it stops. Installing the same filter again does not double
        // it.
        FKComboUsers->lineEdit()->installEventFilter(this);
        // Adding items to an empty combo box selects the first. That is undone here, so an
        // administrator names the login deliberately and does not take over a stranger's by
        // oversight.
        FKComboUsers->setCurrentIndex(-1);
        FKComboUsers->setEditText(QString());
        return;
    }
    // The search is exact and case-sensitive, so "novak" is looked up as "NOVAK". If it is not
    // found, the index is -1, the text is empty and PrvniPrazdne stops the setup at this field.
    FKComboUsers->setCurrentIndex(FKComboUsers->findText(FConnection->UserName().toUpper()));
    HlaseniVarovani(QStringLiteral("Nejste Security_admin, proto nemůžete tvořit nvého uživatele!"));
}

// Loads the banks of the chosen country. It runs from the index signal and also directly from
// NaplnSeznamy, hence the test for a repeated value.
void TFormUpgraSettings::KLoCoStatChange()
{
    const QString zeme = FKLoCoStat->Hodnota();
    if (zeme == FPosledniZeme || !FConnection)
        return;
    FPosledniZeme = zeme;
    if (zeme.isEmpty()) {
        FKLoCoBanka->clear();
        return;
    }
    // The country goes in as a separate argument of the query. The keys of this list later become
    // the SWIFT value in UdajeVetve; a preferred bank is given for CZ alone.
    Napln(*FKLoCoBanka, NactiSeznam(*FConnection, SqlBankZeme(), zeme),
          zeme == QLatin1String("CZ") ? QStringLiteral("CNBACZPPXXX") : QString());
}

// Checks the branch name once the field was left; an empty name is let go, so the user can move
// through the form freely. BtnApplClick tests the name again, because a warning here does not stop
// the installation.
void TFormUpgraSettings::EdApplExit()
{
    const QString nazev = FEdAppl->text();
    if (nazev.isEmpty())
        return;
    if (ZacinaCislici(nazev)) {
        HlaseniVarovani(QStringLiteral("Název datové větve nesmí začínat číslicí"));
        VyberNazev();
        return;
    }
    if (!MaNepovoleneZnaky(nazev))
        return;
    if (DotazAnoNe(QStringLiteral("Název datové větve obsahuje nepovolené znaky (mezery, diakritiku...)") + CrLf
                   + QStringLiteral("Odstranit diakritiku a nahradit nepovolené znaky podtržítky?")))
        FEdAppl->setText(OpravNazevVetve(nazev));
    // Reached after both answers: the corrected name is offered for a look, the refused one for
    // retyping.
    VyberNazev();
}

void TFormUpgraSettings::VyberNazev()
{
    FEdAppl->setFocus();
    FEdAppl->selectAll();
}

// If no TKHelp is registered in the application context, the click does nothing.
void TFormUpgraSettings::BtnHelpClick()
{
    if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
        napoveda->ZobrazTema(HelpKeyword());
}

// Runs the server stage: writes the settings, imports the master, installs the demo if ticked,
// then decides how to go on. Any failed step returns with the window open and closable, so the
// user can try again.
void TFormUpgraSettings::BtnServerClick()
{
    TNastaveniServeru nastaveni;
    nastaveni.Vlastnosti = FChBoxPropTabProperties->isChecked();
    nastaveni.IdentifikacniCislo = FEdOffset->text();
    nastaveni.ZmenaObdobi = KlicZmenyObdobi(FKLoCoPeriod->Hodnota());
    nastaveni.MinDelkaHesla = FEdHesloMinDelka->value();
    nastaveni.ExpiraceHesla = FEdHesloExpir->value();
    nastaveni.JenTentoPocitac = FChBDefaultComp->isChecked();
    nastaveni.JmenoPocitace = DejJmenoPocitace();
    try {
        InicializujServer(*FConnection, nastaveni);
    } catch (const std::exception& e) {
        // SpustInicializaciServeru opens the window as not closable, so a failure must raise this
        // flag before the message, or the user could leave only with Ctrl held.
        FZrusitelny = true;
        HlaseniSelhani(e);
        return;
    }
    // The session has told why an import failed.
    const bool demo = FChBoxLumraDemo->isChecked();
    // The conditions are evaluated in order: the demo is installed only if it is ticked and the
    // master import succeeded.
    if (!FConnection->ImportujMaster(ImportMastera, true)
        || (demo && !FConnection->InstalujDemo(ImportDema, NazevDemoVetve))) {
        FZrusitelny = true;
        return;
    }
    // The demonstration login is the first of the demo users the installation ships.
    const QString login =
        DejDemoUzivatele(QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraDemo")) + QLatin1Char('/'))
            .value(0);
    // Three ways out: without the demo the branch stage follows with no question; with it, a yes
    // leads there too, and a no ends the window with mrOk.
    if (!demo
        || DotazAnoNe(QStringLiteral("Nyní byla nainstalována demonstrační datová větev LUMRA_DEMO.") + CrLf
                      + QStringLiteral("Přístup do demoverze bude možný, když se přihlásíte jménem %1.").arg(login)
                      + CrLf + CrLf
                      + QStringLiteral("Přejete si pokračovat v instalaci \"ostré\" větve pro váš reálný provoz ??"))) {
        SetRezim(RezimVetev);
        return;
    }
    HlaseniInfo(QStringLiteral("Instalační program bude ukončen, vy můžete provést přihlášení") + CrLf
                + QStringLiteral("na jméno %1 a pracovat s demonstračními daty").arg(login));
    SetModalResult(mrOk);
}

// Returns the first required field left blank, or null when all are filled; spaces alone count as
// blank. The order follows the kinds of control, not the screen. FEdDic is left out, since its
// hint says that only VAT payers fill it in.
QWidget* TFormUpgraSettings::PrvniPrazdne() const
{
    for (QLineEdit* pole : {FEdAppl, FEdPrijmeni, FEdJmeno, FEdOrganizace, FEdDomena, FEdSkupina, FEdCisloUctu, FEdAnal})
        if (pole->text().trimmed().isEmpty())
            return pole;
    if (FComboICO->currentText().trimmed().isEmpty())
        return FComboICO;
    if (FKComboUsers->currentText().trimmed().isEmpty())
        return FKComboUsers;
    for (TKLookupCombo* seznam : {FKLoCoStat, FKLoCoBanka, FKLoCoMena, FKLoCoZdrojSada, FKLoCoVykazDPH})
        if (seznam->Hodnota().isEmpty())
            return seznam;
    return nullptr;
}

// Takes one snapshot of the form, so that the checks, the question and the installation all work
// with the same values. Typed texts are trimmed, and the login is also upper-cased: " novak "
// becomes "NOVAK".
TNovaVetev TFormUpgraSettings::UdajeVetve() const
{
    TNovaVetev v;
    v.Nazev = FEdAppl->text().trimmed();
    v.Prijmeni = FEdPrijmeni->text().trimmed();
    v.Jmeno = FEdJmeno->text().trimmed();
    v.Login = FKComboUsers->currentText().trimmed().toUpper();
    v.Skupina = FEdSkupina->text().trimmed();
    v.Firma = FEdOrganizace->text().trimmed();
    v.Ico = FComboICO->currentText().trimmed();
    v.Dic = FEdDic->text().trimmed();
    v.Domena = FEdDomena->text().trimmed();
    v.Swift = FKLoCoBanka->Hodnota();
    v.CisloUctu = FEdCisloUctu->text().trimmed();
    v.MenaUctu = FKLoCoMena->Hodnota();
    v.Zeme = FKLoCoStat->Hodnota();
    v.SadaZdrojova = FKLoCoZdrojSada->Hodnota();
    v.PrvniAnal = FEdAnal->text().trimmed();
    v.DatumVystaveni = FKLoCoDatVyst->Hodnota();
    v.VykazDph = FKLoCoVykazDPH->Hodnota();
    v.VystaveniZauctuje = FChBoxVystZauctuje->isChecked();
    v.PocetMistMnozstvi = FEdPocMist->value();
    v.DelkaStrediska = FEdDelkaStred->value();
    v.DelkaUseku = FEdDelkaUsek->value();
    return v;
}

// Checks from the cheap to the costly: the name's form, its presence on the server, then blank
// fields, and only then the confirmation and the changes. Each refusal returns with the data still
// in the form.
void TFormUpgraSettings::BtnApplClick()
{
    const TNovaVetev vetev = UdajeVetve();
    if (JeRezervovanyNazev(vetev.Nazev)) {
        HlaseniVarovani(QStringLiteral("Nepřípustný název datové větve - název LUMRA_DEMO") + CrLf
                        + QStringLiteral("je rezervovaný pro demonstrační datovou větev."));
        VyberNazev();
        return;
    }
    // The name reaches the server only as a plain identifier.
    if (!vetev.Nazev.isEmpty()
        && (ZacinaCislici(vetev.Nazev) || MaNepovoleneZnaky(vetev.Nazev) || vetev.Nazev.size() > MaxDelkaNazvuVetve)) {
        HlaseniVarovani(QStringLiteral("Název datové větve smí mít nejvýše %1 znaků: písmena bez diakritiky, číslice, "
                                       "'_' a '-', a nesmí začínat číslicí.")
                            .arg(MaxDelkaNazvuVetve));
        VyberNazev();
        return;
    }
    // Asks the server, so it follows the local tests. An empty name skips both this and the test
    // above, and PrvniPrazdne reports it as the first blank field.
    if (!vetev.Nazev.isEmpty() && JeNazevVetveObsazeny(*FConnection, vetev.Nazev)) {
        HlaseniVarovani(QStringLiteral("Datová větev s názvem \"%1\" již existuje!").arg(vetev.Nazev) + CrLf
                        + QStringLiteral("Zadejte jiný název datové větve"));
        VyberNazev();
        return;
    }
    if (QWidget* prazdne = PrvniPrazdne()) {
        prazdne->setFocus();
        HlaseniVarovani(QStringLiteral("Všechny údaje musí být vyplněné!"));
        return;
    }
    // The login is prepared only after a yes. Cancelling its password window also ends the
    // attempt, before the branch is touched.
    if (!DotazAnoNe(QStringLiteral("Opravdu spustit instalaci se zadanými údaji?")) || !PripravLogin(vetev))
        return;
    // Nothing here takes back a login created a moment ago. When the user tries again,
    // PripravLogin finds it on the server and asks for no password.
    if (!ProvedZalozeni(vetev))
        return;
    ZpracujZpravy();
    SetModalResult(mrOk);
    HlaseniInfo(QStringLiteral("Instalační program bude ukončen, vy můžete provést přihlášení") + CrLf
                + QStringLiteral("na jméno %1 a pracovat s datovou větví %2").arg(vetev.Login, vetev.Nazev));
}

// Makes sure the administrator's login exists; true means that the branch may be founded. An
// existing login is used as it is, and a new one needs a password typed in a window of its own.
bool TFormUpgraSettings::PripravLogin(const TNovaVetev& vetev)
{
    if (ExistujeLogin(*FConnection, vetev.Login))
        return true;
    TFormLoginHeslo heslo(this);
    // The connection and the user name are handed over before Loaded and Spust, the same order in
    // which this form is prepared by its own callers.
    heslo.SetConnection(FConnection);
    heslo.SetNovyUzivatel(vetev.Login);
    heslo.Loaded();
    if (heslo.Spust() != mrOk)
        return false;
    try {
        ZalozLogin(*FConnection, vetev, heslo.NoveHeslo());
        return true;
    } catch (const std::exception& e) {
        FZrusitelny = true;
        HlaseniSelhani(e);
        return false;
    }
}

// Turns an exception from the founding into a message and a false result, so BtnApplClick stays on
// the form and does not announce success.
bool TFormUpgraSettings::ProvedZalozeni(const TNovaVetev& vetev)
{
    try {
        ZalozVetev(*FConnection, vetev);
        return true;
    } catch (const std::exception& e) {
        FZrusitelny = true;
        HlaseniSelhani(e);
        return false;
    }
}

// The result is stored before the base class acts on it, because CloseQuery decides by FVysledek.
void TFormUpgraSettings::done(int result)
{
    FVysledek = result;
    TKForm::done(result);
}

// Refuses to close unless Ctrl is held, a failure or the caller has allowed it, or the work ended
// with mrOk. In a fresh server setup the closing button yields mrCancel and is refused; after a
// failed import the same click passes. The base class still has its say.
bool TFormUpgraSettings::CloseQuery()
{
    // Asks for the keys held at this moment, not those recorded with the last event.
    const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    if (!ctrl && !FZrusitelny && FVysledek != mrOk)
        return false;
    return TKForm::CloseQuery();
}

void TFormUpgraSettings::DoShow()
{
    TKForm::DoShow();
    ZamerFokus();
}

// Puts the cursor in the first field of the current stage; the fields of the other stage are
// disabled and could not take it.
void TFormUpgraSettings::ZamerFokus()
{
    if (FRezim == RezimServer)
        FKLoCoPeriod->setFocus();
    else
        FEdAppl->setFocus();
}

// Serves two fields: it starts the name check when the branch name is left and filters the keys
// typed into the login.
bool TFormUpgraSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Another window taking the focus is no leaving of the field. The check
    // runs once the edit has lost the focus: run inside the loss, the name
    // it leaves selected was deselected by the edit right after.
    if (watched == FEdAppl && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup, such as the field's context menu, also
        // sends FocusOut, and neither should bring up a warning.
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // By the time the queued call runs, the window may have been hidden, for
                    // example by the closing button that took the focus; the check is then
                    // dropped.
                    if (isVisible())
                        EdApplExit();
                },
                Qt::QueuedConnection);
    }
    // The line edit is asked for anew each time, as it changes with setEditable. While the combo
    // box is not editable it is null and matches no watched object.
    if (watched == FKComboUsers->lineEdit() && event->type() == QEvent::KeyPress
        && !PovolenaKlavesaLoginu(static_cast<QKeyEvent*>(event)->text())) {
        QApplication::beep();
        // Returning true swallows the key, so the refused character does not reach the field.
        return true;
    }
    return TKForm::eventFilter(watched, event);
}

// Opens the server stage after two preconditions: the login has the needed rights and the master's
// file exists on disk. If either fails, a warning is shown and the window is not created.
void SpustInicializaciServeru(TKSQLConnection& session, QWidget* vlastnik)
{
    if (!MaPravaInicializace(session)) {
        HlaseniVarovani(TextChybejicichPravInicializace(session.UserName()));
        return;
    }
    const QString master = DejCestuMaster();
    if (!QFileInfo::exists(master)) {
        HlaseniVarovani(TextChybejicihoMastera(session.ServerName(), QDir::toNativeSeparators(master)));
        return;
    }
    TFormUpgraSettings form(vlastnik);
    form.SetConnection(&session);
    // From here the window refuses to close until a step fails or the setup ends with mrOk, unless
    // Ctrl is held.
    form.SetZrusitelny(false);
    form.Loaded();
    form.SetRezim(TFormUpgraSettings::RezimServer);
    form.Spust();
}

// Opens the window directly at the branch stage, closable from the start. True means that it ended
// with mrOk; closing or cancelling gives false.
bool SpustTvorbuVetve(TKSQLConnection& session, QWidget* vlastnik)
{
    TFormUpgraSettings form(vlastnik);
    form.SetConnection(&session);
    form.SetZrusitelny(true);
    form.Loaded();
    // Runs before the window is shown, so messages about a missing master or missing rights appear
    // ahead of it. Loading needs the connection set above.
    form.SetRezim(TFormUpgraSettings::RezimVetev);
    return form.Spust() == mrOk;
}
