#include "nonvisual/framework/KPosilaniMailu.h"

IKPosilaniMailu::~IKPosilaniMailu() = default;
