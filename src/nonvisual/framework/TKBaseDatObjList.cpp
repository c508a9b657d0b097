#include "nonvisual/framework/TKBaseDatObjList.h"

TKBaseDatObjList::~TKBaseDatObjList() = default;

TKBaseVazbyList::~TKBaseVazbyList() = default;
