/*
 * Shows and edits the bank and health insurer rows of one organisation. SetAktObj copies the
 * contact and Obnov fills the procedure lists, then the stored values, which are kept beside the
 * controls as the measure of change. Edituj opens the controls and Zrus closes them and reads
 * everything again; in between, MaZmeny compares the controls with the stored copies, LzeUlozit
 * checks the bank and Uloz writes only the role that differs. ObnovStav decides from the contact,
 * the edit flag and the boxes what is enabled, so it has to run after a change to any of them. The
 * rate list actions use the stored bank and report their own errors.
 */
#include "app/accounting/FramBlizUrcOrg.h"

#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/catalogue/FrmKurzovniListek.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/FrmWebBrowser.h"
#include "app/viewers/dialogs/FrmSimpleQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The question before dropping a role and the delete in Uloz take the same letter; if they
// differed, the user would confirm losing one role and lose the other.
constexpr QChar RoleBanka = u'B';
constexpr QChar RoleZdrPoj = u'Z';

// Turns typed text into capitals. textEdited fires only for the user's typing, so the setText
// inside does not call the handler again, and values set by Nacti stay exactly as stored.
QLineEdit* VelkaPismena(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text != text.toUpper()) {
            // setText moves the cursor to the end; without putting it back, a letter typed in the
            // middle of a code would throw the user to its end.
            const int pozice = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(pozice);
        }
    });
    return edit;
}

// Item 0 is empty in both caption and data and stands for no procedure. The caption shows Nazev
// while the data hold Jmeno, and it is the data that get saved. Clearing also drops an item that
// NastavCombo added for the previous contact.
void NaplnCombo(QComboBox* combo, const std::vector<TKProcedura>& procedury)
{
    combo->clear();
    combo->addItem(QString(), QString());
    for (const TKProcedura& p : procedury)
        combo->addItem(p.Nazev, p.Jmeno);
}

void NastavCombo(QComboBox* combo, const QString& jmeno)
{
    // MatchFixedString compares whole strings without regard to case, so a stored "abc" selects
    // the item "ABC" but not "ABCD".
    const int i = combo->findData(jmeno, Qt::UserRole, Qt::MatchFixedString);
    if (i < 0 && !jmeno.isEmpty()) {
        // A procedure no longer on the list stays visible as it is stored.
        combo->addItem(jmeno, jmeno);
        combo->setCurrentIndex(combo->count() - 1);
    } else {
        // An empty name ends on item 0 whether findData returns 0 or -1.
        combo->setCurrentIndex(std::max(i, 0));
    }
}

// Reads the whole file as UTF-8 text. An unopened file throws, which TestStazeni catches and
// reports; an empty file just gives an empty string.
QString ZeSouboru(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw ExceptLumravia(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(cesta));
    return QString::fromUtf8(soubor.readAll());
}

} // namespace

// Both pages have to be built before ObnovStav runs at the end, as it touches the controls of
// both. With no contact yet it disables them all and asks the database nothing.
TFrameBlizUrcOrg::TFrameBlizUrcOrg(QWidget* owner) : QWidget(owner), FOrganizace(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameBlizUrcOrg"));
    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrRole"));
    FZalozky->addTab(VytvorBanku(), QStringLiteral("Banka      "));
    FZalozky->addTab(VytvorZdrPoj(), QStringLiteral("Zdravotní pojišťovna      "));
    // The role's box in its tab's header: the user ticks the role where
    // its data are.
    FBanka = new QCheckBox(QStringLiteral("Banka"));
    FZdravPoj = new QCheckBox(QStringLiteral("Zdravotní pojišťovna"));
    // The box replaces the tab's own caption, which is why the tab texts are emptied afterwards;
    // otherwise each name would show twice.
    FZalozky->tabBar()->setTabButton(0, QTabBar::LeftSide, FBanka);
    FZalozky->tabBar()->setTabButton(1, QTabBar::LeftSide, FZdravPoj);
    FZalozky->setTabText(0, QString());
    FZalozky->setTabText(1, QString());
    // clicked, unlike toggled, is not sent by setChecked. Nacti can therefore set the boxes, and
    // ZmenaBanky can tick its box again, without a message or a question appearing.
    connect(FBanka, &QCheckBox::clicked, this, [this](bool ano) {
        FZalozky->setCurrentIndex(0);
        ZmenaBanky(ano);
    });
    connect(FZdravPoj, &QCheckBox::clicked, this, [this](bool ano) {
        FZalozky->setCurrentIndex(1);
        ZmenaZdrPoj(ano);
    });
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FZalozky);
    // WebOkno is called only when a download starts, so the web window is not created with the
    // frame. SetStahovani replaces this function.
    FStahni = [this](const QString& adresa, const QString& soubor) {
        return StahniWebStranku(WebOkno(), adresa, soubor, true, false);
    };
    ObnovStav();
}

// Defined here because the header only declares the types held by unique_ptr; deleting them needs
// the full definitions included above.
TFrameBlizUrcOrg::~TFrameBlizUrcOrg() = default;

// Builds the bank page without a parent; addTab in the constructor takes ownership of it. Nothing
// is filled here, the combos stay empty until NaplnProcedury.
QWidget* TFrameBlizUrcOrg::VytvorBanku()
{
    auto* stranka = new QWidget;
    auto* formular = new QFormLayout;
    FSmerKod = VelkaPismena(new QLineEdit);
    FSmerKod->setObjectName(QStringLiteral("EdSmerKod"));
    FSmerKod->setToolTip(QStringLiteral("Kód banky (dříve \"Směrový kód\")"));
    FSwift = VelkaPismena(new QLineEdit);
    FSwift->setObjectName(QStringLiteral("EdSwift"));
    FZeme = VelkaPismena(new QLineEdit);
    FZeme->setObjectName(QStringLiteral("EdZeme"));
    // The limit holds for setText too, so a longer value from the database or from VyberZemi would
    // be cut to three characters.
    FZeme->setMaxLength(3);
    FImpProc = new QComboBox;
    FImpProc->setObjectName(QStringLiteral("CoImpProc"));
    FExpProc = new QComboBox;
    FExpProc->setObjectName(QStringLiteral("CoExpProc"));
    formular->addRow(QStringLiteral("Kód banky"), FSmerKod);
    formular->addRow(QStringLiteral("Swift kód"), FSwift);
    FVyberZeme = new QPushButton(QStringLiteral(".."));
    FVyberZeme->setObjectName(QStringLiteral("BtnZeme"));
    FVyberZeme->setFixedWidth(FVyberZeme->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    connect(FVyberZeme, &QPushButton::clicked, this, &TFrameBlizUrcOrg::VyberZemi);
    auto* zeme = new QHBoxLayout;
    zeme->addWidget(FZeme);
    zeme->addWidget(FVyberZeme);
    formular->addRow(QStringLiteral("Země"), zeme);
    formular->addRow(QStringLiteral("Importní procedura pro výpisy"), FImpProc);
    formular->addRow(QStringLiteral("Exportní procedura pro příkazy"), FExpProc);
    // The statement and order procedures depend on the Swift code, so leaving the field looks for
    // the firm's account again. Doing it on each keystroke would mean a query per letter.
    connect(FSwift, &QLineEdit::editingFinished, this, &TFrameBlizUrcOrg::ObnovStav);

    auto* kurzy = new QGroupBox(QStringLiteral("Pro kurzovní lístek"));
    auto* kurzyFormular = new QFormLayout(kurzy);
    FKurzUrl = new QLineEdit;
    FKurzUrl->setObjectName(QStringLiteral("EdKurzUrl"));
    FKurzPath = new QLineEdit;
    FKurzPath->setObjectName(QStringLiteral("EdKurzPath"));
    FCesta = new QPushButton(QStringLiteral(".."));
    FCesta->setFixedWidth(FCesta->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    connect(FCesta, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, QString(), FKurzPath->text().isEmpty() ? QStringLiteral("kurz.txt") : FKurzPath->text());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
            FKurzPath->setText(dialog.selectedFiles().constFirst());
    });
    auto* cesta = new QHBoxLayout;
    cesta->addWidget(FKurzPath);
    cesta->addWidget(FCesta);
    FWeb = new QPushButton(QStringLiteral(".."));
    FWeb->setObjectName(QStringLiteral("BtnKurzUrl"));
    // setFixedWidth sets the minimum and the maximum alike, so the maximum of FCesta is its fixed
    // width and both buttons match.
    FWeb->setFixedWidth(FCesta->maximumWidth());
    connect(FWeb, &QPushButton::clicked, this, &TFrameBlizUrcOrg::UkazKurzUrl);
    auto* adresa = new QHBoxLayout;
    adresa->addWidget(FKurzUrl);
    adresa->addWidget(FWeb);
    FImpKurz = new QComboBox;
    FImpKurz->setObjectName(QStringLiteral("CoImpKurz"));
    kurzyFormular->addRow(QStringLiteral("Web adresa pro stažení"), adresa);
    kurzyFormular->addRow(QStringLiteral("Cesta ke stažení souboru"), cesta);
    kurzyFormular->addRow(QStringLiteral("Importní procedura"), FImpKurz);

    FKurzy = new QPushButton(QStringLiteral("Kurzovní lístek"));
    FTestStazeni = new QPushButton(QStringLiteral("Test uložení kurz.lístku na zadanou cestu"));
    FKontakty = new QPushButton(QStringLiteral("Kontakty s touto bankou"));
    connect(FKurzy, &QPushButton::clicked, this, &TFrameBlizUrcOrg::KurzovniListek);
    connect(FTestStazeni, &QPushButton::clicked, this, [this] { TestStazeni(); });
    connect(FKontakty, &QPushButton::clicked, this, &TFrameBlizUrcOrg::KontaktySBankou);
    auto* akce = new QHBoxLayout;
    akce->addWidget(FKurzy);
    akce->addWidget(FTestStazeni);
    akce->addWidget(FKontakty);
    akce->addStretch();

    auto* rozvrh = new QVBoxLayout(stranka);
    rozvrh->addLayout(formular);
    rozvrh->addWidget(kurzy);
    rozvrh->addLayout(akce);
    rozvrh->addStretch();
    return stranka;
}

QWidget* TFrameBlizUrcOrg::VytvorZdrPoj()
{
    auto* stranka = new QWidget;
    auto* formular = new QFormLayout(stranka);
    FKodZdrPoj = VelkaPismena(new QLineEdit);
    FKodZdrPoj->setObjectName(QStringLiteral("EdKodZdrPoj"));
    FOsoba = new TKEditObjekt;
    FOsoba->setObjectName(QStringLiteral("KEdObjOsoba"));
    FOsoba->SetKodTridy(QStringLiteral("OBSUOS"));
    FOsoba->Loaded();
    FVarS = new QLineEdit;
    FVarS->setObjectName(QStringLiteral("EdVarS"));
    FKonS = new QLineEdit;
    FKonS->setObjectName(QStringLiteral("EdKonS"));
    formular->addRow(QStringLiteral("Kód"), FKodZdrPoj);
    formular->addRow(QStringLiteral("Osoba"), FOsoba);
    formular->addRow(QStringLiteral("Variabilní symbol"), FVarS);
    formular->addRow(QStringLiteral("Konstantní symbol"), FKonS);
    return stranka;
}

// The class code has to begin with OBSUOR; the code OBSUOS, used for the person field above,
// differs in the last letter and fails. The test for an empty id covers the blank object held when
// there is no contact.
bool TFrameBlizUrcOrg::JeOrganizace() const
{
    return !FOrganizace->Id().isEmpty() && FOrganizace->KodTridy().startsWith(QLatin1String("OBSUOR"));
}

void TFrameBlizUrcOrg::SetAktObj(const TKDatObjekt* objekt)
{
    // A new object is made each time, so nothing of the previous contact remains when the new one
    // is null or has no id. The frame keeps its own copy, not the caller's pointer.
    FOrganizace = std::make_unique<TKDatObjekt>();
    if (objekt && !objekt->Id().isEmpty())
        FOrganizace->Assign(objekt);
    Obnov();
}

void TFrameBlizUrcOrg::Obnov()
{
    try {
        // The lists come before the values, because NastavCombo searches them; in the other order
        // each stored procedure would look like one missing from the list, and the refill would
        // then clear the selection.
        NaplnProcedury();
        Nacti();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Obnov"));
    }
    // Stands outside the try so that the controls are brought into line even when reading failed.
    ObnovStav();
}

void TFrameBlizUrcOrg::NaplnProcedury()
{
    TKSQLConnection& session = *DejKSQLConnection();
    NaplnCombo(FImpProc, TKBlizUrcOrg::ProceduryImportu(session, QStringLiteral("BV")));
    NaplnCombo(FExpProc, TKBlizUrcOrg::ProceduryExportu(session, QStringLiteral("BP")));
    NaplnCombo(FImpKurz, TKBlizUrcOrg::ProceduryImportu(session, QStringLiteral("KL")));
}

void TFrameBlizUrcOrg::Nacti()
{
    // Emptied first, so that a contact without the role, or one that is not an organisation,
    // blanks the fields instead of showing the last one's values. The two references below are
    // aliases of the members and see what the reads put there.
    FUlozenaBanka = {};
    FUlozenaZdrPoj = {};
    const TKBankaOrganizace& banka = FUlozenaBanka;
    const TKZdravPojOrganizace& pojistovna = FUlozenaZdrPoj;
    // JeOrganizace comes first and stops the evaluation, so no query runs for another kind of
    // contact. The result tells whether a row is stored, which later decides between adding,
    // changing and dropping the role.
    FMaBanku = JeOrganizace() && TKBlizUrcOrg::NactiBanku(*DejKSQLConnection(), FOrganizace->Id(), FUlozenaBanka);
    FMaZdrPoj =
        JeOrganizace() && TKBlizUrcOrg::NactiZdrPoj(*DejKSQLConnection(), FOrganizace->Id(), FUlozenaZdrPoj);
    FBanka->setChecked(FMaBanku);
    FZdravPoj->setChecked(FMaZdrPoj);
    FSmerKod->setText(banka.SmerKod);
    FSwift->setText(banka.Swift);
    FZeme->setText(banka.Zeme);
    NastavCombo(FImpProc, banka.ImpProc);
    NastavCombo(FExpProc, banka.ExpProc);
    NastavCombo(FImpKurz, banka.ImpKurz);
    FKurzUrl->setText(banka.KurzUrl);
    FKurzPath->setText(banka.KurzPath);
    FKodZdrPoj->setText(pojistovna.Kod);
    FOsoba->SetIdObjektu(pojistovna.IdOsoby);
    FVarS->setText(pojistovna.VarS);
    FKonS->setText(pojistovna.KonS);
}

// Only enables and disables, it changes no value. A disabled control still gives its value to
// HodnotyBanky, so a procedure stored for a bank without the firm's account survives a save of
// other fields.
void TFrameBlizUrcOrg::ObnovStav()
{
    const bool organizace = JeOrganizace();
    const bool edituje = organizace && FEdituje;
    FBanka->setEnabled(edituje);
    FZdravPoj->setEnabled(edituje);
    const bool banka = edituje && FBanka->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{FSmerKod, FSwift, FZeme, FVyberZeme, FKurzUrl, FKurzPath, FCesta, FImpKurz})
        w->setEnabled(banka);
    // The statement and order procedures only for a bank where the own
    // firm holds an account.
    bool maUcet = false;
    // The query runs only during an edit with the bank ticked and a Swift code filled in. If it
    // fails, the error is reported and maUcet stays false, leaving both procedures disabled.
    if (banka && !FSwift->text().trimmed().isEmpty()) {
        try {
            maUcet = TKBlizUrcOrg::MaFirmaUcetUBanky(*DejKSQLConnection(), FSwift->text());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovStav"));
        }
    }
    FImpProc->setEnabled(maUcet);
    FExpProc->setEnabled(maUcet);
    // Showing the address changes nothing, so this button works outside an edit as well, as long
    // as the bank is ticked.
    FWeb->setEnabled(organizace && FBanka->isChecked());
    // The actions work on the stored bank, outside an edit.
    for (QWidget* w : std::initializer_list<QWidget*>{FKurzy, FTestStazeni, FKontakty})
        w->setEnabled(organizace && !FEdituje && FMaBanku);
    const bool pojistovna = edituje && FZdravPoj->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{FKodZdrPoj, FOsoba, FVarS, FKonS})
        w->setEnabled(pojistovna);
}

// Two cases speak: ticking a bank that is not stored informs, unticking a stored one asks, and any
// answer but yes ticks it again. Ticking a stored bank back, or unticking one just added, passes
// silently. Nothing is written here; the row changes only in Uloz.
void TFrameBlizUrcOrg::ZmenaBanky(bool zaskrtnuto)
{
    if (zaskrtnuto && !FMaBanku) {
        TDbZakl::Current().ZpravaInfo(TKBlizUrcOrg::InfoNovaBanka(FOrganizace->Nazev()));
    } else if (!zaskrtnuto && FMaBanku
               && TDbZakl::Current().DotazAnoNe(TKBlizUrcOrg::DotazZrusitRoli(RoleBanka, FOrganizace->Nazev()))
                      != mrYes) {
        FBanka->setChecked(true);
    }
    ObnovStav();
}

void TFrameBlizUrcOrg::ZmenaZdrPoj(bool zaskrtnuto)
{
    if (zaskrtnuto && !FMaZdrPoj) {
        TDbZakl::Current().ZpravaInfo(TKBlizUrcOrg::InfoNovaZdrPoj(FOrganizace->Nazev()));
    } else if (!zaskrtnuto && FMaZdrPoj
               && TDbZakl::Current().DotazAnoNe(TKBlizUrcOrg::DotazZrusitRoli(RoleZdrPoj, FOrganizace->Nazev()))
                      != mrYes) {
        FZdravPoj->setChecked(true);
    }
    ObnovStav();
}

// The values go in by position and must follow the order of the fields in TKBankaOrganizace. They
// are all strings, so two swapped ones would still compile and be saved in each other's place.
// Combos give the procedure's name from their data, not the caption.
TKBankaOrganizace TFrameBlizUrcOrg::HodnotyBanky() const
{
    return {FSwift->text(),     FZeme->text(),
            FSmerKod->text(),   FImpProc->currentData().toString(),
            FExpProc->currentData().toString(), FKurzUrl->text(),
            FKurzPath->text(),  FImpKurz->currentData().toString()};
}

TKZdravPojOrganizace TFrameBlizUrcOrg::HodnotyZdrPoj() const
{
    return {FKodZdrPoj->text(), FOsoba->IdObjektu(), FVarS->text(), FKonS->text()};
}

// Does nothing for a contact that is not an organisation, so FEdituje stays false there and
// MaZmeny and Uloz find nothing to do.
void TFrameBlizUrcOrg::Edituj()
{
    if (FEdituje || !JeOrganizace())
        return;
    FEdituje = true;
    ObnovStav();
}

void TFrameBlizUrcOrg::Zrus()
{
    if (!FEdituje)
        return;
    // The only place that ends the edit. The flag falls before Obnov so that the ObnovStav inside
    // it already locks the controls over the values read again.
    FEdituje = false;
    Obnov();
}

bool TFrameBlizUrcOrg::BankaZmenena() const
{
    // With a stored bank, unticking it or altering any value counts as a change. With none stored,
    // ticking alone counts, even with empty fields, while text left in the fields of an unticked
    // bank does not.
    return FEdituje && (FBanka->isChecked() != FMaBanku || (FMaBanku && HodnotyBanky() != FUlozenaBanka));
}

bool TFrameBlizUrcOrg::ZdrPojZmenena() const
{
    return FEdituje && (FZdravPoj->isChecked() != FMaZdrPoj || (FMaZdrPoj && HodnotyZdrPoj() != FUlozenaZdrPoj));
}

bool TFrameBlizUrcOrg::MaZmeny() const
{
    return BankaZmenena() || ZdrPojZmenena();
}

// Checks the bank only when it is changed and still ticked; dropping the role needs no valid
// values. The insurer's values are not checked here.
bool TFrameBlizUrcOrg::LzeUlozit()
{
    // Only what changed is checked: the stored bank is the server's.
    if (!BankaZmenena() || !FBanka->isChecked())
        return true;
    const QString chyba = TKBlizUrcOrg::KontrolaBanky(HodnotyBanky());
    if (chyba.isEmpty())
        return true;
    // Brings the bank's page forward, so that the user sees the fields the message speaks of.
    FZalozky->setCurrentIndex(0);
    TDbZakl::Current().ZpravaInfo(chyba);
    return false;
}

// Exceptions are let through on purpose of the contract with the contact's save, which has to
// learn of the failure to undo its own part. The stored copies and FEdituje are not touched, so
// MaZmeny goes on reporting the change until the values are read again.
void TFrameBlizUrcOrg::Uloz()
{
    // Bank first, then insurer; a refusal undoes the contact's save too.
    TKSQLConnection& session = *DejKSQLConnection();
    if (BankaZmenena()) {
        if (FBanka->isChecked())
            TKBlizUrcOrg::UlozBanku(session, FOrganizace->Id(), HodnotyBanky());
        else
            TKBlizUrcOrg::ZrusRoli(session, FOrganizace->Id(), RoleBanka);
    }
    if (ZdrPojZmenena()) {
        if (FZdravPoj->isChecked())
            TKBlizUrcOrg::UlozZdrPoj(session, FOrganizace->Id(), HodnotyZdrPoj());
        else
            TKBlizUrcOrg::ZrusRoli(session, FOrganizace->Id(), RoleZdrPoj);
    }
}

// An empty result from BezpecnaCesta leads to the save dialog, and an empty result from here means
// that the user cancelled it. A path picked there serves this download only and is not put into
// FKurzPath.
QString TFrameBlizUrcOrg::CestaStazeni()
{
    const QString cesta = TKBlizUrcOrg::BezpecnaCesta(FKurzPath->text(), QDir::homePath());
    if (!cesta.isEmpty())
        return cesta;
    QFileDialog dialog(this, QString(), QDir::home().filePath(QStringLiteral("kurz.txt")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TFrameBlizUrcOrg::TestStazeni()
{
    // The method is public and can be called while its button is disabled, so it tests the stored
    // bank itself.
    if (!FMaBanku || FKurzUrl->text().trimmed().isEmpty())
        return false;
    try {
        const QString cesta = CestaStazeni();
        // The path is settled before the download, so a cancelled dialog fetches nothing.
        if (cesta.isEmpty() || !FStahni(FKurzUrl->text().trimmed(), cesta))
            return false;
        const QString procedura = FImpKurz->currentData().toString();
        // Without an import procedure the saved file is the whole result and still counts as
        // success. With one, the file is read back from the path and handed to the procedure;
        // false is returned if that throws.
        if (procedura.isEmpty()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Kurzovní lístek byl uložen do souboru \"%1\".").arg(cesta));
            return true;
        }
        TKBlizUrcOrg::ImportujKurzovniListek(*DejKSQLConnection(), FOrganizace->Id(), procedura, ZeSouboru(cesta));
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Kurzovní lístek byl uložen do souboru \"%1\" a načten.").arg(cesta));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TestStazeni"));
    }
    return false;
}

void TFrameBlizUrcOrg::KurzovniListek()
{
    if (!FMaBanku)
        return;
    if (!FKurzovniListek) {
        // The frame is both parent and owner. The unique_ptr member is destroyed before the
        // QWidget base, and the window then removes itself from its parent's children, so it is
        // not deleted twice.
        FKurzovniListek = std::make_unique<TFormKurzovniListek>(this);
        FKurzovniListek->Frame()->Pripojit(*DejKSQLConnection());
    }
    // Set at each opening, because the window is kept while the frame moves on to other contacts.
    FKurzovniListek->Frame()->SetBanka(FOrganizace->Id(), false);
    TKModalRunner::Current().Spust(*FKurzovniListek);
}

TFormWebBrowser& TFrameBlizUrcOrg::WebOkno()
{
    if (!FWebOkno)
        FWebOkno = std::make_unique<TFormWebBrowser>(this);
    // The title is renewed at each call, as the same window serves whichever organisation is
    // current.
    FWebOkno->setWindowTitle(FOrganizace->Nazev() + QStringLiteral(": kurzovní lístek"));
    return *FWebOkno;
}

void TFrameBlizUrcOrg::UkazKurzUrl()
{
    // Takes the address from the field, so during an edit an address not yet saved can be tried.
    const QString adresa = FKurzUrl->text().trimmed();
    if (adresa.isEmpty())
        return;
    TFormWebBrowser& okno = WebOkno();
    okno.Editor()->Navigate(adresa, true);
    TKModalRunner::Current().Spust(okno);
}

void TFrameBlizUrcOrg::VyberZemi()
{
    // polozky and staty run in parallel: item 2 of the list is staty[2]. Skipping or sorting items
    // in one of them would make the choice below return another state's code.
    QStringList polozky;
    std::vector<TKProcedura> staty;
    try {
        staty = TKBlizUrcOrg::Staty(*DejKSQLConnection());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VyberZemi"));
        return;
    }
    // The current country is preselected regardless of case; if the field is empty or matches no
    // state, the first item is offered.
    int aktualni = 0;
    for (const TKProcedura& stat : staty) {
        if (stat.Jmeno.compare(FZeme->text().trimmed(), Qt::CaseInsensitive) == 0)
            aktualni = static_cast<int>(polozky.size());
        polozky << stat.Jmeno + QStringLiteral(" - ") + stat.Nazev;
    }
    if (polozky.isEmpty())
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Země"));
    dialog.setLabelText(QStringLiteral("Země banky"));
    dialog.setComboBoxItems(polozky);
    dialog.setTextValue(polozky.at(aktualni));
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return;
    // The dialog returns the item's text, so its position is looked up to get from the joined
    // caption back to the bare code. A text that is not in the list leaves the field as it was.
    const auto i = polozky.indexOf(dialog.textValue());
    if (i >= 0)
        FZeme->setText(staty[static_cast<std::size_t>(i)].Jmeno);
}

void TFrameBlizUrcOrg::KontaktySBankou()
{
    if (!FMaBanku)
        return;
    TFormSimpleQuery okno(this);
    okno.setWindowTitle(QStringLiteral("Kontakty s bankovním účtem"));
    okno.resize(650, 400);
    okno.SetKomentar(
        QStringLiteral("Seznam kontaktů u nichž je v Lumravii založen bankovní účet u banky \"%1\"").arg(FOrganizace->Nazev()));
    try {
        // The Swift code travels as a named argument beside the SQL text. If setting the query
        // throws, the error is reported and the window is never shown.
        okno.SetSQL(TKBlizUrcOrg::SqlKontaktuSBankou(), {SQLArgText(QStringLiteral("Swift"), FSwift->text().trimmed())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KontaktySBankou"));
        return;
    }
    TKModalRunner::Current().Spust(okno);
}
