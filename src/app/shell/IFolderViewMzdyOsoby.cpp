/*
 * Gives the defaulted destructor its one definition, out of line.
 */
#include "app/shell/IFolderViewMzdyOsoby.h"

IFolderViewMzdyOsoby::~IFolderViewMzdyOsoby() = default;
