/*
 * Finds a group by its letter, matched exactly, case included.
 */
#include "report/PrintView.h"

int TPrintView::GroupIndex(QChar letter) const
{
    for (size_t i = 0; i < Groups.size(); ++i)
        if (Groups[i].Letter == letter)
            return int(i);
    return -1;
}
