#include "visual/grid/TKDBGrid.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/trees/TKDragObject.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/controls/TKKlavesySeznamu.h"
#include "visual/dialogs/TKHledejCisloDialog.h"
#include "visual/dialogs/TKHledejDialog.h"
#include "visual/forms/IMainWindow.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKTazeniMrizky.h"

#include "platform/widgets/TCustomImageList.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <deque>

namespace {

const QString ImgInd = QStringLiteral("IMG_IND_OBJCT");
// Objects dragged between the program's lists: the drag object of the
// running drag travels beside the mime data, which only marks it.
const QString& MimeTazeni = TKDragObject::MimeTyp;
TKDragObject*& aktivniTazeni = TKDragObject::Aktivni;

QString NazevPole(const TField* field)
{
    return field ? field->FieldName() : QString();
}

// Paints the current row in the highlight colour, the object image column
// as the object's image, silver when the object is in the basket, and the
// sort markers beside the titles are the header's.
class TKDBGridDelegate : public QStyledItemDelegate {
public:
    explicit TKDBGridDelegate(TKDBGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool vybrana = option.state.testFlag(QStyle::State_Selected);
        if (!vybrana && FGrid->PodsvititRadek() && index.row() == FGrid->currentIndex().row())
            painter->fillRect(option.rect, QColor(231, 231, 231));
        const TField* pole = FGrid->Model()->FieldOfColumn(index.column());
        if (NazevPole(pole) != ImgInd) {
            QStyleOptionViewItem volby(option);
            if (FGrid->OnCustomDrawCell)
                FGrid->OnCustomDrawCell(index, volby);
            if (pole && pole->DataType() == TFieldType::ftBoolean && FGrid->ImageIndexAno() >= 0)
                KresliAnoNe(painter, volby, index);
            else
                QStyledItemDelegate::paint(painter, volby, index);
            return;
        }
        if (!vybrana && FGrid->Tazeni().JeVKosi(index.row()))
            painter->fillRect(option.rect, QColor(192, 192, 192));
        bool ok = false;
        const int obrazek = index.data(Qt::EditRole).toInt(&ok);
        if (ok && FGrid->Images() && obrazek >= 0 && obrazek < FGrid->Images()->Count()) {
            const QSize velikost(16, 16);
            const QPoint kde(option.rect.left() + (option.rect.width() - velikost.width()) / 2, option.rect.top() + 1);
            painter->drawPixmap(kde, FGrid->Images()->Icon(obrazek).pixmap(velikost));
        }
    }

private:
    // The cell's background as the style draws it, then the yes or no image.
    void KresliAnoNe(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem volby(option);
        initStyleOption(&volby, index);
        volby.backgroundBrush = option.backgroundBrush;
        volby.palette = option.palette;
        volby.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        volby.text.clear();
        const QWidget* widget = volby.widget;
        (widget ? widget->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_PanelItemViewItem, &volby, painter, widget);
        const QVariant hodnota = index.data(Qt::EditRole);
        if (hodnota.isNull() || !hodnota.isValid() || !FGrid->Images())
            return;
        const int obrazek = hodnota.toBool() ? FGrid->ImageIndexAno() : FGrid->ImageIndexNe();
        const QSize velikost(16, 16);
        const QPoint kde(option.rect.left() + (option.rect.width() - velikost.width()) / 2,
                         option.rect.top() + (option.rect.height() - velikost.height()) / 2);
        painter->drawPixmap(kde, FGrid->Images()->Icon(obrazek).pixmap(velikost));
    }

    TKDBGrid* FGrid;
};

// Qt measures a header's sections again after each resize and each list
// read anew, though its hint depends only on the titles it looks at (the
// first and last hundred shown), the font and the style: the hints of the
// last few such sets are kept (the lists a user switches between).
class TKMerenaHlavicka : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        if (count() == 0)
            return QHeaderView::sizeHint();
        ZakladVelikosti zaklad = Zaklad();
        const auto znamy = std::find_if(FVelikosti.begin(), FVelikosti.end(),
                                        [&](const auto& velikost) { return velikost.first == zaklad; });
        if (znamy != FVelikosti.end())
            return znamy->second;
        if (FVelikosti.size() >= PocetVelikosti)
            FVelikosti.pop_front();
        FVelikosti.emplace_back(std::move(zaklad), QHeaderView::sizeHint());
        return FVelikosti.back().second;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // A style sheet changes the measure without another style object.
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
            FVelikosti.clear();
        QHeaderView::changeEvent(event);
    }

private:
    struct ZakladVelikosti {
        QStringList Titulky;
        QFont Pismo;
        const QStyle* Styl = nullptr;
        bool Znacka = false;
        bool operator==(const ZakladVelikosti&) const = default;
    };

    // The sections QHeaderView::sizeHint measures, in its order.
    ZakladVelikosti Zaklad() const
    {
        ZakladVelikosti zaklad{{}, font(), style(), isSortIndicatorShown()};
        const QAbstractItemModel* titulky = model();
        const int pocet = titulky ? count() : 0;
        const auto pridej = [&](int logical) {
            zaklad.Titulky.append(titulky->headerData(logical, orientation()).toString());
        };
        int prvni = 0;
        for (int vzato = 0; vzato < 100 && prvni < pocet; ++prvni)
            if (!isSectionHidden(prvni)) {
                ++vzato;
                pridej(prvni);
            }
        for (int posledni = pocet - 1, vzato = 0; posledni >= std::max(prvni, pocet - 100) && vzato < 100; --posledni)
            if (!isSectionHidden(posledni)) {
                ++vzato;
                pridej(posledni);
            }
        return zaklad;
    }

    static constexpr std::size_t PocetVelikosti = 4;
    mutable std::deque<std::pair<ZakladVelikosti, QSize>> FVelikosti;
};

// Paints the titles as the system's lists do: the caption placed by the
// column's alignment, the sort marker image beside it, the type-ahead
// column's caption with the typed text in red.
class TKDBGridHeader : public TKMerenaHlavicka {
public:
    explicit TKDBGridHeader(TKDBGrid* grid) : TKMerenaHlavicka(Qt::Horizontal, grid), FGrid(grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader volby;
        initStyleOption(&volby);
        volby.rect = rect;
        volby.section = logical;
        style()->drawControl(QStyle::CE_HeaderSection, &volby, painter, this);
        bool cerveny = false;
        const QString titulek = FGrid->TitulekSloupce(logical, &cerveny);
        const int stav = FGrid->StavTrideni(logical);
        const int index = stav == 2 ? FGrid->ImageIndexUp() : FGrid->ImageIndexDown();
        const bool znacka = stav > 0 && FGrid->Images() && index >= 0 && index < FGrid->Images()->Count();
        const int obrazek = znacka ? VelikostZnacky : 0;
        const TField* field = FGrid->Model()->FieldOfColumn(logical);
        const Qt::Alignment zarovnani = field ? field->Alignment() : Qt::AlignLeft;
        const auto misto = TKDBGrid::RozlozTitulek(rect.width(), fontMetrics().horizontalAdvance(titulek), obrazek,
                                                   zarovnani);
        painter->save();
        painter->setClipRect(rect);
        painter->setPen(cerveny ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        painter->drawText(QRect(rect.left() + misto.Text, rect.top() + 2, rect.width(), rect.height() - 2),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, titulek);
        if (znacka && rect.width() >= obrazek)
            painter->drawPixmap(rect.left() + misto.Znacka, rect.bottom() + 1 - obrazek,
                                FGrid->Images()->Icon(index).pixmap(obrazek, obrazek));
        else if (stav > 0)
            KresliSipku(painter, rect, stav);
        painter->restore();
    }

private:
    // Without the marker images the style's arrow marks the sort, at the
    // title's right edge.
    void KresliSipku(QPainter* painter, const QRect& rect, int stav) const
    {
        QStyleOptionHeader sipka;
        initStyleOption(&sipka);
        const int velikost = std::min(VelikostZnacky, rect.height()) - 4;
        sipka.rect = QRect(rect.right() - velikost - 3, rect.top() + (rect.height() - velikost) / 2, velikost, velikost);
        sipka.sortIndicator = stav == 2 ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &sipka, painter, this);
    }

    static constexpr int VelikostZnacky = 16;
    TKDBGrid* FGrid;
};

} // namespace

TKDBGrid::TKDBGrid(QWidget* parent)
    : QTableView(parent), FModel(new TDataSetModel(this)), FTimer(new QTimer(this)),
      FTazeni(std::make_unique<TKTazeniMrizky>(*this))
{
    setAcceptDrops(true);
    setHorizontalHeader(new TKDBGridHeader(this));
    // The row indicator, as QTableView makes its own.
    auto* radky = new TKMerenaHlavicka(Qt::Vertical, this);
    radky->setSectionsClickable(true);
    radky->setHighlightSections(true);
    setVerticalHeader(radky);
    setModel(FModel);
    setItemDelegate(new TKDBGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->setDefaultSectionSize(VyskaRadkuSeznamu(*this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { NastavNazevZacina(); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) { TitleClick(logical); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { FColumnMoved = true; });
    // Hiding a column sizes its section to 0 first: its width is kept for
    // the layouts, which store hidden columns too.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int stara, int nova) {
        if (nova == 0 && stara > 0)
            FSirkySkrytych.insert(logical, stara);
    });
    // The rows read again: the current row follows the dataset's record,
    // in the column the user was in.
    connect(FModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (currentIndex().isValid())
            FSloupecPredCtenim = currentIndex().column();
    });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] {
        FSirkySkrytych.clear();
        NasledujDataset(FModel->CurrentRow());
    });
    connect(FModel, &TDataSetModel::CurrentRowMoved, this, [this](int row) { NasledujDataset(row); });
    // A record the rows did not reach yet (a list read again, or still being
    // counted) becomes the current row once its row is in.
    connect(FModel, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!currentIndex().isValid())
            NasledujDataset(FModel->CurrentRow());
    });
    FModel->OnCountFailed = [](std::exception& e) { ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBGrid.ZjistiPocet")); };
    TKKlavesySeznamu::Pripoj(this);
    FPametSloupcu = std::make_unique<TKPametSloupcu>(*this);
    NactiNastaveni();
}

TKDBGrid::~TKDBGrid() = default;

TCustomImageList* TKDBGrid::Images() const
{
    return FImages ? FImages : ImageListGlobal();
}

TDataSource* TKDBGrid::DataSource() const
{
    return FModel->DataSource();
}

void TKDBGrid::SetDataSource(TDataSource* source)
{
    FModel->SetDataSource(source);
}

TDataSet* TKDBGrid::DataSet() const
{
    return DataSource() ? DataSource()->DataSet() : nullptr;
}

TKWQuery* TKDBGrid::Query() const
{
    return qobject_cast<TKWQuery*>(DataSet());
}

TKSQLConnection* TKDBGrid::Session() const
{
    // A plain dataset's grid keeps its layouts and tells the user through
    // the program's session as a list query's grid does through its own.
    TKSQLConnection* vlastni = KConnection(DataSet());
    return vlastni ? vlastni : DejKSQLConnection();
}

void TKDBGrid::Informuj(const QString& text) const
{
    if (TKSQLConnection* session = Session(); session && session->UserLumra())
        session->UserLumra()->MsgInfo(text, QString(), 0, 0, kve_0, QString());
}

void TKDBGrid::NactiNastaveni()
{
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    const bool mrizka = user && user->Preference() && user->Preference()->ReadBool(QStringLiteral("TBLK"), QStringLiteral("SHOW_MRIZKA"), false);
    FPodsvititRadek = !user || user->Volby().PodsvititRadek;
    FTazeni->SetOznacitVKosi(!user || user->Volby().OznacitVKosiku);
    setShowGrid(mrizka);
    FTimer->setInterval(user ? user->Volby().EditVybPoleDelay : 500);
}

// The dataset moved: the grid's current row follows it, and the view
// scrolls to it once the program's moves are over: a loop through a hundred
// records would otherwise scroll the window (and copy its picture) a hundred
// times.
// The column the current row is shown in: the current one, else the one the
// user was in before the rows were read again, else the type-ahead's (a
// row made current in the image column would turn typing away from it).
int TKDBGrid::SloupecProRadek() const
{
    if (currentIndex().isValid())
        return currentIndex().column();
    if (FSloupecPredCtenim >= 0)
        return FSloupecPredCtenim;
    return std::max(ColumnByFieldName(FFieldQuickSearch), 0);
}

void TKDBGrid::NasledujDataset(int row)
{
    if (row < 0 || FSleduje || row == currentIndex().row())
        return;
    const int column = SloupecProRadek();
    FSleduje = true;
    const bool posouvat = hasAutoScroll();
    setAutoScroll(false);
    setCurrentIndex(FModel->index(row, column));
    setAutoScroll(posouvat);
    FSleduje = false;
    if (!posouvat || FPosunNaplanovan)
        return;
    FPosunNaplanovan = true;
    QTimer::singleShot(0, this, [this] {
        FPosunNaplanovan = false;
        PosunNaRadek();
    });
}

// The dataset's move is a row's: the view scrolls to the row, across only
// when the current column is out of sight. A column in sight in part
// (a name wider than a list not yet laid out) would otherwise be made the
// first one, pushing the image column and its marks out of view.
void TKDBGrid::PosunNaRadek()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    const int x = columnViewportPosition(index.column());
    const bool vidno = x < viewport()->width() && x + columnWidth(index.column()) > 0;
    const int vodorovne = horizontalScrollBar()->value();
    scrollTo(index);
    if (vidno)
        horizontalScrollBar()->setValue(vodorovne);
}

// Rows just learnt (the count asked before a jump to the end) are laid out
// before the view scrolls: otherwise it scrolls within the old rows and
// reads screens the user never sees.
void TKDBGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    executeDelayedItemsLayout();
    QTableView::scrollTo(index, hint);
}

void TKDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row() && FPodsvititRadek) {
        PrekresliRadek(previous.row());
        PrekresliRadek(current.row());
    }
    if (FSleduje || !current.isValid() || current.row() == previous.row())
        return;
    FSleduje = true;
    bool presunuto = true;
    try {
        FModel->GotoRow(current.row());
    } catch (std::exception& e) {
        presunuto = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBGrid.currentChanged"));
    }
    FSleduje = false;
    // A move the dataset refused (a question answered Storno) leaves the
    // row where the dataset stayed.
    if (!presunuto)
        NasledujDataset(FModel->CurrentRow());
}

// The current row's highlight spans the whole row, not only the current cell.
void TKDBGrid::PrekresliRadek(int row)
{
    if (row >= 0)
        viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

int TKDBGrid::ColumnByFieldName(const QString& fieldName) const
{
    return FModel->ColumnOfField(fieldName);
}

void TKDBGrid::SetColumnVisible(const QString& fieldName, bool visible)
{
    const int column = ColumnByFieldName(fieldName);
    if (column >= 0)
        setColumnHidden(column, !visible);
}

QStringList TKDBGrid::Sloupce(bool seSkrytymi) const
{
    QStringList poradi;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (seSkrytymi || !header->isSectionHidden(logical))
            poradi << NazevPole(FModel->FieldOfColumn(logical));
    }
    return poradi;
}

QStringList TKDBGrid::PoradiSloupcu() const
{
    return Sloupce(false);
}

QStringList TKDBGrid::VsechnySloupce() const
{
    return Sloupce(true);
}

QList<TSloupecMrizky> TKDBGrid::SloupceTisku() const
{
    QList<TSloupecMrizky> sloupce;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        TField* field = FModel->FieldOfColumn(logical);
        if (!header->isSectionHidden(logical) && field)
            sloupce.push_back({PopisSloupce(logical), columnWidth(logical), field});
    }
    return sloupce;
}

void TKDBGrid::VlozVybraneObjekty(TKDatObjList& seznam) const
{
    // Filling moves the list over the chosen rows and back: the grid's
    // state is the same afterwards.
    const_cast<TKDBGrid*>(this)->VlozDoSchranky(&seznam, false, false);
}

void TKDBGrid::VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat)
{
    FTazeni->VlozDoSchranky(kos, ukazatPopis, prepinat);
}

int TKDBGrid::SirkaSloupce(const QString& fieldName) const
{
    const int column = ColumnByFieldName(fieldName);
    if (column < 0)
        return 0;
    if (isColumnHidden(column))
        return FSirkySkrytych.value(column, horizontalHeader()->defaultSectionSize());
    return columnWidth(column);
}

void TKDBGrid::SetSirkaSloupce(const QString& fieldName, int sirka)
{
    const int column = ColumnByFieldName(fieldName);
    if (column < 0)
        return;
    if (isColumnHidden(column))
        FSirkySkrytych.insert(column, sirka);
    setColumnWidth(column, sirka);
}

int TKDBGrid::SirkaZObsahu(const QString& fieldName) const
{
    const int column = ColumnByFieldName(fieldName);
    if (column < 0)
        return horizontalHeader()->defaultSectionSize();
    if (fieldName == ImgInd)
        return SirkaObrazku;
    // The title's margins and the sort marker beside it; a cell's margins.
    constexpr int OkrajTitulku = 12 + 16;
    constexpr int OkrajBunky = 12;
    int sirka = FTitulky.Sirka(*horizontalHeader(), PopisSloupce(column).trimmed()) + OkrajTitulku;
    const int radku = std::min(FModel->rowCount(), RadkuObrazovky());
    for (int row = 0; row < radku && sirka < MaxSirkaZObsahu; ++row)
        sirka = std::max(sirka, FBunky.Sirka(*this, FModel->CellText(row, column)) + OkrajBunky);
    return std::min(sirka, MaxSirkaZObsahu);
}

int TKDBGrid::RadkuObrazovky() const
{
    const int vyska = isVisible() ? viewport()->height() : window()->height();
    const int radek = std::max(1, verticalHeader()->defaultSectionSize());
    return vyska / radek + 1;
}

int TKDBGrid::TZmereneTexty::Sirka(const QWidget& widget, const QString& text)
{
    if (Pismo != widget.font() || Dpi != widget.logicalDpiX() || Sirky.size() >= MaxTextu) {
        Sirky.clear();
        Pismo = widget.font();
        Dpi = widget.logicalDpiX();
    }
    if (const auto zmerena = Sirky.constFind(text); zmerena != Sirky.cend())
        return *zmerena;
    const int sirka = widget.fontMetrics().horizontalAdvance(text);
    Sirky.insert(text, sirka);
    return sirka;
}

TField* TKDBGrid::SelectedField() const
{
    return currentIndex().isValid() ? FModel->FieldOfColumn(currentIndex().column()) : nullptr;
}

int TKDBGrid::StavTrideni(int column) const
{
    const auto* query = qobject_cast<const TSQLQuovaDataSet*>(DataSet());
    const TField* field = FModel->FieldOfColumn(column);
    if (!query || !field || !query->Ordered())
        return 0;
    const QString poradi = query->Order().toUpper();
    const QString vyraz = DejRazeniFieldu(field, false).toUpper();
    if (vyraz.isEmpty() || !poradi.contains(vyraz))
        return 0;
    return poradi.contains(vyraz + QStringLiteral(" DESC")) ? 2 : 1;
}

QString TKDBGrid::PopisSloupce(int column) const
{
    const TField* field = FModel->FieldOfColumn(column);
    if (!field)
        return QString();
    return FPopisky.value(field->FieldName(), field->DisplayLabel());
}

void TKDBGrid::SetPopisSloupce(const QString& fieldName, const QString& popis)
{
    FPopisky.insert(fieldName, popis);
    horizontalHeader()->viewport()->update();
}

QString TKDBGrid::TitulekSloupce(int column, bool* cerveny) const
{
    const TField* field = FModel->FieldOfColumn(column);
    QString titulek = PopisSloupce(column);
    const TKWQuery* query = Query();
    const QString text = query ? query->HledanyText : QString();
    const bool hledany = field && query && !FFieldQuickSearch.isEmpty() && field->FieldName() == FFieldQuickSearch;
    if (hledany && !text.isEmpty())
        titulek += QStringLiteral(" (%1 \"%2\")")
                       .arg(FFieldQSMode == TQuickSearchMode::qsmZacina ? QStringLiteral("začíná")
                                                                        : QStringLiteral("obsahuje"),
                            text);
    if (cerveny)
        *cerveny = hledany && !text.isEmpty();
    return titulek;
}

// The text starts at 2 and the marker at the right edge; where both fit
// with their margins, the column's alignment places them.
TKDBGrid::TRozlozeniTitulku TKDBGrid::RozlozTitulek(int sirka, int text, int obrazek, Qt::Alignment zarovnani)
{
    TRozlozeniTitulku misto{2, sirka - obrazek};
    if (sirka < text + obrazek + 8)
        return misto;
    const int volno = (sirka - obrazek - text - 8) / 2;
    if (zarovnani & Qt::AlignRight) {
        misto = {sirka - text - 4, volno + 4};
    } else if (zarovnani & Qt::AlignHCenter) {
        const int stred = (sirka - text) / 2;
        const int znacka = text + stred + (sirka - text - 2 * obrazek) / 4;
        misto = sirka < znacka + obrazek ? TRozlozeniTitulku{4, sirka - obrazek} : TRozlozeniTitulku{stred, znacka};
    } else {
        misto = {4, text + volno + 8};
    }
    return misto;
}

void TKDBGrid::Setrid(int column, bool pridat)
{
    TKWQuery* query = Query();
    const TField* field = FModel->FieldOfColumn(column);
    if (!query || !field || field->FieldKind() == TFieldKind::fkCalculated)
        return;
    const bool seznam = qobject_cast<TKWQuerySezDO*>(query) != nullptr;
    try {
        if (!seznam)
            query->SetOrdered(false);
        SetridPodleFieldu(query, field->FieldName(), 3, !pridat);
        query->SetOrdered(false);
        query->SetOrdered(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBGrid.Setrid"));
        horizontalHeader()->viewport()->update();
        return;
    }
    horizontalHeader()->viewport()->update();
    if (OnSetrideno)
        OnSetrideno();
}

// A click sorts only when it pressed the title and no column was dragged since.
void TKDBGrid::TitleClick(int logical)
{
    const bool sortovat = FTitleDown && !FColumnMoved;
    FTitleDown = false;
    if (sortovat)
        Setrid(logical, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
}

bool TKDBGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        FTitleDown = true;
        FColumnMoved = false;
    }
    return QTableView::eventFilter(watched, event);
}

void TKDBGrid::ZpracujZnak(QChar znak)
{
    TKWQuery* query = Query();
    if (FFieldQuickSearch.isEmpty() || !query || ColumnByFieldName(FFieldQuickSearch) < 0)
        return;
    QString text = query->HledanyText;
    if (znak == QChar(8)) {
        if (text.isEmpty())
            return;
        text.chop(1);
    } else if (znak == QChar(127)) {
        if (text.isEmpty())
            return;
        text.clear();
    } else if (znak.unicode() >= 32) {
        text += znak;
    } else {
        return;
    }
    query->SetHledanyText(text);
    FTimer->start();
    horizontalHeader()->viewport()->update();
}

QString TKDBGrid::PodminkaHledani() const
{
    const TKWQuery* query = Query();
    return query ? query->FilterVybPole : QString();
}

// The typed text goes to the server as a quoted literal, never as SQL.
void TKDBGrid::NastavNazevZacina()
{
    FTimer->stop();
    TKWQuery* query = Query();
    if (!query)
        return;
    const QString text = query->HledanyText;
    const QString op = FFieldQSMode == TQuickSearchMode::qsmZacina ? QStringLiteral(".=") : QStringLiteral(".=.");
    try {
        query->SetFilterVybPole(text.isEmpty() ? QString()
                                               : FFieldQuickSearch + QLatin1Char(' ') + op + QLatin1Char(' ')
                                                     + QuotedSQLStr(text));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavNazevZacina"));
    }
    horizontalHeader()->viewport()->update();
}

bool TKDBGrid::Spust(TBasicAction* action)
{
    return action && action->Execute();
}

// The object a cell stands for: an object ID, an object number, or a field
// shown by name or number; a NAZEV_xxxxx column tries its ID_xxxxx field and
// at last the primary key.
bool TKDBGrid::ProhlizejObjektPole()
{
    TDataSet* dataSet = DataSet();
    TField* field = SelectedField();
    if (!dataSet || !field)
        return false;
    if (ZkusPole(field))
        return true;
    const QString nazev = field->FieldName();
    if (nazev.size() == 11 && nazev.startsWith(QLatin1String("NAZEV_")))
        if (ZkusPole(dataSet->FindField(QStringLiteral("ID_") + nazev.mid(6))))
            return true;
    if (const auto* query = qobject_cast<TSQLQuovaDataSet*>(dataSet); query && !query->PrimaryKey().isEmpty())
        return ZkusPole(dataSet->FindField(query->PrimaryKey()));
    return false;
}

bool TKDBGrid::ZkusPole(TField* field)
{
    const TWbField* wb = field ? DejWbField(field) : nullptr;
    if (!wb || field->AsString().isEmpty())
        return false;
    const QString tech = wb->NazevTech;
    const bool cislo = tech.left(11) == QLatin1String("CISLO_OBJCT");
    if (tech != QLatin1String("ID_OBJCT") && !cislo && wb->Zobrazeni != 1 && wb->Zobrazeni != 2)
        return false;
    QString id = field->AsString();
    if (cislo && Session())
        id = Session()->DejIdObjPodleCis(id, QStringLiteral("OB"));
    if (id.isEmpty())
        return false;
    TKDatObjekt objekt;
    objekt.SetIdObjektu(id);
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&objekt);
    if (tech == QLatin1String("ID_OBJCT") || cislo || wb->NazevTechTypu == QLatin1String("_ID_OBJCT")
        || wb->NazevTechTypu == QLatin1String("_ID_KONTAKTU"))
        zadost.SetNazevPole(field->FieldName());
    DejHlavniOkno().ProhlZadost(zadost, window());
    return true;
}

void TKDBGrid::ExportOpisem()
{
    if (DataSet() && DataSet()->Active())
        DejHlavniOkno().ExportOpisem(DataSet());
}

// Numeric plus sums the selected column: from the current row to the end
// with Ctrl, from the first row to the current one with Alt, else all rows.
bool TKDBGrid::SectiSloupec(Qt::KeyboardModifiers mod)
{
    TField* field = SelectedField();
    if (!field || field->FieldName() == ImgInd)
        return false;
    DejHlavniOkno().SumRecords(field, mod == Qt::ControlModifier ? 2 : mod == Qt::AltModifier ? 3 : 0);
    return true;
}

void TKDBGrid::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mod == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape first clears the type-ahead, then runs its action.
        if (mod == Qt::NoModifier && Query() && !Query()->HledanyText.isEmpty()) {
            ZpracujZnak(QChar(127));
            NastavNazevZacina();
            return;
        }
        if (mod == Qt::NoModifier && Spust(FActionEsc))
            return;
        break;
    case Qt::Key_Plus:
        if (SectiSloupec(mod))
            return;
        break;
    case Qt::Key_Insert:
        Spust(FActionIns);
        return;
    case Qt::Key_Delete:
        if (FActionDel || FActionDelCtrl || FActionDelAlt) {
            // Shift changes nothing: only Ctrl and Alt choose the action.
            const bool sCtrl = mod.testFlag(Qt::ControlModifier);
            const bool sAlt = mod.testFlag(Qt::AltModifier);
            if (sCtrl && !sAlt)
                Spust(FActionDelCtrl);
            else if (sAlt && !sCtrl)
                Spust(FActionDelAlt);
            else
                Spust(FActionDel);
        } else if (FCanDelete && DataSet() && DataSet()->Active()) {
            DataSet()->Delete();
        }
        return;
    case Qt::Key_K:
        if (ctrl) {
            auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
            TKDatObjList* kos = globInfo ? globInfo->DejObjBasket() : nullptr;
            const int pred = kos ? kos->Count() : 0;
            if (kos)
                VlozDoSchranky(kos, false, true);
            if (kos && kos->Count() != pred) {
                PrehrajZvukUdalosti(6); // the default sound
                viewport()->update();
                return;
            }
        }
        break;
    case Qt::Key_R:
        if (mod.testFlag(Qt::ControlModifier)) {
            if (mod.testFlag(Qt::ShiftModifier))
                ExportOpisem();
            else
                DejHlavniOkno().TiskMrizky(this);
            return;
        }
        break;
    case Qt::Key_T:
        if (mod.testFlag(Qt::ControlModifier)) {
            const auto* query = qobject_cast<TSQLQuovaDataSet*>(DataSet());
            Informuj(QStringLiteral("Aktuální třídění:\r\n\r\n")
                     + (query ? query->Order().replace(QLatin1Char(','), QStringLiteral("\r\n")) : QString()));
            return;
        }
        break;
    case Qt::Key_W:
        if (mod.testFlag(Qt::ControlModifier)) {
            if (const auto* query = qobject_cast<TKWQuerySezDO*>(DataSet());
                query && query->AktObjekt && !query->AktObjekt->GetIdObjektu().isEmpty())
                DejHlavniOkno().ProhlObjct(*query->AktObjekt, window());
            return;
        }
        break;
    case Qt::Key_F3:
        if (mod == Qt::NoModifier) {
            HledejVeSloupci();
            return;
        }
        if (ctrl) {
            HledejCislo();
            return;
        }
        break;
    case Qt::Key_F7:
        if (!SelectedField())
            Informuj(QStringLiteral("Operaci nelze provést, neboť není vybrán žádný sloupec"));
        else
            Setrid(currentIndex().column(), mod.testFlag(Qt::ShiftModifier));
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        // The first or the last record, staying in the column the user reads.
        if (ctrl) {
            const bool konec = event->key() == Qt::Key_End;
            if (konec)
                FModel->KnowAllRows();
            const int radek = konec ? FModel->rowCount() - 1 : 0;
            if (radek >= 0)
                setCurrentIndex(FModel->index(radek, std::max(currentIndex().column(), 0)));
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (DataSet() && DataSet()->Active() && !Spust(FActionEnter) && !Spust(FActionDblClick))
            ProhlizejObjektPole();
        return;
    case Qt::Key_Backspace:
        ZpracujZnak(mod.testFlag(Qt::ControlModifier) ? QChar(127) : QChar(8));
        if (mod.testFlag(Qt::ControlModifier))
            NastavNazevZacina();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (!ctrl && text.size() == 1 && text[0].unicode() >= 32 && text != QLatin1String("+")
        && NazevPole(SelectedField()) != ImgInd) {
        ZpracujZnak(text[0]);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TKDBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!indexAt(event->position().toPoint()).isValid())
        return;
    if (!Spust(FActionDblClick) && !Spust(FActionEnter))
        ProhlizejObjektPole();
}

// A list whose length is not known yet learns it once its first screen is
// painted, when the program is idle: the server counts while the window
// goes on, the scroll bar is right once the count comes, and a jump to the
// end costs only its last screen.
void TKDBGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (FModel->AllRowsKnown() || FPocetZadan)
        return;
    FPocetZadan = true;
    QTimer::singleShot(0, this, [this] { ZjistiPocet(); });
}

// A count that failed is not asked again by itself: Ctrl+End asks it.
void TKDBGrid::ZjistiPocet()
{
    const TDataSet* dataSet = DataSet();
    try {
        if (dataSet && dataSet->State() == TDataSetState::dsBrowse)
            FModel->CountRows();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBGrid.ZjistiPocet"));
        return;
    }
    FPocetZadan = false;
}

// One wheel step moves one record, as in the system's other lists.
void TKDBGrid::wheelEvent(QWheelEvent* event)
{
    TDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active())
        return;
    dataSet->MoveBy(event->angleDelta().y() < 0 ? 1 : -1);
    event->accept();
}

void TKDBGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const bool naRadku = indexAt(event->position().toPoint()).isValid();
    FDragPending = (FPovolVysilat || FPovolPresun) && naRadku && DataSet() && DataSet()->Active() && !DataSet()->IsEmpty();
    FDragStart = event->position().toPoint();
    FDragTlacitko = event->button();
}

void TKDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    FDragPending = false;
    QTableView::mouseReleaseEvent(event);
}

void TKDBGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragPending
        || (event->position().toPoint() - FDragStart).manhattanLength() < QApplication::startDragDistance()) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    FDragPending = false;
    TKDragObject* tazeni = FTazeni->Zacni(FDragTlacitko, event->modifiers());
    if (!tazeni)
        return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(MimeTazeni, tazeni->DejPrvniObjekt()->GetIdObjektu().toUtf8());
    drag->setMimeData(data);
    aktivniTazeni = tazeni;
    drag->exec(Qt::MoveAction | Qt::CopyAction | Qt::LinkAction);
    aktivniTazeni = nullptr;
    FTazeni->Konec();
}

void TKDBGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (aktivniTazeni && event->mimeData()->hasFormat(MimeTazeni) && FTazeni->Prijme(*aktivniTazeni))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKDBGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (aktivniTazeni && event->mimeData()->hasFormat(MimeTazeni) && FTazeni->Prijme(*aktivniTazeni))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKDBGrid::dropEvent(QDropEvent* event)
{
    if (!aktivniTazeni || !event->mimeData()->hasFormat(MimeTazeni)) {
        event->ignore();
        return;
    }
    const QModelIndex cil = indexAt(event->position().toPoint());
    if (cil.isValid())
        setCurrentIndex(cil);
    FTazeni->Upust(*aktivniTazeni);
    event->acceptProposedAction();
}

// The search runs with whole rows selected; the grid's selection comes
// back afterwards, also after a failure.
void TKDBGrid::HledejVeSloupci()
{
    TKWQuery* query = Query();
    const TField* field = SelectedField();
    if (!query || !field)
        return;
    if (!FHledej)
        FHledej = std::make_unique<TKHledejDialog>();
    FHledej->SetImageList(Images());
    FHledej->SetFieldName(field->FieldName());
    FHledej->SetQueData(query);
    const auto chovani = selectionBehavior();
    const int sloupec = currentIndex().column();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    try {
        FHledej->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("HledejVeSloupci"));
    }
    setSelectionBehavior(chovani);
    setCurrentIndex(FModel->index(std::max(FModel->CurrentRow(), 0), sloupec));
}

void TKDBGrid::HledejCislo()
{
    auto* query = qobject_cast<TKWQuerySezDO*>(DataSet());
    if (!query)
        return;
    if (!FHledejCislo)
        FHledejCislo = std::make_unique<TKHledejCisloDialog>();
    FHledejCislo->SetQueData(query);
    try {
        FHledejCislo->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("HledejCislo"));
    }
}
