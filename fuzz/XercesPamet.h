#pragma once

// Starts the XML parser library, once and before any input, with a memory
// manager that keeps freed large blocks for the next documents: the
// library's reader of a document holds its buffers in one block of about
// 160 KB, made and freed for every document, and the address sanitizer
// maps a block that large afresh and unmaps it later; those system calls
// and page faults took most of the time of an input. Smaller blocks go to
// the sanitizer's allocator as they come, so its checks stay whole there.
// The readers' own start of the library then finds it running.
void SpustXercesSRecyklaci();
