#pragma once

#include "visual/filters/TKXFilterBarSmlouva.h"

// The quick bar of modifications: complete information, solved and the
// final check, over the modification frame's parameters.
class TKXFilterBarUprava : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarUprava(QWidget* parent = nullptr);
};
