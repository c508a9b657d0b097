#pragma once

#include "mail/core/TSluzbaPosty.h"

// The receiver without a window (lumra-mail-receive.service).
class TSluzbaReceive : public TSluzbaPosty {
    Q_OBJECT
public:
    explicit TSluzbaReceive(bool sluzba, QObject* parent = nullptr);

    // The import command (--import [--folder=ID] FILE...): one login beside
    // a running receiver, the EML and ZFO files, the end. 0 when every file
    // went in, 2 for a folder that takes no mails, 1 when a file did not.
    TKKodUkonceni Importuj(const QStringList& parametry);

protected:
    std::unique_ptr<TDMoPostovniDemon> VytvorOvladac(TKLogPosty* log) override;
};
