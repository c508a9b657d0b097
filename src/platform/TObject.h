#pragma once

#include <functional>

// The common root of the objects that lists can hold and own: a list that
// owns its objects frees them through this base.
class TObject {
public:
    virtual ~TObject();
};

// The plain event: tells who sent it and nothing more.
using TNotifyEvent = std::function<void(TObject* sender)>;
