#pragma once

#include "platform/TStringList.h"

// The database servers registered on this computer for the platform's
// version 8, sorted by name. The list fills itself from the settings store
// when it is first read while empty.
class TSQLQuovaServers : public TStringList {
public:
    TSQLQuovaServers() = default;

protected:
    QString Get(int index) const override;
    int GetCount() const override;

private:
    void FillIfEmpty() const;
    // Raises ESysException 1 when the store has no servers key.
    void Fill();

    bool FFilling = false;
};
