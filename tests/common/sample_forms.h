// Word forms for checking and timing the reverse lookup: every one-word form
// of every simple tense (codes 0-9) of `verbs` verbs spread evenly over a
// language's list in the open verb database, with the verb it came from.
#pragma once

#include <string>
#include <vector>

#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"

namespace tamlor {

struct SampleForm {
  Text verb;
  Text form;
};

inline std::vector<SampleForm> SimpleTenseForms(int languageId, int verbs) {
  std::vector<SampleForm> out;
  const int count = VerbCount(languageId);
  if (count <= 0) return out;
  if (verbs > count) verbs = count;
  for (int i = 0; i < verbs; ++i) {
    const Text verb =
        GetVerbName(languageId, 1 + static_cast<int>(static_cast<long long>(i) * count / verbs));
    for (int code = 0; code <= 9; ++code) {
      const Text forms = GetTenseFormsSafe(languageId, code, verb, false);
      size_t pos = 0;
      while (pos < forms.size()) {
        size_t slash = forms.find('/', pos);
        if (slash == Text::npos) slash = forms.size();
        const Text item = StripFormMarkers(std::string_view(forms).substr(pos, slash - pos));
        pos = slash + 1;
        size_t from = 0;
        while (from <= item.size()) {
          size_t semi = item.find(';', from);
          if (semi == Text::npos) semi = item.size();
          const Text form = item.substr(from, semi - from);
          from = semi + 1;
          if (!form.empty() && form.find(' ') == Text::npos) out.push_back({verb, form});
        }
      }
    }
  }
  return out;
}

}  // namespace tamlor
