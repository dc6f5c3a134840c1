// Rule table of Urdu (language id 49): the same models as Hindi's table.
#include "kernel/rule_tables.h"

namespace tamlor::C_hin {
Text GetRule(int Model);
}  // namespace tamlor::C_hin

namespace tamlor::C_urd {

Text GetRule(int Model) { return C_hin::GetRule(Model); }

}  // namespace tamlor::C_urd
