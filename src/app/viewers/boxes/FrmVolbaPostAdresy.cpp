/*
 * Offers the numbered postal addresses of one contact in a two-column list and gives back the
 * number of the chosen one. NaplnAdresy has to run before the form is shown, because showing it
 * selects the first row. After mrOk the caller reads DejVybranouAdresu, which returns the text of
 * the ID column and not the position of the row.
 */
#include "app/viewers/boxes/FrmVolbaPostAdresy.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The first and second address as "place, street"; the further ones of
// TPOADR by their number.
const QString SqlHlavnich = QStringLiteral(
    "SELECT DFLT_MISTO_SUBJC, DFLT_ULICE_SUBJC, MISTO_2_SUBJC, ULICE_2_SUBJC from TSUBJC where ID_SUBJC = :<IdSubjc");
const QString SqlDalsich = QStringLiteral(
    "SELECT PORADI_POADR, MISTO_POADR, ULICE_POADR, ULICE_EXT_POADR from TPOADR where ID_SUBJC_POADR = :<IdSubjc "
    "order by MISTO_POADR, ULICE_POADR, PORADI_POADR");

QString Text(TDataSet& data, const char* pole)
{
    return data.FieldByName(QLatin1String(pole))->AsString();
}

} // namespace

TFormVolbaPostAdresy::TFormVolbaPostAdresy(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setObjectName(QStringLiteral("FormVolbaPostAdresy"));
    setWindowTitle(QStringLiteral("Volba poštovní adresy pro toto místo"));
    setProperty("HelpKeyword", QStringLiteral("FormVazba_H#POST_ADR"));
    setMinimumWidth(500);
    auto* rozvrh = new QVBoxLayout(this);
    FSeznam = new QTreeWidget(this);
    FSeznam->setObjectName(QStringLiteral("ListViewAdresy"));
    FSeznam->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Adresa")});
    FSeznam->setRootIsDecorated(false);
    FSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    FSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSeznam->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    FSeznam->header()->resizeSection(0, 30);
    FSeznam->header()->setStretchLastSection(true);
    FSeznam->header()->setMinimumSectionSize(30);
    rozvrh->addWidget(FSeznam);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    FZvolit = new TKBitBtn(QStringLiteral("Zvolit"), this);
    FZvolit->setObjectName(QStringLiteral("BtnZvolit"));
    FZvolit->setDefault(true);
    FZpet = new TKBitBtn(QStringLiteral("Zpět"), this);
    FZpet->setObjectName(QStringLiteral("BtnZpet"));
    tlacitka->addWidget(FZvolit);
    tlacitka->addWidget(FZpet);
    rozvrh->addLayout(tlacitka);
    connect(FZvolit, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FZpet, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FSeznam, &QTreeWidget::itemSelectionChanged, this,
            [this] { FZvolit->setEnabled(!FSeznam->selectedItems().isEmpty()); });
    // A double click with Ctrl can leave the row unselected. The test of isSelected makes sure
    // that mrOk comes with a selection to read.
    connect(FSeznam, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* radek) {
        if (radek && radek->isSelected())
            SetModalResult(mrOk);
    });
    SetCancelButton(FZpet);
    // itemSelectionChanged has not been emitted yet, so the button must be disabled by hand at the
    // start; from then on the handler above keeps it in step with the selection.
    FZvolit->setEnabled(false);
}

TFormVolbaPostAdresy::~TFormVolbaPostAdresy() = default;

void TFormVolbaPostAdresy::PridejRadek(const QString& id, const QString& adresa)
{
    // The constructor of the item inserts it into the tree, which then owns and deletes it;
    // clear() in NaplnAdresy relies on that.
    new QTreeWidgetItem(FSeznam, {id, adresa});
}

void TFormVolbaPostAdresy::NaplnAdresy(TKSQLConnection& session, const QString& idSubjc)
{
    // Cleared before the test of the id, so an empty contact leaves an empty list and not the rows
    // of the one before.
    FSeznam->clear();
    if (idSubjc.isEmpty())
        return;
    const TKSQLArgs args{SQLArgId(QStringLiteral("IdSubjc"), idSubjc)};
    PridejRadek(QStringLiteral("0"), QStringLiteral("Automaticky (řeší aplikace)"));
    {
        // The block ends the first reader before the second is opened on the same session.
        TKCteni cteni(&session, SqlHlavnich, args);
        TSQLQuovaDataSet& data = cteni.Data();
        if (!data.Eof()) {
            const QString prvni = Text(data, "DFLT_MISTO_SUBJC") + QStringLiteral(", ") + Text(data, "DFLT_ULICE_SUBJC");
            const QString druha = Text(data, "MISTO_2_SUBJC") + QStringLiteral(", ") + Text(data, "ULICE_2_SUBJC");
            // An address with both fields empty joins to just ", " and gets no row, while a place
            // without a street, "Praha, ", is kept. Each address is tested by itself, so row 2 can
            // appear without row 1.
            if (prvni != QLatin1String(", "))
                PridejRadek(QStringLiteral("1"), prvni);
            if (druha != QLatin1String(", "))
                PridejRadek(QStringLiteral("2"), druha);
        }
    }
    TKCteni cteni(&session, SqlDalsich, args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        PridejRadek(Text(data, "PORADI_POADR"), Text(data, "MISTO_POADR") + QStringLiteral(", ") + Text(data, "ULICE_POADR")
                                                    + QStringLiteral(", ") + Text(data, "ULICE_EXT_POADR"));
    FSeznam->resizeColumnToContents(1);
    if (FSeznam->columnWidth(1) < 200)
        FSeznam->setColumnWidth(1, 200);
}

QString TFormVolbaPostAdresy::DejVybranouAdresu() const
{
    const QList<QTreeWidgetItem*> vybrane = FSeznam->selectedItems();
    return vybrane.isEmpty() ? QString() : vybrane.first()->text(0);
}

void TFormVolbaPostAdresy::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    FSeznam->setFocus();
    // Selecting the first row fires the selection handler, which enables the default button, so
    // Enter at once confirms "0", the automatic choice.
    if (FSeznam->topLevelItemCount() > 0)
        FSeznam->setCurrentItem(FSeznam->topLevelItem(0));
}
