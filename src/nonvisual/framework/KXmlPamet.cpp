#include "nonvisual/framework/KXmlPamet.h"

#include <libxml/xmlmemory.h>

void UvolniXml(void* pamet)
{
    xmlFreeFunc uvolni = nullptr;
    xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
    uvolni(pamet);
}
