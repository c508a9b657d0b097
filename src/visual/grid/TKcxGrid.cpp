/*
 * Extends the data grid with layered object images, shortened texts, grouped columns, in-place
 * editing, column filters and sorting, and adds a subclass with shortcut keys, header looks,
 * stored column orders and operations over several rows. Painting goes through a delegate that
 * asks the grid, cell by cell, what sort of column it is drawing. Sorting, grouping and filtering
 * are written to the dataset while its controls are disabled, and the error paths have to enable
 * them again. A model reset leads back to the column setup: designed columns first, then the
 * OnBuildColumns hook.
 */
#include "visual/grid/TKcxGrid.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKVazbyList.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/DateUtils.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/controls/KNapovedaPole.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TFrmColManager.h"
#include "visual/grid/TKTazeniMrizky.h"
#include "visual/trees/TKKresbaUzlu.h"

#include <QCursor>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QString PoleObrazku = QStringLiteral("IMG_IND_OBJCT");
constexpr int VelikostObrazku = 16;

// The fields the overlays read, carried with every row whether a column
// shows them or not (the opened-mark and attachments never show).
enum TPoleVrstev { pvOtevreno, pvPrilohy, pvOdezva, pvEnabled, pvZanik };
// The order must match TPoleVrstev, because the enum value is passed to the model as the position
// in this list.
const QStringList PoleVrstev = {QStringLiteral("OTEVRENO_VAAVI"), QStringLiteral("PRILOHY_EXIST_OBJCT"),
                                QStringLiteral("VAR_ODEZVY_EMAIL_OBJCT"), QStringLiteral("ENABLED_PRODU"),
                                QStringLiteral("DAT_ZANIK_OBJCT")};

bool JePravda(const QVariant& hodnota)
{
    return hodnota.isValid() && !hodnota.isNull() && hodnota.toBool();
}

// Paints the object images with their overlays, the shortened texts and
// the current row's shade; a cell's text shaped once where it can be (a
// screen of cells is painted at every switch and scroll).
class TKcxGridDelegate : public QStyledItemDelegate {
public:
    explicit TKcxGridDelegate(TKCustomCxGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    // The current row in the light grey of the selection, only its focused
    // cell in the highlight colours.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem volby(option);
        const bool zaostrena = index == FGrid->currentIndex();
        const bool radek = index.row() == FGrid->currentIndex().row();
        // Replaces the state the view passed in; with whole-row selection the highlight would
        // otherwise cover the entire row.
        volby.state.setFlag(QStyle::State_Selected, zaostrena);
        if (!zaostrena && radek && FGrid->PodsvititRadek())
            painter->fillRect(option.rect, QColor(231, 231, 231));
        // Tested first, so a grouped column skips the custom draw hook, the image layers and the
        // basket shade.
        if (FGrid->JeSeskupenySloupec(index.column())) {
            KresliSkupinu(painter, volby, index);
            return;
        }
        if (!FGrid->JeObrazkovySloupec(index.column())) {
            if (FGrid->OnCustomDrawCell)
                FGrid->OnCustomDrawCell(index, volby);
            initStyleOption(&volby, index);
            TKKresbaUzlu::Kresli(painter, volby);
            return;
        }
        // Drawn after the row shade, so silver wins on the current row; the focused cell is left
        // out.
        if (!zaostrena && FGrid->Tazeni().JeVKosi(index.row()))
            painter->fillRect(option.rect, QColor(192, 192, 192));
        const TCustomImageList* obrazky = FGrid->Images();
        if (!obrazky)
            return;
        // Painted in list order, so a later layer covers an earlier one at the same place.
        for (const TKVrstvaObrazku& vrstva : FGrid->VrstvyObrazku(index.row(), option.rect)) {
            const QIcon ikona = obrazky->Icon(vrstva.Index);
            painter->drawPixmap(vrstva.Bod, ikona.pixmap(QSize(VelikostObrazku, VelikostObrazku),
                                                         vrstva.Zvyraznena ? QIcon::Selected : QIcon::Normal));
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base has to run first: it supplies the text to shorten and the metrics of the cell's
        // own font.
        QStyledItemDelegate::initStyleOption(option, index);
        if (FGrid->JeZkracovanySloupec(index.column()))
            option->text =
                TKCustomCxGrid::ZkratText(option->text, FGrid->columnWidth(index.column()), option->fontMetrics);
    }

private:
    // A grouped column: its value where the group starts, under a line
    // across the cell; empty within the group.
    void KresliSkupinu(QPainter* painter, QStyleOptionViewItem& volby, const QModelIndex& index) const
    {
        // Within a group the item is still drawn, without text, icon or check box, so its
        // background and focus look remain.
        if (!FGrid->ZacinaSkupinu(index.row(), index.column())) {
            initStyleOption(&volby, index);
            volby.text.clear();
            volby.icon = QIcon();
            volby.features &= ~QStyleOptionViewItem::HasCheckIndicator;
            FGrid->style()->drawControl(QStyle::CE_ItemViewItem, &volby, painter, FGrid);
            return;
        }
        // The base paint calls the overridden initStyleOption, so shortening applies to group
        // values too. The line is drawn afterwards to lie on top of the cell's background.
        QStyledItemDelegate::paint(painter, volby, index);
        painter->save();
        painter->setPen(FGrid->palette().color(QPalette::Dark));
        painter->drawLine(volby.rect.topLeft(), volby.rect.topRight());
        painter->restore();
    }

    TKCustomCxGrid* FGrid;
};

// Splits at semicolons and trims each name: "A; B;;C" gives A, B and C.
QStringList Seznam(const QString& text)
{
    QStringList polozky;
    for (const QString& polozka : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        polozky << polozka.trimmed();
    return polozky;
}

} // namespace

TKCustomCxGrid::TKCustomCxGrid(QWidget* parent) : TKDBGrid(parent)
{
    setItemDelegate(new TKcxGridDelegate(this));
    Model()->SetDoplnkovaPole(PoleVrstev);
    connect(Model(), &QAbstractItemModel::modelReset, this, [this] { ObnovSloupce(); });
    connect(Model(), &TDataSetModel::EditFailed, this, &TKCustomCxGrid::OznamChybuEditace);
    // Moves made by code emit this signal as well, for example those in PouzijNavrzene or
    // VratPoradiFieldu, so the hook can run several times during one rearrangement.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (OnBuildColumns)
            OnBuildColumns(this);
    });
    // Grid lines and the whole current row as the user's settings ask
    // (read by the base).
    TKcxDBGridOptions volby = TKcxDBGridOption::dgTitles | TKcxDBGridOption::dgIndicator
                              | TKcxDBGridOption::dgColumnResize | TKcxDBGridOption::dgColumnFiltering
                              | TKcxDBGridOption::dgColumnSorting;
    // SetOptions sets grid lines and selection from the flags alone, so the state left by the base
    // is copied into them first; it would be switched off otherwise.
    if (showGrid())
        volby |= TKcxDBGridOption::dgColLines | TKcxDBGridOption::dgRowLines;
    if (PodsvititRadek())
        volby |= TKcxDBGridOption::dgRowSelect;
    SetOptions(volby);
}

void TKCustomCxGrid::SetOptions(TKcxDBGridOptions value)
{
    FOptions = value;
    horizontalHeader()->setVisible(value.testFlag(TKcxDBGridOption::dgTitles));
    verticalHeader()->setVisible(value.testFlag(TKcxDBGridOption::dgIndicator));
    horizontalHeader()->setSectionResizeMode(value.testFlag(TKcxDBGridOption::dgColumnResize)
                                                 ? QHeaderView::Interactive
                                                 : QHeaderView::Fixed);
    // Qt has one switch for both directions, so either flag turns on all the grid lines.
    setShowGrid(value.testFlag(TKcxDBGridOption::dgColLines) || value.testFlag(TKcxDBGridOption::dgRowLines));
    setSelectionBehavior(value.testFlag(TKcxDBGridOption::dgRowSelect) ? QAbstractItemView::SelectRows
                                                                       : QAbstractItemView::SelectItems);
    setSelectionMode(value.testFlag(TKcxDBGridOption::dgMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                                     : QAbstractItemView::SingleSelection);
    NastavEditaci();
}

void TKCustomCxGrid::SetReadOnly(bool value)
{
    // Goes through SetOptions so that the edit triggers and the model follow the changed flag.
    SetOptions(FOptions.setFlag(TKcxDBGridOption::dgEditing, !value));
}

void TKCustomCxGrid::NastavEditaci()
{
    const bool edituje = FOptions.testFlag(TKcxDBGridOption::dgEditing);
    // The model and the view are switched together: the view's triggers decide when an editor
    // opens, the model whether editing in place is on.
    Model()->SetEditInPlace(edituje);
    if (!edituje)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    else if (FOptions.testFlag(TKcxDBGridOption::dgAlwaysShowEditor))
        setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::EditKeyPressed
                        | QAbstractItemView::SelectedClicked);
    else
        setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

// The record was put back as it was; the user learns why.
void TKCustomCxGrid::OznamChybuEditace(const QString& chyba)
{
    TAppContext::Current().UserInteraction().MessageDlg(chyba, TMsgDlgType::mtError, mbOK);
}

void TKCustomCxGrid::SetImageFieldName(const QString& value)
{
    FImageFieldName = value;
    // Split once here, because the delegate asks about the column for each cell it paints.
    FObrazkova = Seznam(value);
    viewport()->update();
}

void TKCustomCxGrid::SetAutoShortFields(const QString& value)
{
    FAutoShortFields = value;
    FZkracovana = Seznam(value);
    viewport()->update();
}

void TKCustomCxGrid::Loaded()
{
    SetOptions(FOptions);
    // Designed columns count only if the model already has some at this point; otherwise the grid
    // takes whatever columns the list brings.
    FPersistentFields = FPersistentFields && Model()->columnCount() > 0;
    // The order to which ObnovSloupce returns after each model reset.
    if (FPersistentFields)
        FNavrzene = PoradiSloupcu();
}

// A new field list: designed columns are put back.
void TKCustomCxGrid::ObnovSloupce()
{
    // The designed layout goes first, so the hook finds the columns already hidden and ordered.
    if (FPersistentFields)
        PouzijNavrzene();
    if (OnBuildColumns)
        OnBuildColumns(this);
}

// Only the designed columns show, in their order, whatever the list brings.
void TKCustomCxGrid::PouzijNavrzene()
{
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < Model()->columnCount(); ++column) {
        const TField* field = Model()->FieldOfColumn(column);
        setColumnHidden(column, !field || !FNavrzene.contains(field->FieldName()));
    }
    int pozice = 0;
    for (const QString& pole : std::as_const(FNavrzene)) {
        const int column = ColumnByFieldName(pole);
        // The position advances just for fields that were found: with A, B and C designed and B
        // missing, C lands at 1. Filling from the left leaves the columns already placed where
        // they are.
        if (column >= 0)
            header->moveSection(header->visualIndex(column), pozice++);
    }
}

void TKCustomCxGrid::NastavFiltrSloupcu(const QList<TKPodminkaSloupce>& podminky)
{
    TDataSet* dataSet = DataSet();
    if (!dataSet || !FOptions.testFlag(TKcxDBGridOption::dgColumnFiltering))
        return;
    QString text = SestavFiltrSloupcu(*dataSet, podminky);
    // Runs before the dataset is touched; whatever the text holds afterwards is what gets applied.
    if (OnFilterChanging)
        OnFilterChanging(text);
    // Text and switch are both remembered, because the error path has to restore the pair.
    const QString predtim = dataSet->Filter();
    const bool filtrovano = dataSet->Filtered();
    dataSet->DisableControls();
    try {
        // The list is read again once: a new text over a filtered list
        // requeries by itself.
        if (text.isEmpty())
            dataSet->SetFilteredValue(false);
        dataSet->SetFilter(text);
        if (!text.isEmpty() && dataSet->Active() && !dataSet->Filtered())
            dataSet->SetFilteredValue(true);
    } catch (...) {
        // The server refused the condition: the list as it was.
        try {
            // Filtering goes off before the old text returns, so that putting the text back does
            // not requery by itself; the last step restores the former state.
            dataSet->SetFilteredValue(false);
            dataSet->SetFilter(predtim);
            dataSet->SetFilteredValue(filtrovano);
        } catch (std::exception&) {
            // The first error is the one to tell.
        }
        // Disabling and enabling must balance on this path too, or the bound controls would stay
        // frozen. The rethrow leaves FFiltr at the conditions that still apply.
        dataSet->EnableControls();
        throw;
    }
    dataSet->EnableControls();
    FFiltr = podminky;
}

void TKCustomCxGrid::Setrid(int column, bool pridat)
{
    const bool zrusit = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    // A click takes a column from state 0 or 2 to 1 and from 1 to 2; with Ctrl it asks for 0,
    // which removes the column's sort.
    ZmenTrideniSloupce(column, zrusit ? 0 : StavTrideni(column) == 1 ? 2 : 1, pridat);
}

void TKCustomCxGrid::ZmenTrideniSloupce(int column, int smer, bool pridat)
{
    TField* field = Model()->FieldOfColumn(column);
    if (!field || field->FieldName() == PoleObrazku || !FOptions.testFlag(TKcxDBGridOption::dgColumnSorting))
        return;
    bool nahradit = !pridat;
    if (smer == 0) {
        // Removing one column's sort keeps the others'; the last one's
        // removal clears the order.
        bool jine = false;
        for (int c = 0; c < Model()->columnCount(); ++c)
            jine = jine || (c != column && StavTrideni(c) > 0);
        // With sorts on A and B, removing B finds A still sorted and does not replace the order.
        // Removing A afterwards finds none, so the whole order is replaced.
        nahradit = !jine;
    }
    bool handled = false;
    // A hook that sets handled takes over the sorting: the query is left alone and OnSetrideno is
    // not called.
    if (OnSortingChanged)
        OnSortingChanged(field, smer, nahradit ? 1 : 0, handled);
    auto* query = qobject_cast<TKWQuery*>(DataSet());
    if (handled || !query)
        return;
    query->DisableControls();
    try {
        if (query->Ordered())
            query->SetOrdered(false);
        SetridPodleFieldu(query, field->FieldName(), smer, nahradit);
        query->SetOrdered(true);
    } catch (std::exception& e) {
        // Enabled before the error is reported, so the list is live again by then.
        query->EnableControls();
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoSortingChanged"));
        horizontalHeader()->viewport()->update();
        return;
    }
    query->EnableControls();
    horizontalHeader()->viewport()->update();
    // Reached only after the new order was applied without an error.
    if (OnSetrideno)
        OnSetrideno();
}

void TKCustomCxGrid::SetSeskupeni(const QStringList& pole)
{
    auto* query = qobject_cast<TKWQuery*>(DataSet());
    QStringList platna;
    // Unknown fields, the object image field and repeats are dropped; the rest keep the order
    // given.
    for (const QString& p : pole)
        if (DataSet() && DataSet()->FindField(p) && p != PoleObrazku && !platna.contains(p))
            platna << p;
    if (query && !platna.isEmpty()) {
        query->DisableControls();
        try {
            if (query->Ordered())
                query->SetOrdered(false);
            // The first field replaces the existing order and the others are added behind it,
            // which makes the group fields the leading sort keys. ZacinaSkupinu compares
            // neighbouring rows, so equal values have to stand together. An empty list ends the
            // grouping but leaves the sort order as it is.
            for (int i = 0; i < platna.size(); ++i)
                SetridPodleFieldu(query, platna[i], 1, i == 0);
            query->SetOrdered(true);
        } catch (std::exception& e) {
            query->EnableControls();
            ZpracujVyjimku(e, nullptr, QStringLiteral("SetSeskupeni"));
            // FSeskupeni is not yet changed here, so a failed sort keeps the former grouping.
            return;
        }
        query->EnableControls();
    }
    FSeskupeni = platna;
    QHeaderView* header = horizontalHeader();
    // Group columns move to the far left in grouping order: for B, A the column B goes to 0 and A
    // to 1.
    for (int i = 0; i < platna.size(); ++i)
        header->moveSection(header->visualIndex(ColumnByFieldName(platna[i])), i);
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

bool TKCustomCxGrid::JeSeskupenySloupec(int column) const
{
    if (FSeskupeni.isEmpty())
        return false;
    const TField* field = Model()->FieldOfColumn(column);
    return field && FSeskupeni.contains(field->FieldName());
}

bool TKCustomCxGrid::ZacinaSkupinu(int row, int column) const
{
    if (row <= 0)
        return true;
    const TField* field = Model()->FieldOfColumn(column);
    const qsizetype uroven = field ? FSeskupeni.indexOf(field->FieldName()) : -1;
    // A change in an outer level starts a new group in the inner ones too. Grouped by A and B, the
    // rows (1, x) and (2, x) start a group in column B at the second row, although x repeats.
    for (qsizetype i = 0; i <= uroven; ++i) {
        const int c = ColumnByFieldName(FSeskupeni[i]);
        if (Model()->index(row, c).data(Qt::EditRole) != Model()->index(row - 1, c).data(Qt::EditRole))
            return true;
    }
    // For a column that is not grouped the loop does not run and each row counts as a start; for a
    // grouped one, reaching this line means that nothing changed.
    return uroven < 0;
}

// The object image column is always one: its number means nothing as text.
QStringList TKCustomCxGrid::ObrazkovaPole() const
{
    // The object image field is appended last, so VrstvyObrazku prefers a configured field that is
    // present in the list.
    return FObrazkova.contains(PoleObrazku) ? FObrazkova : FObrazkova + QStringList{PoleObrazku};
}

// Asked for every cell painted: no list of the image fields is made.
bool TKCustomCxGrid::JeObrazkovySloupec(int column) const
{
    const TField* field = Model()->FieldOfColumn(column);
    if (!field)
        return false;
    const QString jmeno = field->FieldName();
    return jmeno == PoleObrazku || FObrazkova.contains(jmeno);
}

QList<TKVrstvaObrazku> TKCustomCxGrid::VrstvyObrazku(int row, const QRect& bunka) const
{
    QList<TKVrstvaObrazku> vrstvy;
    int column = -1;
    for (const QString& pole : ObrazkovaPole())
        if ((column = ColumnByFieldName(pole)) >= 0)
            break;
    const QVariant hodnota = column < 0 ? QVariant() : Model()->index(row, column).data(Qt::EditRole);
    // Without a query, an image list or a value there are no layers, and the cell shows just its
    // background.
    if (column < 0 || !qobject_cast<TKWQuery*>(DataSet()) || !Images() || Images()->Count() == 0
        || !hodnota.isValid() || hodnota.isNull())
        return vrstvy;
    const int obrazek = hodnota.toInt();
    // Centres the image vertically and uses the same gap as the left margin: a cell 20 high gives
    // 2.
    const int dy = (bunka.height() - VelikostObrazku) / 2;
    const int left = bunka.left() + dy;
    const int top = bunka.top() + dy;
    const TDataSetModel* model = Model();
    const auto ma = [model](TPoleVrstev pole) { return model->DoplnkovePole(pole) != nullptr; };
    const auto hodnotaPole = [model, row](TPoleVrstev pole) { return model->DoplnkovaHodnota(row, pole); };
    const auto poPrvnim = [model](TPoleVrstev pole) {
        const TField* field = model->DoplnkovePole(pole);
        return field && field->Index() > 0;
    };
    // Offset of the object image within the cell. If the list carries the opened-mark or
    // attachment field at an index above 0, the image moves left to 2 and ends at 18, where those
    // marks begin; otherwise it sits at 10.
    const int g = poPrvnim(pvOtevreno) || poPrvnim(pvPrilohy) ? 2 : 10;
    // A row with no opened-mark at all has not been opened.
    const bool neotevreno = ma(pvOtevreno) && !JePravda(hodnotaPole(pvOtevreno));
    const bool prilohy = JePravda(hodnotaPole(pvPrilohy));
    // A list without the enabled field treats its objects as active, while a field that is present
    // but null makes the row inactive. Image 193 is exempt.
    const bool neaktivni = ma(pvEnabled) && obrazek != 193 && !JePravda(hodnotaPole(pvEnabled));
    const QVariant zanik = hodnotaPole(pvZanik);
    // Compared with the clock at each call, so a row can change its look without new data, once it
    // is painted again.
    const bool prosly =
        !neaktivni && zanik.isValid() && !zanik.isNull() && zanik.toDateTime() < QDateTime::currentDateTime();
    // Added before the unopened mark, which uses the same spot and so covers it; in that case the
    // attachment image is drawn in its selected look.
    if (prilohy)
        vrstvy.append({38, {left + 18, top}, neotevreno});
    vrstvy.append({obrazek, {left + g, top}, neaktivni || prosly});
    if (neotevreno)
        vrstvy.append({89, {left + 18, top}, false});
    // The presence of the response field decides, not its value: with the field in the list the
    // inactive or expired overlay is left out, even for a response of 0. Responses 1 to 3 map to
    // images 234 to 236.
    if (ma(pvOdezva)) {
        const int odezva = hodnotaPole(pvOdezva).toInt();
        if (odezva >= 1 && odezva <= 3)
            vrstvy.append({233 + odezva, {left + g, top}, false});
    } else if (neaktivni || prosly) {
        if (obrazek == 104)
            vrstvy.append({253, {left + g - 2, top + 1}, false});
        else
            vrstvy.append({24, {left + g, top}, false});
    }
    return vrstvy;
}

bool TKCustomCxGrid::JeZkracovanySloupec(int column) const
{
    if (FZkracovana.isEmpty())
        return false;
    const TField* field = Model()->FieldOfColumn(column);
    return field && FZkracovana.contains(field->FieldName());
}

QString TKCustomCxGrid::ZobrazenyText(int row, int column) const
{
    const QString text = Model()->index(row, column).data(Qt::DisplayRole).toString();
    // Measures with the grid's font, whereas the delegate uses the font of the cell.
    return JeZkracovanySloupec(column) ? ZkratText(text, columnWidth(column), fontMetrics()) : text;
}

QString TKCustomCxGrid::ZkratText(const QString& text, int sirka, const QFontMetrics& metriky)
{
    // The text must be strictly narrower than the column; an exact fit is already shortened.
    if (metriky.horizontalAdvance(text) < sirka)
        return text;
    int delka = 0;
    while (delka < text.size() && metriky.horizontalAdvance(text.left(delka + 1)) < sirka)
        ++delka;
    // Two more characters give way to the dots: if six characters of "Dokument" fit, the result is
    // "Doku...". When fewer than three fit, just the dots remain.
    return text.left(std::max(0, delka - 2)) + QStringLiteral("...");
}

TKcxGrid::TKcxGrid(QWidget* parent) : TKCustomCxGrid(parent)
{
    QHeaderView* header = horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint&) { OtevriSpravceSloupcu(QCursor::pos()); });
    // After a new field list the columns count as standing in field order, which spares
    // LoadPoradiSloupcu from moving them back.
    connect(Model(), &QAbstractItemModel::modelReset, this, [this] { FPoradiFieldu = true; });
    NastavVzhled();
}

void TKcxGrid::NastavVzhled()
{
    if (!FAcceptPreference)
        return;
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    // A missing user or missing preferences give the same code as a missing setting, which
    // VzhledZKodu turns into Plochy.
    const QString kod = user && user->Preference()
                            ? user->Preference()->ReadString(QStringLiteral("TBLK"), QStringLiteral("STYL_GRIDU"),
                                                             QStringLiteral("FLT"))
                            : QStringLiteral("FLT");
    SetVzhled(VzhledZKodu(kod));
}

TKVzhledMrizky TKcxGrid::VzhledZKodu(const QString& kod)
{
    const QString k = kod.trimmed().toUpper();
    if (k == QLatin1String("STD"))
        return TKVzhledMrizky::Standardni;
    if (k == QLatin1String("ULF"))
        return TKVzhledMrizky::UltraPlochy;
    // Codes that are not recognised, FLT among them, end here; case and surrounding blanks do not
    // matter, so " std " still means Standardni.
    return TKVzhledMrizky::Plochy;
}

void TKcxGrid::SetVzhled(TKVzhledMrizky value)
{
    FVzhled = value;
    setFrameShape(QFrame::NoFrame);
    static const QString plochy = QStringLiteral(
        "QHeaderView::section { border: none; border-right: 1px solid palette(mid); "
        "border-bottom: 1px solid palette(mid); background: palette(button); padding: 2px 4px; }");
    static const QString ultraPlochy = QStringLiteral(
        "QHeaderView::section { border: none; border-bottom: 1px solid palette(midlight); "
        "background: palette(base); padding: 2px 4px; }");
    // An empty style sheet gives the header back to the platform's style.
    horizontalHeader()->setStyleSheet(value == TKVzhledMrizky::Standardni ? QString()
                                      : value == TKVzhledMrizky::UltraPlochy ? ultraPlochy
                                                                             : plochy);
}

QString TKcxGrid::HintPole(TField* field)
{
    if (!field)
        return {};
    if (field->FieldName() == QLatin1String("OPENED"))
        return QStringLiteral("Signalizace neotevřeného objektu");
    return NapovedaPole(field);
}

void TKcxGrid::DoFieldEnter()
{
    TField* field = SelectedField();
    if (OnFieldEnter)
        OnFieldEnter(field);
    // Runs without a selected field too; the hint is empty then and replaces the text of the
    // previous field.
    TKStatusAction::Globalni().SetText(HintPole(field));
}

void TKcxGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    TKCustomCxGrid::currentChanged(current, previous);
    // Moving up and down within a column keeps the hint. Changes made while the grid lacks focus
    // are caught up by focusInEvent.
    if (hasFocus() && current.column() != previous.column())
        DoFieldEnter();
}

void TKcxGrid::focusInEvent(QFocusEvent* event)
{
    TKCustomCxGrid::focusInEvent(event);
    DoFieldEnter();
}

void TKcxGrid::focusOutEvent(QFocusEvent* event)
{
    TKCustomCxGrid::focusOutEvent(event);
    SmazNapovedu();
}

void TKcxGrid::ZmenTrideni()
{
    const int column = currentIndex().column();
    if (column < 0)
        return;
    // Unlike Setrid this does not look at the Ctrl key, so the keyboard path switches between
    // directions 1 and 2 and does not remove a sort.
    ZmenTrideniSloupce(column, StavTrideni(column) == 1 ? 2 : 1, false);
}

void TKcxGrid::PridejTrideni()
{
    const int column = currentIndex().column();
    if (column < 0)
        return;
    ZmenTrideniSloupce(column, StavTrideni(column) == 1 ? 2 : 1, true);
}

void TKcxGrid::keyPressEvent(QKeyEvent* event)
{
    // Only Shift is examined, so F7 with another modifier sorts as plain F7 does, while Ctrl+L
    // below must match exactly. Without a selected field F7 goes on to the base.
    if (event->key() == Qt::Key_F7 && SelectedField()) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            PridejTrideni();
        else
            ZmenTrideni();
        return;
    }
    if (event->key() == Qt::Key_L && event->modifiers() == Qt::ControlModifier) {
        TiskStitku();
        return;
    }
    TKCustomCxGrid::keyPressEvent(event);
}

void TKcxGrid::LoadPoradiSloupcu(const QString& idSlozky)
{
    // FPoradiFieldu tells whether the columns stand in field order. A stored order clears it; a
    // folder without one moves the columns back only if an earlier folder had rearranged them.
    if (NactiPoradiSloupcu(*this, idSlozky, TKNejmenovaneSloupce::Potom)) {
        FPoradiFieldu = false;
        if (OnBuildColumns)
            OnBuildColumns(this);
    } else if (!FPoradiFieldu) {
        VratPoradiFieldu();
    }
}

void TKcxGrid::SavePoradiSloupcu(const QString& idSlozky, const QString& sekce, bool jenSmazat)
{
    UlozPoradiSloupcu(*this, idSlozky, sekce, jenSmazat);
    // The order on screen now belongs to this folder, so the next folder without a stored order
    // has to reset it.
    FPoradiFieldu = false;
}

// Every column at the place of its field in the list.
void TKcxGrid::VratPoradiFieldu()
{
    QHeaderView* header = horizontalHeader();
    // Goes from the left, so after each step the columns up to this one are in their final places.
    for (int column = 0; column < Model()->columnCount(); ++column)
        header->moveSection(header->visualIndex(column), column);
    FPoradiFieldu = true;
}

QList<int> TKcxGrid::VybraneRadky() const
{
    QList<int> radky;
    // selectedRows reports only rows whose cells are all selected; single selected cells do not
    // count.
    if (Options().testFlag(TKcxDBGridOption::dgMultiSelect))
        for (const QModelIndex& index : selectionModel()->selectedRows())
            radky << index.row();
    // Fewer than two selected rows means the current row, so callers can test the size to tell
    // single from multiple. The value may be negative, and ProjdiRadky skips such a row.
    if (radky.size() < 2)
        radky = {Model()->CurrentRow()};
    // The selection model does not promise row order, and the rows are to be handled from top to
    // bottom.
    std::sort(radky.begin(), radky.end());
    return radky;
}

void TKcxGrid::ProjdiRadky(const QList<int>& radky, const std::function<void()>& radek) const
{
    TDataSet* dataSet = DataSet();
    const int zpet = Model()->CurrentRow();
    // The walk really moves the dataset's current record. Controls stay disabled until the
    // original row is restored, so bound views do not follow each step. An exception from the
    // callback takes the same way back and is then passed on, so callers have to catch it.
    dataSet->DisableControls();
    try {
        for (int r : radky)
            if (r >= 0 && Model()->GotoRow(r))
                radek();
    } catch (...) {
        if (zpet >= 0)
            Model()->GotoRow(zpet);
        dataSet->EnableControls();
        throw;
    }
    if (zpet >= 0)
        Model()->GotoRow(zpet);
    dataSet->EnableControls();
}

void TKcxGrid::VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat)
{
    if (!kos || FPlniKos || !DataSet() || !DataSet()->Active())
        return;
    const QList<int> radky = VybraneRadky();
    // A single object is taken straight from the current record, without moving the dataset.
    if (radky.size() < 2) {
        Tazeni().VlozDoSchranky(kos, ukazatPopis, prepinat);
        return;
    }
    // Refuses a nested call while the walk is moving the current record.
    FPlniKos = true;
    try {
        // The description is held back for each row and shown once after the walk.
        ProjdiRadky(radky, [&] { Tazeni().VlozDoSchranky(kos, false, prepinat); });
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VlozDoSchranky"));
    }
    FPlniKos = false;
    if (ukazatPopis)
        kos->DejPopisSchranky(Session());
}

void TKcxGrid::TiskStitku()
{
    DejHlavniOkno().TiskStitku(this);
}

void TKcxGrid::VlozVazbyDoSchranky(TKVazbyList& seznam, bool ukazatPocet)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(DataSet());
    if (!query || !query->Active())
        return;
    // Taken before the question, whose wording depends on the count. Answering No adds the new
    // relations to those already in the list.
    const QList<int> radky = VybraneRadky();
    if (seznam.Count() > 0
        && TAppContext::Current().UserInteraction().MessageDlg(
               QStringLiteral("Schránka není prázdná. Přejete si ji před vložením ")
                   + (radky.size() < 2 ? QStringLiteral("nového objektu") : QStringLiteral("nových objektů"))
                   + QStringLiteral(" vyprázdnit?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo)
               == mrYes)
        seznam.Vymaz();
    // Each row's relation by its ID, without the per-row refresh of rights.
    SetRefrPovolen(query, false);
    try {
        TKVazba vazba(KConnection(query));
        ProjdiRadky(radky, [&] {
            // Rows without a relation ID, and those whose relation cannot be loaded, are skipped
            // without a message.
            if (const QString id = query->DejIdVazby(); !id.isEmpty() && vazba.Stabilizuj(id, true))
                seznam.Pridej(vazba);
        });
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VlozVazbyDoSchranky"));
    }
    // Placed after the catch, so an error during the walk does not leave the refresh switched off.
    SetRefrPovolen(query, true);
    if (ukazatPocet)
        seznam.UkazPocet();
}

void TKcxGrid::OtevriSpravceSloupcu(const QPoint& kde)
{
    // The manager is a local object and is destroyed as soon as Spust returns.
    TFrmColManager spravce(this);
    spravce.move(kde);
    spravce.Spust();
}
