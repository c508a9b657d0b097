#pragma once

#include "app/viewers/lists/FmeManyViewObjct.h"

// The members of a user group: the users linked with it by the membership
// relation (140), which its host fixes.
class TFmManyViewGroupUsers : public TFmManyViewObjct {
    Q_OBJECT
public:
    explicit TFmManyViewGroupUsers(QWidget* owner);
};
