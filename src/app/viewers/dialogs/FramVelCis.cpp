#include "app/viewers/dialogs/FramVelCis.h"

TFrameVelCis::~TFrameVelCis() = default;
