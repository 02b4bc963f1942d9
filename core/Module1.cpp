#include "Module1.h"

#include "core/Program.h"

namespace core {

Module1::Module1(Program& program) : program_(program) {}

void Module1::keepDamaged(std::string_view name) {
    data::Folder& folder = program_.services.folder;
    const std::optional<std::string> bytes = folder.read(name);
    if (bytes && !bytes->empty())
        folder.replace(std::string(name) + ".bad", *bytes);
}

}  // namespace core
