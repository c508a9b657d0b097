#pragma once

// A module window as the requester of a viewer; a viewer request carries
// it to the viewer. The shell's module windows implement it.
class IModulLumra {
public:
    virtual ~IModulLumra();
};
