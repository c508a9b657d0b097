#pragma once

// An open object viewer: what the viewer opener returns and the item of an
// open viewer keeps. The shell's viewers implement it.
class IViewObjct {
public:
    virtual ~IViewObjct();
};
