#pragma once

#include "app/viewers/FmeView.h"

// The generic viewer of any object ("Obecný prohlížeč libovolného
// objektu"), registered for the root class "OB": every class without a
// viewer of its own opens in it. Its detail tab shows the object's names,
// class, period, id, author and owner, its stage, its dates and its text.
class TFmViewObjct : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewObjct(QWidget* owner);

    // Registers the viewer for "OB".
    static void Registruj();

private:
    void VytvorDetail();
};
