#pragma once

#include "nonvisual/datasets/KFiltrSloupcu.h"
#include "visual/grid/TKDBGrid.h"

#include <QFlags>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <functional>

class QFontMetrics;
class TDataSet;
class TKDatObjList;
class TKVazbyList;

// How the second grid's view behaves, in the system's option names.
enum class TKcxDBGridOption {
    dgTitles = 0x0001,
    dgIndicator = 0x0002,
    dgColumnResize = 0x0004,
    dgColLines = 0x0008,
    dgRowLines = 0x0010,
    dgRowSelect = 0x0020,
    dgMultiSelect = 0x0040,
    dgColumnFiltering = 0x0080,
    dgColumnSorting = 0x0100,
    // Cells take edits, written through the dataset's Edit and Post.
    dgEditing = 0x0200,
    // With dgEditing, the focused cell's editor opens as the cell is entered.
    dgAlwaysShowEditor = 0x0400,
    // Column headers may be dragged onto the group-by box (TKcxGroupPanel).
    dgColumnGrouping = 0x0800,
};
Q_DECLARE_FLAGS(TKcxDBGridOptions, TKcxDBGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKcxDBGridOptions)

// One image drawn into an object-image cell: the image's number, where,
// and whether in the highlighted look.
struct TKVrstvaObrazku {
    int Index = -1;
    QPoint Bod;
    bool Zvyraznena = false;
    bool operator==(const TKVrstvaObrazku&) const = default;
};

// The second list grid, on the same view and windowed model as TKDBGrid:
// the view's options, the object-image column with the status overlays of
// its row (not opened, attachments, inactive or expired, e-mail
// responses), texts shortened to their column, column filters and header
// sorting that go to the server, columns kept as designed.
class TKCustomCxGrid : public TKDBGrid {
    Q_OBJECT
public:
    explicit TKCustomCxGrid(QWidget* parent = nullptr);

    // At first every option but multi-selection, the grid lines and the
    // whole current row as the user's settings ask.
    TKcxDBGridOptions Options() const { return FOptions; }
    void SetOptions(TKcxDBGridOptions value);
    // Fields (";"-separated) whose columns are drawn as object images;
    // IMG_IND_OBJCT always is.
    QString ImageFieldName() const { return FImageFieldName; }
    void SetImageFieldName(const QString& value);
    // Fields (";"-separated) whose texts are shortened with "..." to fit.
    QString AutoShortFields() const { return FAutoShortFields; }
    void SetAutoShortFields(const QString& value);
    // With columns at Loaded, the grid keeps those columns (which, in what
    // order) whatever fields the list brings later.
    bool PersistentFields() const { return FPersistentFields; }
    void SetPersistentFields(bool value) { FPersistentFields = value; }
    // True unless cells take edits (dgEditing); writing switches it.
    bool ReadOnly() const { return !FOptions.testFlag(TKcxDBGridOption::dgEditing); }
    void SetReadOnly(bool value);

    // What a stored form runs after its properties are read: applies the
    // options and takes the designed columns.
    virtual void Loaded();

    // Server-side column filters; an empty list removes the filter.
    void NastavFiltrSloupcu(const QList<TKPodminkaSloupce>& podminky);
    QList<TKPodminkaSloupce> FiltrSloupcu() const { return FFiltr; }
    // Sorts by the column: 0 removes its sort, 1 ascending, 2 descending;
    // with pridat it joins the existing order. Removing the last sorted
    // column's sort clears the order. The object image never sorts.
    void ZmenTrideniSloupce(int column, int smer, bool pridat);
    // A header click: ascending, descending the next time; with Ctrl the
    // column's sort goes.
    void Setrid(int column, bool pridat) override;
    // The sort markers from the list's order.
    int SmerTrideni(int column) const { return StavTrideni(column); }

    // The fields the rows are grouped by, outermost first. Setting them
    // leads the list's order on the server with them (ascending) and moves
    // their columns to the front; a grouped column shows its value only
    // where its group starts. Ending every grouping keeps the order.
    QStringList Seskupeni() const { return FSeskupeni; }
    void SetSeskupeni(const QStringList& pole);
    // The row starts a group of the grouped column (its value, or that of
    // a column grouped before it, differs from the row above).
    bool ZacinaSkupinu(int row, int column) const;
    bool JeSeskupenySloupec(int column) const;

    // The images of an object-image cell of the row.
    QList<TKVrstvaObrazku> VrstvyObrazku(int row, const QRect& bunka) const;
    bool JeObrazkovySloupec(int column) const;
    bool JeZkracovanySloupec(int column) const;
    // The text as the cell shows it, shortened where asked.
    QString ZobrazenyText(int row, int column) const;
    // The longest start of the text narrower than sirka, less two
    // characters, and "..."; the text itself when it is narrower.
    static QString ZkratText(const QString& text, int sirka, const QFontMetrics& metriky);

    // Asked before a sort reaches the list: the field, 0/1/2, 1 replace or
    // 0 add; handled true keeps it from the list.
    std::function<void(TField* field, int smer, int nahradit, bool& handled)> OnSortingChanged;
    // May rewrite the server's filter text before it is applied.
    std::function<void(QString& text)> OnFilterChanging;
    // The columns were built again (a new field list).
    std::function<void(TKCustomCxGrid* grid)> OnBuildColumns;

private:
    QStringList ObrazkovaPole() const;
    void ObnovSloupce();
    void PouzijNavrzene();
    // Edits by dgEditing and dgAlwaysShowEditor: F2 or a click on the
    // focused cell opens its editor; a refused edit is told to the user.
    void NastavEditaci();
    void OznamChybuEditace(const QString& chyba);

    TKcxDBGridOptions FOptions;
    QString FImageFieldName;
    QStringList FObrazkova;
    QString FAutoShortFields;
    QStringList FZkracovana;
    bool FPersistentFields = false;
    QStringList FNavrzene;
    QList<TKPodminkaSloupce> FFiltr;
    QStringList FSeskupeni;
};

// The user's look of the second grid (preference TBLK/STYL_GRIDU): "STD"
// standard raised headers, "ULF" ultra flat (headers without dividers),
// anything else flat (thin dividers). Every look has no border.
enum class TKVzhledMrizky { Standardni, Plochy, UltraPlochy };

// The grid of the folder views and list windows: F7 sorts by the selected
// column alone, Shift+F7 adds it, Ctrl+L prints address labels; a right
// click on a header opens the column manager at the pointer; the stored
// layout of a folder puts the columns it names first.
class TKcxGrid : public TKCustomCxGrid {
    Q_OBJECT
public:
    explicit TKcxGrid(QWidget* parent = nullptr);

    // F7 and Shift+F7 on the selected column.
    void ZmenTrideni();
    void PridejTrideni();
    // The folder's stored layout: the columns it names in its order and
    // widths, the others after them as they were; without a layout the
    // columns go back to the list's field order.
    void LoadPoradiSloupcu(const QString& idSlozky);
    void SavePoradiSloupcu(const QString& idSlozky, const QString& sekce = QString(), bool jenSmazat = false);
    // The columns stand in the list's field order (no layout applied since).
    bool PoradiFieldu() const { return FPoradiFieldu; }
    // With AcceptPreference (the default) the grid takes the user's look at
    // creation; NastavVzhled takes it again (after a change of the
    // preference), SetVzhled sets one.
    bool AcceptPreference() const { return FAcceptPreference; }
    void SetAcceptPreference(bool value) { FAcceptPreference = value; }
    void NastavVzhled();
    TKVzhledMrizky Vzhled() const { return FVzhled; }
    void SetVzhled(TKVzhledMrizky value);
    static TKVzhledMrizky VzhledZKodu(const QString& kod);

    // The status-bar hint of the field the user entered (a cell entered by
    // keys or mouse, the grid entered): the data dictionary's description,
    // "Signalizace neotevřeného objektu" for OPENED, else nothing; leaving
    // the grid clears it. OnFieldEnter runs first.
    static QString HintPole(TField* field);
    void DoFieldEnter();
    std::function<void(TField* field)> OnFieldEnter;
    // For the lists' OnCustomDrawCell: the cell is not the focused one.
    bool NeniBunkaZaostrena(const QModelIndex& index) const { return index != currentIndex(); }

    // Opens the column manager at the point of the screen.
    void OtevriSpravceSloupcu(const QPoint& kde);
    // The relations of the selected rows of a list of related objects (all
    // selected rows with multi-selection, else the current one) join the
    // list, which the user may empty first; with ukazatPocet the user is
    // told the count.
    void VlozVazbyDoSchranky(TKVazbyList& seznam, bool ukazatPocet);
    // The objects of the selected rows (all with multi-selection, else the
    // current one) into the basket (Ctrl+K, the print's and the labels'
    // selection), or out of it with prepinat; a call while one runs does
    // nothing.
    void VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat) override;
    // Ctrl+L: the main window prints the address labels of the selected
    // persons and organisations, as the label commands of the folder views
    // and the search window do.
    void TiskStitku();
    // A stored layout keeps the visible columns only.
    QStringList SloupceRozlozeni() const override { return PoradiSloupcu(); }

    // The rows the user chose, top down: the selected ones with
    // multi-selection, else the current one.
    QList<int> VybraneRadky() const;
    // Visits the rows as the list's current record, its controls disabled,
    // and goes back to the row the user stood on.
    void ProjdiRadky(const QList<int>& radky, const std::function<void()>& radek) const;

    void keyPressEvent(QKeyEvent* event) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void VratPoradiFieldu();

    bool FPoradiFieldu = true;
    mutable bool FPlniKos = false;
    bool FAcceptPreference = true;
    TKVzhledMrizky FVzhled = TKVzhledMrizky::Plochy;
};
