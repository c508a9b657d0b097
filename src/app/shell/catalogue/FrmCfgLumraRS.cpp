/*
 * Edits two linked lists in one window: web systems on the left and the profiles of the system
 * selected there on the right. Each code cell carries the flags RoleNovy and RoleZmena, by which
 * UlozSeznam chooses between INSERT and UPDATE and skips untouched rows. Selecting a saved system
 * reloads its profiles and stores the choice as a preference; a successful save reads both lists
 * back. FNacitani mutes the table handlers while code fills or rewrites cells. Inicializuj has to
 * run before rows are added or selected, because the handlers use FPreference, which is created
 * there.
 */
#include "app/shell/catalogue/FrmCfgLumraRS.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKMemIniData.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString SekcePreferenci = QStringLiteral("LUMRARS");
const QString KlicSystemu = QStringLiteral("WBSYS");
const QString KlicProfilu = QStringLiteral("WPROF");
// Kept on the code cell: a row not yet in the table, a row changed.
constexpr int RoleNovy = Qt::UserRole;
constexpr int RoleZmena = Qt::UserRole + 1;

// How a list's rows reach their table; a profile belongs to the chosen system (":<Sys").
struct TPrikazySeznamu {
    QString Insert;
    QString Update;
    // True when both statements bind :<Sys; UlozSeznam then adds that argument.
    bool SeSystemem;
};
// The UPDATE uses the code only to find the row, so a saved code stays its key and just the name
// can change.
const TPrikazySeznamu PrikazySystemu = {
    QStringLiteral("INSERT INTO TWBSYS (KOD_WBSYS, NAZEV_WBSYS) VALUES (:<Kod, :<Nazev)"),
    QStringLiteral("UPDATE TWBSYS SET NAZEV_WBSYS = :<Nazev WHERE KOD_WBSYS = :<Kod"), false};
// A profile is found by system and code together, so an equal code under another system is left
// alone.
const TPrikazySeznamu PrikazyProfilu = {
    QStringLiteral("INSERT INTO TWPROF (KOD_WBSYS_WPROF, KOD_WPROF, NAZEV_WPROF) VALUES (:<Sys, :<Kod, :<Nazev)"),
    QStringLiteral("UPDATE TWPROF SET NAZEV_WPROF = :<Nazev WHERE KOD_WBSYS_WPROF = :<Sys AND KOD_WPROF = :<Kod"),
    true};

// The table is made without a parent; adding it to the form's layout in Vytvor gives it to the
// form, which then deletes it.
QTableWidget* NovySeznam(const QString& jmeno)
{
    auto* seznam = new QTableWidget(0, 2);
    seznam->setObjectName(jmeno);
    seznam->setHorizontalHeaderLabels({QStringLiteral("Kód"), QStringLiteral("Název")});
    seznam->horizontalHeader()->setStretchLastSection(true);
    seznam->verticalHeader()->hide();
    seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    return seznam;
}

// A row of a list: the code is editable only until the row is saved.
void PridejRadek(QTableWidget* seznam, const QString& kod, const QString& nazev, bool novy, bool lzeMenit)
{
    const int r = seznam->rowCount();
    seznam->insertRow(r);
    auto* bunkaKod = new QTableWidgetItem(kod);
    auto* bunkaNazev = new QTableWidgetItem(nazev);
    // The UPDATE looks a saved row up by its code, so an edited code would no longer match it.
    if (!novy)
        bunkaKod->setFlags(bunkaKod->flags() & ~Qt::ItemIsEditable);
    if (!lzeMenit)
        bunkaNazev->setFlags(bunkaNazev->flags() & ~Qt::ItemIsEditable);
    // A new row counts as changed from the start, so UlozSeznam visits it even when nothing was
    // typed and reports the missing code.
    bunkaKod->setData(RoleNovy, novy);
    bunkaKod->setData(RoleZmena, novy);
    seznam->setItem(r, 0, bunkaKod);
    seznam->setItem(r, 1, bunkaNazev);
}

// Selects the row with exactly this code, else the first one. With rows A, B, C the code "B" gives
// row 1 and an unknown "X" gives row 0; an empty table gives -1, which clears the current cell.
void VyberKod(QTableWidget* seznam, const QString& kod)
{
    int radek = seznam->rowCount() > 0 ? 0 : -1;
    for (int r = 0; r < seznam->rowCount(); ++r)
        if (seznam->item(r, 0)->text() == kod)
            radek = r;
    seznam->setCurrentCell(radek, radek < 0 ? -1 : 0);
}

// Returns the code of the selected row only once that row is saved. An unsaved row gives an empty
// string even if a code was typed, so callers treat it like no selection: no profiles are read for
// it and no preference is written.
QString KodRadku(const QTableWidget* seznam)
{
    const int r = seznam->currentRow();
    return r < 0 || seznam->item(r, 0)->data(RoleNovy).toBool() ? QString() : seznam->item(r, 0)->text();
}

} // namespace

TFormCfgLumraRS::TFormCfgLumraRS(QWidget* owner, TKSQLConnection& session, const QString& idUzivatele)
    : TKForm(owner)
    , FSession(session)
    , FIdUzivatele(idUzivatele)
{
    Vytvor();
}

// Defaulted here and not in the header, because unique_ptr needs the complete TKMemIniData to
// delete it.
TFormCfgLumraRS::~TFormCfgLumraRS() = default;

void TFormCfgLumraRS::Vytvor()
{
    setObjectName(QStringLiteral("FormCfgLumraRS"));
    setWindowTitle(QStringLiteral("Konfigurace LumraRS"));
    FSystemy = NovySeznam(QStringLiteral("GridSystemy"));
    FProfily = NovySeznam(QStringLiteral("GridProfily"));
    FBtnPridatSystem = new QPushButton(QStringLiteral("Přidat systém"));
    FBtnPridatProfil = new QPushButton(QStringLiteral("Přidat profil"));
    auto* tlacitka = new QDialogButtonBox;
    FBtnUlozit = tlacitka->addButton(QStringLiteral("Uložit"), QDialogButtonBox::ApplyRole);
    QPushButton* zavrit = tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(new QLabel(QStringLiteral("Webové systémy")), 0, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Profily systému")), 0, 1);
    mrizka->addWidget(FSystemy, 1, 0);
    mrizka->addWidget(FProfily, 1, 1);
    mrizka->addWidget(FBtnPridatSystem, 2, 0, Qt::AlignLeft);
    mrizka->addWidget(FBtnPridatProfil, 2, 1, Qt::AlignLeft);
    mrizka->addWidget(tlacitka, 3, 0, 1, 2);
    resize(640, 360);
    for (QTableWidget* seznam : {FSystemy, FProfily})
        connect(seznam, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* bunka) {
            // Setting the flag raises itemChanged once more; that second call finds the value
            // already true, so Qt emits nothing further and the recursion ends.
            if (!FNacitani)
                bunka->tableWidget()->item(bunka->row(), 0)->setData(RoleZmena, true);
        });
    connect(FSystemy, &QTableWidget::currentCellChanged, this, &TFormCfgLumraRS::PoZmeneSystemu);
    connect(FProfily, &QTableWidget::currentCellChanged, this, &TFormCfgLumraRS::PoZmeneProfilu);
    connect(FBtnPridatSystem, &QPushButton::clicked, this, &TFormCfgLumraRS::PridejSystem);
    connect(FBtnPridatProfil, &QPushButton::clicked, this, &TFormCfgLumraRS::PridejProfil);
    connect(FBtnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    connect(zavrit, &QPushButton::clicked, this, &QWidget::close);
}

void TFormCfgLumraRS::Inicializuj()
{
    // Created before the lists are loaded, since NactiSystemy and NactiProfily read the stored
    // codes from it.
    FPreference = TKMemIniData::CreatePreference(&FSession, FIdUzivatele, QStringLiteral("IFC"));
    try {
        // The right must be known before NactiSystemy, which fixes the editable flags of the cells
        // as it adds them. If the query throws, FLzeMenit keeps its value, initially false, and
        // the window is read-only.
        FLzeMenit = FSession.DejSQLBool(QStringLiteral("SET :Result = Je_Admin_Portalu()"));
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
    }
    for (QPushButton* tlacitko : {FBtnPridatSystem, FBtnPridatProfil, FBtnUlozit})
        tlacitko->setEnabled(FLzeMenit);
    NactiSystemy();
}

QString TFormCfgLumraRS::KodSystemu() const
{
    return KodRadku(FSystemy);
}

QString TFormCfgLumraRS::KodProfilu() const
{
    return KodRadku(FProfily);
}

void TFormCfgLumraRS::NactiSystemy()
{
    // Emptying and filling the table raises change signals; without the guard they would reload
    // profiles and mark rows as changed.
    FNacitani = true;
    FSystemy->setRowCount(0);
    try {
        TKCteni cteni(&FSession, QStringLiteral("SELECT KOD_WBSYS, NAZEV_WBSYS FROM TWBSYS ORDER BY KOD_WBSYS"));
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            PridejRadek(FSystemy, data.FieldByName(QStringLiteral("KOD_WBSYS"))->AsString(),
                        data.FieldByName(QStringLiteral("NAZEV_WBSYS"))->AsString(), false, FLzeMenit);
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
    }
    FNacitani = false;
    // Runs with the guard off, so the selection reaches PoZmeneSystemu. A fallback to the first
    // row is therefore stored as the new preference too.
    VyberKod(FSystemy, FPreference->ReadString(SekcePreferenci, KlicSystemu, QString()));
    // With no systems the selection does not change and no signal comes, so this call is what
    // empties the profile list.
    NactiProfily();
}

void TFormCfgLumraRS::NactiProfily()
{
    FNacitani = true;
    FProfily->setRowCount(0);
    const QString system = KodSystemu();
    // Without a saved system the list just stays empty.
    if (!system.isEmpty())
        try {
            TKCteni cteni(&FSession,
                          QStringLiteral("SELECT KOD_WPROF, NAZEV_WPROF FROM TWPROF WHERE KOD_WBSYS_WPROF = :<Sys "
                                         "ORDER BY KOD_WPROF"),
                          {SQLArgText(QStringLiteral("Sys"), system)});
            for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
                PridejRadek(FProfily, data.FieldByName(QStringLiteral("KOD_WPROF"))->AsString(),
                            data.FieldByName(QStringLiteral("NAZEV_WPROF"))->AsString(), false, FLzeMenit);
        } catch (std::exception& e) {
            Chyba(QString::fromUtf8(e.what()));
        }
    FNacitani = false;
    // One profile code is kept for all systems, so after a switch it may be missing from the new
    // list and the first profile is taken.
    VyberKod(FProfily, FPreference->ReadString(SekcePreferenci, KlicProfilu, QString()));
}

void TFormCfgLumraRS::PoZmeneSystemu()
{
    if (FNacitani)
        return;
    NactiProfily();
    if (const QString kod = KodSystemu(); !kod.isEmpty())
        try {
            FPreference->WriteString(SekcePreferenci, KlicSystemu, kod);
        } catch (std::exception& e) {
            Chyba(QString::fromUtf8(e.what()));
        }
}

void TFormCfgLumraRS::PoZmeneProfilu()
{
    if (FNacitani)
        return;
    if (const QString kod = KodProfilu(); !kod.isEmpty())
        try {
            FPreference->WriteString(SekcePreferenci, KlicProfilu, kod);
        } catch (std::exception& e) {
            Chyba(QString::fromUtf8(e.what()));
        }
}

void TFormCfgLumraRS::PridejSystem()
{
    FNacitani = true;
    PridejRadek(FSystemy, QString(), QString(), true, true);
    // The guard ends before the new row is selected: PoZmeneSystemu must run then, to clear the
    // profiles of the system selected before.
    FNacitani = false;
    FSystemy->setCurrentCell(FSystemy->rowCount() - 1, 0);
}

void TFormCfgLumraRS::PridejProfil()
{
    // A profile row stores its system's code, so that system has to be in the table already; an
    // unsaved one gives an empty code here.
    if (KodSystemu().isEmpty()) {
        Chyba(QStringLiteral("Profil lze přidat jen uloženému webovému systému."));
        return;
    }
    FNacitani = true;
    PridejRadek(FProfily, QString(), QString(), true, true);
    FNacitani = false;
    FProfily->setCurrentCell(FProfily->rowCount() - 1, 0);
}

bool TFormCfgLumraRS::Uloz()
{
    const QString profil = KodProfilu();
    // Systems go first, and a failure there leaves the profiles unwritten. Rows saved before the
    // failure stay saved.
    if (!UlozSeznam(FSystemy, QStringLiteral("TWBSYS")) || !UlozSeznam(FProfily, QStringLiteral("TWPROF")))
        return false;
    // Read after saving, when the cell of a new row holds the normalised code, so that the row can
    // be found again in the reloaded list.
    const QString system = FSystemy->currentRow() < 0 ? QString() : FSystemy->item(FSystemy->currentRow(), 0)->text();
    NactiSystemy();
    // NactiSystemy has selected by preference; this returns to the system being edited and, if
    // that differs, reloads its profiles before the profile is chosen.
    VyberKod(FSystemy, system);
    VyberKod(FProfily, profil);
    return true;
}

bool TFormCfgLumraRS::UlozSeznam(QTableWidget* seznam, const QString& tabulka)
{
    const TPrikazySeznamu& prikazy = seznam == FSystemy ? PrikazySystemu : PrikazyProfilu;
    for (int r = 0; r < seznam->rowCount(); ++r) {
        QTableWidgetItem* bunkaKod = seznam->item(r, 0);
        if (!bunkaKod->data(RoleZmena).toBool())
            continue;
        // Codes are stored trimmed and in upper case: " ab1 " becomes "AB1".
        const QString kod = bunkaKod->text().trimmed().toUpper();
        const QString nazev = seznam->item(r, 1)->text().trimmed();
        if (kod.isEmpty() || nazev.isEmpty()) {
            Chyba(QStringLiteral("Kód i název jsou povinné (tabulka %1, řádek %2).").arg(tabulka).arg(r + 1));
            // Puts the cursor on the empty cell: column 0 when the code is missing, otherwise
            // column 1 for the name.
            seznam->setCurrentCell(r, kod.isEmpty() ? 0 : 1);
            return false;
        }
        TKSQLArgs args = {SQLArgText(QStringLiteral("Kod"), kod), SQLArgText(QStringLiteral("Nazev"), nazev)};
        if (prikazy.SeSystemem)
            args.push_back(SQLArgText(QStringLiteral("Sys"), KodSystemu()));
        const bool novy = bunkaKod->data(RoleNovy).toBool();
        try {
            // A result of 0 raises no exception but is treated as a refusal for lack of rights,
            // and saving stops at this row.
            if (FSession.ProvedSQL(novy ? prikazy.Insert : prikazy.Update, args) == 0) {
                Chyba(QStringLiteral("Konfiguraci LumraRS smí měnit jen hlavní administrátor nebo administrátor pošty."));
                return false;
            }
        } catch (std::exception& e) {
            // Both texts go into one arg call, so a "%2" typed inside the code is not taken for a
            // placeholder.
            Chyba(QStringLiteral("Kód \"%1\" nelze uložit: %2").arg(kod, QString::fromUtf8(e.what())));
            seznam->setCurrentCell(r, 0);
            return false;
        }
        // Saved: a later failure of another row must not insert it again.
        FNacitani = true;
        // Without the guard, resetting RoleZmena below would itself raise itemChanged and the
        // handler would set the flag back to true.
        bunkaKod->setText(kod);
        bunkaKod->setFlags(bunkaKod->flags() & ~Qt::ItemIsEditable);
        bunkaKod->setData(RoleNovy, false);
        bunkaKod->setData(RoleZmena, false);
        FNacitani = false;
    }
    return true;
}

void TFormCfgLumraRS::Chyba(const QString& text) const
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}
