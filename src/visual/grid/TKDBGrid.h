#pragma once

#include "visual/grid/IMrizkaTisku.h"

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QTableView>
#include <functional>
#include <memory>

class QTimer;
class TKTazeniMrizky;
class TKPametSloupcu;
class TKHledejCisloDialog;
class TKHledejDialog;
class TBasicAction;
class TCustomImageList;
class TDataSet;
class TDataSetModel;
class TDataSource;
class TField;
class TKSQLConnection;
class TKWQuery;

enum class TQuickSearchMode { qsmObsahuje, qsmZacina };

// The list grid over a dataset: a Qt table view on the windowed dataset
// model (only the rows on screen are read), with the user's grid settings,
// the object image column, sorting by title click and F7 through the query's
// order, the type-ahead filter on one column, the keys of the system's
// lists, opening the object behind a cell through the main window. Its
// drags and object basket are TKTazeniMrizky's, the stored column layouts
// KRozlozeniSloupcu's.
class TKDBGrid : public QTableView, public IMrizkaTisku {
    Q_OBJECT
public:
    explicit TKDBGrid(QWidget* parent = nullptr);
    ~TKDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    TDataSetModel* Model() const { return FModel; }
    // The session of the list's SQL dataset, else the program's; null
    // without either.
    TKSQLConnection* Session() const;

    // Delete with no delete action deletes the record.
    bool CanDelete() const { return FCanDelete; }
    void SetCanDelete(bool value) { FCanDelete = value; }
    // The images of the object column and of the title's sort markers
    // (ascending shows ImageIndexDown); without its own the program's list.
    TCustomImageList* Images() const;
    void SetImages(TCustomImageList* value) { FImages = value; }
    int ImageIndexUp() const { return FImageIndexUp; }
    void SetImageIndexUp(int value) { FImageIndexUp = value; }
    int ImageIndexDown() const { return FImageIndexDown; }
    void SetImageIndexDown(int value) { FImageIndexDown = value; }
    // Yes-or-no columns drawn as a centred image of Images(), none for a
    // null; without them (-1) as check boxes.
    int ImageIndexAno() const { return FImageIndexAno; }
    int ImageIndexNe() const { return FImageIndexNe; }
    void SetImageIndexAnoNe(int ano, int ne)
    {
        FImageIndexAno = ano;
        FImageIndexNe = ne;
    }
    // Drags: this grid receives, sends, and moves within itself.
    bool PovolPrijimat() const { return FPovolPrijimat; }
    void SetPovolPrijimat(bool value) { FPovolPrijimat = value; }
    bool PovolVysilat() const { return FPovolVysilat; }
    void SetPovolVysilat(bool value) { FPovolVysilat = value; }
    bool PovolPresun() const { return FPovolPresun; }
    void SetPovolPresun(bool value) { FPovolPresun = value; }
    // The actions of the double click and of the keys; not owned.
    TBasicAction* ActionDblClick() const { return FActionDblClick; }
    void SetActionDblClick(TBasicAction* value) { FActionDblClick = value; }
    TBasicAction* ActionEnter() const { return FActionEnter; }
    void SetActionEnter(TBasicAction* value) { FActionEnter = value; }
    TBasicAction* ActionIns() const { return FActionIns; }
    void SetActionIns(TBasicAction* value) { FActionIns = value; }
    TBasicAction* ActionDel() const { return FActionDel; }
    void SetActionDel(TBasicAction* value) { FActionDel = value; }
    TBasicAction* ActionDelCtrl() const { return FActionDelCtrl; }
    void SetActionDelCtrl(TBasicAction* value) { FActionDelCtrl = value; }
    TBasicAction* ActionDelAlt() const { return FActionDelAlt; }
    void SetActionDelAlt(TBasicAction* value) { FActionDelAlt = value; }
    TBasicAction* ActionEsc() const { return FActionEsc; }
    void SetActionEsc(TBasicAction* value) { FActionEsc = value; }
    // The type-ahead column and how it matches.
    QString FieldQuickSearch() const { return FFieldQuickSearch; }
    void SetFieldQuickSearch(const QString& value) { FFieldQuickSearch = value; }
    TQuickSearchMode FieldQSMode() const { return FFieldQSMode; }
    void SetFieldQSMode(TQuickSearchMode value) { FFieldQSMode = value; }

    // Applies the user's grid lines and current-row highlight.
    void NactiNastaveni();
    bool PodsvititRadek() const { return FPodsvititRadek; }
    // Its drags and the basket.
    TKTazeniMrizky& Tazeni() const { return *FTazeni; }

    // Columns, by the field they show (the first such column).
    int ColumnByFieldName(const QString& fieldName) const;
    void SetColumnVisible(const QString& fieldName, bool visible);
    // Field names of the visible columns, left to right as shown.
    QStringList PoradiSloupcu() const;
    // Field names of every column, hidden ones too, left to right.
    QStringList VsechnySloupce() const;
    // The columns a stored layout keeps: every column, so that a layout
    // saved while a column is hidden keeps its place and width.
    virtual QStringList SloupceRozlozeni() const { return VsechnySloupce(); }
    // A hidden column keeps the width it had, which showing it gives back.
    int SirkaSloupce(const QString& fieldName) const;
    void SetSirkaSloupce(const QString& fieldName, int sirka);
    // The width a column needs for its title (with room for the sort
    // marker) and the values of the rows of the first screen (RadkuObrazovky),
    // at most MaxSirkaZObsahu; the object image column as wide as its image.
    // A longer value further down is elided, as one past the bound is.
    int SirkaZObsahu(const QString& fieldName) const;
    // How many rows the first screen shows at most: as many as fit in the
    // shown grid, else in its window (a grid read before it is shown is
    // laid out only then, and is never taller than its window).
    int RadkuObrazovky() const;
    static constexpr int MaxSirkaZObsahu = 320;
    static constexpr int SirkaObrazku = 36;
    TField* SelectedField() const;

    // The stored layouts of the columns: KRozlozeniSloupcu.

    // Sorting by a column (title click, F7); with pridat the column joins
    // the existing order.
    virtual void Setrid(int column, bool pridat);
    // 0 not sorted, 1 ascending, 2 descending: the marker of the title.
    int StavTrideni(int column) const;
    // The caption of a column: the user's own for the grid's life (the
    // column manager renames), else the field's display label.
    QString PopisSloupce(int column) const;
    void SetPopisSloupce(const QString& fieldName, const QString& popis);
    // The title of a column: its caption, on the type-ahead column
    // with the mode and the typed text (then red).
    QString TitulekSloupce(int column, bool* cerveny = nullptr) const;
    // Where a title's text and sort marker start in a cell sirka wide, for
    // a caption text wide and a marker obrazek wide (0 when not sorted).
    struct TRozlozeniTitulku {
        int Text;
        int Znacka;
    };
    static TRozlozeniTitulku RozlozTitulek(int sirka, int text, int obrazek, Qt::Alignment zarovnani);

    // The type-ahead text, and applying it to the list now.
    void ZpracujZnak(QChar znak);
    void NastavNazevZacina();
    // The condition the type-ahead last wrote (FilterVybPole).
    QString PodminkaHledani() const;

    // F3: the column search; Ctrl+F3: the number search of a list query.
    void HledejVeSloupci();
    void HledejCislo();
    // Ctrl+K and the selection of the print and the labels: the current
    // object into the basket (or out of it, prepinat).
    virtual void VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat);
    // Opens the object behind the selected cell; false when nothing opened.
    bool ProhlizejObjektPole();
    // Ctrl+Shift+R: the list's rows to the export window of the main window.
    void ExportOpisem();

    // What the listing print and the labels read: the current object stands
    // for the selection (the grid selects one row).
    TDataSet* DataSetTisku() const override { return DataSet(); }
    QList<TSloupecMrizky> SloupceTisku() const override;
    void VlozVybraneObjekty(TKDatObjList& seznam) const override;
    QWidget* OknoMrizky() override { return this; }

    // Told after the user's sort (a title click, F7) gave the list a new
    // order: the owner may keep it for the next list.
    std::function<void()> OnSetrideno;

    // Lets the owner change a cell's colours (the option's palette) before
    // the cell is painted.
    std::function<void(const QModelIndex& index, QStyleOptionViewItem& volby)> OnCustomDrawCell;

    void keyPressEvent(QKeyEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TitleClick(int logical);
    // Field names of the columns left to right, the hidden ones too or not.
    QStringList Sloupce(bool seSkrytymi) const;
    bool ZkusPole(TField* field);
    bool Spust(TBasicAction* action);
    bool SectiSloupec(Qt::KeyboardModifiers mod);
    TKWQuery* Query() const;
    void Informuj(const QString& text) const;
    int SloupecProRadek() const;
    void NasledujDataset(int row);
    void PosunNaRadek();
    void PrekresliRadek(int row);
    void ZjistiPocet();

    TDataSetModel* FModel;
    QTimer* FTimer;
    bool FCanDelete = false;
    TCustomImageList* FImages = nullptr;
    int FImageIndexUp = 51;
    int FImageIndexDown = 50;
    int FImageIndexAno = -1;
    int FImageIndexNe = -1;
    bool FPovolPrijimat = false;
    bool FPovolVysilat = false;
    bool FPovolPresun = false;
    TBasicAction* FActionDblClick = nullptr;
    TBasicAction* FActionEnter = nullptr;
    TBasicAction* FActionIns = nullptr;
    TBasicAction* FActionDel = nullptr;
    TBasicAction* FActionDelCtrl = nullptr;
    TBasicAction* FActionDelAlt = nullptr;
    TBasicAction* FActionEsc = nullptr;
    QString FFieldQuickSearch;
    TQuickSearchMode FFieldQSMode = TQuickSearchMode::qsmZacina;
    bool FPodsvititRadek = true;
    bool FTitleDown = false;
    bool FColumnMoved = false;
    bool FSleduje = false;
    bool FPosunNaplanovan = false; // the scroll to a row the dataset moved to
    int FSloupecPredCtenim = -1;   // the last current column before the rows were read again
    bool FPocetZadan = false;
    std::unique_ptr<TKTazeniMrizky> FTazeni;
    std::unique_ptr<TKPametSloupcu> FPametSloupcu;
    std::unique_ptr<TKHledejDialog> FHledej;
    std::unique_ptr<TKHledejCisloDialog> FHledejCislo;
    // Widths of the hidden columns by logical index.
    QHash<int, int> FSirkySkrytych;
    // The widths of texts measured in a widget's font at its resolution,
    // kept while both stay (a list read again, the next folder of the same
    // class): shaping a text is most of a column's width.
    struct TZmereneTexty {
        int Sirka(const QWidget& widget, const QString& text);
        QHash<QString, int> Sirky;
        QFont Pismo;
        int Dpi = 0;
        static constexpr qsizetype MaxTextu = 4096;
    };
    mutable TZmereneTexty FBunky;
    mutable TZmereneTexty FTitulky;
    // The user's captions by field name.
    QHash<QString, QString> FPopisky;
    bool FDragPending = false;
    QPoint FDragStart;
    Qt::MouseButton FDragTlacitko = Qt::LeftButton;
};
