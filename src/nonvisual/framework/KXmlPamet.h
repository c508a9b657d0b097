#pragma once

// Frees what libxml2 (or libxslt) allocated for the caller. libxml2's own
// xmlFree is a variable, which a library opened on first use
// (platform/DeferredLibrary.h) cannot give through a function's entry
// point; xmlMemGet gives the same allocator's free.
void UvolniXml(void* pamet);
