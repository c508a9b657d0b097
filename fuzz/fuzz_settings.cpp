// Feeds arbitrary bytes to the readers of settings files: the ini text
// behind the ini-file classes and the registry store's file, both read from
// memory. Every value is read back by each type; a second reading of the
// written text must give it again, and a store value written anew must read
// back the same.
#include "platform/IniDocument.h"
#include "platform/TMemIniFile.h"
#include "platform/RegistryStore.h"
#include "platform/TStringList.h"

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

// Keys are walked a few levels deep and wide: each listing scans every key
// of the store, so a whole walk of a long input would cost its square.
constexpr int NejvicKlicu = 8;

// Each value read as its type must be written so that it reads back the same.
void CtiHodnotu(const RegistryStore& store, const QString& cesta, const QString& jmeno)
{
    const auto hodnota = store.FindValue(cesta, jmeno);
    if (!hodnota)
        return;
    switch (hodnota->type) {
    case rdInteger: hodnota->data.toInt(); break;
    case rdBinary: hodnota->data.toDouble(); break;
    default: break;
    }
    RegistryStore zapsany;
    zapsany.SetValue(cesta, jmeno, hodnota->type, hodnota->data);
    const auto znovu = RegistryStore::FromBytes(zapsany.ToBytes()).FindValue(cesta, jmeno);
    if (!znovu || znovu->type != hodnota->type || znovu->data != hodnota->data)
        std::abort();
}

void CtiKlic(const RegistryStore& store, const QString& cesta, int hloubka)
{
    if (hloubka > NejvicKlicu || !store.KeyExists(cesta))
        return;
    for (const QString& jmeno : store.ValueNames(cesta).mid(0, NejvicKlicu))
        CtiHodnotu(store, cesta, jmeno);
    for (const QString& podklic : store.KeyNames(cesta).mid(0, NejvicKlicu))
        CtiKlic(store, cesta.isEmpty() ? podklic : cesta + QLatin1Char('\\') + podklic, hloubka + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CtiSoubor(QString::fromUtf8(bytes));
    CtiKlic(RegistryStore::FromBytes(bytes), QString(), 0);
    return 0;
}
