#pragma once

#include <functional>

class TSeznamAdresatu;

// How an address control follows an addressee list: told when it is
// attached, detached and whenever the list changes. A list that goes
// first detaches its links.
class TAdresatiDataLink {
public:
    TAdresatiDataLink() = default;
    ~TAdresatiDataLink();
    TAdresatiDataLink(const TAdresatiDataLink&) = delete;
    TAdresatiDataLink& operator=(const TAdresatiDataLink&) = delete;

    TSeznamAdresatu* Seznam() const { return FSeznam; }
    void SetSeznam(TSeznamAdresatu* seznam);
    std::function<void(TSeznamAdresatu*)> OnZmena;

    // The list's side of attaching: only TSeznamAdresatu calls these.
    void NastavSeznam(TSeznamAdresatu* seznam) { FSeznam = seznam; }
    void OznamZmenu();

private:
    TSeznamAdresatu* FSeznam = nullptr;
};
