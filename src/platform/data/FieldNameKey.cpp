#include "platform/data/FieldNameKey.h"

#include <QChar>

TFieldNameKey::TFieldNameKey(QStringView name)
{
    // FNV-1a over the folded characters, with the length beside it. A half
    // of a surrogate pair counts only as such: the comparison folds the pair
    // as one character, which these units alone cannot.
    quint32 hash = 2166136261u;
    for (const QChar unit : name) {
        char16_t c = unit.unicode();
        if (c < 0x80)
            c = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
        else if (unit.isSurrogate())
            c = 0xD800;
        else
            c = char16_t(QChar::toCaseFolded(char32_t(c)));
        hash = (hash ^ c) * 16777619u;
    }
    FValue = quint64(name.size()) << 32 | hash;
}
