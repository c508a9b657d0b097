#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class IFrameSouvisi;
class TKWQueryTrida;

// The objects related to one object, in a window of their own: the caller
// (the related-objects activity) gives the object's class query and the
// caption, shows the window modally and closes the query afterwards.
class TFormSouvisi : public TKForm {
    Q_OBJECT
public:
    // Raises ExceptLumravia when no related-objects frame is registered.
    explicit TFormSouvisi(QWidget* owner);
    ~TFormSouvisi() override;

    IFrameSouvisi* FrameSouvisi() const { return FFrame.get(); }
    TKWQueryTrida* QueObjekt() const { return FQueObjekt; }
    void SetQueObjekt(TKWQueryTrida* query) { FQueObjekt = query; }

protected:
    void DoShow() override;

private:
    std::unique_ptr<IFrameSouvisi> FFrame;
    TKWQueryTrida* FQueObjekt = nullptr;
};
