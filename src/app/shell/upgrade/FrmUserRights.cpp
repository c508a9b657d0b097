/*
 * Lists the SQL logins with their rights as a table of ticks and crosses, optionally only those
 * with some right. The data flows from the query through a data source and a model into the grid,
 * where a delegate paints the flags. SetAplikace must be called before Spust, as it supplies the
 * query and opens it; the check box then only switches the filter of the open data set. After each
 * opening or filter change NastavSloupce sets up the columns again.
 */
#include "app/shell/upgrade/FrmUserRights.h"

#include "app/shell/upgrade/KPravaUzivatelu.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A flag as a green tick or a red cross in the middle of its cell, one
// pixel below its top; the login (the first column) as text.
class TPriznakDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem pozadi = option;
        initStyleOption(&pozadi, index);
        // With the text cleared the style draws just the background and selection, so the raw flag
        // value does not show under the mark.
        pozadi.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &pozadi, painter, option.widget);
        const QVariant hodnota = index.data(Qt::DisplayRole);
        // An unknown flag leaves the cell empty, which keeps it apart from a red cross.
        if (hodnota.isNull() || hodnota.toString().isEmpty())
            return;
        // The mark is at most 12 pixels and shrinks in low rows: height 20 gives 12, height 10
        // gives 8. With a cell centre at x 50 and top 100, height 20 gives a square at 44, 101,
        // and the tick runs through (45,106), (48,111) and (54,102).
        const int strana = std::min(12, option.rect.height() - 2);
        const QRect znacka(option.rect.center().x() - strana / 2, option.rect.top() + 1, strana, strana);
        // Pen and antialiasing are restored at the end, so they do not carry over to cells painted
        // later with the same painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (hodnota.toBool()) {
            painter->setPen(QPen(QColor(0, 140, 0), 2));
            painter->drawPolyline(QPolygon({{znacka.left() + 1, znacka.center().y()},
                                            {znacka.left() + strana / 3, znacka.bottom() - 1},
                                            {znacka.right() - 1, znacka.top() + 1}}));
        } else {
            painter->setPen(QPen(QColor(200, 0, 0), 2));
            painter->drawLine(znacka.topLeft() + QPoint(2, 2), znacka.bottomRight() - QPoint(2, 2));
            painter->drawLine(znacka.topRight() + QPoint(-2, 2), znacka.bottomLeft() + QPoint(2, -2));
        }
        painter->restore();
    }
};

} // namespace

TFormUserRights::TFormUserRights(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner)
    , FQuePrava(std::make_unique<TSQLQuovaDataSet>())
    , FZdroj(std::make_unique<TDataSource>())
{
    FQuePrava->SetName(QStringLiteral("QuePrava"));
    FQuePrava->SetConnection(&spojeni);
    FQuePrava->SetOrder(QStringLiteral("logname"));
    FQuePrava->SetOrdered(true);
    // The source must have its data set before Vytvor binds the model to it.
    FZdroj->SetDataSet(FQuePrava.get());
    Vytvor();
    Loaded();
}

TFormUserRights::~TFormUserRights()
{
    // The model is a child of the window and outlives the members, which are destroyed before the
    // base class deletes its children. Detaching it first keeps it from pointing to a data source
    // that no longer exists.
    FModel->SetDataSource(nullptr);
    FQuePrava->Close();
}

void TFormUserRights::Vytvor()
{
    setObjectName(QStringLiteral("FormUserRights"));
    setWindowTitle(QStringLiteral("Přehled práv uživatelů SQL"));
    FChBoxFiltr = new QCheckBox(QStringLiteral("Zobrazit pouze uživatele, kteří mají aspoň nějaké právo"));
    FChBoxFiltr->setChecked(true);
    FModel = new TDataSetModel(this);
    FModel->SetDataSource(FZdroj.get());
    FMrizka = new QTableView;
    FMrizka->setModel(FModel);
    // A view does not take ownership of its delegate, so the grid is passed as parent to have it
    // deleted.
    FMrizka->setItemDelegate(new TPriznakDelegate(FMrizka));
    FMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FMrizka->verticalHeader()->hide();
    FMrizka->verticalHeader()->setDefaultSectionSize(FMrizka->fontMetrics().height() + 6);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMrizka, 1);
    layout->addWidget(FChBoxFiltr);
    resize(520, 420);
    // Connected after the box was checked, so the initial state does not call Filtruj.
    connect(FChBoxFiltr, &QCheckBox::toggled, this, &TFormUserRights::Filtruj);
}

int TFormUserRights::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormUserRights::SetAplikace(const QString& vetev)
{
    FAplikace = vetev;
    // Closed before the command and filter change, which also lets the method be called again for
    // another branch.
    FQuePrava->Close();
    const TKDotazPrav dotaz = DotazPravUzivatelu(vetev);
    FQuePrava->SetCommandText(dotaz.Prikaz);
    FQuePrava->SetFilter(dotaz.Filtr);
    // The current state of the check box is applied before the opening, so the first rows shown
    // are already filtered.
    FQuePrava->SetFilteredValue(FChBoxFiltr->isChecked());
    setWindowTitle(vetev.isEmpty() ? QStringLiteral("Přehled práv uživatelů SQL")
                                   : QStringLiteral("Přehled práv uživatelů SQL, větev ") + vetev);
    FQuePrava->Open();
    // Needs the open data set, as the labels and text handlers are set on its fields.
    NastavSloupce();
}

void TFormUserRights::Filtruj(bool zapnuto)
{
    // Before the opening there is nothing to filter, and the choice is not lost: SetAplikace reads
    // the check box itself.
    if (!FQuePrava->Active())
        return;
    FQuePrava->SetFilteredValue(zapnuto);
    NastavSloupce();
}

void TFormUserRights::NastavSloupce()
{
    static const QStringList popisky{QStringLiteral("Přihl. jméno"), QStringLiteral("db_admin"),
                                     QStringLiteral("config_admin"), QStringLiteral("security_admin"),
                                     QStringLiteral("autor"), QStringLiteral("administrátor")};
    // Captions go by position, so they rely on the column order of the query. The loop stops at
    // the shorter of the two: five fields get the first five captions, and a seventh field would
    // keep its own name.
    for (int i = 0; i < FQuePrava->FieldCount() && i < popisky.size(); ++i)
        FQuePrava->Fields()[i]->SetDisplayLabel(popisky[i]);
    // The catalogue's login is a text of any length: shown as it is.
    if (FQuePrava->FieldCount() > 0)
        FQuePrava->Fields()[0]->OnGetText = [](TField* pole, QString& text, bool) { text = pole->AsString(); };
    // The model read its first rows at the open, before the texts were set.
    FModel->SetDataSource(nullptr);
    FModel->SetDataSource(FZdroj.get());
    FMrizka->setColumnWidth(0, 120);
    // Narrow flag columns, yet wide enough to read their captions.
    for (int i = 1; i < FModel->columnCount(); ++i)
        FMrizka->setColumnWidth(i, std::max(40, FMrizka->horizontalHeader()->sectionSizeHint(i)));
}

// Ends the query as soon as the window closes; the destructor closes it too, for a window
// destroyed without passing through here.
void TFormUserRights::DoClose(TCloseAction& action)
{
    FQuePrava->Close();
    TKForm::DoClose(action);
}

void ZobrazPravaUzivatelu(QWidget* owner, TKSQLConnection& spojeni, const QString& vetev)
{
    // Blocks until the user closes the window. The connection is only borrowed and must stay valid
    // that long.
    TFormUserRights okno(owner, spojeni);
    okno.SetAplikace(vetev);
    okno.Spust();
}

// The result tells whether the overview was shown, not whether the user has any rights.
bool NabidniPravaUzivatelu(QWidget* owner, TKSQLConnection& spojeni, const QString& vetev)
{
    if (TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Zobrazit přehled práv uživatelů SQL?"),
            TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    ZobrazPravaUzivatelu(owner, spojeni, vetev);
    return true;
}
