#pragma once

#include "app/viewers/summary/FramRP.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/support/DemoVisualFixture.h"

#include <QWidget>
#include <memory>

class TKLabel;

// The summary frames of the viewers folder and of one agenda registered, a
// demo administrator logged in and a cache of frames in a window.
class SouhrnyTest : public DemoVisualTest {
protected:
    // The agenda's registration that brings the frames under test; none
    // for the viewers' own.
    explicit SouhrnyTest(void (*registraceAgendy)() = nullptr) : FRegistraceAgendy(registraceAgendy) {}

    void SetUp() override;
    void TearDown() override;

    // Shows the object in the cache and answers its frame.
    TFrameRP* Zobraz(const QString& id);
    // The value beside the caption (as the frame made it).
    QString HodnotaRadku(const QString& popisek) const;
    TKLabel* Radek(const QString& popisek) const;
    // An amount as the frames write it.
    static QString Castka(double castka);

    QWidget rodic;
    std::unique_ptr<TFrameRPcache> cache;
    std::unique_ptr<TKDatObjekt> objekt;

private:
    void (*FRegistraceAgendy)();
};
