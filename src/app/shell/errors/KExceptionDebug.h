#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <memory>

// Where an exception came from. Every throw of the program's own code
// passes through a hook (the linker wraps __cxa_throw for every program
// that links the shell) that keeps the return addresses of the program's
// own frames; the debug information of the running program turns them into
// source file, routine and line when the internal-error dialog asks.
class TKDebug {
public:
    static TKDebug& Current();
    ~TKDebug();

    // Reads the running program's debug information unless it has been
    // read; false with the error text when it cannot be read (the next call
    // tries again).
    bool NactiMapu(QString& chyba);
    bool Nacteno() const { return FNacteno; }
    // "ADDRESS - source file - routine - řádek N", "ADDRESS - routine" for an
    // address outside the program's files; the bare address until the
    // debug information is read.
    QString DejPopisAdresy(quintptr adresa) const;
    // The stack text with each address replaced by its description; empty
    // until the debug information is read.
    QString PrelozZasobnik(const QString& zasobnik) const;

private:
    TKDebug();
    struct TDwfl;
    std::unique_ptr<TDwfl> FDwfl;
    bool FNacteno = false;
};

// The addresses kept at the most recent throw, one upper-case hexadecimal
// address per line, lines ended by CR LF.
QString PosledniZasobnik();
// The addresses kept at the throw of this exception object; empty when it
// was not thrown by the program's own code or is too old to be remembered.
QString ZasobnikVyjimky(const std::exception& e);
// The address as the stack texts write it.
QString TextAdresy(quintptr adresa);
