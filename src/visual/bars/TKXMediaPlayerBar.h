#pragma once

#include "visual/bars/TKXToolBar.h"

#include <memory>

class TKXItem;

// What the media player bar needs of a player; times in milliseconds.
class IKPrehravac {
public:
    virtual ~IKPrehravac();
    virtual void Otevri(const QString& soubor) = 0;
    virtual void Zavri() = 0;
    virtual void Prehraj() = 0;
    virtual void Pozastav() = 0;
    virtual qint64 Pozice() const = 0;
    virtual void NastavPozici(qint64 ms) = 0;
};

// A toolbar that plays a sound or video file: choose the file, play and
// stop, pause, and step back or forward by 2 seconds (6 with Ctrl held).
// The system is built without a media player of its own, so a bar that
// was given none stays hidden.
class TKXMediaPlayerBar : public TKXToolBar {
    Q_OBJECT
public:
    static constexpr int Krok = 2000;
    static constexpr int KrokSCtrl = 6000;

    explicit TKXMediaPlayerBar(QWidget* parent = nullptr, std::unique_ptr<IKPrehravac> prehravac = nullptr);
    ~TKXMediaPlayerBar() override;

    IKPrehravac* Prehravac() const { return FPrehravac.get(); }
    QString Soubor() const { return FSoubor; }
    TKXItem* PolozkaSoubor() const { return FPolozkaSoubor; }
    TKXItem* PolozkaPlay() const { return FPlay; }
    TKXItem* PolozkaPauza() const { return FPauza; }
    TKXItem* PolozkaZpet() const { return FZpet; }
    TKXItem* PolozkaVpred() const { return FVpred; }

    // Asks for a file (clicks the file item).
    void VyberSoubor();
    // Pauses when playing.
    void Pozastav();

    void setVisible(bool visible) override;

private:
    void SouborClick();
    void PlayClick(bool zapnuto);
    void PauzaClick(bool zapnuto);
    void Posun(int smer);
    void Spust();
    void PovolOvladani(bool povolit);

    std::unique_ptr<IKPrehravac> FPrehravac;
    QString FSoubor;
    TKXItem* FPolozkaSoubor;
    TKXItem* FPlay;
    TKXItem* FPauza;
    TKXItem* FZpet;
    TKXItem* FVpred;
};
