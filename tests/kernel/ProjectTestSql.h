#pragma once

#include "kernel/KernelObjects.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace test {

// The applications "Sklad" (selected) and "Jina"; Sklad declares the
// project "Prodej" with a variable of each kind of storage, and the project
// "Prazdny" without variables. Call through ASSERT_NO_FATAL_FAILURE.
inline void DeclareProjects(cdp_t cdp)
{
    tobjnum appl = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(cdp, QStringLiteral("Sklad"), CATEG_APPL, appl));
    ASSERT_FALSE(cd_Insert_object(cdp, QStringLiteral("Jina"), CATEG_APPL, appl));
    ASSERT_FALSE(cd_Set_application_ex(cdp, QStringLiteral("sklad"), 0));
    for (const char* sql : {
             "SELECT _lumra_sys.declare_project_variable('sklad', 'Prodej', 'Cislo', 4)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'PRODEJ', 'Nazev', 7, 10)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'Platba', 5)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'Kod', 10, 3)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'Kdy', 11)",
             "SELECT _lumra_sys.declare_project('sklad', 'Prazdny')",
         })
        ASSERT_FALSE(Sql(cdp, sql)) << sql << " " << cd_Sz_error(cdp);
}

} // namespace test
