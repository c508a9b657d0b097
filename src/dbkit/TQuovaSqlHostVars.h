#pragma once

#include "kernel/KernelSql.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSql>
#include <QString>
#include <QVariant>
#include <vector>

// Values of Qt's SQL classes as the kernel's host variables: each value gets
// the kernel type that holds it without loss and storage of its own, so it
// travels as a bound parameter; outputs are read back after the statement.
// A prepared statement keeps pointing at the variables, so they stay in
// place until they are defined anew.
class TQuovaSqlHostVars {
public:
    struct TBinding {
        QString Name;
        QVariant Value;
        QSql::ParamType Direction = QSql::In;
    };

    TQuovaSqlHostVars() = default;
    ~TQuovaSqlHostVars();
    TQuovaSqlHostVars(const TQuovaSqlHostVars&) = delete;
    TQuovaSqlHostVars& operator=(const TQuovaSqlHostVars&) = delete;

    // New variables for the bindings. A value that no kernel type holds
    // raises Exception; so does a value its type cannot carry (a timestamp
    // out of the kernel's range).
    void Define(const QList<TBinding>& bindings);
    // Whether the bindings take the variables as they are (same names,
    // kernel types and directions), so that a prepared statement can run
    // with their values.
    bool Fits(const QList<TBinding>& bindings) const;
    // New values into variables that fit them.
    void Store(const QList<TBinding>& bindings);

    THostVariable* Data() { return FVars.data(); }
    int Count() const { return int(FVars.size()); }
    // A variable's value after the statement, null for the kernel's null value.
    QVariant Value(int index) const;

private:
    struct TSlot {
        int32_t Type = 0;
        uint32_t Specif = 0;
        int32_t Size = 0;
        bool operator==(const TSlot&) const = default;
    };

    static TSlot SlotFor(const TBinding& binding);
    void StoreValue(int index, const QVariant& value);
    void StoreLarge(THostVariable& var, const QByteArray& bytes);
    void Clear();

    std::vector<THostVariable> FVars;
    std::vector<TSlot> FSlots;
    std::vector<QByteArray> FStorage;
};
