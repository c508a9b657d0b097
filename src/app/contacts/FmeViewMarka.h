#pragma once

#include "app/viewers/base/FmeView.h"

#include <QString>

class TFmManyViewObjct;
class TKDBEdit;

// The viewer of a marketing action ("OBPCMA", a kind of process): its
// name and responsible worker, its text on the viewer's text tab, the
// stages of its process, and the products, documents and
// contacts linked to it, each list made the first time its tab shows.
class TFmViewMarka : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewMarka(QWidget* owner);
    ~TFmViewMarka() override;

    static void Registruj();

    // The list of a tab (0 products, 1 documents, 2 contacts); null before
    // the tab first showed.
    TFmManyViewObjct* Seznam(int zalozka) const { return FSeznamy[zalozka]; }
    QWidget* Zalozka(int zalozka) const { return FZalozky[zalozka]; }
    TKDBEdit* EdNazev() const { return FEdNazev; }

    void NactiDataPoZmeneObjektu() override;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    void VytvorZalozky();
    void ObnovZalozku();

    TKDBEdit* FEdNazev = nullptr;
    QWidget* FZalozky[3] = {};
    TFmManyViewObjct* FSeznamy[3] = {};
    QMetaObject::Connection FZmenaZalozky;
};
