/*
 * Defines the defaulted constructor and destructor; the locking is inline.
 */
#include "platform/TCriticalSection.h"

TCriticalSection::TCriticalSection() = default;

TCriticalSection::~TCriticalSection() = default;
