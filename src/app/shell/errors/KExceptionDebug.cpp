/*
 * Records the program's own return addresses at each wrapped throw and later turns them into
 * readable text. The hook writes to a ring of the latest 16 throws, guarded by one mutex;
 * PosledniZasobnik and ZasobnikVyjimky read it under the same mutex and return lines of
 * hexadecimal. TKDebug parses such lines again and looks the addresses up through libdwfl, but
 * only after NactiMapu has succeeded. Capturing therefore needs no debug information.
 */
#include "app/shell/errors/KExceptionDebug.h"
#include "nonvisual/framework/KUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cxxabi.h>
#include <cstdlib>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <link.h>
#include <mutex>
#include <typeinfo>
#include <unistd.h>

namespace {

// The most frames a stack keeps, as many throws as are remembered.
constexpr int NejvyseRamcu = 27;
constexpr int PametVyhozeni = 16;

// Objekt serves only as a key for comparison and is not dereferenced, since the exception may be
// long destroyed. Just the first Pocet items of Adresy are valid.
struct TVyhozeni {
    const void* Objekt = nullptr;
    int Pocet = 0;
    std::array<quintptr, NejvyseRamcu> Adresy{};
};

// Fixed storage: a throw of std::bad_alloc must not need memory.
struct TPametVyhozeni {
    std::mutex Zamek;
    std::array<TVyhozeni, PametVyhozeni> Vyhozeni{};
    // Index of the newest entry; -1 until the first throw.
    int Posledni = -1;
};

TPametVyhozeni& Pamet()
{
    // Built on first use, so a throw during the static initialisation of another source file
    // already finds it ready.
    static TPametVyhozeni pamet;
    return pamet;
}

// The executable segments of the program file itself; frames elsewhere
// (the system's and Qt's libraries) are passed over.
struct TUsekProgramu {
    quintptr Od = 0;
    quintptr Do = 0;
};

std::array<TUsekProgramu, 4>& UsekyProgramu()
{
    // Searched once and then kept. Unused slots stay 0 to 0, a half-open range that matches no
    // address.
    static std::array<TUsekProgramu, 4> useky = [] {
        std::array<TUsekProgramu, 4> nalezene{};
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) {
                auto& cil = *static_cast<std::array<TUsekProgramu, 4>*>(data);
                size_t n = 0;
                for (int i = 0; i < info->dlpi_phnum && n < cil.size(); ++i) {
                    const ElfW(Phdr)& hlavicka = info->dlpi_phdr[i];
                    // p_vaddr is relative to where the program was loaded: with a load address of
                    // 0x555555554000 and p_vaddr 0x1000 the segment starts at 0x555555555000.
                    if (hlavicka.p_type == PT_LOAD && (hlavicka.p_flags & PF_X))
                        cil[n++] = {quintptr(info->dlpi_addr + hlavicka.p_vaddr),
                                    quintptr(info->dlpi_addr + hlavicka.p_vaddr + hlavicka.p_memsz)};
                }
                return 1; // the first object is the program itself
            },
            &nalezene);
        return nalezene;
    }();
    return useky;
}

bool VProgramu(quintptr adresa)
{
    for (const TUsekProgramu& usek : UsekyProgramu())
        if (adresa >= usek.Od && adresa < usek.Do)
            return true;
    return false;
}

// For an entry inside the ring the caller must hold its mutex, or a new throw could overwrite it
// during the reading.
QString TextZasobniku(const TVyhozeni& vyhozeni)
{
    QString text;
    for (int i = 0; i < vyhozeni.Pocet; ++i)
        text += TextAdresy(vyhozeni.Adresy[size_t(i)]) + CrLf;
    return text;
}

// The stack from the throw on: the frames before the throw's return
// address are the hook's own (and, in a sanitized build, the sanitizer's).
void ZachytZasobnik(const void* objekt, const void* navratZVyhozeni)
{
    // Wider than the 27 frames kept, because hook and library frames are filtered out below.
    std::array<void*, 64> ramce{};
    const int pocet = backtrace(ramce.data(), int(ramce.size()));
    int od = 0;
    while (od < pocet && ramce[size_t(od)] != navratZVyhozeni)
        ++od;
    TVyhozeni vyhozeni;
    vyhozeni.Objekt = objekt;
    // If the throw's return address was not found, od equals pocet and the scan starts from frame
    // 0, so the program's frames are still kept.
    for (int i = od < pocet ? od : 0; i < pocet && vyhozeni.Pocet < NejvyseRamcu; ++i) {
        // The return address less one lies in the call itself.
        const quintptr adresa = quintptr(ramce[size_t(i)]) - 1;
        if (VProgramu(adresa))
            vyhozeni.Adresy[size_t(vyhozeni.Pocet++)] = adresa;
    }
    TPametVyhozeni& pamet = Pamet();
    // Only the copy of a fixed-size record runs under the lock. A throw from here would enter the
    // hook again and wait for the same mutex.
    const std::lock_guard<std::mutex> zamek(pamet.Zamek);
    // Goes from -1 to 0 at the first throw and from 15 back to 0, where the oldest entry is
    // overwritten.
    pamet.Posledni = (pamet.Posledni + 1) % PametVyhozeni;
    pamet.Vyhozeni[size_t(pamet.Posledni)] = vyhozeni;
}

QString Demangle(const char* jmeno)
{
    int stav = 0;
    // The demangler allocates its result with malloc, hence the free. A name that is not mangled,
    // such as main, gives a non-zero status and is returned as it came.
    std::unique_ptr<char, decltype(&std::free)> citelne(abi::__cxa_demangle(jmeno, nullptr, nullptr, &stav), &std::free);
    return QString::fromUtf8(stav == 0 && citelne ? citelne.get() : jmeno);
}

} // namespace

// The linker sends every throw of the program's code here (--wrap).
extern "C" {
[[noreturn]] void __real___cxa_throw(void* objekt, std::type_info* typ, void (*destruktor)(void*));
[[noreturn]] void __wrap___cxa_throw(void* objekt, std::type_info* typ, void (*destruktor)(void*))
{
    // The return address must be taken in the hook itself; one call deeper it would point into the
    // hook. The capture comes first because the real throw does not return.
    ZachytZasobnik(objekt, __builtin_return_address(0));
    __real___cxa_throw(objekt, typ, destruktor);
}
}

QString TextAdresy(quintptr adresa)
{
    // Padded to two digits per byte: on a 64-bit platform 0x40113a becomes 000000000040113A.
    return QStringLiteral("%1").arg(qulonglong(adresa), 2 * int(sizeof(quintptr)), 16, QLatin1Char('0')).toUpper();
}

QString PosledniZasobnik()
{
    TPametVyhozeni& pamet = Pamet();
    const std::lock_guard<std::mutex> zamek(pamet.Zamek);
    return pamet.Posledni < 0 ? QString() : TextZasobniku(pamet.Vyhozeni[size_t(pamet.Posledni)]);
}

// Matching goes by address, so e must be the caught object itself; a copy lies elsewhere and
// yields an empty text.
QString ZasobnikVyjimky(const std::exception& e)
{
    // The thrown object begins where its most derived class does.
    const void* objekt = dynamic_cast<const void*>(&e);
    TPametVyhozeni& pamet = Pamet();
    const std::lock_guard<std::mutex> zamek(pamet.Zamek);
    // Goes from the newest entry to the oldest, because the memory of a destroyed exception can be
    // reused and the latest throw at an address is the valid one. With Posledni 2 and i 3 the
    // index is (2 - 3 + 16) % 16 = 15.
    for (int i = 0; i < PametVyhozeni && pamet.Posledni >= 0; ++i) {
        const TVyhozeni& vyhozeni = pamet.Vyhozeni[size_t((pamet.Posledni - i + PametVyhozeni) % PametVyhozeni)];
        if (vyhozeni.Objekt == objekt)
            return TextZasobniku(vyhozeni);
    }
    return QString();
}

struct TKDebug::TDwfl {
    Dwfl* Handle = nullptr;
    ~TDwfl()
    {
        if (Handle)
            dwfl_end(Handle);
    }
};

// Defined here because the unique_ptr member needs the complete TDwfl, which the header only
// declares.
TKDebug::TKDebug() = default;
TKDebug::~TKDebug() = default;

TKDebug& TKDebug::Current()
{
    static TKDebug debug;
    return debug;
}

bool TKDebug::NactiMapu(QString& chyba)
{
    chyba.clear();
    if (FNacteno)
        return true;
    static const Dwfl_Callbacks zpetna = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr, nullptr};
    // Held locally until everything has succeeded; an early return closes the session and leaves
    // the object unread, so another call starts afresh.
    auto dwfl = std::make_unique<TDwfl>();
    dwfl->Handle = dwfl_begin(&zpetna);
    if (!dwfl->Handle || dwfl_linux_proc_report(dwfl->Handle, getpid()) != 0
        || dwfl_report_end(dwfl->Handle, nullptr, nullptr) != 0) {
        chyba = QStringLiteral("Ladicí informace programu nelze načíst: ") + QString::fromUtf8(dwfl_errmsg(-1));
        return false;
    }
    // The address of a function from this source picks the program's own module; asking for its
    // DWARF data now reveals missing debug information here and not at the first lookup.
    Dwfl_Module* program = dwfl_addrmodule(dwfl->Handle, Dwarf_Addr(reinterpret_cast<quintptr>(&ZachytZasobnik)));
    Dwarf_Addr posun = 0;
    if (!program || !dwfl_module_getdwarf(program, &posun)) {
        chyba = QStringLiteral("Nenalezeny ladicí informace programu ") + QCoreApplication::applicationFilePath();
        return false;
    }
    FDwfl = std::move(dwfl);
    FNacteno = true;
    return true;
}

QString TKDebug::DejPopisAdresy(quintptr adresa) const
{
    const QString text = TextAdresy(adresa);
    if (!FNacteno)
        return text;
    Dwfl_Module* modul = dwfl_addrmodule(FDwfl->Handle, Dwarf_Addr(adresa));
    const char* jmeno = modul ? dwfl_module_addrname(modul, Dwarf_Addr(adresa)) : nullptr;
    const QString rutina = jmeno ? Demangle(jmeno) : QStringLiteral("???");
    Dwfl_Line* radek = modul ? dwfl_module_getsrc(modul, Dwarf_Addr(adresa)) : nullptr;
    int cislo = 0;
    const char* soubor = radek ? dwfl_lineinfo(radek, nullptr, &cislo, nullptr, nullptr, nullptr) : nullptr;
    if (!soubor)
        return text + QStringLiteral(" - ") + rutina;
    return text + QStringLiteral(" - ") + QFileInfo(QString::fromUtf8(soubor)).fileName() + QStringLiteral(" - ") + rutina
           + QStringLiteral(" - řádek ") + QString::number(cislo);
}

QString TKDebug::PrelozZasobnik(const QString& zasobnik) const
{
    if (!FNacteno)
        return QString();
    QString text;
    // Skipping empty parts drops the piece after the final CR LF, so no blank line is added. A
    // line that is not a hexadecimal number is kept unchanged.
    for (const QString& radek : zasobnik.split(CrLf, Qt::SkipEmptyParts)) {
        bool ok = false;
        const quintptr adresa = quintptr(radek.toULongLong(&ok, 16));
        text += (ok ? DejPopisAdresy(adresa) : radek) + CrLf;
    }
    return text;
}
