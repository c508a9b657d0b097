#pragma once

#include <QPageSize>
#include <QString>
#include <vector>

// The paper sizes of the print settings, numbered as the system stores them
// (A4 9, envelope DL 27, C5 28, C6 31, Monarch 37...), and Qt's page sizes.
struct TPaperSize {
    int Number;
    QPageSize::PageSizeId Id;
    const char16_t* Name; // as the print settings offer it
};

// Every size the print settings offer, in their order.
const std::vector<TPaperSize>& PaperSizes();
// Qt's page size of a paper number; A4 for a number not offered.
QPageSize PageSizeOfPaper(int number);
// The paper number of Qt's page size; 0 for one not offered.
int PaperOfPageSize(const QPageSize& size);
