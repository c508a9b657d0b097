/*
 * Emits the interface's virtual destructor here, in one translation unit.
 */
#include "app/shell/start/IFolderView.h"

IFolderView::~IFolderView() = default;
