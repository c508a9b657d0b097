#pragma once

#include "visual/forms/TKForm.h"

// An empty window for trying out the database components by hand; the
// developer's menu opens it modally.
class TFormTestFormQuova : public TKForm {
    Q_OBJECT
public:
    explicit TFormTestFormQuova(QWidget* owner = nullptr);
};
