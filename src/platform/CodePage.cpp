#include "platform/CodePage.h"

#include "platform/Exception.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <utility>

namespace {

const QByteArray Utf8 = QByteArrayLiteral("UTF-8");

// Length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
qsizetype Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    return lead >= 0xC0 ? 2 : 1;
}

class IconvHandle {
public:
    IconvHandle(const QByteArray& from, const QByteArray& to)
        : FHandle(iconv_open(to.constData(), from.constData()))
    {
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw EConvertError(QStringLiteral("Neznámá znaková sada %1")
                                    .arg(QString::fromLatin1(from == Utf8 ? to : from)));
    }
    ~IconvHandle() { iconv_close(FHandle); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // Back to the initial shift state, as a fresh handle is.
    void Reset() { iconv(FHandle, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much as it can; returns false on an unconvertible or
    // invalid sequence at in, leaving in there.
    bool Step(char*& in, size_t& inLeft, QByteArray& out)
    {
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(FHandle, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr - buffer);
            if (rc == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t FHandle;
};

// A conversion from one character set to another with the target's '?'.
struct Converter {
    Converter(const QByteArray& from, const QByteArray& to) : handle(from, to)
    {
        IconvHandle forReplacement(Utf8, to);
        QByteArray question("?");
        char* q = question.data();
        size_t qLeft = 1;
        forReplacement.Step(q, qLeft, replacement);
    }
    IconvHandle handle;
    QByteArray replacement;
};

// Opening a conversion loads and sets up the character set's tables, and
// looking for an unknown one reads the C library's module configuration,
// which costs more than converting a short text: each thread keeps what it
// opened, known or not (a handle serves one thread at a time). The names
// come from files, so the cache is emptied when it grows past what a
// program uses.
Converter& CachedConverter(const QByteArray& from, const QByteArray& to)
{
    struct Entry {
        std::unique_ptr<Converter> converter;
        QString error; // why there is none
    };
    constexpr std::size_t MostConverters = 32;
    thread_local std::map<std::pair<QByteArray, QByteArray>, Entry> converters;
    const auto key = std::make_pair(from, to);
    auto found = converters.find(key);
    if (found == converters.end()) {
        Entry entry;
        try {
            entry.converter = std::make_unique<Converter>(from, to);
        } catch (const EConvertError& e) {
            entry.error = e.Message();
        }
        if (converters.size() >= MostConverters)
            converters.clear();
        found = converters.emplace(key, std::move(entry)).first;
    }
    if (!found->second.converter)
        throw EConvertError(found->second.error);
    found->second.converter->handle.Reset();
    return *found->second.converter;
}

QByteArray Convert(const QByteArray& input, const QByteArray& from, const QByteArray& to)
{
    Converter& converter = CachedConverter(from, to);
    QByteArray source = input;
    QByteArray result;
    char* in = source.data();
    size_t inLeft = source.size();
    while (!converter.handle.Step(in, inLeft, result)) {
        const size_t skip = from == Utf8 ? Utf8SequenceLength(static_cast<unsigned char>(*in)) : 1;
        in += qMin(skip, inLeft);
        inLeft -= qMin(skip, inLeft);
        result += converter.replacement;
    }
    return result;
}

} // namespace

QByteArray EncodeCharset(const QString& text, const QByteArray& charset)
{
    return Convert(text.toUtf8(), Utf8, charset);
}

QString DecodeCharset(const QByteArray& bytes, const QByteArray& charset)
{
    return QString::fromUtf8(Convert(bytes, charset, Utf8));
}

QByteArray UnicodeToCp1250(const QString& text)
{
    return EncodeCharset(text, QByteArrayLiteral("WINDOWS-1250"));
}

QString Cp1250ToUnicode(const QByteArray& bytes)
{
    return DecodeCharset(bytes, QByteArrayLiteral("WINDOWS-1250"));
}
