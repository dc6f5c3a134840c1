// The verb-page templates built into the library as byte arrays: the
// hand-made ones of data/templates and those tools/pagegen makes, embedded at
// build time (embed_templates.cmake).
#pragma once

#include <cstddef>

namespace tamlor {

struct EmbeddedPageTemplate {
  int languageId;
  const unsigned char* data;
  size_t size;
};
extern const EmbeddedPageTemplate kEmbeddedPageTemplates[];
extern const size_t kEmbeddedPageTemplateCount;

}  // namespace tamlor
