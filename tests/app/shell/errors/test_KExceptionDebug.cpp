// Where a throw came from: the stack kept at the throw and its description
// from the program's own debug information.
#include "app/shell/errors/KExceptionDebug.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Set by the throwing routine while the test runs, so the expected description follows the throw
// when lines are added above it.
int radekVyhozeni = 0;

// Kept out of line so that it has a frame of its own: the test expects it as the first entry of
// the stack and its caller as the second.
[[gnu::noinline]] void VyhodMimoRozsah()
{
    // Right only while the throw stands on the very next line; a line put between the two breaks
    // the comparison with popisy[0].
    radekVyhozeni = __LINE__ + 1;
    throw std::out_of_range("index 7");
}

TEST(KExceptionDebug, AThrowKeepsItsStackAndTheDebugInformationNamesItsPlace)
{
    QString chyba;
    ASSERT_TRUE(TKDebug::Current().NactiMapu(chyba)) << chyba.toStdString();
    EXPECT_TRUE(chyba.isEmpty());
    try {
        VyhodMimoRozsah();
        FAIL() << "no throw";
    } catch (const std::exception& e) {
        const QString zasobnik = ZasobnikVyjimky(e);
        EXPECT_EQ(zasobnik, PosledniZasobnik());
        const QStringList adresy = zasobnik.split("\r\n", Qt::SkipEmptyParts);
        ASSERT_GE(adresy.size(), 2) << "the throwing routine and this test";
        EXPECT_TRUE(zasobnik.endsWith("\r\n"));
        for (const QString& adresa : adresy)
            EXPECT_EQ(adresa.size(), 2 * int(sizeof(void*))) << adresa.toStdString();
        const QStringList popisy = TKDebug::Current().PrelozZasobnik(zasobnik).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(popisy.size(), adresy.size());
        EXPECT_EQ(popisy[0], adresy[0] + " - test_KExceptionDebug.cpp - (anonymous namespace)::VyhodMimoRozsah() - řádek "
                                 + QString::number(radekVyhozeni));
        EXPECT_TRUE(popisy[1].contains("AThrowKeepsItsStack")) << popisy[1].toStdString();
    }
}

TEST(KExceptionDebug, OnlyThrownObjectsHaveAStackAndOldThrowsAreForgotten)
{
    // Constructed but never thrown, so there is no stack to find for it.
    EXPECT_TRUE(ZasobnikVyjimky(std::runtime_error("nevyhozená")).isEmpty());
    std::exception_ptr prvni;
    try {
        throw std::logic_error("první");
    } catch (...) {
        prvni = std::current_exception();
    }
    const auto zasobnik = [](const std::exception_ptr& p) {
        try {
            std::rethrow_exception(p);
        } catch (const std::exception& e) {
            return ZasobnikVyjimky(e);
        }
    };
    EXPECT_FALSE(zasobnik(prvni).isEmpty()) << "a rethrow keeps the stack of the throw";
    // Sixteen newer throws are enough to push the first one out, so an exception held for long may
    // lose its stack while the object itself lives on.
    for (int i = 0; i < 16; ++i) {
        try {
            throw std::runtime_error("další");
        } catch (const std::exception&) {
        }
    }
    EXPECT_TRUE(zasobnik(prvni).isEmpty());
}

TEST(KExceptionDebug, AnAddressOutsideEveryFileIsNamedAsUnknown)
{
    QString chyba;
    ASSERT_TRUE(TKDebug::Current().NactiMapu(chyba));
    // Addresses are padded to the pointer's width: with 8-byte pointers 0x10 has 14 zeros before
    // "10", and 0xabc below 13 before "ABC", in capitals.
    EXPECT_EQ(TKDebug::Current().DejPopisAdresy(0x10), QString(2 * int(sizeof(void*)) - 2, u'0') + "10 - ???");
    EXPECT_EQ(TextAdresy(0xabc), QString(2 * int(sizeof(void*)) - 3, u'0') + "ABC");
}

} // namespace
