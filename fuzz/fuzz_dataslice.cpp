// Feeds arbitrary bytes to the readers of data slice definitions: the file
// decoding, the XML definition, and the check of an order value against a
// slice's query; the text of a package is written from the input too. The
// system's own error is an answer; a crash, a hang or any other exception
// is a fault.
#include "dataslice/KDataSliceDefinice.h"
#include "dataslice/KDataSliceText.h"
#include "platform/Exception.h"
#include "XercesPamet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SpustXercesSRecyklaci();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DekodujSouborDefinice(bytes);
    try {
        const TKDefiniceRezu definice = CtiDefiniciRezu(text);
        for (const TKDefiniceFiltru& filtr : definice.Filtry)
            JePlatneRazeni(filtr.Nazev, definice.Sql);
    } catch (const Exception&) {
    }
    // The first line as an order value, the rest as the query.
    const qsizetype konec = text.indexOf(QLatin1Char('\n'));
    JePlatneRazeni(text.left(konec), konec < 0 ? QString() : text.mid(konec + 1));
    JePlatnyNazevRezu(text);
    for (const DataSliceOutputCode kodovani : {DataSliceOutputCode::enc1250, DataSliceOutputCode::encUTF8, DataSliceOutputCode::encHTML})
        ZakodujBalicek(NahradNezobrazitelne(EscapujXml(text), kodovani), kodovani);
    return 0;
}
