#include "XercesPamet.h"

#include <cstddef>
#include <cstdlib>
#include <vector>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

class TRecyklaceVelkych : public xercesc::MemoryManager {
public:
    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

    void* allocate(XMLSize_t size) override
    {
        for (auto it = FVolne.begin(); it != FVolne.end(); ++it) {
            if (Velikost(*it) == size) {
                void* blok = *it;
                FVolne.erase(it);
                return Data(blok);
            }
        }
        void* blok = std::malloc(size + Hlavicka);
        if (!blok)
            throw xercesc::OutOfMemoryException();
        *static_cast<XMLSize_t*>(blok) = size;
        return Data(blok);
    }

    void deallocate(void* p) override
    {
        if (!p)
            return;
        void* blok = static_cast<char*>(p) - Hlavicka;
        if (Velikost(blok) >= Velky && FVolne.size() < NejvicVolnych)
            FVolne.push_back(blok);
        else
            std::free(blok);
    }

private:
    static constexpr XMLSize_t Hlavicka = alignof(std::max_align_t);
    static constexpr XMLSize_t Velky = 64 * 1024;
    static constexpr std::size_t NejvicVolnych = 8;

    static XMLSize_t Velikost(void* blok) { return *static_cast<XMLSize_t*>(blok); }
    static void* Data(void* blok) { return static_cast<char*>(blok) + Hlavicka; }

    std::vector<void*> FVolne;
};

} // namespace

void SpustXercesSRecyklaci()
{
    // The manager lives as long as the process, so the blocks it keeps are
    // still reachable when the leak check runs at exit.
    static TRecyklaceVelkych* const pamet = new TRecyklaceVelkych;
    xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, pamet);
}
