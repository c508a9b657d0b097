#pragma once

#include "app/viewers/base/FmeView.h"

#include <vector>

class TFmManyViewObjct;
class TKartyTridy;

// The generic viewer of any object ("Obecný prohlížeč libovolného
// objektu"), registered for the root class "OB": every class without a
// viewer of its own opens in it. Its detail tab shows the object's names,
// class, period, id, author and owner, its stage, its dates and its text;
// the tab "Propojené objekty" lists every object linked with it; some
// classes get a tab of their own (TKartyTridy), or one an agenda registered
// for them (KZalozkyTrid.h).
class TFmViewObjct : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewObjct(QWidget* owner);
    ~TFmViewObjct() override;

    // Registers the viewer for "OB".
    static void Registruj();

    QWidget* TabShPropojene() const { return FTabShPropojene; }
    // Null before its tab was first shown.
    TFmManyViewObjct* FmManyView() const { return FManyView; }
    TKartyTridy* KartyTridy() const { return FKartyTridy; }

    // The linked objects follow the shown one while their tab is shown.
    void NactiDataPoZmeneObjektu() override;
    bool ZkontrolujUlozeni() override;
    void UlozFormProperty() override;
    // The page of the registered tab of that name; null when none.
    QWidget* ZalozkaTridy(const QString& jmeno) const;
    // The frame on it once shown, else null.
    QWidget* RamecTridy(const QString& jmeno) const;

protected:
    // The list of the linked objects closes with the window: the session
    // may end before the window is freed.
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    // The tab of the linked objects gets its list when it is first shown:
    // most openings never show it.
    void VytvorPropojene();
    TFmManyViewObjct* SeznamPropojenych();
    // The list of the linked objects is read only on its tab, which also
    // keeps the save of a new object from reading it.
    void ObnovPropojene();
    // The linked objects of the class with the urgency key, on their tab.
    void ZobrazPropojene(const QString& kodTridy, QChar nalehavost);

    // The registered tabs for the class of the shown object.
    void VytvorZalozkyTrid();
    void ObnovZalozkyTrid();

    struct TZalozkaTridy {
        QWidget* Stranka = nullptr;
        QWidget* Ramec = nullptr;
    };
    std::vector<TZalozkaTridy> FZalozkyTrid;
    QWidget* FTabShPropojene = nullptr;
    TFmManyViewObjct* FManyView = nullptr;
    TKartyTridy* FKartyTridy = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};
