#include "nonvisual/mail/TAdresatiDataLink.h"

#include "nonvisual/mail/TSeznamAdresatu.h"

TAdresatiDataLink::~TAdresatiDataLink()
{
    SetSeznam(nullptr);
}

void TAdresatiDataLink::SetSeznam(TSeznamAdresatu* seznam)
{
    if (seznam == FSeznam)
        return;
    if (FSeznam)
        FSeznam->OdregistrujLink(this);
    if (seznam)
        seznam->RegistrujLink(this);
}

void TAdresatiDataLink::OznamZmenu()
{
    if (OnZmena)
        OnZmena(FSeznam);
}
