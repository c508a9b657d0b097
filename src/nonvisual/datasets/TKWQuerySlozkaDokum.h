#pragma once

#include "nonvisual/datasets/TKWQuerySlozka.h"

// The class query of document folders: creates subfolders, as an import of
// a folder tree from disk does.
class TKWQuerySlozkaDokum : public TKWQuerySlozka {
    Q_OBJECT
public:
    explicit TKWQuerySlozkaDokum(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBSLDS"); }

    // A document folder of the name inside the current folder, owned by the
    // current folder's owner; its ID in idNovy. False, with idNovy empty,
    // when there is no current folder or the server refuses the folder.
    bool VytvorPodslozku(const QString& nazev, QString& idNovy);
};
