#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"

// The class query of discussions (a kind of folder): a discussion ends
// after it begins, takes its default name from the object it is about, is
// owned by its group when only the group's members discuss, and keeps its
// subject, members, kind, author and begin once a phone call was posted to
// it.
class TKWQueryDiskuse : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryDiskuse(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBSLSKDI"); }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void UpresniVlastnictvi(const TKBaseDatObjekt* objekt) override;

    // The OnChange of ID_OBJCT_DISKU.
    void ObjctDiskuChange(TField* field);

    TField* FldObjctDisku = nullptr;
    TField* FldSesubDisku = nullptr;
    TField* FldTypDisku = nullptr;

protected:
    void DoBeforePost() override;

private:
    // Whether a phone call was posted to the discussion (relation 197).
    bool JeZHovoru();
};
