// Feeds arbitrary bytes to the readers of settings files: the ini text
// behind the ini-file classes and the registry store, read as a user's
// store file. Every value is read back by each type; the system's own error
// is an answer. A second reading of the written text must give it again.
#include "platform/IniDocument.h"
#include "platform/TMemIniFile.h"
#include "platform/TRegistry.h"
#include "platform/TStringList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CtiSoubor(const QString& text)
{
    IniDocument doc;
    doc.SetText(text);
    const QString zapsany = doc.Text();
    IniDocument znovu;
    znovu.SetText(zapsany);
    if (znovu.Text() != zapsany)
        std::abort();

    TMemIniFile ini;
    TStringList radky;
    radky.SetText(text);
    ini.SetStrings(&radky);
    TStringList sekce;
    ini.ReadSections(&sekce);
    for (const QString& s : sekce.ToStringList()) {
        TStringList klice;
        ini.ReadSection(s, &klice);
        for (const QString& k : klice.ToStringList()) {
            ini.ReadInteger(s, k, 0);
            ini.ReadFloat(s, k, 0);
            ini.ReadBool(s, k, false);
        }
    }
}

// Each read of the store reads its file afresh, so a few keys and values
// of each input are enough to reach every road.
constexpr int NejvicKlicu = 2;

void CtiKlic(TRegistry& registr, const QString& klic, int hloubka)
{
    if (hloubka > NejvicKlicu || !registr.OpenKeyReadOnly(klic))
        return;
    for (const QString& jmeno : registr.GetValueNames().mid(0, NejvicKlicu)) {
        try {
            switch (registr.GetDataType(jmeno)) {
            case rdInteger: registr.ReadInteger(jmeno); break;
            case rdBinary: registr.ReadFloat(jmeno); break;
            default: registr.ReadString(jmeno); break;
            }
        } catch (const ERegistryException&) {
        }
    }
    const QString cesta = QLatin1Char('\\') + registr.CurrentPath();
    for (const QString& podklic : registr.GetKeyNames().mid(0, NejvicKlicu))
        CtiKlic(registr, cesta + QLatin1Char('\\') + podklic, hloubka + 1);
}

void CtiRegistr(const QByteArray& bytes)
{
    // In memory where the system has it: the store is written for every input.
    static QTemporaryDir slozka(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/lumra-fuzz-XXXXXX")
                                                          : QDir::tempPath() + QStringLiteral("/lumra-fuzz-XXXXXX"));
    static const bool nastaveno = qputenv("LUMRA_CONFIG_DIR", slozka.path().toLocal8Bit());
    (void)nastaveno;
    TRegistry registr(KEY_READ);
    QFile soubor(registr.FileName());
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    soubor.write(bytes);
    soubor.close();
    CtiKlic(registr, QStringLiteral("\\"), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CtiSoubor(QString::fromUtf8(bytes));
    CtiRegistr(bytes);
    return 0;
}
