/*
 * Turns message templates into finished texts and raises them as EDatabaseError, and names field
 * types for use in such texts.
 */
#include "platform/data/DBConsts.h"

#include "platform/data/DB.h"

QString DBMessage(const char16_t* text, const QString& a1, const QString& a2,
                  const QString& a3, const QString& a4)
{
    QString result = QString::fromUtf16(text);
    const QString args[] = {a1, a2, a3, a4};
    // Placeholders are numbered from 1 and args from 0. An argument left out is an empty string,
    // so its placeholder vanishes from the text.
    for (int i = 0; i < 4; ++i)
        result.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    return result;
}

void DatabaseError(const QString& message)
{
    throw EDatabaseError(message);
}

QString FieldTypeName(TFieldType type)
{
    // Indexed by the enum's value, so the names must keep TFieldType's order and number: ftInteger
    // is 3 and gives "Integer".
    static const char* const names[] = {
        "Unknown", "String", "Smallint", "Integer", "Word", "Boolean", "Float",
        "Currency", "BCD", "Date", "Time", "DateTime", "Bytes", "VarBytes",
        "AutoInc", "Blob", "Memo", "Graphic", "FmtMemo", "FixedChar",
        "WideString", "Largeint", "Variant", "Guid", "TimeStamp", "FMTBcd",
        "WideMemo",
    };
    return QString::fromLatin1(names[static_cast<int>(type)]);
}
