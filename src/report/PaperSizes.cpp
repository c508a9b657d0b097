/*
 * Translates between the system's paper numbers and Qt's page sizes through one fixed table. Both
 * lookups scan it from the top and stop at the first match, so a number or a Qt size listed twice
 * would resolve to its earlier row.
 */
#include "report/PaperSizes.h"

const std::vector<TPaperSize>& PaperSizes()
{
    static const std::vector<TPaperSize> sizes{
        {9, QPageSize::A4, u"A4 210 x 297 mm"},
        {8, QPageSize::A3, u"A3 297 x 420 mm"},
        {11, QPageSize::A5, u"A5 148 x 210 mm"},
        {13, QPageSize::B5, u"B5 (JIS) 182 x 257 mm"},
        {1, QPageSize::Letter, u"Letter 8 1/2 x 11 in"},
        {5, QPageSize::Legal, u"Legal 8 1/2 x 14 in"},
        {20, QPageSize::Comm10E, u"Obálka #10 4 1/8 x 9 1/2 in"},
        {27, QPageSize::EnvelopeDL, u"Obálka DL 110 x 220 mm"},
        {28, QPageSize::EnvelopeC5, u"Obálka C5 162 x 229 mm"},
        {31, QPageSize::EnvelopeC6, u"Obálka C6 114 x 162 mm"},
        {37, QPageSize::EnvelopeMonarch, u"Obálka Monarch 3 7/8 x 7 1/2 in"},
    };
    return sizes;
}

QPageSize PageSizeOfPaper(int number)
{
    for (const TPaperSize& size : PaperSizes())
        if (size.Number == number)
            return QPageSize(size.Id);
    return QPageSize(QPageSize::A4);
}

int PaperOfPageSize(const QPageSize& pageSize)
{
    for (const TPaperSize& size : PaperSizes())
        if (size.Id == pageSize.id())
            return size.Number;
    // No row is numbered 0, so a caller can tell this answer from a found paper.
    return 0;
}
