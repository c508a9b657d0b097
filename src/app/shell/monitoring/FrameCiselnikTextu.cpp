/*
 * Shows the message texts from the database in a four-column table and lets a permitted user add,
 * edit and remove them. Nothing happens until the frame is attached to its window, which settles
 * the edit right, hooks the window's close query and loads the rows. Edits then live only in the
 * table, plus a list of removed rows, and the pending changes are worked out from these two on
 * demand. Saving checks the rows, writes the changes in one call and reloads, which makes the
 * saved state the new baseline. Closing the window asks first when changes are pending.
 */
#include "app/shell/monitoring/FrameCiselnikTextu.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "visual/forms/TKForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels set in the constructor, and the four values its column
// count.
enum TSloupecTextu { SlSubsystem, SlKod, SlJazyk, SlText };
// On the text cell: the text as read (null for a new row).
constexpr int RoleCtenehoTextu = Qt::UserRole;
const QString VychoziJazykTextu = QStringLiteral("CSY");

// Clearing the item's own flag keeps a cell read-only even while the table's edit triggers are on,
// so key and text cells of one row can differ.
QTableWidgetItem* BunkaTextu(const QString& hodnota, bool menitelna)
{
    auto* bunka = new QTableWidgetItem(hodnota);
    if (!menitelna)
        bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
    return bunka;
}

} // namespace

TFrameCiselnikTextu::TFrameCiselnikTextu(QWidget* parent)
    : QWidget(parent), FSeznam(new QTableWidget(0, 4, this))
{
    setObjectName(QStringLiteral("FrameCiselnikTextu"));
    FSeznam->setObjectName(QStringLiteral("GridTexty"));
    FSeznam->setHorizontalHeaderLabels(
        {QStringLiteral("Subsystém"), QStringLiteral("Kód"), QStringLiteral("Jazyk"), QStringLiteral("Text")});
    FSeznam->horizontalHeader()->setStretchLastSection(true);
    FSeznam->verticalHeader()->hide();
    FSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(FSeznam, &QTableWidget::itemChanged, this, [this] { ObnovTlacitka(); });
    const auto tlacitko = [this](const char* jmeno, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        return b;
    };
    FBtnNovy = tlacitko("BtnNovyText", QStringLiteral("Nový text"));
    FBtnOdebrat = tlacitko("BtnOdebratText", QStringLiteral("Odebrat"));
    FBtnUlozit = tlacitko("BtnUlozitTexty", QStringLiteral("Uložit"));
    connect(FBtnNovy, &QPushButton::clicked, this, [this] { NovyText(); });
    connect(FBtnOdebrat, &QPushButton::clicked, this, [this] { OdeberText(); });
    connect(FBtnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    auto* tlacitka = new QHBoxLayout();
    tlacitka->addWidget(FBtnNovy);
    tlacitka->addWidget(FBtnOdebrat);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnUlozit);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(FSeznam);
    sloupec->addLayout(tlacitka);
    // Must come after the three buttons are created, because it dereferences them.
    ObnovTlacitka();
}

void TFrameCiselnikTextu::NastavFiltr(const QStringList& subsystemy)
{
    // Kept in upper case like the subsystem that TextRadku returns, so the two can be compared
    // directly.
    FFiltr.clear();
    for (const QString& s : subsystemy)
        FFiltr << s.toUpper();
    if (FPripojeno)
        Nacti();
}

void TFrameCiselnikTextu::Pripojit()
{
    FPripojeno = true;
    try {
        // The right has to be known before Nacti, which builds the text cells as editable or not
        // from it. If the query fails, the list is still loaded, but read-only.
        FLzeMenit = SmiMenitTexty(TDbZakl::Current().WDbLumravia());
    } catch (std::exception& e) {
        FLzeMenit = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
    FSeznam->setEditTriggers(FLzeMenit ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                             QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
    FOkno = qobject_cast<TKForm*>(window());
    if (FOkno)
        FOkno->OnCloseQuery = [this](TKForm*, bool& lzeZavrit) { lzeZavrit = MuzeZavrit(); };
    Nacti();
}

void TFrameCiselnikTextu::Odpojit()
{
    // The handler captures this frame, so it is taken off the window on detaching. Unsaved edits
    // are dropped here without a question.
    if (FOkno)
        FOkno->OnCloseQuery = nullptr;
    FOkno = nullptr;
    FPripojeno = false;
    FOdebrane.clear();
    FSeznam->setRowCount(0);
    ObnovTlacitka();
}

void TFrameCiselnikTextu::Nacti()
{
    // Filling cells would otherwise emit itemChanged for each one and rescan the half-filled
    // table; the buttons are refreshed once at the end instead.
    const QSignalBlocker ticho(FSeznam);
    FSeznam->setRowCount(0);
    FOdebrane.clear();
    try {
        const std::vector<TKTextZpravy> texty = NactiTextyZprav(TDbZakl::Current().WDbLumravia(), FFiltr);
        FSeznam->setRowCount(int(texty.size()));
        for (int r = 0; r < int(texty.size()); ++r) {
            const TKTextZpravy& t = texty[size_t(r)];
            FSeznam->setItem(r, SlSubsystem, BunkaTextu(t.Subsystem, false));
            FSeznam->setItem(r, SlKod, BunkaTextu(t.Kod, false));
            FSeznam->setItem(r, SlJazyk, BunkaTextu(t.Jazyk, false));
            QTableWidgetItem* text = BunkaTextu(t.Text, FLzeMenit);
            // The baseline that Zmeny compares with. An empty text still gives a valid value here,
            // so such a row is not mistaken for a new one.
            text->setData(RoleCtenehoTextu, t.Text);
            FSeznam->setItem(r, SlText, text);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
    FSeznam->resizeColumnsToContents();
    ObnovTlacitka();
}

// The key parts are trimmed, and subsystem and language put in upper case, so " ab " typed as a
// subsystem becomes "AB". The text itself is returned exactly as typed, as its spaces may matter.
TKTextZpravy TFrameCiselnikTextu::TextRadku(int radek) const
{
    const auto bunka = [this, radek](int sloupec) {
        const QTableWidgetItem* b = FSeznam->item(radek, sloupec);
        return b ? b->text().trimmed() : QString();
    };
    return {bunka(SlSubsystem).toUpper(), bunka(SlKod), bunka(SlJazyk).toUpper(),
            FSeznam->item(radek, SlText) ? FSeznam->item(radek, SlText)->text() : QString()};
}

TKZmenyTextu TFrameCiselnikTextu::Zmeny() const
{
    TKZmenyTextu zmeny;
    zmeny.Odebrane = FOdebrane;
    for (int r = 0; r < FSeznam->rowCount(); ++r) {
        const QTableWidgetItem* text = FSeznam->item(r, SlText);
        if (!text)
            continue;
        // No baseline means a new row, a different one a changed row. A text edited from "A" to
        // "B" and back to "A" is no change.
        const QVariant cteny = text->data(RoleCtenehoTextu);
        if (!cteny.isValid())
            zmeny.Nove.push_back(TextRadku(r));
        else if (cteny.toString() != text->text())
            zmeny.Zmenene.push_back(TextRadku(r));
    }
    return zmeny;
}

void TFrameCiselnikTextu::NovyText()
{
    if (!FLzeMenit)
        return;
    const QSignalBlocker ticho(FSeznam);
    const int r = FSeznam->rowCount();
    FSeznam->insertRow(r);
    // Unlike in loaded rows, the key cells are editable here. Without a filter, value(0) gives an
    // empty subsystem.
    FSeznam->setItem(r, SlSubsystem, BunkaTextu(FFiltr.value(0), true));
    FSeznam->setItem(r, SlKod, BunkaTextu(QString(), true));
    FSeznam->setItem(r, SlJazyk, BunkaTextu(VychoziJazykTextu, true));
    FSeznam->setItem(r, SlText, BunkaTextu(QString(), true));
    FSeznam->setCurrentCell(r, SlKod);
    ObnovTlacitka();
}

void TFrameCiselnikTextu::OdeberText()
{
    const int r = FSeznam->currentRow();
    if (!FLzeMenit || r < 0)
        return;
    const QTableWidgetItem* text = FSeznam->item(r, SlText);
    // A row read from the server goes there as its key was read.
    if (text && text->data(RoleCtenehoTextu).isValid()) {
        // The removed entry carries the text as read: a row loaded with "A", edited to "B" and
        // then removed is recorded with "A" and no longer counts as changed. A new row just
        // disappears, as there is nothing to delete on the server.
        TKTextZpravy odebrany = TextRadku(r);
        odebrany.Text = text->data(RoleCtenehoTextu).toString();
        FOdebrane.push_back(odebrany);
    }
    FSeznam->removeRow(r);
    ObnovTlacitka();
}

bool TFrameCiselnikTextu::Uloz()
{
    const TKZmenyTextu zmeny = Zmeny();
    if (zmeny.Prazdne())
        return true;
    std::vector<TKTextZpravy> vsechny;
    for (int r = 0; r < FSeznam->rowCount(); ++r)
        vsechny.push_back(TextRadku(r));
    // Every row is checked, unchanged ones too, against the filter and the whole list. The first
    // message stops the save before anything is written, and the edits stay in the table.
    for (const TKTextZpravy& t : vsechny) {
        const QString chyba = ChybaTextu(t, FFiltr, vsechny);
        if (!chyba.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(chyba);
            return false;
        }
    }
    try {
        UlozZmenyTextu(TDbZakl::Current().WDbLumravia(), zmeny);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Uloz"));
        return false;
    }
    // Resets the baselines and the removed list; without it the saved changes would count as
    // pending again.
    Nacti();
    return true;
}

bool TFrameCiselnikTextu::MuzeZavrit()
{
    if (Zmeny().Prazdne())
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Číselník textů obsahuje neuložené změny.\r\n"
                                                               "Uložit je?"))) {
    case mrYes:
        // A failed check or write returns false, so the window stays open with the edits. Any
        // answer but yes or no also keeps it open.
        return Uloz();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TFrameCiselnikTextu::ObnovTlacitka()
{
    for (QPushButton* b : {FBtnNovy, FBtnOdebrat, FBtnUlozit})
        b->setVisible(FLzeMenit);
    FBtnNovy->setEnabled(FPripojeno);
    FBtnOdebrat->setEnabled(FPripojeno && FSeznam->rowCount() > 0);
    // Rescans the table on each call, so Save goes grey again once an edit is typed back.
    FBtnUlozit->setEnabled(FPripojeno && !Zmeny().Prazdne());
}
