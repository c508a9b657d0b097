#include "kernel/KernelSql.h"

#include <cstdlib>
#include <cstring>

// Each block carries its size in front of it, so that coresize can answer
// for blocks the callers grow and hand back.
namespace {

constexpr size_t HeaderSize = alignof(std::max_align_t) > sizeof(size_t) ? alignof(std::max_align_t) : sizeof(size_t);

char* Header(const void* block)
{
    return static_cast<char*>(const_cast<void*>(block)) - HeaderSize;
}

} // namespace

void* corealloc(size_t size)
{
    return corerealloc(nullptr, size);
}

void* corerealloc(void* block, size_t size)
{
    char* grown = static_cast<char*>(std::realloc(block ? Header(block) : nullptr, HeaderSize + size));
    if (!grown)
        return nullptr;
    std::memcpy(grown, &size, sizeof size);
    return grown + HeaderSize;
}

size_t coresize(const void* block)
{
    if (!block)
        return 0;
    size_t size = 0;
    std::memcpy(&size, Header(block), sizeof size);
    return size;
}

void corefree(void* block)
{
    if (block)
        std::free(Header(block));
}
