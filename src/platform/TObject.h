#pragma once

// The common root of the objects that lists can hold and own: a list that
// owns its objects frees them through this base.
class TObject {
public:
    virtual ~TObject();
};
