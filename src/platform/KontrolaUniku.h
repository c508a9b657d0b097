#pragma once

// The leak check that a sanitized build runs at the process's exit now and
// then crashed ("Tracer caught signal 11" while scanning a range), failing
// a program whose work had all succeeded: by then the application and the
// plugins it loaded are being torn down. So main runs the check itself
// while the application lives, once the global pool's threads and those on
// their way out are gone; the check at exit does not run again. Without
// the sanitizer this does nothing.
void ZkontrolujUnikyPredKoncem();

// Runs the check when main leaves by any of its returns: declared right
// after the application object, it ends before it.
class TKontrolaUnikuNaKonci {
public:
    TKontrolaUnikuNaKonci() = default;
    TKontrolaUnikuNaKonci(const TKontrolaUnikuNaKonci&) = delete;
    TKontrolaUnikuNaKonci& operator=(const TKontrolaUnikuNaKonci&) = delete;
    ~TKontrolaUnikuNaKonci() { ZkontrolujUnikyPredKoncem(); }
};

#if defined(__SANITIZE_ADDRESS__)
// Checked while the application lives, the font library's cache looks lost:
// it refers to its blocks by offsets, which the check cannot follow. Now
// and then, under load, a zeroed block of GLib's (2,032 bytes) looks lost
// too in the mail viewer's tests: GLib has no frame pointers, so its stack
// ends in g_malloc0 and says no more, and the mail library's objects come
// from GLib's slices, which the check never sees one by one anyway. The
// list of what was suppressed stays off the output, which the tests of the
// programs read. Used once in the file of a program's main.
#define LUMRA_POTLACENE_UNIKY                                                                                          \
    extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:g_malloc0\n"; }      \
    extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#else
#define LUMRA_POTLACENE_UNIKY
#endif
