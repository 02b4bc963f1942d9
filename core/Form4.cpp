#include "Form4.h"

#include "core/NumberText.h"
#include "core/Program.h"

namespace core {

Form4::Form4(Program& program) : serial(program.nextSerial()), program_(program) {
    Label1.caption = winningsMessage(1000000, "офигенно ");
}

std::string Form4::winningsMessage(float dengi, const std::string& krutost) {
    return "Твой выигрыш составляет " + plainNumber(dengi) + " рублей и это " + krutost + "круто.";
}

}  // namespace core
