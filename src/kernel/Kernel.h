#pragma once

// The client kernel: every call of the database platform that the system
// makes. Calls answer true on failure; cd_Sz_error then gives the number.
#include "kernel/KernelApplExportFile.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelEvents.h"
#include "kernel/KernelLocks.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelProgress.h"
#include "kernel/KernelProjects.h"
#include "kernel/KernelProperties.h"
#include "kernel/KernelRecords.h"
#include "kernel/KernelSession.h"
#include "kernel/KernelSql.h"
#include "kernel/KernelTables.h"
#include "kernel/KernelTypes.h"
#include "kernel/KernelUsers.h"
#include "kernel/TServerRegistry.h"
