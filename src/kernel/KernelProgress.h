#pragma once

#include "kernel/KernelTypes.h"

#include <cstdint>

// Progress reports of long calls: saving and restoring a table (rows),
// checking the database (tables) and exporting an application (statements
// written). num0 counts the units done, num1 the units in all, 0 while that
// is not known. A report comes each time num0 reaches a multiple of the
// handle's modulus (cd_Set_progress_report_modulus; 0 or less: none on the
// way), and one more when the call has succeeded, then with num1 = num0 when
// the total was not known. The callback runs on the calling thread, inside
// the call: it must not call the kernel with the same handle.
using TProgressCallback = void (*)(cdp_t cdp, uint32_t num0, uint32_t num1);

// Installs the handle's callback (null removes it); it stays across logins.
void Set_progress_callback(cdp_t cdp, TProgressCallback callback);

namespace kernel {

// Counts the units of one long call and reports them.
class TProgress {
public:
    TProgress(cdp_t cdp, uint32_t total);

    void Step(uint32_t units = 1);
    // The call has succeeded.
    void Finish();

private:
    void Report(uint32_t done, uint32_t total) const;

    cdp_t FCdp;
    uint32_t FTotal;
    uint32_t FDone = 0;
};

} // namespace kernel
