#include "platform/TObject.h"

TObject::~TObject() = default;
