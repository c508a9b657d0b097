#pragma once

#include "app/shell/modules/FrmModulAgendy.h"

// The documents module ("DKL"): the shared folders, InBox, data box,
// document folders and journal, and by the module settings the
// all-documents, stores, cash desks and bank accounts roots; a new
// internal document from a template.
class TFormModulDoklady : public TFormModulAgendy {
    Q_OBJECT
public:
    explicit TFormModulDoklady(QWidget* owner);

    QAction* KActQueInsIntDokl() const { return FInsIntDokl; }

protected:
    void NastavVolbyStromu(TKTreeSlozkyOptions& volby) override;
    QString CestaPoZmeneKorenu(const QString& cesta, const TKFolderTypes& koreny) override;

private:
    QAction* FInsIntDokl = nullptr;
};
