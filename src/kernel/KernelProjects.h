#pragma once

#include "kernel/KernelTypes.h"

#include <QString>

// Projects of the presentation layer: a project is a named set of typed
// variables of an application, declared on the server
// (_lumra_sys.declare_project_variable) and held in the client's memory
// while it is open, one project a handle. A variable starts as its type's
// null value; the caller writes it in the platform's encoding through its
// address. Names ignore case. A project is open only in the application it
// was opened in, and only for the login it was opened by.

// Opens the project of the selected application, closing the one open
// before; an empty name only closes. Answers true on success (the
// presentation layer's convention); otherwise cd_Sz_error gives 149 for no
// such project or no selected application.
bool cd_Open_project(cdp_t cdp, const QString& name);
// The storage of a variable of the open project (Var_type_info gives its
// size), valid while the project stays open; null (149) when there is none.
void* cd_Get_var_address(cdp_t cdp, const QString& name);
// The platform's value type of a variable of the open project and the bytes
// of its storage; 0 and size 0 when there is none.
int Var_type_info(cdp_t cdp, const QString& name, int& size);
