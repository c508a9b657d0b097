#pragma once

#include "TDemoFirma.h"

#include <ostream>

// The firm as SQL for the demonstration branch's export: DO blocks that
// make every object the way the system makes it (CREATE_OBJCT, number
// series, VAT periods and rates, price lists), so amounts, VAT, numbers and
// rights are the server's own. The rows of data go in blocks of a bounded
// size; their objects find each other through a temporary table of IDs.
void ZapisDemoFirmuSql(const TDemoFirma& firma, std::uint64_t seed, std::ostream& out);
