/*
 * Defines the virtual destructor, through which viewers can be deleted as IViewObjct.
 */
#include "visual/forms/IViewObjct.h"

IViewObjct::~IViewObjct() = default;
