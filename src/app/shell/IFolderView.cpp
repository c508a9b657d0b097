/*
 * Gives the defaulted destructor its one definition, out of line.
 */
#include "app/shell/IFolderView.h"

IFolderView::~IFolderView() = default;
