#pragma once
// The process's resident memory as Linux reports it, in megabytes (2^20 bytes).

// The highest resident size since the start or the last resetPeakResident().
double peakResidentMb();
// Starts a new peak from the present size; false where the kernel does not allow it.
bool resetPeakResident();
