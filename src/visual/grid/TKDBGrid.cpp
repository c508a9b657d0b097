#include "visual/grid/TKDBGrid.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/TStringList.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKDragObject.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKHledejCisloDialog.h"
#include "visual/dialogs/TKHledejDialog.h"
#include "visual/forms/IMainWindow.h"
#include "visual/grid/KVzhledSeznamu.h"
#include "visual/grid/TKKlavesySeznamu.h"

#include "platform/widgets/TCustomImageList.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

const QString ImgInd = QStringLiteral("IMG_IND_OBJCT");
// Objects dragged between the program's lists: the drag object of the
// running drag travels beside the mime data, which only marks it.
const QString MimeTazeni = QStringLiteral("application/x-lumravia-tkdragobject");
TKDragObject* aktivniTazeni = nullptr;
constexpr int VychoziSirka = 100;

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
        if (NazevPole(FGrid->Model()->FieldOfColumn(index.column())) != ImgInd) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        if (!vybrana && FGrid->JeVKosi(index.row()))
            painter->fillRect(option.rect, QColor(192, 192, 192));
        bool ok = false;
        const int obrazek = index.data(Qt::EditRole).toInt(&ok);
        if (ok && FGrid->Images && obrazek >= 0 && obrazek < FGrid->Images->Count()) {
            const QSize velikost(16, 16);
            const QPoint kde(option.rect.left() + (option.rect.width() - velikost.width()) / 2, option.rect.top() + 1);
            painter->drawPixmap(kde, FGrid->Images->Icon(obrazek).pixmap(velikost));
        }
    }

private:
    TKDBGrid* FGrid;
};

// Paints the titles as the system's lists do: the caption placed by the
// column's alignment, the sort marker image beside it, the type-ahead
// column's caption with the typed text in red.
class TKDBGridHeader : public QHeaderView {
public:
    explicit TKDBGridHeader(TKDBGrid* grid) : QHeaderView(Qt::Horizontal, grid), FGrid(grid) {}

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
        const int index = stav == 2 ? FGrid->ImageIndexUp : FGrid->ImageIndexDown;
        const bool znacka = stav > 0 && FGrid->Images && index >= 0 && index < FGrid->Images->Count();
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
                                FGrid->Images->Icon(index).pixmap(obrazek, obrazek));
        painter->restore();
    }

private:
    static constexpr int VelikostZnacky = 16;
    TKDBGrid* FGrid;
};

} // namespace

TKDBGrid::TKDBGrid(QWidget* parent)
    : QTableView(parent), FModel(new TDataSetModel(this)), FTimer(new QTimer(this)),
      FDrag(std::make_unique<TKDragObject>(this))
{
    setAcceptDrops(true);
    setHorizontalHeader(new TKDBGridHeader(this));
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
    connect(FModel, &TDataSetModel::CurrentRowMoved, this, [this](int row) { NasledujDataset(row); });
    TKKlavesySeznamu::Pripoj(this);
    NactiNastaveni();
}

TKDBGrid::~TKDBGrid() = default;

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
    const TKWQuery* query = Query();
    return query ? KConnection(query) : nullptr;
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
    FOznacitVKosi = !user || user->Volby().OznacitVKosiku;
    setShowGrid(mrizka);
    FTimer->setInterval(user ? user->Volby().EditVybPoleDelay : 500);
}

// The dataset moved: the grid's current row follows it.
void TKDBGrid::NasledujDataset(int row)
{
    if (row < 0 || FSleduje || row == currentIndex().row())
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    FSleduje = true;
    setCurrentIndex(FModel->index(row, column));
    FSleduje = false;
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
    try {
        FModel->GotoRow(current.row());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBGrid.currentChanged"));
    }
    FSleduje = false;
}

// The current row's highlight spans the whole row, not only the current cell.
void TKDBGrid::PrekresliRadek(int row)
{
    if (row >= 0)
        viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

int TKDBGrid::ColumnByFieldName(const QString& fieldName) const
{
    for (int column = 0; column < FModel->columnCount(); ++column)
        if (NazevPole(FModel->FieldOfColumn(column)) == fieldName)
            return column;
    return -1;
}

void TKDBGrid::SetColumnVisible(const QString& fieldName, bool visible)
{
    const int column = ColumnByFieldName(fieldName);
    if (column >= 0)
        setColumnHidden(column, !visible);
}

QStringList TKDBGrid::PoradiSloupcu() const
{
    QStringList poradi;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            poradi << NazevPole(FModel->FieldOfColumn(logical));
    }
    return poradi;
}

int TKDBGrid::SirkaSloupce(const QString& fieldName) const
{
    const int column = ColumnByFieldName(fieldName);
    return column < 0 ? 0 : columnWidth(column);
}

TField* TKDBGrid::SelectedField() const
{
    return currentIndex().isValid() ? FModel->FieldOfColumn(currentIndex().column()) : nullptr;
}

// Moves the column of the field to the visual position and sets its width.
void TKDBGrid::PresunSloupec(const QString& fieldName, int pozice, int sirka)
{
    const int logical = ColumnByFieldName(fieldName);
    if (logical < 0)
        return;
    QHeaderView* header = horizontalHeader();
    if (pozice < header->count())
        header->moveSection(header->visualIndex(logical), pozice);
    setColumnWidth(logical, sirka);
}

// Applies keys in the stored order: keys of fields no column shows are
// dropped, columns the keys miss keep their place, keys of no field (such
// as ORDER) move nothing.
void TKDBGrid::PouzijKlice(QStringList klice, const std::function<int(const QString&)>& sirka)
{
    TDataSet* dataSet = DataSet();
    for (int i = klice.size() - 1; i >= 0; --i)
        if (dataSet->FindField(klice[i]) && ColumnByFieldName(klice[i]) < 0)
            klice.removeAt(i);
    const QStringList sloupce = PoradiSloupcu();
    for (int c = 0; c < sloupce.size(); ++c)
        if (!klice.contains(sloupce[c]))
            klice.insert(std::min<qsizetype>(c, klice.size()), sloupce[c]);
    int pozice = 0;
    for (const QString& klic : klice) {
        if (!dataSet->FindField(klic) || ColumnByFieldName(klic) < 0)
            continue;
        PresunSloupec(klic, pozice++, sirka(klic));
    }
}

void TKDBGrid::LoadPoradiSloupcu(const QString& idSlozky)
{
    TKSQLConnection* session = Session();
    if (idSlozky.isEmpty() || !session || !DataSet())
        return;
    try {
        const QString text = session->DejSQLStr(
            QStringLiteral("SET :RESULT = (SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = :Id)"), QString(),
            {SQLArgId(QStringLiteral("Id"), idSlozky)});
        TKIniFile ini;
        TStringList radky;
        radky.SetText(text);
        ini.SetStrings(&radky);
        QString sekce = session->LoginName();
        if (!ini.SectionExists(sekce))
            sekce = QStringLiteral("GLOBAL");
        if (!ini.SectionExists(sekce))
            return;
        TStringList klice;
        ini.ReadSection(sekce, &klice);
        PouzijKlice(klice.ToStringList(), [&](const QString& klic) {
            bool ok = false;
            const int sirka = ini.ReadString(sekce, klic, QString()).toInt(&ok);
            return ok ? sirka : VychoziSirka;
        });
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LoadPoradiSloupcu"));
    }
}

void TKDBGrid::SavePoradiSloupcu(const QString& idSlozky, const QString& sekce, bool jenSmazat)
{
    TKSQLConnection* session = Session();
    if (idSlozky.isEmpty() || !session)
        return;
    try {
        const TKSQLArg id = SQLArgId(QStringLiteral("Id"), idSlozky);
        const QString text = session->DejSQLStr(
            QStringLiteral("SET :RESULT = (SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = :Id)"), QString(),
            {id});
        TKIniFile ini;
        TStringList radky;
        radky.SetText(text);
        ini.SetStrings(&radky);
        const QString nazev = sekce.isEmpty() ? session->LoginName() : sekce;
        ini.EraseSection(nazev);
        if (!jenSmazat) {
            for (const QString& pole : PoradiSloupcu())
                if (!pole.isEmpty())
                    ini.WriteInteger(nazev, pole, SirkaSloupce(pole));
            if (const auto* query = qobject_cast<TSQLQuovaDataSet*>(DataSet()))
                ini.WriteString(nazev, QStringLiteral("ORDER"), query->Order());
        }
        TStringList vysledek;
        vysledek.SetLineBreak(QStringLiteral("\r\n"));
        ini.GetStrings(&vysledek);
        session->ProvedSQL(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = :Poradi WHERE ID_SLOZK = :Id"),
                           {SQLArgText(QStringLiteral("Poradi"), vysledek.Text()), id});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SavePoradiSloupcu"));
    }
}

void TKDBGrid::NactiColumnsCfg(TKIniFile* ini, const QString& sekce)
{
    if (!ini) {
        if (TKSQLConnection* session = Session(); session && session->UserLumra())
            session->UserLumra()->MsgWarning(QStringLiteral("TKDBGrid.NactiColumnsCfg - aplikační chyba, FormProperty=nil"),
                                             QString(), 0, kve_0, QString());
        return;
    }
    if (!DataSet())
        return;
    TStringList klice;
    ini->ReadSection(sekce, &klice);
    PouzijKlice(klice.ToStringList(), [&](const QString& klic) {
        return ini->ReadInteger(sekce, klic, SirkaSloupce(klic));
    });
}

void TKDBGrid::UlozColumnsCfg(TKIniFile* ini, const QString& sekce, bool jenSmazat)
{
    if (!ini)
        return;
    ini->EraseSection(sekce);
    if (jenSmazat)
        return;
    for (const QString& pole : PoradiSloupcu())
        if (!pole.isEmpty())
            ini->WriteInteger(sekce, pole, SirkaSloupce(pole));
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

QString TKDBGrid::TitulekSloupce(int column, bool* cerveny) const
{
    const TField* field = FModel->FieldOfColumn(column);
    QString titulek = field ? field->DisplayLabel() : QString();
    const TKWQuery* query = Query();
    const QString text = query ? query->HledanyText : QString();
    const bool hledany = field && query && !FieldQuickSearch.isEmpty() && field->FieldName() == FieldQuickSearch;
    if (hledany && !text.isEmpty())
        titulek += QStringLiteral(" (%1 \"%2\")")
                       .arg(FieldQSMode == TQuickSearchMode::qsmZacina ? QStringLiteral("začíná")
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
    }
    horizontalHeader()->viewport()->update();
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
    if (FieldQuickSearch.isEmpty() || !query || ColumnByFieldName(FieldQuickSearch) < 0)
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
    const QString op = FieldQSMode == TQuickSearchMode::qsmZacina ? QStringLiteral(".=") : QStringLiteral(".=.");
    try {
        query->SetFilterVybPole(text.isEmpty() ? QString()
                                               : FieldQuickSearch + QLatin1Char(' ') + op + QLatin1Char(' ')
                                                     + QuotedSQLStr(text));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavNazevZacina"));
    }
    horizontalHeader()->viewport()->update();
}

void TKDBGrid::VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(DataSet());
    if (!kos || !query || !query->Active() || !query->AktObjekt)
        return;
    const QString id = query->AktObjekt->GetIdObjektu();
    if (id.isEmpty())
        return;
    if (prepinat && kos->DejObjekt(id))
        kos->OdeberPodleId(id);
    else
        kos->PridejObjekt(*query->AktObjekt, false);
    if (ukazatPopis)
        kos->DejPopisSchranky(Session());
    viewport()->update();
}

bool TKDBGrid::JeVKosi(int row) const
{
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    const TKDatObjList* kos = globInfo ? globInfo->DejObjBasket() : nullptr;
    const int sloupec = ColumnByFieldName(QStringLiteral("ID_OBJCT"));
    if (!FOznacitVKosi || !kos || kos->Count() == 0 || sloupec < 0)
        return false;
    const QString id = FModel->data(FModel->index(row, sloupec), Qt::EditRole).toString();
    return !id.isEmpty() && kos->DejObjekt(id);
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
        if (mod == Qt::NoModifier && Spust(ActionEsc))
            return;
        break;
    case Qt::Key_Plus:
        if (SectiSloupec(mod))
            return;
        break;
    case Qt::Key_Insert:
        Spust(ActionIns);
        return;
    case Qt::Key_Delete:
        if (ActionDel || ActionDelCtrl || ActionDelAlt) {
            if (mod == Qt::ControlModifier)
                Spust(ActionDelCtrl);
            else if (mod == Qt::AltModifier)
                Spust(ActionDelAlt);
            else
                Spust(ActionDel);
        } else if (CanDelete && DataSet() && DataSet()->Active()) {
            DataSet()->Delete();
        }
        return;
    case Qt::Key_K:
        if (ctrl) {
            auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
            if (globInfo)
                VlozDoSchranky(globInfo->DejObjBasket(), false, true);
            return;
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
        if (DataSet() && DataSet()->Active() && !Spust(ActionEnter) && !Spust(ActionDblClick))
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
    if (!Spust(ActionDblClick) && !Spust(ActionEnter))
        ProhlizejObjektPole();
}

// A list whose length is not known yet learns it once its first screen is
// painted, when the program is idle: the scroll bar is right from then on,
// and a jump to the end costs only its last screen.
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
            FModel->KnowAllRows();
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

TKDragObject* TKDBGrid::ZacniTazeni(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(DataSet());
    if (!query || !query->Active() || !query->AktObjekt || query->AktObjekt->GetIdObjektu().isEmpty()) {
        if (TKSQLConnection* session = Session(); session && session->UserLumra())
            session->UserLumra()->MsgWarning(
                QStringLiteral("TKDBGrid.DoStartDrag:\r\nNelze přetahovat objekt, protože QuePom.AktObj=nil"), QString(),
                0, kve_0, QString());
        return nullptr;
    }
    try {
        FDrag->Vycisti();
        FDrag->Objekty().PridejObjekt(*query->AktObjekt, false);
        FDrag->Tlacitko = tlacitko;
        FDrag->Shift = shift;
        FDrag->PovolVysilat = PovolVysilat;
        FDrag->PovolPresun = PovolPresun;
        const QString master = query->MasterIdObjct();
        if (!master.isEmpty() && !query->JeVyhlSlozka()) {
            TKDatObjekt objekt;
            objekt.Stabilizuj(master, QString(), false);
            FDrag->SetMaster(&objekt);
            if (const TField* vazba = query->FindField(QStringLiteral("ID_VAZBY")))
                FDrag->IdVazby = vazba->AsString();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoStartDrag"));
        return nullptr;
    }
    return FDrag.get();
}

bool TKDBGrid::PrijmeTazeni(const TKDragObject& tazeni) const
{
    const auto* query = qobject_cast<const TKWQuerySezDO*>(DataSet());
    if (!query || !query->Active() || query->IsEmpty())
        return false;
    if (tazeni.Control() == this)
        return PovolPresun;
    return PovolPrijimat && tazeni.PovolVysilat;
}

// A drag started with the left button only moves; any other asks, offering
// copy, link and move.
TCopyMoveOptions TKDBGrid::VolbyUpusteni(const TKDragObject& tazeni)
{
    if (tazeni.Tlacitko == Qt::LeftButton)
        return cmPovolPresunout;
    return TCopyMoveOptions(cmPovolKopii) | cmPovolPropojit | cmPovolPresunout | cmVzdyDotaz;
}

void TKDBGrid::Upust(TKDragObject& tazeni)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(DataSet());
    try {
        TCopyMoveDialog dialog;
        dialog.SetUserLumra(dynamic_cast<TKUserLumra*>(Session() ? Session()->UserLumra() : nullptr));
        dialog.SetOptions(VolbyUpusteni(tazeni));
        dialog.SetObjekt(tazeni.Objekty().Count() > 0 ? tazeni.DejPrvniObjekt() : nullptr);
        dialog.SetPuvodniProtiObjekt(tazeni.Master());
        dialog.SetIdVazby(tazeni.IdVazby);
        dialog.SetProtiObjekt(query ? query->AktObjekt : nullptr);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DragDrop"));
    }
    tazeni.Zpracovano = true;
}

void TKDBGrid::KonecTazeni()
{
    if (!FDrag->Zpracovano || !DataSet() || !DataSet()->Active())
        return;
    FDrag->Zpracovano = false;
    try {
        DataSet()->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoEndDrag"));
    }
}

void TKDBGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const bool naRadku = indexAt(event->position().toPoint()).isValid();
    FDragPending = (PovolVysilat || PovolPresun) && naRadku && DataSet() && DataSet()->Active() && !DataSet()->IsEmpty();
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
    TKDragObject* tazeni = ZacniTazeni(FDragTlacitko, event->modifiers());
    if (!tazeni)
        return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(MimeTazeni, tazeni->DejPrvniObjekt()->GetIdObjektu().toUtf8());
    drag->setMimeData(data);
    aktivniTazeni = tazeni;
    drag->exec(Qt::MoveAction | Qt::CopyAction | Qt::LinkAction);
    aktivniTazeni = nullptr;
    KonecTazeni();
}

void TKDBGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (aktivniTazeni && event->mimeData()->hasFormat(MimeTazeni) && PrijmeTazeni(*aktivniTazeni))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKDBGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (aktivniTazeni && event->mimeData()->hasFormat(MimeTazeni) && PrijmeTazeni(*aktivniTazeni))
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
    Upust(*aktivniTazeni);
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
    FHledej->SetImageList(Images);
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
