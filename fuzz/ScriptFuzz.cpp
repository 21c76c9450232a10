// The host's script reader: any text is a script or an error naming a line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/core/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto result = host::Script::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto* script = std::get_if<host::Script>(&result)) {
        for (const host::ScriptCommand& command : script->commands()) {
            if (command.seconds < 0 || command.seconds > 24 * 60 * 60) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
