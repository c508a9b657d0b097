#include "dbkit/SQLQuovaTypes.h"

#include "dbkit/SQLQuovaValues.h"

using enum TFieldType;

const TQuovaKernelTypeInfo* QuovaKernelTypeInfo(int kernelType)
{
    static const TQuovaKernelTypeInfo table[] = {
        {0, ftUnknown},  {1, ftBoolean},  {1, ftFixedChar}, {2, ftSmallint}, {4, ftInteger},
        {6, ftCurrency}, {8, ftFloat},    {-2, ftString},   {-2, ftString},  {-2, ftString},
        {-2, ftBytes},   {4, ftDate},     {4, ftTime},      {4, ftDateTime}, {4, ftInteger},
        {4, ftInteger},  {12, ftBytes},   {4, ftDateTime},  {-1, ftBlob},    {-1, ftGraphic},
        {-1, ftMemo},    {-1, ftBlob},    {-1, ftBlob},
    };
    static const TQuovaKernelTypeInfo int8{1, ftSmallint};
    static const TQuovaKernelTypeInfo int64{8, ftLargeint};
    if (kernelType == qktInt8)
        return &int8;
    if (kernelType == qktInt64)
        return &int64;
    if (kernelType <= 0 || kernelType >= static_cast<int>(std::size(table)))
        return nullptr;
    return &table[kernelType];
}

QString QuovaKernelTypeName(int kernelType)
{
    static const char* const odbc[] = {"ATT_ODBC_NUMERIC", "ATT_ODBC_DECIMAL", "ATT_ODBC_TIME", "ATT_ODBC_DATE",
                                       "ATT_ODBC_TIMESTAMP"};
    if (kernelType >= 40 && kernelType <= 44)
        return QString::fromLatin1(odbc[kernelType - 40]);
    return QString::number(kernelType);
}

TQuovaFieldTypeInfo QuovaFieldTypeInfo(TFieldType type)
{
    switch (type) {
    case ftString: case ftFixedChar: case ftWideString: return {qktString, -2};
    case ftSmallint: case ftWord: return {qktInt16, 2};
    case ftInteger: return {qktInt32, 4};
    case ftLargeint: return {qktInt64, 8};
    case ftBoolean: return {qktBoolean, 1};
    case ftFloat: return {qktReal, 8};
    case ftCurrency: return {qktMoney, 6};
    case ftDate: return {qktDate, 4};
    case ftTime: return {qktTime, 4};
    case ftDateTime: case ftTimeStamp: return {qktTimestamp, 4};
    case ftBytes: return {qktBinary, -2};
    case ftVarBytes: case ftBlob: case ftFmtMemo: return {qktBlob21, -1};
    case ftMemo: case ftWideMemo: return {qktText, -1};
    case ftGraphic: return {qktPicture, -1};
    default: return {};
    }
}

TFieldType QuovaFieldTypeOf(int kernelType, quint32 spec)
{
    if (kernelType == qktString && (spec & QuovaWideSpec))
        return ftWideString;
    const bool scalable = kernelType == qktInt16 || kernelType == qktInt32 || kernelType == qktInt8
        || kernelType == qktInt64;
    if (scalable && (spec & 0xFF) != 0)
        return ftBCD;
    const TQuovaKernelTypeInfo* info = QuovaKernelTypeInfo(kernelType);
    return info ? info->FieldType : ftUnknown;
}
