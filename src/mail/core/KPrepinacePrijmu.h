#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Data-box modes of the receiver.
enum TKRezimIsds { ri_Produkce = 0, ri_Test = 1, ri_Vypnuto = 2 };

// What the receive program's command line asks. A connection value that
// is given overrides the settings store's.
struct TKPrepinacePrijmu {
    std::optional<QString> Server;
    std::optional<QString> Aplikace;
    std::optional<QString> Login;
    std::optional<QString> Heslo;
    bool Konfigurace = false;
    bool Fax = false;
    bool NemazatZeServeru = false;
    TKRezimIsds RezimIsds = ri_Produkce;
    bool PouzeIsds = false;
    // Seconds to wait before connecting.
    int Cekani = 0;
};

// Reads the switches: each parameter's beginning is compared ignoring
// letter case, in the order "/DB=", "/APPL=", "/USR=", "/PWD=", "/CFG",
// "/FAX", "/NODELETE", "/ISDS=", "/ISDSONLY", "/TIMEOUT=", and the first
// that fits wins; a value is kept as typed, at most 50 characters. Other
// parameters are left alone. A "/TIMEOUT=" that is not a whole number
// raises ExceptLumravia.
TKPrepinacePrijmu RozeberPrepinacePrijmu(const QStringList& parametry);
