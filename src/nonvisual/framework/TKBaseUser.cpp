/*
 * Tests the pointer before reading a field, so a session can ask for its login before a user is
 * bound to it.
 */
#include "nonvisual/framework/TKBaseUser.h"

TKBaseUser::TKBaseUser(TComponent* owner) : TComponent(owner) {}

TKBaseUser::~TKBaseUser() = default;

QString TKBaseUser::DejIdUzivatele(const TKBaseUser* user)
{
    return user ? user->FIdUzivatele : QString();
}

QString TKBaseUser::DejLoginJmeno(const TKBaseUser* user)
{
    return user ? user->FLoginJmeno : QString();
}

void TKBaseUser::ZapisDoLogu(const QString&, bool, int) {}
