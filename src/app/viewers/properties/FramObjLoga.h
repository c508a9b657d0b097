#pragma once

#include <QByteArray>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class TKDatObjekt;

// "Logo": the object's logo (a JPEG picture printed on its documents),
// changed through the picture dialog or removed. Whoever may not write the
// object sees it only, and the server refuses his changes.
class TFrameObjLoga : public QWidget {
    Q_OBJECT
public:
    explicit TFrameObjLoga(QWidget* parent = nullptr);
    ~TFrameObjLoga() override;

    void SetObjekt(const TKDatObjekt* objekt);
    void Nacti();
    // The stored picture; empty without a logo.
    QByteArray Logo() const { return FLogo; }
    bool SmiMenit() const { return FSmiMenit; }
    // Stores the picture (JPEG) or, empty, removes the logo.
    void UlozLogo(const QByteArray& jpeg);
    // "Změnit logo...": the picture dialog over the current logo.
    void ZmenLogo();

    QLabel* Obrazek() const { return FObrazek; }
    QPushButton* BtnZmenit() const { return FBtnZmenit; }
    QPushButton* BtnOdebrat() const { return FBtnOdebrat; }

private:
    void Zobraz();

    std::unique_ptr<TKDatObjekt> FObjekt;
    QByteArray FLogo;
    bool FSmiMenit = false;
    QLabel* FObrazek = nullptr;
    QLabel* FPoznamka = nullptr;
    QPushButton* FBtnZmenit = nullptr;
    QPushButton* FBtnOdebrat = nullptr;
};
