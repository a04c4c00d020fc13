/*
 * Reads the process's highest resident size from Linux's /proc, 0 when the line is not found, and
 * restarts that peak to measure one stretch.
 */
#include "resident_memory.h"

#include <fstream>
#include <string>

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return 0;
}

bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5\n";  // resets the peak to the present size
    return bool(clear.flush());
}
