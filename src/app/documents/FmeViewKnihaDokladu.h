#pragma once

#include "app/viewers/generic/FmeViewObjct.h"

#include <functional>

class TFmManyChild;

// The viewer of a book of accounting documents (a cash desk; the bank
// account's and the warehouse's viewers build on it): the generic viewer with the tab
// "Doklady" listing the documents kept under the book, made when the tab
// is first shown.
class TFmViewKnihaDokladu : public TFmViewObjct {
    Q_OBJECT
public:
    using TVytvorSeznam = std::function<TFmManyChild*(QWidget* rodic)>;

    TFmViewKnihaDokladu(QWidget* owner, TVytvorSeznam vytvorSeznam);

    // Registers the viewer for the cash desks.
    static void Registruj();

    QWidget* TabShDoklady() const { return FTabShDoklady; }
    // Null before the tab was first shown.
    TFmManyChild* FmManyChild() const { return FSeznam; }

    void NactiDataPoZmeneObjektu() override;

protected:
    void DoClose(TCloseAction& action) override;

private:
    // The list follows the shown book while its tab is the current one.
    void ObnovDoklady();

    TVytvorSeznam FVytvorSeznam;
    QWidget* FTabShDoklady = nullptr;
    TFmManyChild* FSeznam = nullptr;
    QString FIdRodice;
};
