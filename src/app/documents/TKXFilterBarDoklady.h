#pragma once

#include "visual/filters/TKXFilterBarSmlouva.h"

// The quick bar of the document filter: issued, posted, settled.
class TKXFilterBarDoklady : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarDoklady(QWidget* parent = nullptr);
};
