/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "app/shell/start/IStartOkna.h"

IStartOkna::~IStartOkna() = default;
