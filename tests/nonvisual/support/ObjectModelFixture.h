#pragma once

#include "nonvisual/support/MasterSessionFixture.h"

class TKUserLumra;

// The master branch's session made the global one, with a logged-in user
// whose class register is loaded and global settings whose data dictionary
// holds the relation types: what objects, relations and requests reach.
class ObjectModelFixture : public MasterSessionFixture {
protected:
    void SetUp() override;

    TKUserLumra* lumraUser = nullptr;
};
