// Checks particle descriptions the way the engine reads them.
// Usage: particle_check FILE...; prints "FILE: problem" for each bad one and exits 1.

#include <cstdio>

#include "engine/particle_config.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: particle_check FILE...\n");
        return 2;
    }
    int bad = 0;
    for (int i = 1; i < argc; ++i) {
        const eng::ParticleParseResult r = eng::parseParticleFile(argv[i]);
        if (r.config) continue;
        std::fprintf(stderr, "%s: %s\n", argv[i], r.error.c_str());
        ++bad;
    }
    return bad ? 1 : 0;
}
