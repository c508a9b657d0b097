/*
 * Goes through the server's system tables and then the branch's tables in scope, revises the
 * indexes of each and shows the resulting status as one row per table. The list doubles as the
 * data: counting, filtering, the later repair and the clipboard text all work from the rows.
 * Control runs from Start or showEvent through ProvedRevizi and ProjdiTabulky to Spocitej, whose
 * result NastavStav turns into visible buttons. After a check-only run with findings,
 * OmezitNaChyby comes before OpravitTed, since it alone reveals the repair button.
 */
#include "app/shell/upgrade/FrmDialogReIndex.h"

#include "app/shell/help/TKHelp.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role in column 0 that keeps the table's number, since the visible text is only its
// upper-cased name.
constexpr int SloupecCisla = Qt::UserRole;

// Radio buttons exclude each other among siblings of one parent, so a box per group lets method
// and scope be chosen independently.
QGroupBox* Skupina(const QString& titulek, std::initializer_list<QRadioButton*> volby)
{
    auto* skupina = new QGroupBox(titulek);
    auto* layout = new QVBoxLayout(skupina);
    for (QRadioButton* volba : volby)
        layout->addWidget(volba);
    return skupina;
}

} // namespace

TFormDialogReIndex::TFormDialogReIndex(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner), FSpojeni(spojeni), FRevize(spojeni)
{
    Vytvor();
    NastavVychozi();
    Loaded();
}

TFormDialogReIndex::~TFormDialogReIndex() = default;

void TFormDialogReIndex::Vytvor()
{
    setWindowTitle(QStringLiteral("Revize indexů tabulek"));
    setObjectName(QStringLiteral("FormDialogReIndex"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetZavirejEsc(true);
    FRBCheckOnly = new QRadioButton(QStringLiteral("Pouze zjistit chyby"));
    FRBCheckRepair = new QRadioButton(QStringLiteral("Zjistit a opravit"));
    FRBRepairOnly = new QRadioButton(QStringLiteral("Opravit vše"));
    FRBVse = new QRadioButton(QStringLiteral("Vše"));
    FRBBezFTX = new QRadioButton(QStringLiteral("Vše bez fulltextových tabulek"));
    FRBProblematicke = new QRadioButton(QStringLiteral("Pouze nejdůležitější tabulky"));
    auto* volby = new QHBoxLayout;
    volby->addWidget(Skupina(QStringLiteral("Způsob"), {FRBCheckOnly, FRBCheckRepair, FRBRepairOnly}));
    volby->addWidget(Skupina(QStringLiteral("Rozsah"), {FRBVse, FRBBezFTX, FRBProblematicke}));

    FVypis = new QTreeWidget;
    FVypis->setRootIsDecorated(false);
    FVypis->setHeaderLabels({QStringLiteral("Tabulka"), QStringLiteral("Stav")});
    FVypis->header()->resizeSection(0, 100);
    FVypis->header()->resizeSection(1, 300);

    FLbResult = new QLabel;
    FPrubeh = new QProgressBar;
    FSchranka = new QPushButton(QStringLiteral("Výsledek do clipboardu"));
    FStart = new QPushButton(QStringLiteral("Start"));
    FOmezit = new QPushButton(QStringLiteral("Omezit výpis na chyby"));
    FOpravit = new QPushButton(QStringLiteral("Opravit teď"));
    FNapoveda = new QPushButton(QStringLiteral("Nápověda"));
    auto* dole = new QHBoxLayout;
    dole->addWidget(FLbResult, 1);
    dole->addWidget(FPrubeh, 1);
    for (QPushButton* tlacitko : {FSchranka, FStart, FOmezit, FOpravit, FNapoveda}) {
        tlacitko->setAutoDefault(false);
        dole->addWidget(tlacitko);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(volby);
    layout->addWidget(FVypis, 1);
    layout->addLayout(dole);
    resize(560, 460);

    connect(FStart, &QPushButton::clicked, this, [this] { ProvedRevizi(); });
    connect(FOmezit, &QPushButton::clicked, this, &TFormDialogReIndex::OmezitNaChyby);
    connect(FOpravit, &QPushButton::clicked, this, &TFormDialogReIndex::OpravitTed);
    connect(FSchranka, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(Vysledek()); });
    connect(FNapoveda, &QPushButton::clicked, this, [this] {
        if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
            napoveda->ZobrazTema(HelpKeyword());
    });
    NastavStav(false);
}

int TFormDialogReIndex::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormDialogReIndex::NastavVychozi()
{
    SetZpusob(TKZpusobRevize::ZjistitAOpravit);
    SetRozsah(TKRozsahRevize::BezFulltextu);
}

void TFormDialogReIndex::SetZpusob(TKZpusobRevize zpusob)
{
    (zpusob == TKZpusobRevize::PouzeZjistit ? FRBCheckOnly
     : zpusob == TKZpusobRevize::OpravitVse ? FRBRepairOnly
                                             : FRBCheckRepair)->setChecked(true);
}

void TFormDialogReIndex::SetRozsah(TKRozsahRevize rozsah)
{
    (rozsah == TKRozsahRevize::Vse ? FRBVse : rozsah == TKRozsahRevize::Nejdulezitejsi ? FRBProblematicke : FRBBezFTX)
        ->setChecked(true);
}

TKZpusobRevize TFormDialogReIndex::Zpusob() const
{
    return FRBCheckOnly->isChecked()    ? TKZpusobRevize::PouzeZjistit
           : FRBRepairOnly->isChecked() ? TKZpusobRevize::OpravitVse
                                        : TKZpusobRevize::ZjistitAOpravit;
}

TKRozsahRevize TFormDialogReIndex::Rozsah() const
{
    return FRBVse->isChecked()              ? TKRozsahRevize::Vse
           : FRBProblematicke->isChecked() ? TKRozsahRevize::Nejdulezitejsi
                                           : TKRozsahRevize::BezFulltextu;
}

void TFormDialogReIndex::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    // Showing the window again after a run must keep the results and their buttons as they are.
    if (FSpusteno)
        return;
    NastavStav(false);
    // The zero timer starts the run only once control is back in the event loop, so the window's
    // show handling is finished first. FSpusteno is tested again there because the run may have
    // been started meanwhile.
    if (FAutoStart)
        QTimer::singleShot(0, this, [this] {
            if (!FSpusteno)
                ProvedRevizi();
        });
}

void TFormDialogReIndex::NastavStav(bool poBehu)
{
    FStart->setVisible(!poBehu);
    FPrubeh->setVisible(!poBehu);
    FLbResult->setVisible(poBehu);
    FSchranka->setVisible(poBehu);
    FOmezit->setVisible(poBehu && !FVseOk);
    FOpravit->setVisible(false);
}

bool TFormDialogReIndex::ProvedRevizi()
{
    FSpusteno = true;
    FBezi = true;
    FStart->hide();
    // Not enabled again: the choices stay readable while disabled, and OmezitNaChyby and the
    // marker test below still depend on what was run.
    for (QRadioButton* volba : {FRBCheckOnly, FRBCheckRepair, FRBRepairOnly, FRBVse, FRBBezFTX, FRBProblematicke})
        volba->setEnabled(false);
    setWindowTitle(QStringLiteral("Revize indexů tabulek ve větvi \"") + FSpojeni.Application() + u'"');
    FVypis->clear();
    // Ends the running state whenever ProvedRevizi is left, also by an exception; otherwise
    // reject() would go on refusing to close the window.
    struct TKonecBehu {
        TFormDialogReIndex& Okno;
        ~TKonecBehu()
        {
            Okno.FBezi = false;
            Okno.NastavStav(true);
        }
    } konec{*this};
    {
        TWaitCursor kurzor(crSQLWait);
        // False turns the scope test off: system tables are revised whatever the scope, while the
        // branch's tables must pass PatriDoRozsahu.
        ProjdiTabulky(FRevize.SystemoveTabulky(), false);
        ProjdiTabulky(FRevize.TabulkyAplikace(), true);
    }
    // The server's table names are longer than the column was made for.
    FVypis->resizeColumnToContents(0);
    FVypis->header()->resizeSection(0, std::max(100, FVypis->header()->sectionSize(0)));
    const int chyby = Spocitej();
    // Only a repair of every table that left no error clears the marker.
    if (chyby == 0 && Zpusob() != TKZpusobRevize::PouzeZjistit && Rozsah() != TKRozsahRevize::Nejdulezitejsi)
        FRevize.ZrusZnacku();
    return true;
}

void TFormDialogReIndex::ProjdiTabulky(const std::vector<TKTabulkaRevize>& tabulky, bool aplikace)
{
    FPrubeh->setRange(0, int(tabulky.size()));
    FPrubeh->setValue(0);
    const TKZpusobRevize zpusob = Zpusob();
    const TKRozsahRevize rozsah = Rozsah();
    // A table outside the scope gets no row but still advances the bar, so it reaches its end:
    // with 50 tables of which 10 are in scope it counts to 50.
    for (const TKTabulkaRevize& tabulka : tabulky) {
        if (!aplikace || FRevize.PatriDoRozsahu(tabulka.Nazev, rozsah))
            NastavRadek(PridejRadek(tabulka), FRevize.Reviduj(tabulka.Cislo, zpusob));
        FPrubeh->setValue(FPrubeh->value() + 1);
    }
}

QTreeWidgetItem* TFormDialogReIndex::PridejRadek(const TKTabulkaRevize& tabulka)
{
    auto* radek = new QTreeWidgetItem(FVypis, {tabulka.Nazev.toUpper(), TKRevizeIndexu::Provadi});
    radek->setData(0, SloupecCisla, tabulka.Cislo);
    FVypis->verticalScrollBar()->setValue(FVypis->verticalScrollBar()->value() + 30);
    ZpracujZpravy();
    return radek;
}

void TFormDialogReIndex::NastavRadek(QTreeWidgetItem* radek, const QString& stav)
{
    radek->setText(1, stav);
    ZpracujZpravy();
}

int TFormDialogReIndex::Spocitej()
{
    // Repaired rows count as found errors but not as remaining ones. With 3 rows repaired and 2
    // still bad the label says 5 in red, FVseOk is false and 2 is returned; with 3 repaired and
    // none bad it says 3 in green and returns 0, which lets the callers clear the marker.
    int opraveno = 0;
    int chyby = 0;
    for (int i = 0; i < FVypis->topLevelItemCount(); ++i) {
        const QString stav = FVypis->topLevelItem(i)->text(1);
        opraveno += TKRevizeIndexu::JeOpraveno(stav);
        chyby += TKRevizeIndexu::JeChyba(stav);
    }
    FLbResult->setText(opraveno + chyby == 0 ? QStringLiteral(" Všechny tabulky jsou v pořádku")
                                             : QStringLiteral(" Počet chyb: ") + QString::number(opraveno + chyby));
    FLbResult->setStyleSheet(chyby > 0 ? QStringLiteral("color: red") : QStringLiteral("color: green"));
    FVseOk = opraveno + chyby == 0;
    return chyby;
}

void TFormDialogReIndex::OmezitNaChyby()
{
    // Backwards, because removing a row shifts those after it: taking row 2 of rows 0 to 3 moves
    // row 3, already visited, into its place. takeTopLevelItem passes ownership to the caller,
    // hence the delete.
    for (int i = FVypis->topLevelItemCount() - 1; i >= 0; --i)
        if (FVypis->topLevelItem(i)->text(1) == TKRevizeIndexu::Ok)
            delete FVypis->takeTopLevelItem(i);
    // A check-only run has not tried to repair anything, so the repair is offered in place of this
    // button; after the other methods the button just greys out.
    if (Zpusob() == TKZpusobRevize::PouzeZjistit) {
        FOmezit->hide();
        FOpravit->show();
    } else {
        FOmezit->setEnabled(false);
    }
}

// Repairs every row still listed. When reached by its button, OmezitNaChyby has already dropped
// the Ok rows, so tables without findings are not touched.
void TFormDialogReIndex::OpravitTed()
{
    FBezi = true;
    {
        TWaitCursor kurzor(crSQLWait);
        for (int i = 0; i < FVypis->topLevelItemCount(); ++i) {
            QTreeWidgetItem* radek = FVypis->topLevelItem(i);
            NastavRadek(radek, TKRevizeIndexu::Provadi);
            NastavRadek(radek, FRevize.OpravTed(tobjnum(radek->data(0, SloupecCisla).toInt())));
        }
    }
    FBezi = false;
    const int chyby = Spocitej();
    FOpravit->setEnabled(chyby > 0);
    if (chyby == 0)
        FRevize.ZrusZnacku();
}

QString TFormDialogReIndex::Vysledek() const
{
    // Covers the rows currently listed, so after OmezitNaChyby the Ok tables are missing; with no
    // rows the text is empty.
    QString text;
    for (int i = 0; i < FVypis->topLevelItemCount(); ++i)
        text += FVypis->topLevelItem(i)->text(0) + QStringLiteral(": ") + FVypis->topLevelItem(i)->text(1)
                + QStringLiteral("\r\n");
    return text;
}

void TFormDialogReIndex::reject()
{
    // A run in progress works on this window's rows, so closing is ignored until FBezi is cleared.
    if (FBezi)
        return;
    TKForm::reject();
}
