/*
 * Turns a drag of a column header into grouping of the grid's rows. The event filter on the
 * header's viewport notices a pressed section pulled out of the header row and starts a drag
 * carrying the field name as UTF-8; a drop on the panel reads the name back and adds it to the
 * grouping. The grid holds the list of grouped fields and the panel keeps no copy, so a change is
 * written to the grid first and the buttons are then rebuilt from it.
 */
#include "visual/grid/TKcxGroupPanel.h"

#include "visual/grid/TKcxGrid.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

const char* const TKcxGroupPanel::MimeSloupce = "application/x-lumra-sloupec";

TKcxGroupPanel::TKcxGroupPanel(TKCustomCxGrid* grid, QWidget* parent)
    : QFrame(parent), FGrid(grid), FRada(new QHBoxLayout(this)),
      FVyzva(new QLabel(QStringLiteral("Přetáhněte sem záhlaví sloupce, podle kterého se mají řádky seskupit"), this))
{
    setObjectName(QStringLiteral("SkupinyMrizky"));
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    FVyzva->setEnabled(false);
    FRada->setContentsMargins(4, 2, 4, 2);
    FRada->addWidget(FVyzva);
    FRada->addStretch();
    // Mouse events of a header view arrive at its viewport, so the filter sits there and not on
    // the header.
    FGrid->horizontalHeader()->viewport()->installEventFilter(this);
    Obnov();
}

void TKcxGroupPanel::PridejSkupinu(const QString& fieldName)
{
    QStringList skupiny = FGrid->Seskupeni();
    // A field already grouped keeps its level: with A, B grouped, dropping A again leaves A, B.
    if (skupiny.contains(fieldName))
        return;
    skupiny << fieldName;
    FGrid->SetSeskupeni(skupiny);
    Obnov();
}

void TKcxGroupPanel::OdeberSkupinu(const QString& fieldName)
{
    QStringList skupiny = FGrid->Seskupeni();
    skupiny.removeAll(fieldName);
    FGrid->SetSeskupeni(skupiny);
    Obnov();
}

void TKcxGroupPanel::Obnov()
{
    // The buttons go later: the one pressed is still in its click.
    while (FRada->count() > 2) {
        // The prompt is item 0 and the stretch is the last, so with more than two items index 1 is
        // a button. Deleting the layout item does not delete its widget.
        QLayoutItem* polozka = FRada->takeAt(1);
        QWidget* tlacitko = polozka->widget();
        delete polozka;
        // Without a parent the old button leaves the panel at once, although it is deleted only
        // later.
        tlacitko->setParent(nullptr);
        tlacitko->deleteLater();
    }
    const QStringList skupiny = FGrid->Seskupeni();
    FVyzva->setVisible(skupiny.isEmpty());
    int pozice = 1;
    for (const QString& pole : skupiny) {
        const int column = FGrid->ColumnByFieldName(pole);
        auto* tlacitko = new QToolButton(this);
        tlacitko->setObjectName(pole);
        tlacitko->setText((column >= 0 ? FGrid->PopisSloupce(column) : pole) + QStringLiteral("  ×"));
        tlacitko->setToolTip(QStringLiteral("Zrušit seskupení podle sloupce"));
        // The name is captured by value, as the button outlives this loop.
        connect(tlacitko, &QToolButton::clicked, this, [this, pole] { OdeberSkupinu(pole); });
        FRada->insertWidget(pozice++, tlacitko);
    }
}

void TKcxGroupPanel::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(MimeSloupce))
        && FGrid->Options().testFlag(TKcxDBGridOption::dgColumnGrouping))
        event->acceptProposedAction();
}

void TKcxGroupPanel::dropEvent(QDropEvent* event)
{
    if (PrijmiData(event->mimeData()))
        event->acceptProposedAction();
}

bool TKcxGroupPanel::PrijmiData(const QMimeData* data)
{
    if (!data || !FGrid->Options().testFlag(TKcxDBGridOption::dgColumnGrouping))
        return false;
    const QString pole = QString::fromUtf8(data->data(QString::fromLatin1(MimeSloupce)));
    // A missing format also gives empty data, so foreign drops end here.
    if (pole.isEmpty())
        return false;
    PridejSkupinu(pole);
    return true;
}

bool TKcxGroupPanel::eventFilter(QObject* watched, QEvent* event)
{
    QHeaderView* header = FGrid->horizontalHeader();
    if (watched != header->viewport() || !isVisible())
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mys = static_cast<QMouseEvent*>(event);
        FStisk = mys->position().toPoint();
        FStisknuty = mys->button() == Qt::LeftButton ? header->logicalIndexAt(FStisk) : -1;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        FStisknuty = -1;
    } else if (event->type() == QEvent::MouseMove && FStisknuty >= 0) {
        const int y = static_cast<QMouseEvent*>(event)->position().toPoint().y();
        // With a drag distance of 10 and a header 24 high, y of -11 or 35 starts the drag; from
        // -10 to 34 the move stays with the header.
        if (y < -QApplication::startDragDistance() || y > header->height() + QApplication::startDragDistance()) {
            const int column = FStisknuty;
            // Cleared before the drag, because exec runs its own event loop and the release may
            // not come back through this filter; a later move would start a second drag.
            FStisknuty = -1;
            TahniSloupec(column);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TKcxGroupPanel::TahniSloupec(int column)
{
    const TField* field = FGrid->Model()->FieldOfColumn(column);
    if (!field || !FGrid->Options().testFlag(TKcxDBGridOption::dgColumnGrouping))
        return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(MimeSloupce), field->FieldName().toUtf8());
    auto* drag = new QDrag(FGrid->horizontalHeader());
    drag->setMimeData(data);
    // The result is not needed: dropEvent does the grouping while exec runs. Qt deletes the drag
    // object, and the mime data with it.
    drag->exec(Qt::LinkAction);
}
