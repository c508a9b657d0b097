#pragma once

#include "kernel/KernelSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// One value that a session statement takes as the input host variable
// ":<Name": values from outside (IDs, numbers, codes, names) reach the server
// bound, never spliced into the statement text.
struct TKSQLArg {
    QString Name;
    QVariant Value;
    int32_t KernelType = KT_STRING;
};
using TKSQLArgs = std::vector<TKSQLArg>;

// One statement with its input host variables. A text alone is a statement
// without inputs.
struct TKDotaz {
    TKDotaz() = default;
    TKDotaz(QString sql, TKSQLArgs args = {}) : Sql(std::move(sql)), Args(std::move(args)) {}

    QString Sql;
    TKSQLArgs Args;
};

// An object or relation ID given as its decimal text, bound as a 64-bit
// integer. Anything but digits (an empty text too) is refused with
// ELumraValidValue before a statement is sent.
TKSQLArg SQLArgId(const QString& name, const QString& id);
// The same, with an empty text bound as SQL null.
TKSQLArg SQLArgIdNebNull(const QString& name, const QString& id);
TKSQLArg SQLArgText(const QString& name, const QString& text);
// The same, with a text of blanks only bound as SQL null: an optional
// text (a definition, a description) left empty is no value.
TKSQLArg SQLArgTextNebNull(const QString& name, const QString& text);
TKSQLArg SQLArgInt(const QString& name, qint64 value);
TKSQLArg SQLArgBool(const QString& name, bool value);
TKSQLArg SQLArgDate(const QString& name, const QDate& value);
// A date and time to the second (local time).
TKSQLArg SQLArgTimestamp(const QString& name, const QDateTime& value);

// A name (of an application, table...) as a quoted identifier of the
// dialect (DialectText::QuotedName); an empty name is refused.
QString QuotedSQLIdent(const QString& name);

// Whether the text is a usable ID: 1 to 19 digits that fit a 64-bit integer.
bool JePlatneId(const QString& id);
// The ID's value; refuses a text that JePlatneId does not accept.
qint64 IdNaCislo(const QString& id);
// A read ID's digits, empty for a null value.
QString IdText(const QVariant& value);

// The host variables of one statement: an optional output variable RESULT
// of the given kernel type first, then the inputs. The storage is owned here
// and lives as long as the object; a RESULT of KT_TEXT takes the whole value,
// whatever its length (its block comes from the kernel).
class TKHostVars {
public:
    explicit TKHostVars(const TKSQLArgs& inputs);
    TKHostVars(int32_t resultType, int32_t resultSize, const TKSQLArgs& inputs);
    ~TKHostVars();
    TKHostVars(const TKHostVars&) = delete;
    TKHostVars& operator=(const TKHostVars&) = delete;

    THostVariable* Data() { return FVars.empty() ? nullptr : FVars.data(); }
    int Count() const { return static_cast<int>(FVars.size()); }
    // A further output variable, for a SELECT ... INTO of several values;
    // a text holds up to chars characters.
    void AddOutput(const QString& name, int32_t type, int chars = 0);
    // Outputs of those names and types, no text cut (a routine's results).
    void AddOutputs(std::initializer_list<std::pair<const char*, int32_t>> outputs);
    // The variable's value after the call; null for SQL null. Timestamps
    // come as TDateTime numbers.
    QVariant Value(int index) const;
    // The value of the variable of that name, which must be there.
    QVariant Value(const char* name) const;
    // The variables as a call's arguments, in their order (":<In, :>Out"):
    // a routine's inputs and outputs named once.
    QString Argumenty() const;

private:
    void Add(const QString& name, int32_t direction, int32_t type, uint32_t specif, int32_t size);
    void AddInput(const TKSQLArg& arg);

    std::vector<THostVariable> FVars;
    std::vector<std::vector<uchar>> FStorage;
};
