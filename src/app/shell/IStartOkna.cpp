/*
 * Gives the defaulted destructor its one definition, out of line.
 */
#include "app/shell/IStartOkna.h"

IStartOkna::~IStartOkna() = default;
