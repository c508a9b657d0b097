// Linked into every program of a sanitized build (see lumra_options).
//
// Our compiler's address sanitizer takes a thread's dynamic TLS block that
// happens to start 16 bytes past a page for an old C library's header and
// reads the two words before it as the block's range. The leak check then
// crashed now and then ("Tracer caught signal 11"), failing a program whose
// work had all succeeded. Without that interception the check still scans
// every thread's stack and static TLS.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
