#pragma once

#include <QByteArray>

// SCRAM-SHA-256 verifiers of few iterations for the harness's own logins
// (the test server's superuser, the demonstration users). With the
// sanitizers on, the client's 4,096 rounds of the system's verifier (an
// OpenSSL allocation each, through the sanitizer's allocator) were a large
// part of a login's CPU time; the login still goes the whole SCRAM way.
namespace test {

// The verifier as the server stores it, of a fresh random salt:
// SCRAM-SHA-256$<iterations>:<salt>$<stored key>:<server key>.
QByteArray CheapScramVerifier(const QByteArray& password);

} // namespace test
