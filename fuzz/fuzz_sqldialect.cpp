// Feeds arbitrary bytes to the dialect translator, as statement text and
// as filter text. Any exception but a syntax error, a crash or a hang is a
// fault.
#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/TSqlTranslator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TSqlTranslator translator;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const auto t = translator.Translate(bytes);
        for (const auto& s : t->statements) {
            if (s.kind == TSqlStatementText::Block)
                s.CreateFunctionSql({});
        }
    } catch (const ESqlSyntaxError&) {
    }
    try {
        translator.TranslateFilter(QString::fromUtf8(bytes));
    } catch (const ESqlSyntaxError&) {
    }
    translator.ClearCache();
    return 0;
}
