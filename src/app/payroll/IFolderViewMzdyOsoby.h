#pragma once

#include <functional>

// What the payroll module window asks of the payroll persons folder view
// beside IFolderView (whose LzeZavrit asks the view's employee card and
// whose RefreshData reads its list again). The payroll folder provides the
// view; the shell reaches it through this interface only.
class IFolderViewMzdyOsoby {
public:
    virtual ~IFolderViewMzdyOsoby();

    // Switches to the view's person page and refreshes it.
    virtual void UkazOsobu() = 0;
    // The persons filter by its index: 0 active employees, 1 with a problem,
    // 2 with a warning, 3 potential, 4 discharged, 5 all employees, 6
    // non-employees, 7 every person.
    virtual void SetFiltrOsob(int index) = 0;
    // Told the filter index whenever the view changes its filter itself.
    virtual void SetOnZmenaFiltru(std::function<void(int index)> zmena) = 0;
};
