// Feeds arbitrary bytes to the RTF-to-HTML conversion of object texts, as a
// whole document and as a fragment. A crash, a hang or an exception is a
// fault: any text must convert to some HTML.
#include "nonvisual/framework/RtfNaHtml.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    RtfNaHtml(rtf, true);
    RtfNaHtml(rtf, false);
    return 0;
}
