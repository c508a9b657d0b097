#pragma once

#include "platform/Exception.h"

#include <QString>

#include <mutex>

// A shared library the programs open on the first call of one of its
// functions instead of at their start (every system library here is bound
// at load, so a library loaded pays all its relocations, used or not).
// The programs do not link it: cmake/LumraDeferred.cmake makes, from the
// list of the functions our code calls, one small entry point for each
// (hidden, in the program itself) that jumps through a slot. Until the
// library is open, every slot leads to the loader; it opens the library,
// fills all slots with the library's functions and goes on into the
// called one, so later calls cost one indirect jump. A function our code
// calls but the list lacks is an undefined symbol at link time.

class EDeferredLibraryError : public Exception {
public:
    using Exception::Exception;
};

class TDeferredLibrary {
public:
    constexpr TDeferredLibrary(const char* name, const char* file, const char* const* functions, void** entries,
                               int count)
        : FName(name), FFile(file), FFunctions(functions), FSlots(entries), FCount(count)
    {
    }
    TDeferredLibrary(const TDeferredLibrary&) = delete;
    TDeferredLibrary& operator=(const TDeferredLibrary&) = delete;

    // The library by its name in the build (lumra_deferred_library's NAME).
    static TDeferredLibrary& Named(const char* name);
    // Makes the library known to Named (the generated unit does it).
    static bool Register(TDeferredLibrary& library);

    // Opens the library and fills the slots, once; raises
    // EDeferredLibraryError (in Czech, naming the library) when the library
    // or one of the functions is missing, and tries again at the next call.
    void Load();
    // The address of a variable the library exports (it cannot go through
    // a slot), the library opened first.
    void* Data(const char* symbol);
    // The loader's part of a first call: the function's address.
    void* Bind(int function);

private:
    void* Open() const;
    [[noreturn]] void Fail(const QString& reason) const;

    const char* FName;
    const char* FFile;
    const char* const* FFunctions;
    void** FSlots;
    int FCount;
    std::mutex FLock;
    void* FHandle = nullptr;
    TDeferredLibrary* FNext = nullptr;
};
