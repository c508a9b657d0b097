/*
 * Owns the host variables a test passes to a kernel call and converts their values from and to
 * text. A test adds the variables, sets the inputs, hands over Data and Count, and reads the
 * results with Get.
 */
#pragma once

#include "kernel/HostValues.h"
#include "kernel/Kernel.h"

#include <QString>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>

namespace test {

// Host variables with storage of their own, set and read in the server's
// text form.
class THostVars {
public:
    // Large values are separate kernel allocations and are released here; the others point into
    // FStorage.
    ~THostVars()
    {
        for (THostVariable& v : FVars)
            if (IsLarge(v.Type))
                corefree(v.Value);
    }

    // The returned reference, like the pointer from Data, holds only until the next Add, which may
    // move the vector.
    THostVariable& Add(const char* name, int32_t direction, int32_t type, uint32_t specif = 0)
    {
        THostVariable v;
        std::strncpy(v.Name, name, sizeof v.Name - 1);
        v.Direction = direction;
        v.Type = type;
        v.Specif = specif;
        // A large type gets no buffer here.
        if (!IsLarge(type)) {
            FStorage.emplace_back(size_t(StorageSize(type, specif)), '\xEE'); // garbage until set
            v.Value = FStorage.back().data();
            v.Size = int32_t(FStorage.back().size());
        }
        FVars.push_back(v);
        return FVars.back();
    }

    // A failed assertion leaves only this method, and the calling test runs on.
    void Set(const char* name, const char* text)
    {
        THostVariable& v = Find(name);
        ASSERT_TRUE(kernel::StoreHostValue(v, text, kernel::ParamType(v))) << name;
    }

    QString Get(const char* name)
    {
        const auto text = kernel::HostValueText(Find(name));
        return text ? QString::fromUtf8(*text) : QStringLiteral("NULL");
    }

    THostVariable* Data() { return FVars.data(); }
    int Count() const { return int(FVars.size()); }

private:
    // Relies on the large types having consecutive numbers.
    static bool IsLarge(int type) { return type >= KT_BLOB && type <= KT_BLOB22; }

    static int StorageSize(int type, uint32_t specif)
    {
        switch (type) {
        // The low 16 bits hold the length: 10 wide characters take 22 bytes, 10 narrow ones 12.
        case KT_STRING: return int(specif & 0xFFFF) * ((specif & KT_WIDE) ? 2 : 1) + 2;
        case KT_BINARY: return int(specif & 0xFFFF);
        case KT_INT64: case KT_FLOAT: return 8;
        case KT_MONEY: return 6;
        case KT_INT32: case KT_DATE: case KT_TIME: case KT_TIMESTAMP: return 4;
        case KT_INT16: return 2;
        default: return 1;
        }
    }

    // Names match without regard to case. An unknown name records a failure and yields the first
    // variable, so at least one must have been added.
    THostVariable& Find(const char* name)
    {
        for (THostVariable& v : FVars)
            if (qstricmp(v.Name, name) == 0)
                return v;
        ADD_FAILURE() << "no host variable " << name;
        return FVars.front();
    }

    std::vector<THostVariable> FVars;
    // A deque leaves its elements in place as it grows, so the Value pointers stay good.
    std::deque<std::vector<char>> FStorage;
};

} // namespace test
