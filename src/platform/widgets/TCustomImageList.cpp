/*
 * Keeps icons in a list whose positions are their numbers.
 */
#include "platform/widgets/TCustomImageList.h"

int TCustomImageList::Add(const QIcon& icon)
{
    FIcons.append(icon);
    return Count() - 1;
}

void TCustomImageList::Put(int index, const QIcon& icon)
{
    if (index < 0)
        return;
    // Put(4) on a list of two appends three empty icons, then replaces the last.
    while (Count() <= index)
        FIcons.append(QIcon());
    FIcons[index] = icon;
}

QIcon TCustomImageList::Icon(int index) const
{
    return index >= 0 && index < Count() ? FIcons.at(index) : QIcon();
}
