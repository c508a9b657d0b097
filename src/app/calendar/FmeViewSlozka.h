#pragma once

#include "app/viewers/base/FmeView.h"

#include <QMetaObject>

class QLabel;
class TFmManyViewObjct;
class TKDBEdit;
class TKEditObjekt;

// The viewer of a folder ("OBSL", also the discussion folders "OBSLSKDI"):
// its name and parent, its content as the list of the objects linked into
// it, and the picture document shown with it (a relation of type 238 made,
// changed or removed when the folder is saved). A new folder is made only
// under a parent folder, from a delivery or Intrastat folder, or by a
// developer.
class TFmViewSlozka : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewSlozka(QWidget* owner);
    ~TFmViewSlozka() override;

    static void Registruj();

    QWidget* TabShObsah() const { return FTabObsah; }
    QWidget* TabShObrazek() const { return FTabObrazek; }
    // Made on the first showing of its tab.
    TFmManyViewObjct* FrameObsah() const { return FObsah; }
    TKEditObjekt* EdObrazek() const { return FEdObrazek; }
    QLabel* Obrazek() const { return FObrazek; }
    QLabel* KLblOdkazNaOtce() const { return FOdkazNaOtce; }
    // The picture document the folder had when the tab was filled.
    qint64 PuvodniObrazek() const { return FPuvodniObrazek; }

    bool LzeZalozitObjekt(QString& duvod) override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void RefrEnabEdit() override;

private:
    void VytvorDetail();
    void VytvorZalozky();
    void ObnovZalozku();
    void NaplnObsah();
    void NaplnObrazek();
    void UkazObrazek(qint64 idDokumentu);
    qint64 IdSlozky() const;

    QWidget* FTabObsah = nullptr;
    QWidget* FTabObrazek = nullptr;
    TFmManyViewObjct* FObsah = nullptr;
    TKDBEdit* FEdNazev = nullptr;
    QLabel* FOdkazNaOtce = nullptr;
    TKEditObjekt* FEdObrazek = nullptr;
    QLabel* FObrazek = nullptr;
    // The folder whose picture the tab holds, and its picture then.
    qint64 FSlozkaObrazku = 0;
    qint64 FPuvodniObrazek = 0;
    QMetaObject::Connection FZmenaZalozky;
};
