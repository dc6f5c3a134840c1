/*
 * Passes a Romany model number on to the module's rule table.
 */
#include "languages/other/romany/conj_rmy.h"

#include "kernel/endings.h"
#include "languages/other/romany/taiv_rmy.h"

namespace tamlor::Conj_rmy {

Text GetModelRule(int model) { return C_rmy::GetRule(model); }

}  // namespace tamlor::Conj_rmy
