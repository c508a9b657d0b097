#include "platform/TPersistent.h"

#include "platform/Exception.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

TPersistent::~TPersistent() = default;

void TPersistent::Assign(const TPersistent* source)
{
    if (source) {
        source->AssignTo(this);
        return;
    }
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const
{
    dest->AssignError(this);
}

QString TPersistent::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 ? name.get() : mangled);
}

void TPersistent::AssignError(const TPersistent* source) const
{
    const QString from = source ? source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Nelze přiřadit %1 do %2").arg(from, ClassName()));
}
