#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class TFmManyViewObjct;
class TKDBEdit;
class TKTridaVeci;
class TKWQueryTrida;

// The viewer of a requirement ("OBDMPO"): who asked, what it is about, its
// properties, priority, difficulty and expected time over its rich-text
// content, and the product modifications linked to it on "Úpravy".
class TFmViewPozad : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewPozad(QWidget* owner);
    ~TFmViewPozad() override;

    static void Registruj();

    TKTridaVeci& TridaVeci() const { return *FVec; }
    TKDBEdit* DBEdNazev() const { return FEdNazev; }
    QWidget* TabShUpravy() const { return FTabShUpravy; }
    TFmManyViewObjct* FrameUpravy() const { return FUpravy; }

    // A new request starts with the priority and difficulty the lists say.
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;
    void RefrEnabEdit() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void NactiDataPoZmeneObjektu() override;
    void TabShUpravyRefreshObsahu();

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();

    TKWQueryTrida* FQuery = nullptr;
    std::unique_ptr<TKTridaVeci> FVec;
    TKDBEdit* FEdNazev = nullptr;
    QWidget* FTabShUpravy = nullptr;
    TFmManyViewObjct* FUpravy = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};
