#include "platform/DeferredLibrary.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <dlfcn.h>

namespace {

TDeferredLibrary* Registered = nullptr;

} // namespace

TDeferredLibrary& TDeferredLibrary::Named(const char* name)
{
    for (TDeferredLibrary* library = Registered; library; library = library->FNext)
        if (std::strcmp(library->FName, name) == 0)
            return *library;
    throw EDeferredLibraryError(QStringLiteral("Knihovna %1 není v programu připravena k načtení.").arg(QLatin1String(name)));
}

bool TDeferredLibrary::Register(TDeferredLibrary& library)
{
    library.FNext = Registered;
    Registered = &library;
    return true;
}

void TDeferredLibrary::Fail(const QString& reason) const
{
    throw EDeferredLibraryError(QStringLiteral("Knihovnu %1 nelze načíst, tato část programu proto není k dispozici: %2")
                                    .arg(QLatin1String(FFile), reason));
}

void* TDeferredLibrary::Open() const
{
    void* handle = dlopen(FFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        Fail(QString::fromLocal8Bit(dlerror()));
    // The slots are filled only when every function is there: a slot
    // filled would lead into the library closed again.
    std::vector<void*> functions(static_cast<size_t>(FCount));
    for (int i = 0; i < FCount; ++i) {
        functions[size_t(i)] = dlsym(handle, FFunctions[i]);
        if (!functions[size_t(i)]) {
            dlclose(handle);
            Fail(QStringLiteral("chybí v ní funkce %1.").arg(QLatin1String(FFunctions[i])));
        }
    }
    std::copy(functions.begin(), functions.end(), FSlots);
    return handle;
}

void TDeferredLibrary::Load()
{
    const std::lock_guard<std::mutex> lock(FLock);
    if (!FHandle)
        FHandle = Open();
}

void* TDeferredLibrary::Data(const char* symbol)
{
    Load();
    void* data = dlsym(FHandle, symbol);
    if (!data)
        Fail(QStringLiteral("chybí v ní %1.").arg(QLatin1String(symbol)));
    return data;
}

void* TDeferredLibrary::Bind(int function)
{
    Load();
    return FSlots[function];
}

// Called by the resolver below with the library and the function's index.
extern "C" __attribute__((visibility("hidden"))) void* lumra_deferred_bind(TDeferredLibrary* library, int function)
{
    return library->Bind(function);
}

// A first call arrives here from its entry point's first-call path, the
// library in r10 and the function's index in r11, the caller's arguments
// still in their registers (and on the stack). They are kept while the
// library loads and the call then goes on into the function as if made to
// it. A failed load raises its exception through this frame (hence the
// call frame information) into the caller.
asm(R"(
    .text
    .globl lumra_deferred_resolve
    .hidden lumra_deferred_resolve
    .type lumra_deferred_resolve, @function
lumra_deferred_resolve:
    .cfi_startproc
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    subq $192, %rsp
    movq %rdi, 0(%rsp)
    movq %rsi, 8(%rsp)
    movq %rdx, 16(%rsp)
    movq %rcx, 24(%rsp)
    movq %r8, 32(%rsp)
    movq %r9, 40(%rsp)
    movq %rax, 48(%rsp)
    movaps %xmm0, 64(%rsp)
    movaps %xmm1, 80(%rsp)
    movaps %xmm2, 96(%rsp)
    movaps %xmm3, 112(%rsp)
    movaps %xmm4, 128(%rsp)
    movaps %xmm5, 144(%rsp)
    movaps %xmm6, 160(%rsp)
    movaps %xmm7, 176(%rsp)
    movq %r10, %rdi
    movl %r11d, %esi
    call lumra_deferred_bind
    movq %rax, %r11
    movq 0(%rsp), %rdi
    movq 8(%rsp), %rsi
    movq 16(%rsp), %rdx
    movq 24(%rsp), %rcx
    movq 32(%rsp), %r8
    movq 40(%rsp), %r9
    movq 48(%rsp), %rax
    movaps 64(%rsp), %xmm0
    movaps 80(%rsp), %xmm1
    movaps 96(%rsp), %xmm2
    movaps 112(%rsp), %xmm3
    movaps 128(%rsp), %xmm4
    movaps 144(%rsp), %xmm5
    movaps 160(%rsp), %xmm6
    movaps 176(%rsp), %xmm7
    movq %rbp, %rsp
    popq %rbp
    .cfi_def_cfa %rsp, 8
    jmpq *%r11
    .cfi_endproc
    .size lumra_deferred_resolve, .-lumra_deferred_resolve
)");
