#pragma once

#include <QHash>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// What the translator knows about names beyond the text: bare names
// (platform constants, session variables, parameterless functions), the
// platform's built-in functions and the parameters of routines called with
// omitted arguments. Starts with the built-ins of the system schema; the
// kernel adds what it reads from the server. Safe to read from any thread.
class TSqlNameRegistry {
public:
    struct TBareName {
        enum Kind { Constant, Function, SessionVariable };
        Kind kind = Constant;
        QString sql;  // constant: PostgreSQL literal; function: qualified name
        QString type; // session variable: PostgreSQL type of its value
    };

    TSqlNameRegistry();

    std::optional<TBareName> BareName(const QString& name) const;
    QString FunctionName(const QString& name) const;
    std::optional<QStringList> RoutineParameters(const QString& name) const;
    // A routine that PostgreSQL holds as a function though the programs CALL it.
    bool IsCalledFunction(const QString& name) const;
    // A column name that is text compared by its characters (a deterministic
    // collation) in every table and view that has it; none before the kernel
    // read them (at the first prefix test that asks).
    std::optional<bool> IsPlainTextColumn(const QString& name) const;

    void SetBareName(const QString& name, const TBareName& entry);
    void SetRoutineParameters(const QString& name, const QStringList& parameters);
    void SetCalledFunction(const QString& name);
    void SetPlainTextColumns(const QStringList& names);
    bool ForgetPlainTextColumns(const QStringList& names); // whether any was known

private:
    void AddBuiltins();

    mutable QReadWriteLock FLock;
    QHash<QString, TBareName> FBareNames;
    QHash<QString, QString> FFunctions;
    QHash<QString, QStringList> FRoutines;
    QSet<QString> FCalledFunctions;
    std::optional<QSet<QString>> FPlainTextColumns;
};
