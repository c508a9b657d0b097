#pragma once

#include "app/documents/FmeViewDoklZaloha.h"

// The viewer of received advance invoices ("Prohlížeč zálohového listu
// přijatého"): the supplier and the supplier order the advance is for.
class TFmViewDoklZLPrij : public TFmViewDoklZaloha {
    Q_OBJECT
public:
    explicit TFmViewDoklZLPrij(QWidget* owner);

    static void Registruj();
};
