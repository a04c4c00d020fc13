#pragma once

// C++ heap allocations made so far by the whole test program.
long allocationCount();
