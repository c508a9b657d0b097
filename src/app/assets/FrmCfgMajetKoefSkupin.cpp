/*
 * Dialog for editing depreciation coefficients in two grids: rows by accounting period, with
 * filters, and the statutory groups. The constructor builds the controls, loads the groups
 * together with the right to edit, then fills the period grid. Edits stay in the cells, and the
 * keys of deleted stored rows in FSmazane, until Uloz writes them, the period rows first. Both
 * saving methods check all their rows before the first write and report a statement that changed
 * no row as a refusal. DelejFiltr reloads the period grid from the server, which also drops what
 * is pending there.
 */
#include "app/assets/FrmCfgMajetKoefSkupin.h"

#include "app/shell/modules/KAgendaModuly.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Ties a grid column to its database field. Pole is both the field that is read and the parameter
// name in the UPDATE of UlozSkupiny, so a column added to the table below has to be added to that
// statement too. Cele makes CisloBunky take whole numbers instead of decimals.
struct TKSloupecKoeficientu {
    const char* Pole;
    const char* Popisek;
    bool Cele;
};

// The group first (never changed), then what the runs read.
const TKSloupecKoeficientu Sloupce[] = {
    {"SKUPINA_MAJKS", "Skupina", true},
    {"DOBA_LET_MAJKS", "Doba odpisování (roky)", true},
    {"SAZBA_PRVNI_MAJKS", "Rovnoměrně 1. rok (%)", false},
    {"SAZBA_DALSI_MAJKS", "Rovnoměrně další roky (%)", false},
    {"KOEF_PRVNI_MAJKS", "Zrychleně 1. rok", true},
    {"KOEF_DALSI_MAJKS", "Zrychleně další roky", true},
};
constexpr int PocetSloupcu = int(std::size(Sloupce));

// The key of a period's row, then its coefficients.
const char* const SloupceObdobi[] = {"Období", "Metoda", "Skupina", "1. rok", "Další roky", "Po zhodnocení"};
// The field for each heading of SloupceObdobi by position, so the two arrays have to change
// together. DelejFiltr locks the first three by index, and Radek reads the cells by fixed indexes
// in this order.
const char* const PoleObdobi[] = {"IDI_UCOBD_MAKOD",  "METODA_MAKOD",     "ODPIS_SKUP_MAKOD",
                                  "KOEF_PRVNI_MAKOD", "KOEF_DALSI_MAKOD", "KOEF_ZVYS_MAKOD"};

// A cell's number as the server takes it ("." decimals); empty when the
// text is no number of the column's kind.
QString CisloBunky(const QString& text, bool cele)
{
    // A decimal comma is accepted: "12,5" gives "12.50" in a decimal column, but an empty text in
    // a whole one, because toInt refuses it. An empty cell also gives an empty text, so a caller
    // that allows blanks has to test for them itself.
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    if (cele) {
        const int n = t.toInt(&ok);
        return ok ? QString::number(n) : QString();
    }
    const double d = t.toDouble(&ok);
    return ok ? QString::number(d, 'f', 2) : QString();
}

} // namespace

TFormCfgMajetKoefSkupin::TFormCfgMajetKoefSkupin(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner)
    , FSession(session)
{
    // The order matters: Nacti fills the grid that Vytvor creates and sets FLzeMenit, which
    // DelejFiltr then uses to lock the cells.
    Vytvor();
    Nacti();
    DelejFiltr();
    Loaded();
}

void TFormCfgMajetKoefSkupin::Vytvor()
{
    setObjectName(QStringLiteral("FormCfgMajetKoefSkupin"));
    setWindowTitle(QStringLiteral("Koeficienty odpisových skupin"));
    FMrizka = new QTableWidget(0, PocetSloupcu);
    QStringList popisky;
    for (const TKSloupecKoeficientu& s : Sloupce)
        popisky << QString::fromUtf8(s.Popisek);
    FMrizka->setHorizontalHeaderLabels(popisky);
    FMrizka->verticalHeader()->hide();
    FMrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* tlacitka = new QDialogButtonBox;
    FBtnUlozit = tlacitka->addButton(QStringLiteral("Uložit"), QDialogButtonBox::AcceptRole);
    tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    auto* stranky = new QTabWidget(this);
    stranky->addTab(VytvorObdobi(), QStringLiteral("Koeficienty podle období"));
    stranky->addTab(FMrizka, QStringLiteral("Skupiny podle zákona"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stranky, 1);
    layout->addWidget(tlacitka);
    resize(760, 420);
    // A failed save leaves the dialog open, after the saving method has shown the reason.
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        if (Uloz())
            SetModalResult(mrOk);
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { SetModalResult(mrCancel); });
}

void TFormCfgMajetKoefSkupin::Nacti()
{
    // This governs what the grids and the save button allow. The server still decides for itself,
    // which is why the saves also check the number of changed rows.
    FLzeMenit = FSession.DejSQLVariant(QStringLiteral("SET :Result = Je_Admin_Uctu()")).toBool();
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(&FSession);
    dotaz.SetCommandText(QStringLiteral("SELECT * FROM TMAJKS ORDER BY SKUPINA_MAJKS"));
    dotaz.Open();
    FMrizka->setRowCount(0);
    for (; !dotaz.Eof(); dotaz.Next()) {
        const int radek = FMrizka->rowCount();
        FMrizka->insertRow(radek);
        for (int s = 0; s < PocetSloupcu; ++s) {
            auto* bunka = new QTableWidgetItem(dotaz.FieldByName(QString::fromLatin1(Sloupce[s].Pole))->AsString());
            // The group is the key in the WHERE of UlozSkupiny, so it stays locked even for those
            // who may edit.
            if (s == 0 || !FLzeMenit)
                bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
            FMrizka->setItem(radek, s, bunka);
        }
    }
    dotaz.Close();
    FBtnUlozit->setEnabled(FLzeMenit);
}

QWidget* TFormCfgMajetKoefSkupin::VytvorObdobi()
{
    auto* stranka = new QWidget;
    auto* svisle = new QVBoxLayout(stranka);
    auto* filtr = new QFormLayout;
    FCoObdobi = new TKComboUcObdobi(stranka);
    FCoObdobi->setObjectName(QStringLiteral("KComboObdobi"));
    FCoObdobi->Loaded();
    FChbObdobi = new QCheckBox(QStringLiteral("Uplatnit filtr na období"), stranka);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(FCoObdobi, 1);
    obdobi->addWidget(FChbObdobi);
    filtr->addRow(QStringLiteral("Zobrazit pouze pro období"), obdobi);
    // The code list's name and the optional flag are set before Loaded(), the default value after
    // it. The activated signal comes from a user's choice, not from code, so setting the default
    // starts no query.
    const auto ciselnik = [&](const char* jmeno, const char* vychozi) {
        auto* combo = new TKComboCiselnik(stranka);
        combo->SetJmenoCiselniku(QLatin1String(jmeno));
        combo->SetPovinny(false);
        combo->Loaded();
        combo->SetHodnota(QLatin1String(vychozi));
        connect(combo, qOverload<int>(&QComboBox::activated), this, &TFormCfgMajetKoefSkupin::DelejFiltr);
        return combo;
    };
    FCoMetoda = ciselnik("MET_ODP_DANE", "X");
    filtr->addRow(QStringLiteral("Zobrazit pouze pro metodu"), FCoMetoda);
    FCoSkupina = ciselnik("ODPIS_SKUP", "XX");
    filtr->addRow(QStringLiteral("Zobrazit pouze pro skupinu"), FCoSkupina);
    connect(FChbObdobi, &QCheckBox::toggled, this, &TFormCfgMajetKoefSkupin::DelejFiltr);
    // Choosing a period means filtering by it.
    connect(FCoObdobi, qOverload<int>(&QComboBox::activated), this, [this] {
        // Checking the box emits toggled, which runs DelejFiltr. If it is already checked, no
        // signal would come, so the filter is applied directly.
        if (FChbObdobi->isChecked())
            DelejFiltr();
        else
            FChbObdobi->setChecked(true);
    });
    svisle->addLayout(filtr);
    FMrizkaObdobi = new QTableWidget(0, int(std::size(SloupceObdobi)), stranka);
    FMrizkaObdobi->setObjectName(QStringLiteral("GridKoefSkup"));
    QStringList popisky;
    for (const char* popisek : SloupceObdobi)
        popisky << QString::fromUtf8(popisek);
    FMrizkaObdobi->setHorizontalHeaderLabels(popisky);
    FMrizkaObdobi->verticalHeader()->hide();
    FMrizkaObdobi->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    svisle->addWidget(FMrizkaObdobi, 1);
    auto* akce = new QHBoxLayout;
    auto* pridat = new QPushButton(QStringLiteral("Přidat řádek"), stranka);
    connect(pridat, &QPushButton::clicked, this, &TFormCfgMajetKoefSkupin::PridejRadek);
    auto* smazat = new QPushButton(QStringLiteral("Smazat řádek"), stranka);
    connect(smazat, &QPushButton::clicked, this, &TFormCfgMajetKoefSkupin::SmazRadek);
    akce->addWidget(pridat);
    akce->addWidget(smazat);
    akce->addStretch(1);
    svisle->addLayout(akce);
    return stranka;
}

void TFormCfgMajetKoefSkupin::DelejFiltr()
{
    // VytvorObdobi connects the filter controls before it creates the grid, so a signal in between
    // has to do nothing.
    if (!FMrizkaObdobi)
        return;
    const TKUcetniObdobi* obdobi = FChbObdobi->isChecked() ? FCoObdobi->GetObdobi() : nullptr;
    TKWQuery dotaz;
    dotaz.SetConnection(&FSession);
    const QString metoda = FCoMetoda->Hodnota();
    const QString skupina = FCoSkupina->Hodnota();
    const QString sql = SqlKoeficientuObdobi(obdobi ? obdobi->Idi : 0, metoda, skupina);
    dotaz.SetCommandText(sql);
    // A parameter is bound only if its placeholder is in the statement. The period pointer is used
    // on the strength of that: with no period chosen the id passed is 0, and the statement must
    // then not contain :Obdobi.
    if (sql.contains(QLatin1String(":Obdobi")))
        dotaz.ParamByName(QStringLiteral("Obdobi"))->SetAsInteger(obdobi->Idi);
    if (sql.contains(QLatin1String(":Metoda")))
        dotaz.ParamByName(QStringLiteral("Metoda"))->SetAsString(metoda);
    if (sql.contains(QLatin1String(":Skupina")))
        dotaz.ParamByName(QStringLiteral("Skupina"))->SetAsString(skupina);
    dotaz.Open();
    // Pending deletions belong to the rows on show, so both are emptied together before the
    // refill.
    FMrizkaObdobi->setRowCount(0);
    FSmazane.clear();
    for (; !dotaz.Eof(); dotaz.Next()) {
        const int r = FMrizkaObdobi->rowCount();
        FMrizkaObdobi->insertRow(r);
        for (int s = 0; s < FMrizkaObdobi->columnCount(); ++s) {
            auto* bunka = new QTableWidgetItem(dotaz.FieldByName(QLatin1String(PoleObdobi[s]))->AsString());
            // The key of a stored row stays; its coefficients change.
            if (s < 3 || !FLzeMenit)
                bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
            // Marks the row as stored. PridejRadek sets no such mark, and by it SmazRadek and
            // UlozObdobi tell a row the server already has from a new one.
            if (s == 0)
                bunka->setData(Qt::UserRole, true);
            FMrizkaObdobi->setItem(r, s, bunka);
        }
    }
    dotaz.Close();
}

void TFormCfgMajetKoefSkupin::PridejRadek()
{
    // The new row goes to the end, so this index stays valid. Period and method are copied from
    // the current row, and the cursor moves to the blank group; with no current row (-1) all the
    // cells start empty.
    const int predchozi = FMrizkaObdobi->currentRow();
    const int r = FMrizkaObdobi->rowCount();
    FMrizkaObdobi->insertRow(r);
    for (int s = 0; s < FMrizkaObdobi->columnCount(); ++s) {
        const bool prevzit = predchozi >= 0 && s < 2;
        FMrizkaObdobi->setItem(r, s, new QTableWidgetItem(prevzit ? FMrizkaObdobi->item(predchozi, s)->text() : QString()));
    }
    FMrizkaObdobi->setCurrentCell(r, 2);
}

void TFormCfgMajetKoefSkupin::SmazRadek()
{
    const int r = FMrizkaObdobi->currentRow();
    if (r < 0)
        return;
    // A row that was never saved just leaves the grid; a stored one leaves its key behind for
    // UlozObdobi to delete.
    if (FMrizkaObdobi->item(r, 0)->data(Qt::UserRole).toBool()) {
        const TKoeficientObdobi radek = Radek(r);
        // UlozObdobi splits the key at "|" again, so no part of it may contain that character.
        FSmazane << radek.Obdobi + u'|' + radek.Metoda + u'|' + radek.Skupina;
    }
    FMrizkaObdobi->removeRow(r);
}

TKoeficientObdobi TFormCfgMajetKoefSkupin::Radek(int r) const
{
    // A coefficient that is no number comes back empty, just like a blank one. The last
    // coefficient may be blank, so UlozObdobi looks at the cell's own text to tell the two apart.
    const auto text = [&](int s) { return FMrizkaObdobi->item(r, s) ? FMrizkaObdobi->item(r, s)->text().trimmed() : QString(); };
    return {text(0), text(1).toUpper(), text(2), CisloBunky(text(3), false), CisloBunky(text(4), false),
            text(5).isEmpty() ? QString() : CisloBunky(text(5), false)};
}

// Every row is checked before anything is written.
bool TFormCfgMajetKoefSkupin::UlozObdobi()
{
    std::vector<std::pair<bool, TKoeficientObdobi>> radky;
    for (int r = 0; r < FMrizkaObdobi->rowCount(); ++r) {
        const TKoeficientObdobi radek = Radek(r);
        const bool ulozeny = FMrizkaObdobi->item(r, 0)->data(Qt::UserRole).toBool();
        bool obdobiCislo = false;
        radek.Obdobi.toInt(&obdobiCislo);
        if (!obdobiCislo || radek.Metoda.isEmpty() || radek.Skupina.isEmpty() || radek.Prvni.isEmpty() ||
            radek.Dalsi.isEmpty() || (radek.Zvys.isEmpty() && !FMrizkaObdobi->item(r, 5)->text().trimmed().isEmpty())) {
            Chyba(QStringLiteral("Řádek %1 koeficientů podle období nemá platné období, metodu, skupinu nebo "
                                 "koeficienty.")
                      .arg(r + 1));
            FMrizkaObdobi->setCurrentCell(r, 0);
            return false;
        }
        radky.emplace_back(ulozeny, radek);
    }
    // A row the server's policy keeps from the user is left untouched
    // without an error: told as the refusal it is.
    const auto proved = [this](const TKDotaz& prikaz) {
        if (FSession.ProvedSQL(prikaz.Sql, prikaz.Args) > 0)
            return true;
        Chyba(QStringLiteral("Koeficienty odpisových skupin smí měnit jen administrátor účetnictví."));
        return false;
    };
    try {
        // Deletions go first, so a key that was deleted and then typed in again can be inserted
        // without meeting its old row.
        for (const QString& klic : std::as_const(FSmazane)) {
            const QStringList casti = klic.split(u'|');
            if (!proved(PrikazSmazKoeficient({casti.value(0), casti.value(1), casti.value(2), {}, {}, {}})))
                return false;
        }
        // Emptied once all the deletions have gone through, so that saving again after a later
        // failure does not repeat them: a repeated delete would change no row, and proved would
        // report it as a refusal.
        FSmazane.clear();
        // Stored rows are updated whether or not they were edited; the mark picks between update
        // and insert.
        for (const auto& [ulozeny, radek] : radky)
            if (!proved(ulozeny ? PrikazZmenKoeficient(radek) : PrikazNovyKoeficient(radek)))
                return false;
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
        return false;
    }
    // The reload gives the new rows their stored mark. UlozSkupiny can still fail and keep the
    // dialog open, and the next save then has to update these rows, not insert them again.
    DelejFiltr();
    return true;
}

bool TFormCfgMajetKoefSkupin::Uloz()
{
    // The groups are left alone when the period rows fail; when the groups fail, the period rows
    // have already been written.
    return UlozObdobi() && UlozSkupiny();
}

bool TFormCfgMajetKoefSkupin::UlozSkupiny()
{
    // All the rows are converted first, so a bad cell stops the save before the first UPDATE. No
    // blank is allowed here, unlike the last coefficient of a period row.
    std::vector<TKSQLArgs> radky;
    for (int r = 0; r < FMrizka->rowCount(); ++r) {
        TKSQLArgs args;
        for (int s = 0; s < PocetSloupcu; ++s) {
            const QString text = FMrizka->item(r, s)->text();
            const QString cislo = CisloBunky(text, Sloupce[s].Cele);
            if (cislo.isEmpty()) {
                Chyba(QStringLiteral("Hodnota \"%1\" ve sloupci %2 není číslo.")
                          .arg(text, QString::fromUtf8(Sloupce[s].Popisek)));
                FMrizka->setCurrentCell(r, s);
                return false;
            }
            // Each number travels as text under its column's name, the key included, and the casts
            // in the UPDATE turn it into the column's type.
            args.push_back(SQLArgText(QString::fromLatin1(Sloupce[s].Pole), cislo));
        }
        radky.push_back(std::move(args));
    }
    try {
        for (const TKSQLArgs& args : radky)
            if (FSession.ProvedSQL(QStringLiteral("UPDATE TMAJKS SET DOBA_LET_MAJKS = CAST(:<DOBA_LET_MAJKS AS INTEGER), "
                                                  "SAZBA_PRVNI_MAJKS = CAST(:<SAZBA_PRVNI_MAJKS AS NUMERIC(6,2)), "
                                                  "SAZBA_DALSI_MAJKS = CAST(:<SAZBA_DALSI_MAJKS AS NUMERIC(6,2)), "
                                                  "KOEF_PRVNI_MAJKS = CAST(:<KOEF_PRVNI_MAJKS AS INTEGER), "
                                                  "KOEF_DALSI_MAJKS = CAST(:<KOEF_DALSI_MAJKS AS INTEGER) "
                                                  "WHERE SKUPINA_MAJKS = CAST(:<SKUPINA_MAJKS AS INTEGER)"),
                                   args) == 0) {
                Chyba(QStringLiteral("Koeficienty odpisových skupin smí měnit jen administrátor účetnictví."));
                return false;
            }
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TFormCfgMajetKoefSkupin::Chyba(const QString& text)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

int TFormCfgMajetKoefSkupin::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}
