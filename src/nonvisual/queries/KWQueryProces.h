#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"

#include <functional>

class TField;

// The class query of product modifications ("OBPCUP"): it tells whenever
// the several-requesters flag changes, so that the viewer flips between
// the one requester and the list of requesters at once.
class TKWQueryUprava : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryUprava(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBPCUP"); }

    void PripojFieldy(bool init) override;
    // The flag's value; false while the field is not bound.
    bool JeViceStran() const;

    std::function<void(TKWQueryUprava* sender)> OnViceStranChange;

private:
    TField* FFldViceStran = nullptr;
};
