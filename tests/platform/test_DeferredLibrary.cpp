// Libraries opened on the first call: the calls through the entry points
// (zlib's, made for this program by lumra_deferred_library) and the Czech
// errors of a library or function that is missing.
#include "platform/DeferredLibrary.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

TEST(DeferredLibrary, CallsGoThroughWithTheirArguments)
{
    // The first call opens the library through the loader, which must keep
    // every argument register; the later ones go straight through.
    const QByteArray text("123456789");
    const auto* data = reinterpret_cast<const Bytef*>(text.constData());
    EXPECT_EQ(crc32(0, data, uInt(text.size())), 0xCBF43926u);
    EXPECT_EQ(adler32(1, data, uInt(text.size())), 0x091E01DEu);
    // Five arguments, two of them written by the library.
    Bytef packed[64];
    uLongf packedSize = sizeof packed;
    ASSERT_EQ(compress2(packed, &packedSize, data, uLong(text.size()), 9), Z_OK);
    Bytef unpacked[16];
    uLongf unpackedSize = sizeof unpacked;
    ASSERT_EQ(uncompress(unpacked, &unpackedSize, packed, packedSize), Z_OK);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(unpacked), int(unpackedSize)), text);
    EXPECT_NE(TDeferredLibrary::Named("zlib_test").Data("zlibVersion"), nullptr);
}

TEST(DeferredLibrary, MissingLibraryOrFunctionIsACzechErrorEachTime)
{
    struct TPripad {
        const char* Soubor;
        const char* Funkce;
        const char* Duvod;
    };
    const TPripad pripady[] = {
        {"liblumra-neexistuje.so.1", "crc32", "liblumra-neexistuje.so.1: cannot open shared object file"},
        {"libz.so.1", "lumra_neexistuje", "chybí v ní funkce lumra_neexistuje."},
    };
    for (const TPripad& p : pripady) {
        const char* const funkce[] = {"crc32", p.Funkce};
        void* vstupy[] = {nullptr, nullptr};
        TDeferredLibrary knihovna("pokus", p.Soubor, funkce, vstupy, 2);
        for (int pokus = 0; pokus < 2; ++pokus) {
            try {
                knihovna.Load();
                ADD_FAILURE() << p.Soubor << " " << p.Funkce << " loaded";
            } catch (const EDeferredLibraryError& e) {
                EXPECT_TRUE(e.Message().startsWith(
                    QStringLiteral("Knihovnu %1 nelze načíst, tato část programu proto není k dispozici: ")
                        .arg(QLatin1String(p.Soubor))))
                    << e.what();
                EXPECT_TRUE(e.Message().contains(QString::fromUtf8(p.Duvod))) << e.what();
            }
        }
        EXPECT_EQ(vstupy[0], nullptr); // none filled while any is missing
        EXPECT_EQ(vstupy[1], nullptr);
    }
    EXPECT_THROW(TDeferredLibrary::Named("lumra_neexistuje"), EDeferredLibraryError);
}

} // namespace
