#pragma once

#include "platform/IniDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Separates the keys of a path.
inline constexpr QChar RegistryKeySeparator = u'\\';

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// The file of one root key of the settings store, read into memory: an
// ini-style UTF-8 text where each key is a section named by its full path
// ('\'-separated, without a leading '\') and each value a line
// "name=type:data" with the type "sz", "expand_sz", "dword" or "float" (a line without a
// type is a string); characters that would break the line are written as
// "\xHH". Paths and names compare ignoring case. Reading from bytes is the
// one reader of the file: Load reads the file and hands its bytes over.
class RegistryStore {
public:
    struct Value {
        TRegDataType type = rdUnknown;
        QString data;
    };

    static RegistryStore FromBytes(const QByteArray& bytes);
    // A missing file is an empty store; nullopt when the file exists but
    // cannot be read.
    static std::optional<RegistryStore> Load(const QString& fileName);
    QByteArray ToBytes() const;
    // Replaces the file atomically, creating its folder; false on failure.
    bool Save(const QString& fileName) const;

    // The empty path is the root key, which always exists.
    bool KeyExists(const QString& path) const;
    // The names of the key's direct subkeys, each once, in the file's order.
    QStringList KeyNames(const QString& path) const;
    QStringList ValueNames(const QString& path) const;
    std::optional<Value> FindValue(const QString& path, const QString& name) const;

    // False when the key is there already.
    bool CreateKey(const QString& path);
    // Deletes the key with all its subkeys; false when there was none.
    bool DeleteKey(const QString& path);
    void SetValue(const QString& path, const QString& name, TRegDataType type, const QString& data);
    bool DeleteValue(const QString& path, const QString& name);

private:
    IniDocument FDoc;
};
