#pragma once

#include "nonvisual/framework/ExceptLumravia.h"

#include <QString>
#include <exception>

// Runs f; an exception gets the context text (DoplnKontext) and goes on.
template <class F>
auto SKontextem(TObject* component, const QString& kontext, F f) -> decltype(f())
{
    try {
        return f();
    } catch (std::exception& e) {
        DoplnKontext(e, component, kontext, QString());
        throw;
    }
}
