// Feeds arbitrary bytes to the reader of application export files, both as
// a file and sealed as the export seals a script. A file the reader takes
// must give back the script it was sealed from; a crash or a hang is a fault.
#include "kernel/KernelApplExportFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray script;
    QString application;
    ReadApplExport(bytes, script, application);

    // An export of an application of any name, with the input as its script.
    const QString name = QString::fromUtf8(bytes.left(32));
    const QByteArray written = ApplExportHeader(name) + '\n' + bytes;
    QByteArray read;
    if (!ReadApplExport(SealApplExport(written), read, application))
        std::abort();
    if (application != name || read.chopped(read.endsWith('\n') && !written.endsWith('\n') ? 1 : 0) != written)
        std::abort();
    return 0;
}
