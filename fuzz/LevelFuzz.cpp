// Feeds arbitrary bytes to the level reader as a level file: it must never
// crash, hang or run out of memory, whatever a level pack holds.
#include "Level.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
    static const std::string path = "/tmp/orvanta-level-fuzz-" + std::to_string(getpid()) + ".xml";

    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Level level;
    if (level.LoadXml(path))
    {
        // Whatever was read must be consistent: every record sits under its own id.
        for (const auto& [id, declaration] : level.coinDeclarations)
            if (id != declaration.id || id.empty())
                __builtin_trap();
    }
    return 0;
}
