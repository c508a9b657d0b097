#pragma once

#include "mail/core/TSluzbaPosty.h"

// The sender without a window (lumra-mail-send.service).
class TSluzbaSend : public TSluzbaPosty {
    Q_OBJECT
public:
    explicit TSluzbaSend(bool sluzba, QObject* parent = nullptr);

protected:
    std::unique_ptr<TDMoPostovniDemon> VytvorOvladac(TKLogPosty* log) override;
};
