#include "kernel/KernelProgress.h"

#include "kernel/ClientState.h"

void Set_progress_callback(cdp_t cdp, TProgressCallback callback)
{
    cdp->ProgressCallback = callback;
}

namespace kernel {

TProgress::TProgress(cdp_t cdp, uint32_t total)
    : FCdp(cdp), FTotal(total)
{
}

void TProgress::Step(uint32_t units)
{
    const uint32_t before = FDone;
    FDone += units;
    if (FCdp->ProgressModulus <= 0)
        return;
    // Units counted in bulk report each multiple they pass.
    const uint32_t modulus = uint32_t(FCdp->ProgressModulus);
    for (uint64_t done = (before / modulus + 1) * uint64_t(modulus); done <= FDone; done += modulus)
        Report(uint32_t(done), FTotal);
}

void TProgress::Finish()
{
    Report(FDone, FTotal ? FTotal : FDone);
}

void TProgress::Report(uint32_t done, uint32_t total) const
{
    if (FCdp->ProgressCallback)
        FCdp->ProgressCallback(FCdp, done, total);
}

} // namespace kernel
