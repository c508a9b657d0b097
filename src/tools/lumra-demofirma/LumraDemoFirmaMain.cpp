// Writes the demonstration firm's year as SQL for the demonstration
// branch: lumra-demofirma --seed N [--objects N] --output FILE.
#include "TDemoFirmaSql.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

int Pouziti()
{
    std::fputs("Použití: lumra-demofirma --output SOUBOR [--seed ČÍSLO] [--objects POČET]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 2026;
    long objects = 0;
    std::string vystup;
    try {
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string volba = argv[i];
            if (volba == "--seed")
                seed = std::stoull(argv[i + 1]);
            else if (volba == "--objects")
                objects = std::stol(argv[i + 1]);
            else if (volba == "--output")
                vystup = argv[i + 1];
            else
                return Pouziti();
        }
    } catch (const std::exception&) {
        return Pouziti();
    }
    if (argc % 2 == 0 || vystup.empty() || objects < 0 || objects > 100000000)
        return Pouziti();
    // Written beside and renamed, so a broken run leaves no half file.
    const std::string docasny = vystup + ".tmp";
    {
        std::ofstream out(docasny, std::ios::binary);
        ZapisDemoFirmuSql(VytvorDemoFirmu(seed, static_cast<int>(objects)), seed, out);
        if (!out.flush()) {
            std::fprintf(stderr, "Soubor %s nelze zapsat.\n", docasny.c_str());
            return 1;
        }
    }
    if (std::rename(docasny.c_str(), vystup.c_str()) != 0) {
        std::fprintf(stderr, "Soubor %s nelze zapsat.\n", vystup.c_str());
        return 1;
    }
    return 0;
}
