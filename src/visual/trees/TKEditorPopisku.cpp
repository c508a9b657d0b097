/*
 * Passes the edited label to the rename callback and leaves the model argument unused, since the
 * base class's own write would put unconfirmed text into the node.
 */
#include "visual/trees/TKEditorPopisku.h"

#include <QLineEdit>
#include <QTreeWidget>

TKEditorPopisku::TKEditorPopisku(QTreeWidget* strom,
                                 std::function<void(QTreeWidgetItem* item, const QString& text)> prejmenuj)
    : TKKresbaUzlu(strom), FStrom(strom), FPrejmenuj(std::move(prejmenuj))
{
}

void TKEditorPopisku::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* radek = qobject_cast<QLineEdit*>(editor);
    QTreeWidgetItem* item = FStrom->itemFromIndex(index);
    if (radek && item)
        FPrejmenuj(item, radek->text());
}
