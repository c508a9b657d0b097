#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

// A numbered list of icons of one size, as trees, bars and menus refer to
// their pictures by number.
class TCustomImageList {
public:
    explicit TCustomImageList(QSize size = QSize(16, 16)) : FSize(size) {}
    virtual ~TCustomImageList() = default;

    QSize Size() const { return FSize; }
    int Count() const { return static_cast<int>(FIcons.size()); }
    void Clear() { FIcons.clear(); }
    // Appends and answers the new icon's number.
    int Add(const QIcon& icon);
    // Sets the icon of a number, growing the list with empty icons up to it.
    void Put(int index, const QIcon& icon);
    // The icon of a number; an empty icon for a number the list lacks.
    QIcon Icon(int index) const;

private:
    QSize FSize;
    QList<QIcon> FIcons;
};
