#pragma once

#include "platform/Exception.h"
#include "platform/RegistryStore.h"
#include "platform/TObject.h"

#include <QString>
#include <QStringList>
#include <optional>

class TStrings;

// A registry key or value that cannot be read or written as asked.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

enum class HKEY { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG };
inline constexpr HKEY HKEY_CLASSES_ROOT = HKEY::HKEY_CLASSES_ROOT;
inline constexpr HKEY HKEY_CURRENT_USER = HKEY::HKEY_CURRENT_USER;
inline constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::HKEY_LOCAL_MACHINE;
inline constexpr HKEY HKEY_USERS = HKEY::HKEY_USERS;
inline constexpr HKEY HKEY_CURRENT_CONFIG = HKEY::HKEY_CURRENT_CONFIG;

using REGSAM = unsigned;
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// The settings store in the place of the Windows registry, with its key
// paths: keys are '\'-separated and compare ignoring case; a path starting
// with '\' is taken from the root key, any other from the open key (or the
// root when none is open).
//
// Storage: one RegistryStore file per root key in GetConfigDir()
// (user.reg for HKEY_CURRENT_USER, machine.reg for HKEY_LOCAL_MACHINE,
// classes.reg, users.reg and config.reg for the other three).
// Every operation reads the file afresh, so changes of other programs are seen at once, and every change is
// written at once through an atomic replace, so no program ever reads half a
// file. There are no machine-wide files outside the user's config folder.
class TRegistry : public TObject {
public:
    explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
    ~TRegistry() override;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY value);
    REGSAM Access() const { return FAccess; }
    void SetAccess(REGSAM value) { FAccess = value; }
    // Accepted for callers that set it; every change is written at once.
    bool LazyWrite() const { return FLazyWrite; }
    void SetLazyWrite(bool value) { FLazyWrite = value; }
    // The open key's path without a leading '\'; empty when none is open.
    QString CurrentPath() const { return FCurrentPath; }
    bool HasCurrentKey() const { return FKeyOpen; }
    // The file that holds the root key's keys.
    QString FileName() const;

    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    bool CreateKey(const QString& key);
    bool DeleteKey(const QString& key); // with all its subkeys
    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);
    // The overloads taking a list clear it and fill it.
    void GetKeyNames(TStrings* strings) const;
    QStringList GetKeyNames() const;
    void GetValueNames(TStrings* strings) const;
    QStringList GetValueNames() const;
    TRegDataType GetDataType(const QString& name) const;

    // A missing string reads as empty, as in the original; the other reads
    // raise ERegistryException for a missing value, and every read does for a
    // value of another type. Writes raise it when the store cannot be written.
    QString ReadString(const QString& name) const;
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    int ReadInteger(const QString& name) const;
    void WriteInteger(const QString& name, int value);
    bool ReadBool(const QString& name) const;
    void WriteBool(const QString& name, bool value);
    double ReadFloat(const QString& name) const;
    void WriteFloat(const QString& name, double value);

private:
    QString ResolvePath(const QString& key) const;
    std::optional<RegistryStore::Value> FindValue(const QString& name) const;
    // The value parsed as a number of the given type.
    template<typename Parse>
    auto ReadNumber(const QString& name, TRegDataType type, Parse parse) const;
    [[noreturn]] static void ReadError(const QString& name);
    void WriteValue(const QString& name, TRegDataType type, const QString& data);

    HKEY FRootKey = HKEY_CURRENT_USER;
    REGSAM FAccess;
    bool FLazyWrite = true;
    bool FKeyOpen = false;
    bool FReadOnlyKey = false;
    QString FCurrentPath;
};
