#include "app/viewers/support/SouhrnyFixture.h"

#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/summary/FramRPPanelRadku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Currency.h"
#include "visual/controls/KLabely.h"

void SouhrnyTest::SetUp()
{
    DemoVisualTest::SetUp();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    VyprazdniRegistrFrameRP();
    RegistrujProhlizece();
    if (FRegistraceAgendy)
        FRegistraceAgendy();
    rodic.resize(420, 700);
    cache = std::make_unique<TFrameRPcache>(true, 3);
    cache->SetRodic(&rodic);
}

void SouhrnyTest::TearDown()
{
    cache.reset();
    objekt.reset();
    VyprazdniRegistrFrameRP();
    DemoVisualTest::TearDown();
}

TFrameRP* SouhrnyTest::Zobraz(const QString& id)
{
    objekt = std::make_unique<TKDatObjekt>();
    EXPECT_TRUE(objekt->Stabilizuj(id)) << id.toStdString();
    cache->ZobrazObjekt(objekt.get());
    return cache->DejAktFrame();
}

TKLabel* SouhrnyTest::Radek(const QString& popisek) const
{
    TFrameRP* frame = cache->DejAktFrame();
    return frame ? frame->findChild<TKLabel*>(TPanelRadkuRP::JmenoHodnoty(popisek)) : nullptr;
}

QString SouhrnyTest::HodnotaRadku(const QString& popisek) const
{
    const TKLabel* label = Radek(popisek);
    EXPECT_NE(label, nullptr) << popisek.toStdString();
    return label ? label->text() : QString();
}

QString SouhrnyTest::Castka(double castka)
{
    TKLabel label;
    label.SetCastka(Currency::FromDouble(castka));
    return label.text();
}
