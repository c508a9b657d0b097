#pragma once

#include "mail/core/TSluzbaPosty.h"

// The receiver without a window (lumra-mail-receive.service).
class TSluzbaReceive : public TSluzbaPosty {
    Q_OBJECT
public:
    explicit TSluzbaReceive(bool sluzba, QObject* parent = nullptr);

protected:
    std::unique_ptr<TDMoPostovniDemon> VytvorOvladac(TKLogPosty* log) override;
};
