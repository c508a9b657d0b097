// Feeds arbitrary bytes to the reader of WebDAV multistatus answers. The
// system's own error is an answer; a crash, a hang, a stack overflow or any
// other exception is a fault.
#include "nonvisual/datasets/XGMultistatus.h"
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
    try {
        XG_CtiMultistatus(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Exception&) {
    }
    return 0;
}
