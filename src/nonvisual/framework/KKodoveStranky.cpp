#include "nonvisual/framework/KKodoveStranky.h"

namespace {

struct TKodovaStranka {
    const char* Stranka;
    int Charset;
    const char* Jazyk;
};

const TKodovaStranka KodoveStranky[] = {
    {"1250", 238, "CSY"}, {"1251", 204, "RUS"}, {"1252", 0, "ENG"},   {"1253", 161, "ELL"}, {"1254", 162, "TRK"},
    {"1255", 177, "HEB"}, {"1256", 178, "ARA"}, {"1257", 186, "LTH"}, {"1258", 163, "VIT"},
};

const TKodovaStranka* NajdiKodovouStranku(const QString& text)
{
    for (const TKodovaStranka& k : KodoveStranky)
        if (text == QLatin1String(k.Stranka))
            return &k;
    return nullptr;
}

} // namespace

int DejCharsetKodoveStranky(const QString& kodovaStranka)
{
    const TKodovaStranka* k = NajdiKodovouStranku(kodovaStranka);
    return k ? k->Charset : 1;
}

QString DejJazykKodoveStranky(const QString& kodovaStranka)
{
    const TKodovaStranka* k = NajdiKodovouStranku(kodovaStranka);
    return QString::fromLatin1(k ? k->Jazyk : "CSY");
}
