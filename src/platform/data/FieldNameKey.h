#pragma once

#include <QString>
#include <QStringView>

// Field names compare without regard to case. A name's key is the same for
// every spelling that compares equal, so a look-up among many names
// compares the texts only where the keys agree.
class TFieldNameKey {
public:
    TFieldNameKey() = default;
    explicit TFieldNameKey(QStringView name);

    bool operator==(const TFieldNameKey& other) const = default;

private:
    quint64 FValue = 0;
};

// Whether two field names are the same name (any case).
inline bool SameFieldName(const QString& a, const QString& b)
{
    // Case folding keeps the length: names of different lengths never match.
    // Names are mostly looked up as they are written, which compares fast.
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}
