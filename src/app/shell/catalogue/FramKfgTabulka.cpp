/*
 * Shows a described table in a grid and writes its edits back through TKKfgTabulka. Each row keeps
 * its state on the cell of column 0: the saved key, which decides between insert and update, and a
 * change mark that picks the rows to save. FNacitani silences the marking while the code itself
 * fills cells. Reading replaces all rows, and with them unsaved edits and marks, so hosts ask
 * DataUlozena first.
 */
#include "app/shell/catalogue/FramKfgTabulka.h"

#include "app/shell/start/DmDbZakl.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using TDruh = TSloupecKfg::TDruh;

// Kept on the key cell: the row's saved key (empty for a new row) and whether it changed.
constexpr int RoleKlicKfg = Qt::UserRole;
constexpr int RoleZmenaKfg = Qt::UserRole + 1;

} // namespace

// FModel must stay declared before FMrizka, because the grid takes its column count from the
// model's description, and members are initialized in the order of their declaration.
TFrameKfgTabulka::TFrameKfgTabulka(TPopisKfg popis, QWidget* parent)
    : QWidget(parent)
    , FModel(std::move(popis))
    , FRozvrh(new QVBoxLayout(this))
    , FMrizka(new QTableWidget(0, int(FModel.Popis().Sloupce.size()), this))
    , FBtnPridat(new QPushButton(QStringLiteral("Přidat"), this))
    , FBtnSmazat(new QPushButton(QStringLiteral("Smazat"), this))
    , FBtnUlozit(new QPushButton(QStringLiteral("Uložit"), this))
{
    QStringList hlavicky;
    for (const TSloupecKfg& s : Popis().Sloupce)
        hlavicky << s.Popis;
    FMrizka->setObjectName(QStringLiteral("GridKfg"));
    FMrizka->setHorizontalHeaderLabels(hlavicky);
    FMrizka->horizontalHeader()->setStretchLastSection(true);
    FMrizka->verticalHeader()->hide();
    FMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    FMrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    FMrizka->setWordWrap(false);
    FBtnPridat->setObjectName(QStringLiteral("BtnPridat"));
    FBtnSmazat->setObjectName(QStringLiteral("BtnSmazat"));
    FBtnUlozit->setObjectName(QStringLiteral("BtnUlozit"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QPushButton* b : {FBtnPridat, FBtnSmazat, FBtnUlozit})
        tlacitka->addWidget(b);
    FRozvrh->setContentsMargins(0, 0, 0, 0);
    FRozvrh->addWidget(FMrizka, 1);
    FRozvrh->addLayout(tlacitka);
    connect(FMrizka, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* bunka) { OznacZmenu(bunka->row()); });
    // Moving between cells of one row changes neither the key nor the buttons. For a new row the
    // signal carries an empty key.
    connect(FMrizka, &QTableWidget::currentCellChanged, this, [this](int radek, int, int predchozi) {
        if (radek == predchozi)
            return;
        ObnovTlacitka();
        Q_EMIT RadekZvolen(AktKlic());
    });
    // Only a saved row can be picked, and only in the choice mode.
    connect(FMrizka, &QTableWidget::cellDoubleClicked, this, [this] {
        if (FVolba && !AktKlic().isEmpty())
            Q_EMIT Vybrano(AktKlic());
    });
    connect(FBtnPridat, &QPushButton::clicked, this, &TFrameKfgTabulka::PridejRadek);
    connect(FBtnSmazat, &QPushButton::clicked, this, &TFrameKfgTabulka::SmazRadek);
    connect(FBtnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    ObnovTlacitka();
}

void TFrameKfgTabulka::Pripojit(TKSQLConnection& session)
{
    // The session is borrowed, not owned, and has to stay alive until Odpojit or another Pripojit.
    FSession = &session;
    Nacti();
}

void TFrameKfgTabulka::Odpojit()
{
    FSession = nullptr;
    FMrizka->setRowCount(0);
    ObnovTlacitka();
}

// The condition is stored in the model first, so one set before the connection takes effect at
// Pripojit's read. When connected, the immediate read discards unsaved edits.
void TFrameKfgTabulka::NastavRovnost(const QString& sloupec, qint64 hodnota)
{
    FModel.NastavRovnost(sloupec, hodnota);
    if (FSession)
        Nacti();
}

void TFrameKfgTabulka::NastavPlatnost(const QString& od, const QString& az, qint64 obdobi)
{
    FModel.NastavPlatnost(od, az, obdobi);
    if (FSession)
        Nacti();
}

void TFrameKfgTabulka::ZrusPodminku()
{
    FModel.ZrusPodminku();
    if (FSession)
        Nacti();
}

void TFrameKfgTabulka::NastavVolbu(bool volba)
{
    // The mode decides editability and the buttons' visibility, which a connected list takes over
    // by the new read.
    FVolba = volba;
    if (FSession)
        Nacti();
}

void TFrameKfgTabulka::Nacti()
{
    // The key has to be taken before the rows are cleared; afterwards there is no current row to
    // ask.
    const QString klic = AktKlic();
    FNacitani = true;
    FMrizka->setRowCount(0);
    try {
        // The right is settled before the rows are built, since VlozRadek sets the cell flags by
        // it. In the choice mode the server is not asked and all cells are read-only.
        FLzeMenit = !FVolba && FModel.LzeMenit(*FSession);
        for (const QStringList& hodnoty : FModel.Nacti(*FSession))
            VlozRadek(hodnoty, hodnoty.first());
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
    }
    // Stands after the catch so that a failed read does not leave the change marking switched off.
    FNacitani = false;
    FMrizka->resizeColumnsToContents();
    // The user returns to the row he was on if its key is still there, otherwise to the first row.
    if ((klic.isEmpty() || !NajdiKlic(klic)) && FMrizka->rowCount() > 0)
        FMrizka->setCurrentCell(0, 0);
    ObnovTlacitka();
}

// Fewer values than columns are allowed: value() gives an empty text for the missing ones, which
// is how PridejRadek gets a blank row from an empty list. An empty klic marks the row as not yet
// saved.
void TFrameKfgTabulka::VlozRadek(const QStringList& hodnoty, const QString& klic)
{
    const int r = FMrizka->rowCount();
    FMrizka->insertRow(r);
    for (int s = 0; s < Popis().Sloupce.size(); ++s) {
        const TSloupecKfg& sloupec = Popis().Sloupce[s];
        auto* bunka = new QTableWidgetItem;
        Qt::ItemFlags priznaky = bunka->flags();
        // A saved row keeps its key; a numbered key is the server's.
        const bool klicovy = s == 0 && (!klic.isEmpty() || Popis().KlicPoradim);
        if (!FLzeMenit || sloupec.JenCteni || klicovy)
            priznaky &= ~Qt::ItemIsEditable;
        // A check box is toggled, never typed into. Only "A" checks it; "N" and an empty value
        // both leave it unchecked.
        if (sloupec.Druh == TDruh::Logicky) {
            priznaky &= ~Qt::ItemIsEditable;
            if (!FLzeMenit || sloupec.JenCteni)
                priznaky &= ~Qt::ItemIsUserCheckable;
            else
                priznaky |= Qt::ItemIsUserCheckable;
            bunka->setCheckState(hodnoty.value(s) == QLatin1String("A") ? Qt::Checked : Qt::Unchecked);
        } else {
            bunka->setText(hodnoty.value(s));
        }
        bunka->setFlags(priznaky);
        FMrizka->setItem(r, s, bunka);
    }
    FMrizka->item(r, 0)->setData(RoleKlicKfg, klic);
}

void TFrameKfgTabulka::OznacZmenu(int radek)
{
    if (FNacitani)
        return;
    // Setting the mark raises itemChanged once more, but the second pass sets an equal value,
    // which Qt does not signal, so it ends there.
    if (QTableWidgetItem* klic = FMrizka->item(radek, 0))
        klic->setData(RoleZmenaKfg, true);
    ObnovTlacitka();
}

// Names are compared without regard to case. For an unknown name the -1 makes Hodnota return an
// empty text and NastavHodnotu do nothing.
int TFrameKfgTabulka::Sloupec(const QString& jmeno) const
{
    for (int s = 0; s < Popis().Sloupce.size(); ++s)
        if (Popis().Sloupce[s].Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return s;
    return -1;
}

bool TFrameKfgTabulka::MaNeulozeneZmeny() const
{
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (const QTableWidgetItem* klic = FMrizka->item(r, 0); klic && klic->data(RoleZmenaKfg).toBool())
            return true;
    return false;
}

// Without a current row the index is -1, item() gives null and the key is empty.
QString TFrameKfgTabulka::AktKlic() const
{
    const QTableWidgetItem* klic = FMrizka->item(FMrizka->currentRow(), 0);
    return klic ? klic->data(RoleKlicKfg).toString() : QString();
}

bool TFrameKfgTabulka::NajdiKlic(const QString& klic)
{
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (FMrizka->item(r, 0)->data(RoleKlicKfg).toString() == klic) {
            FMrizka->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

QString TFrameKfgTabulka::Hodnota(int radek, const QString& sloupec) const
{
    const int s = Sloupec(sloupec);
    const QTableWidgetItem* bunka = s < 0 ? nullptr : FMrizka->item(radek, s);
    if (!bunka)
        return {};
    if (Popis().Sloupce[s].Druh == TDruh::Logicky)
        return bunka->checkState() == Qt::Checked ? QStringLiteral("A") : QStringLiteral("N");
    return bunka->text().trimmed();
}

// Writes past the cell's flags, so read-only cells can be set too. A value that really differs
// raises itemChanged and marks the row like the user's own edit; an equal one does not.
void TFrameKfgTabulka::NastavHodnotu(int radek, const QString& sloupec, const QString& hodnota)
{
    const int s = Sloupec(sloupec);
    QTableWidgetItem* bunka = s < 0 ? nullptr : FMrizka->item(radek, s);
    if (!bunka)
        return;
    if (Popis().Sloupce[s].Druh == TDruh::Logicky)
        bunka->setCheckState(hodnota == QLatin1String("A") ? Qt::Checked : Qt::Unchecked);
    else
        bunka->setText(hodnota);
}

void TFrameKfgTabulka::PridejRadek()
{
    if (Popis().JenUpravy)
        return;
    if (!FLzeMenit) {
        Chyba(Popis().Odmitnuti);
        return;
    }
    // With the marking silenced, the new row is marked by hand. It is therefore checked and
    // inserted by the next Uloz even if nobody types into it.
    FNacitani = true;
    VlozRadek({}, QString());
    const int r = FMrizka->rowCount() - 1;
    FMrizka->item(r, 0)->setData(RoleZmenaKfg, true);
    FNacitani = false;
    // A key numbered by the server cannot be typed, so editing starts in column 1; otherwise, or
    // with a single column, in column 0.
    FMrizka->setCurrentCell(r, Popis().KlicPoradim && Popis().Sloupce.size() > 1 ? 1 : 0);
    ObnovTlacitka();
}

void TFrameKfgTabulka::SmazRadek()
{
    const int r = FMrizka->currentRow();
    if (r < 0 || Popis().JenUpravy)
        return;
    if (!FLzeMenit) {
        Chyba(Popis().Odmitnuti);
        return;
    }
    const QString klic = AktKlic();
    // A row without a key never reached the server, so it goes without a question or a delete.
    if (klic.isEmpty()) {
        FMrizka->removeRow(r);
        ObnovTlacitka();
        return;
    }
    // Both texts go into one arg call, so a "%2" inside the key is not taken for a placeholder.
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu chcete smazat řádek \"%1\" (%2)?").arg(klic, Popis().Nazev))
        != mrYes)
        return;
    try {
        if (!FModel.Smaz(*FSession, klic)) {
            Chyba(Popis().Odmitnuti);
            return;
        }
    } catch (std::exception& e) {
        Chyba(QStringLiteral("Řádek \"%1\" nelze smazat: %2").arg(klic, QString::fromUtf8(e.what())));
        return;
    }
    // The row leaves the grid only after the server's delete succeeded. There is no new read, so
    // unsaved edits in other rows survive.
    FMrizka->removeRow(r);
    ObnovTlacitka();
}

bool TFrameKfgTabulka::Uloz()
{
    // No session or no marked row counts as success, as there is nothing to write.
    if (!FSession || !MaNeulozeneZmeny())
        return true;
    if (!FLzeMenit) {
        Chyba(Popis().Odmitnuti);
        return false;
    }
    // Marked rows are written one by one from the top. The first failure ends the saving before
    // the new read, so the edits stay in the grid for correction.
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (FMrizka->item(r, 0)->data(RoleZmenaKfg).toBool() && !UlozRadek(r))
            return false;
    // The new read clears the marks and gives inserted rows their saved keys, including those
    // numbered by the server.
    Nacti();
    return true;
}

bool TFrameKfgTabulka::DataUlozena()
{
    if (!MaNeulozeneZmeny())
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(
        QStringLiteral("Údaje na kartě \"%1\" byly změněny.\nChcete změny uložit?").arg(Popis().Nazev))) {
    case mrYes:
        return Uloz();
    // Reading again is what drops the edits.
    case mrNo:
        Nacti();
        return true;
    // Cancel and any other answer keep the edits and tell the host to stay.
    default:
        return false;
    }
}

// The values follow the order of the description's columns, so index 0 is the key column, as in
// the rows read.
QStringList TFrameKfgTabulka::Hodnoty(int radek) const
{
    QStringList hodnoty;
    for (const TSloupecKfg& s : Popis().Sloupce)
        hodnoty << Hodnota(radek, s.Jmeno);
    return hodnoty;
}

bool TFrameKfgTabulka::UlozRadek(int radek)
{
    const QStringList hodnoty = Hodnoty(radek);
    int sloupec = 0;
    // Zkontroluj also reports the offending column, and the cursor is moved to that cell.
    if (const QString chyba = FModel.Zkontroluj(hodnoty, &sloupec); !chyba.isEmpty()) {
        Chyba(chyba);
        FMrizka->setCurrentCell(radek, sloupec);
        return false;
    }
    // The saved key, not the cell's text, identifies the row: empty means insert, anything else an
    // update of that key. A false from Zmen is reported as a refusal.
    const QString klic = FMrizka->item(radek, 0)->data(RoleKlicKfg).toString();
    try {
        if (klic.isEmpty()) {
            FModel.Vloz(*FSession, hodnoty);
        } else if (!FModel.Zmen(*FSession, klic, hodnoty)) {
            Chyba(Popis().Odmitnuti);
            return false;
        }
    } catch (std::exception& e) {
        // A new row has no key to name it, so the message uses the text of its second column,
        // empty if there is none.
        Chyba(QStringLiteral("Řádek \"%1\" nelze uložit: %2")
                  .arg(klic.isEmpty() ? hodnoty.value(1) : klic, QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

// The mode and the description decide which buttons are visible; the session, the right and the
// state of the rows decide which are enabled. Everything that changes the current row, the marks
// or the session has to end here.
void TFrameKfgTabulka::ObnovTlacitka()
{
    const bool lze = FSession && FLzeMenit;
    FBtnPridat->setVisible(!FVolba && !Popis().JenUpravy);
    FBtnSmazat->setVisible(!FVolba && !Popis().JenUpravy);
    FBtnUlozit->setVisible(!FVolba);
    FBtnPridat->setEnabled(lze);
    FBtnSmazat->setEnabled(lze && FMrizka->currentRow() >= 0);
    FBtnUlozit->setEnabled(lze && MaNeulozeneZmeny());
}

void TFrameKfgTabulka::Chyba(const QString& text) const
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}
