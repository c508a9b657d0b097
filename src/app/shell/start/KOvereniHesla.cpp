/*
 * Tests a password by logging in on a separate kernel handle, which leaves the caller's own
 * session untouched.
 */
#include "app/shell/start/KOvereniHesla.h"

#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/Kernel.h"
#include "kernel/KernelErrors.h"

#include <memory>

bool JeHesloUzivatele(TSQLQuovaConnection& spojeni, const QString& heslo)
{
    // The handle is freed on each way out, exceptions included.
    const std::unique_ptr<cd_t, void (*)(cdp_t)> prihlaseni(cdp_alloc(), cdp_free);
    if (!prihlaseni)
        throw std::bad_alloc();
    if (const int chyba = cd_connect(prihlaseni.get(), spojeni.ServerName(), 0))
        spojeni.RaiseKernelError(chyba, QStringLiteral("cd_connect"));
    // Zero means the login succeeded; otherwise the handle's error tells a refused password from
    // other failures.
    if (!cd_Login(prihlaseni.get(), spojeni.UserName(), heslo))
        return true;
    const int chyba = cd_Sz_error(prihlaseni.get());
    if (chyba == KSE_BAD_LOGIN)
        return false;
    if (chyba == KSE_PASSWORD_EXPIRED)
        return true;
    spojeni.RaiseKernelError(chyba, QStringLiteral("Login"));
}
