/*
 * Defines the virtual destructor of the otherwise purely abstract persons view interface.
 */
#include "app/payroll/IFolderViewMzdyOsoby.h"

IFolderViewMzdyOsoby::~IFolderViewMzdyOsoby() = default;
