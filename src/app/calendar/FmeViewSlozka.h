#pragma once

#include "app/viewers/base/FmeView.h"

#include <QMetaObject>

class QComboBox;
class QLabel;
class QPushButton;
class QAction;
class TFmManyViewObjct;
class TFrameUDenikObj;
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
    // Shown for a document folder that is a delivery.
    QWidget* TabShDodavka() const { return FTabDodavka; }
    // Shown when the folder asks for it; the action toggles it and keeps
    // the choice with a stored folder.
    QWidget* TabShUcObraz() const { return FTabUcObraz; }
    TFrameUDenikObj* FrameUcObraz() const { return FUcObraz; }
    QAction* KXItemZobrUcObraz() const { return FActUcObraz; }
    void PrepniUcetniObraz();
    QComboBox* KLoCoMetodaExpDodav() const { return FMetodaExportu; }
    QPushButton* BtnExportovat() const { return FBtnExportovat; }
    // Exports the delivery by the chosen definition into the template's
    // export folder; asks for the folder and the mask when either is
    // missing or when asked to (Ctrl held on the button).
    void Exportovat(bool zadatCil);
    // The picture document the folder had when the tab was filled.
    qint64 PuvodniObrazek() const { return FPuvodniObrazek; }

    bool LzeZalozitObjekt(QString& duvod) override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void RefrEnabEdit() override;

protected:
    // A viewer of a folder class of its own (its query reads the class's tables).
    TFmViewSlozka(QWidget* owner, const QString& kodTridy);

private:
    void VytvorDetail();
    void VytvorZalozky();
    void ObnovZalozku();
    void NaplnObsah();
    void NaplnObrazek();
    void UkazObrazek(qint64 idDokumentu);
    QWidget* VytvorDodavku();
    void NaplnDodavku();
    void NaplnUcetniObraz();
    qint64 IdSlozky() const;

    QWidget* FTabObsah = nullptr;
    QWidget* FTabObrazek = nullptr;
    TFmManyViewObjct* FObsah = nullptr;
    TKDBEdit* FEdNazev = nullptr;
    QLabel* FOdkazNaOtce = nullptr;
    TKEditObjekt* FEdObrazek = nullptr;
    QLabel* FObrazek = nullptr;
    QWidget* FTabDodavka = nullptr;
    QWidget* FTabUcObraz = nullptr;
    TFrameUDenikObj* FUcObraz = nullptr;
    QAction* FActUcObraz = nullptr;
    qint64 FSlozkaUcObrazu = 0;
    QComboBox* FMetodaExportu = nullptr;
    QPushButton* FBtnExportovat = nullptr;
    bool FMetodyNacteny = false;
    // The folder whose picture the tab holds, and its picture then.
    qint64 FSlozkaObrazku = 0;
    qint64 FPuvodniObrazek = 0;
    QMetaObject::Connection FZmenaZalozky;
};
