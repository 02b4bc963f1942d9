#include "Form5.h"

#include "core/Program.h"

namespace core {

Form5::Form5(Program& program) : serial(program.nextSerial()), program_(program) {}

}  // namespace core
