/*
 * Shows the posts of one discussion in a tree and a table, with the selected post beside them, and
 * lets the user write a new post or a reply. SetDiskuse drives it: it works out the right, loads
 * the posts into FPrispevky, fills both lists from that one vector and shows the selected post.
 * The lists are filled with FPlni set and their signals blocked, so filling alone does not change
 * the shown post. NastavRezim is the one place that switches between viewing and writing, and it
 * also refreshes which commands are enabled. A draft lives only in the editing widgets and FIdOtce
 * until ActPrispSaveExecute sends it.
 */
#include "app/calendar/FramDiskuseObsah.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/style/KBarvy.h"
#include "visual/trees/TKUdalostiObjektu.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace {

// Nodes and table cells carry the post's id under this role; it is the link from a selection back
// to the post.
constexpr int RoleIdPrispevku = Qt::UserRole;
// Day, month and hour have no leading zero, minutes and seconds do: five past nine reads 9:05:00.
const QString FormatCasu = QStringLiteral("d.M.yyyy H:mm:ss");

} // namespace

TFrameDiskuseObsah::TFrameDiskuseObsah(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session),
      FUdalosti(std::make_unique<TKUdalostiObjektu>([this](bool smazani, const QString& id) {
          // Events about a deleted object are dropped; the others go on to PriUdalosti, which
          // checks the id.
          if (!smazani)
              PriUdalosti(id);
      }))
{
    setObjectName(QStringLiteral("FrameDiskuseObsah"));
    // The order matters: the toolbar and menu built by Vytvor take the action pointers, and
    // watching starts only when the lists that an event refills exist.
    VytvorAkce();
    Vytvor();
    FUdalosti->Sleduj(&FSession);
    NastavRezim(RezimProhlizeni);
}

TFrameDiskuseObsah::~TFrameDiskuseObsah()
{
    // Watching ends before the members and widgets used by the callback are destroyed.
    FUdalosti->Sleduj(nullptr);
}

void TFrameDiskuseObsah::VytvorAkce()
{
    const auto akce = [this](const char* jmeno, const char* text, const QKeySequence& klavesa) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QLatin1String(jmeno));
        a->setShortcut(klavesa);
        // The shortcut works only while the focus is in this frame or its children, so the same
        // keys stay free elsewhere in the window. This also needs the addAction below, which ties
        // the action to the frame.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    FActNovy = akce("KActInsPrispevek", "Nový - k tématu", QKeySequence(Qt::Key_Insert));
    FActReakce = akce("KActInsPrispRe", "Nový - reakce", QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    FActZobrazit = akce("ActPrispView", "Zobrazit příspěvek", QKeySequence(Qt::CTRL | Qt::Key_W));
    FActZrusit = akce("ActPrispCancel", "Zrušit", QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    FActUlozit = akce("ActPrispSave", "Uložit", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(FActNovy, &QAction::triggered, this, [this] { KActInsPrispevekExecute(); });
    connect(FActReakce, &QAction::triggered, this, [this] { KActInsPrispReExecute(); });
    connect(FActZobrazit, &QAction::triggered, this, [this] { ActPrispViewExecute(); });
    connect(FActZrusit, &QAction::triggered, this, [this] { ActPrispCancelExecute(); });
    connect(FActUlozit, &QAction::triggered, this, [this] { ActPrispSaveExecute(); });
}

void TFrameDiskuseObsah::Vytvor()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStTxtPopis = new QLabel(this);
    FStTxtPopis->setObjectName(QStringLiteral("StTxtPopis"));
    FStTxtPopis->setWordWrap(true);
    FStTxtPopis->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    // Stays hidden until PrepocitejPrava has a text for it.
    FStTxtPopis->hide();
    rozvrh->addWidget(FStTxtPopis);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("TBarPrispevky"));
    lista->addActions({FActNovy, FActReakce, FActZobrazit, FActZrusit, FActUlozit});
    rozvrh->addWidget(lista);

    auto* delic = new QSplitter(Qt::Horizontal, this);
    FStranky = new QTabWidget(delic);
    FStranky->setObjectName(QStringLiteral("PgCtrObsah"));
    FStrom = new QTreeWidget(FStranky);
    FStrom->setObjectName(QStringLiteral("KDBTVTObsahDisk"));
    FStrom->setHeaderHidden(true);
    // Without this policy the tree would not emit customContextMenuRequested, on which the menu
    // below depends.
    FStrom->setContextMenuPolicy(Qt::CustomContextMenu);
    FStranky->addTab(FStrom, QStringLiteral("Strom"));
    FTabulka = new QTableWidget(FStranky);
    FTabulka->setObjectName(QStringLiteral("DBGridObsah"));
    FTabulka->setColumnCount(3);
    FTabulka->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Autor"), QStringLiteral("Vytvořeno")});
    FTabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    FTabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabulka->horizontalHeader()->setStretchLastSection(true);
    FTabulka->verticalHeader()->hide();
    FStranky->addTab(FTabulka, QStringLiteral("Tabulka"));
    delic->addWidget(VytvorPrispevek());
    delic->setStretchFactor(1, 2);
    rozvrh->addWidget(delic, 1);

    FMenuStromu = new QMenu(this);
    FMenuStromu->setObjectName(QStringLiteral("KXPopMnStrom"));
    // Each menu item is a proxy with its own text: it triggers the real action and copies its
    // enabled state just before the menu shows.
    const auto polozka = [this](const QString& text, QAction* cil) {
        QAction* a = FMenuStromu->addAction(text);
        connect(a, &QAction::triggered, cil, &QAction::trigger);
        connect(FMenuStromu, &QMenu::aboutToShow, a, [a, cil] { a->setEnabled(cil->isEnabled()); });
    };
    polozka(QStringLiteral("Nový příspěvek k tématu"), FActNovy);
    polozka(QStringLiteral("Nový příspěvek jako reakce"), FActReakce);
    polozka(QStringLiteral("Zobrazit příspěvek"), FActZobrazit);
    connect(FStrom, &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        // Runs before popup so that the enabled states copied on aboutToShow are already
        // refreshed.
        KXPopMnStromPopup();
        // The position from a scroll area is in viewport coordinates, so it is mapped from the
        // viewport and not from the tree.
        FMenuStromu->popup(FStrom->viewport()->mapToGlobal(bod));
    });
    // A node change is refused while an unsaved post stays.
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nova, QTreeWidgetItem* stara) {
        if (FPlni)
            return;
        // A false result means the mode is still writing, so no save has refilled the tree and the
        // old node still exists to return to.
        if (!LzeOpustit()) {
            // Returning to the old node would otherwise raise this signal again and ask a second
            // time.
            const QSignalBlocker blok(FStrom);
            FStrom->setCurrentItem(stara);
            return;
        }
        // The new node must not be used here: a save inside LzeOpustit clears and refills the
        // tree, which deletes it. PoZmeneVyberu reads the current selection instead.
        Q_UNUSED(nova);
        PoZmeneVyberu();
    });
    connect(FTabulka, &QTableWidget::currentCellChanged, this, [this] {
        // A change in the table counts only while the table is the page in front.
        if (!FPlni && JeTabulka())
            PoZmeneVyberu();
    });
    connect(FStranky, &QTabWidget::currentChanged, this, [this] {
        // Each page has its own selection, so the shown post may have to change with the page.
        // While writing, the draft stays as it is.
        if (!FPlni && FRezim == RezimProhlizeni)
            PoZmeneVyberu();
    });
    // A double click goes round the action and its enabled state, so the method checks the
    // selection itself.
    connect(FStrom, &QTreeWidget::itemDoubleClicked, this, [this] { ActPrispViewExecute(); });
    connect(FTabulka, &QTableWidget::cellDoubleClicked, this, [this] { ActPrispViewExecute(); });
}

QWidget* TFrameDiskuseObsah::VytvorPrispevek()
{
    auto* panel = new QWidget(this);
    auto* rozvrh = new QVBoxLayout(panel);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FEdNazev = new QLineEdit(panel);
    FEdNazev->setObjectName(QStringLiteral("KEdNazev"));
    FEdNazev->setMaxLength(255);
    rozvrh->addWidget(FEdNazev);
    auto* radek = new QHBoxLayout;
    FLbAutor = new QLabel(panel);
    FLbAutor->setObjectName(QStringLiteral("KLbAutor"));
    FLbDatum = new QLabel(panel);
    FLbDatum->setObjectName(QStringLiteral("KLbDatum"));
    radek->addWidget(FLbAutor, 1);
    radek->addWidget(FLbDatum);
    rozvrh->addLayout(radek);
    FText = new TKRichEdit(panel);
    FText->setObjectName(QStringLiteral("KRichEditPrispevek"));
    rozvrh->addWidget(FText, 1);
    return panel;
}

// ---- The discussion and the right -------------------------------------------------

void TFrameDiskuseObsah::SetDiskuse(const TKDatObjekt* diskuse)
{
    // A null object and an object with an empty id both mean no discussion: the lists end up empty
    // and the writing commands disabled.
    if (diskuse && !diskuse->Id().isEmpty()) {
        if (!FDiskuse)
            FDiskuse = std::make_unique<TKDatObjekt>();
        FDiskuse->Assign(diskuse);
    } else {
        FDiskuse.reset();
    }
    // An unfinished draft is given up here without a question; a caller who wants one asks
    // LzeOpustit first.
    FIdOtce.clear();
    PrepocitejPrava();
    NactiPrispevky();
    NaplnStrom(QString());
    NaplnTabulku(QString());
    // The fills above were silent, so the selected post is shown explicitly.
    PoZmeneVyberu();
}

void TFrameDiskuseObsah::PrepocitejPrava()
{
    // Works out the right from the discussion's state and today's date, then sets the banner and
    // returns the frame to viewing. Calling it during writing therefore ends the writing mode.
    TPravoPrispivat pravo;
    if (FDiskuse) {
        try {
            // When no state is found, a default one is judged instead.
            pravo = UrciPravoPrispivat(NactiStavDiskuse(FSession, FDiskuse->Id()).value_or(TStavDiskuse{}),
                                       QDate::currentDate());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PrepocitejPrava"));
            // A failed query denies posting rather than keeping the right from an earlier state.
            pravo = {false, QString()};
        }
    }
    FPravo = pravo.Pravo;
    const QString banner = FDiskuse ? TextBanneru(pravo) : QString();
    FStTxtPopis->setText(banner);
    FStTxtPopis->setVisible(!banner.isEmpty());
    NastavRezim(RezimProhlizeni);
}

// ---- The posts --------------------------------------------------------------------

void TFrameDiskuseObsah::NactiPrispevky()
{
    // Emptied first, so that after a failed load no posts of another discussion remain. Pointers
    // obtained from Prispevek are invalid from here on.
    FPrispevky.clear();
    if (!FDiskuse)
        return;
    try {
        // The leading :: is needed, because inside the class the name finds this method and not
        // the free function.
        FPrispevky = ::NactiPrispevky(FSession, FDiskuse->Id());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiPrispevky"));
    }
}

// Answers under the answered post, in the order they came; an answer to a
// post that is gone stays at the top.
void TFrameDiskuseObsah::NaplnStrom(const QString& vybrat)
{
    const QSignalBlocker blok(FStrom);
    FPlni = true;
    // Only the keys matter: the ids of the nodes open before the refill.
    std::map<QString, QString> rozbaleno;
    for (QTreeWidgetItemIterator it(FStrom); *it; ++it)
        if ((*it)->isExpanded())
            rozbaleno[(*it)->data(0, RoleIdPrispevku).toString()] = QString();
    // Must be read before clear. A tree that was empty opens completely; otherwise only the nodes
    // that were open before open again.
    const bool prvni = FStrom->topLevelItemCount() == 0;
    FStrom->clear();
    std::map<QString, QTreeWidgetItem*> podleVazby;
    for (const TPrispevekDiskuse& p : FPrispevky) {
        // The parent is found only if it came earlier in FPrispevky, so the order of the list
        // matters. With A, then B answering A, B goes under A; with B first, both stay at the top
        // level.
        const auto otec = podleVazby.find(p.IdVazbyOtce);
        auto* uzel = otec != podleVazby.end() ? new QTreeWidgetItem(otec->second) : new QTreeWidgetItem(FStrom);
        uzel->setText(0, p.Nazev);
        uzel->setToolTip(0, p.Autor + QStringLiteral(", ") + p.Vytvoreno.toString(FormatCasu));
        uzel->setData(0, RoleIdPrispevku, p.Id);
        podleVazby[p.IdVazby] = uzel;
    }
    for (QTreeWidgetItemIterator it(FStrom); *it; ++it)
        (*it)->setExpanded(prvni || rozbaleno.count((*it)->data(0, RoleIdPrispevku).toString()) > 0);
    // The first top-level post is selected when the wanted id is empty or not in the tree; with no
    // posts the current item is null.
    QTreeWidgetItem* cil = FStrom->topLevelItemCount() ? FStrom->topLevelItem(0) : nullptr;
    for (QTreeWidgetItemIterator it(FStrom); *it && !vybrat.isEmpty(); ++it)
        if ((*it)->data(0, RoleIdPrispevku).toString() == vybrat)
            cil = *it;
    FStrom->setCurrentItem(cil);
    if (cil)
        FStrom->scrollToItem(cil);
    FPlni = false;
}

void TFrameDiskuseObsah::NaplnTabulku(const QString& vybrat)
{
    const QSignalBlocker blok(FTabulka);
    FPlni = true;
    FTabulka->setRowCount(static_cast<int>(FPrispevky.size()));
    int radek = 0;
    // Falls back to the first row, or to -1 for an empty list, when no cell is made current.
    int cil = FPrispevky.empty() ? -1 : 0;
    for (const TPrispevekDiskuse& p : FPrispevky) {
        const QStringList hodnoty{p.Nazev, p.Autor, p.Vytvoreno.toString(FormatCasu)};
        for (int sloupec = 0; sloupec < hodnoty.size(); ++sloupec) {
            // The table takes ownership of the cell and deletes the one it replaces, so a refill
            // needs no clearing.
            auto* bunka = new QTableWidgetItem(hodnoty.at(sloupec));
            bunka->setData(RoleIdPrispevku, p.Id);
            FTabulka->setItem(radek, sloupec, bunka);
        }
        if (p.Id == vybrat)
            cil = radek;
        ++radek;
    }
    if (cil >= 0)
        FTabulka->setCurrentCell(cil, 0);
    FPlni = false;
}

bool TFrameDiskuseObsah::JeTabulka() const
{
    // The page in front decides which of the two selections counts for the commands and the pane.
    return FStranky->currentWidget() == FTabulka;
}

QString TFrameDiskuseObsah::VybranyPrispevek() const
{
    // An empty string means that nothing is selected; callers test for it instead of for a null.
    if (JeTabulka()) {
        const QTableWidgetItem* bunka = FTabulka->currentRow() >= 0 ? FTabulka->item(FTabulka->currentRow(), 0) : nullptr;
        return bunka ? bunka->data(RoleIdPrispevku).toString() : QString();
    }
    const QTreeWidgetItem* uzel = FStrom->currentItem();
    return uzel ? uzel->data(0, RoleIdPrispevku).toString() : QString();
}

const TPrispevekDiskuse* TFrameDiskuseObsah::Prispevek(const QString& id) const
{
    // The pointer leads into FPrispevky and holds only until the next NactiPrispevky; null means
    // the id is not among the loaded posts.
    for (const TPrispevekDiskuse& p : FPrispevky)
        if (p.Id == id)
            return &p;
    return nullptr;
}

QString TFrameDiskuseObsah::NazevVybraneho() const
{
    if (JeTabulka()) {
        const TPrispevekDiskuse* p = Prispevek(VybranyPrispevek());
        return p ? p->Nazev : QString();
    }
    // The node's text is the post's name as set by NaplnStrom, so both branches give the same name
    // for the same post.
    return FStrom->currentItem() ? FStrom->currentItem()->text(0) : QString();
}

void TFrameDiskuseObsah::VyberPrispevek(const QString& id)
{
    // Selects the post in both lists, so switching the page keeps it. The id read back may differ:
    // an unknown id ends on the first post.
    NaplnStrom(id);
    NaplnTabulku(id);
    ZobrazPrispevek(VybranyPrispevek());
    NastavRezim(FRezim);
}

void TFrameDiskuseObsah::PoZmeneVyberu()
{
    // Leaves writing before the pane is overwritten with the selected post.
    if (FRezim == RezimPsani)
        NastavRezim(RezimProhlizeni);
    ZobrazPrispevek(VybranyPrispevek());
    // Set again after the load because the reply and view commands depend on the selection.
    NastavRezim(RezimProhlizeni);
}

void TFrameDiskuseObsah::ZobrazPrispevek(const QString& id)
{
    // Nothing selected: the pane is emptied without asking the server.
    if (id.isEmpty()) {
        FEdNazev->clear();
        FLbAutor->clear();
        FLbDatum->clear();
        FText->Clear();
        return;
    }
    try {
        const std::optional<TObsahPrispevku> prispevek = NactiPrispevek(FSession, id);
        if (!prispevek)
            return;
        FEdNazev->setText(prispevek->Nazev);
        FLbAutor->setText(prispevek->Autor);
        FLbDatum->setText(prispevek->Vytvoreno.toString(FormatCasu));
        FText->LoadFromStream(prispevek->Text);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazPrispevek"));
    }
}

// The discussion changed on the server (a post came): the lists follow,
// unless the user is writing.
void TFrameDiskuseObsah::PriUdalosti(const QString& id)
{
    // Refilling during writing is skipped, so the selection under the draft does not move; the
    // posts that came are loaded by the reload after saving.
    if (!FDiskuse || id != FDiskuse->Id() || FRezim == RezimPsani)
        return;
    // Taken before the refill, since clearing the tree loses the selection.
    const QString vybrany = VybranyPrispevek();
    NactiPrispevky();
    NaplnStrom(vybrany);
    NaplnTabulku(vybrany);
}

// ---- Modes and commands -----------------------------------------------------------

void TFrameDiskuseObsah::NastavRezim(TRezim rezim)
{
    // Sets the mode, the enabled commands and the read-only state together, without touching the
    // texts or FIdOtce. In viewing with the right but no selected post, a new post is allowed
    // while a reply and viewing are not.
    FRezim = rezim;
    const bool psani = rezim == RezimPsani;
    const bool diskuse = FDiskuse != nullptr;
    FActNovy->setEnabled(!psani && diskuse && FPravo);
    FActReakce->setEnabled(!psani && diskuse && FPravo && !VybranyPrispevek().isEmpty());
    // Viewing a post does not need the right to write.
    FActZobrazit->setEnabled(!psani && diskuse && !VybranyPrispevek().isEmpty());
    FActZrusit->setEnabled(psani);
    FActUlozit->setEnabled(psani);
    FEdNazev->setReadOnly(!psani);
    FText->SetReadOnly(!psani);
    for (QWidget* pole : {static_cast<QWidget*>(FEdNazev), static_cast<QWidget*>(FText)})
        NastavBarvuPole(pole, TKStavPole{psani, false, false});
}

void TFrameDiskuseObsah::KActInsPrispevekExecute()
{
    // Needed because NovyKTematu calls this directly, past the disabled action.
    if (!FActNovy->isEnabled())
        return;
    // An empty parent makes the post belong to the topic itself and not to another post.
    FIdOtce.clear();
    NastavRezim(RezimPsani);
    FEdNazev->setText(QStringLiteral("Nový příspěvek"));
    FEdNazev->selectAll();
    FLbAutor->setText(TDbZakl::Current().UserLumra().CeleJmeno());
    FLbDatum->setText(QDateTime::currentDateTime().toString(FormatCasu));
    FText->Clear();
    FEdNazev->setFocus();
}

void TFrameDiskuseObsah::KActInsPrispReExecute()
{
    // The missing selection is tested before the enabled state, which it would also switch off;
    // the user thus gets a message and not silence.
    const QString vybrany = VybranyPrispevek();
    if (vybrany.isEmpty()) {
        TDbZakl::Current().UserLumra().MsgError(QStringLiteral("Není vybrán příspěvek."), QString(), 0, kve_Stredni,
                                                QString());
        return;
    }
    if (!FActReakce->isEnabled())
        return;
    try {
        // The name and the author are fetched before the mode changes, so an error here leaves the
        // frame viewing.
        const QString nazev = FSession.GenerujRePrefix(NazevVybraneho());
        const QString autor = AutorPrispevku(FSession, vybrany);
        const TPrispevekDiskuse* puvodni = Prispevek(vybrany);
        // The pane still shows the answered text: the separator goes above it.
        ZobrazPrispevek(vybrany);
        // Remembers the answered post for saving, where it is sent as the parent.
        FIdOtce = vybrany;
        NastavRezim(RezimPsani);
        FEdNazev->setText(nazev);
        FLbAutor->setText(TDbZakl::Current().UserLumra().CeleJmeno());
        FLbDatum->setText(QDateTime::currentDateTime().toString(FormatCasu));
        QTextCursor kurzor(FText->document());
        kurzor.movePosition(QTextCursor::Start);
        // Opens an empty first paragraph, so that the header does not run into the answered text.
        kurzor.insertBlock();
        kurzor.movePosition(QTextCursor::Start);
        FText->setTextCursor(kurzor);
        // Called with the cursor on the empty paragraph, before the header text is inserted there.
        FText->StylBeznyText();
        kurzor = FText->textCursor();
        // If the answered post is not among the loaded ones, the header gets an invalid time
        // instead of its creation time.
        kurzor.insertText(HlavickaReakce(autor, puvodni ? puvodni->Vytvoreno : QDateTime()));
        kurzor.insertBlock();
        // With the text T and the header H, the paragraphs are now H, empty, T; two more go on
        // top, giving empty, empty, H, empty, T. The cursor ends in the first, where the user
        // writes.
        kurzor.movePosition(QTextCursor::Start);
        kurzor.insertBlock();
        kurzor.insertBlock();
        kurzor.movePosition(QTextCursor::Start);
        FText->setTextCursor(kurzor);
        FText->setFocus();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActInsPrispReExecute"));
    }
}

void TFrameDiskuseObsah::ActPrispViewExecute()
{
    const QString vybrany = VybranyPrispevek();
    if (vybrany.isEmpty()) {
        TDbZakl::Current().UserLumra().MsgError(QStringLiteral("Není vybrán příspěvek."), QString(), 0, kve_Stredni,
                                                QString());
        return;
    }
    // Find may return null, and then the command does nothing.
    if (TGlobAkce* akce = TGlobAkce::Find())
        akce->OtevriProhlizecId(vybrany, window(), false);
}

void TFrameDiskuseObsah::ActPrispCancelExecute()
{
    NastavRezim(RezimProhlizeni);
    // Loads the selected post from the server over the draft. FIdOtce may stay, as both commands
    // that start writing set it anew.
    ZobrazPrispevek(VybranyPrispevek());
    NastavRezim(RezimProhlizeni);
}

void TFrameDiskuseObsah::ActPrispSaveExecute()
{
    if (FRezim != RezimPsani || !FDiskuse)
        return;
    try {
        // If this throws, the lines below are skipped: the mode stays writing and the draft stays
        // in the pane for another try.
        const QString novy = ::VytvorPrispevek(FSession, FEdNazev->text(), FText->SaveToStream(), FDiskuse->Id(), FIdOtce);
        FIdOtce.clear();
        // Must precede VyberPrispevek, which ends by applying the current FRezim again and would
        // otherwise reopen writing.
        NastavRezim(RezimProhlizeni);
        NactiPrispevky();
        VyberPrispevek(novy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrispSaveExecute"));
    }
}

bool TFrameDiskuseObsah::LzeOpustit()
{
    if (FRezim != RezimPsani)
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Příspěvek není uložen, uložit nyní?"))) {
    case mrYes:
        ActPrispSaveExecute();
        break;
    case mrNo:
        ActPrispCancelExecute();
        break;
    default:
        break;
    }
    // The mode tells the result. After a successful save or a discard it is viewing and leaving is
    // allowed; after Cancel or a failed save it is still writing and leaving is refused.
    return FRezim == RezimProhlizeni;
}

void TFrameDiskuseObsah::KXPopMnStromPopup()
{
    // Ends writing before the menu opens, so its items take their enabled state from viewing.
    if (FRezim == RezimPsani)
        ActPrispCancelExecute();
    NastavRezim(RezimProhlizeni);
}
