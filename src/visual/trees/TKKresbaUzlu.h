#pragma once

#include <QStyledItemDelegate>

class QTextLine;

// The painting of the trees' nodes. A node of one caption line beside its
// image, neither selected nor current nor edited, is drawn as the style
// draws it but with its caption shaped once: the style measures it again
// for each part of the row it places and once more to draw it, and a big
// tree shows dozens of such rows at every paint. The places are those of
// the common styles' item rows (Fusion's, under the system's look too); any
// other node, one whose caption must be elided, and a style of style sheets
// are the style's own.
class TKKresbaUzlu : public QStyledItemDelegate {
public:
    explicit TKKresbaUzlu(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Whether the row is drawn here rather than by the style.
    static bool Jednoduchy(const QStyleOptionViewItem& opt, const QStyle* styl);
    // False when the caption does not fit (the style elides it).
    static bool KresliJednoduchy(QPainter* painter, const QStyleOptionViewItem& opt, const QStyle* styl);
};
