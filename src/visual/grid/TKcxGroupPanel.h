#pragma once

#include <QFrame>
#include <QPoint>

class QHBoxLayout;
class QLabel;
class QMimeData;
class TKCustomCxGrid;

// The group-by box above a second grid: a column header dragged onto it
// groups the rows by that column, each further one within the groups
// before it. The rows are grouped by the list's order on the server (the
// grouped columns lead it), so grouping costs what sorting costs. Every
// grouped column shows as a button; pressing it ends that grouping.
class TKcxGroupPanel : public QFrame {
public:
    TKcxGroupPanel(TKCustomCxGrid* grid, QWidget* parent = nullptr);

    // What a header drag carries: the column's field name.
    static const char* const MimeSloupce;

    // Groups by the field too (a drop on the box).
    void PridejSkupinu(const QString& fieldName);
    void OdeberSkupinu(const QString& fieldName);
    // What a drop brings: a column header groups by its field (with
    // dgColumnGrouping); false for anything else.
    bool PrijmiData(const QMimeData* data);
    // Shows the grid's grouped columns.
    void Obnov();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A header pressed and pulled out of the header row starts the drag.
    void TahniSloupec(int column);

    TKCustomCxGrid* FGrid;
    QHBoxLayout* FRada;
    QLabel* FVyzva;
    QPoint FStisk;
    int FStisknuty = -1;
};
