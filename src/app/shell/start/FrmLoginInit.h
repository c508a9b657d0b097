#pragma once

#include "platform/DateUtils.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;

// The product setting NoImgStartDod: the splash shows only the user's own
// start pictures. Missing reads as false; writing never creates the key.
bool JenVlastniObrazkyStartu();
void NastavJenVlastniObrazkyStartu(bool value);

// The splash of the start-up: the program's version in the caption, a start
// picture chosen at random from the install folder's ImgStart/ (files
// .JPG or .BMP; names beginning with "_" are the supplied ones, which the
// setting NoImgStartDod leaves out) and the progress of the loading. Not
// modal: the start-up shows it, advances it and closes it. Nothing it does
// stops the start-up; a picture that cannot be read leaves the default.
class TFormLoginInit : public QDialog {
    Q_OBJECT
public:
    static constexpr int TypTestovaciDatabaze = 5;
    static constexpr int StranaObrazku = 480;

    // slozkaObrazku: the picture folder; empty takes ImgStart/ of the
    // install folder (else of the program's folder).
    explicit TFormLoginInit(QWidget* owner = nullptr, const QString& slozkaObrazku = QString());

    static QString VychoziSlozkaObrazku();

    // Up to 100 moves the bar at once; a larger value is only kept.
    void NastavPrubeh(int value);
    int Prubeh() const { return FPrubeh; }
    // Kind 5 (a test database) shows "Testovací databáze" instead of the picture.
    void NastavTypDatabaze(int druh);
    int TypDatabaze() const { return FTypDatabaze; }
    // Loads the picture and sizes the window to it; a file that is missing
    // or cannot be read changes nothing.
    void NactiObrazek(const QString& cesta);

    QLabel* ImageInit() const { return FImageInit; }
    QLabel* LblTestVetev() const { return FLblTestVetev; }
    QProgressBar* ProgressBarInit() const { return FProgressBarInit; }
    // The picture shown; empty for the default one.
    QString Obrazek() const { return FObrazek; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VyberObrazek(const QString& slozka);

    QLabel* FImageInit = nullptr;
    QLabel* FLblTestVetev = nullptr;
    QProgressBar* FProgressBarInit = nullptr;
    QString FObrazek;
    int FPrubeh = 0;
    int FTypDatabaze = 0;
};
