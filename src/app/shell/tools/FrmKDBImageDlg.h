#pragma once

#include "visual/forms/TKForm.h"

#include <QImage>
#include <QSize>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// "Dialog pro editaci obrázku": the picture of an image field, loaded from
// a JPEG or bitmap file, shrunk to the target size, shown at its size or
// fitted to the window, saved to disk or cleared.
class TFrmKDBImageDlg : public TKForm {
    Q_OBJECT
public:
    explicit TFrmKDBImageDlg(QWidget* owner = nullptr);

    QSize CilovaVelikost() const { return FCil; }
    void SetCilovaVelikost(QSize value) { FCil = value; }
    // The picture the dialog holds; null when it holds none.
    const QImage& Obrazek() const { return FObrazek; }
    // The picture's size as it was loaded.
    QSize NactenaVelikost() const { return FNactenaVelikost; }

    // A stored JPEG or bitmap, told by its first bytes; anything else (or
    // a JPEG that cannot be decoded) leaves the dialog empty.
    void NactiData(const QByteArray& data);
    // A ".jpg" or ".bmp" file; one that cannot be decoded changes nothing.
    void NactiSoubor(const QString& soubor);
    // "Přizpůsobit prohlížeči": the picture shrunk to the target size.
    void Prizpusob();
    // "Originál": the picture as it was loaded.
    void Original();
    // "Smazat".
    void Smaz();
    // Writes the picture as JPEG, ".jpg" added to a name without extension.
    void UlozDoSouboru(const QString& soubor) const;

    QLineEdit* EdtSoubor() const { return FSoubor; }
    QCheckBox* ChkPrizpusobitOknu() const { return FPrizpusobitOknu; }
    QPushButton* BtnPrizpusobit() const { return FBtnPrizpusobit; }
    QLabel* Nahled() const { return FNahled; }
    QScrollArea* Posuvnik() const { return FPosuvnik; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Vytvor();
    void Nastav(const QImage& obrazek, bool jakoNacteny);
    void ObnovNahled();
    void Prochazet();
    void UlozNaDisk();

    QSize FCil{128, 128};
    QImage FObrazek;
    QImage FNacteny;
    QSize FNactenaVelikost;
    QScrollArea* FPosuvnik = nullptr;
    QLabel* FNahled = nullptr;
    QLineEdit* FSoubor = nullptr;
    QCheckBox* FPrizpusobitOknu = nullptr;
    QPushButton* FBtnPrizpusobit = nullptr;
};
