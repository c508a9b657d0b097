#pragma once

// Routines written through the object table: an UPDATE of OBJTAB that sets
// DEFIN of a routine compiles the routine from its new dialect text, which
// OBJTAB then shows as the routine's definition. Only kernel units include
// this header.

#include "kernel/ClientState.h"

#include <functional>

namespace kernel {

// Runs such an UPDATE (update runs it and answers its result, which the
// caller keeps, or null with the error set; its rows are the category, application's schema, name and new definition of each
// row written) and compiles the routines among them, all in one
// transaction: the handle's own when it is in one, else one of its own.
// True with the error set on failure.
bool WriteDefinitions(cdp_t cdp, const std::function<const PGresult*()>& update);

} // namespace kernel
