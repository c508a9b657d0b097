#pragma once

#include <QFlags>

// What the copy/move dialog offers for a dropped object, and whether it asks.
enum TCopyMoveOption {
    cmPovolKopii = 1 << 0,
    cmPovolPropojit = 1 << 1,
    cmPovolPresunout = 1 << 2,
    cmVzdyDotaz = 1 << 3,
    cmVcetneSysVazby = 1 << 4,
    cmPovolZadnouVolbu = 1 << 5,
};
Q_DECLARE_FLAGS(TCopyMoveOptions, TCopyMoveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCopyMoveOptions)
